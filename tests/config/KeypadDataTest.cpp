/*
 * Checks how source names are reduced to groups, listed for the keypad, assigned to keys and
 * stored. A source name loses its trailing number and the blanks before it, so VTR1 and VTR2 both
 * give the group VTR. Each new group goes into a table of long and short pairs and into two name
 * lists kept slot by slot. These have separate lifetimes: a reset empties the pairs and keeps the
 * lists, while a rebuild renews the lists and keeps the pairs. Keys carry names of their own and
 * are compared with the groups when an archive is loaded.
 */
#include "config/KeypadData.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/ScriptedMessages.h"

namespace {

// A distinct group name for each n: letters only, so sanitising keeps it whole.
std::string GroupName(int n)
{
    // The first two letters count in base 26 and the third changes slowest: 0 gives AAA, 27 gives
    // BBA, 255 gives JVA and 256 gives JWA. A trailing digit would be stripped as a source number
    // and let separate groups fall together.
    return std::string(1, char('A' + n / 26 % 26)) + char('A' + n % 26) + char('A' + n / 676);
}

std::vector<std::string> ShortList(const CKeypadData& keypad)
{
    std::vector<std::string> names;
    // The walk ends at the first empty slot, so it relies on the lists being filled from slot 0
    // without gaps. The bound is tested first, which keeps a full list from being read past its
    // last slot.
    for (int i = 0; i < CKeypadData::kNameSlots && !keypad.m_strShortNames[i].empty(); ++i)
        names.push_back(keypad.m_strShortNames[i]);
    return names;
}

// Appends to the table from which RebuildNameTables takes its names, so the order of these calls
// decides the order of the groups.
void AddSource(CSystemConfigFile& config, const std::string& longName, const std::string& shortName)
{
    CRouterSrcRec source;
    source.SetName(longName);
    source.SetShortName(shortName);
    config.GetTable(kSectionRouterSrc).Add(source);
}

} // namespace

TEST(NamePairTable, AddTakesEachGroupOnce)
{
    struct Case {
        const char* longName;
        const char* shortName;
        bool added;
    };
    // The rows run in order against one table, so each outcome depends on the rows before it. "CAM
    // 1" is cut to CAM and "CM 1" to CM, after which either half alone is enough to refuse a later
    // pair. A leading blank is dropped as well, while the underscore in VTR_A stays.
    const Case cases[] = {
        { "CAM    1", "CM 1", true },
        { "CAM    2", "CM 2", false }, // the same group
        { "CAMERA", "CM", false }, // the short group name is taken
        { "CAM", "CAMS", false }, // the long group name is taken
        { " VTR_A1", "VT", true },
        { "", "", true }, // an empty group, once
        { "", "X", false },
    };
    CNamePairTable pairs;
    for (const Case& c : cases)
        EXPECT_EQ(pairs.Add(c.longName, c.shortName), c.added) << c.longName << "/" << c.shortName;
    // Seven calls leave three groups: CAM, VTR_A and the empty one. A refused call takes no
    // position, so VTR_A sits at 1.
    ASSERT_EQ(pairs.GetCount(), 3);
    EXPECT_EQ(pairs.GetLongAt(0), "CAM");
    EXPECT_EQ(pairs.GetShortAt(0), "CM");
    EXPECT_EQ(pairs.GetLongAt(1), "VTR_A");
    EXPECT_EQ(pairs.GetShortAt(1), "VT");
    EXPECT_EQ(pairs.FindShort("VT"), 1);
    EXPECT_EQ(pairs.GetLongForShort("VT"), "VTR_A");
    EXPECT_TRUE(pairs.ContainsLong("CAM"));
    EXPECT_TRUE(pairs.ContainsShort("CM"));
    // Look-ups compare the text as given and do not reduce it first: the group is found, the
    // source name it came from is not.
    EXPECT_FALSE(pairs.ContainsLong("CAM    1"));
}

TEST(NamePairTable, MissingNamesAndPositions)
{
    CNamePairTable pairs;
    pairs.Add("VTR1", "VT1");
    EXPECT_EQ(pairs.FindShort("XX"), -1);
    EXPECT_EQ(pairs.GetLongForShort("XX"), "");
    // Case matters in a look-up.
    EXPECT_EQ(pairs.FindShort("vt"), -1);
    // With one pair held, 1 is the first unused position and 256 lies just past the table's
    // capacity. Unused and impossible positions give the same empty text.
    for (int i : { -1, 1, 256, 100000 }) {
        EXPECT_EQ(pairs.GetShortAt(i), "") << i;
        EXPECT_EQ(pairs.GetLongAt(i), "") << i;
    }
    pairs.Reset();
    EXPECT_EQ(pairs.GetCount(), 0);
    EXPECT_FALSE(pairs.ContainsShort("VT"));
}

