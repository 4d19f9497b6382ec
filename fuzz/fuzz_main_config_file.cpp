// Arbitrary bytes through the complete main configuration file reader, with the document's
// relay and serial port tables, and what was read through the writer.
#include <cstdint>
#include <string>

#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CSystemConfigFile config;
    config.Parse(bytes.c_str(), bytes.size(), CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    CTextWriter out;
    config.WriteFile(out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    return 0;
}
