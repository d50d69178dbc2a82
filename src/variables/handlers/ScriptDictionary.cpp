/*
 * Joins the handlers to the registration steps and makes the outcome available to the macro
 * engine. The fixed table here and the family handlers are merged into one list, which each
 * dictionary build reads together with the registration steps. Installing hands over two
 * functions, one that builds a dictionary for a language and one that reads a status value by id.
 * It has to happen before a macro is created that relies on the builder.
 */
#include "src/variables/handlers/ScriptDictionary.h"

#include "src/script_values/MacroValue.h"
#include "src/variables/core/DictionaryHooks.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/families/FamilyHandlers.h"
#include "src/variables/getters/StatusValueGetter.h"
#include "src/variables/handlers/GeneralHandlers.h"
#include "src/variables/handlers/StatementHandlers.h"
#include "src/variables/handlers/StatusHandlers.h"
#include "src/variables/tables/RegistrationOrder.h"

#include <iterator>
#include <vector>

namespace script_dictionary {

using namespace handler_ids;

// Each row holds an id, the function and the function's name as text; the text is written by hand,
// so rename both together. Two ids, kSonetStatusValue and kSonetStatusVariable, share one handler,
// while kSonetStatusLed has its own. A new row needs no other change here, as the whole array is
// copied into the merged list.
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
    {kSonetStatusValue, SonetStatusVariableHandler, "SonetStatusVariableHandler"},
    {kSonetStatusLed, SonetStatusLedVariableHandler, "SonetStatusLedVariableHandler"},
    {kSonetStatusVariable, SonetStatusVariableHandler, "SonetStatusVariableHandler"},
    {kSDHStatusVariable, SdhStatusVariableHandler, "SdhStatusVariableHandler"},
    {kStartStopClearVariable, StartStopClearVariableHandler, "StartStopClearVariableHandler"},
    {kFdlVariable, FdlVariableHandler, "FdlVariableHandler"},
    {kStartStopVariable, StartStopVariableHandler, "StartStopVariableHandler"},
    {kTestCaseVariable, TestCaseVariableHandler, "TestCaseVariableHandler"},
    {kTestNameVariable, TestNameVariableHandler, "TestNameVariableHandler"},
    {kTestTimerVariable, TestTimerVariableHandler, "TestTimerVariableHandler"},
    {kLoggerVariable, LoggerVariableHandler, "LoggerVariableHandler"},
    {kInternalTimingVariable, InternalTimingVariableHandler, "InternalTimingVariableHandler"},
    {kOptionVariable, OptionVariableHandler, "OptionVariableHandler"},
    {kRoundTripDelayVariable, RoundTripDelayVariableHandler, "RoundTripDelayVariableHandler"},
};

// A status read outside a play: a bare context, read again when the first read left no value.
std::int32_t ReadStatus(std::int32_t id, IScriptDataLayer* dataLayer) {
    // The context is new for each call, so nothing carries over between calls, but both attempts
    // share it. There is no wait and no third attempt.
    CFunctionCaller context;
    CMacroValue value;
    GetSonetStatusValue(context, id, dataLayer, value);
    if (!value.IsSet()) {
        GetSonetStatusValue(context, id, dataLayer, value);
    }
    // Narrowing keeps the low 32 bits: a 64-bit value of 4294967297 comes back as 1.
    return static_cast<std::int32_t>(value.GetInt64());
}

} // namespace script_dictionary

std::span<const HandlerBinding> StatementHandlerBindings() {
    // Built once, on the first call, and not changed afterwards, so the returned span stays valid
    // for later callers. C++ guards this initialization against concurrent first calls.
    static const std::vector<HandlerBinding> all = [] {
        std::vector<HandlerBinding> bindings(std::begin(script_dictionary::kBindings),
                                             std::end(script_dictionary::kBindings));
        // The family rows go behind the rows of the fixed table, so the list order is table first,
        // families second.
        const auto families = FamilyHandlerBindings();
        bindings.insert(bindings.end(), families.begin(), families.end());
        return bindings;
    }();
    return all;
}

std::shared_ptr<const CVariableDictionary> BuildScriptDictionary(int language) {
    // Nothing is cached: each call makes a new dictionary, shared and read-only for its holders.
    return std::make_shared<const CVariableDictionary>(language, DictionaryRegistrationSteps(),
                                                       StatementHandlerBindings());
}

void InstallScriptDictionaryBuilder() {
    // Only function pointers are passed on, so a dictionary takes its language from the argument
    // of the later call.
    SetDictionaryBuilder(BuildScriptDictionary);
    SetStatusValueReader(script_dictionary::ReadStatus);
}
