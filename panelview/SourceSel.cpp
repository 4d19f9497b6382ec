/*
 * Draws the source select section in one of two pictures and answers clicks on it. Each drawing
 * works out its geometry from m_rcOuter and m_rcUnit and records the rectangles of the command
 * buttons, row labels and button rows; the mouse handlers test points against these records, so
 * clicks follow the last picture drawn. LayoutCommandButtons has to run before the command buttons
 * and the title are drawn, since both use its results. A press only changes a command button's
 * look, while the release opens an editor or dialog or posts a command.
 */
#include "panelview/SourceSel.h"

#include <algorithm>

#include "config/ConfigSection.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/LabelRule.h"
#include "panelview/Labeler.h"
#include "panelview/PanelActions.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

const char* const kSourceTableText = "Open Source Table";
const char* const kFullListText = "Open Full Button List";
const char* const kTitle = "Source Select";
using panelcolor::kBlack;

} // namespace

CSourceSel::CSourceSel(const CPanelContext& context)
    : CPanelArea(context)
{
}

bool CSourceSel::IsThirteenColumns() const
{
    return paneltype::IsSixTypes(PanelType());
}

void CSourceSel::Draw(CDC& dc)
{
    if (IsThirteenColumns())
        DrawThirteenColumns(dc);
    else
        DrawSixteenColumns(dc);
}

// Finds the button record by position, then the source by the name in that record. Both outputs
// are written only on success and must not be null.
bool CSourceSel::AssignedSource(int index, std::string* longName, std::string* shortName) const
{
    const CConfigRecord* button = Config().GetTable(kSectionPanelButton).GetAt(index);
    if (!button)
        return false;
    const auto* source = static_cast<const CRouterSrcRec*>(
        Config().GetTable(kSectionRouterSrc).FindByName(button->GetName()));
    if (!source)
        return false;
    *longName = source->GetName();
    *shortName = source->GetShortName();
    return true;
}

// Sizes both buttons from their text in the DC's current font, with a minimum width. At a unit
// width of 40, dw is 84: a first text of 70 fits, since 70 + 8 <= 84, while one of 90 makes the
// button 90 + 8 = 98 wide. The second button is at least as wide as the first.
void CSourceSel::LayoutCommandButtons(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3;

    const int x0 = L + uw / 2;
    const int y1 = T + uh / 7;
    const int y2 = y1 + (2 * uh) / 3;
    const int dw = 2 * uw + uw / 10;
    const int tw1 = dc.GetTextExtent(kSourceTableText).cx;
    const int right1 = tw1 + dw / 10 <= dw ? x0 + dw : x0 + tw1 + uw / 5;
    m_rcSourceTable = CRect(x0, y1, right1, y2);

    const int left2 = right1 + uw / 5;
    const int w1 = m_rcSourceTable.Width();
    const int tw2 = dc.GetTextExtent(kFullListText).cx;
    const int right2 = tw2 + uw / 10 <= w1 ? left2 + w1 : left2 + tw2 + uw / 5;
    m_rcFullList = CRect(left2, y1, right2, y2);

    m_nTitleMinX = right2 + g / 5;
}

void CSourceSel::DrawPanelButton(CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor,
    COLORREF bkColor, COLORREF fillColor)
{
    // The rectangles are still laid out for a printout, so the title keeps clear of their place
    // there too.
    if (dc.IsPrinting())
        return;
    const CPen oldPen = dc.SelectPen(CPen());
    const CFont oldFont = dc.SelectFont(CDC::DefaultFont());
    CPanelShapes::Box(dc, rect, fillColor);
    CLabeler::DrawFitTextColored(dc, rect, text, textColor, bkColor);
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
}

void CSourceSel::DrawCommandButtons(CDC& dc)
{
    const COLORREF table = m_pressed == Pressed::kSourceTable ? kPressedColor : kButtonColor;
    DrawPanelButton(dc, m_rcSourceTable, kSourceTableText, kBlack, table, table);
    const COLORREF list = m_pressed == Pressed::kFullList ? kPressedColor : kButtonColor;
    DrawPanelButton(dc, m_rcFullList, kFullListText, kBlack, list, list);
}

