/*
 * Checks how the properties of an audio-only source are gathered from three record tables into one
 * set of values, and how storing that set rewrites the tables and the relay points they use. Load
 * and Store work on the attribute, tally and machine control tables together, joined by the
 * source's name, while the shared relay table must keep matching what the records refer to. The
 * last test covers renaming, where the name that joins the tables changes in all of them and in
 * the buttons.
 */
#include "editors/model/AudioOnlyProperties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/AudioOnlySrcAttrRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/DeviceTallyRec.h"
#include "config/KeyInputButtonRec.h"
#include "config/LevelColumns.h"
#include "config/MachCtrlRec.h"
#include "editors/model/AudioOnlyTables.h"

namespace {

// Lists the records in table order. A deleted record keeps its place and shows as "<deleted>", so
// the result reveals both soft deletions and where new records were appended.
std::vector<std::string> Names(const CConfigTable& table)
{
    std::vector<std::string> names;
    for (const auto& record : table.Records())
        names.push_back(record->m_bDeleted ? "<deleted>" : record->GetName());
    return names;
}

// Collects the points in use as a relay or as an opto, without telling which. IsRelayUsed and
// IsOptoUsed count from 0 but records and claims count from 1, hence the i + 1: index 3 is
// reported as relay 4.
std::vector<int> UsedRelays(const CRelayTable& relays)
{
    std::vector<int> used;
    for (int i = 0; i < CRelayTable::kPointCount; ++i) {
        if (relays.IsRelayUsed(i) || relays.IsOptoUsed(i))
            used.push_back(i + 1);
    }
    return used;
}

// "AUD1" with an attribute record, two tallies (relays 1 and 2, then 3) and a machine control
// with relays 4 (function 1) and 5 (function 2) and opto 6; a "DEFAULT" record at -6 dB.
struct CProperties : CAudioOnlyProperties {
    CProperties()
    {
        m_relays.ApplyHardwareType(CRelayTable::kTypeAllEither);
        m_attrs.Add(CAudioOnlySrcAttrRec("AUD1", "SAP", -10, 2));
        m_attrs.Add(CAudioOnlySrcAttrRec("DEFAULT", "DOLBY", -6, 8));
        m_tallies.Add(CDeviceTallyRec("AUD1", 1, "LATCH", 2, "PULSE"));
        m_tallies.Add(CDeviceTallyRec("AUD1", 3, "PULSE", -1, ""));
        CMachCtrlRec machine("AUD1", "");
        machine.SetMachineTypeText("AUD_ONLY");
        machine.m_slots[0].relay = 4;
        machine.m_slots[1].relay = 5;
        machine.m_slots[1].opto = 6;
        machine.m_nPrerollSeconds = 3;
        m_machCtrl.Add(machine);
        // These claims match the points named in the records above, so that the store test can see
        // 3, 5 and 6 come free.
        for (int relay : { 1, 2, 3, 4, 5 })
            m_relays.ClaimRelay(relay);
        m_relays.ClaimOpto(6);
    }
};

} // namespace

// The values come from the first of three places that has them: the source's own attribute record,
// the "DEFAULT" record, and, once that is removed as well, the built-in STEREO at 0 dB with four
// levels.
TEST(AudioOnlyProperties, LoadShowsTheSourceOrTheDefaults)
{
    CProperties p;
    const CAudioOnlyPropValues own = p.Load("AUD1");
    EXPECT_EQ(own.modeText, "SAP");
    EXPECT_EQ(own.levelDb, -10);
    EXPECT_EQ(own.levelCount, 2);
    EXPECT_EQ(own.pgmRelay, 1);
    EXPECT_EQ(own.pgmType, "LATCH");
    EXPECT_EQ(own.pstRelay, 2);
    EXPECT_EQ(own.pstType, "PULSE");
    EXPECT_EQ(own.playRelay, 4);
    EXPECT_EQ(own.prerollSeconds, 3);
    EXPECT_FALSE(own.mp3);

    // Without a record of its own a source shows "DEFAULT", and no tally or machine control.
    for (const std::string name : { "OTHER", "" }) {
        const CAudioOnlyPropValues other = p.Load(name);
        EXPECT_EQ(other.modeText, "DOLBY") << name;
        EXPECT_EQ(other.levelDb, -6);
        EXPECT_EQ(other.levelCount, 8);
        EXPECT_EQ(other.pgmRelay, -1);
        EXPECT_EQ(other.pgmType, "");
        EXPECT_EQ(other.playRelay, -1);
    }
    p.m_attrs.RemoveByName("DEFAULT", true);
    const CAudioOnlyPropValues defaults = p.Load("OTHER");
    EXPECT_EQ(defaults.modeText, "STEREO");
    EXPECT_EQ(defaults.levelDb, 0);
    EXPECT_EQ(defaults.levelCount, 4);
}

