#pragma once
// Where reports go on this host: the report folder the pages propose files in, and the print
// device the program installs at start-up (settings `PrintTarget` and `PrintFolder`).

#include "platform/ui/ReportPrinter.h"

#include <string>

namespace app {

// The data folder's "PrintOut" folder, ending in "/".
std::string ReportFolder();
// The print device's settings as the registry holds them now.
ui::ReportPrinterSettings ReportPrinterSettingsNow();
// Installs the print device factory of the program: each print reads the settings anew.
void InstallReportPrinting();

} // namespace app
