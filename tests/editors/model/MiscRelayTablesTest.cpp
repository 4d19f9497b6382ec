/*
 * Checks the working copy behind the misc relay editor, from loading a configuration to writing it
 * back. The usual path is Load, which fills the tables from the configuration and the document's
 * relay table, then edits to rows or claims, then Commit, which plays the part of OK. Claims
 * changed in between touch only the tables' own m_relays, so the tests look at the document after
 * Commit to see which points were kept, moved or released.
 */
#include "editors/model/MiscRelayTables.h"

#include <gtest/gtest.h>

#include "config/MachCtrlRec.h"
#include "config/MiscRelayRec.h"
#include "editors/model/EditorConfig.h"

namespace {

using Row = CMiscRelayTables::Row;

// Returns all kRowCount rows, blank ones included, so committing the result stands for an OK with
// nothing edited in the grid.
std::vector<Row> RowsOf(const CMiscRelayTables& tables)
{
    std::vector<Row> rows;
    for (int r = 0; r < CMiscRelayTables::kRowCount; ++r)
        rows.push_back(tables.RowOf(r));
    return rows;
}

// Writes each record as name|relay|type. A blank record that only holds its place reads as "||",
// while a record that does not exist adds no line.
std::vector<std::string> Lines(const CSystemConfigTable& table)
{
    std::vector<std::string> lines;
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* r = table.GetAtAs<CMiscRelayRec>(i);
        lines.push_back(r->GetName() + "|" + r->GetRelayText() + "|" + r->GetTypeText());
    }
    return lines;
}

// held is the relay the drop-down has claimed and text is what it shows. The two differ when a
// number was typed, as with held 7 and text "13".
CMiscRelayTables::TakeRelay Take(bool enabled, int held, const std::string& text)
{
    CMiscRelayTables::TakeRelay take;
    take.enabled = enabled;
    take.held = held;
    take.text = text;
    return take;
}

using Lines_ = std::vector<std::string>;

} // namespace

TEST(MiscRelayTables, RowsShowTheRecordsAndOkWritesThemBack)
{
    CEditorConfig c(kRelaySections);
    CMiscRelayTables tables;
    tables.Load(c.config, c.doc.m_relays);
    // The sample has three records, the middle one blank. Row 3 lies past the last record and must
    // still come back as an empty row.
    const std::vector<Row> rows = RowsOf(tables);
    EXPECT_EQ(rows[0].name, "FAN");
    EXPECT_EQ(rows[0].relay, "9");
    EXPECT_EQ(rows[0].type, "LATCH");
    EXPECT_EQ(rows[1].relay, "");
    EXPECT_EQ(rows[2].type, "PULSE");
    EXPECT_EQ(rows[3].name, "");

    // Nothing was edited, yet Commit marks the document modified. The blank second record survives
    // because LAMP after it is in use.
    tables.Commit(rows, Take(true, 7, "7"), c.config, c.doc);
    EXPECT_EQ(Lines(c.Table(kSectionMiscRelay)), (Lines_ { "FAN|9|LATCH", "||", "LAMP|10|PULSE" }));
    EXPECT_TRUE(c.RelayUsed(9));
    EXPECT_TRUE(c.RelayUsed(7));
    EXPECT_TRUE(c.doc.IsModified());
}

TEST(MiscRelayTables, RowsUpToTheLastUsedOneBecomeRecords)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        Lines_ records;
    };
    // A row counts as used when it has a name or a relay. In the first case E in row 4 forces five
    // records, the three empty rows between being written as "||"; a lone PULSE in row 1 leaves
    // just the record for A. Type texts must match in letter case too, so "latch" is stored as no
    // type.
    const Case cases[] = {
        { "a gap keeps the function numbers", { { "A", "", "LATCH" }, {}, {}, {}, { "E", "", "" } },
            { "A||LATCH", "||", "||", "||", "E||" } },
        { "a relay alone uses its row", { {}, { "", "2", "" } }, { "||", "|2|" } },
        { "a type alone does not", { { "A", "", "" }, { "", "", "PULSE" } }, { "A||" } },
        { "nothing", { {}, {} }, {} },
        { "other type texts are none", { { "A", "", "latch" } }, { "A||" } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CEditorConfig c(kRelaySections);
        CMiscRelayTables tables;
        tables.Load(c.config, c.doc.m_relays);
        tables.Commit(k.rows, Take(true, 7, "7"), c.config, c.doc);
        EXPECT_EQ(Lines(c.Table(kSectionMiscRelay)), k.records);
    }
}

