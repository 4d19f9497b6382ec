#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A scanf format compiled once into the steps it takes, run over a text without copying it or
// allocating per field. It accepts and rejects exactly what the C library's sscanf does with the
// same format in the "C" locale: the same conversions assigned, the same values, the same return.
//
// The plan knows the part of the format grammar that the record readers use: literal
// characters, white space, %d, %x, %X, %s, %[set] (with ^, ranges, ']' or '-' first), field
// widths, assignment suppression (*) and %n. Compile refuses anything else (length modifiers,
// other conversions, positional arguments, non-ASCII literals, "%%"), and the caller then
// leaves the format to sscanf itself.
class CScanPlan {
public:
    // What an assigned conversion gives, in the order of the format's conversions.
    enum class Kind : uint8_t {
        Text, // %s, %[...]: the characters converted
        Signed, // %d: an int
        Unsigned, // %x, %X: an unsigned int
        Count, // %n: the characters read so far, as an int; not counted in the return
    };

    // One assigned conversion's result: text views into the scanned text.
    struct Field {
        std::string_view text;
        int64_t number = 0;
    };

    // Compiles format; false when the plan does not know a part of it (plan is then unusable).
    bool Compile(const char* format);

    // The kinds of the assigned conversions, one for each target the format names.
    const std::vector<Kind>& Kinds() const { return m_kinds; }

    // Scans text (which ends at its first NUL, as a C string would) and returns what sscanf
    // returns: the number of conversions assigned (%n not counted), or EOF when the text ended
    // before the first one was assigned. fields receives one entry per assigned conversion, %n
    // included; *filled says how many.
    int Run(std::string_view text, Field* fields, size_t* filled) const;

private:
    // SetThenLiteral is a %[set] directly followed by a literal that is no white space, the
    // commonest pair of the comma-separated lines, taken as one step; Delimited is such a pair
    // whose set is every character but the literal ("%8[^,],"), found by searching for it.
    enum class Op : uint8_t { Literal, Blank, Number, Set, SetThenLiteral, Delimited, String, Count };
    struct Step {
        Op op = Op::Literal;
        bool suppress = false;
        bool hex = false;
        char literal = 0;
        int width = -1; // -1: none given
        uint16_t set = 0; // index into m_sets
    };
    struct CharSet {
        bool in[256] = {};
    };

    static size_t SpanOf(const CharSet& set, const unsigned char* p, size_t limit);
    static bool IsAllBut(const CharSet& set, unsigned char c);

    std::vector<Step> m_steps;
    std::vector<CharSet> m_sets;
    std::vector<Kind> m_kinds;
};
