/*
 * Checks how CMacroFormat turns text into text choices, functions and areas, and how its queries
 * answer. Some tests hand a literal text to Parsed, others load a file. CStreamReading reads a
 * text a second time with fscanf into a CMacroFormat of its own, and the last test compares the
 * Dump of both readings over changed copies of a fixture. A change to the parsing rules therefore
 * has to be made in CStreamReading too, or that comparison fails.
 */
#include "config/MacroFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "support/core/ByteMutations.h"
#include "support/core/FolderCleanup.h"

namespace {

using Strings = std::vector<std::string>;

const std::string kData = DORVANTE_TEST_DATA "/macrofmt/";

// Starts from an empty list because GetTextChoices appends. A type that is not defined still gives
// one blank choice, not an empty list.
Strings TextChoices(const CMacroFormat& f, const std::string& type)
{
    Strings out;
    f.GetTextChoices(type, out);
    return out;
}

Strings AreaFunctions(const CMacroFormat& f, const std::string& type)
{
    Strings out;
    f.GetAreaFunctions(type, out);
    return out;
}

Strings TextTypes(const CMacroFormat& f)
{
    Strings out;
    for (const auto& t : f.m_texts)
        out.push_back(t.m_strType);
    return out;
}

CMacroFormat Parsed(const std::string& text)
{
    CMacroFormat f;
    f.Parse(text);
    return f;
}

// The definitions as text, one line each, to compare two readings.
std::string Dump(const CMacroFormat& f)
{
    // Kinds, bounds and indexes are written along with the strings, so a wrong link between
    // sections shows up as a difference too. m_szComment is left out, so the comparison says
    // nothing about it.
    std::ostringstream out;
    for (const auto& t : f.m_texts) {
        out << "TEXT " << t.m_strType << " " << t.m_nSelCount;
        for (const std::string& sel : t.m_sels)
            out << " {" << sel << "}";
        out << "\n";
    }
    for (const auto& fcn : f.m_fcns) {
        out << "FCN " << fcn.m_strType << " {" << fcn.m_strName << "}";
        for (const CMacroFormat::CParamSpec* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 })
            out << " {" << spec->m_strSpec << "} " << spec->m_nKind << " " << spec->m_nTextIndex << " "
                << spec->m_nMin << " " << spec->m_nMax;
        out << "\n";
    }
    for (const auto& area : f.m_areas) {
        out << "AREA " << area.m_strType << " {" << area.m_strName << "} " << area.m_nFcnCount;
        for (size_t i = 0; i < area.m_strFcns.size(); ++i)
            out << " {" << area.m_strFcns[i] << "} " << area.m_nFcnIndexes[i];
        out << "\n";
    }
    return out.str();
}

// The macro format file read the way its format describes it, with the C library's stream scans
// on the text: each header with "%*[^[]" and "%[^]]]\n", comments with " %[#]%*[^\n]\n",
// [TEXT] and [AREA] lines with "%[^=\n]=%[^\n]\n" and a move back to the position after the
// last line read, [FCN] as exactly five "%[^=]=%[^\n]\n". Buffers as long as the text, so no
// conversion can overrun them.
class CStreamReading {
public:
    // The stream reads the caller's string in place, so the string has to outlive this object.
    // Mode "r" does not write, which is why the const can be cast away. The extra byte in each
    // buffer is for the terminating zero. Empty text gets no stream, and NextHeader answers a null
    // one with "EOF".
    explicit CStreamReading(const std::string& text)
        : m_key(text.size() + 1)
        , m_value(text.size() + 1)
        , m_file(text.empty() ? nullptr : fmemopen(const_cast<char*>(text.data()), text.size(), "r"))
    {
    }
    ~CStreamReading()
    {
        if (m_file)
            fclose(m_file);
    }

