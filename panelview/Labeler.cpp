/*
 * Measures texts and bitmaps against a rectangle and draws them centred in it. The two-line form
 * checks both lines first and then hands each half to the one-line form; the coloured forms run
 * the plain ones inside WithColors. Nothing is kept between calls: the font comes from the
 * context, so the caller selects it before measuring or drawing.
 */
#include "panelview/Labeler.h"

#include "panelview/Bitmap.h"
#include "panelview/DC.h"

bool CLabeler::DrawFitText(CDC& dc, const CRect& rect, const std::string& text)
{
    const CSize size = dc.GetTextExtent(text);
    // A text exactly as wide or as high as the rectangle counts as too large.
    if (size.cx >= rect.Width() || size.cy >= rect.Height())
        return false;
    dc.TextOut((rect.left + rect.right) / 2 - size.cx / 2, (rect.top + rect.bottom) / 2 - size.cy / 2, text);
    return true;
}

bool CLabeler::DrawTwoLines(CDC& dc, const CRect& rect, const std::string& line1, const std::string& line2)
{
    const CSize size1 = dc.GetTextExtent(line1);
    const CSize size2 = dc.GetTextExtent(line2);
    // Both lines are tested before either is drawn, so a second line that is too wide cannot leave
    // the first standing alone.
    if (size1.cx >= rect.Width() || size2.cx >= rect.Width() || size1.cy + size2.cy >= rect.Height())
        return false;
    const int mid = rect.top + rect.Height() / 2;
    // Each strip is one pixel higher than its text because DrawFitText demands strictly less. With
    // mid 50 and texts 14 high, the strips are 35 to 50 and 50 to 65, which puts the text tops at
    // 35 and 50.
    if (!DrawFitText(dc, CRect(rect.left, mid - size1.cy - 1, rect.right, mid), line1))
        return false;
    return DrawFitText(dc, CRect(rect.left, mid, rect.right, mid + size2.cy + 1), line2);
}

bool CLabeler::DrawFitTextColored(
    CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor, COLORREF bkColor)
{
    return WithColors(dc, textColor, bkColor, [&] { return DrawFitText(dc, rect, text); });
}

bool CLabeler::DrawTwoLinesColored(CDC& dc, const CRect& rect, const std::string& line1,
    const std::string& line2, COLORREF textColor, COLORREF bkColor)
{
    return WithColors(dc, textColor, bkColor, [&] { return DrawTwoLines(dc, rect, line1, line2); });
}

bool CLabeler::WithColors(CDC& dc, COLORREF textColor, COLORREF bkColor, const std::function<bool()>& draw)
{
    const COLORREF oldText = dc.SetTextColor(textColor);
    const COLORREF oldBk = dc.SetBkColor(bkColor);
    // The result is held back so that the old colours return whether or not the text fitted.
    const bool drawn = draw();
    dc.SetBkColor(oldBk);
    dc.SetTextColor(oldText);
    return drawn;
}

bool CLabeler::DrawBitmapCentered(CDC& dc, const CRect& rect, int id)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return false;
    const CSize size = bitmap.GetSize();
    // Width and height are cut independently: in a rectangle 100 wide, a bitmap 120 wide is copied
    // 94 wide, while one of exactly 100 keeps its width.
    const int w = size.cx > rect.Width() ? rect.Width() - 6 : size.cx;
    const int h = size.cy > rect.Height() ? rect.Height() - 6 : size.cy;
    dc.BitBlt((rect.left + rect.right) / 2 - w / 2, (rect.top + rect.bottom) / 2 - h / 2, w, h, bitmap);
    return true;
}

int CLabeler::WrapText(CDC& dc, const CRect& rect, const std::string& text, std::vector<std::string>& lines,
    int maxWords, bool wordsOnly)
{
    static constexpr size_t kMaxWordLength = 99;
    std::vector<std::string> words;
    if (maxWords > 0 && !text.empty()) {
        std::string word;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool last = i + 1 == text.size();
            // A blank in the last position fails this test and is appended to the word instead, so
            // the final word is still stored below.
            if (text[i] == ' ' && !last) {
                words.push_back(word);
                word.clear();
                // Text after the last permitted word is dropped: "A B C" with maxWords 2 gives "A"
                // and "B".
                if (int(words.size()) == maxWords)
                    break;
                continue;
            }
            // Characters past the limit are discarded, not carried into another word.
            if (word.size() < kMaxWordLength)
                word += text[i];
            if (last)
                words.push_back(word);
        }
    }
    // The vector grows but never shrinks, so entries past the returned count may be old; callers
    // must go by the count.
    if (lines.size() < words.size())
        lines.resize(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        lines[i] = words[i];
    if (wordsOnly)
        return int(words.size());

    // Greedy packing: each line takes the next words while the joined text stays narrower.
    std::vector<std::string> packed;
    size_t i = 0;
    while (i < words.size()) {
        // The first word is taken without measuring, so a word wider than the rectangle gets a
        // line of its own and the loop still advances.
        std::string line = words[i++];
        while (i < words.size()) {
            const std::string longer = line + ' ' + words[i];
            if (dc.GetTextExtent(longer).cx >= rect.Width())
                break;
            line = longer;
            ++i;
        }
        packed.push_back(line);
    }
    // There are never more packed lines than words, so the indices fit. Entries after the packed
    // ones still hold single words.
    for (size_t k = 0; k < packed.size(); ++k)
        lines[k] = packed[k];
    return int(packed.size());
}
