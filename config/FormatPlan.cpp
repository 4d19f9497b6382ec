/*
 * Formats text in the manner of printf from plans compiled once per format. AppendFormatV looks
 * for a plan and runs it, or leaves the format to the C library when there is none. Compile splits
 * a format into steps, each a stretch of literal text or one conversion, and notes the argument
 * kinds in the order they are taken. Both Run methods wrap their arguments in a reader with the
 * same two calls and hand it to RunWith, which carries out the steps. With crlf set, line feeds
 * come out as "\r\n" on either path.
 */
#include "config/FormatPlan.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "config/PlanCache.h"

void AppendText(std::string& out, std::string_view text, bool crlf)
{
    if (!crlf) {
        out.append(text);
        return;
    }
    // Each round copies up to one line feed and drops it from text, so "a\nb" gives "a", "\r\n"
    // and then "b".
    for (;;) {
        const size_t lineFeed = text.find('\n');
        if (lineFeed == std::string_view::npos) {
            out.append(text);
            return;
        }
        out.append(text.substr(0, lineFeed));
        out.append("\r\n");
        text.remove_prefix(lineFeed + 1);
    }
}

void AppendFormatV(std::string& out, const char* fmt, va_list args, bool crlf)
{
    if (const CFormatPlan* plan = CPlanCache<CFormatPlan>::For(fmt)) {
        plan->Run(out, args, crlf);
        return;
    }
    // The C library formats twice, once for the length: the first pass takes a copy of args.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // An error (negative) or an empty result appends nothing. The buffer has one more byte for the
    // terminator, which is not appended.
    if (n > 0) {
        std::vector<char> buf(size_t(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt, args);
        AppendText(out, std::string_view(buf.data(), size_t(n)), crlf);
    }
}

namespace {

void Pad(std::string& out, char c, long count)
{
    if (count > 0)
        out.append(size_t(count), c);
}

// The digits of value in base 10 or 16, into the end of buffer; returns where they start.
char* Digits(uint64_t value, unsigned base, bool upper, char* end)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char* p = end;
    // The body runs at least once, so that 0 gives one digit. Digits come out lowest first, hence
    // the filling from the end.
    do {
        *--p = digits[value % base];
        value /= base;
    } while (value != 0);
    return p;
}

} // namespace

// Returns false for whatever RunWith does not handle, such as a precision, a length modifier or a
// lone percent sign at the end. The steps gathered by then are incomplete and must not be run.
bool CFormatPlan::Compile(const char* format)
{
    m_literals.clear();
    m_crlfLiterals.clear();
    m_steps.clear();
    m_arguments.clear();
    const auto literal = [&](const char* from, size_t length) {
        if (length == 0)
            return;
        // Literal text that directly follows a literal step extends it, so "a%%b" becomes a single
        // step holding "a%b".
        if (!m_steps.empty() && m_steps.back().conversion == 0
            && m_steps.back().offset + m_steps.back().length == m_literals.size()) {
            m_steps.back().length += uint32_t(length);
        } else {
            Step step;
            step.offset = uint32_t(m_literals.size());
            step.length = uint32_t(length);
            m_steps.push_back(step);
        }
        m_literals.append(from, length);
    };
    for (const char* f = format; *f;) {
        const char* percent = std::strchr(f, '%');
        if (!percent) {
            literal(f, std::strlen(f));
            break;
        }
        literal(f, size_t(percent - f));
        f = percent + 1;
        if (*f == '%') {
            literal(f, 1);
            ++f;
            continue;
        }
        Step step;
        for (;; ++f) {
            if (*f == '-')
                step.left = true;
            else if (*f == '0')
                step.zero = true;
            else
                break;
        }
        if (*f == '*') {
            step.starWidth = true;
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') {
                // Checked before each further digit so that the multiplication cannot overflow:
                // the largest width let through, 214748354, grows to 2147483549 at most.
                if (step.width > INT_MAX / 10 - 10)
                    return false;
                step.width = step.width * 10 + (*f++ - '0');
            }
        }
        step.conversion = *f;
        Kind kind;
        switch (*f) {
        case 'd':
            kind = Kind::Signed;
            break;
        case 'x':
        case 'X':
            kind = Kind::Unsigned;
            break;
        case 's':
            // The 0 flag has no defined meaning for text, so such a format gets no plan.
            if (step.zero)
                return false;
            kind = Kind::Text;
            break;
        default:
            return false;
        }
        ++f;
        // The width comes before the value in the argument list, and RunWith takes them in that
        // order.
        if (step.starWidth)
            m_arguments.push_back(Kind::Width);
        m_arguments.push_back(kind);
        m_steps.push_back(step);
    }
    // Done after the loop because a literal step may grow until then. The expanded text has
    // offsets of its own: "a\nb" takes three characters in one string and four in the other.
    for (Step& step : m_steps) {
        if (step.conversion != 0)
            continue;
        step.crlfOffset = uint32_t(m_crlfLiterals.size());
        AppendText(m_crlfLiterals, std::string_view(m_literals).substr(step.offset, step.length), true);
        step.crlfLength = uint32_t(m_crlfLiterals.size() - step.crlfOffset);
    }
    return true;
}

