#pragma once

#include <array>
#include <string>

class CSystemConfigFile;

// The five identification values of the flash version data that the System Configuration Data
// dialog shows: system name, customer name, revision date, file format and file revision. Only
// records that exist are shown and stored back; none is created.
class CSystemInfoValues {
public:
    enum Field : int { kSystemName = 0, kCustomerName, kFileDate, kFileFormat, kFileRevision, kFieldCount };
    static const char* Label(int field);
    // What an empty revision date shows.
    static constexpr const char* kToday = "<today>";

    // The values of the records that exist; an empty "FILE_DATE" reads as "<today>".
    void Load(const CSystemConfigFile& config);
    // Each existing record takes its value through the record's setter (upper-cased).
    void Store(CSystemConfigFile& config) const;

    std::array<std::string, kFieldCount> m_values;
    std::array<bool, kFieldCount> m_exists {};
};
