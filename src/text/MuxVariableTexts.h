#pragma once
// Value names of the low-order multiplex variables (VC-12, VC-11, VT2, VT1.5), the captions of the
// low-order multiplex pages, the contents offered for unused time slots, and the name template of
// the frequency-offset enable variable that the macro recorder writes.

#include "src/text/TextTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mapping structures: value names of the mapping variable (codes 0 and 1).
extern const TextTable g_astrVc12MappingStructures;
extern const TextTable g_astrVc11MappingStructures;
extern const TextTable g_astrVt2MappingStructures;
extern const TextTable g_astrVt15MappingStructures;

// Time slots: value names of the selected-time-slot variable.
extern const TextTable g_astrVc12TimeSlots; // 43 items: three channels per group
extern const TextTable g_astrVt2TimeSlots;  // 43 items
extern const TextTable g_astrVc11TimeSlots; // 57 items: four channels per group
extern const TextTable g_astrVt15TimeSlots; // 57 items

extern const TextTable g_astrVt15OtherTimeslotValues;

// Low-order multiplex pages.
extern const TextTable g_astrVc12MuxLabels;
extern const TextTable g_astrVc11MuxLabels;
extern const TextTable g_astrVt2MuxLabels;
extern const TextTable g_astrVc12IdleSlotContents;
extern const TextTable g_astrVc11IdleSlotContents;
extern const TextTable g_astrVt2IdleSlotContents;
extern const TextTable g_astrVt15IdleSlotContents;

// Macro recorder.
extern const TextTable g_astrFreqOffsetVarTemplate;
extern const TextTable g_astrSignalVarPlaceholder;

inline constexpr int kMuxTributaryGroups = 7;

// The bilingual entries of a time-slot table with `channelsPerGroup` channels in each of the seven
// groups: "TimeSlot# 1" onwards in sequence, then "g-c" with the group running fastest, then
// "[variable]".
std::vector<std::string> MuxTimeSlotEntries(int channelsPerGroup);

// The name of test `test`'s (1 or 2) frequency-offset enable variable for a recorded line such as
// "Connection1.Telecom.DS3.Pattern": the template in lower case, its test prefix set to the test
// and its signal placeholder replaced by the line's signal segment (from the line's second "." to
// its third, inclusive). Nothing for another test number or a line without a signal segment.
std::optional<std::string> FreqOffsetEnableVarName(int test, std::string_view recordedLine);
