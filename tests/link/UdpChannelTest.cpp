// The acknowledgement of a frame that the UDP channel's receive thread takes in: written once the
// frame went up and the waiters the batch answers are woken, and never overtaken by a frame sent
// after it, whichever thread sends that frame. Over real UDP on 127.0.0.1, through the real
// transport, protocol-id and session layers.

#include "src/link/UdpChannel.h"
#include "platform/base/ByteOrder.h"
#include "platform/base/Sync.h"
#include "platform/base/UdpSocket.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"
#include "src/link/RkSocketUDP.h"
#include "src/link/SessionLayer.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace udp_channel_test {

constexpr BYTE kSessionId = 5;
constexpr DWORD kRoom = ProtocolIdHeader::kSize + SessionHeader::kSize;

void Bind(CCallback& from, DWORD kind, DWORD key, CCallback& to, DWORD toKind, DWORD toKey) {
    from.Register(to.Find(toKind, toKey, 0, 0), &to, kind, key, 0, 0);
}

// What the unit got, one entry a datagram: "ack <n>" for an acknowledgement of its frame n,
// "data" for a data frame of the host.
using Got = std::vector<std::string>;

class UdpChannelTest : public ::testing::Test, public CCallback {
protected:
    void SetUp() override {
        ASSERT_EQ(peer.Open(0, platform::kIpv4Loopback), 0);
        Bind(transport, kReceiveUp, 0, protocolId, kOfferReceive, 0);
        Bind(protocolId, kSendDown, 0, transport, kOfferSend, 0);
        Bind(protocolId, kReceiveUp, wire::kProtocolOpcode, session, kOfferReceive, 0);
        Bind(session, kSendDown, wire::kProtocolOpcode, protocolId, kOfferSend,
             wire::kProtocolOpcode);
        Register(&UdpChannelTest::OnFrame, this, kOfferReceive, 0, 0, 0);
        Bind(session, kReceiveUp, 0, *this, kOfferReceive, 0);
        session.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
        handle.sessionId = kSessionId;
        session.SetSessionHandle(&handle);
        transport.SetRemoteAddress(platform::kIpv4Loopback);
        transport.SetRemotePort(peer.LocalPort());
        ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
        transport.SetOpen(true);
    }
    void TearDown() override {
        Release();
        transport.RunCommand(RkSocket::kCommandClose);
        session.SetSessionHandle(nullptr);
    }

    // What the opcode manager does with a reply: wakes its waiter as the batch lets it. The
    // batch's other work follows; here it keeps the receive thread in its batch until the test
    // has looked.
    static bool OnFrame(void* context, BYTE* buffer, DWORD) {
        // Bound as the session layer's upper layer, whose context is this receiver.
        auto* self = static_cast<UdpChannelTest*>(static_cast<CCallback*>(context));
        MessageBufferPool::Release(buffer);
        platform::SetSoon(self->woken);
        platform::RunSoon([self] { self->released.wait(false); });
        return true;
    }
    void Release() {
        released = true;
        released.notify_all();
    }
    // The unit's data frame `sequence`, asking for an acknowledgement, to the host's port.
    void UnitSends(DWORD sequence) {
        const linktest::Bytes frame =
            linktest::SessionFrame(2, kSessionId, SessionHeader::kFlagAckRequest, sequence, 0, {7});
        ASSERT_EQ(peer.SendTo(frame.data(), frame.size(), platform::kIpv4Loopback,
                              transport.GetLocalPort()),
                  0);
    }
    // A data frame of the host that asks for no acknowledgement, sent on the calling thread.
    bool HostSends() {
        BYTE* buffer = MessageBufferPool::Alloc(0);
        std::memset(buffer + kRoom, 0x5A, 4);
        return SessionLayer::Send(&session, buffer + kRoom, SessionLayer::kAckNone | 4,
                                  wire::kProtocolOpcode);
    }
    // What the unit got so far.
    Got UnitGot() {
        Got got;
        BYTE in[64];
        std::size_t n = 0;
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        while (peer.ReceiveFrom(in, sizeof in, n, from, port) == 0) {
            if (n < kRoom) {
                continue;
            }
            const BYTE* header = in + ProtocolIdHeader::kSize;
            if ((header[SessionHeader::kOffFlags] & SessionHeader::kFlagAck) != 0) {
                got.push_back("ack " + std::to_string(platform::LoadBe32(
                                           header + SessionHeader::kOffAckedSequence)));
            } else {
                got.push_back("data");
            }
        }
        return got;
    }
    // Reads until `count` datagrams came.
    Got UnitGets(std::size_t count) {
        Got got;
        EXPECT_TRUE(sui::test::Eventually([&] {
            for (const std::string& one : UnitGot()) {
                got.push_back(one);
            }
            return got.size() >= count;
        })) << "got "
            << got.size() << " of " << count;
        return got;
    }

    platform::UdpSocket peer;
    RkSocketUDP transport;
    ProtocolId protocolId;
    SessionLayer session;
    SessionHandle handle{};
    std::shared_ptr<platform::Event> woken = std::make_shared<platform::Event>(true, false);
    std::atomic<bool> released{false};
};

// The woken waiter runs before the acknowledgement is written; the receive thread writes it
// after the wakes.
TEST_F(UdpChannelTest, TheAcknowledgementIsWrittenOnceTheFramesWaitersAreWoken) {
    UnitSends(0);
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(UnitGot().empty()) << "written before the waiter was woken";
    Release();
    EXPECT_EQ(UnitGets(1), Got{"ack 0"});
}

// What the woken waiter sends at once goes behind the acknowledgement owed before it, and that
// acknowledgement goes once only.
TEST_F(UdpChannelTest, AFrameSentMeanwhileGoesBehindTheOwedAcknowledgement) {
    UnitSends(0);
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(HostSends());
    EXPECT_EQ(UnitGets(2), (Got{"ack 0", "data"}));
    Release();
    UnitSends(1);
    EXPECT_EQ(UnitGets(1), Got{"ack 1"});
    EXPECT_TRUE(UnitGot().empty()) << "nothing written twice";
}

// Closed while the receive thread is still in its batch, the transport still writes the owed
// acknowledgement before that thread ends: the unit's frame stays acknowledged.
TEST_F(UdpChannelTest, TheOwedAcknowledgementIsWrittenWhenTheTransportClosesMeanwhile) {
    UnitSends(0);
    ASSERT_TRUE(sui::test::Eventually([&] { return woken->IsSet(); }));
    EXPECT_TRUE(UnitGot().empty());
    auto closed =
        std::async(std::launch::async, [&] { transport.RunCommand(RkSocket::kCommandClose); });
    Release();
    closed.get();
    EXPECT_EQ(UnitGets(1), Got{"ack 0"});
}

} // namespace udp_channel_test
