/*
 * Builds the letters from three independent name look-ups in fixed order, so a name missing only
 * from the second table gives "AT".
 */
#include "editors/model/PropertyLetters.h"

#include "config/ConfigTable.h"

std::string PropertyLetters(const CConfigTable& attrs, const CConfigTable& machCtrl,
    const CConfigTable& tallies, const std::string& name)
{
    std::string text;
    if (name.empty())
        return text;
    if (attrs.FindByName(name))
        text += 'A';
    if (machCtrl.FindByName(name))
        text += 'M';
    if (tallies.FindByName(name))
        text += 'T';
    return text;
}
