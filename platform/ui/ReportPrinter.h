#pragma once
// The report print device on Qt's print support: the host's default print queue (CUPS), or one
// PDF file per print in a folder ("Report-<yyyyMMdd-HHmmss>-<n>.pdf", never replacing a file,
// mode 0600). US Letter without margins, 300 dpi for PDF, "Courier New" when the host has it,
// else the system's fixed font. An interactive print is shown in a preview first.

#include "platform/base/ReportPrintDevice.h"

#include <functional>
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

std::unique_ptr<IReportPrintDevice> MakeReportPrinter(const ReportPrinterSettings& settings,
                                                      PrintPurpose purpose);

// The name of the host's default print queue, empty when it has none.
std::string DefaultPrintQueue();

namespace test {
// Answers the next print preview (first in, first out): true presses Print, false Close. The
// preview is shown, and shot with SUI_SHOTS, before the answer is given.
void AnswerNextPreview(bool print);
int PendingPreviewAnswers();
// Drops answers no preview has taken.
void ClearPreviewAnswers();
} // namespace test

} // namespace ui
