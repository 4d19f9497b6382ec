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

    CSrcNameChange() = default;
    // Each name is copied once, into its member: the pass records an entry for every source it
    // renames.
    CSrcNameChange(int sourceNumber, const std::string& newLong, const std::string& oldLong,
        const std::string& newShort, const std::string& oldShort, int kind)
        : m_nSourceNumber(sourceNumber)
        , m_strNewLong(newLong)
        , m_strOldLong(oldLong)
        , m_strNewShort(newShort)
        , m_strOldShort(oldShort)
        , m_nKind(kind)
    {
    }

    int m_nSourceNumber = 0;
    std::string m_strNewLong; // "" when removed
    std::string m_strOldLong; // the name records refer to; consumers compare against it
    std::string m_strNewShort; // "" when removed
    std::string m_strOldShort;
    int m_nKind = 0;
};

using CSrcNameChangeList = std::vector<CSrcNameChange>;
