/*
 * Carries out script lines that write comments, wait, jump, show boxes, change variables and make
 * report snapshots. Each handler first stores the line in the context, and all but the comment
 * handler then split it into a name and a value. Where one handler serves several statements, the
 * entry's slot number picks the action. Variables are changed by finding a value, altering the
 * local copy, setting it back under the found name and then announcing the change. Snapshots turn
 * the slot into a scope, and the scope into a list of reports for the data layer.
 */
#include "src/variables/handlers/StatementHandlers.h"

#include "platform/base/Clock.h"
#include "src/core/Trace.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/HandlerFrame.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/ScriptPlayerContext.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/handlers/StatementSupport.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace statement_handlers {

using namespace statement_support;

// The slots form four adjoining blocks of nine: 4671 to 4679 print, 4680 to 4688 write a new file
// with a time in its name, 4689 to 4697 a new file, 4698 to 4706 an existing one. The offset
// within a block is the scope, so the blocks must keep their size and order.
constexpr std::int32_t kPrintOutFirst = 4671;
constexpr std::int32_t kNewFileWithTimeFirst = 4680;
constexpr std::int32_t kNewFileFirst = 4689;
constexpr std::int32_t kOldFileFirst = 4698;
constexpr std::int32_t kOldFileLast = 4706;

// One report of a snapshot: connection and kind (1 logger, 2 settings, 3 statistics).
struct Report {
    std::int32_t connection;
    std::int32_t kind;
};

// The reports of each of the nine scopes, in the order they are printed or written.
std::vector<Report> ReportsOfScope(int scope) {
    // The full set for a connection runs logger, statistics, settings, which is not the numeric
    // order of the kinds. Scope 0 therefore yields kinds 1, 3, 2 for connection 1 and then the
    // same for connection 2.
    const auto connection = [](std::int32_t c) {
        return std::vector<Report>{{c, 1}, {c, 3}, {c, 2}};
    };
    switch (scope) {
    case 0: {
        auto all = connection(1);
        const auto second = connection(2);
        all.insert(all.end(), second.begin(), second.end());
        return all;
    }
    case 1:
        return connection(1);
    case 2:
        return {{1, 1}};
    case 3:
        return {{1, 2}};
    case 4:
        return {{1, 3}};
    case 5:
        return connection(2);
    case 6:
        return {{2, 1}};
    case 7:
        return {{2, 2}};
    case 8:
        return {{2, 3}};
    default:
        // An unknown scope gives an empty list, so a loop over it does nothing.
        return {};
    }
}

std::int32_t LastIndex(CFunctionCaller& context, const Report& report) {
    // Only logger reports have a range to bound. GetLoggerState counts connections from 0, so
    // connection 1 asks for 0.
    return report.kind == 1 ? context.m_pUpdateStructData->GetLoggerState(report.connection - 1)
                            : 0;
}

// Creates a report file that does not exist yet readable by its owner only.
void CreatePrivate(const std::string& path) {
    // O_EXCL makes the open fail when the name already exists, which leaves that file and its mode
    // alone. The failure is not reported here; whether the statement succeeds is decided by the
    // later save.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace statement_handlers

std::uint8_t CommentStatementHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry&) {
    context.m_strLine = line;
    // Echo only affects what is shown; the line answers 1 either way.
    if (context.m_bEcho != 0) {
        context.Show(line);
    }
    return 1;
}

std::uint8_t DelayStatementHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry&) {
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing)) {
        return 0;
    }
    context.SplitLine();
    const std::int32_t ms = ParseInt32Prefix(context.m_strValue);
    // Checked before the cast below, where -1 would become a wait of 18446744073709551615 ms. The
    // refused line answers 1 here instead of passing on what Refuse returns.
    if (ms < 0) {
        statement_support::Refuse(context);
        return 1;
    }
    handler_frame::WaitOnPlayThread(context, static_cast<std::uint64_t>(ms));
    return statement_support::Confirm(context);
}

std::uint8_t SnapShotPrintOutStatementHandler(CFunctionCaller& context, const std::string& line,
                                              const CVariableEntry& entry) {
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing)) {
        return 0;
    }
    context.SplitLine();
    // Slot 4675 gives scope 4, the statistics of connection 1.
    const int scope = entry.GetSlot() - statement_handlers::kPrintOutFirst;
    if (!context.m_pUpdateStructData->HasPrinter() || scope < 0 || scope > 8) {
        return statement_support::Refuse(context);
    }
    for (const auto& report : statement_handlers::ReportsOfScope(scope)) {
        context.m_pUpdateStructData->PrintReport(report.connection, report.kind, 0,
                                                 statement_handlers::LastIndex(context, report));
    }
    return statement_support::Confirm(context);
}

