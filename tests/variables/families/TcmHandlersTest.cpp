// The TCM and frequency-offset handlers against the offline data layer: the alarm and error
// fields of the Test 1 TCM record, the type change's three sends, the continuous rate, the
// access point identifier, and the frequency offset's record and commands.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tcm_handlers_test {

// Record numbers, used both to prepare the cached record with Put and to name the record a line is
// expected to send.
constexpr WORD kTcm = 214;
constexpr WORD kOverhead = 5;

class TcmHandlersTest : public family_fixture::FamilyFixture {
protected:
    // Reduces the writes to their names in sending order, so that one comparison checks which
    // commands went out, how many, and in what order.
    std::vector<std::string> Members(const std::vector<family_fixture::Written>& writes) {
        std::vector<std::string> members;
        for (const auto& w : writes) {
            members.push_back(w.member);
        }
        return members;
    }
};

// The error fields are arrays indexed by the type byte held in the same record. Byte 18 picks the
// amount at 19 + 4 * type; byte 47 picks the rate word at 49 + 4 * type and the continuous flag at
// 73 + type. With type 2 the amount sits at 27, and with type 3 the rate sits at 61 and the flag
// at 76.
TEST_F(TcmHandlersTest, AlarmsAndErrorFields) {
    const std::string t = "connection1.telecom.sonetsdh.";
    const struct {
        std::string line;
        std::size_t at;
        std::uint8_t width;
        std::uint32_t value;
        std::uint32_t change;
    } cases[] = {
        {t + "inject.alarm.tcm.hop.odi=on", 13, 1, 1, 6},
        {t + "inject.alarm.tcm.hop.tcltc=off", 13, 1, 0, 6},
        // The TCM lines of connection 2 edit the Test 1 record all the same.
        {"connection2.telecom.sonetsdh.inject.alarm.tcm.hop.tciais=on", 12, 1, 3, 6},
        {t + "inject.error.tcm.amountoferror=7", 19 + 4 * 2, 4, 7, 32},
        {t + "inject.error.tcm.continuous.type=oei", 47, 1, 4, 128},
        {t + "inject.error.tcm.continuous.onoff=on", 48, 1, 1, 256},
        {t + "inject.error.tcm.continuous.rate=continuous", 73 + 3, 1, 1, 1024},
        {t + "inject.error.tcm.continuous.rate=1,0e-3", 49 + 4 * 3, 4, 0x01000003u, 512},
        {t + "inject.error.tcm.send=on", 18, 1, 2, 48},
    };
    // The types are put back before each case because a sent line changes the cached record.
    // Without this, the oei line would leave type 4 in byte 47, and the later rate would go to 49
    // + 4 * 4 = 65 instead of 61.
    for (const auto& c : cases) {
        Put<BYTE>(kTcm, 18, 2); // TC-BIP
        Put<BYTE>(kTcm, 47, 3); // TC-REI
        Put<BYTE>(kTcm, 76, 1); // running without a rate
        const auto bytes = SentRecord(c.line, kTcm);
        // One-byte fields are read as one byte, since a four-byte read would take in their
        // neighbours: the type at 47 is followed directly by the on/off byte at 48.
        const std::uint32_t field =
            c.width == 4 ? At<std::uint32_t>(bytes, c.at) : At<std::uint8_t>(bytes, c.at);
        EXPECT_EQ(field, c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 6), c.change) << c.line;
    }
}

