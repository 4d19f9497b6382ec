/*
 * Turns a GPI line into an opto number, function, value and type, and writes these back in padded
 * columns. ParseLine must claim the opto before the record takes it, and ReleaseOpto hands it back
 * to the relay table, leaving -1 for no opto. The panel area is not stored but worked out from the
 * function.
 */
#include "config/GPIRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/RelayClaim.h"
#include "config/RelayTable.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

enum { kGpiOptoId = 253 };

} // namespace

CGPIRec::CGPIRec(int opto, const std::string& function, int value, const std::string& type)
    : m_nOpto(opto)
    , m_strFunction(function)
    , m_nValue(value)
    , m_strType(type)
{
}

std::string CGPIRec::GetNumberText() const
{
    return std::to_string(m_nOpto);
}

std::string CGPIRec::GetValueText() const
{
    return std::to_string(m_nValue);
}

void CGPIRec::SetNumberText(const std::string& text)
{
    // Stores the number without claiming it, unlike ParseLine.
    m_nOpto = ascii::AtoI(text);
}

void CGPIRec::SetValueText(const std::string& text)
{
    m_nValue = ascii::AtoI(text);
}

std::string CGPIRec::GetAreaText() const
{
    return m_strFunction == "MACRO" ? "PANEL_MISC" : "TRANS_CNTRL";
}

int CGPIRec::GetOptoUsage(int number) const
{
    return m_nOpto == number ? kGpiOptoId : 0;
}

void CGPIRec::ReleaseOpto(int number, CRelayTable& table)
{
    // Only the holder of this opto may free it; a record on another number leaves the table
    // untouched.
    if (m_nOpto != number)
        return;
    m_nOpto = -1;
    table.FreeOpto(number);
}

void CGPIRec::Assign(const CGPIRec& src)
{
    AssignBase(src);
    m_nOpto = src.m_nOpto;
    m_strFunction = src.m_strFunction;
    m_nValue = src.m_nValue;
    m_strType = src.m_strType;
}

void CGPIRec::SetDefaults()
{
    *this = CGPIRec();
}

void CGPIRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nOpto);
    Exchange(ar, m_strFunction);
    Exchange(ar, m_nValue);
    Exchange(ar, m_strType);
}

int CGPIRec::ParseLine(std::string_view line, int, int)
{
    std::string opto;
    std::string function;
    std::string value;
    std::string type;
    // The area is skipped by %*12[^,] and not counted, so a full line gives 4. Each set needs at
    // least one character, which the padding of WriteRecord supplies even for an empty function or
    // type.
    if (ScanText(line, "%4[^,],%*12[^,],%12[^,],%12[^,],%[^\n]\n", &opto, &function, &value, &type) != 4)
        return 0;
    opto = ParseText(opto, {});
    type = ParseText(type, {});
    if (opto.empty() || !fieldtext::WithinLimit({ type }, fieldtext::kRestOfLineLimit))
        return 0;
    // Claiming comes after the other checks, so a line refused by them takes no opto, and the
    // members change only once the claim has succeeded.
    const int claimed = relayclaim::Opto(ascii::AtoI(opto));
    if (claimed == -1)
        return 0;
    m_nOpto = claimed;
    m_strFunction = ParseText(function, {});
    m_nValue = ParseInt(value, 0);
    m_strType = type;
    return 1;
}

void CGPIRec::WriteRecord(CTextWriter& out)
{
    // Opto 12 with MACRO, 3 and LATCH gives "12  ,PANEL_MISC  ,MACRO       ,3           ,LATCH
    // ".
    out.Printf("%-4d,%-12s,%-12s,%-12d,%-8s\n", m_nOpto, GetAreaText().c_str(), m_strFunction.c_str(),
        m_nValue, m_strType.c_str());
}

std::string CGPIRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionGPI);
}
