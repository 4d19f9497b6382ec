/*
 * Pins down the bytes and texts exchanged with the target: connect request, data header, status
 * block and reply. The CTargetProtocol functions turn arguments straight into bytes or text, so
 * their cases stand alone. CTargetReply keeps state instead: Feed takes bytes while Wanted is
 * above zero, then IsComplete, Payload and FailureText give the outcome. Two-byte numbers have
 * their high byte first in both directions.
 */
#include "config/TargetProtocol.h"

#include <gtest/gtest.h>

#include "config/TargetReply.h"
#include "support/core/WireBytes.h"

TEST(TargetProtocol, ConnectRequestsDifferOnlyInTheirPeerLabel)
{
    const std::string transfer = CTargetProtocol::ConnectRequest(CTargetProtocol::kTransferLabel);
    EXPECT_EQ(transfer, ConnectRequestBytes("Who frickin knows"));
    // The label field fills bytes 44 to 73, and the last two bytes hold the label's length without
    // its NUL, here 17.
    EXPECT_EQ(transfer.substr(74), WireBytes({ 0, 17 }));
    EXPECT_EQ(
        CTargetProtocol::ConnectRequest(CTargetProtocol::kResetLabel), ConnectRequestBytes("Chassis Name"));
    // Of 40 characters 29 fit beside the NUL, and the length field reports those 29, not the 40
    // asked for.
    const std::string longLabel = CTargetProtocol::ConnectRequest(std::string(40, 'x'));
    EXPECT_EQ(longLabel.size(), 76u) << "a label never overruns its field";
    EXPECT_EQ(longLabel.substr(44, 30), std::string(29, 'x') + '\0') << "and keeps its terminating NUL";
    EXPECT_EQ(longLabel.substr(74), WireBytes({ 0, 29 }));
}

TEST(TargetProtocol, DataHeaderCountsItselfInTheLength)
{
    // 1000 bytes of payload plus the 4 of the header make 1004, which is 0x03EC.
    EXPECT_EQ(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigData, 1000),
        WireBytes({ 0, 0xA1, 0x03, 0xEC }));
    EXPECT_EQ(
        CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigRequest, 0), WireBytes({ 0, 0xA2, 0, 4 }));
    EXPECT_EQ(CTargetProtocol::DataHeader(CTargetProtocol::kOpReset, 0), WireBytes({ 0, 0xA5, 0, 4 }));
    // The largest payload fills the 16-bit length exactly: 65531 + 4 = 0xFFFF.
    EXPECT_EQ(CTargetProtocol::DataHeader(CTargetProtocol::kOpConfigData, CTargetProtocol::kMaxPayload),
        WireBytes({ 0, 0xA1, 0xFF, 0xFF }));
}

TEST(TargetProtocol, StatusBlockListsEverySetErrorBitInOrder)
{
    // Only the first byte counts, lowest bit first: 0x06 has bits 1 and 2 set, so File Open comes
    // before File Write. A block shorter than four bytes is still decoded.
    const struct {
        std::string block;
        std::string text;
    } cases[] = {
        { WireBytes({ 0x06, 0x00, 0, 0 }),
            "Errors occurred on Target side: File Open Error File Write Error " },
        { WireBytes({ 0x00, 0xFF, 0xFF, 0xFF }), "" },
        { WireBytes({ 0x81, 0x00, 0, 0 }),
            "Errors occurred on Target side: Socket Open error Flash Read Error " },
        { WireBytes({ 0xFF, 0x00, 0, 0 }),
            "Errors occurred on Target side: Socket Open error File Open Error File Write Error File Read "
            "Error "
            "Socket Write Error Socket Read Error Flash Program Error Flash Read Error " },
        { WireBytes({ 0x06, 0x00 }), "Errors occurred on Target side: File Open Error File Write Error " },
        { WireBytes({ 0x40 }), "Errors occurred on Target side: Flash Program Error " },
        { WireBytes({ 0x01, 0x00, 0, 0 }), "Errors occurred on Target side: Socket Open error " },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTargetProtocol::StatusErrors(c.block), c.text);
}

TEST(TargetProtocol, ReceivedLineFeedsBecomeCrLf)
{
    // Each LF gains a CR even where one already stands before it, so CR LF turns into CR CR LF.
    EXPECT_EQ(CTargetProtocol::TextLineEnds("a\nb\r\n\n"), "a\r\nb\r\r\n\r\n");
    EXPECT_EQ(CTargetProtocol::TextLineEnds(std::string("x\0y", 3)), std::string("x\0y", 3));
}

TEST(TargetReply, TakesTheAnnouncedPayloadInAnyPieces)
{
    const std::string stream = WireBytes({ 0, 0xA3, 0, 9 }) + "hello" + "extra";
    // Piece sizes run from 1 to all 14 bytes, so the header and payload get split at different
    // places.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        CTargetReply reply;
        size_t at = 0;
        while (reply.Wanted() > 0 && at < stream.size()) {
            const size_t n = std::min(piece, stream.size() - at);
            at += reply.Feed(stream.data() + at, n);
        }
        EXPECT_TRUE(reply.IsComplete()) << piece;
        EXPECT_EQ(reply.Payload(), "hello");
        EXPECT_EQ(at, 9u) << "nothing beyond the announced length is taken";
        EXPECT_EQ(reply.FailureText(), "");
    }
}

TEST(TargetReply, EveryIncompleteOrRefusedReplyHasItsMessage)
{
    // The length includes the header: 24 announces 20 bytes of payload, 2 gives -2, and 4 is a
    // complete reply with none.
    const struct {
        std::string stream;
        std::string text;
        bool complete;
    } cases[] = {
        { "", "Error: Did not understand the receive data opcode from the target", false },
        { WireBytes({ 0, 0xA3, 0 }), "Error: Did not understand the receive data opcode from the target",
            false },
        { WireBytes({ 0, 0xA2, 0, 4 }), "Expected Data transfer Opcode a3.  Received a2", false },
        { WireBytes({ 0xBE, 0xEF, 0, 8 }) + "abcd", "Expected Data transfer Opcode a3.  Received beef",
            false },
        { WireBytes({ 0, 0xA3, 0, 2 }) + "ab", "ERROR: Could not receive all data: received 0 of -2", false },
        { WireBytes({ 0, 0xA3, 0, 24 }) + "0123456789",
            "ERROR: Could not receive all data: received 10 of 20", false },
        { WireBytes({ 0, 0xA3, 0, 4 }), "", true },
    };
    for (const auto& c : cases) {
        CTargetReply reply;
        reply.Feed(c.stream.data(), c.stream.size());
        EXPECT_EQ(reply.FailureText(), c.text);
        EXPECT_EQ(reply.IsComplete(), c.complete);
        // With Wanted at zero, a reading loop like the one above stops instead of waiting for a
        // payload.
        if (!c.complete && reply.HasHeader() && !reply.IsAccepted()) {
            EXPECT_EQ(reply.Wanted(), 0u) << "a refused header takes no payload";
        }
    }
}
