// The data layer's report writer: made once through the installed factory, owned here.

#include "src/data/CUpdateDataStruct.h"

#include "src/data/ReportWriterHook.h"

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

void CUpdateDataStruct::CreateReportWriter() {
    std::lock_guard<std::mutex> guard(m_reportWriterLock);
    // Made once: pages keep the pointer and the display settings written into it, so a new
    // opening of the connection keeps the same writer.
    if (m_reportWriter) {
        return;
    }
    if (const ReportWriterFactory factory = GetReportWriterFactory(); factory != nullptr) {
        m_reportWriter = factory(*this);
    }
}

IReportWriter* CUpdateDataStruct::GetReportWriter() const {
    std::lock_guard<std::mutex> guard(m_reportWriterLock);
    return m_reportWriter.get();
}

BYTE CUpdateDataStruct::SaveReport(ReportRequest request) {
    IReportWriter* writer = GetReportWriter();
    if (writer == nullptr) {
        return 0;
    }
    return writer->SaveReport(std::move(request)) ? 1 : 0;
}
