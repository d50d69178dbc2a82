// The firmware operations of the Flash family: download of an ELF image, copy of a stored
// application, erase of an application, and their supporting walks. They run to completion on
// the caller's thread; with a progress callback they touch no window.

#include "platform/base/Clock.h"
#include "platform/base/Paths.h"
#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"
#include "src/opcodes/CAppInfoOpcode.h"
#include "src/opcodes/CFlashInfoOpcode.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/FamilyCall.h"
#include "src/opcodes/firmware/AppImageHeader.h"
#include "src/opcodes/firmware/ElfImageReader.h"
#include "src/opcodes/firmware/FlashExchange.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace firmware_operations {

constexpr char kAppInfoName[] = "appinfo";
constexpr DWORD kProgramControl = 1;
constexpr DWORD kCopyControl = 13;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

bool HasCallback(const FirmwareProgress* progress) {
    return progress != nullptr && progress->callback;
}

// Where progress goes: the dialog, the caller's callback, or nowhere.
struct Reporter {
    FirmwareDialog* dialog = nullptr;
    const FirmwareProgress* progress = nullptr;
    std::string title;
    int percentage = 0;

    std::string shown;

    void Text(const std::string& text) {
        shown = text;
        if (dialog != nullptr) {
            dialog->SetStatusText(text);
        } else if (HasCallback(progress)) {
            progress->callback(percentage, title, text);
        }
    }
    void Percent(int value) { percentage = value; }
    // A step done: the callback hears the new percentage with the text last shown.
    void Advance(int value) {
        percentage = value;
        if (dialog == nullptr && HasCallback(progress)) {
            progress->callback(percentage, title, shown);
        }
    }
};

// The dialog of an operation without a callback, its buttons set by the interactive flag.
std::unique_ptr<FirmwareDialog> OpenDialog(const FirmwareUi& ui, void* parent,
                                           const std::string& title, BYTE interactive) {
    if (ui.waitCursor) {
        ui.waitCursor(true);
    }
    std::unique_ptr<FirmwareDialog> dialog = ui.createDialog ? ui.createDialog(parent) : nullptr;
    if (dialog != nullptr && !dialog->Create(title)) {
        dialog.reset();
    }
    if (dialog != nullptr) {
        dialog->OkDisable();
        if (interactive != 0) {
            dialog->CancelEnableAndFocus();
        } else {
            dialog->CancelDisable();
            dialog->CancelHide();
            dialog->OkHide();
        }
    }
    if (ui.waitCursor) {
        ui.waitCursor(false);
    }
    return dialog;
}

BYTE CheckCrc(SessionHandle* s, DWORD type) {
    return opcodes::WithFamily<CAppInfoOpcode>([&](CAppInfoOpcode& family) {
        return family.SendToTargetAppInfoTable(s, static_cast<BYTE>(type));
    });
}

BYTE ReadTable(SessionHandle* s, BYTE type, BYTE* table, BYTE* found) {
    return opcodes::WithFamily<CAppInfoOpcode>([&](CAppInfoOpcode& family) {
        return family.GetFromTargetAppInfoTable(s, type, table, found);
    });
}

BYTE TypeAt(SessionHandle* s, DWORD address, DWORD* type) {
    DWORD second = 0;
    return opcodes::WithFamily<CFlashInfoOpcode>([&](CFlashInfoOpcode& family) {
        return family.TargetFlashInfoCmd1(s, address, type, &second);
    });
}

BYTE RefreshFlashInfo(SessionHandle* s) {
    return opcodes::WithFamily<CFlashInfoOpcode>(
        [&](CFlashInfoOpcode& family) { return family.GetFromTargetFlashInfo(s); });
}

// The text of a download's end by its status; other statuses keep the line shown.
bool DownloadText(BYTE status, const std::string& error, std::string& text) {
    const char* suffix = nullptr;
    switch (status) {
    case 0:
        text = error;
        return true;
    case 1:
        text = "Operation successful";
        return true;
    case 2:
        suffix = " ... Communication Timeout";
        break;
    case 6:
        suffix = " ... Not enough privilige";
        break;
    case 7:
        suffix = " ... Software incompatibility";
        break;
    case 10:
        suffix = " ... Encryption key mismatch";
        break;
    case 11:
        suffix = " ... Encryption mode mismatch";
        break;
    default:
        return false;
    }
    text = error + suffix;
    return true;
}

