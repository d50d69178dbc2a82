#include "src/app/ReportPrinting.h"

#include "platform/base/Paths.h"
#include "src/app/AppSettings.h"
#include "src/app/ShellLink.h"

#include <cctype>

namespace app {

std::string ReportFolder() {
    std::string folder = GetDataFolder().path;
    if (folder.empty()) {
        folder = platform::FolderPath(platform::Folder::Data);
    }
    return folder + "/PrintOut/";
}

ui::ReportPrinterSettings ReportPrinterSettingsNow() {
    const AppSettings settings = LoadAppSettings();
    ui::ReportPrinterSettings printer;
    std::string target = settings.printTarget;
    for (char& c : target) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    printer.target = target == "QUEUE" ? ui::PrintTarget::Queue
                     : target == "PDF" ? ui::PrintTarget::Pdf
                                       : ui::PrintTarget::Automatic;
    printer.pdfFolder =
        settings.printFolder.empty() ? ReportFolder() + "Printed" : settings.printFolder;
    return printer;
}

void InstallReportPrinting() {
    SetReportPrintDeviceFactory([](PrintPurpose purpose) {
        return ui::MakeReportPrinter(ReportPrinterSettingsNow(), purpose);
    });
}

} // namespace app
