/*
 * Checks the E1 text tables for size and for chosen texts in English and French, using rows of
 * expectations passed to shared helpers. Two further tests look at what an item number means: in
 * one table it selects the naming style, and in the bit-code tables it is the numeric value of the
 * code itself. Reordering such a table would therefore change what a stored number shows, even if
 * its set of texts stayed the same.
 */
#include "src/text/E1Texts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace e1_texts_test {

// The four bit-code tables have equal numbers, such as 16 and 16, because they hold one text per
// item whatever the language. The other rows hold an English and a French text per item, so their
// second number is double the first.
const texttest::TableSize kCounts[] = {
    {"g_strE1ConfigCaptions", &g_strE1ConfigCaptions, 6, 12},
    {"g_strE1ConfigTitleSdh", &g_strE1ConfigTitleSdh, 1, 2},
    {"g_strE1GeneratorCaptions", &g_strE1GeneratorCaptions, 19, 38},
    {"g_strE1AnalyzerCaptions", &g_strE1AnalyzerCaptions, 18, 36},
    {"g_strFractionalE1Names", &g_strFractionalE1Names, 2, 4},
    {"g_strE1RxTermination", &g_strE1RxTermination, 3, 6},
    {"g_strE1TermMonitor", &g_strE1TermMonitor, 2, 4},
    {"g_strE1Lbo", &g_strE1Lbo, 2, 4},
    {"g_strE1LoopThrough", &g_strE1LoopThrough, 2, 4},
    {"g_strE1Framing", &g_strE1Framing, 5, 10},
    {"g_strE1LineCoding", &g_strE1LineCoding, 2, 4},
    {"g_strE1TestPatterns", &g_strE1TestPatterns, 18, 36},
    {"g_strE1UserPatternNumbers", &g_strE1UserPatternNumbers, 10, 20},
    {"g_strE1ErrorTypes", &g_strE1ErrorTypes, 6, 12},
    {"g_strE1RateErrorTypes", &g_strE1RateErrorTypes, 5, 10},
    {"g_strE1CountValues", &g_strE1CountValues, 50, 100},
    {"g_strE1Alarms", &g_strE1Alarms, 4, 8},
    {"g_strFourBitCodes", &g_strFourBitCodes, 16, 16},
    {"g_strThreeBitCodes", &g_strThreeBitCodes, 8, 8},
    {"g_strOneBitCodesScript", &g_strOneBitCodesScript, 2, 2},
    {"g_strOneBitCodes", &g_strOneBitCodes, 2, 2},
    {"g_strE1ReportLabels", &g_strE1ReportLabels, 22, 44},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strE1ConfigCaptions, 0, "E1 Interface Configuration", "E1 Interface Configuration"},
    {&g_strE1ConfigCaptions, 5, "Finish", "Terminer"},
    {&g_strE1ConfigTitleSdh, 0, "2M Interface Configuration", "2M Interface Configuration"},
    {&g_strE1GeneratorCaptions, 0, "2M Generator", "Générateur 2M"},
    {&g_strE1GeneratorCaptions, 18, "Rate", "Taux"},
    {&g_strE1AnalyzerCaptions, 0, "2M Analyzer", "Analyseur 2M"},
    {&g_strE1AnalyzerCaptions, 17, "Panel Config.", "Panneau de config."},
    {&g_strFractionalE1Names, 0, "Fractional 2M", "Fractional 2M"},
    {&g_strFractionalE1Names, 1, "Fractional E1", "Fractional E1"},
    {&g_strE1RxTermination, 0, "Bridge", "Bridge"},
    {&g_strE1RxTermination, 2, "Monitor", "Monitor"},
    {&g_strE1TermMonitor, 0, "Term", "Term"},
    {&g_strE1TermMonitor, 1, "Monitor", "Monitor"},
    {&g_strE1Lbo, 0, "NORMAL", "NORMAL"},
    {&g_strE1Lbo, 1, "HIGH", "HIGH"},
    {&g_strE1LoopThrough, 0, "On", "On"},
    {&g_strE1LoopThrough, 1, "Off", "Off"},
    {&g_strE1Framing, 0, "Unframed", "Unframed"},
    {&g_strE1Framing, 4, "PCM31 CRC-4", "PCM31 CRC-4"},
    {&g_strE1LineCoding, 0, "AMI", "AMI"},
    {&g_strE1LineCoding, 1, "HDB3", "HDB3"},
    {&g_strE1TestPatterns, 0, "PRBS 2E23-1", "PRBS 2E23-1"},
    {&g_strE1TestPatterns, 17, "[variable]", "[variable]"},
    {&g_strE1UserPatternNumbers, 0, "1", "1"},
    {&g_strE1UserPatternNumbers, 9, "10", "10"},
    {&g_strE1ErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strE1ErrorTypes, 5, "E-bit", "E-bit"},
    {&g_strE1RateErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strE1RateErrorTypes, 4, "E-bit", "E-bit"},
    {&g_strE1CountValues, 0, "1", "1"},
    {&g_strE1CountValues, 49, "50", "50"},
    {&g_strE1Alarms, 0, "LOF", "LOF"},
    {&g_strE1Alarms, 3, "LOS", "LOS"},
    {&g_strFourBitCodes, 0, "0000", "0000"},
    {&g_strFourBitCodes, 15, "1111", "1111"},
    {&g_strThreeBitCodes, 0, "000", "000"},
    {&g_strThreeBitCodes, 7, "111", "111"},
    {&g_strOneBitCodesScript, 0, "0", "0"},
    {&g_strOneBitCodesScript, 1, "1", "1"},
    {&g_strOneBitCodes, 0, "0", "0"},
    {&g_strOneBitCodes, 1, "1", "1"},
    {&g_strE1ReportLabels, 0, "Signal Rate", "Signal Rate"},
    {&g_strE1ReportLabels, 21, "Frequency", "Frequence"},
};