std::uint8_t SnapShotStatementHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry) {
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing)) {
        return 0;
    }
    context.SplitLine();
    const std::int32_t slot = entry.GetSlot();
    // Slots of the print block lie below this range and are refused here.
    if (slot < statement_handlers::kNewFileWithTimeFirst ||
        slot > statement_handlers::kOldFileLast ||
        !context.m_pUpdateStructData->HasReportWriter()) {
        return statement_support::Refuse(context);
    }
    std::string file = context.m_strValue;
    // A value with "@" is replaced by the text of the variable it names. When none is found, the
    // value itself stays the file name.
    if (file.find('@') != std::string::npos) {
        std::string name;
        CMacroValue value;
        if (statement_support::FindVariable(context, file, name, value)) {
            file = value.GetText();
        }
    }
    // The search resumes at the start of the inserted folder, which contains no "..\" itself, so
    // the loop ends. For example, "..\a.txt" becomes "c:\rudivuv\data\a.txt".
    for (std::size_t at = file.find("..\\"); at != std::string::npos; at = file.find("..\\", at)) {
        file.replace(at, 3, "c:\\rudivuv\\data\\");
    }
    // The time goes before the extension: "run.txt" becomes "run_", the stamp, "_", the
    // milliseconds and ".txt". The milliseconds are not padded, so 7 is written as "_7".
    if (slot < statement_handlers::kNewFileFirst) {
        int milliseconds = 0;
        std::string stamp = statement_support::DateTimeStamp(context, &milliseconds);
        stamp += "_" + std::to_string(milliseconds);
        const std::size_t dot = file.rfind('.');
        file = dot == std::string::npos ? file + "_" + stamp
                                        : file.substr(0, dot) + "_" + stamp + file.substr(dot);
    }
    // The context keeps the name as the script sees it, with folder and time filled in; the mapped
    // path is used only for the file itself.
    context.m_strValue = file;
    const std::string path = statement_support::MapFileName(context, file);
    // Refusing an empty path here comes before anything is created on disk.
    if (path.empty()) {
        return statement_support::Refuse(context);
    }
    // This has to precede the first save, so that a new file already has its owner-only mode when
    // the report is written.
    statement_handlers::CreatePrivate(path);
    // Only the existing-file block appends from its first report on.
    std::uint8_t append = slot >= statement_handlers::kOldFileFirst ? 1 : 0;
    // The remainder drops the block and leaves the scope: slot 4691 is 11 past the first, and 11 %
    // 9 is 2, the logger of connection 1.
    const int scope = (slot - statement_handlers::kNewFileWithTimeFirst) % 9;
    for (const auto& report : statement_handlers::ReportsOfScope(scope)) {
        ScriptReportRequest request;
        request.connection = report.connection;
        request.append = append;
        request.kind = report.kind;
        request.firstIndex = 0;
        request.lastIndex = statement_handlers::LastIndex(context, report);
        request.path = path;
        // A report that could not be saved (its file, or a read of the unit, failed) is told,
        // not confirmed: the script's author would take the file for the unit's results.
        if (!context.m_pUpdateStructData->SaveReport(request)) {
            // The first failure ends the statement. Later reports are not tried, and those saved
            // before it are not removed.
            const std::string reason = context.m_pUpdateStructData->ReportFailureReason();
            context.ShowFailure("The report file " + path + " could not be saved" +
                                (reason.empty() ? std::string() : ": " + reason) + ".");
            return 0;
        }
        // Further reports of the same statement go after the first in the same file.
        append = 1;
    }
    return statement_support::Confirm(context);
}

std::uint8_t VariableDefineStatementHandler(CFunctionCaller& context, const std::string& line,
                                            const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    switch (entry.GetSlot()) {
    case 5093:
    case 5094: {
        std::string name;
        CMacroValue value;
        // Assignment works on a variable that can already be found; an unknown name is refused,
        // not created. The lookup also fills in the name under which the value is set back.
        if (!statement_support::FindVariable(context, context.m_strName, name, value)) {
            return statement_support::Refuse(context);
        }
        // A "$" anywhere in the value selects the copy; otherwise the text itself is converted.
        if (context.m_strValue.find('$') == std::string::npos) {
            value.SetFromText(context.m_strValue, MVK_INT64);
        } else {
            // "$" copies the variable the value names; one that does not exist leaves it unset.
            std::string other;
            CMacroValue copied;
            if (!statement_support::FindVariable(context, context.m_strValue, other, copied)) {
                copied = CMacroValue();
            }
            value = copied;
        }
        context.m_pStringToStringDictionary->Set(name, value);
        statement_support::PostVariableChanged(context);
        return statement_support::Confirm(context);
    }
    // These slots are confirmed without changing a variable here.
    case 5107:
    case 5130:
    case 5131:
        return statement_support::Confirm(context);
    default:
        return statement_support::Refuse(context);
    }
}

