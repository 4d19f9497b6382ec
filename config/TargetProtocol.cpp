/*
 * Builds the byte strings sent to the target and interprets the bytes that come back, without
 * holding any state between calls. Both directions treat numbers as high byte first, whatever the
 * host's own order.
 */
#include "config/TargetProtocol.h"

namespace {

constexpr const char* kClientName = "QT Config";
// The six words that open the request; their meaning belongs to the target.
constexpr uint16_t kRequestWords[6] = { 1, 4, 3, 1, 0, 1 };
constexpr size_t kNameField = 30;

void AppendWord(std::string& out, uint16_t value)
{
    out.push_back(char(value >> 8));
    out.push_back(char(value & 0xFF));
}

// A NUL-terminated, zero-filled name field followed by the name's length.
void AppendNameField(std::string& out, std::string_view name)
{
    // Cutting at 29 characters leaves at least one NUL in the 30-byte field. "QT Config" gives 9
    // characters, 21 zeros and then the length word 00 09.
    const std::string_view kept = name.substr(0, kNameField - 1);
    std::string field(kept);
    field.resize(kNameField, '\0');
    out += field;
    AppendWord(out, uint16_t(kept.size()));
}

struct StatusBit {
    uint16_t bit;
    const char* text;
};

// In the order the target's errors are listed; each text keeps its trailing blank.
constexpr StatusBit kStatusBits[] = {
    { 0x0100, "Socket Open error " },
    { 0x0200, "File Open Error " },
    { 0x0400, "File Write Error " },
    { 0x0800, "File Read Error " },
    { 0x1000, "Socket Write Error " },
    { 0x2000, "Socket Read Error " },
    { 0x4000, "Flash Program Error " },
    { 0x8000, "Flash Read Error " },
};

} // namespace

std::string CTargetProtocol::ConnectRequest(std::string_view peerLabel)
{
    // Six words make 12 bytes and each name field 30 + 2, so 12 + 32 + 32 = 76.
    std::string out;
    out.reserve(kConnectRequestSize);
    for (uint16_t word : kRequestWords)
        AppendWord(out, word);
    AppendNameField(out, kClientName);
    AppendNameField(out, peerLabel);
    return out;
}

std::string CTargetProtocol::DataHeader(uint16_t opcode, size_t payloadSize)
{
    std::string out;
    AppendWord(out, opcode);
    // A payload of 100 bytes is announced as 104. The cast keeps only 16 bits, so payloadSize must
    // not exceed kMaxPayload.
    AppendWord(out, uint16_t(payloadSize + kHeaderSize));
    return out;
}

uint16_t CTargetProtocol::ReadWord(const char* bytes)
{
    // Without the uint8_t casts, a byte such as 0xA3 would be sign-extended where char is signed.
    return uint16_t((uint8_t(bytes[0]) << 8) | uint8_t(bytes[1]));
}

std::string CTargetProtocol::StatusErrors(std::string_view block)
{
    if (block.empty())
        return {};
    // The byte goes into the high half to line up with kStatusBits: 0x03 becomes 0x0300, which
    // lists the socket open and file open errors.
    const uint16_t status = uint16_t(uint8_t(block[0]) << 8);
    if ((status & 0xFF00) == 0)
        return {};
    std::string text = "Errors occurred on Target side: ";
    for (const StatusBit& s : kStatusBits)
        if (status & s.bit)
            text += s.text;
    return text;
}

std::string CTargetProtocol::TextLineEnds(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}
