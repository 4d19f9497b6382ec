/*
 * Checks the table of 21 card points that can serve as relays or optos, as the hardware type
 * allows. A point holds a capability mask and its present use; a claim succeeds only if the mask
 * admits it and the point is free. Claims and frees take numbers from 1 to 21, while GetPoint and
 * the IsUsed queries take indexes from 0 to 20. A type change that would drop claims asks first,
 * naming the users found in the working configuration, and on a yes frees the points there too.
 * The user search reads the configuration's records, not the claims.
 */
#include "config/RelayTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/GPIRec.h"
#include "config/MachCtrlRec.h"
#include "config/MiscRelayRec.h"
#include "config/SystemConfigFile.h"
#include "res/StringTable.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/ScriptedMessages.h"

namespace {

// What a point of each hardware type may be: capability masks for points 1-8, 9-16, 17-21.
struct TypeCase {
    // In a mask, 1 allows a relay, 2 an opto, 3 either and 0 neither.
    int type;
    int caps1to8;
    int caps9to16;
    int caps17to21;
};

// Type 0 has 8 points of either kind, 1 has 21 relays, 2 has 16 relays and 5 optos, and 3 has 21
// points of either kind.
const TypeCase kTypes[] = {
    { 0, 3, 0, 0 },
    { 1, 1, 1, 1 },
    { 2, 1, 1, 2 },
    { 3, 3, 3, 3 },
};

// Takes a point number, not an index: for type 2, number 16 gives 1 and number 17 gives 2.
int ExpectedCaps(const TypeCase& c, int number)
{
    return number <= 8 ? c.caps1to8 : number <= 16 ? c.caps9to16 : c.caps17to21;
}

// Sets the type by the call that clears all claims, so no question can come up while a test is
// being prepared.
CRelayTable TableOfType(int type)
{
    CRelayTable table;
    EXPECT_TRUE(table.FreeAllAndSetType(type));
    return table;
}

// Walks one of the four Next methods until it returns an empty text. The index belongs to the
// caller, who must start it at 0 for a full walk and can check afterwards where it stopped.
std::vector<std::string> Drain(
    const CRelayTable& table, std::string (CRelayTable::*next)(int*) const, int* index)
{
    std::vector<std::string> numbers;
    for (std::string n = (table.*next)(index); !n.empty(); n = (table.*next)(index))
        numbers.push_back(n);
    return numbers;
}

// The texts of the question a type change asks, as the user reads them.
const std::string kOptoHead
    = "The following Opto(s) must be freed in order to change the Relay properties. \n\tOpto \t Source\n";
const std::string kRelayHead
    = "The following Relay(s) must be freed in order to change the Relay properties. \n\tRelay \t Source\n";
const std::string kAsk = "Make this change?";

// A line of the question for a point that no record uses: a tab, two blanks, the number, a tab.
std::string Line(int number)
{
    return "\t  " + std::to_string(number) + "\t\n";
}

} // namespace

// Until a type is set, each point has an empty mask, so neither kind of claim can succeed.
TEST(RelayTable, NewTableRefusesEveryClaim)
{
    CRelayTable table;
    EXPECT_EQ(table.GetHardwareType(), CRelayTable::kTypeUnknown);
    for (int n = 1; n <= 21; ++n) {
        EXPECT_FALSE(table.ClaimRelay(n)) << n;
        EXPECT_FALSE(table.ClaimOpto(n)) << n;
        EXPECT_EQ(table.GetPoint(n - 1).GetCaps(), 0);
    }
}

TEST(RelayTable, HardwareTypesGiveTheirCapabilities)
{
    for (const TypeCase& c : kTypes) {
        for (int n = 1; n <= 21; ++n) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " point " << n);
            const int caps = ExpectedCaps(c, n);
            CRelayTable relays = TableOfType(c.type);
            EXPECT_EQ(relays.GetHardwareType(), c.type);
            EXPECT_EQ(relays.GetPoint(n - 1).GetCaps(), caps);
            EXPECT_EQ(relays.ClaimRelay(n), (caps & 1) != 0);
            // A second table is needed because the relay claim above may have taken the point, and
            // the opto claim would then fail for that reason.
            CRelayTable optos = TableOfType(c.type);
            EXPECT_EQ(optos.ClaimOpto(n), (caps & 2) != 0);
        }
    }
}

