#pragma once
// The report print device on Qt's print support: the host's default print queue (CUPS), or one
// PDF file per document in a folder ("Report-<yyyyMMdd-HHmmss>-<n>.pdf", never replacing a file,
// mode 0600). The queue prints on its printer's paper, a PDF on the locale's (Letter where the
// locale measures in inches the US way, else A4), without margins, at 300 dpi; the font is
// "Courier New" through the window's substitution table, else the system's fixed font.

#include "platform/base/ReportPrintDevice.h"

#include <memory>
#include <string>

namespace ui {

enum class PrintTarget : BYTE {
    // The host's default queue when it has one, else PDF.
    Automatic = 0,
    Queue = 1,
    Pdf = 2,
};

struct ReportPrinterSettings {
    PrintTarget target = PrintTarget::Automatic;
    // The folder of the PDF files; empty: no PDF printer.
    std::string pdfFolder;
};

std::unique_ptr<IReportPrintDevice> MakeReportPrinter(const ReportPrinterSettings& settings);

// The name of the host's default print queue, empty when it has none.
std::string DefaultPrintQueue();

} // namespace ui
