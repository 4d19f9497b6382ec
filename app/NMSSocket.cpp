#include "app/NMSSocket.h"

#include <QHostAddress>

#include <unistd.h>

#include "app/DiscoveryMessage.h"
#include "app/NMSThread.h"
#include "config/DiscoveryDatagram.h"
#include "platform/TextBoundary.h"

namespace {

constexpr qint64 kReceiveBufferSize = 65536;

QHostAddress AddressOf(const std::string& text)
{
    return QHostAddress(text::ToQt(text));
}

} // namespace

CNMSSocket::CNMSSocket()
    : m_receiveBuffer(new char[kReceiveBufferSize])
{
}

CNMSSocket::~CNMSSocket()
{
    CDiscoveryMessage::Post(m_pNotifyWnd, new CDiscoveryMessage());
}

bool CNMSSocket::Attach(qintptr handle)
{
    if (handle >= 0 && setSocketDescriptor(handle, QAbstractSocket::BoundState))
        return true;
    if (handle >= 0)
        ::close(int(handle));
    return false;
}

void CNMSSocket::OnSend()
{
    if (m_nCountdown == 3)
        QMetaObject::invokeMethod(
            this, [thread = m_pThread] { thread->OnSendQuery(); }, Qt::QueuedConnection);
}

void CNMSSocket::SendQuery()
{
    const auto query = CDiscoveryDatagram::BuildQuery(m_nKind, m_strTarget);
    const QHostAddress to
        = AddressOf(m_nKind == CDiscoveryDatagram::kQueryByName ? m_strByNameAddress : m_strTarget);
    // An address that is not an address text sends nothing; a null address would mean this host.
    if (to.isNull() || (m_bLoopbackOnly && !to.isLoopback()))
        return;
    writeDatagram(reinterpret_cast<const char*>(query.data()), qint64(query.size()), to, quint16(m_nPort));
}

void CNMSSocket::OnReceive()
{
    if (m_nKind == CDiscoveryDatagram::kQueryByName)
        ReceiveNamedReply();
    else
        ReceiveGeneralReplies();
}

// Every reply waiting is delivered in arrival order, up to the first datagram of another size:
// nothing waiting, an error or a datagram that is not a reply ends the collection.
void CNMSSocket::ReceiveGeneralReplies()
{
    while (ReceiveOne() == qint64(CDiscoveryDatagram::kSize)) {
        m_nCountdown = 0;
        CDiscoveryMessage::Post(m_pNotifyWnd,
            new CDiscoveryMessage(QByteArray(m_receiveBuffer.get(), qsizetype(CDiscoveryDatagram::kSize))));
    }
    m_pThread->quit();
}

void CNMSSocket::ReceiveNamedReply()
{
    if (ReceiveOne() != qint64(CDiscoveryDatagram::kSize))
        return;
    if (CDiscoveryDatagram(m_receiveBuffer.get(), CDiscoveryDatagram::kSize).Name() != m_strTarget)
        return;
    m_nCountdown = 0;
    CDiscoveryMessage::Post(m_pNotifyWnd,
        new CDiscoveryMessage(QByteArray(m_receiveBuffer.get(), qsizetype(CDiscoveryDatagram::kSize))));
    m_pThread->quit();
}

qint64 CNMSSocket::ReceiveOne()
{
    return readDatagram(m_receiveBuffer.get(), kReceiveBufferSize);
}
