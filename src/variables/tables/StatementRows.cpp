#include "src/variables/tables/StatementRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace statement_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0[] = {0};
constexpr std::int32_t kCodes01[] = {0, 1};
constexpr std::int32_t kCodes012[] = {0, 1, 2};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kCommentVariablesRows[] = {
    {.slot = 5087,
     .name = ";",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kCommentStatement},
};
constexpr PlainRow kWhileVariablesRows[] = {
    {.slot = 5088,
     .name = "AdvancedFeature.While.Begin.[Variable].EqualTo",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kWhileStatement},
    {.slot = 5089,
     .name = "AdvancedFeature.While.Begin.[Variable].NotEqualTo",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kWhileStatement},
    {.slot = 5090,
     .name = "AdvancedFeature.While.Begin.[Variable].GreaterThan",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kWhileStatement},
    {.slot = 5091,
     .name = "AdvancedFeature.While.Begin.[Variable].SmallerThan",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kWhileStatement},
    {.slot = 5092,
     .name = "AdvancedFeature.While.End",
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kWhileStatement},
};
constexpr PlainRow kVariableDefineVariablesRows[] = {
    {.slot = 5093,
     .name = "AdvancedFeature.[Variable].GetValue",
     .handler = kVariableDefineStatement},
    {.slot = 5094,
     .name = "AdvancedFeature.[Variable].SetValue",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableDefineStatement},
    {.slot = 5107,
     .name = "AdvancedFeature.VariableDefine.Local",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableDefineStatement},
    {.slot = 5130,
     .name = "AdvancedFeature.VariableDefine.Global",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableDefineStatement},
    {.slot = 5131,
     .name = "AdvancedFeature.VariableDefine.Extern",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableDefineStatement},
};
constexpr PlainRow kVariableVariablesRows[] = {
    {.slot = 5103,
     .name = "AdvancedFeature.[Variable].Increment",
     .id = 5094,
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableStepStatement},
    {.slot = 5104,
     .name = "AdvancedFeature.[Variable].Decrement",
     .id = 5094,
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVariableStepStatement},
};
constexpr PlainRow kJumpVariablesRows[] = {
    {.slot = 5112,
     .name = "AdvancedFeature.Jump.GoTo",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kJumpStatement},
    {.slot = 5113,
     .name = "AdvancedFeature.Jump.Label",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kJumpStatement},
};
constexpr PlainRow kProcedureVariablesRows[] = {
    {.slot = 5114,
     .name = "AdvancedFeature.Procedure",
     .table = &g_strChooseScript,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kProcedureStatement},
};
constexpr PlainRow kFileOperationVariablesRows[] = {
    {.slot = 5119,
     .name = "AdvancedFeature.FileOperation.DeleteFile",
     .table = &g_strVariableOrChooseFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kFileOperationStatement},
    {.slot = 5123,
     .name = "AdvancedFeature.FileOperation.SelectFileToAppendString",
     .nameFrench = "AdvancedFeature.FileOperation.SelectToAppendString",
     .table = &g_strVariableOrChooseFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kFileOperationStatement},
    {.slot = 5124,
     .name = "AdvancedFeature.FileOperation.AppendString",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kFileOperationStatement},
    {.slot = 5125,
     .name = "AdvancedFeature.FileOperation.AppendVariable",
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kFileOperationStatement},
    {.slot = 5128,
     .name = "AdvancedFeature.FileOperation.AppendTime",
     .table = &g_strTimeToken,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kFileOperationStatement},
};
constexpr PlainRow kFunctionVariablesRows[] = {
    {.slot = 5121,
     .name = "AdvancedFeature.Function.[Variable]",
     .table = &g_strChooseScript,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kFunctionStatement},
    {.slot = 5122,
     .name = "AdvancedFeature.Function.ReturnValue",
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kFunctionStatement},
};
constexpr PlainRow kMsgBoxVariablesRows[] = {
    {.slot = 5126,
     .name = "AdvancedFeature.MsgBox.Message",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kMsgBoxStatement},
    {.slot = 5127,
     .name = "AdvancedFeature.MsgBox.Variable",
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kMsgBoxStatement},
};
constexpr PlainRow kEnvironmentVariableVariablesRows[] = {
    {.slot = 5132,
     .name = "AdvancedFeature.EnvironmentVariable.[Variable].SetValue",
     .table = &g_strEnvironmentValueKinds,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kEnvironmentVariableStatement},
    {.slot = 5133,
     .name = "AdvancedFeature.EnvironmentVariable.[Variable].AddValue",
     .table = &g_strEnvironmentValueKinds,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes012,
     .handler = kEnvironmentVariableStatement},
    {.slot = 5134,
     .name = "AdvancedFeature.EnvironmentVariable.Declare",
     .table = &g_strTextKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kEnvironmentVariableStatement},
};
constexpr PlainRow kConditionalBeginVariableVariablesRows[] = {
    {.slot = 5108,
     .name = "AdvancedFeature.Conditional.Begin.[Variable].EqualTo",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kConditionalStatement},
    {.slot = 5109,
     .name = "AdvancedFeature.Conditional.Begin.[Variable].NotEqualTo",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kConditionalStatement},
    {.slot = 5110,
     .name = "AdvancedFeature.Conditional.Begin.[Variable].GreaterThan",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kConditionalStatement},
    {.slot = 5111,
     .name = "AdvancedFeature.Conditional.Begin.[Variable].SmallerThan",
     .table = &g_strKeyboard,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kConditionalStatement},
};
constexpr PlainRow kDelayVariablesRows[] = {
    {.slot = 4669,
     .name = "AdvancedFeature.Delay.OnlyNextLine",
     .table = &g_strKeyboardDecimalForTimeInput,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDelayStatement},
    {.slot = 4670,
     .name = "AdvancedFeature.Delay.AllNextLine",
     .table = &g_strKeyboardDecimalForTimeInput,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDelayStatement},
};
constexpr PlainRow kSnapShotVariablesRows[] = {
    {.slot = 4671,
     .name = "AdvancedFeature.SnapShot.PrintOut.All",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4672,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect1.All",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4673,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect1.Logger ",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4674,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect1.Setting",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4675,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect1.StatReport",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4676,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect2.All",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4677,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect2.Logger ",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4678,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect2.Setting",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4679,
     .name = "AdvancedFeature.SnapShot.PrintOut.Connect2.StatReport",
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0,
     .handler = kSnapShotPrintOutStatement},
    {.slot = 4680,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4681,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect1.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4682,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect1.Logger",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4683,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect1.Setting",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4684,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect1.StatReport",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4685,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect2.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4686,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect2.Logger",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4687,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect2.Setting",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4688,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFileWithTime.Connect2.StatReport",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4689,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4690,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect1.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4691,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect1.Logger",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4692,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect1.Setting",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4693,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect1.StatReport",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4694,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect2.All",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4695,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect2.Logger",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4696,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect2.Setting",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4697,
     .name = "AdvancedFeature.SnapShot.SendToFile.NewFile.Connect2.StatReport",
     .table = &g_strSaveNewTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4698,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.All",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4699,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect1.All",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4700,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect1.Logger",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4701,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect1.Setting",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4702,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect1.StatReport",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4703,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect2.All",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4704,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect2.Logger",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4705,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect2.Setting",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
    {.slot = 4706,
     .name = "AdvancedFeature.SnapShot.SendToFile.OldFile.Connect2.StatReport",
     .table = &g_strSaveOldTextFile,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes01,
     .handler = kSnapShotStatement},
};
constexpr PlainRow kRunTaskVariablesRows[] = {
    {.slot = 5419,
     .name = "AdvancedFeature.RunTask.Synch.[variable]",
     .table = &g_strSelectTask,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kRunTaskStatement},
    {.slot = 5420,
     .name = "AdvancedFeature.RunTask.Asynch",
     .table = &g_strSelectTask,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kRunTaskStatement},
};

} // namespace statement_rows

void RegisterCommentVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kCommentVariablesRows);
}

void RegisterWhileVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kWhileVariablesRows);
}

void RegisterVariableDefineVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kVariableDefineVariablesRows);
}

void RegisterVariableVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kVariableVariablesRows);
}

void RegisterJumpVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kJumpVariablesRows);
}

void RegisterProcedureVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kProcedureVariablesRows);
}

void RegisterFileOperationVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kFileOperationVariablesRows);
}

void RegisterFunctionVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kFunctionVariablesRows);
}

void RegisterMsgBoxVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kMsgBoxVariablesRows);
}

void RegisterEnvironmentVariableVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kEnvironmentVariableVariablesRows);
}

void RegisterConditionalBeginVariableVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kConditionalBeginVariableVariablesRows);
}

void RegisterDelayVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kDelayVariablesRows);
}

void RegisterSnapShotVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kSnapShotVariablesRows);
}

void RegisterRunTaskVariables(RegistrationContext& context) {
    context.RegisterRows(statement_rows::kRunTaskVariablesRows);
}
