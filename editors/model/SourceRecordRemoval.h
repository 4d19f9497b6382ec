#pragma once

#include <string>

class CConfigRecord;
class CRelayTable;
class CSystemConfigTable;

// Removes what hangs on a source's name from its attributes, machine-control and device-tally
// tables, as RemoveByName without deleting does (blanked and marked records, left out when the
// tables are copied back), and gives the relays and optos that those machine-control and tally
// records held back to the relay table. An empty name removes nothing: every blank that earlier
// removals left would match it.
void RemoveSourceRecords(const std::string& name, CSystemConfigTable& attrs, CSystemConfigTable& machCtrl,
    CSystemConfigTable& tallies, CRelayTable& relays);

// Whether a record of sources other than source, and not deleted, bears the name: records hang
// on names that several sources may share.
bool NamedByAnother(const CSystemConfigTable& sources, const std::string& name, const CConfigRecord& source);
