/*
 * Holds the word tables that scripts are spelled with to their exact words, order and counts. One
 * list gives the size and the end words of chosen tables, and a longer list of pointers drives the
 * comparison between language 0, English, and language 1, French. The one table whose words are
 * padded differently per language is left out of that comparison and checked word by word. The
 * on/off captions of the pages are compared with the script words after blanks and case are taken
 * out. The tests just read the tables, so their order does not matter.
 */
#include "src/script_values/ScriptVocabulary.h"

#include "src/text/ConfigDialogTexts.h"
#include "src/text/MeasurementTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace script_vocabulary_test {

using namespace script_vocabulary;

// One expected table. The pointer refers to a table that lives outside this list, and a table of
// one word has the same first and last word.
struct Words {
    const TextTable* table;
    // Must be at least 1, because the last word is read at items - 1 and an unsigned 0 would wrap
    // round to a huge index.
    std::size_t items;
    const char* first;
    const char* last;
};

// Item counts and the first and last words, as scripts spell them.
const Words kWords[] = {
    {&g_strClassEdit, 1, "CEdit", "CEdit"},
    {&g_strLock, 1, "Lock", "Lock"},
    {&g_strEqual, 1, "=", "="},
    {&g_strDot, 1, ".", "."},
    {&g_strForKeywords, 2, "for.begin", "for.end"},
    {&g_strWhileKeywords, 2, "advancedfeature.while.begin", "advancedfeature.while.end"},
    {&g_strDelayLoopKeywords, 3, "delay.allnextline", "advancedfeature.loop.end"},
    {&g_strDelayScopes, 2, "allnextline", "onlynextline"},
    {&g_strVariableDefine, 1, "advancedfeature.variabledefine", "advancedfeature.variabledefine"},
    {&g_strEnvironmentVariableSetValue, 1,
     "advancedfeature.environmentvariable.[variable].setvalue",
     "advancedfeature.environmentvariable.[variable].setvalue"},
    {&g_strProcedureFunction, 2, "advancedfeature.procedure", "advancedfeature.function"},
    {&g_strDefineWords, 6, "-define", "-define %"},
    {&g_strFramingRename, 2, "generator.framming", "generator.framing"},
    {&g_strAu4Rename, 2, "au-4-1c", "au-4(c-4)"},
    {&g_strLaserCheckWords, 5, ".lasercheck=", ".stm64"},
    {&g_strPrbsWords, 2, "=prbs", "=2e"},
    {&g_strVt15Rename, 2, "vt1.5", "vt15"},
    {&g_strO181Rename, 2, "o.181", "o,181"},
    {&g_strInterfaceOffOn, 2, "interface=off", "interface=on"},
    {&g_strPrmBitNames1, 8, "g3", "g6"},
    {&g_strPrmBitNames2, 6, "fe", "g2"},
    {&g_strSaveNewTextFile, 2, "savenewtextfile", "[variable]"},
    {&g_strEnvironmentValueKinds, 3, "textkeyboard", "timestamp"},
    {&g_strOptionConfigNames, 11, "Factory", "User #10"},
    {&g_strStartStopTests, 4, "start1", "stop2"},
    {&g_strDisruptionAlarmsSts1, 4, "AIS-P", "DS3PatternLoss"},
    {&g_strDisruptionAlarmsOc192, 5, "AIS-P", "SONETPatternLoss"},
    {&g_strDisruptionAlarmsStm0e, 6, "DS3AIS", "SDHPatternLoss"},
    {&g_strDisruptionAlarmsStm64, 7, "MS-AIS", "E3PatternLoss"},
    {&g_strDatacomUnitVariables, 3, "datacom.10-100.performance.throughput.testtime.value",
     "datacom.10-100.performance.frameloss.testtime.value"},
};

