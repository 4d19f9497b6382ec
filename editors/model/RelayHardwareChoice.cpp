#include "editors/model/RelayHardwareChoice.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/MiscRec.h"
#include "config/RelayTable.h"
#include "config/SystemConfigFile.h"

std::string CRelayHardwareChoice::CardType(const CSystemConfigFile& config)
{
    const auto* misc = config.GetTable(kSectionMisc).FindByNameAs<CMiscRec>(kCardTypeKeyword);
    return misc ? misc->GetDisplayValue() : std::string();
}

CRelayHardwareChoice::Shown CRelayHardwareChoice::Open(const std::string& cardType, CRelayTable& relays)
{
    if (cardType == "RELAY") {
        relays.SetHardwareType(CRelayTable::kTypeAllRelays);
        return { false, kAllRelays };
    }
    if (cardType == "16/5_MIX") {
        relays.SetHardwareType(CRelayTable::kTypeRelaysOptos);
        return { false, kRelaysOptos };
    }
    if (cardType == "NOT_INSTALLED")
        return { false, kNone };
    if (cardType == "UNKNOWN")
        relays.SetHardwareType(CRelayTable::kTypeUnknown);
    // A QT730 system's eight points are relay or opto as wired: nothing to choose.
    if (relays.GetHardwareType() == CRelayTable::kTypeEightEither)
        return { true, kNone };
    // The card type decides nothing here: the type the table holds is shown, so that OK without
    // a choice keeps it and the points in use keep their users. A table of sixteen relays and
    // five optos (the type a read gives when optos are in use, or the user's own choice) shows
    // that; every other type shows "21 Relays".
    if (relays.GetHardwareType() == CRelayTable::kTypeRelaysOptos)
        return { false, kRelaysOptos };
    return { false, kAllRelays };
}

bool CRelayHardwareChoice::Apply(int choice, CRelayTable& relays, CDocumentData& doc)
{
    // Neither button checked (a card that is not installed, and the user chose none): the type
    // stays, with every point in use.
    if (choice == kNone)
        return true;
    const int wanted = TypeOf(choice);
    if (wanted == relays.GetHardwareType())
        return true;
    if (!relays.SetHardwareType(wanted))
        return false;
    doc.SetModifiedFlag(true);
    return true;
}
