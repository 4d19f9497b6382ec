#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the fake switcher does on one connection. The default answers every request correctly.
struct CSwitcherScript {
    enum class Mode {
        Answer, // speak the protocol: reply to a retrieve, a send or a reset
        CloseAfter, // read closeAfter bytes, then hang up
        Silence, // read everything, never answer, until the client hangs up
    };

    Mode mode = Mode::Answer;
    size_t closeAfter = 0;

    // The reply to a configuration request.
    std::string configuration; // the configuration the switcher holds
    std::optional<std::string> replyHeader; // raw bytes sent in place of the right header
    uint16_t replyOpcode = 0xA3;
    std::optional<uint16_t> replyLength; // length field in place of 4 + payload
    std::optional<size_t> payloadSent; // payload bytes sent before hanging up

    // The answer to a configuration send: the first word of the status block, or none.
    uint16_t status = 0;
    bool sendStatus = true;
    // Payload bytes of a send read before the status block goes out (all that the header
    // announces when none), as a target that answers before the file is through.
    std::optional<size_t> statusAfter;
    std::optional<std::string> statusBlock; // raw bytes sent in place of the status block
    // The answer to a reset.
    bool sendResetResponse = true;
    std::optional<std::string> resetResponse; // raw bytes sent in place of the reset response

    // Hang up right after answering instead of waiting for the client to.
    bool hangUp = false;
    // Every answer goes out one byte at a time with a short pause after each, as over a slow
    // link: the client receives it in pieces of one byte.
    bool oneByteAtATime = false;
};

// A switcher that answers a send with block and hangs up.
inline CSwitcherScript WithStatusBlock(const std::string& block)
{
    CSwitcherScript s;
    s.statusBlock = block;
    s.hangUp = true;
    return s;
}

// A switcher that answers a reset with response and hangs up.
inline CSwitcherScript WithResetResponse(const std::string& response)
{
    CSwitcherScript s;
    s.resetResponse = response;
    s.hangUp = true;
    return s;
}
