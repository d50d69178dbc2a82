#include "src/opcodes/MeasurementRequestApi_Test.h"

#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CLoggerOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_test {

// CLoggerOpcode, opcode 21.
template <typename Call> BYTE LoggerFamily(Call call) {
    return opcodes::WithFamily<CLoggerOpcode>(call);
}
// CEPMSOpcode, opcode 59.
template <typename Call> BYTE EPMSFamily(Call call) {
    return opcodes::WithFamily<CEPMSOpcode>(call);
}

} // namespace measurement_request_api_test

// The test case, auto-detection, round-trip delay, frequency offset and SDT families.
namespace measurement_request_api_test {

template <typename Family, typename Call> BYTE With(Call call) {
    return opcodes::WithFamily<Family>(call);
}

} // namespace measurement_request_api_test

// Testcase
BYTE SendToTargetTestCaseConfigAPI(SessionHandle* s, const TEST_CASE_CONFIG* source) {
    return measurement_request_api_test::With<CTestcaseOpcode>(
        [&](CTestcaseOpcode& f) { return f.SendToTargetTestCaseConfig(s, source); });
}
BYTE GetFromTargetTestCaseConfigAPI(SessionHandle* s, TEST_CASE_CONFIG* dest, BYTE wait) {
    return measurement_request_api_test::With<CTestcaseOpcode>(
        [&](CTestcaseOpcode& f) { return f.GetFromTargetTestCaseConfig(s, dest, wait); });
}

// Logger
BYTE GetFromTargetLoggerEntriesAPI(SessionHandle* s, DWORD loggerIndex, DWORD first, DWORD last,
                                   LOGGER_ENTRY* dest, DWORD capacity, BYTE wait) {
    return measurement_request_api_test::LoggerFamily([&](CLoggerOpcode& f) {
        return f.GetFromTargetLoggerEntries(s, loggerIndex, first, last, dest, capacity, wait);
    });
}
BYTE TargetLoggerCmd6API(SessionHandle* s, DWORD loggerIndex, LOGGER_STATUS* dest, BYTE wait) {
    return measurement_request_api_test::LoggerFamily(
        [&](CLoggerOpcode& f) { return f.TargetLoggerCmd6(s, loggerIndex, dest, wait); });
}
BYTE SendToTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, const LOGGER_CONFIG* source) {
    return measurement_request_api_test::LoggerFamily(
        [&](CLoggerOpcode& f) { return f.SendToTargetLoggerConfig(s, loggerIndex, source); });
}
BYTE GetFromTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, LOGGER_CONFIG* dest,
                                  BYTE wait) {
    return measurement_request_api_test::LoggerFamily(
        [&](CLoggerOpcode& f) { return f.GetFromTargetLoggerConfig(s, loggerIndex, dest, wait); });
}

// EPMS
BYTE GetFromTargetSignalTypeInfoAPI(SessionHandle* s, SIGNAL_TYPE_INFO* record) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.GetFromTargetSignalTypeInfo(s, record); });
}
BYTE GetFromTargetSignalDescrInfoAPI(SessionHandle* s, SIGNAL_DESCR_INFO* record) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.GetFromTargetSignalDescrInfo(s, record); });
}
BYTE GetFromTargetPMDataStandardInfoAPI(SessionHandle* s, PM_DATA_STANDARD_INFO* record) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.GetFromTargetPMDataStandardInfo(s, record); });
}
BYTE TargetEPMSCmd3API(SessionHandle* s, PM_DATA* record, BYTE wait) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.TargetEPMSCmd3(s, record, wait); });
}
BYTE GetFromTargetSESThresholdInfoAPI(SessionHandle* s, SES_THRESHOLD_INFO* record) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.GetFromTargetSESThresholdInfo(s, record); });
}
BYTE SendToTargetSESThresholdInfoAPI(SessionHandle* s, const SES_THRESHOLD_INFO* source) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.SendToTargetSESThresholdInfo(s, source); });
}
BYTE TargetEPMSCmd6API(SessionHandle* s, const void* record) {
    return measurement_request_api_test::EPMSFamily(
        [&](CEPMSOpcode& f) { return f.TargetEPMSCmd6(s, record); });
}