template <class Next> void CFormatPlan::RunWith(std::string& out, Next& next, bool crlf) const
{
    for (const Step& step : m_steps) {
        if (step.conversion == 0) {
            if (crlf)
                out.append(m_crlfLiterals, step.crlfOffset, step.crlfLength);
            else
                out.append(m_literals, step.offset, step.length);
            continue;
        }
        bool left = step.left;
        long width = step.width;
        if (step.starWidth) {
            width = long(int(next.Number()));
            // As in printf, a negative width from the arguments means left alignment: -6 pads on
            // the right to 6.
            if (width < 0) {
                left = true;
                width = -width;
            }
        }
        if (step.conversion == 's') {
            const char* text = next.Text();
            const std::string_view shown = text ? std::string_view(text) : std::string_view("(null)");
            // Padding counts the text before line feeds are expanded, so the column width is the
            // same with and without crlf. Longer text is never cut, as Pad ignores a negative
            // count.
            const long padding = width - long(shown.size());
            if (!left)
                Pad(out, ' ', padding);
            AppendText(out, shown, crlf);
            if (left)
                Pad(out, ' ', padding);
            continue;
        }
        char buffer[24];
        char* end = buffer + sizeof buffer;
        bool negative = false;
        char* start;
        if (step.conversion == 'd') {
            const int value = int(next.Number());
            negative = value < 0;
            // Widened before the sign is changed, since -2147483648 has no positive counterpart in
            // an int.
            const uint64_t magnitude = negative ? uint64_t(-int64_t(value)) : uint64_t(value);
            start = Digits(magnitude, 10, false, end);
        } else {
            const unsigned value = unsigned(next.Number());
            start = Digits(value, 16, step.conversion == 'X', end);
        }
        // The sign counts towards the width, and zeros go between it and the digits: -42 with
        // "%05d" has length 3 and padding 2, giving "-0042". Left alignment overrides the 0 flag
        // and pads with blanks.
        const long length = long(end - start) + (negative ? 1 : 0);
        const long padding = width - length;
        if (!left && !step.zero)
            Pad(out, ' ', padding);
        if (negative)
            out += '-';
        if (!left && step.zero)
            Pad(out, '0', padding);
        out.append(start, size_t(end - start));
        if (left)
            Pad(out, ' ', padding);
    }
}

namespace {

// The arguments of a variable argument list, read as the plan's kinds say.
struct VaArgs {
    // A reference, so that each read moves the caller's list on to the next argument.
    va_list& args;
    int64_t Number() { return va_arg(args, int); }
    const char* Text() { return va_arg(args, const char*); }
};

// The same from an array; unsigned arguments come as their int64_t value.
struct ArrayArgs {
    const CFormatPlan::Arg* next;
    int64_t Number() { return (next++)->number; }
    const char* Text() { return (next++)->text; }
};

} // namespace

void CFormatPlan::Run(std::string& out, va_list args, bool crlf) const
{
    // Where va_list is an array type, the parameter is really a pointer and could not bind to the
    // reference in VaArgs; the local copy can.
    va_list copy;
    va_copy(copy, args);
    VaArgs next { copy };
    RunWith(out, next, crlf);
    va_end(copy);
}

void CFormatPlan::Run(std::string& out, const Arg* args, bool crlf) const
{
    ArrayArgs next { args };
    RunWith(out, next, crlf);
}
