/*
 * Runs a scripted TCP server on a thread of its own and keeps what each client sent. Run accepts
 * one connection at a time, takes the next queued script or a default one, and passes both to
 * Serve, which reads, answers and records. Scripts, records and flags shared with the test's
 * thread are guarded by m_mutex, and m_changed wakes callers when a connection has ended or the
 * refusing state has switched. The thread waits for input in polls of kPollMs, so that it soon
 * notices m_stop and changed flags.
 */
#include "support/ui/FakeSwitcher.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kPollMs = 20;
constexpr size_t kRequestSize = 76;
// A request starts with 76 bytes, followed by a 4-byte header of opcode and length, so 80 bytes
// must be in before either word can be read.
constexpr size_t kHeaderEnd = kRequestSize + 4;

// High byte first: 0x01 0x2C gives 0x012C, which is 300. The casts to uint8_t keep bytes above
// 0x7F from being sign-extended. The caller makes sure that at + 1 lies within bytes.
uint16_t WordAt(const std::string& bytes, size_t at)
{
    return uint16_t((uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]));
}

// The reverse of WordAt, for two words: Words(0xA5, 4) gives the bytes 00 A5 00 04.
std::string Words(uint16_t first, uint16_t second)
{
    return { char(first >> 8), char(first & 0xFF), char(second >> 8), char(second & 0xFF) };
}

void SendAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // send may take only a part, so the loop goes on from done. MSG_NOSIGNAL turns writing to
        // a closed connection into an error return; a SIGPIPE would end the test program.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// Sends bytes as the script says: all at once, or one byte at a time with a pause after each.
void Reply(int fd, const std::string& bytes, const CSwitcherScript& script)
{
    if (!script.oneByteAtATime) {
        SendAll(fd, bytes);
        return;
    }
    // Without TCP_NODELAY the system may gather the single bytes into larger segments, and the
    // client would not be made to cope with short reads.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    for (char byte : bytes) {
        if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The fake's answer to a configuration request: its header, then as much payload as scripted.
std::string ConfigurationReply(const CSwitcherScript& script)
{
    const std::string& config = script.configuration;
    // The length counts the 4 header bytes too: a configuration of 100 bytes announces 104.
    // replyLength and payloadSent are independent of each other, so a script can announce more
    // than it sends.
    std::string reply = script.replyHeader
        ? *script.replyHeader
        : Words(script.replyOpcode, script.replyLength.value_or(uint16_t(config.size() + 4)));
    return reply + config.substr(0, script.payloadSent.value_or(config.size()));
}

} // namespace

CFakeSwitcher::CFakeSwitcher(const std::string& address)
    : m_address(address)
{
    if (!Listen())
        throw std::runtime_error("the fake switcher cannot listen on " + m_address);
    // Started last, because Run uses the listener and the port at once.
    m_thread = std::thread([this] { Run(); });
}

CFakeSwitcher::~CFakeSwitcher()
{
    // The join comes before the closes: until the thread has seen m_stop and ended, it still uses
    // these sockets.
    m_stop = true;
    m_thread.join();
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
}

bool CFakeSwitcher::Listen()
{
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(m_port));
    // The top byte in host order must be 127, which admits the whole loopback block and nothing
    // else.
    if (::inet_pton(AF_INET, m_address.c_str(), &addr.sin_addr) != 1
        || (ntohl(addr.sin_addr.s_addr) >> 24) != 127)
        throw std::runtime_error("the fake switcher listens on loopback addresses only");
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Lets a later Listen bind the same port again while ended connections on it are still in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(m_listener, 8) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    // The first listen takes the port the system chose; listening again keeps it.
    if (m_port == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    return true;
}

void CFakeSwitcher::Queue(const CSwitcherScript& script)
{
    std::lock_guard lock(m_mutex);
    m_scripts.push_back(script);
}

void CFakeSwitcher::SetRefusing(bool refusing)
{
    std::unique_lock lock(m_mutex);
    m_wantRefusing = refusing;
    // The wait gives up the lock so that Run can act on the request, and ends once it has. Run
    // looks at the flag between connections, so one being served delays the return.
    m_changed.wait(lock, [&] { return m_refusing == m_wantRefusing; });
}

