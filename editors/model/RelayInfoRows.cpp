/*
 * Builds the relay information list by asking the table about each point's use and then looking up
 * who takes it.
 */
#include "editors/model/RelayInfoRows.h"

#include "config/RelayTable.h"
#include "res/StringTable.h"

std::vector<CRelayInfoRow> CRelayInfoRow::Collect(const CRelayTable& relays)
{
    std::vector<CRelayInfoRow> rows;
    for (int number = 1; number <= CRelayTable::kPointCount; ++number) {
        int id = 0;
        CRelayInfoRow row;
        row.number = number;
        // The use tests count points from 0 and the user lookups from 1: point 1 is tested as 0.
        if (relays.IsOptoUsed(number - 1)) {
            row.user = relays.FindOptoUser(number, &id);
            row.type = "Opto";
        } else if (relays.IsRelayUsed(number - 1)) {
            row.user = relays.FindRelayUser(number, &id);
            row.type = "Relay";
        } else {
            continue;
        }
        row.description = id ? strings::Get(id) : std::string();
        rows.push_back(row);
    }
    return rows;
}
