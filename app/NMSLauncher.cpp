/*
 * Launches discovery threads and owns them until they have finished. Launch makes the UDP handle
 * on the calling thread, fills in a socket object and a thread object from the launcher's
 * settings, and starts the thread, which then adopts the handle. Since the settings are copied at
 * each launch, a setter or a new notify window affects only later queries.
 */
#include "app/NMSLauncher.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/NMSSocket.h"
#include "app/NMSThread.h"
#include "config/DiscoveryDatagram.h"

namespace {

// A UDP socket on any local port with the broadcast option on, as a plain handle that a
// discovery thread can take over; -1 when it cannot be made.
qintptr CreateQuerySocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in any {};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    any.sin_port = 0;
    const int on = 1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0
        || ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CNMSLauncher::CNMSLauncher()
    : m_endpoint(DefaultEndpoint())
{
}

CNMSLauncher::Endpoint& CNMSLauncher::DefaultEndpoint()
{
    // One instance serves the whole program, but each launcher copies it when constructed, so
    // changing it leaves existing launchers as they are.
    static Endpoint endpoint { CDiscoveryDatagram::kPort, "255.255.255.255", 100, false };
    return endpoint;
}

CNMSLauncher::~CNMSLauncher() = default;

CNMSThread* CNMSLauncher::StartQuery(const std::string& address)
{
    return Launch(address, CDiscoveryDatagram::kGeneralQuery);
}

CNMSThread* CNMSLauncher::StartByName(const std::string& name)
{
    return Launch(name, CDiscoveryDatagram::kQueryByName);
}

CNMSThread* CNMSLauncher::Launch(const std::string& text, int kind)
{
    // Destroying a thread object waits for its thread, so only finished ones are dropped here and
    // a launch does not block on a discovery still running.
    ReapFinished();
    const qintptr handle = CreateQuerySocket();
    if (handle < 0)
        return nullptr;
    auto thread = std::make_unique<CNMSThread>();
    auto socket = std::make_unique<CNMSSocket>();
    socket->m_pThread = thread.get();
    socket->m_pNotifyWnd = m_pNotifyWnd;
    socket->m_strTarget = text;
    socket->m_nKind = kind;
    socket->m_nPort = m_endpoint.port;
    socket->m_strByNameAddress = m_endpoint.byNameAddress;
    socket->m_bLoopbackOnly = m_endpoint.loopbackOnly;
    // The socket is used only by the thread from here on.
    socket->moveToThread(thread.get());
    // Ownership of the socket passes to the thread; every field must be set before start(),
    // because run() uses them at once.
    thread->m_pSocket = std::move(socket);
    thread->m_hSocket = handle;
    thread->m_nReplyWaitMs = m_endpoint.replyWaitMs;
    thread->start();
    m_threads.push_back(std::move(thread));
    return m_threads.back().get();
}

void CNMSLauncher::ReapFinished()
{
    std::erase_if(m_threads, [](const std::unique_ptr<CNMSThread>& t) { return t->isFinished(); });
}
