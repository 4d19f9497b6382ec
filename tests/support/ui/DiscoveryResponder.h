#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/core/TestReply.h"

// A fake set of targets on the loopback address. It listens on 127.0.0.1 (or another loopback
// address) on a port of its own
// and answers every discovery query with a script of datagrams, sent back to the querying
// socket, which is always on the loopback address too. It never sends anywhere else.
class CDiscoveryResponder {
public:
    struct Datagram {
        std::vector<uint8_t> bytes;
        int delayMs = 0; // waited before this datagram is sent
        // The loopback address it is sent from, as a second target on the same link would;
        // empty: from the responder's own socket on 127.0.0.1.
        std::string from;
    };

    // A reply wait for the discoveries under test: long enough that replies sent at once always
    // arrive within it, even on a busy machine.
    static constexpr int kReplyWaitMs = 400;

    explicit CDiscoveryResponder(std::vector<Datagram> script = {});
    // Listens on another loopback address (127.x.y.z), at port when not 0: a target set that
    // answers only the queries sent to that address.
    CDiscoveryResponder(std::vector<Datagram> script, const std::string& address, int port = 0);
    ~CDiscoveryResponder();
    CDiscoveryResponder(const CDiscoveryResponder&) = delete;
    CDiscoveryResponder& operator=(const CDiscoveryResponder&) = delete;

    int Port() const { return m_port; }

    // Stops answering and returns the queries received, in order.
    std::vector<std::vector<uint8_t>> Stop();

private:
    void Run();
    void Answer(const void* peer, unsigned peerSize);
    bool WaitFor(int ms);

    std::vector<Datagram> m_script;
    int m_fd = -1;
    int m_port = 0;
    std::vector<std::vector<uint8_t>> m_queries;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

// A script entry that sends reply after delayMs.
CDiscoveryResponder::Datagram Send(const CTestReply& reply, int delayMs = 0);
// A script entry that sends reply from another loopback address.
CDiscoveryResponder::Datagram SendFrom(const std::string& from, const CTestReply& reply);
// A reply cut or padded to size: no reply at all unless size is the reply's.
CDiscoveryResponder::Datagram Sized(size_t size, const std::string& name = "BAD");
