/*
 * Ties the common video format record to its SD625 section header.
 */
#include "config/QT730VideoFormatSD625Rec.h"

std::string CQT730VideoFormatSD625Rec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_SD625]";
}
