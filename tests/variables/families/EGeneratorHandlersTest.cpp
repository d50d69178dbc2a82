// The E4, E3 and E1 generator handlers against the offline data layer: settings, switches and
// user patterns, and the error and alarm generation of the E4, E3, E1 and E1-in-E3 generators,
// with their refused values.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "tests/variables/families/FamilyFixture.h"
#include "tests/variables/families/PdhFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace e_generator_handlers_test {

// Seeds the generator records, plays one line and checks the single record sent: its structure id,
// the field the line names and the change word. The tables seed again before each row, because the
// index and rate type held in the record decide where some values land. Refusals are checked by an
// empty journal and the exact message, and by a marked working copy that shows whether the handler
// had already read the record. The last fixture calls handlers by slot and compares the moment of
// sending with the moment of the echo.
constexpr WORD kE4 = 184;
constexpr WORD kE3 = 68;
constexpr WORD kE1 = 72;
constexpr WORD kE13 = 76;

class EGeneratorHandlersTest : public family_fixture::FamilyFixture {};

// One line and what its record must hold: `value` in the field at `at`, and `change` in the
// four-byte word at `changeAt`. Offsets count from the start of the record. `width` must be 1 or
// 4, since FieldAt reads a single byte for anything but 4.
struct FieldCase {
    std::string line;
    WORD structId;
    std::size_t at;
    std::uint8_t width;
    std::uint32_t value;
    // 79 in the E4 and E3 records, 81 in E1 and 34 in E13.
    std::size_t changeAt;
    // Compared as a whole word, so one extra mark fails the row. Most rows expect one bit, but
    // inverting the received pattern expects 0xFFFF for E3 and 0x3FFFF for E1.
    std::uint32_t change;
};

TEST_F(EGeneratorHandlersTest, SettingsSwitchesAndUserPatterns) {
    const std::string t = "connection1.telecom.";
    // User words are four bytes each, so index 2 lies 8 bytes after the first: 6 + 8 = 14 in E4
    // and E3, 9 + 8 = 17 in E1. Binary text is read up to the first character that is not a binary
    // digit, so 1012 counts as 101, or 5. Pattern numbers start at one in the line and at zero in
    // the record, so 10 is stored as 9.
    const FieldCase cases[] = {
        // E4 and E34 write the one E4 record.
        {t + "e4.generator.framing=framed", kE4, 4, 1, 1, 79, 1},
        {t + "e34.generator.framing=unframed", kE4, 4, 1, 0, 79, 1},
        {t + "e3.generator.framing=framed", kE3, 4, 1, 1, 79, 1},
        {t + "e1.generator.framing=pcm31crc-4", kE1, 5, 1, 4, 81, 2},
        {t + "e1.generator.linecoding=hdb3", kE1, 4, 1, 1, 81, 1},
        {t + "e1.generator.testpattern=qrss", kE1, 6, 1, 11, 81, 4},
        {t + "e34.generator.testpattern=1111", kE4, 5, 1, 7, 79, 2},
        {t + "e4.analyzer.inverttestpatternrx=on", kE4, 86, 1, 1, 79, 0x8000},
        {t + "e34.generator.inverttestpattern=on", kE4, 47, 1, 1, 79, 16},
        {t + "e4.analyzer.receivelive=on", kE4, 78, 1, 1, 79, 0x2000},
        {t + "e3.analyzer.inverttestpatternrx=on", kE3, 86, 1, 1, 79, 0xFFFF},
        {t + "e1.analyzer.inverttestpatternrx=on", kE1, 94, 1, 1, 81, 0x3FFFF},
        {t + "e1.generator.fractionnale1=on", kE1, 7, 1, 1, 81, 0x4000},
        {t + "e1.analyzer.receivelive=on", kE1, 8, 1, 1, 81, 0x8000},
        // The current index is 2: the word goes there.
        {t + "e4.generator.userpatternhexadecimalvalue=fffffffe", kE4, 6 + 8, 4, 0xFFFFFFFEu, 79,
         4},
        {t + "e34.generator.userpatternbinaryvalue=1012", kE4, 6 + 8, 4, 5, 79, 4},
        {t + "e3.generator.userpatternhexadecimalvalue=abc", kE3, 6 + 8, 4, 0xABC, 79, 4},
        {t + "e1.generator.userpatternbinaryvalue=11", kE1, 9 + 8, 4, 3, 81, 8},
        {t + "e4.generator.userpattern=10", kE4, 46, 1, 9, 79, 8},
        {t + "e1.generator.userpattern=1", kE1, 49, 4, 0, 81, 16},
    };
    for (const auto& c : cases) {
        // The index is one byte at 46 in E4 and E3 but four bytes at 49 in E1. It is put back for
        // each row because the userpattern rows overwrite it.
        Put<BYTE>(kE4, 46, 2);
        Put<BYTE>(kE3, 46, 2);
        Put<std::uint32_t>(kE1, 49, 2);
        const auto bytes = SentRecord(c.line, c.structId);
        const std::uint32_t field = FieldAt(bytes, c.at, c.width);
        EXPECT_EQ(field, c.value) << c.line;
        // Earlier rows sent the same record, yet the word must hold the marks of this line alone.
        EXPECT_EQ(At<std::uint32_t>(bytes, c.changeAt), c.change) << c.line;
    }
}

