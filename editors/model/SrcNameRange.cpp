/*
 * Works out which numbers copies of a source can take so that the long and the short name carry
 * the same number and both fit their widths. Set must run first: it splits both names and computes
 * the first and last number, from which the getters then build names by offset. The names and the
 * count have meaning only when Set returned true.
 */
#include "editors/model/SrcNameRange.h"

#include <algorithm>

#include "config/AsciiText.h"

namespace {

// Splits a name into everything before its trailing digits and the digits.
void Split(const std::string& name, std::string& prefix, std::string& digits)
{
    size_t start = name.size();
    while (start > 0 && ascii::IsDigit(name[start - 1]))
        --start;
    prefix = name.substr(0, start);
    digits = name.substr(start);
}

// The largest number of width digits; 0 for a width outside 1 to 7.
int LargestOfWidth(int width)
{
    if (width < 1 || width > 7)
        return 0;
    int value = 0;
    for (int i = 0; i < width; ++i)
        value = value * 10 + 9;
    return value;
}

// The value of a run of digits, kept below the overflow (only up to 7 digits can matter).
int ValueOf(const std::string& digits)
{
    // The cap of 100000000 lies above 9999999, the largest limit LargestOfWidth returns, so a
    // capped value always makes the range invalid, and adding 1 still fits an int.
    long long value = 0;
    for (char c : digits)
        value = std::min<long long>(value * 10 + (c - '0'), 100000000LL);
    return int(value);
}

} // namespace

bool CSrcNameRange::Set(const std::string& longName, const std::string& shortName)
{
    m_nNextLong = m_nNextShort = m_nFirst = m_nLongMax = m_nShortMax = m_nLast = m_bValid = 0;
    m_strLong = longName;
    m_strShort = shortName;
    Split(m_strLong, m_strLongPrefix, m_strLongDigits);
    Split(m_strShort, m_strShortPrefix, m_strShortDigits);
    if (!m_strLongDigits.empty() && !m_strShortDigits.empty()) {
        m_nNextLong = ValueOf(m_strLongDigits) + 1;
        m_nNextShort = ValueOf(m_strShortDigits) + 1;
        // The larger successor is taken so that both names move past their own number: "VTR 1"
        // with "V5" starts at 6.
        m_nFirst = std::max(m_nNextLong, m_nNextShort);
        m_nLongMax = LargestOfWidth(kLongWidth - int(m_strLongPrefix.size()));
        m_nShortMax = LargestOfWidth(kShortWidth - int(m_strShortPrefix.size()));
        // For "VTR 1" and "V1" the prefixes leave 4 and 3 digits, so the limits are 9999 and 999
        // and the range is 2 to 999.
        m_nLast = std::min(m_nLongMax, m_nShortMax);
        m_bValid = m_nLast >= m_nFirst ? 1 : 0;
    }
    return m_bValid != 0;
}

std::string CSrcNameRange::MakeName(const std::string& prefix, int number, const std::string& digits)
{
    std::string text = std::to_string(number);
    // Pads only when the original digits began with a zero, and only to their length: "009"
    // followed by 10 gives "010", while "9" gives "10".
    if (!digits.empty() && digits[0] == '0' && text.size() < digits.size())
        text.insert(0, digits.size() - text.size(), '0');
    return prefix + text;
}

std::string CSrcNameRange::GetLong(int k) const
{
    return MakeName(m_strLongPrefix, m_nFirst + k, m_strLongDigits);
}

std::string CSrcNameRange::GetShort(int k) const
{
    return MakeName(m_strShortPrefix, m_nFirst + k, m_strShortDigits);
}
