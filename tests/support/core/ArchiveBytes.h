#pragma once

#include <cstdint>
#include <vector>

#include "config/Archive.h"

// Archive round trips in tests: the bytes an object stores, and loading an object from bytes.

template <class T> std::vector<uint8_t> StoreBytes(T& object)
{
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    object.Serialize(out);
    return bytes;
}

// Loads object from bytes; returns the number of bytes left unread. Throws CArchiveException
// when the bytes end early.
template <class T> size_t LoadBytes(T& object, const std::vector<uint8_t>& bytes)
{
    CArchive in(bytes);
    object.Serialize(in);
    return in.Remaining();
}
