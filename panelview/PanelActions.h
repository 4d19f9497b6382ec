#pragma once

#include <optional>
#include <string>

// What a click on the panel picture asks of the main window, and the start-up work the view
// hands to it. The main frame implements it; each editor is opened by one function.
class IPanelActions {
public:
    virtual ~IPanelActions() = default;

    // The router sources editor with its grid ("Open Source Table" while no router database
    // is held).
    virtual void OpenRouterSources() = 0;
    // The router sources editor beside the router database tree ("Open Source Table" while a
    // router database is held).
    virtual void OpenRouterSourcesTree() = 0;
    // The Button Assignments dialog, with the panel button assignment panelPreset preselected,
    // or with none.
    virtual void OpenButtonAssignments(const std::optional<std::string>& panelPreset) = 0;
    // The keypad settings command; it redraws the keypad after OK.
    virtual void OpenKeypadSettings() = 0;
    // Posts a menu command to the main window: it runs after the current event.
    virtual void PostCommand(int commandId) = 0;
    // The start-up target discovery, when the program was started with a router database
    // file: at its end the target named like the router is selected and its configuration
    // retrieved.
    virtual void StartStartupDiscovery() = 0;
};
