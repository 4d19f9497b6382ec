/*
 * Runs each exchange with a target as a fixed sequence: show the wait dialog, connect, send a
 * connect request, send a data header with an opcode, then read the answer. The public operations
 * hold the dialog and the connection in scope objects, and the private steps they call can return
 * at the first failure without cleaning up. Success is 1 and failure 0, which ForEachTarget relies
 * on to run sends and resets alike. All operations share one socket, so they must not overlap.
 */
#include "app/TargetLink.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

#include "app/PleaseWaitDlg.h"
#include "app/TargetSocket.h"
#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/FileIo.h"
#include "config/SystemConfigFile.h"
#include "config/TargetProtocol.h"
#include "config/TargetReply.h"

namespace {

void Report(const std::string& text)
{
    CConfigContext::ShowMessage(text, kMsgOk);
}

// The wait dialog of one operation, painted before the operation's first blocking call.
class CWaitScope {
public:
    explicit CWaitScope(const std::string& message)
        : m_dialog(message)
    {
        m_dialog.show();
        // Without this pass the dialog would not paint before the connection blocks. User input
        // stays queued, so a click cannot start a second operation inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    CPleaseWaitDlg m_dialog;
};

// Closes the connection when an operation ends, whichever way it ends.
class CCloseOnExit {
public:
    explicit CCloseOnExit(CTargetSocket& socket)
        : m_socket(socket)
    {
    }
    // Operations declare this after their CWaitScope, so it is destroyed first: the connection
    // closes while the wait dialog is still up.
    ~CCloseOnExit() { m_socket.Close(); }

private:
    CTargetSocket& m_socket;
};

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

CTargetLink::CTargetLink(CTargetSocket& socket, CSystemConfigFile& config)
    : m_socket(socket)
    , m_config(config)
{
}

// Both paths are empty until this is called, so it has to come before the first Retrieve or Send.
void CTargetLink::SetTransferFiles(const std::string& sendFile, const std::string& receiveFile)
{
    m_strSendFile = sendFile;
    m_strReceiveFile = receiveFile;
}

bool CTargetLink::Connect(const std::string& address, int port)
{
    m_socket.SetAddress(address);
    m_socket.SetPort(port);
    return m_socket.Connect();
}

int CTargetLink::Retrieve(const std::string& address, int port)
{
    CWaitScope wait(ascii::Format("Retrieving configuration from %s", address.c_str()));
    CCloseOnExit closer(m_socket);
    if (!Connect(address, port)) {
        Report("Error establishing connection to Target");
        return 0;
    }
    return RequestConfiguration();
}

int CTargetLink::RequestConfiguration()
{
    // Opened before anything is sent, so a target is not asked for data that has nowhere to go.
    // "wb" empties the file at once, so an earlier configuration in it is gone even if the request
    // then fails.
    const FilePtr file(std::fopen(m_strReceiveFile.c_str(), "wb"));
    if (!file) {
        CConfigContext::ShowMessageWithPath("ERROR: Could not open file %s", m_strReceiveFile, kMsgOk);
        return 0;
    }
    if (m_socket.Send(CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel))
        != CTargetProtocol::kConnectRequestSize) {
        Report("Connect Request packet send error");
        return 0;
    }
    if (m_socket.Send(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigRequest, 0))
        != CTargetProtocol::kHeaderSize) {
        Report("Target data request opcode send error");
        return 0;
    }
    CTargetReply reply;
    // An empty piece means the connection ended or the wait timed out. The loop only stops there;
    // IsComplete below decides whether that was a failure.
    while (reply.Wanted() > 0) {
        const std::string piece = m_socket.ReceiveSome(reply.Wanted());
        if (piece.empty())
            break;
        reply.Feed(piece.data(), piece.size());
    }
    // What arrived is kept in the file either way; it is read only after a complete reply.
    const std::string text = CTargetProtocol::TextLineEnds(reply.Payload());
    // The flush makes a full disk show up here, since FileCloser drops the result of fclose.
    const bool written
        = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() && std::fflush(file.get()) == 0;
    if (!reply.IsComplete()) {
        Report(reply.FailureText());
        return 0;
    }
    return written ? 1 : 0;
}

int CTargetLink::Send(const std::string& address, int port)
{
    CWaitScope wait(ascii::Format("Sending configuration to %s", address.c_str()));
    CCloseOnExit closer(m_socket);
    if (!Connect(address, port)) {
        Report("Connection to Target over ethernet failed");
        return 0;
    }
    // The empty path selects the send file, which TransferConfiguration reads back. Writing it
    // after connecting leaves the file untouched when the target cannot be reached.
    if (!WriteConfigFile({})) {
        Report("Temporary configuration file could not be opened");
        return 0;
    }
    return TransferConfiguration(address);
}

