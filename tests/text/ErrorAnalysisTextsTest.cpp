/*
 * Checks the layer, rate and standard names used for error analysis, together with the functions
 * that turn a numeric code into a report name or a script key. A code is used directly as the item
 * number, so the tables keep empty texts for codes without a name. The lookups treat bad codes
 * differently: report names give kOutOfBoundText, while script keys give an empty string.
 */
#include "src/text/ErrorAnalysisTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace error_analysis_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strAnalysisLayers", &g_strAnalysisLayers, 61},
    {"g_strAnalysisLayersSdh", &g_strAnalysisLayersSdh, 61},
    {"g_strPerformanceStandards", &g_strPerformanceStandards, 11},
    {"g_strRateNamesSdh", &g_strRateNamesSdh, 21},
    {"g_strRateNames", &g_strRateNames, 21},
    {"g_strPathNumberLabels", &g_strPathNumberLabels, 2},
    {"g_strPathNumberLabelsSdh", &g_strPathNumberLabelsSdh, 2},
};

// The empty rows matter as much as the named ones. Removing the empty item 6, for instance, would
// move each later layer down by one and give its code the wrong name.
const texttest::GoldenIn kGoldens[] = {
    // Layer codes that name no layer are empty.
    {&g_strAnalysisLayers, 0, 0, ""},
    {&g_strAnalysisLayers, 6, 0, ""},
    {&g_strAnalysisLayers, 7, 1, ""},
    {&g_strAnalysisLayers, 8, 0, ""},
    {&g_strAnalysisLayers, 31, 0, ""},
    {&g_strAnalysisLayers, 32, 1, ""},
    {&g_strAnalysisLayersSdh, 0, 0, ""},
    {&g_strAnalysisLayersSdh, 31, 0, ""},
    {&g_strAnalysisLayers, 60, 0, "TU3 Path"},
    {&g_strAnalysisLayersSdh, 60, 0, "TU3 Path"},
    {&g_strAnalysisLayers, 1, 0, "DS1"},
    {&g_strAnalysisLayersSdh, 1, 0, "1.5M"},
    {&g_strAnalysisLayersSdh, 5, 1, "140M"},
    // Rate names in both wordings.
    {&g_strRateNames, 18, 0, "Bert"},
    {&g_strRateNamesSdh, 18, 1, "Bert"},
    {&g_strRateNames, 17, 1, "Packet"},
    {&g_strRateNamesSdh, 17, 0, "Packet"},
    {&g_strRateNames, 19, 0, "E4"},
    {&g_strRateNamesSdh, 19, 0, "140M"},
    {&g_strRateNames, 0, 0, ""},
    {&g_strPerformanceStandards, 10, 0, "M.2101 OOSM"},
    {&g_strPathNumberLabels, 1, 1, "VT-n Number"},
    {&g_strPathNumberLabelsSdh, 0, 0, "High Order Number"},
};

TEST(ErrorAnalysisTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(ErrorAnalysisTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(ErrorAnalysisTexts, SdhLayersDifferOnlyInThePdhNames) {
    for (std::size_t item = 0; item < g_strAnalysisLayers.ItemCount(); ++item) {
        // Items 1 to 5 are the names that change with the wording, such as "DS1" to "1.5M" at item
        // 1. All others, the empty ones included, must be equal.
        if (item >= 1 && item <= 5) {
            EXPECT_STRNE(g_strAnalysisLayers.Text(item), g_strAnalysisLayersSdh.Text(item));
        } else {
            EXPECT_STREQ(g_strAnalysisLayers.Text(item), g_strAnalysisLayersSdh.Text(item)) << item;
        }
    }
}

TEST(ErrorAnalysisTexts, ReportNamesOutsideTheTablesAreFlagged) {
    struct Case {
        int code;
        bool sdh;
        const char* layer;
        const char* rate;
    };
    // The layer tables end at 60 and the rate tables at 20, so codes 21 and 60 are good layers but
    // bad rates, and 61 and -1 are bad for both. Code 0 is within range and gives an empty name,
    // not the out-of-bound text.
    const Case cases[] = {
        {-1, false, kOutOfBoundText, kOutOfBoundText},
        {0, false, "", ""},
        {3, false, "DS3", "DS3"},
        {3, true, "45M", "45M"},
        {20, true, "OC-768 Line", "STM-1e"},
        {21, false, "STS-1 Path", kOutOfBoundText},
        {60, true, "TU3 Path", kOutOfBoundText},
        {61, false, kOutOfBoundText, kOutOfBoundText},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(AnalysisLayerReportName(c.code, c.sdh), c.layer) << c.code;
        EXPECT_STREQ(RateReportName(c.code, c.sdh), c.rate) << c.code;
    }
}

TEST(ErrorAnalysisTexts, ScriptRateKeysUseTheSdhWording) {
    // A key is the lower-case rate name between dots, so "Bert" at item 18 becomes ".bert.". Codes
    // with no name or outside the table give an empty key instead of a pair of bare dots.
    EXPECT_EQ(RateScriptKey(14), ".stm16.");
    EXPECT_EQ(RateScriptKey(1), ".1.5m.");
    EXPECT_EQ(RateScriptKey(6), ".oc3.");
    EXPECT_EQ(RateScriptKey(18), ".bert.");
    EXPECT_EQ(RateScriptKey(0), "");
    EXPECT_EQ(RateScriptKey(-3), "");
    EXPECT_EQ(RateScriptKey(21), "");
}

} // namespace error_analysis_texts_test
