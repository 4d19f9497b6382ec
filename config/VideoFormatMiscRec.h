#pragma once

#include <string>

#include "config/LabelValueRec.h"

// A video format's {MISC} line: the keyword "ENABLED" (the record name) and whether the format
// is enabled ("TRUE").
class CVideoFormatMiscRec : public CLabelValueRec {
public:
    // A new record holds "FALSE", the value of a format that is not enabled.
    CVideoFormatMiscRec();
    using CLabelValueRec::CLabelValueRec;

    bool IsEnabled() const;
    // "TRUE" or "FALSE" for the "ENABLED" keyword; nothing for any other.
    void SetEnabled(bool enabled);

    int ParseLine(std::string_view line, int recordIndex, int version) override;
    std::string GetSectionHeader() const override;
};
