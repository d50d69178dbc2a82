#include "src/variables/handlers/UpdateDataScriptLayer.h"

std::int32_t UpdateDataScriptLayer::GetLoggerState(int) {
    return -1;
}

bool UpdateDataScriptLayer::SaveReport(const ScriptReportRequest&) {
    return false;
}

bool UpdateDataScriptLayer::PrintReport(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return false;
}
