#include "src/variables/handlers/ScriptDictionary.h"

#include "src/macro/Macro.h"
#include "src/variables/handlers/StatementHandlers.h"
#include "src/variables/tables/RegistrationOrder.h"

namespace script_dictionary {

using namespace handler_ids;

constexpr HandlerBinding kBindings[] = {
    {kCommentStatement, CommentStatementHandler, "CommentStatementHandler"},
    {kWhileStatement, WhileStatementHandler, "WhileStatementHandler"},
    {kVariableDefineStatement, VariableDefineStatementHandler, "VariableDefineStatementHandler"},
    {kVariableStepStatement, VariableStepStatementHandler, "VariableStepStatementHandler"},
    {kJumpStatement, JumpStatementHandler, "JumpStatementHandler"},
    {kProcedureStatement, ProcedureStatementHandler, "ProcedureStatementHandler"},
    {kFileOperationStatement, FileOperationStatementHandler, "FileOperationStatementHandler"},
    {kFunctionStatement, FunctionStatementHandler, "FunctionStatementHandler"},
    {kMsgBoxStatement, MsgBoxStatementHandler, "MsgBoxStatementHandler"},
    {kEnvironmentVariableStatement, EnvironmentVariableStatementHandler,
     "EnvironmentVariableStatementHandler"},
    {kConditionalStatement, ConditionalStatementHandler, "ConditionalStatementHandler"},
    {kDelayStatement, DelayStatementHandler, "DelayStatementHandler"},
    {kSnapShotPrintOutStatement, SnapShotPrintOutStatementHandler,
     "SnapShotPrintOutStatementHandler"},
    {kSnapShotStatement, SnapShotStatementHandler, "SnapShotStatementHandler"},
    {kRunTaskStatement, RunTaskStatementHandler, "RunTaskStatementHandler"},
};

} // namespace script_dictionary

std::span<const HandlerBinding> StatementHandlerBindings() {
    return script_dictionary::kBindings;
}

std::shared_ptr<const CVariableDictionary> BuildScriptDictionary(int language) {
    return std::make_shared<const CVariableDictionary>(language, DictionaryRegistrationSteps(),
                                                       StatementHandlerBindings());
}

void InstallScriptDictionaryBuilder() {
    SetDictionaryBuilder(BuildScriptDictionary);
}
