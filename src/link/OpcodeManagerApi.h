#pragma once
// Flat controls of the opcode manager, for the application and the data layer.

#include "platform/base/Types.h"
#include "src/link/COpcodeManager.h"

bool SetPayloadCipherKeyAPI(DWORD k0, DWORD k1, DWORD k2, DWORD k3);
bool GetPayloadCipherKeyAPI(DWORD* k0, DWORD* k1, DWORD* k2, DWORD* k3);
bool SetPayloadEncryptionAPI(BYTE flag);
bool GetPayloadEncryptionAPI(BYTE* flag);
// Copies the manager's eight counters in their order.
bool GetOpcodeManagerStatisticsAPI(DWORD* counters);
int SetOpcodeTimeoutExtension(OpcodeTimeoutExtension routine, void* context);
int SetOpcodeSilentMode(BYTE flag);
// Deletes every registered family.
int ShutdownOpcodeManager();
