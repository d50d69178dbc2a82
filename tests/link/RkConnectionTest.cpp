/*
 * Exercises a connection from its settings to its link state: which transport and port they
 * select, what is read from and written to the registry, how a failed open gives its layers back,
 * and how outages and link changes are reported. Network conditions are staged by replacing the
 * echo check, or the function with which IcmpEcho opens its socket; two tests send a real echo to
 * loopback and are skipped where no socket can be had. Fixture tests each get a new connection in
 * a temporary home.
 */
#include "src/link/RkConnection.h"

#include "platform/base/Clock.h"
#include "platform/base/RegistryStore.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/SessionLayer.h"
#include "tests/support/Eventually.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <sys/socket.h>

#include <mutex>
#include <thread>
#include <vector>

namespace rk_connection_test {

class ConnectionTest : public sui::test::TempHomeTest {
protected:
    RkConnection connection;
};

TEST_F(ConnectionTest, KindsAndEffectivePorts) {
    struct Case {
        DWORD type;
        DWORD port;
        BYTE unit;
        BYTE slot;
        DWORD kind;
        DWORD effective;
        bool needsLink;
    };
    // The shifted ports fit port + 10 * (unit - 1) + slot: 5000 with unit 2 and slot 3 gives 5013,
    // and 6000 with unit 1 and slot 1 gives 6001. Types 2 and 3 have kinds 1 and 2 in the rows
    // with port 1024, but 7 and 8 in these two.
    const Case cases[] = {
        {2, 1024, 1, 0, 1, 1024, false}, {2, 0, 1, 0, 1, 0, false},
        {2, 5000, 2, 3, 7, 5013, true},  {3, 1024, 1, 0, 2, 1024, false},
        {3, 6000, 1, 1, 8, 6001, true},  {4, 5000, 1, 0, 3, 5000, false},
        {5, 0, 1, 0, 4, 0, true},        {0, 1024, 1, 0, 0, 1024, false},
    };
    for (const Case& c : cases) {
        connection.m_type = c.type;
        connection.m_udpPort = c.port;
        connection.m_unitId = c.unit;
        connection.m_slotId = c.slot;
        EXPECT_EQ(connection.GetTransportKind(), c.kind) << c.type << "/" << c.port;
        EXPECT_EQ(connection.GetUdpPort(), c.effective) << c.type << "/" << c.port;
        EXPECT_EQ(connection.NeedsLinkLayer(), c.needsLink) << c.type << "/" << c.port;
    }
    // Type 2 with port 5000 needed the link layer in the table; with instrument family 2 it does
    // not. Unit and slot still hold the last row's 1 and 0.
    connection.m_type = 2;
    connection.m_udpPort = 5000;
    connection.m_instrumentFamily = 2;
    EXPECT_FALSE(connection.NeedsLinkLayer());
}

TEST_F(ConnectionTest, EncryptionKeyText) {
    // Thirty-two hexadecimal digits in either case make four words, eight digits each with the
    // most significant first.
    EXPECT_TRUE(connection.SetTargetEncryptionKey("0123456789abcdefFEDCBA9876543210"));
    DWORD words[4];
    connection.GetTargetEncryptionKey(words);
    EXPECT_EQ(words[0], 0x01234567u);
    EXPECT_EQ(words[1], 0x89ABCDEFu);
    EXPECT_EQ(words[2], 0xFEDCBA98u);
    EXPECT_EQ(words[3], 0x76543210u);
    EXPECT_FALSE(connection.SetTargetEncryptionKey("0123456789abcdefFEDCBA987654321g"));
    EXPECT_FALSE(connection.SetTargetEncryptionKey("0123"));
    connection.GetTargetEncryptionKey(words);
    // The refused text differs from the stored key only in its last digit, so the last word is the
    // one that would show a key stored while it was still being read.
    EXPECT_EQ(words[3], 0x76543210u) << "a refused key stores nothing";
}

TEST_F(ConnectionTest, RegistrySettings) {
    platform::RegistryStore& store = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    ASSERT_EQ(store.CreateKey(platform::kRegCurrentUser, "Software\\Rokenta\\Communication Setup",
                              platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key),
              0u);
    // The type is recognised in capitals too. No port and no retry count are written here, so the
    // 1024 and the 2 checked below do not come from this key.
    store.SetString(key, "Type", "ETHERNET");
    store.SetDword(key, "RetryTimeout", 5000);
    platform::RegKey ethernet = platform::kRegNoKey;
    store.CreateKey(key, "Ethernet", platform::RegKeyKind::Persistent, platform::kRegAllAccess,
                    &ethernet);
    store.SetString(ethernet, "IP", "10.2");
    store.CloseKey(ethernet);
    store.CloseKey(key);

    // Neither this 8000 nor the 5000 in the registry is what remains: the time-out ends at 12000.
    connection.SetTimeout(8000);
    connection.ApplySettings();
    EXPECT_EQ(connection.m_type, 2u);
    EXPECT_EQ(connection.m_ipAddress, "10.2.0.0");
    EXPECT_EQ(connection.m_udpPort, 1024u);
    EXPECT_EQ(connection.GetTimeout(), 12000) << "a registry time-out below 12 s wins";
    EXPECT_EQ(connection.GetRetries(), 2);
}

TEST_F(ConnectionTest, MissingTypeIsWrittenAsSlip) {
    connection.ApplySettings();
    EXPECT_EQ(connection.m_type, 3u);
    platform::RegKey key = platform::kRegNoKey;
    platform::RegistryStore& store = platform::CurrentRegistry();
    // Nothing in this test creates the key, so opening it succeeds only if ApplySettings made it
    // while writing the missing type.
    ASSERT_EQ(store.OpenKey(platform::kRegCurrentUser, "Software\\Rokenta\\Communication Setup",
                            platform::kRegRead, &key),
              0u);
    std::string type;
    EXPECT_EQ(store.GetString(key, "Type", type), 0u);
    EXPECT_EQ(type, "Slip");
    store.CloseKey(key);
}

TEST_F(ConnectionTest, OpcodeTimeoutExtension) {
    EXPECT_EQ(RkConnection::ExtendOpcodeTimeout(nullptr, 1440), 0u);
    connection.m_type = 2;
    connection.SetRetries(2);
    connection.SetTimeout(12000);
    connection.SetTransportOption(0);
    EXPECT_EQ(RkConnection::ExtendOpcodeTimeout(&connection, 1440), 100u);
    connection.SetTransportOption(1);
    // With option 1 the time-out is added to the base of 100 and the sum is multiplied by the two
    // retries: (100 + 12000) * 2 = 24200. With option 0 the base stands alone.
    EXPECT_EQ(RkConnection::ExtendOpcodeTimeout(&connection, 1440), (100u + 12000u) * 2u);
    // Zero gives zero even with option 1 set: the time-out is not added to nothing.
    EXPECT_EQ(RkConnection::ExtendOpcodeTimeout(&connection, 0), 0u);
}

TEST_F(ConnectionTest, FailedLinkCheckLeavesNoLayerCreated) {
    connection.m_type = 2;
    connection.m_ipAddress = "127.0.0.1";
    connection.m_udpPort = 1024;
    // Makes the link check fail at once and without any network, so the open stops with 5 after it
    // has begun to take its layers.
    connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoNoAnswer; });
    EXPECT_EQ(connection.Open(RkConnection::kSessionMask), 5);
    EXPECT_EQ(connection.NodeCount(RkConnection::kTransport), 0);
    EXPECT_EQ(connection.NodeCount(RkConnection::kProtocolIdNode), 0);
    EXPECT_EQ(connection.NodeCount(RkConnection::kSessionNode), 1) << "lives with the connection";
    EXPECT_FALSE(connection.IsBound(RkConnection::kSessionNode));
    EXPECT_EQ(connection.GetSessionHandle(), nullptr);

    // Link and session in one open: the transport both took is given back twice, and a close
    // afterwards has nothing to give back.
    EXPECT_EQ(connection.Open(RkConnection::kLinkMask | RkConnection::kSessionMask), 5);
    EXPECT_EQ(connection.NodeCount(RkConnection::kTransport), 0);
    EXPECT_EQ(connection.NodeCount(RkConnection::kProtocolIdNode), 0);
    connection.Close(RkConnection::kLinkMask | RkConnection::kSessionMask, false);
    // The connection itself holds the session and unit-command nodes, so a close after a failed
    // open must leave their count at 1.
    EXPECT_EQ(connection.NodeCount(RkConnection::kSessionNode), 1);
    EXPECT_EQ(connection.NodeCount(RkConnection::kUnitCommands), 1);
}

