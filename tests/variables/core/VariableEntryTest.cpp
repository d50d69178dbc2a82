/*
 * Checks the value types a dictionary entry is made of: names, value lists and page pairs. Names
 * and value texts are normalised as they are stored, by different rules, and FindCode applies a
 * third, narrower rule to the text it is given. The remaining tests show that copies of lists,
 * entries and page pairs do not follow later changes to their source.
 */
#include "src/variables/core/VariableEntry.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace variable_entry_test {

using Pairs = std::vector<std::pair<std::string, std::int32_t>>;

// Flattens a list into plain pairs, so that order, texts and codes are compared in one step and
// print readably on failure.
Pairs PairsOf(const CVariableValueList& list) {
    Pairs out;
    for (const auto& pair : list.Pairs()) {
        out.emplace_back(pair.GetText(), pair.GetCode());
    }
    return out;
}

constexpr const char* kOffOnTexts[] = {"off", "off", "on", "on"};
// Two cells make one text, so the four cells give position 0 off and position 1 on.
constinit const TextTable kOffOn{"OffOnFixture", kOffOnTexts, TextLayout::ScriptName};
constexpr const char* kClockTexts[] = {"Off",          "Arret",    "Ext. Clock",
                                       "Horloge Ext.", "Internal", "Interne"};
// Even cells hold the English text and odd cells the French one: position 1 is Ext. Clock in
// language 0 and Horloge Ext. in language 1.
constinit const TextTable kClock{"ClockFixture", kClockTexts, TextLayout::Bilingual};

TEST(VariableEntryTest, NamesAreStoredLowerCaseWithoutBlanks) {
    CVariableEntry entry;
    EXPECT_EQ(entry.GetId(), 0);
    EXPECT_EQ(entry.GetSlot(), 0);
    EXPECT_TRUE(entry.GetValueList()->IsEmpty());
    for (const char* literal : {"Logger.Connect1", "Logger. Connect 1", " LOGGER.connect1 "}) {
        entry.SetName(literal);
        entry.SetSecondName(literal);
        EXPECT_EQ(entry.GetName(), "logger.connect1") << literal;
        EXPECT_EQ(entry.GetSecondName(), "logger.connect1") << literal;
    }
    // Only the blank goes; a tab stays.
    entry.SetName("a\tb");
    EXPECT_EQ(entry.GetName(), "a\tb");
}

struct ValueListCase {
    const char* what;
    const TextTable* table;
    std::vector<std::int32_t> codes;
    int language;
    bool byCode;
    Pairs expect;
};

// Without byCode the n-th code goes with the n-th text, so {1, 0} over off and on gives off 1 and
// on 0. With byCode the code itself picks the text, so {1} gives on 1. A code of -1 drops its text
// but uses up the position. Value texts lose blanks and turn points into commas, unlike names,
// which keep their points.
TEST(VariableEntryTest, MakeVariableValueList) {
    const ValueListCase cases[] = {
        {"shared {0, 1}", &kOffOn, {0, 1}, 0, false, {{"off", 0}, {"on", 1}}},
        {"list 12: texts follow positions", &kOffOn, {1, 0}, 0, false, {{"off", 1}, {"on", 0}}},
        {"list 3 gives nothing", &kOffOn, {-1}, 0, false, {}},
        {"{1} over on", &script_vocabulary::g_strOn, {1}, 0, false, {{"on", 1}}},
        {"skipped -1 still counts",
         &script_vocabulary::g_strOptionConfigNames,
         {-1, 0},
         0,
         false,
         {{"userconfig", 0}}},
        {"by code", &kOffOn, {1}, 0, true, {{"on", 1}}},
        {"value normalised", &kClock, {0, 1}, 0, false, {{"off", 0}, {"ext,clock", 1}}},
        {"French column", &kClock, {0, 1}, 1, false, {{"arret", 0}, {"horlogeext,", 1}}},
        {"vocabulary in French reads English",
         &script_vocabulary::g_strOnOff,
         {0, 1},
         1,
         false,
         {{"on", 0}, {"off", 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairsOf(MakeVariableValueList(*c.table, c.codes, c.language, c.byCode)), c.expect)
            << c.what;
    }
}

TEST(VariableEntryTest, FindCodeComparesWithCommasAndWithoutCase) {
    CVariableValueList list({MakeVariableValuePair("Ext. Clock", 4),
                             MakeVariableValuePair("1.5", 7), MakeVariableValuePair("twice", 1),
                             MakeVariableValuePair("TWICE", 2)});
    // A point in the searched text matches a comma and case is ignored, but blanks are not
    // removed, so "ext. clock" fails where "ext.clock" is found. Of two equal texts the first
    // wins, hence 1 for twice, and -1 means not found.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"ext.clock", 4}, {"EXT,CLOCK", 4},   {"1.5", 7}, {"1,5", 7},
        {"twice", 1},     {"ext. clock", -1}, {"", -1},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(list.FindCode(text), code) << text;
    }
    EXPECT_EQ(CVariableValueList().FindCode("x"), -1);
}

TEST(VariableEntryTest, CopiedValueListsChangeApart) {
    CVariableValueList first({MakeVariableValuePair("on", 1)});
    CVariableValueList second = first;
    // Both lists grow after the copy. Shared storage would show as three pairs in each instead of
    // two.
    second.Append(MakeVariableValuePair("off", 0));
    first.Append(MakeVariableValuePair("Ext.Clock", 2));
    ASSERT_EQ(first.GetCount(), 2u);
    ASSERT_EQ(second.GetCount(), 2u);
    EXPECT_EQ(first.FindCode("off"), -1);
    EXPECT_EQ(first.FindCode("ext.clock"), 2);
    EXPECT_EQ(second.FindCode("off"), 0);
    EXPECT_EQ(second.FindCode("ext.clock"), -1);
    CVariableValueList empty;
    empty.Append(MakeVariableValuePair("x", 3));
    EXPECT_TRUE(CVariableValueList().IsEmpty());
    EXPECT_EQ(empty.FindCode("X"), 3);
}

TEST(VariableEntryTest, SecondNameTakesTheNameAsItIsThen) {
    CVariableEntry entry;
    entry.SetName("Zuduvevarov.Telecom.Clear");
    entry.SetSecondNameToName();
    EXPECT_EQ(entry.GetSecondName(), "zuduvevarov.telecom.clear");
    // A later name leaves the second name as it was set.
    entry.SetName("Other.Name");
    EXPECT_EQ(entry.GetName(), "other.name");
    EXPECT_EQ(entry.GetSecondName(), "zuduvevarov.telecom.clear");
    // Copied before the second name changes, to show that the copy keeps its own.
    const CVariableEntry copy = entry;
    entry.SetSecondName("Own Name");
    EXPECT_EQ(entry.GetSecondName(), "ownname");
    EXPECT_EQ(copy.GetSecondName(), "zuduvevarov.telecom.clear");
    entry.SetSecondNameToName();
    EXPECT_EQ(entry.GetSecondName(), "other.name");
}

TEST(VariableEntryTest, PageMapPairHoldsACopy) {
    CVariableEntry entry;
    entry.SetId(203);
    const EntryMapPair pair(102, entry);
    // Changes the source after the pair was made. A pair that only referred to the entry would now
    // show 9.
    entry.SetId(9);
    EXPECT_EQ(pair.key, 102);
    EXPECT_EQ(pair.entry.GetId(), 203);
}

} // namespace variable_entry_test
