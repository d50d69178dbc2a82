#pragma once
// The report writer hook: the one writer of a data layer, made once through the installed
// factory and kept across openings (pages keep the pointer and the display settings written into
// it). Owns the writer and its lock.

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <mutex>

class IReportWriter;
struct ReportRequest;

namespace uds {

class ReportService {
public:
    // `make` calls the installed factory (null when none is installed).
    explicit ReportService(std::function<std::unique_ptr<IReportWriter>()> make);
    ~ReportService();
    ReportService(const ReportService&) = delete;
    ReportService& operator=(const ReportService&) = delete;

    void Create();
    IReportWriter* Get() const;
    // 0 when there is no writer or the report could not be written, else 1.
    BYTE Save(ReportRequest request);
    // The writer reads through the data layer: it goes while everything it reads is still there.
    void Delete();

private:
    std::function<std::unique_ptr<IReportWriter>()> m_make;
    mutable std::mutex m_lock; // held while the writer is made
    std::unique_ptr<IReportWriter> m_writer;
};

} // namespace uds
