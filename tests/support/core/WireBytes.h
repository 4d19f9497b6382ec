#pragma once

#include <initializer_list>
#include <string>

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