TEST_F(ConnectionTest, ReceivedFramesByProtocol) {
    // Nothing below the connection: a frame is released.
    const DWORD before = MessageBufferPool::Global().FreeCount(0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    // The pointer lies 24 bytes into the buffer, as it would behind stripped headers, and the
    // release must still find the whole buffer. The free count was read before the allocation, so
    // equality means that it came back.
    EXPECT_FALSE(RkConnection::OnReceive(&connection, buffer + 24, 10));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), before);
    EXPECT_FALSE(RkConnection::OnSend(&connection, nullptr, 10));
}

TEST_F(ConnectionTest, OutagesAndPendingList) {
    // With no outage open there is nothing to end, and no entry is made. Of the calls below, the
    // first 0 opens an entry, 2 and 1 change that same entry, and the last 0 opens a second one.
    EXPECT_FALSE(connection.RecordOutage(1));
    EXPECT_TRUE(connection.RecordOutage(0));
    EXPECT_TRUE(connection.RecordOutage(2));
    EXPECT_TRUE(connection.RecordOutage(1));
    EXPECT_TRUE(connection.RecordOutage(0));
    DWORD words[6] = {};
    // Two entries are pending and there is room for one: the call is refused instead of handing
    // over part of the list.
    EXPECT_FALSE(connection.GetPendingList(words, 1));
    EXPECT_EQ(words[0], 0u) << "nothing copied";
    ASSERT_TRUE(connection.GetPendingList(words, 2));
    EXPECT_NE(words[0], 0u);
    EXPECT_NE(words[1], 0u);
    // An entry takes three words: begin, end and flags. The second entry starts at words[3], and
    // its end in words[4] is 0 because that outage still lasts.
    EXPECT_EQ(words[2], 0x0001u) << "reopened, over";
    EXPECT_EQ(words[4], 0u);
    EXPECT_EQ(words[5], 0x0100u) << "ongoing";
}

