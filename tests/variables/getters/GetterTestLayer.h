#pragma once
// A live script data layer over a data layer object, for the getters' tests.

#include "src/data/CUpdateDataStruct.h"
#include "src/variables/core/ScriptDataLayer.h"

namespace getter_test_layer {

class Layer final : public IScriptDataLayer {
public:
    explicit Layer(CUpdateDataStruct* data) : m_data(data) {}
    bool IsLive() const override { return true; }
    std::int32_t GetLoggerState(int) override { return -1; }
    bool HasReportWriter() const override { return false; }
    bool SaveReport(const ScriptReportRequest&) override { return false; }
    bool HasPrinter() const override { return false; }
    bool PrintReport(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return false;
    }
    CUpdateDataStruct* UpdateData() override { return m_data; }

private:
    CUpdateDataStruct* m_data;
};

} // namespace getter_test_layer
