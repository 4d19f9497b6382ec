#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/Rect.h"

// Thrown while loading when the archive ends early or holds a length it cannot hold.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Binary archive in the document's byte form: numbers little-endian; strings as a length
// (one byte below 0xFF; else 0xFF and a 16-bit length below 0xFFFE; else 0xFF, 0xFFFF and a
// 32-bit length) followed by the 8-bit characters. A storing archive appends to a byte vector;
// a loading archive reads from a byte range and never reads past its end.
class CArchive {
public:
    explicit CArchive(std::vector<uint8_t>* storeTo);
    CArchive(const uint8_t* data, size_t size);
    explicit CArchive(const std::vector<uint8_t>& loadFrom);

    bool IsStoring() const { return m_out != nullptr; }
    bool IsLoading() const { return m_out == nullptr; }

    CArchive& operator<<(int32_t v);
    CArchive& operator<<(uint32_t v);
    CArchive& operator<<(uint16_t v);
    CArchive& operator<<(uint8_t v);
    CArchive& operator<<(const std::string& s);
    CArchive& operator<<(const CRect& r);

    CArchive& operator>>(int32_t& v);
    CArchive& operator>>(uint32_t& v);
    CArchive& operator>>(uint16_t& v);
    CArchive& operator>>(uint8_t& v);
    CArchive& operator>>(std::string& s);
    CArchive& operator>>(CRect& r);

    void Write(const void* data, size_t size);
    void Read(void* data, size_t size);

    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_size - m_pos; }

private:
    std::vector<uint8_t>* m_out = nullptr;
    const uint8_t* m_in = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
};

// Archives one value in either direction, for Serialize functions that list their fields once.
template <class T> void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
