#pragma once
// Flat request functions of the system families: each looks its family up in the opcode manager,
// answers 4 when it is not registered, and otherwise answers what the family's method of the same
// name (less "API") answers. The list functions build and free the node lists of system records
// without a registry lookup.

#include "platform/base/Types.h"
#include "src/opcodes/CCommLoggerOpcode.h"
#include "src/opcodes/CDebugMsgOpcode.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CMaintenanceCommandOpcode.h"
#include "src/opcodes/CNetManageInfoOpcode.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/CSMBusOpcode.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/CSysLogOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"
#include "src/opcodes/CTargetStatsOpcode.h"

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

// FMS, opcode 47.
BYTE GetFromTargetDryContactAPI(SessionHandle* s, DRY_CONTACT* record);
BYTE GetFromTargetOutputRelayAPI(SessionHandle* s, OUTPUT_RELAY* record);
BYTE GetFromTargetEventTypeAPI(SessionHandle* s, EVENT_TYPE_ENTRY_NODE* first, BYTE* count);
BYTE TargetFMSCmd5API(SessionHandle* s, const EVENT_TYPE_ENTRY* entry);
BYTE TargetFMSCmd6API(SessionHandle* s, const char* name);
BYTE GetFromTargetEventTypeListAPI(SessionHandle* s, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                   BYTE* count);
BYTE GetFromTargetActiveAlarmAPI(SessionHandle* s, ACTIVE_ALARM_ENTRY_NODE* first, BYTE* byteA,
                                 BYTE* byteB, WORD* count);
BYTE TargetFMSCmd10API(SessionHandle* s);
BYTE SendToTargetDryContactAPI(SessionHandle* s, const DRY_CONTACT* source);
BYTE SendToTargetOutputRelayAPI(SessionHandle* s, const OUTPUT_RELAY* source);

// SysLog, opcode 48.
BYTE GetFromTargetSysLogAPI(SessionHandle* s, WORD firstEntry, WORD count);
BYTE ClearSysLogAPI(SessionHandle* s);

// MaintenanceCommand, opcode 49.
BYTE SetOutputRelayStateAPI(SessionHandle* s, BYTE relay, BYTE state);
BYTE SetOutputRelaySeverityAPI(SessionHandle* s, BYTE relay, BYTE severity);
BYTE GetFromTargetBatteryABStatusAPI(SessionHandle* s, BATTERY_AB_STATUS* dest, BYTE wait);
BYTE GetFromTargetTemperatureThresholdsAPI(SessionHandle* s, TEMPERATURE_THRESHOLDS* dest);
BYTE GetFromTargetDryContactStatusAPI(SessionHandle* s, DRY_CONTACT_STATUS* record);
// Passes the record on by value.
BYTE SendToTargetTemperatureThresholdsAPI(SessionHandle* s, const TEMPERATURE_THRESHOLDS* record);

// DebugMsg, SMBus and TargetStats are never registered by this program: their functions answer 4.

// DebugMsg, opcode 3.
BYTE SetTargetDebugLevelAPI(SessionHandle* s, DWORD level);
BYTE GetTargetDebugLevelAPI(SessionHandle* s, DWORD* level);

// SMBus, opcode 16.
BYTE SMBusCommandType0API(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                          BYTE send);
BYTE SMBusCommandType1API(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                          BYTE send);
BYTE SMBusReceiveByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE* destination,
                         BYTE send);
BYTE SMBusReadByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                      BYTE* destination, BYTE send);
BYTE SMBusWriteByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command, BYTE value,
                       BYTE send);
BYTE SMBusReadWordAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                      BYTE* destination, BYTE send);
BYTE SMBusWriteWordAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command, WORD value,
                       BYTE send);
BYTE SMBusBlockWriteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                        const BYTE* source, DWORD length, BYTE send);
// Sends the batch built so far (the adders send it when their send flag is set).
BYTE SMBusSendBatchAPI(SessionHandle* s, SMBUS_BATCH* batch);
BYTE SMBusBlockReadAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                       BYTE* destination, DWORD length, BYTE send);

// Digitizer, opcode 19.
BYTE GetFromTargetDigitizerSamplesAPI(SessionHandle* s, BYTE parameter, BYTE* kind,
                                      WORD captureParameter16, DWORD captureParameter32,
                                      DIGITIZER_SAMPLES* out, BYTE option);
