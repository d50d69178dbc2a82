#include "src/text/ScriptKeywordTexts.h"

#include "tests/text/PdhMuxTextChecks.h"

#include <gtest/gtest.h>

namespace {

const TableCount kCounts[] = {
    {"g_strScriptCommandWords", &g_strScriptCommandWords, 2, 4},
    {"g_strScriptConnectionWords", &g_strScriptConnectionWords, 4, 8},
    {"g_strScriptConnectionParts", &g_strScriptConnectionParts, 2, 4},
    {"g_strScriptInterfaceWords", &g_strScriptInterfaceWords, 16, 32},
    {"g_strScriptAu4ModeWords", &g_strScriptAu4ModeWords, 6, 12},
    {"g_strTestCaseInterfacePaths", &g_strTestCaseInterfacePaths, 226, 452},
    {"g_strScriptRecorderWords", &g_strScriptRecorderWords, 4, 8},
    {"g_strScriptStartStopWords", &g_strScriptStartStopWords, 4, 8},
    {"g_strStm0eTrafficGeneratorOld", &g_strStm0eTrafficGeneratorOld, 9, 18},
    {"g_strStm0eTrafficGeneratorNew", &g_strStm0eTrafficGeneratorNew, 9, 18},
    {"g_strStm0eTrafficGeneratorName", &g_strStm0eTrafficGeneratorName, 1, 2},
};

// First and last item of every table, as listed.
const ItemText kSpotTexts[] = {
    {&g_strScriptCommandWords, 0, "startstop", "startstop"},
    {&g_strScriptCommandWords, 1, "clear", "clear"},
    {&g_strScriptConnectionWords, 0, "connection1", "connection1"},
    {&g_strScriptConnectionWords, 3, "connection", "connection"},
    {&g_strScriptConnectionParts, 0, "interface", "interface"},
    {&g_strScriptConnectionParts, 1, "trafficgenerator", "trafficgenerator"},
    {&g_strScriptInterfaceWords, 0, "ds1", "ds1"},
    {&g_strScriptInterfaceWords, 15, "stm64", "stm64"},
    {&g_strScriptAu4ModeWords, 0, "mode", "mode"},
    {&g_strScriptAu4ModeWords, 5, "au464c", "au464c"},
    {&g_strScriptRecorderWords, 0, "commit", "commit"},
    {&g_strScriptRecorderWords, 3, ".trafficgenerator=", ".trafficgenerator="},
    {&g_strScriptStartStopWords, 0, ".startstop", ".startstop"},
    {&g_strScriptStartStopWords, 3, ".telecom.startstop=stop", ".telecom.startstop=stop"},
    {&g_strStm0eTrafficGeneratorOld, 0, "telecom.stm0e.trafficgenerator=ds3     ", "telecom.stm0e.trafficgenerator=ds3     "},
    {&g_strStm0eTrafficGeneratorOld, 8, "telecom.stm0e.trafficgenerator=stm0e   ", "telecom.stm0e.trafficgenerator=stm0e   "},
    {&g_strStm0eTrafficGeneratorNew, 0, "telecom.stm0e.trafficgenerator=ds3-stm0e     ", "telecom.stm0e.trafficgenerator=ds3-stm0e     "},
    {&g_strStm0eTrafficGeneratorNew, 8, "telecom.stm0e.trafficgenerator=sdh-stm0e     ", "telecom.stm0e.trafficgenerator=sdh-stm0e     "},
    {&g_strStm0eTrafficGeneratorName, 0, "telecom.stm0e.trafficgenerator", "telecom.stm0e.trafficgenerator"},
};

} // namespace

TEST(ScriptKeywordTexts, EveryTableHasItsItemCount) {
    ExpectCounts(kCounts);
}

TEST(ScriptKeywordTexts, FirstAndLastItems) {
    ExpectTexts(kSpotTexts);
}