bool CopyText(BYTE status, const std::string& label, std::string& text) {
    const char* format = nullptr;
    switch (status) {
    case 1:
        text = "Operation successful";
        return true;
    case 0:
        format = "Unable to %s ... Error on remote";
        break;
    case 2:
        format = "Unable to %s ... Communication Timeout";
        break;
    case 6:
        format = "Unable to %s ... Not enough privilige";
        break;
    case 7:
        format = "Unable to %s ... Software incompatibility";
        break;
    case 10:
        format = "Unable to %s ... Encryption mismatch";
        break;
    case 11:
        format = "Unable to %s ... Encryption mode mismatch";
        break;
    default:
        return false;
    }
    text = Format(format, label.c_str());
    return true;
}

// Areas a download never overwrites without the user: the unit's permanent storage, its logger
// and any type the host does not know.
bool NeverOverwritten(DWORD type) {
    return type == 5 || type == 6 || type > 9;
}

// "Application type is :" or "are :" and the name of each type found.
std::string TypeNames(const std::vector<DWORD>& found) {
    std::string names = "Application type";
    names += found.size() == 1 ? " is :" : " are :";
    for (const DWORD type : found) {
        names += CFlashOpcode::DestinationName(type);
    }
    return names;
}

std::string RefusalText(const std::string& names) {
    return "Flash destination memory holds what the image does not own.\n" + names +
           "\n\nNothing was erased or written.";
}

constexpr const char* kOwnerUnread =
    "The application type of the flash destination could not be read.\n\nNothing was erased or "
    "written.";

// A type's name without the list's trailing dash.
std::string PlainName(DWORD type) {
    std::string name = CFlashOpcode::DestinationName(type);
    if (!name.empty() && name.back() == '-') {
        name.pop_back();
    }
    return name;
}

void ShowMessage(const std::string& text, const std::string& title) {
    const FirmwareUi ui = GetFirmwareUi();
    if (ui.showMessage) {
        ui.showMessage(text, title);
    } else {
        TraceMsg("Firmware: %s", text.c_str());
    }
}

} // namespace firmware_operations

const ElfSection* CFlashOpcode::FindAppInfoSection(const ElfImageReader& image) {
    for (const ElfSection& section : image.Sections()) {
        if (section.name == firmware_operations::kAppInfoName) {
            return &section;
        }
    }
    return nullptr;
}

ElfSection* CFlashOpcode::FindAppInfoSection(ElfImageReader& image) {
    return const_cast<ElfSection*>(FindAppInfoSection(std::as_const(image)));
}

DWORD CFlashOpcode::GetFlashChunkSize(SessionHandle* s) {
    const OpcodeConnectionView* connection = COpcodeManager::Instance().GetConnection();
    if (s == nullptr || connection == nullptr) {
        return kChunkNoTransport;
    }
    unsigned a = 0, b = 0, c = 0, d = 0;
    char tail = 0;
    const std::string address = connection->IpAddressText();
    if (std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 198 &&
        b == 18 && c == 1 && d < 256) {
        return kChunkDialUp;
    }
    return kChunkDefault;
}

DWORD CFlashOpcode::CountFlashBlocks(SessionHandle* s, const ElfImageReader& image) {
    const DWORD chunk = GetFlashChunkSize(s);
    DWORD total = 0;
    for (const ElfSection& section : image.Sections()) {
        total += (section.size + chunk - 1) / chunk;
    }
    return total;
}

void CFlashOpcode::ImageRange(const ElfImageReader& image, std::uint64_t& lowest,
                              std::uint64_t& end) {
    lowest = 0;
    end = 0;
    bool first = true;
    for (const ElfSection& section : image.Sections()) {
        if (first || section.address < lowest) {
            lowest = section.address;
        }
        first = false;
        // Every section's last byte counts, so contiguous sections all fall in the range.
        end = std::max(end, std::uint64_t{section.address} + section.size);
    }
}