    // Reads all sections first and links them afterwards. A header with no branch here is passed
    // over, since NextHeader then skips ahead to the next bracket.
    CMacroFormat Read()
    {
        CMacroFormat f;
        for (std::string header = NextHeader(); header != "EOF" && header != "[END_CONFIG_FILE]";
             header = NextHeader()) {
            if (header == "[TEXT]") {
                CMacroFormat::CTextDef def;
                ReadEntryLines([&def](const std::string& key, const std::string& value) {
                    if (key == "TYPE")
                        def.m_strType = value;
                    else if (key == "SEL")
                        def.m_sels.push_back(value);
                });
                // The SEL lines alone decide whether the text is kept; one without them takes no
                // index.
                def.m_nSelCount = int32_t(def.m_sels.size());
                if (def.m_nSelCount > 0)
                    f.m_texts.push_back(def);
            } else if (header == "[AREA]") {
                CMacroFormat::CAreaDef def;
                ReadEntryLines([&def](const std::string& key, const std::string& value) {
                    if (key == "TYPE")
                        def.m_strType = value;
                    else if (key == "NAME")
                        def.m_strName = value;
                    else if (key == "FCN")
                        def.m_strFcns.push_back(value);
                });
                def.m_nFcnCount = int32_t(def.m_strFcns.size());
                if (def.m_nFcnCount > 0)
                    f.m_areas.push_back(def);
            } else if (header == "[FCN]") {
                f.m_fcns.push_back(ReadFunction());
                if (f.m_fcns.back().m_strType.empty())
                    f.m_fcns.pop_back();
            }
        }
        // A function may name a text defined further down, and an area a function further down, so
        // the lookups wait until the lists are complete.
        for (CMacroFormat::CFcnDef& fcn : f.m_fcns)
            for (CMacroFormat::CParamSpec* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 })
                Classify(f, *spec);
        for (CMacroFormat::CAreaDef& area : f.m_areas)
            for (const std::string& type : area.m_strFcns)
                area.m_nFcnIndexes.push_back(f.FindFunctionIndex(type));
        return f;
    }

