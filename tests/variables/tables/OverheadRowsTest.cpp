#include "src/variables/tables/InjectionRows.h"
#include "src/variables/tables/PatternRows.h"
#include "src/variables/tables/RegistrationOrder.h"
#include "src/variables/tables/TcmRows.h"
#include "src/variables/tables/TransmitOverheadRows.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace overhead_rows_test {

// Registrations as the call list names them, with the number of variables each registers.
struct Figure {
    const char* name;
    void (*call)(RegistrationContext& context);
    int variables;
};

constexpr Figure kFigures[] = {
    {"RegisterSonetTransmitVariables", RegisterSonetTransmitVariables, 6},
    {"RegisterSonetTransmitSectionVariables", RegisterSonetTransmitSectionVariables, 8},
    {"RegisterSonetTransmitLineVariables", RegisterSonetTransmitLineVariables, 12},
    {"RegisterSonetTransmitPathVariables", RegisterSonetTransmitPathVariables, 8},
    {"RegisterSDHTransmitVariables", RegisterSDHTransmitVariables, 8},
    {"RegisterSdhTransmitSectionVariables", RegisterSdhTransmitSectionVariables, 6},
    {"RegisterSdhTransmitLineVariables", RegisterSdhTransmitLineVariables, 12},
    {"RegisterSdhTransmitPathVariables", RegisterSdhTransmitPathVariables, 8},
    {"RegisterSonetPatternErrorGenerationVariables", RegisterSonetPatternErrorGenerationVariables,
     4},
    {"RegisterSonetPatternUserPatternVariables", RegisterSonetPatternUserPatternVariables, 2},
    {"RegisterSonetPatternVariables", RegisterSonetPatternVariables, 9},
    {"RegisterSdhPatternErrorGenerationVariables", RegisterSdhPatternErrorGenerationVariables, 4},
    {"RegisterSdhPatternVariables", RegisterSdhPatternVariables, 9},
    {"RegisterSonetSdhInjectAlarmTCMHOPVariables", RegisterSonetSdhInjectAlarmTCMHOPVariables, 4},
    {"RegisterSonetSdhTransmitTCMAPIDVariables", RegisterSonetSdhTransmitTCMAPIDVariables, 2},
    {"RegisterSonetSdhVariables", RegisterSonetSdhVariables, 8},
    {"RegisterSonetSdhStatusVariables", RegisterSonetSdhStatusVariables, 30},
    {"RegisterSonetInjectAlarmSectionVariables", RegisterSonetInjectAlarmSectionVariables, 3},
    {"RegisterSonetInjectAlarmLineVariables", RegisterSonetInjectAlarmLineVariables, 2},
    {"RegisterSonetInjectAlarmPathVariables", RegisterSonetInjectAlarmPathVariables, 7},
    {"RegisterSonetInjectAlarmVT15Variables", RegisterSonetInjectAlarmVT15Variables, 4},
    {"RegisterSonetVariables", RegisterSonetVariables, 9},
    {"RegisterSdhInjectAlarmRegeneratorSectionVariables",
     RegisterSdhInjectAlarmRegeneratorSectionVariables, 3},
    {"RegisterSdhInjectAlarmMultiplexSectionVariables",
     RegisterSdhInjectAlarmMultiplexSectionVariables, 2},
    {"RegisterSdhInjectAlarmHighOrderPathVariables", RegisterSdhInjectAlarmHighOrderPathVariables,
     7},
    {"RegisterSdhInjectAlarmLowOrderPathVariables", RegisterSdhInjectAlarmLowOrderPathVariables, 4},
    {"RegisterSdhVariables", RegisterSdhVariables, 9},
};

int NamedWithHandler(const CVariableDictionary& dictionary) {
    int count = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        count += !dictionary.GetEntry(slot)->GetName().empty() &&
                         dictionary.GetHandlerId(slot) != handler_ids::kNone
                     ? 1
                     : 0;
    }
    return count;
}

