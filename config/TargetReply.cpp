/*
 * Collects a reply from pieces of any size and judges it by its header. Feed asks Wanted how much
 * to take, and Wanted depends on the opcode and length as soon as four header bytes are in.
 */
#include "config/TargetReply.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/TargetProtocol.h"

int CTargetReply::Opcode() const
{
    // -1 lies outside the range of a 16-bit word, so it can't be mistaken for a received opcode.
    return HasHeader() ? CTargetProtocol::ReadWord(m_header.data()) : -1;
}

int CTargetReply::Announced() const
{
    return HasHeader() ? int(CTargetProtocol::ReadWord(m_header.data() + 2)) - int(kHeaderBytes) : 0;
}

bool CTargetReply::IsAccepted() const
{
    return HasHeader() && Opcode() == CTargetProtocol::kOpConfigReply && Announced() >= 0;
}

size_t CTargetReply::Wanted() const
{
    if (!HasHeader())
        return kHeaderBytes - m_header.size();
    // Feed never stores more than was announced, so this subtraction can't wrap.
    return IsAccepted() ? size_t(Announced()) - m_payload.size() : 0;
}

size_t CTargetReply::Feed(const char* data, size_t size)
{
    size_t taken = 0;
    while (taken < size && Wanted() > 0) {
        // Wanted is asked again each round because completing the header changes the answer. Ten
        // bytes whose length field says 8 go in as 4 header and 4 payload bytes, and 8 is
        // returned.
        const size_t n = std::min(size - taken, Wanted());
        std::string& into = HasHeader() ? m_payload : m_header;
        into.append(data + taken, n);
        taken += n;
    }
    return taken;
}

std::string CTargetReply::FailureText() const
{
    if (!HasHeader())
        return "Error: Did not understand the receive data opcode from the target";
    if (Opcode() != CTargetProtocol::kOpConfigReply)
        return ascii::Format("Expected Data transfer Opcode %x.  Received %x",
            unsigned(CTargetProtocol::kOpConfigReply), unsigned(Opcode()));
    if (IsComplete())
        return {};
    return ascii::Format(
        "ERROR: Could not receive all data: received %d of %d", int(m_payload.size()), Announced());
}