TEST(NamePairTable, HoldsAtMost256Groups)
{
    CNamePairTable pairs;
    for (int n = 0; n < 256; ++n)
        ASSERT_TRUE(pairs.Add(GroupName(n), GroupName(n))) << n;
    // The 257th distinct group is refused, and the last one accepted keeps its place at 255.
    EXPECT_FALSE(pairs.Add(GroupName(256), GroupName(256)));
    EXPECT_EQ(pairs.GetCount(), 256);
    EXPECT_EQ(pairs.GetLongAt(255), GroupName(255));
}

TEST(KeypadKey, NamesAndTheirDerivedForms)
{
    CKeypadKey key;
    key.SetShortName("VT 1");
    key.SetLongName("VTR    1");
    EXPECT_EQ(key.GetShortName(), "VT 1");
    EXPECT_EQ(key.GetShortNorm(), "VT");
    // The padded forms are built from the group, not from the name as assigned: "VT 1" becomes VT
    // and then gets two blanks.
    EXPECT_EQ(key.GetShort4(), "VT  ");
    EXPECT_EQ(key.GetLongName(), "VTR    1");
    EXPECT_EQ(key.GetLongNorm(), "VTR");
    EXPECT_EQ(key.GetLong8(), "VTR     ");
    key.SetLongName("LONGGROUPNAME");
    EXPECT_EQ(key.GetLong8(), "LONGGROUPNAME"); // padded to at least 8, never cut
    EXPECT_EQ(key.GetUnit(), -1);
    // Unit and mark are set first so that Clear has something to undo. Afterwards the unit is -1,
    // not 0, and the padded short name is empty rather than four blanks.
    key.SetUnit(3);
    key.SetAssigned();
    key.Clear();
    EXPECT_EQ(key.GetUnit(), -1);
    EXPECT_FALSE(key.IsAssigned());
    EXPECT_EQ(key.GetShort4(), "");
}

TEST(KeypadData, SourcesGiveGroupsAndNameLists)
{
    CKeypadData keypad;
    keypad.AddSourceNames("VTR1", "VT1");
    keypad.AddSourceNames("VTR2", "VT2");
    keypad.AddSourceNames("CAM1", "CM1");
    EXPECT_EQ(ShortList(keypad), (std::vector<std::string> { "VT", "CM" }));
    EXPECT_EQ(keypad.m_strLongNames[0], "VTR");
    EXPECT_EQ(keypad.m_strLongNames[1], "CAM");
    ASSERT_EQ(keypad.m_pairs.GetCount(), 2);
    EXPECT_EQ(keypad.m_pairs.GetLongAt(0), "VTR");
    EXPECT_EQ(keypad.m_pairs.GetShortAt(0), "VT");
    EXPECT_EQ(keypad.m_pairs.GetLongAt(1), "CAM");
    EXPECT_EQ(keypad.m_pairs.GetShortAt(1), "CM");
    EXPECT_EQ(keypad.FindShortName("CM"), 1);
    // An empty name is not found although slot 2 is empty; a free slot has to be asked for with
    // FindFreeNameSlot.
    EXPECT_EQ(keypad.FindShortName(""), -1);
    EXPECT_EQ(keypad.FindFreeNameSlot(), 2);

    // A source without names adds no group; one name is enough for a group.
    keypad.AddSourceNames("", "");
    EXPECT_EQ(keypad.m_pairs.GetCount(), 2);
    EXPECT_EQ(ShortList(keypad).size(), 2u);
    keypad.AddSourceNames("SAT1", "");
    ASSERT_EQ(keypad.m_pairs.GetCount(), 3);
    EXPECT_EQ(keypad.m_pairs.GetLongAt(2), "SAT");
    EXPECT_EQ(keypad.m_pairs.GetShortAt(2), "");

    // Reset empties keys and groups; the lists are kept until they are cleared.
    keypad.Reset();
    EXPECT_EQ(keypad.m_pairs.GetCount(), 0);
    EXPECT_EQ(ShortList(keypad).size(), 2u);
    keypad.ClearNameLists();
    EXPECT_TRUE(ShortList(keypad).empty());
    EXPECT_EQ(keypad.m_strLongNames[0], "");
}

