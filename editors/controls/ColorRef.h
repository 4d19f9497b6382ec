#pragma once

#include <QColor>

#include <cstdint>

// Colours are given as 0x00BBGGRR values (red in the low byte), as the configuration's tables
// and the grid's callers write them; QColor(QRgb) would read them as 0xRRGGBB.
inline QColor ColorFromColorRef(uint32_t colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}