void CSourceSel::DrawTitle(CDC& dc, int titleY)
{
    const int width = dc.GetTextExtent(kTitle).cx;
    // Centres the title unless the buttons reach too far: in an area from 0 to 700 a title 100
    // wide starts at 300, but at 320 if m_nTitleMinX is 320.
    const int x = std::max((m_rcOuter.left + m_rcOuter.right) / 2 - width / 2, m_nTitleMinX);
    dc.TextOut(x, titleY, kTitle);
}

void CSourceSel::DrawRowLabels(CDC& dc, int pvwTop, int pgmTop, int pstTop)
{
    const int L = m_rcOuter.left;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3, h = uh / 2;
    // Each entry points at the member that receives its box, so one loop both draws the labels and
    // records them for OnLButtonUp.
    const struct {
        int top;
        CRect* box;
        const char* text;
    } rows[] = { { pvwTop, &m_rcPvwLabel, "PVW" }, { pgmTop, &m_rcPgmLabel, "PGM" },
        { pstTop, &m_rcPstLabel, "PST" } };
    for (const auto& row : rows) {
        *row.box = CRect(L + g / 10, row.top + h / 3, L + uw - g / 10, row.top + uh - h / 3);
        dc.Rectangle(*row.box);
        CLabeler::DrawFitText(dc, *row.box, row.text);
    }
}

void CSourceSel::DrawSixteenColumns(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3, h = uh / 2;
    // The first unit is left for the row labels, and a gap of g separates the groups of four
    // columns. At a unit width of 30, g is 20: column 3 starts at L + 120 and column 4 at L + 170.
    auto left = [&](int j) { return L + (j + 1) * uw + (j / 4) * g; };

    dc.Rectangle(m_rcOuter);
    LayoutCommandButtons(dc);
    DrawCommandButtons(dc);
    DrawTitle(dc, T + h / 2);

    const int pvwTop = T + h + 2 * uh;
    const int pgmTop = T + 2 * h + 3 * uh;
    const int pstTop = T + 3 * h + 4 * uh;
    for (int j = 0; j < 16; ++j) {
        CPanelShapes::Button(dc, CRect(left(j), pstTop, left(j) + uw, pstTop + uh), kPstColor);
        CPanelShapes::Button(dc, CRect(left(j), pvwTop, left(j) + uw, pvwTop + uh), kPvwColor);
        CPanelShapes::Button(dc, CRect(left(j), pgmTop, left(j) + uw, pgmTop + uh), kPgmColor);
    }
    DrawRowLabels(dc, pvwTop, pgmTop, pstTop);
    m_rcPvwRow = CRect(left(0), pvwTop, left(15) + uw, pvwTop + uh);
    m_rcPgmRow = CRect(left(0), pgmTop, left(15) + uw, pgmTop + uh);
    m_rcPstRow = CRect(left(0), pstTop, left(15) + uw, pstTop + uh);

    for (int q = 0; q < 4; ++q)
        CPanelShapes::Button(dc, CRect(left(4 * q), T + uh, left(4 * q + 3) + uw, T + 2 * uh), kGroupColor);
    m_rcAssignment = CRect(left(0), T + uh, left(15) + uw, T + 2 * uh);

    // The labels stop at the first button without a record or a source.
    for (int i = 0; i < 16; ++i) {
        std::string longName, shortName;
        if (!AssignedSource(i, &longName, &shortName))
            break;
        CLabelRule::DrawLabel(dc, CRect(left(i), T + uh, left(i) + uw, T + 2 * uh), longName);
    }
}

