/*
 * Builds outgoing queries and decodes received datagrams of one fixed layout. The numeric and text
 * accessors all go through ReadNumber or ReadText, which check the size, so the accessors carry no
 * checks of their own. An object holds only a pointer to the caller's bytes, so that buffer must
 * outlive it.
 */
#include "config/DiscoveryDatagram.h"

#include <algorithm>
#include <cstring>

#include "config/AsciiText.h"

namespace {

// Field offsets and widths.
constexpr size_t kKindAt = 0;
constexpr size_t kRequesterAt = 54;
constexpr size_t kFamilyAt = 78;
constexpr size_t kTypeLowByteAt = 81;
constexpr size_t kModelAt = 82;
constexpr size_t kAddressAt = 102;
constexpr size_t kPortAt = 122;
// The fields from the model on lie without gaps: 82 + 20 = 102, 102 + 20 = 122, 122 + 4 = 126, and
// 126 + 20 = 146, which is kSize. Moving or widening one shifts all that follow.
constexpr size_t kNameAt = 126;
constexpr size_t kTextWidth = 20;
constexpr char kRequesterName[] = "PANEL-01";

} // namespace

// Null data counts as size 0, so IsComplete is false and the pointer is never read.
CDiscoveryDatagram::CDiscoveryDatagram(const void* data, size_t size)
    : m_data(static_cast<const uint8_t*>(data))
    , m_size(data ? size : 0)
{
}

std::vector<uint8_t> CDiscoveryDatagram::BuildQuery(int kind, std::string_view name)
{
    // The zero fill also terminates the requester name, which is copied below without its NUL.
    std::vector<uint8_t> query(kSize, 0);
    query[kKindAt] = uint8_t(kind >> 8);
    query[kKindAt + 1] = uint8_t(kind);
    std::memcpy(&query[kRequesterAt], kRequesterName, std::strlen(kRequesterName));
    if (kind == kQueryByName) {
        // "%-19s": at most 19 characters, padded with blanks; the field's last byte stays NUL.
        const std::string padded
            = ascii::Format("%-19s", std::string(name.substr(0, kTextWidth - 1)).c_str());
        // The name is cut to 19 characters beforehand because "%-19s" sets only a minimum width.
        // This copy thus covers bytes 126 to 144 and stays inside the field.
        std::memcpy(&query[kNameAt], padded.data(), padded.size());
    }
    return query;
}

std::string CDiscoveryDatagram::FamilyText(int family)
{
    switch (family) {
    case 1:
        return "Router";
    case 2:
        return "Master Control";
    case 3:
        return "Machine Control";
    case 4:
        return "Miscellaneous";
    default:
        return "Device Family Unknown";
    }
}

std::string CDiscoveryDatagram::DeviceTypeText(int type)
{
    switch (type) {
    case 1:
        return "Controller";
    case 2:
        return "Panel";
    case kSignalProcessor:
        return "Signal Processor";
    default:
        return ascii::Format("Unknown device type %d", type);
    }
}

int CDiscoveryDatagram::Family() const
{
    return int(ReadNumber(kFamilyAt, 2));
}

int CDiscoveryDatagram::DeviceTypeLowByte() const
{
    return int(ReadNumber(kTypeLowByteAt, 1));
}

std::string CDiscoveryDatagram::Model() const
{
    return ReadText(kModelAt, kTextWidth);
}

std::string CDiscoveryDatagram::Address() const
{
    return ReadText(kAddressAt, kTextWidth);
}

uint32_t CDiscoveryDatagram::Port() const
{
    return ReadNumber(kPortAt, 4);
}

std::string CDiscoveryDatagram::Name() const
{
    // Blanks pad the name; any other character, a tab included, belongs to it.
    std::string name = ReadText(kNameAt, kTextWidth);
    // For an empty or all-blank name the search returns npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

uint32_t CDiscoveryDatagram::ReadNumber(size_t offset, size_t width) const
{
    if (!IsComplete())
        return 0;
    // The first byte ends up highest: 00 00 15 CC gives 5580. A width above 4 would push the
    // leading bytes out of the result.
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | m_data[offset + i];
    return value;
}

std::string CDiscoveryDatagram::ReadText(size_t offset, size_t width) const
{
    if (!IsComplete())
        return {};
    const char* field = reinterpret_cast<const char*>(m_data + offset);
    // The search ends at the field's width, so a text without a NUL yields the full width and
    // doesn't run into the next field.
    return std::string(field, std::find(field, field + width, '\0'));
}
