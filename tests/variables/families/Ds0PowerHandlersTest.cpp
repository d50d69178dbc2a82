// The DS0 and power-screen handlers against the offline data layer: channel tables, the two
// records some lines send, the selected channel of the play, macro-variable channels, the speaker
// volume's scaling, the transmit pattern shared by every interface, and the refusals.

#include "tests/variables/families/PdhFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ds0_power_handlers_test {

constexpr WORD kDs1 = 1;
constexpr WORD kDs0Generator = 12;
constexpr WORD kDs0Analyser = 13;
constexpr WORD kDigitizer = 60;

class Ds0PowerHandlersTest : public pdh_fixture::PdhFixture {
protected:
    // The bytes of the one write of `member` in the last line's journal.
    std::vector<BYTE> SentBy(const std::string& member) {
        const auto writes = WritesOf(member);
        EXPECT_EQ(writes.size(), 1u) << member;
        return writes.empty() ? std::vector<BYTE>(128) : writes[0].bytes;
    }
};

TEST_F(Ds0PowerHandlersTest, TransmitSignalingStatesAndSwitches) {
    const struct {
        const char* line;
        bool sent;
        std::size_t offset;
        BYTE value;
    } cases[] = {
        {"connection1.telecom.ds0.transmitsignaling.statesvalue3=1111", true, 6, 15},
        {"connection1.telecom.ds0.transmitsignaling.statesvalue24=2", true, 27, 0},
        {"connection1.telecom.ds0.transmitsignaling.statesvalue1=10000", false, 0, 0},
        {"connection1.telecom.ds0.transmitsignaling.statesonoff2=on", true, 29, 1},
    };
    for (const auto& c : cases) {
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), c.sent ? 1u : 0u) << c.line;
        if (c.sent) {
            EXPECT_EQ(writes[0].bytes[c.offset], c.value) << c.line;
        } else {
            EXPECT_EQ(Shown(),
                      std::vector<std::string>{"Wrong value for <<" + std::string(c.line) + ">>"});
        }
    }
    auto writes = PlayOne("connection1.telecom.ds0.transmitsignaling.enableall=on");
    ASSERT_EQ(writes.size(), 1u);
    for (std::size_t i = 28; i < 52; ++i) {
        EXPECT_EQ(writes[0].bytes[i], 1) << i;
    }
    // UpdateTx sends the record as it is.
    const auto before = writes[0].bytes;
    writes = PlayOne("connection1.telecom.ds0.transmitsignaling.updatetx=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes, before);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Ds0PowerHandlersTest, SuppressedZeroFollowsTheSelectedChannel) {
    auto writes = PlayOne("connection1.telecom.ds0.generator.supressedzero.value=bell");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes[33], 3); // channel 1 before any choice
    EXPECT_EQ(writes[0].bytes[34], 0);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 4u);
    writes = PlayOne("connection1.telecom.ds0.generator.supressedzero.selectchannel=all\n"
                     "connection1.telecom.ds0.generator.supressedzero.value=gte");
    ASSERT_EQ(writes.size(), 2u);
    for (std::size_t i = 33; i < 57; ++i) {
        EXPECT_EQ(writes[1].bytes[i], 2) << i;
    }
    writes = PlayOne("connection1.telecom.ds0.generator.supressedzero.selectchannel=7\n"
                     "connection1.telecom.ds0.generator.supressedzero.value=jammedbit8");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].bytes[39], 1);
    EXPECT_EQ(writes[1].bytes[38], 2);
}

TEST_F(Ds0PowerHandlersTest, FractionalT1ChannelsByNumberOrMacroVariable) {
    const struct {
        const char* lines;
        bool sent;
        std::size_t channel;
        BYTE content;
    } cases[] = {
        {"connection1.telecom.ds0.generator.fractionalt1.channel5=tone", true, 4, 2},
        {"advancedfeature.[r].setvalue=23\n"
         "connection1.telecom.ds0.generator.fractionalt1.channel[r]=loop",
         true, 23, 3},
        {"advancedfeature.[r].setvalue=24\n"
         "connection1.telecom.ds0.generator.fractionalt1.channel[r]=loop",
         false, 0, 0},
        {"advancedfeature.[r].setvalue=-1\n"
         "connection1.telecom.ds0.generator.fractionalt1.channel[r]=loop",
         false, 0, 0},
        {"connection1.telecom.ds0.generator.fractionalt1.channel[variable]=idle", false, 0, 0},
        {"connection1.telecom.ds0.generator.fractionalt1.channel3=noise", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto writes = PlayOne(c.lines);
        ASSERT_EQ(writes.size(), c.sent ? 1u : 0u) << c.lines;
        if (c.sent) {
            EXPECT_EQ(writes[0].structId, kDs0Generator);
            EXPECT_EQ(writes[0].bytes[8 + c.channel], c.content) << c.lines;
            EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 1u) << c.lines;
        } else {
            ASSERT_EQ(Shown().size(), 1u) << c.lines;
            EXPECT_EQ(Shown()[0].rfind("Wrong value for <<", 0), 0u) << c.lines;
        }
    }
}

