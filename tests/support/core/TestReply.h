#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A discovery reply as a target would send it. Text fields are copied byte for byte, up to
// their 20-byte width: a text of 20 characters fills its field without a NUL.
struct CTestReply {
    std::string name = "MCP1";
    std::string address = "127.0.0.1";
    std::string model = "QT730_CHASS";
    uint32_t port = 6749;
    uint16_t family = 2;
    uint16_t type = 3;

    std::vector<uint8_t> Bytes() const;
};

// The reply of a target of that name, model, address and port.
CTestReply TargetReply(std::string name, std::string model, std::string address, uint32_t port = 6749);
