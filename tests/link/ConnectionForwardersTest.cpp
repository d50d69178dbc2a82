// The connection's forwarders to the session commands and the unit commands, the unit's time
// message, and the routing of received frames by protocol id, over UDP against the simulator.

#include "platform/base/InteractiveThread.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace connection_forwarders_test {

using sui::test::Eventually;

class ConnectionForwardersTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        simulator.SetLogger([this](const std::string& line) {
            std::lock_guard<std::mutex> guard(logLock);
            simLog += line + "\n";
        });
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port(); // kind 7; unit 1, slot 0: the same port
        connection->m_userName = "operator";
        connection->m_password = "secret";
        connection->m_silent = 1;
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
    }
    void TearDown() override {
        connection.reset();
        simulator.SetLogger(nullptr);
    }

    std::string SimLog() {
        std::lock_guard<std::mutex> guard(logLock);
        return simLog;
    }
    UDPBridgeCommand& Unit() {
        return *static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
    }

    sim::TargetSimulator simulator;
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::mutex logLock;
    std::string simLog;
};

TEST_F(ConnectionForwardersTest, TextCommandsSevenAndNineReachTheTarget) {
    EXPECT_FALSE(connection->SendCommand7("a", "b")) << "no session yet";
    EXPECT_FALSE(connection->SendCommand("a", "b"));
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    EXPECT_TRUE(connection->SendCommand7("first", "second"));
    EXPECT_TRUE(connection->SendCommand("third", "fourth"));
    simulator.SetTextAnswer(0);
    EXPECT_FALSE(connection->SendCommand("refused", "x"));
    // Checked against an account: only its user with its password is taken.
    simulator.SetTextAnswer(1);
    simulator.SetAccount("alice", "s3cret");
    struct Case {
        bool lock;
        const char* user;
        const char* password;
        bool taken;
    };
    const Case cases[] = {{true, "alice", "s3cret", true},
                          {true, "alice", "wrong", false},
                          {false, "bob", "s3cret", false},
                          {false, "alice", "s3cret", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.lock ? connection->SendCommand7(c.user, c.password)
                         : connection->SendCommand(c.user, c.password),
                  c.taken)
            << c.user << " " << c.password;
    }
    const std::string log = SimLog();
    EXPECT_NE(log.find("text command 7: 'first' '***'"), std::string::npos) << log;
    EXPECT_NE(log.find("text command 9: 'third' '***'"), std::string::npos) << log;
    EXPECT_NE(log.find("text command 7: 'alice' '***': refused"), std::string::npos) << log;
    // No password reaches the log.
    for (const char* secret : {"second", "fourth", "s3cret", "wrong"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

TEST_F(ConnectionForwardersTest, LinkStatusSendsShellIdAndStatusByteForUnitsBehindAShell) {
    connection->m_shellId = 3;
    connection->m_statusQuery = 4;
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    // The simulator's slot status reply carries 0x002A as its first word.
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    const auto log = unit.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "slot status: flags 1 shell 3 query 4 unit 1 slot 0");
    // With the link down the last answer stands and nothing is sent; once up it asks again.
    connection->SetLinkState(1);
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 1u);
    connection->SetLinkState(0);
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 2u);
    // A unit that is not behind a shell asks nothing.
    connection->m_udpPort = 1024;
    EXPECT_EQ(connection->GetLinkStatus(), 0);
    EXPECT_EQ(unit.Log().size(), 2u);
    connection->m_udpPort = simulator.Port();
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// The window's requests held after one went unanswered: the link status keeps its last word
// (a single-test unit keeps showing one test), nothing is asked; once the window has the word,
// a page that asks again as it shows reads it without asking the unit.
TEST_F(ConnectionForwardersTest, TheWindowReadsTheLastLinkStatusWhileItsRequestsAreHeld) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    platform::MarkInteractiveThread();
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 1u);
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 1u) << "the window read the word it had";
    connection->InteractiveRequestUnanswered();
    ASSERT_TRUE(connection->HoldsInteractiveRequests());
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A) << "the last word while the gate holds";
    EXPECT_EQ(unit.Log().size(), 1u);
    platform::ClearInteractiveThread();
    // Another thread asks the unit.
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 2u);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// Any frame of the session that arrives after the window's requests were held lets them go: the
// unit is known to be alive.
TEST_F(ConnectionForwardersTest, AFrameOfTheSessionLetsTheWindowsRequestsGo) {
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    connection->InteractiveRequestUnanswered();
    ASSERT_TRUE(connection->HoldsInteractiveRequests());
    // A pushed frame of the unit (protocol 2, no reply to anything).
    ASSERT_TRUE(simulator.SendSessionData(2, std::vector<BYTE>(23, 0), false));
    EXPECT_TRUE(Eventually([&] { return !connection->HoldsInteractiveRequests(); }));
    EXPECT_TRUE(connection->LinkUp());
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

TEST_F(ConnectionForwardersTest, ReceivedFrameOfProtocolThreeIsReleased) {
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    const DWORD before = MessageBufferPool::Global().FreeCount(0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    ASSERT_NE(buffer, nullptr);
    // Protocol-id header, then the session header, then the data.
    constexpr DWORD kData = ProtocolIdHeader::kSize + SessionHeader::kSize;
    buffer[1] = 3;
    EXPECT_FALSE(RkConnection::OnReceive(connection.get(), buffer + kData, 10));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), before);
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

TEST_F(ConnectionForwardersTest, TimeMessageCarriesTheTimeRecord) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    // The connection registers no answer route: the message is released unsent.
    EXPECT_EQ(Unit().SendTime(0x7), UDPBridgeCommand::kTimeNotSent);
    CCallback& protocolId = *connection->GetLayer(RkConnection::kProtocolIdNode);
    const DWORD route =
        linktest::Bind(Unit(), CCallback::kSendDown, 2, protocolId, CCallback::kOfferSend, 3);
    ASSERT_NE(route, 0u);

    const struct {
        WORD flags;
        WORD expectedFlags;
    } cases[] = {{0x7, 0x7}, {0x1, 0x1}, {0x6, 0x6}, {0xFF, 0x7}};
    std::size_t lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto before = static_cast<unsigned long>(std::time(nullptr));
        ASSERT_EQ(Unit().SendTime(c.flags), UDPBridgeCommand::kOk);
        ASSERT_TRUE(Eventually([&] { return unit.Log().size() == lines + 1; }));
        const auto after = static_cast<unsigned long>(std::time(nullptr));
        const std::string line = unit.Log()[lines++];

        BridgeTimeRecord expected;
        ASSERT_TRUE(UDPBridgeCommand::FillTimeRecord(c.flags, expected));
        EXPECT_EQ(expected.flags, c.expectedFlags);
        unsigned mark = 0, link = 0, flags = 0;
        unsigned long time = 0;
        int bias = 0, daylight = 0;
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "time message: mark %u link %u flags %u time %lu bias %d daylight %d",
                              &mark, &link, &flags, &time, &bias, &daylight),
                  6)
            << line;
        EXPECT_EQ(mark, 11u);
        EXPECT_EQ(link, 65535u);
        EXPECT_EQ(flags, c.expectedFlags);
        if ((c.expectedFlags & BridgeTimeRecord::kTime) != 0) {
            EXPECT_GE(time, before);
            EXPECT_LE(time, after);
        } else {
            EXPECT_EQ(time, 0u);
        }
        EXPECT_EQ(bias, expected.bias);
        EXPECT_EQ(daylight, expected.daylight);
    }
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

TEST(BridgeTimeRecordTest, BiasAndDaylightFollowTheZone) {
    BridgeTimeRecord record;
    ASSERT_TRUE(UDPBridgeCommand::FillTimeRecord(0x6, record));
    EXPECT_EQ(record.time, 0u) << "the time was not asked for";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    // The bias and the daylight offset together give the zone's offset now.
    EXPECT_EQ(record.bias + record.daylight, local.tm_gmtoff / 60);
    if (local.tm_isdst <= 0) {
        EXPECT_EQ(record.daylight, 0);
    }
}

} // namespace connection_forwarders_test