private:
    std::string NextHeader()
    {
        // A bracket right at the current position matches nothing and gives 0, not EOF, so the
        // header is still read.
        if (!m_file || fscanf(m_file, "%*[^[]") == EOF)
            return "EOF";
        // The opening bracket is stored, the closing one is matched outside the conversion and
        // added back below. The count is already 1 when the closing one is missing, so "[TEXT" at
        // the end of the text still comes back as "[TEXT]".
        if (fscanf(m_file, "%[^]]]\n", m_key.data()) < 1)
            return "EOF";
        return std::string(m_key.data()) + "]";
    }

    // The leading blank in the format also eats blank lines and indentation when no comment
    // follows. The '#' run is scanned into m_key, so callers must have used or copied the last key
    // before calling.
    void SkipComments()
    {
        while (fscanf(m_file, " %[#]%*[^\n]\n", m_key.data()) > 0) { }
    }

    // Hands each trimmed key and value to take until a line does not scan as both parts. The mark
    // is set after the comments, so the rejected line is still there for NextHeader.
    template <class Take> void ReadEntryLines(Take take)
    {
        SkipComments();
        long mark = ftell(m_file);
        // With "SEL=" the second conversion matches nothing, so the count is 1 and the entry ends.
        // The key stops at the first '=', so "SEL=P=Q" gives SEL and P=Q.
        while (fscanf(m_file, "%[^=\n]=%[^\n]\n", m_key.data(), m_value.data()) == 2) {
            take(ascii::Trim(m_key.data()), ascii::Trim(m_value.data()));
            SkipComments();
            mark = ftell(m_file);
        }
        // The failed scan has already consumed characters, for example all of "[AREA]" while
        // looking for an '='. Without the move back NextHeader would miss that section.
        fseek(m_file, mark, SEEK_SET);
    }

    // Takes five entries whatever they are, with no move back. The key set excludes '=' but not
    // the line feed, so a key can span lines: "[AREA]" and "TYPE=A" scan as one key that matches
    // none of the names, and the area header is lost.
    CMacroFormat::CFcnDef ReadFunction()
    {
        CMacroFormat::CFcnDef def;
        SkipComments();
        for (int line = 0; line < 5; ++line) {
            // A conversion that fails leaves its buffer alone. With "STATE=" only the key is
            // stored, and without this reset STATE would take the value of the line before.
            m_key[0] = m_value[0] = '\0';
            if (fscanf(m_file, "%[^=]=%[^\n]\n", m_key.data(), m_value.data()) < 0)
                m_key[0] = '\0';
            const std::string key = ascii::Trim(m_key.data());
            const std::string value = ascii::Trim(m_value.data());
            if (key == "TYPE")
                def.m_strType = value;
            else if (key == "NAME")
                def.m_strName = value;
            else if (key == "VALUE")
                def.m_value.m_strSpec = value;
            else if (key == "STATE")
                def.m_state.m_strSpec = value;
            else if (key == "TEXT8")
                def.m_text8.m_strSpec = value;
            SkipComments();
        }
        return def;
    }

    // The order of the tests decides the kind: SOURCE must match whole, NUMBER may stand anywhere,
    // and only then is the text looked up among the types. sscanf stores numbers as it goes, so
    // "NUMBER,5" sets the minimum to 5, leaves the maximum as it was and gives kNumber.
    static void Classify(const CMacroFormat& f, CMacroFormat::CParamSpec& spec)
    {
        if (spec.m_strSpec == "SOURCE")
            spec.m_nKind = CMacroFormat::kSource;
        else if (spec.m_strSpec.find("NUMBER") != std::string::npos)
            spec.m_nKind = sscanf(spec.m_strSpec.c_str(), "%*[^,],%d:%d", &spec.m_nMin, &spec.m_nMax) == 2
                ? CMacroFormat::kNumberRange
                : CMacroFormat::kNumber;
        else if ((spec.m_nTextIndex = f.FindTextIndex(spec.m_strSpec)) >= 0)
            spec.m_nKind = CMacroFormat::kTextChoice;
    }

    std::vector<char> m_key;
    std::vector<char> m_value;
    FILE* m_file;
};

} // namespace

// Both files must pass the same checks, so a carriage return before the line feed may not end up
// in a key or value.
TEST(MacroFormat, ReadsTheFixtureInBothLineEnds)
{
    for (const char* name : { "macrofmt_crlf.txt", "macrofmt_lf.txt" }) {
        SCOPED_TRACE(name);
        CMacroFormat f;
        f.Load(kData + name);

        EXPECT_EQ(TextTypes(f), (Strings { "ACTION", "ONOFF", "CUTSHORT" }))
            << "a [TEXT] without SEL is dropped";
        EXPECT_EQ(TextChoices(f, "ACTION"), (Strings { "", "ON", "OFF" }))
            << "comments and blank lines skipped";
        EXPECT_EQ(TextChoices(f, "ONOFF"), (Strings { "", "ON", "OFF" })) << "keys and values trimmed";
        EXPECT_EQ(TextChoices(f, "CUTSHORT"), (Strings { "", "A" })) << "an empty value ends the entry";
        EXPECT_EQ(TextChoices(f, "action"), (Strings { "" })) << "types are case-sensitive";
        EXPECT_EQ(f.FindText("AFTER"), nullptr) << "nothing read after the end header";

        ASSERT_EQ(f.m_fcns.size(), 3u) << "a function without TYPE is dropped";
        const CMacroFormat::CFcnDef* wait = f.FindFunction("WAIT");
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->m_strName, "Wait frames");
        EXPECT_EQ(wait->m_value.m_nKind, CMacroFormat::kNumberRange);
        EXPECT_EQ(wait->m_value.m_nMin, 1);
        EXPECT_EQ(wait->m_value.m_nMax, 99);
        EXPECT_EQ(wait->m_state.m_nKind, CMacroFormat::kNumber);
        EXPECT_EQ(wait->m_text8.m_nKind, CMacroFormat::kNone);
        EXPECT_EQ(wait->m_text8.m_strSpec, "NONE");

        const CMacroFormat::CFcnDef* sw = f.FindFunction("SWITCH");
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->m_strName, "Switch") << "the five lines come in any order";
        EXPECT_EQ(sw->m_value.m_nKind, CMacroFormat::kSource);
        EXPECT_EQ(sw->m_state.m_nKind, CMacroFormat::kTextChoice);
        EXPECT_EQ(sw->m_state.m_nTextIndex, 1);
        EXPECT_EQ(sw->m_text8.m_nKind, CMacroFormat::kNumber) << "a min without a max";
        EXPECT_EQ(sw->m_text8.m_nMin, 5);
        EXPECT_EQ(sw->m_text8.m_nMax, -1);
        EXPECT_EQ(f.FindFunctionIndex("DONE"), 2);

        Strings areas;
        f.GetAreaTypes(areas);
        EXPECT_EQ(areas, (Strings { "CONTROL", "SOURCE", "CONTROL" })) << "an [AREA] without FCN is dropped";
        // Joined from both CONTROL areas, two functions from the first and one from the last.
        EXPECT_EQ(AreaFunctions(f, "CONTROL"), (Strings { "DONE", "WAIT", "SWITCH" }));
        // The -1 holds the place of a function name that has no definition.
        EXPECT_EQ(f.m_areas[1].m_nFcnIndexes, (std::vector<int32_t> { 1, -1 }));
        EXPECT_EQ(f.m_areas[0].m_nFcnCount, 2);
        EXPECT_EQ(f.m_areas[0].m_strName, "Control");
    }
}

