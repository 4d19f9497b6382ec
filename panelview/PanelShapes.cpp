/*
 * Draws the basic shapes and word labels of the panel picture on a device context. Filled shapes
 * select a brush, draw and put the old one back, so calls leave no trace in the context's brush.
 * Labels are split by Words and then passed to CLabeler, which decides whether they fit.
 */
#include "panelview/PanelShapes.h"

#include <algorithm>

#include "panelview/DC.h"
#include "panelview/Labeler.h"

void CPanelShapes::Button(CDC& dc, const CRect& rect)
{
    dc.RoundRect(rect, kCorner, kCorner);
}

void CPanelShapes::Button(CDC& dc, const CRect& rect, COLORREF fill)
{
    const CBrush old = dc.SelectBrush(CBrush(fill));
    dc.RoundRect(rect, kCorner, kCorner);
    dc.SelectBrush(old);
}

void CPanelShapes::Knob(CDC& dc, const CRect& rect, COLORREF fill)
{
    const CBrush old = dc.SelectBrush(CBrush(fill));
    dc.Ellipse(rect);
    dc.SelectBrush(old);
}

void CPanelShapes::Box(CDC& dc, const CRect& rect, COLORREF fill)
{
    const CBrush old = dc.SelectBrush(CBrush(fill));
    dc.Rectangle(rect);
    dc.SelectBrush(old);
}

void CPanelShapes::Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

std::vector<std::string> CPanelShapes::Words(
    CDC& dc, const CRect& rect, const std::string& text, int maxWords)
{
    // A negative maxWords is raised to 0 first, since converting it to size_t would ask for an
    // enormous vector.
    std::vector<std::string> words(size_t(std::max(maxWords, 0)));
    const int count = CLabeler::WrapText(dc, rect, text, words, maxWords, true);
    // WrapText leaves the vector at its larger size, so unused entries are cut off here: one word
    // found with maxWords 3 returns a vector of one.
    words.resize(size_t(count));
    return words;
}

bool CPanelShapes::DrawWordLines(
    CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor, COLORREF bkColor)
{
    std::vector<std::string> words = Words(dc, rect, text, 2);
    // Padding to two entries makes both indices below valid even for an empty text.
    words.resize(2);
    return CLabeler::DrawTwoLinesColored(dc, rect, words[0], words[1], textColor, bkColor);
}

bool CPanelShapes::DrawWordLabel(
    CDC& dc, const CRect& rect, const std::string& text, int maxWords, COLORREF textColor, COLORREF bkColor)
{
    // The overload without colours does the work, and its result passes through WithColors.
    return CLabeler::WithColors(
        dc, textColor, bkColor, [&] { return DrawWordLabel(dc, rect, text, maxWords); });
}

bool CPanelShapes::DrawWordLabel(CDC& dc, const CRect& rect, const std::string& text, int maxWords)
{
    const std::vector<std::string> words = Words(dc, rect, text, maxWords);
    if (words.size() == 1)
        return CLabeler::DrawFitText(dc, rect, words[0]);
    if (words.size() == 2)
        return CLabeler::DrawTwoLines(dc, rect, words[0], words[1]);
    // Reached with no words, as for an empty text, or with more than two; the caller learns from
    // false that nothing was drawn.
    return false;
}

CPanelShapes::Title CPanelShapes::DrawTitle(CDC& dc, const std::string& text, int left, int right, int y)
{
    Title title;
    title.size = dc.GetTextExtent(text);
    // A span from 100 to 300 and a text 80 wide give 160. The width is not checked, so a longer
    // title runs past both ends.
    title.left = (left + right) / 2 - title.size.cx / 2;
    dc.TextOut(title.left, y, text);
    return title;
}
