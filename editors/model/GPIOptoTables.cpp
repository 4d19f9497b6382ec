/*
 * The rows come from the leading GPI records, edits move opto claims inside a private copy of the
 * relay table, and Commit writes rows and claims back together. Until then neither the document's
 * relays nor the GPI section is touched, so discarding the object discards the edits. Load has to
 * run first, because Commit replaces the document's relays with whatever the copy holds.
 */
#include "editors/model/GPIOptoTables.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/GPIRec.h"
#include "config/SystemConfigFile.h"
#include "editors/model/RelayCellClaim.h"

std::optional<CGPIOptoTables::Row> CGPIOptoTables::RowOf(const CSystemConfigFile& config, int r)
{
    const auto* record = r < kRowCount ? config.GetRecordAs<CGPIRec>(kSectionGPI, r) : nullptr;
    if (!record)
        return std::nullopt;
    return Row { record->GetNumberText(), record->m_strFunction, record->GetValueText(), record->m_strType };
}

void CGPIOptoTables::ChangeOpto(const std::string& oldText, const std::string& newText)
{
    if (!oldText.empty())
        m_relays.FreeOpto(relaycell::Number(oldText));
    if (!newText.empty())
        m_relays.ClaimOpto(relaycell::Number(newText));
}

void CGPIOptoTables::Commit(const std::vector<Row>& rows, CSystemConfigFile& config, CDocumentData& doc)
{
    CSystemConfigTable& gpi = config.GetTable(kSectionGPI);
    // Records from index 8 on have no row and are not written back, so their claims are given up
    // here, before the relays are copied to doc and the table is emptied.
    for (int i = kRowCount; i < gpi.GetSize(); ++i) {
        if (auto* record = gpi.GetAtAs<CGPIRec>(i); record && record->m_nOpto != -1)
            record->ReleaseOpto(record->m_nOpto, m_relays);
    }
    doc.m_relays.Copy(m_relays);
    gpi.RemoveAll();
    for (int r = 0; r < int(rows.size()) && r < kRowCount; ++r) {
        const Row& row = rows[size_t(r)];
        if (row.opto.empty())
            continue;
        CGPIRec record;
        record.SetNumberText(row.opto);
        record.m_strFunction = row.function;
        record.SetValueText(row.value);
        record.m_strType = row.type;
        gpi.Add(record);
    }
    doc.SetModifiedFlag(true);
}
