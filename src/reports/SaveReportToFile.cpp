#include "src/reports/SaveReportToFile.h"

#include "platform/base/CodePage.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/ReportSectionSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace save_report_to_file {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

constexpr std::int32_t kLastIsFirst = -1;
constexpr int kLabelWidth = 26;
constexpr int kColumnWidth = 16;
constexpr double kNoRateColumn = -3.0;
constexpr double kRateNotApplicable = -1.0;

// A text of the unit's profile (its code page) as the report writes it: UTF-8, as all of it.
RkString ProfileText(const char* field, std::size_t width) {
    return RkString(platform::Cp1252ToUtf8(
        report_sections::Printable(std::string(field, strnlen(field, width)))));
}

RkString Centered(const RkString& text) {
    RkString column(text);
    SaveReportToFile::CenterText(column, kColumnWidth);
    return column;
}

RkString LabelColumn(const RkString& label) {
    RkString line;
    line.Format("       %s", label.c_str() != nullptr ? label.c_str() : "");
    SaveReportToFile::PadRight(line, kLabelWidth);
    return line;
}

RkString SignedOrOverflow(DWORD value) {
    RkString text;
    const auto signedValue = static_cast<std::int32_t>(value);
    if (signedValue < 0) {
        text = "Overflow";
    } else {
        text.Format("%d", signedValue);
    }
    return text;
}

// The logger, setting and signal test reports index per-test fields with the test: a request of
// one of them for a test other than 1 and 2 is refused before anything is written.
bool RefusedTest(const ReportRequest& request) {
    const bool perTest = request.kind == ReportKind::Logger ||
                         request.kind == ReportKind::Setting || request.kind == ReportKind::Stat;
    const DWORD test = request.test & 0xFF;
    if (perTest && test != 1 && test != 2) {
        TraceMsg("report: request of kind %d for test %u refused", static_cast<int>(request.kind),
                 static_cast<unsigned>(test));
        return true;
    }
    return false;
}

} // namespace save_report_to_file

SaveReportToFile::SaveReportToFile(CUpdateDataStruct* data) : m_pData(data) {
    if (m_pData != nullptr) {
        m_pathList = std::make_unique<SMLinkedList>(*m_pData);
        m_pathList->AddHopListener(&SaveReportToFile::WriteHighOrderPathInfo, this);
        m_pathList->AddLopListener(&SaveReportToFile::WriteLowOrderPathInfo, this);
    }
}

SaveReportToFile::~SaveReportToFile() {
    if (m_pathList) {
        m_pathList->RemoveHopListener(&SaveReportToFile::WriteHighOrderPathInfo, this);
        m_pathList->RemoveLopListener(&SaveReportToFile::WriteLowOrderPathInfo, this);
    }
}

bool SaveReportToFile::SaveReport(ReportRequest request) {
    // The file is replaced (or, with the append byte, extended) only when the whole report was
    // written; until then it keeps what it held.
    const bool replace = request.append != 1;
    return Write(std::move(request), replace);
}

bool SaveReportToFile::WriteReport(ReportRequest request, BYTE) {
    return Write(std::move(request), false);
}

bool SaveReportToFile::Write(ReportRequest request, bool replace) {
    std::lock_guard<std::recursive_mutex> guard(m_requestLock);
    m_bWriteFailed = false;
    m_bReadFailed = false;
    m_readFailure.clear();
    m_lastWrite = platform::FileWriteResult{true, 0, {}};
    m_bStartedOnline = m_pData != nullptr && m_pData->IsConnected();
    StoreRange(request);
    if (save_report_to_file::RefusedTest(request)) {
        // Like every request it names the report path, but it writes nothing.
        m_strReportPath = request.path;
        return false;
    }
    RefreshProfile();
    if (m_pData != nullptr) {
        // The report's times are formatted from the clock record as last read: read once here,
        // not for each time it writes.
        REAL_TIME clock{};
        m_pData->GetRealTime(clock, 0);
    }
    m_reportText.clear();
    m_bSectionWritten = false;
    m_bCollecting = true;
    Dispatch(request);
    m_bCollecting = false;
    // A report that lacks what the unit did not answer is not written: told as printed, it
    // would pass for the unit's results (a failure reported as success).
    if (!m_bWriteFailed && !m_bReadFailed && (replace || m_bSectionWritten)) {
        m_strReportPath = request.path;
        CommitReport(m_reportText, !replace);
    }
    m_reportText.clear();
    return !m_bWriteFailed && !m_bReadFailed;
}

