#include "src/variables/tables/SonetStatusRows.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/tables/RegistrationOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonet_status_rows_test {

using namespace handler_ids;

std::string ValuesOf(const CVariableEntry& entry) {
    std::string out;
    for (const auto& pair : entry.GetValueList()->Pairs()) {
        out += (out.empty() ? "" : ",") + pair.GetText() + ":" + std::to_string(pair.GetCode());
    }
    return out;
}

std::vector<int> Steps(int first, int last, int step) {
    std::vector<int> slots;
    for (int slot = first; slot <= last; slot += step) {
        slots.push_back(slot);
    }
    return slots;
}

// Each registration alone, with the slots it writes.
struct Group {
    void (*registration)(RegistrationContext&);
    std::vector<int> slots;
};

std::vector<Group> Groups() {
    std::vector<int> m13 = Steps(4983, 5051, 4);
    std::erase_if(m13, [](int slot) { return slot == 5003 || slot == 5047; });
    std::vector<int> ds1 = Steps(4707, 4767, 4);
    ds1.push_back(5079);
    return {
        {RegisterSonetStatusDs0ErrorVariables, {5055, 5063, 5067}},
        {RegisterSonetStatusDs1ErrorVariables, ds1},
        {RegisterSonetStatusDs3M13ErrorVariables, m13},
        {RegisterSonetStatusDs3ErrorVariables, Steps(4771, 4843, 4)},
        {RegisterSonetStatusSonetErrorVariables, Steps(4847, 4975, 4)},
        {RegisterSonetStatusSONETPatternVariables, {5369, 5373, 5377, 5381, 5382, 5383, 5384}},
        {RegisterSONETStatusRoundTripDelayVariables, Steps(4654, 4665, 1)},
        {RegisterSonetStatusFrequencyVariables, Steps(5251, 5254, 1)},
    };
}

TEST(SonetStatusRowsTest, EachRegistrationWritesItsSlotsOnly) {
    int total = 0;
    for (const auto& group : Groups()) {
        const RegistrationStep step[] = {{1, "group", group.registration}};
        const CVariableDictionary dictionary(0, step, {});
        std::vector<int> named;
        for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
            if (!dictionary.GetEntry(slot)->GetName().empty()) {
                named.push_back(slot);
            }
        }
        EXPECT_EQ(named, group.slots);
        EXPECT_TRUE(dictionary.RegistrationProblems().empty());
        EXPECT_TRUE(dictionary.PageEntries().size() == 14u) << "status variables add no page pair";
        total += static_cast<int>(group.slots.size());
    }
    // 110 status variables and the conditional end.
    EXPECT_EQ(total, 111);
}

TEST(SonetStatusRowsTest, StatusVariablesReadIntoAMacroVariable) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    for (const auto& group : Groups()) {
        for (int slot : group.slots) {
            if (slot == 5079) {
                continue;
            }
            const CVariableEntry& entry = *dictionary.GetEntry(slot);
            EXPECT_EQ(entry.GetId(), slot);
            EXPECT_EQ(entry.GetSlot(), slot);
            EXPECT_EQ(ValuesOf(entry), "[variable]:0") << slot;
            EXPECT_TRUE(entry.GetSecondName().empty()) << slot;
            EXPECT_EQ(dictionary.GetHandlerId(slot), kSonetStatusValue) << slot;
            EXPECT_EQ(dictionary.FindSlot(entry.GetName()), slot);
        }
    }
}

TEST(SonetStatusRowsTest, NamesAndTheConditionalEnd) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    const struct {
        const char* name;
        int slot;
    } names[] = {
        {"ADVANCEDFEATURE.SONETSTATUS.DS1ALARM.LOS", 4747},
        {"AdvancedFeature.SonetStatus.Ds0Error.BitError.Count", 5055},
        {"AdvancedFeature.SonetStatus.Ds0Error.Pattern.Second", 5067},
        {"AdvancedFeature.SonetStatus.Ds1Alarm.PatternLoss", 4767},
        {"AdvancedFeature.SonetStatus.Ds3Alarm.Idle", 4843},
        {"AdvancedFeature.SonetStatus.Ds3M13Error.FEBE.Count", 4999},
        {"AdvancedFeature.SonetStatus.Ds3M13Alarm.AIS", 5043},
        {"AdvancedFeature.SonetStatus.Ds3M13Alarm.Idle", 5051},
        {"AdvancedFeature.SonetStatus.SonetAlarm.VT15.RDIV", 4975},
        {"AdvancedFeature.SonetStatus.Led.SONETPattern.PatternLoss.History", 5384},
        {"AdvancedFeature.SONETStatus.RoundTripDelay.TestNumber2.LastMeasurementResult", 4665},
        {"AdvancedFeature.SonetStatus.Frequency.Ds3M13", 5254},
        {"advancedfeature.conditional.end", 5079},
    };
    for (const auto& n : names) {
        EXPECT_EQ(dictionary.FindSlot(n.name), n.slot) << n.name;
    }
    const CVariableEntry& end = *dictionary.GetEntry(5079);
    EXPECT_EQ(ValuesOf(end), "[variable]:0,end:1");
    EXPECT_EQ(end.GetId(), 5079);
    EXPECT_EQ(dictionary.GetHandlerId(5079), kConditionalStatement);

    std::vector<int> empty = {4708, 4766, 5003, 5047, 5059};
    for (int slot = 5135; slot <= 5247; ++slot) {
        empty.push_back(slot);
    }
    for (int slot : empty) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), kNone) << slot;
    }
}

} // namespace sonet_status_rows_test
