// A send and a retrieve of a 60 KB configuration through the target link to the fake switcher,
// against the same bytes moved both ways over plain loopback TCP in the same run.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "app/TargetLink.h"
#include "app/TargetSocket.h"
#include "bench/BenchTiming.h"
#include "config/FileIo.h"
#include "support/core/LargeConfig.h"
#include "support/ui/FakeSwitcher.h"

namespace {

// The link shows its wait dialogs, so a widget application must exist.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "dorvante_bench";
    static char* argv[] = { name, nullptr };
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

int ConnectLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return fd;
}

void WriteAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

size_t ReadAll(int fd, size_t size)
{
    char buffer[8192];
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, size - got), 0);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    return got;
}

// A plain loopback peer: on each pair of connections it takes size bytes, then gives them back.
class CPlainPeer {
public:
    explicit CPlainPeer(const std::string& bytes)
        : m_bytes(bytes)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~CPlainPeer() { ::close(m_listener); }

    // One send and one retrieve of the bytes, as the link does them: a connection each.
    void RoundTrip()
    {
        std::thread peer([this] {
            const int in = ::accept(m_listener, nullptr, nullptr);
            ReadAll(in, m_bytes.size());
            WriteAll(in, std::string(4, '\0'));
            ::close(in);
            const int out = ::accept(m_listener, nullptr, nullptr);
            WriteAll(out, m_bytes);
            ::close(out);
        });
        const int send = ConnectLoopback(m_port);
        WriteAll(send, m_bytes);
        ReadAll(send, 4);
        ::close(send);
        const int retrieve = ConnectLoopback(m_port);
        benchmark::DoNotOptimize(ReadAll(retrieve, m_bytes.size()));
        ::close(retrieve);
        peer.join();
    }

private:
    std::string m_bytes;
    int m_listener = -1;
    int m_port = 0;
};

void BM_TargetTransferAgainstPlainLoopback(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const std::string sendFile = dir.filePath("send.conf").toStdString();
    CSystemConfigFile config;
    FillToSize(config, 60000);
    CTargetSocket socket;
    CTargetLink link(socket, config);
    link.SetTransferFiles(sendFile, dir.filePath("receive.conf").toStdString());

    link.WriteConfigFile({});
    std::string bytes;
    fileio::ReadWhole(sendFile, bytes);
    CFakeSwitcher fake;
    CPlainPeer plain(bytes);
    CSwitcherScript holding;
    holding.configuration = bytes;

    double linkTime = 0, plainTime = 0;
    for (auto _ : state) {
        linkTime += benchtiming::Seconds([&] {
            fake.Queue({});
            fake.Queue(holding);
            if (link.Send(fake.Address(), fake.Port()) != 1
                || link.Retrieve(fake.Address(), fake.Port()) != 1)
                state.SkipWithError("the transfer failed");
        });
        plainTime += benchtiming::Seconds([&] { plain.RoundTrip(); });
        fake.ClearReceived();
    }
    state.counters["bytes"] = double(bytes.size());
    benchtiming::ReportRatio(state, "link_us", linkTime, "plain_us", plainTime, benchtiming::kMicroseconds);
}

} // namespace

BENCHMARK(BM_TargetTransferAgainstPlainLoopback)->Unit(benchmark::kMillisecond);
