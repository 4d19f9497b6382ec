/*
 * Books and frees relay card points in the relay table of the current context. Relay and Opto
 * share Claim and differ only in the table method they pass to it, and RelayColumn goes through
 * Relay. FreeAll starts from the records instead, asking each one which points it uses.
 */
#include "config/RelayClaim.h"

#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/ConfigTable.h"
#include "config/RelayTable.h"
#include "config/RelayUser.h"

namespace relayclaim {

namespace {

    int Claim(int number, bool (CRelayTable::*claim)(int))
    {
        CRelayTable* relays = CConfigContext::Current().relays;
        if (!relays)
            return number >= 1 && number <= CRelayTable::kPointCount ? number : -1;
        // A refused claim becomes -1, the same value as no relay, which Free later ignores.
        return (relays->*claim)(number) ? number : -1;
    }

} // namespace

int Relay(int number)
{
    return Claim(number, &CRelayTable::ClaimRelay);
}

int Opto(int number)
{
    return Claim(number, &CRelayTable::ClaimOpto);
}

int RelayColumn(const std::string& column)
{
    const std::string text = ascii::Trim(column);
    return text.empty() ? -1 : Relay(ascii::AtoI(text));
}

void Free(int number)
{
    CRelayTable* relays = CConfigContext::Current().relays;
    if (relays && number != -1)
        relays->FreeRelay(number);
}

void FreeAll(CConfigTable& table)
{
    CRelayTable* relays = CConfigContext::Current().relays;
    if (!relays)
        return;
    for (const auto& record : table.Records()) {
        // Null for a record that takes no points; the loop condition then skips it.
        auto* user = dynamic_cast<IRelayUser*>(record.get());
        for (int n = 1; user && n <= CRelayTable::kPointCount; ++n) {
            if (user->GetRelayUsage(n) != 0)
                user->ReleaseRelay(n, *relays);
            if (user->GetOptoUsage(n) != 0)
                user->ReleaseOpto(n, *relays);
        }
    }
}

} // namespace relayclaim
