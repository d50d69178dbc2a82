#pragma once
// Prints one report on the default printer: the report writer writes the report into a
// temporary text file, which is then printed line by line in a fixed-pitch font, page by page,
// each page with a centred footer. One object serves one print, on the caller's thread.

#include "platform/base/ReportPrintDevice.h"
#include "platform/base/Types.h"
#include "src/core/RkString.h"
#include "src/data/ReportWriterHook.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CUpdateDataStruct;

// What a print came to.
enum class PrintResult : BYTE {
    Printed = 0,
    // No default printer (or none installed on this host): nothing was printed.
    NoPrinter = 1,
    // The report could not be written into the temporary file: nothing was printed.
    WriteFailed = 2,
    // The printer or the PDF file refused the document.
    Failed = 4,
};

class CLoggerToPrinter {
public:
    // The width the footer is centred in, and the longest piece of a line printed as one line.
    static constexpr int kFooterWidth = 84;
    static constexpr std::size_t kLineChunk = 85;
    static constexpr const char* kDocumentName = "Vurn Logger Report";
    static constexpr const char* kRuler =
        "---------1---------2---------3---------4---------5---------6---------7---------8----";

    // Makes the device of the installed factory and measures the page.
    explicit CLoggerToPrinter(CUpdateDataStruct* data);
    virtual ~CLoggerToPrinter();
    CLoggerToPrinter(const CLoggerToPrinter&) = delete;
    CLoggerToPrinter& operator=(const CLoggerToPrinter&) = delete;

    // Writes the report of the test's entries [first, last) into a temporary file of its own
    // and prints it. `page` 0 numbers the pages of this print ("Page n/total"); any other value
    // is printed as that page's number on every page ("Page n").
    PrintResult PrintReport(DWORD test, ReportKind kind, std::int32_t first, std::int32_t last,
                            int page);
    // Prints a text file as PrintReport prints its temporary file.
    PrintResult PrintTextFile(const std::string& path, int page);
    // Finds the default printer and measures the page; 1 when it is online.
    BYTE SetupPrinter();
    // Blanks on both sides up to `width`, the larger half before; a text as wide or wider stays.
    static void CenterLine(std::string& text, int width);
    // The footer of `page`: "Page page/total", or "Page n" with the page number of the print.
    void PrintFooter(int page, int total);
    // Starts the document of the page that begins.
    void StartDocument();
    // Reads the user profile's unit-location and user-field texts.
    void ReadProfileTexts();

    // The lines a text prints as: pieces of at most kLineChunk characters, one per read, the
    // empty read after a final line end included (line ends are CR LF or LF).
    static std::vector<std::string> PrintLines(const std::string& content);
    // Pages of `lines` with `bodyLines` per page, the last one possibly partial.
    static int PageCount(int lines, int bodyLines);

    bool PrinterFound() const { return m_bPrinterFound; }
    int LinesPerPage() const { return m_nLinesPerPage; }
    int BodyLinesPerPage() const { return m_nBodyLinesPerPage; }
    int LineHeight() const { return m_nLineHeight; }
    int LeftMargin() const { return m_nLeftMargin; }
    int PrintableWidth() const { return m_nPrintableWidth; }
    int TotalPages() const { return m_nTotalPages; }
    // The temporary file of the last PrintReport (removed when it returned).
    const std::string& TemporaryFile() const { return m_strTempFile; }
    // The PDF file the last print went to, empty for a print queue.
    std::string OutputPath() const;
    // The PDF files of the last print, one per printed page in page order (none for a queue).
    const std::vector<std::string>& OutputPaths() const { return m_outputPaths; }
    const RkString& UnitLocation() const { return m_strUnitLocation; }
    const RkString& UserField() const { return m_strUserField; }

private:
    CUpdateDataStruct* m_pData;
    std::unique_ptr<IReportPrintDevice> m_device;
    bool m_bPrinterFound = false;
    std::vector<std::string> m_outputPaths;
    int m_nCurrentPage = 0;
    int m_nTotalPages = 0;
    // The page number given by the caller (0: pages numbered by this print).
    int m_nPrintPage = 0;
    int m_nLinesPerPage = 0;
    int m_nBodyLinesPerPage = 0;
    int m_nLineHeight = 0;
    int m_nLeftMargin = 0;
    int m_nPrintableWidth = 0;
    std::string m_strTempFile;
    std::array<BYTE, 486> m_profile{};
    RkString m_strUnitLocation;
    RkString m_strUserField;
};
