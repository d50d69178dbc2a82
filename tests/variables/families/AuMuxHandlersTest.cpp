// The AU-3 and AU-4 multiplex handlers against the offline data layer, reached through the
// fixture registrations: fields and changed-field codes by rate, macro variables in place of the
// value, the lines refused and the ones applied without a change.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace au_mux_handlers_test {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AuMuxHandlersTest : public family_fixture::FamilyFixture {};

TEST_F(AuMuxHandlersTest, FieldsAndChangedFieldCodes) {
    // One row per line: the record it goes to, the byte it sets and the change word expected at
    // offset 4. Numbers are written less one, so stmn=4 becomes 3 and timeslot=3 becomes 2. The
    // change codes are bits that can combine: stmn=16 under modeau44c reports 6, that is 2 + 4, on
    // STM-64 but only 2 for the STM-16 line. The stm1 and stm1e lines share a record.
    const struct {
        const char* line;
        WORD structId;
        std::size_t at;
        BYTE value;
        std::uint32_t change;
    } cases[] = {
        {"connection1.telecom.stm4.au3muxconfiguration.stmn=4", 97, 9, 3, 2},
        {"connection1.telecom.stm64.au3muxconfiguration.timeslot=3", 120, 11, 2, 4},
        {"connection1.telecom.stm1.au3muxconfiguration.timeslot=2", 95, 11, 1, 4},
        {"connection1.telecom.stm1e.au3muxconfiguration.timeslot=3", 95, 11, 2, 4},
        {"connection1.telecom.stm16.au3muxconfiguration.unusedvc3content=randomnoise", 99, 12, 1,
         16},
        {"connection1.telecom.stm4.au4muxconfiguration.mode=au-4-4c", 96, 8, 3, 1},
        {"connection1.telecom.stm64.au4muxconfiguration.modeau44c.stmn=16", 119, 9, 15, 6},
        {"connection1.telecom.stm16.au4muxconfiguration.modeau44c.stmn=4", 98, 9, 3, 2},
        {"connection1.telecom.stm1.au4muxconfiguration.modeau4.tug3=3", 94, 10, 2, 8},
        {"connection1.telecom.stm1e.au4muxconfiguration.modeau41c.unusedvc4content=ais", 94, 12, 2,
         16},
        {"connection1.telecom.stm16.au4muxconfiguration.enabletcm=on", 98, 166, 0, 128},
        {"connection1.telecom.stm16.au4muxconfiguration.enabletcm=off", 98, 166, 0, 128},
    };
    for (const auto& c : cases) {
        // Fills the byte with 0x77, a value no row expects, so a match proves that the handler
        // wrote it.
        Put<BYTE>(c.structId, c.at, 0x77);
        const auto bytes = SentRecord(c.line, c.structId);
        EXPECT_EQ(bytes[c.at], c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), c.change) << c.line;
    }
}

TEST_F(AuMuxHandlersTest, AllOffAndAllOnMasks) {
    // A set bit means off: all off writes ones and all on writes zeros.
    auto bytes = SentRecord("connection1.telecom.stm4.au3muxconfiguration.setalloff=on", 97);
    EXPECT_EQ(At<std::uint32_t>(bytes, 13), 0xFFFFFFFFu);
    EXPECT_EQ(At<std::uint32_t>(bytes, 17), 0u); // one word on STM-4
    EXPECT_EQ(At<std::uint32_t>(bytes, 4), 32u);
    // The value text does not matter here; the line has its effect with any word after the equals
    // sign. STM-16 fills the second word as well.
    bytes = SentRecord("connection1.telecom.stm16.au3muxconfiguration.setalloff=anything", 99);
    EXPECT_EQ(At<std::uint32_t>(bytes, 13), 0xFFFFFFFFu);
    EXPECT_EQ(At<std::uint32_t>(bytes, 17), 0xFFFFFFFFu);
    bytes = SentRecord("connection1.telecom.stm16.au3muxconfiguration.setallon=on", 99);
    EXPECT_EQ(At<std::uint32_t>(bytes, 13), 0u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 17), 0u);
}

