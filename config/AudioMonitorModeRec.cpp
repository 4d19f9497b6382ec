/*
 * Gives the shared audio mode record its monitor section header.
 */
#include "config/AudioMonitorModeRec.h"

#include "config/ConfigSection.h"

std::string CAudioMonitorModeRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioMonitorMode);
}
