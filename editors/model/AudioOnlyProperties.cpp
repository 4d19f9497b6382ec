/*
 * Gathers the properties of one audio-only source from three tables, joined by the source's name,
 * and writes them back. Load takes the first record found in each table and falls back on defaults
 * where there is none. Store replaces records instead of editing them: it removes the old ones by
 * name, then adds a new one if it holds anything worth keeping. Relays that the dialog did not
 * show are released before the removal, because they are read from the old records.
 */
#include "editors/model/AudioOnlyProperties.h"

#include "config/AudioOnlySrcAttrRec.h"
#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"

namespace {

const char* const kDefaultAttrs = "DEFAULT";

} // namespace

CAudioOnlyPropValues CAudioOnlyProperties::Load(const std::string& name) const
{
    CAudioOnlyPropValues values;
    // An empty name is not searched for. It gets the DEFAULT attributes, or those of a newly
    // constructed record if the table has no DEFAULT.
    const CAudioOnlySrcAttrRec* attrs
        = name.empty() ? nullptr : m_attrs.FindByNameAs<CAudioOnlySrcAttrRec>(name);
    if (!attrs)
        attrs = m_attrs.FindByNameAs<CAudioOnlySrcAttrRec>(kDefaultAttrs);
    const CAudioOnlySrcAttrRec attrRecord = attrs ? *attrs : CAudioOnlySrcAttrRec();
    values.modeText = attrRecord.GetModeText();
    values.levelDb = attrRecord.m_nLevelDb;
    values.levelCount = attrRecord.GetProcessingLevelCount();

    // Tallies have no DEFAULT record to fall back on: without a match the four fields keep their
    // initial values.
    if (const auto* tally = name.empty() ? nullptr : m_tallies.FindByNameAs<CDeviceTallyRec>(name)) {
        values.pgmRelay = tally->m_nPgmRelay;
        values.pgmType = tally->GetPgmTypeText();
        values.pstRelay = tally->m_nPstRelay;
        values.pstType = tally->GetPstTypeText();
    }

    const CMachCtrlRec* machine = name.empty() ? nullptr : m_machCtrl.FindByNameAs<CMachCtrlRec>(name);
    const CMachCtrlRec machRecord = machine ? *machine : CMachCtrlRec();
    values.mp3 = machRecord.m_nInterface == CMachCtrlRec::kMp3;
    values.playRelay = machRecord.m_slots[0].relay;
    values.prerollSeconds = machRecord.m_nPrerollSeconds;
    values.prerollFrames = machRecord.m_nPrerollFields;
    return values;
}

void CAudioOnlyProperties::Store(const std::string& name, const CAudioOnlyPropValues& shown)
{
    if (name.empty())
        return; // by an empty name every unnamed record and removed blank would be hit

    m_attrs.RemoveByName(name, false);
    const CAudioOnlySrcAttrRec attrs(name, shown.modeText, shown.levelDb, shown.levelCount);
    if (attrs.IsNonDefault())
        m_attrs.Add(attrs);

    // The dialog showed the first tally only; the relays of the others go with them.
    for (int i = m_tallies.IndexOfName(name), n = 0; i >= 0;
         i = m_tallies.IndexOfNameFrom(i + 1, name), ++n) {
        if (n > 0)
            m_tallies.GetAtAs<CDeviceTallyRec>(i)->ReleaseRelays(m_relays);
    }
    m_tallies.RemoveByName(name, false);
    const CDeviceTallyRec tally(name, shown.pgmRelay, shown.pgmType, shown.pstRelay, shown.pstType);
    if (tally.IsAssigned())
        m_tallies.Add(tally);

    // Of the machine control, the dialog showed the first function's relay of the first record.
    for (int i = m_machCtrl.IndexOfName(name), n = 0; i >= 0;
         i = m_machCtrl.IndexOfNameFrom(i + 1, name), ++n) {
        // Works on a copy, so that taking the shown relay out of the first record before the
        // release leaves the table's record alone.
        CMachCtrlRec dropped = *m_machCtrl.GetAtAs<CMachCtrlRec>(i);
        if (n == 0)
            dropped.m_slots[0].relay = -1;
        dropped.ReleaseRelays(m_relays);
    }
    m_machCtrl.RemoveByName(name, false);
    CMachCtrlRec machine(name, {});
    machine.SetInterfaceText(shown.mp3 ? "MP3" : "RELAY");
    machine.SetMachineTypeText("AUD_ONLY");
    // Slot 0 is the only one carried over; the relays of the other slots were released above.
    machine.m_slots[0].relay = shown.playRelay;
    machine.m_nPrerollSeconds = shown.prerollSeconds;
    machine.m_nPrerollFields = shown.prerollFrames;
    if (machine.IsNonDefault())
        m_machCtrl.Add(machine);
}
