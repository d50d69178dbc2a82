/*
 * Checks the numbered page button sets, each a table of six captions in two languages, and the
 * function that cuts a caption down to the shown half. PageButtonSet turns a number into a table,
 * CaptionsOf copies that table's texts for one language, and the tests compare the copies with
 * golden lists, with the other language, or with a reworded twin set. Most reads name their
 * language; the French test instead switches the global g_nLanguage.
 */
#include "src/text/PageButtonTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_button_texts_test {

using Captions = std::vector<std::string>;

// Copies the texts into strings, so that two sets compare by content and not by pointer. The
// language is passed in, which keeps the result independent of g_nLanguage.
Captions CaptionsOf(const TextTable& set, int language) {
    Captions captions;
    for (std::size_t item = 0; item < set.ItemCount(); ++item) {
        captions.emplace_back(set.TextIn(item, language));
    }
    return captions;
}

struct SetCase {
    const TextTable* set;
    Captions captions;
};

// Shared by five golden rows below. The SDH list after it differs in buttons 0 and 3 alone, where
// "SONET" becomes "SDH" and "TOH" becomes "SOH".
const Captions kSonetLine = {"SONET TX/RX", "BER/PM",    "OH CMD",
                             "TOH TX/RX",   "POH TX/RX", "SDT/OH Capt."};
const Captions kSdhLine = {"SDH TX/RX", "BER/PM",    "OH CMD",
                           "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."};

