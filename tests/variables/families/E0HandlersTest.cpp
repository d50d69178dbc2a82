// The E0 handlers against the offline data layer: the generator's channels and settings, the
// items that edit the E1 generator record, the suppressed-zero channel choice, the signalling
// bits, the analyzer and the test-pattern analyzer's channels.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e0_handlers_test {

constexpr WORD kE0Generator = 82;
constexpr WORD kE0Analyser = 83;
constexpr WORD kE0Signaling = 85;
constexpr WORD kE1Generator = 72;

class E0HandlersTest : public family_fixture::FamilyFixture {
protected:
    // The record of `structId` among the line's writes; empty when it sent none.
    std::vector<BYTE> Sent(const std::string& line, WORD structId) {
        const auto writes = PlayOne(line);
        EXPECT_TRUE(Shown().empty()) << line << ::testing::PrintToString(Shown());
        for (const auto& w : writes) {
            if (w.structId == structId) {
                return w.bytes;
            }
        }
        ADD_FAILURE() << line << ": no record " << structId;
        return std::vector<BYTE>(512);
    }
};

TEST_F(E0HandlersTest, GeneratorItems) {
    const std::string g = "connection1.telecom.e0.generator.";
    const struct {
        std::string line;
        WORD structId;
        std::size_t at;
        std::uint8_t width;
        std::uint32_t value;
        std::size_t changeAt;
        std::uint32_t change;
    } cases[] = {
        {g + "idle=ff", kE0Generator, 73, 1, 255, 4, 8},
        {g + "tone=1013,8hz", kE0Generator, 74, 1, 3, 4, 16},
        {g + "setalltone=on", kE0Generator, 8, 1, 2, 4, 1},
        {g + "setalltone=on", kE0Generator, 39, 1, 2, 4, 1},
        {g + "e0mode=56k", kE0Generator, 40, 1, 1, 4, 2},
        {g + "testpattern=qrss", kE1Generator, 6, 1, 11, 81, 4},
        {g + "inverttestpattern=on", kE1Generator, 53, 1, 1, 81, 32},
        {g + "amountoferrors=300", kE1Generator, 56, 1, 44, 81, 256},
        {g + "userpatternhexadecimal=abcd", kE1Generator, 9 + 4 * 3, 4, 0xABCD, 81, 8},
        {g + "userpatternbinary=101", kE1Generator, 9 + 4 * 3, 4, 5, 81, 8},
        {g + "userpattern=7", kE1Generator, 49, 4, 6, 81, 8},
        {g + "fractionale1.channel5=loop", kE0Generator, 13, 1, 3, 4, 1},
        {g + "fractionale1.channel31=linein", kE0Generator, 39, 1, 4, 4, 1},
        {"connection1.telecom.e0.analyzer.testpattern=1010", kE1Generator, 6, 1, 8, 81, 4},
        {"connection1.telecom.e0.analyzer.drop.dropnumber=32", kE0Analyser, 8, 1, 32, 4, 1},
        {"connection1.telecom.e0.analyzer.drop.volume=50", kE0Analyser, 9, 1, 97, 4, 2},
        {"connection1.telecom.e0.analyzer.drop.volume=1", kE0Analyser, 9, 1, 2, 4, 2},
        {"connection1.telecom.e0.analyzer.drop.volume=0", kE0Analyser, 9, 1, 0, 4, 2},
        {"connection1.telecom.e0.analyzer.drop.volume=100", kE0Analyser, 9, 1, 194, 4, 2},
        {"connection1.telecom.e0.analyzer.drop.speaker=on", kE0Analyser, 10, 1, 1, 4, 4},
        {"connection1.telecom.e0.analyzer.receivelive=on", kE1Generator, 8, 1, 1, 81, 32768},
        {"connection1.telecom.e0.analyzer.inverttestpatternrx=on", kE1Generator, 94, 1, 1, 81,
         262143},
    };
    for (const auto& c : cases) {
        Put<std::uint32_t>(kE1Generator, 49, 3);
        const auto bytes = Sent(c.line, c.structId);
        const std::uint32_t field = FieldAt(bytes, c.at, c.width);
        EXPECT_EQ(field, c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, c.changeAt), c.change) << c.line;
    }
}

TEST_F(E0HandlersTest, RefusedLinesSendNothing) {
    const std::string g = "connection1.telecom.e0.generator.";
    for (const std::string& line : {
             g + "idle=100",
             g + "userpatternhexadecimal=ffffffff",
             g + "tone=440hz",
             g + "fractionale1.channel[variable]=idle",
             g + "supressedzero.value=maybe",
             std::string("connection1.telecom.e0.transmitsignaling.statesonoff3=2"),
             std::string("connection1.telecom.e0.analyzer.drop.dropnumber=33"),
         }) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Wrong value for <<" + line + ">>"}));
    }
}

