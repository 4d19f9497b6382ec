/*
 * Copies the key marry section into a fixed set of row texts and rebuilds the section from them.
 */
#include "editors/model/KeyMarryRows.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/KeyMarrySrcRec.h"
#include "config/SystemConfigFile.h"

void CKeyMarryRows::Load(const CSystemConfigFile& config)
{
    const CSystemConfigTable& table = config.GetTable(kSectionKeyMarrySrc);
    for (int r = 0; r < kRows; ++r) {
        // Clearing first keeps names of an earlier load from staying in rows that have no record.
        m_rows[size_t(r)] = {};
        if (const auto* record = table.GetAtAs<CKeyMarrySrcRec>(r))
            m_rows[size_t(r)] = { record->GetName(), record->GetMarrySource() };
    }
}

void CKeyMarryRows::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    CSystemConfigTable& table = config.GetTable(kSectionKeyMarrySrc);
    table.RemoveAll();
    for (const Row& row : m_rows) {
        // Skipped rows leave no gap: with rows 0 and 2 filled, the records get indexes 0 and 1.
        if (row.keyVideo.empty() || row.keySignal.empty())
            continue;
        CKeyMarrySrcRec record;
        record.SetName(row.keyVideo);
        record.SetMarrySource(row.keySignal);
        table.Add(record);
    }
    doc.SetModifiedFlag(true);
}
