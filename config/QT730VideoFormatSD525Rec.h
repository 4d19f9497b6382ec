#pragma once

#include "config/QT730VideoFormatRec.h"

// The section "[QT730_VIDEO_FORMAT_SD525]" of the main file.
class CQT730VideoFormatSD525Rec : public CQT730VideoFormatRec {
public:
    std::string GetSectionHeader() const override;
};
