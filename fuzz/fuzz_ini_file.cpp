// Arbitrary bytes through the settings file reader, in both its forms.
#include <cstdint>
#include <string>

#include "config/IniFile.h"
#include "support/core/ScriptedMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CIniFile f;
    std::string mask;
    f.SetSubnetMaskHandler([&mask](const std::string& m) { mask = m; });
    f.Parse(bytes.c_str(), bytes.size(), CIniFile::kStartTag, CIniFile::kEndTag);
    return 0;
}
