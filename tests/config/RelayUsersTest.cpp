#include "config/RelayUsers.h"

#include <gtest/gtest.h>

#include "support/core/RelayUserRecords.h"

namespace {

// A configuration whose records took their points in a type 3 table, as a file read does.
struct Fixture {
    Fixture()
    {
        relays.FreeAllAndSetType(CRelayTable::kTypeAllEither);
        config.machines.AddRec("VTR1", std::vector<int> { -1, 5, 4 });
        config.machines.AddRec("VTR2", std::vector<int> { 6 }, true);
        config.tallies.AddRec("CAM1", 7, 5);
        config.tallies.AddRec("CAM2", 8, 9);
        config.miscRelays.AddRec("FAN", 9);
        config.miscRelays.AddRec("LAMP", 10);
        config.gpis.AddRec("", 16);
        config.gpis.AddRec("", 17);
        for (int n : { 5, 6, 7, 8, 9, 10 })
            relays.ClaimRelay(n);
        for (int n : { 4, 16, 17 })
            relays.ClaimOpto(n);
    }

    CTestRelayConfig config;
    CRelayTable relays;
    CRelayUsers users { &config };
};

} // namespace

TEST(RelayUsers, FindNamesTheFirstUserInSearchOrder)
{
    struct Case {
        bool opto;
        int number;
        std::string name;
        int id; // -1: untouched
    };
    const Case cases[] = {
        { false, 5, "VTR1", 133 }, // machine control before the tally's preset relay
        { false, 7, "CAM1", 130 },
        { false, 9, "CAM2", 131 }, // device tally before miscellaneous relays
        { false, 10, "LAMP", 242 },
        { false, 4, "VTR1", 134 }, // machine slots count for relays too
        { false, 16, "", -1 }, // a GPI opto is no relay user
        { false, 11, "", -1 },
        { true, 4, "VTR1", 134 },
        { true, 16, "", 253 }, // GPI records carry no name
        { true, 10, "", -1 },
        { false, 0, "", -1 },
        { true, 99, "", -1 },
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.opto ? "opto " : "relay ") << c.number);
        int id = -1;
        const std::string name
            = c.opto ? f.users.FindOptoUser(c.number, &id) : f.users.FindRelayUser(c.number, &id);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(c.opto ? f.users.FindOptoUser(c.number, nullptr) : f.users.FindRelayUser(c.number, nullptr),
            c.name);
    }
}

TEST(RelayUsers, NoConfigurationHoldsNoUser)
{
    CRelayUsers none(nullptr);
    int id = -1;
    EXPECT_EQ(none.FindRelayUser(1, &id), "");
    EXPECT_EQ(none.FindOptoUser(1, &id), "");
    EXPECT_EQ(id, -1);
    CRelayTable relays;
    none.ReleaseRelayFromUser(1, "X", relays);
    none.ReleaseOptoFromUser(1, "X", relays);
}

TEST(RelayUsers, ReleasedMachineRecordGoesWhenNothingIsLeft)
{
    Fixture f;
    f.users.ReleaseRelayFromUser(5, "VTR1", f.relays);
    ASSERT_EQ(f.config.machines.GetSize(), 2); // still holds opto 4
    EXPECT_EQ(f.config.machines.At(0)->m_slots, (std::vector<int> { -1, -1, 4 }));
    EXPECT_FALSE(f.relays.IsRelayUsed(4));

    f.users.ReleaseOptoFromUser(4, "VTR1", f.relays);
    EXPECT_FALSE(f.relays.IsOptoUsed(3));
    ASSERT_EQ(f.config.machines.GetSize(), 1);
    EXPECT_EQ(f.config.machines.At(0)->GetName(), "VTR2");

    // A record that carries more than its point stays.
    f.users.ReleaseRelayFromUser(6, "VTR2", f.relays);
    EXPECT_EQ(f.config.machines.GetSize(), 1);
    EXPECT_FALSE(f.relays.IsRelayUsed(5));
}

TEST(RelayUsers, ReleasedTallyRecordGoesWhenUnassigned)
{
    Fixture f;
    f.users.ReleaseRelayFromUser(9, "CAM2", f.relays);
    ASSERT_EQ(f.config.tallies.GetSize(), 2);
    EXPECT_EQ(f.config.tallies.At(1)->m_nPreset, -1);
    EXPECT_EQ(f.config.tallies.At(1)->m_nProgram, 8);
    EXPECT_EQ(f.config.miscRelays.At(0)->m_nNumber, 9); // only the first user named is asked
    f.users.ReleaseRelayFromUser(8, "CAM2", f.relays);
    EXPECT_EQ(f.config.tallies.GetSize(), 1);
    EXPECT_FALSE(f.relays.IsRelayUsed(7));
}

// A miscellaneous relay's place in its table is its function number: releasing its relay empties
// it in place, so the functions after it keep their numbers, and a record of the same name stays.
TEST(RelayUsers, ReleasedMiscRecordStaysInItsPlace)
{
    Fixture f;
    f.config.miscRelays.AddRec("FAN", 11);
    f.relays.ClaimRelay(11);
    f.users.ReleaseRelayFromUser(9, "FAN", f.relays);
    ASSERT_EQ(f.config.miscRelays.GetSize(), 3);
    EXPECT_EQ(f.config.miscRelays.At(0)->GetName(), "FAN");
    EXPECT_EQ(f.config.miscRelays.At(0)->m_nNumber, -1);
    EXPECT_EQ(f.config.miscRelays.At(1)->m_nNumber, 10);
    EXPECT_EQ(f.config.miscRelays.At(2)->m_nNumber, 11);
    EXPECT_FALSE(f.relays.IsRelayUsed(8));
    EXPECT_TRUE(f.relays.IsRelayUsed(10));
}

TEST(RelayUsers, ReleaseByAUserThatDoesNotHoldThePointDoesNothing)
{
    Fixture f;
    f.users.ReleaseRelayFromUser(10, "CAM1", f.relays);
    f.users.ReleaseRelayFromUser(10, "NOBODY", f.relays);
    // A machine record of that name that does not hold the opto is left alone.
    f.config.machines.AddRec("", std::vector<int> {});
    f.users.ReleaseOptoFromUser(20, "", f.relays);
    EXPECT_TRUE(f.relays.IsRelayUsed(9));
    EXPECT_EQ(f.config.miscRelays.GetSize(), 2);
    EXPECT_EQ(f.config.tallies.GetSize(), 2);
    EXPECT_EQ(f.config.machines.GetSize(), 3);
    EXPECT_EQ(f.config.gpis.GetSize(), 2);
}

TEST(RelayUsers, ReleasedGpiRecordIsTheOneHoldingTheOpto)
{
    Fixture f;
    f.config.machines.AddRec("", std::vector<int> {});
    f.users.ReleaseOptoFromUser(17, "", f.relays);
    ASSERT_EQ(f.config.gpis.GetSize(), 1);
    EXPECT_EQ(f.config.gpis.At(0)->m_nNumber, 16);
    EXPECT_FALSE(f.relays.IsOptoUsed(16));
    EXPECT_TRUE(f.relays.IsOptoUsed(15));
    EXPECT_EQ(f.config.machines.GetSize(), 3);
}
