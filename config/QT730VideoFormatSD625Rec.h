#pragma once

#include "config/QT730VideoFormatRec.h"

// The section "[QT730_VIDEO_FORMAT_SD625]" of the main file.
class CQT730VideoFormatSD625Rec : public CQT730VideoFormatRec {
public:
    std::string GetSectionHeader() const override;
};
