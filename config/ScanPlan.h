#pragma once

#include <array>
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
    // How a step reads the text:
    //   ShortDelimited: an assigned %[^c] of width 8 or less with c right after it ("%4[^,],"),
    //     the commonest step of the comma-separated lines: one eight-byte load finds its end.
    //   DelimitedRun: a ShortDelimited step that starts a run of them (see Layout).
    //   Delimited: as ShortDelimited, wider or of no width ("%[^,],"): a delimiter among the
    //     first eight characters is found with one load.
    //   Search: %[set] whose set is every character but stop, found by searching for stop.
    //   Span: any other %[set], read a character at a time.
    //   Literal: a literal character that no step before it could take.
    //   Decimal, Hex: %d, %x or %X.
    // White space in the format makes the next step skip white space first (%d, %x and %s skip
    // it anyway). A literal character that is no white space ends the step before it: the step
    // matches it after its conversion (thenLiteral), after white space when white space came
    // between (spaceBeforeLiteral). A Literal step is that match alone.
    enum class Op : uint8_t {
        ShortDelimited,
        Delimited,
        DelimitedRun,
        Search,
        Span,
        Literal,
        Decimal,
        Hex,
        String,
        Count
    };
    struct Step {
        Op op = Op::Literal;
        bool skipSpace = false; // white space is skipped before the conversion
        bool suppress = false;
        bool thenLiteral = false;
        bool spaceBeforeLiteral = false;
        unsigned char literal = 0;
        unsigned char stop = 0; // Search and the Delimited ones: the one character not in the set
        uint16_t set = 0; // Span: index into m_sets
        uint16_t layout = 0; // DelimitedRun: index into m_layouts
        uint32_t countsThrough = 0; // the assigned %n steps up to this one, this one included
        size_t width = kNoWidth;
        uint64_t stops = 0; // the Delimited ones: stop in every byte
        uint64_t widthBytes = 0; // ShortDelimited: the high bit of each byte the width covers
    };
    struct CharSet {
        bool in[256] = {};
    };
    static constexpr size_t kNoWidth = SIZE_MAX;

    // A run of two or more ShortDelimited steps with the same delimiter and no white space
    // skipped inside it. Where every field fills its width, the delimiters lie at fixed
    // places: one comparison of each sixteen characters finds them there and no delimiter
    // between.
    struct Layout {
        size_t steps = 0;
        size_t length = 0; // the characters of the full-width fields and their delimiters
        unsigned char stop = 0;
        // For each sixteen characters of a run that fits, 0xFF where a delimiter lies and 0
        // elsewhere: from 0, 16, 32, ..., and the last sixteen from length - 16 (which may
        // overlap the sixteen before).
        std::vector<std::array<unsigned char, 16>> delimiters;
    };

    static bool TakeShortField(const Step& step, const unsigned char*& p, Field*& out);
    // Out of Run, so that Run's loop keeps its pointers in registers.
    [[gnu::noinline]] static bool Fits(const Layout& layout, const unsigned char* p);
    static bool ContinuesRun(const Step& first, const Step& next);
    static Layout LayoutOf(const Step* first, size_t steps);
    void PlanLayouts();
    void CountCounts();
    static size_t SpanOf(const CharSet& set, const unsigned char* p, size_t limit);
    static int OnlyCharOutside(const CharSet& set);
    void AddSet(Step step, const CharSet& set);
    void AddLiteral(unsigned char c, bool afterBlank);

    std::vector<Step> m_steps;
    std::vector<CharSet> m_sets;
    std::vector<Layout> m_layouts;
    std::vector<Kind> m_kinds;
    uint32_t m_counts = 0; // the assigned %n steps
};
