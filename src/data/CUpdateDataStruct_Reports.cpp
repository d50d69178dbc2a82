// The process's report writer factory; the data layer's writer is the report service's.

#include "src/data/CUpdateDataStruct.h"

#include "src/data/ReportWriterHook.h"
#include "src/data/UdsReportService.h"

#include <atomic>

namespace update_data_struct_reports {

std::atomic<ReportWriterFactory>& Factory() {
    static std::atomic<ReportWriterFactory> factory{nullptr};
    return factory;
}

} // namespace update_data_struct_reports

void SetReportWriterFactory(ReportWriterFactory factory) {
    update_data_struct_reports::Factory().store(factory);
}

ReportWriterFactory GetReportWriterFactory() {
    return update_data_struct_reports::Factory().load();
}

// The one writer of this data layer (null until the host defaults are first written, or
// when no factory is installed).
IReportWriter* CUpdateDataStruct::GetReportWriter() const {
    return m_reports->Get();
}

// 0 when there is no writer or the report could not be written, else 1.
BYTE CUpdateDataStruct::SaveReport(ReportRequest request) {
    return m_reports->Save(std::move(request));
}

BYTE ChannelNumberingOf(const CUpdateDataStruct* data) {
    const IReportWriter* writer = data != nullptr ? data->GetReportWriter() : nullptr;
    return writer != nullptr ? writer->ChannelNumbering() : 0;
}