void CSourceSel::DrawThirteenColumns(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int g = (2 * uw) / 3, h = uh / 2;
    const int q = (7 * uh) / 8;
    auto left = [&](int j) { return L + (j + 1) * uw; };

    LayoutCommandButtons(dc);
    DrawCommandButtons(dc);

    const int pvwTop = T + q;
    const int pgmTop = T + q + h + uh;
    const int pstTop = T + q + 2 * h + 2 * uh;
    for (int j = 0; j < 13; ++j) {
        CPanelShapes::Button(dc, CRect(left(j), pstTop, left(j) + uw, pstTop + uh), kPstColor);
        if (j != 10)
            CPanelShapes::Button(dc, CRect(left(j), pvwTop, left(j) + uw, pvwTop + uh), kPvwColor);
        CPanelShapes::Button(dc, CRect(left(j), pgmTop, left(j) + uw, pgmTop + uh), kPgmColor);
    }
    // A column without a record or a source stays unlabelled; the next ones are still labelled.
    for (int j = 0; j < 8; ++j) {
        std::string longName, shortName;
        // An empty short name leaves the column unlabelled as well. These eight columns are the
        // ones ButtonIndexAt can return for this picture.
        if (!AssignedSource(j, &longName, &shortName) || shortName.empty())
            continue;
        const struct {
            int top;
            COLORREF color;
        } rows[] = { { pstTop, kPstColor }, { pvwTop, kPvwColor }, { pgmTop, kPgmColor } };
        for (const auto& row : rows)
            CLabeler::DrawFitTextColored(
                dc, CRect(left(j), row.top, left(j) + uw, row.top + uh), shortName, kBlack, row.color);
    }
    m_rcPvwRow = CRect(left(0), pvwTop, left(12) + uw, pvwTop + uh);
    m_rcPgmRow = CRect(left(0), pgmTop, left(12) + uw, pgmTop + uh);
    m_rcPstRow = CRect(left(0), pstTop, left(12) + uw, pstTop + uh);
    m_rcAssignment = m_rcOuter;

    DrawRowLabels(dc, pvwTop, pgmTop, pstTop);

    // The Sel keys and bars stand above the area's top edge.
    const int s = g / 2;
    const int p = (3 * uw) / 2;
    const int k1 = T + q - 2 * uh;
    const int k2 = T + q - uh;
    // Neighbouring bars and keys are s apart. At a unit width of 40, s is 13 and p is 60: bar B
    // runs from L + 327 to L + 387 and bar A from L + 400 to L + 460, with the Sel keys outside
    // them at L + 274 and L + 473.
    m_rcBarA = CRect(L + 10 * uw, k1 - g / 4, L + 11 * uw + uw / 2, k2);
    m_rcBarB = CRect(L + 10 * uw - s - p, k1 - g / 4, L + 10 * uw - s, k2);
    CPanelShapes::Box(dc, m_rcBarA, kSelBarColor);
    CPanelShapes::Box(dc, m_rcBarB, kSelBarColor);
    m_rcSelLeft = CRect(L + 9 * uw - 2 * s - p, k1, L + 10 * uw - 2 * s - p, k2);
    m_rcSelRight = CRect(L + 11 * uw + uw / 2 + s, k1, L + 12 * uw + uw / 2 + s, k2);
    for (const CRect* key : { &m_rcSelLeft, &m_rcSelRight }) {
        CPanelShapes::Button(dc, *key);
        CLabeler::DrawFitText(dc, *key, "Sel");
    }

    const CPen oldPen = dc.SelectPen(CPen(kBlack, 5));
    const int pvwBottom = pvwTop + uh, pgmBottom = pgmTop + uh;
    // The first connector runs from the centre of bar A to column 9, the second from the centre of
    // bar B to column 8. At a unit width of 40 they start at L + 430 and L + 357 and end at L +
    // 420 and L + 380.
    const struct {
        int start; // where the connector leaves its bar
        int column; // the centre of the column it runs to
    } connectors[] = {
        { L + 10 * uw + (uw / 2 + uw) / 2, L + 10 * uw + uw / 2 },
        { L + 10 * uw - s - p + p / 2, L + 9 * uw + uw / 2 },
    };
    for (const auto& c : connectors) {
        // The path bends a third of a unit below the bar. The two separate lines bridge only the
        // gaps between the rows, so the buttons stay uncovered.
        dc.MoveTo(c.start, k2);
        dc.LineTo(c.start, k2 + uh / 3);
        dc.LineTo(c.column, k2 + uh / 3);
        dc.LineTo(c.column, pvwTop);
        CPanelShapes::Line(dc, c.column, pvwBottom, c.column, pgmTop);
        CPanelShapes::Line(dc, c.column, pgmBottom, c.column, pstTop);
    }
    dc.SelectPen(oldPen);

    DrawTitle(dc, T + (2 * h) / 3);
}

