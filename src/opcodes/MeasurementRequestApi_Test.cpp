#include "src/opcodes/MeasurementRequestApi_Test.h"

#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/CLoggerOpcode.h"
#include "src/opcodes/FamilyCall.h"

namespace {

// CTestcaseOpcode, opcode 13.
constexpr auto TestcaseFamily = opcodes::NotBuiltRequest<13>;
// CLoggerOpcode, opcode 21.
template <typename Call> BYTE LoggerFamily(Call call) {
    return opcodes::WithFamily<CLoggerOpcode>(call);
}
// CEPMSOpcode, opcode 59.
template <typename Call> BYTE EPMSFamily(Call call) {
    return opcodes::WithFamily<CEPMSOpcode>(call);
}
// CAutoDetectionOpcode, opcode 65.
constexpr auto AutoDetectionFamily = opcodes::NotBuiltRequest<65>;
// CRoundTripDelayOpcode, opcode 67.
constexpr auto RoundTripDelayFamily = opcodes::NotBuiltRequest<67>;
// CFreqOffsetOpcode, opcode 68.
constexpr auto FreqOffsetFamily = opcodes::NotBuiltRequest<68>;
// CSDTOpcode, opcode 70.
constexpr auto SDTFamily = opcodes::NotBuiltRequest<70>;

} // namespace

// Testcase
BYTE SendToTargetTestCaseConfigAPI(SessionHandle*, const TEST_CASE_CONFIG*) {
    return TestcaseFamily();
}
BYTE GetFromTargetTestCaseConfigAPI(SessionHandle*, TEST_CASE_CONFIG*, BYTE) {
    return TestcaseFamily();
}

// Logger
BYTE GetFromTargetLoggerEntriesAPI(SessionHandle* s, DWORD loggerIndex, DWORD first, DWORD last,
                                   LOGGER_ENTRY* dest, DWORD capacity, BYTE wait) {
    return LoggerFamily([&](CLoggerOpcode& f) {
        return f.GetFromTargetLoggerEntries(s, loggerIndex, first, last, dest, capacity, wait);
    });
}
BYTE TargetLoggerCmd6API(SessionHandle* s, DWORD loggerIndex, LOGGER_STATUS* dest, BYTE wait) {
    return LoggerFamily(
        [&](CLoggerOpcode& f) { return f.TargetLoggerCmd6(s, loggerIndex, dest, wait); });
}
BYTE SendToTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, const LOGGER_CONFIG* source) {
    return LoggerFamily(
        [&](CLoggerOpcode& f) { return f.SendToTargetLoggerConfig(s, loggerIndex, source); });
}
BYTE GetFromTargetLoggerConfigAPI(SessionHandle* s, DWORD loggerIndex, LOGGER_CONFIG* dest,
                                  BYTE wait) {
    return LoggerFamily(
        [&](CLoggerOpcode& f) { return f.GetFromTargetLoggerConfig(s, loggerIndex, dest, wait); });
}

// EPMS
BYTE GetFromTargetSignalTypeInfoAPI(SessionHandle* s, SIGNAL_TYPE_INFO* record) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.GetFromTargetSignalTypeInfo(s, record); });
}
BYTE GetFromTargetSignalDescrInfoAPI(SessionHandle* s, SIGNAL_DESCR_INFO* record) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.GetFromTargetSignalDescrInfo(s, record); });
}
BYTE GetFromTargetPMDataStandardInfoAPI(SessionHandle* s, PM_DATA_STANDARD_INFO* record) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.GetFromTargetPMDataStandardInfo(s, record); });
}
BYTE TargetEPMSCmd3API(SessionHandle* s, PM_DATA* record, BYTE wait) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.TargetEPMSCmd3(s, record, wait); });
}
BYTE GetFromTargetSESThresholdInfoAPI(SessionHandle* s, SES_THRESHOLD_INFO* record) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.GetFromTargetSESThresholdInfo(s, record); });
}
BYTE SendToTargetSESThresholdInfoAPI(SessionHandle* s, const SES_THRESHOLD_INFO* source) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.SendToTargetSESThresholdInfo(s, source); });
}
BYTE TargetEPMSCmd6API(SessionHandle* s, const void* record) {
    return EPMSFamily([&](CEPMSOpcode& f) { return f.TargetEPMSCmd6(s, record); });
}

// AutoDetection
BYTE StartAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return AutoDetectionFamily();
}
BYTE StopAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return AutoDetectionFamily();
}
BYTE CancelAutoDetectionAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return AutoDetectionFamily();
}
BYTE SynchronizeGeneratorAPI(SessionHandle*, DWORD, DWORD, BYTE) {
    return AutoDetectionFamily();
}
BYTE GetFromTargetAutoDetectionStatusAPI(SessionHandle*, AUTOMATIC_DETECTION_STATUS*, BYTE) {
    return AutoDetectionFamily();
}
BYTE GetFromTargetAutoDetectionResultAPI(SessionHandle*, AUTOMATIC_DETECTION_RESULT*, BYTE) {
    return AutoDetectionFamily();
}

// RoundTripDelay
BYTE GetFromTargetRoundTripDelayConfigAPI(SessionHandle*, ROUND_TRIP_DELAY_CONFIG*) {
    return RoundTripDelayFamily();
}
BYTE GetFromTargetRoundTripDelayAnalyzerAPI(SessionHandle*, ROUND_TRIP_DELAY_ANALYZER*) {
    return RoundTripDelayFamily();
}
BYTE SendToTargetRoundTripDelayConfigAPI(SessionHandle*, ROUND_TRIP_DELAY_CONFIG) {
    return RoundTripDelayFamily();
}

// FreqOffset
BYTE SendToTargetFreqOffsetConfigAPI(SessionHandle*, const FREQ_OFFSET_CONFIG*) {
    return FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetResultAPI(SessionHandle*, FREQ_OFFSET_RESULT*) {
    return FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetStatsAPI(SessionHandle*, FREQ_OFFSET_STATS*) {
    return FreqOffsetFamily();
}
BYTE GetFromTargetFreqOffsetConfigAPI(SessionHandle*, FREQ_OFFSET_CONFIG*) {
    return FreqOffsetFamily();
}
BYTE ResetFreqOffsetAPI(SessionHandle*) {
    return FreqOffsetFamily();
}
BYTE SetFreqOffsetModeAPI(SessionHandle*, DWORD) {
    return FreqOffsetFamily();
}

// SDT
BYTE SendToTargetSDTConfigStructAPI(SessionHandle*, DWORD, const SDT_CONFIG_STRUCT*) {
    return SDTFamily();
}
BYTE GetFromTargetSDTConfigStructAPI(SessionHandle*, DWORD, SDT_CONFIG_STRUCT*, BYTE) {
    return SDTFamily();
}
BYTE GetFromTargetSDTStatsStructAPI(SessionHandle*, DWORD, SDT_STATS_STRUCT*, BYTE) {
    return SDTFamily();
}
