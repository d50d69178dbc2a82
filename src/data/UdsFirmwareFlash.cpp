#include "src/data/UdsFirmwareFlash.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"
#include "src/opcodes/firmware/FirmwareUi.h"

namespace uds_firmware_flash {

// The operations' report as the update's callback takes it. There is always a callback: the
// update runs on a thread of its own, where no dialog may open.
::FirmwareProgress Forward(uds::FirmwareProgress progress, void* context) {
    ::FirmwareProgress forward;
    forward.callback = [progress, context](int percentage, const std::string& title,
                                           const std::string& text) {
        if (progress != nullptr) {
            progress(context, static_cast<BYTE>(percentage), title.c_str(), text.c_str());
        }
    };
    return forward;
}

} // namespace uds_firmware_flash

namespace uds {

void OpcodeFirmwareFlash::RegisterFamilies() {
    RegisterFlashOpcodeAPI();
    RegisterAppInfoOpcodeAPI();
    RegisterFlashInfoOpcodeAPI();
}

void OpcodeFirmwareFlash::SetProgress(FirmwareProgress progress, void* context) {
    m_progress = progress;
    m_progressContext = context;
}

SessionHandle* OpcodeFirmwareFlash::Session() const {
    const Connection* connection = m_uds.GetConnection();
    return connection != nullptr ? connection->Session() : nullptr;
}

BYTE OpcodeFirmwareFlash::SendAppInfoTable(BYTE entry) {
    return SendToTargetAppInfoTableAPI(Session(), entry);
}

BYTE OpcodeFirmwareFlash::Copy(DWORD address, BYTE first, BYTE second) {
    ::FirmwareProgress progress = uds_firmware_flash::Forward(m_progress, m_progressContext);
    return FirmwareCopyAPI(Session(), nullptr, 0, address, first, second, &progress);
}

BYTE OpcodeFirmwareFlash::Download(const std::string& path) {
    ::FirmwareProgress progress = uds_firmware_flash::Forward(m_progress, m_progressContext);
    return FirmwareDownloadAPI(Session(), nullptr, path.c_str(), 0, nullptr, nullptr, &progress);
}

BYTE OpcodeFirmwareFlash::CheckImage(const std::string& path, BYTE type, std::string& refusal) {
    const BYTE status = CheckFirmwareImageAPI(Session(), path.c_str(), type, refusal);
    if (status != 1 && refusal.empty()) {
        refusal = "The flash operations are not available.";
    }
    return status;
}

BYTE OpcodeFirmwareFlash::ReadFlashInfo() {
    return GetFromTargetFlashInfoAPI(Session());
}

} // namespace uds
