#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include "src/data/CUpdateDataStruct.h"

std::int32_t UpdateDataScriptLayer::GetLoggerState(int logger) {
    if (m_data == nullptr || logger < 0 || logger > 1) {
        return -1;
    }
    return m_data->GetLoggerState(static_cast<DWORD>(logger));
}

bool UpdateDataScriptLayer::SaveReport(const ScriptReportRequest&) {
    return false;
}

bool UpdateDataScriptLayer::PrintReport(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return false;
}
