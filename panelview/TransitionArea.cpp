/*
 * Draws the transition controls as rows of four unit-sized buttons, laid out by panel type. Draw
 * works out where each row starts and the two row helpers fill it, both taking their button
 * rectangles from ButtonAt, so that texts and bitmaps line up in columns. A panel type that
 * matches neither branch leaves the area unpainted.
 */
#include "panelview/TransitionArea.h"

#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CTransitionArea::CTransitionArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

CRect CTransitionArea::ButtonAt(int left, int top, int column) const
{
    // Neighbours share an edge: with uw 30 and left 100, column 2 spans 160 to 190 and column 3
    // starts at 190.
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    return CRect(left + column * uw, top, left + (column + 1) * uw, top + uh);
}

void CTransitionArea::DrawTextRow(CDC& dc, int left, int top)
{
    for (int c = 0; c < 4; ++c) {
        const CRect button = ButtonAt(left, top, c);
        CPanelShapes::Button(dc, button);
        CLabeler::DrawFitText(dc, button, kRates[c]);
    }
}

void CTransitionArea::DrawBitmapRow(CDC& dc, int left, int top, const int (&bitmaps)[4])
{
    for (int c = 0; c < 4; ++c) {
        const CRect button = ButtonAt(left, top, c);
        CPanelShapes::Button(dc, button);
        CLabeler::DrawBitmapCentered(dc, button, bitmaps[c]);
    }
}

void CTransitionArea::Draw(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    if (paneltype::IsQT7731(PanelType())) {
        dc.Rectangle(m_rcOuter);
        const int left = L + 2 * uw;
        // The rows meet at mid-height: with T 100, B 180 and uh 30, rates start at 110 and symbols
        // at 140.
        const int m = (T + B) / 2;
        DrawTextRow(dc, left, m - uh);
        DrawBitmapRow(dc, left, m, kSymbols);
    } else if (paneltype::IsSixTypes(PanelType())) {
        const int left = L + uw / 3;
        DrawBitmapRow(dc, left, T + uh, kWipes);
        DrawBitmapRow(dc, left, T + 2 * uh, kSymbols);
        DrawTextRow(dc, left, T + 3 * uh);
    }
}
