/*
 * Draws a row of assignment buttons and opens the assignments dialog when the mouse button is
 * released over it. Drawing stores the row's rectangle, and the release is tested against that
 * stored copy.
 */
#include "panelview/AssignmentArea.h"

#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/LabelRule.h"
#include "panelview/PanelActions.h"
#include "panelview/PanelShapes.h"

namespace {

constexpr int kAssignmentUnits = 4;

} // namespace

CAssignmentArea::CAssignmentArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CAssignmentArea::DrawAssignmentRow(
    CDC& dc, CPoint topLeft, const CSystemConfigTable& table, int firstRecord)
{
    const int uw = m_rcUnit.Width();
    const CRect row(topLeft.x, topLeft.y, topLeft.x + kAssignmentUnits * uw, topLeft.y + m_rcUnit.Height());
    m_rcAssignment = row;
    CPanelShapes::Button(dc, m_rcAssignment, CLabelRule::kBkColor);
    // i numbers both the record and the unit, so firstRecord 1 leaves unit 0 without a name.
    for (int i = firstRecord; i < kAssignmentUnits; ++i) {
        const CConfigRecord* record = table.GetAt(i);
        if (!record)
            break;
        CLabelRule::DrawLabel(
            dc, CRect(row.left + i * uw, row.top, row.left + (i + 1) * uw, row.bottom), record->GetName());
    }
}

void CAssignmentArea::OnLButtonUp(unsigned, CPoint point)
{
    if (m_rcAssignment.PtInRect(point))
        Actions().OpenButtonAssignments(std::nullopt);
}
