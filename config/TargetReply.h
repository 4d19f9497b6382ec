#pragma once

#include <cstddef>
#include <string>

// The target's answer to a configuration request, taken in as its bytes arrive (TCP may split
// it anywhere): a 4-byte header that must carry the configuration opcode, then exactly the
// number of payload bytes its length announces. The length is checked before a byte of payload
// is kept, and no more than it announces is ever taken.
class CTargetReply {
public:
    // How many bytes the reply still expects: the rest of the header, then the rest of the
    // payload; 0 once it is complete or its header was refused.
    size_t Wanted() const;
    // Takes at most Wanted() bytes of data; returns how many it took.
    size_t Feed(const char* data, size_t size);

    bool HasHeader() const { return m_header.size() == kHeaderBytes; }
    // The header arrived with the configuration opcode and a length of at least 4.
    bool IsAccepted() const;
    bool IsComplete() const { return IsAccepted() && int(m_payload.size()) == Announced(); }
    // What the message says when the reply ended in its present state; "" when complete.
    std::string FailureText() const;

    // Payload bytes announced by the header (its length less 4; negative for a length below 4).
    int Announced() const;
    int Opcode() const;
    const std::string& Payload() const { return m_payload; }

private:
    static constexpr size_t kHeaderBytes = 4;

    std::string m_header;
    std::string m_payload;
};
