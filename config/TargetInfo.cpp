/*
 * Turns one discovery reply into the texts that the target selection lists, refusing replies that
 * are incomplete or come from another kind of device.
 */
#include "config/TargetInfo.h"

#include "config/AsciiText.h"
#include "config/DiscoveryDatagram.h"

std::unique_ptr<CTargetInfo> CTargetInfo::FromReply(const CDiscoveryDatagram& reply)
{
    if (!reply.IsComplete() || reply.DeviceTypeLowByte() != CDiscoveryDatagram::kSignalProcessor)
        return nullptr;
    auto info = std::make_unique<CTargetInfo>();
    info->m_strName = reply.Name();
    info->m_strAddress = reply.Address();
    // The port is kept as the signed 32-bit number that the document stores.
    info->m_strPort = ascii::Format("%d", int32_t(reply.Port()));
    // The test above already settled the kind, so its text comes from the constant.
    info->m_strType = CDiscoveryDatagram::DeviceTypeText(CDiscoveryDatagram::kSignalProcessor);
    info->m_strFamily = CDiscoveryDatagram::FamilyText(reply.Family());
    info->m_strModel = reply.Model();
    return info;
}