std::vector<std::uint64_t> CFlashOpcode::SectorWalk(std::uint64_t lowest, std::uint64_t end,
                                                    std::uint64_t offset, DWORD sectorSize) {
    std::vector<std::uint64_t> walk;
    const std::uint64_t start = lowest + offset;
    const std::uint64_t stop = end + offset;
    if (sectorSize == 0 || stop <= start) {
        return walk;
    }
    for (std::uint64_t address = start; address < stop; address += sectorSize) {
        walk.push_back(address);
    }
    const std::uint64_t last = stop - 1;
    if (last / sectorSize > walk.back() / sectorSize) {
        walk.push_back(last);
    }
    return walk;
}

const char* CFlashOpcode::DestinationName(DWORD type) {
    static constexpr const char* kNames[] = {
        "Boot-",   "App1-",  "App2-",  "App3-", "FPGA1-", "Permanent storage-",
        "Logger-", "FPGA2-", "FPGA3-", "FPGA4-"};
    return type < std::size(kNames) ? kNames[type] : "UNKNOWN-";
}

std::string CFlashOpcode::ChooseFirmwareFile() {
    const FirmwareUi ui = GetFirmwareUi();
    if (!ui.chooseFile) {
        return {};
    }
    // The variable only names where the chooser starts; nothing is opened without the user.
    std::string folder;
    if (const char* root = std::getenv("RUDIVUV_ROOT"); root != nullptr) {
        folder = root;
        folder.erase(std::remove(folder.begin(), folder.end(), '"'), folder.end());
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            folder.clear();
        }
    }
    if (folder.empty()) {
        const std::string data = platform::FolderPathNoCreate(platform::Folder::Data);
        folder = data.empty() ? std::string() : data + "/firmware";
    }
    return ui.chooseFile(folder, "out", "OUT (*.out)|*.out|All Files (*.*)|*.*||");
}

BYTE CFlashOpcode::EraseTargetMemory(SessionHandle* s, const ElfImageReader& image,
                                     FirmwareDialog* dialog, const FirmwareProgress* progress,
                                     const std::string& title) {
    using namespace firmware_operations;
    Reporter report{dialog, progress, title};
    const ElfSection* app = FindAppInfoSection(image);
    if (app == nullptr || !AppImageHeader::Fits(app->data.data(), app->data.size())) {
        report.Text("Unable to Get Application Information Table");
        return 0;
    }
    std::uint64_t lowest = 0;
    std::uint64_t end = 0;
    ImageRange(image, lowest, end);
    FLASH_INFORMATION information{};
    const BYTE status = GetFlashInformation(s, &information);
    if (status != 1) {
        report.Text("Unable to Get Flash Information");
        return status;
    }
    if (information.sectorSize == 0) {
        return 0;
    }
    // A copy: the header is only read here.
    std::vector<BYTE> headerBytes = app->data;
    const AppImageHeader header(headerBytes.data(), 0);
    const std::uint64_t offset = std::uint64_t{header.GetLoadOffset()} + information.flashBase;
    const auto walk = SectorWalk(lowest, end, offset, information.sectorSize);
    const int steps = static_cast<int>(2 * walk.size());
    if (dialog != nullptr) {
        dialog->SetRange(steps);
    }
    int step = 0;
    const auto stepDone = [&] {
        ++step;
        if (dialog != nullptr) {
            dialog->SetPosition(step);
        }
        report.Percent(steps > 0 ? step * 100 / steps : 0);
    };
    for (const std::uint64_t address : walk) {
        BYTE blank = 0;
        if (CheckFlashSector(s, static_cast<DWORD>(address), &blank) != 1) {
            blank = 0; // a failed check counts as not blank
        }
        const auto sector =
            static_cast<int>((address - information.flashBase) / information.sectorSize);
        stepDone();
        report.Text(Format("Erasing Flash sector %d", sector));
        if (blank == 0) {
            const BYTE erased = EraseFlashSector(s, static_cast<DWORD>(address));
            if (erased != 1) {
                report.Text("Unable to erase Flash sector");
                return erased;
            }
        }
        stepDone();
        if (dialog == nullptr && HasCallback(progress)) {
            report.Text(Format("Erasing Flash sector %d", sector));
        }
    }
    if (dialog == nullptr && HasCallback(progress)) {
        platform::SleepMs(kReportPauseMs);
    }
    return 1;
}

