#pragma once

#include <string>

class CTextWriter;

// The line of a label, a colon, an at sign and a value ("AUDIO_CHANNELS:@000F"), used by the
// miscellaneous parameters, the flash version data and a video format's {MISC} subsection.
class CLabelValueLine {
public:
    // The scans of a label of capitals, digits and underscores, and of capitals and underscores.
    static constexpr const char* kWordLabel = "%[A-Z0-9_]: @%[^\n] \n";
    static constexpr const char* kLetterLabel = "%[A-Z_]: @%[^\n] \n";

    // Scans line with format (a label scan set, then ": @%[^\n] \n"). TRUE when the label
    // converted and neither text is longer than fieldtext::kFieldLimit; label and value come back trimmed
    // and without double quotes, the value empty when the line has no '@' part.
    static bool Read(const std::string& line, const char* format, std::string* label, std::string* value);
    // Writes the label and its colon left-aligned in 15 columns, then '@' and the value.
    static void Write(CTextWriter& out, const std::string& label, const std::string& value);
};
