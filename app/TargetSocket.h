#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The TCP connection to the target. Its operations block the caller, as the transfers expect,
// but each wait has a deadline and the program's windows keep painting while it lasts (user
// input is held back). Addresses are IPv4 dotted text; no name is ever looked up. The
// connection is a plain non-blocking socket, waited on in slices: a transfer costs about what
// the system's own work on its bytes costs.
class CTargetSocket {
public:
    static constexpr int kDefaultConnectTimeoutMs = 5000;
    static constexpr int kDefaultWaitTimeoutMs = 10000;
    // Error codes reported by transfer messages, in the numbering the target's users know: the
    // system would not take more bytes before the deadline, or the connection broke.
    static constexpr int kErrorWouldBlock = 10035;
    static constexpr int kErrorConnectionReset = 10054;

    CTargetSocket();
    virtual ~CTargetSocket();
    CTargetSocket(const CTargetSocket&) = delete;
    CTargetSocket& operator=(const CTargetSocket&) = delete;

    // The target of the next Connect.
    void SetAddress(const std::string& address) { m_strHost = address; }
    void SetPort(int port) { m_nPort = port; }
    const std::string& GetAddress() const { return m_strHost; }
    // connectMs bounds the connection; waitMs bounds every later wait for progress.
    void SetTimeouts(int connectMs, int waitMs);

    // Connects to the address and port set, showing the connecting dialog meanwhile. FALSE
    // when the address is not an IPv4 address, the port is out of range, or the connection is
    // refused or not made in time. Shows no message.
    bool Connect();
    // Connect without its dialog: the connection alone, as Connect makes it once the dialog
    // shows (for timing the socket's own work).
    bool Open();
    // Sends bytes and waits until the system has taken all of them; returns how many it took
    // (fewer when the connection broke or stalled past the deadline). Virtual so that a test
    // can break a connection at a byte of its choosing.
    virtual size_t Send(std::string_view bytes);
    // Waits for data and returns at most maxBytes of it; empty when the connection ended or no
    // byte came before the deadline.
    std::string ReceiveSome(size_t maxBytes);
    // Receives until size bytes have arrived, the connection ends or a wait times out.
    std::string Receive(size_t size);
    // The error code of the last failed Send, 0 when none failed since Connect.
    int GetLastError() const { return m_nLastError; }
    // Ends the connection at once, without waiting for the close; harmless when there is none.
    void Close();

protected:
    void SetLastError(int code) { m_nLastError = code; }

private:
    bool IsConnected() const { return m_fd != -1 && m_connected; }
    // Waits up to a slice for the socket to take bytes (forWrite) or to have some, then lets
    // the windows paint when they are due; TRUE when the socket became ready.
    bool WaitSlice(bool forWrite);
    // Lets the windows paint once a slice has passed since they last did here: a wait that
    // keeps making progress does not pay for an event pass on every step.
    void PaintWhenDue();

    int m_fd = -1;
    // FALSE while the connection is being made and once it has ended (the peer closed it, or
    // it broke).
    bool m_connected = false;
    std::string m_strHost;
    int32_t m_nPort = 0;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    int m_waitTimeoutMs = kDefaultWaitTimeoutMs;
    int m_nLastError = 0;
    std::optional<std::chrono::steady_clock::time_point> m_painted;
};
