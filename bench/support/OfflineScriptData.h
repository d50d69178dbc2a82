#pragma once
// The script data layer of a macro benchmark: no unit, no logger, no report writer, no printer,
// so a played line measures the engine alone.

#include "src/variables/core/ScriptDataLayer.h"

#include <cstdint>

namespace bench_support {

class OfflineScriptData final : public IScriptDataLayer {
public:
    bool IsLive() const override { return true; }
    std::int32_t GetLoggerState(int) override { return -1; }
    bool HasReportWriter() const override { return false; }
    bool SaveReport(const ScriptReportRequest&) override { return false; }
    bool HasPrinter() const override { return false; }
    bool PrintReport(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return false;
    }
};

} // namespace bench_support
