/*
 * Checks the script keywords, which have to read the same in both languages because scripts are
 * matched against them, and two functions that use them. UpdateStm0eTrafficGeneratorLine rewrites
 * an old generator setting into its new form. SetTestCaseInterfacePath fills the interface path
 * table at run time; that table starts out empty and is shared by the whole program, so the test
 * that writes to it also clears it again.
 */
#include "src/text/ScriptKeywordTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace script_keyword_texts_test {

// Each row gives the items and then the entries. Entries are twice the items even for keywords, as
// both languages are stored: 226 paths take 452 entries.
const texttest::TableSize kCounts[] = {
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
const texttest::Golden kSpotTexts[] = {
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
    {&g_strStm0eTrafficGeneratorOld, 0, "telecom.stm0e.trafficgenerator=ds3     ",
     "telecom.stm0e.trafficgenerator=ds3     "},
    {&g_strStm0eTrafficGeneratorOld, 8, "telecom.stm0e.trafficgenerator=stm0e   ",
     "telecom.stm0e.trafficgenerator=stm0e   "},
    {&g_strStm0eTrafficGeneratorNew, 0, "telecom.stm0e.trafficgenerator=ds3-stm0e     ",
     "telecom.stm0e.trafficgenerator=ds3-stm0e     "},
    {&g_strStm0eTrafficGeneratorNew, 8, "telecom.stm0e.trafficgenerator=sdh-stm0e     ",
     "telecom.stm0e.trafficgenerator=sdh-stm0e     "},
    {&g_strStm0eTrafficGeneratorName, 0, "telecom.stm0e.trafficgenerator",
     "telecom.stm0e.trafficgenerator"},
};

TEST(ScriptKeywordTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(ScriptKeywordTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(ScriptKeywordTexts, WordsReadTheSameInBothLanguages) {
    for (const texttest::TableSize& row : kCounts) {
        // The path table is bilingual in layout and filled at run time, so it is left out here and
        // has its own test below.
        if (row.table == &g_strTestCaseInterfacePaths) {
            continue;
        }
        // The layout marks a table as holding script names. The loop then compares the two
        // languages item by item, as a translated keyword would no longer match a script.
        EXPECT_EQ(row.table->Layout(), TextLayout::ScriptName) << row.name;
        for (std::size_t item = 0; item < row.table->ItemCount(); ++item) {
            EXPECT_STREQ(row.table->TextIn(item, 0), row.table->TextIn(item, 1)) << row.name;
        }
    }
}

// Values are padded with blanks to one width per table. The part up to and including "=" is 31
// characters; the old values fill 8 more, making 39, and the new ones 14, making 45. A new entry
// needs the same padding.
TEST(ScriptKeywordTexts, Stm0eValuesArePadded) {
    for (std::size_t item = 0; item < 9; ++item) {
        EXPECT_EQ(std::strlen(g_strStm0eTrafficGeneratorOld.Text(item)), 39u) << item;
        EXPECT_EQ(std::strlen(g_strStm0eTrafficGeneratorNew.Text(item)), 45u) << item;
    }
}

TEST(ScriptKeywordTexts, Stm0eTrafficGeneratorUpdate) {
    struct Case {
        const char* line;
        const char* updated;
        bool changed;
    };
    // The update is a lookup and not just an added suffix: "m13-ds1" loses its hyphen, "vc12-e1"
    // swaps its parts and "stm0e" becomes "sdh-stm0e". A line already in the new form must stay
    // put, although "ds3-stm0e" begins with the old value "ds3". A connection prefix is kept, and
    // the table's padding must not show up in the result.
    const Case cases[] = {
        {"telecom.stm0e.trafficgenerator=ds3", "telecom.stm0e.trafficgenerator=ds3-stm0e", true},
        {"telecom.stm0e.trafficgenerator=ds3-stm0e", "telecom.stm0e.trafficgenerator=ds3-stm0e",
         false},
        {"connection1.telecom.stm0e.trafficgenerator=e3",
         "connection1.telecom.stm0e.trafficgenerator=e3-stm0e", true},
        {"telecom.stm0e.trafficgenerator=e3-stm0e", "telecom.stm0e.trafficgenerator=e3-stm0e",
         false},
        {"telecom.stm0e.trafficgenerator=m13-ds1", "telecom.stm0e.trafficgenerator=m13ds1-stm0e",
         true},
        {"telecom.stm0e.trafficgenerator=e13-e1", "telecom.stm0e.trafficgenerator=e13e1-stm0e",
         true},
        {"telecom.stm0e.trafficgenerator=vc12-e1", "telecom.stm0e.trafficgenerator=e1-vc12-stm0e",
         true},
        {"telecom.stm0e.trafficgenerator=stm0e", "telecom.stm0e.trafficgenerator=sdh-stm0e", true},
        {"telecom.stm0e.trafficgenerator=sdh-stm0e", "telecom.stm0e.trafficgenerator=sdh-stm0e",
         false},
        {"telecom.stm1.trafficgenerator=ds3", "telecom.stm1.trafficgenerator=ds3", false},
    };
    for (const Case& c : cases) {
        // A fresh copy is needed because the function edits the string it is given.
        std::string line = c.line;
        EXPECT_EQ(UpdateStm0eTrafficGeneratorLine(line), c.changed) << c.line;
        // Compared for unchanged lines too, so a false result has to mean that the text was left
        // alone.
        EXPECT_EQ(line, c.updated);
    }
}

TEST(ScriptKeywordTexts, InterfacePathsAreEmptyUntilFilledAndThenReadInBothLanguages) {
    EXPECT_EQ(g_strTestCaseInterfacePaths.Layout(), TextLayout::Bilingual);
    // Goes through the raw entries and so covers both languages of every item. It holds only as
    // long as nothing earlier in the same process has filled the table.
    for (std::size_t entry = 0; entry < g_strTestCaseInterfacePaths.EntryCount(); ++entry) {
        EXPECT_STREQ(g_strTestCaseInterfacePaths.Entry(entry), "") << entry;
    }
    // Item 0 and item 226 are both refused. Paths can be set from 1 to 225, the last item of the
    // 226, and a refused call leaves the table as it was.
    EXPECT_FALSE(SetTestCaseInterfacePath(0, "none"));
    EXPECT_FALSE(SetTestCaseInterfacePath(226, "beyond"));
    EXPECT_STREQ(g_strTestCaseInterfacePaths.TextIn(0, 0), "");

    // The dictionary fills it in whatever language is current; both languages read the name.
    {
        // Sets the path while French is current, to show that the write reaches both languages and
        // not just the current one.
        texttest::LanguageScope french(1);
        EXPECT_TRUE(SetTestCaseInterfacePath(225, "au4-e34-e13-e1-stm64"));
    }
    EXPECT_STREQ(g_strTestCaseInterfacePaths.Text(225), "au4-e34-e13-e1-stm64");
    EXPECT_STREQ(g_strTestCaseInterfacePaths.TextIn(225, 1), "au4-e34-e13-e1-stm64");
    // The neighbouring item must still be empty, which shows that the write stayed within item
    // 225.
    EXPECT_STREQ(g_strTestCaseInterfacePaths.Text(224), "");

    // An empty path is accepted like any other and clears the item. That also puts the table back
    // into the state the start of this test expects.
    EXPECT_TRUE(SetTestCaseInterfacePath(225, ""));
    EXPECT_STREQ(g_strTestCaseInterfacePaths.TextIn(225, 1), "");
}

} // namespace script_keyword_texts_test
