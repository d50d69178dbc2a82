/*
 * Defines the captions, value names and script names for the E13 multiplexer, and brings lines of
 * older scripts to the current variable names. Most value names exist twice, with 34M/8M wording
 * for SDH and E3/E2 wording for SONET, under the same item numbers. Script lines are updated by
 * two functions that work one after the other: TranslateE13ScriptLine lowers the name and turns
 * ".e123" into ".e13", and RenameE13LegacyScriptNames then moves names into the ".generator"
 * branch. A line in the ".e123" form needs them in that order, because the legacy names are listed
 * with ".e13" only.
 */
#include "src/text/E13MuxTexts.h"

#include "src/text/TextBuilders.h"

#include <algorithm>
#include <cctype>

namespace e13_mux_texts {

// Each item is an English text followed by its French one, so item n sits at entries 2n and 2n +
// 1. The accented letters are in plain char strings, so their bytes depend on the encoding in
// which this file is saved and compiled. The run of blanks in "Stop     Start" and the blank at
// the end of "Error Type " belong to the texts.
constexpr const char* kE13GeneratorCaptions[] = {"34M (E123) Generator",
                                                 "Générateur 34M (E123)",
                                                 "Manual Error Generation",
                                                 "Génération Manuelle Des Erreurs",
                                                 "Error Type ",
                                                 "Type d'Erreur",
                                                 "Amount of Errors",
                                                 "Nombre d'Erreurs",
                                                 "Alarm Generation",
                                                 "Génération d'alarme",
                                                 "Default",
                                                 "Défaut",
                                                 "Stop     Start",
                                                 "Stop     Start",
                                                 "Send Error",
                                                 "Send Error",
                                                 "Panel Config.",
                                                 "Panneau de config.",
                                                 "Rate",
                                                 "Taux",
                                                 "Error Generation",
                                                 "Génération d'erreurs"};
// Captions shared with the generator have other numbers here: "Stop     Start" is item 10 and
// "Panel Config." item 13, against items 6 and 8 in kE13GeneratorCaptions. An index is therefore
// valid for one of the two tables only.
constexpr const char* kE13AnalyzerCaptions[] = {"34M (E123) Analyzer",
                                                "Analyseur34M (E123) ",
                                                "Alarms",
                                                "Alarmes",
                                                "Errors",
                                                "Erreurs",
                                                "Seconds",
                                                "Secondes",
                                                "Count",
                                                "Count",
                                                "Rate",
                                                "Rate",
                                                "Frequency",
                                                "Frequence",
                                                "Offset Min.",
                                                "Offset Min.",
                                                "Offset Max.",
                                                "Offset Max.",
                                                "Test Timer",
                                                "Test Timer",
                                                "Stop     Start",
                                                "Stop     Start",
                                                "Hist R.",
                                                "Hist R.",
                                                "Reset",
                                                "Reset",
                                                "Panel Config.",
                                                "Panneau de config."};
// This table has no SDH twin. The one caption that depends on the naming is held in both wordings
// instead: item 4 with "E1" and item 10, at the end, with "2M". New captions belong after item 10
// so that the existing numbers hold.
constexpr const char* kE13MuxCaptions[] = {"E13 MUX Configuration",
                                           "Configuration du E13 MUX",
                                           "Mapping Structure",
                                           "Mapping Structure",
                                           "Use E13 Timeslot",
                                           "Use E13 Timeslot",
                                           "Unused Timeslot Content",
                                           "Unused Timeslot Content",
                                           "Individual E1 Level LoopThrough",
                                           "Individual E1 Level LoopThrough",
                                           "Set All",
                                           "Set All",
                                           "On",
                                           "On",
                                           "Off",
                                           "Off",
                                           "Default",
                                           "Defaut",
                                           "Finish",
                                           "Terminer",
                                           "Individual 2M Level LoopThrough",
                                           "Individual 2M Level LoopThrough"};
// Items 0 to 2 are the code error, the 34M frame error and the 8M frame error, in the same order
// as in kE13ErrorRateTypesSdh and in the E3/E2 twins of both.
constexpr const char* kE13ManualErrorTypesSdh[] = {"CV",        "CV",       "FAS (34M)",
                                                   "FAS (34M)", "FAS (8M)", "FAS (8M)"};
constexpr const char* kE13ErrorRateTypesSdh[] = {"CV",        "CV",       "FAS (34M)",
                                                 "FAS (34M)", "FAS (8M)", "FAS (8M)"};
// Alarms come first (items 0 to 6) and error types after them (items 7 to 9). The order must match
// kE13Alarms item by item: item 4 is "LOF (8M)" here and "LOF (E2)" there.
constexpr const char* kE13AlarmsSdh[] = {
    "AIS (34M)", "AIS (34M)", "LOF (34M)", "LOF (34M)", "RAI (34M)", "RAI (34M)", "LOS",
    "LOS",       "LOF (8M)",  "LOF (8M)",  "RAI (8M)",  "RAI (8M)",  "AIS (8M)",  "AIS (8M)",
    "CV",        "CV",        "FAS (34M)", "FAS (34M)", "FAS (8M)",  "FAS (8M)"};
constexpr const char* kE13MappingSdh[] = {"Sequential", "Sequential", "8M# -- 2M#", "8M# -- 2M"};
constexpr const char* kE13Mapping[] = {"Sequential", "Sequential", "E2# -- E1#", "E2# -- E1M"};
constexpr const char* kE13UnusedContent[] = {
    "All Ones Unframed (AIS)",    "Sequential",
    "All Zeros Unframed",         "All Zeros Unframed",
    "Duplicate of Used Timeslot", "Duplicate of Used Timeslot"};
// The numbering is not that of the alarm tables: "LOS" is item 0 here but item 3 in kE13AlarmsSdh,
// and "LOC" (item 8) and "OOF" (item 11) occur only in the result tables. Converting between the
// two needs a mapping, not a shared index.
constexpr const char* kE13AnalyzerResultsSdh[] = {
    "LOS",       "LOS",       "CV",        "CV",        "LOF (34M)", "LOF (34M)",
    "LOF (8M)",  "LOF (8M)",  "AIS (34M)", "AIS (34M)", "AIS (8M)",  "AIS (8M)",
    "RAI (34M)", "RAI (34M)", "RAI (8M)",  "RAI (8M)",  "LOC",       "LOC",
    "FAS (34M)", "FAS (34M)", "FAS (8M)",  "FAS (8M)",  "OOF",       "OOF"};
constexpr const char* kE13ManualErrorTypes[] = {"CV",       "CV",       "FAS (E3)",
                                                "FAS (E3)", "FAS (E2)", "FAS (E2)"};
constexpr const char* kE13ErrorRateTypes[] = {"CV",        "CV",       "FAS (E3)",
                                              "FAS  (E3)", "FAS (E2)", "FAS (E2)"};
constexpr const char* kE13Alarms[] = {"AIS (E3)", "AIS (E3)", "LOF (E3)", "LOF (E3)", "RAI (E3)",
                                      "RAI (E3)", "LOS",      "LOS",      "LOF (E2)", "LOF (E2)",
                                      "RAI (E2)", "RAI (E2)", "AIS (E2)", "AIS (E2)", "CV",
                                      "CV",       "FAS (E3)", "FAS (E3)", "FAS (E2)", "FAS (E2)"};
// Item by item the E3/E2 wording of kE13AnalyzerResultsSdh, so a result code selects the same
// event in either naming; item 3 is "LOF (E2)" here and "LOF (8M)" there.
constexpr const char* kE13AnalyzerResults[] = {
    "LOS",      "LOS",      "CV",       "CV",       "LOF (E3)", "LOF (E3)", "LOF (E2)", "LOF (E2)",
    "AIS (E3)", "AIS (E3)", "AIS (E2)", "AIS (E2)", "RAI (E3)", "RAI (E3)", "RAI (E2)", "RAI (E2)",
    "LOC",      "LOC",      "FAS (E3)", "FAS (E3)", "FAS (E2)", "FAS (E2)", "OOF",      "OOF"};
// The SDH words come first here (items 0 and 1) and the SONET words second (items 2 and 3), the
// reverse of the row order in kE13LevelNames. Both words are lower case, like the script names
// below.
constexpr const char* kE13ScriptLevelWords[] = {"34m", "34m", "8m", "8m", "e3", "e3", "e2", "e2"};
// Item n here is the current form of item n in kE13LegacyScriptNames, and the renaming relies on
// that pairing, so both arrays must be extended or reordered together. These are keys and not
// captions: spellings such as "amountcounsecutiveerror" have to stay exactly as scripts contain
// them, and both entries of an item are the same because a script name does not vary with the
// language.
constexpr const char* kE13ScriptNames[] = {
    "telecom.e13.generator.manualerrorgeneration.errortype",
    "telecom.e13.generator.manualerrorgeneration.errortype",
    "telecom.e13.generator.manualerrorgeneration.amountcounsecutiveerror",
    "telecom.e13.generator.manualerrorgeneration.amountcounsecutiveerror",
    "telecom.e13.generator.errorgeneration.errorrategenerationtype",
    "telecom.e13.generator.errorgeneration.errorrategenerationtype",
    "telecom.e13.generator.errorgeneration.errorrategenerationvalue",
    "telecom.e13.generator.errorgeneration.errorrategenerationvalue",
    "telecom.e13.generator.errorgeneration.alarmgenerationvalue",
    "telecom.e13.generator.errorgeneration.alarmgenerationvalue",
    "telecom.e13.generator.manualerrorgeneration.senderror",
    "telecom.e13.generator.manualerrorgeneration.senderror",
    "telecom.e13.generator.errorgeneration.errorrategeneration",
    "telecom.e13.generator.errorgeneration.errorrategeneration",
    "telecom.e13.generator.errorgeneration.alarmgeneration",
    "telecom.e13.generator.errorgeneration.alarmgeneration"};
// Each name differs from its partner in kE13ScriptNames only by the absent ".generator" after
// "telecom.e13". A current name therefore never contains a legacy one, and a line that is already
// up to date gives no match.
constexpr const char* kE13LegacyScriptNames[] = {
    "telecom.e13.manualerrorgeneration.errortype",
    "telecom.e13.manualerrorgeneration.errortype",
    "telecom.e13.manualerrorgeneration.amountcounsecutiveerror",
    "telecom.e13.manualerrorgeneration.amountcounsecutiveerror",
    "telecom.e13.errorgeneration.errorrategenerationtype",
    "telecom.e13.errorgeneration.errorrategenerationtype",
    "telecom.e13.errorgeneration.errorrategenerationvalue",
    "telecom.e13.errorgeneration.errorrategenerationvalue",
    "telecom.e13.errorgeneration.alarmgenerationvalue",
    "telecom.e13.errorgeneration.alarmgenerationvalue",
    "telecom.e13.manualerrorgeneration.senderror",
    "telecom.e13.manualerrorgeneration.senderror",
    "telecom.e13.errorgeneration.errorrategeneration",
    "telecom.e13.errorgeneration.errorrategeneration",
    "telecom.e13.errorgeneration.alarmgeneration",
    "telecom.e13.errorgeneration.alarmgeneration"};
// Items 0 to 3 are the numbers 1 to 4 and item 4 is "[variable]". An E3 signal carries four E2
// signals and each of those four E1 signals, which is why this table and the next hold the same
// texts and together address sixteen timeslots.
constexpr const char* kE13E2Numbers[] = {"1", "1", "2", "2",          "3",
                                         "3", "4", "4", "[variable]", "[variable]"};
constexpr const char* kE13E1InE2Numbers[] = {"1", "1", "2", "2",          "3",
                                             "3", "4", "4", "[variable]", "[variable]"};
// Row 0 SONET wording, row 1 SDH wording; column 0 the E2 level, 1 the E1 level.
constexpr const char* kE13LevelNames[] = {"E2", "E1", "8M", "2M"};
// The old and the current family form in script variable names, read as a pair.
constexpr const char* kE13ScriptFamilyRename[] = {".e123", ".e13"};

} // namespace e13_mux_texts