void CFakeSwitcher::TakeConnectionsAfter(int ms)
{
    // Held to the end, so that Run cannot see the filler before m_takeAgain is set. The listener
    // must be open, so this is not for use while refusing.
    std::lock_guard lock(m_mutex);
    sockaddr_in addr {};
    socklen_t len = sizeof addr;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    // A queue of one, taken by a connection that is not accepted until the time is up.
    ::listen(m_listener, 0);
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(m_filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("the fake switcher cannot fill its queue");
    m_takeAgain = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

// Finished means that no connection is being served and none waits in the listener's queue, so a
// client not yet accepted counts as well. A new arrival signals nothing, hence the repeated poll
// every kPollMs.
std::vector<std::string> CFakeSwitcher::Received()
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::unique_lock lock(m_mutex);
    for (;;) {
        pollfd pending { m_listener, POLLIN, 0 };
        const bool waiting = m_listener >= 0 && ::poll(&pending, 1, 0) > 0;
        if ((!m_busy && !waiting) || std::chrono::steady_clock::now() > giveUp)
            return m_received;
        m_changed.wait_for(lock, std::chrono::milliseconds(kPollMs));
    }
}

void CFakeSwitcher::ClearReceived()
{
    // Waits for open connections first, since Record writes to an index taken earlier that must
    // still exist. Received locks m_mutex itself, so the lock is taken only after it.
    Received();
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

void CFakeSwitcher::Run()
{
    while (!m_stop) {
        std::unique_lock lock(m_mutex);
        if (m_wantRefusing != m_refusing) {
            // Closing the listener makes the system refuse; listening again takes the same port.
            if (m_wantRefusing) {
                ::close(m_listener);
                m_listener = -1;
            } else {
                Listen();
            }
            m_refusing = m_wantRefusing;
            m_changed.notify_all();
        }
        if (m_filler >= 0) {
            if (std::chrono::steady_clock::now() < m_takeAgain) {
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
                continue;
            }
            // The filler goes first; the queue takes connections again.
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            ::close(m_filler);
            m_filler = -1;
            ::listen(m_listener, 8);
        }
        if (m_listener < 0) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        pollfd ready { m_listener, POLLIN, 0 };
        // Polling without the lock lets Queue, SetRefusing and Received in meanwhile. The
        // descriptor stays valid, as only this thread closes the listener before the join.
        lock.unlock();
        if (::poll(&ready, 1, kPollMs) <= 0)
            continue;
        lock.lock();
        if (m_filler >= 0)
            continue; // the queue is being kept full: what waits is not taken yet
        // Set before the accept and under the same lock, so that Received cannot find the
        // connection neither waiting nor busy.
        m_busy = true;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        CSwitcherScript script;
        if (!m_scripts.empty()) {
            script = m_scripts.front();
            m_scripts.pop_front();
        }
        lock.unlock();
        if (fd >= 0)
            Serve(fd, script);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void CFakeSwitcher::Record(size_t index, const std::string& got)
{
    std::lock_guard lock(m_mutex);
    m_received[index] = got;
}

void CFakeSwitcher::Serve(int fd, const CSwitcherScript& script)
{
    size_t index = 0;
    {
        std::lock_guard lock(m_mutex);
        index = m_received.size();
        // The slot is taken at the start, which keeps the records in the order of connection; it
        // stays empty until Record fills it at the end.
        m_received.emplace_back();
    }
    std::string got;
    switch (script.mode) {
    case CSwitcherScript::Mode::Answer:
        Answer(fd, script, got);
        break;
    case CSwitcherScript::Mode::CloseAfter:
        ReadUpTo(fd, script.closeAfter, got);
        break;
    case CSwitcherScript::Mode::Silence:
        Drain(fd, got);
        break;
    }
    Record(index, got);
    ::close(fd);
}

// Handles one request per connection. Unless the script hangs up, Drain then collects whatever
// else the client sends, so that extra bytes show in the record; an opcode without a case gets no
// reply.
void CFakeSwitcher::Answer(int fd, const CSwitcherScript& script, std::string& got)
{
    if (!ReadUpTo(fd, kHeaderEnd, got))
        return;
    const uint16_t opcode = WordAt(got, kRequestSize);
    const uint16_t length = WordAt(got, kRequestSize + 2);
    bool hangUp = script.hangUp;
    switch (opcode) {
    case 0xA2:
        Reply(fd, ConfigurationReply(script), script);
        // A scripted payload size ends the connection after it, so a client still waiting for the
        // rest sees it close.
        hangUp = hangUp || script.payloadSent.has_value();
        break;
    case 0xA1: {
        // A length of 104 announces 100 bytes, so reading stops at 80 + 100 = 180; a length below
        // 4 announces none. With statusAfter at 10 the status goes out after 90 bytes, while the
        // client may still be sending.
        const size_t announced = length >= 4 ? length - 4 : 0;
        if (!ReadUpTo(fd, kHeaderEnd + std::min(announced, script.statusAfter.value_or(announced)), got))
            return;
        if (script.sendStatus)
            Reply(fd, script.statusBlock.value_or(Words(script.status, 0)), script);
        break;
    }
    case 0xA5:
        if (script.sendResetResponse)
            Reply(fd, script.resetResponse.value_or(Words(0xA5, 4)), script);
        break;
    default:
        break;
    }
    if (!hangUp)
        Drain(fd, got);
}

bool CFakeSwitcher::ReadUpTo(int fd, size_t size, std::string& got)
{
    char buffer[4096];
    while (got.size() < size) {
        pollfd ready { fd, POLLIN, 0 };
        if (m_stop)
            return false;
        if (::poll(&ready, 1, kPollMs) <= 0)
            continue;
        // Asks for no more than is missing, so a read up to the header's end leaves the payload in
        // the socket for the next call.
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, size - got.size()), 0);
        if (n <= 0)
            return false;
        got.append(buffer, size_t(n));
    }
    return true;
}

void CFakeSwitcher::Drain(int fd, std::string& got)
{
    // got cannot reach npos, so reading ends only when the peer hangs up, a read fails or the fake
    // stops.
    ReadUpTo(fd, std::string::npos, got);
}
