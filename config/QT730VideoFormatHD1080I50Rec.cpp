/*
 * Ties the common video format record to its HD1080I_50 section header.
 */
#include "config/QT730VideoFormatHD1080I50Rec.h"

std::string CQT730VideoFormatHD1080I50Rec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_HD1080I_50]";
}
