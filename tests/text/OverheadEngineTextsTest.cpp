/*
 * Checks the tables behind the overhead trigger and byte combos and the report. Id lists end with
 * kTextIdListEnd and select table lines, while a parallel code array holds the value stored for
 * each line. The tests walk from id to text, from line to code, and from code back to line through
 * OhTriggerRuleItem.
 */
#include "src/text/OverheadEngineTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace overhead_engine_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(OverheadEngineTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strOhTriggerRules", &g_strOhTriggerRules, 3, TextLayout::Bilingual},
        {"g_strOhByteNames", &g_strOhByteNames, 28, TextLayout::MonoLingual},
        {"g_strOhEngineReportCaptions", &g_strOhEngineReportCaptions, 7, TextLayout::Bilingual},
        {"g_strOhTriggerStatus", &g_strOhTriggerStatus, 3, TextLayout::Bilingual},
        {"g_strOhCaptureColumns", &g_strOhCaptureColumns, 4, TextLayout::Bilingual},
        {"g_strCountCaption", &g_strCountCaption, 1, TextLayout::Bilingual},
    });
}

TEST(OverheadEngineTexts, Golden) {
    ExpectGolden({
        {&g_strOhTriggerRules, 0, "Don't use", "Aucun"},
        {&g_strOhTriggerRules, 1, "If equal", "Si egale"},
        {&g_strOhTriggerRules, 2, "If different", "Si different"},
        {&g_strOhByteNames, 8, "K1 / K2", "K1 / K2"},
        {&g_strOhByteNames, 27, "Z7", "Z7"},
        {&g_strCountCaption, 0, "Count", "Count"},
    });
}

TEST(OverheadEngineTexts, RuleCombosCarryTheBitCodes) {
    std::vector<std::string> lines;
    std::size_t n = 0;
    // The list carries no length, so the end marker is what stops the loop. It also makes n the
    // number of offered lines, used by the checks below.
    for (; kOhTriggerRuleIds[n] != kTextIdListEnd; ++n) {
        lines.emplace_back(g_strOhTriggerRules.TextIn(kOhTriggerRuleIds[n], 0));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Don't use", "If equal", "If different"}));
    // This has to be an ASSERT: the loop at the end indexes the codes up to n and would read past
    // the array if it were shorter than the id list.
    ASSERT_EQ(n, std::size(kOhTriggerRuleCodes));
    EXPECT_EQ(kOhTriggerRuleCodes[0], 1);
    EXPECT_EQ(kOhTriggerRuleCodes[1], 2);
    EXPECT_EQ(kOhTriggerRuleCodes[2], 4);
    // Each code maps back to the line that carries it.
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(OhTriggerRuleItem(kOhTriggerRuleCodes[i]), i);
    }
}

// The code is matched as a whole value, not tested bit by bit. 6 contains the bits of both 2 and 4
// yet prints "Don't use", as do 0, 8 and -1, so an odd code still yields a printable line.
TEST(OverheadEngineTexts, ReportPrintsDontUseForAnyOtherRuleCode) {
    const struct {
        std::int32_t code;
        const char* printed;
    } cases[] = {
        {2, "If equal"},  {4, "If different"}, {1, "Don't use"}, {0, "Don't use"},
        {3, "Don't use"}, {6, "Don't use"},    {8, "Don't use"}, {-1, "Don't use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(g_strOhTriggerRules.TextIn(OhTriggerRuleItem(c.code), 0), c.printed);
    }
}

TEST(OverheadEngineTexts, ByteCombosHoldOnlyK1K2) {
    // The end marker in the second slot means the combo offers exactly one line.
    ASSERT_EQ(kOhByteComboIds[1], kTextIdListEnd);
    EXPECT_STREQ(g_strOhByteNames.Text(kOhByteComboIds[0]), "K1 / K2");
}

TEST(OverheadEngineTexts, ByteNamesIgnoreTheLanguage) {
    for (std::size_t code = 0; code < g_strOhByteNames.ItemCount(); ++code) {
        // The table is monolingual, so the language argument must make no difference to the text.
        EXPECT_STREQ(g_strOhByteNames.TextIn(code, 0), g_strOhByteNames.TextIn(code, 1));
    }
}

} // namespace overhead_engine_texts_test
