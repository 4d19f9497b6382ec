#pragma once

#include <string>

#include "config/Messages.h"

class CRelayTable;
class CSerialPortTable;
class CKeypadData;
class CRouterDataFile;
class CSystemConfigFile;

struct CDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Today's date, asked for on every write of the main file.
class IClock {
public:
    virtual ~IClock() = default;
    virtual CDate Today() const = 0;
};

// The collaborators that record parsers, writers and tables reach while they work: the
// document's relay and serial port tables and keypad data, the imported router database, the
// working configuration, the user's message boxes and the clock. The application owns one and
// makes it current; each test builds its own. Any member may be null: a parser then skips what
// needs it.
struct CConfigContext {
    IMessages* messages = nullptr;
    IClock* clock = nullptr;
    CRelayTable* relays = nullptr;
    CSerialPortTable* serialPorts = nullptr;
    CKeypadData* keypad = nullptr;
    CRouterDataFile* routerData = nullptr;
    CSystemConfigFile* config = nullptr;

    // The context in force; a default one (no tables, OK to every message, the system clock)
    // when none was made current.
    static CConfigContext& Current();
    static void SetCurrent(CConfigContext* context);

    // Shows a message through the current context's messages.
    static int ShowMessage(const std::string& text, int style, const std::string& caption = {});
    // Shows format with its "%s" standing for path (IMessages::ShowWithPath).
    static int ShowMessageWithPath(const std::string& format, const std::string& path, int style);
    static CDate Today();
};

// Makes a context current for the lifetime of this object, then restores the previous one.
class CScopedContext {
public:
    explicit CScopedContext(CConfigContext& context);
    ~CScopedContext();
    CScopedContext(const CScopedContext&) = delete;
    CScopedContext& operator=(const CScopedContext&) = delete;

private:
    CConfigContext* m_previous;
};