TEST(KeypadData, RebuildTakesTheWorkingSourceList)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // RebuildNameTables takes no argument and reaches the sources through the context, so the
    // configuration has to be attached before the call.
    ctx.context.config = &config;
    AddSource(config, "VTR1", "VT1");
    AddSource(config, "VTR2", "VT2");
    AddSource(config, "", "");
    AddSource(config, "CAM1", "CM1");
    CKeypadData keypad;
    keypad.RebuildNameTables();
    // Four sources make two groups: VTR2 falls into VTR, and the source without names is passed
    // over without leaving a gap between VT and CM.
    EXPECT_EQ(ShortList(keypad), (std::vector<std::string> { "VT", "CM" }));
    EXPECT_EQ(keypad.m_strLongNames[1], "CAM");
    ASSERT_EQ(keypad.m_pairs.GetCount(), 2);
    EXPECT_EQ(keypad.m_pairs.GetLongAt(1), "CAM");

    // Groups from earlier rebuilds stay, new ones come behind; the lists follow the sources.
    config.GetTable(kSectionRouterSrc).RemoveAll();
    AddSource(config, "MIC 1", "MC1");
    keypad.RebuildNameTables();
    // MC starts again at slot 0 of the list, whereas the pair table keeps VTR and CAM at 0 and 1
    // and puts MIC at 2.
    EXPECT_EQ(ShortList(keypad), (std::vector<std::string> { "MC" }));
    ASSERT_EQ(keypad.m_pairs.GetCount(), 3);
    EXPECT_EQ(keypad.m_pairs.GetLongAt(2), "MIC");

    // Without a working configuration the lists are emptied and nothing is added.
    ctx.context.config = nullptr;
    keypad.RebuildNameTables();
    EXPECT_TRUE(ShortList(keypad).empty());
    EXPECT_EQ(keypad.m_pairs.GetCount(), 3);
}

TEST(KeypadData, FullNameListTakesNoFurtherGroup)
{
    CKeypadData keypad;
    for (int n = 0; n < 256; ++n)
        keypad.AddSourceNames(GroupName(n), GroupName(n));
    EXPECT_EQ(keypad.FindFreeNameSlot(), -1);
    EXPECT_EQ(keypad.FindShortName(GroupName(255)), 255);
    EXPECT_EQ(keypad.FindShortName("ZZZZ"), -1);
    // GroupName gives three letters, so ZZZZ is certain to be a new group. It enters neither the
    // lists nor the pair table, and no earlier group makes room for it.
    keypad.AddSourceNames("ZZZZ", "ZZZZ");
    EXPECT_EQ(keypad.FindShortName("ZZZZ"), -1);
    EXPECT_EQ(keypad.m_pairs.GetCount(), 256);
}

TEST(KeypadData, KeysByIndex)
{
    CKeypadData keypad;
    EXPECT_EQ(keypad.GetKeyCount(), 16);
    // Index 15 is the last of the sixteen keys, so the valid range is 0 to 15.
    keypad.SetKeyShortName(15, "CM 2");
    keypad.SetKeyLongName(15, "CAM2");
    keypad.SetKeyUnit(15, 2);
    EXPECT_EQ(keypad.GetKeyShortNorm(15), "CM");
    EXPECT_EQ(keypad.GetKeyShort4(15), "CM  ");
    EXPECT_EQ(keypad.GetKeyLongNorm(15), "CAM");
    EXPECT_EQ(keypad.GetKeyLong8(15), "CAM     ");
    EXPECT_EQ(keypad.GetKeyShortName(15), "CM 2");
    EXPECT_EQ(keypad.GetKeyLongName(15), "CAM2");
    EXPECT_EQ(keypad.GetKeyUnit(15), 2);
    EXPECT_EQ(keypad.ClearKey(15), 1);
    EXPECT_EQ(keypad.GetKeyUnit(15), -1);

    // The archive bytes serve as a snapshot of the keys. Comparing them after the loop shows that
    // the setters changed no key, which the empty results of the getters could not show.
    const auto before = StoreBytes(keypad);
    for (int i : { -1, 16, 1000 }) {
        SCOPED_TRACE(i);
        keypad.SetKeyShortName(i, "X");
        keypad.SetKeyLongName(i, "X");
        keypad.SetKeyUnit(i, 1);
        keypad.SetKeyAssigned(i);
        keypad.ResetKey(i);
        EXPECT_EQ(keypad.ClearKey(i), 0);
        EXPECT_EQ(keypad.GetKeyUnit(i), -1);
        EXPECT_EQ(keypad.GetKeyShortName(i), "");
        EXPECT_EQ(keypad.GetKeyLong8(i), "");
        EXPECT_EQ(keypad.GetKey(i), nullptr);
    }
    EXPECT_EQ(StoreBytes(keypad), before);
}

