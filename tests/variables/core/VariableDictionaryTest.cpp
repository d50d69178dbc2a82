/*
 * Builds dictionaries from small constexpr row tables and compares their entries, maps, problem
 * messages and dump text with literal expectations. A registration step hands rows to the context,
 * the constructor runs the steps in order with the given language and handler bindings, and the
 * test then reads the finished const dictionary. Order counts: a later write to a slot wins, a
 * language reset reaches only later rows, and a step marked as a repeat is held against the
 * earlier step of the same name. Tests that pass no steps check the code lists, links, page
 * controls and labels.
 */
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/core/InterfaceSelection.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/ScriptKeywordTexts.h"
#include "src/variables/core/DictionaryDump.h"
#include "src/variables/core/Registration.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace variable_dictionary_test {

// Ignores its arguments; the tests compare its address and the name bound to it, and do not call
// it.
std::uint8_t Applied(CFunctionCaller&, const std::string&, const CVariableEntry&) {
    return 1;
}

TEST(VariableDictionaryTest, FixedPartAfterConstruction) {
    const CVariableDictionary dictionary(0);
    const CVariableEntry* zero = dictionary.GetEntry(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GetId(), 0);
    EXPECT_EQ(zero->GetSlot(), 0);
    EXPECT_TRUE(zero->GetName().empty());
    EXPECT_TRUE(zero->GetValueList()->IsEmpty());
    EXPECT_EQ(dictionary.GetHandler(0), nullptr);
    // Valid slots run from 0 to kSlotCount - 1, which is 11335. One step outside on either side
    // gives null, so callers have to test the pointer for a slot number they did not check.
    EXPECT_EQ(dictionary.GetEntry(-1), nullptr);
    EXPECT_EQ(dictionary.GetEntry(CVariableDictionary::kSlotCount), nullptr);
    EXPECT_NE(dictionary.GetEntry(CVariableDictionary::kSlotCount - 1), nullptr);
    // The ids given to the page controls are gone from the entries themselves.
    EXPECT_EQ(dictionary.GetEntry(6)->GetId(), 0);
    EXPECT_EQ(dictionary.GetEntry(4619)->GetId(), 0);
    // Slot 0 has an empty name, yet a search for the empty name finds nothing: nameless slots stay
    // out of the lookup.
    EXPECT_EQ(dictionary.FindSlot(""), -1);
}

TEST(VariableDictionaryTest, CodeLists) {
    const CVariableDictionary dictionary(0);
    const std::vector<std::vector<std::int32_t>> expect = {
        {1}, {0}, {-1}, {0, 1, 2, 3}, {0, 1}, {0, 1}, {}, {}, {}, {0, 1}, {0}, {1, 0}, {0}, {}, {}};
    // Lists are numbered from 1 and the vector from 0, so list 12 is expect[11], which is {1, 0}.
    // The fixture row with codeList 12 relies on that reversed order.
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(dictionary.CodeList(n), expect[static_cast<std::size_t>(n - 1)]) << n;
    }
    // Numbers outside 1 to 15 give an empty list, exactly as lists 7, 8, 9, 14 and 15 do, so
    // emptiness alone does not tell an unknown number.
    EXPECT_TRUE(dictionary.CodeList(0).empty());
    EXPECT_TRUE(dictionary.CodeList(16).empty());
}

TEST(VariableDictionaryTest, LinkMapPairsEveryInterfaceWithItsGenerator) {
    const CVariableDictionary dictionary(0);
    using Links = std::vector<std::pair<const int, int>>;
    // The pairs are compared in iteration order, so they are listed by ascending first slot. The
    // link runs one way: 40 leads to 39, but 39 is not a key.
    const Links expect = {{40, 39},   {45, 33},     {46, 34},     {47, 35},    {48, 36}, {49, 37},
                          {50, 55},   {51, 56},     {52, 57},     {53, 58},    {54, 59}, {395, 394},
                          {752, 753}, {5635, 5634}, {5817, 5816}, {6159, 6158}};
    const auto& links = dictionary.LinkedSlots();
    EXPECT_EQ(Links(links.begin(), links.end()), expect);
}