// Storing what was loaded keeps the shown values and drops what is not shown: the second tally
// and the machine's other functions, whose relays and opto are freed with them.
TEST(AudioOnlyProperties, StoreKeepsTheShownAndFreesTheDropped)
{
    CProperties p;
    p.Store("AUD1", p.Load("AUD1"));
    EXPECT_EQ(UsedRelays(p.m_relays), (std::vector<int> { 1, 2, 4 }));
    // Store does not edit in place: it marks both old tallies deleted and appends one replacement,
    // which therefore sits at index 2. The machine control and attribute tables below follow the
    // same pattern, so indexes taken before a store no longer point at the live record.
    EXPECT_EQ(Names(p.m_tallies), (std::vector<std::string> { "<deleted>", "<deleted>", "AUD1" }));
    const auto* tally = p.m_tallies.GetAtAs<CDeviceTallyRec>(2);
    EXPECT_EQ(tally->m_nPgmRelay, 1);
    EXPECT_EQ(tally->GetPgmTypeText(), "LATCH");
    EXPECT_EQ(tally->m_nPstRelay, 2);
    EXPECT_EQ(tally->GetPstTypeText(), "PULSE");
    ASSERT_EQ(Names(p.m_machCtrl), (std::vector<std::string> { "<deleted>", "AUD1" }));
    const auto* machine = p.m_machCtrl.GetAtAs<CMachCtrlRec>(1);
    EXPECT_EQ(machine->m_slots[0].relay, 4);
    EXPECT_EQ(machine->m_slots[1].relay, -1);
    EXPECT_EQ(machine->GetMachineTypeText(), "AUD_ONLY");
    EXPECT_EQ(machine->m_nPrerollSeconds, 3);
    ASSERT_EQ(Names(p.m_attrs), (std::vector<std::string> { "<deleted>", "DEFAULT", "AUD1" }));
    EXPECT_EQ(p.m_attrs.GetAtAs<CAudioOnlySrcAttrRec>(2)->GetModeText(), "SAP");
}

