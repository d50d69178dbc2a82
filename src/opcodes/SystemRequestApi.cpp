// Flat request functions of the families that the opening uses besides the target information.

#include "src/opcodes/SystemRequestApi.h"

#include "src/opcodes/FamilyCall.h"

BYTE TargetNetManageInfoCmd0API(SessionHandle* s, const char* text1, const char* text2) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.TargetNetManageInfoCmd0(s, text1, text2); });
}

BYTE TargetNetManageInfoCmd1API(SessionHandle* s, const char* text1) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.TargetNetManageInfoCmd1(s, text1); });
}

BYTE TargetNetManageInfoCmd2API(SessionHandle* s, const char* text1, const char* text2,
                                const char* text3) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.TargetNetManageInfoCmd2(s, text1, text2, text3); });
}

BYTE TargetNetManageInfoCmd0bAPI(SessionHandle* s, NET_MANAGE_TEXT_NODE* first, BYTE* count) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.TargetNetManageInfoCmd0b(s, first, count); });
}

BYTE ValidateTargetEncryptionAPI(SessionHandle* s) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.ValidateTargetEncryption(s); });
}

BYTE SendToTargetLockSourceInfoAPI(SessionHandle* s, const LOCK_SOURCE_INFO* source) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.SendToTargetLockSourceInfo(s, source); });
}

BYTE GetFromTargetLockSourceInfoAPI(SessionHandle* s, LOCK_SOURCE_INFO* dest) {
    return opcodes::WithFamily<CNetManageInfoOpcode>(
        [&](CNetManageInfoOpcode& f) { return f.GetFromTargetLockSourceInfo(s, dest); });
}

BYTE SendToTargetRealTimeAPI(SessionHandle* s, REAL_TIME record) {
    return opcodes::WithFamily<CRTSOpcode>(
        [&](CRTSOpcode& f) { return f.SendToTargetRealTime(s, record); });
}

BYTE GetFromTargetRealTimeAPI(SessionHandle* s, REAL_TIME* dest) {
    return opcodes::WithFamily<CRTSOpcode>(
        [&](CRTSOpcode& f) { return f.GetFromTargetRealTime(s, dest); });
}

BYTE SetSelfDiagnosticAPI(SessionHandle* s, const SDS_CONFIG* configuration) {
    return opcodes::WithFamily<CSDSOpcode>(
        [&](CSDSOpcode& f) { return f.SetSelfDiagnostic(s, configuration); });
}

BYTE StopSelfDiagnosticAPI(SessionHandle* s) {
    return opcodes::WithFamily<CSDSOpcode>([&](CSDSOpcode& f) { return f.StopSelfDiagnostic(s); });
}

BYTE GetFromTargetSDSConfigAPI(SessionHandle* s, SDS_CONFIG* dest) {
    return opcodes::WithFamily<CSDSOpcode>(
        [&](CSDSOpcode& f) { return f.GetFromTargetSDSConfig(s, dest); });
}

BYTE GetFromTargetSDSStatusAPI(SessionHandle* s, SDS_STATUS* dest) {
    return opcodes::WithFamily<CSDSOpcode>(
        [&](CSDSOpcode& f) { return f.GetFromTargetSDSStatus(s, dest); });
}

BYTE GetFromTargetSDSReportAPI(SessionHandle* s, SDS_REPORT* record) {
    return opcodes::WithFamily<CSDSOpcode>(
        [&](CSDSOpcode& f) { return f.GetFromTargetSDSReport(s, record); });
}

BYTE SendToTargetScanConfigAPI(SessionHandle* s, const SCAN_CONFIG* source) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.SendToTargetScanConfig(s, source); });
}

BYTE GetFromTargetScanConfigAPI(SessionHandle* s, SCAN_CONFIG* dest) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetScanConfig(s, dest); });
}

BYTE GetFromTargetInterfacePortInfoAPI(SessionHandle* s, INTERFACE_PORT_INFO* dest) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetInterfacePortInfo(s, dest); });
}

BYTE GetFromTargetHighOrderPathInfoAPI(SessionHandle* s, HIGH_ORDER_PATH_INFO* record) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetHighOrderPathInfo(s, record); });
}

BYTE GetFromTargetLowOrderPathInfoAPI(SessionHandle* s, LOW_ORDER_PATH_INFO* record) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetLowOrderPathInfo(s, record); });
}

BYTE GetFromTargetScanStatusInfoAPI(SessionHandle* s, SCAN_STATUS_INFO* dest) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetScanStatusInfo(s, dest); });
}

BYTE SendToTargetPathSelectionConfigAPI(SessionHandle* s, const PATH_SELECTION_CONFIG* source) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.SendToTargetPathSelectionConfig(s, source); });
}

BYTE GetFromTargetPathSelectionConfigAPI(SessionHandle* s, PATH_SELECTION_CONFIG* dest) {
    return opcodes::WithFamily<CSmartModeOpcode>(
        [&](CSmartModeOpcode& f) { return f.GetFromTargetPathSelectionConfig(s, dest); });
}

BYTE ShutdownTargetAPI(SessionHandle* s) {
    return opcodes::WithFamily<CSystemManagerOpcode>(
        [&](CSystemManagerOpcode& f) { return f.ShutdownTarget(s); });
}

BYTE RebootTargetAPI(SessionHandle* s) {
    return opcodes::WithFamily<CSystemManagerOpcode>(
        [&](CSystemManagerOpcode& f) { return f.RebootTarget(s); });
}

BYTE SetPowerManagementAPI(SessionHandle* s, BYTE on) {
    return opcodes::WithFamily<CSystemManagerOpcode>(
        [&](CSystemManagerOpcode& f) { return f.SetPowerManagement(s, on); });
}

BYTE GetFromTargetUserProfileInfoAPI(SessionHandle* s, USER_PROFILE_INFO* dest) {
    return opcodes::WithFamily<CTargetSettingsOpcode>(
        [&](CTargetSettingsOpcode& f) { return f.GetFromTargetUserProfileInfo(s, dest); });
}

BYTE GetFromTargetUserSettingTimestampAPI(SessionHandle* s, DWORD slot, ULONGLONG* timeStamp) {
    return opcodes::WithFamily<CTargetSettingsOpcode>([&](CTargetSettingsOpcode& f) {
        return f.GetFromTargetUserSettingTimestamp(s, slot, timeStamp);
    });
}

BYTE SendToTargetUserProfileInfoAPI(SessionHandle* s, const USER_PROFILE_INFO* source) {
    return opcodes::WithFamily<CTargetSettingsOpcode>(
        [&](CTargetSettingsOpcode& f) { return f.SendToTargetUserProfileInfo(s, source); });
}
