#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/reports/LoggerToPrinter.h"

std::int32_t UpdateDataScriptLayer::GetLoggerState(int logger) {
    if (m_data == nullptr || logger < 0 || logger > 1) {
        return -1;
    }
    return m_data->GetLoggerState(static_cast<DWORD>(logger));
}

bool UpdateDataScriptLayer::HasReportWriter() const {
    return m_data != nullptr && m_data->GetReportWriter() != nullptr;
}

bool UpdateDataScriptLayer::SaveReport(const ScriptReportRequest& request) {
    if (m_data == nullptr) {
        return false;
    }
    ReportRequest report;
    report.test = static_cast<DWORD>(request.connection);
    report.append = request.append;
    report.kind = static_cast<ReportKind>(request.kind);
    report.first = request.firstIndex;
    report.last = request.lastIndex;
    report.path = request.path;
    return m_data->SaveReport(std::move(report)) == 1;
}

std::string UpdateDataScriptLayer::ReportFailureReason() const {
    const IReportWriter* writer = m_data != nullptr ? m_data->GetReportWriter() : nullptr;
    return writer != nullptr ? writer->FailureReason() : std::string();
}

bool UpdateDataScriptLayer::HasPrinter() const {
    const std::unique_ptr<IReportPrintDevice> device = MakeReportPrintDevice();
    return m_data != nullptr && device != nullptr && device->IsFound();
}

bool UpdateDataScriptLayer::PrintReport(std::int32_t connection, std::int32_t kind,
                                        std::int32_t firstIndex, std::int32_t lastIndex) {
    if (m_data == nullptr) {
        return false;
    }
    CLoggerToPrinter print(m_data);
    return print.PrintReport(static_cast<DWORD>(connection), static_cast<ReportKind>(kind),
                             firstIndex, lastIndex, 0) == PrintResult::Printed;
}
