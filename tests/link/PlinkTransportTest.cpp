// The parallel-link driver access and transport against a fake card.

#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/PlinkDriver.h"
#include "src/link/RkSocketPlink.h"
#include "tests/link/FakeDevices.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace plink_transport_test {

using fake_devices::Bytes;
using fake_devices::CardState;
using fake_devices::FakeCard;
using sui::test::Eventually;

// The receive callback adds frames on the link's side while the test counts them, so both go
// through the lock. Count() takes it itself and the mutex is not recursive: a test must not hold
// the lock while calling it.
struct Received {
    std::mutex lock;
    std::vector<Bytes> frames;
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return frames.size();
    }
};

// Receives the buffer with the duty to release it: the bytes are copied out under the lock, then
// the buffer goes back to the pool. The context must be a Received that outlives the calls.
bool Collect(void* context, BYTE* buffer, DWORD length) {
    auto* received = static_cast<Received*>(context);
    {
        std::lock_guard<std::mutex> guard(received->lock);
        received->frames.emplace_back(buffer, buffer + length);
    }
    MessageBufferPool::Release(buffer);
    return true;
}

// Copies the bytes to the start of a pool buffer without checking that they fit. No test releases
// the buffer after handing it to a send, even a refused one.
BYTE* PoolFrame(const Bytes& bytes) {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

class PlinkTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the whole map, so calling SetUp again undoes a key that a case has erased or
        // changed. The values are decimal numbers whose digits spell a hexadecimal port: 278
        // stands for 0x278.
        card->config = {{"386Enh/PLINK_Base_Reg_1", 278},
                        {"386Enh/PLINK_Base_Reg_2", 279},
                        {"386Enh/PLINK_Cmd_Port", 300}};
    }
    void TearDown() override {
        // The driver is reached through free functions, so its open state is not part of the
        // fixture and would carry over into the next test.
        PlinkClose();
        PlinkSetReceiveCallback(nullptr, nullptr);
    }

    // Shared by the test and each FakeCard the factory makes, so the test can stage faults and
    // read what was written while the driver owns its card object.
    std::shared_ptr<CardState> card = std::make_shared<CardState>();
    platform::ScopedDeviceFactory<platform::ParallelLinkDriver> factory{
        [this](std::unique_ptr<platform::ParallelLinkDriver>& out) {
            out = std::make_unique<FakeCard>(card);
            return DWORD{0};
        }};
    // Real pauses pass a hundred times faster.
    platform::ScopedClock clock{std::make_shared<platform::ScaledClock>(100.0)};
};

TEST(PlinkPortTest, DecimalTextIsReadAsHexadecimal) {
    const struct {
        int value;
        WORD port;
    } cases[] = {{300, 0x300}, {378, 0x378}, {0, 0}, {1, 1}, {0x10300, 0x768}};
    for (const auto& c : cases) {
        EXPECT_EQ(plink::PortFromConfigValue(c.value), c.port) << c.value;
    }
}

TEST_F(PlinkTransportTest, OpensOnceWithThePortsOfTheConfiguration) {
    ASSERT_TRUE(PlinkOpen());
    ASSERT_TRUE(PlinkOpen());
    std::lock_guard<std::mutex> guard(card->lock);
    EXPECT_EQ(std::count(card->commands.begin(), card->commands.end(), plink::kReset), 1)
        << "the second open does nothing";
    ASSERT_FALSE(card->portWrites.empty());
    EXPECT_EQ(card->portWrites.front().first, 0x300) << "command port from the value 300";
    EXPECT_EQ(card->dwords.front(), 0x77u) << "the event registered by its driver handle";
}

TEST_F(PlinkTransportTest, MissingPortsDriverHandleOrBuffersKeepTheCardClosed) {
    const struct {
        const char* what;
        std::function<void(CardState&)> change;
    } cases[] = {
        {"command port key missing", [](CardState& c) { c.config.erase("386Enh/PLINK_Cmd_Port"); }},
        {"base register 0", [](CardState& c) { c.config["386Enh/PLINK_Base_Reg_2"] = 0; }},
        {"no driver handle", [](CardState& c) { c.driverHandleAvailable = false; }},
        {"receive buffer unavailable", [](CardState& c) { c.status = 1u << 24; }},
        {"transmit buffer unavailable", [](CardState& c) { c.status = 1u << 25; }},
    };
    for (const auto& c : cases) {
        // SetUp restores only the configuration; the handle flag and the status are reset by hand,
        // so that each case fails for its own reason alone.
        SetUp();
        card->driverHandleAvailable = true;
        card->status = 0;
        c.change(*card);
        EXPECT_FALSE(PlinkOpen()) << c.what;
        EXPECT_FALSE(PlinkSend(PoolFrame({1, 2, 3}), 3)) << c.what;
        // Should an open succeed against expectation, the next case still starts from a closed
        // card.
        PlinkClose();
    }
}

