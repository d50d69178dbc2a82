#include "src/opcodes/CMaintenanceCommandOpcode.h"

namespace maintenance_command_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CMaintenanceCommandOpcode::kEventBattery, &DescOf<BATTERY_AB_STATUS>(), 143, Status::One},
    {CMaintenanceCommandOpcode::kEventDryContactStatus, &DescOf<DRY_CONTACT_STATUS>(), 151,
     Status::One},
    {CMaintenanceCommandOpcode::kSetThresholds, &DescOf<TEMPERATURE_THRESHOLDS>(), 175,
     Status::One},
};

} // namespace maintenance_command_opcode

CMaintenanceCommandOpcode::CMaintenanceCommandOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, maintenance_command_opcode::kEvents, owner,
                    callback) {}

BYTE CMaintenanceCommandOpcode::Relay(SessionHandle* s, BYTE command, BYTE relay, BYTE value) {
    OUTPUT_RELAY_COMMAND record{};
    record.relay = relay;
    record.value = value;
    SystemPayload payload = Request(command, sizeof record);
    payload.Record(BodyAt(), records::DescOf<OUTPUT_RELAY_COMMAND>(), &record, true);
    return Exchange(s, payload, 0);
}

BYTE CMaintenanceCommandOpcode::SetOutputRelayState(SessionHandle* s, BYTE relay, BYTE state) {
    return Relay(s, kRelayState, relay, state);
}

BYTE CMaintenanceCommandOpcode::SetOutputRelaySeverity(SessionHandle* s, BYTE relay,
                                                       BYTE severity) {
    return Relay(s, kRelaySeverity, relay, severity);
}

BYTE CMaintenanceCommandOpcode::GetFromTargetBatteryABStatus(SessionHandle* s,
                                                             BATTERY_AB_STATUS* dest, BYTE wait) {
    return GetOrPost(s, Request(kGetBattery, 0), wait, records::DescOf<BATTERY_AB_STATUS>(), dest);
}

BYTE CMaintenanceCommandOpcode::GetFromTargetDryContactStatus(SessionHandle* s,
                                                              DRY_CONTACT_STATUS* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetDryContactStatus, sizeof(DRY_CONTACT_STATUS));
    payload.Byte(BodyAt() + 6, record->contact);
    return GetRecord(s, payload, 0, records::DescOf<DRY_CONTACT_STATUS>(), record);
}

BYTE CMaintenanceCommandOpcode::SendToTargetTemperatureThresholds(SessionHandle* s,
                                                                  TEMPERATURE_THRESHOLDS record) {
    SystemPayload payload = Request(kSetThresholds, sizeof record);
    payload.Record(BodyAt(), records::DescOf<TEMPERATURE_THRESHOLDS>(), &record, true);
    return Exchange(s, payload, 0);
}

BYTE CMaintenanceCommandOpcode::GetFromTargetTemperatureThresholds(SessionHandle* s,
                                                                   TEMPERATURE_THRESHOLDS* dest) {
    return GetRecord(s, Request(kGetThresholds, 0), 0, records::DescOf<TEMPERATURE_THRESHOLDS>(),
                     dest);
}
