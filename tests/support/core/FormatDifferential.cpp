/*
 * Checks a CFormatPlan by building the same text a second way and comparing the two. Reference
 * walks the format and lets snprintf write each conversion separately; Compare runs the plan with
 * and without line-feed translation and sets both results against that text. ArgsFor supplies the
 * arguments, in the order the plan's kinds ask for them, with a star width ahead of the value it
 * applies to. Plan, format and arguments must belong together, because Reference picks each
 * argument's type from the format alone.
 */
#include "support/core/FormatDifferential.h"

#include <climits>
#include <cstdio>
#include <random>

namespace formatdiff {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The first call only measures and the second writes. The buffer has one byte more for the
    // terminator, which the last resize drops. An empty result and a failed conversion both give
    // an empty string.
    template <class... A> std::string Library(const char* conversion, A... args)
    {
        const int n = std::snprintf(nullptr, 0, conversion, args...);
        if (n <= 0)
            return {};
        std::string out(size_t(n) + 1, '\0');
        std::snprintf(out.data(), out.size(), conversion, args...);
        out.resize(size_t(n));
        return out;
    }
#pragma GCC diagnostic pop

    // The format as snprintf writes it, one conversion at a time, each with its argument of the
    // right type: the format is split here on its own, apart from the plan.
    std::string Reference(const char* format, const std::vector<CFormatPlan::Arg>& args)
    {
        std::string out;
        size_t next = 0;
        for (const char* f = format; *f;) {
            if (*f != '%') {
                out += *f++;
                continue;
            }
            // A doubled percent sign writes one and takes no argument, so next stays where it is.
            if (f[1] == '%') {
                out += '%';
                f += 2;
                continue;
            }
            // Reads flags, then a star or digits, then one conversion letter. In "%-4d" the flag
            // loop takes "-", the digit loop takes "4" and the letter is d. Precision and length
            // modifiers are not read, so a format using them needs more code here.
            const char* start = f++;
            while (*f == '-' || *f == '0')
                ++f;
            const bool star = *f == '*';
            if (star)
                ++f;
            while (*f >= '0' && *f <= '9')
                ++f;
            const char conversion = *f++;
            const std::string piece(start, size_t(f - start));
            int width = 0;
            // The width comes before its value in args, as printf takes them. With too few
            // arguments, at() throws instead of reading past the end.
            if (star)
                width = int(args.at(next++).number);
            const CFormatPlan::Arg& arg = args.at(next++);
            // A variadic call needs the exact type its conversion names, so the 64-bit number is
            // narrowed to int for d and to unsigned for the other number conversions.
            if (conversion == 's')
                out += star ? Library(piece.c_str(), width, arg.text) : Library(piece.c_str(), arg.text);
            else if (conversion == 'd')
                out += star ? Library(piece.c_str(), width, int(arg.number))
                            : Library(piece.c_str(), int(arg.number));
            else
                out += star ? Library(piece.c_str(), width, unsigned(arg.number))
                            : Library(piece.c_str(), unsigned(arg.number));
        }
        return out;
    }

    // Line feeds that came in through a text argument are translated too: "x\ny\n" becomes
    // "x\r\ny\r\n".
    std::string WithCrLf(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            if (c == '\n')
                out += '\r';
            out += c;
        }
        return out;
    }

} // namespace

const std::vector<const char*>& RecordPrintFormats()
{
    static const std::vector<const char*> formats = {
        "%s\n\n",
        "\n%s\n\n",
        "#\n# %s\n#\n#\n\n",
        "#\n%s\n#\n",
        "\n",
        ",%s",
        "%d",
        "%d\n",
        "%x",
        "%04d",
        "%-4d",
        "%-19s",
        "%02d:%02d",
        "%02d/%02d/%4d",
        "   :%d",
        "%-15s@%s\n",
        "%-4s,%s,%s\n",
        "%-4s,%-4s\n",
        "%-4s,%-4s,%-4s\n",
        "%-8s,%-8s\n",
        "%-8s,%-4s,%X\n",
        "%-8s,%-4s,%-2s,%-1s\n",
        "%-8s,%-4s,%-4s,%-4s,%-4s\n",
        "%-8s,%-4s,%-4d,%-4d\n",
        "%-8s,%-4s,%-8s,%03d,%-3X,N  ,%04X\n",
        "%-8s,%-4s,%-8s,%03d,%-3X,%-3s,%04X\n",
        "%-8s,%-8s,%-8s,%-8s,%-8s,        \n",
        "%-8s,%-8s,%-8s,        ,        ,        \n",
        "%-12s,%08X\n",
        "%-20s,%-16s,%d\n",
        "%-6d,%-20s,%s\n",
        "%-6d,%-20s,%d\n",
        "%-6d,%-20s,%-8s,%-6d,%-6d",
        "%-6d,%-20s,%-6d,%-20s,%-6d,%d\n",
        "%-4d,%-4s,%s\n",
        "%-4d,%-4s,%-12s,%-12s,%-12s,%-4s,%-8s\n",
        "%-4d,%-12s,%-12s,%-12d,%-8s\n",
        "%-10s,%-4s,%4s,%4s,%4s,%-12s,%-12s,%s\n",
        "%-*s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s\n",
        "%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n",
        "%-8s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n",
        "%-8s,    ,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n",
        "%-8s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%s,%s\n",
        "%-8s,%-4s,%-8s,%-8s,        ,        ,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s\n",
        "Config file did not transfer properly:\n %d out of %d bytes transferred;\n IP Address = %s\nError = "
        "%x\nRetry Count = %d",
        "Expected Data transfer Opcode %x.  Received %x",
    };
    return formats;
}

