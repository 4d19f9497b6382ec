/*
 * Paints the take keys as a picture only: the key rectangles are local to each drawing and none is
 * stored. Draw picks a row that fills the area's height for the six panel types, and a framed
 * picture with keys one unit high for the rest. In both, a key is placed from the right edge of
 * the one before it, so changing one key's width moves the keys after it.
 */
#include "panelview/TakeArea.h"

#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CTakeArea::CTakeArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CTakeArea::Draw(CDC& dc)
{
    if (paneltype::IsSixTypes(PanelType()))
        DrawRow(dc);
    else
        DrawFrame(dc);
}

void CTakeArea::DrawRow(CDC& dc)
{
    using namespace panelcolor;
    const int L = m_rcOuter.left, T = m_rcOuter.top, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width();

    // At a unit width of 40 the keys start at L, L + 60, L + 160, L + 220 and L + 320, and the row
    // ends at L + 360, nine units in all.
    const CRect black(L, T, L + uw, B);
    CPanelShapes::Button(dc, black, kRed);
    CPanelShapes::DrawWordLines(dc, black, "Black Roll", kWhite, kRed);
    const CRect preRoll(black.right + uw / 2, T, black.right + uw / 2 + 2 * uw, B);
    CPanelShapes::Button(dc, preRoll, kRed);
    CLabeler::DrawFitTextColored(dc, preRoll, "Pre-Roll", kWhite, kRed);
    const CRect abort(preRoll.right + uw / 2, T, preRoll.right + uw / 2 + uw, B);
    CPanelShapes::Button(dc, abort);
    CPanelShapes::DrawWordLines(dc, abort, "Abort Take", kBlack, kWhite);
    const CRect take(abort.right + uw / 2, T, abort.right + uw / 2 + 2 * uw, B);
    CPanelShapes::Button(dc, take, kRed);
    CLabeler::DrawFitTextColored(dc, take, "TAKE", kWhite, kRed);
    const CRect emergency(take.right + uw / 2, T, take.right + uw / 2 + uw, B);
    CPanelShapes::Button(dc, emergency, kRed);
    CPanelShapes::DrawWordLines(dc, emergency, "Emrgy Src", kWhite, kRed);
}

void CTakeArea::DrawFrame(CDC& dc)
{
    using namespace panelcolor;
    const int L = m_rcOuter.left, T = m_rcOuter.top;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();

    dc.Rectangle(m_rcOuter);
    // The keys start a quarter unit in and one unit below the frame's top. At a unit width of 40
    // they begin at L + 10, L + 70, L + 170 and L + 230.
    const CRect backUp(L + (uw / 2) / 2, T + uh, L + (uw / 2) / 2 + uw, T + 2 * uh);
    CPanelShapes::Button(dc, backUp);
    CLabeler::DrawTwoLines(dc, backUp, "Back", "Up");
    const CRect preRoll(backUp.right + uw / 2, T + uh, backUp.right + uw / 2 + 2 * uw, T + 2 * uh);
    CPanelShapes::Button(dc, preRoll, kRed);
    CLabeler::DrawFitTextColored(dc, preRoll, "Pre-Roll", kWhite, kRed);
    const CRect abort(preRoll.right + uw / 2, T + uh, preRoll.right + uw / 2 + uw, T + 2 * uh);
    CPanelShapes::Button(dc, abort);
    CLabeler::DrawTwoLines(dc, abort, "Abort", "Take");
    const CRect take(abort.right + uw / 2, T + uh, abort.right + uw / 2 + 2 * uw, T + 2 * uh);
    CPanelShapes::Button(dc, take, kRed);
    CLabeler::DrawFitTextColored(dc, take, "TAKE", kWhite, kRed);
}