std::string SaveReportToFile::FailureReason() const {
    // The script thread may be writing a report of its own meanwhile.
    std::lock_guard<std::recursive_mutex> guard(m_requestLock);
    if (m_bReadFailed) {
        return m_readFailure;
    }
    return m_lastWrite ? std::string() : m_lastWrite.reason;
}

bool SaveReportToFile::ReadAnswered(BYTE status, const char* what) {
    // A report begun without a unit (the demonstration) asked nothing of one: the offline data
    // layer answers from what it holds, its PM data read with 0 (no request can go), and the
    // report is written as the data layer gives it.
    if (!m_bStartedOnline) {
        return true;
    }
    // No answer came (2), the link was found down while the report was gathered (12), or no
    // request went (0): the report lacks what the unit holds. Any other status is the unit's own
    // answer (a refusal included), which the report writes as it is.
    const bool unanswered =
        status == 0 || status == opstatus::kNoResponse || status == opstatus::kNotConnected;
    if (!unanswered) {
        return true;
    }
    if (!m_bReadFailed) {
        m_bReadFailed = true;
        m_readFailure = std::string("the unit did not answer the ") + what + " read (status " +
                        std::to_string(status) + "), so the report is incomplete";
        TraceMsg("report: %s", m_readFailure.c_str());
    }
    return false;
}

bool SaveReportToFile::CommitReport(const std::string& text, bool keepOld) {
    const std::string path = m_strReportPath.c_str() != nullptr ? m_strReportPath.c_str() : "";
    // Extending the file writes the new report alone after the old bytes, which are never read
    // or rewritten: a report appended many times costs the same each time.
    m_lastWrite =
        keepOld ? platform::AppendFileSafely(path, text) : platform::WriteFileSafely(path, text);
    if (!m_lastWrite) {
        TraceMsg("report: %s", platform::SaveFailedText(path, m_lastWrite).c_str());
        m_bWriteFailed = true;
    }
    return static_cast<bool>(m_lastWrite);
}

void SaveReportToFile::StoreRange(const ReportRequest& request) {
    m_nFirstIndex = static_cast<DWORD>(request.first);
    m_nLastIndex = static_cast<DWORD>(
        request.last == save_report_to_file::kLastIsFirst ? request.first : request.last);
}

void SaveReportToFile::Dispatch(const ReportRequest& request) {
    switch (request.kind) {
    case ReportKind::Logger:
        m_strReportPath = request.path;
        WriteLoggerReport(request.test);
        break;
    case ReportKind::Setting:
        m_strReportPath = request.path;
        WriteSettingReport(static_cast<BYTE>(request.test & 0xFF));
        break;
    case ReportKind::Stat:
        m_strReportPath = request.path;
        WriteSignalTestReport(request.test);
        break;
    case ReportKind::SmartModeAlarmScan:
        m_strReportPath = request.path;
        WriteSmartModeReport();
        break;
    }
}

void SaveReportToFile::RefreshProfile() {
    if (m_pData == nullptr) {
        return;
    }
    PROFILE_INFO profile{};
    m_pData->GetProfileInfo(profile, 0);
    static_assert(sizeof profile == std::tuple_size_v<decltype(m_profile)>);
    std::memcpy(m_profile.data(), &profile, sizeof profile);
    m_strUnitLocation =
        save_report_to_file::ProfileText(profile.profileText4, sizeof profile.profileText4);
    m_strUserField =
        save_report_to_file::ProfileText(profile.profileText6, sizeof profile.profileText6);
}

void SaveReportToFile::CenterText(RkString& text, int width) {
    const int spare = width - text.GetLength();
    if (spare <= 0) {
        return;
    }
    const int after = spare / 2;
    const int before = spare - after;
    RkString centred(' ', before);
    centred += text;
    centred += RkString(' ', after);
    text = centred;
}

void SaveReportToFile::PadRight(RkString& text, int width) {
    const int spare = width - text.GetLength();
    if (spare <= 0) {
        return;
    }
    RkString padded(text.c_str() != nullptr ? text.c_str() : "");
    padded += RkString(' ', spare);
    text = padded;
}

