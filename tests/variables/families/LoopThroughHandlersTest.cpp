// The individual loop-through handlers against the offline data layer: each variable's bit of its
// level's mask, set for "off" and cleared for "on", the other channels untouched; single-channel
// bytes; values outside the list; the channels no mask holds.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loop_through_handlers_test {

class LoopThroughHandlersTest : public family_fixture::FamilyFixture {};

TEST_F(LoopThroughHandlersTest, EachVariableItsOwnBit) {
    const struct {
        const char* line;
        WORD structId;
        std::size_t at;
        std::size_t width;
        std::uint64_t before;
        std::uint64_t after;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.stm16.au3muxconfiguration.individuallevelloopthrough33=off", 99, 17,
         4, 0x10, 0x11, 32},
        {"connection1.telecom.stm16.au3muxconfiguration.individuallevelloopthrough33=on", 99, 17, 4,
         0x11, 0x10, 32},
        {"connection1.telecom.vc12.muxinterfaceconfiguration.individuallevelloopthrough21=off", 92,
         13, 4, 0, 1u << 20, 8},
        {"connection1.telecom.vc12.muxinterfaceconfiguration.individuallevelloopthrough1=on", 92,
         13, 4, 0xF, 0xE, 8},
        {"connection1.telecom.oc48.muxinterfaceconfiguration.sts1.individuallevelloopthrough40=off",
         34, 9, 8, 1, 1 | (std::uint64_t{1} << 39), 8},
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts3c.individuallevelloopthrough10="
         "off",
         35, 34, 1, 0x80, 0x82, 8},
        {"connection1.telecom.stm1e.au3muxconfiguration.individuallevelloopthrough2=off", 95, 13, 4,
         0, 2, 32},
        {"connection1.telecom.stm1.au3muxconfiguration.individuallevelloopthrough2=off", 95, 13, 4,
         0, 2, 32},
        {"connection1.telecom.stm1.au4muxconfiguration.modeau41c.individuallevelloopthrough1=off",
         94, 61, 4, 0, 1, 32},
        {"connection1.telecom.oc12.muxinterfaceconfiguration.sts12c.individuallevelloopthrough1="
         "off",
         33, 12, 1, 0, 1, 8},
        {"connection1.telecom.m13.muxinterfaceconfiguration.individualds1levelloopthrough28=off",
         36, 12, 4, 0, 1u << 27, 8},
        {"connection1.telecom.e34.muxinterfaceconfiguration.individuallevelloopthrough4=off", 190,
         11, 4, 0, 8, 4},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> start(8, 0);
        std::memcpy(start.data(), &c.before, 8);
        for (std::size_t i = 0; i < c.width; ++i) {
            Put<BYTE>(c.structId, c.at + i, start[i]);
        }
        const auto bytes = SentRecord(c.line, c.structId);
        std::uint64_t after = 0;
        std::memcpy(&after, bytes.data() + c.at, c.width);
        EXPECT_EQ(after, c.after) << c.line;
        const std::uint32_t change = c.change > 8 || c.structId == 190 || c.structId == 78
                                         ? At<std::uint32_t>(bytes, 4)
                                         : bytes[4];
        EXPECT_EQ(change, c.change) << c.line;
    }
}

TEST_F(LoopThroughHandlersTest, ValuesOutsideTheList) {
    // SDH levels refuse; the others send the record with the changed-field code alone.
    const std::string sdh =
        "connection1.telecom.stm4.au3muxconfiguration.individuallevelloopthrough1=1";
    EXPECT_TRUE(PlayOne(sdh).empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wrong value for " + sdh + ">>"}));
    Put<std::uint32_t>(92, 13, 0x5);
    const auto bytes = SentRecord(
        "connection1.telecom.vc12.muxinterfaceconfiguration.individuallevelloopthrough1=1", 92);
    EXPECT_EQ(At<std::uint32_t>(bytes, 13), 0x5u);
    EXPECT_EQ(bytes[4], 8);
}

TEST_F(LoopThroughHandlersTest, ChannelsNoMaskHoldsAreRefused) {
    for (const char* line :
         {"connection1.telecom.oc192.muxinterfaceconfiguration.sts1.individuallevelloopthrough5="
          "off",
          "connection1.telecom.oc192.muxinterfaceconfiguration.sts3c.individuallevelloopthrough17="
          "off",
          "connection1.telecom.oc192.muxinterfaceconfiguration.sts12c.individuallevelloopthrough9="
          "on"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"wrong value for " + std::string(line) + ">>"}));
    }
    // The last channel each mask holds still works.
    const auto bytes = SentRecord("connection1.telecom.oc192.muxinterfaceconfiguration.sts12c."
                                  "individuallevelloopthrough8=off",
                                  35);
    EXPECT_EQ(bytes[35] & 0x80, 0x80);
}

} // namespace loop_through_handlers_test