TEST(VariableDictionaryTest, PageMapHoldsTheMainWindowAndScriptPageControls) {
    const CVariableDictionary dictionary(0);
    const std::pair<int, std::vector<int>> pages[] = {
        {102, {0, 0, 0, 0, 203, 204, 1000, 1001, 1002, 1003, 268}},
        {273, {1101, 1099, 1221}},
    };
    // The total closes the map against further keys: 11 controls under 102 and 3 under 273 make
    // 14.
    EXPECT_EQ(dictionary.PageEntries().size(), 14u);
    for (const auto& [key, ids] : pages) {
        std::vector<int> got;
        // Controls with the same key are compared in the order the range gives them, the four with
        // id 0 included, so a changed filing order fails here as well.
        const auto [first, last] = dictionary.PageEntries().equal_range(key);
        for (auto it = first; it != last; ++it) {
            got.push_back(it->second.entry.GetId());
            EXPECT_EQ(it->second.entry.GetSlot(), 0) << key;
        }
        EXPECT_EQ(got, ids) << key;
    }
}

TEST(VariableDictionaryTest, InterfaceLabelsArePadded) {
    const CVariableDictionary dictionary(0);
    const std::pair<std::size_t, std::string> cases[] = {
        {1, "ds1" + std::string(16, ' ')},
        {55, "signalmeasurement"},
        {54, "signalmeasurement  "},
        {74, "ds3-stm0e     "},
        {82, "sdh-stm0e     "},
        {83, "ds3-au3-stm1       "},
        {100, "sdh-au4-stm1       "},
        {154, "sdh-au4-stm64      "},
        {173, "ds3-au3-stm1e       "},
        {190, "sdh-au4-stm1e       "},
        {225, "au4-e34-e13-e1-stm64"},
        {24, ""},
        {155, ""},
        {214, ""},
    };
    // The trailing blanks belong to the text and the width differs by item: item 1 is 19
    // characters long, item 74 only 14. Columns 0 and 1 must hold the same text.
    for (const auto& [item, text] : cases) {
        EXPECT_EQ(g_strTestCaseInterfacePaths.TextIn(item, 0), text) << item;
        EXPECT_EQ(g_strTestCaseInterfacePaths.TextIn(item, 1), text) << item;
    }
    int labels = 0;
    for (std::size_t item = 0; item < kTestCaseInterfacePathItems; ++item) {
        // A gap in the table, such as item 24, is an empty string and not a null pointer, so its
        // first character can be read. The items with text add up to 162, the size
        // TestTypeLabels() has too.
        labels += *g_strTestCaseInterfacePaths.TextIn(item, 0) != '\0' ? 1 : 0;
    }
    EXPECT_EQ(labels, 162);
}

