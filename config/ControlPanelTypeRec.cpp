#include "config/ControlPanelTypeRec.h"

#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"
#include "config/SerialColumns.h"
#include "res/StringTable.h"

namespace {

// The stop-bits column admits only 0, 1, 2 and blanks, the XON/XOFF column only the letters
// of ENABLE and DISABLE and blanks.
const char kScan[] = "%15[^,],%8[^,],%8[^,],%8[^,],%8[^,],%8[012 ],%8[ENABLDIS ],%[^\n]\n";

} // namespace

CControlPanelTypeRec::CControlPanelTypeRec(const std::string& panelType, int portIndex)
    : m_nPortIndex(portIndex)
{
    m_strName = panelType;
}

void CControlPanelTypeRec::Assign(const CControlPanelTypeRec& src)
{
    AssignBase(src);
    m_nPortIndex = src.m_nPortIndex;
}

void CControlPanelTypeRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nPortIndex);
}

int CControlPanelTypeRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<8> fields;
    // The RTS/CTS column has no width in the scan; a longer text than it may hold is outside
    // the format and rejects the line.
    if (!fields.ScanAll(line, format)
        || !fieldtext::TrimmedWithinLimit(fields[7], fieldtext::kRestOfLineLimit))
        return 0;
    m_strName = fields.Text(0);
    if (m_strName == strings::Get(IDS_PANEL_AVAILABLE))
        m_strName = strings::Get(IDS_PANEL_QT7731);
    CSerialSettings settings;
    settings.baud = ParseInt(fields[2], -1);
    settings.charLength = ParseInt(fields[3], -1);
    settings.parity = fields.Text(4);
    settings.stopBits = ParseInt(fields[5], -1);
    settings.xonXoff = serialcols::FlagValue(fields.Text(6));
    settings.rtsCts = serialcols::FlagValue(fields.Text(7));
    m_nPortIndex = serialcols::Claim(fields.Text(1), m_strName, settings);
    return 1;
}

void CControlPanelTypeRec::WriteRecord(CTextWriter& out)
{
    const bool standard = m_strName == strings::Get(IDS_PANEL_QT7731);
    // The reader takes settings of at most eight characters, and stop bits of 0, 1 and 2.
    serialcols::Write(
        out, standard ? strings::Get(IDS_PANEL_AVAILABLE) : m_strName, m_nPortIndex, 15, { 8, "012" });
}

std::string CControlPanelTypeRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionControlPanelType);
}
