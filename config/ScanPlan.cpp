#include "config/ScanPlan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>

#include "config/AsciiText.h"

namespace {

// The "C" locale's white space, as scanf skips it, looked up by character.
constexpr std::array<bool, 256> kSpaces = [] {
    std::array<bool, 256> spaces {};
    for (int c = 0; c < 256; ++c)
        spaces[size_t(c)] = ascii::IsSpace(static_cast<char>(c));
    return spaces;
}();

inline bool IsSpace(unsigned char c)
{
    return kSpaces[c];
}

// Each character's value as a hex digit, or kNoDigit: a digit of base b is a value below b.
constexpr uint8_t kNoDigit = 0xFF;
constexpr std::array<uint8_t, 256> kDigitValues = [] {
    std::array<uint8_t, 256> values {};
    for (int c = 0; c < 256; ++c)
        values[size_t(c)] = c >= '0' && c <= '9' ? uint8_t(c - '0')
            : c >= 'a' && c <= 'f'               ? uint8_t(c - 'a' + 10)
            : c >= 'A' && c <= 'F'               ? uint8_t(c - 'A' + 10)
                                                 : kNoDigit;
    return values;
}();

// A number conversion's digits as strtol (signed) or strtoul (unsigned) convert them, taken a
// digit at a time, then narrowed to the int the conversion stores.
class CNumberValue {
public:
    void Add(unsigned long base, unsigned long digit)
    {
        unsigned long next = 0;
        if (__builtin_mul_overflow(m_magnitude, base, &next) || __builtin_add_overflow(next, digit, &next))
            m_overflow = true;
        else
            m_magnitude = next;
    }

    // Add for a number that has too few digits to overflow.
    void AddFitting(unsigned long base, unsigned long digit) { m_magnitude = m_magnitude * base + digit; }

    int64_t Stored(bool negative, bool isUnsigned) const
    {
        if (isUnsigned) {
            const unsigned long value = m_overflow ? ULONG_MAX : negative ? 0UL - m_magnitude : m_magnitude;
            return static_cast<int64_t>(static_cast<unsigned int>(value));
        }
        long value;
        if (negative)
            value = m_overflow || m_magnitude > static_cast<unsigned long>(LONG_MAX) + 1UL
                ? LONG_MIN
                : static_cast<long>(0UL - m_magnitude);
        else
            value = m_overflow || m_magnitude > static_cast<unsigned long>(LONG_MAX)
                ? LONG_MAX
                : static_cast<long>(m_magnitude);
        return static_cast<int64_t>(static_cast<int>(value));
    }

private:
    unsigned long m_magnitude = 0;
    bool m_overflow = false;
};

// The most digits of each base that an unsigned long holds whatever they are.
constexpr size_t kDecimalDigitsThatFit = size_t(std::numeric_limits<unsigned long>::digits10);
constexpr size_t kHexDigitsThatFit = size_t(std::numeric_limits<unsigned long>::digits / 4);

// What a number conversion read: where it stopped, and its value when it matched.
struct CNumberRead {
    const unsigned char* end = nullptr;
    bool matched = false;
    int64_t value = 0;
};

// The value of c as a digit of base 10 or 16, or the base or more when c is no such digit.
template <unsigned Base> unsigned DigitOf(unsigned char c)
{
    if constexpr (Base == 10)
        return unsigned(c) - '0';
    else
        return kDigitValues[c];
}

// Reads a number conversion of base 10 (%d, a signed int) or 16 (%x, an unsigned int) from p,
// which is before stop (the end of the text or of the width, whichever comes first), as scanf
// reads it: an optional sign, for %x a "0x" or "0X" that adds nothing to the value, then the
// digits. It matches when it read a digit or the "0x". (A leading zero is a digit like any.)
template <unsigned Base> CNumberRead ReadNumber(const unsigned char* p, const unsigned char* stop)
{
    constexpr bool hex = Base == 16;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        ++p;
    }
    bool prefix = false;
    if (hex && stop - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        prefix = true;
        p += 2;
    }
    const unsigned char* const digits = p;
    CNumberValue value;
    if (size_t(stop - p) <= (hex ? kHexDigitsThatFit : kDecimalDigitsThatFit)) {
        for (; p < stop && DigitOf<Base>(*p) < Base; ++p)
            value.AddFitting(Base, DigitOf<Base>(*p));
    } else {
        for (; p < stop && DigitOf<Base>(*p) < Base; ++p)
            value.Add(Base, DigitOf<Base>(*p));
    }
    CNumberRead read;
    read.end = p;
    read.matched = prefix || p != digits;
    read.value = value.Stored(negative, hex);
    return read;
}

