#pragma once

#include <functional>
#include <string>

#include "panelview/GdiObjects.h"
#include "panelview/PanelArea.h"
#include "panelview/PanelShapes.h"

// The source select section: the preview, program and preset rows of source buttons, the
// assignments of sources to the buttons, and the "Open Source Table" and "Open Full Button
// List" command buttons. "QT7731_PANEL", "917b" and unknown types get the sixteen-column
// picture, the six types the thirteen-column one. A click on a command button opens the
// router sources editor or the Button Assignments dialog, one on a source button the dialog
// with that button's assignment preselected, one on a row label the router output
// configuration. The command buttons look pressed while the left button is held on them.
class CSourceSel : public CPanelArea {
public:
    static constexpr COLORREF kButtonColor = RGB(230, 230, 230);
    static constexpr COLORREF kPressedColor = RGB(180, 180, 180);
    static constexpr COLORREF kPvwColor = panelcolor::kPvw;
    static constexpr COLORREF kPgmColor = panelcolor::kPgm;
    static constexpr COLORREF kPstColor = panelcolor::kPst;
    static constexpr COLORREF kGroupColor = panelcolor::kGroup;
    static constexpr COLORREF kSelBarColor = panelcolor::kRed;
    // The router output configuration command, posted by a click on a row label.
    static constexpr int kRouterOutputCommand = 32817;

    explicit CSourceSel(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    CRect GetAssignmentRegion() const override { return m_rcAssignment; }

    // How the area has the view window redraw a rectangle at once: the command buttons'
    // pressed and normal looks are shown outside painting.
    void SetRepaint(std::function<void(const CRect&)> repaint) { m_repaint = std::move(repaint); }

    // The rectangles the last drawing recorded (empty until drawn).
    const CRect& GetSourceTableButton() const { return m_rcSourceTable; }
    const CRect& GetFullListButton() const { return m_rcFullList; }
    const CRect& GetPvwLabel() const { return m_rcPvwLabel; }
    const CRect& GetPgmLabel() const { return m_rcPgmLabel; }
    const CRect& GetPstLabel() const { return m_rcPstLabel; }
    const CRect& GetPvwRow() const { return m_rcPvwRow; }
    const CRect& GetPgmRow() const { return m_rcPgmRow; }
    const CRect& GetPstRow() const { return m_rcPstRow; }
    const CRect& GetSelLeft() const { return m_rcSelLeft; }
    const CRect& GetSelRight() const { return m_rcSelRight; }
    const CRect& GetBarA() const { return m_rcBarA; }
    const CRect& GetBarB() const { return m_rcBarB; }

    // The panel button a click at x in the button region falls on: -1 for none, and
    // kAnyButton where the picture has no buttons to tell apart.
    static constexpr int kAnyButton = -2;
    int ButtonIndexAt(int x) const;

private:
    enum class Pressed { kNone, kSourceTable, kFullList };

    bool IsThirteenColumns() const;
    void DrawSixteenColumns(CDC& dc);
    void DrawThirteenColumns(CDC& dc);
    // The command buttons and the title's place; the title is drawn at titleY.
    void LayoutCommandButtons(CDC& dc);
    void DrawCommandButtons(CDC& dc);
    void DrawTitle(CDC& dc, int titleY);
    void DrawRowLabels(CDC& dc, int pvwTop, int pgmTop, int pstTop);
    // One command button, in the window's default pen and font, filled and labelled in the
    // given colours. Not part of a printout: the command buttons belong to the window.
    void DrawPanelButton(CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor,
        COLORREF bkColor, COLORREF fillColor);
    void SetPressed(Pressed pressed);
    // The name of the source a panel button record names, through the router source table;
    // false when the record or the source is missing.
    bool AssignedSource(int index, std::string* longName, std::string* shortName) const;

    CRect m_rcSelRight;
    CRect m_rcSelLeft;
    CRect m_rcBarA;
    CRect m_rcBarB;
    CRect m_rcFullList;
    CRect m_rcSourceTable;
    CRect m_rcPstLabel;
    CRect m_rcPgmLabel;
    CRect m_rcPvwLabel;
    CRect m_rcAssignment;
    CRect m_rcPstRow;
    CRect m_rcPgmRow;
    CRect m_rcPvwRow;
    int m_nTitleMinX = 0;
    Pressed m_pressed = Pressed::kNone;
    std::function<void(const CRect&)> m_repaint;
};
