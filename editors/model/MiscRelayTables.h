#pragma once

#include <string>
#include <vector>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"

class CDocumentData;
class CMachCtrlRec;
class CSystemConfigFile;

// The working copies of the Miscellaneous Relays editor: the miscellaneous relay functions
// (numbered by their position) and a private copy of the document's relay table in which the
// rows and the take relay claim their points while the user edits. Commit writes them back on
// OK; dropping the object changes nothing.
class CMiscRelayTables {
public:
    // The rows the editor offers; records past the last row are not shown.
    static constexpr int kRowCount = 32;
    // The machine-control record whose first function relay fires on a take.
    static constexpr const char* kTakeRelayName = "TAKE RLY";
    static constexpr const char* kTakeRelayType = "TAKE_RLY";

    // One row as the grid holds it: name, relay number ("%d", "" for none) and type text.
    struct Row {
        std::string name;
        std::string relay;
        std::string type;
    };

    // The take relay as the dialog holds it on OK.
    struct TakeRelay {
        bool enabled = false;
        int held = -1; // the point the drop-down holds claimed
        std::string text; // the drop-down's text, chosen or typed
    };

    void Load(const CSystemConfigFile& config, const CRelayTable& relays);

    // The row r shows (empty past the records).
    Row RowOf(int r) const;
    // The first record named "TAKE RLY" in config's machine control; null when there is none.
    static const CMachCtrlRec* FindTakeRelay(const CSystemConfigFile& config);

    // Moves a row's relay claim from held to the point text names; returns the point held now.
    int ChangeRelay(int held, const std::string& text);

    // On OK: the rows up to the last one with a name or a relay become the records (function
    // numbers follow the rows), records past the rows give back their relays, and the take
    // relay is stored (a typed number is claimed only when it is a free relay; one that is not
    // is left unset) or, when disabled, every take relay record goes with its points. Then the
    // tables and the relay table go back to config and doc, and the document is marked
    // modified.
    void Commit(
        const std::vector<Row>& rows, const TakeRelay& take, CSystemConfigFile& config, CDocumentData& doc);

    CSystemConfigTable m_miscRelays { kSectionMiscRelay };
    CRelayTable m_relays;

private:
    void CommitRows(const std::vector<Row>& rows);
    void CommitTakeRelay(const TakeRelay& take, CSystemConfigTable& machineControl);
};
