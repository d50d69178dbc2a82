// The disruption-time handlers against the offline data layer: the criterion and the on/off
// switch in the record of the test the line names, the short pattern forms, and the refused
// values with their prefixes.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace disruption_handlers_test {

class DisruptionHandlersTest : public family_fixture::FamilyFixture {};

TEST_F(DisruptionHandlersTest, CriterionAndSwitchInTheNamedTestsRecord) {
    const struct {
        const char* line;
        WORD structId;
        std::size_t at;
        std::uint8_t width;
        std::uint32_t value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.oc48.disruptiontime.criteria=sonetpattern", 209, 11, 4, 17, 2},
        {"connection2.telecom.stm1.disruptiontime.onoff=on", 211, 10, 1, 1, 1},
        {"connection2.telecom.stm1.disruptiontime.onoff=off", 211, 10, 1, 0, 1},
        {"connection1.telecom.ds3.disruptiontime.criteria=ds3patternloss", 209, 11, 4, 6, 2},
        {"connection1.telecom.ds3.disruptiontime.criteria=ds3pattern", 209, 11, 4, 6, 2},
        {"connection1.telecom.stm64.disruptiontime.criteria=sdhpattern", 209, 11, 4, 18, 2},
        {"connection1.telecom.stm16.disruponettiontime.criteria=ms-ais", 209, 11, 4, 12, 2},
        {"connection2.telecom.stm0e.disruptiontime.criteria=au-ais", 211, 11, 4, 14, 2},
        {"connection1.telecom.e3.disruptiontime.criteria=e3ais", 209, 11, 4, 7, 2},
        {"connection1.telecom.sts-1.disruptiontime.criteria=ais-p", 209, 11, 4, 13, 2},
        {"connection1.telecom.oc192.disruptiontime.onoff=on", 209, 10, 1, 1, 1},
        {"connection1.telecom.oc3.disruptiontime.criteria=ais-l", 209, 11, 4, 11, 2},
        {"connection1.telecom.oc12.disruptiontime.onoff=off", 209, 10, 1, 0, 1},
        {"connection1.telecom.stm4.disruptiontime.criteria=e3patternloss", 209, 11, 4, 8, 2},
    };
    for (const auto& c : cases) {
        Put<std::uint32_t>(c.structId, 15, 0x12345678u);
        Put<std::uint32_t>(c.structId, 23, 0x9ABCDEF0u);
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 1u) << c.line << ::testing::PrintToString(Shown());
        EXPECT_EQ(writes[0].member, "SetSDTConfig");
        EXPECT_EQ(writes[0].structId, c.structId) << c.line;
        const auto& bytes = writes[0].bytes;
        const std::uint32_t field =
            c.width == 4 ? At<std::uint32_t>(bytes, c.at) : At<std::uint8_t>(bytes, c.at);
        EXPECT_EQ(field, c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 6), c.change) << c.line;
        // The target's settings go back as read.
        EXPECT_EQ(At<std::uint32_t>(bytes, 15), 0x12345678u) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 23), 0x9ABCDEF0u) << c.line;
    }
}

TEST_F(DisruptionHandlersTest, RefusedValuesSendNothing) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"connection1.telecom.oc48.disruptiontime.criteria=pattern",
         "wrong value for  <<connection1.telecom.oc48.disruptiontime.criteria=patternloss>>"},
        {"connection1.telecom.ds3.disruptiontime.criteria=ds3patternlos",
         "wrong value for  <<connection1.telecom.ds3.disruptiontime.criteria=ds3patternlosloss>>"},
        {"connection1.telecom.oc48.disruptiontime.criteria=ms-ais",
         "wrong value for  <<connection1.telecom.oc48.disruptiontime.criteria=ms-ais>>"},
        {"connection1.telecom.e3.disruptiontime.criteria=au-ais",
         "wrong value for  <<connection1.telecom.e3.disruptiontime.criteria=au-ais>>"},
        {"connection1.telecom.stm1.disruptiontime.onoff=1",
         "wrong value for <<connection1.telecom.stm1.disruptiontime.onoff=1>>"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.message})) << c.line;
    }
}

TEST_F(DisruptionHandlersTest, AnotherSlotIsRefusedWithItsOwnPrefix) {
    EXPECT_EQ(CallDirect(handler_ids::kOC48DisruptionTimeVariable, 2539 + 1,
                         "connection1.telecom.oc48.x=on"),
              0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"wrong value for:connection1.telecom.oc48.x=on>>"}));
}

} // namespace disruption_handlers_test
