// Arbitrary bytes through the router database reader, every section selected.
#include <cstdint>
#include <string>

#include "config/RouterDataFile.h"
#include "support/core/ScriptedMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    // The copy gives Parse a NUL-terminated buffer, which data alone does not promise; passing
    // bytes.size() keeps NUL bytes inside the input from shortening it.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CRouterDataFile f;
    f.SetOptionWord1(CRouterDataFile::kAllSections);
    f.Parse(bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
    f.GetRevision();
    return 0;
}
