#pragma once

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "support/core/ScriptedMessages.h"

// A document and a configuration with the document's tables in the context, as the
// application wires them: the document reset (loopback address) and the configuration's
// defaults set.
struct CHeldDocument {
    CHeldDocument()
    {
        ctx.context.relays = &doc.m_relays;
        ctx.context.serialPorts = &doc.m_serialPorts;
        ctx.context.keypad = &doc.m_keypad;
        ctx.context.config = &config;
        doc.ResetData("127.0.0.1");
        config.SetDefaults();
    }

    CTestContext ctx;
    CDocumentData doc;
    CSystemConfigFile config;
};
