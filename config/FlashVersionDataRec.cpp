/*
 * Reads and writes the labelled values that identify a configuration. ParseLine accepts only known
 * labels and keeps the value's case, whereas SetValue stores it upper-cased; WriteRecord replaces
 * the value of a date record before the base class writes the line.
 */
#include "config/FlashVersionDataRec.h"

#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/ConfigSection.h"

const std::vector<CFlashVersionDataRec::Default>& CFlashVersionDataRec::Defaults()
{
    static const std::vector<Default> defaults = {
        { "FILE_FORMAT", "00.05" },
        { "CUSTOMER_NAME", "<not specified>" },
        { "SYSTEM_NAME", "<none selected>" },
        { "FILE_DATE", "Today" },
        { "FILE_REVISION", "02" },
    };
    return defaults;
}

bool CFlashVersionDataRec::IsKnownKeyword(const std::string& label)
{
    // The system model has no default, so it is tested apart from the list.
    return label == kSystemModel || IsListed(Defaults(), label);
}

void CFlashVersionDataRec::SetValue(const std::string& value)
{
    // The line is read back without blanks at the value's ends, so they are not stored either.
    m_strValue = ascii::Upper(ascii::TrimView(value));
}

void CFlashVersionDataRec::SetDefaults()
{
    *this = CFlashVersionDataRec();
}

int CFlashVersionDataRec::ParseLine(std::string_view line, int, int)
{
    // Locals take the parts, so a rejected line leaves name and value as they were.
    std::string label;
    std::string value;
    if (!ReadLabelLine(line, kLetterLabel, &label, &value) || !IsKnownKeyword(label))
        return 0;
    m_strName = label;
    m_strValue = value;
    return 1;
}

void CFlashVersionDataRec::WriteRecord(CTextWriter& out)
{
    if (m_strName == "FILE_DATE") {
        const CDate today = CConfigContext::Today();
        // This changes the record itself, not just the output; month 3 and day 5 start the text
        // "03/05/".
        m_strValue = ascii::Format("%02d/%02d/%4d", today.month, today.day, today.year);
    }
    CLabelValueRec::WriteRecord(out);
}

std::string CFlashVersionDataRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionFlashVersionData);
}
