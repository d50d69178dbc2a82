#include "src/variables/handlers/StatementSupport.h"

#include "src/core/Trace.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/core/ScriptPlayerContext.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace statement_support {

std::uint8_t Refuse(const CFunctionCaller& context) {
    context.ShowFailure(WrongValueText(WrongValueForm::D, context.m_strName, context.m_strValue));
    return 0;
}

std::uint8_t Confirm(const CFunctionCaller& context) {
    if (context.m_bEcho != 0) {
        context.Show(context.m_strName + "=" + context.m_strValue);
    }
    return 1;
}

void PostVariableChanged(CFunctionCaller& context) {
    if (context.m_pPlayer != nullptr && context.m_pPlayer->HasWindow()) {
        context.m_pPlayer->PostNotice(MACRO_NOTICE_VARIABLE_CHANGED);
    }
}

bool FindVariable(const CFunctionCaller& context, std::string_view text, std::string& name,
                  CMacroValue& value) {
    return context.m_pStringToStringDictionary != nullptr &&
           context.m_pStringToStringDictionary->FindNameInText(text, name) &&
           context.m_pStringToStringDictionary->Get(name, value);
}

std::string WithBlanks(std::string text) {
    for (std::size_t at = text.find("^%^%"); at != std::string::npos; at = text.find("^%^%", at)) {
        text.replace(at, 4, " ");
    }
    return text;
}

namespace wall_clock {

std::chrono::system_clock::time_point Now(const CFunctionCaller& context) {
    return context.m_pEnvironment != nullptr && context.m_pEnvironment->wallClock != nullptr
               ? context.m_pEnvironment->wallClock()
               : std::chrono::system_clock::now();
}

std::tm LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace wall_clock

std::string DateTimeStamp(const CFunctionCaller& context, int* milliseconds) {
    const auto when = wall_clock::Now(context);
    const std::tm local = wall_clock::LocalTime(when);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%02d_%02d_%02d_%02d_%02d_%02d", local.tm_mon + 1,
                  local.tm_mday, local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec);
    if (milliseconds != nullptr) {
        *milliseconds = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() %
            1000);
    }
    return stamp;
}

std::string AscTime(const CFunctionCaller& context) {
    const std::tm local = wall_clock::LocalTime(wall_clock::Now(context));
    char text[64];
    asctime_r(&local, text);
    return text;
}

std::string MapFileName(const CFunctionCaller& context, std::string_view name) {
    const std::string root =
        context.m_pEnvironment != nullptr ? context.m_pEnvironment->dataRoot : std::string();
    const auto mapped = MapIntoDataRoot(root, name);
    if (!mapped) {
        TraceMsg("Script file name refused, outside the data folder: %.*s",
                 static_cast<int>(name.size()), name.data());
        return {};
    }
    return *mapped;
}

} // namespace statement_support
