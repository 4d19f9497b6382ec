#pragma once

#include <functional>

class CDocumentData;
class CRouterDataFile;
class CSystemConfigFile;
class IPanelActions;

// What the panel view and its areas read and whom they ask: the document's data (panel type,
// keypad, frame line), the working configuration, the router database held now (null when
// none; asked each time, since an import or a clear replaces it), the main window's actions,
// and whether the program was started with a router database file.
struct CPanelContext {
    CDocumentData& doc;
    CSystemConfigFile& config;
    std::function<const CRouterDataFile*()> routerData;
    IPanelActions& actions;
    bool startedWithRouterFile = false;

    const CRouterDataFile* RouterData() const { return routerData ? routerData() : nullptr; }
};
