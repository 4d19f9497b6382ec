/*
 * Moves the identification values between the flash version data records and an array of texts
 * indexed by Field. Load must come before Store, because it notes which records exist and Store
 * skips the others.
 */
#include "editors/model/SystemInfoValues.h"

#include "config/ConfigSection.h"
#include "config/FlashVersionDataRec.h"
#include "config/SystemConfigFile.h"

const char* CSystemInfoValues::Label(int field)
{
    // The order must match the Field enum, since the field number is the index.
    static const char* const labels[kFieldCount]
        = { "SYSTEM_NAME", "CUSTOMER_NAME", "FILE_DATE", "FILE_FORMAT", "FILE_REVISION" };
    return field >= 0 && field < kFieldCount ? labels[field] : "";
}

void CSystemInfoValues::Load(const CSystemConfigFile& config)
{
    const CSystemConfigTable& table = config.GetTable(kSectionFlashVersionData);
    for (int f = 0; f < kFieldCount; ++f) {
        const auto* record = table.FindByNameAs<CFlashVersionDataRec>(Label(f));
        m_exists[size_t(f)] = record != nullptr;
        m_values[size_t(f)] = record ? record->GetValue() : std::string();
        // The placeholder stands in only for an existing record with an empty date; a missing
        // record leaves the value empty.
        if (record && f == kFileDate && m_values[size_t(f)].empty())
            m_values[size_t(f)] = kToday;
    }
}

void CSystemInfoValues::Store(CSystemConfigFile& config) const
{
    CSystemConfigTable& table = config.GetTable(kSectionFlashVersionData);
    for (int f = 0; f < kFieldCount; ++f) {
        if (!m_exists[size_t(f)])
            continue;
        // The record is looked up again, so one that is absent from this configuration is skipped.
        if (auto* record = table.FindByNameAs<CFlashVersionDataRec>(Label(f)))
            record->SetValue(m_values[size_t(f)]);
    }
}
