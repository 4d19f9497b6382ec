/*
 * Parses through the shared connector parser with true, which sets it apart from monitor sources.
 */
#include "config/AudioOnlySrcRec.h"

#include "config/ConfigSection.h"

int CAudioOnlySrcRec::ParseLine(std::string_view line, int, int)
{
    return ParseConnectorLine(line, true);
}

std::string CAudioOnlySrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioOnlySrc);
}
