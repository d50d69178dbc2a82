// The facade's firmware members: each forwards to the firmware service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFirmwareService.h"

CUpdateDataStruct::FirmwareFiles CUpdateDataStruct::DefaultFirmwareFiles() {
    return uds::DefaultFirmwareFiles();
}

void CUpdateDataStruct::SetFirmwareFiles(const FirmwareFiles& files) {
    m_firmwareService->SetFiles(files);
}

void CUpdateDataStruct::SetFirmwareFlash(uds::FirmwareFlash* flash) {
    m_firmwareService->SetFlash(flash);
}

std::string CUpdateDataStruct::DefaultFirmwareFolder() {
    return uds::DefaultFirmwareFolder();
}

WORD CUpdateDataStruct::UpdateTargetFirmware(const std::string& folder, WORD kind,
                                             uds::FirmwareProgress progress, void* context) {
    return m_firmwareService->Update(folder, kind, progress, context);
}

std::string CUpdateDataStruct::GetInstalledProductPath(const std::string& product,
                                                       bool useShellFolder) {
    return uds::InstalledProductPath(product, useShellFolder);
}