bool CFlashOpcode::DestinationTypes(SessionHandle* s, const ElfImageReader& image,
                                    std::vector<DWORD>& found, bool* unread) {
    using namespace firmware_operations;
    found.clear();
    if (unread != nullptr) {
        *unread = false;
    }
    const ElfSection* app = FindAppInfoSection(image);
    if (app == nullptr || !AppImageHeader::Fits(app->data.data(), app->data.size())) {
        return false;
    }
    std::uint64_t lowest = 0;
    std::uint64_t end = 0;
    ImageRange(image, lowest, end);
    FLASH_INFORMATION information{};
    if (GetFlashInformation(s, &information) != 1 || information.sectorSize == 0) {
        return false;
    }
    std::vector<BYTE> headerBytes = app->data;
    const AppImageHeader header(headerBytes.data(), 0);
    const std::uint64_t offset = std::uint64_t{header.GetLoadOffset()} + information.flashBase;
    // Every change of type is kept, so the warning names all of them.
    for (const std::uint64_t address : SectorWalk(lowest, end, offset, information.sectorSize)) {
        DWORD type = CFlashInfoOpcode::kNoApplication;
        if (TypeAt(s, static_cast<DWORD>(address), &type) != 1) {
            type = CFlashInfoOpcode::kNoApplication;
            if (unread != nullptr) {
                *unread = true;
            }
        }
        if (type != CFlashInfoOpcode::kNoApplication && (found.empty() || found.back() != type)) {
            found.push_back(type);
        }
    }
    return true;
}

bool CFlashOpcode::CheckFlashDestination(SessionHandle* s, const ElfImageReader& image,
                                         BYTE interactive, std::string* refusal) {
    using namespace firmware_operations;
    std::vector<DWORD> found;
    bool unread = false;
    if (!DestinationTypes(s, image, found, &unread)) {
        return false;
    }
    // Without the user a sector whose owner is not known may hold anything, the copy just made of
    // the image it replaces among them: it is not erased.
    if (interactive != 1 && unread) {
        TraceMsg("Firmware: the owner of the destination could not be read");
        if (refusal != nullptr) {
            *refusal = kOwnerUnread;
        }
        return false;
    }
    if (found.empty()) {
        return true;
    }
    const std::string names = TypeNames(found);
    if (interactive == 1) {
        const std::string message = "Flash destination memory is not blank.\n" + names +
                                    "\n\nDo you want to overwrite the memory space ?";
        const FirmwareUi ui = GetFirmwareUi();
        if (!ui.askOkCancel || !ui.askOkCancel(message, "Warning")) {
            return false;
        }
    } else {
        const ElfSection* app = FindAppInfoSection(image);
        std::vector<BYTE> headerBytes = app->data;
        const AppImageHeader header(headerBytes.data(), 0);
        // Without the user's word nothing the image does not own is overwritten: only sectors of
        // its own type are erased (another type may be the copy just made of the image it
        // replaces, or another step's image).
        const bool kept = std::any_of(found.begin(), found.end(), [&](DWORD type) {
            return NeverOverwritten(type) || type != header.GetAppType();
        });
        if (kept) {
            TraceMsg("Firmware: the destination holds memory the image does not own");
            if (refusal != nullptr) {
                *refusal = RefusalText(names);
            }
            return false;
        }
    }
    for (const DWORD type : found) {
        const bool erasable = type <= 4 || (type >= 7 && type <= 9);
        if (erasable && !EraseApplication(s, 0, static_cast<BYTE>(type), 0)) {
            return false;
        }
    }
    return true;
}

