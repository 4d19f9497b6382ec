// Arbitrary bytes through the section grammar of a file with two test sections.
#include <cstdint>
#include <string>

#include "support/core/ScriptedMessages.h"
#include "support/core/TestRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CTestFile f;
    f.Parse(bytes.c_str(), bytes.size(), "[START]", "[END]");
    return 0;
}
