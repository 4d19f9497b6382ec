#pragma once

#include "config/KeyInputButtonRec.h"

// The source of an audio-only panel button: the key-input button's record under its own
// header.
class CAudioOnlyButtonRec : public CKeyInputButtonRec {
public:
    std::string GetSectionHeader() const override;
};
