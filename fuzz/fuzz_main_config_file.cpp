// Arbitrary bytes through the complete main configuration file reader, with the document's
// relay and serial port tables and keypad data and a router database held, so that every
// section's parser, the claims it makes and the router-source pass run; and what was read
// through the writer.
#include <cstdint>
#include <string>

#include "config/KeypadData.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

const char kRouter[] = "[DATASTORE]\n[PHYS_SRC_TABLE]\n"
                       "1,CAM1,C1,0,0,T,T, , , , , , , , , , , , , , \n"
                       "12,Vtr1,tp1,0,0,T, , , , , , , , , , , , , , , \n"
                       "[PHYS_DST_TABLE]\n1,PGM,PG,0,0,T,T, , , , , , , , , , , , , , \n[END_INI]\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    CKeypadData keypad;
    ctx.context.keypad = &keypad;
    CRouterDataFile router;
    router.SetOptionWord1(CRouterDataFile::kAllSections);
    router.Parse(kRouter, sizeof kRouter - 1, CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
    ctx.context.routerData = &router;

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CSystemConfigFile config;
    config.Parse(bytes.c_str(), bytes.size(), CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    CTextWriter out;
    config.WriteFile(
        out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    return 0;
}