BYTE CFlashOpcode::CheckFirmwareImage(SessionHandle* s, const char* path, BYTE stepType,
                                      std::string& refusal) {
    using namespace firmware_operations;
    const std::string file = path != nullptr ? path : "";
    if (s == nullptr) {
        refusal = "Operation failled: Not connected";
        return 0;
    }
    ElfImageReader image(file, 1);
    if (image.Load(0) != 0) {
        refusal = Format("Unable to Open file %s or not an ELF file", file.c_str());
        return 0;
    }
    const ElfSection* app = FindAppInfoSection(image);
    if (app == nullptr) {
        refusal = "Unable to Get Application Information Table";
        return 0;
    }
    std::vector<BYTE> headerBytes = app->data;
    if (!AppImageHeader::Fits(headerBytes.data(), headerBytes.size())) {
        refusal = "Invalid Application Information Table";
        return 0;
    }
    AppImageHeader header(headerBytes.data(), 0);
    if (!header.Validate()) {
        refusal = "Invalid Application Information Table";
        return 0;
    }
    if (header.GetAppType() != stepType) {
        refusal = Format("The image %s is of application type %s where %s is expected; nothing "
                         "was written.",
                         file.c_str(), PlainName(header.GetAppType()).c_str(),
                         PlainName(stepType).c_str());
        return 0;
    }
    std::vector<DWORD> found;
    bool unread = false;
    if (!DestinationTypes(s, image, found, &unread)) {
        refusal = "Unable to Get Flash Information";
        return 0;
    }
    // A sector whose owner is not known may hold anything: without the user it is not erased.
    if (unread) {
        refusal = kOwnerUnread;
        return 0;
    }
    // The step replaces its own image only: blank sectors and sectors of its type.
    if (std::any_of(found.begin(), found.end(), [&](DWORD type) { return type != stepType; })) {
        refusal = RefusalText(TypeNames(found));
        return 0;
    }
    return 1;
}

bool CFlashOpcode::EraseApplication(SessionHandle* s, DWORD, BYTE appType, DWORD) {
    using namespace firmware_operations;
    BYTE table[AppImageHeader::kExtendedSize] = {};
    BYTE found = 0;
    FLASH_INFORMATION information{};
    std::string failure;
    if (ReadTable(s, appType, table, &found) != 1 || found != 1) {
        failure = "Application code not found in Flash";
    } else if (GetFlashInformation(s, &information) != 1) {
        failure = "Failure to get the Flash information";
    } else if (information.sectorSize == 0) {
        failure = "Erase application operation failed";
    } else {
        const AppImageHeader header(table, AppImageHeader::kHostOrder);
        const std::uint64_t start = std::uint64_t{header.GetLoadOffset()} + information.flashBase;
        const std::uint64_t stop = start + header.GetAppSize();
        for (std::uint64_t address = start; address < stop; address += information.sectorSize) {
            if (EraseFlashSector(s, static_cast<DWORD>(address)) != 1) {
                failure = "Erase application operation failed";
                break;
            }
        }
    }
    if (!failure.empty()) {
        ShowMessage(failure, "");
        return false;
    }
    RefreshFlashInfo(s);
    return true;
}