TEST(MiscRelayTables, ChangingARowsRelayMovesItsClaim)
{
    CEditorConfig c(kRelaySections);
    CMiscRelayTables tables;
    tables.Load(c.config, c.doc.m_relays);
    // The old claim is given up even when the new number is refused: 9 becomes free although 4
    // cannot be had, and the row is left with -1, no relay.
    int held = tables.ChangeRelay(9, "4"); // 4 is the VTR's: not claimed
    EXPECT_EQ(held, -1);
    // IsRelayUsed takes a zero-based index, so 8 asks about relay 9. ChangeRelay and the fixture's
    // RelayUsed take the relay number itself.
    EXPECT_FALSE(tables.m_relays.IsRelayUsed(8));
    EXPECT_EQ(tables.ChangeRelay(held, "12"), -1) << "12 is a GPI opto";
    held = tables.ChangeRelay(held, "13");
    EXPECT_EQ(held, 13);
    held = tables.ChangeRelay(held, "14");
    EXPECT_EQ(held, 14);
    // Going from 13 to 14 must free index 12 and take index 13; a row holds one claim at a time.
    EXPECT_FALSE(tables.m_relays.IsRelayUsed(12));
    EXPECT_TRUE(tables.m_relays.IsRelayUsed(13));
    EXPECT_EQ(tables.ChangeRelay(held, ""), -1);
    EXPECT_FALSE(tables.m_relays.IsRelayUsed(13));
    EXPECT_TRUE(c.RelayUsed(9)) << "the document's table changes only on OK";
}

// Records the rows cannot show are dropped by OK, and their relays with them.
TEST(MiscRelayTables, RecordsPastTheRowsGiveBackTheirRelays)
{
    CEditorConfig c(kRelaySections);
    CSystemConfigTable& misc = c.Table(kSectionMiscRelay);
    // Fills the table to exactly kRowCount records, so that LATE becomes the first one without a
    // row.
    while (misc.GetSize() < CMiscRelayTables::kRowCount)
        misc.Add(CMiscRelayRec("X", -1, ""));
    // The claim is made in the document's own table before Load, so the check on relay 16 at the
    // end sees a real release.
    ASSERT_TRUE(c.doc.m_relays.ClaimRelay(16));
    misc.Add(CMiscRelayRec("LATE", 16, "LATCH"));
    CMiscRelayTables tables;
    tables.Load(c.config, c.doc.m_relays);
    tables.Commit(RowsOf(tables), Take(true, 7, "7"), c.config, c.doc);
    EXPECT_EQ(misc.GetSize(), CMiscRelayTables::kRowCount);
    EXPECT_FALSE(c.RelayUsed(16));
    EXPECT_TRUE(c.RelayUsed(9));
}

