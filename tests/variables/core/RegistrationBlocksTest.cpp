#include "src/variables/core/Registration.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace registration_blocks_test {

// Fixture blocks in the form the family registrations give them.
void RegisterSonetPmDs1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.DS1.G821", 543, PmMetricSet::G821,
                             handler_ids::kSonetStatusValue, 125});
}

void RegisterM2101Block(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48L.M2101ISM", 7000,
                             PmMetricSet::M2101, handler_ids::kSonetStatusValue, 153});
}

void RegisterM2100Block(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.DS3.M2100ISM", 7100,
                             PmMetricSet::M2100, handler_ids::kSonetStatusValue, 153});
}

void RegisterLoopThroughSeries(RegistrationContext& context) {
    context.RegisterSeries(
        {"Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough",
         3427, 192, 1788, &script_vocabulary::g_strOnOff, 10, handler_ids::kCommentStatement, 352});
    context.RegisterSeries(
        {"Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough",
         3620, 48, 1792, &script_vocabulary::g_strOnOff, 10, handler_ids::kCommentStatement, 352});
}

std::vector<int> PageOffsets(const CVariableDictionary& dictionary, int key, int first) {
    std::vector<int> offsets;
    const auto [from, to] = dictionary.PageEntries().equal_range(key);
    for (auto it = from; it != to; ++it) {
        offsets.push_back(it->second.entry.GetSlot() - first);
    }
    return offsets;
}

TEST(RegistrationBlocksTest, AG821BlockWritesItsFourteenSlots) {
    constexpr RegistrationStep steps[] = {
        {51, "RegisterSonetPmDs1G821Variables", RegisterSonetPmDs1G821Variables}};
    const CVariableDictionary dictionary(1, steps, {});
    const CVariableEntry& first = *dictionary.GetEntry(543);
    EXPECT_EQ(first.GetName(), "advancedfeature.sonetstatus.pm.ds1.g821.efs");
    EXPECT_EQ(first.GetSecondName(), first.GetName());
    EXPECT_EQ(first.GetId(), 543);
    EXPECT_EQ(dictionary.GetEntry(556)->GetName(),
              "advancedfeature.sonetstatus.pm.ds1.g821.fe_sesr");
    EXPECT_TRUE(dictionary.GetEntry(557)->GetName().empty());
    EXPECT_TRUE(dictionary.GetEntry(542)->GetName().empty());
    EXPECT_EQ(PageOffsets(dictionary, 125, 543),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    for (int slot = 543; slot < 557; ++slot) {
        const auto& pairs = dictionary.GetEntry(slot)->GetValueList()->Pairs();
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0].GetText(), "[variable]");
        EXPECT_EQ(pairs[0].GetCode(), 0);
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kSonetStatusValue);
    }
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

TEST(RegistrationBlocksTest, FarEndUnavailableSecondsSitAfterTheFarEndCounts) {
    constexpr RegistrationStep steps[] = {{1, "RegisterM2101Block", RegisterM2101Block},
                                          {2, "RegisterM2100Block", RegisterM2100Block}};
    const CVariableDictionary dictionary(0, steps, {});
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.sonetstatus.pm.oc48l.m2101ism.fe_uas"), 7010);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.sonetstatus.pm.oc48l.m2101ism.fe_es"), 7007);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.sonetstatus.pm.ds3.m2100ism.fe_uas"), 7107);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.sonetstatus.pm.ds3.m2100ism.fe_es"), 7105);
    const auto offsets = PageOffsets(dictionary, 153, 7000);
    EXPECT_EQ(std::vector<int>(offsets.begin(), offsets.begin() + 14),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 11, 12, 13}));
    EXPECT_EQ(std::vector<int>(offsets.begin() + 14, offsets.end()),
              (std::vector<int>{100, 101, 102, 103, 104, 107, 105, 106, 108, 109}));
}

