/*
 * Walks the change list once to carry one record's source name through it, stopping early at a
 * removal.
 */
#include "config/SourceChanges.h"

namespace sourcechanges {

bool Follow(const CSrcNameChangeList* changes, std::string& longName, std::string* shortName)
{
    if (!changes)
        return true;
    for (const CSrcNameChange& change : *changes) {
        if (change.m_strOldLong != longName)
            continue;
        if (change.m_nKind == CSrcNameChange::kRemoved)
            return false;
        if (change.m_nKind == CSrcNameChange::kRenamed) {
            // The comparisons that follow use this name, so A to B then B to C turns A into C.
            longName = change.m_strNewLong;
            if (shortName)
                *shortName = change.m_strNewShort;
        }
    }
    return true;
}

}  // namespace sourcechanges
