/*
 * Supplies the section header; the inherited mode record does everything else.
 */
#include "config/AudioSrcModeRec.h"

#include "config/ConfigSection.h"

std::string CAudioSrcModeRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioSrcMode);
}
