#include "src/reports/LoggerToPrinter.h"

#include "platform/base/CodePage.h"
#include "platform/base/Paths.h"
#include "platform/base/Utf8.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace logger_to_printer {

// The page is taken as 11 inches; the font is 11/73 of an inch high.
constexpr int kPageInches = 11;
constexpr int kFontDivisor = 73;
// Lines of the page outside the body: two above it, the footer's four below.
constexpr int kPageMargins = 4;
constexpr int kBodyMargins = 4;
constexpr int kFirstLine = 2;

// A text of the unit's profile (its code page) as the report writes it: UTF-8, as all of it.
RkString ProfileText(const char* field, std::size_t width) {
    return RkString(platform::Cp1252ToUtf8(
        report_sections::Printable(std::string(field, strnlen(field, width)))));
}

// A new empty file of this print's own in the Temp folder (mode 0600); empty when none can be
// made.
std::string MakeTemporaryFile() {
    std::string folder;
    if (platform::GetFolder(platform::Folder::Temp, folder) != 0) {
        return {};
    }
    std::string pattern = folder + "/report-XXXXXX.tmp";
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
        return {};
    }
    close(fd);
    return pattern;
}

} // namespace logger_to_printer

CLoggerToPrinter::CLoggerToPrinter(CUpdateDataStruct* data)
    : m_pData(data), m_device(MakeReportPrintDevice()) {
    ReadProfileTexts();
    // The measures are taken whether the printer is online or not.
    SetupPrinter();
}

CLoggerToPrinter::~CLoggerToPrinter() = default;

BYTE CLoggerToPrinter::SetupPrinter() {
    using namespace logger_to_printer;
    m_bPrinterFound = false;
    if (m_device == nullptr || !m_device->IsFound()) {
        return 0;
    }
    int height = 0;
    int leading = 0;
    const int dpi = m_device->LogPixelsY();
    m_device->SelectFont(dpi * kPageInches / kFontDivisor, height, leading);
    m_nLineHeight = (height + leading) * 4 / 3;
    if (m_nLineHeight <= 0) {
        return 0;
    }
    m_nLinesPerPage = dpi * kPageInches / m_nLineHeight - kPageMargins;
    m_nBodyLinesPerPage = m_nLinesPerPage - kBodyMargins;
    // A page too small for one body line cannot take the report.
    if (m_nBodyLinesPerPage < 1) {
        return 0;
    }
    m_nPrintableWidth = m_device->HorzRes();
    m_nLeftMargin = (m_nPrintableWidth - m_device->TextWidth(kRuler)) / 4;
    m_bPrinterFound = true;
    return m_device->IsOnline() ? 1 : 0;
}

void CLoggerToPrinter::ReadProfileTexts() {
    if (m_pData == nullptr) {
        return;
    }
    PROFILE_INFO profile{};
    m_pData->GetProfileInfo(profile, 0);
    static_assert(sizeof profile == std::tuple_size_v<decltype(m_profile)>);
    std::memcpy(m_profile.data(), &profile, sizeof profile);
    m_strUnitLocation =
        logger_to_printer::ProfileText(profile.profileText4, sizeof profile.profileText4);
    m_strUserField =
        logger_to_printer::ProfileText(profile.profileText6, sizeof profile.profileText6);
}

PrintResult CLoggerToPrinter::PrintReport(DWORD test, ReportKind kind, std::int32_t first,
                                          std::int32_t last, int page) {
    if (!m_bPrinterFound) {
        return PrintResult::NoPrinter;
    }
    SaveReportToFile* writer = m_pData != nullptr ? GetSaveReportToFile(*m_pData) : nullptr;
    // A file of this print's own: the GUI and the script thread may print at the same time.
    m_strTempFile = logger_to_printer::MakeTemporaryFile();
    if (writer == nullptr || m_strTempFile.empty()) {
        TraceMsg("report printing: no report writer or no temporary file");
        return PrintResult::WriteFailed;
    }
    ReportRequest request;
    request.test = test;
    request.append = 0;
    request.kind = kind;
    request.first = first;
    request.last = last;
    request.path = m_strTempFile.c_str();
    PrintResult result = PrintResult::WriteFailed;
    if (writer->WriteReport(request, 1)) {
        result = PrintTextFile(m_strTempFile, page);
    }
    std::remove(m_strTempFile.c_str());
    return result;
}

