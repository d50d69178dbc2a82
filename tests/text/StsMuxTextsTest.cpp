#include "src/text/StsMuxTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sts_mux_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strOc3StsMappings", &g_strOc3StsMappings, 3},
    {"g_strOc3LoopThroughCaption", &g_strOc3LoopThroughCaption, 1},
    {"g_strOc3StsMappingValues", &g_strOc3StsMappingValues, 3},
    {"g_strOc3StsNumbers", &g_strOc3StsNumbers, 4},
    {"g_strOc3UnusedContent", &g_strOc3UnusedContent, 3},
    {"g_strOc12MuxCaptions", &g_strOc12MuxCaptions, 10},
    {"g_strOc12StsMappings", &g_strOc12StsMappings, 4},
    {"g_strStsUnusedContent", &g_strStsUnusedContent, 4},
    {"g_strOc12StsNumbers", &g_strOc12StsNumbers, 13},
    {"g_strOc12Sts3Numbers", &g_strOc12Sts3Numbers, 5},
    {"g_strOc48MuxCaptions", &g_strOc48MuxCaptions, 10},
    {"g_strOc48StsMappings", &g_strOc48StsMappings, 5},
    {"g_strOc48UnusedContent", &g_strOc48UnusedContent, 4},
    {"g_strStsNumbers48", &g_strStsNumbers48, 49},
    {"g_strOc48Sts3Numbers", &g_strOc48Sts3Numbers, 17},
    {"g_strOc48Sts12Numbers", &g_strOc48Sts12Numbers, 5},
};

const texttest::GoldenIn kGoldens[] = {
    {&g_strOc12MuxCaptions, 9, 1, "Terminer"},
    {&g_strOc12MuxCaptions, 9, 0, "Finish"},
    {&g_strOc48MuxCaptions, 9, 1, "Terminer"},
    {&g_strOc12MuxCaptions, 0, 1, "Configuration de STS-12 MUX"},
    {&g_strOc48MuxCaptions, 0, 1, "Configuration du MUX STS-48"},
    {&g_strOc48MuxCaptions, 4, 1, "Niveau de réalimentation individuel"},
    {&g_strOc3UnusedContent, 0, 0, "STSUnequipped"},
    {&g_strStsUnusedContent, 0, 0, "STS Unequipped"},
    {&g_strOc3LoopThroughCaption, 0, 1, "Individual Level LoopThrough"},
    {&g_strStsNumbers48, 0, 0, "1"},
    {&g_strStsNumbers48, 47, 1, "48"},
    {&g_strStsNumbers48, 48, 0, "[variable]"},
    {&g_strOc48Sts3Numbers, 15, 0, "16"},
    {&g_strOc48Sts3Numbers, 16, 1, "[variable]"},
    {&g_strOc48StsMappings, 3, 0, "STS-48c"},
};

TEST(StsMuxTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(StsMuxTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(StsMuxTexts, Sts12TimeslotValuesInBothLanguages) {
    for (int language = 0; language < 2; ++language) {
        for (std::size_t item = 0; item < 12; ++item) {
            EXPECT_EQ(g_strOc12StsNumbers.TextIn(item, language), std::to_string(item + 1));
        }
        EXPECT_STREQ(g_strOc12StsNumbers.TextIn(12, language), "[variable]");
    }
}

TEST(StsMuxTexts, Oc3OffersConcatenationOnlyForItsSignal) {
    const auto texts = [](const std::int32_t* ids) {
        std::vector<std::string> result;
        for (; *ids != kTextIdListEnd; ++ids) {
            result.emplace_back(g_strOc3StsMappings.Text(static_cast<std::size_t>(*ids)));
        }
        return result;
    };
    EXPECT_EQ(texts(Oc3StsMappingIds(3, true)), std::vector<std::string>{"STS-1"});
    EXPECT_EQ(texts(Oc3StsMappingIds(kOc3ConcatenatedSignalCode, true)),
              (std::vector<std::string>{"STS-1", "STS-3c"}));
    EXPECT_EQ(texts(Oc3StsMappingIds(3, false)), (std::vector<std::string>{"STS-1", "STS-3c"}));
}

} // namespace sts_mux_texts_test
