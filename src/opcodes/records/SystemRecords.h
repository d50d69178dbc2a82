#pragma once
// Records of the system families: system manager and user settings, Smart Mode scan,
// self-diagnostic, clock, network management information, system log, maintenance, fault
// management and the communication logger. All begin with the u32 size; fields not named by the
// host are carried as they are.

#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/SystemRecordForms.h"

// A record that is only its head (size 6, version 1): the body of some commands.
#define SUI_RECORD_HEAD(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)
SUI_RECORD_FORM(RECORD_HEAD, SUI_RECORD_HEAD, 6, 4, 1, 0, records::RecordForm{})

// The system manager's command word: the whole payload, no body offset. The target writes its
// result word (1 = done) into `value`; an unsolicited message hands the same 12 bytes over.
#define SUI_SYSTEM_MANAGER_COMMAND(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, command, 4, 0)                                                                        \
    F(DWORD, value, 8, 0)
SUI_RECORD_FORM(SYSTEM_MANAGER_COMMAND, SUI_SYSTEM_MANAGER_COMMAND, 12, records::kNoVersion, 0, 0,
                records::RecordForm{}, 181, 182)

// Request codes: 8 load the configuration of the slot, 16 save into the slot (with the time),
// 37 apply the two profile selections.
#define SUI_USER_PROFILE_INFO(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, requestCode, 6, 0)                                                                    \
    F(DWORD, profileSelection1, 10, 0)                                                             \
    F(BYTE, byte14, 14, 0)                                                                         \
    F(DWORD, profileSelection2, 15, 0)                                                             \
    F(DWORD, configurationSlot, 19, 0)                                                             \
    F(ULONGLONG, saveTime, 23, 0)                                                                  \
    F(BYTE, byte31, 31, 0)
SUI_RECORD_FORM(USER_PROFILE_INFO, SUI_USER_PROFILE_INFO, 32, 4, 2, 0, records::RecordForm{}, 177)

#define SUI_USER_SETTING_TIMESTAMP(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, configurationSlot, 6, 0)                                                              \
    F(ULONGLONG, timeStamp, 10, 0)
SUI_RECORD_FORM(USER_SETTING_TIMESTAMP, SUI_USER_SETTING_TIMESTAMP, 18, 4, 1, 0,
                records::RecordForm{})

// Scan action: 1 high-order path scan, 2 low-order path scan, 3 stop, 4 alarm scan, 5 test case.
#define SUI_SCAN_CONFIG(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, scanAction, 6, 0)                                                                      \
    F(BYTE, byte7, 7, 0)                                                                           \
    F(WORD, scanParameter, 8, 0)
SUI_RECORD_FORM(SCAN_CONFIG, SUI_SCAN_CONFIG, 10, 4, 2, 0, records::RecordForm{}, 171)

#define SUI_INTERFACE_PORT_INFO(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, interfacePort, 6, 0)                                                                   \
    F(BYTE, signalType, 7, 0)                                                                      \
    F(std::int64_t, frequency, 8, 0)                                                               \
    F(BYTE, ssm, 16, 0)                                                                            \
    A(BYTE, j0Trace, 17, 64, 0)                                                                    \
    F(BYTE, j0Byte, 81, 0)                                                                         \
    F(BYTE, j0Format, 82, 0)                                                                       \
    A(BYTE, lineAlarms, 83, 8, 0)                                                                  \
    A(BYTE, lineAlarmHistory, 91, 8, 0)                                                            \
    F(DWORD, supportMask, 99, 0)                                                                   \
    F(DWORD, applicabilityMask, 103, 0)
SUI_RECORD_FORM(INTERFACE_PORT_INFO, SUI_INTERFACE_PORT_INFO, 107, 4, 3, 0, records::RecordForm{},
                166)

