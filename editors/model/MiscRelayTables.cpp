/*
 * Edits relay assignments on private copies and writes them back in one go. Load must come first
 * to fill the copies; ChangeRelay then moves claims in the copied relay table while the user
 * edits, and Commit turns the rows into records, settles the take relay and copies the results
 * out.
 */
#include "editors/model/MiscRelayTables.h"

#include "config/AsciiText.h"
#include "config/DocumentData.h"
#include "config/MachCtrlRec.h"
#include "config/MiscRelayRec.h"
#include "config/SystemConfigFile.h"
#include "editors/model/RelayCellClaim.h"

void CMiscRelayTables::Load(const CSystemConfigFile& config, const CRelayTable& relays)
{
    m_miscRelays.Assign(config.GetTable(kSectionMiscRelay));
    m_relays.Copy(relays);
}

CMiscRelayTables::Row CMiscRelayTables::RowOf(int r) const
{
    const auto* record = r < kRowCount ? m_miscRelays.GetAtAs<CMiscRelayRec>(r) : nullptr;
    if (!record)
        return {};
    return { record->GetName(), record->GetRelayText(), record->GetTypeText() };
}

const CMachCtrlRec* CMiscRelayTables::FindTakeRelay(const CSystemConfigFile& config)
{
    return config.GetTable(kSectionMachCtrl).FindByNameAs<CMachCtrlRec>(kTakeRelayName);
}

int CMiscRelayTables::ChangeRelay(int held, const std::string& text)
{
    return relaycell::MoveRelay(m_relays, held, text);
}

void CMiscRelayTables::Commit(
    const std::vector<Row>& rows, const TakeRelay& take, CSystemConfigFile& config, CDocumentData& doc)
{
    // The rows go first so that relays given back by dropped records are free when the take relay
    // makes its claim. Both steps change the working relay table, so it is copied to the document
    // only after them.
    CommitRows(rows);
    CommitTakeRelay(take, config.GetTable(kSectionMachCtrl));
    config.GetTable(kSectionMiscRelay).Assign(m_miscRelays);
    doc.m_relays.Copy(m_relays);
    doc.SetModifiedFlag(true);
}

void CMiscRelayTables::CommitRows(const std::vector<Row>& rows)
{
    // Records the editor did not show are dropped: their relays become free.
    for (int i = kRowCount; i < m_miscRelays.GetSize(); ++i) {
        if (auto* record = m_miscRelays.GetAtAs<CMiscRelayRec>(i))
            record->ReleaseRelays(m_relays);
    }
    m_miscRelays.RemoveAll();
    // Blank rows before the last used one are kept, because a record's position is its function
    // number: with only rows 0 and 3 filled, four records are written. A type text alone does not
    // make a row used.
    int used = 0;
    for (int r = 0; r < int(rows.size()) && r < kRowCount; ++r) {
        if (!rows[size_t(r)].name.empty() || !rows[size_t(r)].relay.empty())
            used = r + 1;
    }
    for (int r = 0; r < used; ++r) {
        // The relay number is only stored here; its claim was made through ChangeRelay.
        const Row& row = rows[size_t(r)];
        // The name is read back without blanks at its ends, so it is stored without them.
        m_miscRelays.Add(CMiscRelayRec(ascii::Trim(row.name), relaycell::Number(row.relay), row.type));
    }
}

void CMiscRelayTables::CommitTakeRelay(const TakeRelay& take, CSystemConfigTable& machineControl)
{
    auto* record = machineControl.FindByNameAs<CMachCtrlRec>(kTakeRelayName);
    if (take.enabled) {
        const int relay = relaycell::MoveRelay(m_relays, take.held, take.text);
        if (record) {
            record->m_slots[0].relay = relay;
            return;
        }
        CMachCtrlRec added;
        added.SetName(kTakeRelayName);
        added.SetMachineTypeText(kTakeRelayType);
        added.m_slots[0].relay = relay;
        machineControl.Add(added);
        return;
    }
    // The take relay itself was freed when the box was unchecked (and may have been chosen
    // again since); every other point of the records goes with them.
    for (int i = 0; i < machineControl.GetSize(); ++i) {
        auto* r = machineControl.GetAtAs<CMachCtrlRec>(i);
        if (!r || r->GetName() != kTakeRelayName)
            continue;
        // Clearing the slot first keeps ReleaseRelays from freeing a relay that another row may
        // have claimed by now.
        if (r == record)
            r->m_slots[0].relay = -1;
        r->ReleaseRelays(m_relays);
    }
    machineControl.RemoveByName(kTakeRelayName, true);
}