TEST_F(E0HandlersTest, TheAnalyzerChannelLines) {
    // Channel[variable] without its macro variable writes no channel and still goes out.
    const std::string analyzer = "connection1.telecom.e0.analyzer.testpatternanalyzer.";
    auto writes = PlayOne(analyzer + "channel[variable]=on");
    ASSERT_EQ(writes.size(), 1u) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(writes[0].structId, kE0Analyser);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 8u);
    std::vector<BYTE> cached(writes[0].bytes.size());
    offline.ReadCache(kE0Analyser, 0, cached.data(), static_cast<DWORD>(cached.size()));
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(writes[0].bytes[11 + i], cached[11 + i]) << i;
    }
    // A numbered line names its own channel, whatever macro variable's name the line holds.
    const auto dictionary = fixture_registrations::FamilyDictionary();
    CStringToStringDictionary store;
    CMacroValue five;
    five.SetInt32(5);
    store.Set("e0", five);
    CFunctionCaller context(&layer, nullptr);
    context.m_pMessages = &sink;
    context.m_pStringToStringDictionary = &store;
    written.clear();
    const std::string line = analyzer + "channel3=on";
    ASSERT_EQ(dictionary->GetHandler(5549)(context, line, *dictionary->GetEntry(5549)), 1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].bytes[11 + 3], 1);
    EXPECT_EQ(written[0].bytes[11 + 5], cached[11 + 5]);
}

TEST_F(E0HandlersTest, MacroVariableChannelsStayInTheTable) {
    // The "[variable]" entries take their channel from the macro variable of that name.
    const std::string define = "advancedfeature.variabledefine=variable\n";
    const struct {
        const char* value;
        const char* line;
        WORD structId;
        std::size_t at;
        BYTE written;
    } cases[] = {
        {"7", "connection1.telecom.e0.analyzer.testpatternanalyzer.channel[variable]=on",
         kE0Analyser, 11 + 7, 1},
        {"0", "connection1.telecom.e0.generator.fractionale1.channel[variable]=tone", kE0Generator,
         8, 2},
        {"31", "connection1.telecom.e0.generator.fractionale1.channel[variable]=loop", kE0Generator,
         8 + 31, 3},
        {"32", "connection1.telecom.e0.analyzer.testpatternanalyzer.channel[variable]=on", 0, 0, 0},
        {"-1", "connection1.telecom.e0.generator.fractionale1.channel[variable]=idle", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto writes =
            PlayOne(define + "advancedfeature.[variable].setvalue=" + c.value + "\n" + c.line);
        if (c.structId == 0) {
            EXPECT_TRUE(writes.empty()) << c.value;
            continue;
        }
        ASSERT_EQ(writes.size(), 1u) << c.value << ::testing::PrintToString(Shown());
        EXPECT_EQ(writes[0].structId, c.structId);
        EXPECT_EQ(writes[0].bytes[c.at], c.written) << c.value;
    }
}

TEST_F(E0HandlersTest, SuppressedZeroFollowsTheLastChannelChoice) {
    const std::string s = "connection1.telecom.e0.generator.supressedzero.";
    // No choice yet: channel 1.
    auto writes = PlayOne(s + "value=jammedbit8");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes[41], 1);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 4u);
    writes = PlayOne(s + "selectchannel=all\n" + s + "value=jammedbit8");
    ASSERT_EQ(writes.size(), 2u);
    for (std::size_t i = 41; i <= 72; ++i) {
        EXPECT_EQ(writes[1].bytes[i], 1) << i;
    }
    Put<BYTE>(kE0Generator, 72, 0);
    writes = PlayOne(s + "selectchannel=32\n" + s + "value=jammedbit8");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].bytes[72], 1);
}

TEST_F(E0HandlersTest, Signaling) {
    const std::string t = "connection1.telecom.e0.transmitsignaling.";
    auto bytes = Sent(t + "statesvalue5=1010", kE0Signaling);
    EXPECT_EQ(bytes[8], 10);
    Put<BYTE>(kE0Signaling, 8, 3);
    bytes = Sent(t + "statesvalue5=10000", kE0Signaling); // 16: nothing written, still sent
    EXPECT_EQ(bytes[8], 3);
    bytes = Sent(t + "statesonoff31=on", kE0Signaling);
    EXPECT_EQ(bytes[66], 1);
    bytes = Sent(t + "enableall=on", kE0Signaling);
    for (std::size_t i = 36; i < 68; ++i) {
        EXPECT_EQ(bytes[i], 1) << i;
    }
}

TEST_F(E0HandlersTest, AnalyzerFollowsTheGeneratorAndCommandsSendNoRecord) {
    const auto set = PlayOne("connection1.telecom.e0.generator.setallidle=on");
    ASSERT_EQ(set.size(), 2u);
    Put<BYTE>(kE0Generator, 8 + 4, 0); // channel 4 carries the pattern again
    auto bytes = Sent("connection1.telecom.e0.analyzer.testpatternanalyzer.syncwithgenerator=on",
                      kE0Analyser);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(bytes[11 + i], i == 4 ? 1 : 0) << i;
    }
    EXPECT_EQ(At<std::uint32_t>(bytes, 4), 8u);
    auto writes = PlayOne("connection1.telecom.e0.analyzer.historyreset=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "ResetE1History");
    writes = PlayOne("connection1.telecom.e0.generator.default=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "RestoreDefaultE0GeneratorConfig");
}

} // namespace e0_handlers_test
