// The low-order and PDH multiplex handlers against the offline data layer: timeslots and number
// pairs naming the same tributary, the numbers kept consistent, ranges, the set-all masks and
// the echo texts.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pdh_mux_handlers_test {

// Plays macro lines through their handlers and checks the bytes of the records that go out. The
// lines count groups, members and timeslots from one, while the records hold them from zero, next
// to a change code that depends on which fields the line edits. A sent record stays cached, so a
// later line in the same test starts from what the earlier ones left.
class PdhMuxHandlersTest : public family_fixture::FamilyFixture {};

// A timeslot runs through the seven groups first and then moves on to the next member: group is (n
// - 1) % 7 and member is (n - 1) / 7. Timeslot 9 gives 8 % 7 = 1 and 8 / 7 = 1, the same tributary
// as the pair 2-2, and timeslot 21 gives 6 and 2. The [variable] value lands on index 21, one past
// the last VC12, which splits into group 0 and member 3.
TEST_F(PdhMuxHandlersTest, LowOrderTimeslotsAndPairsNameOneTributary) {
    const struct {
        const char* line;
        WORD structId;
        BYTE group;
        BYTE member;
    } cases[] = {
        {"connection1.telecom.vc12.muxinterfaceconfiguration.selectedvc12timeslot=timeslot#9", 92,
         1, 1},
        {"connection1.telecom.vc12.muxinterfaceconfiguration.selectedvc12timeslot=2-2", 92, 1, 1},
        {"connection1.telecom.vc12.muxinterfaceconfiguration.selectedvc12timeslot=[variable]", 92,
         0, 3},
        {"connection1.telecom.vt15.muxinterfaceconfiguration.sequentialtimeslot=timeslot#21", 197,
         6, 2},
        {"connection1.telecom.vc11.muxinterfaceconfiguration.sequentialtimeslot=timeslot#8", 93, 0,
         1},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, c.structId);
        EXPECT_EQ(bytes[19], c.group) << c.line;
        EXPECT_EQ(bytes[20], c.member) << c.line;
        // A timeslot sets both numbers, so its code is the sum of the two single codes checked
        // below: 16 for the group plus 32 for the member.
        EXPECT_EQ(bytes[4], 48) << c.line;
    }
    // For a single number, [variable] is stored as one past the last valid index: 7 where groups
    // run from 0 to 6, and 4 where VC11 members run from 0 to 3. The code then names that one
    // field alone.
    auto bytes =
        SentRecord("connection1.telecom.vc12.muxinterfaceconfiguration.tug2number=[variable]", 92);
    EXPECT_EQ(bytes[19], 7);
    EXPECT_EQ(bytes[4], 16);
    bytes =
        SentRecord("connection1.telecom.vc11.muxinterfaceconfiguration.vc11number=[variable]", 93);
    EXPECT_EQ(bytes[20], 4);
    EXPECT_EQ(bytes[4], 32);
    // Set-all-off fills the whole 32-bit mask with ones under its own code, 8. The value x is
    // accepted here, so this line does not depend on an on/off word.
    bytes = SentRecord("connection1.telecom.vt2.muxinterfaceconfiguration.setalloff=x", 183);
    EXPECT_EQ(At<std::uint32_t>(bytes, 13), 0xFFFFFFFFu);
    EXPECT_EQ(bytes[4], 8);
}

// Whether [variable] is accepted depends on the family and the member: VC12 takes it as a
// timeslot, but VC11 refuses it there, and VT1.5 refuses it for both of its numbers. A refused
// line must leave no write behind and show exactly one message quoting the line.
TEST_F(PdhMuxHandlersTest, LowOrderRefusals) {
    for (const char* line :
         {"connection1.telecom.vt15.muxinterfaceconfiguration.vtgroup=[variable]",
          "connection1.telecom.vt15.muxinterfaceconfiguration.vt15number=[variable]",
          "connection1.telecom.vc11.muxinterfaceconfiguration.sequentialtimeslot=[variable]",
          "connection1.telecom.vc12.muxinterfaceconfiguration.mapping=x"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"wrong value for " + std::string(line) + ">>"}));
    }
}

