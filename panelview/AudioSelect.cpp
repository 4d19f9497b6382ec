/*
 * Draws the audio section in one of two layouts, chosen by the panel type at each drawing. Both
 * are laid out in multiples of the unit cell with derived gaps g and h, and both label three rows
 * from the primary output table. They share the drawing of the "Over" and "Var Level" buttons,
 * which only the second and third rows have. The QT7731 layout also records the assignment row
 * through the base class, while the other joins its controls with lines and finishes with a frame
 * around them.
 */
#include "panelview/AudioSelect.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

const COLORREF kRowColors[3] = { panelcolor::kPvw, panelcolor::kPgm, panelcolor::kPst };

} // namespace

CAudioSelect::CAudioSelect(const CPanelContext& context)
    : CAssignmentArea(context)
{
}

std::string CAudioSelect::PrimaryOutputName(int i) const
{
    const CConfigRecord* record = Config().GetTable(kSectionPrimaryOutput).GetAt(i);
    return record ? record->GetName() : std::string();
}

void CAudioSelect::Draw(CDC& dc)
{
    // A panel type that matches neither test draws nothing.
    if (paneltype::IsQT7731(PanelType()))
        DrawQT7731(dc);
    else if (paneltype::IsSevenTypes(PanelType()))
        DrawSevenTypes(dc);
}

void CAudioSelect::DrawOverButtons(
    CDC& dc, int top, COLORREF color, bool withUnder, int overLeft, int varLeft)
{
    const int uw = m_rcUnit.Width();
    const int uh = m_rcUnit.Height();
    const CRect over(overLeft, top, overLeft + uw, top + uh);
    CPanelShapes::Button(dc, over, color);
    CLabeler::DrawFitTextColored(dc, over, "Over", panelcolor::kBlack, color);
    if (withUnder) {
        // "Under" starts at the right edge of "Over", so with withUnder set varLeft must be at
        // least overLeft + 2 * uw to keep the buttons apart.
        const CRect under(over.right, top, over.right + uw, top + uh);
        CPanelShapes::Button(dc, under, color);
        CLabeler::DrawFitTextColored(dc, under, "Under", panelcolor::kBlack, color);
    }
    const CRect var(varLeft, top, varLeft + uw, top + uh);
    CPanelShapes::Button(dc, var, color);
    CPanelShapes::DrawWordLines(dc, var, "Var Level", panelcolor::kBlack, color);
}

void CAudioSelect::DrawQT7731(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3, h = uh / 2;
    // Two thirds of the shorter unit side, so a knob fits its cell either way: a 30 by 20 unit
    // gives d = 13.
    const int d = uw <= uh ? (2 * uw) / 3 : (2 * uh) / 3;
    // Rows are uh + h apart, leaving a gap of h between them. With uh = 20 the tops are T + 70, T
    // + 100 and T + 130, and the assignment row at T + 40 ends h above the first.
    const int rowTop[3] = { T + h + 3 * uh, T + 2 * h + 4 * uh, T + 3 * h + 5 * uh };

    dc.Rectangle(L, T, R, B);
    CPanelShapes::DrawTitle(dc, kTitle, L, R, T + h / 2);

    for (int row = 0; row < 3; ++row)
        CLabeler::DrawFitText(
            dc, CRect(L, rowTop[row], L + uw, rowTop[row] + uh), PrimaryOutputName(row + 1));

    // Audio-only buttons 2 to 4 are records 1 to 3; record 0 is not shown.
    DrawAssignmentRow(dc, CPoint(L + uw, T + 2 * uh), Config().GetTable(kSectionAudioOnlyButton), 1);

    // Columns 1 to 4 line up with the four units of the assignment row, which also starts at L +
    // uw; column 0 holds the row labels.
    for (int j = 0; j < 4; ++j) {
        const int left = L + (j + 1) * uw;
        for (int row = 0; row < 3; ++row)
            CPanelShapes::Button(dc, CRect(left, rowTop[row], left + uw, rowTop[row] + uh), kRowColors[row]);
    }

    for (int row = 1; row < 3; ++row)
        DrawOverButtons(dc, rowTop[row], kRowColors[row], false, L + 5 * uw + g, L + 6 * uw + 2 * g);

    // The knobs sit in the unit cell whose bottom lies 3 x h above row 2.
    const int cy = (2 * T - 2 * h + 7 * uh) / 2;
    // The centres match the middles of "Over" and "Var Level" below. With L = 0, uw = 30 and g =
    // 20 they are 185 and 235, the buttons starting at 170 and 220.
    const int cxs[2] = { (2 * L + 2 * g + 11 * uw) / 2, (2 * L + 4 * g + 13 * uw) / 2 };
    for (const int cx : cxs)
        CPanelShapes::Knob(dc, CRect(cx - d / 2, cy - d / 2, cx + d / 2, cy + d / 2), panelcolor::kKnob);
}