TEST_F(AuMuxHandlersTest, MacroVariableTakesThePlaceOfTheValue) {
    // Four lines give two records: the first only stores 5 in the variable and the last is
    // refused.
    const auto writes = PlayOne("advancedfeature.[r].setvalue=5\n"
                                "connection1.telecom.stm64.au3muxconfiguration.stmn=[r]\n"
                                "connection1.telecom.stm64.au4muxconfiguration.mode=[r]\n"
                                "connection1.telecom.stm64.au4muxconfiguration.modeau4."
                                "unusedvc4content=[r]");
    // Has to stop the test on a wrong count, because both records are indexed below; the messages
    // shown are printed to explain it.
    ASSERT_EQ(writes.size(), 2u) << ::testing::PrintToString(Shown());
    EXPECT_EQ(writes[0].bytes[9], 5); // written unchanged, not less one
    EXPECT_EQ(writes[1].bytes[8], 5);
    // The content always decodes its value text.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "wrong value for  <<connection1.telecom.stm64.au4muxconfiguration."
                           "modeau4.unusedvc4content=[r]>>"}));
}

TEST_F(AuMuxHandlersTest, RefusedValuesSendNothing) {
    // The limits depend on the rate and the mode. stmn=4 passes on STM-4 and 5 does not, time
    // slots 0 and 4 lie outside 1 to 3, and randomnoise is taken for the VC-3 content on STM-16
    // but not on STM-64.
    for (const char* line :
         {"connection1.telecom.stm4.au3muxconfiguration.stmn=5",
          "connection1.telecom.stm64.au3muxconfiguration.unusedvc3content=randomnoise",
          "connection1.telecom.stm64.au3muxconfiguration.timeslot=4",
          "connection1.telecom.stm1.au3muxconfiguration.timeslot=4", // refused like the others
          "connection1.telecom.stm1e.au3muxconfiguration.timeslot=0",
          "connection1.telecom.stm4.au4muxconfiguration.mode=au-4-16c",
          "connection1.telecom.stm4.au4muxconfiguration.mode=au-3",
          "connection1.telecom.stm64.au4muxconfiguration.modeau464c.unusedvc4content=ais",
          "connection1.telecom.stm64.au4muxconfiguration.modeau4.unusedvc4content=randomnoise"}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        // Exactly one message is expected in each pass, so the text of an earlier line must be
        // gone by then.
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{"wrong value for  <<" + std::string(line) + ">>"}));
    }
}

TEST_F(AuMuxHandlersTest, Tug3OutsideItsListSendsTheRecordUnchanged) {
    // Presets the byte and the change word to values that must come through untouched. For tug3=2
    // the number less one would also be 1, so in that case it is the change word, still 0x40 and
    // without the TUG-3 bit 8, that shows nothing was set.
    Put<BYTE>(94, 10, 1);
    Put<std::uint32_t>(94, 4, 0x40);
    for (const char* line : {"connection1.telecom.stm1.au4muxconfiguration.modeau4.tug3=4",
                             "connection1.telecom.stm1.au4muxconfiguration.modeau41c.tug3=2"}) {
        const auto bytes = SentRecord(line, 94);
        EXPECT_EQ(bytes[10], 1) << line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), 0x40u) << line;
    }
}

