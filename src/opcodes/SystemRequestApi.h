#pragma once
// Flat request functions of the system families: each looks its family up in the opcode manager,
// answers 4 when it is not registered, and otherwise answers what the family's method of the same
// name (less "API") answers. The list functions build and free the node lists of system records
// without a registry lookup.

#include "platform/base/Types.h"
#include "src/opcodes/CNetManageInfoOpcode.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"

struct SessionHandle;

// TargetInfo, opcode 31.
BYTE GetFromTargetTargetBoardInfoAPI(SessionHandle* s, TARGET_BOARD_INFO_NODE* first, BYTE* count);
BYTE GetFromTargetTargetFPGAInfoAPI(SessionHandle* s, TARGET_FPGA_INFO_NODE* first, BYTE* count);
BYTE GetAPIVersionAPI(SessionHandle* s, WORD* hostVersion, WORD* targetVersion);
BYTE GetTargetNetworkInfoAPI(SessionHandle* s, NETWORK_INFO* dest, BYTE wait);
BYTE SendToTargetNetworkInfoAPI(SessionHandle* s, const NETWORK_INFO* source);
BYTE GetFromTargetProfileInfoAPI(SessionHandle* s, PROFILE_INFO* dest, BYTE wait);
BYTE SendToTargetProfileInfoAPI(SessionHandle* s, const PROFILE_INFO* source);
BYTE TargetTargetInfoCmd0bAPI(SessionHandle* s, TARGET_STRUCT_FLAGS* dest);
BYTE TargetTargetInfoKind25API(SessionHandle* s);
BYTE TargetTargetInfoKind41API(SessionHandle* s);
BYTE GetFromTargetTargetInfoKind3API(SessionHandle* s, TARGET_INFO_KIND3* dest);
BYTE GetFromTargetVelkoraManufacturingInfoAPI(SessionHandle* s, VELKORA_MANUFACTURING_INFO* dest);
BYTE GetFromTargetZuvelHardwareInfoAPI(SessionHandle* s, ZUVEL_HARDWARE_INFO* dest);
BYTE GetFromTargetZuvelCalibrationInfoAPI(SessionHandle* s, ZUVEL_CALIBRATION_INFO* dest);
BYTE GetFromTargetZuvelManufacturingInfoAPI(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
BYTE GetFromTargetKastuManufacturingInfoAPI(SessionHandle* s, KASTU_MANUFACTURING_INFO* dest);
BYTE GetFromTargetTargetInfoKind12API(SessionHandle* s, TARGET_INFO_KIND12* dest);
BYTE GetFromTargetTargetInfoKind13API(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
BYTE GetFromTargetTargetInfoKind14API(SessionHandle* s, TARGET_INFO_KIND14* dest);
BYTE GetFromTargetTargetInfoKind28API(SessionHandle* s, ZUVEL_MANUFACTURING_INFO* dest);
BYTE GetFromTargetTargetInfoKind29API(SessionHandle* s, TARGET_INFO_KIND29* dest);
BYTE GetFromTargetTargetInfoKind34API(SessionHandle* s, TARGET_INFO_KIND34* dest);
BYTE GetFromTargetTargetInfoKind35API(SessionHandle* s, TARGET_INFO_KIND35* dest);
BYTE GetFromTargetOdrenXManufacturingInfoAPI(SessionHandle* s, ODRENX_MANUFACTURING_INFO* dest);
BYTE GetFromTargetTargetInfoKind37API(SessionHandle* s, TARGET_INFO_KIND37* dest);
BYTE GetFromTargetFaskXManufacturingInfoAPI(SessionHandle* s, FASKX_MANUFACTURING_INFO* dest);
BYTE GetFromTargetTargetInfoKind43API(SessionHandle* s, TARGET_INFO_KIND43* dest);
BYTE GetFromTargetTargetInfoKind49API(SessionHandle* s, TARGET_INFO_KIND49* dest);
BYTE GetFromTargetTargetInfoKind51API(SessionHandle* s, TARGET_INFO_KIND51* dest);
BYTE GetFromTargetTargetInfoKind53API(SessionHandle* s, TARGET_INFO_KIND51* dest);
BYTE GetFromTargetTargetInfoKind55API(SessionHandle* s, TARGET_INFO_KIND51* dest);
BYTE GetFromTargetTargetInfoKind57API(SessionHandle* s, TARGET_INFO_KIND57* dest);
BYTE GetFromTargetTargetInfoKind58API(SessionHandle* s, TARGET_INFO_KIND58* dest);
BYTE GetFromTargetTargetInfoKind61API(SessionHandle* s, TARGET_INFO_KIND61* dest);
BYTE GetFromTargetTargetInfoKind63API(SessionHandle* s, TARGET_INFO_KIND63* dest);
BYTE GetFromTargetTargetInfoKind64API(SessionHandle* s, TARGET_INFO_KIND64* dest);
BYTE SendToTargetTargetInfoKind15API(SessionHandle* s, const TARGET_INFO_KIND3* source);
BYTE SendToTargetVelkoraManufacturingInfoAPI(SessionHandle* s,
                                             const VELKORA_MANUFACTURING_INFO* source);
BYTE SendToTargetZuvelHardwareInfoAPI(SessionHandle* s, const ZUVEL_HARDWARE_INFO* source);
BYTE SendToTargetZuvelCalibrationInfoAPI(SessionHandle* s, const ZUVEL_CALIBRATION_INFO* source);
BYTE SendToTargetZuvelManufacturingInfoAPI(SessionHandle* s,
                                           const ZUVEL_MANUFACTURING_INFO* source);
BYTE SendToTargetKastuManufacturingInfoAPI(SessionHandle* s,
                                           const KASTU_MANUFACTURING_INFO* source);
BYTE SendToTargetTargetInfoKind22API(SessionHandle* s, const TARGET_INFO_KIND12* source);
BYTE SendToTargetTargetInfoKind23API(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source);
BYTE SendToTargetTargetInfoKind24API(SessionHandle* s, const TARGET_INFO_KIND14* source);
BYTE SendToTargetTargetInfoKind30API(SessionHandle* s, const ZUVEL_MANUFACTURING_INFO* source);
BYTE SendToTargetTargetInfoKind31API(SessionHandle* s, const TARGET_INFO_KIND29* source);
BYTE SendToTargetTargetInfoKind32API(SessionHandle* s, const TARGET_INFO_KIND34* source);
BYTE SendToTargetTargetInfoKind33API(SessionHandle* s, const TARGET_INFO_KIND35* source);
BYTE SendToTargetOdrenXManufacturingInfoAPI(SessionHandle* s,
                                            const ODRENX_MANUFACTURING_INFO* source);
BYTE SendToTargetTargetInfoKind39API(SessionHandle* s, const TARGET_INFO_KIND37* source);
BYTE SendToTargetFaskXManufacturingInfoAPI(SessionHandle* s,
                                           const FASKX_MANUFACTURING_INFO* source);
BYTE SendToTargetTargetInfoKind45API(SessionHandle* s, const TARGET_INFO_KIND43* source);
BYTE SendToTargetTargetInfoKind50API(SessionHandle* s, const TARGET_INFO_KIND49* source);
BYTE SendToTargetTargetInfoKind52API(SessionHandle* s, const TARGET_INFO_KIND51* source);
BYTE SendToTargetTargetInfoKind54API(SessionHandle* s, const TARGET_INFO_KIND51* source);
BYTE SendToTargetTargetInfoKind56API(SessionHandle* s, const TARGET_INFO_KIND51* source);
BYTE SendToTargetTargetInfoKind59API(SessionHandle* s, const TARGET_INFO_KIND57* source);
BYTE SendToTargetTargetInfoKind60API(SessionHandle* s, const TARGET_INFO_KIND58* source);
BYTE SendToTargetTargetInfoKind62API(SessionHandle* s, const TARGET_INFO_KIND61* source);
BYTE SendToTargetTargetInfoKind65API(SessionHandle* s, const TARGET_INFO_KIND63* source);
BYTE SendToTargetTargetInfoKind66API(SessionHandle* s, const TARGET_INFO_KIND64* source);

// NetManageInfo, opcode 39.
BYTE TargetNetManageInfoCmd0API(SessionHandle* s, const char* text1, const char* text2);
BYTE TargetNetManageInfoCmd1API(SessionHandle* s, const char* text1);
BYTE TargetNetManageInfoCmd2API(SessionHandle* s, const char* text1, const char* text2,
                                const char* text3);
BYTE TargetNetManageInfoCmd0bAPI(SessionHandle* s, NET_MANAGE_TEXT_NODE* first, BYTE* count);
BYTE ValidateTargetEncryptionAPI(SessionHandle* s);
BYTE SendToTargetLockSourceInfoAPI(SessionHandle* s, const LOCK_SOURCE_INFO* source);
BYTE GetFromTargetLockSourceInfoAPI(SessionHandle* s, LOCK_SOURCE_INFO* dest);

// RTS, opcode 52.
BYTE SendToTargetRealTimeAPI(SessionHandle* s, REAL_TIME record);
BYTE GetFromTargetRealTimeAPI(SessionHandle* s, REAL_TIME* dest);

// SDS, opcode 53.
BYTE SetSelfDiagnosticAPI(SessionHandle* s, const SDS_CONFIG* configuration);
BYTE StopSelfDiagnosticAPI(SessionHandle* s);
BYTE GetFromTargetSDSConfigAPI(SessionHandle* s, SDS_CONFIG* dest);
BYTE GetFromTargetSDSStatusAPI(SessionHandle* s, SDS_STATUS* dest);
BYTE GetFromTargetSDSReportAPI(SessionHandle* s, SDS_REPORT* record);

// SmartMode, opcode 54.
BYTE SendToTargetScanConfigAPI(SessionHandle* s, const SCAN_CONFIG* source);
BYTE GetFromTargetScanConfigAPI(SessionHandle* s, SCAN_CONFIG* dest);
BYTE GetFromTargetInterfacePortInfoAPI(SessionHandle* s, INTERFACE_PORT_INFO* dest);
BYTE GetFromTargetHighOrderPathInfoAPI(SessionHandle* s, HIGH_ORDER_PATH_INFO* record);
BYTE GetFromTargetLowOrderPathInfoAPI(SessionHandle* s, LOW_ORDER_PATH_INFO* record);
BYTE GetFromTargetScanStatusInfoAPI(SessionHandle* s, SCAN_STATUS_INFO* dest);
BYTE SendToTargetPathSelectionConfigAPI(SessionHandle* s, const PATH_SELECTION_CONFIG* source);
BYTE GetFromTargetPathSelectionConfigAPI(SessionHandle* s, PATH_SELECTION_CONFIG* dest);

// SystemManager, opcode 55.
BYTE ShutdownTargetAPI(SessionHandle* s);
BYTE RebootTargetAPI(SessionHandle* s);
BYTE SetPowerManagementAPI(SessionHandle* s, BYTE on);

// TargetSettings, opcode 56.
BYTE GetFromTargetUserProfileInfoAPI(SessionHandle* s, USER_PROFILE_INFO* dest);
BYTE GetFromTargetUserSettingTimestampAPI(SessionHandle* s, DWORD slot, ULONGLONG* timeStamp);
BYTE SendToTargetUserProfileInfoAPI(SessionHandle* s, const USER_PROFILE_INFO* source);

// List release: each frees every node linked behind the first one and clears its link; true.
bool FreeTargetBoardInfoListAPI(TARGET_BOARD_INFO_NODE* first);
bool FreeTargetFPGAInfoListAPI(TARGET_FPGA_INFO_NODE* first);
