// The pattern generator handlers against the offline data layer: the field each line writes into
// the pattern generator record, the changed-field code, the lines refused and the commands.

#include "src/variables/core/HandlerIds.h"
#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pattern_handlers_test {

constexpr std::uint32_t kAsRead = 0x11223344;

class PatternHandlersTest : public family_fixture::FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        Put<std::uint32_t>(11, 58, kAsRead); // the changed-field word the target last sent
    }

    std::vector<BYTE> Sent(const std::string& line) {
        const auto writes = PlayOne(line);
        EXPECT_EQ(writes.size(), 1u) << line << ::testing::PrintToString(Shown());
        if (writes.size() != 1) {
            return std::vector<BYTE>(65);
        }
        EXPECT_EQ(writes[0].member, "SetPatternConfig") << line;
        EXPECT_EQ(writes[0].structId, 11) << line;
        return writes[0].bytes;
    }
};

TEST_F(PatternHandlersTest, FieldsAndChangedFieldCodes) {
    const struct {
        const char* line;
        std::size_t at;
        std::size_t width;
        std::uint32_t value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.sdh.pattern.testpattern=qrss", 4, 1, 7, kAsRead},
        {"connection1.telecom.sonet.pattern.testpattern=prbs2e15-1", 4, 1, 2, kAsRead},
        {"connection2.telecom.sdh.pattern.testpattern=prbs2e23-1", 4, 1, 0, kAsRead},
        {"connection1.telecom.sdh.pattern.testpattern=livetraffic", 4, 1, 12, kAsRead},
        {"connection1.telecom.sonet.pattern.userpattern=1", 45, 4, 0, kAsRead},
        {"connection1.telecom.sdh.pattern.userpattern=10", 45, 4, 9, kAsRead},
        {"connection1.telecom.sonet.pattern.inverttestpattern=on", 49, 1, 1, kAsRead},
        {"connection1.telecom.sdh.pattern.inverttestpattern=off", 49, 1, 0, kAsRead},
        {"connection1.telecom.sonet.pattern.receivelive=on", 57, 1, 1, kAsRead},
        {"connection1.telecom.sdh.pattern.inverttestpatternrx=on", 64, 1, 1, 1023},
        {"connection1.telecom.sonet.pattern.amountcounsecutiveerror=5", 51, 1, 5, 32},
        {"connection1.telecom.sdh.pattern.amountcounsecutiveerror=5", 51, 1, 5, kAsRead},
        {"connection1.telecom.sonet.pattern.senderror=on", 50, 1, 1, kAsRead},
        {"connection1.telecom.sdh.pattern.senderror=on", 50, 1, 1, kAsRead},
        {"connection1.telecom.sonet.pattern.biterrorrategeneration=5,2x10e-7", 53, 4, 0x05020007,
         128},
        {"connection1.telecom.sdh.pattern.biterrorrategeneration=1x10e-6", 53, 4, 0x01000006, 128},
        {"connection1.telecom.sdh.pattern.biterrorrategeneration=1.5x10e-6", 53, 4, 0x01000006,
         128},
        {"connection1.telecom.sonet.pattern.biterrorrategenerationcheck=on", 52, 1, 1, kAsRead},
    };
    for (const auto& c : cases) {
        Put<std::uint32_t>(11, 58, kAsRead); // offline, a sent record is the next one read
        const auto bytes = Sent(c.line);
        const std::uint32_t value = c.width == 1 ? bytes[c.at] : At<std::uint32_t>(bytes, c.at);
        EXPECT_EQ(value, c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 58), c.change) << c.line;
        EXPECT_TRUE(Shown().empty()) << c.line;
    }
}

TEST_F(PatternHandlersTest, RefusedValuesSendNothing) {
    for (const char* line :
         {"connection1.telecom.sonet.pattern.testpattern=qrss",
          "connection1.telecom.sdh.pattern.userpattern=11",
          "connection1.telecom.sdh.pattern.senderror=off",
          "connection1.telecom.sonet.pattern.userpatternhexadecimalvalue=ffffffff",
          "connection1.telecom.sonet.pattern.historyreset=off"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"Wrong value for <<" + std::string(line) + ">>"}));
    }
}

TEST_F(PatternHandlersTest, UserPatternWordsGoToTheSelectedPattern) {
    Put<std::uint32_t>(11, 45, 3);
    auto bytes = Sent("connection1.telecom.sonet.pattern.userpatternhexadecimalvalue=a5a5");
    EXPECT_EQ(At<std::uint32_t>(bytes, 17), 0xA5A5u);
    bytes = Sent("connection1.telecom.sonet.pattern.userpatternbinaryvalue=101");
    EXPECT_EQ(At<std::uint32_t>(bytes, 17), 5u);
    Put<std::uint32_t>(11, 45, 12); // outside the ten patterns: word 0, and 0 sent with it
    bytes = Sent("connection1.telecom.sonet.pattern.userpatternhexadecimalvalue=7");
    EXPECT_EQ(At<std::uint32_t>(bytes, 5), 7u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 45), 0u);
}

TEST_F(PatternHandlersTest, CommandsSendNoRecord) {
    const struct {
        const char* line;
        const char* member;
    } cases[] = {
        {"connection1.telecom.sonet.pattern.historyreset=on", "SendSonetCommand2189"},
        {"connection1.telecom.sdh.pattern.alarmreset=on", "SendSonetCommand2190"},
        {"connection1.telecom.sdh.pattern.default=on", "RestoreDefaultPatternConfig"},
    };
    for (const auto& c : cases) {
        const auto writes = PlayOne(c.line);
        ASSERT_EQ(writes.size(), 1u) << c.line;
        EXPECT_EQ(writes[0].member, c.member);
        EXPECT_TRUE(Shown().empty()) << c.line;
    }
}

TEST_F(PatternHandlersTest, EchoIsNameAndValueTogether) {
    EXPECT_EQ(CallDirect(handler_ids::kSdhPatternVariable, 10762,
                         "connection1.telecom.sdh.pattern.receivelive=on", true),
              0); // a direct entry has no value list
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Wrong value for <<connection1.telecom.sdh.pattern.receivelive=on>>"}));
    EXPECT_EQ(CallDirect(handler_ids::kPatternErrorVariable, 4608,
                         "connection1.telecom.sdh.pattern.biterrorrategeneration=1x10e-3", true),
              1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "connection1.telecom.sdh.pattern.biterrorrategeneration1x10e-3"}));
}

} // namespace pattern_handlers_test
