#include "src/variables/tables/RegistrationOrder.h"
#include "tests/variables/tables/RowFigures.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace overhead_rows_test {

using row_figures::ExpectFigures;
using row_figures::Figure;

constexpr Figure kSubsystem22[] = {
    {"RegisterSonetInjectAlarmSectionVariables", 3},
    {"RegisterSonetInjectAlarmLineVariables", 2},
    {"RegisterSonetInjectAlarmPathVariables", 7},
    {"RegisterSonetInjectAlarmVT15Variables", 4},
    {"RegisterSonetTransmitVariables", 6},
    {"RegisterSonetTransmitSectionVariables", 8},
    {"RegisterSonetTransmitLineVariables", 12},
    {"RegisterSonetTransmitPathVariables", 8},
    {"RegisterSonetVariables", 9},
    {"RegisterSonetPatternErrorGenerationVariables", 4},
    {"RegisterSonetPatternUserPatternVariables", 2},
    {"RegisterSonetPatternVariables", 9},
    {"RegisterSonetCommandAPSVariables", 11},
    {"RegisterSonetCommandSynchMessagingVariables", 4},
    {"RegisterSonetCommandVariables", 12},
    {"RegisterSonetCaptureVariables", 7},
    {"RegisterSonetSequencerVariables", 33},
    {"RegisterDs0TransmitSignalingVariables", 51},
    {"RegisterDs0GeneratorVariables", 15},
    {"RegisterDs0Variables", 2},
    {"RegisterDs0AnalyzerVariables", 8},
    {"RegisterDs0GeneratorFractionalT1Variables", 25},
    {"RegisterDs0GeneratorSupressedZeroVariables", 2},
    {"RegisterDs0AnalyzerTestpatternanalyzerVariables", 28},
    {"RegisterSdhCommandAPSVariables", 11},
    {"RegisterSdhCommandSynchMessagingVariables", 4},
    {"RegisterSdhCommandVariables", 12},
    {"RegisterSdhInjectAlarmRegeneratorSectionVariables", 3},
    {"RegisterSdhInjectAlarmMultiplexSectionVariables", 2},
    {"RegisterSdhInjectAlarmHighOrderPathVariables", 7},
    {"RegisterSdhInjectAlarmLowOrderPathVariables", 4},
    {"RegisterSdhVariables", 9},
    {"RegisterSdhPatternErrorGenerationVariables", 4},
    {"RegisterSdhPatternVariables", 9},
    {"RegisterSDHTransmitVariables", 8},
    {"RegisterSdhTransmitSectionVariables", 6},
    {"RegisterSdhTransmitLineVariables", 12},
    {"RegisterSdhTransmitPathVariables", 8},
    {"RegisterSDHStatusVariables", 321},
    {"RegisterDs1FrequencyOffsetVariables", 5},
    {"RegisterDs3FrequencyOffsetVariables", 5},
    {"RegisterSTS1FrequencyOffsetVariables", 5},
    {"RegisterStm0eFrequencyOffsetVariables", 5},
    {"RegisterOC3FrequencyOffsetVariables", 5},
    {"RegisterOC12FrequencyOffsetVariables", 5},
    {"RegisterOC48FrequencyOffsetVariables", 5},
    {"RegisterOC192FrequencyOffsetVariables", 5},
    {"RegisterE1FrequencyOffsetVariables", 5},
    {"RegisterE3FrequencyOffsetVariables", 5},
    {"RegisterE4FrequencyOffsetVariables", 5},
    {"RegisterSTM1EFrequencyOffsetVariables", 5},
    {"RegisterSTM1FrequencyOffsetVariables", 5},
    {"RegisterSTM4FrequencyOffsetVariables", 5},
    {"RegisterSTM16FrequencyOffsetVariables", 5},
    {"RegisterSonetSdhInjectAlarmTCMHOPVariables", 4},
    {"RegisterSonetSdhTransmitTCMAPIDVariables", 2},
    {"RegisterSonetSdhVariables", 8},
    {"RegisterSonetSdhStatusVariables", 30},
};