// AutoDetection
BYTE StartAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.StartAutoDetection(s, mode, spare, test); });
}
BYTE StopAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.StopAutoDetection(s, mode, spare, test); });
}
BYTE CancelAutoDetectionAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.CancelAutoDetection(s, mode, spare, test); });
}
BYTE SynchronizeGeneratorAPI(SessionHandle* s, DWORD mode, DWORD spare, BYTE test) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.SynchronizeGenerator(s, mode, spare, test); });
}
BYTE GetFromTargetAutoDetectionStatusAPI(SessionHandle* s, AUTOMATIC_DETECTION_STATUS* dest,
                                         BYTE wait) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.GetFromTargetAutoDetectionStatus(s, dest, wait); });
}
BYTE GetFromTargetAutoDetectionResultAPI(SessionHandle* s, AUTOMATIC_DETECTION_RESULT* dest,
                                         BYTE wait) {
    return measurement_request_api_test::With<CAutoDetectionOpcode>(
        [&](CAutoDetectionOpcode& f) { return f.GetFromTargetAutoDetectionResult(s, dest, wait); });
}

// RoundTripDelay
BYTE GetFromTargetRoundTripDelayConfigAPI(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG* record) {
    return measurement_request_api_test::With<CRoundTripDelayOpcode>(
        [&](CRoundTripDelayOpcode& f) { return f.GetFromTargetRoundTripDelayConfig(s, record); });
}
BYTE GetFromTargetRoundTripDelayAnalyzerAPI(SessionHandle* s, ROUND_TRIP_DELAY_ANALYZER* record) {
    return measurement_request_api_test::With<CRoundTripDelayOpcode>(
        [&](CRoundTripDelayOpcode& f) { return f.GetFromTargetRoundTripDelayAnalyzer(s, record); });
}
BYTE SendToTargetRoundTripDelayConfigAPI(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG record) {
    return measurement_request_api_test::With<CRoundTripDelayOpcode>(
        [&](CRoundTripDelayOpcode& f) { return f.SendToTargetRoundTripDelayConfig(s, record); });
}

// FreqOffset
BYTE SendToTargetFreqOffsetConfigAPI(SessionHandle* s, const FREQ_OFFSET_CONFIG* source) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.SendToTargetFreqOffsetConfig(s, source); });
}
BYTE GetFromTargetFreqOffsetResultAPI(SessionHandle* s, FREQ_OFFSET_RESULT* dest) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.GetFromTargetFreqOffsetResult(s, dest); });
}
BYTE GetFromTargetFreqOffsetStatsAPI(SessionHandle* s, FREQ_OFFSET_STATS* dest) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.GetFromTargetFreqOffsetStats(s, dest); });
}
BYTE GetFromTargetFreqOffsetConfigAPI(SessionHandle* s, FREQ_OFFSET_CONFIG* dest) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.GetFromTargetFreqOffsetConfig(s, dest); });
}
BYTE ResetFreqOffsetAPI(SessionHandle* s) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.ResetFreqOffset(s); });
}
BYTE SetFreqOffsetModeAPI(SessionHandle* s, DWORD mode) {
    return measurement_request_api_test::With<CFreqOffsetOpcode>(
        [&](CFreqOffsetOpcode& f) { return f.SetFreqOffsetMode(s, mode); });
}

// SDT
BYTE SendToTargetSDTConfigStructAPI(SessionHandle* s, DWORD index,
                                    const SDT_CONFIG_STRUCT* source) {
    return measurement_request_api_test::With<CSDTOpcode>(
        [&](CSDTOpcode& f) { return f.SendToTargetSDTConfigStruct(s, index, source); });
}
BYTE GetFromTargetSDTConfigStructAPI(SessionHandle* s, DWORD index, SDT_CONFIG_STRUCT* dest,
                                     BYTE wait) {
    return measurement_request_api_test::With<CSDTOpcode>(
        [&](CSDTOpcode& f) { return f.GetFromTargetSDTConfigStruct(s, index, dest, wait); });
}
BYTE GetFromTargetSDTStatsStructAPI(SessionHandle* s, DWORD index, SDT_STATS_STRUCT* dest,
                                    BYTE wait) {
    return measurement_request_api_test::With<CSDTOpcode>(
        [&](CSDTOpcode& f) { return f.GetFromTargetSDTStatsStruct(s, index, dest, wait); });
}
