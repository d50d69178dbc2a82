/*
 * Checks the tables of the script dictionary from outside: its text dump against a golden file,
 * the handlers bound to slots, the linked lines of a test type, and the entries filed by page and
 * by test type. Each test builds a dictionary of its own, so the tests share no state and can run
 * in any order. Many expectations are exact counts or slot numbers, so a new or removed
 * registration can mean changing these numbers along with the golden file.
 */
#include "src/variables/handlers/ScriptDictionary.h"

#include "src/variables/core/DictionaryDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace script_dictionary_test {

// The reviewed dump of the whole dictionary: any change to a registration shows here.
TEST(ScriptDictionaryTest, DumpEqualsTheReviewedGolden) {
    const auto dictionary = BuildScriptDictionary(0);
    std::ostringstream dump;
    DumpDictionary(*dictionary, dump);
    std::ifstream golden(SUI_DICTIONARY_GOLDEN);
    std::stringstream expect;
    // If the golden file cannot be opened, nothing is inserted and the expected text stays empty,
    // so the comparison fails against a dump that has text.
    expect << golden.rdbuf();
    EXPECT_EQ(dump.str(), expect.str());
    EXPECT_TRUE(dictionary->RegistrationProblems().empty());
    // Rows whose routine has not landed keep their handler id and are listed; the statements'
    // routines are bound.
    const auto& waiting = dictionary->WaitingHandlers();
    // Only these five ids are looked up; other ids may still wait without failing the test.
    for (const HandlerId bound : {handler_ids::kCommentStatement, handler_ids::kSonetStatusValue,
                                  handler_ids::kSonetStatusLed, handler_ids::kSonetStatusVariable,
                                  handler_ids::kSDHStatusVariable}) {
        EXPECT_TRUE(std::find(waiting.begin(), waiting.end(), bound) == waiting.end()) << bound;
    }
}

TEST(ScriptDictionaryTest, EveryStatementSlotHasItsHandler) {
    const auto dictionary = BuildScriptDictionary(0);
    int statements = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        // A statement is told by its id alone: ids below kSonetStatusValue count. The order of the
        // handler ids therefore matters, and a statement id placed after that one would drop out
        // of the total.
        if (dictionary->GetHandler(slot) != nullptr &&
            dictionary->GetHandlerId(slot) < handler_ids::kSonetStatusValue) {
            ++statements;
            EXPECT_FALSE(dictionary->GetEntry(slot)->GetName().empty()) << slot;
        }
    }
    // Without the exact total, a loop that found no statements at all would pass.
    EXPECT_EQ(statements, 73);
}

TEST(ScriptDictionaryTest, LinkedLinesChooseATestType) {
    const auto dictionary = BuildScriptDictionary(0);
    // In these rows test 0 goes with connection1 and test 1 with connection2. The lines are joined
    // by a newline, with none after the last.
    const struct {
        std::int32_t type;
        std::int32_t test;
        const char* lines;
    } cases[] = {
        {14, 1,
         "connection2.telecom.oc12.interface=on\nconnection2.telecom.oc12.trafficgenerator=m13-"
         "ds1"},
        {136, 1,
         "connection2.telecom.stm16.interface=on\n"
         "connection2.telecom.stm16.trafficgenerator=sdh-au4-stm16"},
        {1, 0,
         "connection1.telecom.ds1.interface=on\nconnection1.telecom.ds1.trafficgenerator=ds1"},
        {203, 0,
         "connection1.telecom.e4.interface=on\nconnection1.telecom.e4.trafficgenerator=e34-e3"},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_TRUE(dictionary->BuildLinkedVariableLines(text, c.type, c.test)) << c.type;
        EXPECT_EQ(text, c.lines);
    }
    // Types without linked lines answer false and must leave the caller's text as it was, which
    // the word "kept" shows.
    for (const std::int32_t none : {0, 33, 39, 79, 88, 226}) {
        std::string text = "kept";
        EXPECT_FALSE(dictionary->BuildLinkedVariableLines(text, none, 0)) << none;
        EXPECT_EQ(text, "kept");
    }
    EXPECT_EQ(dictionary->LinkedSlots().size(), 16u);
}