TEST_F(PlinkTransportTest, FramesGoOutEvenLengthedWithAZeroPad) {
    ASSERT_TRUE(PlinkOpen());
    {
        std::lock_guard<std::mutex> guard(card->lock);
        // Fills the transmit area with a nonzero byte, so the zero after the seventh byte can only
        // come from the send itself. Seven bytes go out as eight, two stay two.
        std::memset(card->transmit, 0xEE, sizeof card->transmit);
    }
    EXPECT_TRUE(PlinkSend(PoolFrame({1, 2, 3, 4, 5, 6, 7}), 7));
    EXPECT_TRUE(PlinkSend(PoolFrame({9, 8}), 2));
    EXPECT_FALSE(PlinkSend(PoolFrame({1}), 2049)) << "above 2048 bytes";
    EXPECT_FALSE(PlinkSend(PoolFrame({1}), 0));
    std::lock_guard<std::mutex> guard(card->lock);
    ASSERT_EQ(card->sent.size(), 2u);
    EXPECT_EQ(card->sent[0], (Bytes{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(card->sent[1], (Bytes{9, 8}));
}

TEST_F(PlinkTransportTest, BusyCardDelaysTheSendAndAStuckOneFailsIt) {
    ASSERT_TRUE(PlinkOpen());
    {
        std::lock_guard<std::mutex> guard(card->lock);
        card->busyReads = 5;
    }
    EXPECT_TRUE(PlinkSend(PoolFrame({1, 2}), 2));
    {
        std::lock_guard<std::mutex> guard(card->lock);
        // The largest count keeps the card busy for longer than the send is willing to wait. The
        // guard is let go first, because the send works on the same card state.
        card->busyReads = ~0u;
    }
    EXPECT_FALSE(PlinkSend(PoolFrame({3, 4}), 2)) << "the wait for the card is bounded";
    std::lock_guard<std::mutex> guard(card->lock);
    EXPECT_EQ(card->sent.size(), 1u);
}

TEST_F(PlinkTransportTest, ReceivedFramesAreTakenAndPassedUp) {
    Received received;
    PlinkSetReceiveCallback(&Collect, &received);
    ASSERT_TRUE(PlinkOpen());
    for (BYTE i = 1; i <= 12; ++i) {
        // Frame i is i bytes of value i, so the twelfth is twelve bytes of 12. Finding it at index
        // 11 shows that no earlier frame was lost or doubled.
        card->Arrive(Bytes(i, i));
    }
    ASSERT_TRUE(Eventually([&] { return received.Count() == 12; }));
    std::lock_guard<std::mutex> guard(received.lock);
    EXPECT_EQ(received.frames[11], Bytes(12, 12));
    std::lock_guard<std::mutex> cardGuard(card->lock);
    // Read without a further wait: a frame has to be taken from the card before its callback runs,
    // or the twelfth might still be missing here.
    EXPECT_EQ(card->taken, 12u);
}

TEST_F(PlinkTransportTest, RefusedLengthIsNotTakenAndTheThreadBacksOff) {
    Received received;
    PlinkSetReceiveCallback(&Collect, &received);
    ASSERT_TRUE(PlinkOpen());
    card->Arrive(Bytes(3000, 1)); // longer than a frame may be
    // Three requests for the length show that the thread comes back to the refused frame instead
    // of stopping.
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(card->lock);
        return std::count(card->commands.begin(), card->commands.end(), plink::kReceivedLength) >=
               3;
    }));
    std::size_t asked = 0;
    {
        std::lock_guard<std::mutex> guard(card->lock);
        EXPECT_EQ(card->taken, 0u) << "never acknowledged";
        asked = static_cast<std::size_t>(
            std::count(card->commands.begin(), card->commands.end(), plink::kReceivedLength));
    }
    EXPECT_EQ(received.Count(), 0u);
    // Each refusal is followed by a 50 ms pause, so the card is not asked in a tight loop.
    EXPECT_LT(asked, 1000u);
}

TEST_F(PlinkTransportTest, TransportOpensClosesAndSends) {
    RkSocketPlink transport;
    EXPECT_EQ(transport.GetKind(), 1);
    EXPECT_EQ(transport.GetRouteKey(), 0u);
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
    EXPECT_TRUE(transport.IsState(RkSocket::kStateConnected));
    // The same send succeeds between the open and the close commands and fails after them.
    EXPECT_TRUE(transport.Send(PoolFrame({5, 6, 7}), 3));
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
    EXPECT_FALSE(transport.IsState(RkSocket::kStateConnected));
    EXPECT_FALSE(transport.Send(PoolFrame({5, 6, 7}), 3)) << "the card is closed";
}

} // namespace plink_transport_test