TEST_F(EGeneratorHandlersTest, UserPatternChoiceClearsTheSendTriggerAndBadIndexesBecomeZero) {
    // Byte 48 is the send trigger. The record goes out whole, so a 1 left there would travel with
    // the new pattern choice.
    Put<BYTE>(kE3, 48, 1);
    auto bytes = SentRecord("connection1.telecom.e3.generator.userpattern=4", kE3);
    EXPECT_EQ(bytes[46], 3);
    EXPECT_EQ(bytes[48], 0);
    // An index above 9 in the record selects word 0, and is sent so.
    Put<std::uint32_t>(kE1, 49, 77);
    bytes = SentRecord("connection1.telecom.e1.generator.userpatternhexadecimalvalue=12", kE1);
    EXPECT_EQ(At<std::uint32_t>(bytes, 9), 0x12u);
    EXPECT_EQ(At<std::uint32_t>(bytes, 49), 0u);
}

TEST_F(EGeneratorHandlersTest, TestPatternTakesAMacroVariable) {
    // PlayLines defines r ahead of this text, so the script only has to set it. The number goes to
    // byte 5 as it is, where a pattern name is first turned into its number; a negative number
    // sends nothing.
    auto writes = PlayOne("advancedfeature.[r].setvalue=33\n"
                          "connection1.telecom.e4.generator.testpattern=[r]");
    ASSERT_EQ(writes.size(), 1u) << ::testing::PrintToString(Shown());
    EXPECT_EQ(writes[0].bytes[5], 33);
    writes = PlayOne("advancedfeature.[r].setvalue=-1\n"
                     "connection1.telecom.e4.generator.testpattern=[r]");
    EXPECT_TRUE(writes.empty());
}

TEST_F(EGeneratorHandlersTest, RefusedValuesSendNothing) {
    const std::string t = "connection1.telecom.";
    // Several rows sit just past a limit that another test reaches: the amount 51 after 50, the
    // pattern numbers 0 and 11 around 1 to 10, and ffffffff after fffffffe. The binary row with 32
    // ones is that same highest number.
    const struct {
        std::string line;
        // Compared exactly, capital letter included: the E4 hexadecimal handler begins its message
        // with a capital W, the other rows do not.
        std::string prefix;
    } cases[] = {
        {t + "e4.generator.framing=pcm30", "wrong value for <<"},
        {t + "e1.generator.testpattern=prbs2e31-1", "wrong value for <<"},
        {t + "e4.analyzer.receivelive=1", "wrong value for <<"},
        {t + "e4.generator.userpatternhexadecimalvalue=ffffffff", "Wrong value for <<"},
        {t + "e1.generator.userpatternbinaryvalue=11111111111111111111111111111111",
         "wrong value for <<"},
        {t + "e4.generator.userpattern=0", "wrong value for <<"},
        {t + "e3.generator.userpattern=11", "wrong value for <<"},
        {t + "e4.generator.errorgeneration.manualamountcounsecutiveerror=51", "wrong value for <<"},
        {t + "e3.generator.errorgeneration.alarmgenerationtype=loc", "wrong value for <<"},
        {t + "e1.generator.errorgeneration.errorrategeneration=maybe", "wrong value for <<"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.prefix + c.line + ">>"})) << c.line;
    }
    // 5606 carries the name of 5605; called directly it is refused.
    EXPECT_EQ(CallDirect(handler_ids::kE1Variable, 5606,
                         "connection1.telecom.e1.generator.fractionnale1=on"),
              0);
    // CallDirect cleared the journal first, so this speaks of the direct call alone.
    EXPECT_TRUE(written.empty());
}

