#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One labelled value of the settings file: the label (the key) in the record name and the
// value in m_strData. Only the labels "SUBNET_MASK" and "YORB_EXPORT" are accepted.
class CDorvanteIniRec : public CConfigRecord {
public:
    CDorvanteIniRec() = default;
    CDorvanteIniRec(const std::string& label, const std::string& data);

    std::string GetData() const { return m_strData; }
    void SetData(const std::string& data) { m_strData = data; }

    void Assign(const CDorvanteIniRec& src);
    void Serialize(CArchive& ar) override;
    // A line "LABEL: @value".
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strData;
};
