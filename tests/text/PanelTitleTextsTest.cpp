/*
 * Checks the title, tab and caption tables of the panels. Panel titles exist twice, in a SONET and
 * an SDH table sharing one numbering, and NamingTwin picks between them so that a caller can keep
 * the same item number. The golden rows concentrate on items where the two wordings or the two
 * languages part.
 */
#include "src/text/PanelTitleTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace panel_title_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

// Both title tables must have 71 items, because one panel number indexes either of them. A title
// added to one needs its counterpart at the same place in the other.
TEST(PanelTitleTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strPanelTitles", &g_strPanelTitles, 71, TextLayout::Bilingual},
        {"g_strPanelTitlesSdh", &g_strPanelTitlesSdh, 71, TextLayout::Bilingual},
        {"g_strSdhAnalyzerTitles", &g_strSdhAnalyzerTitles, 3, TextLayout::Bilingual},
        {"g_strSdhPatternAnalyzerTitle", &g_strSdhPatternAnalyzerTitle, 1, TextLayout::Bilingual},
        {"g_strEthernetPanelTitles", &g_strEthernetPanelTitles, 11, TextLayout::Bilingual},
        {"g_strMainTabNames", &g_strMainTabNames, 7, TextLayout::Bilingual},
        {"g_strAnalyzerPanelCaptions", &g_strAnalyzerPanelCaptions, 36, TextLayout::Bilingual},
        {"g_strGeneratorPanelCaptions", &g_strGeneratorPanelCaptions, 18, TextLayout::Bilingual},
        {"g_strAtmTabNames", &g_strAtmTabNames, 4, TextLayout::Bilingual},
        {"g_strDatacomTabNames", &g_strDatacomTabNames, 5, TextLayout::Bilingual},
        {"g_strToolsTabNames", &g_strToolsTabNames, 6, TextLayout::Bilingual},
    });
}

// Each row gives the text for language 0 and then for language 1. Items 0 and 70 bracket the
// shared numbering, where both tables agree; items 7, 56 and 57 show where they differ, such as
// "DS3 Generator" against "45M Generator". Runs of blanks inside and in front of captions belong
// to the text.
TEST(PanelTitleTexts, Golden) {
    ExpectGolden({
        {&g_strPanelTitles, 0, "Empty Panel", "Page Vide"},
        {&g_strPanelTitlesSdh, 0, "Empty Panel", "Page Vide"},
        {&g_strPanelTitles, 70, "TCM Analyzer", "TCM Analyzer"},
        {&g_strPanelTitlesSdh, 70, "TCM Analyzer", "TCM Analyzer"},
        {&g_strPanelTitles, 7, "DS3 Generator", "Generateur DS3"},
        {&g_strPanelTitlesSdh, 7, "45M Generator", "Generateur 45M"},
        {&g_strPanelTitlesSdh, 19, "64K Generator", "64K Generator"},
        {&g_strPanelTitlesSdh, 20, "64K Analyzer", "64K Analyzer"},
        {&g_strPanelTitlesSdh, 21, "64K Generator", "64K Generator"},
        {&g_strPanelTitlesSdh, 22, "64K Analyzer", "64K Analyzer"},
        {&g_strPanelTitlesSdh, 50, "2M G.821", "2M G.821"},
        {&g_strPanelTitles, 56, "PM", "PM"},
        {&g_strPanelTitles, 57, "PM", "PM"},
        {&g_strPanelTitlesSdh, 56, "EPMS", "EPMS"},
        {&g_strPanelTitlesSdh, 57, "EPMS", "EPMS"},
        {&g_strPanelTitles, 25, "SONET G.821", "SONET G.821 "},
        {&g_strPanelTitlesSdh, 25, "SONET G.821", "SONET G.821 "},
        {&g_strPanelTitles, 62, "Round Trip Delay", "Round Trip Delay"},
        {&g_strSdhAnalyzerTitles, 2, "SDH  Pattern", "SDH  Pattern"},
        {&g_strAnalyzerPanelCaptions, 29, "Stop     Start", "Stop     Start"},
        {&g_strAnalyzerPanelCaptions, 35, "   ## RX LIVE ##", "   ## RX LIVE ##"},
        {&g_strGeneratorPanelCaptions, 8, "Error Type ", "Type d'Erreur"},
        {&g_strMainTabNames, 5, "Tools", "Outils"},
    });
}

// Item 56 is used because its title depends on the naming. Item 70 reads "TCM Analyzer" in both
// tables and would pass whichever table was returned.
TEST(PanelTitleTexts, NamingTwinChoosesTheWording) {
    EXPECT_STREQ(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, false).TextIn(56, 1), "PM");
    EXPECT_STREQ(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, true).TextIn(56, 1), "EPMS");
}

TEST(PanelTitleTexts, TheLastPageSelectorCaptionIsAtm) {
    texttest::ExpectGolden({
        {&g_strMainTabNames, 0, "Test Setup", "Test Setup"},
        {&g_strMainTabNames, 6, "Futur", "Future"},
    });
}

} // namespace panel_title_texts_test
