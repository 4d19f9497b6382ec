/*
 * Ties the common video format record to its HD720P section header.
 */
#include "config/QT730VideoFormatHD720PRec.h"

std::string CQT730VideoFormatHD720PRec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_HD720P]";
}
