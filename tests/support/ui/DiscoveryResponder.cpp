/*
 * Plays a scripted peer on a loopback UDP port. The constructor binds the socket before it starts
 * the thread, so a query sent right after construction waits in the socket. The thread records
 * each query and answers it with the script in order. Stop joins the thread before it reads the
 * recorded queries, which is why they need no lock.
 */
#include "support/ui/DiscoveryResponder.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool IsLoopback(const sockaddr_in& a)
{
    return (ntohl(a.sin_addr.s_addr) >> 24) == 127;
}

} // namespace

CDiscoveryResponder::CDiscoveryResponder(std::vector<Datagram> script)
    : CDiscoveryResponder(std::move(script), "127.0.0.1")
{
}

CDiscoveryResponder::CDiscoveryResponder(std::vector<Datagram> script, const std::string& address, int port)
    : m_script(std::move(script))
{
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_port = htons(uint16_t(port));
    if (::inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 || !IsLoopback(local))
        throw std::runtime_error("the discovery responder listens on loopback addresses only");
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    socklen_t size = sizeof local;
    // With port 0 the system picks a free port at bind, and getsockname writes it back into local
    // for m_port.
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &size) != 0)
        throw std::runtime_error("the discovery responder cannot listen on " + address);
    m_port = ntohs(local.sin_port);
    m_thread = std::thread([this] { Run(); });
}

CDiscoveryResponder::Datagram Send(const CTestReply& reply, int delayMs)
{
    return { reply.Bytes(), delayMs };
}

CDiscoveryResponder::Datagram SendFrom(const std::string& from, const CTestReply& reply)
{
    CDiscoveryResponder::Datagram d = Send(reply);
    d.from = from;
    return d;
}

CDiscoveryResponder::Datagram Sized(size_t size, const std::string& name)
{
    CTestReply reply;
    reply.name = name;
    CDiscoveryResponder::Datagram d = Send(reply);
    // Cuts a longer reply to size or fills a shorter one up with x.
    d.bytes.resize(size, 'x');
    return d;
}

CDiscoveryResponder::~CDiscoveryResponder()
{
    Stop();
    ::close(m_fd);
}

std::vector<std::vector<uint8_t>> CDiscoveryResponder::Stop()
{
    {
        // Set under the mutex so that WaitFor cannot miss the wake-up between testing the flag and
        // going to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // A second call, such as the destructor's after a test's own, finds nothing to join.
    if (m_thread.joinable())
        m_thread.join();
    return m_queries;
}

void CDiscoveryResponder::Run()
{
    std::vector<uint8_t> buffer(65536);
    while (!m_stop) {
        // The short timeout lets the loop see the stop flag within about 20 ms when no query
        // comes.
        pollfd p { m_fd, POLLIN, 0 };
        if (::poll(&p, 1, 20) <= 0)
            continue;
        sockaddr_in peer {};
        socklen_t peerSize = sizeof peer;
        const ssize_t n = ::recvfrom(
            m_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&peer), &peerSize);
        if (n < 0 || !IsLoopback(peer))
            continue;
        m_queries.emplace_back(buffer.begin(), buffer.begin() + n);
        Answer(&peer, peerSize);
    }
}

// Delays add up: entries of 100 and 50 ms go out about 100 and 150 ms after the query. Further
// queries wait in the socket meanwhile.
void CDiscoveryResponder::Answer(const void* peer, unsigned peerSize)
{
    for (const Datagram& d : m_script) {
        if (d.delayMs > 0 && !WaitFor(d.delayMs))
            return;
        if (d.from.empty()) {
            ::sendto(m_fd, d.bytes.data(), d.bytes.size(), 0, static_cast<const sockaddr*>(peer), peerSize);
            continue;
        }
        sockaddr_in local {};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, d.from.c_str(), &local.sin_addr) != 1 || !IsLoopback(local))
            throw std::runtime_error("the discovery responder sends from loopback addresses only");
        // A reply from another address needs its own socket bound there; its port is left at 0, so
        // the system picks one.
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
            ::sendto(fd, d.bytes.data(), d.bytes.size(), 0, static_cast<const sockaddr*>(peer), peerSize);
        if (fd >= 0)
            ::close(fd);
    }
}

// True when the whole time passed, false when Stop cut it short.
bool CDiscoveryResponder::WaitFor(int ms)
{
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
}
