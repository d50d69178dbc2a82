// The E-carrier command, automatic-detection, clock-slip and spare-bit handlers against the
// offline data layer.

#include "tests/variables/families/FamilyFixture.h"

#include "platform/base/Clock.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace e_command_handlers_test {

// Plays script lines, or calls a bound handler directly, and checks the journal in `written`
// together with the messages held by the sink. Command and detection lines are judged by the
// member name and the bytes that go with it, clock-slip and spare-bit lines by the record sent and
// the change word in it. Spare-bit tests first seed the generator record with Put, because the
// bits a line does not name must come out as they went in. PlayOne and CallDirect clear the
// journal and note the message count, so `written` and Shown() speak of the last line only.
constexpr WORD kE1Generator = 72;
constexpr WORD kE3Generator = 68;
constexpr WORD kE13Generator = 76;

class ECommandHandlersTest : public family_fixture::FamilyFixture {
protected:
    // Keeps the order and the duplicates of the journal, so one comparison checks which calls were
    // made, how many and in what order.
    static std::vector<std::string> Members(const std::vector<family_fixture::Written>& writes) {
        std::vector<std::string> members;
        for (const auto& w : writes) {
            members.push_back(w.member);
        }
        return members;
    }
};

TEST_F(ECommandHandlersTest, CommandsSendNoRecordAndOnlyTheMultiplexDefaultEchoes) {
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
        const char* member;
        // Whether a message appears when echo is on.
        bool echo;
    } cases[] = {
        {handler_ids::kE4CommandVariable, 6091, "connection1.telecom.e34.analyzer.historyreset=x",
         "ResetE4History", false},
        {handler_ids::kE4CommandVariable, 6147, "connection1.telecom.e4.generator.default=on",
         "RestoreDefaultE4GeneratorConfig", false},
        {handler_ids::kE3CommandVariable, 5807, "connection1.telecom.e3.analyzer.alarmreset=on",
         "ResetE3Results", false},
        {handler_ids::kE1CommandVariable, 5623, "connection1.telecom.e1.generator.default=on",
         "RestoreDefaultE1GeneratorConfig", false},
        {handler_ids::kE13CommandVariable, 6017, "connection1.telecom.e13.default=on",
         "RestoreDefaultE123GeneratorConfig", true},
    };
    for (const auto& c : cases) {
        // Echo is switched on for each row, so an empty Shown() means that the handler itself
        // shows nothing. The first row passes the value x and still succeeds.
        EXPECT_EQ(CallDirect(c.id, c.slot, c.line, true), 1) << c.line;
        EXPECT_EQ(Members(written), (std::vector<std::string>{c.member})) << c.line;
        EXPECT_EQ(Shown().size(), c.echo ? 1u : 0u) << c.line;
    }
    // A slot that is no command of this handler returns 0, writes nothing and quotes the whole
    // line. Echo is off here, so the refusal message does not depend on it.
    EXPECT_EQ(CallDirect(handler_ids::kE1CommandVariable, 5626, "connection1.telecom.e1.x=on"), 0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"wrong value for <<connection1.telecom.e1.x=on>>"}));
}

TEST_F(ECommandHandlersTest, DetectionCallsForTheNamedTest) {
    const struct {
        const char* line;
        const char* member;
        DWORD interfaceCode;
        // Read from byte 8 of the data. In these rows connection1 goes with 0 and connection2 with
        // 1.
        DWORD test;
    } cases[] = {
        {"connection2.telecom.e3.analyzer.autodetect.synch=on", "SynchronizeGenerator", 0x100, 1},
        {"connection1.telecom.e4.analyzer.autodetect.cancel=on", "CancelAutoDetection", 0x40, 0},
        {"connection1.telecom.e1.analyzer.autodetect.cancel=on", "CancelAutoDetection", 0x1000, 0},
    };
    for (const auto& c : cases) {
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 1u) << c.line;
        EXPECT_EQ(writes[0].member, c.member);
        EXPECT_EQ(At<DWORD>(writes[0].bytes, 0), c.interfaceCode) << c.line;
        EXPECT_EQ(At<DWORD>(writes[0].bytes, 8), c.test) << c.line;
    }
}