// A type number that is not in the list is stored, but it has no masks of its own. Those of type 2
// stay, so point 1 is still a relay and point 21 an opto, and the claim on opto 17 survives.
TEST(RelayTable, TypeOutsideTheListKeepsCapabilities)
{
    for (int type : { 4, 5, -1 }) {
        CRelayTable table = TableOfType(2);
        ASSERT_TRUE(table.ClaimOpto(17));
        EXPECT_TRUE(table.SetHardwareType(type));
        EXPECT_EQ(table.GetHardwareType(), type);
        EXPECT_EQ(table.GetPoint(0).GetCaps(), 1);
        EXPECT_EQ(table.GetPoint(20).GetCaps(), 2);
        EXPECT_TRUE(table.IsOptoUsed(16));
    }
}

// A taken point refuses every further claim, even one of the same kind, so claims are not counted
// and a single free releases the point.
TEST(RelayTable, ClaimRules)
{
    struct Case {
        const char* what;
        bool firstAsRelay;
        bool secondAsRelay;
    };
    const Case cases[] = {
        { "relay then relay", true, true },
        { "relay then opto", true, false },
        { "opto then relay", false, true },
        { "opto then opto", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRelayTable table = TableOfType(3);
        auto claim = [&](bool relay) { return relay ? table.ClaimRelay(5) : table.ClaimOpto(5); };
        EXPECT_TRUE(claim(c.firstAsRelay));
        EXPECT_FALSE(claim(c.secondAsRelay));
        EXPECT_EQ(table.IsRelayUsed(4), c.firstAsRelay);
        EXPECT_EQ(table.IsOptoUsed(4), !c.firstAsRelay);
        // Either free releases the point whatever it is taken as.
        if (c.secondAsRelay)
            table.FreeRelay(5);
        else
            table.FreeOpto(5);
        EXPECT_FALSE(table.IsRelayUsed(4));
        EXPECT_FALSE(table.IsOptoUsed(4));
        // Once released, the point can be taken as the other kind, as nothing of its earlier use
        // remains.
        EXPECT_TRUE(claim(c.secondAsRelay));
    }
}

TEST(RelayTable, FreeingAFreePointChangesNothing)
{
    CRelayTable table = TableOfType(1);
    CRelayTable before;
    // The copy is a snapshot: IsEqual compares it with the table after the calls that must have no
    // effect.
    before.Copy(table);
    table.FreeRelay(3);
    table.FreeOpto(3);
    EXPECT_TRUE(table.IsEqual(before));
}

// Points 1 and 21 are claimed beforehand so that a wrongly clamped number or index would show as a
// change to one of them.
TEST(RelayTable, NumbersAndIndicesOutsideTheCardAreIgnored)
{
    CRelayTable table = TableOfType(3);
    ASSERT_TRUE(table.ClaimRelay(1));
    ASSERT_TRUE(table.ClaimOpto(21));
    CRelayTable before;
    before.Copy(table);
    // 0 and 22 lie just outside the valid numbers. The extreme values matter because turning a
    // number into an index by subtracting 1 would overflow for INT_MIN.
    for (int n : { 0, 22, -1, 1000, INT_MIN, INT_MAX }) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(table.ClaimRelay(n));
        EXPECT_FALSE(table.ClaimOpto(n));
        table.FreeRelay(n);
        table.FreeOpto(n);
    }
    for (int i : { -1, 21, 22, INT_MIN, INT_MAX }) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(table.IsRelayUsed(i));
        EXPECT_FALSE(table.IsOptoUsed(i));
        // An index outside the card gives a point without capabilities instead of reading past the
        // array.
        EXPECT_EQ(table.GetPoint(i).GetCaps(), 0);
        table.ReleaseRelayFromUser(i, "X");
        table.ReleaseOptoFromUser(i, "X");
    }
    EXPECT_TRUE(table.IsEqual(before));
}

