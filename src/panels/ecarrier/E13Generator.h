#pragma once
// "E3 (E13) Generator" / "34M (E13) Generator" (panel 13): single error bursts, the error-rate
// generation and the E3, E2 and line alarms of an E1-in-E3 test, all in E3_E13_GENERATOR_CONFIG.
// The lists follow the E3-line flag alone and are filled once; every refresh is applied.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/MuxGeneratorBase.h"

#include <cstdint>
#include <span>

namespace e13_generator {

inline constexpr int IDD = 300;
inline constexpr int IDC_TITLE = 2610;
inline constexpr int IDC_MANUAL_HEAD = 2616;
inline constexpr int IDC_ERROR_TYPE_LABEL = 2618;
inline constexpr int IDC_ERROR_TYPE = 2619;
inline constexpr int IDC_AMOUNT_LABEL = 2620;
inline constexpr int IDC_AMOUNT = 2621;
inline constexpr int IDC_SEND_ERROR = 2622;
inline constexpr int IDC_RATE_KIND_LABEL = 3026;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE_KIND = 3027;
inline constexpr int IDC_RATE = 3028;
inline constexpr int IDC_RATE_ON = 3029;
inline constexpr int IDC_ALARM_HEAD = 2623;
inline constexpr int IDC_ALARM = 2624;
inline constexpr int IDC_ALARM_ON = 2625;
inline constexpr int IDC_DEFAULT = 2626;
inline constexpr int IDC_PANEL_CONFIG = 2628;
inline constexpr int IDC_RATE_RECORD = 4233;

// Changed-field codes: bit k names the k-th field (0 trigger, 1 manual error type, 2 amount,
// 3 rate on, 4 rate error type, 5 rate values, 6 alarm on, 7 alarm type).
inline constexpr std::uint32_t kSendErrorCode = 7;
inline constexpr std::uint32_t kRateKindCode = 16;
inline constexpr std::uint32_t kRateOnCode = 56;
inline constexpr std::uint32_t kRateValueCode = 32;
inline constexpr std::uint32_t kAlarmOnCode = 192;
inline constexpr std::uint32_t kAlarmTypeCode = 128;
inline constexpr std::uint32_t kRepairCode = 146;
inline constexpr std::uint32_t kRateKindBit = 0x10;
inline constexpr int kRateKinds = 5;
// The E1-in-E3 test on the E3 interface itself.
inline constexpr std::uint32_t kE3LineType = 72;

bool IsE3LineType(std::uint32_t testType);
// Item data of the lists by the E3-line flag (the alarms in the order shown).
std::span<const int> ErrorTypesOf(bool line);
std::span<const int> AlarmsOf(bool line);
std::span<const panels::RateLimits> RateLimitRows();

} // namespace e13_generator

class CzvtE13Generator : public panels::CzvtMuxGeneratorBase<E3_E13_GENERATOR_CONFIG> {
public:
    static constexpr int kPanelId = 13;

    CzvtE13Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE13Generator() override;

protected:
    void ApplyCaptions() override;
};
