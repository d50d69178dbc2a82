#include "src/reports/SaveReportToFile.h"

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/ReportSectionSupport.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace save_report_to_file {

constexpr std::int32_t kLastIsFirst = -1;
constexpr int kLabelWidth = 26;
constexpr int kColumnWidth = 16;
constexpr double kNoRateColumn = -3.0;
constexpr double kRateNotApplicable = -1.0;

RkString ProfileText(const char* field, std::size_t width) {
    return RkString(report_sections::Printable(std::string(field, strnlen(field, width))));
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
    std::lock_guard<std::recursive_mutex> guard(m_requestLock);
    bool emptied = true;
    if (request.append != 1 && !save_report_to_file::RefusedTest(request)) {
        // Opening for output creates the file or empties it.
        std::ofstream stream(request.path.c_str() != nullptr ? request.path.c_str() : "",
                             std::ios::out | std::ios::trunc | std::ios::binary);
        emptied = stream.is_open();
    }
    // The rest of the request is the print path's: the same lock, taken again.
    return WriteReport(std::move(request), 0) && emptied;
}

bool SaveReportToFile::WriteReport(ReportRequest request, BYTE) {
    std::lock_guard<std::recursive_mutex> guard(m_requestLock);
    m_bWriteFailed = false;
    StoreRange(request);
    if (save_report_to_file::RefusedTest(request)) {
        // Like every request it names the report path, but it writes nothing.
        m_strReportPath = request.path;
        return false;
    }
    RefreshProfile();
    Dispatch(request);
    return !m_bWriteFailed;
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

bool SaveReportToFile::OpenForAppend(std::ofstream& stream) {
    stream.open(m_strReportPath.c_str() != nullptr ? m_strReportPath.c_str() : "",
                std::ios::out | std::ios::app | std::ios::binary);
    if (!stream.is_open()) {
        m_bWriteFailed = true;
        return false;
    }
    return true;
}

void SaveReportToFile::CloseSection(std::ofstream& stream) {
    stream.close();
    if (stream.fail()) {
        m_bWriteFailed = true;
    }
}

SaveReportToFile* GetSaveReportToFile(CUpdateDataStruct& data) {
    return dynamic_cast<SaveReportToFile*>(data.GetReportWriter());
}

std::unique_ptr<IReportWriter> MakeSaveReportToFile(CUpdateDataStruct& data) {
    return std::make_unique<SaveReportToFile>(&data);
}
