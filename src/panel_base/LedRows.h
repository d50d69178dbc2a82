#pragma once
// An analyzer's indicator rows as data: label, history and current LEDs, and the seconds, count
// and rate fields (-1 where the row has none). A row that does not apply shows its LEDs and
// label with the disabled look and its fields disabled, reading "n/a"; the current LED applies
// only while the test runs. LEDs take the look only, never the window state.

#include <cstdint>
#include <span>
#include <string>

class CDialog;

namespace panels {

struct LedRow {
    int label = -1;
    int history = -1;
    int current = -1;
    int seconds = -1;
    int count = -1;
    int rate = -1;
};

inline constexpr const char* kNotApplicable = "n/a";

// The look of a row: LEDs and label by `applies` (the current LED also by `running`), the fields
// enabled by `applies`; without it the fields read "n/a".
void ShowLedRowApplies(CDialog& page, const LedRow& row, bool applies, bool running);
// The current LED's look alone (the run rule).
void ShowLedRowRunning(CDialog& page, const LedRow& row, bool applies, bool running);
// The latched state of the row's LEDs (nonzero = present).
void ShowLedRowState(CDialog& page, const LedRow& row, std::uint8_t history, std::uint8_t current);
// The row's fields that exist, as texts.
void ShowLedRowValues(CDialog& page, const LedRow& row, const std::string& seconds,
                      const std::string& count = {}, const std::string& rate = {});

// The detection pause of an analyzer: while the target scans the page's interface for a signal
// (result state 1 with the page's interface word), the analyzer's results channel is paused and
// shown once; when the detection stops (2) or ends with the generator synchronised (3) it runs
// again; any other state leaves it.
enum class DetectionPause : std::uint8_t { Unchanged, Paused, Resumed };
DetectionPause DetectionPauseOf(std::uint8_t state, std::uint32_t interfaceWord,
                                std::uint32_t pageWord);

} // namespace panels
