#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A fake set of targets on the loopback address. It listens on 127.0.0.1 on a port of its own
// and answers every discovery query with a script of datagrams, sent back to the querying
// socket, which is always on the loopback address too. It never sends anywhere else.
class CDiscoveryResponder {
public:
    struct Datagram {
        std::vector<uint8_t> bytes;
        int delayMs = 0;  // waited before this datagram is sent
    };

    explicit CDiscoveryResponder(std::vector<Datagram> script = {});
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
