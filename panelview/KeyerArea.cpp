/*
 * Draws the keyer section in one of two layouts chosen by panel type; other types draw nothing.
 * Both place their shapes in unit steps and integer fractions of them from the outer rectangle.
 * The first hands the key-input table to the base class's assignment row and adds a four-by-four
 * block from a fixed table. The second draws blank buttons and knobs, and takes its title's height
 * from the document's frame line.
 */
#include "panelview/KeyerArea.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

// The key button block, row by row.
struct KeyRow {
    COLORREF color;
    const char* texts[4];
};
const KeyRow kKeyRows[4] = {
    { panelcolor::kPgm, { "Key1 Pgm", "Key2 Pgm", "Key3 Pgm", "Key4 Pgm" } },
    { panelcolor::kPst, { "Key1 Pst", "Key2 Pst", "Key3 Pst", "Key4 Pst" } },
    { panelcolor::kWhite, { "For Gnd", "Back Gnd", "For Matt", "Back Matt" } },
    { panelcolor::kWhite, { "No Edge", "Brdr", "Shad", "Out Line" } },
};

} // namespace

CKeyerArea::CKeyerArea(const CPanelContext& context)
    : CAssignmentArea(context)
{
}

void CKeyerArea::Draw(CDC& dc)
{
    if (paneltype::IsQT7731(PanelType()))
        DrawQT7731(dc);
    else if (paneltype::IsSevenTypes(PanelType()))
        DrawSevenTypes(dc);
}

void CKeyerArea::DrawQT7731(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int h = uh / 2;

    CPanelShapes::DrawTitle(dc, kTitle, L, R, T + h / 2);

    DrawAssignmentRow(dc, CPoint(L + 2 * uw, T + uh), Config().GetTable(kSectionKeyInputButton), 0);

    for (int r = 0; r < 4; ++r) {
        // The block starts two and a half units down: with T 0 and uh 20, the rows begin at 50,
        // 70, 90 and 110.
        const int top = T + h + (2 + r) * uh;
        for (int c = 0; c < 4; ++c) {
            const CRect button(L + (2 + c) * uw, top, L + (3 + c) * uw, top + uh);
            CPanelShapes::Button(dc, button, kKeyRows[r].color);
            CPanelShapes::DrawWordLabel(
                dc, button, kKeyRows[r].texts[c], 3, panelcolor::kBlack, kKeyRows[r].color);
        }
    }

    // The knobs lie above the area, between the channel select buttons and the keyer.
    CRect left(L + 2 * uw + uw / 2, T - uh, L + 3 * uw + uw / 2, T);
    CRect right(L + 5 * uw - uw / 2, T - uh, L + 6 * uw - uw / 2, T);
    // For a unit of 40 by 20 the insets are 5 and 2.
    left.DeflateRect((uw / 2) / 4, h / 4);
    right.DeflateRect((uw / 2) / 4, h / 4);
    CPanelShapes::Knob(dc, left, panelcolor::kKnob);
    CPanelShapes::Knob(dc, right, panelcolor::kKnob);
}

void CKeyerArea::DrawSevenTypes(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    // A knob's box is a square of two thirds of the smaller unit side: a unit of 30 by 24 gives
    // 16.
    const int d = uw <= uh ? (2 * uw) / 3 : (2 * uh) / 3;
    const int x0 = L + uw / 2 + 5 * uw;
    // The view's LayoutSevenTypes sets this value, so it must run first. It is measured from the
    // client's top, not from T.
    const int F = Doc().m_nFrameLineY;
    const int mid = L + (R - L) / 2;

    CLabeler::DrawFitText(dc, CRect(mid - uw, F, mid + uw, F + uh / 3), kTitle);

    for (int row = 1; row <= 3; ++row) {
        for (int c = 0; c < 4; ++c) {
            const int left = L + uw / 2 + c * uw;
            CPanelShapes::Button(dc, CRect(left, T + row * uh, left + uw, T + (row + 1) * uh));
        }
    }
    // This button sits a third of a unit above the grid line: with T 0 and uh 30 it spans 140 to
    // 170, while the block above ends at 120.
    CPanelShapes::Button(dc, CRect(L + uw / 2, T - uh / 3 + 5 * uh, L + uw / 2 + uw, T - uh / 3 + 6 * uh));

    auto knobAt = [d](int x, int y) { return CRect(x, y, x + d, y + d); };
    CPanelShapes::Knob(dc, knobAt(x0, T + uh), panelcolor::kKnob);
    CPanelShapes::Knob(dc, knobAt(x0, T + (3 * uh) / 2 + uh), panelcolor::kKnob);
    const CRect lower = knobAt(x0, T + (3 * uh) / 2 + 3 * uh);
    CRect ring = lower;
    ring.InflateRect(d / 3, d / 3);
    // The ring goes first so that the smaller knob is drawn over its middle; with d 18 it reaches
    // 6 further on each side.
    CPanelShapes::Knob(dc, ring, panelcolor::kGroup);
    CPanelShapes::Knob(dc, lower, panelcolor::kGroup);
    CPanelShapes::Knob(dc, knobAt(L + uw / 2 + (5 * uw) / 2, T + (15 * uh) / 4 + uh), panelcolor::kGroup);
}