// With a missing file the queries answer as they do for an unknown type: a blank choice, a null
// pointer or -1.
TEST(MacroFormat, MissingFileLeavesEverythingEmpty)
{
    CMacroFormat f;
    f.Load(kData + "no_such_file.txt");
    Strings areas;
    f.GetAreaTypes(areas);
    EXPECT_TRUE(areas.empty());
    EXPECT_EQ(TextChoices(f, "ACTION"), (Strings { "" }));
    EXPECT_EQ(f.FindFunction("DONE"), nullptr);
    EXPECT_EQ(f.FindTextIndex("ACTION"), -1);
}

TEST(MacroFormat, AnEmptyPathReadsTheFallbackFileOfTheCurrentFolder)
{
    char dir[] = "/tmp/macrofmt-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const CFolderCleanup cleanup(dir);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load opens it.
    std::ofstream(std::string(dir) + "/" + CMacroFormat::kFallbackFileName)
        << "[TEXT]\nTYPE=ACTION\nSEL=ON\n";
    // The current folder belongs to the whole process, so it is put back before the check and
    // before cleanup runs.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    CMacroFormat f;
    f.Load("");
    std::filesystem::current_path(before);
    EXPECT_EQ(TextChoices(f, "ACTION"), (Strings { "", "ON" }));
}

