/*
 * Ties the common video format record to its SD525 section header.
 */
#include "config/QT730VideoFormatSD525Rec.h"

std::string CQT730VideoFormatSD525Rec::GetSectionHeader() const
{
    return "[QT730_VIDEO_FORMAT_SD525]";
}
