/*
 * Drives a tagged, sectioned configuration file class through its test subclass: parsing from
 * memory, loading from disk, and writing back. The parsing tests hand text and the two tags to
 * Parse, then look at the alpha and beta tables and at the messages collected by the CTestContext.
 * Load and LoadReplacing are tested with real files in the temporary directory, and Save with a
 * file that already has content. A CTestContext stands before the file object wherever a test
 * reads, and its answers must be queued before the parse that asks for them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/core/FileWritesFail.h"
#include "support/core/ScriptedMessages.h"
#include "support/core/TestRecord.h"

namespace {

// These tags are also spelled out inside the test texts and the expected output, so a change here
// must be made there too.
const std::string kStart = "[START]";
const std::string kEnd = "[END]";

bool ParseText(CTestFile& f, const std::string& text)
{
    return f.Parse(text.c_str(), text.size(), kStart, kEnd);
}

std::string TempPath(const std::string& name)
{
    // The process number keeps test programs running at the same time from using each other's
    // files. Nothing is created here; the caller writes and removes the file.
    return (std::filesystem::temp_directory_path() / ("dorvante_cf_" + std::to_string(::getpid()) + name))
        .string();
}

} // namespace

TEST(ConfigFile, ReadsKnownSectionsAndSkipsOthers)
{
    CTestContext ctx;
    CTestFile f;
    // Each part that must be skipped has a record line under it: the unknown section, the brace
    // line inside [ALPHA], and the second [ALPHA] after the end tag.
    const std::string text = "# title\n"
                             "junk before the start tag\n"
                             "[START]\n"
                             "[UNKNOWN]\n"
                             "X,1\n"
                             "{BRACE}\n"
                             "[ALPHA]\n"
                             "A,1\n"
                             "{SUB}\n"
                             "skipped,9\n"
                             "[BETA]\n"
                             "B,2\n"
                             "[END]\n"
                             "[ALPHA]\n"
                             "after,3\n";
    EXPECT_TRUE(ParseText(f, text));
    ASSERT_EQ(f.alpha.GetSize(), 1);
    // The count alone would not show a read past [END]: a repeated section replaces the earlier
    // one, which would leave one record named "after".
    EXPECT_EQ(f.alpha.GetAt(0)->m_strName, "A");
    ASSERT_EQ(f.beta.GetSize(), 1);
    EXPECT_TRUE(ctx.messages.m_shown.empty());
}

TEST(ConfigFile, StartTagMustBeTheFirstHeader)
{
    CTestContext ctx;
    CTestFile f;
    // The record held beforehand makes a cleared table visible: the size would drop from 1 to 0 if
    // a refused text emptied it.
    f.alpha.Add(CTestRecord());
    EXPECT_FALSE(ParseText(f, "[ALPHA]\nA,1\n[START]\n[ALPHA]\nB,2\n"));
    EXPECT_EQ(f.alpha.GetSize(), 1) << "nothing read";
    EXPECT_FALSE(ParseText(f, " [START]\n[ALPHA]\nB,2\n")) << "a blank before '[' is not a header";
    EXPECT_FALSE(ParseText(f, "[START]\n[OTHER]\nB,2\n")) << "only unknown sections";
    EXPECT_EQ(f.alpha.GetSize(), 1);
}

TEST(ConfigFile, MissingEndTagAndRepeatedSections)
{
    CTestContext ctx;
    CTestFile f;
    // The last line has neither a line end nor an end tag after it and must still give a record.
    // Appending the second [ALPHA] would give three records; replacing gives B and C.
    EXPECT_TRUE(ParseText(f, "[START]\r\n[ALPHA]\r\nA,1\r\n[ALPHA]\r\nB,2\r\nC,3"));
    ASSERT_EQ(f.alpha.GetSize(), 2) << "the second occurrence replaces the first";
    EXPECT_EQ(f.alpha.GetAt(1)->m_strName, "C");
}

TEST(ConfigFile, EverySectionStartsAtVersionZeroAndRecordIndexZero)
{
    CTestContext ctx;
    CTestFile f;
    // The version line applies to the records after it but is no record itself, so B has index 1.
    // [BETA] has no version line, so C must see 0 and not the 3 left from [ALPHA].
    EXPECT_TRUE(ParseText(f, "[START]\n[ALPHA]\nVersion_3\nA,1\nB,2\n[BETA]\nC,3\n[END]\n"));
    ASSERT_EQ(f.alpha.GetSize(), 2);
    EXPECT_EQ(f.alpha.GetAtAs<CTestRecord>(1)->m_nVersionSeen, 3);
    EXPECT_EQ(f.alpha.GetAtAs<CTestRecord>(1)->m_nIndexSeen, 1);
    ASSERT_EQ(f.beta.GetSize(), 1);
    EXPECT_EQ(f.beta.GetAtAs<CTestRecord>(0)->m_nVersionSeen, 0);
    EXPECT_EQ(f.beta.GetAtAs<CTestRecord>(0)->m_nIndexSeen, 0);
}

TEST(ConfigFile, BadLinesAskOnce)
{
    for (const int answer : { kAnswerYes, kAnswerNo }) {
        CTestContext ctx;
        // Answers are used in the order the messages appear: one OK for each of the two bad lines,
        // then the reply to the closing question.
        ctx.messages.Answer(kAnswerOk);
        ctx.messages.Answer(kAnswerOk);
        ctx.messages.Answer(answer);
        CTestFile f;
        // Parse receives no path, so the name quoted in the question has to be set by hand.
        f.m_strPath = "c.conf";
        const bool loaded = ParseText(f, "[START]\n[ALPHA]\nbad\nA,1\n[BETA]\nworse\nB,2\n[END]\n");
        EXPECT_EQ(loaded, answer == kAnswerYes);
        EXPECT_EQ(f.alpha.GetSize(), 1) << "good records stay either way";
        EXPECT_EQ(f.beta.GetSize(), 1);
        // Both line reports come before the question, which is asked once for the whole text and
        // not once per section. Its answer decides the return value only.
        const std::vector<std::string> expected = {
            "Error parsing configuration file.\nSection: [TEST_START]\nLine: bad",
            "Error parsing configuration file.\nSection: [TEST_START]\nLine: worse",
            "An error occurred while reading c.conf.\nDo you want to continue?",
        };
        ASSERT_EQ(ctx.messages.Texts(), expected);
        EXPECT_EQ(ctx.messages.m_shown[2].style, kMsgYesNo);
    }
}

// A rejected line and a file name holding printf conversions are quoted as they are: neither
// is ever a format.
TEST(ConfigFile, ARejectedLineAndAPathHoldingConversionsAreQuotedAsTheyAre)
{
    CTestContext ctx;
    ctx.messages.Answer(kAnswerOk);
    ctx.messages.Answer(kAnswerYes);
    CTestFile f;
    f.m_strPath = "100%s %n%d.conf";
    // Used as a format, "%%" would shrink to "%", and "%s" or "%n" would reach for arguments that
    // do not exist.
    EXPECT_TRUE(ParseText(f, "[START]\n[ALPHA]\n%s%n%d %x %%\nA,1\n[END]\n"));
    EXPECT_EQ(f.alpha.GetSize(), 1);
    const std::vector<std::string> expected = {
        "Error parsing configuration file.\nSection: [TEST_START]\nLine: %s%n%d %x %%",
        "An error occurred while reading 100%s %n%d.conf.\nDo you want to continue?",
    };
    EXPECT_EQ(ctx.messages.Texts(), expected);
}

// A header needs its '[' in the first column: with a blank before it the line is a record line
// of the section it stands in, and the lines after it belong to that section too.
TEST(ConfigFile, HeaderAfterABlankStaysInThePreviousSection)
{
    CTestContext ctx;
    CTestFile f;
    f.m_strPath = "c.conf";
    // Entering [BETA] would replace this record, so its survival proves that the section was never
    // started.
    CTestRecord kept;
    kept.m_strName = "KEPT";
    f.beta.Add(kept);
    EXPECT_TRUE(ParseText(f, "[START]\r\n[ALPHA]\r\nA,1\r\n [BETA]\r\nB,2\r\n[END]\r\n"));
    ASSERT_EQ(f.alpha.GetSize(), 2);
    EXPECT_EQ(f.alpha.GetAt(1)->m_strName, "B");
    ASSERT_EQ(f.beta.GetSize(), 1) << "the section after the blank is not read";
    EXPECT_EQ(f.beta.GetAt(0)->m_strName, "KEPT");
    // The line is quoted with its leading blank and its carriage return; only the line feed is
    // gone. The two blanks after "Line:" are the message's own and the line's.
    const std::vector<std::string> expected = {
        "Error parsing configuration file.\nSection: [TEST_START]\nLine:  [BETA]\r",
        "An error occurred while reading c.conf.\nDo you want to continue?",
    };
    EXPECT_EQ(ctx.messages.Texts(), expected);
}

TEST(ConfigFile, CrLfAndLfGiveTheSameRecords)
{
    CTestContext ctx;
    CTestFile lf, crlf;
    ParseText(lf, "[START]\n[ALPHA]\nA,1\nB,2\n[END]\n");
    ParseText(crlf, "[START]\r\n[ALPHA]\r\nA,1\r\nB,2\r\n[END]\r\n");
    // The sizes must agree before the loop, because it uses the index of one table on the other.
    ASSERT_EQ(lf.alpha.GetSize(), crlf.alpha.GetSize());
    for (int i = 0; i < lf.alpha.GetSize(); ++i)
        EXPECT_TRUE(lf.alpha.GetAt(i)->Matches(*crlf.alpha.GetAt(i)));
}

TEST(ConfigFile, LoadFailuresLeaveTablesAlone)
{
    CTestContext ctx;
    CTestFile f;
    const std::string path = TempPath("load.conf");
    {
        // The unnamed stream is closed at the end of the statement, so the bytes are on disk
        // before Load opens the file. Binary mode keeps the line feeds as written.
        std::ofstream(path, std::ios::binary) << "[START]\n[ALPHA]\nA,1\n";
    }
    EXPECT_TRUE(f.Load(path, kStart, kEnd));
    EXPECT_EQ(f.m_strPath, path);
    // With the file gone the second Load must fail, clearing the loaded state but keeping the
    // record from the first.
    std::filesystem::remove(path);
    EXPECT_FALSE(f.Load(path, kStart, kEnd));
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.alpha.GetSize(), 1);
    EXPECT_EQ(f.m_strPath, path);
    const std::string other = TempPath("missing.conf");
    EXPECT_FALSE(f.Load(other, kStart, kEnd));
    EXPECT_EQ(f.m_strPath, other) << "the path of a file that cannot be read is remembered too";
}

// A file that is to replace what is held is read, after the caller's preparation, only when the
// read would take a section: one before the end tag, after the start tag.
TEST(ConfigFile, ReplacingReadsOnlyAFileWithAKnownSectionBeforeTheEndTag)
{
    struct Case {
        const char* what;
        const char* text;
        bool read;
    };
    // The flag is the expected return value and also tells whether the preparation callback runs.
    const Case cases[] = {
        { "a known section", "[START]\n[OTHER]\nX,1\n[ALPHA]\nB,2\n[END]\n", true },
        { "a known section only after the end tag", "[START]\n[OTHER]\nX,1\n[END]\n[ALPHA]\nB,2\n", false },
        { "no start tag", "[ALPHA]\nB,2\n[END]\n", false },
    };
    const std::string path = TempPath("replacing.conf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext ctx;
        CTestFile f;
        // The held record has an empty name. The table has one record in both outcomes, so the
        // name tells the old one from "B".
        f.alpha.Add(CTestRecord());
        {
            std::ofstream(path, std::ios::binary) << c.text;
        }
        bool prepared = false;
        EXPECT_EQ(f.LoadReplacing(path, kStart, kEnd, [&] { prepared = true; }), c.read);
        EXPECT_EQ(prepared, c.read);
        ASSERT_EQ(f.alpha.GetSize(), 1);
        EXPECT_EQ(f.alpha.GetAt(0)->m_strName, c.read ? "B" : "");
        EXPECT_EQ(f.m_strPath, path);
    }
    std::filesystem::remove(path);
}

TEST(ConfigFile, WritesTheExactFrame)
{
    CTestFile f;
    CTestRecord r;
    r.m_strName = "A";
    r.m_nKey = 1;
    f.alpha.Add(r);
    CTextWriter out;
    f.WriteFile(out, "My Title", kStart, kEnd);
    // Every line ends in CR LF, and the name is padded to eight characters before the comma. The
    // empty second table still gets its header.
    const std::string expected = "#\r\n# My Title\r\n#\r\n#\r\n\r\n"
                                 "[START]\r\n\r\n"
                                 "#\r\n[TEST_START]\r\n#\r\nA       ,1\r\n\r\n"
                                 "#\r\n[TEST_START]\r\n#\r\n\r\n"
                                 "\r\n[END]\r\n\r\n";
    EXPECT_EQ(out.Bytes(), expected);
}

TEST(ConfigFile, SaveReplacesTheFileWhole)
{
    CTestFile f;
    const std::string path = TempPath("save.conf");
    {
        std::ofstream(path, std::ios::binary) << "old";
    }
    ASSERT_TRUE(f.Save(path, "T", kStart, kEnd));
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    // The eight characters are "#", CR, LF (three) and "# T", CR, LF (five), so nothing of "old"
    // may remain in front.
    EXPECT_EQ(content.substr(0, 8), "#\r\n# T\r\n");
    std::filesystem::remove(path);
    const std::filesystem::path saved(path);
    // The saved file is already removed, so a name that still begins with its name is a leftover,
    // such as a temporary copy. rfind with position 0 returns 0 exactly when the name starts that
    // way.
    for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path()))
        EXPECT_NE(entry.path().filename().string().rfind(saved.filename().string(), 0), 0u)
            << "left beside the saved file: " << entry.path();

    std::string error;
    // The directory does not exist, so Save must return false and fill the optional error text.
    EXPECT_FALSE(f.Save("/nonexistent-dir/x.conf", "T", kStart, kEnd, &error));
    EXPECT_FALSE(error.empty());
}
