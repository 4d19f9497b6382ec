#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends text to out; with crlf every line feed is written as a carriage return and a line feed.
void AppendText(std::string& out, std::string_view text, bool crlf);
// Appends what printf writes for fmt and args to out, line feeds translated as AppendText does:
// by the format's compiled plan, or by the C library when the plan refuses the format. args is
// used up; the caller still ends it.
void AppendFormatV(std::string& out, const char* fmt, va_list args, bool crlf);

// A printf format compiled once into its literal pieces and conversions, run straight into a
// std::string. Its output is exactly what the C library's printf writes for the same format and
// arguments.
//
// The plan knows the conversions the record writers use: %s, %d, %x and %X, with the flags '-'
// and '0' (not '0' with %s), a field width given as digits or as '*', and "%%". Compile refuses
// anything else (precision, other flags, length modifiers, other conversions), and the caller
// then leaves the format to the C library.
class CFormatPlan {
public:
    // The arguments the format takes, in order.
    enum class Kind : uint8_t {
        Width, // an int, for '*'
        Signed, // %d: an int
        Unsigned, // %x, %X: an unsigned int
        Text, // %s: a const char*
    };
    // One argument, for Run from an array: number for the numeric kinds, text for Text.
    struct Arg {
        int64_t number = 0;
        const char* text = nullptr;
    };

    bool Compile(const char* format);
    const std::vector<Kind>& Arguments() const { return m_arguments; }

    // Appends the formatted text to out, taking the arguments from args. With crlf every line
    // feed is written as a carriage return and a line feed, the argument texts' own too.
    void Run(std::string& out, va_list args, bool crlf) const;
    void Run(std::string& out, const Arg* args, bool crlf) const;

private:
    struct Step {
        char conversion = 0; // 0: a literal piece
        bool left = false;
        bool zero = false;
        bool starWidth = false;
        int width = 0;
        uint32_t offset = 0; // the literal piece in m_literals
        uint32_t length = 0;
        uint32_t crlfOffset = 0; // the same with its line feeds translated, in m_crlfLiterals
        uint32_t crlfLength = 0;
    };
    template <class Next> void RunWith(std::string& out, Next& next, bool crlf) const;

    std::string m_literals;
    std::string m_crlfLiterals;
    std::vector<Step> m_steps;
    std::vector<Kind> m_arguments;
};
