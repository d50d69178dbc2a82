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

// The dictionary once every registration and every handler routine has landed. It is disabled
// while the call list still has waiting registrations or the rows name unbound handlers; run it
// with --gtest_also_run_disabled_tests to see how far the dictionary is.
TEST(DictionaryCompleteTest, DISABLED_EveryRegistrationAndHandlerHasLanded) {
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
    int shared = 0;
    for (const auto& [name, slots] : slotsOfName) {
        shared += slots.size() > 1 ? 1 : 0;
    }
    EXPECT_EQ(shared, 16);
    EXPECT_EQ(slotsOfName["zuduvevarov.telecom.clear"], (std::vector<int>{5115, 5116}));
    EXPECT_EQ(slotsOfName["zuduvevarov.telecom.startstop"].size(), 11u);
    EXPECT_EQ(slotsOfName["zuduvevarov.telecom.startstop"].front(), 5404);
    EXPECT_EQ(slotsOfName["fdl.prmframe.send"], (std::vector<int>{5413, 5418}));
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