std::string Compare(const CFormatPlan& plan, const char* format, const std::vector<CFormatPlan::Arg>& args)
{
    // Checked first, so that neither Reference nor the plan runs with the wrong number of
    // arguments.
    if (args.size() != plan.Arguments().size())
        return "the arguments do not match the format";
    const std::string expected = Reference(format, args);
    // The text already in the strings shows that Run appends and leaves earlier output alone. The
    // message below cuts these five characters off again.
    std::string plain = "kept:", translated = "kept:";
    plan.Run(plain, args.data(), false);
    plan.Run(translated, args.data(), true);
    if (plain != "kept:" + expected)
        return std::string("format [") + format + "]: [" + plain.substr(5) + "], snprintf [" + expected + "]";
    if (translated != "kept:" + WithCrLf(expected))
        return std::string("format [") + format + "]: line feeds not translated as written";
    return {};
}

std::vector<CFormatPlan::Arg> ArgsFor(
    const std::vector<CFormatPlan::Kind>& kinds, uint64_t seed, std::vector<std::string>& storage)
{
    // This generator's sequence is fixed by the C++ standard, so a seed and the same kinds
    // reproduce a failing case. Adding or reordering draws changes the arguments every seed gives.
    std::mt19937_64 random(seed);
    // Several values sit where the number of digits changes: 9 and 10 in decimal, 15 and 16 in
    // hexadecimal.
    static const int64_t kEdges[]
        = { 0, 1, -1, 9, 10, 15, 16, 99, 100, 255, 4095, 65535, INT_MAX, INT_MIN, INT_MAX - 1, -1000, 99999 };
    // The long text shows that a width never cuts a text short, and "%d%s" that percent signs
    // inside an argument are copied as they are.
    static const char* const kTexts[]
        = { "", "A", "SRC    1", "a name wider than any column", "x\ny\n", "%d%s", "  ", "\xA0\xFF" };
    storage.clear();
    // Short strings may keep their characters inside the string object, so a reallocation would
    // leave earlier arg.text pointers dangling. Each kind adds at most one string, so this
    // capacity is enough.
    storage.reserve(kinds.size());
    std::vector<CFormatPlan::Arg> args;
    for (CFormatPlan::Kind kind : kinds) {
        CFormatPlan::Arg arg;
        const bool edge = random() % 2 == 0;
        switch (kind) {
        case CFormatPlan::Kind::Width:
            // Widths run from -20 to 20; printf takes a negative star width as left alignment with
            // the positive width.
            arg.number = int64_t(random() % 41) - 20;
            break;
        case CFormatPlan::Kind::Signed:
            arg.number = edge ? kEdges[random() % std::size(kEdges)] : int64_t(int32_t(random()));
            break;
        case CFormatPlan::Kind::Unsigned:
            // Going through uint32_t wraps negative edges into the unsigned range: -1 becomes
            // 4294967295.
            arg.number = int64_t(uint32_t(edge ? kEdges[random() % std::size(kEdges)] : int64_t(random())));
            break;
        case CFormatPlan::Kind::Text: {
            if (edge) {
                storage.emplace_back(kTexts[random() % std::size(kTexts)]);
            } else {
                std::string text(random() % 30, ' ');
                // Bytes run from 1 to 255, since a zero would end the text early.
                for (char& c : text)
                    c = char(1 + random() % 255);
                storage.push_back(text);
            }
            arg.text = storage.back().c_str();
            break;
        }
        }
        args.push_back(arg);
    }
    return args;
}

} // namespace formatdiff
