#pragma once

#include <string_view>

#include "app/TargetSocket.h"

// A target socket whose connection breaks after a given number of bytes sent: every byte up to
// there reaches the peer, then sending fails with the error code given, as it does when a
// target goes away in the middle of a transfer.
class CBreakingSocket : public CTargetSocket {
public:
    CBreakingSocket(size_t bytesBeforeBreak, int errorCode);

    size_t Send(std::string_view bytes) override;

private:
    size_t m_left;
    int m_errorCode;
};
