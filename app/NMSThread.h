#pragma once

#include <QThread>

#include <memory>

class CNMSSocket;

// The worker thread of one discovery: it takes over the socket handle that the user-interface
// thread created, sends one query, waits, collects the replies once and ends. The thread
// shares nothing with the user-interface thread; everything it gives back is posted.
class CNMSThread : public QThread {
    Q_OBJECT
public:
    CNMSThread();
    // Waits for the thread to end.
    ~CNMSThread() override;

    // Sends the query, waits for the replies and collects them; then stops.
    void OnSendQuery();
    // Ends the round: closes the socket and leaves the thread's event loop.
    void OnStop();

    qintptr m_hSocket = -1;
    std::unique_ptr<CNMSSocket> m_pSocket; // lives in this thread from before it starts
    int m_nReplyWaitMs = 100;

protected:
    void run() override;
};