// Among the eight bytes from p on (which must be readable), the high bit of each byte that
// is the byte of stops (whose bytes are all the same) and whose high bit is in within. A byte
// equal to stop gives a zero byte in x, and the subtraction marks it; it marks a byte that is
// no zero only above a zero byte, so the lowest mark is exactly the first stop.
inline uint64_t StopMarks(const unsigned char* p, uint64_t stops, uint64_t within)
{
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const uint64_t x = word ^ stops;
    return (x - 0x0101010101010101ULL) & ~x & within;
}

// The n characters from p on.
inline std::string_view View(const unsigned char* p, size_t n)
{
    return std::string_view(reinterpret_cast<const char*>(p), n);
}

// Every byte's high bit, for StopMarks.
constexpr uint64_t kEveryByte = 0x8080808080808080ULL;

// The place of the first marked byte among the eight StopMarks looked at (marks is no zero).
inline size_t FirstMarked(uint64_t marks)
{
    return size_t(std::countr_zero(marks)) / 8;
}

// The index of the first c among the first limit characters of p, or limit when none is c;
// available characters from p on may be read. Eight characters at a time where eight can be
// read.
inline size_t UntilByte(const unsigned char* p, size_t limit, size_t available, unsigned char c)
{
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t stops = 0x0101010101010101ULL * c;
        for (; i < limit && i + 8 <= available; i += 8)
            if (const uint64_t marks = StopMarks(p + i, stops, kEveryByte))
                return std::min(limit, i + FirstMarked(marks));
    }
    while (i < limit && p[i] != c)
        ++i;
    return std::min(i, limit);
}

// Takes the field before the first marked delimiter (marks is no zero) and the delimiter from
// p; false when the field would be empty.
inline bool TakeMarkedField(uint64_t marks, const unsigned char*& p, CScanPlan::Field*& out)
{
    const size_t n = FirstMarked(marks);
    if (n == 0)
        return false;
    (out++)->text = View(p, n);
    p += n + 1;
    return true;
}

// Sixteen characters, compared all at once.
typedef unsigned char Chars16 __attribute__((vector_size(16)));

inline Chars16 CharsAt(const unsigned char* p)
{
    Chars16 chars;
    std::memcpy(&chars, p, sizeof chars);
    return chars;
}

// 0xFF for each of the sixteen characters where a and b are the same, 0 for the others.
inline Chars16 Same(Chars16 a, Chars16 b)
{
    return std::bit_cast<Chars16>(a == b);
}