// The next high-order path starts at position + pathSize.
#define SUI_HIGH_ORDER_PATH_INFO(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, position, 6, 0)                                                                        \
    F(WORD, pathSize, 8, 0)                                                                        \
    F(BYTE, pathType, 10, 0)                                                                       \
    A(WORD, pathNumber, 11, 5, 0)                                                                  \
    F(WORD, tug3Number, 21, 0)                                                                     \
    F(BYTE, vtStructured, 23, 0)                                                                   \
    A(BYTE, j1Trace, 24, 64, 0)                                                                    \
    F(BYTE, j1Byte, 88, 0)                                                                         \
    F(BYTE, j1Format, 89, 0)                                                                       \
    F(BYTE, payloadType, 90, 0)                                                                    \
    A(BYTE, pathAlarms, 91, 6, 0)                                                                  \
    A(BYTE, pathAlarmHistory, 97, 6, 0)                                                            \
    F(BYTE, pointerAdjustment, 103, 0)                                                             \
    F(BYTE, lowOrderCount, 104, 0)                                                                 \
    F(WORD, lowOrderStatus, 105, 0)                                                                \
    F(DWORD, supportMask, 107, 0)                                                                  \
    F(DWORD, applicabilityMask, 111, 0)
SUI_RECORD_FORM(HIGH_ORDER_PATH_INFO, SUI_HIGH_ORDER_PATH_INFO, 115, 4, 3, 0, records::RecordForm{},
                167)

#define SUI_LOW_ORDER_PATH_INFO(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(WORD, pathNumber, 6, 3, 0)                                                                   \
    F(WORD, highOrderPosition, 12, 0)                                                              \
    F(BYTE, pathType, 14, 0)                                                                       \
    F(BYTE, payloadType, 15, 0)                                                                    \
    A(BYTE, pathTrace, 16, 64, 0)                                                                  \
    F(BYTE, traceByte, 80, 0)                                                                      \
    F(BYTE, traceFormat, 81, 0)                                                                    \
    A(BYTE, pathAlarms, 82, 6, 0)                                                                  \
    A(BYTE, pathAlarmHistory, 88, 6, 0)                                                            \
    F(BYTE, pointerAdjustment, 94, 0)                                                              \
    F(DWORD, supportMask, 95, 0)                                                                   \
    F(DWORD, applicabilityMask, 99, 0)
SUI_RECORD_FORM(LOW_ORDER_PATH_INFO, SUI_LOW_ORDER_PATH_INFO, 103, 4, 3, 0, records::RecordForm{},
                168)

// Byte 10 (scanPosition[2]) is the scan state: 1, 2 or 3.
#define SUI_SCAN_STATUS_INFO(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, message, 6, 0)                                                                         \
    F(BYTE, byte7, 7, 0)                                                                           \
    A(BYTE, scanPosition, 8, 4, 0)                                                                 \
    F(DWORD, word12, 12, 0)
SUI_RECORD_FORM(SCAN_STATUS_INFO, SUI_SCAN_STATUS_INFO, 16, 4, 4, 0, records::RecordForm{}, 165)

// Path selectors: 0xFFFF none.
#define SUI_PATH_SELECTION_CONFIG(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, word6, 6, 0)                                                                           \
    A(WORD, pathSelectors, 8, 3, 0)
SUI_RECORD_FORM(PATH_SELECTION_CONFIG, SUI_PATH_SELECTION_CONFIG, 14, 4, 1, 0,
                records::RecordForm{}, 170)

#define SUI_SDS_CONFIG(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, test, 6, 0)                                                                            \
    F(BYTE, run, 7, 0)                                                                             \
    F(DWORD, argument, 8, 0)                                                                       \
    F(BYTE, mode, 12, 0)                                                                           \
    F(DWORD, word13, 13, 0)                                                                        \
    F(ULONGLONG, testMask, 17, 0)
SUI_RECORD_FORM(SDS_CONFIG, SUI_SDS_CONFIG, 25, 4, 1, 0, records::RecordForm{}, 173)

