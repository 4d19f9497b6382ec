#pragma once

#include <QUdpSocket>

#include <memory>
#include <string>

class CNMSThread;

// The UDP socket of one discovery. It is created on the user-interface thread without a
// handle, moved to its discovery thread before that runs, and used only there: it sends the
// query and collects the replies, and posts each reply to the notify window. Its destruction
// announces the end of the discovery.
class CNMSSocket : public QUdpSocket {
    Q_OBJECT
public:
    CNMSSocket();
    ~CNMSSocket() override;

    // Takes over a bound UDP socket handle; on failure the handle is closed.
    bool Attach(qintptr handle);

    // The socket can send: asks the thread to send the query, once.
    void OnSend();
    // Collects the replies that have arrived.
    void OnReceive();
    void SendQuery();

    CNMSThread* m_pThread = nullptr;
    QObject* m_pNotifyWnd = nullptr;
    std::string m_strTarget; // the query address, or the wanted name of a query by name
    int m_nCountdown = 3;
    int m_nKind = 1;
    int m_nPort = 0; // discovery port of the targets
    std::string m_strByNameAddress; // where a query by name goes
    bool m_bLoopbackOnly = false; // send to this machine only

private:
    void ReceiveGeneralReplies();
    void ReceiveNamedReply();
    qint64 ReceiveOne();

    // Large enough for any UDP datagram, so that the size read is the datagram's real size.
    std::unique_ptr<char[]> m_receiveBuffer;
};
