#include "src/text/SmartModeTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace smart_mode_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(SmartModeTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strScanFamilies", &g_strScanFamilies, 6, TextLayout::Bilingual},
        {"g_strScanInterfaceNames", &g_strScanInterfaceNames, 15, TextLayout::MonoLingual},
        {"g_strScanInterfaceNamesSdh", &g_strScanInterfaceNamesSdh, 15, TextLayout::MonoLingual},
        {"g_strAllInterfaces", &g_strAllInterfaces, 1, TextLayout::Bilingual},
        {"g_strScanStatus", &g_strScanStatus, 6, TextLayout::Bilingual},
        {"g_strScanResults", &g_strScanResults, 7, TextLayout::Bilingual},
        {"g_strTraceScanStatus", &g_strTraceScanStatus, 3, TextLayout::Bilingual},
        {"g_strHighOrderPathTypes", &g_strHighOrderPathTypes, 12, TextLayout::MonoLingual},
        {"g_strLowOrderPathTypes", &g_strLowOrderPathTypes, 9, TextLayout::MonoLingual},
        {"g_strPathListColumns", &g_strPathListColumns, 8, TextLayout::Bilingual},
        {"g_strPathListColumnsSdh", &g_strPathListColumnsSdh, 8, TextLayout::Bilingual},
        {"g_strPathSignalLabelsSonet", &g_strPathSignalLabelsSonet, 12, TextLayout::Bilingual},
        {"g_strPathSignalLabelsSdh", &g_strPathSignalLabelsSdh, 12, TextLayout::Bilingual},
        {"g_strPathSignalLabelsSdhRates", &g_strPathSignalLabelsSdhRates, 12,
         TextLayout::Bilingual},
        {"g_strSyncStatusSonet", &g_strSyncStatusSonet, 16, TextLayout::Bilingual},
        {"g_strSyncStatusSdh", &g_strSyncStatusSdh, 16, TextLayout::Bilingual},
        {"g_strLowOrderSignalLabelsSonet", &g_strLowOrderSignalLabelsSonet, 8,
         TextLayout::Bilingual},
        {"g_strLowOrderSignalLabelsSdh", &g_strLowOrderSignalLabelsSdh, 8, TextLayout::Bilingual},
        {"g_strSectionAlarmNames", &g_strSectionAlarmNames, 8, TextLayout::Bilingual},
        {"g_strSectionAlarmNamesSdh", &g_strSectionAlarmNamesSdh, 8, TextLayout::Bilingual},
        {"g_strPathAlarmNames", &g_strPathAlarmNames, 6, TextLayout::Bilingual},
        {"g_strPathAlarmNamesSdh", &g_strPathAlarmNamesSdh, 6, TextLayout::Bilingual},
        {"g_strVtAlarmNames", &g_strVtAlarmNames, 6, TextLayout::Bilingual},
        {"g_strVtAlarmNamesSdh", &g_strVtAlarmNamesSdh, 6, TextLayout::Bilingual},
        {"g_strLegendCaption", &g_strLegendCaption, 1, TextLayout::Bilingual},
        {"g_strSmartModeLegendCaptions", &g_strSmartModeLegendCaptions, 28, TextLayout::Bilingual},
    });
}

TEST(SmartModeTexts, Golden) {
    ExpectGolden({
        {&g_strSyncStatusSonet, 15, "Do Not Use", "Do Not Use"},
        {&g_strSyncStatusSdh, 15, "Do Not Use", "Do Not Use"},
        {&g_strSyncStatusSonet, 0, "Unknown", "Unknown"},
        {&g_strSyncStatusSdh, 0, "Unknown", "Unknown"},
        {&g_strSyncStatusSonet, 13, "Stratum 3E", "Stratum 3E"},
        {&g_strSyncStatusSdh, 11, "SETS", "SETS"},
        {&g_strHighOrderPathTypes, 11, "?", "?"},
        {&g_strLowOrderPathTypes, 8, "?", "?"},
        {&g_strLowOrderSignalLabelsSonet, 7, "Unassigned", "Unassigned"},
        {&g_strLowOrderSignalLabelsSdh, 7, "VC-AIS", "VC-AIS"},
        {&g_strSectionAlarmNames, 7, "Frequency", "Frequency"},
        {&g_strSectionAlarmNamesSdh, 7, "Frequency", "Fréquence"},
        {&g_strSmartModeLegendCaptions, 6, "Path", "path"},
        {&g_strScanInterfaceNamesSdh, 14, "34M", "34M"},
    });
}

TEST(SmartModeTexts, LegendTypeCells) {
    EXPECT_STREQ(kSmartModeLegendTypeCells[0][0], "STS-192c");
    EXPECT_STREQ(kSmartModeLegendTypeCells[6][3], "140M (E4)");
    EXPECT_STREQ(kSmartModeLegendTypeCells[10][1], "VC-11");
    EXPECT_STREQ(kSmartModeLegendTypeCells[8][2], "");
}

} // namespace smart_mode_texts_test
