// The router-source pass looks sources up by index and renames up by name through indexes it
// builds once; on generated databases and configurations it must answer exactly as the pass
// that scans the tables and the list does: same records, same names, same change list.
#include <gtest/gtest.h>

#include <random>

#include "config/AsciiText.h"
#include "config/NameChanges.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Wraps one random engine, so what a seed produces depends on the order of the draws: adding or
// moving a call changes everything drawn after it. The passes under test must therefore be given
// the same generated objects, not one generator run each.
class Generator {
public:
    explicit Generator(unsigned seed)
        : m_random(seed)
    {
    }

    // Both ends are included, and low must not exceed high.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // Few names and keys, so that names repeat, renames chain and keys collide.
    std::string Name() { return "SRC" + std::string(1, char('A' + Int(0, 25))); }
    // Gives 41 possible keys, so a router table of 42 records or more is certain to repeat one;
    // lookups then have to agree on which record of a key wins.
    int Key() { return Int(0, 40); }

    // Adds 20 to 120 records. The long and short names come from separate draws, so they need not
    // match: SRCA may stand beside CF, the tail of SRCF after substr(2). About a quarter of the
    // levels are -1, the others 0 to 40.
    void FillRouter(CRouterDataFile& router)
    {
        CPhysSrcRec::Levels levels;
        const int count = Int(20, 120);
        for (int i = 0; i < count; ++i) {
            for (auto& level : levels)
                level = Int(0, 3) == 0 ? -1 : Int(0, 40);
            router.m_physSrc.Add(CPhysSrcRec(Name(), Name().substr(2), Key(), levels));
        }
    }

    // Builds the configuration text with its columns padded to fixed widths. The source section
    // and the sections that refer to sources have the same number of lines, but every line draws
    // its own names, so a reference may hit several sources or none.
    std::string Config()
    {
        std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]\n";
        const int count = Int(10, 80);
        for (int i = 0; i < count; ++i) {
            std::string line = ascii::Format("%-8s,%-4s", Name().c_str(), Name().substr(2).c_str());
            // About a third of the sixteen level columns are blank; the rest come from the same 0
            // to 40 range as the router keys, so that they can match records.
            for (int level = 0; level < 16; ++level)
                line += Int(0, 2) == 0 ? std::string(",    ") : ascii::Format(",%-4d", Key());
            // About one line in five gets -1 and about 8 in 100 get 5000, a key that FillRouter
            // never produces, so lookups that fail are covered too. The remaining lines draw a key
            // that may exist. Both index columns receive the same value.
            const int uid = Int(0, 4) == 0 ? -1 : Int(0, 9) == 0 ? 5000 : Key();
            sources += line + ascii::Format(",%-4d,%-4d\n", uid, uid);
        }
        std::string attributes = "[ROUTER_SOURCE_ATTRIBUTES_START]\n";
        std::string buttons = "[PANEL_BUTTON_DEFINITIONS_START]\n";
        std::string pairs = "[KEY_MARRY_SOURCE_DEFINITIONS_START]\n";
        std::string tallies = "[DEVICE_TALLY_DEFINITONS_START]\n";
        std::string assignments = "[QT730_VIDEO_FORMAT_HD1080I]\n{BUTTON_ASSIGNMENTS}\n";
        for (int i = 0; i < count; ++i) {
            attributes += ascii::Format("%-8s,AES ,STEREO  ,000,F  ,N  ,00FF\n", Name().c_str());
            // The remainder keeps the number within its two-character column whatever count is.
            buttons += ascii::Format("%-8s,%-4s,%-2d,Y\n", Name().c_str(), "BT", i % 100);
            pairs += ascii::Format("%-8s,%-8s\n", Name().c_str(), Name().c_str());
            tallies += ascii::Format(
                "%-8s,        ,        ,%-8d,LATCH   ,        \n", Name().c_str(), 1 + i % 8);
            assignments += ascii::Format("%-8s,%-4s,%-2d,Y\n", Name().c_str(), "BA", i % 100);
        }
        return ConfigText(sources + attributes + buttons + pairs + tallies + assignments);
    }

private:
    std::mt19937 m_random;
};