// Store judges each table separately, so a single changed field brings a record into one table and
// leaves the other two empty. Writing defaults would otherwise fill the configuration with records
// that say nothing.
TEST(AudioOnlyProperties, RecordsAreAddedOnlyWhenTheyHoldMoreThanTheDefaults)
{
    struct Case {
        const char* what;
        void (*change)(CAudioOnlyPropValues&);
        std::vector<std::string> attrs, tallies, machines;
    };
    const Case cases[] = {
        { "all defaults", [](CAudioOnlyPropValues&) {}, {}, {}, {} },
        { "an empty mode stores MONO", [](CAudioOnlyPropValues& v) { v.modeText.clear(); }, { "NEW" }, {},
            {} },
        { "a level", [](CAudioOnlyPropValues& v) { v.levelDb = 12; }, { "NEW" }, {}, {} },
        { "a tally type alone", [](CAudioOnlyPropValues& v) { v.pstType = "PULSE"; }, {}, { "NEW" }, {} },
        { "MP3", [](CAudioOnlyPropValues& v) { v.mp3 = true; }, {}, {}, { "NEW" } },
        { "pre-roll frames", [](CAudioOnlyPropValues& v) { v.prerollFrames = 29; }, {}, {}, { "NEW" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case has no "DEFAULT" record, so Load returns the built-in values
        // and the first case has nothing to store.
        CAudioOnlyProperties p;
        CAudioOnlyPropValues values = p.Load("NEW");
        c.change(values);
        p.Store("NEW", values);
        EXPECT_EQ(Names(p.m_attrs), c.attrs);
        EXPECT_EQ(Names(p.m_tallies), c.tallies);
        EXPECT_EQ(Names(p.m_machCtrl), c.machines);
    }
    CAudioOnlyProperties p;
    CAudioOnlyPropValues values = p.Load("NEW");
    // The cases above only show that a record appears; this reads its text. A cleared mode differs
    // from the default STEREO, so it is stored, and as MONO.
    values.modeText.clear();
    p.Store("NEW", values);
    EXPECT_EQ(p.m_attrs.GetAtAs<CAudioOnlySrcAttrRec>(0)->GetModeText(), "MONO");
}

// A source without a name stores nothing: by an empty name every unnamed record would be hit.
TEST(AudioOnlyProperties, AnUnnamedSourceStoresNothing)
{
    CProperties p;
    CAudioOnlySrcAttrRec unnamed;
    unnamed.m_nLevelDb = 5;
    p.m_attrs.Add(unnamed);
    CAudioOnlyPropValues values = p.Load("");
    values.levelDb = 9;
    p.Store("", values);
    // Nothing was deleted or appended, and the unnamed record keeps its 5 although the values
    // passed to Store held 9.
    EXPECT_EQ(Names(p.m_attrs), (std::vector<std::string> { "AUD1", "DEFAULT", "" }));
    EXPECT_EQ(p.m_attrs.GetAtAs<CAudioOnlySrcAttrRec>(2)->m_nLevelDb, 5);
}

TEST(AudioOnlyTables, RenameReachesTheTablesOfTheSourcesName)
{
    CAudioOnlyTables t;
    t.m_sources.Add(CAudioOnlySrcRec("AUD1", "PGM", levels::Unset()));
    t.m_sources.Add(CAudioOnlySrcRec("", "", levels::Unset()));
    t.m_attrs.Add(CAudioOnlySrcAttrRec("AUD1", "SAP", 0, 4));
    t.m_tallies.Add(CDeviceTallyRec("AUD1", 1, "LATCH", -1, ""));
    t.m_machCtrl.Add(CMachCtrlRec("AUD1", ""));
    // Two buttons share the source's name and one is unassigned, so a rename has to reach every
    // match and still pass over the empty name.
    for (const char* name : { "AUD1", "", "AUD1" }) {
        CKeyInputButtonRec button;
        button.SetName(name);
        t.m_buttons.Add(button);
    }
    EXPECT_EQ(t.PropertiesText("AUD1"), "AMT");
    // The call receives only the record and the new name, so the old name has to be read from the
    // record; changing the record's name beforehand would leave the other tables behind under
    // "AUD1".
    t.RenameSource(*t.Source(0), "MIC    1");
    EXPECT_EQ(t.Source(0)->GetName(), "MIC    1");
    EXPECT_EQ(t.PropertiesText("MIC    1"), "AMT");
    EXPECT_EQ(t.PropertiesText("AUD1"), "");
    EXPECT_EQ(Names(t.m_buttons), (std::vector<std::string> { "MIC    1", "", "MIC    1" }));
    // Naming the unnamed source takes over none of the unassigned buttons.
    t.RenameSource(*t.Source(1), "MIC    2");
    EXPECT_EQ(Names(t.m_buttons), (std::vector<std::string> { "MIC    1", "", "MIC    1" }));
    EXPECT_EQ(t.PropertiesText(""), "") << "an unnamed source has no properties";
}