// E13 stores one index from 0 to 15, built as (E2 - 1) * 4 + (E1 - 1), so timeslot 6 and pair 2-2
// both give 5. The [variable] value becomes 16, one past the end.
TEST_F(PdhMuxHandlersTest, E13AndE34Tributaries) {
    const struct {
        const char* line;
        std::uint32_t selected;
    } cases[] = {
        {"connection1.telecom.e13.muxinterfaceconfiguration.selectede123timeslot=timeslot#6", 5},
        {"connection1.telecom.e13.muxinterfaceconfiguration.selectede123timeslot=2-2", 5},
        {"connection1.telecom.e13.muxinterfaceconfiguration.selectede123timeslot=[variable]", 16},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, 78);
        EXPECT_EQ(At<std::uint32_t>(bytes, 9), c.selected) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), 1u) << c.line;
    }
    // Index 5 is E2 number 2, E1 number 2. Changing one number has to keep the other: E2 number 3
    // gives 2 * 4 + 1 = 9.
    Put<std::uint32_t>(78, 9, 5);
    auto bytes = SentRecord("connection1.telecom.e13.muxinterfaceconfiguration.e2number=3", 78);
    EXPECT_EQ(At<std::uint32_t>(bytes, 9), 9u);
    // Builds on the 9 just sent, so the order of these two lines matters: E1 number 4 gives 2 * 4
    // + 3 = 11.
    bytes = SentRecord("connection1.telecom.e13.muxinterfaceconfiguration.e1number=4", 78);
    EXPECT_EQ(At<std::uint32_t>(bytes, 9), 11u);
    // The macro variable holds 4, yet the E34 timeslot line is refused, and the message quotes [r]
    // as written instead of its value.
    EXPECT_TRUE(PlayOne("advancedfeature.[r].setvalue=4\n"
                        "connection1.telecom.e34.muxinterfaceconfiguration.sequentialtimeslot=[r]")
                    .empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wrong value for connection1.telecom.e34."
                                                 "muxinterfaceconfiguration.sequentialtimeslot="
                                                 "[r]>>"}));
}

// The M13 records hold the tributary twice, as one index and as a group and member pair, and a
// handler must update both together. M13 counts members first, so index 5 is 1 * 4 + 1. M13SDH
// counts groups first, so index 20 is 2 * 7 + 6, group 6 and member 2.
TEST_F(PdhMuxHandlersTest, M13KeepsTheTributaryConsistent) {
    const struct {
        const char* line;
        WORD structId;
        std::uint32_t tributary;
        BYTE group;
        BYTE member;
        // Tells which of the two numbers changed: 2 for the group, 4 for the member, 6 for both.
        std::uint32_t detail;
    } cases[] = {
        {"connection1.telecom.m13.muxinterfaceconfiguration.selectedm13timeslot=timeslot#6", 36, 5,
         1, 1, 6},
        {"connection1.telecom.m13.muxinterfaceconfiguration.selectedm13timeslot=2-2", 36, 5, 1, 1,
         6},
        {"connection1.telecom.m13sdh.muxinterfaceconfiguration.sequentialtimeslot=timeslot#21", 189,
         20, 6, 2, 6},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, c.structId);
        EXPECT_EQ(At<std::uint32_t>(bytes, 7), c.tributary) << c.line;
        EXPECT_EQ(bytes[23], c.group) << c.line;
        EXPECT_EQ(bytes[24], c.member) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 18), c.detail) << c.line;
        EXPECT_EQ(bytes[4], 2) << c.line;
    }
    // Only the group byte is changed, while the cached index is still 5 from the loop. The
    // expected 27 is 6 * 4 + 3, which shows that the handler rebuilds the index from the group
    // byte; working from the old index would give 1 * 4 + 3 = 7.
    Put<BYTE>(36, 23, 6);
    auto bytes = SentRecord("connection1.telecom.m13.muxinterfaceconfiguration.ds1number=4", 36);
    EXPECT_EQ(At<std::uint32_t>(bytes, 7), 27u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 18), 4u);
    // Member 3 is kept from the line before, so group 0 gives index 3.
    bytes = SentRecord("connection1.telecom.m13.muxinterfaceconfiguration.ds2number=1", 36);
    EXPECT_EQ(At<std::uint32_t>(bytes, 7), 3u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 18), 2u);
    // Framing has its own code, 1, apart from the 2 that the tributary lines send.
    bytes = SentRecord("connection1.telecom.m13.muxinterfaceconfiguration.framing=c-bitparity", 36);
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[4], 1);
}

