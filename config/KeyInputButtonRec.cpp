/*
 * Adds a fixed or soft flag to the source button fields, held as 1 or 0, written as Y or N in the
 * line and shown as "Fixed" or "Soft".
 */
#include "config/KeyInputButtonRec.h"

#include "config/ConfigSection.h"
#include "config/ScanFormat.h"

void CKeyInputButtonRec::Assign(const CKeyInputButtonRec& src)
{
    AssignButton(src);
    m_bFixed = src.m_bFixed;
}

bool CKeyInputButtonRec::IsEqualFields(const CKeyInputButtonRec& other) const
{
    return ButtonEqual(other) && m_bFixed == other.m_bFixed;
}

std::string CKeyInputButtonRec::GetFixedText() const
{
    return m_bFixed ? "Fixed" : "Soft";
}

void CKeyInputButtonRec::SetFixedText(const std::string& text)
{
    m_bFixed = text == "Fixed" ? 1 : 0;
}

void CKeyInputButtonRec::Serialize(CArchive& ar)
{
    // CConfigRecord's Serialize is called directly, and m_bFixed goes ahead of the button's two
    // texts; loading relies on this same order.
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_bFixed);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_strLocation);
}

int CKeyInputButtonRec::ParseLine(std::string_view line, int, int)
{
    std::string letter;
    static const CScanFormat format("%8[^,],%4[^,],%2[^,],%1[YNyn]\n");
    // Blanks in a scan format match any amount of white space, even none, whereas %8[^,] needs at
    // least one character before the comma.
    static const CScanFormat emptyName("        ,%4[^,],%2[^,],%1[YNyn]\n");
    if (!ScanButtonLine(line, format, emptyName, letter))
        return 0;
    m_bFixed = letter == "Y" ? 1 : 0;
    return 1;
}

void CKeyInputButtonRec::WriteRecord(CTextWriter& out)
{
    WriteButtonLine(out, m_bFixed ? "Y" : "N");
}

std::string CKeyInputButtonRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionKeyInputButton);
}
