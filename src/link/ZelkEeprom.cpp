#include "src/link/ZelkEeprom.h"

#include <cstring>
#include <string>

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

bool ZelkEepromSlotStore::OpenFor(BYTE unit, BYTE slot) {
    if (m_eeprom.IsOpen() && m_eeprom.UnitId() == unit && m_eeprom.SlotId() == slot) {
        return true;
    }
    m_eeprom.Close();
    return m_eeprom.Open(unit, slot);
}

bool ZelkEepromSlotStore::Read(BYTE unit, BYTE slot, BridgeSlotStatus& out) {
    std::lock_guard<std::mutex> guard(m_lock);
    BYTE record[ZelkEeprom::kRecordSize] = {};
    if (!OpenFor(unit, slot) || !m_eeprom.Read(record)) {
        return false;
    }
    std::memcpy(&out.word0, record, sizeof out.word0);
    std::memcpy(&out.word1, record + 2, sizeof out.word1);
    std::memcpy(out.text0, record + ZelkEeprom::kText1At, sizeof out.text0);
    std::memcpy(out.text1, record + ZelkEeprom::kText2At, sizeof out.text1);
    // A record written elsewhere may fill a text; it is read as ending at its field's end.
    out.text0[sizeof out.text0 - 1] = '\0';
    out.text1[sizeof out.text1 - 1] = '\0';
    return true;
}

bool ZelkEepromSlotStore::Write(BYTE unit, BYTE slot, const BridgeSlotSettings& settings) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!OpenFor(unit, slot)) {
        return false;
    }
    bool ok = true;
    if ((settings.flags & 0x1) != 0) {
        ok = m_eeprom.SetWord0(settings.word0) && ok;
    }
    if ((settings.flags & 0x2) != 0) {
        ok = m_eeprom.SetWord2(settings.word1) && ok;
    }
    if ((settings.flags & 0x4) != 0) {
        const std::string text(settings.text0, strnlen(settings.text0, sizeof settings.text0));
        ok = m_eeprom.SetText1(text.c_str()) && ok;
    }
    if ((settings.flags & 0x8) != 0) {
        const std::string text(settings.text1, strnlen(settings.text1, sizeof settings.text1));
        ok = m_eeprom.SetText2(text.c_str()) && ok;
    }
    return ok;
}
