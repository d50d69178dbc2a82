#include "src/text/MeasurementTexts.h"

#include "src/text/ConfigDialogTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstring>

namespace measurement_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(MeasurementTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strApsTriggers", &g_strApsTriggers, 19, TextLayout::Bilingual},
        {"g_strApsTriggersSdh", &g_strApsTriggersSdh, 19, TextLayout::Bilingual},
        {"g_strSpareBitCaptions", &g_strSpareBitCaptions, 11, TextLayout::Bilingual},
        {"g_strSpareBitNamesSonet", &g_strSpareBitNamesSonet, 3, TextLayout::Bilingual},
        {"g_strTimingSlipCaptions", &g_strTimingSlipCaptions, 9, TextLayout::Bilingual},
        {"g_strRoundTripDelayCaptions", &g_strRoundTripDelayCaptions, 11, TextLayout::Bilingual},
        {"g_strRoundTripDelayModes", &g_strRoundTripDelayModes, 2, TextLayout::Bilingual},
        {"g_strRoundTripDelayStatus", &g_strRoundTripDelayStatus, 4, TextLayout::Bilingual},
        {"g_strStopStart", &g_strStopStart, 2, TextLayout::Bilingual},
        {"g_strOffOn", &g_strOffOn, 2, TextLayout::Bilingual},
        {"g_strChartOptionCaptions", &g_strChartOptionCaptions, 11, TextLayout::Bilingual},
        {"g_strTimeUnits", &g_strTimeUnits, 4, TextLayout::Bilingual},
        {"g_strLatencyModes", &g_strLatencyModes, 2, TextLayout::Bilingual},
    });
}

TEST(MeasurementTexts, Golden) {
    ExpectGolden({
        {&g_strApsTriggers, 0, "None available     ", "Non disponible     "},
        {&g_strApsTriggersSdh, 0, "None available     ", "Non disponible     "},
        {&g_strApsTriggers, 17, "SONET Pattern Loss ", "SONET Pattern Loss "},
        {&g_strApsTriggersSdh, 9, "140M AIS           ", "140M AIS           "},
        {&g_strChartOptionCaptions, 8, "3D depth//height ratio", "Taux profondeur//hauteur en 3D"},
        {&g_strChartOptionCaptions, 9, "3D width//height ratio", "Taux largeur//hauteur en 3D"},
        {&g_strRoundTripDelayCaptions, 10, "msecs", "msecs"},
    });
}

TEST(MeasurementTexts, ApsTriggersArePaddedToNineteenCharacters) {
    for (const TextTable* table : {&g_strApsTriggers, &g_strApsTriggersSdh}) {
        for (std::size_t entry = 0; entry < table->EntryCount(); ++entry) {
            EXPECT_EQ(std::strlen(table->Entry(entry)), 19u) << table->Name() << " " << entry;
        }
    }
}

// The round-trip delay record's enable byte is 1 when the measurement is on, so its report reads
// the off/on table by the byte; the loop-through records of the configuration dialogs code 0 as on.
TEST(MeasurementTexts, RoundTripDelaySwitchReadsByItsEnableByte) {
    ExpectGolden({
        {&g_strOffOn, 0, "Off", "Off"},
        {&g_strOffOn, 1, "On", "On"},
        {&g_strOnOff, 0, "On", "On"},
        {&g_strOnOff, 1, "Off", "Off"},
    });
}

TEST(MeasurementTexts, FrequencyUnits) {
    texttest::ExpectCounts({
        {"g_strFrequencyUnits", &g_strFrequencyUnits, 2, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strFrequencyUnits, 0, "bps", "bps"},
        {&g_strFrequencyUnits, 1, "ppm", "ppm"},
    });
}

} // namespace measurement_texts_test
