#include "editors/model/RelayCellClaim.h"

#include "config/FieldText.h"
#include "config/RelayTable.h"

namespace relaycell {

namespace {

    int Move(CRelayTable& relays, int held, const std::string& newText, bool opto)
    {
        const int number = Number(newText);
        if (number == held && held != -1)
            return held;
        if (held != -1)
            relays.FreeRelay(held);
        if (number == -1)
            return -1;
        const bool claimed = opto ? relays.ClaimOpto(number) : relays.ClaimRelay(number);
        return claimed ? number : -1;
    }

} // namespace

int Number(const std::string& text)
{
    return fieldtext::LeadingNumber(text, -1);
}

int MoveRelay(CRelayTable& relays, int held, const std::string& newText)
{
    return Move(relays, held, newText, false);
}

int MoveOpto(CRelayTable& relays, int held, const std::string& newText)
{
    return Move(relays, held, newText, true);
}

} // namespace relaycell
