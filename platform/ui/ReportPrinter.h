#pragma once
// The report print device on Qt's print support: the host's default print queue (CUPS), or one
// PDF file per document in a folder ("Report-<yyyyMMdd-HHmmss>-<n>.pdf", never replacing a file,
// mode 0600). US Letter without margins, 300 dpi for PDF, "Courier New" when the host has it,
// else the system's fixed font.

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
