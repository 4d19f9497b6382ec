#pragma once

#include "config/QT730VideoFormatRec.h"

// The section "[QT730_VIDEO_FORMAT_HD1080I]" of the main file.
class CQT730VideoFormatHD1080IRec : public CQT730VideoFormatRec {
public:
    std::string GetSectionHeader() const override;
};
