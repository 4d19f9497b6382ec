/*
 * Turns comma-separated keypad lines into two names and a unit, and back. ParseLine fills the
 * record first and then pushes the same values into the keypad of the current context. WriteRecord
 * pulls them from that keypad before it prints, so values set on the record alone do not reach the
 * output when its key is found. m_nKeyIndex is the link in both directions, and Serialize does not
 * store it.
 */
#include "config/PanelKeypadButtonRec.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"
#include "config/KeypadData.h"

namespace {

std::string GroupName(std::string_view column, int width)
{
    std::string name = CConfigRecord::NormalizeName(CConfigRecord::ParseText(column, {}), width);
    std::erase(name, '@');
    return name;
}

} // namespace

void CPanelKeypadButtonRec::Assign(const CPanelKeypadButtonRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    m_nUnit = src.m_nUnit;
    m_nKeyIndex = src.m_nKeyIndex;
}

bool CPanelKeypadButtonRec::IsEqualFields(const CPanelKeypadButtonRec& other) const
{
    return m_strName == other.m_strName && m_strShortName == other.m_strShortName && m_nUnit == other.m_nUnit
        && m_nKeyIndex == other.m_nKeyIndex;
}

void CPanelKeypadButtonRec::SetUnitText(const std::string& text)
{
    // Decimal text, unlike the unit column of a line: "10" is 10 here, but 16 in ParseLine.
    m_nUnit = ascii::AtoI(text);
}

void CPanelKeypadButtonRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_nUnit);
}

int CPanelKeypadButtonRec::ParseLine(std::string_view line, int recordIndex, int)
{
    // Checked before any field is set, so a rejected line leaves both the record and the keypad as
    // they were.
    if (recordIndex < 0 || recordIndex >= CKeypadData::kKeyCount)
        return 0;
    static const CScanFormat format("%8[^,],%4[^,],%[^\n]\n");
    // In scanf terms %8[^,] fails on an empty column, so a line that begins with its comma needs
    // this second form without a name conversion.
    static const CScanFormat emptyName("        ,%4[^,],%[^\n]\n");
    fieldscan::CFields<3> fields;
    // The unit column has no width in the scan; a longer text than it may hold is outside the
    // format and rejects the line.
    if (!fields.ScanAll(line, format, &emptyName)
        || !fieldtext::TrimmedWithinLimit(fields[2], fieldtext::kRestOfLineLimit))
        return 0;
    m_nKeyIndex = recordIndex;
    m_strName = GroupName(fields[0], 8);
    m_strShortName = GroupName(fields[1], 4);
    // Hexadecimal, to match the %X in WriteRecord: "1F" is stored as 31 and written as "1F" again.
    m_nUnit = int32_t(ParseHex(fields[2], 0));
    if (CKeypadData* keypad = CConfigContext::Current().keypad) {
        if (CKeypadKey* key = keypad->GetKey(m_nKeyIndex)) {
            key->SetShortName(m_strShortName);
            key->SetLongName(m_strName);
        }
        keypad->SetKeyUnit(m_nKeyIndex, m_nUnit);
    }
    return 1;
}

void CPanelKeypadButtonRec::WriteRecord(CTextWriter& out)
{
    const CKeypadData* keypad = CConfigContext::Current().keypad;
    if (const CKeypadKey* key = keypad ? keypad->GetKey(m_nKeyIndex) : nullptr) {
        // The key's values replace the record's own before printing, so the record also holds what
        // was written.
        m_nUnit = key->GetUnit();
        m_strShortName = ascii::TrimLeft(key->GetShort4());
        m_strName = ascii::TrimLeft(key->GetLong8());
    }
    out.Printf("%-8s,%-4s,%X\n", m_strName.c_str(), m_strShortName.c_str(), unsigned(m_nUnit));
}

std::string CPanelKeypadButtonRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionPanelKeypadButton);
}