// Kept by hand: a new table is compared between the languages once it is added here, and the
// expected count of 85 in the test below has to rise with it. The on/off tables are written with
// their namespace because the pages have global tables of the same names, which makes the bare
// name ambiguous.
const TextTable* const kAllTables[] = {
    &g_strClassEdit,
    &g_strClassComboBox,
    &g_strClassSliderCtrl,
    &g_strClassTvkBttn,
    &g_strClassCustomFlexgrid,
    &g_strLock,
    &g_strEqual,
    &g_strDot,
    &g_strForKeywords,
    &g_strWhileKeywords,
    &g_strConditionalKeywords,
    &g_strJumpKeywords,
    &g_strDelayLoopKeywords,
    &g_strDelayScopes,
    &g_strVariableDefine,
    &g_strVariableDefineLocal,
    &g_strVariableDefineExtern,
    &g_strVariableDefineGlobal,
    &g_strEnvironmentVariableDeclare,
    &g_strEnvironmentVariableSetValue,
    &g_strFileOperationAppendString,
    &g_strProcedureFunction,
    &g_strRunTaskWords,
    &g_strHexadecimal,
    &g_strDefineWords,
    &g_strFramingRename,
    &g_strAlarmGenerationValue,
    &g_strAlarmGenerationType,
    &g_strTimingSlipsEnable,
    &g_strClockSlipsEnable,
    &g_strAu4Rename,
    &g_strLaserCheckWords,
    &g_strTestPatternWord,
    &g_strPrbsWords,
    &g_strVt15Rename,
    &g_strO181Rename,
    &g_strEqualOnOff,
    &g_strEqualStartStop,
    &g_strInterfaceOffOn,
    &g_strLoggerWord,
    &g_strFdlSendWords,
    &g_strPrmBitNames1,
    &g_strPrmBitNames2,
    &g_strKeyboard,
    &g_strKeyboard8Bit,
    &g_strKeyboard32Bit,
    &g_strKeyboardDecimalForTimeInput,
    &g_strKeyboardForIpAddress,
    &g_strKeyboardForMacAddress,
    &g_strTextKeyboard,
    &g_strBitSelector,
    &g_strChooseFile,
    &g_strChooseScript,
    &g_strLoadConfigFile,
    &g_strSaveNewTextFile,
    &g_strSaveOldTextFile,
    &g_strSelectTask,
    &g_strVariablePlaceholder,
    &g_strVariableOrChooseFile,
    &g_strEnvironmentValueKinds,
    &g_strTimeToken,
    &script_vocabulary::g_strOnOff,
    &script_vocabulary::g_strOffOn,
    &g_strOn,
    &g_strStartStop,
    &g_strStartStopTests,
    &g_strOptionConfigNames,
    &g_strLossPattern,
    &g_strDisruptionAlarmsSts1,
    &g_strDisruptionAlarmsDs3,
    &g_strDisruptionAlarmsOc3,
    &g_strDisruptionAlarmsOc12,
    &g_strDisruptionAlarmsOc48,
    &g_strDisruptionAlarmsOc192,
    &g_strDisruptionAlarmsE3,
    &g_strDisruptionAlarmsStm0e,
    &g_strDisruptionAlarmsStm1e,
    &g_strDisruptionAlarmsStm1,
    &g_strDisruptionAlarmsStm4,
    &g_strDisruptionAlarmsStm16,
    &g_strDisruptionAlarmsStm64,
    &g_strScriptFamilies,
    &g_strTelecomInfix,
    &g_strPmInfix,
    &g_strDatacomUnitVariables,
};

TEST(ScriptVocabularyTest, WordsAsScriptsSpellThem) {
    for (const auto& w : kWords) {
        // TextIn takes the word's index first and the language second. The last index comes from
        // the expected count, so for the six define words it reads index 5 and expects "-define
        // %". The table's name is added to each message because the loop alone would not tell
        // which row failed.
        EXPECT_EQ(w.table->ItemCount(), w.items) << w.table->Name();
        EXPECT_STREQ(w.table->TextIn(0, 0), w.first) << w.table->Name();
        EXPECT_STREQ(w.table->TextIn(w.items - 1, 0), w.last) << w.table->Name();
    }
}

// Equal words in both languages mean that a script spelled with them reads the same under either
// one.
TEST(ScriptVocabularyTest, FrenchGivesTheEnglishWordsButForTheSendPadding) {
    // Ties the list to a known size, so that a pointer dropped or added by accident shows up
    // before the words are compared.
    EXPECT_EQ(std::size(kAllTables), 85u);
    for (const TextTable* table : kAllTables) {
        // Tables are told apart by address, not by content. This one would fail the comparison:
        // its first word has 10 characters in English and 17 in French.
        if (table == &g_strFdlSendWords) {
            continue;
        }
        for (std::size_t i = 0; i < table->ItemCount(); ++i) {
            // Compares the characters, so the two languages may keep their words in separate
            // storage. The message gives the table and the index of the word.
            EXPECT_STREQ(table->TextIn(i, 1), table->TextIn(i, 0)) << table->Name() << " " << i;
        }
    }
}

// The trailing blanks are part of the words. English pads the three send words to 10 characters
// and French to 17, so comparing an entry with the bare word "startsend" fails unless the blanks
// are trimmed first.
TEST(ScriptVocabularyTest, SendWordsArePaddedPerLanguage) {
    const std::pair<const char*, const char*> items[] = {
        {"startsend ", "startsend        "},
        {"stopsend  ", "stopsend         "},
        {"singlesend", "singlesend       "},
        {"fdl.prmframe.add=", "fdl.prmframe.add="},
        {"0", "0"},
    };
    // Stops the test on a mismatch, because the loop below indexes the table by the expected count
    // and could otherwise read past its end.
    ASSERT_EQ(g_strFdlSendWords.ItemCount(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        EXPECT_STREQ(g_strFdlSendWords.TextIn(i, 0), items[i].first);
        EXPECT_STREQ(g_strFdlSendWords.TextIn(i, 1), items[i].second);
    }
}

// Drops blanks and lowers the case, so a caption such as "O n" would come out as "on". Tabs and
// other white space stay. The text must not be null, since its first character is read at once.
std::string LowerWithoutBlanks(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ' ') {
            // std::tolower is defined for values of unsigned char and EOF, so a byte above 127 has
            // to be cast first where char is signed.
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        }
    }
    return out;
}

// The pages' own on/off captions share the names of two value-word tables; once normalised as
// allowed values they read alike.
TEST(ScriptVocabularyTest, PageOnOffCaptionsNormaliseToTheValueWords) {
    for (std::size_t i = 0; i < 2; ++i) {
        // The leading :: picks the pages' global table, and the qualified name picks the script
        // words. Just the page caption is normalised, so the script word must already be lower
        // case and without blanks.
        EXPECT_EQ(LowerWithoutBlanks(::g_strOnOff.TextIn(i, 0)),
                  script_vocabulary::g_strOnOff.TextIn(i, 0));
        EXPECT_EQ(LowerWithoutBlanks(::g_strOffOn.TextIn(i, 0)),
                  script_vocabulary::g_strOffOn.TextIn(i, 0));
    }
}

} // namespace script_vocabulary_test
