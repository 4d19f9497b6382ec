// The router sources editors' working copies, without a user interface.
#include "editors/model/RouterSourceTables.h"

#include <gtest/gtest.h>

#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/TextWriter.h"
#include "editors/model/SrcNameRange.h"

namespace {

CRouterSrcRec Source(const std::string& name, const std::string& shortName, int level1, int level3)
{
    CRouterSrcRec source;
    source.SetName(name);
    source.SetShortName(shortName);
    source.m_nLevels[0] = level1;
    source.m_nLevels[2] = level3;
    return source;
}

} // namespace

TEST(RouterSourceTables, ReplicateNumbersTheCopiesAndTheirInputs)
{
    struct Case {
        bool assignLevels;
        int level1OfLastCopy;
        int level2OfLastCopy;
    };
    for (const Case c : { Case { true, 13, -1 }, Case { false, -1, -1 } }) {
        CRouterSourceTables tables;
        tables.m_sources.Add(Source("CAM01", "C01", 10, -1));
        tables.m_attrs.Add(CRouterSrcAttrRec("CAM01", 1, "MONO", -3, 15, 8));
        CSrcNameRange range;
        ASSERT_TRUE(range.Set("CAM01", "C01"));
        const std::vector<int> added = tables.Replicate(0, range, 3, c.assignLevels);
        ASSERT_EQ(added, (std::vector<int> { 1, 2, 3 }));
        const CRouterSrcRec* last = tables.Source(3);
        EXPECT_EQ(last->GetName(), "CAM04");
        EXPECT_EQ(last->GetShortName(), "C04");
        EXPECT_EQ(last->m_nLevels[0], c.level1OfLastCopy);
        EXPECT_EQ(last->m_nLevels[1], c.level2OfLastCopy);
        const auto* attrs = tables.m_attrs.FindByNameAs<CRouterSrcAttrRec>("CAM04");
        ASSERT_NE(attrs, nullptr);
        EXPECT_EQ(attrs->m_nLevelDb, -3);
    }
}

// A level column holds four digits: a copy whose input would go past 9999 has no input on
// that level, so that its saved line is read back with the others.
TEST(RouterSourceTables, ReplicatedInputsStopAtTheLargestTheFileHolds)
{
    CRouterSourceTables tables;
    tables.m_sources.Add(Source("CAM01", "C01", 9998, 5));
    CSrcNameRange range;
    ASSERT_TRUE(range.Set("CAM01", "C01"));
    ASSERT_EQ(tables.Replicate(0, range, 3, true).size(), 3u);
    const int level1[] = { 9999, -1, -1 };
    const int level3[] = { 6, 7, 8 };
    for (int k = 0; k < 3; ++k) {
        CRouterSrcRec copy = *tables.Source(k + 1);
        EXPECT_EQ(copy.m_nLevels[0], level1[k]) << k;
        EXPECT_EQ(copy.m_nLevels[2], level3[k]) << k;
        CTextWriter out;
        copy.WriteRecord(out);
        CRouterSrcRec read;
        EXPECT_EQ(read.ParseLine(out.Bytes(), 0, 0), 1) << out.Bytes();
        EXPECT_EQ(read.m_nLevels, copy.m_nLevels) << k;
    }
}

