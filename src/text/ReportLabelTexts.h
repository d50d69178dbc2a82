#pragma once
// Titles, labels, column titles and verdicts of the text report.

#include "src/text/TextTable.h"

// The titles and header labels of the text report. Items 0 to 8 are the report titles in SONET
// naming (DS1, DS3, STS-1, E1, E3, STM-0 and E4 signal test reports, the logger report, the setting
// and summary report), items 19 to 25 the signal test report titles in SDH naming (1.5M, 45M,
// STS-1, 2M, 34M, STM-0, 140M) and item 26 the title of the Smart Mode and alarm-scan report; the
// report writer takes the title by report kind and signal and, in SDH naming, the SDH title of the
// same signal. Items 9 to 18 label the header lines (connection number, user field, unit location,
// test timer, test start, date, time, history, start/stop, transmit pattern); the test diagram
// reads items 13 and 17 for its test-timer captions.
extern const TextTable g_strReportTitles;

// Labels of the DS1 and DS3 statistics sections of the text report: the signal rate and the alarm
// and error names (items 1 to 18, 27), the summary heads (19, 20), the column titles seconds, count
// and rate (21 to 23) and the section heads of the DS1, DS3 and M13 analyzers (24 to 26, "Analyser"
// in French).
extern const TextTable g_strPdhReportLabels;

// Labels of the SONET statistics section of the text report: the signal rate, the section, line,
// path and VT alarms (items 1 to 20), the errors (21 to 28) and the section head (29).
extern const TextTable g_strSonetReportLabels;

// Labels of the PDH analyzer settings in the text report: framing, line coding, test pattern,
// inverted test pattern (items 0 to 3) and the heads of the DS1, DS3, M13, E1 and E3 analyzer
// sections (4 to 8); the pulse-mask view reads item 3.
extern const TextTable g_strPdhReportSettingLabels;

// Labels of the interface settings in the text report (receive termination, clock mode, physical
// loop-through, LBO, laser control, mapping structure, the M13 and VT1.5 timeslots in use, the
// content of the other timeslots: items 0 to 8) and the heads of the connector sections per
// interface, SONET and SDH wording together (items 9 to 31); the STM-1e configuration dialog reads
// item 1.
extern const TextTable g_strConnectorReportLabels;

// Whether events occurred, as the text report prints it for an indication in its status sections:
// item 0 when none occurred (English with a trailing blank), item 1 when some did.
extern const TextTable g_strEventPresence;

// Labels of the signal-level (power) lines of the text report: pass/fail rule, level, peak-to-peak
// amplitude, result.
extern const TextTable g_strSignalLevelReportLabels;

// The verdict of a signal-level test in the text report; item 0 pass, item 1 fail.
extern const TextTable g_strPassFail;

// The column titles of the event list of the statistics report: event number, analyzer, type, time,
// errored seconds, count, rate.
extern const TextTable g_strEventReportColumns;

// The destinations offered by the print-report dialogs; item n is destination code n: 0 a new file,
// 1 append to the current file, 2 the printer.
extern const TextTable g_strPrintDestinations;
