/*
 * Reads and writes a label and value pair, cleaning both texts with ParseText on the way in.
 */
#include "config/LabelValueLine.h"

#include "config/ConfigRecord.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

bool CLabelValueLine::Read(const std::string& line, const char* format, std::string* label, std::string* value)
{
    std::string rawLabel;
    std::string rawValue;
    // One field is enough, so a label without a value is accepted with an empty value.
    if (ScanText(line, format, &rawLabel, &rawValue) < 1)
        return false;
    *label = CConfigRecord::ParseText(rawLabel, {});
    *value = CConfigRecord::ParseText(rawValue, {});
    // Both outputs are already set when this gives false.
    return fieldtext::WithinLimit({ *label, *value }, fieldtext::kFieldLimit);
}

void CLabelValueLine::Write(CTextWriter& out, const std::string& label, const std::string& value)
{
    // The colon counts towards the 15 columns: "MASK" becomes "MASK:" and 10 blanks before the @.
    out.Printf("%-15s@%s\n", (label + ":").c_str(), value.c_str());
}