void CAudioSelect::DrawSevenTypes(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3, h = uh / 2;
    const int d = uw <= uh ? (2 * uw) / 3 : (2 * uh) / 3;
    const int rowTop[3] = { T + uh, T + h + 2 * uh, T + 2 * h + 3 * uh };

    const CPanelShapes::Title title = CPanelShapes::DrawTitle(dc, kTitle, L, R, T + h / 2);

    CPanelShapes::DrawWordLines(dc, CRect(L, rowTop[0], L + uw, rowTop[0] + uh), PrimaryOutputName(1),
        panelcolor::kBlack, panelcolor::kWhite);
    for (int row = 1; row < 3; ++row)
        CLabeler::DrawFitText(
            dc, CRect(L, rowTop[row], L + uw, rowTop[row] + uh), PrimaryOutputName(row + 1));

    for (int j = 0; j < 5; ++j) {
        const int left = L + (j + 1) * uw;
        for (int row = 0; row < 3; ++row)
            CPanelShapes::Button(dc, CRect(left, rowTop[row], left + uw, rowTop[row] + uh), kRowColors[row]);
    }

    // "Over" and "Under" touch, and a gap of g sets them off from the button columns on the left
    // and "Var Level" on the right.
    const int overLeft = L + 6 * uw + g;
    const int underLeft = L + 7 * uw + g;
    const int varLeft = L + 8 * uw + 2 * g;
    for (int row = 1; row < 3; ++row)
        DrawOverButtons(dc, rowTop[row], kRowColors[row], true, overLeft, varLeft);

    // The "Ratio" and "Level" knobs above the audio-over buttons, and the level knob of
    // column 4 below the rows, each with its label.
    const int cx1 = (2 * L + 2 * g + 2 * (uw / 2) + 13 * uw) / 2;
    // This is the middle of row 0, which has no audio-over buttons and so leaves room for the two
    // knobs.
    const int cy1 = (2 * T + 3 * uh) / 2;
    const int cx2 = (2 * L + 4 * g + 17 * uw) / 2;
    const struct {
        int cx;
        const char* label;
    } knobs[2] = { { cx1, "Ratio" }, { cx2, "Level" } };
    for (const auto& knob : knobs) {
        // Here d is the half-width, so these knobs are about twice as wide as the one below the
        // rows, which uses d / 2.
        CPanelShapes::Knob(dc, CRect(knob.cx - d, cy1 - d, knob.cx + d, cy1 + d), panelcolor::kKnob);
        CLabeler::DrawFitTextColored(dc, CRect(knob.cx - g - d, cy1 - d - h, knob.cx + g + d, cy1 - d),
            knob.label, panelcolor::kBlack, panelcolor::kWhite);
    }
    // Centres the knob under column 4, in a cell that starts g below the last row; its label fills
    // the same height to the left.
    const int cx3 = (2 * L + 11 * uw) / 2;
    const int cy3 = (2 * T + 4 * h + 2 * g + 9 * uh) / 2;
    CPanelShapes::Knob(dc, CRect(cx3 - d / 2, cy3 - d / 2, cx3 + d / 2, cy3 + d / 2), panelcolor::kKnob);
    CLabeler::DrawFitTextColored(dc,
        CRect(cx3 - d / 2 - g - uw, T + 2 * h + g + 4 * uh, cx3 - d / 2, T + 2 * h + g + 5 * uh), "Level",
        panelcolor::kBlack, panelcolor::kWhite);

    // Connectors in the current pen.
    const int rowBottom[3] = { rowTop[0] + uh, rowTop[1] + uh, rowTop[2] + uh };
    const int xo = overLeft + uw / 2;
    const int xu = underLeft + uw / 2;
    const int xv = varLeft + uw / 2;
    CPanelShapes::Line(dc, cx3, cy3 - h, cx3, rowBottom[2]);
    CPanelShapes::Line(dc, cx3, rowTop[2], cx3, rowBottom[1]);
    CPanelShapes::Line(dc, cx3, rowTop[1], cx3, rowBottom[0]);
    // The "Ratio" knob stands over the edge shared by "Over" and "Under", so its connector forks
    // to the middle of each.
    CPanelShapes::Line(dc, cx1, cy1 + d, xo, rowTop[1]);
    CPanelShapes::Line(dc, cx1, cy1 + d, xu, rowTop[1]);
    CPanelShapes::Line(dc, xu, rowBottom[1], xu, rowTop[2]);
    CPanelShapes::Line(dc, xo, rowBottom[1], xo, rowTop[2]);
    CPanelShapes::Line(dc, xv, cy1 + d, xv, rowTop[1]);
    CPanelShapes::Line(dc, xv, rowBottom[1], xv, rowTop[2]);
    CPanelShapes::Line(dc, L + 6 * uw, T + h + uh, cx1 - d, T + h + uh);

    // The group frame, with the title in a gap of its top line.
    const int F = Doc().m_nFrameLineY;
    // The frame's left side runs down the middle of the label column, so it is drawn in pieces
    // between the rows to keep the labels clear.
    const int xf = L + uw / 2;
    const int tr = title.left + title.size.cx;
    // Selected only after the connectors, which rely on the pen already in dc; the old pen is put
    // back at the end.
    const CPen oldPen = dc.SelectPen(CPen(panelcolor::kBlack, 6, CPen::kJoinBevel));
    dc.MoveTo(title.left - uw / 2, F);
    dc.LineTo(xf, F);
    dc.LineTo(xf, rowTop[0]);
    CPanelShapes::Line(dc, xf, rowBottom[0], xf, rowTop[1]);
    CPanelShapes::Line(dc, xf, rowBottom[1], xf, rowTop[2]);
    dc.MoveTo(xf, rowBottom[2]);
    dc.LineTo(xf, B - uh / 3);
    // The bottom edge stops between the button columns and "Over", then steps up to uh / 3 below
    // the last row, so the frame encloses the lower knob without extending down on the right.
    dc.LineTo(L + g - uw / 3 + 6 * uw, B - uh / 3);
    dc.LineTo(L + g - uw / 3 + 6 * uw, T + 2 * h + uh / 3 + 4 * uh);
    dc.LineTo(R - uw / 3, T + 2 * h + uh / 3 + 4 * uh);
    dc.LineTo(R - uw / 3, F);
    // Ends uw / 2 right of the title, matching the space left before it where the frame began.
    dc.LineTo(tr + uw / 2, F);
    dc.SelectPen(oldPen);
}
