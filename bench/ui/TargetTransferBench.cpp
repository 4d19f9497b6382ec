// A send and a retrieve of a 60 KB configuration with the fake switcher on 127.0.0.1, as a whole
// and split into its parts, each against a plain baseline that does the same in the same run:
//   - the whole transfer through the target link, and the socket work alone (the exchanges of
//     its two connections through the target socket), each against the same bytes exchanged
//     with the same fake switcher over plain blocking loopback sockets: what the fake itself
//     costs is in both, the difference is the transfer's own;
//   - the send file write (the configuration formatted and saved safely), against writing the
//     same bytes to a file with plain stdio;
//   - the wait dialogs of a send and a retrieve, against as many dialogs with one label.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/ConnectWaitDlg.h"
#include "app/PleaseWaitDlg.h"
#include "app/TargetLink.h"
#include "app/TargetSocket.h"
#include "bench/BenchTiming.h"
#include "bench/ui/BenchGui.h"
#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "config/TargetProtocol.h"
#include "config/TargetReply.h"
#include "support/core/LargeConfig.h"
#include "support/ui/FakeSwitcher.h"

namespace {

using benchtiming::Seconds;

constexpr size_t kConfigBytes = 60000;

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

// The same exchanges as a send and a retrieve, with the same bytes, over plain blocking
// loopback sockets: the baseline of the transfer's socket work.
void PlainExchanges(int port, const std::string& sendBytes, const std::string& requestBytes, size_t replySize)
{
    const int send = ConnectLoopback(port);
    WriteAll(send, sendBytes);
    ReadAll(send, CTargetProtocol::kStatusSize);
    ::close(send);
    const int retrieve = ConnectLoopback(port);
    WriteAll(retrieve, requestBytes);
    benchmark::DoNotOptimize(ReadAll(retrieve, replySize));
    ::close(retrieve);
}

// What every part needs: a configuration that writes 60 KB, the link and its socket, and the
// fake switcher holding the same configuration.
struct CTransferStand {
    CTransferStand()
    {
        benchgui::GuiApplication(); // the link shows its wait dialogs
        sendFile = dir.filePath(QStringLiteral("send.conf")).toStdString();
        FillToSize(config, kConfigBytes);
        link.SetTransferFiles(sendFile, dir.filePath(QStringLiteral("receive.conf")).toStdString());
        link.WriteConfigFile({});
        fileio::ReadWhole(sendFile, bytes);
        holding.configuration = bytes;
        const std::string request = CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel);
        sendBytes
            = request + CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigData, bytes.size()) + bytes;
        requestBytes = request + CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigRequest, 0);
    }

    // The scripts of a send's and a retrieve's connection.
    void QueueSendAndRetrieve()
    {
        fake.Queue({});
        fake.Queue(holding);
    }
    void PlainSendAndRetrieve()
    {
        PlainExchanges(fake.Port(), sendBytes, requestBytes, CTargetProtocol::kHeaderSize + bytes.size());
    }

    QTemporaryDir dir;
    std::string sendFile;
    CSystemConfigFile config;
    CTargetSocket socket;
    CTargetLink link { socket, config };
    std::string bytes;
    std::string sendBytes; // what a send puts on the wire
    std::string requestBytes; // what a retrieve puts on the wire
    CSwitcherScript holding;
    CFakeSwitcher fake;
};

// Times work and its plain baseline on the same fake switcher, each after the fake is idle
// again, and reports both with their ratio.
template <class Work>
void TimeAgainstPlain(benchmark::State& state, CTransferStand& stand, const char* measured, Work&& work)
{
    double workTime = 0, plainTime = 0;
    for (auto _ : state) {
        stand.QueueSendAndRetrieve();
        workTime += Seconds([&] {
            if (!work())
                state.SkipWithError("the transfer failed");
        });
        stand.fake.ClearReceived();
        stand.QueueSendAndRetrieve();
        plainTime += Seconds([&] { stand.PlainSendAndRetrieve(); });
        stand.fake.ClearReceived();
    }
    state.counters["bytes"] = double(stand.bytes.size());
    benchtiming::ReportRatio(state, measured, workTime, "plain_us", plainTime, benchtiming::kMicroseconds);
}

