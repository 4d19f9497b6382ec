#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigRecord.h"

// Base of the records whose line is a label, a colon, an at sign and a value
// ("AUDIO_CHANNELS:@000F"): the miscellaneous parameters, the flash version data and a video
// format's {MISC}. The record name is the label.
class CLabelValueRec : public CConfigRecord {
public:
    // The scans of a label of capitals, digits and underscores, and of capitals and underscores.
    static constexpr const char* kWordLabel = "%[A-Z0-9_]: @%[^\n] \n";
    static constexpr const char* kLetterLabel = "%[A-Z_]: @%[^\n] \n";

    // A label with its default value, as the sections list the labels every configuration has.
    using Default = std::pair<const char*, const char*>;

    CLabelValueRec() = default;
    CLabelValueRec(const std::string& label, const std::string& value);

    const std::string& GetValue() const { return m_strValue; }

    void Assign(const CLabelValueRec& src);
    void Serialize(CArchive& ar) override;
    // Writes the label and its colon left-aligned in 15 columns, then '@' and the value.
    void WriteRecord(CTextWriter& out) override;

    std::string m_strValue;

protected:
    // TRUE when one of the labels of list is label, exact case.
    static bool IsListed(const std::vector<Default>& list, const std::string& label);
    // Scans line with format. TRUE when the label converted and neither text is longer than
    // fieldtext::kFieldLimit; label and value come back trimmed and without double quotes, the
    // value empty when the line has no '@' part.
    static bool ReadLabelLine(
        std::string_view line, const char* format, std::string* label, std::string* value);
};
