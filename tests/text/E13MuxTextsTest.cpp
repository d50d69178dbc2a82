/*
 * Checks the E13 text tables against literal expectations, then the two functions that bring old
 * script lines to the current variable names. The table tests are driven by data: rows that name a
 * table with its expected size or texts go to the shared helpers ExpectCounts and ExpectGolden.
 * The script tests depend on order: TranslateE13ScriptLine comes first and
 * RenameE13LegacyScriptNames works on its result, because the legacy names are listed in the
 * lower-case e13 form that translation yields.
 */
#include "src/text/E13MuxTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace e13_mux_texts_test {

// The first number is the item count. The second is twice that where an item or row holds two
// texts, as in 11 and 22, and equals it for g_strE13ScriptFamilyRename, which has one text per
// item. Adding an item to a two-text table changes both numbers, for example from 11, 22 to 12,
// 24.
const texttest::TableSize kCounts[] = {
    {"g_strE13GeneratorCaptions", &g_strE13GeneratorCaptions, 11, 22},
    {"g_strE13AnalyzerCaptions", &g_strE13AnalyzerCaptions, 14, 28},
    {"g_strE13MuxCaptions", &g_strE13MuxCaptions, 11, 22},
    {"g_strE13ManualErrorTypesSdh", &g_strE13ManualErrorTypesSdh, 3, 6},
    {"g_strE13ErrorRateTypesSdh", &g_strE13ErrorRateTypesSdh, 3, 6},
    {"g_strE13AlarmsSdh", &g_strE13AlarmsSdh, 10, 20},
    {"g_strE13MappingSdh", &g_strE13MappingSdh, 2, 4},
    {"g_strE13Mapping", &g_strE13Mapping, 2, 4},
    {"g_strE13LevelNames", &g_strE13LevelNames, 2, 4},
    {"g_strE13UnusedContent", &g_strE13UnusedContent, 3, 6},
    {"g_strE13TimeslotsAndPairs", &g_strE13TimeslotsAndPairs, 33, 66},
    {"g_strE13AnalyzerResultsSdh", &g_strE13AnalyzerResultsSdh, 12, 24},
    {"g_strE13ManualErrorTypes", &g_strE13ManualErrorTypes, 3, 6},
    {"g_strE13ErrorRateTypes", &g_strE13ErrorRateTypes, 3, 6},
    {"g_strE13Alarms", &g_strE13Alarms, 10, 20},
    {"g_strE13AnalyzerResults", &g_strE13AnalyzerResults, 12, 24},
    {"g_strE13ScriptLevelWords", &g_strE13ScriptLevelWords, 4, 8},
    {"g_strE13ScriptNames", &g_strE13ScriptNames, 8, 16},
    {"g_strE13LegacyScriptNames", &g_strE13LegacyScriptNames, 8, 16},
    {"g_strE13TimeslotNumbers", &g_strE13TimeslotNumbers, 17, 34},
    {"g_strE13E2Numbers", &g_strE13E2Numbers, 5, 10},
    {"g_strE13E1InE2Numbers", &g_strE13E1InE2Numbers, 5, 10},
    {"g_strE13ScriptFamilyRename", &g_strE13ScriptFamilyRename, 2, 2},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strE13GeneratorCaptions, 0, "34M (E123) Generator", "Générateur 34M (E123)"},
    {&g_strE13GeneratorCaptions, 10, "Error Generation", "Génération d'erreurs"},
    {&g_strE13AnalyzerCaptions, 0, "34M (E123) Analyzer", "Analyseur34M (E123) "},
    {&g_strE13AnalyzerCaptions, 13, "Panel Config.", "Panneau de config."},
    {&g_strE13MuxCaptions, 0, "E13 MUX Configuration", "Configuration du E13 MUX"},
    {&g_strE13MuxCaptions, 10, "Individual 2M Level LoopThrough",
     "Individual 2M Level LoopThrough"},
    {&g_strE13ManualErrorTypesSdh, 0, "CV", "CV"},
    {&g_strE13ManualErrorTypesSdh, 2, "FAS (8M)", "FAS (8M)"},
    {&g_strE13ErrorRateTypesSdh, 0, "CV", "CV"},
    {&g_strE13ErrorRateTypesSdh, 2, "FAS (8M)", "FAS (8M)"},
    {&g_strE13AlarmsSdh, 0, "AIS (34M)", "AIS (34M)"},
    {&g_strE13AlarmsSdh, 9, "FAS (8M)", "FAS (8M)"},
    {&g_strE13MappingSdh, 0, "Sequential", "Sequential"},
    {&g_strE13MappingSdh, 1, "8M# -- 2M#", "8M# -- 2M"},
    {&g_strE13Mapping, 0, "Sequential", "Sequential"},
    {&g_strE13Mapping, 1, "E2# -- E1#", "E2# -- E1M"},
    {&g_strE13UnusedContent, 0, "All Ones Unframed (AIS)", "Sequential"},
    {&g_strE13UnusedContent, 2, "Duplicate of Used Timeslot", "Duplicate of Used Timeslot"},
    {&g_strE13AnalyzerResultsSdh, 0, "LOS", "LOS"},
    {&g_strE13AnalyzerResultsSdh, 11, "OOF", "OOF"},
    {&g_strE13ManualErrorTypes, 0, "CV", "CV"},
    {&g_strE13ManualErrorTypes, 2, "FAS (E2)", "FAS (E2)"},
    {&g_strE13ErrorRateTypes, 0, "CV", "CV"},
    {&g_strE13ErrorRateTypes, 2, "FAS (E2)", "FAS (E2)"},
    {&g_strE13Alarms, 0, "AIS (E3)", "AIS (E3)"},
    {&g_strE13Alarms, 9, "FAS (E2)", "FAS (E2)"},
    {&g_strE13AnalyzerResults, 0, "LOS", "LOS"},
    {&g_strE13AnalyzerResults, 11, "OOF", "OOF"},
    {&g_strE13ScriptLevelWords, 0, "34m", "34m"},
    {&g_strE13ScriptLevelWords, 3, "e2", "e2"},
    {&g_strE13ScriptNames, 0, "telecom.e13.generator.manualerrorgeneration.errortype",
     "telecom.e13.generator.manualerrorgeneration.errortype"},
    {&g_strE13ScriptNames, 7, "telecom.e13.generator.errorgeneration.alarmgeneration",
     "telecom.e13.generator.errorgeneration.alarmgeneration"},
    {&g_strE13LegacyScriptNames, 0, "telecom.e13.manualerrorgeneration.errortype",
     "telecom.e13.manualerrorgeneration.errortype"},
    {&g_strE13LegacyScriptNames, 7, "telecom.e13.errorgeneration.alarmgeneration",
     "telecom.e13.errorgeneration.alarmgeneration"},
    {&g_strE13E2Numbers, 0, "1", "1"},
    {&g_strE13E2Numbers, 4, "[variable]", "[variable]"},
    {&g_strE13E1InE2Numbers, 0, "1", "1"},
    {&g_strE13E1InE2Numbers, 4, "[variable]", "[variable]"},
};

