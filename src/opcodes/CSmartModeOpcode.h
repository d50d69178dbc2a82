#pragma once
// The Smart Mode family (opcode 54): starts and stops the automatic scan of the received signal
// and reads what the target found: interface port, high-order and low-order paths, scan status
// and the path selected for test.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CSmartModeOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 54;
    static constexpr int kRight = 47;
    static constexpr const char* kName = "SmartModeOpcode";
    enum : BYTE {
        kSetScanConfig = 2,
        kGetScanConfig = 3,
        kEventInterfacePort = 4,
        kGetInterfacePort = 5,
        kEventHighOrderPath = 6,
        kGetHighOrderPath = 7,
        kEventLowOrderPath = 8,
        kGetLowOrderPath = 9,
        kEventScanStatus = 10,
        kGetScanStatus = 11,
        kEventPathSelection = 12,
        kGetPathSelection = 13,
        kSetPathSelection = 14,
    };

    CSmartModeOpcode(void* owner, OpcodeEventCallback callback);

    // Sent without waiting: 1 once handed to the link.
    BYTE SendToTargetScanConfig(SessionHandle* s, const SCAN_CONFIG* source);
    BYTE GetFromTargetScanConfig(SessionHandle* s, SCAN_CONFIG* dest);
    BYTE GetFromTargetInterfacePortInfo(SessionHandle* s, INTERFACE_PORT_INFO* dest);
    // The request names the caller's path position.
    BYTE GetFromTargetHighOrderPathInfo(SessionHandle* s, HIGH_ORDER_PATH_INFO* record);
    // The request carries the caller's path number and high-order position (bytes 6-13).
    BYTE GetFromTargetLowOrderPathInfo(SessionHandle* s, LOW_ORDER_PATH_INFO* record);
    BYTE GetFromTargetScanStatusInfo(SessionHandle* s, SCAN_STATUS_INFO* dest);
    BYTE GetFromTargetPathSelectionConfig(SessionHandle* s, PATH_SELECTION_CONFIG* dest);
    BYTE SendToTargetPathSelectionConfig(SessionHandle* s, const PATH_SELECTION_CONFIG* source);
};
