/*
 * Moves bytes over a non-blocking TCP socket while its callers wait as if it blocked. Send and
 * ReceiveSome try the system call first and go to WaitSlice only when the socket is not ready;
 * Open waits there for the connection to be made. m_fd tells whether a descriptor is held and
 * m_connected whether the connection still works, so after a break the descriptor stays open for
 * reading what arrived, until Close.
 */
#include "app/TargetSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/ConnectWaitDlg.h"
#include "platform/TextBoundary.h"

namespace {

// How long one wait for the socket lasts before the windows get to paint.
constexpr int kSliceMs = 20;
// The most one receive takes from the system, whatever the caller asks for.
constexpr size_t kReceiveChunk = 64 * 1024;

void PaintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Whether the last call on a non-blocking socket only found it not ready.
bool WouldBlock()
{
    // Reads errno, so it must directly follow the failed call, before another one can change it.
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

CTargetSocket::CTargetSocket() = default;

CTargetSocket::~CTargetSocket()
{
    Close();
}

// A value of -1 makes a QDeadlineTimer that never expires, so such a wait would have no end.
void CTargetSocket::SetTimeouts(int connectMs, int waitMs)
{
    m_connectTimeoutMs = connectMs;
    m_waitTimeoutMs = waitMs;
}

bool CTargetSocket::WaitSlice(bool forWrite)
{
    pollfd entry { m_fd, short(forWrite ? POLLOUT : POLLIN), 0 };
    // Errors and hang-ups also count as ready: the next call will not block, but it may fail. An
    // interrupted poll counts as not ready, and the caller's loop comes round again.
    const bool ready = ::poll(&entry, 1, kSliceMs) > 0;
    PaintWhenDue();
    return ready;
}

void CTargetSocket::PaintWhenDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_painted && now - *m_painted < std::chrono::milliseconds(kSliceMs))
        return;
    PaintPending();
    // The clock is read again so that a slow paint does not use up the next slice. After a paint
    // ending at 100 ms, a call at 112 ms returns at once and one at 120 ms paints.
    m_painted = std::chrono::steady_clock::now();
}

bool CTargetSocket::Connect()
{
    CConnectWaitDlg wait(m_strHost);
    wait.show();
    m_painted.reset(); // the dialog paints before the connection is tried
    PaintWhenDue();
    return Open();
}

bool CTargetSocket::Open()
{
    Close();
    m_nLastError = 0;
    QHostAddress host;
    // setAddress also accepts IPv6 text, hence the protocol check. The port range keeps the cast
    // to uint16_t below exact; 65536 would become 0.
    if (!host.setAddress(text::ToQt(m_strHost)) || host.protocol() != QAbstractSocket::IPv4Protocol
        || m_nPort < 1 || m_nPort > 65535)
        return false;

    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd == -1)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(m_nPort));
    address.sin_addr.s_addr = htonl(host.toIPv4Address());
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        m_connected = true;
        return true;
    }
    // An interrupted connect goes on being made, as one in progress does.
    if (errno != EINPROGRESS && errno != EINTR) {
        Close();
        return false;
    }
    // The connection goes on being made from one slice to the next until the deadline.
    const QDeadlineTimer deadline(m_connectTimeoutMs);
    while (!WaitSlice(true)) {
        if (deadline.hasExpired()) {
            Close();
            return false;
        }
    }
    int error = 0;
    socklen_t length = sizeof error;
    // The socket turns writable when the attempt ends, whether it worked or not; SO_ERROR tells
    // which.
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        Close();
        return false;
    }
    m_connected = true;
    return true;
}

size_t CTargetSocket::Send(std::string_view bytes)
{
    if (!IsConnected()) {
        m_nLastError = kErrorConnectionReset;
        return 0;
    }
    size_t done = 0;
    QDeadlineTimer deadline(m_waitTimeoutMs);
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error instead of a SIGPIPE,
        // which would end the program by default.
        const ssize_t sent
            = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            done += size_t(sent);
            // Progress renews the deadline, so it limits each stall and not the whole transfer.
            deadline.setRemainingTime(m_waitTimeoutMs);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && !WouldBlock()) {
            m_connected = false;
            m_nLastError = kErrorConnectionReset;
            break;
        }
        if (deadline.hasExpired()) {
            // A stall leaves m_connected set, so the caller can still wait for an answer.
            m_nLastError = kErrorWouldBlock;
            break;
        }
        WaitSlice(true);
    }
    return done;
}

std::string CTargetSocket::ReceiveSome(size_t maxBytes)
{
    if (m_fd == -1 || maxBytes == 0)
        return {};
    std::string bytes(std::min(maxBytes, kReceiveChunk), '\0');
    const QDeadlineTimer deadline(m_waitTimeoutMs);
    // Data that arrived before the peer closed is still read.
    while (true) {
        const ssize_t got = ::recv(m_fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) {
            bytes.resize(size_t(got));
            return bytes;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes mean that the peer closed its side.
        if (got == 0 || !WouldBlock()) {
            m_connected = false;
            return {};
        }
        // Once a Send has found the connection broken, data already here is returned but no more
        // is waited for.
        if (!IsConnected() || deadline.hasExpired())
            return {};
        WaitSlice(false);
    }
}

// Each piece gets its own deadline. For 100000 bytes the first call takes at most 65536; if it
// gets them all, the next asks for 34464.
std::string CTargetSocket::Receive(size_t size)
{
    std::string bytes;
    while (bytes.size() < size) {
        const std::string piece = ReceiveSome(size - bytes.size());
        if (piece.empty())
            break;
        bytes += piece;
    }
    return bytes;
}

void CTargetSocket::Close()
{
    if (m_fd == -1)
        return;
    ::close(m_fd);
    // Open, the destructor and callers may each close; resetting the descriptor keeps a repeat
    // from closing a number the system has since reused.
    m_fd = -1;
    m_connected = false;
}
