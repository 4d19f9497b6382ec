/*
 * Builds the reply and end events of a discovery and hands them to Qt's event queue.
 */
#include "app/DiscoveryMessage.h"

#include <QCoreApplication>

CDiscoveryMessage::CDiscoveryMessage()
    : QEvent(kType)
    , m_bEnd(true)
{
}

CDiscoveryMessage::CDiscoveryMessage(QByteArray reply)
    : QEvent(kType)
    , m_bEnd(false)
    , m_reply(std::move(reply))
{
}

void CDiscoveryMessage::Post(QObject* window, CDiscoveryMessage* message)
{
    if (!window) {
        delete message;
        return;
    }
    // The queue owns the message from here and deletes it.
    QCoreApplication::postEvent(window, message);
}
