/*
 * Keeps each key name in three forms: as assigned, sanitised, and sanitised with padding. The
 * setters derive the last two at once so they agree, but loading can empty the assigned names
 * alone, so the derived ones may outlive them.
 */
#include "config/KeypadKey.h"

#include "config/Archive.h"
#include "config/NamePairTable.h"
#include "config/NameUtil.h"

namespace {

// The group name of text and the group name padded to width.
void Derive(const std::string& text, int width, std::string& norm, std::string& padded)
{
    const CNameUtil util;
    norm = text;
    util.SanitizeName(norm);
    // Padding starts again from the raw text, not from norm, because SanitizeAndPad does its own
    // sanitising.
    padded = text;
    util.SanitizeAndPad(padded, width);
}

} // namespace

void CKeypadKey::Reset()
{
    m_bAssigned = 0;
    m_strLong8.clear();
    m_strShort4.clear();
    m_strShortNorm.clear();
    m_strLongNorm.clear();
    m_strShortName.clear();
    m_strLongName.clear();
    // -1 means no unit, the same value CKeypadData::GetKeyUnit gives for a bad index.
    m_nUnit = -1;
}

void CKeypadKey::SetLongName(const std::string& text)
{
    m_strLongName = text;
    Derive(text, 8, m_strLongNorm, m_strLong8);
}

void CKeypadKey::SetShortName(const std::string& text)
{
    m_strShortName = text;
    Derive(text, 4, m_strShortNorm, m_strShort4);
}

void CKeypadKey::ClearAssignedNames()
{
    m_strLongName.clear();
    m_strShortName.clear();
}

void CKeypadKey::Serialize(CArchive& ar, const CNamePairTable& groups)
{
    Exchange(ar, m_strLongName);
    Exchange(ar, m_strLongNorm);
    Exchange(ar, m_strLong8);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_strShortNorm);
    Exchange(ar, m_strShort4);
    Exchange(ar, m_nUnit);
    Exchange(ar, m_bAssigned);
    // The check has to follow the exchanges, as it needs the long name just loaded. A missing long
    // name drops the short one too.
    if (ar.IsLoading() && !groups.ContainsLong(m_strLongName))
        ClearAssignedNames();
}
