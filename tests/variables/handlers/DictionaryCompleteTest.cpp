#include "src/variables/handlers/ScriptDictionary.h"

#include "src/variables/core/VariableDictionary.h"
#include "src/variables/tables/RegistrationOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dictionary_complete_test {

TEST(DictionaryCompleteTest, TheCallListHasEveryPosition) {
    EXPECT_EQ(DictionaryRegistrationSteps().size(), 741u);
}

// The dictionary once every registration and every handler routine has landed.
TEST(DictionaryCompleteTest, EveryRegistrationAndHandlerHasLanded) {
    const auto dictionary = BuildScriptDictionary(0);
    EXPECT_TRUE(dictionary->WaitingRegistrations().empty());
    EXPECT_TRUE(dictionary->WaitingHandlers().empty());
    EXPECT_TRUE(dictionary->RegistrationProblems().empty());
    int named = 0;
    int handlers = 0;
    int neither = 0;
    int withoutValues = 0;
    std::map<std::string, std::vector<int>> slotsOfName;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const CVariableEntry& entry = *dictionary->GetEntry(slot);
        const bool hasName = !entry.GetName().empty();
        const bool hasHandler = dictionary->GetHandlerId(slot) != handler_ids::kNone;
        named += hasName && hasHandler ? 1 : 0;
        handlers += hasHandler ? 1 : 0;
        neither += !hasName && !hasHandler ? 1 : 0;
        if (hasName) {
            withoutValues += entry.GetValueList()->IsEmpty() ? 1 : 0;
            slotsOfName[entry.GetName()].push_back(slot);
        }
    }
    EXPECT_EQ(named, 9393);
    EXPECT_EQ(handlers, 9394);
    EXPECT_EQ(neither, 1942);
    EXPECT_EQ(withoutValues, 55);
    // Slot 5631: a handler and no name.
    EXPECT_TRUE(dictionary->GetEntry(5631)->GetName().empty());
    EXPECT_NE(dictionary->GetHandlerId(5631), handler_ids::kNone);
    // The names registered on more than one slot, each with the slots its registrations give
    // it: a script line reaches the lowest only, the others only through the page map. The
    // registrations' own tables hold fifteen such names; the summary figure of sixteen is not
    // borne out by any table.
    const std::map<std::string, std::vector<int>> kShared = {
        {"fdl.prmframe.send", {5413, 5418}},
        {"zuduvevarov.telecom.clear", {5115, 5116}},
        {"zuduvevarov.telecom.ds1.generator.fractionnalt1", {426, 427}},
        {"zuduvevarov.telecom.ds1.startstop", {396, 397, 398, 399}},
        {"zuduvevarov.telecom.ds3.startstop", {754, 755, 756}},
        {"zuduvevarov.telecom.e1.generator.fractionnale1", {5605, 5606}},
        {"zuduvevarov.telecom.m13.generator.framing", {64, 65}},
        {"zuduvevarov.telecom.m13.startstop", {75, 76}},
        {"zuduvevarov.telecom.oc12.startstop", {1860, 1861}},
        {"zuduvevarov.telecom.oc192.startstop", {3692, 3693}},
        {"zuduvevarov.telecom.oc3.startstop", {1286, 1287}},
        {"zuduvevarov.telecom.oc48.startstop", {2540, 2541}},
        {"zuduvevarov.telecom.startstop",
         {5404, 5621, 5626, 5803, 5808, 6015, 6016, 6088, 6093, 6145, 6150}},
        {"zuduvevarov.telecom.stm0e.startstop", {6165, 6166, 6167}},
        {"zuduvevarov.telecom.sts-1.startstop", {892, 893, 894}},
    };
    std::map<std::string, std::vector<int>> shared;
    for (const auto& [name, slots] : slotsOfName) {
        if (slots.size() > 1) {
            shared.emplace(name, slots);
        }
    }
    EXPECT_EQ(shared, kShared);
    // The first page pair under the connection page with control 1064.
    const auto [from, to] = dictionary->PageEntries().equal_range(136);
    int first = -1;
    for (auto it = from; it != to && first < 0; ++it) {
        if (it->second.entry.GetId() == 1064) {
            first = it->second.entry.GetSlot();
        }
    }
    EXPECT_EQ(first, 46);
    for (int slot : {4560, 4561, 10771, 10772}) {
        EXPECT_EQ(dictionary->GetEntry(slot)->GetSlot(), slot);
    }
}

} // namespace dictionary_complete_test
