#include "src/data/UdsFirmwareService.h"

#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"

#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace uds_firmware_service {

inline constexpr DWORD kApplicationArea = 0x2C40000;
inline constexpr DWORD kFpgaArea = 0x2F00000;
inline constexpr DWORD kRecordBytes = 128;
inline constexpr const char* kInvalidCode =
    "Firmware Update aborted:\nInvalid Final Assembly Code parameter.\nPlease make sure "
    "manufacturing information is set correctly.";
inline constexpr const char* kInvalidRelease =
    "Invalid Hardware Release parameter. Please make sure the manufacturing information is set "
    "correctly.";
inline constexpr const char* kUnreadableInfo =
    "Firmware Update aborted:\nThe manufacturing information could not be read from the unit.";
inline constexpr const char* kProductsKey =
    "SOFTWARE\\Vurn\\Platform\\1.0\\Installed Products\\Products\\";

// A file name of the image table: a name only, never a path.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

bool WritableByOthers(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWOTH) != 0;
}

// The image opens for reading, and neither it nor its folder can be changed by other users.
bool Openable(const std::string& folder, const std::string& name) {
    if (!PlainName(name) || WritableByOthers(folder) || WritableByOthers(folder + name)) {
        return false;
    }
    struct stat info {};
    if (::stat((folder + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    std::ifstream file(folder + name, std::ios::binary);
    return file.good();
}

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    return folder;
}

} // namespace uds_firmware_service

namespace uds {

FirmwareFiles DefaultFirmwareFiles() {
    FirmwareFiles files;
    files.application = {"sonet_a.out", "sonet_b.out", "sonet_c.out", "sonet_d.out"};
    files.ethernetApplication = "ethernet.out";
    files.olderApplication = "legacy.out";
    const char* const models[] = {"a", "b", "d"};
    for (std::size_t m = 0; m < 3; ++m) {
        for (int lx = 1; lx <= 2; ++lx) {
            for (int tx = 1; tx <= 2; ++tx) {
                files.fpgaByRelease[m][lx - 1][tx - 1] = std::string("fpga_") + models[m] + "_lx" +
                                                         std::to_string(lx) + "_tx" +
                                                         std::to_string(tx) + ".out";
            }
        }
        // The second LX release never came with the first TX release.
        files.fpgaByRelease[m][1][0] = "NO FILE";
    }
    files.fpgaCode5 = {"fpga_c_lx1.out", "fpga_c_lx2.out"};
    files.fpgaEthernet = {"fpga_eth_lx1.out", "fpga_eth_lx2.out"};
    files.olderFpga = "legacy_fpga.out";
    return files;
}

FirmwareService::FirmwareService(Needs needs) : m_needs(std::move(needs)) {}

void FirmwareService::SetFiles(const FirmwareFiles& files) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_files = std::make_unique<FirmwareFiles>(files);
}

std::string DefaultFirmwareFolder() {
    const std::string data = platform::FolderPath(platform::Folder::Data);
    return data.empty() ? std::string() : data + "/firmware/";
}

WORD FirmwareService::Update(const std::string& folder, WORD kind, FirmwareProgress progress,
                             void* context) {
    namespace fw = uds_firmware_service;
    const auto report = [&](const char* title, const std::string& text) {
        if (progress != nullptr) {
            progress(context, 0, title, text.c_str());
        }
    };
    const auto read = [this](Request request, std::vector<BYTE>& record) {
        record.assign(fw::kRecordBytes, 0);
        Call call;
        call.record = record.data();
        call.size = fw::kRecordBytes;
        return m_needs.ask(request, call);
    };
    const auto validRelease = [](BYTE release) { return release == 1 || release == 2; };

    FirmwareFiles files;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        files = m_files ? *m_files : DefaultFirmwareFiles();
    }
    const std::string base = fw::WithSeparator(folder.empty() ? DefaultFirmwareFolder() : folder);
    std::string application;
    std::string fpga;
    bool current = true; // the SONET/SDH and Ethernet models report through the callback
    std::vector<BYTE> record;
    // A record that was not read is told as such, never taken for zeros.
    const auto unreadable = [&] {
        m_needs.showMessage(fw::kUnreadableInfo, MessageStyle::Exclamation);
        return WORD{0};
    };
    if (m_needs.hasVersionCode(8) == 1) {
        if (read(Request::GetFromTargetFaskXManufacturingInfoAPI, record) != 1) {
            return unreadable();
        }
        WORD code = 0;
        std::memcpy(&code, record.data() + 6, 2);
        if (code < 3 || code > 6) {
            m_needs.showMessage(fw::kInvalidCode, MessageStyle::Exclamation);
            return 0;
        }
        const BYTE lx = record[31];
        application = files.application[code - 3];
        if (code == 5) {
            if (!validRelease(lx)) {
                report("Firmware Update aborted", fw::kInvalidRelease);
                return 0;
            }
            fpga = files.fpgaCode5[lx - 1];
        } else {
            std::vector<BYTE> zuvel;
            if (read(Request::GetFromTargetZuvelManufacturingInfoAPI, zuvel) != 1) {
                return unreadable();
            }
            const BYTE tx = zuvel[29];
            if (!validRelease(lx) || !validRelease(tx)) {
                report("Firmware Update aborted", fw::kInvalidRelease);
                return 0;
            }
            fpga = files.fpgaByRelease[code == 6 ? 2 : code - 3][lx - 1][tx - 1];
        }
    } else if (m_needs.hasVersionCode(7) == 1) {
        application = files.ethernetApplication;
        if (read(Request::GetFromTargetOdrenXManufacturingInfoAPI, record) != 1) {
            return unreadable();
        }
        const BYTE lx = record[31];
        if (!validRelease(lx)) {
            report("Firmware Update aborted", fw::kInvalidRelease);
            return 0;
        }
        fpga = files.fpgaEthernet[lx - 1];
    } else {
        current = false;
        application = files.olderApplication;
        fpga = files.olderFpga;
    }
    if (!fw::Openable(base, application)) {
        if (current) {
            report("Open Application file", "Cannot open File:" + base + application);
        } else {
            m_needs.showMessage(("Cannot open Application File:\n" + base + application).c_str(),
                                MessageStyle::Stop);
        }
        return 0;
    }
    if (!fw::Openable(base, fpga)) {
        if (current) {
            report("Open FPGA file", "Cannot open File:" + base + fpga);
        } else {
            m_needs.showMessage(("Cannot open FPGA File:\n" + base + fpga).c_str(),
                                MessageStyle::Stop);
        }
        return 0;
    }
    FirmwareFlash* flash = m_flash.load();
    if (flash == nullptr) {
        report("Firmware Update aborted", "The flash operations are not available.");
        return 0;
    }
    flash->RegisterFamilies();
    flash->SetProgress(progress, context);
    const std::string applicationPath = base + application;
    const std::string fpgaPath = base + fpga;
    if (kind != 1 && kind != 2) {
        return 0;
    }
    // Before anything is copied, erased or written: each image is of its step's type and its
    // range holds nothing the update does not own. The update runs without the operator, so a
    // doubt refuses it.
    const auto refused = [&](const std::string& path, BYTE type) {
        std::string refusal;
        if (flash->CheckImage(path, type, refusal) == 1) {
            return false;
        }
        report("Firmware Update aborted", refusal);
        m_needs.showMessage(("Firmware Update aborted:\n" + refusal).c_str(),
                            MessageStyle::Exclamation);
        return true;
    };
    if ((kind == 2 && refused(applicationPath, 1)) || refused(fpgaPath, 4)) {
        return 0;
    }
    const auto fpgaOnly = [&]() -> WORD {
        const BYTE copied = flash->Copy(fw::kFpgaArea, 4, 9);
        if (copied != 1) {
            return copied;
        }
        flash->ReadFlashInfo();
        const BYTE downloaded = flash->Download(fpgaPath);
        if (downloaded == 1) {
            flash->ReadFlashInfo();
        }
        return downloaded;
    };
    if (kind == 1) {
        return fpgaOnly();
    }
    BYTE applicationStatus = 0;
    if (flash->SendAppInfoTable(1) == 1) {
        applicationStatus = flash->Copy(fw::kApplicationArea, 1, 2);
        if (applicationStatus == 1) {
            flash->ReadFlashInfo();
            applicationStatus = flash->Download(applicationPath);
            if (applicationStatus == 1) {
                flash->ReadFlashInfo();
            }
        }
    } else {
        applicationStatus = flash->Download(applicationPath);
        if (applicationStatus == 1) {
            flash->ReadFlashInfo();
            // The backup copy is part of the step: a failed one is no success.
            applicationStatus = flash->Copy(fw::kApplicationArea, 1, 2);
            flash->ReadFlashInfo();
        }
    }
    WORD result = 0;
    if (flash->SendAppInfoTable(4) != 1) {
        result = flash->Download(fpgaPath);
        if (result == 1) {
            flash->ReadFlashInfo();
            result = flash->Copy(fw::kFpgaArea, 4, 9);
            flash->ReadFlashInfo();
        }
    } else {
        result = fpgaOnly();
    }
    // The FPGA step runs in any case, but a failed application is what the update answers.
    return applicationStatus != 1 ? applicationStatus : result;
}

std::string InstalledProductPath(const std::string& product, bool useShellFolder) {
    namespace fw = uds_firmware_service;
    if (!fw::PlainName(product)) {
        return {};
    }
    if (useShellFolder) {
        const std::string data = platform::FolderPath(platform::Folder::Data);
        return data.empty() ? std::string() : fw::WithSeparator(data + "/products/" + product);
    }
    platform::RegistryStore& store = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (store.OpenKey(platform::kRegLocalMachine, std::string(fw::kProductsKey) + product,
                      platform::kRegRead, &key) != 0) {
        return {};
    }
    std::string path;
    const DWORD status = store.GetString(key, "LocalPath", path);
    store.CloseKey(key);
    return status == 0 ? fw::WithSeparator(path) : std::string();
}

} // namespace uds
