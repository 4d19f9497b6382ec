// Random arguments through the compiled printf plan and the C library's snprintf with every
// format the writers use: the bytes written must be the same. The first input byte chooses the
// format; the rest gives the arguments: numbers from four bytes each, texts from a length byte
// and as many bytes (a NUL ends a text early, as it would in the program).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/core/FormatDifferential.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& formats = formatdiff::RecordPrintFormats();
    const char* format = formats[data[0] % formats.size()];
    CFormatPlan plan;
    if (!plan.Compile(format))
        std::abort();
    size_t at = 1;
    const auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    std::vector<std::string> storage;
    storage.reserve(plan.Arguments().size());
    std::vector<CFormatPlan::Arg> args;
    for (CFormatPlan::Kind kind : plan.Arguments()) {
        CFormatPlan::Arg arg;
        if (kind == CFormatPlan::Kind::Text) {
            const size_t length = byte();
            std::string text;
            for (size_t i = 0; i < length && at < size; ++i)
                text += char(byte());
            storage.push_back(text);
            arg.text = storage.back().c_str();
        } else {
            uint32_t value = 0;
            for (int i = 0; i < 4; ++i)
                value = value << 8 | byte();
            arg.number = kind == CFormatPlan::Kind::Unsigned ? int64_t(value) : int64_t(int32_t(value));
            if (kind == CFormatPlan::Kind::Width)
                arg.number %= 64;
        }
        args.push_back(arg);
    }
    const std::string difference = formatdiff::Compare(plan, format, args);
    if (!difference.empty()) {
        std::fprintf(stderr, "fuzz_format_plan: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
