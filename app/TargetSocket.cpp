#include "app/TargetSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include "app/ConnectWaitDlg.h"
#include "platform/TextBoundary.h"

namespace {

// How long one wait for the socket lasts before the windows get to paint.
constexpr int kSliceMs = 20;

void PaintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CTargetSocket::CTargetSocket() = default;

CTargetSocket::~CTargetSocket()
{
    Close();
}

void CTargetSocket::SetTimeouts(int connectMs, int waitMs)
{
    m_connectTimeoutMs = connectMs;
    m_waitTimeoutMs = waitMs;
}

bool CTargetSocket::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void CTargetSocket::WaitSlice(bool forWrite)
{
    if (forWrite)
        m_socket->waitForBytesWritten(kSliceMs);
    else
        m_socket->waitForReadyRead(kSliceMs);
    PaintWhenDue();
}

void CTargetSocket::WaitForConnection()
{
    // Not waitForConnected: when its wait runs out it abandons the connection being made, so a
    // target slower to answer than one slice could never be reached.
    QEventLoop slice;
    QTimer::singleShot(kSliceMs, &slice, &QEventLoop::quit);
    QObject::connect(m_socket.get(), &QAbstractSocket::stateChanged, &slice, &QEventLoop::quit);
    slice.exec(QEventLoop::ExcludeUserInputEvents);
}

void CTargetSocket::PaintWhenDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_painted && now - *m_painted < std::chrono::milliseconds(kSliceMs))
        return;
    PaintPending();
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
    if (!host.setAddress(text::ToQt(m_strHost)) || host.protocol() != QAbstractSocket::IPv4Protocol
        || m_nPort < 1 || m_nPort > 65535)
        return false;

    // One socket object serves every connection: making and destroying one per connection
    // costs more than the connection itself on a fast link.
    if (!m_socket) {
        m_socket = std::make_unique<QTcpSocket>();
        QObject::connect(m_socket.get(), &QTcpSocket::bytesWritten, [this](qint64 n) { m_nWritten += n; });
    }
    m_socket->connectToHost(host, quint16(m_nPort));
    const QDeadlineTimer deadline(m_connectTimeoutMs);
    while (m_socket->state() != QAbstractSocket::ConnectedState) {
        if (m_socket->state() == QAbstractSocket::UnconnectedState || deadline.hasExpired()) {
            Close();
            return false;
        }
        WaitForConnection();
        PaintWhenDue();
    }
    return true;
}

size_t CTargetSocket::Send(std::string_view bytes)
{
    if (!IsConnected()) {
        m_nLastError = kErrorConnectionReset;
        return 0;
    }
    const int64_t start = m_nWritten;
    const auto done = [&] { return size_t(m_nWritten - start); };
    m_socket->write(bytes.data(), qint64(bytes.size()));
    // Hands the bytes to the system now; the loop waits only for what it did not take.
    m_socket->flush();
    QDeadlineTimer deadline(m_waitTimeoutMs);
    while (done() < bytes.size()) {
        if (!IsConnected()) {
            m_nLastError = kErrorConnectionReset;
            break;
        }
        if (deadline.hasExpired()) {
            m_nLastError = kErrorWouldBlock;
            break;
        }
        const size_t before = done();
        WaitSlice(true);
        if (done() > before)
            deadline.setRemainingTime(m_waitTimeoutMs);
    }
    return std::min(done(), bytes.size());
}

std::string CTargetSocket::ReceiveSome(size_t maxBytes)
{
    if (!m_socket || maxBytes == 0)
        return {};
    const QDeadlineTimer deadline(m_waitTimeoutMs);
    // Data that arrived before the peer closed is still read.
    while (m_socket->bytesAvailable() == 0) {
        if (!IsConnected() || deadline.hasExpired())
            return {};
        WaitSlice(false);
    }
    const QByteArray data = m_socket->read(qint64(maxBytes));
    return std::string(data.constData(), size_t(data.size()));
}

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
    if (!m_socket)
        return;
    m_socket->abort();
}
