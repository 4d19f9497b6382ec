// Arbitrary bytes through the document archive reader: it must refuse what it cannot read and
// never read past the bytes it was given.
#include <cstdint>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "support/core/ScriptedMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    CDocumentData document;
    CSystemConfigFile config;
    ctx.context.relays = &document.m_relays;
    ctx.context.serialPorts = &document.m_serialPorts;
    ctx.context.keypad = &document.m_keypad;
    ctx.context.config = &config;
    document.LoadArchive(data, size, config);
    return 0;
}
