#pragma once

#include <string>

#include "config/SrcNameChange.h"

namespace sourcechanges {

// Applies the renames and removals of changes (null: none), in list order, to a record that
// refers to a source by its long name. Each rename of the name the record holds at that point
// gives it the new long name and, when shortName is given, the new short name, so renames
// chain; the first removal of that name ends the walk. FALSE when the source was removed.
bool Follow(const CSrcNameChangeList* changes, std::string& longName, std::string* shortName = nullptr);

}  // namespace sourcechanges
