/*
 * Checks the E3 text tables for size and for chosen texts in both languages, through the same
 * helpers and row format as the other table tests. It includes the E1 tables as well, because some
 * E1 and E3 lists share words but order them differently, and the tests pin both orders side by
 * side. A last test scans the whole pattern list for two names that must not be in it.
 */
#include "src/text/E3Texts.h"
#include "src/text/E1Texts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace e3_texts_test {

// Each table here stores an English and a French text per item, so the second number is double the
// first throughout.
const texttest::TableSize kCounts[] = {
    {"g_strE3ConfigCaptions", &g_strE3ConfigCaptions, 6, 12},
    {"g_strE3ConfigTitleSdh", &g_strE3ConfigTitleSdh, 1, 2},
    {"g_strE3GeneratorCaptions", &g_strE3GeneratorCaptions, 19, 38},
    {"g_strE3AnalyzerCaptions", &g_strE3AnalyzerCaptions, 17, 34},
    {"g_strE3RxTermination", &g_strE3RxTermination, 2, 4},
    {"g_strE3TermMonitorScript", &g_strE3TermMonitorScript, 2, 4},
    {"g_strE3Lbo", &g_strE3Lbo, 3, 6},
    {"g_strE3LoopThrough", &g_strE3LoopThrough, 2, 4},
    {"g_strE3Framing", &g_strE3Framing, 2, 4},
    {"g_strE3TestPatterns", &g_strE3TestPatterns, 13, 26},
    {"g_strE3UserPatternNumbers", &g_strE3UserPatternNumbers, 10, 20},
    {"g_strE3ErrorTypes", &g_strE3ErrorTypes, 4, 8},
    {"g_strE3RateErrorTypes", &g_strE3RateErrorTypes, 3, 6},
    {"g_strE3CountValues", &g_strE3CountValues, 50, 100},
    {"g_strE3Alarms", &g_strE3Alarms, 4, 8},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strE3ConfigCaptions, 0, "E3 Interface Configuration", "E3 Interface Configuration"},
    {&g_strE3ConfigCaptions, 5, "Finish", "Terminer"},
    {&g_strE3ConfigTitleSdh, 0, "34M Interface Configuration", "34M Interface Configuration"},
    {&g_strE3GeneratorCaptions, 0, "34M Generator", "Générateur 34M"},
    {&g_strE3GeneratorCaptions, 18, "Rate", "Taux"},
    {&g_strE3AnalyzerCaptions, 0, "34M Analyzer", "Analyseur 34M"},
    {&g_strE3AnalyzerCaptions, 16, "Panel Config.", "Panneau de config."},
    {&g_strE3RxTermination, 0, "Term", "Term"},
    {&g_strE3RxTermination, 1, "Monitor", "Monitor"},
    {&g_strE3TermMonitorScript, 0, "Term", "Term"},
    {&g_strE3TermMonitorScript, 1, "Monitor", "Monitor"},
    {&g_strE3Lbo, 0, "HIGH", "HIGH"},
    {&g_strE3Lbo, 2, "LOW", "LOW"},
    {&g_strE3LoopThrough, 0, "On", "On"},
    {&g_strE3LoopThrough, 1, "Off", "Off"},
    {&g_strE3Framing, 0, "Unframed", "Unframed"},
    {&g_strE3Framing, 1, "Framed", "Framed"},
    {&g_strE3TestPatterns, 0, "PRBS 2E23-1", "PRBS 2E23-1"},
    {&g_strE3TestPatterns, 12, "[variable]", "[variable]"},
    {&g_strE3UserPatternNumbers, 0, "1", "1"},
    {&g_strE3UserPatternNumbers, 9, "10", "10"},
    {&g_strE3ErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strE3ErrorTypes, 3, "FAS", "FAS"},
    {&g_strE3RateErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strE3RateErrorTypes, 2, "FAS", "FAS"},
    {&g_strE3CountValues, 0, "1", "1"},
    {&g_strE3CountValues, 49, "50", "50"},
    {&g_strE3Alarms, 0, "AIS", "AIS"},
    {&g_strE3Alarms, 3, "LOS", "LOS"},
};

TEST(E3Texts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

// "FAS" closes both error lists but at different positions, item 3 of g_strE3ErrorTypes and item 2
// of g_strE3RateErrorTypes. A selection made in one list has to be mapped before it is used in the
// other.
TEST(E3Texts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(E3Texts, EdgeCaseTexts) {
    // The same item number means different things for E3 and E1. Item 0 of the line build-out list
    // is "HIGH" for E3 and "NORMAL" for E1, and alarm item 0 is "AIS" for E3 but "LOF" for E1.
    // Sharing one table or passing an item number between the two rates would select the wrong
    // setting.
    const texttest::Golden cases[] = {
        {&g_strE3Lbo, 0, "HIGH", "HIGH"},
        {&g_strE3Lbo, 1, "NORMAL", "NORMAL"},
        {&g_strE3Lbo, 2, "LOW", "LOW"},
        {&g_strE1Lbo, 0, "NORMAL", "NORMAL"},
        {&g_strE1Lbo, 1, "HIGH", "HIGH"},
        {&g_strE3Alarms, 0, "AIS", "AIS"},
        {&g_strE3Alarms, 1, "LOF", "LOF"},
        {&g_strE1Alarms, 0, "LOF", "LOF"},
        {&g_strE1Alarms, 1, "AIS", "AIS"},
        {&g_strE3GeneratorCaptions, 11, "Error Generation", "Génération  d'erreurs"},
    };
    texttest::ExpectGolden(cases);
}

// Shows that the 13 patterns leave out these two names, so an item number from another rate's
// longer list, such as the 18 E1 patterns, cannot be assumed to fit here.
TEST(E3Texts, PatternsHaveNoQrssAndNoPrbs11) {
    // An empty table would pass this loop without a single check; the item count test above rules
    // that out.
    for (std::size_t item = 0; item < g_strE3TestPatterns.ItemCount(); ++item) {
        // The match is on the exact text, so a spelling with an extra space or other case would
        // not be caught.
        EXPECT_STRNE(g_strE3TestPatterns.Text(item), "QRSS");
        EXPECT_STRNE(g_strE3TestPatterns.Text(item), "PRBS 2E11-1");
    }
}

} // namespace e3_texts_test
