#pragma once
// What the script engine needs of the data layer: whether it is live, the logger states, the
// report writer and the printer. Family handlers reach the records through `UpdateData`.

#include <cstdint>
#include <string>

class CUpdateDataStruct;

// One report to write: connection 1 or 2; kind 1 logger, 2 setting, 3 statistics.
struct ScriptReportRequest {
    std::int32_t connection = 1;
    std::uint8_t append = 0;
    std::int32_t kind = 1;
    std::int32_t firstIndex = 0;
    std::int32_t lastIndex = 0;
    std::string path;
};

class IScriptDataLayer {
public:
    virtual ~IScriptDataLayer() = default;
    // False once the data layer is gone; handlers then refuse their line.
    virtual bool IsLive() const = 0;
    // The state of event logger 0 or 1, -1 when it is absent.
    virtual std::int32_t GetLoggerState(int logger) = 0;
    virtual bool HasReportWriter() const = 0;
    // Writes one report; unless `append` is 1 the file is emptied first.
    virtual bool SaveReport(const ScriptReportRequest& request) = 0;
    // Why the last report could not be saved (a write or a read of the unit that failed); empty
    // when none is known.
    virtual std::string ReportFailureReason() const { return {}; }
    virtual bool HasPrinter() const = 0;
    virtual bool PrintReport(std::int32_t connection, std::int32_t kind, std::int32_t firstIndex,
                             std::int32_t lastIndex) = 0;
    // The record cache for family handlers; null where the engine runs without one.
    virtual CUpdateDataStruct* UpdateData() { return nullptr; }
};
