#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One datagram of the target discovery exchange: exactly 146 bytes in both directions.
// Integers are unsigned and big-endian; texts are NUL-terminated within fixed fields.
//
// Replies come from anyone on the network, so a datagram is read only through this class:
// every field is bounded by the datagram's real size and by its own width. A datagram of any
// other size is not complete, and its fields read as 0 and "".
class CDiscoveryDatagram {
public:
    static constexpr size_t kSize = 146;
    static constexpr int kPort = 5580;
    static constexpr int kGeneralQuery = 1;
    static constexpr int kQueryByName = 2;
    static constexpr int kSignalProcessor = 3;

    CDiscoveryDatagram(const void* data, size_t size);

    // A query of kind; a query by name carries name in its name field, formatted "%-19s".
    static std::vector<uint8_t> BuildQuery(int kind, std::string_view name = {});

    // Display texts of the device family and device type numbers.
    static std::string FamilyText(int family);
    static std::string DeviceTypeText(int type);

    bool IsComplete() const { return m_size == kSize; }
    int Family() const;
    // Only the low-order byte of the device type tells a signal processor.
    int DeviceTypeLowByte() const;
    std::string Model() const;
    std::string Address() const;
    uint32_t Port() const;
    // The target's name without trailing blanks.
    std::string Name() const;

private:
    uint32_t ReadNumber(size_t offset, size_t width) const;
    std::string ReadText(size_t offset, size_t width) const;

    const uint8_t* m_data;
    size_t m_size;
};