// The whole of a send and a retrieve through the link: wait dialogs, send file, socket work.
void BM_TargetTransferAgainstPlainLoopback(benchmark::State& state)
{
    CTransferStand stand;
    TimeAgainstPlain(state, stand, "link_us", [&] {
        return stand.link.Send(stand.fake.Address(), stand.fake.Port()) == 1
            && stand.link.Retrieve(stand.fake.Address(), stand.fake.Port()) == 1;
    });
}

// The exchanges of a send and of a retrieve through the socket, as the link makes them once
// its dialogs show and its send file is written.
bool SocketExchanges(CTransferStand& stand)
{
    CTargetSocket& socket = stand.socket;
    socket.SetAddress(stand.fake.Address());
    socket.SetPort(stand.fake.Port());
    if (!socket.Open())
        return false;
    socket.Send(CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel));
    socket.Send(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigData, stand.bytes.size()));
    const bool sent = socket.Send(stand.bytes) == stand.bytes.size()
        && socket.Receive(CTargetProtocol::kStatusSize).size() == CTargetProtocol::kStatusSize;
    socket.Close();
    if (!sent || !socket.Open())
        return false;
    socket.Send(CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel));
    socket.Send(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigRequest, 0));
    CTargetReply reply;
    while (reply.Wanted() > 0) {
        const std::string piece = socket.ReceiveSome(reply.Wanted());
        if (piece.empty())
            break;
        reply.Feed(piece.data(), piece.size());
    }
    socket.Close();
    return reply.IsComplete();
}

void BM_TransferSocketWorkAgainstPlainLoopback(benchmark::State& state)
{
    CTransferStand stand;
    TimeAgainstPlain(state, stand, "socket_us", [&] { return SocketExchanges(stand); });
}

void BM_TransferSendFileAgainstPlainWrite(benchmark::State& state)
{
    CTransferStand stand;
    const std::string plainFile = stand.dir.filePath(QStringLiteral("plain.conf")).toStdString();
    double saveTime = 0, plainTime = 0;
    for (auto _ : state) {
        saveTime += Seconds([&] {
            if (!stand.link.WriteConfigFile({}))
                state.SkipWithError("the send file was not written");
        });
        plainTime += Seconds([&] {
            std::FILE* file = std::fopen(plainFile.c_str(), "wb");
            if (file) {
                std::fwrite(stand.bytes.data(), 1, stand.bytes.size(), file);
                std::fclose(file);
            }
        });
    }
    benchtiming::ReportRatio(state, "save_us", saveTime, "plain_us", plainTime, benchtiming::kMicroseconds);
}

// Shows a dialog as the transfer does: modeless, painted before the work goes on.
template <class Dialog> void ShowAndPaint(Dialog& dialog)
{
    dialog.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The baseline of a wait dialog: a dialog with one label.
class CPlainDialog : public QDialog {
public:
    CPlainDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Please Wait..."), this));
    }
};

void BM_TransferWaitDialogsAgainstPlainDialogs(benchmark::State& state)
{
    benchgui::GuiApplication();
    const std::string address = "127.0.0.1";
    double waitTime = 0, plainTime = 0;
    for (auto _ : state) {
        // A send and a retrieve: each a "Please Wait..." dialog with a connecting one over it.
        waitTime += Seconds([&] {
            for (const char* what : { "Sending configuration to %s", "Retrieving configuration from %s" }) {
                CPleaseWaitDlg wait(ascii::Format(what, address.c_str()));
                ShowAndPaint(wait);
                CConnectWaitDlg connecting(address);
                ShowAndPaint(connecting);
            }
        });
        plainTime += Seconds([&] {
            for (int i = 0; i < 2; ++i) {
                CPlainDialog wait;
                ShowAndPaint(wait);
                CPlainDialog connecting;
                ShowAndPaint(connecting);
            }
        });
    }
    benchtiming::ReportRatio(
        state, "dialogs_us", waitTime, "plain_us", plainTime, benchtiming::kMicroseconds);
}

} // namespace

BENCHMARK(BM_TargetTransferAgainstPlainLoopback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferSocketWorkAgainstPlainLoopback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferSendFileAgainstPlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferWaitDialogsAgainstPlainDialogs)->Unit(benchmark::kMillisecond);
