/*
 * Runs a format over a text with both the compiled plan and sscanf and describes the first
 * difference found. Because sscanf does not say which targets it wrote, its targets are filled
 * with known bytes beforehand and inspected afterwards, in two passes with different fillings. The
 * same code supplies the formats to try and makes lines for them from a seed, so a failing line
 * can be made again.
 */
#include "support/core/ScanDifferential.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "config/LabelValueRec.h"
#include "config/ScanPlan.h"
#include "res/StringTable.h"

namespace scandiff {

namespace {

    // ScanByLibrary spells out this many pointers in its sscanf call, so the constant and that
    // argument list must change together.
    constexpr size_t kSlots = 24;

    // What sscanf stored in each target slot, for the slots a format names.
    struct LibraryResult {
        int result = 0;
        std::vector<std::vector<uint64_t>> slots;
    };

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // Every slot is as long as the text (and any width) and starts filled with pattern, so a
    // string conversion shows by its terminating NUL and a number by a changed value.
    LibraryResult ScanByLibrary(const char* format, const std::string& text, unsigned char pattern)
    {
        LibraryResult r;
        // The size is reckoned in 8-byte words, which also aligns the slots for an int. A text of
        // 10 bytes with the format "%d" gives (10 + 64 + 2) / 8 + 2 = 11 words, or 88 bytes, so
        // even an unbounded string conversion that takes the whole text fits with its NUL.
        const size_t words = (text.size() + 64 + std::strlen(format)) / 8 + 2;
        r.slots.assign(kSlots, std::vector<uint64_t>(words));
        for (auto& slot : r.slots)
            std::memset(slot.data(), pattern, slot.size() * 8);
        void* p[kSlots];
        for (size_t i = 0; i < kSlots; ++i)
            p[i] = r.slots[i].data();
        // All slots are passed whatever the format needs, as sscanf ignores surplus arguments. It
        // sees the text only up to the first NUL.
        r.result = std::sscanf(text.c_str(), format, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
            p[9], p[10], p[11], p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22],
            p[23]);
        return r;
    }
#pragma GCC diagnostic pop

    // Copies the bytes out, since reading the 64-bit words through an int pointer would break the
    // aliasing rules.
    int IntAt(const std::vector<uint64_t>& slot)
    {
        int value;
        std::memcpy(&value, slot.data(), sizeof value);
        return value;
    }

    // Makes blanks and control bytes visible in failure messages. The backslash is escaped too, as
    // \x5C, so that an escape in the output can't be confused with the same characters in the
    // text.
    std::string Show(std::string_view text)
    {
        std::string shown;
        for (unsigned char c : text) {
            if (c >= 0x20 && c < 0x7F && c != '\\') {
                shown += char(c);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                shown += hex;
            }
        }
        return shown;
    }

} // namespace