constinit const TextTable g_strE13GeneratorCaptions{
    "g_strE13GeneratorCaptions", e13_mux_texts::kE13GeneratorCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE13AnalyzerCaptions{
    "g_strE13AnalyzerCaptions", e13_mux_texts::kE13AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE13MuxCaptions{"g_strE13MuxCaptions", e13_mux_texts::kE13MuxCaptions,
                                              TextLayout::Bilingual};
constinit const TextTable g_strE13ManualErrorTypesSdh{
    "g_strE13ManualErrorTypesSdh", e13_mux_texts::kE13ManualErrorTypesSdh, TextLayout::Bilingual};
constinit const TextTable g_strE13ErrorRateTypesSdh{
    "g_strE13ErrorRateTypesSdh", e13_mux_texts::kE13ErrorRateTypesSdh, TextLayout::Bilingual};
constinit const TextTable g_strE13AlarmsSdh{"g_strE13AlarmsSdh", e13_mux_texts::kE13AlarmsSdh,
                                            TextLayout::Bilingual};
constinit const TextTable g_strE13MappingSdh{"g_strE13MappingSdh", e13_mux_texts::kE13MappingSdh,
                                             TextLayout::Bilingual};
constinit const TextTable g_strE13Mapping{"g_strE13Mapping", e13_mux_texts::kE13Mapping,
                                          TextLayout::Bilingual};
// The last argument is the number of columns in a row. Entries are laid out row by row, so the E2
// level in SDH wording (row 1, column 0) is entry 2, "8M". Unlike the bilingual tables, neighbours
// here are different levels and not translations.
constinit const TextTable g_strE13LevelNames{"g_strE13LevelNames", e13_mux_texts::kE13LevelNames,
                                             TextLayout::NamingRows, 2};
constinit const TextTable g_strE13UnusedContent{
    "g_strE13UnusedContent", e13_mux_texts::kE13UnusedContent, TextLayout::Bilingual};
// Holds the timeslot names of both mapping structures in one table: the sixteen running numbers
// first, then the four by four pairs. Keeping the numbers in front gives a sequential timeslot the
// same item here as in g_strE13TimeslotNumbers. The table is built at run time, so an initialiser
// in another source file cannot rely on it.
const TextTable g_strE13TimeslotsAndPairs{
    "g_strE13TimeslotsAndPairs",
    texttable::WithVariable(
        texttable::Join({texttable::NumberRange(1, 16, TextLayout::Bilingual, "TimeSlot# %d"),
                         texttable::NumberPairs(4, 4, TextLayout::Bilingual)}),
        TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strE13AnalyzerResultsSdh{
    "g_strE13AnalyzerResultsSdh", e13_mux_texts::kE13AnalyzerResultsSdh, TextLayout::Bilingual};
constinit const TextTable g_strE13ManualErrorTypes{
    "g_strE13ManualErrorTypes", e13_mux_texts::kE13ManualErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strE13ErrorRateTypes{
    "g_strE13ErrorRateTypes", e13_mux_texts::kE13ErrorRateTypes, TextLayout::Bilingual};
constinit const TextTable g_strE13Alarms{"g_strE13Alarms", e13_mux_texts::kE13Alarms,
                                         TextLayout::Bilingual};
constinit const TextTable g_strE13AnalyzerResults{
    "g_strE13AnalyzerResults", e13_mux_texts::kE13AnalyzerResults, TextLayout::Bilingual};
constinit const TextTable g_strE13ScriptLevelWords{
    "g_strE13ScriptLevelWords", e13_mux_texts::kE13ScriptLevelWords, TextLayout::ScriptName};
constinit const TextTable g_strE13ScriptNames{"g_strE13ScriptNames", e13_mux_texts::kE13ScriptNames,
                                              TextLayout::ScriptName};
constinit const TextTable g_strE13LegacyScriptNames{
    "g_strE13LegacyScriptNames", e13_mux_texts::kE13LegacyScriptNames, TextLayout::ScriptName};
// Must use the same range and the same "TimeSlot# %d" format as the first part of
// g_strE13TimeslotsAndPairs, or the same timeslot would show under two names.
const TextTable g_strE13TimeslotNumbers{
    "g_strE13TimeslotNumbers",
    texttable::WithVariable(texttable::NumberRange(1, 16, TextLayout::Bilingual, "TimeSlot# %d"),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strE13E2Numbers{"g_strE13E2Numbers", e13_mux_texts::kE13E2Numbers,
                                            TextLayout::Bilingual};
constinit const TextTable g_strE13E1InE2Numbers{
    "g_strE13E1InE2Numbers", e13_mux_texts::kE13E1InE2Numbers, TextLayout::Bilingual};
// Two separate single texts and not a language pair, hence the monolingual layout and the reading
// by raw entry in TranslateE13ScriptLine: entry 0 is searched for, entry 1 put in its place.
constinit const TextTable g_strE13ScriptFamilyRename{
    "g_strE13ScriptFamilyRename", e13_mux_texts::kE13ScriptFamilyRename, TextLayout::MonoLingual};

// Works on a copy and returns the new line.
// "Telecom.E123.Generator.ErrorGeneration.AlarmGeneration=On" becomes
// "telecom.e13.generator.errorgeneration.alarmgeneration=On". A second pass changes nothing more,
// since ".e13" does not contain ".e123" and the name is already in lower case.
std::string TranslateE13ScriptLine(std::string_view line) {
    std::string out(line);
    // Empty lines and lines with ';' as their first character come back untouched. The test for
    // empty has to be first, because front() on an empty string is undefined. A ';' after a
    // leading blank does not count, and such a line is handled like any other.
    if (out.empty() || out.front() == ';') {
        return out;
    }
    // Names are matched in lower case; the value is left as written.
    const std::size_t nameEnd = std::min(out.find('='), out.size());
    // Without an '=' the position is clamped to the length of the line, so the whole line is taken
    // as the name and lowered. With one, the name stops just before the '=', and blanks in front
    // of the sign stay part of it.
    std::string name = out.substr(0, nameEnd);
    for (char& c : name) {
        // The conversion to unsigned char is required: accented letters can be negative as plain
        // char, and std::tolower is undefined for negative values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Runs on the lowered name, because the search text is lower case and ".E123" would not match
    // it. Restricting it to the name also keeps a value that happens to contain ".e123" as it was.
    texttable::ReplaceEvery(name, g_strE13ScriptFamilyRename.Entry(0),
                            g_strE13ScriptFamilyRename.Entry(1));
    // The second part begins with the '=' itself, so no separator is added. If there was none,
    // nameEnd equals the length and substr gives an empty string; an unclamped npos would make
    // substr throw std::out_of_range.
    return name + out.substr(nameEnd);
}

// Changes the caller's line in place. "telecom.e13.manualerrorgeneration.senderror=1" becomes
// "telecom.e13.generator.manualerrorgeneration.senderror=1". The names in the table are lower case
// and in the ".e13" form, which is what TranslateE13ScriptLine produces, so a line should have
// gone through that function first.
bool RenameE13LegacyScriptNames(std::string& line) {
    // In table order: items 2 and 3 come before item 6, their prefix, and item 4 before item 7.
    return texttable::ReplaceItems(line, g_strE13LegacyScriptNames, g_strE13ScriptNames);
}
