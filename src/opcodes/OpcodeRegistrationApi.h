#pragma once
// Registration functions of every opcode family. Each creates its family's object and registers it
// with the opcode manager: 1 registered, 2 already registered, 0 refused. A family that this
// program does not hold yet is never registered (0), so its request functions answer 4.

#include "platform/base/Types.h"
#include "src/opcodes/MeasurementOpcode.h"

WORD RegisterDS1OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterDS3OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterDatacomOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSTS3MuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterM13MuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterTestcaseOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSonetOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterBitsOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterDigitizerOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterLoggerOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterDS0OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSTS12MuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterTargetInfoOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterE1OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterE3OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterE123OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterPDHMuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSDHMuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSTMConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSTS48MuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterNetManageInfoOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterE0OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSTS192MuxOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterFMSOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSysLogOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterMaintenanceCommandOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterRTSOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSDSOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSmartModeOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSystemManagerOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterTargetSettingsOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterEPMSOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterCommLoggerOpcodeAPI(void* owner, OpcodeEventCallback callback);
// The communication logger without context and callback; nothing calls it.
WORD RegisterCommLoggerOpcodeAPI();
WORD RegisterE4OpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterAutoDetectionOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterOCConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterRoundTripDelayOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterFreqOffsetOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterSDTOpcodeAPI(void* owner, OpcodeEventCallback callback);
WORD RegisterFlashOpcodeAPI();
WORD RegisterAppInfoOpcodeAPI();
WORD RegisterFlashInfoOpcodeAPI();
WORD RegisterSMBusOpcodeAPI();
WORD RegisterTargetStatsOpcodeAPI();
WORD RegisterDebugMsgOpcodeAPI();

// The DebugMsg family's two listener slots, which receive each debug message's payload with its
// length. Add answers the slot taken (0 or 1), -1 when both are full; Remove answers 1. Both
// answer 4 while the family is not registered, as in this program.
using DebugMsgListener = void (*)(void* context, const BYTE* payload, DWORD length);
int AddDebugMsgListenerAPI(DebugMsgListener listener, void* context);
int RemoveDebugMsgListenerAPI(int slot);