TEST(OverheadRowsTest, EveryRegistrationRegistersItsNumberOfVariables) {
    for (const auto& figure : kFigures) {
        const RegistrationStep steps[] = {{1, figure.name, figure.call}};
        const CVariableDictionary dictionary(0, steps, {});
        EXPECT_EQ(NamedWithHandler(dictionary), figure.variables) << figure.name;
        EXPECT_TRUE(dictionary.RegistrationProblems().empty()) << figure.name;
    }
}

TEST(OverheadRowsTest, TheCallListCallsThemAtTheirPositions) {
    const auto steps = DictionaryRegistrationSteps();
    for (const auto& figure : kFigures) {
        int calls = 0;
        for (const auto& step : steps) {
            if (std::strcmp(step.name, figure.name) == 0) {
                EXPECT_EQ(step.call, figure.call) << figure.name;
                ++calls;
            }
        }
        EXPECT_EQ(calls, 1) << figure.name;
    }
    const CVariableDictionary dictionary(0, steps, {});
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

std::vector<std::int32_t> PageSlots(const CVariableDictionary& dictionary, int key) {
    std::vector<std::int32_t> slots;
    const auto [from, to] = dictionary.PageEntries().equal_range(key);
    for (auto it = from; it != to; ++it) {
        slots.push_back(it->second.entry.GetSlot());
    }
    return slots;
}

TEST(OverheadRowsTest, SpotChecksAsTheListingsGiveThem) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // The SONET section handler serves both sides' J0 variables, which keep their own slots.
    for (int slot : {4560, 4561, 10771, 10772}) {
        EXPECT_EQ(dictionary.GetEntry(slot)->GetSlot(), slot);
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kSonetTransmitSectionVariable)
            << slot;
    }
    // UpdateTx is filed before Default although its slot is the higher one.
    const auto transmit = PageSlots(dictionary, 152);
    EXPECT_EQ(std::vector<std::int32_t>(transmit.begin(), transmit.begin() + 4),
              (std::vector<std::int32_t>{4590, 4591, 4593, 4592}));
    EXPECT_EQ(dictionary.GetEntry(474)->GetName(),
              "advancedfeature.sonetsdhstatus.error.tcm.seconds.tciec");
    EXPECT_EQ(dictionary.GetEntry(474)->GetId(), 474);
    // Slots inside the runs that no registration names.
    for (int slot : {470, 473, 488, 493, 4490, 4492, 10728, 10729}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // Transmit controls without values and without a page; a name the SDH side spells "SDH".
    EXPECT_TRUE(dictionary.GetEntry(4588)->GetValueList()->IsEmpty());
    EXPECT_EQ(dictionary.FindSlot("Zuduvevarov.Telecom.SDH.Transmit.Section.J0Trace"), 10771);
    // The SONET pattern has no code for the item between its two patterns.
    const auto* sonetPattern = dictionary.GetEntry(4613)->GetValueList();
    EXPECT_EQ(sonetPattern->FindCode("prbs2e15-1"), 2);
    EXPECT_EQ(sonetPattern->FindCode("prbs2e20-1"), -1);
    EXPECT_EQ(dictionary.GetEntry(10755)->GetValueList()->FindCode("livetraffic"), 12);
    // Two SDH error texts give one code; the TCM error list skips its "n/a".
    EXPECT_EQ(dictionary.GetEntry(10741)->GetValueList()->FindCode("rsbip-24(b2)"), 2);
    EXPECT_EQ(dictionary.GetEntry(10741)->GetValueList()->FindCode("msb2(bip)"), 2);
    EXPECT_EQ(dictionary.GetEntry(464)->GetValueList()->FindCode("n/a"), -1);
    EXPECT_EQ(dictionary.GetEntry(464)->GetValueList()->FindCode("tc-bip"), 2);
    // The analyzer's history reset is filed under the analyzer page of its side.
    EXPECT_EQ(PageSlots(dictionary, 99998), (std::vector<std::int32_t>{10747, 10748, 10749}));
    EXPECT_EQ(PageSlots(dictionary, 153), (std::vector<std::int32_t>{4596, 4597, 4598}));
}

} // namespace overhead_rows_test
