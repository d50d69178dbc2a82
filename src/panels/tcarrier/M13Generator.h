#pragma once
// "DS3 (M13) Generator" / "45M (M13) Generator" (panel 11): the DS3 framing of an M13 test, single
// error bursts, the error-rate generation and the DS3 alarms, all in DS3_M13_GENERATOR_CONFIG.

#include "src/opcodes/records/MuxRecords.h"
#include "src/panel_base/MuxGeneratorBase.h"
#include "src/panel_base/RateField.h"

#include <cstdint>
#include <span>

namespace m13_generator {

inline constexpr int IDD = 280;
inline constexpr int IDC_TITLE = 2081;
inline constexpr int IDC_FRAMING_LABEL = 1540;
inline constexpr int IDC_FRAMING = 1115;
inline constexpr int IDC_MANUAL_HEAD = 2082;
inline constexpr int IDC_ERROR_TYPE_LABEL = 2083;
inline constexpr int IDC_ERROR_TYPE = 2084;
inline constexpr int IDC_AMOUNT_LABEL = 2086;
inline constexpr int IDC_AMOUNT = 2085;
inline constexpr int IDC_SEND_ERROR = 2087;
inline constexpr int IDC_RATE_KIND_LABEL = 4242;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE_KIND = 4243;
inline constexpr int IDC_RATE = 4244;
inline constexpr int IDC_RATE_ON = 4245;
inline constexpr int IDC_ALARM_HEAD = 2093;
inline constexpr int IDC_ALARM = 2092;
inline constexpr int IDC_ALARM_ON = 2091;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_PANEL_CONFIG = 2094;
inline constexpr int IDC_RATE_RECORD = 4249;

// Changed-field codes: one bit per field (0 framing, 1 trigger, 2 manual error type, 3 amount,
// 6 alarm on, 7 alarm type, 8 rate on, 9 rate values, 10 rate error type).
inline constexpr std::uint32_t kFramingCode = 1;
inline constexpr std::uint32_t kFramingRepairCode = 1029;
inline constexpr std::uint32_t kSendErrorCode = 14;
inline constexpr std::uint32_t kAlarmTypeCode = 128;
inline constexpr std::uint32_t kAlarmOnCode = 192;
inline constexpr std::uint32_t kRateKindCode = 1024;
inline constexpr std::uint32_t kRateOnCode = 1792;
inline constexpr std::uint32_t kRateValueCode = 512;
inline constexpr std::uint32_t kRepairCode = 1157;
inline constexpr std::uint32_t kRateKindBit = 0x400;
// Rate error types below this have a rate slot.
inline constexpr int kRateKinds = 4;

// The test types whose M13 multiplex runs on the DS3 interface itself.
bool IsDs3LineType(std::uint32_t testType);
// The manual error types by framing (0 M13, 1 C-bit parity) and DS3-line flag; the rate error
// types by the flag. Empty for another framing.
std::span<const int> ErrorTypesOf(int framing, bool line);
std::span<const int> RateTypesOf(bool line);
std::span<const panels::RateLimits> RateLimitRows();

} // namespace m13_generator

class CzvtM13Generator : public panels::CzvtMuxGeneratorBase<DS3_M13_GENERATOR_CONFIG> {
public:
    static constexpr int kPanelId = 11;

    CzvtM13Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtM13Generator() override;

protected:
    void ApplyCaptions() override;
};
