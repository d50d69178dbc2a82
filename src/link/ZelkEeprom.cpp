#include "src/link/ZelkEeprom.h"

#include <cstring>

bool ZelkEeprom::Open(BYTE unitId, BYTE slotId) {
    m_device.reset();
    std::unique_ptr<platform::ZelkDeviceManager> manager;
    if (platform::CreateZelkDeviceManager(manager) != 0 || manager == nullptr) {
        return false;
    }
    std::shared_ptr<platform::ZelkDevice> device;
    if (manager->DeviceForAddress(platform::ZelkDeviceAddress(unitId, slotId), device) != 0 ||
        device == nullptr) {
        return false;
    }
    m_unitId = unitId;
    m_slotId = slotId;
    m_device = std::move(device);
    return true;
}

void ZelkEeprom::Close() {
    m_device.reset();
}

bool ZelkEeprom::Unprotect() {
    if (m_device == nullptr || m_device->ReadProtection(m_savedProtection) != 0) {
        return false;
    }
    return m_device->WriteProtection(1) == 0;
}

bool ZelkEeprom::Restore() {
    return m_device != nullptr && m_device->WriteProtection(m_savedProtection) == 0;
}

bool ZelkEeprom::Read(BYTE* record) {
    if (m_device == nullptr || record == nullptr || !Unprotect()) {
        return false;
    }
    const bool read = m_device->ReadEeprom(record) == 0;
    // The protection goes back whatever the access gave.
    const bool restored = Restore();
    return read && restored;
}

bool ZelkEeprom::Write(const BYTE* record) {
    if (m_device == nullptr || record == nullptr || !Unprotect()) {
        return false;
    }
    const bool written = m_device->WriteEeprom(record) == 0;
    const bool restored = Restore();
    return written && restored;
}

template <typename Change> bool ZelkEeprom::Update(Change change) {
    BYTE record[kRecordSize] = {};
    if (!Read(record)) {
        return false;
    }
    change(record);
    return Write(record);
}

bool ZelkEeprom::SetWord0(WORD value) {
    return Update([value](BYTE* record) { std::memcpy(record, &value, sizeof value); });
}

bool ZelkEeprom::SetWord2(WORD value) {
    return Update([value](BYTE* record) { std::memcpy(record + 2, &value, sizeof value); });
}

bool ZelkEeprom::SetText1(const char* text) {
    if (text == nullptr || strnlen(text, kText1Size) >= kText1Size) {
        return false;
    }
    return Update([text](BYTE* record) {
        std::memset(record + kText1At, 0, kText1Size);
        std::memcpy(record + kText1At, text, std::strlen(text));
    });
}

bool ZelkEeprom::SetText2(const char* text) {
    if (text == nullptr || strnlen(text, kText2Size) >= kText2Size) {
        return false;
    }
    return Update([text](BYTE* record) {
        std::memset(record + kText2At, 0, kText2Size);
        std::memcpy(record + kText2At, text, std::strlen(text));
    });
}
