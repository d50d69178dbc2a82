#pragma once
// Writing new firmware into the target: which image files, which flash requests, in which
// order. Owns the image-file table, its lock and the flash operations; asks the target, the
// installed versions and the message boxes through what it is given.

#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace uds {

// The image file names by model and hardware release (plain file names; "NO FILE" names none).
struct FirmwareFiles {
    // Applications of the final assembly codes 3, 4, 5, 6, of the Ethernet model and of the
    // older family.
    std::array<std::string, 4> application;
    std::string ethernetApplication;
    std::string olderApplication;
    // FPGA images: codes 3, 4, 6 by (LX, TX) as [LX - 1][TX - 1]; code 5 and the Ethernet
    // model by LX; the older family's load file.
    std::array<std::array<std::array<std::string, 2>, 2>, 3> fpgaByRelease;
    std::array<std::string, 2> fpgaCode5;
    std::array<std::string, 2> fpgaEthernet;
    std::string olderFpga;
};

FirmwareFiles DefaultFirmwareFiles();
// The folder the images are taken from when none is given.
std::string DefaultFirmwareFolder();
// The folder of an installed product from the registry (or the shell's product folder), with a
// trailing separator; empty when not known.
std::string InstalledProductPath(const std::string& product, bool useShellFolder);

class FirmwareService {
public:
    struct Needs {
        std::function<BYTE(Request request, Call& call)> ask;
        std::function<BYTE(DWORD code)> hasVersionCode;
        std::function<int(const char* text, MessageStyle style)> showMessage;
    };
    explicit FirmwareService(Needs needs);

    void SetFiles(const FirmwareFiles& files);
    void SetFlash(FirmwareFlash* flash) { m_flash.store(flash); }
    // Kind 2: application and FPGA; kind 1: FPGA only. 0 when refused, else the status of the
    // update.
    WORD Update(const std::string& folder, WORD kind, FirmwareProgress progress, void* context);

private:
    Needs m_needs;
    std::mutex m_lock;
    std::unique_ptr<FirmwareFiles> m_files;
    std::atomic<FirmwareFlash*> m_flash{nullptr};
};

} // namespace uds
