/*
 * Builds the known audio configuration that the audio editor tests start from. The constructor
 * starts the application, then writes into its live configuration: the two source tables keep
 * their rows and have a few overwritten, while the attribute, tally, machine control and button
 * tables are emptied and refilled. Records are tied to "MIC    1" by name alone, so a rename can
 * be followed through each table with Names().
 */
#include "editors/AudioFixture.h"

#include <gtest/gtest.h>

#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlyButtonRec.h"
#include "config/AudioOnlySrcAttrRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/SystemConfigFile.h"

namespace {

// Levels fill the row from the first slot, so { 5, 6 } sets slots 0 and 1 and leaves the others as
// they were. A failed ASSERT_TRUE leaves only this function; the constructor carries on.
void SetSource(CSystemConfigTable& table, int index, const std::string& name, const std::string& xpnt,
    std::initializer_list<int> levels)
{
    auto* source = table.GetAtAs<CAudioConnectorSrcRec>(index);
    ASSERT_TRUE(source);
    source->SetName(name);
    source->m_strXpnt = xpnt;
    int k = 0;
    for (int level : levels)
        source->m_nLevels[size_t(k++)] = level;
}

} // namespace

CAudioFixture::CAudioFixture()
{
    EXPECT_TRUE(t.Start());
    CSystemConfigFile& config = Config();
    CRelayTable& relays = t.Doc().m_relays;
    relays.ApplyHardwareType(CRelayTable::kTypeAllEither);

    CSystemConfigTable& sources = config.GetTable(kSectionAudioOnlySrc);
    EXPECT_EQ(sources.GetSize(), 16);
    SetSource(sources, 0, "MIC    1", "PGM", { 5, 6 });
    SetSource(sources, 1, "MIC    2", "PST", { 4 });
    SetSource(sources, 2, "MIC    3", "EXT1", { 3 });

    CSystemConfigTable& attrs = config.GetTable(kSectionAudioOnlySrcAttr);
    attrs.RemoveAll();
    attrs.Add(CAudioOnlySrcAttrRec("MIC    1", "SAP", -10, 2));
    attrs.Add(CAudioOnlySrcAttrRec("DEFAULT", "DOLBY", -6, 8));

    CSystemConfigTable& tallies = config.GetTable(kSectionDeviceTally);
    tallies.RemoveAll();
    tallies.Add(CDeviceTallyRec("MIC    1", 7, "LATCH", -1, ""));
    tallies.Add(CDeviceTallyRec("TSAP", 9, "PULSE", -1, ""));

    CMachCtrlRec machine("MIC    1", "");
    machine.SetMachineTypeText("AUD_ONLY");
    machine.m_slots[0].relay = 8;
    config.GetTable(kSectionMachCtrl).RemoveAll();
    config.GetTable(kSectionMachCtrl).Add(machine);
    // Claims are kept apart from the records, so this list must match the relays used above: 7 and
    // 9 in the tallies, 8 in the machine slot.
    for (int relay : { 7, 8, 9 })
        relays.ClaimRelay(relay);

    CSystemConfigTable& buttons = config.GetTable(kSectionAudioOnlyButton);
    buttons.RemoveAll();
    for (const char* name : { "MIC    1", "" }) {
        CAudioOnlyButtonRec button;
        button.SetName(name);
        buttons.Add(button);
    }

    CSystemConfigTable& monitors = config.GetTable(kSectionAudioMonitorSrc);
    EXPECT_EQ(monitors.GetSize(), 12);
    SetSource(monitors, 3, "MON1", "PST", { 4 });
    SetSource(monitors, 4, "MON2", "EXT1", { 3 });
}

CSystemConfigFile& CAudioFixture::Config() const
{
    return t.app->m_config;
}

// Names come in table order, duplicates and empty names included, so comparisons also check the
// order of records.
std::vector<std::string> CAudioFixture::Names(int section) const
{
    std::vector<std::string> names;
    const CSystemConfigTable& table = Config().GetTable(section);
    for (int i = 0; i < table.GetSize(); ++i)
        names.push_back(table.GetAt(i)->GetName());
    return names;
}
