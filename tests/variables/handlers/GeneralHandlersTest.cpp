// The general handlers played against the offline data layer: what each line writes, read back
// from the data layer's write journal at the record's offsets, and the lines they refuse.

#include "platform/base/Clock.h"
#include "tests/variables/handlers/OfflineDataFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace general_handlers_test {

class GeneralHandlersTest : public offline_data_fixture::OfflineDataFixture {
protected:
    // The test-case waits (100 ms after a type, a second after a clear) pass a thousand times
    // faster.
    platform::ScopedClock fast{std::make_shared<platform::ScaledClock>(1000.0)};

    static std::uint32_t Word(const std::vector<BYTE>& bytes, std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    std::vector<std::string> Shown() const { return sink.Shown(); }
};

TEST_F(GeneralHandlersTest, TrafficGeneratorLinesSetTheTestType) {
    const struct {
        const char* line;
        std::size_t typeAt;
        std::uint32_t type;
    } cases[] = {
        {"connection1.telecom.ds3.trafficgenerator=m13-ds1", 4, 3},
        {"connection1.telecom.oc3.trafficgenerator=m13-ds1", 4, 9},
        {"connection1.telecom.sts-1.trafficgenerator=m13-ds1", 4, 5},
        {"connection2.telecom.oc12.trafficgenerator=m13-ds1", 21, 14},
        {"connection1.telecom.stm16.trafficgenerator=sdh-au4-stm16", 4, 136},
        {"connection2.telecom.stm0e.trafficgenerator=m13-ds1", 21, 76}, // the short STM-0e word
        {"connection1.telecom.e4.trafficgenerator=e34-e3", 4, 203},
    };
    for (const auto& c : cases) {
        written.clear();
        PlayLines(std::string(c.line) + "\n");
        const auto sets = WritesOf("SetTestCaseConfig");
        ASSERT_EQ(sets.size(), 1u) << c.line;
        EXPECT_EQ(sets[0].structId, 38);
        EXPECT_EQ(Word(sets[0].bytes, c.typeAt), c.type) << c.line;
        EXPECT_EQ(sets[0].bytes[c.typeAt + 12], 0) << c.line; // run flag cleared
    }
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

TEST_F(GeneralHandlersTest, TestCaseLinesRefusedOrIgnored) {
    PlayLines("connection3.telecom.ds3.trafficgenerator=m13-ds1\n"
              "connection1.telecom.stm4.trafficgenerator=ds1-vc12-au3-stm4\n"
              "connection2.telecom.stm0e.trafficgenerator=vc12-ds1\n"
              "connection2.telecom.e1.interface=anything\n");
    EXPECT_TRUE(WritesOf("SetTestCaseConfig").empty());
    EXPECT_EQ(
        Shown(),
        (std::vector<std::string>{
            "Wrong value for <<connection3.telecom.ds3.trafficgenerator=m13-ds1>>",
            "Wrong value for <<connection1.telecom.stm4.trafficgenerator=ds1-vc12-au3-stm4>>",
            "Wrong value for <<connection2.telecom.stm0e.trafficgenerator=ds1-vc12-stm0e>>"}));
}

TEST_F(GeneralHandlersTest, ClearStartStopAndTestName) {
    EXPECT_EQ(script_play_fixture::SharedDictionary()->FindSlot("zuduvevarov.telecom.clear"), 5115);
    Put<std::uint32_t>(38, 4, 15);
    PlayLines("connection1.telecom.clear=on\n"
              "zuduvevarov.telecom.startstop=start2\n"
              "connection2.telecom.testname=abcdefghijklmnopqrst\n"
              "connection2.telecom.testname=abcdefghijklmnopqrstu\n"
              "zuduvevarov.telecom.startstop=go\n");
    const auto clears = WritesOf("ClearTestCaseConfig");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(Word(clears[0].bytes, 4), 0u);
    const auto sets = WritesOf("SetTestCaseConfig");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].bytes[21 + 12], 1); // start2: Test 2 runs
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sets[1].bytes.data() + 77)),
              "abcdefghijklmnopqrst");
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "MACRO Player: Wrong value for << "
                           "connection2.telecom.testname=abcdefghijklmnopqrstu>>",
                           "MACRO Player: Wrong value for << zuduvevarov.telecom.startstop=go>>"}));
}

