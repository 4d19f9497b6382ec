#pragma once

#include "config/AudioModeRec.h"

// An audio mode of the program audio output.
class CAudioSrcModeRec : public CAudioModeRec {
public:
    using CAudioModeRec::CAudioModeRec;
    CAudioSrcModeRec() = default;

    std::string GetSectionHeader() const override;
};