TEST_F(AuMuxHandlersTest, DefaultRestoresWithoutEcho) {
    const auto writes = PlayOne("connection1.telecom.stm1e.au4muxconfiguration.default=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "RestoreDefaultSTM1AU4MuxConfig");
    // Called with echo on, and still nothing is shown for the default line, although it reports
    // success.
    EXPECT_EQ(CallDirect(handler_ids::kSTM4AU3MuxConfigurationVariable, 7476,
                         "connection1.telecom.stm4.au3muxconfiguration.default=on", true),
              1);
    EXPECT_TRUE(Shown().empty());
    // The counterpart: the same handler with echo on does show this line, so the empty list above
    // comes from the default branch and not from a silent sink.
    EXPECT_EQ(CallDirect(handler_ids::kSTM4AU3MuxConfigurationVariable, 7492,
                         "connection1.telecom.stm4.au3muxconfiguration.setalloff=on", true),
              1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "connection1.telecom.stm4.au3muxconfiguration.setalloff=on"}));
}

// With echo on, the AU multiplex and transmit overhead lines show their echo before the record
// goes to the unit.
TEST_F(AuMuxHandlersTest, TheEchoComesBeforeTheSet) {
    std::vector<std::size_t> shownAtWrite;
    // Runs at the moment of each write and notes how many messages were shown by then. The bytes
    // are copied because a span does not own them. The lambda holds shownAtWrite by reference, so
    // it must not run after the test body has ended.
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
        {handler_ids::kSTM4AU3MuxConfigurationVariable, 7492,
         "connection1.telecom.stm4.au3muxconfiguration.setalloff=on"},
        {handler_ids::kSonetTransmitPathVariable, 4581,
         "connection1.telecom.sonet.transmit.path.c2=12"},
    };
    for (const auto& c : cases) {
        shownAtWrite.clear();
        // The sink keeps the messages of earlier cases, so the counts are taken relative to this
        // one.
        const std::size_t before = sink.Shown().size();
        EXPECT_EQ(CallDirect(c.id, c.slot, c.line, true), 1) << c.line;
        // Demands exactly one write, which also makes index 0 valid in the next check.
        ASSERT_EQ(shownAtWrite.size(), 1u) << c.line;
        EXPECT_EQ(shownAtWrite[0], before + 1) << c.line << ": the echo is shown first";
        // Still one message after the call, so nothing is shown once the record has gone out.
        EXPECT_EQ(sink.Shown().size(), before + 1) << c.line;
    }
}

// Without a data layer the AU multiplex, transmit overhead and injection lines say so whatever
// the show-messages flag, and fail.
TEST_F(AuMuxHandlersTest, WithoutADataLayerTheMessageIsAlwaysShown) {
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
    } cases[] = {
        {handler_ids::kSTM4AU3MuxConfigurationVariable, 7492,
         "connection1.telecom.stm4.au3muxconfiguration.setalloff=on"},
        {handler_ids::kSonetTransmitPathVariable, 4581,
         "connection1.telecom.sonet.transmit.path.c2=12"},
        {handler_ids::kSonetInjectAlarmSectionVariable, 4488,
         "connection1.telecom.sonet.inject.alarm.section.los=on"},
    };
    for (const auto& c : cases) {
        // Built by hand with null pointers, so the handler finds no data layer. The sink is
        // attached separately, because the message must have somewhere to go.
        CFunctionCaller context(nullptr, nullptr);
        context.m_pMessages = &sink;
        context.m_bShowMessages = 0;
        CVariableEntry entry;
        entry.SetSlot(c.slot);
        const std::size_t before = sink.Shown().size();
        // Starts as success, so the check for 0 also fails when no binding carries the id and no
        // handler ran.
        std::uint8_t answer = 1;
        for (const HandlerBinding& binding : FamilyHandlerBindings()) {
            if (binding.id == c.id) {
                answer = binding.handler(context, c.line, entry);
            }
        }
        EXPECT_EQ(answer, 0) << c.line;
        // Kept in a variable so that both iterators below belong to the same container; the part
        // from before onwards is what this case added.
        const auto all = sink.Shown();
        EXPECT_EQ(
            std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            std::vector<std::string>{"Pointer to UpdateStructData is NULL or Invalid"})
            << c.line;
    }
}

} // namespace au_mux_handlers_test
