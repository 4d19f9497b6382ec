// Random lines through the compiled scan plan and the C library's sscanf with every format the
// record readers use: the return and every assigned conversion must be the same. The first
// input byte chooses the format; the rest is the line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/core/ScanDifferential.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& formats = scandiff::RecordScanFormats();
    const char* format = formats[data[0] % formats.size()];
    const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string difference = scandiff::Compare(format, line);
    if (!difference.empty()) {
        std::fprintf(stderr, "fuzz_scan_plan: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
