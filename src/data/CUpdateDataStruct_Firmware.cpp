// The facade's firmware members: each forwards to the firmware service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFirmwareService.h"

// The image file names by model and hardware release (plain file names; "NO FILE" names
// none).
CUpdateDataStruct::FirmwareFiles CUpdateDataStruct::DefaultFirmwareFiles() {
    return uds::DefaultFirmwareFiles();
}

void CUpdateDataStruct::SetFirmwareFiles(const FirmwareFiles& files) {
    m_firmwareService->SetFiles(files);
}

void CUpdateDataStruct::SetFirmwareFlash(uds::FirmwareFlash* flash) {
    m_firmwareService->SetFlash(flash);
}

// The folder the images are taken from when none is given.
std::string CUpdateDataStruct::DefaultFirmwareFolder() {
    return uds::DefaultFirmwareFolder();
}

// Kind 2: application and FPGA; kind 1: FPGA only. 0 when refused, else the status of the
// update.
WORD CUpdateDataStruct::UpdateTargetFirmware(const std::string& folder, WORD kind,
                                             uds::FirmwareProgress progress, void* context) {
    return m_firmwareService->Update(folder, kind, progress, context);
}

// The folder of an installed product from the registry (or the shell's product folder), with
// a trailing separator; empty when not known.
std::string CUpdateDataStruct::GetInstalledProductPath(const std::string& product,
                                                       bool useShellFolder) {
    return uds::InstalledProductPath(product, useShellFolder);
}