// The size check has to come first: as a fatal assertion it leaves this function before the loop
// could index past the end of a shorter list. It does not end the calling test. The streamed index
// tells which entry differs.
void ExpectSameChanges(const CSrcNameChangeList& indexed, const CSrcNameChangeList& scanned)
{
    ASSERT_EQ(indexed.size(), scanned.size());
    for (size_t i = 0; i < indexed.size(); ++i) {
        EXPECT_EQ(indexed[i].m_nSourceNumber, scanned[i].m_nSourceNumber) << i;
        EXPECT_EQ(indexed[i].m_strNewLong, scanned[i].m_strNewLong) << i;
        EXPECT_EQ(indexed[i].m_strOldLong, scanned[i].m_strOldLong) << i;
        EXPECT_EQ(indexed[i].m_strNewShort, scanned[i].m_strNewShort) << i;
        EXPECT_EQ(indexed[i].m_strOldShort, scanned[i].m_strOldShort) << i;
        EXPECT_EQ(indexed[i].m_nKind, scanned[i].m_nKind) << i;
    }
}

} // namespace

TEST(RouterPassIndex, AnswersAsTheScanningPassOnGeneratedDatabases)
{
    size_t renamed = 0, removed = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        Generator generate(seed);
        CTestContext ctx;
        CDocumentTables tables(ctx.context);
        CRouterDataFile router;
        generate.FillRouter(router);
        const std::string text = generate.Config();

        // Two objects are parsed from the same text because applying the router data changes the
        // configuration; running both passes on one object would give the second an already
        // renamed input.
        CSystemConfigFile indexed, scanned;
        ParseConfig(indexed, text);
        ParseConfig(scanned, text);
        indexed.ApplyRouterData(&router, CSystemConfigFile::Lookup::Indexed);
        scanned.ApplyRouterData(&router, CSystemConfigFile::Lookup::Scan);

        // The change lists show what each pass decided, the written text what it did to the
        // records, including those in the sections that refer to sources.
        ExpectSameChanges(indexed.GetChangeList(), scanned.GetChangeList());
        EXPECT_EQ(WrittenConfig(indexed), WrittenConfig(scanned));
        for (const CSrcNameChange& change : scanned.GetChangeList()) {
            // The comparison adds 0 or 1 to the total, which runs over all 150 seeds.
            renamed += change.m_nKind == CSrcNameChange::kRenamed;
            removed += change.m_nKind == CSrcNameChange::kRemoved;
        }
    }
    // The generated cases reach what the indexes must get right.
    EXPECT_GT(renamed, 500U);
    // These floors keep the test from passing on empty change lists. More than 500 renames over
    // 150 seeds means an average above 3.3 for each seed, so a change to the generator's ranges
    // may require new numbers.
    EXPECT_GT(removed, 100U);
}

TEST(RouterPassIndex, SourceIndexFindsTheFirstRecordOfAKeyAsTheScanDoes)
{
    // Keys close together are indexed directly, keys far apart through a map.
    for (const int spread : { 1, 1000003 }) {
        // The largest key asked for is 42 * 1000003 = 42000126, which still fits an int.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            Generator generate(seed);
            CRouterDataFile router;
            generate.FillRouter(router);
            for (int i = 0; i < router.m_physSrc.GetSize(); ++i)
                router.m_physSrc.GetAt(i)->m_nKey *= spread;
            std::vector<const CPhysSrcRec*> scanned;
            // The scan's answers must be collected before the index exists, since the same
            // GetPhysSrc call is used for both. Keys -2, -1, 41 and 42 lie outside the generated
            // range and ask for records that are not there.
            for (int key = -2; key <= 42; ++key)
                scanned.push_back(router.GetPhysSrc(key * spread));
            // The object is not used by name afterwards: its being alive is the one thing that
            // differs between the two rounds of calls. Record addresses are compared, so another
            // record with the same key counts as a failure.
            const CRouterDataFile::CSourceIndex index(router);
            for (int key = -2; key <= 42; ++key)
                EXPECT_EQ(router.GetPhysSrc(key * spread), scanned[size_t(key + 2)])
                    << "seed " << seed << " key " << key * spread;
        }
    }
}

