#pragma once

#include <string>
#include <vector>

class CSystemConfigFile;
class CTargetSocket;

// One target the configuration goes to: its address text and TCP port.
struct CTargetEndpoint {
    std::string address;
    int port = 0;
};

// Retrieves the target's configuration, sends the working configuration to a target, resets a
// target, and writes the main configuration file for Save, Save As and Send. Each operation
// opens one connection through the socket, closes it before it returns, shows a modeless
// "Please Wait..." dialog meanwhile and reports every failure in a message box.
class CTargetLink {
public:
    CTargetLink(CTargetSocket& socket, CSystemConfigFile& config);

    // The temporary files a retrieved configuration is received into and a sent one is
    // written to (the document's).
    void SetTransferFiles(const std::string& sendFile, const std::string& receiveFile);

    // 1 when the whole configuration was received into the receive file, else 0.
    int Retrieve(const std::string& address, int port);
    // 1 when the configuration reached the target and the target reported no error, else 0.
    int Send(const std::string& address, int port);
    // 1 when the reset request was sent and the target answered it, else 0.
    int Reset(const std::string& address, int port);
    // Writes the working configuration as a main configuration file to path, or to the send
    // file when path is empty, leaving an old file intact on failure. FALSE when it cannot be
    // written.
    bool WriteConfigFile(const std::string& path);

    // The Send and Reset commands: each target with an address in turn; a failure is reported
    // and does not stop the next target.
    void SendToTargets(const std::vector<CTargetEndpoint>& targets);
    void ResetTargets(const std::vector<CTargetEndpoint>& targets);

private:
    using Operation = int (CTargetLink::*)(const std::string&, int);
    void ForEachTarget(
        const std::vector<CTargetEndpoint>& targets, Operation operation, const char* failureText);
    bool Connect(const std::string& address, int port);
    int RequestConfiguration();
    int TransferConfiguration(const std::string& address);
    int RequestReset();

    CTargetSocket& m_socket;
    CSystemConfigFile& m_config;
    std::string m_strSendFile;
    std::string m_strReceiveFile;
};
