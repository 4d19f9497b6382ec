#pragma once

#include "config/AudioModeRec.h"

// An audio mode of the control-room monitor output.
class CAudioMonitorModeRec : public CAudioModeRec {
public:
    using CAudioModeRec::CAudioModeRec;
    CAudioMonitorModeRec() = default;

    std::string GetSectionHeader() const override;
};
