#pragma once
// Flat request functions of the test case, event logger, performance-monitoring
// standards, auto-detection, round-trip delay, frequency offset and service disruption time
// families.
// Each answers 4 (opcode not registered) while its family is not registered, touching none of
// its arguments, and otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

struct SessionHandle;

// Testcase, opcode 13, CTestcaseOpcode.
BYTE SendToTargetTestCaseConfigAPI(SessionHandle* s, const TEST_CASE_CONFIG* source);
BYTE GetFromTargetTestCaseConfigAPI(SessionHandle* s, TEST_CASE_CONFIG* dest, BYTE wait);

// Logger, opcode 21, CLoggerOpcode.
// `loggerIndex`: 0 or 1, one logger per test. `capacity`: the entries `dest` holds; no more
// are copied (the data layer asks at most 25 at a time).
BYTE GetFromTargetLoggerEntriesAPI(SessionHandle* s, DWORD loggerIndex, DWORD first, DWORD last,
                                   LOGGER_ENTRY* dest, DWORD capacity, BYTE wait);
BYTE TargetLoggerCmd6API(SessionHandle* s, DWORD loggerIndex, LOGGER_STATUS* dest, BYTE wait);
BYTE SendToTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, const LOGGER_CONFIG* source);
BYTE GetFromTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, LOGGER_CONFIG* dest,
                                  BYTE wait);

// EPMS, opcode 59, CEPMSOpcode.
BYTE GetFromTargetSignalTypeInfoAPI(SessionHandle* s, SIGNAL_TYPE_INFO* record);
BYTE GetFromTargetSignalDescrInfoAPI(SessionHandle* s, SIGNAL_DESCR_INFO* record);
BYTE GetFromTargetPMDataStandardInfoAPI(SessionHandle* s, PM_DATA_STANDARD_INFO* record);
BYTE TargetEPMSCmd3API(SessionHandle* s, PM_DATA* record, BYTE wait);
BYTE GetFromTargetSESThresholdInfoAPI(SessionHandle* s, SES_THRESHOLD_INFO* record);
BYTE SendToTargetSESThresholdInfoAPI(SessionHandle* s, const SES_THRESHOLD_INFO* source);
// Any record of the family: only its key word (offset 6) is sent.
BYTE TargetEPMSCmd6API(SessionHandle* s, const void* record);

// AutoDetection, opcode 65, CAutoDetectionOpcode.
// `mode`: the detection mode word; `spare` is ignored; `test`: 0 the first test, 1 the second.
BYTE StartAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
BYTE StopAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
BYTE CancelAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
BYTE SynchronizeGeneratorAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
BYTE GetFromTargetAutoDetectionStatusAPI(SessionHandle* s, AUTOMATIC_DETECTION_STATUS* dest,
                                         BYTE wait);
BYTE GetFromTargetAutoDetectionResultAPI(SessionHandle* s, AUTOMATIC_DETECTION_RESULT* dest,
                                         BYTE wait);

// RoundTripDelay, opcode 67, CRoundTripDelayOpcode.
BYTE GetFromTargetRoundTripDelayConfigAPI(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG* record);
BYTE GetFromTargetRoundTripDelayAnalyzerAPI(SessionHandle* s, ROUND_TRIP_DELAY_ANALYZER* record);
// Takes the record by value.
BYTE SendToTargetRoundTripDelayConfigAPI(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG record);

// FreqOffset, opcode 68, CFreqOffsetOpcode.
BYTE SendToTargetFreqOffsetConfigAPI(SessionHandle* s, const FREQ_OFFSET_CONFIG* source);
BYTE GetFromTargetFreqOffsetResultAPI(SessionHandle* s, FREQ_OFFSET_RESULT* dest);
BYTE GetFromTargetFreqOffsetStatsAPI(SessionHandle* s, FREQ_OFFSET_STATS* dest);
BYTE GetFromTargetFreqOffsetConfigAPI(SessionHandle* s, FREQ_OFFSET_CONFIG* dest);
BYTE ResetFreqOffsetAPI(SessionHandle* s);
BYTE SetFreqOffsetModeAPI(SessionHandle* s, DWORD mode);

// SDT, opcode 70, CSDTOpcode.
// `index` 1: the second record pair (struct ids 211, 212), any other value the first (209, 210).
BYTE SendToTargetSDTConfigStructAPI(SessionHandle* s, DWORD index, const SDT_CONFIG_STRUCT* source);
BYTE GetFromTargetSDTConfigStructAPI(SessionHandle* s, DWORD index, SDT_CONFIG_STRUCT* dest,
                                     BYTE wait);
BYTE GetFromTargetSDTStatsStructAPI(SessionHandle* s, DWORD index, SDT_STATS_STRUCT* dest,
                                    BYTE wait);
