#include "src/variables/handlers/StatementHandlers.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Process.h"
#include "platform/base/SafeFile.h"
#include "src/core/Trace.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/core/ScriptPath.h"
#include "src/variables/core/ScriptPlayerContext.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/handlers/StatementSupport.h"

#include <sys/stat.h>

namespace statement_files {

// Appends `text` to a file inside the data root; a new file is readable by its owner only. Only
// the new bytes are written, after the old ones; a write that fails part-way is cut off again, so
// the file keeps what it held. Nothing is written through a symbolic link.
void AppendToFile(const std::string& path, const std::string& text) {
    const platform::FileWriteResult written = platform::AppendFileSafely(path, text, 0600, false);
    if (!written) {
        TraceMsg("script: %s", platform::SaveFailedText(path, written).c_str());
    }
}

// The file name of the value, or with "@" in the line the text of the variable the value names.
bool NamedFile(const CFunctionCaller& context, const std::string& line, std::string& file) {
    if (line.find('@') == std::string::npos) {
        file = context.m_strValue;
        return true;
    }
    std::string name;
    CMacroValue value;
    if (!statement_support::FindVariable(context, context.m_strValue, name, value)) {
        return false;
    }
    file = value.GetText();
    return true;
}

} // namespace statement_files

std::int32_t RunSubScript(CFunctionCaller& context, bool& played) {
    played = false;
    context.m_strValue = statement_support::WithBlanks(context.m_strValue);
    if (context.m_pPlayer == nullptr || context.m_pSubScripts == nullptr) {
        return 0;
    }
    const std::string resolved =
        ResolveScriptPath(context.m_pPlayer->GetFolder(), context.m_strValue);
    const std::string path = statement_support::MapFileName(context, resolved);
    if (path.empty()) {
        statement_support::Refuse(context);
        return 0;
    }
    CStringToStringDictionary variables;
    if (context.m_pStringToStringDictionary != nullptr) {
        for (const auto& [name, value] : context.m_pStringToStringDictionary->Snapshot()) {
            if (value.GetScope() == 1 || value.GetScope() == 2) {
                variables.Insert(name, value);
            }
        }
    }
    std::int64_t result = 0;
    const auto outcome = context.m_pSubScripts->Run(path, variables, result, context.m_bStop);
    if (outcome == ISubScriptRunner::Outcome::Refused) {
        TraceMsg("Sub-script refused, nested too deep: %s", path.c_str());
        statement_support::Refuse(context);
        return 0;
    }
    // The sub-script's Extern variables go back to the caller once its play has ended, also when
    // it was stopped.
    const auto copyExternsBack = [&] {
        if (context.m_pStringToStringDictionary == nullptr) {
            return;
        }
        for (const auto& [name, value] : variables.Snapshot()) {
            if (value.GetScope() == 2) {
                context.m_pStringToStringDictionary->Insert(name, value);
            }
        }
    };
    if (outcome == ISubScriptRunner::Outcome::Stopped) {
        copyExternsBack();
        played = true;
        // The stopped sub-script's player is given a quarter second before the caller goes on.
        platform::SleepMs(250);
        return 0;
    }
    if (outcome == ISubScriptRunner::Outcome::Failed) {
        TraceMsg("Sub-script failed: %s", path.c_str());
        copyExternsBack();
        return 0;
    }
    played = true;
    copyExternsBack();
    return static_cast<std::int32_t>(result & 0xFFFFFFFF);
}

std::uint8_t ProcedureStatementHandler(CFunctionCaller& context, const std::string& line,
                                       const CVariableEntry&) {
    context.m_strLine = line;
    context.SplitLine();
    bool played = false;
    RunSubScript(context, played);
    return played ? 1 : 0;
}

std::uint8_t FunctionStatementHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    std::string name;
    CMacroValue value;
    if (entry.GetSlot() == 5121) {
        bool played = false;
        const std::int32_t result = RunSubScript(context, played);
        if (statement_support::FindVariable(context, line, name, value)) {
            CMacroValue returned;
            returned.SetInt64(result);
            returned.SetScope(0);
            context.m_pStringToStringDictionary->Set(name, returned);
        }
        if (!played) {
            return 0;
        }
    } else if (entry.GetSlot() == 5122) {
        if (statement_support::FindVariable(context, line, name, value)) {
            context.m_nScriptReturnValue = value.GetInt64();
        }
    }
    return 1;
}

