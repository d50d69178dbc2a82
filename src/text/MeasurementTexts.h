#pragma once
// Captions and value names of the measurement panels and of the Ethernet latency results.

#include "src/text/TextTable.h"

// The events that start and stop the APS (service disruption) measurement, SONET wording, each
// padded with blanks to 19 characters (French too); item n is trigger code n: 0 none available,
// then AIS and pattern loss of DS1, E1, DS3, E3 and E4 (1 to 10), the line, multiplex-section, path
// and AU AIS, the VT and TU AIS (11 to 16), SONET and SDH pattern loss (17, 18).
extern const TextTable g_strApsTriggers;

// The SDH-wording twin of `g_strApsTriggers`.
extern const TextTable g_strApsTriggersSdh;

// The captions of the PDH spare-bits panel: the spare bits of each PDH level in SDH naming (items 0
// to 3 and 10: 2M additional bit, 8M G.742 bit 12, 34M G.751 bit 12, TS16 frame 0 bits 5, 7 and 8,
// 140M G.751 bits 14 to 16; item 9 the E4 bits), and the update, default, panel configuration,
// transmit and receive buttons and frames (4 to 8). The text report prints the spare-bit names in
// its spare-bits section.
extern const TextTable g_strSpareBitCaptions;

// The names of the spare bits of items 0 to 2 of `g_strSpareBitCaptions` in SONET naming, which the
// panel and the report take in their place.
extern const TextTable g_strSpareBitNamesSonet;

// The captions of the timing-slips panel and of its report section: pattern slip, frame slip + and
// -, clock slip, the bit count of the last pattern slip, the enable-clock-slip switch, LOS, LOR and
// frame slip.
extern const TextTable g_strTimingSlipCaptions;

// The captions of the round-trip delay panel and of its report section: last, minimum, maximum and
// average delay, the measurement count, enable, test mode, test status/result, test, reset and the
// unit "msecs".
extern const TextTable g_strRoundTripDelayCaptions;

// The mode of the round-trip delay test; item n is mode code n: manual, continuous.
extern const TextTable g_strRoundTripDelayModes;

// The status of the round-trip delay test; item n is status code n: ready, running, failed,
// successful.
extern const TextTable g_strRoundTripDelayStatus;

// The state of a test in the round-trip delay report section; item 0 stop, item 1 start.
extern const TextTable g_strStopStart;

// The state of a switch in the round-trip delay report section; item 0 off, item 1 on (the reverse
// order of `g_strOnOff`). Item n is the round-trip delay enable byte n, which the target sets to 1
// when the measurement is on, as the panel's latched "On/Off" button does.
extern const TextTable g_strOffOn;

// The captions of the chart options of the RFC 2544 result chart dialog: show legend, footnote,
// title, markers, 3D, more options, 3D rotation, 3D depth, the depth/height and width/height
// ratios, back.
extern const TextTable g_strChartOptionCaptions;

// The time units of the latency results; item n is unit code n: seconds, milliseconds,
// microseconds, nanoseconds.
extern const TextTable g_strTimeUnits;

// The latency measurement modes shown by the latency result dialog and the chart dialog; item 0
// cut-through, item 1 store-and-forward.
extern const TextTable g_strLatencyModes;

// The units of the frequency measurement's fields; item n is unit code n: bps, ppm.
extern const TextTable g_strFrequencyUnits;
