#pragma once

#include <memory>
#include <string>
#include <vector>

class CNMSThread;
class QObject;

// Starts discoveries: each one is a thread of its own that sends one query and posts the
// replies, then its end, to the notify window as CDiscoveryMessage events.
//
// The launcher owns its threads and waits for those still running when it is destroyed, so
// the notify window must outlive the launcher (the window normally holds it as a member).
class CNMSLauncher {
public:
    CNMSLauncher();
    ~CNMSLauncher();
    CNMSLauncher(const CNMSLauncher&) = delete;
    CNMSLauncher& operator=(const CNMSLauncher&) = delete;

    void SetNotifyWnd(QObject* window) { m_pNotifyWnd = window; }

    // A general query to address.
    CNMSThread* StartQuery(const std::string& address);
    // A query for one name, sent to the broadcast address.
    CNMSThread* StartByName(const std::string& name);
    // Starts a discovery; null when no thread or socket could be made (nothing is posted then).
    // The thread returned stays valid until the next launch or the launcher's destruction.
    CNMSThread* Launch(const std::string& text, int kind);

    // Where the queries go and how long the replies are waited for. With loopbackOnly a query
    // to an address off this machine is not sent: the tests' guard against ever querying the
    // network, whatever address their settings hold.
    struct Endpoint {
        int port;
        std::string byNameAddress;
        int replyWaitMs;
        bool loopbackOnly = false;
    };
    void SetDiscoveryPort(int port) { m_endpoint.port = port; }
    void SetByNameAddress(const std::string& address) { m_endpoint.byNameAddress = address; }
    void SetReplyWait(int ms) { m_endpoint.replyWaitMs = ms; }

    // What every launcher made from now on starts with: the network's port and broadcast
    // address, and 100 ms. Tests point it at their own responder on the loopback address
    // before the program makes its launchers.
    static Endpoint& DefaultEndpoint();

    QObject* m_pNotifyWnd = nullptr;

private:
    void ReapFinished();

    Endpoint m_endpoint;
    std::vector<std::unique_ptr<CNMSThread>> m_threads;
};
