/*
 * Fills a started test application with a small set of source records and the records that refer
 * to them by name. The constructor empties each section before seeding it, so tests can rely on
 * exact row numbers and counts. Relays named in the machine control and tally records are also
 * claimed in the document's relay table, which keeps the two in step.
 */
#include "editors/SourcesFixture.h"

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/KeyInputButtonRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/MachCtrlRec.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "support/ui/DialogDriver.h"

namespace {

// Sets the first level only; the others stay as the record's constructor left them. A level1 of -1
// means no level.
void AddSource(CSystemConfigTable& table, const std::string& name, const std::string& shortName, int level1)
{
    CRouterSrcRec source;
    source.SetName(name);
    source.SetShortName(shortName);
    source.m_nLevels[0] = level1;
    table.Add(source);
}

// R needs a default constructor and SetName; its other fields keep their defaults.
template <class R> void AddNamed(CSystemConfigTable& table, const std::string& name)
{
    R record;
    record.SetName(name);
    table.Add(record);
}

} // namespace

void AddMarryPair(CSystemConfigTable& table, const std::string& fill, const std::string& signal)
{
    CKeyMarrySrcRec pair;
    pair.SetName(fill);
    pair.SetMarrySource(signal);
    table.Add(pair);
}

CSourcesFixture::CSourcesFixture()
{
    // An ASSERT_ macro cannot be used in a constructor, as it returns from the function.
    EXPECT_TRUE(t.Start());
    CSystemConfigFile& config = Config();
    CRelayTable& relays = t.Doc().m_relays;
    relays.ApplyHardwareType(CRelayTable::kTypeAllEither);

    CSystemConfigTable& sources = config.GetTable(kSectionRouterSrc);
    sources.RemoveAll();
    AddSource(sources, "CAM    1", "C  1", 12);
    AddSource(sources, "VTR    1", "V  1", 20);
    AddSource(sources, "STUDIO", "ST", -1);

    CSystemConfigTable& attrs = config.GetTable(kSectionRouterSrcAttr);
    attrs.RemoveAll();
    attrs.Add(CRouterSrcAttrRec("CAM    1", 1, "STEREO", -15, 15, 8));
    // Added last: tests count on "DEFAULT" being row 1.
    attrs.Add(CRouterSrcAttrRec("DEFAULT", 0, "STEREO", -6, 15, 8));

    CMachCtrlRec machine("CAM    1", "C  1");
    machine.m_slots[0].relay = 3;
    machine.m_slots[1].relay = 4;
    relays.ClaimRelay(3);
    relays.ClaimRelay(4);
    config.GetTable(kSectionMachCtrl).RemoveAll();
    config.GetTable(kSectionMachCtrl).Add(machine);

    relays.ClaimRelay(5);
    config.GetTable(kSectionDeviceTally).RemoveAll();
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("CAM    1", 5, "LATCH", -1, ""));

    CSystemConfigTable& buttons = config.GetTable(kSectionPanelButton);
    buttons.RemoveAll();
    AddNamed<CPanelButtonRec>(buttons, "CAM    1");
    AddNamed<CPanelButtonRec>(buttons, "VTR    1");
    config.GetTable(kSectionKeyInputButton).RemoveAll();
    AddNamed<CKeyInputButtonRec>(config.GetTable(kSectionKeyInputButton), "CAM    1");

    CSystemConfigTable& marry = config.GetTable(kSectionKeyMarrySrc);
    marry.RemoveAll();
    // The two pairs point at each other, so each of these sources appears once as a record's name
    // and once as a marry source.
    AddMarryPair(marry, "CAM    1", "VTR    1");
    AddMarryPair(marry, "VTR    1", "CAM    1");
    AddMarryPair(marry, "KEYONLY", "");
}

// Const only for the fixture: the configuration returned can be changed.
CSystemConfigFile& CSourcesFixture::Config() const
{
    return t.app->Config();
}

// Copies the names in table order, duplicates included, so the list stays usable as a "before"
// state when the table changes.
std::vector<std::string> CSourcesFixture::Names(int section) const
{
    std::vector<std::string> names;
    const CSystemConfigTable& table = Config().GetTable(section);
    for (int i = 0; i < table.GetSize(); ++i)
        names.push_back(table.GetAt(i)->GetName());
    return names;
}

void CSourcesFixture::OnNextModal(const std::function<void(QWidget*)>& check)
{
    dialogdriver::OnNextModal(check);
}