// The framing, line-coding, test-pattern and switch handlers refuse a value before they read the
// generator record: the working copy stays as it was (the user-pattern handlers read first).
TEST_F(EGeneratorHandlersTest, ARefusedSettingIsRefusedBeforeTheRecordIsRead) {
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
        // Whether the handler has loaded the generator record into the working copy by the time it
        // refuses.
        bool read;
    } cases[] = {
        {handler_ids::kE1GeneratorFramingVariable, 5597,
         "connection1.telecom.e1.generator.framing=x", false},
        {handler_ids::kE1GeneratorLineCodingVariable, 5602,
         "connection1.telecom.e1.generator.linecoding=x", false},
        {handler_ids::kE1GeneratorTestPatternVariable, 5598,
         "connection1.telecom.e1.generator.testpattern=x", false},
        {handler_ids::kE1Variable, 5603, "connection1.telecom.e1.generator.x=maybe", false},
        {handler_ids::kE1GeneratorUserPatternVariable, 5601,
         "connection1.telecom.e1.generator.userpattern=0", true},
    };
    for (const auto& c : cases) {
        CFunctionCaller context(&layer, nullptr);
        context.m_pMessages = &sink;
        auto& copy = context.WorkingCopy<E1_GENERATOR_CONFIG>();
        // Marks each byte of the context's own copy, so that loading a record over it shows.
        std::memset(&copy, 0xEE, sizeof(copy));
        CVariableEntry entry;
        entry.SetSlot(c.slot);
        // Held in one variable so that begin, end and the binding found belong to the same
        // sequence.
        const auto bindings = FamilyHandlerBindings();
        const auto binding = std::find_if(bindings.begin(), bindings.end(),
                                          [&](const HandlerBinding& b) { return b.id == c.id; });
        ASSERT_NE(binding, bindings.end()) << c.line;
        EXPECT_EQ(binding->handler(context, c.line, entry), 0) << c.line;
        const auto* bytes = reinterpret_cast<const BYTE*>(&copy);
        // All bytes still 0xEE means the record was not read. The user-pattern row expects the
        // opposite, which also proves that the mark can be disturbed.
        EXPECT_EQ(std::all_of(bytes, bytes + sizeof(copy), [](BYTE b) { return b == 0xEE; }),
                  !c.read)
            << c.line;
    }
}

TEST_F(EGeneratorHandlersTest, ErrorAndAlarmGeneration) {
    const std::string t = "connection1.telecom.";
    const std::string e4 = t + "e4.generator.errorgeneration.";
    const std::string e1 = t + "e1.generator.";
    const std::string e13 = t + "e13.generator.";
    // A rate is packed by bytes: 1,5x10e-6 becomes 0x01050006, with 1 in the top byte, 5 in the
    // next and the exponent 6 in the lowest. An amount that is not a number is sent as 0 and not
    // refused, and manualsenderror fires whatever its value is.
    const FieldCase cases[] = {
        {e4 + "manualerrortype=4xfas", kE4, 49, 1, 3, 79, 64},
        {t + "e34.generator.errorgeneration.manualamountcounsecutiveerror=0", kE4, 50, 4, 0, 79,
         128},
        {e4 + "manualamountcounsecutiveerror=50", kE4, 50, 4, 50, 79, 128},
        {e4 + "manualamountcounsecutiveerror=abc", kE4, 50, 4, 0, 79, 128},
        // The rate type is CV (1): the second word of the table.
        {e4 + "errorrategenerationvalue=1,0x10e-9", kE4, 60, 4, 0x01000009u, 79, 512},
        {t + "e3.generator.errorgeneration.errorrategenerationvalue=biterror", kE3, 55, 1, 0, 79,
         1024},
        {t + "e3.generator.errorgeneration.errorrategenerationvalue=cvfas", kE3, 55, 1, 1, 79,
         1024},
        {e4 + "manualsenderror=whatever", kE4, 48, 1, 1, 79, 64},
        {e4 + "errorrategeneration=on", kE4, 54, 1, 1, 79, 256},
        {e4 + "alarmgeneration=on", kE4, 76, 1, 1, 79, 2048},
        {e1 + "errorgeneration.errorrategenerationtype=fas", kE1, 58, 1, 2, 81, 2048},
        {e1 + "manualerrorgeneration.amountcounsecutiveerror=7", kE1, 56, 1, 7, 81, 256},
        {e1 + "errorgeneration.errorrategenerationvalue=1,5x10e-6", kE1, 59 + 4, 4, 0x01050006u, 81,
         1024},
        {e1 + "errorgeneration.alarmgenerationtype=rai", kE1, 80, 1, 2, 81, 8192},
        // The E0 generator's send error sends the E1 burst.
        {t + "e0.generator.senderror=on", kE1, 54, 1, 1, 81, 128},
        {e13 + "errorgeneration.alarmgenerationtype=lof(8m)", kE13, 33, 1, 4, 34, 128},
        {e13 + "manualerrorgeneration.errortype=fas(34m)", kE13, 5, 1, 1, 34, 2},
        {e13 + "manualerrorgeneration.senderror=on", kE13, 4, 1, 1, 34, 7},
        {e13 + "errorgeneration.errorrategenerationvalue=fas(8m)", kE13, 11, 1, 2, 34, 16},
    };
    for (const auto& c : cases) {
        // The rate type picks the word that receives a rate: type 1 lands at 56 + 4 = 60 in E4 and
        // at 59 + 4 = 63 in E1. For E3 the line sets the type itself, so the seed 2 differs from
        // both expected results, 0 and 1.
        Put<BYTE>(kE4, 55, 1);
        Put<BYTE>(kE3, 55, 2);
        Put<BYTE>(kE1, 58, 1);
        const auto bytes = SentRecord(c.line, c.structId);
        const std::uint32_t field = FieldAt(bytes, c.at, c.width);
        EXPECT_EQ(field, c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, c.changeAt), c.change) << c.line;
    }
}

