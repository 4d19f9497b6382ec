#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/RelayTable.h"

class CDocumentData;
class CGPIRec;
class CSystemConfigFile;

// The working relay table of the GPI Optos editor, in which the rows claim their optos while the
// user edits, and the records the rows are built from. Commit writes the rows back on OK.
class CGPIOptoTables {
public:
    static constexpr int kRowCount = 8;

    // One row as the grid holds it: opto number, function, value and type texts.
    struct Row {
        std::string opto;
        std::string function;
        std::string value;
        std::string type;
    };

    void Load(const CRelayTable& relays) { m_relays.Copy(relays); }

    // The row r shows: the r-th GPI record of config; none past the records and the rows.
    static std::optional<Row> RowOf(const CSystemConfigFile& config, int r);

    // An opto cell changed from oldText to newText: the old opto is freed and the new one
    // claimed when it is a free opto point.
    void ChangeOpto(const std::string& oldText, const std::string& newText);

    // On OK: records the rows did not show give back their optos, the relay table goes back to
    // doc, the GPI table becomes one record for each row with an opto, and the document is
    // marked modified.
    void Commit(const std::vector<Row>& rows, CSystemConfigFile& config, CDocumentData& doc);

    CRelayTable m_relays;
};
