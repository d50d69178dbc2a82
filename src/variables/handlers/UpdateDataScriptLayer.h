#pragma once
// The script engine's view of the data layer object: live while it exists, the loggers' entry
// totals, the record cache for the family handlers, the data layer's report writer and the
// host's report printer.

#include "src/variables/core/ScriptDataLayer.h"

class CUpdateDataStruct;

class UpdateDataScriptLayer final : public IScriptDataLayer {
public:
    explicit UpdateDataScriptLayer(CUpdateDataStruct* data) : m_data(data) {}

    bool IsLive() const override { return m_data != nullptr; }
    std::int32_t GetLoggerState(int logger) override;
    bool HasReportWriter() const override;
    bool SaveReport(const ScriptReportRequest& request) override;
    std::string ReportFailureReason() const override;
    bool HasPrinter() const override;
    bool PrintReport(std::int32_t connection, std::int32_t kind, std::int32_t firstIndex,
                     std::int32_t lastIndex) override;
    CUpdateDataStruct* UpdateData() override { return m_data; }

private:
    CUpdateDataStruct* m_data;
};
