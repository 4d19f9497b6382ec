#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/DocumentData.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"
#include "panelview/DrawOp.h"
#include "panelview/PanelActions.h"
#include "panelview/PanelContext.h"

class CDorvanteView;
class CPanelArea;

// Records what the panel asks of the main window, one text per call:
// "sources", "sources tree", "buttons" (no preset), "buttons:<preset>", "keypad",
// "post:<id>", "discovery". whileCalled, when set, runs with each call's text where the main
// window would run the editor.
class CRecordingActions : public IPanelActions {
public:
    void OpenRouterSources() override { Record("sources"); }
    void OpenRouterSourcesTree() override { Record("sources tree"); }
    void OpenButtonAssignments(const std::optional<std::string>& preset) override
    {
        Record(preset ? "buttons:" + *preset : "buttons");
    }
    void OpenKeypadSettings() override { Record("keypad"); }
    void PostCommand(int id) override { Record("post:" + std::to_string(id)); }
    void StartStartupDiscovery() override { Record("discovery"); }

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> whileCalled;

private:
    void Record(const std::string& what)
    {
        calls.push_back(what);
        if (whileCalled)
            whileCalled(what);
    }
};

// A document, a working configuration and the panel's context on them, with the actions
// recorded and a router database held only when a test says so.
struct CPanelFixture {
    CPanelFixture();

    // Panel button record i names source longName; the router source table has the source
    // with its short name (unless shortName is null: no source).
    void AddPanelButton(const std::string& name);
    void AddSource(const std::string& longName, const std::string& shortName);
    void HoldRouterDatabase(bool held) { routerHeld = held; }

    CDocumentData doc;
    CSystemConfigFile config;
    CRouterDataFile routerData;
    bool routerHeld = false;
    CRecordingActions actions;
    CPanelContext context;
};

// Everything an area draws into a recording, in order.
std::vector<CDrawOp> Record(CPanelArea& area, bool printing = false);
// Everything the view draws for a client rectangle of w x h.
std::vector<CDrawOp> Record(CDorvanteView& view, int w, int h, bool printing = false);

// The texts drawn, in order; the operations that draw text.
std::vector<std::string> Texts(const std::vector<CDrawOp>& ops);
const CDrawOp* FindText(const std::vector<CDrawOp>& ops, const std::string& text);
std::vector<CDrawOp> OfKind(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind);
