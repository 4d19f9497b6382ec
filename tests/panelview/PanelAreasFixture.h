#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/DorvanteView.h"
#include "panelview/DrawOp.h"
#include "panelview/PanelActions.h"
#include "panelview/RecordingTarget.h"

// Readable failures.
inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// What the panel asked of the main window, in order.
class CRecordingPanelActions : public IPanelActions {
public:
    struct Call {
        std::string what;
        std::optional<std::string> preset;
        int command = 0;
        bool operator==(const Call&) const = default;
    };

    void OpenRouterSources() override { calls.push_back({ "OpenRouterSources", {}, 0 }); }
    void OpenRouterSourcesTree() override { calls.push_back({ "OpenRouterSourcesTree", {}, 0 }); }
    void OpenButtonAssignments(const std::optional<std::string>& preset) override
    {
        calls.push_back({ "OpenButtonAssignments", preset, 0 });
    }
    void OpenKeypadSettings() override { calls.push_back({ "OpenKeypadSettings", {}, 0 }); }
    void PostCommand(int commandId) override { calls.push_back({ "PostCommand", {}, commandId }); }
    void StartStartupDiscovery() override { calls.push_back({ "StartStartupDiscovery", {}, 0 }); }

    std::vector<Call> calls;
};

// A view on a document and a configuration of its own, its areas laid out for a client
// rectangle, and their drawings recorded.
struct CPanelAreasFixture {
    CPanelAreasFixture()
        : context { doc, config, {}, actions, false }
        , view(context)
    {
    }

    // The layout of the view for type on a client rectangle of w x h.
    void Layout(const std::string& type, int w = 1000, int h = 700)
    {
        doc.m_strPanelType = type;
        view.LayoutAreas(CRect(0, 0, w, h));
    }
    // What area draws now, in the context's default font or in font.
    template <class Area> std::vector<CDrawOp> Record(Area& area, const std::optional<CFont>& font = {})
    {
        CRecordingTarget target;
        CDC dc(target);
        if (font)
            dc.SelectFont(*font);
        area.Draw(dc);
        return target.Ops();
    }
    // A small font in which the areas' texts fit their buttons at 1000 x 700.
    static CFont SmallFont() { return CFont("System", 10); }
    // What the whole view draws on a client rectangle of w x h.
    std::vector<CDrawOp> RecordView(int w = 1000, int h = 700)
    {
        CRecordingTarget target;
        CDC dc(target);
        view.OnDraw(dc, CRect(0, 0, w, h));
        return target.Ops();
    }
    void Click(int x, int y) { view.OnLButtonUp(0, CPoint(x, y)); }

    // Appends a record named name to section.
    void AddRecord(int section, const std::string& name);

    CDocumentData doc;
    CSystemConfigFile config;
    CRecordingPanelActions actions;
    CPanelContext context;
    CDorvanteView view;
};

// Queries on a recording.
namespace recorded {

// A device context state in which every pen, brush, font and colour differs from a fresh
// context's, to tell what an area draws in the context's state from what it sets itself.
struct CForeignState {
    CPen pen { RGB(0, 0, 255), 2 };
    CBrush brush { RGB(200, 200, 200) };
    CFont font { "System", 10 };
    COLORREF textColor = RGB(200, 0, 0);
    COLORREF bkColor = RGB(255, 255, 0);
};

// What area draws into a context put in state first.
template <class Area> std::vector<CDrawOp> RecordInState(Area& area, const CForeignState& state)
{
    CRecordingTarget target;
    CDC dc(target);
    dc.SelectPen(state.pen);
    dc.SelectBrush(state.brush);
    dc.SelectFont(state.font);
    dc.SetTextColor(state.textColor);
    dc.SetBkColor(state.bkColor);
    area.Draw(dc);
    return target.Ops();
}

std::vector<CDrawOp> OfKind(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind);
std::vector<CRect> Rects(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind);
// The texts drawn, in order (blank ones included).
std::vector<std::string> Texts(const std::vector<CDrawOp>& ops);
// The first text op with text, or null.
const CDrawOp* FindText(const std::vector<CDrawOp>& ops, const std::string& text);
// The first shape of kind whose rectangle is rect, or null.
const CDrawOp* FindShape(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const CRect& rect);
// The same ops for checks on what they hold: when there is none the test fails, naming what it
// looked for, and an empty op stands in, so the checks that follow fail rather than crash.
const CDrawOp& TextOp(const std::vector<CDrawOp>& ops, const std::string& text);
const CDrawOp& ShapeOp(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const CRect& rect);
// Whether the text's cell lies centred in rect as the labeler centres it.
bool CentredIn(const CDrawOp& text, const CRect& rect);
// Whether the first text op with text lies centred in rect.
bool TextCentredIn(const std::vector<CDrawOp>& ops, const std::string& text, const CRect& rect);
// Whether line1 and line2 are drawn as the two lines of a label in rect: the first just above
// its middle, the second just below, both centred across; each is the first text op with its
// text at or after index from.
bool TwoLinesIn(const std::vector<CDrawOp>& ops, const std::string& line1, const std::string& line2,
    const CRect& rect, size_t from = 0);
// The lines drawn as (from, to) in order, of the given pen width.
std::vector<std::pair<CPoint, CPoint>> Lines(const std::vector<CDrawOp>& ops, int penWidth);

} // namespace recorded
