#include "config/AudioOnlySrcRec.h"

#include "config/ConfigSection.h"

int CAudioOnlySrcRec::ParseLine(const std::string& line, int, int)
{
    return ParseConnectorLine(line, true);
}

std::string CAudioOnlySrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioOnlySrc);
}
