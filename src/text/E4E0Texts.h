#pragma once
// Captions and value names of the E4 (140 Mbit/s) interface and its generator and analyzer
// (also used for E3 carried in E4), and of the E0 (64 kbit/s channel) generator and analyzer.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strE4ConfigCaptions;
extern const TextTable g_strE4ConfigTitleSdh;
extern const TextTable g_strE4RxTermination;
extern const TextTable g_strE4LineBuildOut;
extern const TextTable g_strE4OnOff;
extern const TextTable g_strE4TimingSource;
extern const TextTable g_strE4Framing;
extern const TextTable g_strE4Patterns;
extern const TextTable g_strE4GeneratorErrorTypes;
extern const TextTable g_strE4GeneratorRateErrorTypes;
extern const TextTable g_strE4GeneratorAlarms;
extern const TextTable g_strE4E34AnalyzerCaptions;
extern const TextTable g_strE4E34AnalyzerFraming;
extern const TextTable g_strE4Count10;
extern const TextTable g_strE4ErrorAmounts;
extern const TextTable g_strE4ErrorTypeValues;
extern const TextTable g_strE4ErrorTypeValues4;
extern const TextTable g_strE4AlarmValues;
extern const TextTable g_strE0Tones;
extern const TextTable g_strE0Rates;
extern const TextTable g_strE0ChannelContents;
extern const TextTable g_strE0ZeroSuppression;
extern const TextTable g_strE0OffOn;
extern const TextTable g_strE0AnalyzerCaptions;
extern const TextTable g_strE0AudioOutCaptions;
extern const TextTable g_strE0SelectedChannelCaptions;
extern const TextTable g_strE0ModeCaptions;
// The states of the E0 timeslot grids: the analyzer's Off, On; the generator's Pattern, Idle,
// Tone, Loop, Line In; each followed by the reserved state " ".
extern const TextTable g_strE0AnalysedStates;
extern const TextTable g_strE0TimeslotStates;
// The E4 loop-through's four codes: On, Off, AIS, LOF.
extern const TextTable g_strE4LoopThrough;

// Timeslot number labels that page layouts place at compile time; entry n labels timeslot n + 1.
// Padded to three characters (" 1:" to "32:"), as the signaling and E0 receive data pages show
// them.
inline constexpr const char* kTimeslotNumberLabels[] = {
    " 1:", " 2:", " 3:", " 4:", " 5:", " 6:", " 7:", " 8:", " 9:", "10:", "11:",
    "12:", "13:", "14:", "15:", "16:", "17:", "18:", "19:", "20:", "21:", "22:",
    "23:", "24:", "25:", "26:", "27:", "28:", "29:", "30:", "31:", "32:"};
// Unpadded ("1:" to "31:"), as the E0 signaling pages show them.
inline constexpr const char* kE0SignalingTimeslotLabels[] = {
    "1:",  "2:",  "3:",  "4:",  "5:",  "6:",  "7:",  "8:",  "9:",  "10:", "11:",
    "12:", "13:", "14:", "15:", "16:", "17:", "18:", "19:", "20:", "21:", "22:",
    "23:", "24:", "25:", "26:", "27:", "28:", "29:", "30:", "31:"};

// The E4 configuration dialog's title in the given naming (the same in both languages).
const char* E4ConfigTitle(bool sdhNaming);

// Framing items offered by the generator and analyzer: both on the E4 page, only "Framed" when
// E3 is carried in E4. An id list ended by kTextIdListEnd.
const std::int32_t* E4FramingIds(bool e3InE4);
