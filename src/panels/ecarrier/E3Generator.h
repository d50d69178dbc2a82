#pragma once
// "E3 Generator" / "34M Generator" (panel 9): what the target transmits on the E3 of the page's
// test (framing, test pattern with ten user words, inversion), manual error bursts, error
// generation at a rate and alarm generation.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PatternGeneratorBase.h"

#include <cstdint>
#include <span>

namespace e3_generator {

inline constexpr int IDD = 294;

inline constexpr int IDC_DEFAULT = 2443;
inline constexpr int IDC_TITLE = 2445;
inline constexpr int IDC_FRAMING_LABEL = 2446;
inline constexpr int IDC_FRAMING = 2447;
inline constexpr int IDC_PATTERN_LABEL = 2448;
inline constexpr int IDC_PATTERN = 2449;
inline constexpr int IDC_INVERT_TX = 2450;
inline constexpr int IDC_USER_PATTERN_LABEL = 2451;
inline constexpr int IDC_WORD_LABEL = 2452;
inline constexpr int IDC_WORD = 2453;
inline constexpr int IDC_HEX_LABEL = 2454;
inline constexpr int IDC_BINARY_LABEL = 2455;
inline constexpr int IDC_HEX = 2456;
inline constexpr int IDC_BINARY = 2457;
inline constexpr int IDC_MANUAL_HEAD = 2458;
inline constexpr int IDC_ERROR_TYPE_LABEL = 2459;
inline constexpr int IDC_AMOUNT_LABEL = 2460;
inline constexpr int IDC_ERROR_TYPE = 2461;
inline constexpr int IDC_AMOUNT = 2462;
inline constexpr int IDC_SEND_ERROR = 2463;
inline constexpr int IDC_RATE_HEAD = 2464;
inline constexpr int IDC_RATE_TYPE = 2467;
inline constexpr int IDC_RATE_ON = 2468;
inline constexpr int IDC_ALARM_HEAD = 2470;
inline constexpr int IDC_ALARM = 2471;
inline constexpr int IDC_ALARM_ON = 2472;
inline constexpr int IDC_PANEL_CONFIG = 2474;
inline constexpr int IDC_RATE = 2502;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE_RECORD = 4232;

// Changed-field bits of E3_GENERATOR_CONFIG.
inline constexpr std::uint32_t kFramingBit = 0x1;
inline constexpr std::uint32_t kPatternBit = 0x2;
inline constexpr std::uint32_t kUserWordsBit = 0x4;
inline constexpr std::uint32_t kWordNumberBit = 0x8;
inline constexpr std::uint32_t kInvertBit = 0x10;
inline constexpr std::uint32_t kSendErrorBits = 0xE0;
inline constexpr std::uint32_t kManualTypeBit = 0x40;
inline constexpr std::uint32_t kRateOnBits = 0x700;
inline constexpr std::uint32_t kRatesBit = 0x200;
inline constexpr std::uint32_t kRateTypeBit = 0x400;
inline constexpr std::uint32_t kAlarmOnBits = 0x1800;
inline constexpr std::uint32_t kAlarmTypeBit = 0x1000;
// A refresh's correction: framing, manual error type and alarm type. The burst trigger (0x20)
// is named by "Send Error" alone, so a trigger left at 1 never fires from here.
inline constexpr std::uint32_t kCorrectionBits = kFramingBit | kManualTypeBit | kAlarmTypeBit;

inline constexpr DWORD kPlainE3Type = 71;

// The codes the three injection lists offer: variant = (0 for a plain E3 test, else 2) + framing.
struct InjectionLists {
    std::span<const int> manual;
    std::span<const int> rate;
    std::span<const int> alarms;
};
InjectionLists InjectionListsOf(int variant);
// The rate limits of a rate error type code; none for another code.
const panels::RateLimits* RateLimitsOfType(int rateType);

} // namespace e3_generator

class CzvtE3Generator : public panels::CzvtPatternGeneratorBase {
public:
    static constexpr int kPanelId = 9;
    static constexpr DWORD kRecordItem = 68;

    // `buffer`: the sub-page's generator record (may be null); the cache replaces it when the
    // page is initialised.
    CzvtE3Generator(CWnd* host, const BYTE* buffer, CUpdateDataStruct* data);
    ~CzvtE3Generator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const E3_GENERATOR_CONFIG& WorkingCopy() const { return m_config; }
    // 0 for a plain E3 test, 2 otherwise (fixed at initialisation).
    int TestPart() const { return m_testPart; }

protected:
    BOOL OnInitDialog() override;
    void OnShown() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void CommitUserPattern() override;
    void SendRateAlarm(std::uint32_t mask) override;
    std::optional<panels::RateLimits> RateLimitsFor(int rateType) const override;

private:
    void RefreshFromRecord(const E3_GENERATOR_CONFIG& record);
    void FillInjectionLists();
    void ApplyUserPatternRule();
    void Send(std::uint32_t mask);

    void OnFraming();
    void OnPattern();
    void OnInvertTx();
    void OnWordNumber();
    void OnFieldChange(int id);
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnDefault();

    E3_GENERATOR_CONFIG m_config{};
    int m_testPart = 2;
};