// A set with fewer buttons still lists six captions and leaves the others empty, as set 7 does
// with two texts and four blanks. Each list serves for both languages.
const SetCase kGoldenSets[] = {
    {&g_astrPageButtons1, {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM", "Freq."}},
    {&g_astrPageButtons2,
     {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM", "Freq."}},
    {&g_astrPageButtons7, {"DS1 Power", "Pulse Mask", "", "", "", ""}},
    {&g_astrPageButtons11, {"DS3 TX/RX", "PM/SDT", "Timing Slips", "Freq.", "", ""}},
    {&g_astrPageButtons12, {"45M TX/RX", "PM/SDT", "Timing Slips", "", "", ""}},
    {&g_astrPageButtons27, kSonetLine},
    {&g_astrPageButtons33, kSonetLine},
    {&g_astrPageButtons70, kSonetLine},
    {&g_astrPageButtons72, kSonetLine},
    {&g_astrPageButtons79, kSonetLine},
    {&g_astrPageButtons34, kSdhLine},
    {&g_astrPageButtons71, kSdhLine},
    {&g_astrPageButtons73, kSdhLine},
    {&g_astrPageButtons80, kSdhLine},
    {&g_astrPageButtons36,
     {"SDH TX/RX", "DS3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {&g_astrPageButtons37,
     {"SDH TX/RX", "45M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {&g_astrPageButtons44,
     {"E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PDH Spare", "PM/Freq."}},
    {&g_astrPageButtons45,
     {"2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PDH Spare", "PM/Freq."}},
    {&g_astrPageButtons89, {"E4 TX/RX", "E3 TX/RX", "PM/Spare", "SDT/Freq.", "", ""}},
    {&g_astrPageButtons95,
     {"140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/PM"}},
    {&g_astrPageButtons98,
     {"SDH TX/RX", "140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD"}},
    {&g_astrPageButtons99, {"STM-0 Power", "Pulse Mask", "", "", "", ""}},
};

TEST(PageButtonTexts, EverySetHasSixItemsAndItsName) {
    // Set numbers start at 1. The name is rebuilt from the number, which catches a lookup that
    // returns a valid but wrong table.
    for (int number = 1; number <= kPageButtonSetCount; ++number) {
        const TextTable* set = PageButtonSet(number);
        // Stops the test on a null set, because the lines after it dereference the pointer.
        ASSERT_NE(set, nullptr) << number;
        EXPECT_EQ(set->ItemCount(), kPageButtonCount) << number;
        // Every item takes two entries, one for each language, so six items make twelve.
        EXPECT_EQ(set->EntryCount(), 2 * kPageButtonCount) << number;
        EXPECT_EQ(std::string(set->Name()), "g_astrPageButtons" + std::to_string(number));
    }
    // Numbers on either side of the valid range give null, so a caller has to check before using
    // the result.
    EXPECT_EQ(PageButtonSet(0), nullptr);
    EXPECT_EQ(PageButtonSet(100), nullptr);
    EXPECT_EQ(PageButtonSet(-1), nullptr);
}

TEST(PageButtonTexts, SetsAreDistinctTablesEvenWithTheSameCaptions) {
    // This compares addresses and the next line compares contents: sets 27 and 33 read alike but
    // must stay separate tables.
    EXPECT_NE(PageButtonSet(27), PageButtonSet(33));
    EXPECT_EQ(CaptionsOf(*PageButtonSet(27), 0), CaptionsOf(*PageButtonSet(33), 0));
}

TEST(PageButtonTexts, GoldenSetsInBothLanguages) {
    for (const SetCase& c : kGoldenSets) {
        EXPECT_EQ(CaptionsOf(*c.set, 0), c.captions) << c.set->Name();
        EXPECT_EQ(CaptionsOf(*c.set, 1), c.captions) << c.set->Name();
    }
}

TEST(PageButtonTexts, FrenchLeavesEveryCaptionUnchanged) {
    // Declared before the first change to g_nLanguage, since the loop assigns the global directly.
    texttest::LanguageScope guard;
    for (int number = 1; number <= kPageButtonSetCount; ++number) {
        const TextTable& set = *PageButtonSet(number);
        g_nLanguage = 0;
        const Captions english = CaptionsOf(set, g_nLanguage);
        g_nLanguage = 1;
        for (std::size_t item = 0; item < kPageButtonCount; ++item) {
            // Text picks the entry through g_nLanguage, whereas the subscript below takes a raw
            // entry number. The languages alternate, so item 3 in French is entry 3 * 2 + 1 = 7.
            EXPECT_EQ(set.Text(item), english[item]) << number;
            EXPECT_STREQ(set[item * 2 + static_cast<std::size_t>(g_nLanguage)],
                         english[item].c_str());
        }
    }
}

TEST(PageButtonTexts, SdhTwinsUseSdhWording) {
    // The SONET-worded sets never name an SDH-worded signal and vice versa (pairs below are
    // twins that differ only in wording, apart from 11 and 12).
    const std::pair<int, int> twins[] = {{1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 10},  {13, 14},
                                         {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {25, 26},
                                         {44, 45}, {46, 47}, {48, 49}, {50, 51}, {52, 53}, {54, 55},
                                         {56, 57}, {58, 59}, {81, 82}, {89, 90}, {94, 95}};
    // The trailing blank ties each prefix to a whole word, so a longer word that merely starts the
    // same way is left alone. "DS0 " and "E0 " both turn into "64K ".
    const std::pair<const char*, const char*> wording[] = {
        {"DS0 ", "64K "}, {"DS1 ", "1.5M "}, {"DS3 ", "45M "}, {"E0 ", "64K "},
        {"E1 ", "2M "},   {"E3 ", "34M "},   {"E4 ", "140M "}};
    for (auto [sonet, sdh] : twins) {
        const Captions a = CaptionsOf(*PageButtonSet(sonet), 0);
        const Captions b = CaptionsOf(*PageButtonSet(sdh), 0);
        for (std::size_t item = 0; item < kPageButtonCount; ++item) {
            std::string reworded = a[item];
            // The loop may go on after a match without rewording twice: every replacement starts
            // with a digit and every searched prefix with a letter.
            for (auto [from, to] : wording) {
                // rfind with position 0 tests only the start of the string, so a signal named
                // later in the caption is not reworded.
                if (reworded.rfind(from, 0) == 0) {
                    reworded = to + reworded.substr(std::string(from).size());
                }
            }
            EXPECT_EQ(reworded, b[item]) << sonet << "/" << sdh << " item " << item;
        }
    }
}

// Sets 11 and 12 are left out of the twin list above because rewording can't produce a missing
// button: item 3 has a text in one and is empty in the other, which gives four shown buttons
// against three.
TEST(PageButtonTexts, TwinsElevenAndTwelveDifferInTheFrequencyButton) {
    EXPECT_STREQ(g_astrPageButtons11.Text(3), "Freq.");
    EXPECT_STREQ(g_astrPageButtons12.Text(3), "");
    auto shown = [](const TextTable& set) {
        int count = 0;
        for (std::size_t item = 0; item < kPageButtonCount; ++item) {
            count += *set.Text(item) != '\0' ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown(g_astrPageButtons11), 4);
    EXPECT_EQ(shown(g_astrPageButtons12), 3);
}

// The two flags say which halves are wanted. With both set the caption comes back whole, slash
// included; with one set only its side of the first slash is returned, and with none nothing. A
// caption without a slash has no halves, so "PM" shows when both flags are set and is empty when
// just one is.
TEST(PageButtonTexts, CaptionCutAtTheFirstSlash) {
    const struct {
        const char* caption;
        bool upper;
        bool lower;
        const char* shown;
    } cases[] = {
        {"SDT/OH Capt.", true, true, "SDT/OH Capt."},
        {"SDT/OH Capt.", true, false, "SDT"},
        {"SDT/OH Capt.", false, true, "OH Capt."},
        {"SDT/OH Capt.", false, false, ""},
        {"DS0 Data/SDT", true, false, "DS0 Data"},
        {"DS0 Data/SDT", false, true, "SDT"},
        {"FEAC/Freq.", false, true, "Freq."},
        {"DS1 TX/RX", true, false, "DS1 TX"},
        {"a/b/c", false, true, "b/c"}, // only the first "/" separates
        {"PM", true, true, "PM"},
        {"PM", false, true, ""},
        {"PM", true, false, ""},
        {"", true, true, ""},
        {"/", true, false, ""},
        {"/", false, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageButtonCaption(c.caption, c.upper, c.lower), c.shown)
            << c.caption << " " << c.upper << c.lower;
    }
}

} // namespace page_button_texts_test
