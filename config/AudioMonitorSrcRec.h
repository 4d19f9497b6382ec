#pragma once

#include "config/AudioConnectorSrcRec.h"

// A source that the monitor section can select for the control-room monitor output. Unlike
// an audio-only source it always has a name.
class CAudioMonitorSrcRec : public CAudioConnectorSrcRec {
public:
    using CAudioConnectorSrcRec::CAudioConnectorSrcRec;
    CAudioMonitorSrcRec() = default;

    int ParseLine(std::string_view line, int recordIndex, int version) override;
    std::string GetSectionHeader() const override;
};
