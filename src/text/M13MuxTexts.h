#pragma once
// Texts of the M13 multiplex (DS1 in DS2 in DS3, E1 in 6.3M), the tributary labels of
// multiplexed paths, and the rename of old M13 script variable names.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

#include <string>

extern const TextTable g_strM13GeneratorErrorTypes;
// SONET wording, with its SDH twin.
extern const TextTable g_strM13Alarms;
extern const TextTable g_strM13AlarmsSdh;
extern const TextTable g_strM13Framing;
extern const TextTable g_strM13Mapping;
extern const TextTable g_strM13MappingSdh;
extern const TextTable g_strM13UnusedContent;
// "TimeSlot# 1" to "TimeSlot# 28", the DS2-DS1 pairs "1-1" to "7-4", "[variable]".
extern const TextTable g_strM13TimeslotsAndPairs;
extern const TextTable g_strM13ErrorRateTypes;
// Current and old names of the M13 generator script variables, item for item.
extern const TextTable g_strM13ScriptNames;
extern const TextTable g_strM13LegacyScriptNames;
// Naming-mode rows (row 0 SONET, row 1 SDH) of three columns: 0 DS1 in DS2, 1 E1 in E3,
// 2 E1 in 6.3M; the higher and the lower level of a multiplexed tributary.
extern const TextTable g_strMuxHighLevelLabels;
extern const TextTable g_strMuxLowLevelLabels;
extern const TextTable g_strM13TimeslotNumbers;
extern const TextTable g_strM13Ds2Numbers;
extern const TextTable g_strM13Ds1InDs2Numbers;

// Renames old M13 generator variable names in a played script line; true when it changed.
bool RenameM13LegacyScriptNames(std::string& line);

// The "%s%d - %s%d" label of a multiplexed tributary. kind: 0 DS1 in DS2, 1 E1 in E3, 2 E1 in 6.3M;
// the numbers as stored (from 0). Empty for an unknown kind.
std::string MuxTributaryLabel(bool sdhNaming, int kind, int storedHigh, int storedLow);