// True when the flag is set within about 200 ms of real time.
bool SoonTrue(const std::atomic<bool>& flag) {
    // Polls in real time, since the manual clock stands still unless a test advances it. The loop
    // ends early once the flag is set; a false result costs the full wait and says only that the
    // flag was not set within it.
    for (int i = 0; i < 200 && !flag; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return flag;
}

// The handler blocks until the clock has moved ten seconds, so it runs on its own thread while the
// test moves the time.
TEST_F(ECommandHandlersTest, DetectionStartWaitsTenSecondsEvenWhenStopped) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    CFunctionCaller context(&layer, nullptr);
    context.m_pMessages = &sink;
    const auto dictionary = fixture_registrations::FamilyDictionary();
    const CVariableEntry& entry = *dictionary->GetEntry(5630);
    VariableHandler handler = nullptr;
    for (const HandlerBinding& binding : FamilyHandlerBindings()) {
        // Keeps the handler already found when the current binding has another id; otherwise the
        // next binding would overwrite it.
        handler =
            binding.id == handler_ids::kE1AnalyzerAutoDetectVariable ? binding.handler : handler;
    }
    ASSERT_NE(handler, nullptr);
    // Atomic because the observer and the handler run on the play thread while the test thread
    // reads. The 9 is a value no start is expected to send, so a later 1 must come from the write.
    std::atomic<bool> started{false};
    std::atomic<DWORD> test{9};
    offline.SetWriteObserver([&](std::string_view member, WORD, std::span<const BYTE> bytes) {
        // Four bytes are copied from offset 8, so at least 12 must be there.
        if (member == "StartAutoDetection" && bytes.size() >= 12) {
            DWORD value = 0;
            std::memcpy(&value, bytes.data() + 8, 4);
            test = value;
            // Set after `test`, so a thread that sees the start also sees its test number.
            started = true;
        }
    });
    for (const bool stop : {false, true}) {
        // Reset before the new thread starts. A flag left over from the first round would end the
        // wait for the start at once, and the clock could move before the handler had begun
        // waiting.
        started = false;
        context.m_bStop = false;
        std::atomic<bool> done{false};
        std::thread play([&] {
            handler(context, "connection2.telecom.e1.analyzer.autodetect.start=on", entry);
            done = true;
        });
        // The wait starts once the start has been sent.
        ASSERT_TRUE(sui::test::Eventually([&] { return started.load(); }));
        // A stop during the wait does not shorten it: the handler runs to its end.
        const std::uint64_t start = clock->NowMs();
        // Moves into the wait first, so that the stop arrives in the middle of it.
        clock->Advance(5);
        if (stop) {
            context.m_bStop = true;
        }
        // 5 + 9994 = 9999, one millisecond short of the end; the next Advance completes the 10000.
        clock->Advance(9994);
        EXPECT_FALSE(SoonTrue(done));
        clock->Advance(1);
        EXPECT_TRUE(sui::test::Eventually([&] { return done.load(); }));
        // The thread writes `done` through a reference, so it must end before the round's
        // variables go.
        play.join();
        EXPECT_EQ(clock->NowMs() - start, 10000u);
        EXPECT_EQ(test.load(), 1u);
    }
}

