// Status lines played against the offline data layer: the value lands in the macro variable the
// line names, LED lines read their block's status ids, and a line naming no macro variable is
// refused without creating one.

#include "src/data/CUpdateDataStruct.h"
#include "src/macro/MacroApi.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/variables/handlers/OfflineDataFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace status_handlers_test {

class StatusHandlersTest : public offline_data_fixture::OfflineDataFixture {};

TEST_F(StatusHandlersTest, StatusLinesStoreTheFieldInTheNamedVariable) {
    Put<DWORD>(2, 36, 777);    // DS1 bit errors
    Put<DWORD>(2, 84, 1);      // DS1 loss of signal, in seconds
    Put<BYTE>(4, 4, 1);        // the DS3 loss-of-signal LED
    Put<DWORD>(73, 180, 2048); // the E1 frequency
    const struct {
        const char* line;
        std::int64_t expect;
    } cases[] = {
        {"advancedfeature.sonetstatus.ds1error.biterror.count=r", 777},
        {"advancedfeature.sonetstatus.ds0error.biterror.count=[r]", 777},
        {"AdvancedFeature.SonetStatus.Ds1Alarm.LOS=r", 1},
        {"advancedfeature.sonetstatus.led.ds3alarm.los=r", 1},
        {"advancedfeature.sdhstatus.frequency.e1=r", 2048},
    };
    for (const auto& c : cases) {
        PlayLines("advancedfeature.[r].setvalue=5\n" + std::string(c.line) + "\n");
        EXPECT_EQ(Variable("[r]").GetInt64(), c.expect) << c.line;
    }
    EXPECT_TRUE(sink.Shown().empty()) << ::testing::PrintToString(sink.Shown());
}

TEST_F(StatusHandlersTest, SdhMarksAndReplacementsThroughLines) {
    Put<std::int16_t>(73, 221, 257);
    PlayLines("advancedfeature.sdhstatus.e1statusslip.lastpatternslipbitcount=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 256);
    // A missing-value mark leaves the variable as it was and the line counts as applied.
    Put<std::int16_t>(73, 215, -1);
    PlayLines(
        "advancedfeature.[r].setvalue=9\nadvancedfeature.sdhstatus.e1statusslip.clockslip=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 9);
    // Two slots share the spare-bit name; the line reaches the first (bit 6).
    Put<BYTE>(73, 194, 0x40);
    PlayLines("advancedfeature.sdhstatus.sparebits.2madditionnalbit.si0=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 1);
    EXPECT_TRUE(sink.Shown().empty()) << ::testing::PrintToString(sink.Shown());
}

TEST_F(StatusHandlersTest, ALineNamingNoVariableIsRefused) {
    PlayLines("advancedfeature.sonetstatus.ds1alarm.los=nosuch\n"
              "advancedfeature.sonetstatus.led.activity.bits.out=nosuch\n");
    EXPECT_EQ(sink.Shown(),
              (std::vector<std::string>{
                  "Wrong value for <<advancedfeature.sonetstatus.ds1alarm.los=nosuch>>",
                  "Wrong value for <<advancedfeature.sonetstatus.led.activity.bits.out=nosuch>>"}));
    CMacroValue value;
    EXPECT_FALSE(variables->Get("[nosuch]", value));
}

TEST_F(StatusHandlersTest, LedSlotsAskTheirBlocksStatusIds) {
    const auto dictionary = script_play_fixture::SharedDictionary();
    EXPECT_EQ(dictionary->FindSlot("advancedfeature.sonetstatus.led.ds0error.biterror.current"),
              5255);
    EXPECT_EQ(dictionary->FindSlot("AdvancedFeature.SonetStatus.Led.Activity.Bits.Out"), 5368);
    EXPECT_EQ(dictionary->FindSlot("advancedfeature.sonetstatus.led.ds3alarm.los"), 5287);
    for (int slot = 5255; slot <= 5368; ++slot) {
        const CVariableEntry* entry = dictionary->GetEntry(slot);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetId(), slot);
        EXPECT_EQ(entry->GetSecondName(), "");
        ASSERT_EQ(entry->GetValueList()->GetCount(), 1u) << slot;
        EXPECT_EQ(entry->GetValueList()->FindCode("[variable]"), 0);
        EXPECT_STREQ(dictionary->HandlerName(dictionary->GetHandlerId(slot)),
                     "SonetStatusLedVariableHandler");
    }
    // The last LED reads status id 233: the BITS activity output byte of the connector record.
    Put<BYTE>(39, 13, 2);
    PlayLines("advancedfeature.sonetstatus.led.activity.bits.out=r\n");
    EXPECT_EQ(Variable("[r]").GetInt64(), 1);
}

TEST_F(StatusHandlersTest, ReadStatusValueAnswersThroughTheGetter) {
    InstallScriptDictionaryBuilder();
    Put<DWORD>(2, 36, 4242);
    EXPECT_EQ(ReadStatusValue(4707, &layer), 4242);
    EXPECT_EQ(ReadStatusValue(-1, &layer), -1);
    EXPECT_EQ(ReadStatusValue(4707, nullptr), -1);
    EXPECT_EQ(ReadStatusValue(613, &layer), -1); // no getter maps it
}

// Every registered status variable is answered by its side's getter: a script naming each of them
// plays without one refusal, but for the AU-3 performance groups of the STM-n rates, which no
// getter reads: each of their lines is refused.
TEST_F(StatusHandlersTest, EveryStatusVariableIsServed) {
    const auto au3 = [](int slot) {
        for (const int first : {7211, 8108, 9080, 10138}) {
            if (slot >= first && slot < first + 216) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> refused;
    const auto dictionary = script_play_fixture::SharedDictionary();
    std::string script;
    int lines = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const std::string handler = dictionary->HandlerName(dictionary->GetHandlerId(slot));
        if (handler != "SonetStatusVariableHandler" && handler != "SonetStatusLedVariableHandler" &&
            handler != "SdhStatusVariableHandler") {
            continue;
        }
        const std::string& name = dictionary->GetEntry(slot)->GetName();
        if (dictionary->FindSlot(name) != slot) {
            continue; // a second slot of a shared name is reached through its control only
        }
        script += name + "=r\n";
        ++lines;
        if (au3(slot)) {
            refused.push_back("Wrong value for <<" + name + "=r>>");
        }
    }
    ASSERT_GT(lines, 0);
    EXPECT_EQ(refused.size(), 4u * 216u);
    PlayLines(script);
    EXPECT_EQ(sink.Shown(), refused);
}

} // namespace status_handlers_test
