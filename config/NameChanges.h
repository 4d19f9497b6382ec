#pragma once

#include <initializer_list>
#include <string>

#include "config/SrcNameChange.h"

// How a record that refers to sources by name follows the renames and removals that the
// router-source pass collected. Entries are applied in list order, each compared with the
// record's current name, so a name renamed by one entry can be renamed again by a later one.
namespace namechanges {

enum class OnRemoved {
    RemoveRecord, // the record goes with its source
    EmptyNames, // the record stays with empty names
};

// Applies changes (may be null) to the long names a record refers to and, when given, to the
// short name that goes with them. Renames replace every long name equal to the entry's old
// long name; level drops change nothing. Returns FALSE when the record must be removed.
bool Apply(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved);

} // namespace namechanges