// TRUE when any of the sixteen characters is no zero.
inline bool AnyOf(Chars16 chars)
{
    uint64_t halves[2];
    std::memcpy(halves, &chars, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// TRUE when the n characters from p on (16 or more) hold a NUL: the last sixteen, then
// thirty-two at a time from the start, then the sixteen left before the last, if any.
inline bool HoldsNul(const unsigned char* p, size_t n)
{
    const Chars16 nuls {};
    Chars16 found = Same(CharsAt(p + n - 16), nuls);
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        found |= Same(CharsAt(p + i), nuls) | Same(CharsAt(p + i + 16), nuls);
    if (i + 16 < n)
        found |= Same(CharsAt(p + i), nuls);
    return AnyOf(found);
}

// The first character from p on that is no white space, or end.
inline const unsigned char* SkipSpace(const unsigned char* p, const unsigned char* end)
{
    while (p < end && IsSpace(*p))
        ++p;
    return p;
}

} // namespace

// The length of the run of characters of set at the start of p, at most limit.
size_t CScanPlan::SpanOf(const CharSet& set, const unsigned char* p, size_t limit)
{
    size_t n = 0;
    while (n < limit && set.in[p[n]])
        ++n;
    return n;
}

// The one character (NUL aside: the text ends there) that set does not hold, or -1 when set
// misses none or more than one.
int CScanPlan::OnlyCharOutside(const CharSet& set)
{
    int outside = -1;
    for (int v = 1; v < 256; ++v) {
        if (set.in[v])
            continue;
        if (outside >= 0)
            return -1;
        outside = v;
    }
    return outside;
}

// Adds a %[set] conversion: a search for the one character outside the set where there is one.
void CScanPlan::AddSet(Step step, const CharSet& set)
{
    const int stop = OnlyCharOutside(set);
    if (stop >= 0) {
        step.op = Op::Search;
        step.stop = static_cast<unsigned char>(stop);
    } else {
        step.op = Op::Span;
        step.set = uint16_t(m_sets.size());
        m_sets.push_back(set);
    }
    m_steps.push_back(step);
}

// Adds a literal character that is no white space (afterBlank: white space came before it).
// The step before takes it when it has no literal yet; an assigned search for the literal
// itself right before it then becomes ShortDelimited (eight characters wide or less) or
// Delimited.
void CScanPlan::AddLiteral(unsigned char c, bool afterBlank)
{
    if (!m_steps.empty() && !m_steps.back().thenLiteral) {
        Step& last = m_steps.back();
        last.thenLiteral = true;
        last.spaceBeforeLiteral = afterBlank;
        last.literal = c;
        if (std::endian::native == std::endian::little && last.op == Op::Search && last.stop == c
            && !afterBlank && !last.suppress) {
            last.op = last.width <= 8 ? Op::ShortDelimited : Op::Delimited;
            last.stops = 0x0101010101010101ULL * c;
            last.widthBytes = kEveryByte >> (8 * (8 - std::min(last.width, size_t(8))));
        }
        return;
    }
    Step step;
    step.op = Op::Literal;
    step.thenLiteral = true;
    step.spaceBeforeLiteral = afterBlank;
    step.literal = c;
    m_steps.push_back(step);
}

// TRUE when next, the step after a run's last step, belongs to the run that first starts.
bool CScanPlan::ContinuesRun(const Step& first, const Step& next)
{
    return next.op == Op::ShortDelimited && !next.skipSpace && next.stop == first.stop;
}

// The layout of the run of ShortDelimited steps from first on, at least 16 characters long.
CScanPlan::Layout CScanPlan::LayoutOf(const Step* first, size_t steps)
{
    Layout layout;
    layout.steps = steps;
    layout.stop = first->stop;
    std::vector<unsigned char> delimiters;
    for (const Step* step = first; step != first + steps; ++step) {
        delimiters.resize(delimiters.size() + step->width, 0);
        delimiters.push_back(0xFF);
    }
    layout.length = delimiters.size();
    const auto from = [&](size_t start) {
        std::array<unsigned char, 16> block {};
        std::copy_n(delimiters.begin() + ptrdiff_t(start), block.size(), block.begin());
        return block;
    };
    for (size_t start = 0; start + 16 < layout.length; start += 16)
        layout.delimiters.push_back(from(start));
    layout.delimiters.push_back(from(layout.length - 16));
    return layout;
}

// Gives each run of ShortDelimited steps that has a layout (two steps or more, sixteen
// characters or more) the layout, and makes its first step a DelimitedRun.
void CScanPlan::PlanLayouts()
{
    for (size_t first = 0; first < m_steps.size(); ++first) {
        if (m_steps[first].op != Op::ShortDelimited)
            continue;
        size_t steps = 1;
        size_t length = m_steps[first].width + 1;
        while (first + steps < m_steps.size() && ContinuesRun(m_steps[first], m_steps[first + steps])) {
            length += m_steps[first + steps].width + 1;
            ++steps;
        }
        if (steps >= 2 && length >= 16 && m_layouts.size() < UINT16_MAX) {
            m_steps[first].op = Op::DelimitedRun;
            m_steps[first].layout = uint16_t(m_layouts.size());
            m_layouts.push_back(LayoutOf(&m_steps[first], steps));
        }
        first += steps - 1;
    }
}

// Notes in each step how many %n fields the steps up to it assign.
void CScanPlan::CountCounts()
{
    uint32_t counts = 0;
    for (Step& step : m_steps) {
        if (step.op == Op::Count && !step.suppress)
            ++counts;
        step.countsThrough = counts;
    }
    m_counts = counts;
}

bool CScanPlan::Compile(const char* format)
{
    m_steps.clear();
    m_sets.clear();
    m_layouts.clear();
    m_kinds.clear();
    bool afterBlank = false; // white space since the last step: the next one skips white space
    for (const char* f = format; *f;) {
        const unsigned char fc = static_cast<unsigned char>(*f++);
        if (fc >= 0x80)
            return false;
        if (fc != '%') {
            if (IsSpace(fc)) {
                afterBlank = true;
            } else {
                AddLiteral(fc, afterBlank);
                afterBlank = false;
            }
            continue;
        }
        Step step;
        step.skipSpace = afterBlank;
        afterBlank = false;
        if (*f == '*') {
            step.suppress = true;
            ++f;
        }
        int width = 0;
        while (*f >= '0' && *f <= '9') {
            if (width > INT_MAX / 10 - 10)
                return false;
            width = width * 10 + (*f++ - '0');
        }
        if (*f == '$')
            return false;
        step.width = width == 0 ? kNoWidth : size_t(width);
        const char conversion = *f++;
        Kind kind = Kind::Text;
        switch (conversion) {
        case 'd':
            step.op = Op::Decimal;
            step.skipSpace = true;
            kind = Kind::Signed;
            break;
        case 'x':
        case 'X':
            step.op = Op::Hex;
            step.skipSpace = true;
            kind = Kind::Unsigned;
            break;
        case 's':
            step.op = Op::String;
            step.skipSpace = true;
            break;
        case 'n':
            step.op = Op::Count;
            kind = Kind::Count;
            break;
        case '[': {
            CharSet set;
            bool notIn = false;
            if (*f == '^') {
                notIn = true;
                ++f;
            }
            if (*f == ']' || *f == '-')
                set.in[static_cast<unsigned char>(*f++)] = true;
            unsigned char c = 0;
            while ((c = static_cast<unsigned char>(*f++)) != '\0' && c != ']') {
                const unsigned char before = static_cast<unsigned char>(f[-2]);
                const unsigned char after = static_cast<unsigned char>(*f);
                if (c == '-' && after != '\0' && after != ']' && before <= after) {
                    for (unsigned v = before; v < after; ++v)
                        set.in[v] = true;
                } else {
                    set.in[c] = true;
                }
            }
            if (c == '\0')
                return false;
            if (notIn)
                for (bool& in : set.in)
                    in = !in;
            AddSet(step, set);
            break;
        }
        default:
            return false;
        }
        if (conversion != '[')
            m_steps.push_back(step);
        if (!step.suppress)
            m_kinds.push_back(kind);
    }
    // White space at the end of the format would skip white space that nothing reads.
    PlanLayouts();
    CountCounts();
    return true;
}

// Takes a ShortDelimited step's field and the delimiter after it from p, which has nine
// characters to read: one load finds the delimiter. False when they do not match.
inline bool CScanPlan::TakeShortField(const Step& step, const unsigned char*& p, Field*& out)
{
    const uint64_t marks = StopMarks(p, step.stops, step.widthBytes);
    if (marks == 0) {
        // The field fills its width: the delimiter must come right after it.
        (out++)->text = View(p, step.width);
        if (p[step.width] != step.stop)
            return false;
        p += step.width + 1;
        return true;
    }
    return TakeMarkedField(marks, p, out);
}

// TRUE when the run of layout, from p on (where its length can be read), has its delimiters
// exactly where full-width fields put them. Each comparison gives 0xFF for each of sixteen
// characters that is the delimiter; any difference from the layout's shows in differ.
bool CScanPlan::Fits(const Layout& layout, const unsigned char* p)
{
    Chars16 stops;
    std::memset(&stops, layout.stop, sizeof stops);
    const auto differs = [&](const unsigned char* from, const std::array<unsigned char, 16>& delimiters) {
        return Same(CharsAt(from), stops) ^ CharsAt(delimiters.data());
    };
    const size_t last = layout.delimiters.size() - 1;
    Chars16 differ {};
    for (size_t i = 0; i < last; ++i)
        differ |= differs(p + 16 * i, layout.delimiters[i]);
    differ |= differs(p + layout.length - 16, layout.delimiters[last]);
    return !AnyOf(differ);
}

int CScanPlan::Run(std::string_view text, Field* fields, size_t* filled) const
{
    // The text ends at its first NUL, as a C string does: no step looks at end or past it.
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = begin + text.size();
    if (text.size() < 16 || HoldsNul(begin, text.size()))
        if (const void* nul = std::memchr(begin, '\0', text.size()))
            end = static_cast<const unsigned char*>(nul);
    // From before wordEnd on, nine characters or more are left: the eight that TakeShortField
    // and a Delimited step load, and the one after them.
    const unsigned char* const wordEnd = end - begin > 8 ? end - 8 : begin;

    const unsigned char* p = begin;
    Field* out = fields;
    // counts: the %n fields given, which the return leaves out.
    const auto finish = [&](bool textEnded, uint32_t counts) {
        *filled = size_t(out - fields);
        const int done = int(out - fields) - int(counts);
        // The text ended where a character was needed: EOF when nothing was assigned yet.
        return textEnded && done == 0 ? EOF : done;
    };
    constexpr bool kTextEnded = true, kNoMatch = false, kAllRan = false;
    const auto giveText = [&](const Step& step, const unsigned char* start, size_t n) {
        if (!step.suppress)
            (out++)->text = View(start, n);
    };

    const Step* const last = m_steps.data() + m_steps.size();
    for (const Step* step = m_steps.data(); step != last; ++step) {
        if (step->skipSpace && p < end && IsSpace(*p))
            p = SkipSpace(p + 1, end);
        // The commonest step of the comma-separated lines first.
        if (step->op == Op::ShortDelimited && p < wordEnd) {
            if (!TakeShortField(*step, p, out))
                return finish(kNoMatch, step->countsThrough);
            continue;
        }
        const size_t left = size_t(end - p);
        switch (step->op) {
        case Op::DelimitedRun: {
            const Layout& layout = m_layouts[step->layout];
            if (left >= layout.length && Fits(layout, p)) {
                // Every field of the run fills its width (unrolled: a run has many fields).
#pragma GCC unroll 4
                for (const Step* field = step; field != step + layout.steps; ++field) {
                    (out++)->text = View(p, field->width);
                    p += field->width + 1;
                }
                step += layout.steps - 1;
                continue;
            }
            if (p < wordEnd) {
                if (!TakeShortField(*step, p, out))
                    return finish(kNoMatch, step->countsThrough);
                continue;
            }
            [[fallthrough]];
        }
        case Op::Delimited:
            // A delimiter among the first eight characters is found with one load.
            if (step->op == Op::Delimited && p < wordEnd) {
                const uint64_t marks = StopMarks(p, step->stops, kEveryByte);
                if (marks != 0) {
                    if (!TakeMarkedField(marks, p, out))
                        return finish(kNoMatch, step->countsThrough);
                    continue;
                }
            }
            [[fallthrough]];
        case Op::ShortDelimited:
        case Op::Search:
        case Op::Span: {
            // As many characters of the set as the width allows: the first must be there (or
            // the text ended), and at least one must be of the set.
            if (left == 0)
                return finish(kTextEnded, step->countsThrough);
            const size_t limit = std::min(left, step->width);
            const size_t n = step->op == Op::Span ? SpanOf(m_sets[step->set], p, limit)
                                                  : UntilByte(p, limit, left, step->stop);
            if (n == 0)
                return finish(kNoMatch, step->countsThrough);
            giveText(*step, p, n);
            p += n;
            break;
        }
        case Op::Literal:
            break;
        case Op::Count:
            if (!step->suppress)
                (out++)->number = int64_t(p - begin);
            break;
        case Op::String: {
            // Up to the next white space, at most the width (the first is no white space).
            if (left == 0)
                return finish(kTextEnded, step->countsThrough);
            const unsigned char* const stop = p + std::min(left, step->width);
            const unsigned char* q = p;
            while (q < stop && !IsSpace(*q))
                ++q;
            giveText(*step, p, size_t(q - p));
            p = q;
            break;
        }
        case Op::Decimal:
        case Op::Hex: {
            if (left == 0)
                return finish(kTextEnded, step->countsThrough);
            const unsigned char* const stop = p + std::min(left, step->width);
            const CNumberRead number
                = step->op == Op::Hex ? ReadNumber<16>(p, stop) : ReadNumber<10>(p, stop);
            if (!number.matched)
                return finish(kNoMatch, step->countsThrough);
            p = number.end;
            if (!step->suppress)
                (out++)->number = number.value;
            break;
        }
        default:
            // Every Op has its case: no range check for the compiler to add.
            __builtin_unreachable();
        }
        if (step->thenLiteral) {
            // The literal, after white space when white space came before it in the format.
            if (p != end && *p != step->literal && step->spaceBeforeLiteral && IsSpace(*p))
                p = SkipSpace(p + 1, end);
            if (p == end)
                return finish(kTextEnded, step->countsThrough);
            if (*p != step->literal)
                return finish(kNoMatch, step->countsThrough);
            ++p;
        }
    }
    return finish(kAllRan, m_counts);
}
