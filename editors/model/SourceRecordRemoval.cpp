/*
 * Clears the records that refer to a source by name and returns the relays they held, and tells
 * whether another live source still bears that name. The two functions are independent; since
 * names can be shared, NamedByAnother lets a caller find out whether dependent records are still
 * needed before removing them.
 */
#include "editors/model/SourceRecordRemoval.h"

#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/SystemConfigTable.h"

void RemoveSourceRecords(const std::string& name, CSystemConfigTable& attrs, CSystemConfigTable& machCtrl,
    CSystemConfigTable& tallies, CRelayTable& relays)
{
    if (name.empty())
        return;
    attrs.RemoveByName(name, false);
    // Relays are released before RemoveByName, which blanks the names this search relies on. Each
    // search resumes after the last hit, so several records of one name are all handled; a
    // negative index ends the loop.
    for (int i = machCtrl.IndexOfName(name); i >= 0; i = machCtrl.IndexOfNameFrom(i + 1, name))
        machCtrl.GetAtAs<CMachCtrlRec>(i)->ReleaseRelays(relays);
    machCtrl.RemoveByName(name, false);
    for (int i = tallies.IndexOfName(name); i >= 0; i = tallies.IndexOfNameFrom(i + 1, name))
        tallies.GetAtAs<CDeviceTallyRec>(i)->ReleaseRelays(relays);
    tallies.RemoveByName(name, false);
}

bool NamedByAnother(const CSystemConfigTable& sources, const std::string& name, const CConfigRecord& source)
{
    // The source itself is recognised by its address, not its name, so it must be the object held
    // in this table and not a copy.
    for (const auto& record : sources.Records())
        if (record && record.get() != &source && !record->IsDeleted() && record->GetName() == name)
            return true;
    return false;
}