void SaveReportToFile::FormatRate(double rate, RkString& out) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.1E \n\r", rate);
    int units = 0;
    int tenths = 0;
    char sign = '+';
    int magnitude = 0;
    if (std::sscanf(printed, "%d.%dE%c%d", &units, &tenths, &sign, &magnitude) != 4) {
        // Infinity and not-a-number have no digits to lay out: the printed text stands.
        out = std::string(printed, std::strcspn(printed, " "));
        return;
    }
    if (magnitude == 0) {
        out.Format("%1d.%1d E%1d", units, tenths, 0);
    } else if (sign == '-') {
        // The printed exponent's own sign: a negative rate of ten or more keeps its positive
        // exponent, which a test of the rate against 1.0 would turn negative.
        out.Format("%1d.%1d E-%1d", units, tenths, magnitude);
    } else {
        out.Format("%1d.%1d E%1d", units, tenths, magnitude);
    }
}

void SaveReportToFile::WriteLine(std::ostream& stream, const RkString& line) {
    if (line.c_str() != nullptr) {
        stream << line.c_str();
    }
    // Reports end their lines as the printing host expects, whatever this host's own convention.
    stream << "\r\n";
}

void SaveReportToFile::WriteCountLine(std::ostream& stream, const RkString& label, DWORD count,
                                      BYTE notApplicableColumns) {
    RkString line = save_report_to_file::LabelColumn(label);
    RkString value;
    value.Format("%d", static_cast<std::int32_t>(count));
    line += save_report_to_file::Centered(value);
    if (notApplicableColumns == 1) {
        line += save_report_to_file::Centered("n/a");
        line += save_report_to_file::Centered("n/a");
    }
    WriteLine(stream, line);
}

void SaveReportToFile::WriteErrorCountLine(std::ostream& stream, const RkString& label, DWORD first,
                                           DWORD second, double rate) {
    RkString line = save_report_to_file::LabelColumn(label);
    line += save_report_to_file::Centered(save_report_to_file::SignedOrOverflow(first));
    line += save_report_to_file::Centered(save_report_to_file::SignedOrOverflow(second));
    if (rate == save_report_to_file::kRateNotApplicable) {
        line += save_report_to_file::Centered("n/a");
    } else if (rate != save_report_to_file::kNoRateColumn) {
        RkString text;
        FormatRate(rate, text);
        line += save_report_to_file::Centered(text);
    }
    WriteLine(stream, line);
}

SaveReportToFile::SectionStream::Buffer::int_type
SaveReportToFile::SectionStream::Buffer::overflow(int_type c) {
    if (!open) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        held.push_back(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
}

std::streamsize SaveReportToFile::SectionStream::Buffer::xsputn(const char* bytes,
                                                                std::streamsize count) {
    if (!open) {
        return 0;
    }
    held.append(bytes, static_cast<std::size_t>(count));
    return count;
}

int SaveReportToFile::SectionStream::Buffer::sync() {
    return open && writer != nullptr && !writer->FlushSection(held) ? -1 : 0;
}

bool SaveReportToFile::FlushSection(std::string& held) {
    bool written = true;
    if (!held.empty()) {
        if (m_bCollecting) {
            m_reportText += held;
            m_bSectionWritten = true;
        } else {
            written = CommitReport(held, true);
        }
    }
    held.clear();
    return written;
}

bool SaveReportToFile::OpenForAppend(SectionStream& stream) {
    stream.clear();
    stream.m_buffer.held.clear();
    const char* path = m_strReportPath.c_str();
    // Outside a request a section goes straight to the file: its folder must take a file.
    const bool usable =
        path != nullptr && *path != '\0' &&
        (m_bCollecting || ::access(save_report_to_file::FolderOf(path).c_str(), W_OK) == 0);
    if (!usable) {
        stream.m_buffer.open = false;
        m_bWriteFailed = true;
        return false;
    }
    stream.m_buffer.writer = this;
    stream.m_buffer.open = true;
    m_bSectionWritten = m_bSectionWritten || m_bCollecting;
    return true;
}

void SaveReportToFile::CloseSection(SectionStream& stream) {
    if (!stream.m_buffer.open) {
        return;
    }
    if (stream.fail() || !FlushSection(stream.m_buffer.held)) {
        m_bWriteFailed = true;
    }
    stream.m_buffer.open = false;
    stream.m_buffer.writer = nullptr;
    stream.m_buffer.held.clear();
}

SaveReportToFile* GetSaveReportToFile(CUpdateDataStruct& data) {
    return dynamic_cast<SaveReportToFile*>(data.GetReportWriter());
}

std::unique_ptr<IReportWriter> MakeSaveReportToFile(CUpdateDataStruct& data) {
    return std::make_unique<SaveReportToFile>(&data);
}
