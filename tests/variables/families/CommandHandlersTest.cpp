// The transmit command page's handlers against the offline data layer: each field keeps the bits
// of its byte it does not own, the pointer adjustment's change word, the refusals and the receive
// resets.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_handlers_test {

class CommandHandlersTest : public family_fixture::FamilyFixture {
protected:
    std::vector<BYTE> Sent(const std::string& line) {
        const auto writes = PlayOne(line);
        EXPECT_EQ(writes.size(), 1u) << line << ::testing::PrintToString(Shown());
        if (writes.size() != 1) {
            return std::vector<BYTE>(343);
        }
        EXPECT_EQ(writes[0].member, "SetSonetTxOverheadConfig") << line;
        EXPECT_TRUE(Shown().empty()) << line;
        return writes[0].bytes;
    }
};

TEST_F(CommandHandlersTest, FieldsKeepTheBitsTheyDoNotOwn) {
    const struct {
        const char* line;
        std::size_t at;
        BYTE before;
        BYTE after;
    } cases[] = {
        {"connection1.telecom.sonet.command.aps.ring.request=signalfail(span)(1100)", 31, 0x05,
         0xC5},
        {"connection1.telecom.sonet.command.aps.ring.destinationnodeid=9", 31, 0xC5, 0xC9},
        {"connection1.telecom.sdh.command.aps.ring.sourcenodeid=15", 32, 0x0A, 0xFA},
        {"connection1.telecom.sonet.command.aps.linear.architecture=1:n", 32, 0xF2, 0xFA},
        {"connection1.telecom.sonet.command.aps.linear.architecture=1+1", 32, 0xFF, 0xF7},
        {"connection1.telecom.sonet.command.aps.ring.operationmode=lineais(111)", 32, 0xA0, 0xA7},
        {"connection1.telecom.sdh.command.aps.linear.operationmode=ms-rdi(110)", 32, 0x01, 0x06},
        {"connection1.telecom.sdh.command.aps.linear.channel=extratrafficchannel", 31, 0x30, 0x3F},
        {"connection1.telecom.sdh.command.synchmessaging.message=ssu-b(1000)", 33, 0xF0, 0xF8},
        {"connection1.telecom.sonet.command.synchmessaging.label=sts-1w/7vtxpds", 99, 0, 0xE7},
        {"connection1.telecom.sdh.command.synchmessaging.label=vc-ais", 99, 0, 0xFF},
    };
    for (const auto& c : cases) {
        Put<BYTE>(5, c.at, c.before);
        EXPECT_EQ(Sent(c.line)[c.at], c.after) << c.line;
    }
}

TEST_F(CommandHandlersTest, PointerAdjustmentAndItsChangeWord) {
    Put<std::uint32_t>(5, 213, 4);
    auto bytes = Sent("connection1.telecom.sonet.command.pointeradjustment.sts-1.count=3");
    EXPECT_EQ(At<std::uint32_t>(bytes, 121), 3u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 213), 0u);
    bytes = Sent("connection1.telecom.sonet.command.pointeradjustment.sts-1.direction=negative");
    EXPECT_EQ(At<std::uint32_t>(bytes, 125), 1u);
    bytes = Sent("connection1.telecom.sonet.command.pointeradjustment.sts-1.send=on");
    EXPECT_EQ(At<std::uint32_t>(bytes, 213), 0x1400u);
    Put<std::uint32_t>(5, 213, 4);
    const auto send = Sent("connection1.telecom.sdh.command.aps.send=on");
    EXPECT_EQ(At<std::uint32_t>(send, 213), 4u); // sent as read
}

TEST_F(CommandHandlersTest, RefusedValuesSendNothing) {
    for (const char* line : {"connection1.telecom.sdh.command.aps.ring.operationmode=lineais(111)",
                             "connection1.telecom.sonet.command.pointeradjustment.sts-1.count=6",
                             "connection1.telecom.sonet.command.aps.send=off",
                             // no value list: every value is refused
                             "connection1.telecom.sdh.command.pointeradjustment.sts-1.count=1",
                             "connection1.telecom.sonet.command.pointeradjustment.vt15.send=on"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"Wrong value for <<" + std::string(line) + ">>"}));
    }
}

TEST_F(CommandHandlersTest, ReceiveResets) {
    Put<std::uint32_t>(5, 213, 4);
    auto writes = PlayOne("connection1.telecom.sonet.command.receive.reset=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "SendSonetCommand2209");
    writes = PlayOne("connection1.telecom.sdh.command.receive.resethistory=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "SendSonetCommand2210");
    // SONET sends the record after the command, with the change word cleared.
    writes = PlayOne("connection1.telecom.sonet.command.receive.resethistory=on");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].member, "SendSonetCommand2210");
    EXPECT_EQ(writes[1].member, "SetSonetTxOverheadConfig");
    EXPECT_EQ(At<std::uint32_t>(writes[1].bytes, 213), 0u);
}

} // namespace command_handlers_test
