/*
 * Holds two colour indices and translates them through CDisplayColors. Setters search only the
 * part of the table that ColorCount allows, while getters accept any index in the whole table.
 */
#include "config/DisplayTextRec.h"

#include "config/DisplayColors.h"

void CDisplayTextRec::SetFgColorText(const std::string& keyword)
{
    // ColorCount is virtual, so the derived record decides: with 19 colours, "SAGE_AUTO_BG" leaves
    // the index unchanged.
    CDisplayColors::SetFromKeyword(m_nFgColor, keyword, ColorCount());
}

void CDisplayTextRec::SetBgColorText(const std::string& keyword)
{
    CDisplayColors::SetFromKeyword(m_nBgColor, keyword, ColorCount());
}

void CDisplayTextRec::SetFgColorName(const std::string& name)
{
    CDisplayColors::SetFromName(m_nFgColor, name, ColorCount());
}

void CDisplayTextRec::SetBgColorName(const std::string& name)
{
    CDisplayColors::SetFromName(m_nBgColor, name, ColorCount());
}

std::string CDisplayTextRec::GetFgColorText() const
{
    return CDisplayColors::Keyword(m_nFgColor);
}

std::string CDisplayTextRec::GetBgColorText() const
{
    return CDisplayColors::Keyword(m_nBgColor);
}

std::string CDisplayTextRec::GetFgColorName() const
{
    return CDisplayColors::Name(m_nFgColor);
}

std::string CDisplayTextRec::GetBgColorName() const
{
    return CDisplayColors::Name(m_nBgColor);
}

void CDisplayTextRec::AssignColors(const CDisplayTextRec& src)
{
    AssignBase(src);
    m_nFgColor = src.m_nFgColor;
    m_nBgColor = src.m_nBgColor;
}