TEST_F(ECommandHandlersTest, ClockSlips) {
    auto bytes = SentRecord("connection1.telecom.e3.analyzer.clockslips.enable=on", 70);
    EXPECT_EQ(bytes[14], 1);
    EXPECT_EQ(At<std::uint32_t>(bytes, 8), 16u);
    bytes = SentRecord("connection1.telecom.e1.analyzer.clockslips.enable=off", 74);
    // Switching off still marks the change: the word at 9 tells which field was set, not its
    // value.
    EXPECT_EQ(bytes[15], 0);
    EXPECT_EQ(At<std::uint32_t>(bytes, 9), 32u);
    const std::string line = "connection1.telecom.e1.analyzer.clockslips.enable=1";
    EXPECT_TRUE(PlayOne(line).empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wrong value for <<" + line + ">>"}));
}

TEST_F(ECommandHandlersTest, ClockSlipsLookTheValueUpBeforeTheConnectorIsRead) {
    int seen = 0;
    for (const family_rows::HandlerTable* table : family_rows::AllTables()) {
        const std::string name = table->name;
        if (name == "E3AnalyzerClockSlipsEnableVariableHandler" ||
            name == "E1AnalyzerClockSlipsEnableVariableHandler") {
            EXPECT_EQ(table->lookup, family_rows::Lookup::First) << name;
            ++seen;
        }
    }
    // Without this count a renamed table would match nothing and the test would pass without
    // checking anything.
    EXPECT_EQ(seen, 2);
}

TEST_F(ECommandHandlersTest, E1SpareBitsKeepTheChangedBitsAndTheOtherBits) {
    const std::string s = "connection1.telecom.sparebits.2madditionnalbit.";
    const struct {
        std::string line;
        std::size_t at;
        BYTE before;
        // The other half of the byte stays: sa4=1 fills the low four bits, so 0xF0 becomes 0xFF,
        // while sa4=0001 writes them one by one, so 0xFF becomes 0xF1.
        BYTE after;
    } cases[] = {
        {s + "sa4=1", 87, 0xF0, 0xFF},    {s + "sa4=0001", 87, 0xFF, 0xF1},
        {s + "sa8=0000", 91, 0x3F, 0x30}, {s + "ts16frame0=101", 86, 0x06, 0x0D},
        {s + "si0=1", 85, 0x00, 0x40},    {s + "si1=0", 85, 0xFF, 0x7F},
    };
    for (const auto& c : cases) {
        Put<BYTE>(kE1Generator, c.at, c.before);
        // Marks already in the change word must survive: 0x24 with 0x10000 added gives 0x10024.
        Put<std::uint32_t>(kE1Generator, 81, 0x24);
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 1u) << c.line << ::testing::PrintToString(Shown());
        EXPECT_EQ(writes[0].structId, kE1Generator);
        // For ts16frame0=101 the digits go to bits 3, 1 and 0 while bit 2 stays set, so 0110
        // becomes 1101, or 0x0D.
        EXPECT_EQ(writes[0].bytes[c.at], c.after) << c.line;
        EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 81), 0x10024u) << c.line;
    }
}

TEST_F(ECommandHandlersTest, MultiplexSpareBitsAndTheG751BitInTwoRecords) {
    Put<BYTE>(kE13Generator, 38, 0x00);
    auto writes = PlayOne("connection1.telecom.sparebits.8m_g742bit12.ts1=1");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes[38], 0x10);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 34), 256u);
    Put<BYTE>(kE3Generator, 85, 0xF0);
    writes = PlayOne("connection1.telecom.sparebits.34m_g751bit12=1");
    // One line changes two records, the multiplex first and E3 second.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].structId, kE13Generator);
    // The 0x10 set by the line before is still there, as the record is not seeded again; this line
    // adds bit 0.
    EXPECT_EQ(writes[0].bytes[38], 0x11);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 34), 256u);
    EXPECT_EQ(writes[1].structId, kE3Generator);
    EXPECT_EQ(writes[1].bytes[85], 0xF1);
    EXPECT_EQ(At<std::uint32_t>(writes[1].bytes, 79), 0x4000u);
}

TEST_F(ECommandHandlersTest, SpareBitDefaultsAndRefusals) {
    // One default line makes three calls, and the comparison fixes their order too.
    EXPECT_EQ(Members(PlayOne("connection1.telecom.sparebits.default=on")),
              (std::vector<std::string>{"RestoreDefaultE1SpareBits", "RestoreDefaultE3SpareBits",
                                        "RestoreDefaultE123SpareBits"}));
    // si0 is a single bit, so 2 is refused before anything is sent.
    const std::string line = "connection1.telecom.sparebits.2madditionnalbit.si0=2";
    EXPECT_TRUE(PlayOne(line).empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wrong value for <<" + line + ">>"}));
}

} // namespace e_command_handlers_test
