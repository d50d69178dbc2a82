#pragma once
// The Ethernet label table, from which the Ethernet object classes take the fixed texts of the
// text each record renders of itself, and the texts of the RFC 2544 latency report section.

#include "src/text/TextTable.h"

#include <cstddef>

// One language, 563 entries addressed by number; trailing blanks are part of the texts.
extern const TextTable g_astrEthernetLabels;
inline constexpr std::size_t kEthernetLabelCount = 563;
inline constexpr std::size_t kEthernetLabelLineBreak = 530;
inline constexpr std::size_t kEthernetLabelSeparator = 540;
inline constexpr std::size_t kEthernetLabelReportTitle = 538;

// Read in English whatever the language.
extern const TextTable g_astrRfcTrialCounts;
extern const TextTable g_astrRfcBurstDurations; // 25 characters each

// The item of a configured number of trials (1, 5, 10, 20 or 50) or burst duration in seconds
// (1, 5, 10, 30, 60 or 120); -1 for any other value.
int RfcTrialCountItem(int trials);
int RfcBurstDurationItem(int seconds);

// The report texts of a configured number of trials or burst duration, in English; "" for a value
// that has no item.
const char* RfcTrialCountText(int trials);
const char* RfcBurstDurationText(int seconds);
