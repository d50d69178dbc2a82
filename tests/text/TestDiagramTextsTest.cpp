#include "src/text/TestDiagramTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace test_diagram_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(TestDiagramTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strOcnRateNames", &g_strOcnRateNames, 4, TextLayout::MonoLingual},
        {"g_strOpticalRateNames", &g_strOpticalRateNames, 10, TextLayout::MonoLingual},
        {"g_strStsAuMappingNames", &g_strStsAuMappingNames, 7, TextLayout::MonoLingual},
        {"g_strDs1E1Names", &g_strDs1E1Names, 2, TextLayout::MonoLingual},
        {"g_strDs1E1NamesSdh", &g_strDs1E1NamesSdh, 2, TextLayout::MonoLingual},
        {"g_strLowRatePayloadNames", &g_strLowRatePayloadNames, 4, TextLayout::MonoLingual},
        {"g_strLowRatePayloadNamesSdh", &g_strLowRatePayloadNamesSdh, 4, TextLayout::MonoLingual},
        {"g_strDs3E3Names", &g_strDs3E3Names, 2, TextLayout::MonoLingual},
        {"g_strDs3E3NamesSdh", &g_strDs3E3NamesSdh, 2, TextLayout::MonoLingual},
        {"g_strMidRateAnalyzerNames", &g_strMidRateAnalyzerNames, 6, TextLayout::Bilingual},
        {"g_strMidRateAnalyzerNamesSdh", &g_strMidRateAnalyzerNamesSdh, 6, TextLayout::Bilingual},
        {"g_strPdhMuxNames", &g_strPdhMuxNames, 3, TextLayout::MonoLingual},
        {"g_strPdhMuxNamesSdh", &g_strPdhMuxNamesSdh, 3, TextLayout::MonoLingual},
        {"g_strPdhMuxShortNames", &g_strPdhMuxShortNames, 3, TextLayout::MonoLingual},
        {"g_strE34Name", &g_strE34Name, 1, TextLayout::MonoLingual},
        {"g_strSignalMeasurementName", &g_strSignalMeasurementName, 1, TextLayout::Bilingual},
        {"g_strHighRateInterfaceNames", &g_strHighRateInterfaceNames, 6, TextLayout::MonoLingual},
        {"g_strHighRateInterfaceNamesSdh", &g_strHighRateInterfaceNamesSdh, 6,
         TextLayout::MonoLingual},
        {"g_strTributaryNames", &g_strTributaryNames, 4, TextLayout::MonoLingual},
        {"g_strOpticalAnalyzerNames", &g_strOpticalAnalyzerNames, 2, TextLayout::Bilingual},
        {"g_strOpticalAnalyzerNamesSdh", &g_strOpticalAnalyzerNamesSdh, 2, TextLayout::Bilingual},
        {"g_strE4AnalyzerNames", &g_strE4AnalyzerNames, 2, TextLayout::Bilingual},
        {"g_strDatacomAnalyzerNames", &g_strDatacomAnalyzerNames, 3, TextLayout::Bilingual},
        {"g_strEthernetRateNames", &g_strEthernetRateNames, 4, TextLayout::Bilingual},
    });
}

TEST(TestDiagramTexts, Golden) {
    ExpectGolden({
        {&g_strDs1E1Names, 0, "DS1", "DS1"},
        {&g_strDs1E1Names, 1, "E1", "E1"},
        {&g_strDs1E1NamesSdh, 0, "1.5M", "1.5M"},
        {&g_strDs1E1NamesSdh, 1, "2M", "2M"},
        {&g_strLowRatePayloadNames, 0, "DS0/DS1 ", "DS0/DS1 "},
        {&g_strLowRatePayloadNames, 1, "E0/E1  ", "E0/E1  "},
        {&g_strLowRatePayloadNames, 2, "DS1 ATM ", "DS1 ATM "},
        {&g_strLowRatePayloadNames, 3, "E1  ATM ", "E1  ATM "},
        {&g_strOpticalAnalyzerNamesSdh, 0, "SDH Analyzer", "Analyseur SDH"},
        {&g_strOpticalAnalyzerNames, 0, "SONET Analyzer", "Analyseur SONET "},
        {&g_strPdhMuxShortNames, 0, "M13", "M13"},
        {&g_strPdhMuxShortNames, 2, "M13", "M13"},
        {&g_strMidRateAnalyzerNames, 1, "E3  Analyzer", "Analyseur E3"},
        {&g_strSignalMeasurementName, 0, "Signal Measurement ", "Mesure du Signal"},
        {&g_strE4AnalyzerNames, 1, "140M Analyzer", "140M Analyzer"},
    });
}

TEST(TestDiagramTexts, SdhPayloadNamesHaveNoBlanksAtTheEnd) {
    for (std::size_t item = 0; item < g_strLowRatePayloadNamesSdh.ItemCount(); ++item) {
        const std::string text = g_strLowRatePayloadNamesSdh.Text(item);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), ' ') << text;
    }
}

TEST(TestDiagramTexts, DiagramButtonFollowsTheNamingMode) {
    EXPECT_STREQ(NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, false).Text(1), "E1");
    EXPECT_STREQ(NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, true).Text(1), "2M");
}

TEST(TestDiagramTexts, ButtonCaptionsHaveTheirItems) {
    texttest::ExpectCounts({
        {"g_strDiagramUpCaptions", &g_strDiagramUpCaptions, 10, TextLayout::MonoLingual},
        {"g_strStm0eRxModes", &g_strStm0eRxModes, 4, TextLayout::Bilingual},
        {"g_strLaserCaptions", &g_strLaserCaptions, 4, TextLayout::MonoLingual},
        {"g_strSidePanelCaptions", &g_strSidePanelCaptions, 2, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strDiagramUpCaptions, 1, "STM-n", "STM-n"},
        {&g_strDiagramUpCaptions, 9, "AU-MUX", "AU-MUX"},
        {&g_strStm0eRxModes, 3, "DSX", "DSX"},
        {&g_strLaserCaptions, 3, "1550 nm Laser Off", "1550 nm Laser Off"},
        {&g_strSidePanelCaptions, 1, "Test Started at:", "Test Started at:"},
    });
}

} // namespace test_diagram_texts_test
