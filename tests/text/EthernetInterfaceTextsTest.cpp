/*
 * Checks the Ethernet and gigabit interface texts and the functions that turn GBIC codes into
 * table items. Sizes and chosen texts go through shared helpers, with each golden row fixing one
 * language. The GBIC test goes in two steps, from code to item and from item to text, and so
 * covers codes that have no entry of their own. Row labels with a single text for both languages
 * are checked at the end.
 */
#include "src/text/EthernetInterfaceTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace ethernet_interface_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strEthernetSpeeds", &g_strEthernetSpeeds, 5},
    {"g_strEthernetPortTypes", &g_strEthernetPortTypes, 5},
    {"g_strEthernetInterfaceSetupCaptions", &g_strEthernetInterfaceSetupCaptions, 15},
    {"g_strEthernetPanelCaptions", &g_strEthernetPanelCaptions, 4},
    {"g_strEthernetAnalyzerPortTitle", &g_strEthernetAnalyzerPortTitle, 1},
    {"g_strEthernetGraphPortTitle", &g_strEthernetGraphPortTitle, 1},
    {"g_strGigeErrorTypes", &g_strGigeErrorTypes, 3},
    {"g_strGigeErrorTypesFixed", &g_strGigeErrorTypesFixed, 3},
    {"g_strGigeAlarms", &g_strGigeAlarms, 3},
    {"g_strGigePatterns", &g_strGigePatterns, 5},
    {"g_strGigeFraming", &g_strGigeFraming, 3},
    {"g_strGigeGeneratorCaptions", &g_strGigeGeneratorCaptions, 19},
    {"g_strGbicTypes", &g_strGbicTypes, 4},
    {"g_strGbicVendorStatus", &g_strGbicVendorStatus, 3},
};

// Blanks and case count in these texts. "   Not Used " keeps its outer spaces in both languages,
// and item 15 differs between them just in the capital of "Config.". Item 3 likewise reads
// "1000Base-X Optical" in the speed list but "1000Base-X" in the port type list.
const texttest::GoldenIn kGoldens[] = {
    {&g_strGigeGeneratorCaptions, 0, 0, "   Not Used "},
    {&g_strGigeGeneratorCaptions, 0, 1, "   Not Used "},
    {&g_strGigeGeneratorCaptions, 10, 1, "Generation d'erreurs"},
    {&g_strGigeGeneratorCaptions, 15, 0, "Panel Config."},
    {&g_strGigeGeneratorCaptions, 15, 1, "Panel config."},
    {&g_strGbicTypes, 0, 0, "n/a"},
    {&g_strGbicTypes, 3, 1, "1000Base-LX (1310 nm)"},
    {&g_strGbicVendorStatus, 2, 1, "Approved Vendor"},
    {&g_strEthernetSpeeds, 3, 0, "1000Base-X Optical"},
    {&g_strEthernetPortTypes, 3, 0, "1000Base-X"},
    {&g_strGigePatterns, 4, 1, "[variable]"},
    {&g_strEthernetInterfaceSetupCaptions, 0, 1, "Configuration du port d'interface Ethernet"},
    {&g_strEthernetInterfaceSetupCaptions, 11, 1, "État courant"},
    {&g_strEthernetAnalyzerPortTitle, 0, 1, "Analyseur du Port"},
    {&g_strEthernetGraphPortTitle, 0, 0, "Graph Port"},
    {&g_strEthernetPanelCaptions, 0, 1, "Packet Size du Port"},
};

TEST(EthernetInterfaceTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(EthernetInterfaceTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(EthernetInterfaceTexts, GbicCodesOutsideTheTablesShowNotAvailable) {
    struct Case {
        int code;
        const char* type;
        const char* vendor;
    };
    // Types are known for codes 1 to 3 but vendors just for 1 and 2, so code 3 gives a real type
    // with an "n/a" vendor. Codes 0, 4, 255 and -1 give "n/a" for both.
    const Case cases[] = {
        {0, "n/a", "n/a"},
        {1, "Undefined", "Unknown Vendor"},
        {2, "1000Base-SX (850 nm)", "Approved Vendor"},
        {3, "1000Base-LX (1310 nm)", "n/a"},
        {4, "n/a", "n/a"},
        {255, "n/a", "n/a"},
        {-1, "n/a", "n/a"},
    };
    for (const Case& c : cases) {
        // The code has to pass through the item function first. Used directly, 255 or -1 would lie
        // outside the 4 types, and 3 would already be past the 3 vendor texts.
        EXPECT_STREQ(g_strGbicTypes.Text(GbicTypeItem(c.code)), c.type) << c.code;
        EXPECT_STREQ(g_strGbicVendorStatus.Text(GbicVendorStatusItem(c.code)), c.vendor) << c.code;
    }
}

TEST(EthernetInterfaceTexts, PageRowLabels) {
    // These tables have the single-language layout, so the rows below repeat the same text for
    // English and French.
    texttest::ExpectCounts({
        {"g_strGigeAnalyzerRowLabels", &g_strGigeAnalyzerRowLabels, 6, TextLayout::MonoLingual},
        {"g_strPacketSizeRowLabels", &g_strPacketSizeRowLabels, 9, TextLayout::MonoLingual},
    });
    // The trailing space in "LINK " is part of the label and must be kept.
    texttest::ExpectGolden({
        {&g_strGigeAnalyzerRowLabels, 1, "LINK ", "LINK "},
        {&g_strGigeAnalyzerRowLabels, 5, "Idle Error", "Idle Error"},
        {&g_strPacketSizeRowLabels, 2, "65-->127", "65-->127"},
        {&g_strPacketSizeRowLabels, 8, "Total", "Total"},
    });
}

} // namespace ethernet_interface_texts_test
