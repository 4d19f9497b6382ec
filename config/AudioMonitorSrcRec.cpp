#include "config/AudioMonitorSrcRec.h"

#include "config/ConfigSection.h"

int CAudioMonitorSrcRec::ParseLine(const std::string& line, int, int)
{
    return ParseConnectorLine(line, false);
}

std::string CAudioMonitorSrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioMonitorSrc);
}
