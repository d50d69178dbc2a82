#pragma once
// Texts of the E13 multiplex (E1 in E2 in E3) in SONET wording (E3, E2) and SDH wording (34M, 8M),
// and the update of old E13 script lines.

#include "src/text/TextTable.h"

#include <string>
#include <string_view>

extern const TextTable g_strE13GeneratorCaptions;
extern const TextTable g_strE13AnalyzerCaptions;
extern const TextTable g_strE13MuxCaptions;
extern const TextTable g_strE13ManualErrorTypesSdh;
extern const TextTable g_strE13ErrorRateTypesSdh;
extern const TextTable g_strE13AlarmsSdh;
extern const TextTable g_strE13MappingSdh;
extern const TextTable g_strE13Mapping;
extern const TextTable g_strE13LevelNames;
extern const TextTable g_strE13UnusedContent;
extern const TextTable g_strE13TimeslotsAndPairs;
extern const TextTable g_strE13AnalyzerResultsSdh;
extern const TextTable g_strE13ManualErrorTypes;
extern const TextTable g_strE13ErrorRateTypes;
extern const TextTable g_strE13Alarms;
extern const TextTable g_strE13AnalyzerResults;
extern const TextTable g_strE13ScriptLevelWords;
extern const TextTable g_strE13ScriptNames;
extern const TextTable g_strE13LegacyScriptNames;
extern const TextTable g_strE13TimeslotNumbers;
extern const TextTable g_strE13E2Numbers;
extern const TextTable g_strE13E1InE2Numbers;
extern const TextTable g_strE13ScriptFamilyRename;

// Reading of a script line before it is played: a line that is not a comment (";" first) gets its
// variable name (the text before the first "=") lower-cased and the old family form ".e123" in it
// renamed ".e13". The value keeps its letters, so text values such as trace messages survive.
std::string TranslateE13ScriptLine(std::string_view line);

// Renames old E13 generator variable names in a played script line; true when it changed.
bool RenameE13LegacyScriptNames(std::string& line);
