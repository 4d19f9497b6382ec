/*
 * Pins down how CIniFile and CDorvanteIniRec turn settings text into records or a single address,
 * and how they write records back. Most tests run text or a data file through IniUnderTest, then
 * look at three results: the records in m_settings, the address passed to the handler, and the
 * messages caught by a CTestContext that is created before the read. Tests that save use one
 * temporary folder per process and clean up what they wrote. Reading has two forms, chosen by text
 * length, and a read is expected to fill either the table or the address, not both.
 */
#include "config/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/DorvanteIniRec.h"
#include "config/FileIo.h"
#include "config/TextWriter.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/FileWritesFail.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The macro has to expand to a string literal, because it is joined to "/ini/" at compile time.
// The closing slash lets tests append a bare file name.
const std::string kData = DORVANTE_TEST_DATA "/ini/";

// A settings file that records the address its one-line form hands over.
struct IniUnderTest {
    // The handler captures this, so an instance must stay where it was built: a copied handler
    // would still write to the first object's handedOver.
    IniUnderTest()
    {
        ini.SetSubnetMaskHandler([this](const std::string& mask) { handedOver = mask; });
    }
    bool Load(const std::string& path) { return ini.Load(path); }
    // Takes the text straight from memory with the same tags that the tests pass to WriteFile, so
    // a written text can be read back without a file.
    bool Parse(const std::string& text)
    {
        return ini.Parse(text.c_str(), text.size(), CIniFile::kStartTag, CIniFile::kEndTag);
    }
    std::string Data(const std::string& label) const
    {
        const CDorvanteIniRec* r = ini.FindRecord(label);
        return r ? r->GetData() : "<none>";
    }

    CIniFile ini;
    // Empty until the handler runs, so "no address handed over" and "an empty address handed over"
    // stay distinct.
    std::optional<std::string> handedOver;
};

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. After
    // a failed read the test is marked failed but goes on with the returned string.
    EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok) << path;
    return bytes;
}