TEST(MacroFormat, ParameterKinds)
{
    struct Case {
        const char* spec;
        int kind;
        int min;
        int max;
    };
    // A bound stays -1 when nothing is scanned for it. "NUMBER, -5 : 5" gives -5, as blanks before
    // a number are skipped, but then has a blank where the colon should be, so the maximum stays
    // -1. ",1:9 NUMBER" has nothing before its comma, so neither bound is read.
    const Case cases[] = {
        { "NUMBER,1:99", CMacroFormat::kNumberRange, 1, 99 },
        { "NUMBER, -5 : 5", CMacroFormat::kNumber, -5, -1 },
        { "NUMBER,-5:5", CMacroFormat::kNumberRange, -5, 5 },
        { "NUMBER", CMacroFormat::kNumber, -1, -1 },
        { "MYNUMBERS", CMacroFormat::kNumber, -1, -1 },
        { ",1:9 NUMBER", CMacroFormat::kNumber, -1, -1 },
        { "SOURCE", CMacroFormat::kSource, -1, -1 },
        { "SOURCES", CMacroFormat::kNone, -1, -1 },
        { "CHOICE", CMacroFormat::kTextChoice, -1, -1 },
        { "OTHER", CMacroFormat::kNone, -1, -1 },
    };
    for (const Case& c : cases) {
        // CHOICE is the only text and so has index 0. STATE and TEXT8 are empty but present, as a
        // function takes five lines.
        const CMacroFormat f = Parsed(std::string("[TEXT]\nTYPE=CHOICE\nSEL=A\n[FCN]\nTYPE=F\nNAME=N\nVALUE=")
            + c.spec + "\nSTATE=\nTEXT8=\n");
        const CMacroFormat::CFcnDef* fcn = f.FindFunction("F");
        ASSERT_NE(fcn, nullptr) << c.spec;
        EXPECT_EQ(fcn->m_value.m_nKind, c.kind) << c.spec;
        EXPECT_EQ(fcn->m_value.m_nMin, c.min) << c.spec;
        EXPECT_EQ(fcn->m_value.m_nMax, c.max) << c.spec;
        EXPECT_EQ(fcn->m_value.m_nTextIndex, c.kind == CMacroFormat::kTextChoice ? 0 : -1) << c.spec;
    }
}

// A text definition whose TYPE holds NUMBER is never offered as a choice: a value holding NUMBER
// is taken for a number first.
TEST(MacroFormat, ANumberValueWinsOverATextOfThatType)
{
    // NUMBERS is also a defined text with index 0, so the -1 below shows that the text index was
    // left alone.
    const CMacroFormat f = Parsed("[TEXT]\nTYPE=NUMBERS\nSEL=ONE\n[FCN]\nTYPE=F\nNAME=N\nVALUE=NUMBERS\n"
                                  "STATE=NUMBER,1 :9\nTEXT8=\n");
    const CMacroFormat::CFcnDef* fcn = f.FindFunction("F");
    ASSERT_NE(fcn, nullptr);
    EXPECT_EQ(fcn->m_value.m_nKind, CMacroFormat::kNumber);
    EXPECT_EQ(fcn->m_value.m_nTextIndex, -1);
    EXPECT_EQ(fcn->m_state.m_nKind, CMacroFormat::kNumber) << "a blank before the colon ends the scan";
    EXPECT_EQ(fcn->m_state.m_nMin, 1);
    EXPECT_EQ(fcn->m_state.m_nMax, -1);
}

TEST(MacroFormat, QueriesAppendToTheListTheyAreGiven)
{
    const CMacroFormat f = Parsed("[TEXT]\nTYPE=T\nSEL=S\n[AREA]\nTYPE=A\nFCN=F\n");
    Strings out { "held" };
    f.GetTextChoices("T", out);
    EXPECT_EQ(out, (Strings { "held", "", "S" }));
    out = { "held" };
    f.GetAreaTypes(out);
    EXPECT_EQ(out, (Strings { "held", "A" }));
    out = { "held" };
    f.GetAreaFunctions("A", out);
    EXPECT_EQ(out, (Strings { "held", "F" }));
}

// An area is kept for its functions alone, with or without a TYPE; a line that is no KEY=VALUE
// ends it, and reading goes on at the next header.
TEST(MacroFormat, AnAreaEndsAtALineThatIsNoKeyAndValue)
{
    // "just words" has no '=', so the area closes with F1 alone. FCN=F2 is then skipped on the way
    // to [TEXT].
    const CMacroFormat f
        = Parsed("[AREA]\nNAME=No type\nFCN=F1\njust words\nFCN=F2\n[TEXT]\nTYPE=B\nSEL=P=Q\n");
    ASSERT_EQ(f.m_areas.size(), 1u);
    EXPECT_EQ(f.m_areas[0].m_strType, "");
    EXPECT_EQ(f.m_areas[0].m_strName, "No type");
    EXPECT_EQ(f.m_areas[0].m_strFcns, Strings { "F1" });
    EXPECT_EQ(TextChoices(f, "B"), (Strings { "", "P=Q" })) << "a value runs to the line end";
}

