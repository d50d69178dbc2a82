#pragma once
// Where reports go on this host: the report folder the pages propose files in, and the print
// device the program installs at start-up (settings `PrintTarget` and `PrintFolder`).

#include "platform/ui/ReportPrinter.h"

#include <string>
#include <vector>

class CComboBox;
class CUpdateDataStruct;
enum class PrintResult : BYTE;

namespace app {

// The data folder's "PrintOut" folder, ending in "/".
std::string ReportFolder();
// The print device's settings as the registry holds them now.
ui::ReportPrinterSettings ReportPrinterSettingsNow();
// Installs the print device factory of the program: each print reads the settings anew.
void InstallReportPrinting();

// The report destinations of the report dialogs (item data 0 new file, 1 current file, 2
// printer); the printer only when the host has one. Item 0 is selected.
void FillReportDestinations(CComboBox& list, bool printerFound);
// Whether the host has a default printer now.
bool ReportPrinterFound(CUpdateDataStruct* data);

// The proposed name "<base><n>" of a report file in `folder`: n from `counter` up to the first
// "<folder><base><n>.prn" that does not exist, one back (when above 0) for destination 1, the
// file to append to. The counter keeps n.
std::string ProposeReportFileName(const std::string& folder, const std::string& base, int& counter,
                                  int destination);

// What the operator is told after an interactive print (empty: nothing), and its style;
// `outputPaths` are the PDF files of the print, one per printed page.
std::string PrintResultMessage(PrintResult result, const std::vector<std::string>& outputPaths,
                               UINT& style);
inline constexpr const char* kPrinterOfflineMessage = "\n\n Error, Printer is offline.";
inline constexpr const char* kReportNotWrittenMessage = "\n\nError, cannot write the report file.";
// What the operator is told when a report could not be saved to `path`: the reason when the
// report writer knows it ("... could not be saved: No space left on device"), else the plain
// message above.
std::string ReportNotWrittenMessage(CUpdateDataStruct* data, const std::string& path);
inline constexpr const char* kReportFileFilter = "PRN Files (*.prn)|*.prn||";

} // namespace app
