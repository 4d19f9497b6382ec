#include "config/RouterSerialConfigRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"
#include "config/SerialColumns.h"

namespace {

const char kScan[] = "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^\n]\n";

// A "%d" conversion of the column; -1 when it holds no number. A number beyond the integers is
// held at the nearest end, as the other port-settings readers hold it, rather than cut to the
// small number its low 32 bits make (a baud rate of 2^32 + 9600 is no 9600).
int NumberOf(const std::string& text)
{
    int value = -1;
    return ScanText(text, "%d", &value) == 1 ? ascii::AtoI(text) : -1;
}

} // namespace

CRouterSerialConfigRec::CRouterSerialConfigRec()
{
    m_strName = "VLM_RQLS";
}

CRouterSerialConfigRec::CRouterSerialConfigRec(const std::string& routerType, int portIndex)
    : m_nPortIndex(portIndex)
{
    m_strName = routerType;
}

void CRouterSerialConfigRec::Assign(const CRouterSerialConfigRec& src)
{
    AssignBase(src);
    m_nPortIndex = src.m_nPortIndex;
}

void CRouterSerialConfigRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nPortIndex);
}

int CRouterSerialConfigRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<8> scanned;
    if (!scanned.ScanAll(line, format))
        return 0;
    // The columns have no width in the scan; a longer text than a column may hold is outside
    // the format and rejects the line.
    for (size_t i = 0; i < 8; ++i)
        if (!fieldtext::TrimmedWithinLimit(scanned[i], fieldtext::kRestOfLineLimit))
            return 0;
    std::array<std::string, 8> fields;
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = ParseText(scanned[i], {});
    m_strName = fields[0];
    CSerialSettings settings;
    settings.baud = NumberOf(fields[2]);
    settings.charLength = NumberOf(fields[3]);
    settings.parity = fields[4];
    settings.stopBits = NumberOf(fields[5]);
    settings.xonXoff = serialcols::FlagValue(fields[6]);
    settings.rtsCts = serialcols::FlagValue(fields[7]);
    m_nPortIndex = serialcols::Claim(fields[1], m_strName, settings);
    return 1;
}

void CRouterSerialConfigRec::WriteRecord(CTextWriter& out)
{
    serialcols::Write(out, m_strName, m_nPortIndex);
}

std::string CRouterSerialConfigRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterSerialConfig);
}