std::uint8_t FileOperationStatementHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    switch (entry.GetSlot()) {
    case 5119: {
        std::string file;
        statement_files::NamedFile(context, line, file);
        if (file.empty()) {
            return 1;
        }
        const std::string path = statement_support::MapFileName(context, file);
        if (path.empty()) {
            return statement_support::Refuse(context);
        }
        struct stat info {};
        // Only a regular file is deleted; a link is never followed.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(path.c_str());
        }
        return 1;
    }
    case 5123: {
        std::string file;
        if (!statement_files::NamedFile(context, line, file)) {
            return 1;
        }
        const std::string path = statement_support::MapFileName(context, file);
        if (path.empty()) {
            return statement_support::Refuse(context);
        }
        context.m_strAppendFile = path;
        return 1;
    }
    case 5124: {
        const std::string value = statement_support::WithBlanks(context.m_strValue);
        if (!context.m_strAppendFile.empty() && !value.empty()) {
            statement_files::AppendToFile(context.m_strAppendFile,
                                          value == "0" ? std::string("\n") : value + "\n");
        }
        return 1;
    }
    case 5125: {
        std::string name;
        CMacroValue value;
        std::string text;
        if (statement_support::FindVariable(context, context.m_strValue, name, value)) {
            text = name + ": " +
                   (line.find('@') != std::string::npos ? value.GetText() : value.Format());
        }
        if (context.m_strAppendFile.empty() || text.empty()) {
            return statement_support::Refuse(context);
        }
        statement_files::AppendToFile(context.m_strAppendFile, text + "\n");
        return 1;
    }
    case 5128:
        if (!context.m_strAppendFile.empty()) {
            statement_files::AppendToFile(context.m_strAppendFile,
                                          statement_support::AscTime(context) + "\n");
        }
        return 1;
    default:
        return 1;
    }
}

std::uint8_t RunTaskStatementHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    context.m_strValue = statement_support::WithBlanks(context.m_strValue);
    const std::int32_t slot = entry.GetSlot();
    if (slot != 5419 && slot != 5420) {
        return statement_support::Refuse(context);
    }
    // Off unless programs were allowed: a script is outside input.
    if (context.m_pEnvironment == nullptr || context.m_pEnvironment->allowedTasks.empty()) {
        TraceMsg("Script program start refused, no program allowed: %s", line.c_str());
        return statement_support::Refuse(context);
    }
    context.m_RunTaskArguments.clear();
    const bool complete = context.SplitArguments(context.m_strValue);
    std::vector<std::string> arguments(context.m_RunTaskArguments.rbegin(),
                                       context.m_RunTaskArguments.rend());
    context.m_RunTaskArguments.clear();
    if (!complete) {
        return statement_support::Refuse(context);
    }
    const std::string program = context.m_strValue;
    std::string commandLine = program;
    for (auto& argument : arguments) {
        if (!argument.empty() && argument.front() == ' ') {
            argument.erase(0, 1);
        }
        commandLine += " " + argument;
    }
    context.m_strValue = commandLine;
    if (!IsAllowedTask(*context.m_pEnvironment, program)) {
        TraceMsg("Script program start refused, not allowed: %s", program.c_str());
        return statement_support::Refuse(context);
    }
    if (slot == 5420) {
        if (platform::StartDetachedProcess(program, arguments) != platform::kErrorSuccess) {
            return statement_support::Refuse(context);
        }
        return statement_support::Confirm(context);
    }
    platform::Process process;
    // An allowed program that does not start is said, not passed over: the script's next steps
    // would read an exit code that no program gave.
    if (process.Start(program, arguments) != platform::kErrorSuccess) {
        return statement_support::Refuse(context);
    }
    int exitCode = 0;
    while (process.Wait(100, exitCode) == platform::kErrorWaitTimeout) {
        if (context.m_bStop) {
            process.Terminate();
            return 1;
        }
    }
    std::string name;
    CMacroValue value;
    if (statement_support::FindVariable(context, line, name, value)) {
        value.SetInt64(static_cast<std::int64_t>(static_cast<std::uint32_t>(exitCode)));
        context.m_pStringToStringDictionary->Set(name, value);
    }
    return statement_support::Confirm(context);
}
