#pragma once

#include <string>
#include <vector>

// One rename or removal of a source, found when the source list is compared with the router
// database and passed on to every record that refers to sources by name.
class CSrcNameChange {
public:
    enum Kind : int {
        kRemoved = 1, // the source no longer exists
        kRenamed = 2, // the source has new names
        kLevelDropped = 3, // same names, one level assignment was dropped
    };

    int m_nSourceNumber = 0;
    std::string m_strNewLong; // "" when removed
    std::string m_strOldLong; // the name records refer to; consumers compare against it
    std::string m_strNewShort; // "" when removed
    std::string m_strOldShort;
    int m_nKind = 0;
};

using CSrcNameChangeList = std::vector<CSrcNameChange>;