TEST(E13MuxTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

// The level names, the family rename pair and the two timeslot tables have no rows in kSpotTexts;
// their texts are checked in the tests below.
TEST(E13MuxTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(E13MuxTexts, EdgeCaseTexts) {
    // g_strE13TimeslotsAndPairs joins two ranges. Items 0 to 15 are single timeslots, so item 15
    // reads "TimeSlot# 16", and the pairs start at item 16 with four to a group. Pair a-b sits at
    // 16 + 4 * (a - 1) + (b - 1): "3-4" is 16 + 8 + 3 = 27 and "4-4" is 16 + 12 + 3 = 31.
    const texttest::Golden cases[] = {
        {&g_strE13AnalyzerCaptions, 0, "34M (E123) Analyzer", "Analyseur34M (E123) "},
        {&g_strE13ErrorRateTypes, 1, "FAS (E3)", "FAS  (E3)"},
        {&g_strE13Mapping, 1, "E2# -- E1#", "E2# -- E1M"},
        {&g_strE13MappingSdh, 1, "8M# -- 2M#", "8M# -- 2M"},
        {&g_strE13MuxCaptions, 8, "Default", "Defaut"},
        {&g_strE13TimeslotsAndPairs, 15, "TimeSlot# 16", "TimeSlot# 16"},
        {&g_strE13TimeslotsAndPairs, 16, "1-1", "1-1"},
        {&g_strE13TimeslotsAndPairs, 16 + 4 * 2 + 3, "3-4", "3-4"},
        {&g_strE13TimeslotsAndPairs, 31, "4-4", "4-4"},
        {&g_strE13TimeslotNumbers, 15, "TimeSlot# 16", "TimeSlot# 16"},
    };
    texttest::ExpectGolden(cases);
}

TEST(E13MuxTexts, TablesReadAsRowsOrPairsIgnoreTheLanguage) {
    // Language 1 is French. It is selected here to show that these two tables give the same texts
    // as under English: the level names are addressed by row and column, and the rename pair has
    // no second text per item to switch to.
    texttest::LanguageScope french(1);
    EXPECT_STREQ(g_strE13LevelNames.RowText(0, 0), "E2");
    EXPECT_STREQ(g_strE13LevelNames.RowText(1, 1), "2M");
    EXPECT_STREQ(g_strE13ScriptFamilyRename.Text(0), ".e123");
    EXPECT_STREQ(g_strE13ScriptFamilyRename.Text(1), ".e13");
}

// The part before '=' is lower-cased and its ".e123" becomes ".e13", while the value after '='
// keeps its case and even its own "E123".
TEST(E13MuxTexts, TranslationLowersTheNameAndKeepsTheValue) {
    struct Case {
        const char* line;
        const char* translated;
    };
    // The rows also cover the borders of that rule. A line starting with ';' comes back unchanged,
    // capitals included. A line without '=' is lower-cased as a whole, an empty line stays empty,
    // and a line with nothing before '=' keeps its value.
    const Case cases[] = {
        {"Connection1.Telecom.E123.ManualErrorGeneration.ErrorType=CV",
         "connection1.telecom.e13.manualerrorgeneration.errortype=CV"},
        {"; Old E123 script", "; Old E123 script"},
        {"", ""},
        {"Connection1.Telecom.Sonet.J0Trace=Site.E123 Main",
         "connection1.telecom.sonet.j0trace=Site.E123 Main"},
        {"-DEFINE %Rate 5", "-define %rate 5"},
        {"=Value", "=Value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateE13ScriptLine(c.line), c.translated) << c.line;
    }
}

// Takes one old line through both steps. Translation turns "telecom.E123." into "telecom.e13.",
// and the rename then inserts "generator." to reach the current variable name.
TEST(E13MuxTexts, OldScriptLinePlaysAsTheCurrentVariable) {
    std::string line =
        TranslateE13ScriptLine("connection1.telecom.E123.manualerrorgeneration.errortype=cv");
    // The line is changed in place, and the result tells whether a name was replaced. Without the
    // translation above, the line would still read E123 and match no listed legacy name.
    EXPECT_TRUE(RenameE13LegacyScriptNames(line));
    EXPECT_EQ(line, "connection1.telecom.e13.generator.manualerrorgeneration.errortype=cv");
}

TEST(E13MuxTexts, LegacyNamesAreRenamedBeforeTheirPrefixes) {
    // Item i of the legacy table pairs with item i of g_strE13ScriptNames, so both tables must
    // keep the same length and order.
    for (std::size_t i = 0; i < g_strE13LegacyScriptNames.ItemCount(); ++i) {
        std::string line = std::string("connection2.") + g_strE13LegacyScriptNames.Text(i) + "=on";
        EXPECT_TRUE(RenameE13LegacyScriptNames(line));
        // Comparing the whole line catches a shorter legacy name being replaced inside a longer
        // one, and also shows that the connection prefix and "=on" survive.
        EXPECT_EQ(line, std::string("connection2.") + g_strE13ScriptNames.Text(i) + "=on") << i;
        // A second pass must find nothing. The new names have "generator." after "e13.", so a
        // renamed line no longer contains a legacy name and cannot gain the word twice.
        EXPECT_FALSE(RenameE13LegacyScriptNames(line));
    }
}

} // namespace e13_mux_texts_test