// The process id keeps test programs running at the same time apart. Within one process every call
// names the same folder and makes it again if an earlier test removed it.
std::string TempDir()
{
    const auto dir = std::filesystem::temp_directory_path() / ("dorvante_ini_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

} // namespace

TEST(IniFile, ReadsTheSectionedFormInBothLineEnds)
{
    for (const char* name : { "written.ini", "sectioned_lf.ini" }) {
        CTestContext ctx;
        IniUnderTest f;
        EXPECT_TRUE(f.Load(kData + name)) << name;
        EXPECT_EQ(f.ini.m_settings.GetSize(), 2) << name;
        // An address here would mean that the file had been taken for the one-line form.
        EXPECT_FALSE(f.handedOver) << name;
        EXPECT_TRUE(ctx.messages.m_shown.empty()) << name;
    }
    IniUnderTest f;
    f.Load(kData + "sectioned_lf.ini");
    EXPECT_EQ(f.Data("SUBNET_MASK"), "127.0.0.3") << "label blanks trimmed, quotes removed";
    EXPECT_EQ(f.Data("YORB_EXPORT"), "/srv/export.txt");
}

TEST(IniFile, WritesTheFileByteForByteAndReadsItBack)
{
    CIniFile ini;
    ini.m_settings.Add(CDorvanteIniRec("SUBNET_MASK", "127.0.0.1"));
    ini.m_settings.Add(CDorvanteIniRec("YORB_EXPORT", "/opt/dorvante/YORBEXPORT.TXT"));
    CTextWriter out;
    ini.WriteFile(out, CIniFile::kTitle, CIniFile::kStartTag, CIniFile::kEndTag);
    // Comparing with a stored file fixes the title, tags, spacing and line ends as well as the
    // values, which a round trip alone would not notice.
    EXPECT_EQ(out.Bytes(), ReadBytes(kData + "written.ini"));

    const std::string path = TempDir() + "/" + CIniFile::kFileName;
    ASSERT_TRUE(ini.Save(path));
    // Ties Save to WriteFile: both must give the same bytes, so Save has to use the same title and
    // tags.
    EXPECT_EQ(ReadBytes(path), out.Bytes());
    IniUnderTest back;
    EXPECT_TRUE(back.Load(path));
    EXPECT_EQ(back.Data("SUBNET_MASK"), "127.0.0.1");
    EXPECT_EQ(back.Data("YORB_EXPORT"), "/opt/dorvante/YORBEXPORT.TXT");
    std::filesystem::remove(path);
}

TEST(IniFile, AFailedSaveLeavesTheOldFile)
{
    const std::string dir = TempDir();
    const std::string path = dir + "/" + CIniFile::kFileName;
    // Saved before the write failure is switched on, as this call needs working writes itself.
    ASSERT_TRUE(fileio::WriteAtomic(path, "old settings"));
    CIniFile ini;
    ini.m_settings.Add(CDorvanteIniRec("SUBNET_MASK", "127.0.0.1"));
    std::string error;
    {
        // The new file is made, but its bytes cannot be written: the old file must stay.
        CFileWritesFail fail;
        EXPECT_FALSE(ini.Save(path, &error));
    }
    // The failure ended with the block above, so these checks and the clean-up run with normal
    // file access.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(path), "old settings");
    std::filesystem::remove_all(dir);
}

TEST(IniFile, OneLineForm)
{
    struct Case {
        const char* text;
        const char* address;
    };
    // Every text is under 50 bytes, so even the one with section headers is read as the one-line
    // form and finds no address. Blanks may stand around "@", and the address ends at the next
    // blank or after 15 characters: "127.000.000.0012" has 16 and loses its last "2". Without a
    // match the handler gets 255.255.255.255.
    const Case cases[] = {
        { "", "255.255.255.255" },
        { "[NETWORKING] FILE_FORMAT: @127.0.0.9 old\r\n", "127.0.0.9" },
        { "[NETWORKING]FILE_FORMAT:@127.0.0.1", "127.0.0.1" },
        { "[NETWORKING]\r\n  FILE_FORMAT:\t@ 127.0.0.2\r\n", "127.0.0.2" },
        { "[NETWORKING] FILE_FORMAT: @127.000.000.0012", "127.000.000.001" },
        { "[NETWORKING] FILE_FORMAT: 127.0.0.1", "255.255.255.255" },
        { "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:@1.2\r\n", "255.255.255.255" },
        // The brackets and words are literal text, in their case, from the first character.
        { "[networking] FILE_FORMAT: @127.0.0.5", "255.255.255.255" },
        { " [NETWORKING] FILE_FORMAT: @127.0.0.8", "255.255.255.255" },
        { "[NETWORKING] FILE_FORMAT @127.0.0.6", "255.255.255.255" },
        { "[NETWORKING] FILE_FORMAT: @", "255.255.255.255" },
    };
    for (const Case& c : cases) {
        CTestContext ctx;
        IniUnderTest f;
        // A record put in beforehand shows both kinds of damage: a cleared table would have size
        // 0, an added record would make it 2.
        f.ini.m_settings.Add(CDorvanteIniRec("YORB_EXPORT", "kept"));
        // A text that does not match still counts as read; the fallback address is no error.
        EXPECT_TRUE(f.Parse(c.text)) << c.text;
        EXPECT_EQ(f.handedOver.value_or("<none>"), c.address) << c.text;
        EXPECT_EQ(f.ini.m_settings.GetSize(), 1) << "the table is not touched";
        EXPECT_TRUE(ctx.messages.m_shown.empty());
    }
}

TEST(IniFile, MissingEmptyAndShortFiles)
{
    IniUnderTest missing;
    EXPECT_FALSE(missing.Load(kData + "no_such.ini"));
    EXPECT_FALSE(missing.handedOver) << "a missing file sets nothing";

    IniUnderTest empty;
    // Unlike a missing file, an empty one loads successfully and hands over the fallback address.
    EXPECT_TRUE(empty.Load(kData + "empty.ini"));
    EXPECT_EQ(empty.handedOver, "255.255.255.255");

    IniUnderTest legacy;
    EXPECT_TRUE(legacy.Load(kData + "legacy.ini"));
    EXPECT_EQ(legacy.handedOver, "127.0.0.9");

    // 49 bytes in the sectioned form still count as the one-line form.
    const std::string sectioned = "[START_INI]\n[DORVANTE_INI]\nSUBNET_MASK: @1.2.3.4\n";
    // Guards the boundary: if an edit changed the length of the text, the two checks below would
    // no longer test 49 against 50 bytes.
    ASSERT_EQ(sectioned.size(), 49u);
    IniUnderTest shortFile;
    EXPECT_TRUE(shortFile.Parse(sectioned));
    EXPECT_EQ(shortFile.handedOver, "255.255.255.255");
    EXPECT_EQ(shortFile.ini.m_settings.GetSize(), 0);
    // One more line feed makes 50 bytes, and the same text is now read by sections, so its record
    // arrives in the table.
    EXPECT_TRUE(shortFile.Parse(sectioned + "\n"));
    EXPECT_EQ(shortFile.Data("SUBNET_MASK"), "1.2.3.4");
}

// A router database path may lie in a folder whose name holds "Version_": its line is a
// setting like any other, so the path written at exit is the one read at the next start. A
// version line of its own is still passed over without a word.
TEST(IniFile, AValueHoldingVersionTextReadsBackAndAVersionLineIsSkipped)
{
    CIniFile written;
    written.m_settings.Add(CDorvanteIniRec("SUBNET_MASK", "127.0.0.1"));
    written.m_settings.Add(CDorvanteIniRec("YORB_EXPORT", "/exports/Version_2/YORBEXPORT.TXT"));
    CTextWriter out;
    written.WriteFile(out, CIniFile::kTitle, CIniFile::kStartTag, CIniFile::kEndTag);
    std::string text = out.Bytes();
    // The first match is the label of the first record, so the version line lands on a line of its
    // own directly before it. Were the label not found, insert would throw.
    text.insert(text.find("SUBNET_MASK"), "Version_3\r\n");

    CTestContext ctx;
    IniUnderTest back;
    EXPECT_TRUE(back.Parse(text));
    EXPECT_EQ(back.Data("YORB_EXPORT"), "/exports/Version_2/YORBEXPORT.TXT");
    EXPECT_EQ(back.Data("SUBNET_MASK"), "127.0.0.1");
    // Two records, not three: the version line was not stored as a setting.
    EXPECT_EQ(back.ini.m_settings.GetSize(), 2);
    EXPECT_TRUE(ctx.messages.m_shown.empty());
}

// The router database path written at exit is the one read at the next start, byte for byte,
// whatever its folder and file names hold.
TEST(IniFile, AnExportPathReadsBackAsWritten)
{
    // Covers UTF-8, a lone Latin-1 byte, quotes, blanks at both ends, a tab and a path of over 300
    // characters. Reading strips quotes that enclose a value, so a path that starts with a quote
    // or ends in a blank survives only if writing allows for that. In the hex escapes the letter
    // "g" ends the escape; a letter from a to f would become part of it.
    const std::string paths[] = {
        "/srv/R\xc3\xa9gie 2/Sendeablauf_\xc3\x9c/YORBEXPORT.TXT",
        "/srv/Lat1_R\xe9gie/export.txt",
        "/srv/Studio \"A\"/it's/export.txt",
        "\"quoted\".txt",
        "/srv/export.txt ",
        " leading/export.txt",
        "/srv/tab\there/-dash/export.txt",
        std::string(300, 'x') + "/export.txt",
    };
    for (const std::string& path : paths) {
        CIniFile written;
        written.m_settings.Add(CDorvanteIniRec("SUBNET_MASK", "127.0.0.1"));
        written.m_settings.Add(CDorvanteIniRec("YORB_EXPORT", path));
        CTextWriter out;
        written.WriteFile(out, CIniFile::kTitle, CIniFile::kStartTag, CIniFile::kEndTag);

        CTestContext ctx;
        IniUnderTest back;
        EXPECT_TRUE(back.Parse(out.Bytes())) << path;
        EXPECT_EQ(back.Data("YORB_EXPORT"), path);
        EXPECT_TRUE(ctx.messages.m_shown.empty()) << path;
    }
}

TEST(IniFile, UnknownLabelsAreReportedAndTheRestKept)
{
    CTestContext ctx;
    IniUnderTest f;
    EXPECT_TRUE(f.Load(kData + "unknown_label.ini"));
    EXPECT_EQ(f.Data("SUBNET_MASK"), "127.0.0.4");
    EXPECT_EQ(f.Data("YORB_EXPORT"), "") << "a known label without ': @' has empty data";
    // The order counts: first the refused line, then the question about the whole file, which
    // names the path given to Load. The line keeps its carriage return, since lines are handed on
    // without only their line feed.
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> {
            "Error parsing configuration file.\nSection: [DORVANTE_INI]\nLine: WINDOW_SIZE:   @800x600\r",
            "An error occurred while reading " + kData + "unknown_label.ini.\nDo you want to continue?" }));
}

