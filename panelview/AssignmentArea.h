#pragma once

#include "panelview/PanelArea.h"

class CSystemConfigTable;

// An area whose picture shows a row of button assignments: one button in the label colour,
// four units wide, with the names of a table's records on its units. A click in the row the
// last drawing recorded opens the Button Assignments dialog, whatever the panel type is now.
class CAssignmentArea : public CPanelArea {
public:
    void OnLButtonUp(unsigned flags, CPoint point) override;
    CRect GetAssignmentRegion() const override { return m_rcAssignment; }

protected:
    explicit CAssignmentArea(const CPanelContext& context);

    // Records the row of four units from topLeft, one unit high, as the assignment region and
    // draws it: the button, then the name of record i of table on unit i of the row, for i from
    // firstRecord to the last unit, stopping at the first missing record.
    void DrawAssignmentRow(CDC& dc, CPoint topLeft, const CSystemConfigTable& table, int firstRecord);

private:
    CRect m_rcAssignment;
};
