#pragma once
// Texts of the E13 multiplex (E1 in E2 in E3) in SONET wording (E3, E2) and SDH wording (34M, 8M),
// and the update of old E13 script lines.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

#include <string>
#include <string_view>

extern const TextTable g_strE13GeneratorCaptions;
extern const TextTable g_strE13AnalyzerCaptions;
extern const TextTable g_strE13MuxCaptions;
// SDH wording (34M, 8M); the SONET-wording twins (E3, E2) follow below.
extern const TextTable g_strE13ManualErrorTypesSdh;
extern const TextTable g_strE13ErrorRateTypesSdh;
extern const TextTable g_strE13AlarmsSdh;
extern const TextTable g_strE13MappingSdh;
extern const TextTable g_strE13Mapping;
// Naming-mode rows (row 0 SONET, row 1 SDH); column 0 the E2 level, 1 the E1 level.
extern const TextTable g_strE13LevelNames;
extern const TextTable g_strE13UnusedContent;
// "TimeSlot# 1" to "TimeSlot# 16", the E2-E1 pairs "1-1" to "4-4", "[variable]".
extern const TextTable g_strE13TimeslotsAndPairs;
extern const TextTable g_strE13AnalyzerResultsSdh;
extern const TextTable g_strE13ManualErrorTypes;
extern const TextTable g_strE13ErrorRateTypes;
extern const TextTable g_strE13Alarms;
extern const TextTable g_strE13AnalyzerResults;
// The level names inside script variable names: items 0 and 2 the higher level ("34m", "e3"),
// items 1 and 3 the lower level ("8m", "e2").
extern const TextTable g_strE13ScriptLevelWords;
// Current and old names of the E13 generator script variables, item for item.
extern const TextTable g_strE13ScriptNames;
extern const TextTable g_strE13LegacyScriptNames;
extern const TextTable g_strE13TimeslotNumbers;
extern const TextTable g_strE13E2Numbers;
extern const TextTable g_strE13E1InE2Numbers;
// Mono-lingual pair: entry 0 the old family form ".e123", entry 1 the current ".e13".
extern const TextTable g_strE13ScriptFamilyRename;

// Reading of a script line before it is played: a line that is not a comment (";" first) gets its
// variable name (the text before the first "=") lower-cased and the old family form ".e123" in it
// renamed ".e13". The value keeps its letters, so text values such as trace messages survive.
std::string TranslateE13ScriptLine(std::string_view line);

// Renames old E13 generator variable names in a played script line; true when it changed.
bool RenameE13LegacyScriptNames(std::string& line);
