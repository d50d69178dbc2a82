#include "src/text/ScriptKeywordTexts.h"

#include "src/text/TextBuilders.h"

#include <algorithm>
#include <vector>

namespace script_keyword_texts {

constexpr const char* kScriptCommandWords[] = {"startstop", "startstop", "clear", "clear"};
constexpr const char* kScriptConnectionWords[] = {"connection1", "connection1", "connection2",
                                                  "connection2", "zuduvevarov", "zuduvevarov",
                                                  "connection",  "connection"};
constexpr const char* kScriptConnectionParts[] = {"interface", "interface", "trafficgenerator",
                                                  "trafficgenerator"};
constexpr const char* kScriptInterfaceWords[] = {
    "ds1",  "ds1",  "ds3",   "ds3",   "sts-1", "sts-1", "stm0e", "stm0e", "oc3",   "oc3",  "oc12",
    "oc12", "oc48", "oc48",  "oc192", "oc192", "e1",    "e1",    "e3",    "e3",    "e4",   "e4",
    "stm1", "stm1", "stm1e", "stm1e", "stm4",  "stm4",  "stm16", "stm16", "stm64", "stm64"};
constexpr const char* kScriptAu4ModeWords[] = {"mode",   "mode",   "au41c",  "au41c",
                                               "au4",    "au4",    "au44c",  "au44c",
                                               "au416c", "au416c", "au464c", "au464c"};
constexpr const char* kScriptRecorderWords[] = {"commit",
                                                "commit",
                                                "rollback",
                                                "rollback",
                                                "begin_conditional_recording",
                                                "begin_conditional_recording",
                                                ".trafficgenerator=",
                                                ".trafficgenerator="};
constexpr const char* kScriptStartStopWords[] = {".startstop",
                                                 ".startstop",
                                                 "telecom.startstop",
                                                 "telecom.startstop",
                                                 ".telecom.startstop=start",
                                                 ".telecom.startstop=start",
                                                 ".telecom.startstop=stop",
                                                 ".telecom.startstop=stop"};
constexpr const char* kStm0eTrafficGeneratorOld[] = {
    "telecom.stm0e.trafficgenerator=ds3     ", "telecom.stm0e.trafficgenerator=ds3     ",
    "telecom.stm0e.trafficgenerator=e3      ", "telecom.stm0e.trafficgenerator=e3      ",
    "telecom.stm0e.trafficgenerator=m13-ds1 ", "telecom.stm0e.trafficgenerator=m13-ds1 ",
    "telecom.stm0e.trafficgenerator=m13-e1  ", "telecom.stm0e.trafficgenerator=m13-e1  ",
    "telecom.stm0e.trafficgenerator=e13-e1  ", "telecom.stm0e.trafficgenerator=e13-e1  ",
    "telecom.stm0e.trafficgenerator=vc12-ds1", "telecom.stm0e.trafficgenerator=vc12-ds1",
    "telecom.stm0e.trafficgenerator=vc12-e1 ", "telecom.stm0e.trafficgenerator=vc12-e1 ",
    "telecom.stm0e.trafficgenerator=vc11-ds1", "telecom.stm0e.trafficgenerator=vc11-ds1",
    "telecom.stm0e.trafficgenerator=stm0e   ", "telecom.stm0e.trafficgenerator=stm0e   "};
constexpr const char* kStm0eTrafficGeneratorNew[] = {
    "telecom.stm0e.trafficgenerator=ds3-stm0e     ",
    "telecom.stm0e.trafficgenerator=ds3-stm0e     ",
    "telecom.stm0e.trafficgenerator=e3-stm0e      ",
    "telecom.stm0e.trafficgenerator=e3-stm0e      ",
    "telecom.stm0e.trafficgenerator=m13ds1-stm0e  ",
    "telecom.stm0e.trafficgenerator=m13ds1-stm0e  ",
    "telecom.stm0e.trafficgenerator=m13e1-stm0e   ",
    "telecom.stm0e.trafficgenerator=m13e1-stm0e   ",
    "telecom.stm0e.trafficgenerator=e13e1-stm0e   ",
    "telecom.stm0e.trafficgenerator=e13e1-stm0e   ",
    "telecom.stm0e.trafficgenerator=ds1-vc12-stm0e",
    "telecom.stm0e.trafficgenerator=ds1-vc12-stm0e",
    "telecom.stm0e.trafficgenerator=e1-vc12-stm0e ",
    "telecom.stm0e.trafficgenerator=e1-vc12-stm0e ",
    "telecom.stm0e.trafficgenerator=ds1-vc11-stm0e",
    "telecom.stm0e.trafficgenerator=ds1-vc11-stm0e",
    "telecom.stm0e.trafficgenerator=sdh-stm0e     ",
    "telecom.stm0e.trafficgenerator=sdh-stm0e     "};
constexpr const char* kStm0eTrafficGeneratorName[] = {"telecom.stm0e.trafficgenerator",
                                                      "telecom.stm0e.trafficgenerator"};

std::string WithoutBlanks(std::string_view text) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

} // namespace script_keyword_texts

