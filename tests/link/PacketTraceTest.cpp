#include "platform/base/Clock.h"
#include "src/link/LinkWire.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include <sys/stat.h>

namespace packet_trace_test {

using namespace linktest;

class PacketTraceTest : public sui::test::TempHomeTest {
protected:
    std::shared_ptr<platform::ManualClock> m_manual = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock m_clock{m_manual};
    InProcessStack m_stack;

    void SendOpcodeFrame(BYTE marker) {
        BYTE* data = ToBuffer(Bytes(20, marker), 4 + 20);
        m_stack.OpenSession(1);
        SessionLayer::Send(&m_stack.session, data, 0x40000000u | 20, 2);
    }

    std::string Log(const char* title = "Title") {
        std::string text;
        EXPECT_TRUE(m_stack.protocolId.GetLog(title, text));
        return text;
    }

    static std::size_t Occurrences(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) {
            ++n;
        }
        return n;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PacketTraceTest, RingKeepsTheNewestFramesNumberedOldestFirst) {
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 3));
    m_stack.OpenSession(1);
    for (DWORD i = 0; i < 5; ++i) {
        m_stack.handle.nextSendSequence = 100 + i;
        BYTE* data = ToBuffer(Bytes(20, 0), 24);
        SessionLayer::Send(&m_stack.session, data, 0x40000000u | 20, 2);
    }
    const std::string log = Log();
    EXPECT_EQ(log.rfind("Title\n", 0), 0u);
    EXPECT_EQ(Occurrences(log, "Tx   Host ----> Target   "), 3u);
    EXPECT_NE(log.find("#1  00d 00:00:01:000 Tx   Host ----> Target      44 bytes"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("#3 "), std::string::npos);
    EXPECT_EQ(log.find("#4 "), std::string::npos);
    // Protocol-id sequence numbers 2, 3 and 4; session numbers 102 to 104.
    EXPECT_NE(log.find("HdrLen = 4 ProtocolId = 2 (Opcode) Sequence = 2\n"), std::string::npos);
    EXPECT_NE(log.find("SequenceId = 102 "), std::string::npos);
    EXPECT_EQ(log.find("SequenceId = 101 "), std::string::npos);
    EXPECT_NE(log.find("--- Opcode layer ---"), std::string::npos);
}

TEST_F(PacketTraceTest, EachProtocolIsDecodedAsFarAsItsHeadersGo) {
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 10));
    struct Case {
        Bytes frame;
        const char* line;
        bool session;
    };
    const Case cases[] = {
        {CommandFrame({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}),
         "HdrLen = 4 ProtocolId = 1 (Session) Sequence = 0\n", false},
        {SessionFrame(4, 1, 0x40, 0, 0, {1, 2}), "ProtocolId = 4 (Undefined) Sequence = 0\n",
         false},
        {SessionFrame(2, 1, 0xC0, 5, 5), "ProtocolId = 2 (Opcode)", true},
    };
    m_stack.OpenSession(1);
    for (const Case& c : cases) {
        m_stack.protocolId.EnableTrace(false, 0);
        m_stack.protocolId.EnableTrace(true, 10);
        m_stack.transport.Inject(c.frame);
        const std::string log = Log(nullptr);
        // The first recorded frame is the one received.
        const std::string first = log.substr(0, log.find("#2 "));
        EXPECT_NE(first.find("Rx   Host <---- Target"), std::string::npos);
        EXPECT_NE(first.find(c.line), std::string::npos) << first;
        EXPECT_EQ(first.find("--- Session layer ---") != std::string::npos, c.session) << first;
        EXPECT_EQ(first.find("--- Opcode layer ---"), std::string::npos) << first;
        if (c.session) {
            EXPECT_NE(first.find("HdrLen = 20  Session Id = 1 ack = 1 ackReq = 1 SequenceId = 5 "
                                 "AcknowledgeId = 5\n"),
                      std::string::npos)
                << first;
        }
    }
}

TEST_F(PacketTraceTest, OpcodeHeaderIsDecodedWithTheInstalledName) {
    ProtocolId::SetOpcodeNameLookup([](DWORD opcode) { return opcode == 42 ? "Answer" : "?"; });
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 4));
    Bytes opcode(18, 0);
    platform::StoreBe16(opcode.data(), 18);
    opcode[2] = 1;
    opcode[3] = 1;
    opcode[4] = 1;
    platform::StoreBe32(opcode.data() + 5, 42);
    platform::StoreBe16(opcode.data() + 9, 3);
    platform::StoreBe16(opcode.data() + 11, 513);
    m_stack.OpenSession(1);
    m_stack.transport.Inject(SessionFrame(2, 1, 0, 0, 0, opcode));
    const std::string log = Log();
    ProtocolId::SetOpcodeNameLookup(nullptr);
    EXPECT_NE(log.find("length = 18 status = 1 Ack = 1 opc_n = 42 (Answer)\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("index = 3 bEncrypted = 1 id = 513\n"), std::string::npos);
}

// The session and opcode numbers are written as signed numbers: 2^31 and above read negative.
TEST_F(PacketTraceTest, NumbersOfTwoToTheThirtyFirstAndAboveAreWrittenSigned) {
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 4));
    Bytes opcode(18, 0);
    platform::StoreBe16(opcode.data(), 18);
    platform::StoreBe32(opcode.data() + 5, 0x80000000u);
    m_stack.OpenSession(1);
    m_stack.transport.Inject(SessionFrame(2, 1, 0, 0x80000001u, 0xFFFFFFFFu, opcode));
    const std::string log = Log();
    EXPECT_NE(log.find("SequenceId = -2147483647 AcknowledgeId = -1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("opc_n = -2147483648 ("), std::string::npos) << log;
}

TEST_F(PacketTraceTest, HeaderLengthsFromTheWireNeverReachBeyondTheCopy) {
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 4));
    Bytes frame = SessionFrame(2, 1, 0, 0, 0, Bytes(200, 0xFF));
    frame[0] = 40;  // protocol-id header length far into the frame
    frame[4] = 250; // and a session header length beyond everything
    ProtocolId::OnReceive(&m_stack.protocolId, ToBuffer(frame), frame.size());
    frame[0] = 4;
    ProtocolId::OnReceive(&m_stack.protocolId, ToBuffer(frame), frame.size());
    const std::string log = Log();
    EXPECT_EQ(Occurrences(log, "--- Session layer ---"), 1u);
    EXPECT_EQ(Occurrences(log, "--- Opcode layer ---"), 0u);
}