// The E-carrier PM blocks, the E0 signalling page and the E0 pattern analyser page file their
// page pairs in slot order; the auto-detect slot that carries only a handler keeps a blank entry.
TEST(ScriptDictionaryTest, ECarrierPagePairsAreFiledInSlotOrder) {
    const auto dictionary = BuildScriptDictionary(0);
    // Collects slots in the order the container holds them and does not sort, so the check below
    // sees the real filing order. The range filter is needed because several blocks share a key,
    // four of them under 295.
    const auto slotsUnder = [&](int key, int from, int to) {
        std::vector<int> slots;
        const auto [first, last] = dictionary->PageEntries().equal_range(key);
        for (auto it = first; it != last; ++it) {
            const int slot = it->second.entry.GetSlot();
            if (slot >= from && slot <= to) {
                slots.push_back(slot);
            }
        }
        return slots;
    };
    struct Case {
        int key;
        int from;
        int to;
    };
    // The M.2100 blocks of the E3 path, the E1 path inside E3 and the E1 path.
    for (const Case& c : {Case{295, 5906, 5915}, Case{295, 5916, 5925}, Case{295, 5974, 5983},
                          Case{295, 5984, 5993}, Case{299, 5726, 5735}, Case{299, 5736, 5745}}) {
        SCOPED_TRACE(c.from);
        const std::vector<int> slots = slotsUnder(c.key, c.from, c.to);
        // An empty list also counts as sorted, so the size comes first: 5906 to 5915 must give 10
        // slots.
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(c.to - c.from + 1));
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
    }
    // The three commands come after the 62 channel variables under key 311.
    const auto [first311, last311] = dictionary->PageEntries().equal_range(311);
    std::vector<int> commands;
    for (auto it = first311; it != last311; ++it) {
        commands.push_back(it->second.entry.GetSlot());
    }
    // 62 channels and 3 commands make 65; the assertion also keeps end() - 3 inside the vector.
    ASSERT_EQ(commands.size(), 65u);
    EXPECT_EQ(std::vector<int>(commands.end() - 3, commands.end()),
              (std::vector<int>{5534, 5535, 5536}));
    // Under key 306 the channels precede the set-all and synchronise commands.
    std::vector<int> pattern;
    const auto [first306, last306] = dictionary->PageEntries().equal_range(306);
    for (auto it = first306; it != last306; ++it) {
        pattern.push_back(it->second.entry.GetSlot());
    }
    const auto channel = std::find(pattern.begin(), pattern.end(), 5547);
    const auto setAll = std::find(pattern.begin(), pattern.end(), 5578);
    // A slot that was not found would sit at end(), and any found channel lies before end(), so
    // the order check means something only after both are known to exist.
    ASSERT_NE(channel, pattern.end());
    ASSERT_NE(setAll, pattern.end());
    EXPECT_LT(channel, setAll);
    // The blank entry reports slot 0, not 5631, so an entry's own slot cannot be relied on to give
    // its index here.
    const CVariableEntry& handlerOnly = *dictionary->GetEntry(5631);
    EXPECT_TRUE(handlerOnly.GetName().empty());
    EXPECT_EQ(handlerOnly.GetId(), 0);
    EXPECT_EQ(handlerOnly.GetSlot(), 0);
}

TEST(ScriptDictionaryTest, TestCasePagesOfEachType) {
    const auto dictionary = BuildScriptDictionary(0);
    const auto& map = dictionary->TestCasePages();
    // The set hides order and repeated pages, while map.size() below counts every row.
    const auto pagesOf = [&map](std::int32_t type) {
        std::set<std::int32_t> pages;
        const auto [from, to] = map.equal_range(type);
        for (auto it = from; it != to; ++it) {
            pages.insert(it->second);
        }
        return pages;
    };
    EXPECT_EQ(pagesOf(50), (std::set<std::int32_t>{109, 275, 396}));
    EXPECT_EQ(pagesOf(53), (std::set<std::int32_t>{298, 350, 396}));
    EXPECT_EQ(pagesOf(33), (std::set<std::int32_t>{396}));
    EXPECT_TRUE(pagesOf(0).empty());
    EXPECT_TRUE(pagesOf(226).empty());
    EXPECT_EQ(pagesOf(1).size(), 10u);
    EXPECT_EQ(pagesOf(1).count(396), 1u);
    EXPECT_EQ(map.size(), 2781u);
    std::set<std::int32_t> types;
    std::set<std::int32_t> withRows;
    for (const auto& [type, page] : map) {
        types.insert(type);
        // Page 396 is left out here, so 225 - 160 = 65 types have no other page; type 33 is one of
        // them.
        if (page != 396) {
            withRows.insert(type);
        }
    }
    EXPECT_EQ(types.size(), 225u);
    EXPECT_EQ(withRows.size(), 160u);
}

} // namespace script_dictionary_test
