#pragma once

#include "config/AudioConnectorSrcRec.h"

// An audio-only source: an audio signal that reaches the switcher without a video source.
// Its line may leave the name empty.
class CAudioOnlySrcRec : public CAudioConnectorSrcRec {
public:
    using CAudioConnectorSrcRec::CAudioConnectorSrcRec;
    CAudioOnlySrcRec() = default;

    int ParseLine(std::string_view line, int recordIndex, int version) override;
    std::string GetSectionHeader() const override;
};
