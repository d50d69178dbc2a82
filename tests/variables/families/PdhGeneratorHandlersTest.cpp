// The T-carrier generator, command, clock-slip, FEAC and error handlers against the offline data
// layer: fields and changed-field codes, the decodings of free values, refusals and their
// messages, where the echo comes, the waits of the automatic detection.

#include "platform/base/Clock.h"
#include "tests/support/Eventually.h"
#include "tests/variables/families/PdhFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace pdh_generator_handlers_test {

constexpr WORD kDs1 = 1;
constexpr WORD kDs3 = 3;
constexpr WORD kM13 = 19;
// The FEAC record is cached under one struct id and sent under another.
constexpr WORD kFeac = 62;
constexpr WORD kFeacSent = 21;

// A line and the field and changed-field code the record it sends holds.
struct FieldCase {
    const char* line;
    WORD structId;
    std::size_t offset;
    std::size_t width;
    std::uint32_t value;
    std::size_t changeAt;
    std::uint32_t change;
};

class PdhGeneratorHandlersTest : public pdh_fixture::PdhFixture {
protected:
    void ExpectFields(std::span<const FieldCase> cases) {
        for (const FieldCase& c : cases) {
            const auto bytes = SentRecord(c.line, c.structId);
            const std::uint32_t got =
                c.width == 1 ? bytes[c.offset] : At<std::uint32_t>(bytes, c.offset);
            EXPECT_EQ(got, c.value) << c.line;
            EXPECT_EQ(At<std::uint32_t>(bytes, c.changeAt), c.change) << c.line;
        }
    }
};

TEST_F(PdhGeneratorHandlersTest, GeneratorSettingsWriteTheirFieldAndCode) {
    const FieldCase cases[] = {
        {"connection1.telecom.ds1.generator.linecoding=b8zs", kDs1, 4, 1, 1, 69, 1},
        {"connection1.telecom.ds1.generator.framing=esf", kDs1, 5, 1, 2, 69, 2},
        {"connection1.telecom.ds1.generator.testpattern=qrss", kDs1, 6, 1, 7, 69, 4},
        {"connection1.telecom.ds3.generator.framing=cbitparity", kDs3, 4, 4, 2, 82, 1},
        {"connection1.telecom.ds3.generator.framing=c-bitparity", kDs3, 4, 4, 2, 82, 1},
        {"connection1.telecom.ds3.generator.testpattern=livetraffic", kDs3, 8, 4, 11, 82, 2},
        {"connection1.telecom.ds3.generator.inverttestpattern=on", kDs3, 56, 1, 1, 82, 16},
        {"connection1.telecom.m13.generator.framing=c-bitparity", kM13, 4, 4, 1, 27, 1},
        {"connection1.telecom.ds1.analyzer.inverttestpatternrx=on", kDs1, 75, 1, 1, 69, 2097151},
        {"connection1.telecom.ds1.generator.inverttestpattern=on", kDs1, 53, 1, 1, 69, 32},
        {"connection1.telecom.ds1.generator.fractionnalt1=on", kDs1, 7, 1, 1, 69, 32768},
        {"connection1.telecom.ds1.analyzer.receivelive=on", kDs1, 8, 1, 1, 69, 65536},
        {"connection1.telecom.ds3.analyzer.inverttestpatternrx=on", kDs3, 88, 1, 1, 82, 524287},
        {"connection1.telecom.ds3.analyzer.receivelive=on", kDs3, 81, 1, 1, 82, 16384},
        {"connection1.telecom.ds1.analyzer.clockslips.enable=on", 25, 15, 1, 1, 9, 32},
        {"connection1.telecom.ds3.analyzer.clockslips.enable=on", 26, 20, 1, 1, 14, 16},
    };
    ExpectFields(cases);
}