TEST_F(GeneralHandlersTest, TestTimersStoreWholeSeconds) {
    Put<std::uint64_t>(38, 4 + 4, 2500);
    Put<std::uint64_t>(38, 21 + 4, 61999);
    PlayLines("advancedfeature.sonetstatus.testtimer.test1=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 2);
    PlayLines("advancedfeature.sdhstatus.testtimer.test2=[r]\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 61);
    EXPECT_TRUE(written.empty());
}

TEST_F(GeneralHandlersTest, BitsConnectorFieldsAndTheirChangeBits) {
    const struct {
        const char* line;
        std::size_t at;
        BYTE value;
        std::uint32_t change;
    } cases[] = {
        {"internaltiming.interfaceconfiguration.rxinput=dsx-mon", 5, 2, 2},
        {"internaltiming.interfaceconfiguration.rxinput=monitor", 5, 2, 2},
        {"internaltiming.interfaceconfiguration.mode=2mhz(trig)", 13, 2, 32},
        {"internaltiming.interfaceconfiguration.framing=pcm31crc-4", 7, 6, 4},
        {"internaltiming.interfaceconfiguration.linecoding=hdb3", 6, 2, 8},
        {"internaltiming.interfaceconfiguration.physicalloopthrough=off", 4, 1, 1},
        {"internaltiming.interfaceconfiguration.clockdropreference=ext.clock", 8, 1, 16},
    };
    for (const auto& c : cases) {
        written.clear();
        PlayLines(std::string(c.line) + "\n");
        const auto sets = WritesOf("SetBitsConnectorConfig");
        ASSERT_EQ(sets.size(), 1u) << c.line;
        EXPECT_EQ(sets[0].bytes[c.at], c.value) << c.line;
        EXPECT_EQ(Word(sets[0].bytes, 9), c.change) << c.line;
    }
    written.clear();
    PlayLines("internaltiming.interfaceconfiguration.default=on\n");
    EXPECT_EQ(WritesOf("RestoreDefaultBitsConnectorConfig").size(), 1u);
    EXPECT_TRUE(WritesOf("SetBitsConnectorConfig").empty());
}

TEST_F(GeneralHandlersTest, RoundTripDelayAndLoggerLines) {
    PlayLines("connection2.telecom.roundtripdelay.enable=on\n"
              "connection1.telecom.roundtripdelay.resetstats=on\n"
              "zuduvevarov.telecom.roundtripdelay.mode=manual\n"
              "logger.connect2=on\n");
    const auto sets = WritesOf("SetRoundTripDelayConfig");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Word(sets[0].bytes, 18), 1u); // analyzer of Test 2
    EXPECT_EQ(sets[0].bytes[22], 1);
    EXPECT_EQ(Word(sets[0].bytes, 14), 2u);
    EXPECT_EQ(Word(sets[1].bytes, 18), 0u);
    EXPECT_EQ(sets[1].bytes[29], 1);
    EXPECT_EQ(Word(sets[1].bytes, 14), 16u);
    const auto loggers = WritesOf("SetLoggerConfig");
    ASSERT_EQ(loggers.size(), 1u);
    EXPECT_EQ(Word(loggers[0].bytes, 12), 1u);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"MACRO Player: Wrong value for << "
                                        "zuduvevarov.telecom.roundtripdelay.modemanual>>"}));
}

TEST_F(GeneralHandlersTest, OptionFilesAndTheSaveTime) {
    environment.wallClock = [] {
        // 2040-01-01: past the 32-bit second count.
        return std::chrono::system_clock::time_point(std::chrono::seconds(2208988800LL));
    };
    PlayLines("option.savefile=userconfig\noption.loadfile=factory\noption.loadfile=user#7\n"
              "option.savefile=user#8\n");
    const auto sets = WritesOf("SetUserProfileInfo");
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(Word(sets[0].bytes, 6), 16u);
    EXPECT_EQ(Word(sets[0].bytes, 19), 0u);
    std::int64_t time = 0;
    std::memcpy(&time, sets[0].bytes.data() + 23, 8);
    EXPECT_EQ(time, 2208988800LL);
    EXPECT_EQ(Word(sets[1].bytes, 6), 8u);
    EXPECT_EQ(static_cast<std::int32_t>(Word(sets[1].bytes, 19)), -2);
    // A name outside the list goes as configuration index -1, unchecked, and the line succeeds.
    EXPECT_EQ(Word(sets[2].bytes, 6), 8u);
    EXPECT_EQ(static_cast<std::int32_t>(Word(sets[2].bytes, 19)), -1);
    EXPECT_EQ(Word(sets[3].bytes, 6), 16u);
    EXPECT_EQ(static_cast<std::int32_t>(Word(sets[3].bytes, 19)), -1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GeneralHandlersTest, FacilityDataLinkLines) {
    PlayLines("fdl.prmframe.setautomaticprm=on\n"
              "fdl.prmframe.send=singlesend\n"
              "fdl.prmframe.add=\n"
              "fdl.bitorientedesf.send=on\n"
              "fdl.bitorientedesf.message=stratum1traceable\n"
              "fdl.analyzer.resetcurrent=on\n"
              "fdl.analyzer.status.frame.g1.count=nosuch\n");
    const auto prm = WritesOf("SetPRMSetting");
    ASSERT_EQ(prm.size(), 1u);
    EXPECT_EQ(prm[0].bytes[6], 1);
    EXPECT_EQ(prm[0].bytes[10], 1);
    std::uint16_t mask = 0;
    std::memcpy(&mask, prm[0].bytes.data() + 4, 2);
    EXPECT_EQ(mask, 21);
    const auto send = WritesOf("SetSendPRMInfo");
    ASSERT_EQ(send.size(), 1u);
    EXPECT_EQ(send[0].bytes[6], 0);
    EXPECT_EQ(send[0].bytes[7], 1);
    const auto bom = WritesOf("SetLastBOMSent");
    ASSERT_EQ(bom.size(), 1u);
    EXPECT_EQ(bom[0].bytes[4], 2);
    EXPECT_EQ(WritesOf("RequestPRMInfo").size(), 1u);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Wrong value for <<fdl.prmframe.add=>>",
                                        "Wrong value for <<fdl.bitorientedesf.send=on>>"}));
}

TEST_F(GeneralHandlersTest, FdlStatusReadsItsStatusId) {
    Put<std::uint32_t>(103, 12, 321); // the G1 frame count of the PRM information
    PlayLines("fdl.analyzer.status.frame.g1.count=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 321);
}

} // namespace general_handlers_test
