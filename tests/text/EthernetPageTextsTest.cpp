#include "src/text/EthernetPageTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace ethernet_page_texts_test {

TEST(EthernetPageTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts({
        {"g_strPingResultColumns", &g_strPingResultColumns, 7, TextLayout::MonoLingual},
    });
}

TEST(EthernetPageTexts, Golden) {
    texttest::ExpectGolden({
        {&g_strPingResultColumns, 0, "Port Id", "Port Id"},
        {&g_strPingResultColumns, 6, "% Loss", "% Loss"},
    });
}

} // namespace ethernet_page_texts_test
