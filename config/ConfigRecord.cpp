#include "config/ConfigRecord.h"

#include "config/AsciiText.h"
#include "config/Scan.h"

CConfigRecord::CConfigRecord()
{
    SetDefaults();
}

CConfigRecord::~CConfigRecord() = default;

void CConfigRecord::SetDefaults()
{
    m_strName.clear();
    m_nKey = 0;
    m_bDeleted = 0;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_rcAux = CRect {};
}

void CConfigRecord::Serialize(CArchive& ar)
{
    Exchange(ar, m_strName);
    Exchange(ar, m_nKey);
    Exchange(ar, m_bDeleted);
    Exchange(ar, m_rcAux);
    Exchange(ar, m_nAux1);
    Exchange(ar, m_nAux2);
}

void CConfigRecord::Copy(const CConfigRecord& other)
{
    m_strName = other.m_strName;
    m_nKey = other.m_nKey;
    m_bDeleted = other.m_bDeleted;
    m_nAux1 = other.m_nAux1;
    m_nAux2 = other.m_nAux2;
    m_rcAux = other.m_rcAux;
}

bool CConfigRecord::Matches(const CConfigRecord& other) const
{
    return m_strName == other.m_strName && m_nKey == other.m_nKey && m_rcAux == other.m_rcAux
        && m_nAux1 == other.m_nAux1 && m_nAux2 == other.m_nAux2;
}

bool CConfigRecord::IsEqual(const CConfigRecord& other) const
{
    return Matches(other);
}

int CConfigRecord::ParseLine(std::string_view, int, int)
{
    return 0;
}

bool CConfigRecord::ParseBlock(const char**, std::string*)
{
    return false;
}

void CConfigRecord::WriteRecord(CTextWriter&) { }

void CConfigRecord::WriteCommentBlock(CTextWriter&) { }

std::string CConfigRecord::GetSectionHeader() const
{
    return {};
}

bool CConfigRecord::UpdateReferences(CRouterDataFile*, CSrcNameChangeList*)
{
    return true;
}

unsigned CConfigRecord::ParseHex(std::string_view text, unsigned defaultValue)
{
    const std::string_view trimmed = ascii::TrimView(text);
    if (trimmed.empty())
        return defaultValue;
    unsigned value = 0;
    if (ScanText(trimmed, "%x", &value) != 1)
        return defaultValue;
    return value;
}

std::string CConfigRecord::ParseText(std::string_view text, const std::string& defaultValue)
{
    const std::string_view trimmed = ascii::TrimView(text);
    if (trimmed.empty())
        return defaultValue;
    // Fields are short: a loop finds a quote sooner than a call would.
    if (std::find(trimmed.begin(), trimmed.end(), '"') == trimmed.end())
        return std::string(trimmed);
    std::string result;
    result.reserve(trimmed.size());
    for (char c : trimmed)
        if (c != '"')
            result += c;
    // Blanks that stood between a quote and the field's end are outer blanks too: the writer pads
    // the field and the next read trims it, so a text kept with them would not come back.
    const std::string_view unquoted = ascii::TrimView(result);
    return unquoted.empty() ? defaultValue : std::string(unquoted);
}

std::string CConfigRecord::NormalizeName(std::string_view name, int width)
{
    std::string upper = ascii::Upper(ascii::TrimView(name));
    if (int(upper.size()) >= width)
        return upper;
    size_t stemLength = upper.size();
    while (stemLength > 0 && ascii::IsDigit(upper[stemLength - 1]))
        --stemLength;
    if (stemLength == upper.size())
        return upper;
    // The blanks go between the stem and its trailing digits.
    upper.insert(stemLength, size_t(width) - upper.size(), ' ');
    return upper;
}
