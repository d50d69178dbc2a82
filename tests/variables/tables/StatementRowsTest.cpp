#include "src/variables/tables/RegistrationOrder.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

namespace statement_rows_test {

using namespace handler_ids;

struct Statement {
    int slot;
    const char* name;
    const char* values;
    HandlerId handler;
};

// The 72 statements and the conditional end, as a script names them.
const Statement kStatements[] = {
    {4669, "advancedfeature.delay.onlynextline", "keyboarddecimalfortimeinput:0", kDelayStatement},
    {4670, "advancedfeature.delay.allnextline", "keyboarddecimalfortimeinput:0", kDelayStatement},
    {4671, "advancedfeature.snapshot.printout.all", "on:0", kSnapShotPrintOutStatement},
    {4672, "advancedfeature.snapshot.printout.connect1.all", "on:0", kSnapShotPrintOutStatement},
    {4673, "advancedfeature.snapshot.printout.connect1.logger", "on:0", kSnapShotPrintOutStatement},
    {4674, "advancedfeature.snapshot.printout.connect1.setting", "on:0",
     kSnapShotPrintOutStatement},
    {4675, "advancedfeature.snapshot.printout.connect1.statreport", "on:0",
     kSnapShotPrintOutStatement},
    {4676, "advancedfeature.snapshot.printout.connect2.all", "on:0", kSnapShotPrintOutStatement},
    {4677, "advancedfeature.snapshot.printout.connect2.logger", "on:0", kSnapShotPrintOutStatement},
    {4678, "advancedfeature.snapshot.printout.connect2.setting", "on:0",
     kSnapShotPrintOutStatement},
    {4679, "advancedfeature.snapshot.printout.connect2.statreport", "on:0",
     kSnapShotPrintOutStatement},
    {4680, "advancedfeature.snapshot.sendtofile.newfilewithtime.all",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4681, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect1.all",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4682, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect1.logger",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4683, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect1.setting",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4684, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect1.statreport",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4685, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect2.all",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4686, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect2.logger",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4687, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect2.setting",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4688, "advancedfeature.snapshot.sendtofile.newfilewithtime.connect2.statreport",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4689, "advancedfeature.snapshot.sendtofile.newfile.all", "savenewtextfile:0,[variable]:1",
     kSnapShotStatement},
    {4690, "advancedfeature.snapshot.sendtofile.newfile.connect1.all",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4691, "advancedfeature.snapshot.sendtofile.newfile.connect1.logger",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4692, "advancedfeature.snapshot.sendtofile.newfile.connect1.setting",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4693, "advancedfeature.snapshot.sendtofile.newfile.connect1.statreport",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4694, "advancedfeature.snapshot.sendtofile.newfile.connect2.all",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4695, "advancedfeature.snapshot.sendtofile.newfile.connect2.logger",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4696, "advancedfeature.snapshot.sendtofile.newfile.connect2.setting",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4697, "advancedfeature.snapshot.sendtofile.newfile.connect2.statreport",
     "savenewtextfile:0,[variable]:1", kSnapShotStatement},
    {4698, "advancedfeature.snapshot.sendtofile.oldfile.all", "saveoldtextfile:0,[variable]:1",
     kSnapShotStatement},
    {4699, "advancedfeature.snapshot.sendtofile.oldfile.connect1.all",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4700, "advancedfeature.snapshot.sendtofile.oldfile.connect1.logger",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4701, "advancedfeature.snapshot.sendtofile.oldfile.connect1.setting",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4702, "advancedfeature.snapshot.sendtofile.oldfile.connect1.statreport",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4703, "advancedfeature.snapshot.sendtofile.oldfile.connect2.all",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4704, "advancedfeature.snapshot.sendtofile.oldfile.connect2.logger",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4705, "advancedfeature.snapshot.sendtofile.oldfile.connect2.setting",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {4706, "advancedfeature.snapshot.sendtofile.oldfile.connect2.statreport",
     "saveoldtextfile:0,[variable]:1", kSnapShotStatement},
    {5079, "advancedfeature.conditional.end", "[variable]:0,end:1", kConditionalStatement},
    {5087, ";", "textkeyboard:0", kCommentStatement},
    {5088, "advancedfeature.while.begin.[variable].equalto", "keyboard:0", kWhileStatement},
    {5089, "advancedfeature.while.begin.[variable].notequalto", "keyboard:0", kWhileStatement},
    {5090, "advancedfeature.while.begin.[variable].greaterthan", "keyboard:0", kWhileStatement},
    {5091, "advancedfeature.while.begin.[variable].smallerthan", "keyboard:0", kWhileStatement},
    {5092, "advancedfeature.while.end", "[variable]:0", kWhileStatement},
    {5093, "advancedfeature.[variable].getvalue", "", kVariableDefineStatement},
    {5094, "advancedfeature.[variable].setvalue", "keyboard:0", kVariableDefineStatement},
    {5103, "advancedfeature.[variable].increment", "keyboard:0", kVariableStepStatement},
    {5104, "advancedfeature.[variable].decrement", "keyboard:0", kVariableStepStatement},
    {5107, "advancedfeature.variabledefine.local", "textkeyboard:0", kVariableDefineStatement},
    {5108, "advancedfeature.conditional.begin.[variable].equalto", "keyboard:0",
     kConditionalStatement},
    {5109, "advancedfeature.conditional.begin.[variable].notequalto", "keyboard:0",
     kConditionalStatement},
    {5110, "advancedfeature.conditional.begin.[variable].greaterthan", "keyboard:0",
     kConditionalStatement},
    {5111, "advancedfeature.conditional.begin.[variable].smallerthan", "keyboard:0",
     kConditionalStatement},
    {5112, "advancedfeature.jump.goto", "textkeyboard:0", kJumpStatement},
    {5113, "advancedfeature.jump.label", "textkeyboard:0", kJumpStatement},
    {5114, "advancedfeature.procedure", "choosescript:0", kProcedureStatement},
    {5119, "advancedfeature.fileoperation.deletefile", "[variable]:0,choosefile:1",
     kFileOperationStatement},
    {5121, "advancedfeature.function.[variable]", "choosescript:0", kFunctionStatement},
    {5122, "advancedfeature.function.returnvalue", "[variable]:0", kFunctionStatement},
    {5123, "advancedfeature.fileoperation.selectfiletoappendstring", "[variable]:0,choosefile:1",
     kFileOperationStatement},
    {5124, "advancedfeature.fileoperation.appendstring", "textkeyboard:0", kFileOperationStatement},
    {5125, "advancedfeature.fileoperation.appendvariable", "[variable]:0", kFileOperationStatement},
    {5126, "advancedfeature.msgbox.message", "textkeyboard:0", kMsgBoxStatement},
    {5127, "advancedfeature.msgbox.variable", "[variable]:0", kMsgBoxStatement},
    {5128, "advancedfeature.fileoperation.appendtime", "timetoken:0", kFileOperationStatement},
    {5130, "advancedfeature.variabledefine.global", "textkeyboard:0", kVariableDefineStatement},
    {5131, "advancedfeature.variabledefine.extern", "textkeyboard:0", kVariableDefineStatement},
    {5132, "advancedfeature.environmentvariable.[variable].setvalue",
     "textkeyboard:0,choosefile:1,timestamp:2", kEnvironmentVariableStatement},
    {5133, "advancedfeature.environmentvariable.[variable].addvalue",
     "textkeyboard:0,choosefile:1,timestamp:2", kEnvironmentVariableStatement},
    {5134, "advancedfeature.environmentvariable.declare", "textkeyboard:0",
     kEnvironmentVariableStatement},
    {5419, "advancedfeature.runtask.synch.[variable]", "selecttask:0", kRunTaskStatement},
    {5420, "advancedfeature.runtask.asynch", "selecttask:0", kRunTaskStatement},
};

std::string ValuesOf(const CVariableEntry& entry) {
    std::string out;
    for (const auto& pair : entry.GetValueList()->Pairs()) {
        out += (out.empty() ? "" : ",") + pair.GetText() + ":" + std::to_string(pair.GetCode());
    }
    return out;
}

TEST(StatementRowsTest, EveryStatementByNameValuesAndHandler) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(std::size(kStatements), 73u);
    for (const auto& s : kStatements) {
        const CVariableEntry& entry = *dictionary.GetEntry(s.slot);
        EXPECT_EQ(entry.GetName(), s.name) << s.slot;
        EXPECT_EQ(ValuesOf(entry), s.values) << s.slot;
        EXPECT_EQ(dictionary.GetHandlerId(s.slot), s.handler) << s.slot;
        EXPECT_EQ(entry.GetSlot(), s.slot) << s.slot;
        EXPECT_EQ(entry.GetId(), s.slot == 5103 || s.slot == 5104 ? 5094 : s.slot) << s.slot;
        EXPECT_TRUE(entry.GetSecondName().empty()) << s.slot;
        EXPECT_EQ(dictionary.FindSlot(s.name), s.slot) << s.name;
    }
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
}

TEST(StatementRowsTest, NamesMatchWhateverTheCaseAndBlanks) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(dictionary.FindSlot("ADVANCEDFEATURE.JUMP. GOTO"), 5112);
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SnapShot.PrintOut.Connect1.Logger"), 4673);
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SnapShot.PrintOut.Connect2.Logger"), 4677);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.fileoperation.selecttoappendstring"), -1);
}

