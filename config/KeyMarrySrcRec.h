#pragma once

#include "config/ConfigRecord.h"

// A key-marry pair: a key fill source (the record name) and the key signal source married to
// it, both long source names. A pair with either name empty is not written.
class CKeyMarrySrcRec : public CConfigRecord {
public:
    CKeyMarrySrcRec() = default;

    // Both names.
    void Assign(const CKeyMarrySrcRec& src);
    bool IsEqualFields(const CKeyMarrySrcRec& other) const
    {
        return m_strName == other.m_strName && m_strMarrySource == other.m_strMarrySource;
    }

    std::string GetMarrySource() const { return m_strMarrySource; }
    void SetMarrySource(const std::string& source) { m_strMarrySource = source; }

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Follows renames of either source; goes when either is removed.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    std::string m_strMarrySource;
};