TEST(KeypadData, ArchiveHoldsTheSixteenKeys)
{
    CKeypadData keypad;
    keypad.AddSourceNames("VTR1", "VT1");
    keypad.SetKeyLongName(0, "VTR");
    keypad.SetKeyShortName(0, "VT");
    keypad.SetKeyUnit(0, 3);
    keypad.SetKeyAssigned(0);
    // Each text is stored behind one length byte, and the unit and the mark take four bytes each,
    // low byte first. The first key therefore needs 4 + 4 + 9 + 3 + 3 + 5 + 4 + 4 = 36 bytes.
    const auto bytes = StoreBytes(keypad);

    // One key: long as assigned, long group, long padded, short as assigned, short group,
    // short padded, unit, assigned mark.
    const std::vector<uint8_t> key0 = {
        3,
        'V',
        'T',
        'R',
        3,
        'V',
        'T',
        'R',
        8,
        'V',
        'T',
        'R',
        ' ',
        ' ',
        ' ',
        ' ',
        ' ',
        2,
        'V',
        'T',
        2,
        'V',
        'T',
        4,
        'V',
        'T',
        ' ',
        ' ',
        3,
        0,
        0,
        0,
        1,
        0,
        0,
        0,
    };
    // Six empty texts take one zero byte each, the unit -1 is four times 0xFF and the mark is four
    // zeros: 14 bytes.
    const std::vector<uint8_t> emptyKey = { 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0 };
    // 36 + 15 * 14 = 246 bytes. The exact size also shows that the group added above is not part
    // of the archive.
    ASSERT_EQ(bytes.size(), key0.size() + 15 * emptyKey.size());
    EXPECT_TRUE(std::equal(key0.begin(), key0.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(emptyKey.begin(), emptyKey.end(), bytes.begin() + long(key0.size())));

    // Loaded while the group is offered: everything comes back.
    CKeypadData back;
    // VTR9 is another source than the one stored, but it reduces to the same group, and the group
    // is what a loaded key is checked against.
    back.AddSourceNames("VTR9", "VT9");
    EXPECT_EQ(LoadBytes(back, bytes), 0u);
    EXPECT_EQ(StoreBytes(back), bytes);
}

TEST(KeypadData, LoadedKeyOfAnUnknownGroupLosesItsAssignedNames)
{
    CKeypadData keypad;
    keypad.SetKeyLongName(2, "VTR");
    keypad.SetKeyShortName(2, "VT");
    keypad.SetKeyUnit(2, 5);
    const auto bytes = StoreBytes(keypad);

    CKeypadData back;
    back.AddSourceNames("CAM1", "CM1");
    LoadBytes(back, bytes);
    EXPECT_EQ(back.GetKeyLongName(2), "");
    EXPECT_EQ(back.GetKeyShortName(2), "");
    EXPECT_EQ(back.GetKeyLongNorm(2), "VTR");
    EXPECT_EQ(back.GetKeyShort4(2), "VT  ");
    EXPECT_EQ(back.GetKeyUnit(2), 5);

    // The long name decides: a group with the key's short name but another long name is no
    // match.
    CKeypadData sameShort;
    sameShort.AddSourceNames("VTX1", "VT1");
    LoadBytes(sameShort, bytes);
    EXPECT_EQ(sameShort.GetKeyLongName(2), "");
    EXPECT_EQ(sameShort.GetKeyShortName(2), "");

    auto truncated = bytes;
    // The mark of the last key fills the final four bytes, so cutting three leaves it incomplete.
    truncated.resize(bytes.size() - 3);
    EXPECT_THROW(LoadBytes(back, truncated), CArchiveException);
}
