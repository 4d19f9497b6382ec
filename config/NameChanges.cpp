#include "config/NameChanges.h"

namespace namechanges {

namespace {

    bool Refers(std::initializer_list<std::string*> longNames, const std::string& name)
    {
        for (const std::string* n : longNames)
            if (*n == name)
                return true;
        return false;
    }

} // namespace

bool Apply(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved)
{
    if (!changes)
        return true;
    for (const CSrcNameChange& change : *changes) {
        const bool removed = change.m_nKind == CSrcNameChange::kRemoved;
        if ((!removed && change.m_nKind != CSrcNameChange::kRenamed)
            || !Refers(longNames, change.m_strOldLong))
            continue;
        if (removed && onRemoved == OnRemoved::RemoveRecord)
            return false;
        for (std::string* name : longNames)
            if (*name == change.m_strOldLong)
                *name = removed ? std::string() : change.m_strNewLong;
        if (shortName)
            *shortName = removed ? std::string() : change.m_strNewShort;
    }
    return true;
}

} // namespace namechanges
