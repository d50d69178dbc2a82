/*
 * Forwards every call to the one COpcodeManager instance and keeps no state here. The results are
 * constant, true or 1, so a caller learns nothing from them about the effect of the call.
 */
#include "src/link/OpcodeManagerApi.h"

bool SetPayloadCipherKeyAPI(DWORD k0, DWORD k1, DWORD k2, DWORD k3) {
    COpcodeManager::Instance().SetCipherKey(k0, k1, k2, k3);
    return true;
}

bool GetPayloadCipherKeyAPI(DWORD* k0, DWORD* k1, DWORD* k2, DWORD* k3) {
    // The manager fills all four words at once, so they land in locals first and the caller may
    // pass null for those it does not want.
    DWORD a = 0;
    DWORD b = 0;
    DWORD c = 0;
    DWORD d = 0;
    COpcodeManager::Instance().GetCipherKey(a, b, c, d);
    if (k0 != nullptr) {
        *k0 = a;
    }
    if (k1 != nullptr) {
        *k1 = b;
    }
    if (k2 != nullptr) {
        *k2 = c;
    }
    if (k3 != nullptr) {
        *k3 = d;
    }
    return true;
}

bool SetPayloadEncryptionAPI(BYTE flag) {
    COpcodeManager::Instance().SetEncryption(flag);
    return true;
}

bool GetPayloadEncryptionAPI(BYTE* flag) {
    if (flag != nullptr) {
        *flag = COpcodeManager::Instance().GetEncryption();
    }
    return true;
}

bool GetOpcodeManagerStatisticsAPI(DWORD* counters) {
    // With null the manager is not asked at all; otherwise `counters` needs room for kCounterCount
    // values.
    if (counters != nullptr) {
        DWORD values[COpcodeManager::kCounterCount];
        COpcodeManager::Instance().GetStatistics(values);
        for (int i = 0; i < COpcodeManager::kCounterCount; ++i) {
            counters[i] = values[i];
        }
    }
    return true;
}

int SetOpcodeTimeoutExtension(OpcodeTimeoutExtension routine, void* context) {
    COpcodeManager::Instance().SetTimeoutExtension(routine, context);
    return 1;
}

int SetOpcodeSilentMode(BYTE flag) {
    COpcodeManager::Instance().SetSilent(flag);
    return 1;
}

int ShutdownOpcodeManager() {
    COpcodeManager::Instance().Shutdown();
    return 1;
}