#define SUI_SDS_STATUS(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(BYTE, state, 6, 2, 0)
SUI_RECORD_FORM(SDS_STATUS, SUI_SDS_STATUS, 8, 4, 1, 0, records::RecordForm{}, 178)

#define SUI_SDS_REPORT(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, state, 6, 0)                                                                           \
    F(BYTE, byte7, 7, 0)                                                                           \
    F(BYTE, result, 8, 0)                                                                          \
    F(DWORD, counter1, 9, 0)                                                                       \
    F(DWORD, counter2, 13, 0)                                                                      \
    F(DWORD, field17, 17, 0)                                                                       \
    A(ULONGLONG, values, 21, 10, 0)
SUI_RECORD_FORM(SDS_REPORT, SUI_SDS_REPORT, 101, 4, 1, 0, records::RecordForm{}, 174)

// Local time = UTC + (zoneOffset + dstOffset) x 60 s. Fields: 1 the time, 7 all three.
#define SUI_REAL_TIME(F, A)                                                                        \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, time, 6, 0)                                                                           \
    F(WORD, zoneOffset, 10, 0)                                                                     \
    F(BYTE, dstOffset, 12, 0)                                                                      \
    F(WORD, fields, 13, 0)
SUI_RECORD_FORM(REAL_TIME, SUI_REAL_TIME, 15, 4, 2, 0, records::RecordForm{}, 176)

#define SUI_ENCRYPTION_VALIDATION(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    A(char, text, 4, 24, 0)                                                                        \
    F(BYTE, byte28, 28, 0)                                                                         \
    F(WORD, version, 29, 0)
SUI_RECORD_FORM(ENCRYPTION_VALIDATION, SUI_ENCRYPTION_VALIDATION, 31, 29, 1, 0,
                records::RecordForm{})

// Three texts of at most 24 characters, each NUL-terminated in its field.
#define SUI_NET_MANAGE_TEXT(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    A(char, text1, 4, 25, 0)                                                                       \
    A(char, text2, 29, 25, 0)                                                                      \
    A(char, text3, 54, 25, 0)                                                                      \
    F(WORD, version, 79, 0)
SUI_RECORD_FORM(NET_MANAGE_TEXT, SUI_NET_MANAGE_TEXT, 81, 79, 1, 79, records::RecordForm{})

// Seven texts of 60 bytes that say who locked the test set.
#define SUI_LOCK_SOURCE_INFO(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(char, lockTexts, 6, 420, 0)                                                                  \
    F(BYTE, byte426, 426, 0)
SUI_RECORD_FORM(LOCK_SOURCE_INFO, SUI_LOCK_SOURCE_INFO, 427, 4, 1, 0, records::RecordForm{}, 157)

// The head of a system log message; its entries follow at byte 10.
#define SUI_SYS_LOG(F, A)                                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, count, 6, 0)                                                                           \
    F(WORD, word8, 8, 0)
SUI_RECORD_FORM(SYS_LOG, SUI_SYS_LOG, 10, 4, 1, 0, records::RecordForm{}, 148)

#define SUI_SYS_LOG_REQUEST(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, firstEntry, 6, 0)                                                                      \
    F(WORD, count, 8, 0)
SUI_RECORD_FORM(SYS_LOG_REQUEST, SUI_SYS_LOG_REQUEST, 10, 4, 1, 0, records::RecordForm{})

#define SUI_SYS_LOG_ENTRY(F, A)                                                                    \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, word6, 6, 0)                                                                           \
    F(WORD, word8, 8, 0)                                                                           \
    F(BYTE, byte10, 10, 0)                                                                         \
    F(WORD, word11, 11, 0)                                                                         \
    F(DWORD, word13, 13, 0)                                                                        \
    A(BYTE, bytes17, 17, 21, 0)                                                                    \
    F(DWORD, word38, 38, 0)                                                                        \
    F(DWORD, word42, 42, 0)                                                                        \
    F(DWORD, word46, 46, 0)                                                                        \
    A(char, text, 50, 116, 0)