void CSourceSel::SetPressed(Pressed pressed)
{
    if (m_pressed == pressed)
        return;
    const Pressed before = m_pressed;
    // The new state has to be stored before the repaint, because drawing takes the button colours
    // from m_pressed. Both the old and the new button are redrawn, so a direct change between them
    // leaves no stale look.
    m_pressed = pressed;
    if (!m_repaint)
        return;
    for (Pressed changed : { before, pressed }) {
        if (changed == Pressed::kSourceTable)
            m_repaint(m_rcSourceTable);
        else if (changed == Pressed::kFullList)
            m_repaint(m_rcFullList);
    }
}

void CSourceSel::OnLButtonDown(unsigned, CPoint point)
{
    if (m_rcSourceTable.PtInRect(point))
        SetPressed(Pressed::kSourceTable);
    else if (m_rcFullList.PtInRect(point))
        SetPressed(Pressed::kFullList);
}

int CSourceSel::ButtonIndexAt(int x) const
{
    // A unit without width hits no button, whatever the picture.
    const int uw = m_rcUnit.Width();
    if (uw <= 0)
        return -1;
    const bool qt7731 = paneltype::IsQT7731(PanelType());
    if (!qt7731 && !IsThirteenColumns())
        return kAnyButton;
    const int x0 = m_rcPvwRow.left;
    // Integer division rounds towards zero, so without this check a click just left of the row
    // would count as column 0.
    if (x < x0)
        return -1;
    if (qt7731) {
        const int g = (2 * uw) / 3;
        const int G = 4 * uw + g;
        // G is the width of a group with its gap. At a unit width of 30, G is 140: offset 200
        // falls in group 1 with c = 2, which is button 6, while offset 125 gives c = 4, the gap,
        // and so -1.
        const int group = ((x - x0) * 4) / (4 * G);
        const int c = ((x - (x0 + group * G)) * 4) / (4 * uw);
        return c >= 0 && c <= 3 ? 4 * group + c : -1;
    }
    // At a unit width of 40, offset 250 gives column 6, while offset 330 gives 8, past the
    // assignable columns.
    const int n = ((x - x0) * 8) / (8 * uw);
    return n > 7 ? -1 : n;
}

void CSourceSel::OnLButtonUp(unsigned, CPoint point)
{
    // The pressed look ends with the button, wherever it is released.
    SetPressed(Pressed::kNone);
    if (m_rcSourceTable.PtInRect(point)) {
        if (Context().RouterData())
            Actions().OpenRouterSourcesTree();
        else
            Actions().OpenRouterSources();
        return;
    }
    if (m_rcFullList.PtInRect(point)) {
        Actions().OpenButtonAssignments(std::nullopt);
        return;
    }
    const CRect region(m_rcOuter.left, m_rcOuter.top + m_rcUnit.Height(), m_rcOuter.right, m_rcOuter.bottom);
    if (!region.PtInRect(point))
        return;
    const int n = ButtonIndexAt(point.x);
    if (n == kAnyButton) {
        Actions().OpenButtonAssignments(std::nullopt);
        return;
    }
    if (n >= 0) {
        // Without a record the dialog opens with nothing preselected. The record's name is passed
        // on without checking that such a source exists.
        std::optional<std::string> preset;
        if (const CConfigRecord* button = Config().GetTable(kSectionPanelButton).GetAt(n))
            preset = button->GetName();
        Actions().OpenButtonAssignments(preset);
        return;
    }
    // The labels lie left of the first column, where a picture with distinct buttons yields -1, so
    // the click gets this far.
    if (m_rcPvwLabel.PtInRect(point) || m_rcPgmLabel.PtInRect(point) || m_rcPstLabel.PtInRect(point))
        Actions().PostCommand(kRouterOutputCommand);
}
