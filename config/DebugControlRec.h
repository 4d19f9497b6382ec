#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[DEBUG_CONTROL_START]": the debug messages that the switcher logs for one debug
// group, as 32 option flags. The record name is the group keyword.
class CDebugControlRec : public CConfigRecord {
public:
    enum { kOptionCount = 32, kGroupCount = 6 };

    CDebugControlRec();
    explicit CDebugControlRec(const std::string& groupKeyword);

    // The group keywords in the order of the default configuration.
    static const char* const* DefaultGroupOrder();
    // The index of a group keyword (exact case), -1 for a text that names no group.
    static int GroupOf(const std::string& keyword);

    std::string GetGroupTitle() const;
    // Keyword and flag of option i when the record's group names that option; FALSE otherwise.
    bool GetOption(int i, std::string& keyword, int& flag) const;
    std::string GetOptionDescription(int i) const;
    void SetOption(int i, int flag);

    void Assign(const CDebugControlRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nGroup = 0;
    int32_t m_nOptions[kOptionCount] = {};

private:
    uint32_t FlagWord() const;
};
