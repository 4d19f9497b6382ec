/*
 * Reads relay numbers from cell texts and moves claims between relays.
 */
#include "editors/model/RelayCellClaim.h"

#include "config/FieldText.h"
#include "config/RelayTable.h"

namespace relaycell {

int Number(const std::string& text)
{
    return fieldtext::LeadingNumber(text, -1);
}

int MoveRelay(CRelayTable& relays, int held, const std::string& newText)
{
    const int number = Number(newText);
    if (number == held && held != -1)
        return held;
    // The old relay is freed before the new claim is tried, so a failed claim leaves the cell with
    // none.
    if (held != -1)
        relays.FreeRelay(held);
    if (number == -1)
        return -1;
    return relays.ClaimRelay(number) ? number : -1;
}

} // namespace relaycell