// The interfaces' test type lists take their texts from the same labels, unpadded.
TEST(VariableDictionaryTest, InterfaceTestTypesCarryTheirLabels) {
    using Types = std::vector<std::pair<std::int32_t, std::string>>;
    const auto selections = InterfaceSelections();
    ASSERT_EQ(selections.size(), 16u);
    // An unknown label gives an empty list, so a renamed interface shows up as a failed
    // comparison.
    const auto of = [&](std::string_view label) -> Types {
        for (const InterfaceSelection& s : selections) {
            if (label == s.label) {
                return s.testTypes;
            }
        }
        return {};
    };
    EXPECT_EQ(of("ds1"), (Types{{1, "ds1"}, {50, "signalmeasurement"}}));
    // The order within an interface is part of the expectation and does not follow the codes: 8
    // comes after 10.
    EXPECT_EQ(of("oc3"), (Types{{7, "ds3"},
                                {9, "m13-ds1"},
                                {10, "sonet"},
                                {8, "vt15-ds1"},
                                {29, "vt2-e1"},
                                {35, "m13-e1"}}));
    const Types stm4 = of("stm4");
    // Has to stop the test on a wrong size, because front() and back() are undefined on an empty
    // vector.
    ASSERT_EQ(stm4.size(), 19u);
    EXPECT_EQ(stm4.front(), (std::pair<std::int32_t, std::string>{108, "ds1-vc11-au3-stm4"}));
    EXPECT_EQ(stm4.back(), (std::pair<std::int32_t, std::string>{223, "au4-e34-e13-e1-stm4"}));
    for (const InterfaceSelection& s : selections) {
        // Checks both directions for each offered type. Since a code leads back to a single
        // interface, two interfaces offering the same code would fail the second comparison.
        for (const auto& [code, text] : s.testTypes) {
            EXPECT_EQ(text, LabelOfTestType(code)) << s.label;
            EXPECT_EQ(InterfaceOfTestType(code), s.label) << code;
        }
    }
    EXPECT_EQ(LabelOfTestType(79), "ds1-vc12-stm0e");
    EXPECT_EQ(InterfaceOfTestType(79), "") << "a labelled type no interface offers";
    EXPECT_EQ(LabelOfTestType(24), "");
    EXPECT_EQ(TestTypeLabels().size(), 162u);
}

// Fixture rows, standing in for the families that register with the same primitives.
constexpr std::int32_t kOwnCodes[] = {-1, 0};
// Each row covers one path. Slot 100 takes shared list 12, {1, 0}, over the texts on and off,
// which gives on 1 and off 0. Slot 101 sets its own id and slot field, and its code -1 skips the
// first text. Slot 102 repeats the name of 101, and slot 103 has a second name only.
constexpr PlainRow kFixtureRows[] = {
    {.slot = 100,
     .name = "Logger. Connect1",
     .second = SecondName::SameAsName,
     .table = &script_vocabulary::g_strOnOff,
     .codes = ValueCodes::Shared,
     .codeList = 12,
     .handler = 1,
     .pageKey = 266},
    {.slot = 101,
     .name = "Fixture.Twice",
     .nameFrench = "Fixture.Deux",
     .id = 1990,
     .slotField = 100,
     .table = &script_vocabulary::g_strOptionConfigNames,
     .codes = ValueCodes::Own,
     .ownCodes = kOwnCodes,
     .handler = 2,
     .pageKey = 266},
    {.slot = 102, .name = "Fixture.Twice", .handler = 1},
    {.slot = 103, .name = "", .second = SecondName::Own, .secondName = "Family.Name"},
};

void RegisterFixture(RegistrationContext& context) {
    context.RegisterRows(kFixtureRows);
}

constexpr RegistrationStep kFixtureSteps[] = {{1, "RegisterFixture", RegisterFixture}};
// Binds handler 1 alone, so the row that names handler 2 takes the waiting path. The text is what
// the dump prints for a bound slot.
constexpr HandlerBinding kBindings[] = {{1, Applied, "AppliedHandler"}};