// Later definitions stay in the lists, but lookups stop at the first: both functions point to text
// 0 although a second CHOICE follows, and the area's F is function 0.
TEST(MacroFormat, TheFirstDefinitionOfATypeIsTheOneNamed)
{
    const CMacroFormat f = Parsed("[TEXT]\nTYPE=CHOICE\nSEL=A\n[TEXT]\nTYPE=CHOICE\nSEL=B\n"
                                  "[FCN]\nTYPE=F\nNAME=first\nVALUE=CHOICE\nSTATE=\nTEXT8=\n"
                                  "[FCN]\nTYPE=F\nNAME=second\nVALUE=CHOICE\nSTATE=\nTEXT8=\n"
                                  "[AREA]\nTYPE=A\nFCN=F\n");
    ASSERT_EQ(f.m_fcns.size(), 2u);
    for (const CMacroFormat::CFcnDef& fcn : f.m_fcns) {
        EXPECT_EQ(fcn.m_value.m_nKind, CMacroFormat::kTextChoice) << fcn.m_strName;
        EXPECT_EQ(fcn.m_value.m_nTextIndex, 0) << fcn.m_strName;
    }
    ASSERT_EQ(f.m_areas.size(), 1u);
    EXPECT_EQ(f.m_areas[0].m_nFcnIndexes, std::vector<int32_t> { 0 });
}

TEST(MacroFormat, EntriesAtTheEndOfTheText)
{
    // A file that ends inside a section, right after a comment line, is read to its end.
    EXPECT_EQ(TextChoices(Parsed("[TEXT]\nTYPE=X\nSEL=Y\n# last"), "X"), (Strings { "", "Y" }));
    EXPECT_EQ(TextChoices(Parsed("[TEXT]\nTYPE=X\nSEL=Y"), "X"), (Strings { "", "Y" }));
    // The missing lines leave their fields empty; TYPE alone keeps the function.
    EXPECT_EQ(Parsed("[FCN]\nTYPE=F\n#").m_fcns.size(), 1u);
    EXPECT_EQ(Parsed("[AREA]\nTYPE=A\nFCN=F\n[").m_areas.size(), 1u);
    EXPECT_TRUE(Parsed("[TEXT").m_texts.empty());
    EXPECT_TRUE(Parsed("").m_texts.empty());
    EXPECT_EQ(Parsed("[TEXT]\nTYPE=X\n#\nSEL=Y\n  ### the last\n").m_szComment, "###")
        << "the run of '#' of the comment line skipped last";
}

TEST(MacroFormat, CommentAndBlankLinesInsideAFunctionOrAnAreaAreSkipped)
{
    const CMacroFormat f
        = Parsed("[FCN]\nTYPE=F\n\n# value next\nNAME=N\nVALUE=NUMBER,1:9\n\nSTATE=NONE\n  # text8\n"
                 "TEXT8=SOURCE\n[AREA]\nTYPE=A\n# the first\nFCN=F\n\nFCN=G\n");
    const CMacroFormat::CFcnDef* fcn = f.FindFunction("F");
    ASSERT_NE(fcn, nullptr);
    EXPECT_EQ(fcn->m_strName, "N");
    EXPECT_EQ(fcn->m_value.m_nKind, CMacroFormat::kNumberRange);
    EXPECT_EQ(fcn->m_text8.m_nKind, CMacroFormat::kSource);
    EXPECT_EQ(AreaFunctions(f, "A"), (Strings { "F", "G" }));
}

