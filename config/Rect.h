#pragma once

#include <cstdint>

// A rectangle of four 32-bit values, kept in the order in which files and archives carry it.
struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const CRect&) const = default;
};