BYTE CFlashOpcode::FirmwareDownload(SessionHandle* s, void* parent, const char* path,
                                    BYTE interactive, const BYTE* appType, const DWORD* loadOffset,
                                    const FirmwareProgress* progress) {
    using namespace firmware_operations;
    const std::string given = path != nullptr ? path : "";
    const FirmwareUi ui = GetFirmwareUi();
    Reporter report{nullptr, progress, "Firmware Download " + given};
    std::unique_ptr<FirmwareDialog> dialog;
    if (!HasCallback(progress)) {
        dialog = OpenDialog(ui, parent, report.title, interactive);
        report.dialog = dialog.get();
    }
    std::string error;
    std::string line;
    const auto run = [&]() -> BYTE {
        std::string file = given;
        if (file.empty()) {
            file = ChooseFirmwareFile();
        }
        if (file.empty()) {
            error = "User Cancelled";
            return 0;
        }
        if (s == nullptr) {
            error = "Operation failled: Not connected";
            return 0;
        }
        ElfImageReader image(file, 1);
        if (image.Load(0) != 0) {
            error = Format("Unable to Open file %s or not an ELF file", file.c_str());
            return 0;
        }
        FLASH_INFORMATION information{};
        BYTE status = GetFlashInformation(s, &information);
        if (status != 1) {
            error = "Unable to Get Flash Information";
            return status;
        }
        ElfSection* app = FindAppInfoSection(image);
        if (app == nullptr) {
            error = "Unable to Get Application Information Table";
            return 0;
        }
        if (!AppImageHeader::Fits(app->data.data(), app->data.size())) {
            error = "Invalid Application Information Table";
            return 0;
        }
        AppImageHeader header(app->data.data(), 0);
        if (!header.Validate()) {
            error = "Invalid Application Information Table";
            return 0;
        }
        if (loadOffset != nullptr) {
            header.SetLoadOffset(*loadOffset);
        }
        const std::uint64_t base = std::uint64_t{header.GetLoadOffset()} + information.flashBase;
        if (appType != nullptr) {
            header.SetAppType(*appType);
        }
        std::string refusal;
        if (!CheckFlashDestination(s, image, interactive, &refusal)) {
            error = refusal.empty() ? "User Cancelled" : refusal;
            return 0;
        }
        status = EraseTargetMemory(s, image, dialog.get(), progress, report.title);
        if (status != 1) {
            error = "Unable to erase Flash";
            return status;
        }
        const DWORD total = CountFlashBlocks(s, image);
        const DWORD chunk = GetFlashChunkSize(s);
        if (dialog != nullptr) {
            dialog->SetRange(static_cast<int>(total));
        }
        report.Percent(0);
        DWORD count = 0;
        for (const ElfSection& section : image.Sections()) {
            if (dialog != nullptr && dialog->CancelPressed()) {
                // Stopping between sections leaves the image incomplete: never a success.
                error = "User Cancelled";
                return 0;
            }
            std::uint64_t address = std::uint64_t{section.address} + base;
            std::size_t at = 0;
            DWORD remaining = section.size;
            DWORD written = 0;
            while (remaining > 0) {
                if (dialog != nullptr) {
                    dialog->PumpMessages();
                }
                const DWORD length = std::min(remaining, chunk);
                written += length;
                ++count;
                line = Format("Writing section %d of %d : %s (%d/%d bytes)",
                              static_cast<int>(section.position),
                              static_cast<int>(image.SectionCount()), section.name.c_str(),
                              static_cast<int>(written), static_cast<int>(section.size));
                if (dialog != nullptr) {
                    dialog->SetPosition(static_cast<int>(count));
                } else {
                    report.Percent(static_cast<int>(count * 100.0 / total));
                }
                report.Text(line);
                error = "Unable to program Flash";
                FLASH_REQUEST_HEAD head{};
                head.fixedSize = sizeof head;
                head.command = kProgram;
                head.address = static_cast<DWORD>(address);
                head.length = length;
                head.control = kProgramControl;
                head = flash::ToWire(head);
                flash::FlashExchange exchange(
                    *this, s, flash::BytesOf(head),
                    std::span<const BYTE>(section.data.data() + at, length), kTimeoutMs);
                if (!exchange.Answered()) {
                    return opstatus::kNoResponse;
                }
                if (exchange.Status() != opstatus::kSuccess) {
                    return exchange.Status();
                }
                FLASH_REQUEST_HEAD answer{};
                if (!exchange.Read(answer) || answer.control == kProgramFailed) {
                    return 0;
                }
                if (dialog != nullptr && dialog->CancelPressed()) {
                    error = "User Cancelled";
                    return 0;
                }
                address += length;
                at += length;
                remaining -= length;
            }
        }
        // Only the target's answered check accepts what was written.
        status = CheckCrc(s, header.GetAppType());
        if (status != 1) {
            error = "Invalid CRC";
            return status;
        }
        return 1;
    };
    const BYTE status = run();
    DownloadText(status, error, line);
    if (dialog != nullptr) {
        dialog->SetStatusText(line);
        if (interactive != 0) {
            dialog->OkEnableAndFocus();
        }
        dialog->CancelDisable();
        if (interactive != 0) {
            dialog->WaitForOk();
        } else {
            platform::SleepMs(kReportPauseMs);
        }
        dialog->Destroy();
    } else if (HasCallback(progress)) {
        progress->callback(report.percentage, report.title, line);
        platform::SleepMs(kReportPauseMs);
    }
    return status;
}