TEST(StatementRowsTest, FrenchNamesTheAppendFileStatementWithoutFile) {
    const CVariableDictionary dictionary(1, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.fileoperation.selecttoappendstring"), 5123);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.fileoperation.selectfiletoappendstring"), -1);
    EXPECT_EQ(dictionary.FindSlot("advancedfeature.while.end"), 5092);
}

TEST(StatementRowsTest, GapsHoldNoStatement) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    for (int slot : {5095, 5096, 5097, 5098, 5099, 5100, 5101, 5102, 5105, 5106, 5120, 5129}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), kNone) << slot;
    }
}

TEST(StatementRowsTest, CallListKeepsItsPositions) {
    const auto steps = DictionaryRegistrationSteps();
    ASSERT_EQ(steps.size(), 741u);
    std::set<std::string> names;
    std::set<int> wired;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].position, static_cast<int>(i) + 1) << steps[i].name;
        names.insert(steps[i].name);
        if (steps[i].call != nullptr) {
            wired.insert(steps[i].position);
        }
    }
    // Five performance blocks are called twice.
    EXPECT_EQ(names.size(), 736u);
    // The statement and SONET status calls are wired; the families wire theirs as they land.
    for (int position :
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 24, 25, 26, 27, 197, 346, 348}) {
        EXPECT_TRUE(wired.contains(position)) << position;
    }
    // Only the second calls of the five blocks carry the repeat mark.
    std::set<int> again;
    for (const auto& step : steps) {
        if (step.again) {
            again.insert(step.position);
        }
    }
    EXPECT_EQ(again, (std::set<int>{142, 143, 144, 145, 146}));
    const struct {
        int position;
        const char* name;
    } spots[] = {
        {1, "RegisterLoggerVariables"},
        {12, "BuildTestCaseVariableMap"},
        {20, "RegisterConditionalBeginVariableVariables"},
        {29, "BuildInterfacePrefixLists"},
        {142, "RegisterSdhPmStm0eVt15Ds1G821Variables"},
        {347, "RegisterSonetStatusLedVariables"},
        {348, "RegisterRunTaskVariables"},
        {741, "RegisterSonetSdhStatusVariables"},
    };
    for (const auto& spot : spots) {
        EXPECT_STREQ(steps[static_cast<std::size_t>(spot.position) - 1].name, spot.name);
    }
}

TEST(StatementRowsTest, CallsNotLandedAreListedAsWaiting) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    const auto& waiting = dictionary.WaitingRegistrations();
    const auto steps = DictionaryRegistrationSteps();
    const auto wired = std::count_if(steps.begin(), steps.end(),
                                     [](const RegistrationStep& s) { return s.call != nullptr; });
    ASSERT_EQ(waiting.size(), steps.size() - static_cast<std::size_t>(wired));
    for (const auto& step : waiting) {
        EXPECT_EQ(step.call, nullptr) << step.name;
    }
}

} // namespace statement_rows_test