std::uint8_t VariableStepStatementHandler(CFunctionCaller& context, const std::string& line,
                                          const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    std::string name;
    CMacroValue value;
    // The variable is looked up from the whole line, unlike an assignment, which uses the split
    // name.
    if (!statement_support::FindVariable(context, line, name, value)) {
        return statement_support::Refuse(context);
    }
    const std::int64_t amount = ParseInt64Prefix(context.m_strValue);
    // An amount of zero or less leaves the variable as it is, yet the change is still announced
    // and the line confirmed.
    if (amount > 0) {
        // Steps wrap around, as the 64-bit register does.
        const auto current = static_cast<std::uint64_t>(value.GetInt64());
        // The sum is done unsigned because signed overflow is undefined in C++. Stepping
        // 9223372036854775807 up by 1 gives -9223372036854775808.
        const auto step = static_cast<std::uint64_t>(amount);
        if (entry.GetSlot() == 5103) {
            value.SetInt64(static_cast<std::int64_t>(current + step));
        } else if (entry.GetSlot() == 5104) {
            value.SetInt64(static_cast<std::int64_t>(current - step));
        } else {
            return statement_support::Refuse(context);
        }
        context.m_pStringToStringDictionary->Set(name, value);
    }
    statement_support::PostVariableChanged(context);
    return statement_support::Confirm(context);
}

std::uint8_t JumpStatementHandler(CFunctionCaller& context, const std::string& line,
                                  const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    // Without a player there is no position to move, so the line answers 1 and the play simply
    // goes on.
    if (entry.GetSlot() != 5112 || context.m_pPlayer == nullptr) {
        return 1;
    }
    IScriptPlayer& player = *context.m_pPlayer;
    // The lookup must succeed before the current label record is read below.
    if (!player.FindLabelRecord()) {
        // An earlier goto of a label that a later goto took over.
        TraceMsg("Script goto without its label record: %s", line.c_str());
        return 1;
    }
    if (player.CurrentLabelRecord().end < 0) {
        // The label never comes: the play goes on after the goto.
        return statement_support::Refuse(context);
    }
    // The recorded end of the label becomes the play position, and the same position is posted as
    // progress.
    player.SetPosition(player.CurrentLabelRecord().end);
    player.PostProgress(player.CurrentLabelRecord().end);
    return 1;
}

std::uint8_t MsgBoxStatementHandler(CFunctionCaller& context, const std::string& line,
                                    const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    std::string text;
    // Slot 5126 shows the value as written; slot 5127 treats it as the name of a variable and
    // shows name and content.
    if (entry.GetSlot() == 5126) {
        text = context.m_strValue;
    } else if (entry.GetSlot() == 5127) {
        std::string name;
        CMacroValue value;
        const bool found =
            statement_support::FindVariable(context, context.m_strValue, name, value);
        // Without "@" in the line the value is shown through Format, whether or not the lookup
        // succeeded. With "@" the variable's plain text is shown, or the raw value when nothing
        // was found.
        if (line.find('@') == std::string::npos) {
            text = name + ": " + value.Format();
        } else {
            text = found ? name + ": " + value.GetText() : context.m_strValue;
        }
    } else {
        return statement_support::Refuse(context);
    }
    // Stored before the replacement, so the context keeps each "~" and only the shown copy gets
    // line breaks.
    context.m_strValue = text;
    std::replace(text.begin(), text.end(), '~', '\n');
    // The box waits for its OK whatever a stop says.
    context.Show(text);
    return 1;
}

std::uint8_t EnvironmentVariableStatementHandler(CFunctionCaller& context, const std::string& line,
                                                 const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    // The word replaces the entire value, not just itself: "my timestamp" loses its "my". This
    // runs before the slot is examined, so it applies to all three statements below.
    if (context.m_strValue.find("timestamp") != std::string::npos) {
        context.m_strValue = statement_support::DateTimeStamp(context, nullptr) + "_";
    }
    std::string name;
    CMacroValue value;
    switch (entry.GetSlot()) {
    case 5132:
        if (!statement_support::FindVariable(context, line, name, value)) {
            return statement_support::Refuse(context);
        }
        value.SetText(context.m_strValue);
        context.m_pStringToStringDictionary->Set(name, value);
        statement_support::PostVariableChanged(context);
        return statement_support::Confirm(context);
    case 5133: {
        // Slot 5133 appends where 5132 overwrites, and finds its target by the split name instead
        // of the whole line.
        if (!statement_support::FindVariable(context, context.m_strName, name, value)) {
            return statement_support::Refuse(context);
        }
        std::string other;
        CMacroValue added;
        // The value is first tried as a variable name in brackets. With "run" stored and the value
        // 7, the text of "[7]" is appended if that variable exists; otherwise the result is
        // "run7".
        const std::string text =
            value.GetText() +
            (statement_support::FindVariable(context, "[" + context.m_strValue + "]", other, added)
                 ? added.GetText()
                 : context.m_strValue);
        // An empty result is neither stored nor announced, but the line is still confirmed.
        if (!text.empty()) {
            value.SetText(text);
            context.m_pStringToStringDictionary->Set(name, value);
            statement_support::PostVariableChanged(context);
        }
        return statement_support::Confirm(context);
    }
    case 5134:
        // Stored in the same bracketed form that the append above looks up. The list is not
        // searched first, so repeating a name adds it again.
        context.m_EnvironmentVariables.push_back("[" + context.m_strValue + "]");
        return statement_support::Confirm(context);
    default:
        return statement_support::Refuse(context);
    }
}
