#pragma once
// A module's EEPROM record through the device component: read and written with the device's
// write protection lifted for the access and put back afterwards on every path.

#include "platform/base/Unavailable.h"
#include "src/link/UDPBridgeCommand.h"

#include <memory>
#include <mutex>

class ZelkEeprom {
public:
    static constexpr std::size_t kRecordSize = platform::kZelkEepromRecordSize;
    static constexpr std::size_t kText1At = 4;
    static constexpr std::size_t kText1Size = 10; // with the terminating zero
    static constexpr std::size_t kText2At = 14;
    static constexpr std::size_t kText2Size = 113;

    bool Open(BYTE unitId, BYTE slotId);
    void Close();
    bool IsOpen() const { return m_device != nullptr; }
    BYTE UnitId() const { return m_unitId; }
    BYTE SlotId() const { return m_slotId; }

    bool Read(BYTE* record);
    bool Write(const BYTE* record);
    bool Unprotect();
    bool Restore();

    // Each reads the whole record and writes it back with the one field changed; a text that
    // does not fit its field with its terminator is refused.
    bool SetWord0(WORD value);
    bool SetWord2(WORD value);
    bool SetText1(const char* text);
    bool SetText2(const char* text);

private:
    template <typename Change> bool Update(Change change);

    BYTE m_unitId = 0;
    BYTE m_slotId = 0;
    BYTE m_savedProtection = 0;
    std::shared_ptr<platform::ZelkDevice> m_device;
};

// The module records the unit-command layer reads and sets (commands 15 and 17), through one
// ZelkEeprom that is opened again whenever another unit or slot is asked for.
class ZelkEepromSlotStore final : public BridgeSlotStore {
public:
    bool Read(BYTE unit, BYTE slot, BridgeSlotStatus& out) override;
    bool Write(BYTE unit, BYTE slot, const BridgeSlotSettings& settings) override;

private:
    bool OpenFor(BYTE unit, BYTE slot);

    std::mutex m_lock;
    ZelkEeprom m_eeprom;
};
