/*
 * Maps sixteen logical levels to physical ones and carries them as one line of four-character
 * numbers. The text accessors and the line reader both turn blank text into -1, and a line is
 * stored only when all sixteen columns converted.
 */
#include "config/LogToPhyRec.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

CLogToPhyRec::CLogToPhyRec()
{
    // The array has no initializer of its own, so without this fill a new record would hold
    // indeterminate levels instead of unmapped ones.
    std::fill(std::begin(m_nPhysical), std::end(m_nPhysical), -1);
}

CLogToPhyRec::CLogToPhyRec(const int32_t (&physical)[kLevelCount])
{
    std::copy(std::begin(physical), std::end(physical), m_nPhysical);
}

std::string CLogToPhyRec::GetPhysicalText(int i) const
{
    return i >= 0 && i < kLevelCount ? fieldtext::NumberOrEmpty(m_nPhysical[i]) : std::string();
}

void CLogToPhyRec::SetPhysicalText(int i, const std::string& text)
{
    if (i >= 0 && i < kLevelCount)
        m_nPhysical[i] = ParseInt(text, -1);
}

void CLogToPhyRec::Assign(const CLogToPhyRec& src)
{
    AssignBase(src);
    std::copy(std::begin(src.m_nPhysical), std::end(src.m_nPhysical), m_nPhysical);
}

void CLogToPhyRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    for (int32_t& level : m_nPhysical)
        Exchange(ar, level);
}

int CLogToPhyRec::ParseLine(std::string_view line, int, int)
{
    std::string f[kLevelCount];
    // The count is complete once the sixteenth column converts, so the comma after it in the
    // format need not be in the line; WriteRecord ends its lines without one.
    const int n = ScanText(line,
        "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%"
        "4[^,],"
        "%4[^,],\n",
        &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], &f[13],
        &f[14], &f[15]);
    if (n != kLevelCount)
        return 0;
    for (int i = 0; i < kLevelCount; ++i)
        m_nPhysical[i] = ParseInt(f[i], -1);
    return 1;
}

void CLogToPhyRec::WriteRecord(CTextWriter& out)
{
    std::string e[kLevelCount];
    // The width is a minimum, so entries must stay within -999 to 9999 to fit the four characters
    // ParseLine takes per column.
    for (int i = 0; i < kLevelCount; ++i)
        e[i] = ascii::Format("%04d", m_nPhysical[i]);
    out.Printf("%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n",
        e[0].c_str(), e[1].c_str(), e[2].c_str(), e[3].c_str(), e[4].c_str(), e[5].c_str(), e[6].c_str(),
        e[7].c_str(), e[8].c_str(), e[9].c_str(), e[10].c_str(), e[11].c_str(), e[12].c_str(), e[13].c_str(),
        e[14].c_str(), e[15].c_str());
}

std::string CLogToPhyRec::GetSectionHeader() const
{
    return "{LOG_TO_PHY}";
}
