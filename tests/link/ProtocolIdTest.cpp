/*
 * Checks the protocol-id layer both ways: a send puts a four-byte header in front of the upper
 * data, and a receive strips the header and passes the rest to the receiver bound for its protocol
 * number. Some tests run through an in-process stack that records and injects frames, others call
 * a bare layer directly. Where a frame is refused, the pool's free count must be the same before
 * and after, as the layer itself has to release the buffer.
 */
#include "src/link/LinkWire.h"
#include "tests/link/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace protocol_id_test {

using namespace linktest;

// Sends `n` bytes of upper data through the protocol-id layer for protocol `id`.
bool SendUpper(ProtocolId& layer, BYTE id, DWORD n = 8) {
    // Leaves room for the header ahead of the data, because the layer puts it directly in front of
    // the pointer it is given.
    BYTE* data = ToBuffer(Bytes(n, 0xAB), ProtocolIdHeader::kSize);
    return ProtocolId::Send(&layer, data, n, id);
}

TEST(ProtocolIdTest, HeaderInFrontAndSequenceCountsAndWraps) {
    InProcessStack stack;
    ASSERT_TRUE(SendUpper(stack.protocolId, 2));
    ASSERT_TRUE(SendUpper(stack.protocolId, 4));
    auto sent = stack.transport.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes{4, 2, 0, 0, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB}));
    EXPECT_EQ(sent[1][1], 4);
    EXPECT_EQ(platform::LoadBe16(sent[1].data() + 2), 1);

    // The two sends above used the numbers 0 and 1 and this loop uses 2 to 65535, so the next send
    // wraps to 0.
    for (int i = 2; i < 65536; ++i) {
        ASSERT_TRUE(SendUpper(stack.protocolId, 1, 1));
    }
    stack.transport.ClearSent();
    ASSERT_TRUE(SendUpper(stack.protocolId, 1, 1));
    EXPECT_EQ(platform::LoadBe16(stack.transport.Sent()[0].data() + 2), 0);
}

TEST(ProtocolIdTest, NullDataFailsAndLeavesTheCounter) {
    ProtocolId layer;
    EXPECT_FALSE(ProtocolId::Send(&layer, nullptr, 10, 2));
    EXPECT_EQ(layer.SendSequence(), 0);
}

TEST(ProtocolIdTest, FrameOfAnUnboundProtocolIsReleased) {
    InProcessStack stack;
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    EXPECT_FALSE(stack.transport.Inject({4, 3, 0, 0, 1, 2, 3}));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), free);
}

TEST(ProtocolIdTest, HeaderLengthByteChoosesWhereTheUpperDataStarts) {
    ProtocolId layer;
    UpperReceiver received;
    Bind(layer, CCallback::kReceiveUp, 7, received, CCallback::kOfferReceive, 0);
    // Header length 8, protocol 7: the upper data starts at offset 8, and the four 9s count as
    // header and are skipped.
    const Bytes frame = {8, 7, 0, 0, 9, 9, 9, 9, 0x11, 0x22};
    ASSERT_TRUE(ProtocolId::OnReceive(&layer, ToBuffer(frame), frame.size()));
    ASSERT_EQ(received.frames.size(), 1u);
    EXPECT_EQ(received.frames[0], (Bytes{0x11, 0x22}));
}

TEST(ProtocolIdTest, MalformedFramesAreReleasedWithoutReachingTheUpperLayer) {
    ProtocolId layer;
    UpperReceiver received;
    Bind(layer, CCallback::kReceiveUp, 2, received, CCallback::kOfferReceive, 0);
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    const std::vector<Bytes> cases = {
        {4},                // shorter than the header
        {4, 2, 0},          // still shorter
        {4, 2, 0, 0},       // header only, no upper data
        {3, 2, 0, 0, 1, 2}, // header length below the header's size
        {0, 2, 0, 0, 1, 2}, // header length 0
        {9, 2, 0, 0, 1, 2}, // header length beyond the frame
    };
    for (const Bytes& frame : cases) {
        EXPECT_FALSE(ProtocolId::OnReceive(&layer, ToBuffer(frame), frame.size()));
    }
    EXPECT_TRUE(received.frames.empty());
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), free);
}

} // namespace protocol_id_test
