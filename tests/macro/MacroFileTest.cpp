#include "src/macro/MacroFile.h"

#include "src/macro/MacroPlayer.h"

#include "src/script_values/StringToStringDictionary.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/M13MuxTexts.h"
#include "src/variables/core/Registration.h"
#include "src/variables/tables/RegistrationOrder.h"
#include "tests/macro/MacroFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macro_file_test {

using macro_fakes::RecordLine;

// Fixture rows standing in for test variables of the families.
constexpr PlainRow kTestRows[] = {
    {.slot = 6001, .name = "Zuduvevarov.X.Rate", .handler = 1},
    {.slot = 6002, .name = "Telecom.DS1.Generator.Framing", .handler = 1},
    {.slot = 6003, .name = "Telecom.OC3.1310LaserCheck", .handler = 1},
    {.slot = 6004, .name = "Telecom.Stm64.1550LaserCheck", .handler = 1},
    {.slot = 6005, .name = "Telecom.DS1.TestPattern", .handler = 1},
    {.slot = 6006, .name = "No.Handler"},
};

void RegisterTestRows(RegistrationContext& context) {
    context.RegisterRows(kTestRows);
}

std::vector<RegistrationStep> Steps() {
    std::vector<RegistrationStep> steps(DictionaryRegistrationSteps().begin(),
                                        DictionaryRegistrationSteps().end());
    steps.push_back({1000, "RegisterTestRows", RegisterTestRows});
    return steps;
}

std::vector<HandlerBinding> Bindings() {
    std::vector<HandlerBinding> out;
    for (HandlerId id = 1; id < handler_ids::kCount; ++id) {
        out.push_back({id, RecordLine, "RecordLine"});
    }
    return out;
}

const CVariableDictionary& Dictionary() {
    static const std::vector<RegistrationStep> steps = Steps();
    static const std::vector<HandlerBinding> bindings = Bindings();
    static const CVariableDictionary dictionary(0, steps, bindings);
    return dictionary;
}

struct Translated {
    std::vector<std::string> lines;
    std::vector<int> numbers;
};

Translated TranslateText(const char* text, CStringToStringDictionary* store,
                         macro_fakes::RecordingSink* sink = nullptr) {
    CMacroFile file(Dictionary(), sink);
    file.OpenText(text);
    EXPECT_TRUE(file.Translate(store));
    return {file.TranslatedLines(), {file.LineNumbers().begin(), file.LineNumbers().end()}};
}

TEST(MacroFileTest, TranslationDropsCommentsLowersAndStripsBlanks) {
    CStringToStringDictionary store;
    const auto t = TranslateText("; a comment\n"
                                 "\n"
                                 "  ; word\n"
                                 "Connection1.Telecom. Clear = On\r\n"
                                 "   \t \n"
                                 "advancedfeature.fileoperation.appendstring=a b\tc\n"
                                 "x.lasercheck=1 .stm64\n"
                                 "y.lasercheck=1\n"
                                 "telecom.e123.a=au-4-1c\n"
                                 "advancedfeature.variabledefine=n\n"
                                 "-define  %speed 100\n",
                                 &store);
    EXPECT_EQ(t.lines,
              (std::vector<std::string>{
                  ";word", "connection1.telecom.clear=on",
                  "advancedfeature.fileoperation.appendstring=a^%^%bc", "x.1550lasercheck=1.stm64",
                  "y.1310lasercheck=1", "telecom.e13.a=au-4(c-4)",
                  "advancedfeature.variabledefine.local=n", "-define%speed100"}));
    EXPECT_EQ(t.numbers, (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10}));
}

