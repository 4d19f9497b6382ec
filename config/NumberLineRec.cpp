/*
 * Keeps the number of a line in the inherited key.
 */
#include "config/NumberLineRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"

void CNumberLineRec::Assign(const CNumberLineRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
}

int CNumberLineRec::ParseLine(std::string_view line, int, int)
{
    std::string text;
    // The result is not tested: when nothing converts, text stays empty for ParseInt.
    ScanText(line, "%[^\n]\n", &text);
    m_nKey = ParseInt(text, 0);
    return 1;
}

void CNumberLineRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%d\n", m_nKey);
}
