#pragma once
// The report writer as the data layer sees it. The writer lives in the report services above
// this layer; the data layer owns the one writer and creates it through a factory that the
// program (and a test) installs at start-up.

#include "platform/base/Types.h"
#include "src/core/RkString.h"

#include <cstdint>
#include <memory>
#include <string>

class CUpdateDataStruct;

// Which report a request writes; any other value writes nothing.
enum class ReportKind : std::int32_t {
    Logger = 1,
    Setting = 2,
    Stat = 3,
    SmartModeAlarmScan = 4,
};

struct ReportRequest {
    // 1 (Test 1) or 2 (Test 2); only the low byte is read.
    DWORD test = 1;
    // 1 keeps what the file holds; any other value empties it first (SaveReport only).
    BYTE append = 0;
    ReportKind kind = ReportKind::Logger;
    // Logger entries [first, last); a last of -1 means the same as first.
    std::int32_t first = 0;
    std::int32_t last = 0;
    // Full path of the report file, as the caller gives it.
    RkString path;
};

class IReportWriter {
public:
    virtual ~IReportWriter() = default;
    // Writes one report; false when the report file could not be opened or written.
    virtual bool SaveReport(ReportRequest request) = 0;
    // Why the last report's file could not be written, in words; empty when unknown.
    virtual std::string FailureReason() const { return {}; }
    // The Smart Mode report's wording (2 SDH, any other value SONET) and path numbering (true:
    // high-order paths in one sequence), as the Smart Mode page shows them.
    virtual void SetSmartModeWording(WORD wording) = 0;
    virtual void SetSmartModePathNumbering(bool sequential) = 0;
    // The timeslot display option of titles and labels: 0 one sequence of channel numbers
    // (Sequential), 1 by group and member (Group).
    virtual BYTE ChannelNumbering() const { return 0; }
    virtual void SetChannelNumbering(BYTE numbering) { (void)numbering; }
};

// Makes the writer of a data layer; null leaves the data layer without one.
using ReportWriterFactory = std::unique_ptr<IReportWriter> (*)(CUpdateDataStruct& data);

// One factory for the process; a data layer calls it when it writes its host defaults.
void SetReportWriterFactory(ReportWriterFactory factory);
ReportWriterFactory GetReportWriterFactory();

// The timeslot display option of a data layer's writer; 0 without a data layer or writer.
BYTE ChannelNumberingOf(const CUpdateDataStruct* data);