TEST(E1Texts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

// The end items also pin how related lists line up. "E-bit" is item 5 of g_strE1ErrorTypes but
// item 4 of g_strE1RateErrorTypes, which is one item shorter, so an item number from one list
// cannot be used in the other.
TEST(E1Texts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(E1Texts, EdgeCaseTexts) {
    // Spacing belongs to the expected texts. "Error Type " ends in a space in English but not in
    // French, and "Stop     Start" keeps its run of spaces in both languages, so trimming or
    // collapsing blanks in the table would change these results.
    const texttest::Golden cases[] = {
        {&g_strE1Framing, 4, "PCM31 CRC-4", "PCM31 CRC-4"},
        {&g_strE1LineCoding, 1, "HDB3", "HDB3"},
        {&g_strFourBitCodes, 10, "1010", "1010"},
        {&g_strThreeBitCodes, 5, "101", "101"},
        {&g_strE1GeneratorCaptions, 11, "Error Generation", "Génération  d'erreurs"},
        {&g_strE1GeneratorCaptions, 9, "Error Type ", "Type d'Erreur"},
        {&g_strE1GeneratorCaptions, 15, "Stop     Start", "Stop     Start"},
        {&g_strE1ConfigCaptions, 3, "LoopThrough", "Réalimentation"},
        {&g_strE1ReportLabels, 21, "Frequency", "Frequence"},
    };
    texttest::ExpectGolden(cases);
}

// The naming mode is the item number here, not the language. Both languages hold the same text for
// each item, so the checks give the same answer whichever language is active.
TEST(E1Texts, FractionalNameFollowsTheNamingMode) {
    // Item 0 is the SDH wording, item 1 the SONET wording.
    EXPECT_STREQ(g_strFractionalE1Names.Text(0), "Fractional 2M");
    EXPECT_STREQ(g_strFractionalE1Names.Text(1), "Fractional E1");
}

TEST(E1Texts, SpareBitCodesAreTheBinaryDigitsOfTheirCode) {
    // French is selected so that a lookup that wrongly used the language to pick a string from
    // these one-text tables would give other digits.
    texttest::LanguageScope french(1);
    // The 16 codes cover every value of four bits, so the whole four-bit table is compared and not
    // just samples.
    for (std::size_t code = 0; code < 16; ++code) {
        std::string digits;
        // Builds the digits from the highest bit down. Code 10 has bits 3 to 0 equal to 1, 0, 1, 0
        // and gives "1010". The counter is signed because the loop ends when it drops below zero,
        // which an unsigned one never would.
        for (int bit = 3; bit >= 0; --bit) {
            digits += (code >> bit) & 1 ? '1' : '0';
        }
        // The std::string on one side makes this a comparison of contents, not of pointers.
        EXPECT_EQ(g_strFourBitCodes.Text(code), digits);
        // The three-bit table has just 8 items, so codes from 8 up would index past its end.
        if (code < 8) {
            // Below 8 the top bit is 0, so dropping the first digit leaves the three-bit form:
            // code 5 is "0101" and becomes "101".
            EXPECT_EQ(g_strThreeBitCodes.Text(code), digits.substr(1));
        }
    }
}

} // namespace e1_texts_test
