#include "app/NMSThread.h"

#include "app/NMSSocket.h"

CNMSThread::CNMSThread() = default;

// A discovery ends on its own within its reply wait, so waiting for it here is short; a
// thread object never goes while its thread still runs.
CNMSThread::~CNMSThread()
{
    wait();
}

void CNMSThread::run()
{
    if (!m_pSocket->Attach(m_hSocket)) {
        // Without a socket nothing can be sent or received: end at once, so the end is
        // still announced and the thread does not wait for ever.
        m_pSocket.reset();
        return;
    }
    m_pSocket->OnSend();
    exec();
    m_pSocket.reset();
}

void CNMSThread::OnSendQuery()
{
    while (m_pSocket->m_nCountdown > 0) {
        m_pSocket->SendQuery();
        m_pSocket->m_nCountdown -= 3;
        msleep(unsigned(m_nReplyWaitMs));
        m_pSocket->OnReceive();
    }
    OnStop();
}

void CNMSThread::OnStop()
{
    m_pSocket->close();
    quit();
}
