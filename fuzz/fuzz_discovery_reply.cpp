// Arbitrary datagrams through the discovery reply reader.
#include <cstdint>

#include "config/DiscoveryDatagram.h"
#include "config/TargetInfo.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CDiscoveryDatagram reply(data, size);
    // A datagram that gives no info ends the run normally; one that gives info must keep each of
    // the three texts within 20 bytes.
    if (auto info = CTargetInfo::FromReply(reply)) {
        FuzzCheck(
            info->m_strName.size() <= 20 && info->m_strAddress.size() <= 20 && info->m_strModel.size() <= 20);
    }
    return 0;
}