int CTargetLink::TransferConfiguration(const std::string& address)
{
    std::string bytes;
    const bool read = fileio::ReadWhole(m_strSendFile, bytes) == fileio::ReadResult::Ok;
    // The length field cannot carry more; nothing is sent rather than a cut configuration.
    if (read && bytes.size() > CTargetProtocol::kMaxPayload) {
        Report(ascii::Format("The configuration is too large to send: %d bytes, the target takes at most %d.",
            int(bytes.size()), int(CTargetProtocol::kMaxPayload)));
        return 0;
    }
    // Later steps go on after a failed write, as the target expects, but the result tells.
    bool sent = m_socket.Send(CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel))
        == CTargetProtocol::kConnectRequestSize;
    if (!read) {
        Report("Could not open config file");
        return 0;
    }
    // Send stands left of && so that the header goes out even when the connect request failed;
    // with the operands swapped it would be skipped. The trailing "sent" keeps the earlier
    // failure.
    sent = m_socket.Send(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigData, bytes.size()))
            == CTargetProtocol::kHeaderSize
        && sent;
    const size_t done = m_socket.Send(bytes);
    if (done < bytes.size()) {
        sent = false;
        const int error = m_socket.GetLastError();
        // A stalled target used up every attempt for the byte; a broken connection the first.
        const int retriesLeft = error == CTargetSocket::kErrorWouldBlock ? 0 : 99;
        // The error is printed in hexadecimal: a stall after 4096 of 10000 bytes reads "4096 out
        // of 10000 bytes transferred", "Error = 2733" (10035) and "Retry Count = 0". A broken
        // connection gives 2746 (10054) and 99.
        Report(ascii::Format(
            "Config file did not transfer properly:\n %d out of %d bytes transferred;\n IP Address = "
            "%s\nError = %x\nRetry Count = %d",
            int(done), int(bytes.size()), address.c_str(), unsigned(error), retriesLeft));
    }
    // A block that ends early still carries its error byte; only no byte at all is no answer.
    const std::string status = m_socket.Receive(CTargetProtocol::kStatusSize);
    if (status.empty()) {
        Report("Error receiving operation status block");
        return 0;
    }
    const std::string errors = CTargetProtocol::StatusErrors(status);
    if (!errors.empty()) {
        Report(errors);
        return 0;
    }
    // A target that reports no error does not make up for an incomplete write: any short Send
    // above still gives 0.
    return sent ? 1 : 0;
}

int CTargetLink::Reset(const std::string& address, int port)
{
    CWaitScope wait({});
    CCloseOnExit closer(m_socket);
    // The caller reports a failed connection.
    if (!Connect(address, port))
        return 0;
    return RequestReset();
}

// Unlike TransferConfiguration, this stops at the first step that fails. The response counts by
// its length alone; its bytes are not examined.
int CTargetLink::RequestReset()
{
    if (m_socket.Send(CTargetProtocol::ConnectRequest(CTargetProtocol::kResetLabel))
        != CTargetProtocol::kConnectRequestSize) {
        Report("Connection Error");
        return 0;
    }
    if (m_socket.Send(CTargetProtocol::DataHeader(CTargetProtocol::kOpReset, 0))
        != CTargetProtocol::kHeaderSize) {
        Report("Target Reset Error");
        return 0;
    }
    if (m_socket.Receive(CTargetProtocol::kResetResponseSize).size() != CTargetProtocol::kResetResponseSize) {
        Report("Reset Response Error");
        return 0;
    }
    return 1;
}

bool CTargetLink::WriteConfigFile(const std::string& path)
{
    return m_config.Save(path.empty() ? m_strSendFile : path);
}

void CTargetLink::SendToTargets(const std::vector<CTargetEndpoint>& targets)
{
    ForEachTarget(targets, &CTargetLink::Send, "Error Sending configuration file to target");
}

void CTargetLink::ResetTargets(const std::vector<CTargetEndpoint>& targets)
{
    ForEachTarget(targets, &CTargetLink::Reset, "Error Resetting target");
}

void CTargetLink::ForEachTarget(
    const std::vector<CTargetEndpoint>& targets, Operation operation, const char* failureText)
{
    for (const CTargetEndpoint& target : targets) {
        if (target.address.empty())
            continue;
        // Send has already shown its specific message by now, so a failed send gives two boxes,
        // while a Reset that could not connect gives only this one. With three targets where the
        // first fails and the second has no address, the second is passed over silently and the
        // third is still tried.
        if ((this->*operation)(target.address, target.port) != 1)
            Report(failureText);
    }
}