TEST(MacroFileTest, DefinesAreAppliedAndFaultyOnesStopThePlay) {
    CStringToStringDictionary store;
    macro_fakes::RecordingSink sink;
    CMacroFile file(Dictionary(), &sink);
    file.OpenText("-define %speed 100\nconnection1.x.rate=%speed\n-define %empty\n");
    file.Translate(&store);
    EXPECT_FALSE(file.DefineError());
    ASSERT_TRUE(file.ReadLine());
    LineSelection selection;
    EXPECT_EQ(file.SelectLineVariable(&store, selection), 1);
    EXPECT_EQ(selection.line, "connection1.x.rate=100");
    EXPECT_EQ(selection.entry->GetSlot(), 6001);
    CMacroValue value;
    ASSERT_TRUE(store.Get("[%empty]", value));
    EXPECT_EQ(value.GetText(), "WRONG_VALUE");

    CMacroFile faulty(Dictionary(), &sink);
    faulty.OpenText("-define %a %b 1\n-define %c 2\n");
    faulty.Translate(&store);
    EXPECT_TRUE(faulty.DefineError());
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{
                                "The Define Statement <<-define %a %b 1>> On Line number1:Countain "
                                "more then one define statement, playing of macro is abort"});

    CMacroFile withoutStore(Dictionary(), &sink);
    withoutStore.OpenText("-define %a %b 1\n");
    withoutStore.Translate(nullptr);
    EXPECT_FALSE(withoutStore.DefineError());
    EXPECT_TRUE(withoutStore.TranslatedLines().empty());
}

TEST(MacroFileTest, DelayAllFollowsEveryLaterLineButLoops) {
    const auto t = TranslateText("a=1\n"
                                 "b=2\n"
                                 "delay.allnextline=500\n"
                                 "c=3\n"
                                 "   \n"
                                 "advancedfeature.loop.begin=2\n"
                                 "d=4\n",
                                 nullptr);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"a=1", "b=2", "delay.allnextline=500", "c=3",
                                                 "delay.onlynextline=500", "delay.onlynextline=500",
                                                 "advancedfeature.loop.begin=2", "d=4",
                                                 "delay.onlynextline=500"}));
    EXPECT_EQ(t.numbers, (std::vector<int>{0, 1, 2, 3, 3, 4, 5, 6, 6}));
}

struct SelectCase {
    const char* line;
    int result;
    const char* played;
    int slot;
};

TEST(MacroFileTest, SelectLineVariable) {
    const SelectCase cases[] = {
        // The clear variable of the connection page, registered by hand at 5115.
        {"connection1.telecom.clear=on", 1, "connection1.telecom.clear=on", 5115},
        {"connection2.telecom.clear=on", 1, "connection2.telecom.clear=on", 5115},
        {"connectionx", 0, "", 0},
        {";word", 0, "", 0},
        {"=x", 0, "", 0},
        {"no.handler=1", 0, "", 0},
        {"unknown.name=1", 0, "", 0},
        {"telecom.ds1.generator.framming=esf", 1, "telecom.ds1.generator.framing=esf", 6002},
        {"telecom.ds1.testpattern=2e15", 1, "telecom.ds1.testpattern=prbs2e15", 6005},
        {"telecom.ds1.testpattern=prbs2e15", 1, "telecom.ds1.testpattern=prbs2e15", 6005},
        {"advancedfeature.jump.goto=x", 1, "advancedfeature.jump.goto=x", 5112},
    };
    for (const auto& c : cases) {
        CMacroFile file(Dictionary(), nullptr);
        file.SetLine(c.line);
        LineSelection selection;
        EXPECT_EQ(file.SelectLineVariable(nullptr, selection), c.result) << c.line;
        EXPECT_EQ(selection.line, c.played) << c.line;
        EXPECT_EQ(selection.entry != nullptr ? selection.entry->GetSlot() : 0, c.slot) << c.line;
    }
    CMacroFile file(Dictionary(), nullptr);
    file.SetLine("x.y=" + std::string(996, 'a'));
    LineSelection selection;
    EXPECT_EQ(file.SelectLineVariable(nullptr, selection), 0);
}