const std::vector<const char*>& RecordScanFormats()
{
    static const std::vector<const char*> formats = {
        "%d",
        "%x",
        "Version_%d",
        "%d.%d.%d.%d",
        "%*[^,],%d:%d",
        "%[^\n]\n",
        "%[^,],%[^\n]\n",
        "%[^,],%[^,],%[^\n]\n",
        " %[^,],%[^,],%[^\n]\n",
        "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,\n]\n",
        "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^\n]\n",
        "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],"
        "%[^,],%[^,],%[^,],%[^,],%[^,]\n",
        "%[^:]: @%[^\n] \n",
        CLabelValueRec::kWordLabel,
        CLabelValueRec::kLetterLabel,
        "[NETWORKING] FILE_FORMAT: @%15s",
        "%4[^,],%4[^,],",
        "%4[^,],%4[^,],%[^\n]\n",
        "%4[^,],%4[^,],%12[^,],%12[^,],%12[^,],%4[^,],%8[^\n]\n",
        "%4[^,],%*12[^,],%12[^,],%12[^,],%[^\n]\n",
        "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],\n",
        "%8[^,],%8[^\n]\n",
        "%8[^,],%4[^,],%[^\n]\n",
        "        ,%4[^,],%[^\n]\n",
        "%8[^,],%4[^,],%4[^,],%4[^,]\n",
        "        ,%4[^,],%4[^,],%4[^,]\n",
        "%8[^,],%4[^,],%2[^,],%1[YNyn]\n",
        "        ,%4[^,],%2[^,],%1[YNyn]\n",
        "%8[^,],%4[^,],%2[^,],%1[YNAyna]\n",
        "%8[^,],%4[^,],%2[^,],%1[YNA]\n",
        "        ,%4[^,],%2[^,],%1[YNA]\n",
        "%8[^,],%8[^,],%8[^,],%8[^,],%8[^,], \n",
        "%8[^,],%8[^,],%8[^,],%*8[^,],%*8[^,], \n",
        "        ,%8[^,],%8[^,],%*8[^,],%*8[^,], \n",
        "%8[^,],%4[^,],%8[^,],%3[^,],%3[^,],%3[^,],%4[^\n]\n",
        "%8[^,], %4[^,], %8[^,], %3d , %3x , %*3[N ] , %4x \n",
        "%8[^,],%4[ ], %8[^,], %3d , %3x , %*3[N ] , %4x \n",
        "%8[^,],%[^,],%[^,],%[^,],%[^\n],\n",
        "%10[^,],%4[^,],%4[^,],%4[^,],%4[^,],%12[^,],%12[^,],%[^\n]\n",
        "%15[^,],%8[^,],%8[^,],%8[^,],%8[^,],%8[012 ],%8[ENABLDIS ],%[^\n]\n",
        "%8[^,],%*4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],%4[^,],%4[^\n]\n",
        "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],%4[^,],%4[^,]\n",
        "        ,%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],%4[^,],%4[^,]\n",
        "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],%4[^,],%4[^,],%[^,],%[^\n]\n",
        "%8[^,],%4[^,],%8[^,],%8[^,],%*8[^,],%*8[^,], %4d : %4d ,%8[^,],%8[^,],%8[^,],%8[^,],%8[^,],%8[^,],"
        "%8[^,],%8[^,],%8[^,],%8[^,] \n",
        strings::Get(IDS_MONITOR_USED_TWICE).c_str(),
    };
    return formats;
}

// Checks the return values first and then each conversion in order, stopping at the first
// disagreement. Suppressed conversions store nothing and so have no slot.
std::string Compare(const char* format, std::string_view text)
{
    CScanPlan plan;
    if (!plan.Compile(format))
        return "the format does not compile";
    const std::string zeroTerminated(text);
    // Two fillings are needed because a scanned number can equal one of them: "-1" read by %d
    // leaves 0xFFFFFFFF, just as if the first slot had never been written, but it also replaces
    // the 0x5A5A5A5A in the second.
    const LibraryResult first = ScanByLibrary(format, zeroTerminated, 0xFF);
    const LibraryResult second = ScanByLibrary(format, zeroTerminated, 0x5A);
    CScanPlan::Field fields[kSlots];
    size_t filled = 0;
    // The plan scans a copy exactly as long as the text, so that the sanitizer build catches
    // a read past its end.
    const auto exact = std::make_unique<char[]>(text.size());
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!text.empty())
        std::memcpy(exact.get(), text.data(), text.size());
    // The number of filled fields is kept apart from the return value, which can be -1 when input
    // ends before the first conversion.
    const int result = plan.Run(std::string_view(exact.get(), text.size()), fields, &filled);

    const std::string where = "format [" + Show(format) + "] text [" + Show(text) + "]: ";
    // The two sscanf runs must agree as well, or the result would depend on what the targets held
    // before.
    if (result != first.result || first.result != second.result)
        return where + "returns " + std::to_string(result) + ", sscanf " + std::to_string(first.result);
    const auto& kinds = plan.Kinds();
    if (kinds.size() > kSlots)
        return where + "too many conversions to compare";
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto& slot = first.slots[i];
        const std::string field = "conversion " + std::to_string(i) + ": ";
        if (kinds[i] == CScanPlan::Kind::Text) {
            const char* bytes = reinterpret_cast<const char*>(slot.data());
            // Neither filling contains a zero byte, so the first NUL found is the one sscanf wrote
            // to end its string.
            const void* nul = std::memchr(bytes, '\0', slot.size() * 8);
            const bool assigned = nul != nullptr;
            if (assigned != (i < filled))
                return where + field
                    + (assigned ? "sscanf assigned it, the plan did not"
                                : "the plan assigned it, sscanf did not");
            if (assigned && fields[i].text != std::string_view(bytes))
                return where + field + "[" + Show(fields[i].text) + "], sscanf [" + Show(bytes) + "]";
        } else {
            const int a = IntAt(slot), b = IntAt(second.slots[i]);
            // Untouched only if both slots still hold their own filling. Any number written by
            // sscanf is the same in both runs and so can match at most one of them.
            const bool assigned = a != int(0xFFFFFFFF) || b != 0x5A5A5A5A;
            if (assigned != (i < filled))
                return where + field
                    + (assigned ? "sscanf assigned it, the plan did not"
                                : "the plan assigned it, sscanf did not");
            // The plan's number is narrowed to int before the comparison, because int is what
            // sscanf stored.
            if (assigned && (a != b || int(fields[i].number) != a))
                return where + field + std::to_string(int(fields[i].number)) + ", sscanf "
                    + std::to_string(a);
        }
    }
    return {};
}