TEST(RelayTable, IteratorsWalkThePoints)
{
    CRelayTable table = TableOfType(1);
    ASSERT_TRUE(table.ClaimRelay(1));
    ASSERT_TRUE(table.ClaimRelay(3));
    int index = 0;
    // Points 1 and 3 are taken, which leaves 2 and then 4 to 21.
    std::vector<std::string> expected = { "2" };
    for (int n = 4; n <= 21; ++n)
        expected.push_back(std::to_string(n));
    EXPECT_EQ(Drain(table, &CRelayTable::NextFreeRelay, &index), expected);
    // Finding point 21 leaves the index at 21, and the call that finds nothing moves it on once
    // more. It must be set back to 0 before the next walk.
    EXPECT_EQ(index, 22);

    index = 0;
    EXPECT_EQ(Drain(table, &CRelayTable::NextUsedRelay, &index), (std::vector<std::string> { "1", "3" }));
    index = 0;
    EXPECT_TRUE(Drain(table, &CRelayTable::NextFreeOpto, &index).empty());
    // A walk that finds nothing at all ends at the same index.
    EXPECT_EQ(index, 22);

    CRelayTable mixed = TableOfType(2);
    ASSERT_TRUE(mixed.ClaimOpto(18));
    index = 0;
    // Only points 17 to 21 can be optos on type 2, and 18 is taken; the relay points before them
    // are passed over.
    EXPECT_EQ(Drain(mixed, &CRelayTable::NextFreeOpto, &index),
        (std::vector<std::string> { "17", "19", "20", "21" }));
    index = 0;
    EXPECT_EQ(Drain(mixed, &CRelayTable::NextUsedOpto, &index), (std::vector<std::string> { "18" }));

    // The index moves behind the point found, so the next call continues there.
    index = 5;
    EXPECT_EQ(table.NextFreeRelay(&index), "6");
    EXPECT_EQ(index, 6);
}

// From a start outside the card one call moves the index by a single step and returns an empty
// text. From -5 it gives -4, so an empty text after a negative start does not mean that the points
// are used up.
TEST(RelayTable, IteratorStartingOutsideTheCardStepsOn)
{
    CRelayTable table = TableOfType(1);
    for (int start : { -5, -1, 21, 22, 40 }) {
        int index = start;
        EXPECT_EQ(table.NextFreeRelay(&index), "");
        EXPECT_EQ(index, start + 1);
    }
    int index = INT_MAX;
    EXPECT_EQ(table.NextUsedOpto(&index), "");
    // The index stays at INT_MAX, as adding 1 would overflow a signed int.
    EXPECT_EQ(index, INT_MAX);
}

TEST(RelayTable, FreeAllAndSetTypeClearsEveryClaimWithoutAsking)
{
    CTestContext ctx;
    CRelayTable table = TableOfType(3);
    // Odd points become relays and even ones optos, so both kinds of claim have to be cleared.
    for (int n = 1; n <= 21; ++n)
        ASSERT_TRUE(n % 2 ? table.ClaimRelay(n) : table.ClaimOpto(n));
    EXPECT_TRUE(table.FreeAllAndSetType(1));
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(table.GetPoint(i).GetUse(), 0);
        EXPECT_EQ(table.GetPoint(i).GetCaps(), 1);
    }
    EXPECT_EQ(table.GetHardwareType(), 1);
    EXPECT_TRUE(ctx.messages.Texts().empty());
}