TEST_F(PacketTraceTest, SwitchingAndCapacity) {
    std::string text;
    EXPECT_FALSE(m_stack.protocolId.GetLog("x", text));
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 1000));
    EXPECT_TRUE(m_stack.protocolId.EnableTrace(true, 2000));
    for (int i = 0; i < 1500; ++i) {
        m_stack.transport.Inject(CommandFrame({3, 0}));
    }
    ASSERT_TRUE(m_stack.protocolId.GetLog(nullptr, text));
    EXPECT_EQ(Occurrences(text, "Rx   Host"), 1000u);
    EXPECT_TRUE(m_stack.protocolId.EnableTrace(false, 0));
    EXPECT_FALSE(m_stack.protocolId.GetLog("x", text));
    // On again: an empty ring.
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 5));
    ASSERT_TRUE(m_stack.protocolId.GetLog(nullptr, text));
    EXPECT_EQ(text, "");
}

// The files are created in the current directory.
TEST_F(PacketTraceTest, SavedFilesGoToTheCurrentDirectory) {
    char before[PATH_MAX];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    const std::string folder = m_home.Path() + "/current";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    struct Back {
        const char* to;
        ~Back() { EXPECT_EQ(chdir(to), 0); }
    } back{before};
    ASSERT_TRUE(m_stack.protocolId.EnableTrace(true, 10));
    m_stack.transport.Inject(CommandFrame({3, 0}));
    m_manual->Advance(250);
    SendOpcodeFrame(1);
    m_manual->Advance(250);
    SendOpcodeFrame(2);

    std::string logPath;
    ASSERT_TRUE(m_stack.protocolId.SaveLog("Error line", "Host", &logPath));
    const std::string logFolder = folder + "/";
    EXPECT_EQ(logPath.rfind(logFolder, 0), 0u) << logPath;
    const std::string name = logPath.substr(logFolder.size());
    EXPECT_EQ(name.find(' '), std::string::npos);
    EXPECT_EQ(name.find(':'), std::string::npos);
    EXPECT_NE(name.find("_Host.log"), std::string::npos) << name;
    EXPECT_EQ(ReadFile(logPath).rfind("Error line\n", 0), 0u);

    std::string pktPath;
    ASSERT_TRUE(m_stack.protocolId.SaveTiming(true, true, "Host_Rx", &pktPath));
    const std::string table = ReadFile(pktPath);
    EXPECT_EQ(table.rfind("Time   Size\n0    0\n0    6\n0    0\n", 0), 0u) << table;
    EXPECT_EQ(Occurrences(table, "\n"), 1u + 3u * 3u);
    ASSERT_TRUE(m_stack.protocolId.SaveTiming(false, true, "Host_Tx", &pktPath));
    EXPECT_EQ(ReadFile(pktPath),
              "Time   Size\n250    0\n250    44\n250    0\n500    0\n500    44\n500    0\n");
}

TEST_F(PacketTraceTest, FileNameIsTheCalendarTextOfNowWithBlanksAndColonsReplaced) {
    // asctime gives the C library's calendar text in every locale; the name is built from it.
    const auto expected = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[64] = {};
        asctime_r(&local, text);
        std::string name = std::string(text) + "Host.log";
        for (char& ch : name) {
            if (ch == ' ' || ch == ':' || ch == '\n') {
                ch = '_';
            }
        }
        return name;
    };
    const std::string before = expected();
    const std::string name = ProtocolId::TraceFileName("Host", ".log");
    const std::string after = expected();
    EXPECT_TRUE(name == before || name == after) << name << " / " << before;
    EXPECT_EQ(name.size(), std::string("Tue_Dec_15_13_43_14_2026_Host.log").size()) << name;
}

TEST_F(PacketTraceTest, NamesCannotLeaveTheFolder) {
    const std::string name = ProtocolId::TraceFileName("../x/y", ".log");
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name.find(".._x_y.log"), std::string::npos) << name;
}

TEST_F(PacketTraceTest, SwitchingOffWhileFramesPassIsSafe) {
    m_stack.OpenSession(1);
    std::atomic<bool> stop{false};
    std::thread traffic([&] {
        while (!stop) {
            m_stack.transport.Inject(CommandFrame({3, 0}));
        }
    });
    for (int i = 0; i < 200; ++i) {
        m_stack.protocolId.EnableTrace(true, 16);
        std::string text;
        m_stack.protocolId.GetLog(nullptr, text);
        m_stack.protocolId.EnableTrace(false, 0);
    }
    stop = true;
    traffic.join();
}

} // namespace packet_trace_test