constexpr Figure kSubsystem23[] = {
    {"RegisterE3DisruptionTimeVariables", 2},
    {"RegisterSdhStatusDisruptionTimeE3Variables", 4},
    {"RegisterE0TransmitSignalingVariables", 65},
    {"RegisterE0GeneratorVariables", 15},
    {"RegisterE0AnalyzerVariables", 8},
    {"RegisterE0GeneratorFractionalE1Variables", 32},
    {"RegisterE0GeneratorSupressedZeroVariables", 2},
    {"RegisterE0AnalyzerTestpatternanalyzerVariables", 35},
    {"RegisterE1InterfaceConfigurationVariables", 5},
    {"RegisterE1GeneratorFramingVariables", 1},
    {"RegisterE1GeneratorTestPatternVariables", 1},
    {"RegisterE1GeneratorUserPatternVariables", 3},
    {"RegisterE1GeneratorLineCodingVariables", 1},
    {"RegisterE1Variables", 5},
    {"RegisterE1GeneratorErrorGenerationVariables", 8},
    {"RegisterE1PowerVariables", 3},
    {"RegisterE1AnalyzerAutoDetectVariables", 3},
    {"RegisterE1StartStopVariables", 5},
    {"RegisterE1AnalyzerClockSlipsEnableVariables", 1},
    {"RegisterSdhStatusE1StatusSlipVariables", 29},
    {"RegisterSdhPmE1G821Variables", 14},
    {"RegisterSdhPmE1G826IsmVariables", 17},
    {"RegisterSdhPmE1G826OosmVariables", 17},
    {"RegisterSdhPmE1M2100IsmVariables", 10},
    {"RegisterSdhPmE1M2100OosmVariables", 10},
    {"RegisterE3InterfaceConfigurationVariables", 5},
    {"RegisterE3GeneratorFramingVariables", 1},
    {"RegisterE3GeneratorTestPatternVariables", 1},
    {"RegisterE3GeneratorVariables", 3},
    {"RegisterE3Variables", 3},
    {"RegisterE3GeneratorErrorGenerationVariables", 8},
    {"RegisterE3PowerVariables", 3},
    {"RegisterE3AnalyzerAutoDetectVariables", 3},
    {"RegisterE3StartStopVariables", 5},
    {"RegisterSpareBitsVariables", 14},
    {"RegisterE34MuxInterfaceConfigurationVariables", 5},
    {"RegisterE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 4},
    {"RegisterE34GeneratorFramingVariables", 1},
    {"RegisterE34GeneratorTestPatternVariables", 1},
    {"RegisterE34GeneratorVariables", 3},
    {"RegisterE34Variables", 3},
    {"RegisterE34GeneratorErrorGenerationVariables", 8},
    {"RegisterE34StartStopVariables", 5},
    {"RegisterE3AnalyzerClockSlipsEnableVariables", 1},
    {"RegisterSdhStatusE3StatusSlipVariables", 29},
    {"RegisterSdhPmE3G821Variables", 14},
    {"RegisterSdhPmE3G826IsmVariables", 17},
    {"RegisterSdhPmE3G826OosmVariables", 17},
    {"RegisterSdhPmE3M2100IsmVariables", 10},
    {"RegisterSdhPmE3M2100OosmVariables", 10},
    {"RegisterSdhPmE3E1G821Variables", 14},
    {"RegisterSdhPmE3E1G826IsmVariables", 17},
    {"RegisterSdhPmE3E1G826OosmVariables", 17},
    {"RegisterSdhPmE3E1M2100OosmVariables", 10},
    {"RegisterSdhPmE3E1M2100IsmVariables", 10},
    {"RegisterE13MuxInterfaceConfigurationVariables", 9},
    {"RegisterE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 16},
    {"RegisterE13GeneratorVariables", 8},
    {"RegisterE13StartStopVariables", 5},
    {"RegisterE4InterfaceConfigurationVariables", 5},
    {"RegisterE4GeneratorFramingVariables", 1},
    {"RegisterE4GeneratorTestPatternVariables", 1},
    {"RegisterE4GeneratorVariables", 3},
    {"RegisterE4Variables", 3},
    {"RegisterE4GeneratorErrorGenerationVariables", 8},
    {"RegisterE4StartStopVariables", 5},
    {"RegisterE4AnalyzerAutoDetectVariables", 3},
    {"RegisterVC11MuxInterfaceConfigurationVariables", 9},
    {"RegisterVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 28},
    {"RegisterVC12MuxInterfaceConfigurationVariables", 9},
    {"RegisterVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 21},
};

TEST(OverheadRowsTest, SubsystemOverheadAlarmCommandRegistersItsVariables) {
    ExpectFigures(kSubsystem22, 58, 811);
}

TEST(OverheadRowsTest, SubsystemECarrierRegistersItsVariables) {
    ExpectFigures(kSubsystem23, 71, 672);
}

TEST(OverheadRowsTest, TheWholeListBuildsWithoutProblems) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
    for (const auto& step : dictionary.WaitingRegistrations()) {
        for (const auto& figure : kSubsystem22) {
            EXPECT_STRNE(step.name, figure.name);
        }
        for (const auto& figure : kSubsystem23) {
            EXPECT_STRNE(step.name, figure.name);
        }
    }
}

// The E-carrier control registrations build in English whatever the program's language, so the
// rows after them keep their English names in a French build; the French literals they carry are
// never taken.
TEST(OverheadRowsTest, AFrenchBuildFindsTheEnglishNames) {
    const CVariableDictionary french(1, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(french.Language(), 1);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SDHStatus.Led.Frequency.Current.E1"), 11093);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SDHStatus.Led.Frequency.History.E1"), 11097);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SDHStatus.Led.Frequency.E1"), -1);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SdhStatus.Led.E1StatusSlip.Seconds"), -1);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SdhStatus.E1StatusSlip.Seconds"), 5649);
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SdhStatus.E3StatusSlip.Count"), 5832);
    EXPECT_EQ(french.GetEntry(5764)->GetValueList()->FindCode("ext.clock"), 2);
    EXPECT_TRUE(french.RegistrationProblems().empty());
}

