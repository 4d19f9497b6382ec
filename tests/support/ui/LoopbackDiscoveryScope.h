#pragma once

#include "app/NMSLauncher.h"

// Points every discovery launcher made during its lifetime at a responder's port on the
// loopback address (queries by name included), then restores the defaults.
class CLoopbackDiscoveryScope {
public:
    explicit CLoopbackDiscoveryScope(int port, int replyWaitMs)
        : m_saved(CNMSLauncher::DefaultEndpoint())
    {
        CNMSLauncher::DefaultEndpoint() = { port, "127.0.0.1", replyWaitMs, true };
    }
    ~CLoopbackDiscoveryScope() { CNMSLauncher::DefaultEndpoint() = m_saved; }
    CLoopbackDiscoveryScope(const CLoopbackDiscoveryScope&) = delete;
    CLoopbackDiscoveryScope& operator=(const CLoopbackDiscoveryScope&) = delete;

private:
    CNMSLauncher::Endpoint m_saved;
};
