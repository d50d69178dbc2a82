#include "src/opcodes/CSmartModeOpcode.h"

namespace smart_mode_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CSmartModeOpcode::kSetScanConfig, &DescOf<SCAN_CONFIG>(), 171, Status::One},
    {CSmartModeOpcode::kEventInterfacePort, &DescOf<INTERFACE_PORT_INFO>(), 166, Status::One},
    {CSmartModeOpcode::kEventHighOrderPath, &DescOf<HIGH_ORDER_PATH_INFO>(), 167, Status::One},
    {CSmartModeOpcode::kEventLowOrderPath, &DescOf<LOW_ORDER_PATH_INFO>(), 168, Status::One},
    {CSmartModeOpcode::kEventScanStatus, &DescOf<SCAN_STATUS_INFO>(), 165, Status::One},
    {CSmartModeOpcode::kEventPathSelection, &DescOf<PATH_SELECTION_CONFIG>(), 170, Status::One},
};

} // namespace smart_mode_opcode

CSmartModeOpcode::CSmartModeOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, smart_mode_opcode::kEvents, owner,
                    callback) {}

BYTE CSmartModeOpcode::SendToTargetScanConfig(SessionHandle* s, const SCAN_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetScanConfig, sizeof(SCAN_CONFIG));
    payload.Record(BodyAt(), records::DescOf<SCAN_CONFIG>(), source, true);
    return Post(s, payload);
}

BYTE CSmartModeOpcode::GetFromTargetScanConfig(SessionHandle* s, SCAN_CONFIG* dest) {
    return GetRecord(s, Request(kGetScanConfig, sizeof(SCAN_CONFIG)), 0,
                     records::DescOf<SCAN_CONFIG>(), dest);
}

BYTE CSmartModeOpcode::GetFromTargetInterfacePortInfo(SessionHandle* s, INTERFACE_PORT_INFO* dest) {
    return GetRecord(s, Request(kGetInterfacePort, sizeof(INTERFACE_PORT_INFO)), 0,
                     records::DescOf<INTERFACE_PORT_INFO>(), dest);
}

BYTE CSmartModeOpcode::GetFromTargetHighOrderPathInfo(SessionHandle* s,
                                                      HIGH_ORDER_PATH_INFO* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetHighOrderPath, sizeof(HIGH_ORDER_PATH_INFO));
    payload.U16(BodyAt() + 6, record->position);
    return GetRecord(s, payload, 0, records::DescOf<HIGH_ORDER_PATH_INFO>(), record);
}

BYTE CSmartModeOpcode::GetFromTargetLowOrderPathInfo(SessionHandle* s,
                                                     LOW_ORDER_PATH_INFO* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetLowOrderPath, sizeof(LOW_ORDER_PATH_INFO));
    for (int i = 0; i < 3; ++i) {
        payload.U16(BodyAt() + 6 + 2 * i, record->pathNumber[i]);
    }
    payload.U16(BodyAt() + 12, record->highOrderPosition);
    return GetRecord(s, payload, 0, records::DescOf<LOW_ORDER_PATH_INFO>(), record);
}

BYTE CSmartModeOpcode::GetFromTargetScanStatusInfo(SessionHandle* s, SCAN_STATUS_INFO* dest) {
    return GetRecord(s, Request(kGetScanStatus, sizeof(SCAN_STATUS_INFO)), 0,
                     records::DescOf<SCAN_STATUS_INFO>(), dest);
}

BYTE CSmartModeOpcode::GetFromTargetPathSelectionConfig(SessionHandle* s,
                                                        PATH_SELECTION_CONFIG* dest) {
    return GetRecord(s, Request(kGetPathSelection, sizeof(PATH_SELECTION_CONFIG)), 0,
                     records::DescOf<PATH_SELECTION_CONFIG>(), dest);
}

BYTE CSmartModeOpcode::SendToTargetPathSelectionConfig(SessionHandle* s,
                                                       const PATH_SELECTION_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetPathSelection, sizeof(PATH_SELECTION_CONFIG));
    payload.Record(BodyAt(), records::DescOf<PATH_SELECTION_CONFIG>(), source, true);
    return Exchange(s, payload, 0);
}