TEST(OverheadRowsTest, ECarrierSpotChecks) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(dictionary.GetEntry(5680)->GetName(), "advancedfeature.sdhstatus.pm.e1.g821.es");
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SDHStatus.PM.E3.E1.M2100ISM.FE_UAS"), 5981);
    // The Sa bits offer their 18 pairs in order: two single bits, then the sixteen patterns.
    const auto& sa4 = dictionary.GetEntry(5751)->GetValueList()->Pairs();
    ASSERT_EQ(sa4.size(), 18u);
    EXPECT_EQ(sa4[0].GetText(), "0");
    EXPECT_EQ(sa4[1].GetText(), "1");
    EXPECT_EQ(sa4[2].GetText(), "0000");
    EXPECT_EQ(sa4[2].GetCode(), 0);
    EXPECT_EQ(sa4[17].GetText(), "1111");
    EXPECT_EQ(sa4[17].GetCode(), 15);
    // The families' own StartStop entries: the lookup reaches the lowest slot of the name (the
    // common one at 5404 once it lands, until then the E1 family's), never the others.
    const int startStop = dictionary.FindSlot("zuduvevarov.telecom.startstop");
    EXPECT_LE(startStop, 5621);
    for (int slot : {5621, 5626, 5803, 5808, 6145, 6150}) {
        EXPECT_EQ(dictionary.GetEntry(slot)->GetName(), "zuduvevarov.telecom.startstop") << slot;
        EXPECT_EQ(dictionary.GetEntry(slot)->GetValueList()->FindCode("start"), 1);
        if (slot != 5621) {
            EXPECT_LT(startStop, slot);
        }
    }
    // Slot 5631 has the automatic detection handler and no name.
    EXPECT_TRUE(dictionary.GetEntry(5631)->GetName().empty());
    EXPECT_EQ(dictionary.GetHandlerId(5631), dictionary.GetHandlerId(5630));
    EXPECT_NE(dictionary.GetHandlerId(5631), handler_ids::kNone);
    // The E4 and E3-in-E4 test pattern ends with Live Traffic at code 13.
    for (int slot : {6122, 6065}) {
        const auto& patterns = dictionary.GetEntry(slot)->GetValueList()->Pairs();
        ASSERT_EQ(patterns.size(), 8u) << slot;
        EXPECT_EQ(patterns.back().GetText(), "livetraffic");
        EXPECT_EQ(patterns.back().GetCode(), 13);
    }
    // Two names on one slot pair: the lookup finds 5605, the page pair leads to 5606.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.e1.generator.fractionnale1"), 5605);
    // Loop-through families: a base entry with only the second name, channels pointing back.
    const CVariableEntry& base = *dictionary.GetEntry(10644);
    EXPECT_TRUE(base.GetName().empty());
    EXPECT_EQ(base.GetSecondName(),
              "zuduvevarov.telecom.vc12.muxinterfaceconfiguration.individuallevelloopthrough");
    EXPECT_EQ(base.GetId(), 0);
    EXPECT_EQ(dictionary.GetEntry(10645)->GetSlot(), 10644);
    EXPECT_EQ(dictionary.GetEntry(10630)->GetSlot(), 10629);
    EXPECT_TRUE(dictionary.GetEntry(6021)->GetSecondName().empty());
    EXPECT_EQ(dictionary.GetEntry(6048)->GetSlot(), 6047);
    EXPECT_EQ(dictionary.GetEntry(6048)->GetId(), 5);
    // Selected timeslot pairs: group g, tributary t at 21 + 7(t - 1) + (g - 1).
    EXPECT_EQ(dictionary.GetEntry(10639)->GetValueList()->FindCode("7-3"), 41);
    EXPECT_EQ(dictionary.GetEntry(10597)->GetValueList()->FindCode("7-1"), 34);
    EXPECT_EQ(dictionary.GetEntry(5997)->GetValueList()->FindCode("2-1"), 20);
    EXPECT_EQ(dictionary.GetEntry(10640)->GetValueList()->FindCode("timeslot#22"), -1);
    EXPECT_EQ(dictionary.GetEntry(10640)->GetValueList()->FindCode("[variable]"), 28);
    // The E1 send error offers on with code 1.
    EXPECT_EQ(dictionary.GetEntry(5615)->GetValueList()->FindCode("on"), 1);
    // E0: channel entries on one grid control, the first of them found by the recorder.
    EXPECT_EQ(dictionary.GetEntry(5470)->GetId(), 2698);
    EXPECT_EQ(dictionary.GetEntry(5471)->GetId(), 2698);
    EXPECT_EQ(dictionary.GetEntry(5502)->GetId(), 2948);
    // A click on the channel grid is recorded as channel 1's entry, the first under the page.
    {
        const auto [from, to] = dictionary.PageEntries().equal_range(305);
        auto first = from;
        while (first != to && first->second.entry.GetId() != 2698) {
            ++first;
        }
        ASSERT_NE(first, to);
        EXPECT_EQ(first->second.entry.GetSlot(), 5440);
    }
    EXPECT_EQ(dictionary.GetEntry(5437)->GetValueList()->FindCode("all"), 32);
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
    // Under the SONET analyzer's key, among the performance blocks filed there.
    const auto analyzer = PageSlots(dictionary, 153);
    std::vector<std::int32_t> reset;
    std::copy_if(analyzer.begin(), analyzer.end(), std::back_inserter(reset),
                 [](std::int32_t slot) { return slot >= 4596 && slot <= 4598; });
    EXPECT_EQ(reset, (std::vector<std::int32_t>{4596, 4597, 4598}));

    EXPECT_EQ(dictionary.GetEntry(10806)->GetName(),
              "advancedfeature.sdhstatus.led.e0alarm.patternloss.current");
    EXPECT_TRUE(dictionary.GetEntry(10806)->GetSecondName().empty());
    // The frequency offset of DS1, value to default, under its page key.
    const char* ds1[] = {"value", "enabledisable", "reset", "resethistory", "default"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dictionary.GetEntry(413 + k)->GetName(),
                  std::string("zuduvevarov.telecom.ds1.frequencyoffset.") + ds1[k]);
    }
    EXPECT_EQ(PageSlots(dictionary, 97014), (std::vector<std::int32_t>{413, 414, 415, 416, 417}));
    EXPECT_EQ(dictionary.GetEntry(414)->GetId(), 414);
    // No frequency offset for E3-in-E4.
    for (int slot = 6056; slot <= 6060; ++slot) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
    }
    EXPECT_EQ(dictionary.PageEntries().count(97034), 0u);
    // Page key 274 holds control 1767 first for the ring request, then for the linear one.
    std::vector<std::int32_t> request;
    const auto [from, to] = dictionary.PageEntries().equal_range(274);
    for (auto it = from; it != to; ++it) {
        if (it->second.entry.GetId() == 1767) {
            request.push_back(it->second.entry.GetSlot());
        }
    }
    EXPECT_EQ(request, (std::vector<std::int32_t>{4623, 4628}));
    EXPECT_EQ(dictionary.GetEntry(4628)->GetSecondName(),
              "zuduvevarov.telecom.sonet.command.aps.switchingmode.request");
    // The pointer adjustments that carry no values, and the SDH ones filed under no key.
    for (int slot : {4646, 4647, 4649, 4650, 4651, 4652, 4653, 10711, 10720}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetValueList()->IsEmpty()) << slot;
    }
    EXPECT_EQ(PageSlots(dictionary, 99994).back(), 10722);
    // DS0 channel families: numbered names, a family second name, ids rising by one.
    EXPECT_EQ(dictionary.GetEntry(332)->GetName(),
              "zuduvevarov.telecom.ds0.generator.fractionalt1.channel24");
    EXPECT_EQ(dictionary.GetEntry(332)->GetSecondName(),
              "zuduvevarov.telecom.ds0.generator.fractionalt1.channel");
    EXPECT_EQ(dictionary.GetEntry(332)->GetId(), 2373);
    EXPECT_EQ(dictionary.GetEntry(277)->GetSecondName(), dictionary.GetEntry(277)->GetName());
    EXPECT_EQ(dictionary.GetEntry(385)->GetValueList()->FindCode("prbs2e11-1"), 15);
    EXPECT_EQ(dictionary.GetEntry(385)->GetValueList()->FindCode("livetraffic"), -1);
    EXPECT_EQ(dictionary.GetEntry(350)->GetValueList()->FindCode("all"), 24);
    EXPECT_EQ(dictionary.GetEntry(346)->GetValueList()->FindCode("10"), 9);
    EXPECT_EQ(dictionary.GetEntry(348)->GetValueList()->FindCode("1013.8hz"), 3);
    // The overhead engine: numbered line editing rows, rule texts by position.
    EXPECT_EQ(dictionary.GetEntry(4545)->GetName(),
              "zuduvevarov.telecom.sonet.sequencer.lineediting.delete.line8");
    EXPECT_EQ(dictionary.GetEntry(4547)->GetValueList()->FindCode("ifdifferent"), 4);
}

} // namespace overhead_rows_test
