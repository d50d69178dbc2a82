/*
 * Checks the BITS texts: table sizes, sample items in both languages and in SONET and SDH naming,
 * and two lookups that depend on a number. One returns the termination table for an interface
 * type, the other the list of pulse mask standards for a signal. Both answer null for a number out
 * of range, so a caller has to test the pointer before using it.
 */
#include "src/text/BitsTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include <cstddef>

namespace bits_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strBitsFraming", &g_strBitsFraming, 7},
    {"g_strBitsLineCoding", &g_strBitsLineCoding, 3},
    {"g_strBitsTerminationT1", &g_strBitsTerminationT1, 3},
    {"g_strBitsTerminationE1", &g_strBitsTerminationE1, 3},
    {"g_strBitsTermination2MHz", &g_strBitsTermination2MHz, 3},
    {"g_strBitsConfigCaptions", &g_strBitsConfigCaptions, 7},
    {"g_strBitsTimingSourceSonet", &g_strBitsTimingSourceSonet, 13},
    {"g_strBitsTimingSourceSdh", &g_strBitsTimingSourceSdh, 13},
    {"g_strBitsInterfaceTypeSonet", &g_strBitsInterfaceTypeSonet, 3},
    {"g_strBitsInterfaceTypeSdh", &g_strBitsInterfaceTypeSdh, 3},
    {"g_strBitsInterfaceType", &g_strBitsInterfaceType, 3},
    {"g_strPulseMaskStandards", &g_strPulseMaskStandards, 9},
    {"g_strPulseMaskCaptions", &g_strPulseMaskCaptions, 19},
    {"g_strPowerScreenPatterns", &g_strPowerScreenPatterns, 2},
    {"g_strDs3PowerScreenPatterns", &g_strDs3PowerScreenPatterns, 2},
};

// A row is table, item index, language (1 is French) and text. The two namings share their
// indexes: timing source 3 is "DS1" in one table and "1.5M" in the other, so a stored index stays
// valid when the naming changes.
const texttest::GoldenIn kGoldens[] = {
    // Interface types in both namings; the report always uses the SONET wording.
    {&g_strBitsInterfaceTypeSdh, 0, 0, "1.5M"},
    {&g_strBitsInterfaceTypeSdh, 1, 1, "2M"},
    {&g_strBitsInterfaceTypeSdh, 2, 0, "2MHz (TRIG)"},
    {&g_strBitsInterfaceTypeSonet, 0, 1, "T1"},
    {&g_strBitsInterfaceTypeSonet, 1, 0, "E1"},
    {&g_strBitsInterfaceTypeSonet, 2, 1, "2MHz (TRIG)"},
    {&g_strBitsInterfaceType, 0, 0, "T1"},
    {&g_strBitsInterfaceType, 0, 1, "T1"},
    {&g_strBitsInterfaceType, 1, 1, "E1"},
    {&g_strBitsInterfaceType, 2, 0, "2MHz (TRIG)"},
    {&g_strBitsInterfaceType, 2, 1, "2MHz (TRIG)"},
    // Timing references in both namings.
    {&g_strBitsTimingSourceSdh, 3, 0, "1.5M"},
    {&g_strBitsTimingSourceSdh, 4, 0, "45M"},
    {&g_strBitsTimingSourceSdh, 7, 1, "2M"},
    {&g_strBitsTimingSourceSdh, 8, 0, "34M"},
    {&g_strBitsTimingSourceSdh, 9, 1, "140M"},
    {&g_strBitsTimingSourceSonet, 3, 0, "DS1"},
    {&g_strBitsTimingSourceSonet, 4, 0, "DS3"},
    {&g_strBitsTimingSourceSonet, 7, 0, "E1"},
    {&g_strBitsTimingSourceSonet, 8, 1, "E3"},
    {&g_strBitsTimingSourceSonet, 9, 0, "E4"},
    // French.
    {&g_strBitsTimingSourceSonet, 1, 1, "Horloge Ext."},
    {&g_strBitsTimingSourceSdh, 1, 1, "Horloge Ext."},
    {&g_strBitsTimingSourceSonet, 1, 0, "Ext. Clock"},
    {&g_strBitsConfigCaptions, 1, 1, "Trame"},
    {&g_strBitsConfigCaptions, 2, 1, "Codage de ligne"},
    {&g_strBitsConfigCaptions, 3, 1, "Arrêt de Rx"},
    {&g_strBitsConfigCaptions, 4, 1, "Réalimentation Physique"},
    {&g_strBitsConfigCaptions, 5, 1, "Défaut"},
    {&g_strBitsConfigCaptions, 6, 1, "Fermer"},
    {&g_strPulseMaskCaptions, 5, 0, "Failded Waveform"},
    {&g_strPulseMaskCaptions, 10, 0, "Polygone 1"},
    {&g_strPulseMaskCaptions, 18, 1, "TX Pattern"},
    {&g_strPowerScreenPatterns, 1, 0, "Power 1111"},
    {&g_strDs3PowerScreenPatterns, 1, 1, "Power C-Bit Blue"},
};

TEST(BitsTexts, EveryTableHasItsDeclaredItemCount) {
    // Goldens only sample the tables; the counts also notice an item added at an end that no
    // golden row covers.
    texttest::ExpectCounts(kCounts);
}

TEST(BitsTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(BitsTexts, TerminationListFollowsTheInterfaceType) {
    // Interface types are numbered as in the interface tables: 0 is T1, 1 is E1, 2 is 2MHz. The
    // assertion ends the test on null, before the next line dereferences the pointer.
    ASSERT_NE(BitsTerminationTable(0), nullptr);
    EXPECT_STREQ(BitsTerminationTable(0)->Text(2), "DSX-MON");
    ASSERT_NE(BitsTerminationTable(1), nullptr);
    EXPECT_STREQ(BitsTerminationTable(1)->Text(2), "MONITOR");
    ASSERT_NE(BitsTerminationTable(2), nullptr);
    EXPECT_STREQ(BitsTerminationTable(2)->Text(2), "MONITOR");
    // The first value past the last type, and a negative one, as the edges of the range.
    EXPECT_EQ(BitsTerminationTable(3), nullptr);
    EXPECT_EQ(BitsTerminationTable(-1), nullptr);
}

TEST(BitsTexts, PulseMaskStandardsBySignal) {
    // Indexed by signal, from 0 to 5. The values are items of g_strPulseMaskStandards in the order
    // offered, so signal 2 lists item 3 before item 1.
    const std::vector<std::vector<std::int32_t>> expected = {{0, 1, 2}, {0, 1, 2}, {3, 1},
                                                             {},        {4, 6, 7}, {8}};
    for (int signal = 0; signal < 6; ++signal) {
        std::vector<std::int32_t> ids;
        // Signal 3 has no standards but still gets a real list that holds only the end mark, so
        // the loop body does not run and ids stays empty.
        for (const std::int32_t* id = PulseMaskStandardIds(signal); *id != kTextIdListEnd; ++id) {
            ids.push_back(*id);
            // Each id must index an existing item of the standards table; the test stops at the
            // first that does not.
            ASSERT_LT(static_cast<std::size_t>(*id), g_strPulseMaskStandards.ItemCount());
            // Item 5 exists in the table of nine, but no signal offers it.
            EXPECT_NE(*id, 5);
        }
        EXPECT_EQ(ids, expected[signal]) << signal;
    }
    // Unlike the empty list of signal 3, a signal out of range has no list at all.
    EXPECT_EQ(PulseMaskStandardIds(6), nullptr);
    EXPECT_EQ(PulseMaskStandardIds(-1), nullptr);
}

} // namespace bits_texts_test