TEST(MacroFileTest, ThePlayerTakesTheReadersCurrentLineWithItsSourceLine) {
    CStringToStringDictionary store;
    CMacroFile file(Dictionary(), nullptr);
    file.OpenText("\nTelecom.DS1.Generator.Framing = ESF\nunknown.name=1\n");
    file.Translate(&store);
    CMacroPlayer player(nullptr, nullptr, Dictionary(), nullptr);
    EXPECT_FALSE(player.AddCurrentLine(nullptr));

    ASSERT_TRUE(file.ReadLine());
    ASSERT_EQ(file.SelectLineVariable(&store), 1);
    EXPECT_TRUE(player.AddCurrentLine(&file));
    file.PopLineNumber();
    // A line that names no variable leaves nothing to take.
    ASSERT_TRUE(file.ReadLine());
    ASSERT_EQ(file.SelectLineVariable(&store), 0);
    EXPECT_FALSE(player.AddCurrentLine(&file));

    ASSERT_EQ(player.Program().size(), 1u);
    const MacroLine& line = player.Program().front();
    EXPECT_EQ(line.text, "telecom.ds1.generator.framing=esf");
    EXPECT_EQ(line.entry->GetSlot(), 6002);
    EXPECT_EQ(line.sourceLine, 1);
    EXPECT_EQ(line.handler, &RecordLine);

    // A single line played on its own has no source line.
    CMacroFile single(Dictionary(), nullptr);
    single.SetLine("connection1.telecom.clear=on");
    ASSERT_EQ(single.SelectLineVariable(nullptr), 1);
    EXPECT_TRUE(player.AddCurrentLine(&single));
    EXPECT_EQ(player.Program().back().sourceLine, 0);
    EXPECT_EQ(player.Program().back().entry->GetSlot(), 5115);
}

TEST(MacroFileTest, MacroVariablesStandForVariableAndGoBackWhereTheyStood) {
    CStringToStringDictionary store;
    CMacroFile file(Dictionary(), nullptr);
    const std::pair<const char*, int> declarations[] = {
        {"advancedfeature.variabledefine.local=a", 5107},
        {"advancedfeature.variabledefine.global=b", 5130},
        {"advancedfeature.environmentvariable.declare=env", 5134},
    };
    for (const auto& [line, slot] : declarations) {
        file.SetLine(line);
        LineSelection selection;
        EXPECT_EQ(file.SelectLineVariable(&store, selection), 1) << line;
        EXPECT_EQ(selection.entry != nullptr ? selection.entry->GetSlot() : 0, slot) << line;
    }
    CMacroValue value;
    ASSERT_TRUE(store.Get("[b]", value));
    EXPECT_EQ(value.GetScope(), 1);
    EXPECT_EQ(value.GetKind(), MVK_INT64);
    ASSERT_TRUE(store.Get("[env]", value));
    EXPECT_EQ(value.GetText(), "Empty");

    const SelectCase cases[] = {
        {"advancedfeature.conditional.begin.[a].equalto=[b]", 1,
         "advancedfeature.conditional.begin.[a].equalto=[b]", 5108},
        {"advancedfeature.[b].increment=1", 1, "advancedfeature.[b].increment=1", 5103},
        {"advancedfeature.environmentvariable.[env].setvalue=x", 1,
         "advancedfeature.environmentvariable.[env].setvalue=x", 5132},
        {"advancedfeature.[c].increment=1", 0, "", 0},
    };
    for (const auto& c : cases) {
        file.SetLine(c.line);
        LineSelection selection;
        EXPECT_EQ(file.SelectLineVariable(&store, selection), c.result) << c.line;
        EXPECT_EQ(selection.line, c.played) << c.line;
        EXPECT_EQ(selection.entry != nullptr ? selection.entry->GetSlot() : 0, c.slot) << c.line;
    }

    // An extern declaration takes over a number the store already holds.
    CMacroValue seven;
    seven.SetInt32(7);
    store.Insert("[x]", seven);
    file.SetLine("advancedfeature.variabledefine.extern=x");
    LineSelection selection;
    EXPECT_EQ(file.SelectLineVariable(&store, selection), 1);
    ASSERT_TRUE(store.Get("[x]", value));
    EXPECT_EQ(value.GetInt32(), 7);
    EXPECT_EQ(value.GetScope(), 2);
}

// A declaration after a define names the variable as the line wrote it: the define replaces the
// name part of the line, not the value the declaration takes.
TEST(MacroFileTest, ADeclarationTakesItsValueAsWrittenBeforeTheDefines) {
    CStringToStringDictionary store;
    CMacroValue counter;
    counter.SetText("counter");
    store.Insert("[%n]", counter);
    CMacroFile file(Dictionary(), nullptr);
    file.SetLine("advancedfeature.variabledefine=%n");
    LineSelection selection;
    file.SelectLineVariable(&store, selection);
    CMacroValue value;
    EXPECT_FALSE(store.Get("[counter]", value));
    EXPECT_TRUE(store.Get("[%n]", value));
}