TEST(RelayTable, TypeChangeListsTheUsesItDrops)
{
    struct Case {
        const char* what;
        int newType;
        std::vector<int> optos; // taken before, on a type 3 table
        std::vector<int> relays;
        std::string message; // "" when no question is asked
    };
    const Case cases[] = {
        { "to 21 relays, optos go, relays stay", 1, { 4, 16 }, { 1 }, kOptoHead + Line(4) + Line(16) + kAsk },
        { "to 16/5, an opto at 16 goes", 2, { 16, 17 }, { 2 }, kOptoHead + Line(16) + kAsk },
        { "to 16/5, relays on the opto points go", 2, {}, { 3, 17, 21 },
            kRelayHead + Line(17) + Line(21) + kAsk },
        { "to 8 either, both blocks, optos first", 0, { 1, 9 }, { 8, 10, 21 },
            kOptoHead + Line(9) + kRelayHead + Line(10) + Line(21) + kAsk },
        { "to all either, nothing goes", 3, { 1 }, { 2 }, "" },
        { "to unknown, nothing goes", 4, { 1 }, { 2 }, "" },
        { "nothing taken", 0, {}, {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext ctx;
        CRelayTable table = TableOfType(3);
        for (int n : c.optos)
            ASSERT_TRUE(table.ClaimOpto(n));
        for (int n : c.relays)
            ASSERT_TRUE(table.ClaimRelay(n));
        // The answer is set for every case, including those in which no question may appear.
        ctx.messages.Answer(kAnswerNo);
        CRelayTable before;
        before.Copy(table);

        const bool changed = table.SetHardwareType(c.newType);
        // With no claim to lose, the change goes through at once and the prepared answer is not
        // used.
        if (c.message.empty()) {
            EXPECT_TRUE(changed);
            EXPECT_TRUE(ctx.messages.Texts().empty());
            EXPECT_EQ(table.GetHardwareType(), c.newType);
            continue;
        }
        ASSERT_EQ(ctx.messages.Texts(), std::vector<std::string> { c.message });
        EXPECT_EQ(ctx.messages.m_shown[0].style, kMsgYesNo);
        // No: nothing changes, the type and the masks included.
        EXPECT_FALSE(changed);
        EXPECT_TRUE(table.IsEqual(before));
    }
}

// Type 1 makes every point a relay, so optos 4 and 16 must go while relay 1, still allowed, keeps
// its claim. The uses are checked by index, one below the number.
TEST(RelayTable, AgreedTypeChangeFreesExactlyTheListedPoints)
{
    CTestContext ctx;
    CRelayTable table = TableOfType(3);
    ASSERT_TRUE(table.ClaimOpto(4));
    ASSERT_TRUE(table.ClaimOpto(16));
    ASSERT_TRUE(table.ClaimRelay(1));
    ctx.messages.Answer(kAnswerYes);

    EXPECT_TRUE(table.SetHardwareType(1));
    EXPECT_EQ(ctx.messages.Texts().size(), 1u);
    EXPECT_EQ(table.GetHardwareType(), 1);
    EXPECT_FALSE(table.IsOptoUsed(3));
    EXPECT_FALSE(table.IsOptoUsed(15));
    EXPECT_TRUE(table.IsRelayUsed(0));
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(table.GetPoint(i).GetCaps(), 1);
}

TEST(RelayTable, AppliedTypeDoesNotAsk)
{
    CTestContext ctx;
    CRelayTable table = TableOfType(3);
    ASSERT_TRUE(table.ClaimOpto(17));
    ASSERT_TRUE(table.ClaimOpto(2));
    // Unlike SetHardwareType, this call only puts the new masks in place and leaves the claims
    // alone. Point 2 may now be a relay only, yet it is still taken as an opto, so a claim can
    // outlast the capability it was made under.
    table.ApplyHardwareType(2);
    EXPECT_TRUE(ctx.messages.Texts().empty());
    EXPECT_EQ(table.GetHardwareType(), 2);
    EXPECT_EQ(table.GetPoint(16).GetCaps(), 2);
    EXPECT_TRUE(table.IsOptoUsed(1));
    EXPECT_TRUE(table.IsOptoUsed(16));
}

TEST(RelayTable, ArchiveIsPairsThenType)
{
    CRelayTable table = TableOfType(2);
    ASSERT_TRUE(table.ClaimRelay(1));
    ASSERT_TRUE(table.ClaimOpto(21));
    const auto bytes = StoreBytes(table);
    // 21 points of two words each, use and mask, then one word for the type: 43 words or 172
    // bytes.
    ASSERT_EQ(bytes.size(), 43u * 4u);
    // Builds a 32-bit word from four bytes, lowest first. The pair for point n begins at word 2 *
    // (n - 1), so point 21 is at word 40.
    auto word = [&](int i) {
        return uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16
            | uint32_t(bytes[4 * i + 3]) << 24;
    };
    EXPECT_EQ(word(0), 1u); // point 1 taken as a relay
    EXPECT_EQ(word(1), 1u); // may be a relay
    EXPECT_EQ(word(2), 0u); // point 2 free
    EXPECT_EQ(word(40), 2u); // point 21 taken as an opto
    EXPECT_EQ(word(41), 2u);
    EXPECT_EQ(word(42), 2u); // the type

    CRelayTable back;
    EXPECT_EQ(LoadBytes(back, bytes), 0u);
    EXPECT_TRUE(back.IsEqual(table));
}

TEST(RelayTable, TruncatedArchiveThrows)
{
    CRelayTable table = TableOfType(1);
    auto bytes = StoreBytes(table);
    // One byte less leaves the last word, the type, incomplete, although all the points are there.
    bytes.resize(bytes.size() - 1);
    CRelayTable back;
    EXPECT_THROW(LoadBytes(back, bytes), CArchiveException);
}

TEST(RelayTable, EqualityCoversPointsAndType)
{
    CRelayTable a = TableOfType(1);
    CRelayTable b = TableOfType(1);
    EXPECT_TRUE(a.IsEqual(b));
    ASSERT_TRUE(b.ClaimRelay(7));
    EXPECT_FALSE(a.IsEqual(b));
    a.Copy(b);
    EXPECT_TRUE(a.IsEqual(b));
    // The points match after the copy; giving one table another type number must be enough to make
    // them differ.
    a.ApplyHardwareType(7);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(RelayTable, TypeChangeReleasesUsersInTheWorkingConfiguration)
{
    CTestContext ctx;
    CSystemConfigFile config;
    CRelayTable relays = TableOfType(3);
    ctx.context.config = &config;
    ctx.context.relays = &relays;

    CMachCtrlRec vtr("VTR1", "VT1");
    // Slots count from 0 and functions from 1, so slot 2 is function 3.
    vtr.m_slots[2].opto = 16;
    CMachCtrlRec cam("CAM1", "CM1");
    cam.m_slots[0].opto = 5;
    cam.m_slots[1].relay = 1;
    config.GetTable(kSectionMachCtrl).Add(vtr);
    config.GetTable(kSectionMachCtrl).Add(cam);
    config.GetTable(kSectionGPI).Add(CGPIRec(4, "TAKE", 0, "LATCH"));
    // Adding records to the configuration claims nothing in the table, so the points are claimed
    // here to match them.
    for (int n : { 4, 5, 16 })
        ASSERT_TRUE(relays.ClaimOpto(n));
    ASSERT_TRUE(relays.ClaimRelay(1));

    int id = 0;
    EXPECT_EQ(relays.FindOptoUser(16, &id), "VTR1");
    EXPECT_EQ(id, 134); // function 3
    EXPECT_EQ(relays.FindRelayUser(1, &id), "CAM1");
    // Relay 1 sits in slot 1, function 2, whose text id is one below that of function 3.
    EXPECT_EQ(id, 133);

    ctx.messages.Answer(kAnswerYes);
    EXPECT_TRUE(relays.SetHardwareType(1));
    // The lines follow the point numbers, not the order in which the records were added. Opto 4
    // belongs to a GPI record, which has no source name, so its line looks like that of an unused
    // point.
    const std::string expected = kOptoHead + Line(4) + "\t  5\tCAM1\n" + "\t  16\tVTR1\n" + kAsk;
    EXPECT_EQ(ctx.messages.Texts(), std::vector<std::string> { expected });

    for (int i : { 3, 4, 15 })
        EXPECT_FALSE(relays.IsOptoUsed(i)) << i;
    EXPECT_TRUE(relays.IsRelayUsed(0));
    // A GPI record is nothing without its opto, so it is removed as a whole.
    EXPECT_EQ(config.GetTable(kSectionGPI).GetSize(), 0);
    // The machine left with nothing is removed; the one still holding relay 1 stays, its opto slot cleared.
    ASSERT_EQ(config.GetTable(kSectionMachCtrl).GetSize(), 1);
    const auto* kept = config.GetTable(kSectionMachCtrl).GetAtAs<CMachCtrlRec>(0);
    EXPECT_EQ(kept->GetName(), "CAM1");
    EXPECT_EQ(kept->m_slots[0].opto, -1);
    EXPECT_EQ(kept->m_slots[1].relay, 1);
}

TEST(RelayTable, UserSearchDescribesEachUse)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ctx.context.config = &config;
    // This table has no type and no claims, and the searches below still find each user, because
    // they look only at the records in the configuration.
    CRelayTable relays;

    CMachCtrlRec vtr("VTR1", "VT1");
    vtr.m_slots[0].relay = 1;
    vtr.m_slots[9].opto = 2;
    CMachCtrlRec take("TAKE", "TK");
    // This machine type changes the description of a relay only: the relay in slot 3 is the take
    // relay, while the opto in slot 4 is still named by its function number.
    take.m_nMachineType = CMachCtrlRec::kTakeRelay;
    take.m_slots[3].relay = 3;
    take.m_slots[4].opto = 4;
    config.GetTable(kSectionMachCtrl).Add(vtr);
    config.GetTable(kSectionMachCtrl).Add(take);
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("CAM1", 5, "LATCH", 6, "PULSE"));
    config.GetTable(kSectionMiscRelay).Add(CMiscRelayRec("FAN", 7, "LATCH"));
    config.GetTable(kSectionGPI).Add(CGPIRec(8, "TAKE", 0, "LATCH"));

    struct Case {
        bool opto;
        int number;
        const char* user;
        const char* description;
    };
    const Case cases[] = {
        { false, 1, "VTR1", "Machine Control Function 1" },
        { true, 2, "VTR1", "Machine Control Function 10" },
        { false, 3, "TAKE", "Take Relay Function" },
        { true, 4, "TAKE", "Machine Control Function 5" },
        { false, 5, "CAM1", "PGM Tally" },
        { false, 6, "CAM1", "PST Tally" },
        { false, 7, "FAN", "Miscelaneous Relay" },
        { true, 8, "", "GPI Opto" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.opto ? "opto " : "relay ") << c.number);
        int id = 0;
        // For a GPI opto the user's name is empty, so only the id shows that a use was found.
        EXPECT_EQ(c.opto ? relays.FindOptoUser(c.number, &id) : relays.FindRelayUser(c.number, &id), c.user);
        EXPECT_EQ(strings::Get(id), c.description);
    }
}

