/*
 * Checks the E4 and E0 text tables and the small helpers that choose among their texts. Sizes and
 * single texts are compared through shared helpers, with each golden row naming one language. The
 * remaining tests cover choices made by a flag: the title for a naming style and the list of
 * framings on offer, which is an array of item numbers closed by kTextIdListEnd. Plain label
 * arrays for timeslots are checked last, by length and by their end entries.
 */
#include "src/text/E4E0Texts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace e4_e0_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strE4ConfigCaptions", &g_strE4ConfigCaptions, 6},
    {"g_strE4ConfigTitleSdh", &g_strE4ConfigTitleSdh, 1},
    {"g_strE4RxTermination", &g_strE4RxTermination, 2},
    {"g_strE4LineBuildOut", &g_strE4LineBuildOut, 3},
    {"g_strE4OnOff", &g_strE4OnOff, 2},
    {"g_strE4TimingSource", &g_strE4TimingSource, 4},
    {"g_strE4Framing", &g_strE4Framing, 2},
    {"g_strE4Patterns", &g_strE4Patterns, 15},
    {"g_strE4GeneratorErrorTypes", &g_strE4GeneratorErrorTypes, 4},
    {"g_strE4GeneratorRateErrorTypes", &g_strE4GeneratorRateErrorTypes, 3},
    {"g_strE4GeneratorAlarms", &g_strE4GeneratorAlarms, 5},
    {"g_strE4E34AnalyzerCaptions", &g_strE4E34AnalyzerCaptions, 16},
    {"g_strE4E34AnalyzerFraming", &g_strE4E34AnalyzerFraming, 2},
    {"g_strE4Count10", &g_strE4Count10, 10},
    {"g_strE4ErrorAmounts", &g_strE4ErrorAmounts, 50},
    {"g_strE4ErrorTypeValues", &g_strE4ErrorTypeValues, 3},
    {"g_strE4ErrorTypeValues4", &g_strE4ErrorTypeValues4, 4},
    {"g_strE4AlarmValues", &g_strE4AlarmValues, 5},
    {"g_strE0Tones", &g_strE0Tones, 6},
    {"g_strE0Rates", &g_strE0Rates, 2},
    {"g_strE0ChannelContents", &g_strE0ChannelContents, 5},
    {"g_strE0ZeroSuppression", &g_strE0ZeroSuppression, 2},
    {"g_strE0OffOn", &g_strE0OffOn, 2},
    {"g_strE0AnalyzerCaptions", &g_strE0AnalyzerCaptions, 7},
    {"g_strE0AudioOutCaptions", &g_strE0AudioOutCaptions, 2},
    {"g_strE0SelectedChannelCaptions", &g_strE0SelectedChannelCaptions, 2},
    {"g_strE0ModeCaptions", &g_strE0ModeCaptions, 2},
};

// The fields are table, item, language and text, with language 0 for English and 1 for French, so
// a row checks one language and says nothing about the other. For the E0 captions the item is the
// naming mode: item 1 gives the 64K wording and item 0 the E0 wording. g_strFractionalE1Names has
// its 2M wording at item 0, so the two orders must not be mixed.
const texttest::GoldenIn kGoldens[] = {
    {&g_strE4ConfigTitleSdh, 0, 1, "140M Interface Configuration"},
    {&g_strE4ConfigCaptions, 0, 1, "E4 Interface Configuration"},
    {&g_strE4ConfigCaptions, 3, 1, "Réalimentation"},
    {&g_strE4ConfigCaptions, 5, 1, "Terminer"},
    // The alarm variable names its values the same in both languages.
    {&g_strE4AlarmValues, 0, 1, "AIS"},
    {&g_strE4AlarmValues, 1, 1, "LOF"},
    {&g_strE4AlarmValues, 2, 1, "RAI"},
    {&g_strE4AlarmValues, 3, 1, "LOS"},
    {&g_strE4AlarmValues, 4, 1, "LOC"},
    {&g_strE4ErrorTypeValues4, 3, 0, "4 x FAS"},
    {&g_strE4GeneratorErrorTypes, 3, 0, "4xFAS"},
    // E0 captions by naming (item = naming mode).
    {&g_strE0AudioOutCaptions, 1, 0, "Dropped 64K to Audio Out"},
    {&g_strE0AudioOutCaptions, 0, 0, "Dropped E0 to Audio Out"},
    {&g_strE0ModeCaptions, 1, 1, "64K Mode"},
    {&g_strE0ModeCaptions, 0, 1, "E0 Mode"},
    {&g_strE0SelectedChannelCaptions, 0, 0, "Selected E0"},
    {&g_strE4E34AnalyzerCaptions, 12, 0, "Stop     Start"},
    {&g_strE4E34AnalyzerCaptions, 15, 1, "Panneau de config."},
    {&g_strE4TimingSource, 2, 1, "Horloge Ext."},
    {&g_strE4TimingSource, 3, 0, "[variable]"},
    {&g_strE4Patterns, 6, 0, "1010"},
    {&g_strE4Patterns, 14, 1, "[variable]"},
    {&g_strE4OnOff, 0, 0, "On"},
    {&g_strE4Count10, 0, 0, "1"},
    {&g_strE4Count10, 9, 1, "10"},
    {&g_strE4ErrorAmounts, 49, 0, "50"},
    {&g_strE0ZeroSuppression, 1, 0, "Jammed Bit 8"},
};

