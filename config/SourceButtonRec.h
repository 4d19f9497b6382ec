#pragma once

#include "config/ConfigRecord.h"

class CScanFormat;

// Base of the records of a panel button that selects a source: the source's long name (the
// record name), its short name and the button's location, with a one-letter assignment column.
// The short name and the location are kept exactly as scanned, blanks included.
class CSourceButtonRec : public CConfigRecord {
public:
    std::string GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    std::string GetLocation() const { return m_strLocation; }
    void SetLocation(const std::string& location) { m_strLocation = location; }

    std::string m_strShortName;
    std::string m_strLocation;

protected:
    // Reads "SOURCE8,SOURCE4,LOCATION,LETTER" with format; a line that starts with a comma is
    // read with emptyName and an empty source. The letter comes back through ParseText.
    bool ScanButtonLine(
        std::string_view line, const CScanFormat& format, const CScanFormat& emptyName, std::string& letter);
    void WriteButtonLine(CTextWriter& out, const std::string& letter) const;
    void AssignButton(const CSourceButtonRec& src);
    bool ButtonEqual(const CSourceButtonRec& other) const;
};