TEST(MacroFileTest, LegacyRenameTablesHoldTheOldAndNewNames) {
    const std::pair<const char*, const char*> m13[] = {
        {"telecom.m13.framming", "telecom.m13.generator.framing"},
        {"telecom.m13.errorgeneration.errortype",
         "telecom.m13.generator.errorgeneration.errortype"},
        {"telecom.m13.errorgeneration.amountcounsecutiveerror",
         "telecom.m13.generator.errorgeneration.amountcounsecutiveerror"},
        {"telecom.m13.errorgeneration.alarmgenerationvalue",
         "telecom.m13.generator.errorgeneration.alarmgenerationvalue"},
        {"telecom.m13.errorgeneration.senderror",
         "telecom.m13.generator.errorgeneration.senderror"},
        {"telecom.m13.errorgeneration.alarmgeneration",
         "telecom.m13.generator.errorgeneration.alarmgeneration"},
        {"telecom.m13.errorrategenerationtype", "telecom.m13.generator.errorrategenerationtype"},
        {"telecom.m13.errorrategenerationvalue", "telecom.m13.generator.errorrategenerationvalue"},
        {"telecom.m13.errorrategeneration", "telecom.m13.generator.errorrategeneration"},
    };
    const std::pair<const char*, const char*> e13[] = {
        {"telecom.e13.manualerrorgeneration.errortype",
         "telecom.e13.generator.manualerrorgeneration.errortype"},
        {"telecom.e13.manualerrorgeneration.amountcounsecutiveerror",
         "telecom.e13.generator.manualerrorgeneration.amountcounsecutiveerror"},
        {"telecom.e13.errorgeneration.errorrategenerationtype",
         "telecom.e13.generator.errorgeneration.errorrategenerationtype"},
        {"telecom.e13.errorgeneration.errorrategenerationvalue",
         "telecom.e13.generator.errorgeneration.errorrategenerationvalue"},
        {"telecom.e13.errorgeneration.alarmgenerationvalue",
         "telecom.e13.generator.errorgeneration.alarmgenerationvalue"},
        {"telecom.e13.manualerrorgeneration.senderror",
         "telecom.e13.generator.manualerrorgeneration.senderror"},
        {"telecom.e13.errorgeneration.errorrategeneration",
         "telecom.e13.generator.errorgeneration.errorrategeneration"},
        {"telecom.e13.errorgeneration.alarmgeneration",
         "telecom.e13.generator.errorgeneration.alarmgeneration"},
    };
    ASSERT_EQ(g_strM13LegacyScriptNames.ItemCount(), std::size(m13));
    for (std::size_t i = 0; i < std::size(m13); ++i) {
        EXPECT_STREQ(g_strM13LegacyScriptNames.TextIn(i, 0), m13[i].first);
        EXPECT_STREQ(g_strM13ScriptNames.TextIn(i, 0), m13[i].second);
    }
    ASSERT_EQ(g_strE13LegacyScriptNames.ItemCount(), std::size(e13));
    for (std::size_t i = 0; i < std::size(e13); ++i) {
        EXPECT_STREQ(g_strE13LegacyScriptNames.TextIn(i, 0), e13[i].first);
        EXPECT_STREQ(g_strE13ScriptNames.TextIn(i, 0), e13[i].second);
    }
    for (const auto& [from, to] : m13) {
        std::string line = std::string(from) + "=1";
        RenameM13LegacyScriptNames(line);
        EXPECT_EQ(line, std::string(to) + "=1");
    }
    std::string line = "x.analyzer.timingslips.enable=on;e3.generator.errorgeneration."
                       "errortypegenerationvalue;.errorgeneration.alarmgenerationvalue";
    ApplyLegacyRenames(line);
    EXPECT_EQ(line, "x.analyzer.clockslips.enable=on;e3.generator.errorgeneration."
                    "errorrategenerationtype;.errorgeneration.alarmgenerationtype");
}

} // namespace macro_file_test
