#pragma once

#include <string>

#include "config/ConfigRecord.h"

// Base of the records that place an item on the switcher's monitor output (the monitor texts
// and the EAS displays): its foreground and background colours, as indices into the colour
// table of which each section offers its own part.
class CDisplayTextRec : public CConfigRecord {
public:
    // Each setter leaves the colour as it was when the text names no colour of the section.
    void SetFgColorText(const std::string& keyword);
    void SetBgColorText(const std::string& keyword);
    void SetFgColorName(const std::string& name);
    void SetBgColorName(const std::string& name);
    std::string GetFgColorText() const;
    std::string GetBgColorText() const;
    std::string GetFgColorName() const;
    std::string GetBgColorName() const;

    int32_t m_nFgColor = 0;
    int32_t m_nBgColor = 0;

protected:
    // How many colours of the table, counted from the first, the section offers.
    virtual int ColorCount() const = 0;
    void AssignColors(const CDisplayTextRec& src);
};
