/*
 * Holds the one report writer behind a mutex: Create makes it, Get lends it out, Save passes a
 * request to it, and Delete or the destructor destroys it.
 */
#include "src/data/UdsReportService.h"

#include "src/data/ReportWriterHook.h"

namespace uds {

ReportService::ReportService(std::function<std::unique_ptr<IReportWriter>()> make)
    : m_make(std::move(make)) {}

ReportService::~ReportService() {
    Delete();
}

void ReportService::Create() {
    std::lock_guard<std::mutex> guard(m_lock);
    // A second call keeps the existing writer, so pointers handed out by Get stay good. If the
    // factory answered null, the next call tries again. The factory runs with the lock held and
    // must not call back into this service.
    if (!m_writer) {
        m_writer = m_make();
    }
}

IReportWriter* ReportService::Get() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_writer.get();
}

BYTE ReportService::Save(ReportRequest request) {
    // Get releases the lock before the report is written, so a long save does not block Create or
    // Get. In return, Delete must not run until the save has ended.
    IReportWriter* writer = Get();
    if (writer == nullptr) {
        return 0;
    }
    return writer->SaveReport(std::move(request)) ? 1 : 0;
}

void ReportService::Delete() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_writer.reset();
}

} // namespace uds