TEST(IniFile, RecordLines)
{
    struct Case {
        const char* line;
        bool accepted;
        const char* label;
        const char* data;
    };
    const Case cases[] = {
        { "SUBNET_MASK:   @127.0.0.1\r", true, "SUBNET_MASK", "127.0.0.1" },
        { "YORB_EXPORT:@C:\\Program Files\\export.txt", true, "YORB_EXPORT",
            "C:\\Program Files\\export.txt" },
        { "SUBNET_MASK: @\"127.0.0.5\" \r", true, "SUBNET_MASK", "127.0.0.5" },
        { "SUBNET_MASK:@127.\"0\".0.6", true, "SUBNET_MASK", "127.0.0.6" },
        // Quotes around a path go; quotes inside one are part of its folder or file name.
        { "YORB_EXPORT:   @\"/srv/My Exports/export.txt\" \r", true, "YORB_EXPORT",
            "/srv/My Exports/export.txt" },
        { "YORB_EXPORT:   @/srv/R\xc3\xa9gie \"2\"/export.txt\r", true, "YORB_EXPORT",
            "/srv/R\xc3\xa9gie \"2\"/export.txt" },
        { "SUBNET_MASK 127.0.0.5", false, "", "" },
        { "SUBNET_MASK: 127.0.0.5", true, "SUBNET_MASK", "" },
        { "SUBNET_MASK", true, "SUBNET_MASK", "" },
        { "SUBNET_MASK: @a:b@c", true, "SUBNET_MASK", "a:b@c" },
        { "subnet_mask:@127.0.0.1", false, "", "" },
        { ":@127.0.0.1", false, "", "" },
        { "OTHER:@x", false, "", "" },
    };
    for (const Case& c : cases) {
        // Stale values show that an accepted line replaces both fields, even when it carries no
        // data.
        CDorvanteIniRec r("stale", "stale");
        EXPECT_EQ(r.ParseLine(c.line, 0, 0) == 1, c.accepted) << c.line;
        // After a refused line the record's contents are left unchecked, so callers can't rely on
        // them from this test.
        if (c.accepted) {
            EXPECT_EQ(r.m_strName, c.label) << c.line;
            EXPECT_EQ(r.GetData(), c.data) << c.line;
        }
    }
    CTextWriter out;
    // The label has 18 characters; it is neither cut nor followed by padding before "@".
    CDorvanteIniRec("A_LABEL_OF_FIFTEEN", "v").WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "A_LABEL_OF_FIFTEEN:@v\r\n") << "a long label is written in full";
}

TEST(IniFile, ArchiveRoundTrip)
{
    CIniFile ini;
    ini.m_settings.Add(CDorvanteIniRec("SUBNET_MASK", "127.0.0.1"));
    ini.m_settings.Add(CDorvanteIniRec("YORB_EXPORT", "/srv/x"));
    CIniFile back;
    EXPECT_EQ(LoadBytes(back, StoreBytes(ini)), 0u);
    // Stops the test if the records did not arrive, before the pointer from FindRecord is used.
    ASSERT_EQ(back.m_settings.GetSize(), 2);
    EXPECT_EQ(back.FindRecord("YORB_EXPORT")->GetData(), "/srv/x");
}