SUI_RECORD_FORM(SYS_LOG_ENTRY, SUI_SYS_LOG_ENTRY, 166, 4, 1, 0, records::RecordForm{})

#define SUI_BATTERY_AB_STATUS(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, batteryA, 6, 0)                                                                        \
    F(BYTE, batteryB, 7, 0)
SUI_RECORD_FORM(BATTERY_AB_STATUS, SUI_BATTERY_AB_STATUS, 8, 4, 1, 0, records::RecordForm{}, 143)

#define SUI_DRY_CONTACT_STATUS(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, contact, 6, 0)                                                                         \
    F(BYTE, state, 7, 0)
SUI_RECORD_FORM(DRY_CONTACT_STATUS, SUI_DRY_CONTACT_STATUS, 8, 4, 1, 0, records::RecordForm{}, 151)

// The body of the relay state and severity commands.
#define SUI_OUTPUT_RELAY_COMMAND(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, relay, 6, 0)                                                                           \
    F(BYTE, value, 7, 0)
SUI_RECORD_FORM(OUTPUT_RELAY_COMMAND, SUI_OUTPUT_RELAY_COMMAND, 8, 4, 1, 0, records::RecordForm{})

#define SUI_TEMPERATURE_THRESHOLDS(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, threshold1, 6, 0)                                                                      \
    F(WORD, threshold2, 8, 0)                                                                      \
    F(BYTE, byte10, 10, 0)
SUI_RECORD_FORM(TEMPERATURE_THRESHOLDS, SUI_TEMPERATURE_THRESHOLDS, 11, 4, 1, 0,
                records::RecordForm{}, 175)

#define SUI_DRY_CONTACT(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, contact, 6, 0)                                                                         \
    A(BYTE, bytes7, 7, 24, 0)                                                                      \
    F(WORD, word31, 31, 0)
SUI_RECORD_FORM(DRY_CONTACT, SUI_DRY_CONTACT, 33, 4, 1, 0, records::RecordForm{}, 141)

#define SUI_OUTPUT_RELAY(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, relay, 6, 0)                                                                           \
    A(BYTE, bytes7, 7, 3, 0)
SUI_RECORD_FORM(OUTPUT_RELAY, SUI_OUTPUT_RELAY, 10, 4, 1, 0, records::RecordForm{}, 142)

// The head of an event type list; its entries follow at the head's size.
#define SUI_EVENT_TYPE(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, count, 6, 0)
SUI_RECORD_FORM(EVENT_TYPE, SUI_EVENT_TYPE, 7, 4, 1, 0, records::RecordForm{}, 144)

#define SUI_EVENT_TYPE_ENTRY(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(char, name, 6, 16, 0)                                                                        \
    F(BYTE, byte22, 22, 0)                                                                         \
    F(DWORD, word23, 23, 0)
SUI_RECORD_FORM(EVENT_TYPE_ENTRY, SUI_EVENT_TYPE_ENTRY, 27, 4, 1, 0, records::RecordForm{})

#define SUI_EVENT_TYPE_LIST_ENTRY(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, word6, 6, 0)                                                                          \
    A(BYTE, bytes10, 10, 50, 0)
SUI_RECORD_FORM(EVENT_TYPE_LIST_ENTRY, SUI_EVENT_TYPE_LIST_ENTRY, 60, 4, 1, 0,
                records::RecordForm{})

// The head of an active alarm list; its entries follow at byte 10.
#define SUI_ACTIVE_ALARM(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, count, 6, 0)                                                                           \
    F(BYTE, byteA, 8, 0)                                                                           \
    F(BYTE, byteB, 9, 0)
SUI_RECORD_FORM(ACTIVE_ALARM, SUI_ACTIVE_ALARM, 10, 4, 1, 0, records::RecordForm{}, 145)