TEST(VariableDictionaryTest, RowsBecomeEntriesHandlersAndPagePairs) {
    const CVariableDictionary dictionary(0, kFixtureSteps, kBindings);
    const CVariableEntry& logger = *dictionary.GetEntry(100);
    EXPECT_EQ(logger.GetName(), "logger.connect1");
    EXPECT_EQ(logger.GetSecondName(), "logger.connect1");
    // The row gives no id, so the slot number stands in for it.
    EXPECT_EQ(logger.GetId(), 100);
    EXPECT_EQ(logger.GetValueList()->FindCode("off"), 0);
    EXPECT_EQ(logger.GetValueList()->FindCode("on"), 1);
    EXPECT_EQ(dictionary.GetHandler(100), &Applied);

    const CVariableEntry& twice = *dictionary.GetEntry(101);
    EXPECT_EQ(twice.GetId(), 1990);
    // The slot field comes from slotField, not from the position in the table: the entry found at
    // 101 says 100.
    EXPECT_EQ(twice.GetSlot(), 100);
    EXPECT_EQ(twice.GetValueList()->Pairs().size(), 1u);
    EXPECT_EQ(twice.GetValueList()->FindCode("userconfig"), 0);
    EXPECT_TRUE(twice.GetSecondName().empty());
    // Handler 2 is named by a row but not bound yet: the slot has no routine, the id waits.
    EXPECT_EQ(dictionary.GetHandler(101), nullptr);
    EXPECT_EQ(dictionary.WaitingHandlers(), std::vector<HandlerId>{2});

    // A name on two slots: the lowest one is found.
    EXPECT_EQ(dictionary.FindSlot("fixture.twice"), 101);
    // The searched name is normalised like the stored one: case is folded and the blank dropped.
    EXPECT_EQ(dictionary.FindSlot("FIXTURE. TWICE"), 101);
    EXPECT_EQ(dictionary.FindSlot("fixture.deux"), -1);
    EXPECT_EQ(dictionary.GetEntry(103)->GetSecondName(), "family.name");
    // Second names are stored but not searched, so a name held only there is not found.
    EXPECT_EQ(dictionary.FindSlot("family.name"), -1);

    const auto [first, last] = dictionary.PageEntries().equal_range(266);
    // Has to stop the test on a wrong count, because std::next(first) below needs a second pair.
    ASSERT_EQ(std::distance(first, last), 2);
    EXPECT_EQ(first->second.entry.GetId(), 100);
    EXPECT_EQ(std::next(first)->second.entry.GetId(), 1990);
    // A handler id that still waits for its routine does not count as a problem.
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

// In language 1 slot 101 is filed under its French name. That leaves slot 102, which has no French
// literal and keeps its only name, as the lowest match for fixture.twice; in language 0 it was
// 101.
TEST(VariableDictionaryTest, FrenchTakesTheFrenchLiterals) {
    const CVariableDictionary dictionary(1, kFixtureSteps, kBindings);
    EXPECT_EQ(dictionary.FindSlot("fixture.deux"), 101);
    EXPECT_EQ(dictionary.FindSlot("fixture.twice"), 102);
    EXPECT_EQ(dictionary.Language(), 1);
}

constexpr std::int32_t kTooLong[] = {0, 1, 2};
// One fault per row, except that slot 200 has two: three codes for a table of two texts, then a
// second write. The handler id and the slot kSlotCount each lie just past the valid range, and 16
// is one more than the last code list.
constexpr PlainRow kFaultyRows[] = {
    {.slot = 200,
     .name = "a",
     .table = &script_vocabulary::g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kTooLong},
    {.slot = 200, .name = "b"},
    {.slot = 201, .name = "c", .handler = handler_ids::kCount},
    {.slot = CVariableDictionary::kSlotCount, .name = "d"},
    {.slot = 202,
     .name = "e",
     .table = &script_vocabulary::g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = 16},
};

void RegisterFaulty(RegistrationContext& context) {
    context.RegisterRows(kFaultyRows);
}

void RegisterRewrite(RegistrationContext& context) {
    constexpr PlainRow kRows[] = {{.slot = 300, .name = "first"}, {.slot = 300, .name = "second"}};
    // Must come before the rows. It lets slot 300 be written twice in this step without a message.
    context.AllowRewrite(300);
    context.RegisterRows(kRows);
}

TEST(VariableDictionaryTest, CheckerReportsWhatRowsGetWrong) {
    constexpr RegistrationStep steps[] = {{1, "RegisterFaulty", RegisterFaulty},
                                          {2, "RegisterRewrite", RegisterRewrite}};
    const CVariableDictionary dictionary(0, steps, kBindings);
    // Messages follow the order of the rows, and a faulty row does not stop the ones after it.
    // Slot 300 is absent because its rewrite was allowed.
    const std::vector<std::string> expect = {
        "slot 200: code list does not fit g_strOnOff",
        "slot 200 written twice",
        "slot 201: unknown handler id " + std::to_string(handler_ids::kCount),
        "slot 11336 outside the table",
        "slot 202: no code list 16",
    };
    EXPECT_EQ(dictionary.RegistrationProblems(), expect);
    // The later write wins.
    EXPECT_EQ(dictionary.GetEntry(200)->GetName(), "b");
    EXPECT_EQ(dictionary.GetEntry(300)->GetName(), "second");
}

// An entry line reads slot, id, slot field, name, second name, value pairs, handler. A page line
// reads key, id, slot field, so slot 101 appears there as 266, 1990, 100.
TEST(VariableDictionaryTest, DumpListsSlotsPairsMapsAndLists) {
    const CVariableDictionary dictionary(0, kFixtureSteps, kBindings);
    std::ostringstream out;
    DumpDictionary(dictionary, out);
    const std::string dump = out.str();
    for (const char* line : {
             "100|100|100|logger.connect1|logger.connect1|on:1,off:0|AppliedHandler\n",
             "101|1990|100|fixture.twice||userconfig:0|waiting:2\n",
             "103|103|103||family.name||\n",
             "page|102|203|0\n",
             "page|266|1990|100\n",
             "link|395|394\n",
             "codelist|12|1,0\n",
             "codelist|7|\n",
         }) {
        // The newline that ends each expected text pins the last field: codelist 7 must have
        // nothing after its bar.
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    }
}

// A repeated call: the first call and its "(again)" twin, and a twin that differs in one field.
constexpr PlainRow kRepeatedRows[] = {
    {.slot = 400, .name = "Block.A", .id = 1700, .handler = 1, .pageKey = 500},
    {.slot = 401,
     .name = "Block.B",
     .second = SecondName::SameAsName,
     .handler = 1,
     .pageKey = 500},
};
// Only the id of slot 400 differs from kRepeatedRows, 1701 against 1700, so exactly one message
// can be traced to one field.
constexpr PlainRow kChangedRows[] = {
    {.slot = 400, .name = "Block.A", .id = 1701, .handler = 1, .pageKey = 500},
    {.slot = 401,
     .name = "Block.B",
     .second = SecondName::SameAsName,
     .handler = 1,
     .pageKey = 500},
};

void RegisterBlock(RegistrationContext& context) {
    context.RegisterRows(kRepeatedRows);
}

void RegisterChangedBlock(RegistrationContext& context) {
    context.RegisterRows(kChangedRows);
}

TEST(VariableDictionaryTest, RepeatedCallWithEqualRowsFilesItsPagePairsAgain) {
    constexpr RegistrationStep steps[] = {{10, "RegisterBlock", RegisterBlock},
                                          {11, "RegisterBlock", RegisterBlock, true}};
    const CVariableDictionary dictionary(0, steps, kBindings);
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
    // Two rows with page key 500, filed by two calls, make four pairs. The entries are simply
    // written again with equal contents, but the page map grows.
    EXPECT_EQ(dictionary.PageEntries().count(500), 4u);
    EXPECT_EQ(dictionary.GetEntry(400)->GetId(), 1700);
}

TEST(VariableDictionaryTest, RepeatedCallThatChangesAFieldOrAnUnmarkedRepeatIsReported) {
    // The twin carries the first call's name, as the call list gives it.
    constexpr RegistrationStep changed[] = {{10, "RegisterBlock", RegisterBlock},
                                            {11, "RegisterBlock", RegisterChangedBlock, true}};
    // Slot 401 is equal in both calls, so the repeat mark covers it and only slot 400 is reported.
    const CVariableDictionary differing(0, changed, kBindings);
    EXPECT_EQ(
        differing.RegistrationProblems(),
        std::vector<std::string>{"slot 400 written again by RegisterBlock with other contents"});

    constexpr RegistrationStep unmarked[] = {{10, "RegisterBlock", RegisterBlock},
                                             {11, "RegisterBlock", RegisterBlock}};
    // Equal contents do not excuse a second write when the step lacks the mark: both slots are
    // reported.
    const CVariableDictionary twice(0, unmarked, kBindings);
    EXPECT_EQ(twice.RegistrationProblems(),
              (std::vector<std::string>{"slot 400 written twice", "slot 401 written twice"}));

    // A repeated call may not write another call's slots.
    constexpr RegistrationStep foreign[] = {{10, "RegisterFixture", RegisterFixture},
                                            {11, "RegisterBlock", RegisterBlock},
                                            {12, "RegisterFixture", RegisterBlock, true}};
    // The mark is tied to the step's name. Step 12 claims to repeat RegisterFixture, which wrote
    // slots 100 to 103, so its writes to 400 and 401 count as plain second writes.
    const CVariableDictionary other(0, foreign, kBindings);
    EXPECT_EQ(other.RegistrationProblems(),
              (std::vector<std::string>{"slot 400 written twice", "slot 401 written twice"}));
}

// A registration that builds its names in English whatever the program's language.
constexpr PlainRow kFrenchRows[] = {
    {.slot = 600, .name = "Lang.English", .nameFrench = "Lang.Francais"}};

void RegisterInFrench(RegistrationContext& context) {
    context.RegisterRows(kFrenchRows);
}

// Changes the context's language, not the dictionary's, so it affects the steps that run after it.
void RegisterResettingLanguage(RegistrationContext& context) {
    context.SetLanguage(0);
}

TEST(VariableDictionaryTest, LanguageResetMakesLaterRowsEnglishInAFrenchBuild) {
    constexpr RegistrationStep steps[] = {
        {1, "RegisterInFrench", RegisterInFrench},
        {2, "RegisterResettingLanguage", RegisterResettingLanguage},
        {3, "RegisterFixture", RegisterFixture}};
    // Slot 600 is registered before the reset and keeps its French name; the fixture rows come
    // after it and read English. Moving step 2 would change which names are found.
    const CVariableDictionary dictionary(1, steps, kBindings);
    EXPECT_EQ(dictionary.GetEntry(600)->GetName(), "lang.francais");
    EXPECT_EQ(dictionary.FindSlot("fixture.twice"), 101);
    EXPECT_EQ(dictionary.FindSlot("fixture.deux"), -1);
    // The dictionary keeps the language it was asked for.
    EXPECT_EQ(dictionary.Language(), 1);
}

// Nameless rows: a slot with only a handler, and a control that only a page pair carries.
constexpr PlainRow kNamelessRows[] = {
    {.slot = 700, .handler = 1},
    {.slot = 701, .id = 2400, .pageKey = 510},
};

void RegisterNameless(RegistrationContext& context) {
    context.RegisterRows(kNamelessRows);
}

TEST(VariableDictionaryTest, DumpShowsHandlerOnlyAndNamelessEntries) {
    constexpr RegistrationStep steps[] = {{1, "RegisterNameless", RegisterNameless}};
    const CVariableDictionary dictionary(0, steps, kBindings);
    std::ostringstream out;
    DumpDictionary(dictionary, out);
    const std::string dump = out.str();
    for (const char* line :
         {"700|700|700||||AppliedHandler\n", "701|2400|701||||\n", "page|510|2400|701\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    }
    // The leading newline ties the search to the start of a line, so a longer number ending in 702
    // cannot match. A slot that no row wrote gets no line.
    EXPECT_EQ(dump.find("\n702|"), std::string::npos);
}

} // namespace variable_dictionary_test