constinit const TextTable g_strScriptCommandWords{
    "g_strScriptCommandWords", script_keyword_texts::kScriptCommandWords, TextLayout::ScriptName};
constinit const TextTable g_strScriptConnectionWords{"g_strScriptConnectionWords",
                                                     script_keyword_texts::kScriptConnectionWords,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strScriptConnectionParts{"g_strScriptConnectionParts",
                                                     script_keyword_texts::kScriptConnectionParts,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strScriptInterfaceWords{"g_strScriptInterfaceWords",
                                                    script_keyword_texts::kScriptInterfaceWords,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strScriptAu4ModeWords{
    "g_strScriptAu4ModeWords", script_keyword_texts::kScriptAu4ModeWords, TextLayout::ScriptName};
// Built empty; the variable dictionary fills it at start-up (SetTestCaseInterfacePath).
TextTable g_strTestCaseInterfacePaths{"g_strTestCaseInterfacePaths",
                                      std::vector<std::string>(kTestCaseInterfacePathItems * 2),
                                      TextLayout::Bilingual};
constinit const TextTable g_strScriptRecorderWords{
    "g_strScriptRecorderWords", script_keyword_texts::kScriptRecorderWords, TextLayout::ScriptName};
constinit const TextTable g_strScriptStartStopWords{"g_strScriptStartStopWords",
                                                    script_keyword_texts::kScriptStartStopWords,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strStm0eTrafficGeneratorOld{
    "g_strStm0eTrafficGeneratorOld", script_keyword_texts::kStm0eTrafficGeneratorOld,
    TextLayout::ScriptName};
constinit const TextTable g_strStm0eTrafficGeneratorNew{
    "g_strStm0eTrafficGeneratorNew", script_keyword_texts::kStm0eTrafficGeneratorNew,
    TextLayout::ScriptName};
constinit const TextTable g_strStm0eTrafficGeneratorName{
    "g_strStm0eTrafficGeneratorName", script_keyword_texts::kStm0eTrafficGeneratorName,
    TextLayout::ScriptName};

bool SetTestCaseInterfacePath(std::size_t item, std::string_view name) {
    if (item == 0 || item >= kTestCaseInterfacePathItems) {
        return false;
    }
    return g_strTestCaseInterfacePaths.SetEntry(item * 2, std::string(name)) &&
           g_strTestCaseInterfacePaths.SetEntry(item * 2 + 1, std::string(name));
}

bool UpdateStm0eTrafficGeneratorLine(std::string& line) {
    if (line.find(g_strStm0eTrafficGeneratorName.Text(0)) == std::string::npos) {
        return false;
    }
    for (std::size_t i = 0; i < g_strStm0eTrafficGeneratorOld.ItemCount(); ++i) {
        const std::string oldValue =
            script_keyword_texts::WithoutBlanks(g_strStm0eTrafficGeneratorOld.Text(i));
        const std::string newValue =
            script_keyword_texts::WithoutBlanks(g_strStm0eTrafficGeneratorNew.Text(i));
        // The old value of items 0 and 1 is the start of the new one.
        if (line.find(oldValue) != std::string::npos && line.find(newValue) == std::string::npos) {
            return texttable::ReplaceEvery(line, oldValue, newValue);
        }
    }
    return false;
}
