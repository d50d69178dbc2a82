#include "src/opcodes/MeasurementRequestApi_Test.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_test {

// CTestcaseOpcode, opcode 13.
constexpr auto TestcaseFamily = opcodes::NotBuiltRequest<13>;
// CLoggerOpcode, opcode 21.
constexpr auto LoggerFamily = opcodes::NotBuiltRequest<21>;
// CEPMSOpcode, opcode 59.
constexpr auto EPMSFamily = opcodes::NotBuiltRequest<59>;
// CAutoDetectionOpcode, opcode 65.
constexpr auto AutoDetectionFamily = opcodes::NotBuiltRequest<65>;
// CRoundTripDelayOpcode, opcode 67.
constexpr auto RoundTripDelayFamily = opcodes::NotBuiltRequest<67>;
// CFreqOffsetOpcode, opcode 68.
constexpr auto FreqOffsetFamily = opcodes::NotBuiltRequest<68>;
// CSDTOpcode, opcode 70.
constexpr auto SDTFamily = opcodes::NotBuiltRequest<70>;

} // namespace measurement_request_api_test

// Testcase
BYTE SendToTargetTestCaseConfigAPI(SessionHandle*, const TEST_CASE_CONFIG*) {
    return measurement_request_api_test::TestcaseFamily();
}
BYTE GetFromTargetTestCaseConfigAPI(SessionHandle*, TEST_CASE_CONFIG*, BYTE) {
    return measurement_request_api_test::TestcaseFamily();
}

// Logger
BYTE GetFromTargetLoggerEntriesAPI(SessionHandle*, DWORD, DWORD, DWORD, LOGGER_ENTRY*, BYTE) {
    return measurement_request_api_test::LoggerFamily();
}
BYTE TargetLoggerCmd6API(SessionHandle*, DWORD, LOGGER_STATUS*, BYTE) {
    return measurement_request_api_test::LoggerFamily();
}
BYTE SendToTargetLoggerConfigAPI(SessionHandle*, DWORD, const LOGGER_CONFIG*) {
    return measurement_request_api_test::LoggerFamily();
}
BYTE GetFromTargetLoggerConfigAPI(SessionHandle*, DWORD, LOGGER_CONFIG*, BYTE) {
    return measurement_request_api_test::LoggerFamily();
}

// EPMS
BYTE GetFromTargetSignalTypeInfoAPI(SessionHandle*, SIGNAL_TYPE_INFO*) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE GetFromTargetSignalDescrInfoAPI(SessionHandle*, SIGNAL_DESCR_INFO*) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE GetFromTargetPMDataStandardInfoAPI(SessionHandle*, PM_DATA_STANDARD_INFO*) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE TargetEPMSCmd3API(SessionHandle*, PM_DATA*, BYTE) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE GetFromTargetSESThresholdInfoAPI(SessionHandle*, SES_THRESHOLD_INFO*) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE SendToTargetSESThresholdInfoAPI(SessionHandle*, const SES_THRESHOLD_INFO*) {
    return measurement_request_api_test::EPMSFamily();
}
BYTE TargetEPMSCmd6API(SessionHandle*, const void*) {
    return measurement_request_api_test::EPMSFamily();
}

// AutoDetection
BYTE StartAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}
BYTE StopAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}
BYTE CancelAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}
BYTE SynchronizeGeneratorAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}
BYTE GetFromTargetAutoDetectionStatusAPI(SessionHandle*, AUTOMATIC_DETECTION_STATUS*, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}
BYTE GetFromTargetAutoDetectionResultAPI(SessionHandle*, AUTOMATIC_DETECTION_RESULT*, BYTE) {
    return measurement_request_api_test::AutoDetectionFamily();
}

// RoundTripDelay
BYTE GetFromTargetRoundTripDelayConfigAPI(SessionHandle*, ROUND_TRIP_DELAY_CONFIG*) {
    return measurement_request_api_test::RoundTripDelayFamily();
}
BYTE GetFromTargetRoundTripDelayAnalyzerAPI(SessionHandle*, ROUND_TRIP_DELAY_ANALYZER*) {
    return measurement_request_api_test::RoundTripDelayFamily();
}
BYTE SendToTargetRoundTripDelayConfigAPI(SessionHandle*, ROUND_TRIP_DELAY_CONFIG) {
    return measurement_request_api_test::RoundTripDelayFamily();
}

// FreqOffset
BYTE SendToTargetFreqOffsetConfigAPI(SessionHandle*, const FREQ_OFFSET_CONFIG*) {
    return measurement_request_api_test::FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetResultAPI(SessionHandle*, FREQ_OFFSET_RESULT*) {
    return measurement_request_api_test::FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetStatsAPI(SessionHandle*, FREQ_OFFSET_STATS*) {
    return measurement_request_api_test::FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetConfigAPI(SessionHandle*, FREQ_OFFSET_CONFIG*) {
    return measurement_request_api_test::FreqOffsetFamily();
}
BYTE ResetFreqOffsetAPI(SessionHandle*) {
    return measurement_request_api_test::FreqOffsetFamily();
}
BYTE SetFreqOffsetModeAPI(SessionHandle*, DWORD) {
    return measurement_request_api_test::FreqOffsetFamily();
}

// SDT
BYTE SendToTargetSDTConfigStructAPI(SessionHandle*, DWORD, const SDT_CONFIG_STRUCT*) {
    return measurement_request_api_test::SDTFamily();
}
BYTE GetFromTargetSDTConfigStructAPI(SessionHandle*, DWORD, SDT_CONFIG_STRUCT*, BYTE) {
    return measurement_request_api_test::SDTFamily();
}
BYTE GetFromTargetSDTStatsStructAPI(SessionHandle*, DWORD, SDT_STATS_STRUCT*, BYTE) {
    return measurement_request_api_test::SDTFamily();
}