// Copy k takes the source's input plus k + 1 on each level where that first copy's input is not
// -1: an input 0 counts up like any other, a negative one (read from a file) counts on past -1,
// an unset level and an input of -2 give the copies none.
TEST(RouterSourceTables, ReplicatedInputsCountUpFromAnyInputTheSourceHas)
{
    struct Case {
        int input;
        int copies[4];
    };
    const Case cases[] = {
        { 0, { 1, 2, 3, 4 } },
        { -3, { -2, -1, 0, 1 } },
        { -2, { -1, -1, -1, -1 } },
        { -1, { -1, -1, -1, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        CRouterSourceTables tables;
        tables.m_sources.Add(Source("CAM01", "C01", c.input, -1));
        CSrcNameRange range;
        ASSERT_TRUE(range.Set("CAM01", "C01"));
        ASSERT_EQ(tables.Replicate(0, range, 4, true).size(), 4u);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(tables.Source(k + 1)->m_nLevels[0], c.copies[k]) << k;
    }
}

TEST(RouterSourceTables, SortsNamesCaseBlindAndLevelsAsNumbers)
{
    CRouterSourceTables tables;
    tables.m_sources.Add(Source("vtr", "V", 9, 2));
    tables.m_sources.Add(Source("CAM", "c", 10, 2));
    EXPECT_GT(tables.Compare(1, 0, 1), 0); // "vtr" after "CAM"
    EXPECT_GT(tables.Compare(2, 0, 1), 0); // "V" after "c"
    EXPECT_LT(tables.Compare(3, 0, 1), 0); // 9 before 10
    EXPECT_EQ(tables.Compare(5, 0, 1), 0); // equal levels keep their order

    // Letter case does not count, even where the letter codes would order the names otherwise.
    tables.m_sources.Add(Source("alpha", "a", 1, 1));
    tables.m_sources.Add(Source("BETA", "B", 1, 1));
    EXPECT_LT(tables.Compare(1, 2, 3), 0); // "alpha" before "BETA"
    EXPECT_LT(tables.Compare(2, 2, 3), 0); // "a" before "B"
}

// The Properties column sorts by weight: attributes 4, machine control 2, device tally 1, the
// heavier source first.
TEST(RouterSourceTables, SortsByPropertiesTheHeavierSourceFirst)
{
    struct Case {
        const char* name;
        bool attrs[2], machCtrl[2], tally[2]; // of source 0 and source 1
    };
    const Case cases[] = {
        { "AttributesBeforeMachineControl", { true, false }, { false, true }, { false, false } },
        { "MachineControlBeforeTally", { false, false }, { true, false }, { false, true } },
        { "AttributesBeforeMachineControlAndTally", { true, false }, { false, true }, { false, true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRouterSourceTables tables;
        for (int i = 0; i < 2; ++i) {
            const std::string name = i == 0 ? "CAM 1" : "CAM 2";
            tables.m_sources.Add(Source(name, "C", 1, 1));
            if (c.attrs[i])
                tables.m_attrs.Add(CRouterSrcAttrRec(name, 1, "MONO", -3, 15, 8));
            if (c.machCtrl[i])
                tables.m_machCtrl.Add(CMachCtrlRec(name, "C"));
            if (c.tally[i])
                tables.m_tallies.Add(CDeviceTallyRec(name, 3, "LATCH", -1, ""));
        }
        EXPECT_LT(tables.Compare(11, 0, 1), 0);
        EXPECT_GT(tables.Compare(11, 1, 0), 0);
    }
}

// A new short name reaches every machine-control record that bears the source's long name.
TEST(RouterSourceTables, ShortNameReachesEveryMachineControlRecordOfTheSource)
{
    CRouterSourceTables tables;
    tables.m_sources.Add(Source("CAM 1", "C1", 1, -1));
    tables.m_machCtrl.Add(CMachCtrlRec("CAM 1", "C1"));
    tables.m_machCtrl.Add(CMachCtrlRec("VTR 1", "V1"));
    tables.m_machCtrl.Add(CMachCtrlRec("CAM 1", "C1"));
    tables.SetShortName(*tables.Source(0), "CM 1");
    EXPECT_EQ(tables.Source(0)->GetShortName(), "CM 1");
    const char* expected[] = { "CM 1", "V1", "CM 1" };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tables.m_machCtrl.GetAtAs<CMachCtrlRec>(i)->m_strShortName, expected[i]) << i;
}

// Several sources renamed at once: the attributes of each source follow it to its new name,
// whether a new name is an old name given up later in the list, earlier in it, or the names go
// round in a ring. A name another source keeps holds its records, as for a single rename.
TEST(RouterSourceTables, RenamingSeveralAtOnceKeepsEachSourcesRecords)
{
    struct Case {
        const char* name;
        std::vector<std::string> names; // the sources, in table order
        std::vector<std::pair<int, std::string>> renames; // source index, new name, in this order
        std::vector<std::string> attributeNames; // the attributes of sources 0, 1, ... afterwards
    };
    const Case cases[] = {
        { "ChainGivenFirst", { "A", "B" }, { { 0, "B" }, { 1, "C" } }, { "B", "C" } },
        { "ChainGivenLast", { "A", "B" }, { { 1, "C" }, { 0, "B" } }, { "B", "C" } },
        { "Swap", { "A", "B" }, { { 0, "B" }, { 1, "A" } }, { "B", "A" } },
        { "RingOfThree", { "A", "B", "C" }, { { 0, "B" }, { 1, "C" }, { 2, "A" } }, { "B", "C", "A" } },
        { "RingAndAChainIntoIt", { "A", "B", "C" }, { { 0, "B" }, { 1, "C" }, { 2, "B" } },
            { "B", "C", "C" } },
        // D is not renamed and keeps its name: B's records stay as they were, under B.
        { "OntoAKeptName", { "A", "B", "D" }, { { 0, "B" }, { 1, "D" } }, { "B", "B", "D" } },
        { "SwapBesideAKeptName", { "A", "B", "A" }, { { 0, "B" }, { 1, "A" } }, { "A", "B", "A" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRouterSourceTables tables;
        for (size_t i = 0; i < c.names.size(); ++i) {
            tables.m_sources.Add(Source(c.names[i], "S", 1, -1));
            tables.m_attrs.Add(CRouterSrcAttrRec(c.names[i], 1, "MONO", -int(i) - 1, 15, 8));
        }
        std::vector<CRouterSourceTables::CRename> renames;
        for (const auto& [index, name] : c.renames)
            renames.push_back({ tables.Source(index), name });
        tables.RenameSources(renames);
        for (const auto& [index, name] : c.renames)
            EXPECT_EQ(tables.Source(index)->GetName(), name) << index;
        ASSERT_EQ(tables.m_attrs.GetSize(), int(c.names.size()));
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(tables.m_attrs.GetAtAs<CRouterSrcAttrRec>(int(i))->GetName(), c.attributeNames[i]) << i;
    }
}

// The Properties letters: "A" for an attributes record, then "M" for a machine-control record,
// then "T" for a device-tally record, each on its own; the same whether one source's letters are
// asked for or every source's at once.
TEST(RouterSourceTables, PropertiesLettersStandForEachRecordInTurn)
{
    CRouterSourceTables tables;
    std::vector<std::pair<std::string, std::string>> expected; // source name, letters
    for (int mask = 0; mask < 8; ++mask) {
        const std::string name = "SRC" + std::to_string(mask);
        tables.m_sources.Add(Source(name, "S", 1, -1));
        if (mask & 4)
            tables.m_attrs.Add(CRouterSrcAttrRec(name, 1, "MONO", -3, 15, 8));
        if (mask & 2)
            tables.m_machCtrl.Add(CMachCtrlRec(name, "S"));
        if (mask & 1)
            tables.m_tallies.Add(CDeviceTallyRec(name, 3, "LATCH", -1, ""));
        expected.emplace_back(
            name, std::string(mask & 4 ? "A" : "") + (mask & 2 ? "M" : "") + (mask & 1 ? "T" : ""));
    }
    const std::unordered_map<std::string, std::string> all = tables.AllPropertiesTexts();
    for (const auto& [name, letters] : expected) {
        EXPECT_EQ(tables.PropertiesText(name), letters) << name;
        const auto found = all.find(name);
        EXPECT_EQ(found == all.end() ? std::string() : found->second, letters) << name;
    }
}
