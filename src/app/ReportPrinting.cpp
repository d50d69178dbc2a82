/*
 * Decides where reports go: the folder and file names offered for saving, the destinations listed,
 * the print device's settings and the wording of the outcome. The functions keep no state of their
 * own; the name counter belongs to the caller. InstallReportPrinting has to run before the first
 * print, since it supplies the factory that makes the device.
 */
#include "src/app/ReportPrinting.h"

#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "src/app/AppSettings.h"
#include "src/app/ShellLink.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/reports/LoggerToPrinter.h"
#include "src/text/ReportLabelTexts.h"

#include <cctype>
#include <filesystem>

namespace app {

// Takes the folder recorded by SetUpDataFolder, or the platform's data folder while none is
// recorded. The result ends in "/" because callers append file names directly.
std::string ReportFolder() {
    std::string folder = GetDataFolder().path;
    if (folder.empty()) {
        folder = platform::FolderPath(platform::Folder::Data);
    }
    // No data folder, no report folder: a folder at the file system's root is never used.
    return folder.empty() ? std::string() : folder + "/PrintOut/";
}

ui::ReportPrinterSettings ReportPrinterSettingsNow() {
    const AppSettings settings = LoadAppSettings();
    ui::ReportPrinterSettings printer;
    std::string target = settings.printTarget;
    for (char& c : target) {
        // The cast to unsigned char is needed: toupper is undefined for negative char values,
        // which bytes above 127 can be.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The comparison ignores case, so "pdf" selects Pdf. An empty or unknown setting falls back to
    // Automatic.
    printer.target = target == "QUEUE" ? ui::PrintTarget::Queue
                     : target == "PDF" ? ui::PrintTarget::Pdf
                                       : ui::PrintTarget::Automatic;
    const std::string reports = ReportFolder();
    printer.pdfFolder = !settings.printFolder.empty() ? settings.printFolder
                        : reports.empty()             ? std::string()
                                                      : reports + "Printed";
    return printer;
}

void InstallReportPrinting() {
    SetReportPrintDeviceFactory([] { return ui::MakeReportPrinter(ReportPrinterSettingsNow()); });
}

void FillReportDestinations(CComboBox& list, bool printerFound) {
    list.ResetContent();
    // The printer is the last id, so leaving it out does not shift the ids of the two file
    // destinations.
    const int count = printerFound ? 3 : 2;
    for (int id = 0; id < count; ++id) {
        const int index = list.AddString(g_strPrintDestinations.Text(static_cast<std::size_t>(id)));
        list.SetItemData(index, static_cast<std::uintptr_t>(id));
    }
    list.SetCurSel(0);
}

bool ReportPrinterFound(CUpdateDataStruct* data) {
    return CLoggerToPrinter(data).PrinterFound();
}

// With <base>0.prn to <base>2.prn present and counter 0, the scan stops at 3: destination 0
// proposes <base>3 and destination 1 proposes <base>2. With no files, both propose <base>0.
// Numbers below the counter are not looked at, so gaps there are not refilled.
std::string ProposeReportFileName(const std::string& folder, const std::string& base, int& counter,
                                  int destination) {
    int n = counter;
    while (std::filesystem::exists(folder + base + std::to_string(n) + ".prn")) {
        ++n;
    }
    if (destination == 1 && n > 0) {
        --n;
    }
    counter = n;
    return base + std::to_string(n);
}

// A null data layer, a missing writer and an empty reason all lead to the plain message.
std::string ReportNotWrittenMessage(CUpdateDataStruct* data, const std::string& path) {
    const IReportWriter* writer = data != nullptr ? data->GetReportWriter() : nullptr;
    const std::string reason = writer != nullptr ? writer->FailureReason() : std::string();
    if (reason.empty()) {
        return kReportNotWrittenMessage;
    }
    platform::FileWriteResult failed;
    failed.reason = reason;
    return "\n\n" + platform::SaveFailedText("The report file " + path, failed) + ".";
}

// An empty result leaves style untouched, so callers set it beforehand and test the text first.
// Printed without output paths is the silent case; a failure of any kind yields a text.
std::string PrintResultMessage(PrintResult result, const std::vector<std::string>& outputPaths,
                               UINT& style) {
    switch (result) {
    case PrintResult::Printed:
        if (outputPaths.empty()) {
            return {};
        }
        // Nothing went wrong: the operator is told where the print went. A page is a file of
        // its own, so a print of several pages names its first and its last file.
        style = 0x40;
        if (outputPaths.size() == 1) {
            return "\n\n Report printed to " + outputPaths.front();
        }
        return "\n\n Report printed to " + std::to_string(outputPaths.size()) + " files:\n " +
               outputPaths.front() + "\n to " + outputPaths.back();
    case PrintResult::WriteFailed:
        style = 0x10;
        return kReportNotWrittenMessage;
    case PrintResult::NoPrinter:
    case PrintResult::Failed:
        break;
    }
    style = 0x10;
    return kPrinterOfflineMessage;
}

} // namespace app