TEST(MiscRelayTables, TakeRelayOnOk)
{
    struct Case {
        const char* what;
        bool enabled;
        int held; // the drop-down's claim (7 is the file's)
        const char* text;
        int stored; // slot 0 of "TAKE RLY"; -2: no record
        std::vector<int> used;
        std::vector<int> free;
    };
    // Relay 7 is released whenever the text no longer names it, and a new number is stored only if
    // that relay is free: "13" is claimed, while "9" belongs to FAN, so -1 is stored and 9 stays
    // used. Unusable or empty text keeps the record with relay -1; only the disabled case removes
    // it.
    const Case cases[] = {
        { "kept", true, 7, "7", 7, { 7 }, {} },
        { "typed free relay is claimed", true, 7, "13", 13, { 13 }, { 7 } },
        { "typed relay in use is not stored", true, 7, "9", -1, { 9 }, { 7 } },
        { "typed text without a number", true, 7, "x", -1, {}, { 7 } },
        { "typed number off the card", true, 7, "22", -1, {}, { 7 } },
        { "emptied", true, 7, "", -1, {}, { 7 } },
        { "disabled: the record goes with its points", false, -1, "", -2, {}, { 7 } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CEditorConfig c(kRelaySections);
        CMiscRelayTables tables;
        tables.Load(c.config, c.doc.m_relays);
        if (!k.enabled)
            tables.m_relays.FreeRelay(7); // unchecking the box gave it up
        tables.Commit(RowsOf(tables), Take(k.enabled, k.held, k.text), c.config, c.doc);
        const CMachCtrlRec* take = CMiscRelayTables::FindTakeRelay(c.config);
        if (k.stored == -2) {
            EXPECT_EQ(take, nullptr);
        } else {
            ASSERT_NE(take, nullptr);
            EXPECT_EQ(take->m_slots[0].relay, k.stored);
        }
        for (int n : k.used)
            EXPECT_TRUE(c.RelayUsed(n)) << n;
        for (int n : k.free)
            EXPECT_FALSE(c.RelayUsed(n)) << n;
        // The sample's machine control table holds one other record beside the take relay, and it
        // must survive in both outcomes.
        EXPECT_EQ(c.Table(kSectionMachCtrl).GetSize(), k.stored == -2 ? 1 : 2);
    }
}

TEST(MiscRelayTables, EnablingTheTakeRelayAddsItsRecord)
{
    // The section is empty, so Commit has to create the take relay record itself, even with no
    // relay chosen.
    CEditorConfig c("[MACHINE_CONTROL_DEFINITIONS_START]\n");
    CMiscRelayTables tables;
    tables.Load(c.config, c.doc.m_relays);
    tables.Commit({}, Take(true, -1, ""), c.config, c.doc);
    const CMachCtrlRec* take = CMiscRelayTables::FindTakeRelay(c.config);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->GetMachineTypeText(), "TAKE_RLY");
    EXPECT_EQ(take->m_slots[0].relay, -1);
    EXPECT_TRUE(take->IsNonDefault());
}

// Removing the take relay records frees every point they hold, except a take relay that the
// drop-down gave up and the grid has taken since.
TEST(MiscRelayTables, DisablingFreesThePointsOfEveryTakeRelayRecord)
{
    CEditorConfig c(kRelaySections);
    CMachCtrlRec second;
    second.SetName("TAKE RLY");
    second.SetMachineTypeText("TAKE_RLY");
    // One point is a relay in slot 0 and the other an opto in slot 1, so freeing only the first
    // slot or only relays would fail the test.
    second.m_slots[0].relay = 15;
    second.m_slots[1].opto = 19;
    ASSERT_TRUE(c.doc.m_relays.ClaimRelay(15));
    ASSERT_TRUE(c.doc.m_relays.ClaimOpto(19));
    c.Table(kSectionMachCtrl).Add(second);

    CMiscRelayTables tables;
    tables.Load(c.config, c.doc.m_relays);
    // This must come before ChangeRelay below: while 7 is still claimed, the row would be refused
    // and get -1.
    tables.m_relays.FreeRelay(7);
    std::vector<Row> rows = RowsOf(tables);
    rows[1].relay = std::to_string(tables.ChangeRelay(-1, "7")); // the freed relay, chosen again
    tables.Commit(rows, Take(false, -1, ""), c.config, c.doc);
    EXPECT_EQ(CMiscRelayTables::FindTakeRelay(c.config), nullptr);
    // The removed record named 7 too, but row 1 holds it now. Relay 15 and opto 19 have no other
    // holder and are released.
    EXPECT_TRUE(c.RelayUsed(7));
    EXPECT_FALSE(c.RelayUsed(15));
    EXPECT_FALSE(c.OptoUsed(19));
}