// The five entries taken are TYPE=F, NAME=N, "[AREA]" with TYPE=A, FCN=F, and "[TEXT]" with
// TYPE=T. SEL=S is then skipped on the way to the next bracket, which opens text U.
TEST(MacroFormat, AShortFunctionTakesItsLinesFromWhatFollows)
{
    const CMacroFormat f = Parsed(
        "[FCN]\nTYPE=F\nNAME=N\n[AREA]\nTYPE=A\nFCN=F\n[TEXT]\nTYPE=T\nSEL=S\n[TEXT]\nTYPE=U\nSEL=V\n");
    ASSERT_NE(f.FindFunction("F"), nullptr);
    EXPECT_TRUE(f.m_areas.empty()) << "the area's lines were taken by the function";
    EXPECT_EQ(f.FindText("T"), nullptr) << "and so was the header of the text after it";
    EXPECT_EQ(TextChoices(f, "U"), (Strings { "", "V" })) << "reading goes on at the next header";
}

// Of 105 functions 100 are kept, and finding NEXT shows that the five left over do not disturb the
// section after them.
TEST(MacroFormat, AnAreaOffersAtMostAHundredFunctions)
{
    std::string text = "[AREA]\nTYPE=BIG\n";
    for (int i = 0; i < 105; ++i)
        text += "FCN=F" + std::to_string(i) + "\n";
    text += "[TEXT]\nTYPE=NEXT\nSEL=S\n";
    const CMacroFormat f = Parsed(text);
    ASSERT_EQ(f.m_areas.size(), 1u);
    EXPECT_EQ(f.m_areas[0].m_nFcnCount, 100);
    EXPECT_EQ(f.m_areas[0].m_nFcnIndexes.size(), 100u);
    EXPECT_NE(f.FindText("NEXT"), nullptr);
}

// Checks the data file itself: the functions its areas offer must be defined and the parameters
// understood. The limit of 12 matches the width of the area and function columns in the lines of
// MacroRecTest.
TEST(MacroFormat, ShippedFileOffersTheMacroEditorsChoices)
{
    CMacroFormat f;
    f.Load(DORVANTE_TEST_DATA "/../../res/MacroFmt.txt");
    EXPECT_EQ(TextChoices(f, "ACTION"), (Strings { "", "ON", "OFF" }));
    EXPECT_FALSE(AreaFunctions(f, "CONTROL").empty());
    const CMacroFormat::CFcnDef* done = f.FindFunction("DONE");
    ASSERT_NE(done, nullptr);
    for (const CMacroFormat::CAreaDef& area : f.m_areas) {
        EXPECT_LE(area.m_strType.size(), 12u) << area.m_strType;
        for (int32_t index : area.m_nFcnIndexes)
            EXPECT_GE(index, 0) << area.m_strType << " offers a function that is not defined";
    }
    for (const CMacroFormat::CFcnDef& fcn : f.m_fcns) {
        EXPECT_LE(fcn.m_strType.size(), 12u) << fcn.m_strType;
        for (const CMacroFormat::CParamSpec* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 })
            EXPECT_TRUE(spec->m_strSpec == "NONE" || spec->m_nKind != CMacroFormat::kNone)
                << fcn.m_strType << ": " << spec->m_strSpec;
    }
}

TEST(MacroFormat, ReadsEveryChangedFixtureAsTheStreamScansDo)
{
    std::string fixture;
    ASSERT_EQ(fileio::ReadWhole(kData + "macrofmt_lf.txt", fixture), fileio::ReadResult::Ok);
    int differences = 0;
    ForEachMutation(fixture, [&differences](const std::string& text) {
        // A file opened as text has no carriage returns before its line feeds. A zero byte is
        // read as any other character and ends the text it is scanned into.
        if (text.find('\r') != std::string::npos)
            return;
        CMacroFormat read;
        read.Parse(text);
        const std::string expected = Dump(CStreamReading(text).Read());
        // The counter rises only when the dumps differ, as && skips its right side otherwise.
        // Every mismatch is counted, but just the first three are printed.
        if (Dump(read) != expected && ++differences <= 3)
            ADD_FAILURE() << "text:\n" << text << "\nread:\n" << Dump(read) << "\nexpected:\n" << expected;
    });
    EXPECT_EQ(differences, 0);
}
