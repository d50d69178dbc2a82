#include "src/text/SonetSdhAlarmTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace sonet_sdh_alarm_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strSdhRsErrorAlarmNames", &g_strSdhRsErrorAlarmNames, 5},
    {"g_strSdhMsErrorAlarmNames", &g_strSdhMsErrorAlarmNames, 5},
    {"g_strSdhHpErrorAlarmNames", &g_strSdhHpErrorAlarmNames, 9},
    {"g_strSdhLpErrorAlarmNames", &g_strSdhLpErrorAlarmNames, 9},
    {"g_strSdhLayerNames", &g_strSdhLayerNames, 4},
    {"g_strInjectCaptions", &g_strInjectCaptions, 10},
    {"g_strTcmErrorTypes", &g_strTcmErrorTypes, 6},
    {"g_strTcmAlarmTypes", &g_strTcmAlarmTypes, 6},
    {"g_strSonetErrorValues", &g_strSonetErrorValues, 8},
    {"g_strSdhErrorValues", &g_strSdhErrorValues, 9},
    {"g_strScriptContinuousKeywords", &g_strScriptContinuousKeywords, 3},
};

const texttest::GoldenIn kGoldens[] = {
    {&g_strInjectCaptions, 6, 1, "Nombre"},
    {&g_strInjectCaptions, 6, 0, "Amount"},
    {&g_strInjectCaptions, 9, 1, "Erreur Manuelle"},
    {&g_strInjectCaptions, 7, 1, "Débits d'Erreurs"},
    {&g_strTcmErrorTypes, 0, 0, "n/a"},
    {&g_strTcmErrorTypes, 0, 1, "n/a"},
    {&g_strTcmAlarmTypes, 5, 0, "PROP-AIS"},
    {&g_strSdhHpErrorAlarmNames, 8, 0, "ERDI-PPD"},
    {&g_strSdhLpErrorAlarmNames, 0, 1, "BIP-2"},
    {&g_strSdhErrorValues, 3, 0, "RS BIP-24 (B2)"},
    {&g_strSonetErrorValues, 7, 1, "VT REI-V"},
    {&g_strScriptContinuousKeywords, 1, 1, "continuous_on"},
};

TEST(SonetSdhAlarmTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(SonetSdhAlarmTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(SonetSdhAlarmTexts, LayerCaptionsByNaming) {
    const char* const sdh[] = {"Regenerator Section", "Multiplex Section", "High Order Path",
                               "Low Order Path"};
    const char* const sonetInject[] = {"Section", "Line", "Path", "VT"};
    const char* const sonetPoh[] = {"Regenerator Section", "Line", "High Order Path", "VT"};
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_STREQ(InjectLayerCaption(layer, true), sdh[layer]);
        EXPECT_STREQ(InjectLayerCaption(layer, false), sonetInject[layer]);
        EXPECT_STREQ(PohLayerCaption(layer, true), sdh[layer]);
        EXPECT_STREQ(PohLayerCaption(layer, false), sonetPoh[layer]);
    }
    EXPECT_STREQ(InjectLayerCaption(4, false), "");
    EXPECT_STREQ(PohLayerCaption(-1, true), "");
}

TEST(SonetSdhAlarmTexts, ContinuousInjectionText) {
    EXPECT_EQ(ContinuousInjectionText(".telecom.sonet.inject.error.continuous.rate"),
              ".telecom.sonet.inject.error.continuous.rate=continuous");
}

TEST(SonetSdhAlarmTexts, InjectErrorNamesAndRowNamesHaveTheirItems) {
    texttest::ExpectCounts({
        {"g_strSonetInjectErrorNames", &g_strSonetInjectErrorNames, 8, TextLayout::MonoLingual},
        {"g_strSdhInjectErrorNames", &g_strSdhInjectErrorNames, 8, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strSonetInjectErrorNames, 0, "Section B1 (BIP)", "Section B1 (BIP)"},
        {&g_strSonetInjectErrorNames, 7, "VT REI-V", "VT REI-V"},
        {&g_strSdhInjectErrorNames, 1, "CV", "CV"},
        {&g_strSdhInjectErrorNames, 6, "LP BIP-2", "LP BIP-2"},
    });
    ASSERT_EQ(std::size(kPathOverheadRowNames), 9u);
    EXPECT_STREQ(kPathOverheadRowNames[8], "Z5");
    EXPECT_STREQ(kLowOrderOverheadRowNames[1], "V5");
    EXPECT_STREQ(kTcmAnalyzerAlarmNames[3], "TC-LTC");
    EXPECT_STREQ(kTcmAnalyzerErrorNames[4], "TC-VIOL");
}

} // namespace sonet_sdh_alarm_texts_test
