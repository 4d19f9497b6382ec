#pragma once

#include <string>

class CConfigTable;

// What the source editors show in a source's Properties column: "A" when the attributes table
// holds a record of the source's name, then "M" for a machine-control record, then "T" for a
// device tally (for example "AMT", "MT" or nothing). A source without a name has none: the
// blanks that removed records leave behind carry no name either.
std::string PropertyLetters(const CConfigTable& attrs, const CConfigTable& machCtrl,
    const CConfigTable& tallies, const std::string& name);
