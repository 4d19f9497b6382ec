#pragma once

#include <cstdint>

// A rectangle of four 32-bit values, kept in the order in which files and archives carry it.
// The right and bottom edges lie outside the rectangle: a point is in it when
// left <= x < right and top <= y < bottom.
struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const CRect&) const = default;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    // No area: a width or height of zero or less.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Any point type with x and y.
    template <class Point> constexpr bool PtInRect(const Point& p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Grows the rectangle by dx on the left and right and by dy at the top and bottom
    // (negative values shrink it).
    constexpr void InflateRect(int32_t dx, int32_t dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    constexpr void DeflateRect(int32_t dx, int32_t dy) { InflateRect(-dx, -dy); }
    constexpr void SetRectEmpty() { left = top = right = bottom = 0; }
};