TEST(RegistrationBlocksTest, SeriesNumberTheirChannelsAndPointBack) {
    constexpr RegistrationStep steps[] = {
        {1, "RegisterLoopThroughSeries", RegisterLoopThroughSeries}};
    const CVariableDictionary dictionary(0, steps, {});
    const std::string sts1 =
        "zuduvevarov.telecom.oc192.muxinterfaceconfiguration.sts1.individuallevelloopthrough";
    const CVariableEntry& base = *dictionary.GetEntry(3427);
    EXPECT_TRUE(base.GetName().empty());
    EXPECT_EQ(base.GetSecondName(), sts1);
    EXPECT_EQ(base.GetId(), 0);
    EXPECT_EQ(dictionary.GetHandlerId(3427), handler_ids::kNone);
    EXPECT_EQ(dictionary.GetEntry(3428)->GetName(), sts1 + "1");
    EXPECT_EQ(dictionary.GetEntry(3428)->GetSlot(), 3427);
    EXPECT_EQ(dictionary.GetEntry(3619)->GetName(), sts1 + "192");
    EXPECT_EQ(dictionary.GetEntry(3621)->GetSlot(), 3620);
    EXPECT_EQ(dictionary.GetEntry(3621)->GetId(), 1792);
    EXPECT_EQ(dictionary.GetEntry(3428)->GetValueList()->FindCode("off"), 1);
    EXPECT_EQ(dictionary.PageEntries().count(352), 240u);
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

// Numbered families as the converter writes them: ids rising or fixed, slot fields one below.
constexpr std::int32_t kOffOn[] = {0, 1};
void RegisterNumberedFamilies(RegistrationContext& context) {
    context.RegisterNumbered({.literal = "Fix.StatesValue",
                              .firstSlot = 5472,
                              .count = 31,
                              .id = 2918,
                              .idStep = 1,
                              .second = SecondName::SameAsName,
                              .handler = handler_ids::kCommentStatement,
                              .pageKey = 311});
    context.RegisterNumbered({.literal = "Fix.LoopThrough",
                              .firstSlot = 10645,
                              .count = 21,
                              .id = 3061,
                              .slotFieldOffset = -1,
                              .table = &script_vocabulary::g_strOffOn,
                              .codes = ValueCodes::Own,
                              .ownCodes = kOffOn,
                              .handler = handler_ids::kCommentStatement});
}

TEST(RegistrationBlocksTest, NumberedFamiliesNameSlotAndIdEveryNumber) {
    constexpr RegistrationStep steps[] = {
        {1, "RegisterNumberedFamilies", RegisterNumberedFamilies}};
    const CVariableDictionary dictionary(0, steps, {});
    const CVariableEntry& first = *dictionary.GetEntry(5472);
    EXPECT_EQ(first.GetName(), "fix.statesvalue1");
    EXPECT_EQ(first.GetSecondName(), "fix.statesvalue1");
    EXPECT_EQ(first.GetId(), 2918);
    EXPECT_EQ(dictionary.GetEntry(5502)->GetName(), "fix.statesvalue31");
    EXPECT_EQ(dictionary.GetEntry(5502)->GetId(), 2948);
    EXPECT_EQ(dictionary.GetEntry(5502)->GetSlot(), 5502);
    EXPECT_TRUE(dictionary.GetEntry(5503)->GetName().empty());
    EXPECT_EQ(dictionary.PageEntries().count(311), 31u);
    const CVariableEntry& last = *dictionary.GetEntry(10665);
    EXPECT_EQ(last.GetName(), "fix.loopthrough21");
    EXPECT_TRUE(last.GetSecondName().empty());
    EXPECT_EQ(last.GetSlot(), 10664);
    EXPECT_EQ(last.GetId(), 3061);
    EXPECT_EQ(last.GetValueList()->FindCode("on"), 1);
    EXPECT_EQ(dictionary.GetHandlerId(10665), handler_ids::kCommentStatement);
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

} // namespace registration_blocks_test
