/*
 * Passes bytes to the real socket while a budget lasts: with 10, sends of 6 and 6 pass 6, then 4
 * with the error.
 */
#include "support/ui/BreakingSocket.h"

#include <algorithm>

CBreakingSocket::CBreakingSocket(size_t bytesBeforeBreak, int errorCode)
    : m_left(bytesBeforeBreak)
    , m_errorCode(errorCode)
{
}

size_t CBreakingSocket::Send(std::string_view bytes)
{
    const size_t passed = CTargetSocket::Send(bytes.substr(0, std::min(m_left, bytes.size())));
    m_left -= passed;
    if (passed < bytes.size())
        SetLastError(m_errorCode);
    return passed;
}