TEST_F(PdhMuxHandlersTest, EchoTextsAndDefault) {
    EXPECT_EQ(CallDirect(handler_ids::kVT2MuxInterfaceConfigurationVariable, 245,
                         "connection1.telecom.vt2.muxinterfaceconfiguration.setalloff=on", true),
              1);
    // The echo uses a fixed text of its own, OtherVT2Timeslot, and not the setalloff name that the
    // line carries.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  "Connection.Telecom.VT2.MuxInterfaceConfiguration.OtherVT2Timeslot= on"}));
    EXPECT_EQ(CallDirect(handler_ids::kVT2MuxInterfaceConfigurationVariable, 247,
                         "connection1.telecom.vt2.muxinterfaceconfiguration.default=on", true),
              1);
    // The default line shows no echo even though echo is switched on; it sends only the restore
    // command.
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].member, "RestoreDefaultVT2MuxConfig");
}

// With echo on, every low-order and PDH multiplex line shows its echo before its record goes to
// the unit, so the unit carries the change only once the box is closed.
TEST_F(PdhMuxHandlersTest, TheEchoComesBeforeTheSet) {
    std::vector<std::size_t> shownAtWrite;
    // This observer takes over recording for the test, so it also fills written. It notes how many
    // texts the sink holds at the moment of each write, because the order of echo and write cannot
    // be told once both are done.
    offline.SetWriteObserver(
        [&](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
            shownAtWrite.push_back(sink.Shown().size());
            written.push_back({std::string(member), structId, {bytes.begin(), bytes.end()}});
        });
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
    } cases[] = {
        {handler_ids::kVC12MuxInterfaceConfigurationVariable, 10673,
         "connection1.telecom.vc12.muxinterfaceconfiguration.setalloff=on"},
        {handler_ids::kVT15MuxInterfaceConfigurationVariable, 202,
         "connection1.telecom.vt15.muxinterfaceconfiguration.setalloff=on"},
        {handler_ids::kE13MuxInterfaceConfigurationVariable, 6002,
         "connection1.telecom.e13.muxinterfaceconfiguration.setalloff=on"},
        {handler_ids::kE34MuxInterfaceConfigurationVariable, 6041,
         "connection1.telecom.e34.muxinterfaceconfiguration.setalloff=on"},
        {handler_ids::kM13MuxInterfaceConfigurationVariable, 117,
         "connection1.telecom.m13.muxinterfaceconfiguration.setalloff=on"},
        {handler_ids::kM13SDHMuxInterfaceConfigurationVariable, 159,
         "connection1.telecom.m13sdh.muxinterfaceconfiguration.setalloff=on"},
    };
    for (const auto& c : cases) {
        shownAtWrite.clear();
        // The sink keeps its texts from one case to the next, so each case is measured against its
        // own starting count.
        const std::size_t before = sink.Shown().size();
        EXPECT_EQ(CallDirect(c.id, c.slot, c.line, true), 1) << c.line;
        // Stops the test if there was no write, since the next check reads element 0.
        ASSERT_EQ(shownAtWrite.size(), 1u) << c.line;
        EXPECT_EQ(shownAtWrite[0], before + 1) << c.line << ": the echo is shown first";
        // The count has not grown since the write, so nothing is shown after the record goes out.
        EXPECT_EQ(sink.Shown().size(), before + 1) << c.line;
    }
}

} // namespace pdh_mux_handlers_test
