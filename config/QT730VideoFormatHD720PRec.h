#pragma once

#include "config/QT730VideoFormatRec.h"

// The section "[QT730_VIDEO_FORMAT_HD720P]" of the main file.
class CQT730VideoFormatHD720PRec : public CQT730VideoFormatRec {
public:
    std::string GetSectionHeader() const override;
};