std::vector<std::string> CLoggerToPrinter::PrintLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = content.find('\n', start);
        std::string line = content.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A longer line continues as the next line, after its first 85 characters.
        // Characters are counted, not bytes: a character of several bytes takes one column and
        // is never split.
        std::size_t at = 0;
        do {
            const std::size_t limit = platform::Utf8CharactersEnd(line, at, kLineChunk);
            lines.push_back(line.substr(at, limit - at));
            at = limit;
        } while (at < line.size());
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

int CLoggerToPrinter::PageCount(int lines, int bodyLines) {
    if (bodyLines <= 0) {
        return 0;
    }
    return lines / bodyLines + 1 - (lines % bodyLines == 0 ? 1 : 0);
}

PrintResult CLoggerToPrinter::PrintTextFile(const std::string& path, int page) {
    using namespace logger_to_printer;
    if (!m_bPrinterFound) {
        return PrintResult::NoPrinter;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return PrintResult::WriteFailed;
    }
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = PrintLines(content);
    m_nPrintPage = page;
    m_nTotalPages = PageCount(static_cast<int>(lines.size()), m_nBodyLinesPerPage);
    m_nCurrentPage = 1;
    int onPage = 0;
    int pen = 0;
    // Each printed page is a print document of its own: one refused page fails the print.
    bool failed = false;
    m_outputPaths.clear();
    const auto endPage = [this, &failed] {
        m_device->EndPage();
        if (m_device->EndDocument() != PrintStatus::Printed) {
            failed = true;
            return;
        }
        // The operator is told where the whole report went, not only its last page.
        std::string output = m_device->OutputPath();
        if (!output.empty()) {
            m_outputPaths.push_back(std::move(output));
        }
    };
    for (const std::string& line : lines) {
        if (onPage == 0) {
            StartDocument();
            m_device->StartPage();
            pen = kFirstLine * m_nLineHeight;
        }
        m_device->TextOut(m_nLeftMargin, pen, line);
        pen += m_nLineHeight;
        if (++onPage == m_nBodyLinesPerPage) {
            PrintFooter(m_nCurrentPage, m_nTotalPages);
            endPage();
            ++m_nCurrentPage;
            onPage = 0;
        }
    }
    if (onPage != 0) {
        // The last page's own number stands for both numbers.
        PrintFooter(m_nCurrentPage, m_nCurrentPage);
        endPage();
    }
    return failed ? PrintResult::Failed : PrintResult::Printed;
}

void CLoggerToPrinter::CenterLine(std::string& text, int width) {
    const int spare = width - static_cast<int>(text.size());
    if (spare <= 0) {
        return;
    }
    const int after = spare / 2;
    const int before = spare - after;
    text = std::string(static_cast<std::size_t>(before), ' ') + text +
           std::string(static_cast<std::size_t>(after), ' ');
}

void CLoggerToPrinter::PrintFooter(int page, int total) {
    if (m_device == nullptr) {
        return;
    }
    char text[48] = {};
    if (m_nPrintPage != 0) {
        std::snprintf(text, sizeof text, "Page %d", m_nPrintPage);
    } else {
        std::snprintf(text, sizeof text, "Page %d/%d", page, total);
    }
    std::string footer(text);
    CenterLine(footer, kFooterWidth);
    m_device->TextOut(m_nLeftMargin,
                      (m_nBodyLinesPerPage + logger_to_printer::kBodyMargins) * m_nLineHeight,
                      footer);
}

void CLoggerToPrinter::StartDocument() {
    if (m_device == nullptr) {
        return;
    }
    m_device->StartDocument(kDocumentName);
}

std::string CLoggerToPrinter::OutputPath() const {
    return m_device != nullptr ? m_device->OutputPath() : std::string();
}