// A type change carries the amount along in a fixed order. First the old type's amount is cleared
// (code 32, type still 2), then the type is switched to 3 (code 16, with its old amount 9 still in
// place), and last the 5 is written to the new type's amount (code 32). The two types thus never
// both hold the moved amount in a sent record.
TEST_F(TcmHandlersTest, TypeChangeMovesTheAmountInThreeSends) {
    Put<BYTE>(kTcm, 18, 2);
    Put<std::uint32_t>(kTcm, 19 + 4 * 2, 5);
    Put<std::uint32_t>(kTcm, 19 + 4 * 3, 9);
    const auto writes = PlayOne("connection1.telecom.sonetsdh.inject.error.tcm.type=tc-rei");
    ASSERT_EQ(writes.size(), 3u) << ::testing::PrintToString(Shown());
    const std::uint32_t codes[] = {32, 16, 32};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(writes[i].structId, kTcm);
        EXPECT_EQ(At<std::uint32_t>(writes[i].bytes, 6), codes[i]) << i;
    }
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 19 + 8), 0u);
    EXPECT_EQ(writes[0].bytes[18], 2);
    EXPECT_EQ(writes[1].bytes[18], 3);
    EXPECT_EQ(At<std::uint32_t>(writes[1].bytes, 19 + 12), 9u);
    EXPECT_EQ(At<std::uint32_t>(writes[2].bytes, 19 + 12), 5u);
    EXPECT_EQ(At<std::uint32_t>(writes[2].bytes, 19 + 8), 0u);
}

// Two spellings tell two kinds of refusal apart. A value that is not accepted, such as n/a or an
// amount of 21, gives the capitalised message. A stored type outside 0 to 5 gives the lower-case
// one, even when the value itself is acceptable. Type 6 is the first bad index: its rate word
// would fall at 49 + 24 = 73, on top of the continuous flags.
TEST_F(TcmHandlersTest, RefusedLinesSendNothing) {
    const std::string t = "connection1.telecom.sonetsdh.inject.error.tcm.";
    const struct {
        std::string line;
        BYTE type;
        std::string message;
    } cases[] = {
        {t + "type=n/a", 2, "Wrong Value For <<"},
        {t + "amountoferror=21", 2, "Wrong Value For <<"},
        // A type the record holds outside the six entries selects none.
        {t + "amountoferror=3", 6, "wrong value for <<"},
        {t + "type=tc-iec", 200, "wrong value for <<"},
        {t + "continuous.rate=1,0e-3", 6, "wrong value for <<"},
    };
    for (const auto& c : cases) {
        // The amount and type lines look at byte 18 and the rate line at byte 47, so both get the
        // case's type and one column serves all the lines.
        Put<BYTE>(kTcm, 18, c.type);
        Put<BYTE>(kTcm, 47, c.type);
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.message + c.line + ">>"}));
    }
}

// Each reset goes out as a single SONET command, one for the history and one for the results, with
// no TCM record beside it.
TEST_F(TcmHandlersTest, AnalyzerResetsSendNoRecord) {
    EXPECT_EQ(Members(PlayOne("connection1.telecom.sonetsdh.analyzer.tcm.historyreset=on")),
              (std::vector<std::string>{"ResetSonetHistory"}));
    EXPECT_EQ(Members(PlayOne("connection1.telecom.sonetsdh.analyzer.tcm.alarmreset=on")),
              (std::vector<std::string>{"ResetSonetResults"}));
}

// The identifier takes 15 characters at 310 to 324, padded with spaces, followed by a zero byte at
// 325. The text abc therefore gets twelve spaces, while fifteen characters fill the field exactly.
// The default line ignores its value and writes a fixed text.
TEST_F(TcmHandlersTest, AccessPointIdentifier) {
    const std::string t = "connection1.telecom.sonetsdh.transmit.tcm.apid.";
    const struct {
        std::string line;
        std::string apid;
    } cases[] = {
        {t + "default=anything", "Vurn           "},
        {t + "update=abc", "abc            "},
        {t + "update=fifteencharacte", "fifteencharacte"},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, kOverhead);
        EXPECT_EQ(std::string(bytes.begin() + 310, bytes.begin() + 325), c.apid) << c.line;
        EXPECT_EQ(bytes[325], 0);
        EXPECT_EQ(At<std::uint32_t>(bytes, 213), 0x4000u);
    }
    // Sixteen characters do not fit: nothing would change, the line is refused.
    EXPECT_TRUE(PlayOne(t + "update=sixteencharacter").empty());
    EXPECT_EQ(Shown().size(), 1u);
}

