#pragma once

#include "config/ConfigRecord.h"

// A control panel type that may operate this master control, with the serial port it is
// connected to. The port's settings live in the document's serial port table; the line
// carries them.
class CControlPanelTypeRec : public CConfigRecord {
public:
    CControlPanelTypeRec() = default;
    CControlPanelTypeRec(const std::string& panelType, int portIndex);

    // Name and port index.
    void Assign(const CControlPanelTypeRec& src);
    bool IsEqualFields(const CControlPanelTypeRec& other) const
    {
        return m_strName == other.m_strName && m_nPortIndex == other.m_nPortIndex;
    }

    int GetPortIndex() const { return m_nPortIndex; }
    void SetPortIndex(int index) { m_nPortIndex = index; }
    bool IsPortAssigned() const { return m_nPortIndex != -1; }

    void Serialize(CArchive& ar) override;
    // The file calls the standard panel "AVAILABLE_PANEL"; it is held as "QT7731_PANEL".
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nPortIndex = -1;
};