TEST_F(PdhGeneratorHandlersTest, TestPatternTakesAMacroVariableNamedInTheLine) {
    const struct {
        const char* setValue;
        bool sent;
        BYTE pattern;
    } cases[] = {
        {"4", true, 4},
        {"19", true, 19},           // the "[variable]" code itself, not compared with the list
        {"4294967295", true, 0xFF}, // the low byte of a value that is not -1
        {"-1", false, 0},
    };
    for (const auto& c : cases) {
        const auto writes = PlayOne(std::string("advancedfeature.[r].setvalue=") + c.setValue +
                                    "\nconnection1.telecom.ds1.generator.testpattern=[r]");
        ASSERT_EQ(writes.size(), c.sent ? 1u : 0u) << c.setValue;
        if (c.sent) {
            EXPECT_EQ(writes[0].bytes[6], c.pattern) << c.setValue;
        } else {
            EXPECT_EQ(Shown(), std::vector<std::string>{
                                   "wrong value for <<connection1.telecom.ds1.generator."
                                   "testpattern=[r]>>"});
        }
    }
}

TEST_F(PdhGeneratorHandlersTest, UserPatternWordsAndChoice) {
    const struct {
        const char* line;
        WORD structId;
        std::size_t offset;
        std::uint32_t value;
        std::uint32_t change;
    } cases[] = {
        // The word of the record's current pattern (index 0 as the defaults hold it).
        {"connection1.telecom.ds1.generator.userpatternhexadecimalvalue=12g4", kDs1, 9, 0x12, 8},
        {"connection1.telecom.ds1.generator.userpatternhexadecimalvalue=xyz", kDs1, 9, 0, 8},
        {"connection1.telecom.ds1.generator.userpatternhexadecimalvalue=ffffffff", kDs1, 9,
         0xFFFFFFFFu, 8},
        {"connection1.telecom.ds1.generator.userpatternbinaryvalue=1021", kDs1, 9, 2, 8},
        {"connection1.telecom.ds3.generator.userpatternhexadecimalvalue=a5", kDs3, 12, 0xA5, 4},
        {"connection1.telecom.ds3.generator.userpatternbinaryvalue=110", kDs3, 12, 6, 4},
        {"connection1.telecom.ds1.generator.userpattern=10", kDs1, 49, 9, 16},
        {"connection1.telecom.ds3.generator.userpattern=3", kDs3, 52, 2, 8},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, c.structId);
        EXPECT_EQ(At<std::uint32_t>(bytes, c.offset), c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, c.structId == kDs1 ? 69 : 82), c.change) << c.line;
    }
    // The chosen index addresses the word; the DS1 choice clears the send-error trigger.
    Put<BYTE>(kDs1, 54, 1);
    auto bytes = SentRecord("connection1.telecom.ds1.generator.userpattern=4", kDs1);
    EXPECT_EQ(bytes[54], 0);
    bytes = SentRecord("connection1.telecom.ds1.generator.userpatternhexadecimalvalue=77", kDs1);
    EXPECT_EQ(At<std::uint32_t>(bytes, 9 + 4 * 3), 0x77u);
    // An index the target holds above 9 becomes 0 and is sent so.
    Put<std::uint32_t>(kDs3, 52, 12);
    bytes = SentRecord("connection1.telecom.ds3.generator.userpatternhexadecimalvalue=5", kDs3);
    EXPECT_EQ(At<std::uint32_t>(bytes, 52), 0u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 12), 5u);
}

TEST_F(PdhGeneratorHandlersTest, RefusalsAndTheirMessages) {
    const struct {
        const char* line;
        const char* prefix;
    } cases[] = {
        {"connection1.telecom.ds1.generator.userpattern=0", "wrong value for <<"},
        {"connection1.telecom.ds1.generator.userpattern=11", "wrong value for <<"},
        {"connection1.telecom.ds3.generator.userpattern=11", "wrong value for <<"},
        {"connection1.telecom.ds1.generator.framing=crc4", "wrong value for <<"},
        {"connection1.telecom.ds3.generator.testpattern=qrss", "wrong value for <<"},
        {"connection1.telecom.ds3.analyzer.receivelive=maybe", "wrong value for <<"},
        {"connection1.telecom.ds1.analyzer.clockslips.enable=maybe", "wrong value for <<"},
        {"connection1.telecom.m13.generator.framing=unframed", "wrong value for <<"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), std::vector<std::string>{c.prefix + std::string(c.line) + ">>"});
    }
}

