#pragma once
// Texts of the result chart dialog that form its own unit.

#include "src/text/TextTable.h"

// The traffic directions that the result chart dialog offers; item n is direction code n: master to
// slave, slave to master, both.
extern const TextTable g_strChartTrafficDirections;

// The captions of the chart's toggles, sliders and Back button, as the dialog shows them: the two
// ratio captions read in English in both languages (the report's g_strChartOptionCaptions has them
// in French).
extern const TextTable g_strChartCaptions;
// The chart's title per test: throughput, back-to-back, frame loss, latency.
extern const TextTable g_strChartTitles;
// The direction list per interface mode: three items from 3 * mode, "" where a mode has none.
extern const TextTable g_strChartDirectionTexts;
