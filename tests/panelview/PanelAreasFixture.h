#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "panelview/DC.h"
#include "panelview/DorvanteView.h"
#include "panelview/DrawOp.h"
#include "panelview/PanelActions.h"
#include "panelview/RecordingTarget.h"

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
    // What area draws now.
    template <class Area> std::vector<CDrawOp> Record(Area& area)
    {
        CRecordingTarget target;
        CDC dc(target);
        area.Draw(dc);
        return target.Ops();
    }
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

std::vector<CDrawOp> OfKind(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind);
std::vector<CRect> Rects(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind);
// The texts drawn, in order (blank ones included).
std::vector<std::string> Texts(const std::vector<CDrawOp>& ops);
// The first text op with text, or null.
const CDrawOp* FindText(const std::vector<CDrawOp>& ops, const std::string& text);
// The first shape of kind whose rectangle is rect, or null.
const CDrawOp* FindShape(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const CRect& rect);
// Whether the text's cell lies centred in rect as the labeler centres it.
bool CentredIn(const CDrawOp& text, const CRect& rect);
// The lines drawn as (from, to) in order, of the given pen width.
std::vector<std::pair<CPoint, CPoint>> Lines(const std::vector<CDrawOp>& ops, int penWidth);

} // namespace recorded
