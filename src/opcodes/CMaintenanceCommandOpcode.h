#pragma once
// The maintenance command family (opcode 49): output relays, battery and dry-contact status,
// temperature thresholds.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CMaintenanceCommandOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 49;
    static constexpr int kRight = 41;
    static constexpr const char* kName = "MaintenanceCommandOpcode";
    enum : BYTE {
        kRelayState = 0,
        kRelaySeverity = 1,
        kGetBattery = 2,
        kEventBattery = 3,
        kGetDryContactStatus = 4,
        kEventDryContactStatus = 5,
        kSetThresholds = 6,
        kGetThresholds = 7,
    };

    CMaintenanceCommandOpcode(void* owner, OpcodeEventCallback callback);

    BYTE SetOutputRelayState(SessionHandle* s, BYTE relay, BYTE state);
    BYTE SetOutputRelaySeverity(SessionHandle* s, BYTE relay, BYTE severity);
    BYTE GetFromTargetBatteryABStatus(SessionHandle* s, BATTERY_AB_STATUS* dest, BYTE wait);
    // The request carries only the caller's contact number.
    BYTE GetFromTargetDryContactStatus(SessionHandle* s, DRY_CONTACT_STATUS* record);
    BYTE SendToTargetTemperatureThresholds(SessionHandle* s, TEMPERATURE_THRESHOLDS record);
    BYTE GetFromTargetTemperatureThresholds(SessionHandle* s, TEMPERATURE_THRESHOLDS* dest);

private:
    BYTE Relay(SessionHandle* s, BYTE command, BYTE relay, BYTE value);
};
