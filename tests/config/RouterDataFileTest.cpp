/*
 * Checks how the text of a router database becomes typed tables and how those tables are written
 * out again. File-level cases go through LoadAll or ParseAll, which set the read mask and then run
 * the reader on a file or a string; the resulting tables are inspected with Names, Keys or direct
 * lookups. A CTestContext created ahead of the reader collects the messages shown during the read,
 * so a case can compare them or queue answers to them. Other cases hand single lines to the record
 * classes, without a file, to pin down the column rules.
 */
#include "config/RouterDataFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ControllerAddrRec.h"
#include "config/DstNameExtensionRec.h"
#include "config/FormatRec.h"
#include "config/GroupNames4Rec.h"
#include "config/GroupNamesRec.h"
#include "config/LevelRec.h"
#include "config/PhysDstRec.h"
#include "config/PhysSrcRec.h"
#include "config/RevisionRec.h"
#include "config/SrcNameExtensionRec.h"
#include "config/TextWriter.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The directory macro and the literal are joined by the compiler, so the macro has to be a string
// literal. The closing slash lets a bare file name be appended.
const std::string kData = DORVANTE_TEST_DATA "/routerdata/";
// Must equal the name of source 3 in both export files, character for character, since the load
// cases compare it whole.
const std::string kLongName = "STUDIO CAMERA WITH A VERY LONG DESCRIPTIVE NAME THAT IS WIDER THAN ITS COLUMN";

// Sets the mask before Load because a section is read only while its bit is set. Returns Load's
// own result, which is false when the user declines to continue.
bool LoadAll(CRouterDataFile& f, const std::string& path)
{
    f.SetOptionWord1(CRouterDataFile::kAllSections);
    return f.Load(path);
}

// Replaces the mask on each call, so one object can be parsed again with another selection. The
// length is passed beside the pointer, and the tags are the ones Load's files use too.
bool ParseAll(CRouterDataFile& f, const std::string& text, uint32_t mask = CRouterDataFile::kAllSections)
{
    f.SetOptionWord1(mask);
    return f.Parse(text.c_str(), text.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
}

// Keeps table order, so a comparison with the result checks the sequence of records as well as
// their names.
std::vector<std::string> Names(const CConfigTable& t)
{
    std::vector<std::string> names;
    for (const auto& r : t.Records())
        names.push_back(r->m_strName);
    return names;
}

// Keeps table order and duplicates, which is how the cases tell records read from the text from
// defaults appended behind them.
std::vector<int> Keys(const CConfigTable& t)
{
    std::vector<int> keys;
    for (int i = 0; i < t.GetSize(); ++i)
        keys.push_back(t.GetKeyAt(i));
    return keys;
}

// Rebuilds the message for a rejected line. The line is quoted exactly as read, so for a CR LF
// file the argument has to end in the carriage return, and for an LF file it must not.
std::string ParseError(const std::string& header, const std::string& line)
{
    return "Error parsing configuration file.\nSection: " + header + "\nLine: " + line;
}

} // namespace