TEST_F(PdhGeneratorHandlersTest, SlotsSharingANameReachTheLowerOne) {
    // 426 and 427 share the fractional T1 name; 427, which no line reaches, is refused.
    auto bytes = SentRecord("connection1.telecom.ds1.generator.fractionnalt1=on", kDs1);
    EXPECT_EQ(bytes[7], 1);
    EXPECT_EQ(Call(427, "connection1.telecom.ds1.generator.fractionnalt1=on"), 0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(CallShown(),
              std::vector<std::string>{"wrong value for <<connection1.telecom.ds1.generator."
                                       "fractionnalt1=on>>"});
    // M13 framing on 64 and 65: both write the framing word.
    EXPECT_EQ(Call(65, "connection1.telecom.m13.generator.framing=m13", false), 1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(At<std::uint32_t>(written[0].bytes, 4), 0u);
}

TEST_F(PdhGeneratorHandlersTest, EchoComesBeforeOrAfterTheRecordAsEachHandlerDoes) {
    const struct {
        std::int32_t slot;
        const char* line;
        bool echoFirst;
    } cases[] = {
        {418, "connection1.telecom.ds1.generator.framing=sf", true},
        {64, "connection1.telecom.m13.generator.framing=m13", false},
        {430, "connection1.telecom.ds1.generator.errorgeneration.errortype=biterror", true},
        {787, "connection1.telecom.ds3.generator.errorgeneration.errortype=biterror", false},
        {66, "connection1.telecom.m13.generator.errorgeneration.errortype=bpv", false},
        {429, "connection1.telecom.ds1.analyzer.clockslips.enable=on", false},
        {843, "connection1.telecom.ds3.feac.alarmstatus.send=on", false},
        {439, "connection1.telecom.ds1.generator.errorrategenerationtype=bpv", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Call(c.slot, c.line), 1) << c.line;
        ASSERT_EQ(written.size(), 1u) << c.line;
        ASSERT_EQ(CallShown().size(), 1u) << c.line;
        EXPECT_EQ(CallShown()[0], c.line) << c.line;
        EXPECT_EQ(shownAtWrite[0] - (sink.Shown().size() - 1), c.echoFirst ? 1u : 0u) << c.line;
    }
}

TEST_F(PdhGeneratorHandlersTest, CommandsActWhateverTheValue) {
    const struct {
        std::int32_t slot;
        const char* line;
        const char* member;
        bool echo;
    } cases[] = {
        {401, "connection1.telecom.ds1.generator.default=", "RestoreDefaultDS1GeneratorConfig",
         false},
        {402, "connection1.telecom.ds1.analyzer.historyreset=whatever", "ResetDS1History", false},
        {403, "connection1.telecom.ds1.analyzer.alarmreset=on", "ResetDS1Results", false},
        {761, "connection1.telecom.ds3.analyzer.historyreset=x", "ResetDS3History", false},
        {762, "connection1.telecom.ds3.analyzer.alarmreset=x", "ResetDS3Results", false},
        {77, "connection1.telecom.m13.default=x", "RestoreDefaultM13GeneratorConfig", true},
        // The M13 resets go the other way round.
        {78, "connection1.telecom.m13.analyzer.historyreset=x", "ResetM13MuxResults", false},
        {79, "connection1.telecom.m13.analyzer.alarmreset=x", "ResetM13MuxHistory", false},
        {454, "connection1.telecom.ds1.analyzer.autodetect.synch=x", "SynchronizeDS1Generator",
         true},
        {812, "connection1.telecom.ds3.analyzer.autodetect.cancel=x", "CancelDS3AutoDetection",
         true},
        {848, "connection1.telecom.ds3.feac.historyreset=on", "ResetFeacHistory", false},
        {849, "connection1.telecom.ds3.feac.reset=on", "ResetFeacResults", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call(c.slot, c.line), 1) << c.line;
        ASSERT_EQ(written.size(), 1u) << c.line;
        EXPECT_EQ(written[0].member, c.member) << c.line;
        EXPECT_EQ(CallShown().size(), c.echo ? 1u : 0u) << c.line;
    }
    // The FEAC resets still refuse a value outside their list.
    EXPECT_EQ(Call(849, "connection1.telecom.ds3.feac.reset=off"), 0);
    EXPECT_TRUE(written.empty());
}

// Polls briefly (real time) for what the play thread does once the manual clock moved.
bool SoonTrue(const std::atomic<bool>& flag) {
    for (int i = 0; i < 200 && !flag; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return flag;
}

TEST_F(PdhGeneratorHandlersTest, AutoDetectionStartWaitsTenSecondsEvenWhenStopped) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    const auto dictionary = fixture_registrations::FamilyDictionary();
    for (const bool stop : {false, true}) {
        std::atomic<bool> commanded{false};
        offline.SetWriteObserver([&](std::string_view member, WORD, std::span<const BYTE>) {
            commanded = commanded || member == "StartDS1AutoDetection";
        });
        CFunctionCaller context(&layer, nullptr);
        std::atomic<bool> done{false};
        std::atomic<std::uint64_t> endedAt{0};
        std::atomic<std::uint8_t> answer{0};
        std::thread start([&] {
            answer = dictionary->GetHandler(452)(
                context, "connection1.telecom.ds1.analyzer.autodetect.start=on",
                *dictionary->GetEntry(452));
            endedAt = clock->NowMs();
            done = true;
        });
        ASSERT_TRUE(sui::test::Eventually([&] { return commanded.load(); }));
        const std::uint64_t commandedAt = clock->NowMs();
        if (stop) {
            // A stop during the wait does not shorten it: the handler runs to its end.
            clock->Advance(5000);
            EXPECT_FALSE(SoonTrue(done));
            context.m_bStop = true;
            clock->Advance(4999);
            EXPECT_FALSE(SoonTrue(done));
            clock->Advance(1);
            EXPECT_TRUE(sui::test::Eventually([&] { return done.load(); }));
            EXPECT_EQ(endedAt.load() - commandedAt, 10000u);
        } else {
            for (int step = 0; step < 8 && !done; ++step) {
                clock->Advance(2500);
                SoonTrue(done);
            }
            EXPECT_TRUE(done.load());
            EXPECT_GE(endedAt.load() - commandedAt, 10000u);
            EXPECT_LE(endedAt.load() - commandedAt, 12500u);
        }
        start.join();
        EXPECT_EQ(answer.load(), 1);
    }
}

TEST_F(PdhGeneratorHandlersTest, WithoutADataLayerTheCommandsAndFeacRefuseSilently) {
    for (const std::int32_t slot : {401, 452, 429, 813}) {
        EXPECT_EQ(Call(slot, "connection1.x=on", true, false), 0) << slot;
        EXPECT_TRUE(CallShown().empty()) << slot;
    }
    EXPECT_EQ(Call(418, "connection1.telecom.ds1.generator.framing=sf", true, false), 0);
    EXPECT_EQ(CallShown(),
              std::vector<std::string>{"Pointer to UpdateStructData is NULL or Invalid"});
}

TEST_F(PdhGeneratorHandlersTest, FeacLoopbacksMessagesAndSendingMode) {
    const struct {
        const char* line;
        std::size_t offset;
        BYTE value;
        std::uint16_t change;
    } cases[] = {
        {"connection1.telecom.ds3.feac.loopback.ds1channel5=activate", 11, 37, 146},
        {"connection1.telecom.ds3.feac.loopback.ds1channelall=activate", 11, 19, 146},
        {"connection1.telecom.ds3.feac.loopback.ds3channel=deactivate", 11, 27, 146},
        {"connection1.telecom.ds3.feac.alarmstatus.continuous=on", 12, 1, 32},
        {"connection1.telecom.ds3.feac.alarmstatus.burst=on", 12, 0, 32},
    };
    for (const auto& c : cases) {
        Put<BYTE>(kFeac, 6, 0);
        Put<BYTE>(kFeac, 12, 7);
        const auto bytes = SentRecord(c.line, kFeacSent);
        EXPECT_EQ(bytes[c.offset], c.value) << c.line;
        EXPECT_EQ(At<std::uint16_t>(bytes, 15), c.change) << c.line;
        if (c.change == 146) {
            EXPECT_EQ(bytes[6], 1) << c.line;
        }
    }
    // The message as the page shows it, with its codeword in parentheses, or without them.
    const auto dictionary = fixture_registrations::FamilyDictionary();
    const auto& message = dictionary->GetEntry(844)->GetValueList()->Pairs().front();
    std::string bare = message.GetText();
    std::string shown = bare;
    shown.insert(shown.size() - 6, "(");
    shown += ")";
    for (const std::string& value : {bare, shown}) {
        const auto bytes =
            SentRecord("connection1.telecom.ds3.feac.alarmstatus.message=" + value, kFeacSent);
        EXPECT_EQ(bytes[9], message.GetCode()) << value;
        EXPECT_EQ(At<std::uint16_t>(bytes, 15), 8) << value;
    }
    // Parentheses stay in every other value; Burst still refuses a value outside its list.
    for (const char* line : {"connection1.telecom.ds3.feac.loopback.ds1channel5=(activate)",
                             "connection1.telecom.ds3.feac.alarmstatus.burst=off"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  std::vector<std::string>{"wrong value for <<" + std::string(line) + ">>"});
    }
}

TEST_F(PdhGeneratorHandlersTest, ErrorGenerationFieldsBurstsAndAmounts) {
    const FieldCase cases[] = {
        {"connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror=50", kDs1, 56,
         1, 50, 69, 256},
        {"connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror=none", kDs1, 56,
         1, 0, 69, 256},
        {"connection1.telecom.ds3.generator.errorgeneration.amountcounsecutiveerror=7", kDs3, 62, 4,
         7, 82, 128},
        {"connection1.telecom.m13.generator.errorgeneration.amountcounsecutiveerror=9", kM13, 13, 4,
         9, 27, 8},
        {"connection1.telecom.ds1.generator.errorgeneration.senderror=anything", kDs1, 54, 1, 1, 69,
         128},
        {"connection1.telecom.ds3.generator.errorgeneration.senderror=on", kDs3, 57, 1, 1, 82, 224},
        {"connection1.telecom.m13.generator.errorgeneration.senderror=x", kM13, 8, 1, 1, 27, 14},
        {"connection1.telecom.ds3.generator.errorgeneration.alarmgenerationtype=rai", kDs3, 77, 4,
         1, 82, 8192},
        {"connection1.telecom.ds3.generator.errorgeneration.alarmgeneration=on", kDs3, 76, 1, 1, 82,
         4096},
        {"connection1.telecom.ds1.generator.errorgeneration.biterrorrategenerationvalue=1x10e-3",
         kDs1, 58, 4, 0x01000003, 69, 1024},
    };
    ExpectFields(cases);
    for (const char* line :
         {"connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror=51",
          "connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror=-1"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  std::vector<std::string>{"wrong value for <<" + std::string(line) + ">>"});
    }
    // The DS0 generator's burst changes the DS1 record and always inserts error type 0.
    Put<BYTE>(kDs1, 55, 3);
    const auto bytes = SentRecord("connection1.telecom.ds0.generator.senderror=whatever", kDs1);
    EXPECT_EQ(bytes[54], 1);
    EXPECT_EQ(bytes[55], 0);
    EXPECT_EQ(At<std::uint32_t>(bytes, 69), 384u);
}

TEST_F(PdhGeneratorHandlersTest, ErrorRatesFollowTheRecordsType) {
    const struct {
        const char* line;
        WORD structId;
        std::size_t typeAt;
        BYTE type;
        std::vector<std::pair<std::size_t, std::uint32_t>> words; // u32 fields
        std::vector<std::pair<std::size_t, BYTE>> bytes;
        std::vector<std::size_t> untouched;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.ds1.generator.errorrategenerationvalue=1,5x10e-3",
         kDs1,
         77,
         0,
         {{78, 0x01050003}, {58, 0x01050003}},
         {},
         {63},
         525312},
        {"connection1.telecom.ds1.generator.errorrategenerationvalue=2x10e-4",
         kDs1,
         77,
         1,
         {{82, 0x02000004}, {63, 0x02000004}},
         {},
         {58},
         0x81000},
        {"connection1.telecom.ds1.generator.errorrategenerationvalue=2x10e-4",
         kDs1,
         77,
         3,
         {{90, 0x02000004}},
         {},
         {58, 63},
         0x80000},
        {"connection1.telecom.ds3.generator.errorrategenerationvalue=1,5x10e-3",
         kDs3,
         90,
         4,
         {{107, 0x01050003}},
         {},
         {67, 72},
         0x20000},
        {"connection1.telecom.ds3.generator.errorrategenerationvalue=1,5x10e-3",
         kDs3,
         90,
         1,
         {{95, 0x01050003}, {72, 0x01050003}},
         {},
         {67},
         0x20800},
        {"connection1.telecom.m13.generator.errorrategenerationvalue=3x10e-5",
         kM13,
         34,
         2,
         {{43, 0x03000005}},
         {},
         {},
         512},
        {"connection1.telecom.ds1.generator.errorrategeneration=on",
         kDs1,
         77,
         2,
         {},
         {{76, 1}},
         {57, 62},
         0x40000},
        {"connection1.telecom.ds1.generator.errorrategeneration=on",
         kDs1,
         77,
         0,
         {},
         {{76, 1}, {57, 1}},
         {62},
         0x40200},
        {"connection1.telecom.ds3.generator.errorrategeneration=on",
         kDs3,
         90,
         1,
         {},
         {{89, 1}, {71, 1}},
         {66},
         0x10400},
        {"connection1.telecom.m13.generator.errorrategeneration=on",
         kM13,
         34,
         0,
         {},
         {{33, 1}},
         {},
         256},
    };
    for (const auto& c : cases) {
        Put<BYTE>(c.structId, c.typeAt, c.type);
        const auto before = Cached(c.structId, 64 + c.typeAt);
        const auto sent = SentRecord(c.line, c.structId);
        for (const auto& [at, word] : c.words) {
            EXPECT_EQ(At<std::uint32_t>(sent, at), word) << c.line << " at " << at;
        }
        for (const auto& [at, byte] : c.bytes) {
            EXPECT_EQ(sent[at], byte) << c.line << " at " << at;
        }
        for (const std::size_t at : c.untouched) {
            EXPECT_EQ(At<std::uint32_t>(sent, at), At<std::uint32_t>(before, at))
                << c.line << " at " << at;
        }
        const std::size_t changeAt = c.structId == kDs1 ? 69 : c.structId == kDs3 ? 82 : 27;
        EXPECT_EQ(At<std::uint32_t>(sent, changeAt), c.change) << c.line;
    }
    // A type the record holds without a rate word refuses the rate.
    Put<BYTE>(kDs1, 77, 4);
    const char* line = "connection1.telecom.ds1.generator.errorrategenerationvalue=1x10e-3";
    EXPECT_TRUE(PlayOne(line).empty());
    EXPECT_EQ(Shown(), std::vector<std::string>{"wrong value for <<" + std::string(line) + ">>"});
}

} // namespace pdh_generator_handlers_test