BYTE CFlashOpcode::FirmwareCopy(SessionHandle* s, void* parent, BYTE interactive,
                                DWORD destinationOffset, BYTE sourceType, BYTE copyType,
                                const FirmwareProgress* progress) {
    using namespace firmware_operations;
    const FirmwareUi ui = GetFirmwareUi();
    Reporter report{nullptr, progress, "Firmware Copy  "};
    std::unique_ptr<FirmwareDialog> dialog;
    if (!HasCallback(progress)) {
        dialog = OpenDialog(ui, parent, "Firmware Copy", interactive);
        report.dialog = dialog.get();
    }
    std::string label;
    std::string line;
    const auto run = [&]() -> BYTE {
        if (s == nullptr) {
            return opstatus::kNoResponse;
        }
        FLASH_INFORMATION information{};
        BYTE status = GetFlashInformation(s, &information);
        if (status != 1) {
            label = "Get Flash information";
            return status;
        }
        if (information.sectorSize == 0) {
            label = "Get Flash information";
            return 0;
        }
        BYTE table[AppImageHeader::kExtendedSize] = {};
        BYTE found = 0;
        label = "Get Application Info Table";
        status = ReadTable(s, sourceType, table, &found);
        if (status != 1) {
            return status;
        }
        if (found != 1) {
            // No application of the source type: nothing to copy, and the update that asked for
            // the copy goes on.
            return 1;
        }
        const AppImageHeader header(table, AppImageHeader::kHostOrder);
        const DWORD sectorSize = information.sectorSize;
        const DWORD sectors = header.GetAppSize() / sectorSize + 1;
        if (dialog != nullptr) {
            dialog->SetRange(static_cast<int>(sectors));
        }
        DWORD sourceSector = header.GetLoadOffset() / sectorSize;
        if ((header.GetFlags() & AppImageHeader::kFlagFullOffsets) == 0) {
            destinationOffset &= AppImageHeader::kLoadOffsetMask;
        }
        std::uint64_t address = std::uint64_t{information.flashBase} + destinationOffset;
        DWORD destinationSector = destinationOffset / sectorSize;
        for (DWORD i = 1; i <= sectors; ++i) {
            BYTE blank = 0;
            status = CheckFlashSector(s, static_cast<DWORD>(address), &blank);
            if (status != 1) {
                label = "Get Flash Blank Status";
                return status;
            }
            if (blank == 0) {
                status = EraseFlashSector(s, static_cast<DWORD>(address));
                if (status != 1) {
                    label = "Erase Flash sector";
                    return status;
                }
            }
            report.Text(Format("Copying sector %d to sector %d (%d of %d sectors)",
                               static_cast<int>(sourceSector), static_cast<int>(destinationSector),
                               static_cast<int>(i), static_cast<int>(sectors)));
            FLASH_REQUEST_HEAD head{};
            head.fixedSize = sizeof head;
            head.command = kCopySector;
            head.address = destinationOffset;
            head.control = kCopyControl;
            head = flash::ToWire(head);
            FLASH_COPY_ARGS args{};
            args.sourceSector = sourceSector;
            args.destinationSector = destinationSector;
            args.appType = copyType;
            args = flash::ToWire(args);
            flash::FlashExchange exchange(*this, s, flash::BytesOf(head), flash::BytesOf(args),
                                          kTimeoutMs);
            // A sector the target refused to copy is a failed copy, not a success.
            if (!exchange.Answered() || exchange.Status() != opstatus::kSuccess) {
                label = Format("Copy Flash sector %d->%d", static_cast<int>(sourceSector),
                               static_cast<int>(destinationSector));
                return exchange.Answered() ? exchange.Status() : opstatus::kNoResponse;
            }
            if (dialog != nullptr) {
                dialog->SetPosition(static_cast<int>(i));
            } else {
                report.Advance(static_cast<int>(i * 100 / sectors));
            }
            address += sectorSize;
            ++sourceSector;
            ++destinationSector;
        }
        return 1;
    };
    const BYTE status = run();
    CopyText(status, label, line);
    if (dialog != nullptr) {
        dialog->SetStatusText(line);
        platform::SleepMs(kReportPauseMs);
        dialog->Destroy();
    } else if (HasCallback(progress)) {
        progress->callback(report.percentage, report.title, line);
        platform::SleepMs(kReportPauseMs);
    }
    return status;
}