#define SUI_ACTIVE_ALARM_ENTRY(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, word6, 6, 0)                                                                           \
    F(DWORD, word8, 8, 0)                                                                          \
    A(BYTE, bytes12, 12, 22, 0)                                                                    \
    F(DWORD, word34, 34, 0)                                                                        \
    F(DWORD, word38, 38, 0)                                                                        \
    F(DWORD, word42, 42, 0)                                                                        \
    F(BYTE, byte46, 46, 0)
SUI_RECORD_FORM(ACTIVE_ALARM_ENTRY, SUI_ACTIVE_ALARM_ENTRY, 47, 4, 1, 0, records::RecordForm{})

#define SUI_COMM_LOGGER_CONFIG(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, loggingOn, 6, 0)                                                                       \
    F(DWORD, entryCount, 7, 0)                                                                     \
    F(DWORD, value11, 11, 0)                                                                       \
    F(DWORD, value15, 15, 0)
SUI_RECORD_FORM(COMM_LOGGER_CONFIG, SUI_COMM_LOGGER_CONFIG, 19, 4, 1, 0, records::RecordForm{})

#define SUI_COMM_LOGGER_READ(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, firstEntry, 6, 0)                                                                     \
    F(DWORD, count, 10, 0)                                                                         \
    A(BYTE, bytes14, 14, 10, 0)
SUI_RECORD_FORM(COMM_LOGGER_READ, SUI_COMM_LOGGER_READ, 24, 4, 1, 0, records::RecordForm{})

// The head of one log entry; `dataLength` logged bytes follow it.
#define SUI_COMM_LOGGER_ENTRY(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, field6, 6, 0)                                                                         \
    F(DWORD, field10, 10, 0)                                                                       \
    F(DWORD, field14, 14, 0)                                                                       \
    F(DWORD, dataLength, 18, 0)
SUI_RECORD_FORM(COMM_LOGGER_ENTRY, SUI_COMM_LOGGER_ENTRY, 22, 4, 1, 0, records::RecordForm{})

namespace records {
inline constexpr const RecordDesc* kSystemRecords[] = {
    &DescOf<RECORD_HEAD>(),
    &DescOf<SYSTEM_MANAGER_COMMAND>(),
    &DescOf<USER_PROFILE_INFO>(),
    &DescOf<USER_SETTING_TIMESTAMP>(),
    &DescOf<SCAN_CONFIG>(),
    &DescOf<INTERFACE_PORT_INFO>(),
    &DescOf<HIGH_ORDER_PATH_INFO>(),
    &DescOf<LOW_ORDER_PATH_INFO>(),
    &DescOf<SCAN_STATUS_INFO>(),
    &DescOf<PATH_SELECTION_CONFIG>(),
    &DescOf<SDS_CONFIG>(),
    &DescOf<SDS_STATUS>(),
    &DescOf<SDS_REPORT>(),
    &DescOf<REAL_TIME>(),
    &DescOf<ENCRYPTION_VALIDATION>(),
    &DescOf<NET_MANAGE_TEXT>(),
    &DescOf<LOCK_SOURCE_INFO>(),
    &DescOf<SYS_LOG>(),
    &DescOf<SYS_LOG_REQUEST>(),
    &DescOf<SYS_LOG_ENTRY>(),
    &DescOf<BATTERY_AB_STATUS>(),
    &DescOf<DRY_CONTACT_STATUS>(),
    &DescOf<OUTPUT_RELAY_COMMAND>(),
    &DescOf<TEMPERATURE_THRESHOLDS>(),
    &DescOf<DRY_CONTACT>(),
    &DescOf<OUTPUT_RELAY>(),
    &DescOf<EVENT_TYPE>(),
    &DescOf<EVENT_TYPE_ENTRY>(),
    &DescOf<EVENT_TYPE_LIST_ENTRY>(),
    &DescOf<ACTIVE_ALARM>(),
    &DescOf<ACTIVE_ALARM_ENTRY>(),
    &DescOf<COMM_LOGGER_CONFIG>(),
    &DescOf<COMM_LOGGER_READ>(),
    &DescOf<COMM_LOGGER_ENTRY>(),
};
} // namespace records
