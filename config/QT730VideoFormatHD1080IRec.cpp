/*
 * Ties the common video format record to its HD1080I section header.
 */
#include "config/QT730VideoFormatHD1080IRec.h"

std::string CQT730VideoFormatHD1080IRec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_HD1080I]";
}