// Loads an export with CR LF line ends that holds all ten sections, plus one line that is too
// short and some text behind the end tag. No answer is queued, and the load still succeeds after
// asking whether to continue.
TEST(RouterDataFile, ReadsEverySectionOfAnExport)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(LoadAll(f, kData + "export_crlf.txt"));

    EXPECT_EQ(Names(f.m_groupNames), (std::vector<std::string> { "CAMERAS", "VTRS" })) << "quotes removed";
    EXPECT_EQ(f.m_groupNames.GetAtAs<CGroupNamesRec>(0)->m_nNumber, 4);
    EXPECT_EQ(Names(f.m_groupNames4), (std::vector<std::string> { "STUDIO A" }));

    ASSERT_EQ(f.m_srcNameExtension.GetSize(), 2);
    const auto* ext = f.m_srcNameExtension.GetAtAs<CSrcNameExtensionRec>(0);
    EXPECT_EQ(ext->m_strAlias, "CAM1");
    EXPECT_EQ(ext->m_strDescription, "Studio camera one") << "carriage return trimmed";
    // A name extension index of blanks gives -1, while an index of letters gives 0, as the "x,A,D"
    // line in RecordLines shows.
    EXPECT_EQ(f.m_srcNameExtension.GetKeyAt(1), -1) << "an index of blanks";
    EXPECT_EQ(f.m_dstNameExtension.GetAtAs<CDstNameExtensionRec>(0)->m_strDescription, "Program out");

    const CPhysSrcRec* cam = f.GetPhysSrc(1);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->m_strName, "CAM 1");
    EXPECT_EQ(cam->GetShortName(), "C1");
    EXPECT_EQ(cam->m_nGroupId, 1);
    EXPECT_EQ(cam->m_nGroupId4, 0);
    // GetLevel returns the record's own number when the level is present and -1 when it is not:
    // source 1 gives 1 here, source 4 gives 4 further down. Levels count from 0 to 15, and an
    // index outside that range also gives -1.
    EXPECT_EQ(cam->GetLevel(0), 1);
    EXPECT_EQ(cam->GetLevel(2), 1) << "T with blanks around it";
    EXPECT_EQ(cam->GetLevel(3), -1) << "lower-case t";
    EXPECT_EQ(cam->GetLevel(-1), -1);
    EXPECT_EQ(cam->GetLevel(16), -1);

    // This line ends in a comma and a carriage return. The carriage return counts as the content
    // of the last column, so the column is not empty and the line is accepted.
    ASSERT_NE(f.GetPhysSrc(2), nullptr) << "empty last column converts its carriage return";
    EXPECT_EQ(f.GetPhysSrc(2)->GetLevel(15), -1);
    ASSERT_NE(f.GetPhysSrc(3), nullptr);
    EXPECT_EQ(f.GetPhysSrc(3)->m_strName, kLongName) << "a name longer than its column is kept whole";
    EXPECT_EQ(f.GetPhysSrc(3)->GetShortName(), "LONG") << "and the columns after it stay in place";
    ASSERT_NE(f.GetPhysSrc(4), nullptr);
    EXPECT_EQ(f.GetPhysSrc(4)->GetLevel(15), 4) << "text after the level columns is ignored";
    // A physical source needs 21 columns: number, name, short name, two group numbers and sixteen
    // levels. With twenty, the whole record is dropped, not just its last level.
    EXPECT_EQ(f.GetPhysSrc(5), nullptr) << "twenty columns are too few";

    ASSERT_NE(f.GetPhysDst(2), nullptr);
    EXPECT_EQ(f.GetPhysDst(2)->GetLevel(0), -1);
    EXPECT_EQ(f.GetPhysDst(2)->GetLevel(1), 2);

    ASSERT_EQ(f.m_controllers.GetSize(), 2);
    const auto* rz = f.m_controllers.GetAtAs<CControllerAddrRec>(0);
    EXPECT_EQ(rz->m_strControllerName, "MCR-RZ7") << "leading blanks skipped";
    EXPECT_EQ(rz->m_strIpAddress, "127.0.0.1");
    EXPECT_EQ(rz->m_nPort, 5580);
    EXPECT_EQ(f.m_controllers.GetAtAs<CControllerAddrRec>(1)->m_nPort, 0)
        << "port column of a carriage return";

    EXPECT_EQ(f.GetRevision(), 12);
    EXPECT_EQ(Keys(f.m_format), (std::vector<int> { 3 }));
    // Levels 1 and 3 come from the file in that order; the missing 2 and 4 to 8 are appended after
    // them.
    EXPECT_EQ(Keys(f.m_levels), (std::vector<int> { 1, 3, 2, 4, 5, 6, 7, 8 }))
        << "nothing read after the end tag";

    // The rejected line is reported at once, and a single question about the whole file follows at
    // the end.
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> {
            ParseError("[PHYS_SRC_TABLE]", "5,SHORTLINE,S,1,0,T, , , , , , , , , , , , , , \r"),
            "An error occurred while reading " + kData + "export_crlf.txt.\nDo you want to continue?" }));
}

// Reads the LF counterpart of the export. Without a carriage return, a line ending in a comma has
// an empty last column and is rejected, which costs source 2, destination 2 and the second
// controller.
TEST(RouterDataFile, EmptyLastColumnsNeedTheCarriageReturn)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(LoadAll(f, kData + "export_lf.txt"));
    EXPECT_EQ(f.GetPhysSrc(2), nullptr);
    EXPECT_EQ(f.GetPhysDst(2), nullptr);
    ASSERT_EQ(f.m_controllers.GetSize(), 1);
    EXPECT_NE(f.GetPhysSrc(1), nullptr);
    EXPECT_EQ(f.GetPhysSrc(3)->m_strName, kLongName);

    const std::vector<std::string> texts = ctx.messages.Texts();
    // Four rejected lines and the closing question. Besides the three records lost to an empty
    // last column, the line with twenty columns fails here as well.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], ParseError("[PHYS_SRC_TABLE]", "2,VTR 1,V1,2,0,T, , , , , , , , , , , , , , ,"));
    EXPECT_EQ(texts[2], ParseError("[PHYS_DST_TABLE]", "2,AUX 1,AX1,1,0, ,T, , , , , , , , , , , , , ,"));
    EXPECT_EQ(texts[3], ParseError("[RZ_7]", "SPARE,127.0.0.2,"));
}