// The value is cut to a whole number, so 4.7 goes out as 4.0, and text without a number goes out
// as 0 instead of being refused. The test index comes from the connection prefix: 0 for
// connection1, 1 for the others tried here.
TEST_F(TcmHandlersTest, FrequencyOffsetValueRecord) {
    const struct {
        const char* line;
        DWORD test;
        double ppm;
    } cases[] = {
        {"connection1.telecom.ds1.frequencyoffset.value=-12", 0, -12.0},
        {"connection1.telecom.oc48.frequencyoffset.value=4.7", 0, 4.0},
        {"connection2.telecom.e1.frequencyoffset.value=3", 1, 3.0},
        // Neither connection: Test 2.
        {"zuduvevarov.telecom.stm16.frequencyoffset.value=abc", 1, 0.0},
    };
    for (const auto& c : cases) {
        const auto bytes = SentRecord(c.line, 206);
        EXPECT_EQ(At<std::uint32_t>(bytes, 6), c.test) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 10), 1u) << c.line;
        double ppm = 0;
        // The double starts at byte 14, which is not a multiple of eight, so it is copied out and
        // not read through a cast pointer. Whole numbers are exact in a double, so the plain
        // equality below holds.
        std::memcpy(&ppm, bytes.data() + 14, sizeof ppm);
        EXPECT_EQ(ppm, c.ppm) << c.line;
    }
}

// Off and default both send ResetFreqOffset, whereas reset and resethistory go to the signal's own
// result commands: DS1 and E4 have their own, and STM-1e uses the SONET one.
TEST_F(TcmHandlersTest, FrequencyOffsetCommands) {
    const struct {
        const char* line;
        std::vector<std::string> members;
    } cases[] = {
        {"connection1.telecom.ds3.frequencyoffset.enabledisable=on", {"SetFreqOffsetMode"}},
        {"connection1.telecom.ds3.frequencyoffset.enabledisable=off", {"ResetFreqOffset"}},
        {"connection1.telecom.e4.frequencyoffset.reset=on", {"ResetE4Results"}},
        {"connection1.telecom.e4.frequencyoffset.resethistory=on", {"ResetE4History"}},
        {"connection1.telecom.ds1.frequencyoffset.resethistory=on", {"ResetDS1History"}},
        {"connection1.telecom.stm1e.frequencyoffset.reset=on", {"ResetSonetResults"}},
        {"connection1.telecom.e3.frequencyoffset.default=on", {"ResetFreqOffset"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Members(PlayOne(c.line)), c.members) << c.line;
    }
    // The command's data begins with the test index at byte 0, unlike the value record, which
    // holds it at byte 6.
    const auto writes = PlayOne("connection2.telecom.oc3.frequencyoffset.enabledisable=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(At<std::uint32_t>(writes[0].bytes, 0), 1u); // the test index
}

TEST_F(TcmHandlersTest, FrequencyOffsetWithoutResetsRefuses) {
    // No registration reaches the E34 slots; the routine refuses their resets.
    for (const std::int32_t slot : {6058, 6059}) {
        // Both calls pass the same text, so the slot number, not the name in the line, is what
        // leads to the refusal. A return of 0 goes with no write.
        EXPECT_EQ(CallDirect(handler_ids::kFrequencyOffsetVariable, slot,
                             "connection1.telecom.e34.frequencyoffset.reset=on"),
                  0);
        EXPECT_TRUE(written.empty());
    }
    // The same routine still accepts the E34 value slot, returning 1 and sending one record, so
    // only the two reset slots are turned down here.
    EXPECT_EQ(CallDirect(handler_ids::kFrequencyOffsetVariable, 6056,
                         "connection1.telecom.e34.frequencyoffset.value=2"),
              1);
    EXPECT_EQ(written.size(), 1u);
}

} // namespace tcm_handlers_test