// Renames chain: an entry may rename what an earlier one renamed; a removal empties the names,
// and a later entry may then refer to the empty name.
TEST(RouterPassIndex, AppliesChainedEntriesInListOrder)
{
    using namechanges::OnRemoved;
    const int kRenamed = CSrcNameChange::kRenamed, kRemoved = CSrcNameChange::kRemoved;
    // The fields are source number, new long name, old long name, new short name, old short name
    // and kind. Starting from A, entry 1 gives B, entry 2 C, entry 3 A again and entry 7 F.
    const CSrcNameChangeList changes {
        { 1, "B", "A", "b", "a", kRenamed },
        { 2, "C", "B", "c", "b", kRenamed },
        { 3, "A", "C", "a2", "c", kRenamed },
        { 4, "", "D", "", "d", kRemoved },
        { 5, "E", "", "e", "", kRenamed },
        { 6, "", "LEVEL", "", "", CSrcNameChange::kLevelDropped },
        { 7, "F", "A", "f", "a", kRenamed },
    };
    struct Case {
        std::string first, second;
        OnRemoved onRemoved;
    };
    // No results are written here; the scan supplies them. The cases cover names that meet in one
    // chain, a removal under both policies, a name that just a dropped level mentions, and a name
    // that is empty from the start.
    const Case cases[] = {
        { "A", "B", OnRemoved::EmptyNames },
        { "B", "D", OnRemoved::EmptyNames },
        { "D", "X", OnRemoved::EmptyNames },
        { "D", "A", OnRemoved::RemoveRecord },
        { "C", "LEVEL", OnRemoved::RemoveRecord },
        { "", "Z", OnRemoved::EmptyNames },
    };
    const namechanges::CIndex index(changes);
    // Apply is given the list and not the index, so this first makes sure that the list's address
    // leads back to the index built above.
    ASSERT_EQ(namechanges::CIndex::For(&changes), &index);
    for (const Case& c : cases) {
        // Both functions write through the pointers they get, so each works on its own copies of
        // the names.
        std::string scanFirst = c.first, scanSecond = c.second, scanShort = "s";
        std::string first = c.first, second = c.second, shortName = "s";
        const bool scanKept
            = namechanges::ApplyByScan(&changes, { &scanFirst, &scanSecond }, &scanShort, c.onRemoved);
        const bool kept = namechanges::Apply(&changes, { &first, &second }, &shortName, c.onRemoved);
        EXPECT_EQ(kept, scanKept) << c.first << "," << c.second;
        EXPECT_EQ(first, scanFirst) << c.first << "," << c.second;
        EXPECT_EQ(second, scanSecond) << c.first << "," << c.second;
        EXPECT_EQ(shortName, scanShort) << c.first << "," << c.second;
    }
    std::string name = "A";
    // A single name without a short name is a valid call too.
    namechanges::Apply(&changes, { &name }, nullptr, OnRemoved::EmptyNames);
    EXPECT_EQ(name, "F") << "A, B, C, A again, then F";
}

// NextFor answers as a scan of the list does, whatever came before: queries in the list's own
// order (which the index answers from the entry after the last one found), out of order, and
// for names no entry holds, over lists whose old names repeat.
TEST(RouterPassIndex, NextForAnswersAsAScanInAnyOrder)
{
    Generator random(11);
    for (int round = 0; round < 60; ++round) {
        CSrcNameChangeList changes;
        // A count of 0 is possible; the first loop then does nothing and the random queries run
        // against an empty list.
        const int count = random.Int(0, 60);
        for (int i = 0; i < count; ++i) {
            const int kind = random.Int(0, 4) == 0 ? CSrcNameChange::kRemoved
                : random.Int(0, 4) == 0            ? CSrcNameChange::kLevelDropped
                                                   : CSrcNameChange::kRenamed;
            changes.push_back({ i, random.Name(), random.Name(), "n", "o", kind });
        }
        // The reference answer: the first entry at or after from whose old name is equal, passing
        // over dropped levels. The list's size means not found, also when from is already past the
        // end.
        const auto scan = [&](const std::string& name, size_t from) {
            for (size_t i = from; i < changes.size(); ++i)
                if (changes[i].m_nKind != CSrcNameChange::kLevelDropped && changes[i].m_strOldLong == name)
                    return i;
            return changes.size();
        };
        const namechanges::CIndex index(changes);
        for (size_t i = 0; i < changes.size(); ++i) {
            // Starting at or before i, the query must find entry i or an earlier one of the same
            // old name, unless entry i is a dropped level.
            const size_t from = size_t(random.Int(0, int(i)));
            const std::string& name = changes[i].m_strOldLong;
            ASSERT_EQ(index.NextFor(name, from), scan(name, from)) << round << " " << i;
            // Asks what following a chain asks: once entry i has given its new name, which later
            // entry renames that. For the last entry the start equals the list's size.
            ASSERT_EQ(index.NextFor(changes[i].m_strNewLong, i + 1), scan(changes[i].m_strNewLong, i + 1));
        }
        for (int query = 0; query < 100; ++query) {
            const std::string name = random.Int(0, 9) == 0 ? "NONE" : random.Name();
            // The start may be count + 1, one beyond the end position, and the answer must still
            // be the list's size.
            const size_t from = size_t(random.Int(0, count + 1));
            ASSERT_EQ(index.NextFor(name, from), scan(name, from)) << round << " " << name << " " << from;
        }
    }
}
