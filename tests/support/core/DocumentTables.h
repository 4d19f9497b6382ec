#pragma once

#include "config/ConfigContext.h"
#include "config/RelayTable.h"
#include "config/SerialPortTable.h"

// The document's relay and serial port tables as a new document has them, made the context's,
// so that files are read and written with them as the program does.
struct CDocumentTables {
    explicit CDocumentTables(CConfigContext& context)
    {
        ports.ResetAll();
        context.relays = &relays;
        context.serialPorts = &ports;
    }

    CRelayTable relays;
    CSerialPortTable ports;
};