// The callback runs on the connection's notifier thread, in the order of the changes.
TEST_F(ConnectionTest, LinkStateCallsTheStatusCallbackOnChange) {
    // Static, because the callback is a plain function pointer and its lambda can capture nothing.
    // They outlive the test, hence the clear before use.
    static std::mutex lock;
    static std::vector<BYTE> seen;
    static std::thread::id on;
    seen.clear();
    connection.SetStatusCallback(
        [](void*, BYTE up) {
            std::lock_guard<std::mutex> guard(lock);
            seen.push_back(up);
            on = std::this_thread::get_id();
        },
        nullptr);
    // The expected calls are 0 and 1 only: the first two changes bring none, 0 reports the link
    // down, and 7 reports it up as 1, not as 7.
    connection.SetLinkState(1);
    connection.SetLinkState(2);
    connection.SetLinkState(0);
    connection.SetLinkState(7);
    EXPECT_TRUE(connection.LinkUp());
    // The calls come from another thread, so both must have arrived before the callback is
    // cleared; clearing it earlier could cut off the second.
    ASSERT_TRUE(sui::test::Eventually([] {
        std::lock_guard<std::mutex> guard(lock);
        return seen.size() >= 2;
    }));
    // Cleared, no call runs any more: what was seen stays.
    connection.ClearStatusCallback();
    connection.SetLinkState(1);
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(seen, (std::vector<BYTE>{0, 1}));
    EXPECT_NE(on, std::this_thread::get_id());
}

