// The simulator as a peer on its own: what it answers to hand-made datagrams, and that bad input
// is counted and changes nothing.

#include "sim/TargetSimulator.h"
#include "platform/base/UdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>

namespace target_simulator_test {

using sim::Bytes;

class TargetSimulatorTest : public ::testing::Test {
protected:
    sim::TargetSimulator m_sim;
    platform::UdpSocket m_host;

    void SetUp() override {
        ASSERT_EQ(m_sim.Start(0), 0);
        ASSERT_EQ(m_host.Open(0, platform::kIpv4Loopback), 0);
    }

    void Send(const Bytes& d) {
        ASSERT_EQ(m_host.SendTo(d.data(), d.size(), platform::kIpv4Loopback, m_sim.Port()), 0);
    }

    // The next datagram from the simulator; empty when none comes (the bound only keeps a broken
    // test from hanging).
    Bytes Receive() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        BYTE buffer[2048];
        while (std::chrono::steady_clock::now() < end) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (m_host.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                return Bytes(buffer, buffer + n);
            }
            m_host.WaitReadable(100);
        }
        return {};
    }

    Bytes Connect() {
        Bytes c(4 + 32, 0);
        c[0] = 4;
        c[1] = 1;
        // Four empty texts, each just its terminator, one after the other.
        const std::size_t fields[] = {3, 7, 13, 17};
        for (std::size_t i = 0; i < 4; ++i) {
            c[4 + fields[i] + 1] = 1;
            c[4 + fields[i] + 3] = static_cast<BYTE>(32 + i);
        }
        c.insert(c.end(), {0, 0, 0, 0});
        Send(c);
        return Receive();
    }
};

TEST_F(TargetSimulatorTest, ConnectAssignsASessionAndNumbersFromZero) {
    m_sim.SetConnectResult(3, 5);
    const Bytes reply = Connect();
    ASSERT_EQ(reply.size(), 4u + 13u);
    EXPECT_EQ(reply[1], 1);
    EXPECT_EQ(reply[4], 1);
    EXPECT_EQ(reply[4 + 11], 3);
    EXPECT_EQ(reply[4 + 12], 5);
    ASSERT_TRUE(m_sim.SendData(4, {7}, true));
    const Bytes frame = Receive();
    ASSERT_EQ(frame.size(), 4u + 20u + 1u);
    EXPECT_EQ(frame[1], 4);
    EXPECT_EQ(frame[4 + 1], 5);
    EXPECT_EQ(frame[4 + 2], 0x40);
    EXPECT_EQ((Bytes(frame.begin() + 8, frame.begin() + 12)), (Bytes{0, 0, 0, 0}));
    ASSERT_TRUE(m_sim.SendData(4, {8}, false));
    EXPECT_EQ(Receive()[4 + 7], 1);
}

TEST_F(TargetSimulatorTest, MalformedInputIsCountedAndTheSessionGoesOn) {
    Connect();
    const BYTE id = m_sim.SessionId();
    const std::vector<Bytes> bad = {
        {4},
        {4, 2},
        {4, 2, 0, 0},
        {3, 2, 0, 0, 0},
        {4, 2, 0, 0, 20, id, 0x40},
        {4, 2, 0, 0, 8, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, 1, 0, 0, 0, 0, 0}, // a connect too short to read
    };
    for (const Bytes& d : bad) {
        Send(d);
    }
    // A good frame behind them is acknowledged.
    Bytes good = {4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
    Send(good);
    const Bytes ack = Receive();
    ASSERT_EQ(ack.size(), 24u);
    EXPECT_EQ(ack[4 + 2], 0xC0);
    EXPECT_EQ(m_sim.Malformed(), bad.size());
    EXPECT_EQ(m_sim.ReceivedFrames().size(), 1u);
}

} // namespace target_simulator_test
