#pragma once

#include <string>
#include <vector>

#include "config/LabelValueRec.h"

// One line of "[MISC_START]": a keyword of the switcher's single-valued settings and its value.
class CMiscRec : public CLabelValueRec {
public:
    using CLabelValueRec::CLabelValueRec;

    // The 27 keywords with their default values, in the order in which missing ones are added.
    static const std::vector<Default>& Defaults();
    static bool IsKnownKeyword(const std::string& keyword);

    // Upper-cases the text, without the blanks at its ends that a read would drop, and normalises
    // it for the keywords whose values are a fixed choice.
    void SetValue(const std::string& value);
    std::string GetDisplayValue() const;

    void SetDefaults();
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    std::string GetSectionHeader() const override;
};
