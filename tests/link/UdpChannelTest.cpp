// The UDP channel's writes of what its receive thread hands down while it delivers a batch (the
// acknowledgements of the batch's frames): written once the batch's waiters are woken, and
// never overtaken by a datagram another thread sends after them. Over real UDP on 127.0.0.1.

#include "src/link/UdpChannel.h"
#include "platform/base/Sync.h"
#include "platform/base/UdpSocket.h"
#include "src/core/MessageBufferPool.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace udp_channel_test {

// The acknowledgements are marked 0xA1, 0xA2, ... in their order; the test's own datagram 0xB1.
constexpr BYTE kFirstAck = 0xA1;
constexpr BYTE kOwn = 0xB1;

class UdpChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(peer.Open(0, platform::kIpv4Loopback), 0);
        channel.SetRemoteAddress(platform::kIpv4Loopback);
        channel.SetRemotePort(peer.LocalPort());
        channel.SetReceiveCallback(&UdpChannelTest::OnReceive, this);
        ASSERT_TRUE(channel.Open());
    }
    void TearDown() override {
        Release();
        channel.Close();
    }

    // What a receive layer does with a frame that asks for an acknowledgement: hands the
    // acknowledgement down, then wakes the frame's waiter; the batch's other work follows.
    static bool OnReceive(void* context, BYTE* buffer, DWORD) {
        auto* self = static_cast<UdpChannelTest*>(context);
        MessageBufferPool::Release(buffer);
        self->channel.SendTo(Datagram(static_cast<BYTE>(kFirstAck + self->acks++)), 1);
        platform::SetSoon(self->woken);
        // Keeps the receive thread in its batch until the test has looked.
        platform::RunSoon([self] { self->released.wait(false); });
        return true;
    }
    static BYTE* Datagram(BYTE marker) {
        BYTE* buffer = MessageBufferPool::Alloc(0);
        buffer[0] = marker;
        return buffer;
    }
    void Release() {
        released = true;
        released.notify_all();
    }
    // The frame from the unit, to the channel's port.
    void UnitSends() {
        const BYTE frame[] = {1, 2, 3};
        ASSERT_EQ(peer.SendTo(frame, sizeof frame, platform::kIpv4Loopback, channel.GetLocalPort()),
                  0);
    }
    // The markers of the datagrams the unit got so far.
    std::vector<BYTE> UnitGot() {
        std::vector<BYTE> got;
        BYTE in[64];
        std::size_t n = 0;
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        while (peer.ReceiveFrom(in, sizeof in, n, from, port) == 0) {
            if (n > 0) {
                got.push_back(in[0]);
            }
        }
        return got;
    }
    // Reads until `count` datagrams came.
    std::vector<BYTE> UnitGets(std::size_t count) {
        std::vector<BYTE> got;
        EXPECT_TRUE(sui::test::Eventually([&] {
            for (BYTE marker : UnitGot()) {
                got.push_back(marker);
            }
            return got.size() >= count;
        })) << "got "
            << got.size() << " of " << count;
        return got;
    }

    platform::UdpSocket peer;
    UdpChannel channel;
    std::shared_ptr<platform::Event> woken = std::make_shared<platform::Event>(true, false);
    std::atomic<bool> released{false};
    std::atomic<int> acks{0};
};

// The woken waiter runs before the acknowledgement is written; the receive thread writes it
// after the batch.
TEST_F(UdpChannelTest, WhatTheReceiveThreadHandsDownIsWrittenOnceItsWaitersAreWoken) {
    UnitSends();
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(UnitGot().empty()) << "written before the waiter was woken";
    Release();
    EXPECT_EQ(UnitGets(1), std::vector<BYTE>{kFirstAck});
}

// What the woken waiter sends at once goes behind the acknowledgement handed down before it.
TEST_F(UdpChannelTest, ADatagramSentMeanwhileGoesBehindWhatTheReceiveThreadHandedDown) {
    UnitSends();
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(channel.SendTo(Datagram(kOwn), 1));
    EXPECT_EQ(UnitGets(2), (std::vector<BYTE>{kFirstAck, kOwn}));
    // The next frame's acknowledgement is the next datagram: the first went once only.
    Release();
    UnitSends();
    EXPECT_EQ(UnitGets(1), std::vector<BYTE>{kFirstAck + 1});
}

// Closed while the receive thread is still in its batch, the channel still writes what that
// thread handed down before it ends: the unit's frame stays acknowledged.
TEST_F(UdpChannelTest, WhatTheReceiveThreadHandedDownIsWrittenWhenTheChannelClosesMeanwhile) {
    UnitSends();
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(UnitGot().empty());
    auto closed = std::async(std::launch::async, [&] { channel.Close(); });
    Release();
    closed.get();
    EXPECT_EQ(UnitGets(1), std::vector<BYTE>{kFirstAck});
}

} // namespace udp_channel_test
