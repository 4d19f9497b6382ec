#pragma once

#include <memory>
#include <string>

class CDiscoveryDatagram;

// One target that answered a discovery query, as the target selection lists it.
class CTargetInfo {
public:
    // The target a reply describes, or null when the reply is incomplete or does not come from
    // a signal processor (the only kind of target that is configured).
    static std::unique_ptr<CTargetInfo> FromReply(const CDiscoveryDatagram& reply);

    std::string m_strName; // trailing blanks removed
    std::string m_strAddress; // IP address text
    std::string m_strPort; // TCP port, decimal
    std::string m_strType; // device-type text
    std::string m_strFamily; // device-family text
    std::string m_strModel;
};
