// The alarm and error injection handlers against the offline data layer: the alarm switches and
// their change bits, the burst and continuous errors and the rate word the type picks, refusals
// and the analyzer's resets.

#include "src/variables/core/HandlerIds.h"
#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace injection_handlers_test {

class InjectionHandlersTest : public family_fixture::FamilyFixture {
protected:
    std::vector<BYTE> Sent(const std::string& line) {
        const auto writes = PlayOne(line);
        EXPECT_EQ(writes.size(), 1u) << line << ::testing::PrintToString(Shown());
        if (writes.size() != 1) {
            return std::vector<BYTE>(169);
        }
        EXPECT_EQ(writes[0].member, "SetSonetOverheadInject") << line;
        EXPECT_EQ(writes[0].structId, 9) << line;
        EXPECT_TRUE(Shown().empty()) << line;
        return writes[0].bytes;
    }
};

TEST_F(InjectionHandlersTest, AlarmSwitchesWriteTheirByteAndBit) {
    const struct {
        const char* line;
        std::size_t at;
        BYTE value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.sonet.inject.alarm.section.los=on", 9, 1, 2},
        {"connection1.telecom.sonet.inject.alarm.section.los=off", 9, 0, 2},
        {"connection1.telecom.sdh.inject.alarm.regeneratorsection.oof=on", 8, 1, 1},
        {"connection1.telecom.sdh.inject.alarm.highorderpath.aulop=on", 11, 1, 8},
        {"connection1.telecom.sonet.inject.alarm.path.lop-p=on", 11, 1, 8},
        {"connection1.telecom.sdh.inject.alarm.multiplexsection.msrdi=on", 13, 1, 32},
        {"connection1.telecom.sonet.inject.alarm.line.rdi-l=on", 13, 1, 32},
        {"connection1.telecom.sonet.inject.alarm.path.lom=on", 20, 1, 4096},
        {"connection1.telecom.sonet.inject.alarm.vt15.lop=on", 23, 1, 0x8000},
        {"connection1.telecom.sdh.inject.alarm.loworderpath.lprfi=on", 29, 1, 0x200000},
    };
    for (const auto& c : cases) {
        Put<std::uint32_t>(9, 4, 0xFFFFFFFF); // replaced, not or-ed
        const auto bytes = Sent(c.line);
        EXPECT_EQ(bytes[c.at], c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), c.change) << c.line;
    }
}

TEST_F(InjectionHandlersTest, BurstAndContinuousErrors) {
    Put<BYTE>(9, 33, 6);
    Put<BYTE>(9, 34, 9);
    const struct {
        const char* line;
        std::size_t at;
        BYTE value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.sdh.inject.error.type=rsbip-24(b2)", 33, 2, 0},
        {"connection1.telecom.sonet.inject.error.type=linerei-l", 33, 3, 0},
        {"connection1.telecom.sonet.inject.error.amountoferror=20", 34, 20, 0},
        {"connection1.telecom.sdh.inject.error.continuous.type=hpb3(bip)", 35, 4, 0xC000000},
        {"connection1.telecom.sonet.inject.error.continuous.onoff=on", 36, 1, 0xC000000},
    };
    for (const auto& c : cases) {
        const auto bytes = Sent(c.line);
        EXPECT_EQ(bytes[c.at], c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), c.change) << c.line;
    }
    Put<BYTE>(9, 33, 6);
    Put<BYTE>(9, 34, 9);
    const auto send = Sent("connection1.telecom.sonet.inject.error.send=on");
    EXPECT_EQ(At<std::uint32_t>(send, 4), 0x3000000u);
    EXPECT_EQ(send[33], 6); // the burst as read
    EXPECT_EQ(send[34], 9);
}

TEST_F(InjectionHandlersTest, ContinuousRateGoesToTheWordOfTheType) {
    Put<BYTE>(9, 35, 4);
    Put<std::uint32_t>(9, 41 + 4 * 3, 0x77);
    auto bytes = Sent("connection1.telecom.sonet.inject.error.continuous.rate=1,5x10e-6");
    EXPECT_EQ(At<std::uint32_t>(bytes, 57), 0x01050006u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 4), 0xC000000u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 53), 0x77u); // the word of type 3 untouched
    bytes = Sent("connection1.telecom.sdh.inject.error.continuous.rate=continuous");
    EXPECT_EQ(At<std::uint32_t>(bytes, 57), 0x01058006u); // bit 15 only
    // A type with no rate word refuses the line.
    Put<BYTE>(9, 35, 16);
    EXPECT_TRUE(PlayOne("connection1.telecom.sonet.inject.error.continuous.rate=1x10e-3").empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wrong Value For <<connection1.telecom.sonet."
                                                 "inject.error.continuous.rate=1x10e-3>>"}));
}

TEST_F(InjectionHandlersTest, RefusedValuesSendNothing) {
    for (const char* line : {"connection1.telecom.sonet.inject.alarm.section.los=1",
                             "connection1.telecom.sdh.inject.alarm.highorderpath.auais=1",
                             "connection1.telecom.sonet.inject.error.amountoferror=21",
                             "connection1.telecom.sdh.inject.error.send=off",
                             "connection1.telecom.sonet.analyzer.historyreset=off"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"Wrong Value For <<" + std::string(line) + ">>"}));
    }
}

TEST_F(InjectionHandlersTest, AnalyzerResetsSendTheirCommandOnly) {
    auto writes = PlayOne("connection1.telecom.sonet.analyzer.historyreset=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "ResetSonetHistory");
    writes = PlayOne("connection1.telecom.sdh.analyzer.alarmreset=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "ResetSonetResults");
}

TEST_F(InjectionHandlersTest, UnservedSlotWordsItsOwnMessage) {
    EXPECT_EQ(CallDirect(handler_ids::kSonetInjectAlarmLineVariable, 4490,
                         "connection1.telecom.sonet.inject.alarm.line.x=on"),
              0);
    EXPECT_TRUE(written.empty());
    // The line handler looks the value up first: a direct entry has no list.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  "Wrong Value For <<connection1.telecom.sonet.inject.alarm.line.x=on>>"}));
}

} // namespace injection_handlers_test
