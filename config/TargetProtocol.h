#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The byte forms of the exchanges with the target (the switcher). Every connection opens with a
// 76-byte connect request; then 4-byte data headers carry an opcode and a length that counts the
// header itself. Every integer on the wire is unsigned and big-endian.
class CTargetProtocol {
public:
    enum Opcode : uint16_t {
        kOpConfigData = 0xA1, // to the target: the configuration follows
        kOpConfigRequest = 0xA2, // to the target: asks for its configuration
        kOpConfigReply = 0xA3, // from the target: its configuration follows
        kOpReset = 0xA5, // to the target: restart
    };

    static constexpr size_t kConnectRequestSize = 76;
    static constexpr size_t kHeaderSize = 4;
    static constexpr size_t kStatusSize = 4;
    static constexpr size_t kResetResponseSize = 4;
    // The largest payload whose length, header included, fits the 16-bit length field.
    static constexpr size_t kMaxPayload = 0xFFFF - kHeaderSize;

    // The peer labels the target expects in the connect request.
    static constexpr const char* kTransferLabel = "Who frickin knows";
    static constexpr const char* kResetLabel = "Chassis Name";

    // The connect request that names this program and carries peerLabel.
    static std::string ConnectRequest(std::string_view peerLabel);
    // A data header for a payload of payloadSize bytes (the length field counts the header too).
    static std::string DataHeader(uint16_t opcode, size_t payloadSize);
    // The big-endian 16-bit number at bytes[0..1].
    static uint16_t ReadWord(const char* bytes);
    // For a status block: "Errors occurred on Target side: " followed by the text of every
    // error bit set in the high byte of its first word, or "" when the target reports none.
    // Only that byte, the block's first, carries errors; the rest is not examined, so a block
    // cut short after it still tells (an empty one tells nothing).
    static std::string StatusErrors(std::string_view block);
    // Received configuration text as the receive file keeps it: every line feed stored as a
    // carriage return and a line feed.
    static std::string TextLineEnds(std::string_view bytes);
};
