#include "src/text/EthernetPageTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace ethernet_page_texts_test {

TEST(EthernetPageTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts({
        {"g_strDatacomNoTest", &g_strDatacomNoTest, 1, TextLayout::Bilingual},
        {"g_strDatacomTabRefused", &g_strDatacomTabRefused, 2, TextLayout::Bilingual},
        {"g_strPingResultColumns", &g_strPingResultColumns, 7, TextLayout::MonoLingual},
    });
}

TEST(EthernetPageTexts, Golden) {
    texttest::ExpectGolden({
        {&g_strDatacomNoTest, 0, "No Ethernet test in the test case for this tab.",
         "Aucun test Ethernet pour cet onglet dans le cas de test."},
        {&g_strDatacomTabRefused, 1, "\n The Performance tab needs a link test in the test case.",
         "\n L'onglet Performance demande un test de lien dans le cas de test."},
        {&g_strPingResultColumns, 0, "Port Id", "Port Id"},
        {&g_strPingResultColumns, 6, "% Loss", "% Loss"},
    });
}

} // namespace ethernet_page_texts_test