TEST_F(Ds0PowerHandlersTest, FractionalT1WithoutThePlaysVariablesIsRefused) {
    // A context without a variable store cannot tell which channel a line names.
    EXPECT_EQ(Call(314, "connection1.telecom.ds0.generator.fractionalt1.channel6=tone"), 0);
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(CallShown().size(), 1u);
    EXPECT_EQ(CallShown()[0], "Wrong value for <<connection1.telecom.ds0.generator."
                              "fractionalt1.channel6=tone>>");
}

TEST_F(Ds0PowerHandlersTest, GeneratorSettingsSendBothRecords) {
    const struct {
        const char* line;
        WORD changed;
        std::size_t offset;
        BYTE value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.ds0.generator.setalltone=on", kDs0Generator, 20, 2, 1},
        {"connection1.telecom.ds0.generator.idle=7f", kDs0Generator, 57, 0x7F, 8},
        {"connection1.telecom.ds0.generator.amountoferrors=3", kDs1, 56, 3, 256},
        {"connection1.telecom.ds0.generator.inverttestpattern=on", kDs1, 53, 1, 32},
    };
    for (const auto& c : cases) {
        const auto ds1Before = Cached(kDs1, 94);
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 2u) << c.line;
        EXPECT_EQ(writes[0].structId, kDs0Generator) << c.line;
        EXPECT_EQ(writes[1].structId, kDs1) << c.line;
        const auto& changed = writes[c.changed == kDs1 ? 1 : 0].bytes;
        EXPECT_EQ(changed[c.offset], c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(changed, c.changed == kDs1 ? 69 : 4), c.change) << c.line;
        if (c.changed == kDs0Generator) {
            EXPECT_EQ(std::vector<BYTE>(writes[1].bytes.begin() + 4, writes[1].bytes.end()),
                      std::vector<BYTE>(ds1Before.begin() + 4, ds1Before.end()))
                << c.line << ": the DS1 record goes as read";
        }
    }
    // SetAllTone fills the 24 contents; the amount of errors from status word 1 on "[variable]".
    auto writes = PlayOne("connection1.telecom.ds0.generator.setalltone=on");
    for (std::size_t i = 8; i < 32; ++i) {
        EXPECT_EQ(writes[0].bytes[i], 2) << i;
    }
    writes = PlayOne("connection1.telecom.ds0.generator.amountoferrors=[variable]");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].bytes[56], 0); // status word 1 of a new play
    for (const char* line : {"connection1.telecom.ds0.generator.idle=100",
                             "connection1.telecom.ds0.generator.amountoferrors=6"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
    }
    writes = PlayOne("connection1.telecom.ds0.generator.default=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "RestoreDefaultDS0GeneratorConfig");
}

TEST_F(Ds0PowerHandlersTest, DropVolumeScalesToTheSpeakersRange) {
    const struct {
        const char* percent;
        BYTE level;
    } cases[] = {{"100", 194}, {"50", 97}, {"25", 48}, {"75", 145}, {"1", 2}, {"0", 0}};
    for (const auto& c : cases) {
        const auto writes =
            PlayOne(std::string("connection1.telecom.ds0.analyzer.drop.volume=") + c.percent);
        ASSERT_EQ(writes.size(), 2u) << c.percent;
        EXPECT_EQ(writes[0].structId, kDs0Analyser);
        EXPECT_EQ(writes[0].bytes[9], c.level) << c.percent;
        EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 2u) << c.percent;
    }
}

TEST_F(Ds0PowerHandlersTest, AnalyzerResetsAndTestPatternChannels) {
    auto writes = PlayOne("connection1.telecom.ds0.analyzer.historyreset=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "ResetDS1History");
    EXPECT_TRUE(PlayOne("connection1.telecom.ds0.analyzer.alarmreset=off").empty());
    // Generator channels 1 to 12 on the test pattern, 13 to 24 idle.
    for (int ch = 1; ch <= 24; ++ch) {
        Put<BYTE>(kDs0Generator, 7 + static_cast<std::size_t>(ch), ch <= 12 ? 0 : 1);
    }
    writes = PlayOne("connection1.telecom.ds0.analyzer.testpatternanalyzer.syncwithgenerator=on");
    ASSERT_EQ(writes.size(), 1u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(writes[0].bytes[11 + i], i < 12 ? 1 : 0) << i;
    }
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 8u);
    writes = PlayOne("advancedfeature.[r].setvalue=5\n"
                     "connection1.telecom.ds0.analyzer.testpatternanalyzer.channel[r]=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes[16], 1);
    // Without a macro variable naming its channel the line writes no channel and still goes out.
    const std::vector<BYTE> before = writes[0].bytes;
    writes = PlayOne("connection1.telecom.ds0.analyzer.testpatternanalyzer.channel[variable]=off");
    ASSERT_EQ(writes.size(), 1u) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 4), 8u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(writes[0].bytes[11 + i], before[11 + i]) << i;
    }
}

