#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Bytes of the target protocol spelled out in tests, independently of the code under test.

// The bytes of values, each taken as one byte.
inline std::string WireBytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(char(v));
    return out;
}

// A 30-byte name field of the connect request: the name, then zeros.
inline std::string NameField(const std::string& name)
{
    return name + std::string(30 - name.size(), '\0');
}

// The connect request the switcher expects, with its peer label.
inline std::string ConnectRequestBytes(const std::string& label)
{
    return WireBytes({ 0, 1, 0, 4, 0, 3, 0, 1, 0, 0, 0, 1 }) + NameField("QT Config") + WireBytes({ 0, 9 })
        + NameField(label) + WireBytes({ 0, int(label.size()) });
}

// What a whole send of a configuration file puts on the wire: the connect request, the header of
// the configuration data (opcode 0xA1, the file's length with the header's four bytes) and the file.
inline std::string SendBytesOf(const std::string& file)
{
    const size_t length = file.size() + 4;
    return ConnectRequestBytes("Who frickin knows")
        + WireBytes({ 0, 0xA1, int(length >> 8), int(length & 0xFF) }) + file;
}

// A discovery query: 146 bytes of zeros but for the kind (1 general, 2 by name) in its 16-bit
// big-endian field at 0, the requester "PANEL-01" at 54 and, asked by name, the name padded with
// blanks to 19 characters at 126.
inline std::vector<uint8_t> DiscoveryQueryBytes(int kind, const std::string& name = "")
{
    std::vector<uint8_t> query(146, 0);
    query[1] = uint8_t(kind);
    const std::string requester = "PANEL-01";
    std::copy(requester.begin(), requester.end(), query.begin() + 54);
    if (kind == 2) {
        const std::string padded = name + std::string(19 - name.size(), ' ');
        std::copy(padded.begin(), padded.end(), query.begin() + 126);
    }
    return query;
}
