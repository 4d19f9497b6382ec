#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/ui/SwitcherScript.h"

// A stand-in for the switcher on a loopback address, served by its own thread. It speaks the
// target's protocol byte for byte, records every byte each connection brings, and follows a
// script per connection (queued in order; a connection without one is answered correctly).
class CFakeSwitcher {
public:
    // Listens on address (a loopback address) at a port the system chooses.
    explicit CFakeSwitcher(const std::string& address = "127.0.0.1");
    ~CFakeSwitcher();
    CFakeSwitcher(const CFakeSwitcher&) = delete;
    CFakeSwitcher& operator=(const CFakeSwitcher&) = delete;

    const std::string& Address() const { return m_address; }
    int Port() const { return m_port; }

    // The script of the next connection that has none yet.
    void Queue(const CSwitcherScript& script);
    // While refusing, nothing listens on the port and connections are refused.
    void SetRefusing(bool refusing);
    // Leaves new connections unanswered for ms, as a switcher slow to take them: its queue is
    // full meanwhile, so the system answers a connection only when the client tries again.
    void TakeConnectionsAfter(int ms);
    // The bytes each connection so far brought, in order, once every one has ended (a
    // connection still open after a few seconds is reported as it stands).
    std::vector<std::string> Received();
    // Forgets the connections recorded so far.
    void ClearReceived();

private:
    // FALSE when the address and port cannot be listened on.
    bool Listen();
    void Run();
    void Serve(int fd, const CSwitcherScript& script);
    void Answer(int fd, const CSwitcherScript& script, std::string& got);
    // Reads until got holds size bytes, the peer hangs up or the fake stops; false if short.
    bool ReadUpTo(int fd, size_t size, std::string& got);
    // Reads and records until the peer hangs up.
    void Drain(int fd, std::string& got);
    void Record(size_t index, const std::string& got);

    std::string m_address;
    int m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop { false };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CSwitcherScript> m_scripts;
    std::vector<std::string> m_received;
    bool m_busy = false;
    bool m_wantRefusing = false;
    bool m_refusing = false;
    int m_filler = -1; // a connection of the fake's own that fills the queue while it is slow
    std::chrono::steady_clock::time_point m_takeAgain;

    std::thread m_thread;
};
