/*
 * Parses through the inherited connector parser, passing false where the audio-only source passes
 * true.
 */
#include "config/AudioMonitorSrcRec.h"

#include "config/ConfigSection.h"

int CAudioMonitorSrcRec::ParseLine(std::string_view line, int, int)
{
    return ParseConnectorLine(line, false);
}

std::string CAudioMonitorSrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioMonitorSrc);
}
