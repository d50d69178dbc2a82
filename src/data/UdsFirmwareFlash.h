#pragma once
// The flash operations of a firmware update over the connection's session: the flash,
// application-information and flash-information families, headless (progress goes to the
// update's callback; no window is opened, as the update runs on a thread of its own).

#include "src/data/UdsTypes.h"

class CUpdateDataStruct;

namespace uds {

class OpcodeFirmwareFlash final : public FirmwareFlash {
public:
    explicit OpcodeFirmwareFlash(CUpdateDataStruct& uds) : m_uds(uds) {}

    // Registers the three families (a family already registered stays as it is). Call it once
    // before the link opens: the receive thread reads the registry without a lock.
    void RegisterFamilies() override;
    void SetProgress(FirmwareProgress progress, void* context) override;
    BYTE SendAppInfoTable(BYTE entry) override;
    BYTE Copy(DWORD address, BYTE first, BYTE second) override;
    BYTE Download(const std::string& path) override;
    BYTE ReadFlashInfo() override;
    BYTE CheckImage(const std::string& path, BYTE type, std::string& refusal) override;

private:
    SessionHandle* Session() const;

    CUpdateDataStruct& m_uds;
    FirmwareProgress m_progress = nullptr;
    void* m_progressContext = nullptr;
};

} // namespace uds