// Where several records name one point, the tables are searched in their order: machine control
// (its first slot holding the point), then device tally (the program relay before the preset
// relay), then miscellaneous relays; for optos machine control before GPI.
TEST(RelayTable, UserSearchTakesTheFirstRecordInTableOrder)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ctx.context.config = &config;
    CRelayTable relays;
    // Records are added against the search order, miscellaneous relay first, to show that the
    // order of adding does not decide.
    config.GetTable(kSectionMiscRelay).Add(CMiscRelayRec("FAN", 5, "LATCH"));
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("CAM1", 5, "LATCH", 5, "PULSE"));
    config.GetTable(kSectionGPI).Add(CGPIRec(9, "TAKE", 0, "LATCH"));

    int id = 0;
    EXPECT_EQ(relays.FindRelayUser(5, &id), "CAM1");
    // The tally holds relay 5 in both places, and the program side is reported.
    EXPECT_EQ(strings::Get(id), "PGM Tally");

    CMachCtrlRec vtr("VTR1", "VT1");
    // Slot 6 is filled before slot 2, but the search goes by position and reports slot 2, which is
    // function 3.
    vtr.m_slots[6].relay = 5;
    vtr.m_slots[2].relay = 5;
    vtr.m_slots[1].opto = 9;
    config.GetTable(kSectionMachCtrl).Add(vtr);
    EXPECT_EQ(relays.FindRelayUser(5, &id), "VTR1");
    EXPECT_EQ(strings::Get(id), "Machine Control Function 3");
    // The GPI record also holds opto 9, but the new machine record, in slot 1, comes before it.
    EXPECT_EQ(relays.FindOptoUser(9, &id), "VTR1");
    EXPECT_EQ(strings::Get(id), "Machine Control Function 2");
}
