/*
 * Ties the common video format record to its HD720P_50 section header.
 */
#include "config/QT730VideoFormatHD720P50Rec.h"

std::string CQT730VideoFormatHD720P50Rec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_HD720P_50]";
}
