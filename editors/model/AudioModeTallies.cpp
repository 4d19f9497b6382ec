/*
 * Moves the relay and action texts of one audio mode's tally between a table record and a Row.
 * Load and Store both look the record up through RecordName, so they agree on which one belongs to
 * a mode.
 */
#include "editors/model/AudioModeTallies.h"

#include "config/ConfigTable.h"
#include "config/DeviceTallyRec.h"

namespace audiomodetallies {

const std::array<const char*, kModeCount> kModes = { "MONO", "STEREO", "SAP", "DOLBY" };

std::string RecordName(const std::string& mode)
{
    return "T" + mode;
}

Row Load(const CConfigTable& tallies, const std::string& mode)
{
    Row row;
    if (const auto* tally = tallies.FindByNameAs<CDeviceTallyRec>(RecordName(mode))) {
        row.pgmRelay = tally->GetPgmRelayText();
        row.pgmType = tally->GetPgmTypeText();
        row.pstRelay = tally->GetPstRelayText();
        row.pstType = tally->GetPstTypeText();
    }
    return row;
}

void Store(CConfigTable& tallies, const std::string& mode, const Row& row)
{
    const std::string name = RecordName(mode);
    auto* tally = tallies.FindByNameAs<CDeviceTallyRec>(name);
    if (!tally) {
        CDeviceTallyRec added;
        added.SetName(name);
        // The record is fetched through the index Add returns, so that the setters below act on
        // the table's record and not on the local one.
        tally = tallies.GetAtAs<CDeviceTallyRec>(tallies.Add(added));
        if (!tally)
            return;
    }
    tally->SetPgmRelayText(row.pgmRelay);
    tally->SetPgmTypeText(row.pgmType);
    tally->SetPstRelayText(row.pstRelay);
    tally->SetPstTypeText(row.pstType);
}

} // namespace audiomodetallies