TEST_F(EGeneratorHandlersTest, ManualSettingsOfTheMultiplexClearItsTrigger) {
    for (const char* line :
         {"connection1.telecom.e13.generator.manualerrorgeneration.errortype=cv",
          "connection1.telecom.e13.generator.manualerrorgeneration.amountcounsecutiveerror=3"}) {
        // Byte 4 is what the multiplex senderror line sets to 1. It starts set here, so a 0 in the
        // record proves that the handler cleared it.
        Put<BYTE>(kE13, 4, 1);
        const auto bytes = SentRecord(line, kE13);
        EXPECT_EQ(bytes[4], 0) << line;
    }
}

TEST_F(EGeneratorHandlersTest, RateTypeWithoutAWordRefusesTheRate) {
    // The rate itself is well formed; only the type is out of range. A word for type 5 would start
    // at 56 + 5 * 4 = 76, the byte of the alarm generation switch.
    Put<BYTE>(kE4, 55, 5);
    const std::string line =
        "connection1.telecom.e4.generator.errorgeneration.errorrategenerationvalue=1,0x10e-3";
    EXPECT_TRUE(PlayOne(line).empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"wrong value for <<" + line + ">>"}));
}

// Handlers are called by slot here and not through a played script, so the slot must first be
// found from the line's name.
class EchoPlaceTest : public pdh_fixture::PdhFixture {
protected:
    // The slot of the fixture entry whose name ends as the line's name does after its first dot.
    static std::int32_t SlotOf(const std::string& line) {
        const std::string name = line.substr(0, line.find('='));
        // The leading dot stays in the tail, so a match begins at a whole part of the name:
        // connection1.telecom.e1.generator.testpattern gives .telecom.e1.generator.testpattern,
        // whatever the connection number is.
        const std::string tail = name.substr(name.find('.'));
        const auto dictionary = fixture_registrations::FamilyDictionary();
        for (std::int32_t slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
            const CVariableEntry* entry = dictionary->GetEntry(slot);
            if (entry == nullptr || entry->GetName().size() < tail.size()) {
                continue;
            }
            std::string lowered = entry->GetName();
            // The lines are in lower case, so the entry's name is lowered before comparing. The
            // character is taken as unsigned because tolower is undefined for negative values
            // other than EOF.
            std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // An entry without a handler is passed over even when its name fits; the lowest slot
            // that has both wins.
            if (lowered.ends_with(tail) && dictionary->GetHandler(slot) != nullptr) {
                return slot;
            }
        }
        // Not a valid slot; the caller stops on it before calling anything.
        return -1;
    }
};

TEST_F(EchoPlaceTest, TheRecordIsSentAfterTheEchoBoxWhereTheFamilyAsksIt) {
    const std::string t = "connection1.telecom.";
    const struct {
        std::string line;
        // True when the message is shown before the record goes out, false when the record goes
        // first.
        bool echoFirst;
    } cases[] = {
        {t + "e1.generator.testpattern=qrss", true},
        {t + "e4.generator.framing=framed", true},
        {t + "e3.generator.framing=framed", true},
        {t + "e4.generator.errorgeneration.manualerrortype=4xfas", true},
        {t + "e1.generator.errorgeneration.alarmgenerationtype=rai", true},
        {t + "e13.generator.errorgeneration.alarmgenerationtype=lof(8m)", false},
        {t + "stm4.interfaceconfiguration.physicalloopthrough=off", true},
        {t + "oc48.interfaceconfiguration.physicalloopthrough=off", true},
    };
    for (const auto& c : cases) {
        const std::int32_t slot = SlotOf(c.line);
        ASSERT_GE(slot, 0) << c.line;
        ASSERT_EQ(Call(slot, c.line), 1) << c.line;
        ASSERT_EQ(written.size(), 1u) << c.line;
        // The comparison below relies on exactly one message for the line. With 3 messages from
        // earlier rows the sink now holds 4, so 4 - 1 = 3 is the starting count; 4 shown at the
        // write gives 1, echo first, and 3 gives 0, record first.
        ASSERT_EQ(CallShown().size(), 1u) << c.line;
        // How many of the line's messages had been shown when its record went out.
        EXPECT_EQ(shownAtWrite[0] - (sink.Shown().size() - 1), c.echoFirst ? 1u : 0u) << c.line;
    }
}

} // namespace e_generator_handlers_test