TEST(E4E0Texts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(E4E0Texts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

// The flag picks the wording, true for "140M" and false for "E4", and the language must not alter
// it.
TEST(E4E0Texts, ConfigTitleFollowsTheNamingInBothLanguages) {
    for (int language = 0; language < 2; ++language) {
        texttest::LanguageScope scope(language);
        EXPECT_STREQ(E4ConfigTitle(true), "140M Interface Configuration");
        EXPECT_STREQ(E4ConfigTitle(false), "E4 Interface Configuration");
    }
}

TEST(E4E0Texts, E3InE4OffersOnlyFramed) {
    std::vector<std::string> texts;
    // The list has no length, so the end marker is the sole stop. It is tested before the number
    // is used, since the marker is not an item of g_strE4Framing.
    for (const std::int32_t* id = E4FramingIds(true); *id != kTextIdListEnd; ++id) {
        // The list holds item numbers, not texts. Looking them up and comparing words keeps the
        // test valid if the framing items are reordered together with the list.
        texts.emplace_back(g_strE4Framing.Text(static_cast<std::size_t>(*id)));
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Framed"});
    // Without this, "Framed" from the first list would stay in front of the second result.
    texts.clear();
    for (const std::int32_t* id = E4FramingIds(false); *id != kTextIdListEnd; ++id) {
        texts.emplace_back(g_strE4Framing.Text(static_cast<std::size_t>(*id)));
    }
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(texts, (std::vector<std::string>{"Unframed", "Framed"}));
}

TEST(E4E0Texts, TimeslotStatesAndLoopThroughHaveTheirItems) {
    // These three tables are not in kCounts, so their sizes are checked here, with the layout
    // stated as part of each row.
    texttest::ExpectCounts({
        {"g_strE0AnalysedStates", &g_strE0AnalysedStates, 3, TextLayout::Bilingual},
        {"g_strE0TimeslotStates", &g_strE0TimeslotStates, 6, TextLayout::Bilingual},
        {"g_strE4LoopThrough", &g_strE4LoopThrough, 4, TextLayout::Bilingual},
    });
    // Rows in this form give the English and then the French text. The single blank at item 2 of
    // g_strE0AnalysedStates is a real entry, different from an empty text.
    texttest::ExpectGolden({
        {&g_strE0AnalysedStates, 1, "On", "On"},
        {&g_strE0AnalysedStates, 2, " ", " "},
        {&g_strE0TimeslotStates, 4, "Line In", "Line In"},
        {&g_strE4LoopThrough, 3, "LOF", "LOF"},
    });
}

TEST(E4E0Texts, TimeslotNumberLabelsRunFromOne) {
    // The length is asserted, not just expected, so the test stops before index 31 is read from a
    // shorter array.
    ASSERT_EQ(std::size(kTimeslotNumberLabels), 32u);
    // Index i labels timeslot i + 1. These labels are padded to three characters, " 1:" next to
    // "32:", while the signaling labels below are not and start with "1:".
    EXPECT_STREQ(kTimeslotNumberLabels[0], " 1:");
    EXPECT_STREQ(kTimeslotNumberLabels[31], "32:");
    ASSERT_EQ(std::size(kE0SignalingTimeslotLabels), 31u);
    EXPECT_STREQ(kE0SignalingTimeslotLabels[0], "1:");
    EXPECT_STREQ(kE0SignalingTimeslotLabels[30], "31:");
}

} // namespace e4_e0_texts_test