// Takes every random choice straight from the generator with a remainder instead of a library
// distribution, whose results may differ between implementations, so the same seed and format give
// the same lines.
std::vector<std::string> LinesFor(const char* format, unsigned seed, int count)
{
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    std::string alphabet = " \t\r\n,:.-+0123456789xXabcfABCFNYZ_@";
    // Adds the format's own literals, set members and conversion letters to the common characters.
    // Repeats are kept and make those characters likelier to be picked.
    for (const char* f = format; *f; ++f)
        if (*f != '%' && *f != '[' && *f != ']' && *f != '^' && *f != '*')
            alphabet += *f;
    // The NUL is appended as a char, since in a string literal it would end the text. It tests
    // that both scanners stop at the same place.
    alphabet += '\0';
    alphabet += "\xA0\xFF";

    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n) {
        std::string line;
        // About one line in five ignores the format and holds 0 to 39 random characters.
        if (chance(20)) {
            const size_t length = random() % 40;
            for (size_t i = 0; i < length; ++i)
                line += pick(alphabet);
            lines.push_back(line);
            continue;
        }
        // The loop header doesn't advance f: each branch moves it past what it has used.
        for (const char* f = format; *f;) {
            if (*f != '%') {
                if (!chance(5))
                    line += *f;
                if (chance(3))
                    line += pick(alphabet);
                ++f;
                continue;
            }
            // A conversion: skip its text, then write something it may take.
            ++f;
            if (*f == '*')
                ++f;
            int width = 0;
            while (*f >= '0' && *f <= '9')
                width = width * 10 + (*f++ - '0');
            // A format that ends inside a conversion gives '\0' here, and f stays on the
            // terminator so that the loop ends.
            const char conversion = *f ? *f++ : '\0';
            std::string members;
            if (conversion == '[') {
                const bool notIn = *f == '^';
                if (notIn)
                    ++f;
                std::string set;
                // A ']' directly after the opening bracket or the '^' is a member of the set and
                // doesn't close it.
                if (*f == ']')
                    set += *f++;
                while (*f && *f != ']')
                    set += *f++;
                if (*f)
                    ++f;
                // For an excluding set a fixed choice of characters is used, with no comma, colon
                // or line feed in it, so the field doesn't end early on a usual separator.
                members = notIn ? "ABC xyz019-+" : set;
            } else if (conversion == 'd') {
                members = "0123456789";
            } else if (conversion == 'x' || conversion == 'X') {
                members = "0123456789abcdefABCDEF";
            } else {
                members = "ABCxyz019";
            }
            // Leading blanks are worth trying because %d and %x skip them, while a set conversion
            // takes them as input or fails on them.
            if (chance(20))
                line += chance(50) ? " " : "\t ";
            if ((conversion == 'd' || conversion == 'x' || conversion == 'X') && chance(20))
                line += chance(50) ? '-' : '+';
            // The prefix comes after the sign, the order in which a hexadecimal conversion accepts
            // them, as in "-0x1F".
            if ((conversion == 'x' || conversion == 'X') && chance(15))
                line += chance(50) ? "0x" : "0X";
            // Lengths run from 0 to two past the width: for width 4 they are 0 to 6, which covers
            // empty, short, exact and overlong fields. Without a width they are 0 to 8.
            const int length = int(random() % size_t((width > 0 ? width : 6) + 3));
            // Now and then 25 characters are written, enough digits to overflow an int where no
            // width limits the number.
            const int digits = chance(5) ? 25 : length;
            for (int i = 0; i < digits; ++i)
                line += members.empty() ? pick(alphabet) : pick(members);
        }
        // Cuts the line at a random point, from nothing left to nothing lost, so that input also
        // ends within a field or between two.
        if (chance(30))
            line.resize(random() % (line.size() + 1));
        lines.push_back(line);
    }
    return lines;
}

} // namespace scandiff