TEST_F(Ds0PowerHandlersTest, WithoutADataLayerTwoMessagesFollow) {
    EXPECT_EQ(Call(304, "connection1.telecom.ds0.transmitsignaling.enableall=on", false, false), 0);
    const auto shown = CallShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Pointer to UpdateStructData is NULL or Invalid");
    EXPECT_EQ(shown[1].rfind("Wrong value for <<", 0), 0u);
}

TEST_F(Ds0PowerHandlersTest, PowerModesAndResets) {
    const struct {
        const char* line;
        WORD structId;
        BYTE mode;
    } cases[] = {
        {"connection1.telecom.e3.power.mode=monitor", 71, 1},
        {"connection2.telecom.e3.power.mode=monitor", 71, 1},
        {"connection1.telecom.e1.power.mode=term", 75, 0},
        {"connection1.telecom.ds1.power.mode=dsx1-mon", 57, 1},
        {"connection1.telecom.ds3.power.mode=dsx3-mon", 58, 1},
        {"connection1.telecom.sts-1.power.powermode=stsx1-mon", 59, 1},
        {"connection1.telecom.stm0e.power.powermode=stsx1-mon", 208, 1},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, c.structId);
        EXPECT_EQ(bytes[28], c.mode) << c.line;
    }
    for (const char* value : {"on", "anything"}) {
        EXPECT_EQ(Call(806, std::string("connection1.telecom.ds3.power.reset=") + value), 1);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].member, "ResetDS3SignalAnalyserResults");
        EXPECT_TRUE(CallShown().empty()) << "no echo";
    }
    const struct {
        const char* line;
        const char* prefix;
    } refused[] = {
        {"connection1.telecom.ds3.power.mode=term", "wrong value for  <<"},
        {"connection1.telecom.e3.power.mode=dsx3", "wrong value for <<"},
        {"connection1.telecom.stm0e.power.powermode=term", "wrong value for <<"},
        {"connection1.telecom.e1.power.txpattern=sine", "wrong value for <<"},
    };
    for (const auto& c : refused) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), std::vector<std::string>{c.prefix + std::string(c.line) + ">>"});
    }
}

TEST_F(Ds0PowerHandlersTest, EveryTransmitPatternSendsTheDigitizerThenTheDs1Analyser) {
    const struct {
        const char* line;
        BYTE pattern;
    } cases[] = {
        {"connection1.telecom.ds1.power.txpattern=power1111", 1},
        {"connection1.telecom.ds3.power.txpattern=power1111", 1},
        {"connection1.telecom.sts-1.power.txpattern=power1111", 1},
        {"connection1.telecom.e1.power.txpattern=power1111", 1},
        {"connection1.telecom.e3.power.txpattern=power1111", 1},
        {"connection1.telecom.stm0e.power.txpattern=pulsemask1010", 0},
    };
    for (const auto& c : cases) {
        Put<BYTE>(kDigitizer, 16, 7);
        const auto analyser = Cached(57, 39);
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 2u) << c.line;
        EXPECT_EQ(writes[0].structId, kDigitizer) << c.line;
        EXPECT_EQ(writes[0].bytes[16], c.pattern) << c.line;
        EXPECT_EQ(writes[1].structId, 57) << c.line;
        EXPECT_EQ(std::vector<BYTE>(writes[1].bytes.begin() + 4, writes[1].bytes.end()),
                  std::vector<BYTE>(analyser.begin() + 4, analyser.end()))
            << c.line;
    }
    // Echo between the two sends.
    ASSERT_EQ(Call(904, "connection1.telecom.sts-1.power.txpattern=power1111"), 1);
    ASSERT_EQ(shownAtWrite.size(), 2u);
    EXPECT_EQ(shownAtWrite[1] - shownAtWrite[0], 1u);
    // Under both of its names.
    const auto dictionary = fixture_registrations::FamilyDictionary();
    EXPECT_EQ(dictionary->GetHandler(5811), dictionary->GetHandler(450));
}

} // namespace ds0_power_handlers_test
