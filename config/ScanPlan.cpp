#include "config/ScanPlan.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The "C" locale's white space, as scanf skips it.
bool IsSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int DigitValue(int c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (!hex)
        return -1;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text being scanned, read a character at a time as scanf reads its stream: EOF at the
// end, and a character put back by stepping back.
class CInput {
public:
    explicit CInput(std::string_view text)
        : m_text(text)
    {
    }
    int Next()
    {
        if (m_pos >= m_text.size())
            return EOF;
        return static_cast<unsigned char>(m_text[m_pos++]);
    }
    void Unget(int c)
    {
        if (c != EOF)
            --m_pos;
    }
    size_t Pos() const { return m_pos; }
    void Skip(size_t n) { m_pos += n; }
    std::string_view From(size_t start) const { return m_text.substr(start, m_pos - start); }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// The digits a number conversion collected (sign first, if any), converted as strtol (signed)
// or strtoul (unsigned) convert them, then narrowed to the int the conversion stores.
int64_t Convert(bool negative, const char* digits, size_t count, bool hex, bool isUnsigned)
{
    const unsigned long base = hex ? 16 : 10;
    unsigned long magnitude = 0;
    bool overflow = false;
    for (size_t i = 0; i < count; ++i) {
        const unsigned long d = static_cast<unsigned long>(DigitValue(digits[i], hex));
        unsigned long next = 0;
        if (__builtin_mul_overflow(magnitude, base, &next) || __builtin_add_overflow(next, d, &next))
            overflow = true;
        else
            magnitude = next;
    }
    if (isUnsigned) {
        const unsigned long value = overflow ? ULONG_MAX : negative ? 0UL - magnitude : magnitude;
        return static_cast<int64_t>(static_cast<unsigned int>(value));
    }
    long value;
    if (negative)
        value = overflow || magnitude > static_cast<unsigned long>(LONG_MAX) + 1UL
            ? LONG_MIN
            : static_cast<long>(0UL - magnitude);
    else
        value = overflow || magnitude > static_cast<unsigned long>(LONG_MAX) ? LONG_MAX
                                                                             : static_cast<long>(magnitude);
    return static_cast<int64_t>(static_cast<int>(value));
}

// The index of the first c among the first limit characters of p, or limit when none is c;
// available characters from p on may be read. Eight characters at a time where eight can be
// read: the lowest byte of the word that equals c is the first c.
inline size_t UntilByte(const unsigned char* p, size_t limit, size_t available, unsigned char c)
{
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t ones = 0x0101010101010101ULL;
        for (; i < limit && i + 8 <= available; i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, p + i, sizeof word);
            const uint64_t x = word ^ (ones * c);
            const uint64_t equal = (x - ones) & ~x & (ones << 7);
            if (equal != 0)
                return std::min(limit, i + size_t(std::countr_zero(equal) / 8));
        }
    }
    while (i < limit && p[i] != c)
        ++i;
    return std::min(i, limit);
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

// TRUE when set holds every character but c (the text ends at a NUL, so NUL counts either way).
bool CScanPlan::IsAllBut(const CharSet& set, unsigned char c)
{
    for (unsigned v = 1; v < 256; ++v)
        if (set.in[v] != (v != c))
            return false;
    return true;
}

bool CScanPlan::Compile(const char* format)
{
    m_steps.clear();
    m_sets.clear();
    m_kinds.clear();
    for (const char* f = format; *f;) {
        const unsigned char fc = static_cast<unsigned char>(*f++);
        if (fc >= 0x80)
            return false;
        if (fc != '%') {
            if (!IsSpace(fc) && !m_steps.empty() && m_steps.back().op == Op::Set) {
                Step& set = m_steps.back();
                set.op = IsAllBut(m_sets[set.set], fc) ? Op::Delimited : Op::SetThenLiteral;
                set.literal = char(fc);
                continue;
            }
            Step step;
            step.op = IsSpace(fc) ? Op::Blank : Op::Literal;
            step.literal = char(fc);
            m_steps.push_back(step);
            continue;
        }
        Step step;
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
        step.width = width == 0 ? -1 : width;
        const char conversion = *f++;
        Kind kind = Kind::Text;
        switch (conversion) {
        case 'd':
            step.op = Op::Number;
            kind = Kind::Signed;
            break;
        case 'x':
        case 'X':
            step.op = Op::Number;
            step.hex = true;
            kind = Kind::Unsigned;
            break;
        case 's':
            step.op = Op::String;
            break;
        case 'n':
            step.op = Op::Count;
            kind = Kind::Count;
            break;
        case '[': {
            step.op = Op::Set;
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
            step.set = uint16_t(m_sets.size());
            m_sets.push_back(set);
            break;
        }
        default:
            return false;
        }
        m_steps.push_back(step);
        if (!step.suppress)
            m_kinds.push_back(kind);
    }
    return true;
}

int CScanPlan::Run(std::string_view text, Field* fields, size_t* filled) const
{
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        text = text.substr(0, size_t(static_cast<const char*>(nul) - text.data()));
    CInput in(text);
    int done = 0;
    size_t assigned = 0;
    bool skipSpace = false;
    int c = 0;
    // The text ended where a character was needed: EOF when nothing was assigned yet.
    const auto inputError = [&] {
        *filled = assigned;
        return done == 0 ? EOF : done;
    };
    // A character or conversion that does not match: what was assigned so far.
    const auto matchError = [&] {
        *filled = assigned;
        return done;
    };
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());

    for (const Step& step : m_steps) {
        if (step.op == Op::Delimited || step.op == Op::SetThenLiteral || step.op == Op::Set) {
            // After a blank, white space first. Then as many characters of the set as the
            // width allows: the first must be there (or the text ended), and at least one
            // must be of the set. Then the literal that follows, if any.
            if (skipSpace) {
                do
                    c = in.Next();
                while (IsSpace(c));
                in.Unget(c);
                skipSpace = false;
            }
            const size_t start = in.Pos();
            const size_t left = text.size() - start;
            if (left == 0)
                return inputError();
            const size_t limit = step.width < 0 ? left : std::min(left, size_t(step.width));
            const size_t n = step.op == Op::Delimited
                ? UntilByte(bytes + start, limit, left, static_cast<unsigned char>(step.literal))
                : SpanOf(m_sets[step.set], bytes + start, limit);
            if (n == 0)
                return matchError();
            in.Skip(n);
            if (!step.suppress) {
                fields[assigned++].text = std::string_view(text.data() + start, n);
                ++done;
            }
            if (step.op == Op::Set)
                continue;
            if (n == left)
                return inputError();
            if (bytes[start + n] != static_cast<unsigned char>(step.literal))
                return matchError();
            in.Skip(1);
            continue;
        }
        if (step.op == Op::Blank) {
            skipSpace = true;
            continue;
        }
        if (step.op == Op::Literal) {
            c = in.Next();
            if (c == EOF)
                return inputError();
            if (skipSpace) {
                while (IsSpace(c))
                    if ((c = in.Next()) == EOF)
                        return inputError();
                skipSpace = false;
            }
            if (c != static_cast<unsigned char>(step.literal)) {
                in.Unget(c);
                return matchError();
            }
            continue;
        }
        // Every other conversion but %n skips white space first, and %n too after a blank.
        if (skipSpace || step.op != Op::Count) {
            do
                c = in.Next();
            while (IsSpace(c));
            in.Unget(c);
            skipSpace = false;
        }
        switch (step.op) {
        case Op::Count:
            if (!step.suppress)
                fields[assigned++].number = int64_t(in.Pos());
            break;
        case Op::String: {
            if ((c = in.Next()) == EOF)
                return inputError();
            const size_t start = in.Pos() - 1;
            int width = step.width;
            do {
                if (IsSpace(c)) {
                    in.Unget(c);
                    break;
                }
            } while ((width <= 0 || --width > 0) && (c = in.Next()) != EOF);
            if (!step.suppress) {
                fields[assigned++].text = in.From(start);
                ++done;
            }
            break;
        }
        case Op::Number: {
            int width = step.width;
            if ((c = in.Next()) == EOF)
                return inputError();
            bool negative = false;
            if (c == '-' || c == '+') {
                negative = c == '-';
                if (width > 0)
                    --width;
                c = in.Next();
            }
            // A leading zero, and for %x an "x" after it, are taken before the digits; the
            // zero adds nothing to the value, the "x" is no digit.
            bool zero = false;
            if (width != 0 && c == '0') {
                zero = true;
                if (width > 0)
                    --width;
                c = in.Next();
                if (step.hex && width != 0 && (c == 'x' || c == 'X')) {
                    if (width > 0)
                        --width;
                    c = in.Next();
                }
            }
            const size_t digitStart = in.Pos() - (c == EOF ? 0 : 1);
            size_t digitCount = 0;
            while (c != EOF && width != 0 && DigitValue(c, step.hex) >= 0) {
                ++digitCount;
                if (width > 0)
                    --width;
                c = in.Next();
            }
            in.Unget(c);
            if (!zero && digitCount == 0)
                return matchError();
            if (!step.suppress) {
                fields[assigned++].number
                    = Convert(negative, text.data() + digitStart, digitCount, step.hex, step.hex);
                ++done;
            }
            break;
        }
        default:
            break;
        }
    }
    *filled = assigned;
    return done;
}
