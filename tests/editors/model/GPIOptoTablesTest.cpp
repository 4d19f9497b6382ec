/*
 * Works through an editing session on the GPI inputs: rows are read from the records, a working
 * copy of the relay table follows the opto cells, and Commit writes rows and claims back together.
 * ChangeOpto is called for each edited opto cell before Commit, since that is where the claims
 * move, and the document's own table stays as it is until Commit.
 */
#include "editors/model/GPIOptoTables.h"

#include <gtest/gtest.h>

#include "config/GPIRec.h"
#include "editors/model/EditorConfig.h"

namespace {

using Row = CGPIOptoTables::Row;

std::vector<std::string> Lines(const CSystemConfigTable& table)
{
    std::vector<std::string> lines;
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* r = table.GetAtAs<CGPIRec>(i);
        lines.push_back(
            r->GetNumberText() + "|" + r->m_strFunction + "|" + r->GetValueText() + "|" + r->m_strType);
    }
    return lines;
}

using Lines_ = std::vector<std::string>;

} // namespace

TEST(GPIOptoTables, RowsShowTheRecords)
{
    CEditorConfig c(kRelaySections);
    const auto first = CGPIOptoTables::RowOf(c.config, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->opto, "11");
    EXPECT_EQ(first->function, "TAKE");
    EXPECT_EQ(first->value, "0");
    EXPECT_EQ(first->type, "LATCH");
    EXPECT_EQ(CGPIOptoTables::RowOf(c.config, 1)->value, "2");
    EXPECT_FALSE(CGPIOptoTables::RowOf(c.config, 2));
}

TEST(GPIOptoTables, OptoCellsMoveTheirClaimsInTheWorkingCopy)
{
    CEditorConfig c(kRelaySections);
    CGPIOptoTables tables;
    tables.Load(c.doc.m_relays);
    tables.ChangeOpto("11", "17");
    // Cells number the optos from 1 and IsOptoUsed from 0, so opto 11 is index 10 and 17 is index
    // 16.
    EXPECT_FALSE(tables.m_relays.IsOptoUsed(10));
    EXPECT_TRUE(tables.m_relays.IsOptoUsed(16));
    tables.ChangeOpto("", "12"); // taken by the other row: nothing happens
    EXPECT_TRUE(tables.m_relays.IsOptoUsed(11));
    tables.ChangeOpto("17", "");
    EXPECT_FALSE(tables.m_relays.IsOptoUsed(16));
    EXPECT_TRUE(c.OptoUsed(11)) << "the document's table changes only on OK";
}

TEST(GPIOptoTables, OkKeepsTheRowsWithAnOpto)
{
    CEditorConfig c(kRelaySections);
    CGPIOptoTables tables;
    tables.Load(c.doc.m_relays);
    tables.ChangeOpto("11", "");
    tables.ChangeOpto("", "18");
    // Only an opto decides whether a row is kept: the first row and the empty third one go, and
    // the last stays although its type is empty.
    const std::vector<Row> rows
        = { { "", "TAKE", "0", "LATCH" }, { "12", "MACRO", "2", "PULSE" }, {}, { "18", "PREROLL", "5", "" } };
    tables.Commit(rows, c.config, c.doc);
    EXPECT_EQ(Lines(c.Table(kSectionGPI)), (Lines_ { "12|MACRO|2|PULSE", "18|PREROLL|5|" }));
    EXPECT_FALSE(c.OptoUsed(11));
    EXPECT_TRUE(c.OptoUsed(18));
    EXPECT_TRUE(c.doc.IsModified());
}

TEST(GPIOptoTables, RecordsPastTheRowsGiveBackTheirOptos)
{
    CEditorConfig c(kRelaySections);
    CSystemConfigTable& gpi = c.Table(kSectionGPI);
    // Seven records join the two from the sections, which makes nine, one more than the dialog's
    // eight rows. Optos 1 and 2 are claimed after the hardware type is changed from the
    // kTypeAllRelays that CEditorConfig sets.
    for (int opto : { 17, 18, 19, 20, 21, 1, 2 }) {
        if (opto < 17)
            c.doc.m_relays.ApplyHardwareType(CRelayTable::kTypeAllEither);
        ASSERT_TRUE(c.doc.m_relays.ClaimOpto(opto)) << opto;
        gpi.Add(CGPIRec(opto, "TAKE", 0, "LATCH"));
    }
    ASSERT_EQ(gpi.GetSize(), 9);
    CGPIOptoTables tables;
    tables.Load(c.doc.m_relays);
    std::vector<Row> rows;
    for (int r = 0; r < CGPIOptoTables::kRowCount; ++r)
        rows.push_back(*CGPIOptoTables::RowOf(c.config, r));
    // The ninth record never reached a row, so Commit itself has to release its opto; otherwise
    // the opto would stay claimed with no record behind it.
    tables.Commit(rows, c.config, c.doc);
    EXPECT_EQ(gpi.GetSize(), 8);
    EXPECT_TRUE(c.OptoUsed(1));
    EXPECT_FALSE(c.OptoUsed(2)) << "the ninth record's opto";
}
