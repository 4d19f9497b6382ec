/*
 * Turns numbers, strings and rectangles into bytes and back through Write and Read, which both
 * advance m_pos. The number operators go through PutLE and GetLE, and strings and rectangles are
 * built on the number operators. The bytes carry no type marks, so a load must ask for the same
 * types in the same order as the store.
 */
#include "config/Archive.h"

#include <cstring>

CArchive::CArchive(std::vector<uint8_t>* storeTo)
    : m_out(storeTo)
{
}

CArchive::CArchive(const uint8_t* data, size_t size)
    : m_in(data)
    , m_size(size)
{
}

CArchive::CArchive(const std::vector<uint8_t>& loadFrom)
    : CArchive(loadFrom.data(), loadFrom.size())
{
}

void CArchive::Write(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_out->insert(m_out->end(), p, p + size);
    m_pos += size;
}

void CArchive::Read(void* data, size_t size)
{
    // Checked before the copy, so a read that throws leaves data and m_pos as they were.
    if (size > Remaining())
        throw CArchiveException("archive ends early");
    // An empty range may come with a null m_in, which memcpy must not be given even for zero
    // bytes.
    if (size > 0)
        std::memcpy(data, m_in + m_pos, size);
    m_pos += size;
}

namespace {

template <class T> void PutLE(CArchive& ar, T v)
{
    uint8_t bytes[sizeof(T)];
    // Shifting the unsigned form gives a negative number its two's complement bytes: an int32_t of
    // -2 is stored as FE FF FF FF.
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = uint8_t(u >> (8 * i));
    ar.Write(bytes, sizeof(T));
}

template <class T> T GetLE(CArchive& ar)
{
    uint8_t bytes[sizeof(T)];
    ar.Read(bytes, sizeof(T));
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        u |= std::make_unsigned_t<T>(bytes[i]) << (8 * i);
    return static_cast<T>(u);
}

} // namespace

CArchive& CArchive::operator<<(int32_t v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(uint32_t v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(uint16_t v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(uint8_t v)
{
    PutLE(*this, v);
    return *this;
}

CArchive& CArchive::operator>>(int32_t& v)
{
    v = GetLE<int32_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(uint32_t& v)
{
    v = GetLE<uint32_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(uint16_t& v)
{
    v = GetLE<uint16_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(uint8_t& v)
{
    v = GetLE<uint8_t>(*this);
    return *this;
}

CArchive& CArchive::operator<<(const std::string& s)
{
    const size_t n = s.size();
    // 0xFF and 0xFFFF are escape marks, so no length is stored as either in the shorter forms: 254
    // gives FE, 255 gives FF FF 00, and 65534 gives FF FF FF FE FF 00 00.
    if (n < 0xFF) {
        *this << uint8_t(n);
    } else if (n < 0xFFFE) {
        *this << uint8_t(0xFF) << uint16_t(n);
    } else {
        *this << uint8_t(0xFF) << uint16_t(0xFFFF) << uint32_t(n);
    }
    Write(s.data(), n);
    return *this;
}

CArchive& CArchive::operator>>(std::string& s)
{
    uint8_t b = 0;
    *this >> b;
    size_t n = b;
    if (b == 0xFF) {
        uint16_t w = 0;
        *this >> w;
        n = w;
        if (w == 0xFFFF) {
            uint32_t d = 0;
            *this >> d;
            n = d;
        }
    }
    // The length is outside input: check it against what the archive still holds before
    // anything is allocated.
    if (n > Remaining())
        throw CArchiveException("string length beyond the end of the archive");
    // Filled aside and moved in last, so s keeps its old value when an earlier step throws.
    std::string value(n, '\0');
    Read(value.data(), n);
    s = std::move(value);
    return *this;
}

CArchive& CArchive::operator<<(const CRect& r)
{
    return *this << r.left << r.top << r.right << r.bottom;
}

CArchive& CArchive::operator>>(CRect& r)
{
    return *this >> r.left >> r.top >> r.right >> r.bottom;
}
