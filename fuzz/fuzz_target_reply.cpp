// Arbitrary bytes as the target's reply to a configuration request, fed in pieces whose sizes
// come from the input, and as an operation status block.
#include <cstdint>
#include <string>

#include "config/TargetProtocol.h"
#include "config/TargetReply.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = size_t(data[0] % 7) + 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t count = size - 1;

    CTargetReply reply;
    size_t at = 0;
    while (at < count && reply.Wanted() > 0) {
        const size_t n = std::min(piece, count - at);
        const size_t taken = reply.Feed(bytes + at, n);
        FuzzCheck(taken <= n);
        at += taken;
    }
    FuzzCheck(reply.Announced() < 0 || reply.Payload().size() <= size_t(reply.Announced()));
    FuzzCheck(reply.IsComplete() == reply.FailureText().empty());
    CTargetProtocol::TextLineEnds(reply.Payload());
    CTargetProtocol::StatusErrors(std::string(bytes, std::min<size_t>(count, 4)));
    return 0;
}
