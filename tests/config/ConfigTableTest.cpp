/*
 * Checks the configuration tables from single lookups up to whole sections read from text, written
 * as text and stored in an archive. The tests with CTestTable fill it through Rec or from a text
 * body, then look at sizes, indexes and record fields. The section tests create a CTestContext
 * before reading, because the messages shown for rejected lines are looked up in it afterwards.
 * The last tests turn to the program's own table classes and compare how they copy marked records
 * and what their equality test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/IniTable.h"
#include "config/RouterDataTable.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SubsectionTable.h"
#include "config/SystemConfigTable.h"
#include "support/core/ScriptedMessages.h"
#include "support/core/TestRecord.h"

namespace {

CTestRecord Rec(const std::string& name, int key)
{
    CTestRecord r;
    r.m_strName = name;
    r.m_nKey = key;
    return r;
}

// The cursor points into the buffer of body, so body has to outlive the call; the result is a
// string of its own. Where the cursor ends up is dropped, so a test learns of the stop only
// through the returned header.
std::string ReadInto(CTestTable& table, const std::string& body, bool* error)
{
    const char* cursor = body.c_str();
    return table.ReadSection(&cursor, error);
}

} // namespace

TEST(ConfigTable, LookupsAndChanges)
{
    CTestTable t;
    EXPECT_EQ(t.Add(Rec("A", 1)), 0);
    t.Add(Rec("B", 2));
    t.Add(Rec("A", 3));
    EXPECT_EQ(t.IndexOfName("A"), 0);
    EXPECT_EQ(t.IndexOfNameFrom(1, "A"), 2);
    EXPECT_EQ(t.IndexOfNameFrom(-3, "A"), 0) << "every record is at or after a negative start";
    // Names are compared with case, so "a" does not find "A".
    EXPECT_EQ(t.IndexOfName("a"), -1);
    EXPECT_EQ(t.GetByKey(2)->m_strName, "B");
    EXPECT_EQ(t.GetKeyAt(9), -1);
    EXPECT_EQ(t.GetAt(-1), nullptr);

    // The search starts at the index passed in and writes the hit back: from 1 it passes over "B"
    // and stops at record 2. To go on, a caller must step past the hit first, or it would find the
    // same record again.
    int index = 1;
    EXPECT_EQ(t.FindNextByName(&index, "A")->m_nKey, 3);
    EXPECT_EQ(index, 2);
    // A start equal to the size is past the end: the answer is null and the index stays 3. A
    // failed search that starts below the size sets it to -1 instead.
    index = 3;
    EXPECT_EQ(t.FindNextByName(&index, "A"), nullptr);
    EXPECT_EQ(index, 3);

    // The result tells whether a record matched, not whether a name changed, so renaming "B" to
    // "B" succeeds. An empty old name is refused.
    EXPECT_FALSE(t.RenameAll("", "X"));
    EXPECT_TRUE(t.RenameAll("B", "B"));
    EXPECT_TRUE(t.RenameAll("A", "Z"));
    EXPECT_EQ(t.IndexOfName("A"), -1);
    EXPECT_EQ(t.GetAt(2)->m_strName, "Z");

    // The insertion moves the later records up, giving Z, M, B, Z. Index 4 is then one past the
    // last record, and SetAt refuses it rather than appending.
    t.InsertAt(1, Rec("M", 9));
    EXPECT_EQ(t.GetAt(1)->m_strName, "M");
    EXPECT_TRUE(t.SetAt(1, Rec("N", 8)));
    EXPECT_FALSE(t.SetAt(4, Rec("N", 8)));
    EXPECT_EQ(t.GetAt(1)->m_nKey, 8);
}

TEST(ConfigTable, LookupsThatFindNothingAndChangesOutOfRange)
{
    CTestTable t;
    t.Add(Rec("A", 1));
    t.Add(Rec("B", 2));
    int index = 0;
    EXPECT_EQ(t.FindNextByName(&index, "C"), nullptr);
    EXPECT_EQ(index, -1) << "a search below the size that finds nothing gives -1";
    EXPECT_EQ(t.GetByKey(3), nullptr);
    EXPECT_EQ(t.IndexOfKey(3), -1);
    EXPECT_EQ(t.FindByName("a"), nullptr);
    EXPECT_FALSE(t.RenameAll("C", "D")) << "no record had the old name";

    // With two records the valid indexes are 0 and 1; 2 and -1 lie just outside on either side and
    // must leave the table as it is.
    t.RemoveAndDelete(2);
    t.RemoveAndDelete(-1);
    ASSERT_EQ(t.GetSize(), 2);
    EXPECT_EQ(t.GetAt(1)->m_strName, "B");

    CSystemConfigTable unset;
    EXPECT_EQ(unset.Add(CRouterSerialConfigRec("X", 1)), -1) << "no element type, no record to make";
    EXPECT_EQ(unset.GetSize(), 0);
}

TEST(ConfigTable, RemoveByNameMarksOrDeletes)
{
    CTestTable t;
    for (const char* n : { "A", "B", "A", "A" })
        t.Add(Rec(n, 0));
    // With false the matches stay in the table, marked and with their names emptied, so the size
    // remains 4 and indexes held elsewhere still fit.
    t.RemoveByName("A", false);
    EXPECT_EQ(t.GetSize(), 4);
    EXPECT_TRUE(t.GetAt(0)->IsDeleted());
    EXPECT_EQ(t.GetAt(3)->m_strName, "");

    t.RemoveByName("", true); // hits every marked record, whose name is now empty
    EXPECT_EQ(t.GetSize(), 1);
    EXPECT_EQ(t.GetAt(0)->m_strName, "B");
}

TEST(ConfigTable, PurgeDeletedTakesOnlyMarkedRecords)
{
    CTestTable t;
    for (const char* n : { "A", "", "B" })
        t.Add(Rec(n, 0));
    // Marking "A" empties its name, so two nameless records now stand side by side and only the
    // mark tells them apart. A purge that went by the name would take both.
    t.RemoveByName("A", false);
    t.PurgeDeleted();
    ASSERT_EQ(t.GetSize(), 2) << "a record without a name but without the mark stays";
    EXPECT_EQ(t.GetAt(0)->m_strName, "");
    EXPECT_FALSE(t.GetAt(0)->IsDeleted());
    EXPECT_EQ(t.GetAt(1)->m_strName, "B");
}

TEST(ConfigTable, TypedAssignmentNeverCopiesMarkOrAux)
{
    CTestTable t;
    // The key is set along with the mark and the auxiliary value, to show that the copy made by
    // Add does carry the ordinary fields: 4 arrives, while the mark and the 9 do not.
    CTestRecord r = Rec("A", 4);
    r.m_bDeleted = 1;
    r.m_nAux1 = 9;
    t.Add(r);
    EXPECT_FALSE(t.GetAt(0)->IsDeleted());
    EXPECT_EQ(t.GetAt(0)->m_nAux1, 0);
    EXPECT_EQ(t.GetAt(0)->m_nKey, 4);
}

TEST(ConfigTable, ReadSectionGrammar)
{
    CTestContext ctx;
    CTestTable t;
    t.Add(Rec("OLD", 1));
    bool error = false;
    // Comments and blank lines are passed over. " #not a comment" begins with a blank, so it goes
    // to the record, which rejects it. "XVersion_7" is no record and leaves the version at 2. The
    // "[NEXT]" line ends the section and comes back trimmed, so "THREE,3" is not reached.
    const std::string body = "# comment\r\n"
                             "\r\n"
                             "   \n"
                             "Version_2\r\n"
                             "ONE,1\r\n"
                             " #not a comment\r\n"
                             "XVersion_7\r\n"
                             "TWO,2\n"
                             "[NEXT]  \r\n"
                             "THREE,3\r\n";
    EXPECT_EQ(ReadInto(t, body, &error), "[NEXT]");
    // A rejected line sets the flag but does not stop the reading: "TWO,2" comes after it and is
    // still stored.
    EXPECT_TRUE(error);
    ASSERT_EQ(t.GetSize(), 2);
    auto* one = t.GetAtAs<CTestRecord>(0);
    auto* two = t.GetAtAs<CTestRecord>(1);
    // Lines are split at the line feed alone, so the carriage return is still part of what the
    // record gets.
    EXPECT_EQ(one->m_strRaw, "ONE,1\r");
    EXPECT_EQ(one->m_nIndexSeen, 0);
    // The index handed to the parser is the number of records kept so far; the rejected line
    // between the two does not use one up.
    EXPECT_EQ(two->m_nIndexSeen, 1);
    EXPECT_EQ(one->m_nVersionSeen, 2);
    EXPECT_EQ(two->m_nVersionSeen, 2);
    ASSERT_EQ(ctx.messages.m_shown.size(), 1u);
    EXPECT_EQ(ctx.messages.m_shown[0].text,
        "Error parsing configuration file.\nSection: [TEST_START]\nLine:  #not a comment\r");
    EXPECT_EQ(ctx.messages.m_shown[0].style, kMsgOk);
}

namespace {

// A record whose parser answers 2, which is true but not TRUE, for a line beginning "TWO".
class CTwoRecord : public CTestRecord {
public:
    int ParseLine(std::string_view line, int recordIndex, int version) override
    {
        return line.substr(0, 3) == "TWO" ? 2 : CTestRecord::ParseLine(line, recordIndex, version);
    }
    // Takes the derived type and passes it to the base, which is enough because this class adds no
    // fields.
    void Assign(const CTwoRecord& src) { CTestRecord::Assign(src); }
};

class CTwoTable : public CKindTable {
public:
    CTwoTable() { SetElementType(0); }

protected:
    const CRecordKind* Kind(int id) const override
    {
        // Static, so the pointer returned stays valid after the call and the tables of this class
        // share one kind.
        static const CRecordKind kind = KindOf<CTwoRecord>();
        return id == 0 ? &kind : nullptr;
    }
};

} // namespace

TEST(ConfigTable, OnlyAParseResultOfExactlyTrueKeepsTheLine)
{
    CTestContext ctx;
    CTwoTable t;
    // "TWO,1" gets the answer 2 and is dropped with a message; "A,1" then becomes record 0. A
    // plain test for non-zero would have kept both.
    const std::string body = "TWO,1\nA,1\n";
    const char* cursor = body.c_str();
    bool error = false;
    EXPECT_EQ(t.ReadSection(&cursor, &error), "");
    EXPECT_TRUE(error);
    ASSERT_EQ(t.GetSize(), 1);
    EXPECT_EQ(t.GetAtAs<CTestRecord>(0)->m_nIndexSeen, 0) << "the rejected line is not counted";
    EXPECT_EQ(ctx.messages.Texts(),
        std::vector<std::string> { "Error parsing configuration file.\nSection: [TEST_START]\nLine: TWO,1" });
}

// A line holding "Version_" anywhere is never a record; it sets the version only when, trimmed,
// it begins with "Version_" and a number follows.
TEST(ConfigTable, VersionLines)
{
    struct Case {
        const char* line;
        int version; // seen by the record after it, the one before it having seen 2
    };
    const Case cases[] = {
        { "Version_5", 5 },
        { "   Version_3  \r", 3 },
        { "\tVersion_4", 4 },
        { "Version_x", 2 },
        { "Version_", 2 },
        { "XVersion_7", 2 },
        { "NAME,1 Version_9", 2 },
        { "Version_-1", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CTestContext ctx;
        CTestTable t;
        bool error = false;
        // The tested line sits between two good records. Were it taken for a record, the size
        // would be 3, which matters for "NAME,1 Version_9", as its start looks like one.
        ReadInto(t, std::string("Version_2\nA,1\n") + c.line + "\nB,2\n", &error);
        EXPECT_FALSE(error);
        ASSERT_EQ(t.GetSize(), 2);
        EXPECT_EQ(t.GetAtAs<CTestRecord>(0)->m_nVersionSeen, 2);
        EXPECT_EQ(t.GetAtAs<CTestRecord>(1)->m_nVersionSeen, c.version);
        EXPECT_EQ(t.GetAtAs<CTestRecord>(1)->m_nIndexSeen, 1);
    }
}

TEST(ConfigTable, ReadSectionEdges)
{
    CTestContext ctx;
    CTestTable t;
    t.Add(Rec("OLD", 1));
    bool error = false;
    // The old record goes even though the section has no lines: reading replaces the content and
    // does not add to it.
    EXPECT_EQ(ReadInto(t, "[B]\r\n", &error), "[B]");
    EXPECT_EQ(t.GetSize(), 0) << "an empty body empties the table";

    EXPECT_EQ(ReadInto(t, "LAST,5", &error), "") << "no final line feed";
    ASSERT_EQ(t.GetSize(), 1);
    EXPECT_EQ(t.GetAt(0)->m_nKey, 5);

    // A line in braces ends a section just as one in brackets does, so "B,2" stays unread. The
    // same flag served the three reads, and none of them set it.
    EXPECT_EQ(ReadInto(t, "A,1\n{OUTPUTS}\nB,2\n", &error), "{OUTPUTS}");
    EXPECT_EQ(t.GetSize(), 1);
    EXPECT_FALSE(error);
}

TEST(ConfigTable, RejectedLineIsQuotedUpToTheLongestLineOfTheFormat)
{
    const std::string prefix = "Error parsing configuration file.\nSection: [TEST_START]\nLine: ";
    // A line that the record rejects (no number after the name) or reads (the rest ignored), of
    // any length: a file of megabytes without a line feed reads as one such line.
    struct Case {
        const char* what;
        std::string line;
        std::string quoted; // "" when the record reads the line
    };
    const std::string longest(CConfigTable::kMaxQuotedLine, 'x');
    // 1 << 20 is 1048576 characters, far beyond what a message may quote.
    const std::string megabyte(1 << 20, 'x');
    const Case cases[] = {
        { "rejected, as long as a line may be", longest, longest },
        { "rejected, one character longer", longest + "y", longest },
        { "rejected, a megabyte ending in a carriage return", megabyte + "\r", longest },
        { "read, a megabyte after its fields", "NAME,7," + megabyte + "\r", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext ctx;
        CTestTable t;
        bool error = false;
        // The good line before and the header after show that a huge line disturbs neither the
        // records already read nor the finding of the section's end.
        EXPECT_EQ(ReadInto(t, "GOOD,1\n" + c.line + "\n[NEXT]\n", &error), "[NEXT]");
        // An empty quotation means the record accepts the line, so this branch expects no message
        // and a second record; the other expects one message and only "GOOD" in the table.
        if (c.quoted.empty()) {
            EXPECT_TRUE(ctx.messages.m_shown.empty());
            ASSERT_EQ(t.GetSize(), 2);
            EXPECT_EQ(t.GetAtAs<CTestRecord>(1)->m_strRaw, c.line) << "the record reads the whole line";
        } else {
            const std::vector<std::string> texts = ctx.messages.Texts();
            ASSERT_EQ(texts.size(), 1u);
            ASSERT_EQ(texts[0].size(), prefix.size() + c.quoted.size()); // before a megabyte is printed
            EXPECT_EQ(texts[0], prefix + c.quoted);
            EXPECT_EQ(t.GetSize(), 1);
            EXPECT_TRUE(error);
        }
    }
}

TEST(ConfigTable, WriteSectionFrame)
{
    CTestTable t;
    t.Add(Rec("A", 1));
    CTextWriter out;
    t.WriteSection(out);
    // The header stands between two "#" lines and a blank line closes the section. The name is
    // padded to eight characters, so "A" is followed by seven blanks before the comma.
    EXPECT_EQ(out.Bytes(), "#\r\n[TEST_START]\r\n#\r\nA       ,1\r\n\r\n");
}

TEST(ConfigTable, ArchiveRoundTripAndBrokenCounts)
{
    CTestTable t;
    t.Add(Rec("A", 1));
    t.Add(Rec("B", 2));
    std::vector<uint8_t> bytes;
    // An archive made from a pointer to the bytes stores into them; one made from the bytes
    // themselves, as below, loads.
    CArchive out(&bytes);
    t.Serialize(out);
    EXPECT_EQ(bytes[0], 2);

    CTestTable back;
    CArchive in(bytes);
    back.Serialize(in);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAt(1)->m_strName, "B");

    // The count reads, low byte first, as 0x7FFFFFFF, and the type as 0, with no record data
    // behind them. Loading has to end in an exception instead of believing the count.
    std::vector<uint8_t> huge = { 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0 };
    CArchive bad(huge);
    EXPECT_THROW(back.Serialize(bad), CArchiveException);
}

// Storing writes the count, the element type id and the records; loading empties the table
// first.
TEST(ConfigTable, ArchiveIsCountTypeAndRecordsAndLoadingReplaces)
{
    CTestTable t;
    t.Add(Rec("X", 2));
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    t.Serialize(out);
    // Count 1, type 0, then the record: name, key 2, deleted mark, rectangle, both aux values.
    std::vector<uint8_t> expected = { 1, 0, 0, 0, 0, 0, 0, 0, 1, 'X' };
    // The eight words are the key, the mark, four for the rectangle and two auxiliary values. Each
    // is laid out low byte first, so key 2 becomes 2, 0, 0, 0.
    for (const int32_t word : { 2, 0, 0, 0, 0, 0, 0, 0 })
        for (int i = 0; i < 4; ++i)
            expected.push_back(uint8_t(uint32_t(word) >> (8 * i)));
    EXPECT_EQ(bytes, expected);

    // Two old records against one stored: appending would give three, and overwriting in place
    // would leave the second behind.
    CTestTable back;
    back.Add(Rec("OLD", 7));
    back.Add(Rec("OLD", 8));
    CArchive in(bytes);
    back.Serialize(in);
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAt(0)->m_strName, "X");
    EXPECT_EQ(back.GetAt(0)->m_nKey, 2);

    CSystemConfigTable ports(kSectionRouterSerialConfig);
    ports.Add(CRouterSerialConfigRec("VLM_RQLS", -1));
    std::vector<uint8_t> portBytes;
    CArchive portsOut(&portBytes);
    ports.Serialize(portsOut);
    ASSERT_GE(portBytes.size(), 8u);
    // Only the first eight bytes are compared, the count and the type. The three zeros after the
    // type hold as long as its id fits in one byte.
    EXPECT_EQ(std::vector<uint8_t>(portBytes.begin(), portBytes.begin() + 8),
        (std::vector<uint8_t> { 1, 0, 0, 0, uint8_t(kSectionRouterSerialConfig), 0, 0, 0 }));
}

namespace {

// Copies a table holding a live and a marked record with the kind's own Assign; the size of
// the copy and its element type.
template <class Table> std::pair<int, int> CopyOfLiveAndMarked(int elementType)
{
    // The source is given an element type so that CreateElement has a kind to make; the copy gets
    // none, so the type it returns can only have come from Assign.
    Table table(elementType);
    for (const char* name : { "LIVE", "GONE" }) {
        std::unique_ptr<CConfigRecord> r(table.CreateElement());
        r->m_strName = name;
        // The table keeps a record of its own, since r is destroyed at the end of each round.
        table.Add(*r);
    }
    table.RemoveByName("GONE", false);
    Table copy;
    copy.Assign(table);
    return { copy.GetSize(), copy.GetElementType() };
}

} // namespace

// Only the main file's tables leave marked records out of a copy; the settings, router
// database and subsection tables copy every record.
TEST(ConfigTable, OnlyTheMainFileTablesDropMarkedRecordsWhenCopied)
{
    EXPECT_EQ(CopyOfLiveAndMarked<CSystemConfigTable>(kSectionRouterSerialConfig),
        std::make_pair(1, int(kSectionRouterSerialConfig)));
    EXPECT_EQ(CopyOfLiveAndMarked<CIniTable>(0), std::make_pair(2, 0));
    EXPECT_EQ(CopyOfLiveAndMarked<CRouterDataTable>(CRouterDataTable::kLevels),
        std::make_pair(2, int(CRouterDataTable::kLevels)));
    EXPECT_EQ(CopyOfLiveAndMarked<CSubsectionTable>(CSubsectionTable::kMisc),
        std::make_pair(2, int(CSubsectionTable::kMisc)));
}

// Editors compare a working copy with its table only to decide whether to mark the document:
// the comparison sees the base fields of the records both tables hold, not the counts and not
// the section's own fields.
TEST(ConfigTable, WorkingCopyComparisonSeesBaseFieldsOverTheShorterCount)
{
    CSystemConfigTable table(kSectionRouterSerialConfig);
    for (const char* name : { "A", "B", "C" })
        table.Add(CRouterSerialConfigRec(name, -1));

    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*change)(CSystemConfigTable& copy);
        bool equal;
    };
    const Case cases[] = {
        { "unchanged", [](CSystemConfigTable&) {}, true },
        { "last record missing", [](CSystemConfigTable& c) { c.RemoveAndDelete(2); }, true },
        { "a record added", [](CSystemConfigTable& c) { c.Add(CRouterSerialConfigRec("D", -1)); }, true },
        { "section field changed",
            [](CSystemConfigTable& c) { c.GetAtAs<CRouterSerialConfigRec>(1)->SetPortIndex(3); }, true },
        { "deleted mark set", [](CSystemConfigTable& c) { c.GetAt(1)->m_bDeleted = 1; }, true },
        { "name changed", [](CSystemConfigTable& c) { c.GetAt(1)->m_strName = "X"; }, false },
        { "key changed", [](CSystemConfigTable& c) { c.GetAt(0)->m_nKey = 1; }, false },
        { "auxiliary value changed", [](CSystemConfigTable& c) { c.GetAt(2)->m_nAux1 = 1; }, false },
        { "first record missing", [](CSystemConfigTable& c) { c.RemoveAndDelete(0); }, false },
    };
    // Each change is made on a new copy, so the cases do not add up. Removing record 2 leaves A
    // and B facing A and B, which is equal; removing record 0 puts B against A, which is not. Both
    // directions are tried because either table may be the shorter.
    for (const Case& c : cases) {
        CSystemConfigTable copy;
        copy.Assign(table);
        c.change(copy);
        EXPECT_EQ(table.IsEqual(copy), c.equal) << c.what;
        EXPECT_EQ(copy.IsEqual(table), c.equal) << c.what;
    }

    CSystemConfigTable otherType(kSectionMiscRelay);
    otherType.Assign(table);
    EXPECT_TRUE(otherType.IsEqual(table)) << "Assign takes the source's element type";
    CSystemConfigTable empty(kSectionMiscRelay);
    EXPECT_FALSE(empty.IsEqual(table)) << "different element types";
    EXPECT_TRUE(CSystemConfigTable(kSectionRouterSerialConfig).IsEqual(table)) << "no records to compare";

    // Marking keeps the count; the copy leaves the marked records out.
    table.RemoveByName("B", false);
    EXPECT_EQ(table.GetSize(), 3);
    CSystemConfigTable copy;
    copy.Assign(table);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy.GetAt(1)->m_strName, "C");
}
