#pragma once

#include <cstdint>

#include "config/Rect.h"

// The small value types the panel drawing works in: integer points and sizes, the rectangle
// (config/Rect.h: right and bottom edges outside), and colours as 0x00BBGGRR values.

using COLORREF = uint32_t;

// A colour from its red, green and blue parts: red in the low byte.
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c)
{
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return int((c >> 16) & 0xFF);
}

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py)
        : x(px)
        , y(py)
    {
    }
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int w, int h)
        : cx(w)
        , cy(h)
    {
    }
    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};