// Without the right to open an echo socket or a raw socket (EPERM, EACCES) the echo says so; any
// other failure is a missing socket.
TEST(IcmpEcho, LackOfRightsIsToldApartFromAMissingSocket) {
    struct Case {
        int datagramError;
        int rawError;
        int answer;
    };
    // The socket function passed below captures nothing, so it finds the current row through this
    // static pointer.
    static thread_local const Case* current = nullptr;
    const Case cases[] = {
        {EACCES, EPERM, RkConnection::kEchoNotPermitted},
        {EPERM, EPERM, RkConnection::kEchoNotPermitted},
        {EACCES, EACCES, RkConnection::kEchoNotPermitted},
        {EAFNOSUPPORT, EPERM, RkConnection::kEchoNoSocket},
        {EACCES, ENOBUFS, RkConnection::kEchoNoSocket},
    };
    for (const Case& c : cases) {
        current = &c;
        const int answer = RkConnection::IcmpEcho("127.0.0.1", [](int, int type, int) {
            // Needs the full comparison: on Linux SOCK_DGRAM is 2 and SOCK_RAW is 3, so the masked
            // value is nonzero for both. The mask also drops flags that may be added to the type.
            // Returning -1 with errno set imitates a failing socket call.
            errno = (type & SOCK_RAW) == SOCK_RAW ? current->rawError : current->datagramError;
            return -1;
        });
        EXPECT_EQ(answer, c.answer) << c.datagramError << " " << c.rawError;
    }
}

// The transport check of a user without the echo passes, and leaves the verdict to the session's
// keep-alive and the unit's check; the trace says why, once.
TEST_F(ConnectionTest, WithoutTheEchoTheTransportCheckIsLeftToTheKeepAliveAndSaidOnce) {
    connection.m_type = RkConnection::kTypeEthernet;
    connection.m_ipAddress = "127.0.0.1";
    connection.m_udpPort = 1024;
    // Goes through the real IcmpEcho with a socket function that is always refused, so the lack of
    // rights is recognised from errno and not simply claimed by the stub.
    connection.SetEchoCheck([](const std::string& address) {
        return RkConnection::IcmpEcho(address, [](int, int, int) {
            errno = EPERM;
            return -1;
        });
    });
    // Must begin before the first check, since that is the one expected to write the line; the
    // second check passes silently.
    test_support::TraceCapture trace;
    EXPECT_EQ(connection.CheckTransport(), RkConnection::kEchoOk);
    EXPECT_EQ(connection.CheckTransport(), RkConnection::kEchoOk);
    int said = 0;
    for (const std::string& line : trace.Lines()) {
        said += line.find("no ICMP echo to 127.0.0.1") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
    // A host that does not answer the echo is still found silent by it.
    connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoNoAnswer; });
    EXPECT_EQ(connection.CheckTransport(), RkConnection::kEchoNoAnswer);
}

TEST(IcmpEcho, LoopbackAnswers) {
    const int answer = RkConnection::IcmpEcho("127.0.0.1");
    if (answer == RkConnection::kEchoNoSocket) {
        GTEST_SKIP() << "this host allows no ICMP echo socket to this user";
    }
    EXPECT_EQ(answer, RkConnection::kEchoOk);
}

// The echo's wait for its answer is a timed wait on the clock, as the platform's waits are: a
// stepped test clock waits for it to read each step rather than step it past its deadline.
TEST(IcmpEcho, TheWaitForTheAnswerTellsTheClockItWaits) {
    auto clock = std::make_shared<sui::test::CountingClock>();
    platform::ScopedClock use(clock);
    // Runs on its own thread because the echo blocks in its wait while this thread moves the clock
    // on.
    auto echo = std::async(std::launch::async, [] { return RkConnection::IcmpEcho("127.0.0.1"); });
    EXPECT_TRUE(sui::test::AdvanceUntil(
        clock->manual,
        [&] { return echo.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 100));
    const int answer = echo.get();
    // Comes before the counts are checked: without a socket there is no answer to wait for.
    if (answer == RkConnection::kEchoNoSocket) {
        GTEST_SKIP() << "this host allows no ICMP echo socket to this user";
    }
    EXPECT_EQ(answer, RkConnection::kEchoOk);
    // One wait begun and one ended: the clock was told of the wait, and also of its end when the
    // answer came.
    EXPECT_EQ(clock->begun.load(), 1);
    EXPECT_EQ(clock->ended.load(), 1);
}

} // namespace rk_connection_test