TEST(RouterDataFile, AnsweringNoDropsTheResultButKeepsDefaults)
{
    CTestContext ctx;
    // Answers are used up in the order they are queued: the first goes to the message about the
    // rejected line, the second to the question whether to continue. Swapping them would answer
    // the wrong box.
    ctx.messages.Answer(kAnswerOk);
    ctx.messages.Answer(kAnswerNo);
    CRouterDataFile f;
    EXPECT_FALSE(LoadAll(f, kData + "export_crlf.txt"));
    // The defaults are filled in even though the load reports failure, so the level table still
    // has its eight entries.
    EXPECT_EQ(f.m_levels.GetSize(), 8);
}

TEST(RouterDataFile, DefaultLevelsFollowTheLevelsRead)
{
    CTestContext ctx;
    CRouterDataFile f;
    // The first line has nothing between two commas and is rejected; the second has an X there and
    // becomes level 1. Level 3 is then read, and the gaps are filled behind it, so the order is 1,
    // 3, 2, 4 and so on.
    ASSERT_TRUE(
        ParseAll(f, "[DATASTORE]\n[LEVEL_TABLE]\n1,SDI,0,,1,0\n1,SDI,0,X,1,0\n3,AES,0,X,1,0\n[END_INI]\n"));
    EXPECT_EQ(Keys(f.m_levels), (std::vector<int> { 1, 3, 2, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(Names(f.m_levels),
        (std::vector<std::string> {
            "SDI", "AES", "Audio", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" }));
    EXPECT_EQ(ctx.messages.Texts().size(), 2u) << "an empty column stops the scan";
    EXPECT_EQ(f.GetLevel(2)->m_nAttr, 0);
    EXPECT_EQ(f.GetLevel(9), nullptr);
    EXPECT_EQ(f.GetRevision(), 0) << "no revision section";
}

TEST(RouterDataFile, ReadMaskSelectsSections)
{
    CTestContext ctx;
    const std::string text = "[DATASTORE]\n[PHYS_SRC_TABLE]\nbad\n[REVISION]\n7\n[END_INI]\n";
    CRouterDataFile f;
    // Bit 64 belongs to PHYS_SRC_TABLE, whose line "bad" would be reported if the section were
    // read.
    EXPECT_TRUE(ParseAll(f, text, CRouterDataFile::kAllSections & ~64u));
    EXPECT_EQ(f.GetRevision(), 7);
    EXPECT_TRUE(ctx.messages.m_shown.empty()) << "a masked section is skipped without messages";

    // The text has no FORMAT section, so nothing is taken from it, yet the parse succeeds: known
    // headers are enough, even with their bits off. A mask of 0, tried below, makes it fail.
    EXPECT_TRUE(ParseAll(f, text, 256)) << "bit 256 is FORMAT, not REVISION";
    EXPECT_EQ(f.GetRevision(), 0) << "each read starts from empty tables";

    CRouterDataFile unmasked;
    EXPECT_FALSE(ParseAll(unmasked, text, 0)) << "nothing is read before the mask is set";
    EXPECT_EQ(unmasked.m_levels.GetSize(), 8);
    // Finding an id does not depend on the mask: REVISION's bit is off here and so are the others
    // but FORMAT's. The comparison is case-sensitive.
    EXPECT_EQ(f.FindSectionId("[FORMAT]"), 9);
    EXPECT_EQ(f.FindSectionId("[format]"), -1);
}

TEST(RouterDataFile, RecordLines)
{
    struct Case {
        int section;
        const char* line;
        bool accepted;
        int key;
        const char* name;
    };
    // Key and name are compared for accepted lines only, so the values in rejected rows are
    // fillers. Numbers convert leniently: "R12" is accepted as 0 and "-3" keeps its sign, while a
    // missing or empty column rejects the line.
    const Case cases[] = {
        { CRouterDataTable::kGroupNames, " 5 , \"NEWS\" ,3", true, 5, "NEWS" },
        { CRouterDataTable::kGroupNames, "5,NEWS", false, 0, "" },
        { CRouterDataTable::kSrcNameExtension, ",ALIAS,DESC", false, 0, "" },
        { CRouterDataTable::kDstNameExtension, "x,A,D", true, 0, "" },
        { CRouterDataTable::kLevels, "2,AES,1,X,1,2,3", true, 2, "AES" },
        { CRouterDataTable::kPhysDst, "9,N,S,1,1, , , , , , , , , , , , , , , ,", false, 0, "" },
        { CRouterDataTable::kControllers, "A,B\r", false, 0, "" },
        { CRouterDataTable::kRevision, "  12  \r", true, 12, "" },
        { CRouterDataTable::kRevision, "R12", true, 0, "" },
        { CRouterDataTable::kFormat, "-3", true, -3, "" },
    };
    for (const Case& c : cases) {
        CRouterDataTable table(c.section);
        // The table acts as the factory for its section's record type. CreateElement hands over
        // ownership, hence the unique_ptr.
        std::unique_ptr<CConfigRecord> r(table.CreateElement());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ParseLine(c.line, 0, 0) == 1, c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_EQ(r->m_nKey, c.key) << c.line;
            EXPECT_EQ(r->m_strName, c.name) << c.line;
        }
    }
    // A record that has parsed nothing holds port 5580. That differs from a port column of blanks,
    // which is read and gives 0.
    CControllerAddrRec unread;
    EXPECT_EQ(unread.m_nPort, 5580);
}

// A level column counts as present only when it holds a capital T, blanks around it allowed; a
// controller's port column of blanks reads as 0, a written number as that number.
TEST(RouterDataFile, LevelLettersAndControllerPorts)
{
    // Twelve more level columns. With the five leading columns and the four levels written out
    // below, the line reaches 5 + 4 + 12 = 21.
    std::string blanks;
    for (int i = 0; i < 12; ++i)
        blanks += ", ";
    CPhysSrcRec source;
    ASSERT_EQ(source.ParseLine("4,SRC,S,1,0, T ,t,X,T" + blanks + "\r", 0, 0), 1);
    EXPECT_EQ(source.GetLevel(0), 4) << "T with blanks around it";
    EXPECT_EQ(source.GetLevel(1), -1) << "lower-case t";
    EXPECT_EQ(source.GetLevel(2), -1) << "another letter";
    EXPECT_EQ(source.GetLevel(3), 4);
    EXPECT_EQ(source.GetLevel(4), -1);

    const std::pair<const char*, int> ports[] = {
        { "   MCR-RZ7,127.0.0.1,5580", 5580 },
        { "MCR-RZ7,127.0.0.1,5580\r", 5580 },
        { "MCR-RZ7,127.0.0.1,    ", 0 },
        { "MCR-RZ7,127.0.0.1,   \r", 0 },
    };
    for (const auto& [line, port] : ports) {
        CControllerAddrRec controller;
        ASSERT_EQ(controller.ParseLine(line, 0, 0), 1) << line;
        EXPECT_EQ(controller.m_strControllerName, "MCR-RZ7") << line;
        EXPECT_EQ(controller.m_nPort, port) << line;
    }
}

TEST(RouterDataFile, WrittenSectionsReadBackAndFollowTheWriteMask)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(LoadAll(f, kData + "export_crlf.txt"));
    // The load leaves two messages behind; they have to go, or the check for silence after reading
    // back would fail.
    ctx.messages.Clear();
    // The second option word selects what is written, independently of the first, which selects
    // what is read. Clearing bit 1 leaves out GROUP_NAMES_TABLE.
    f.SetOptionWord2(CRouterDataFile::kAllSections & ~1u);
    CTextWriter out;
    f.WriteFile(out, "Router database", CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);

    CRouterDataFile back;
    ASSERT_TRUE(ParseAll(back, out.Bytes()));
    EXPECT_TRUE(ctx.messages.m_shown.empty());
    EXPECT_EQ(back.m_groupNames.GetSize(), 0) << "left out by the write mask";
    // Starts at id 1 because table 0 was left out of the text. Records are compared by position,
    // so order must survive the round trip. Source 2, whose last column was a lone carriage
    // return, has to come back too.
    for (int id = CRouterDataTable::kGroupNames4; id < CRouterDataTable::kKindCount; ++id) {
        const CRouterDataTable* a = f.GetTable(id);
        const CRouterDataTable* b = back.GetTable(id);
        ASSERT_EQ(a->GetSize(), b->GetSize()) << a->GetSectionHeader();
        for (int i = 0; i < a->GetSize(); ++i)
            EXPECT_TRUE(a->GetAt(i)->Matches(*b->GetAt(i))) << a->GetSectionHeader() << " " << i;
    }
    EXPECT_EQ(back.GetPhysSrc(1)->m_nLevel, f.GetPhysSrc(1)->m_nLevel);
    EXPECT_EQ(back.m_srcNameExtension.GetAtAs<CSrcNameExtensionRec>(1)->m_strDescription, "Index of blanks");
    EXPECT_EQ(back.m_controllers.GetAtAs<CControllerAddrRec>(0)->m_nPort, 5580);
    EXPECT_EQ(back.GetLevel(3)->m_nFollow, 1);
    EXPECT_EQ(out.Bytes().find("\n\n"), std::string::npos) << "every line ends in CR LF";
}

TEST(RouterDataFile, AssignCopiesTablesAndRouterName)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(LoadAll(f, kData + "export_crlf.txt"));
    // The router name is not part of the text, so it is set by hand to show that Assign carries it
    // along with the tables, the read mask and the loaded state.
    f.SetRouterName("MCR-RZ7");
    CRouterDataFile copy;
    copy.Assign(f);
    EXPECT_EQ(copy.GetRouterName(), "MCR-RZ7");
    EXPECT_EQ(copy.GetRevision(), 12);
    EXPECT_EQ(copy.GetPhysSrc(3)->m_strName, kLongName);
    EXPECT_EQ(copy.m_nOptionWord1, CRouterDataFile::kAllSections);
    EXPECT_TRUE(copy.IsLoaded());
}

TEST(RouterDataFile, LevelLinesKeepEachColumnInItsField)
{
    CTestContext ctx;
    CRouterDataFile f;
    // The numeric columns hold different values, 5, 1 and 3, so a swapped pair would show. Blanks
    // around "A IN" are trimmed while the one inside stays.
    ASSERT_TRUE(ParseAll(f, "[DATASTORE]\n[LEVEL_TABLE]\n2, \"AES\" ,5, A IN ,1,3\r\n[END_INI]\n"));
    const CLevelRec* level = f.GetLevel(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_strName, "AES");
    EXPECT_EQ(level->m_nAttr, 5);
    EXPECT_EQ(level->m_strInput, "A IN");
    EXPECT_EQ(level->m_nRouter, 1);
    EXPECT_EQ(level->m_nFollow, 3) << "the last column ends at the carriage return";
}

TEST(RouterDataFile, TheRevisionIsTheFirstRevisionLine)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(ParseAll(f, "[DATASTORE]\n[REVISION]\n7\n9\n[END_INI]\n"));
    // Both lines become records with the number as key; GetRevision looks at the first one, so a
    // later line does not override it.
    EXPECT_EQ(Keys(f.m_revision), (std::vector<int> { 7, 9 }));
    EXPECT_EQ(f.GetRevision(), 7);
}

// Each section has its own bit in the read mask: with only that bit set, only that section is read.
TEST(RouterDataFile, EachReadMaskBitSelectsItsSection)
{
    // One T and fifteen blank columns make the sixteen levels. The last one is a single blank, not
    // empty, so the line is accepted without a carriage return.
    std::string levelColumns = "T";
    for (int i = 1; i < 16; ++i)
        levelColumns += ", ";
    const std::string text = "[DATASTORE]\n"
                             "[GROUP_NAMES_TABLE]\n1,G,2\n"
                             "[GROUP_NAMES4_TABLE]\n1,G4,2\n"
                             "[SRC_NAME_EXTENSION]\n1,A,D\n"
                             "[DST_NAME_EXTENSION]\n1,A,D\n"
                             "[LEVEL_TABLE]\n9,L,0,X,1,0\n"
                             "[PHYS_DST_TABLE]\n1,N,S,0,0,"
        + levelColumns + "\n[PHYS_SRC_TABLE]\n1,N,S,0,0," + levelColumns
        + "\n[RZ_7]\nRZ,127.0.0.1,5580\n"
          "[REVISION]\n4\n"
          "[FORMAT]\n2\n"
          "[END_INI]\n";
    // Whether a table holds what the text gave it (the level table always holds its defaults).
    const auto read = [](const CRouterDataFile& f, int id) {
        // Level 9 lies outside the default range of 1 to 8, so finding it proves that the section
        // itself was read.
        return id == CRouterDataTable::kLevels ? f.GetLevel(9) != nullptr : f.GetTable(id)->GetSize() > 0;
    };
    // The bit cannot be computed by shifting 1 by the id: id 1 has bit 8, id 2 has bit 2. A new
    // section needs its pair listed here.
    const std::pair<int, uint32_t> bits[] = {
        { CRouterDataTable::kGroupNames, 1 },
        { CRouterDataTable::kSrcNameExtension, 2 },
        { CRouterDataTable::kDstNameExtension, 4 },
        { CRouterDataTable::kGroupNames4, 8 },
        { CRouterDataTable::kLevels, 16 },
        { CRouterDataTable::kPhysDst, 32 },
        { CRouterDataTable::kPhysSrc, 64 },
        { CRouterDataTable::kControllers, 128 },
        { CRouterDataTable::kFormat, 256 },
        { CRouterDataTable::kRevision, 512 },
    };
    for (const auto& [section, bit] : bits) {
        CTestContext ctx;
        CRouterDataFile f;
        EXPECT_TRUE(ParseAll(f, text, bit)) << bit;
        EXPECT_TRUE(ctx.messages.m_shown.empty()) << bit;
        // Checks the selected section and also that the others stayed empty, so two sections
        // sharing a bit would be caught.
        for (int id = 0; id < CRouterDataTable::kKindCount; ++id)
            EXPECT_EQ(read(f, id), id == section) << "bit " << bit << ", section " << id;
    }
}

// Each header belongs to one table, found only while the section's read-mask bit is set; the
// bits follow the member order except for REVISION (512) and FORMAT (256).
TEST(RouterDataFile, EachHeaderHasItsIdTableAndReadMaskBit)
{
    EXPECT_EQ(CRouterDataFile::kStartTag, "[DATASTORE]");
    EXPECT_EQ(CRouterDataFile::kEndTag, "[END_INI]");
    EXPECT_EQ(CRouterDataFile::kDefaultFileName, "YORBEXPORT.TXT");
    struct Case {
        const char* header;
        int id;
        uint32_t bit;
        // A pointer to member lets a row name its table without an object; it is applied to the
        // fresh file made for each row.
        CRouterDataTable CRouterDataFile::*table;
    };
    const Case cases[] = {
        { "[GROUP_NAMES_TABLE]", 0, 1, &CRouterDataFile::m_groupNames },
        { "[GROUP_NAMES4_TABLE]", 1, 8, &CRouterDataFile::m_groupNames4 },
        { "[SRC_NAME_EXTENSION]", 2, 2, &CRouterDataFile::m_srcNameExtension },
        { "[DST_NAME_EXTENSION]", 3, 4, &CRouterDataFile::m_dstNameExtension },
        { "[LEVEL_TABLE]", 4, 16, &CRouterDataFile::m_levels },
        { "[PHYS_DST_TABLE]", 5, 32, &CRouterDataFile::m_physDst },
        { "[PHYS_SRC_TABLE]", 6, 64, &CRouterDataFile::m_physSrc },
        { "[RZ_7]", 7, 128, &CRouterDataFile::m_controllers },
        { "[REVISION]", 8, 512, &CRouterDataFile::m_revision },
        { "[FORMAT]", 9, 256, &CRouterDataFile::m_format },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        CRouterDataFile f;
        EXPECT_EQ(f.FindSectionId(c.header), c.id);
        EXPECT_EQ((f.*c.table).GetElementType(), c.id);
        EXPECT_EQ((f.*c.table).GetSectionHeader(), c.header);
        f.SetOptionWord1(c.bit);
        // Compares addresses: the lookup must return the file's own member, not a copy or another
        // table with equal content.
        EXPECT_EQ(f.GetSectionTable(c.header), &(f.*c.table));
        f.SetOptionWord1(CRouterDataFile::kAllSections & ~c.bit);
        EXPECT_EQ(f.GetSectionTable(c.header), nullptr);
    }
    CRouterDataFile f;
    f.SetOptionWord1(CRouterDataFile::kAllSections);
    // Headers must match exactly: other case, a leading blank or another digit is enough to miss.
    // The start tag is not a section header either.
    for (const char* other : { "[group_names_table]", " [RZ_7]", "[RZ_8]", "[DATASTORE]", "" }) {
        SCOPED_TRACE(other);
        EXPECT_EQ(f.FindSectionId(other), -1);
        EXPECT_EQ(f.GetSectionTable(other), nullptr);
    }
}

// The eight default levels carry the names "Video", "Audio", "Level 3" to "Level 8"; they are
// added after what was read, also when the read took nothing, and levels numbered outside 1 to
// 8 do not stand in for them.
TEST(RouterDataFile, EveryLevelTheDatabaseLacksGetsItsDefaultName)
{
    CTestContext ctx;
    const std::vector<std::string> names
        = { "Video", "Audio", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" };
    // One text with a valid start but no levels, and three that lack the start tag. The level line
    // in the last is not taken, so level 1 is still called "Video" and not "V".
    for (const char* text : { "[DATASTORE]\n[REVISION]\n4\n[END_INI]\n", "", "no export at all\n",
             "[LEVEL_TABLE]\n1,V,0,I,0,0\n" }) {
        SCOPED_TRACE(text);
        CRouterDataFile f;
        // The result is ignored on purpose, as the defaults are due whether or not the read
        // succeeds.
        ParseAll(f, text);
        EXPECT_EQ(Keys(f.m_levels), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
        EXPECT_EQ(Names(f.m_levels), names);
        for (const auto& r : f.m_levels.Records()) {
            const auto* level = static_cast<const CLevelRec*>(r.get());
            EXPECT_EQ(level->m_nAttr, 0);
            EXPECT_EQ(level->m_strInput, "");
            EXPECT_EQ(level->m_nRouter, 0);
            EXPECT_EQ(level->m_nFollow, 0);
        }
    }
    CRouterDataFile f;
    ASSERT_TRUE(ParseAll(f,
        "[DATASTORE]\n[LEVEL_TABLE]\n0,ZERO,0,I,0,0\n16,TOP,0,I,0,0\n2,AUD,0,I,0,0\n2,AUD2,0,I,0,0\n[END_INI]"
        "\n"));
    // Levels 0 and 16 are kept but fill no gap, and both records numbered 2 stay. The defaults
    // start at index 4 with level 1, and 2 is skipped because it was read.
    EXPECT_EQ(Keys(f.m_levels), (std::vector<int> { 0, 16, 2, 2, 1, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(f.m_levels.GetAt(4)->m_strName, "Video");
}

TEST(RouterDataFile, OnlyAFileThatStartsWithItsTagAndHoldsAKnownSectionReads)
{
    CTestContext ctx;
    {
        CRouterDataFile f;
        // A start tag further down does not help: neither the section before it nor the one after
        // it is read.
        EXPECT_FALSE(ParseAll(f, "# export\n[REVISION]\n3\n[DATASTORE]\n[FORMAT]\n9\n[END_INI]\n"));
        EXPECT_EQ(f.m_revision.GetSize(), 0);
        EXPECT_EQ(f.m_format.GetSize(), 0);
    }
    {
        CRouterDataFile f;
        // The start tag is right, but no header is known, so there is nothing to read and the
        // parse fails.
        EXPECT_FALSE(ParseAll(f, "[DATASTORE]\n[OTHER_TABLE]\n1,2,3\n[END_INI]\n"));
    }
    {
        CRouterDataFile f;
        EXPECT_TRUE(ParseAll(f, "[DATASTORE]\n[FORMAT]\n9\n[REVISION]\n4\n")) << "no end tag";
        EXPECT_EQ(f.GetRevision(), 4);
    }
    {
        CRouterDataFile f;
        EXPECT_FALSE(LoadAll(f, kData + "no-such-export.txt"));
    }
    // These failures show no message, the missing file included, so a caller learns of them from
    // the return value alone.
    EXPECT_TRUE(ctx.messages.m_shown.empty());
}

// A read empties every one of the ten tables first, and leaves the selected router's name.
TEST(RouterDataFile, EachReadStartsWithEmptyTables)
{
    CTestContext ctx;
    CRouterDataFile f;
    ASSERT_TRUE(LoadAll(f, kData + "export_crlf.txt"));
    ctx.messages.Clear();
    f.SetRouterName("MCR-RZ7");
    for (int id = 0; id < CRouterDataTable::kKindCount; ++id) {
        // Without this precondition, finding the tables empty after the second read would prove
        // nothing.
        ASSERT_GT(f.GetTable(id)->GetSize(), 0) << id;
    }
    ASSERT_TRUE(ParseAll(f, "[DATASTORE]\n[LEVEL_TABLE]\n9,EXTRA,0,I,0,0\n[END_INI]\n"));
    for (int id = 0; id < CRouterDataTable::kKindCount; ++id) {
        if (id != CRouterDataTable::kLevels) {
            EXPECT_EQ(f.GetTable(id)->GetSize(), 0) << id;
        }
    }
    // Had the old levels stayed, 1 and 3 would stand in front; 9 comes first because the table was
    // emptied before the read.
    EXPECT_EQ(Keys(f.m_levels), (std::vector<int> { 9, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(f.GetRouterName(), "MCR-RZ7");
    EXPECT_EQ(CRouterDataFile().GetRouterName(), "");
}

TEST(RouterDataFile, GroupNameAndNameExtensionLines)
{
    struct Case {
        std::string line;
        bool accepted;
        int key;
        std::string name;
        int number;
    };
    // A column of blanks is accepted and gives 0 or an empty name, but a column with no characters
    // rejects the line. A carriage return after the number is dropped, and columns beyond the
    // third are ignored.
    const Case groups[] = {
        { "1,Cameras,3\r", true, 1, "Cameras", 3 },
        { "   ,   ,   ", true, 0, "", 0 },
        { "1,Name,3,extra", true, 1, "Name", 3 },
        { ",Name,3", false, 0, "", 0 },
        { "1,,3", false, 0, "", 0 },
        { "1,Name,", false, 0, "", 0 },
    };
    for (const Case& c : groups) {
        SCOPED_TRACE(c.line);
        auto g = ParsedRecord<CGroupNamesRec>(c.line);
        auto g4 = ParsedRecord<CGroupNames4Rec>(c.line);
        ASSERT_EQ(g != nullptr, c.accepted);
        ASSERT_EQ(g4 != nullptr, c.accepted);
        // Both record types are checked through their common base, so the two sections must follow
        // the same column rules.
        for (const CGroupNamesRec* r :
            { static_cast<const CGroupNamesRec*>(g.get()), static_cast<const CGroupNamesRec*>(g4.get()) }) {
            if (!r)
                continue;
            EXPECT_EQ(r->m_nKey, c.key);
            EXPECT_EQ(r->m_strName, c.name);
            EXPECT_EQ(r->m_nNumber, c.number);
        }
    }

    struct Extension {
        std::string line;
        bool accepted;
        int key;
        std::string alias, description;
    };
    // The description is the rest of the line, so the comma in "Studio camera, left side" belongs
    // to it. Quotes are removed even when they enclose just part of the text.
    const Extension extensions[] = {
        { "7, \"Cam\" , Studio camera, left side ", true, 7, "Cam", "Studio camera, left side" },
        { "8,A,\"Quoted\" text\r", true, 8, "A", "Quoted text" },
        { "4,Alias,\r", true, 4, "Alias", "" },
        { "4,,Description", false, 0, "", "" },
        { "4,Alias,", false, 0, "", "" },
    };
    for (const Extension& c : extensions) {
        SCOPED_TRACE(c.line);
        auto src = ParsedRecord<CSrcNameExtensionRec>(c.line);
        auto dst = ParsedRecord<CDstNameExtensionRec>(c.line);
        ASSERT_EQ(src != nullptr, c.accepted);
        ASSERT_EQ(dst != nullptr, c.accepted);
        for (const CNameExtensionRec* r : { static_cast<const CNameExtensionRec*>(src.get()),
                 static_cast<const CNameExtensionRec*>(dst.get()) }) {
            if (!r)
                continue;
            EXPECT_EQ(r->m_nKey, c.key);
            EXPECT_EQ(r->m_strAlias, c.alias);
            EXPECT_EQ(r->m_strDescription, c.description);
            // The alias has its own field, and the general record name is left empty.
            EXPECT_EQ(r->m_strName, "");
        }
    }
}

TEST(RouterDataFile, LevelAndControllerLines)
{
    struct Level {
        std::string line;
        bool accepted;
        int key, attr, router, follow;
    };
    // A level line needs six columns. With a carriage return after the last comma the follow value
    // reads as 0; without it the column is empty and the line is rejected.
    const Level levels[] = {
        { " , , , , , ", true, 0, 0, 0, 0 },
        { "1,VIDEO,2,IN,3,\r", true, 1, 2, 3, 0 },
        { "1,VIDEO,2,IN,3,", false, 0, 0, 0, 0 },
        { "1,VIDEO,2,IN,3", false, 0, 0, 0, 0 },
    };
    for (const Level& c : levels) {
        SCOPED_TRACE(c.line);
        auto r = ParsedRecord<CLevelRec>(c.line);
        ASSERT_EQ(r != nullptr, c.accepted);
        if (!r)
            continue;
        EXPECT_EQ(r->m_nKey, c.key);
        EXPECT_EQ(r->m_nAttr, c.attr);
        EXPECT_EQ(r->m_nRouter, c.router);
        EXPECT_EQ(r->m_nFollow, c.follow);
    }

    struct Controller {
        std::string line;
        bool accepted;
        std::string name, address;
        int port;
    };
    // Leading tabs and blanks are skipped and quotes removed, but the blank inside "RZ B" stays. A
    // port that is not a number gives 0 instead of a rejection, whereas an empty name or address
    // rejects the line.
    const Controller controllers[] = {
        { "\t \"RZ B\" , 127.0.0.2 , 7 ", true, "RZ B", "127.0.0.2", 7 },
        { "RZ_A,127.0.0.1,port", true, "RZ_A", "127.0.0.1", 0 },
        { "RZ_A,127.0.0.1,5580,more", true, "RZ_A", "127.0.0.1", 5580 },
        { "RZ_A,,5580", false, "", "", 0 },
        { ",127.0.0.1,5580", false, "", "", 0 },
    };
    for (const Controller& c : controllers) {
        SCOPED_TRACE(c.line);
        auto r = ParsedRecord<CControllerAddrRec>(c.line);
        ASSERT_EQ(r != nullptr, c.accepted);
        if (!r)
            continue;
        EXPECT_EQ(r->m_strControllerName, c.name);
        EXPECT_EQ(r->m_strIpAddress, c.address);
        EXPECT_EQ(r->m_nPort, c.port);
        EXPECT_EQ(r->m_strName, "");
    }
}
