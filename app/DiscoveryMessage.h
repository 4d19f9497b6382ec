#pragma once

#include <QByteArray>
#include <QEvent>

class QObject;

// What a discovery thread posts to its notify window: one reply with its bytes, or, without a
// reply, the end of the discovery. The event owns the reply's bytes, so a message that is
// never delivered (its window went away first) frees them with itself.
class CDiscoveryMessage : public QEvent {
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 200);

    // The end message.
    CDiscoveryMessage();
    // One reply.
    explicit CDiscoveryMessage(QByteArray reply);

    bool IsEnd() const { return m_bEnd; }
    const QByteArray& Reply() const { return m_reply; }

    // Posts a message to window from any thread; without a window the message is dropped.
    static void Post(QObject* window, CDiscoveryMessage* message);

private:
    bool m_bEnd;
    QByteArray m_reply;
};
