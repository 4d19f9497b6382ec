#include "config/ScanPlan.h"

#include <algorithm>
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
        if (magnitude > (ULONG_MAX - d) / base)
            overflow = true;
        else
            magnitude = magnitude * base + d;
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

} // namespace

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

    for (const Step& step : m_steps) {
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
        // Every conversion but %[ and %n skips white space first, and they too after a blank.
        if (skipSpace || (step.op != Op::Set && step.op != Op::Count)) {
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
        case Op::Set: {
            // As many characters of the set as the width allows: the first must be there (or
            // the text ended), and at least one must be of the set.
            const CharSet& set = m_sets[step.set];
            const size_t start = in.Pos();
            const size_t left = text.size() - start;
            if (left == 0)
                return inputError();
            const size_t limit = step.width < 0 ? left : std::min(left, size_t(step.width));
            const auto* p = reinterpret_cast<const unsigned char*>(text.data() + start);
            size_t n = 0;
            while (n < limit && set.in[p[n]])
                ++n;
            if (n == 0)
                return matchError();
            in.Skip(n);
            if (!step.suppress) {
                fields[assigned++].text = text.substr(start, n);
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
