/*
 * Supplies only the section header; the key-input base does the rest.
 */
#include "config/AudioOnlyButtonRec.h"

#include "config/ConfigSection.h"

std::string CAudioOnlyButtonRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioOnlyButton);
}
