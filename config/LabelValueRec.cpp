/*
 * Keeps a label and its value as one record, with the label stored as the inherited record name.
 * Writing prints both as one padded line, while reading goes through a static helper that only
 * hands the two texts back, so storing them is left to the caller.
 */
#include "config/LabelValueRec.h"

#include <algorithm>

#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

CLabelValueRec::CLabelValueRec(const std::string& label, const std::string& value)
    : m_strValue(value)
{
    m_strName = label;
}

void CLabelValueRec::Assign(const CLabelValueRec& src)
{
    AssignBase(src);
    m_strValue = src.m_strValue;
}

void CLabelValueRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strValue);
}

void CLabelValueRec::WriteRecord(CTextWriter& out)
{
    // The colon is joined before padding: "AB" becomes "AB:" and twelve spaces, then '@'. A longer
    // label is not cut and moves the '@' right.
    out.Printf("%-15s@%s\n", (m_strName + ":").c_str(), m_strValue.c_str());
}

bool CLabelValueRec::ReadLabelLine(
    std::string_view line, const char* format, std::string* label, std::string* value)
{
    std::string rawLabel;
    std::string rawValue;
    if (ScanText(line, format, &rawLabel, &rawValue) < 1)
        return false;
    *label = ParseText(rawLabel, {});
    *value = ParseText(rawValue, {});
    // The outputs are already overwritten when this limit fails, but untouched when the scan
    // fails.
    return fieldtext::WithinLimit({ *label, *value }, fieldtext::kFieldLimit);
}

bool CLabelValueRec::IsListed(const std::vector<Default>& list, const std::string& label)
{
    return std::any_of(list.begin(), list.end(), [&](const Default& entry) { return label == entry.first; });
}