BYTE TargetDigitizerCmd1API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value);
BYTE TargetDigitizerCmd2API(SessionHandle* s, BYTE parameter, ULONGLONG* value);
BYTE TargetDigitizerCmd3API(SessionHandle* s, BYTE value);
BYTE TargetDigitizerCmd4API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG value);
BYTE TargetDigitizerCmd8API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value,
                            DIGITIZER_DATE* date);
BYTE TargetDigitizerCmd9API(SessionHandle* s, DIGITIZER_VERSION* dest);
BYTE GetFromTargetDigitizerConfigAPI(SessionHandle* s, SIGNAL_DIGITIZER_CONFIG* dest, BYTE wait);
BYTE TargetDigitizerCmd10API(SessionHandle* s, DIGITIZER_WAVEFORM* dest, BYTE wait);
BYTE SendToTargetDigitizerConfigAPI(SessionHandle* s, const SIGNAL_DIGITIZER_CONFIG* source);

// CommLogger, opcode 61.
BYTE StartCommLoggerAPI(SessionHandle* s, DWORD count);
BYTE StopCommLoggerAPI(SessionHandle* s);
BYTE TargetCommLoggerCmd3API(SessionHandle* s);
BYTE TargetCommLoggerCmd4API(SessionHandle* s);
BYTE GetFromTargetCommLoggerConfigAPI(SessionHandle* s, COMM_LOGGER_CONFIG* dest);
BYTE SendToTargetCommLoggerConfigAPI(SessionHandle* s, const COMM_LOGGER_CONFIG* source);
BYTE GetFromTargetCommLoggerEntriesAPI(SessionHandle* s, DWORD firstEntry, DWORD count,
                                       BYTE* buffer, DWORD bufferSize);

// TargetStats, opcode 69.
BYTE GetAllTargetStatsAPI(SessionHandle* s, TARGET_STATS_ALL* dest);
BYTE ResetTargetStatsAPI(SessionHandle* s);
BYTE GetTargetStats0API(SessionHandle* s, TARGET_STATS_0* dest);
BYTE GetTargetStats2API(SessionHandle* s, TARGET_STATS_2* dest);
BYTE GetTargetStats3API(SessionHandle* s, TARGET_STATS_3* dest);
BYTE GetTargetStats1API(SessionHandle* s, TARGET_STATS_1* dest, BYTE index);
BYTE GetTargetStats4API(SessionHandle* s, TARGET_STATS_4* dest, DWORD parameter);
BYTE ResetTargetStatsRecord0API(SessionHandle* s);
BYTE ResetTargetStatsRecord3API(SessionHandle* s);
BYTE ResetTargetStatsRecord1API(SessionHandle* s);

// List release: each frees every node linked behind the first one and clears its link; true.
bool FreeTargetBoardInfoListAPI(TARGET_BOARD_INFO_NODE* first);
bool FreeTargetFPGAInfoListAPI(TARGET_FPGA_INFO_NODE* first);
bool FreeEventTypeListAPI(EVENT_TYPE_ENTRY_NODE* first);
bool FreeEventTypeListEntriesAPI(EVENT_TYPE_LIST_ENTRY_NODE* first);
bool FreeActiveAlarmListAPI(ACTIVE_ALARM_ENTRY_NODE* first);
bool FreeSysLogListAPI(SYS_LOG_ENTRY_NODE* head);

// List building from received entries that lie back to back in `length` bytes from
// `firstEntry`; nothing beyond `length` is read. The event type list entries arrive in wire order
// and are converted; the event types and active alarms are already in host order (as the
// unsolicited messages deliver them). Answers the list status of the fault-management family (0:
// the entries do not fit; nothing written).
BYTE BuildEventTypeListEntriesAPI(const void* firstEntry, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                  DWORD count, DWORD length);
BYTE BuildEventTypeListAPI(const void* firstEntry, EVENT_TYPE_ENTRY_NODE* first, DWORD count,
                           DWORD length);
// The entry mode is passed through; the list is built the same for every mode.
BYTE BuildActiveAlarmListAPI(const void* firstEntry, ACTIVE_ALARM_ENTRY_NODE* first, DWORD count,
                             BYTE entryMode, DWORD length);
