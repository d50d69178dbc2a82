#pragma once
// "E1 Generator" / "2M Generator" (panel 17): what the target transmits on the E1 signal of the
// page's test (line coding, framing, fractional E1, test pattern with ten user words, inversion),
// manual error bursts, error generation at a rate and alarm generation.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PatternGeneratorBase.h"

#include <cstdint>
#include <span>

namespace e1_generator {

inline constexpr int IDD = 297;

inline constexpr int IDC_TITLE = 2518;
inline constexpr int IDC_FRAMING_LABEL = 2519;
inline constexpr int IDC_PATTERN_LABEL = 2520;
inline constexpr int IDC_FRAMING = 2521;
inline constexpr int IDC_PATTERN = 2522;
inline constexpr int IDC_LINE_CODING_LABEL = 2523;
inline constexpr int IDC_LINE_CODING = 2524;
inline constexpr int IDC_INVERT_TX = 2525;
inline constexpr int IDC_FRACTIONAL = 2526;
inline constexpr int IDC_USER_PATTERN_LABEL = 2527;
inline constexpr int IDC_WORD_LABEL = 2528;
inline constexpr int IDC_WORD = 2529;
inline constexpr int IDC_HEX_LABEL = 2530;
inline constexpr int IDC_BINARY_LABEL = 2531;
inline constexpr int IDC_HEX = 2532;
inline constexpr int IDC_BINARY = 2533;
inline constexpr int IDC_MANUAL_HEAD = 2534;
inline constexpr int IDC_ERROR_TYPE_LABEL = 2535;
inline constexpr int IDC_AMOUNT_LABEL = 2536;
inline constexpr int IDC_ERROR_TYPE = 2537;
inline constexpr int IDC_AMOUNT = 2538;
inline constexpr int IDC_SEND_ERROR = 2539;
inline constexpr int IDC_RATE_HEAD = 2540;
inline constexpr int IDC_ALARM_HEAD = 2542;
inline constexpr int IDC_RATE_TYPE = 2543;
inline constexpr int IDC_ALARM = 2545;
inline constexpr int IDC_RATE_ON = 2546;
inline constexpr int IDC_ALARM_ON = 2548;
inline constexpr int IDC_DEFAULT = 2549;
inline constexpr int IDC_PANEL_CONFIG = 2551;
inline constexpr int IDC_RATE = 2502;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE_RECORD = 4231;

// Changed-field bits of E1_GENERATOR_CONFIG.
inline constexpr std::uint32_t kLineCodingBit = 0x1;
inline constexpr std::uint32_t kFramingBit = 0x2;
inline constexpr std::uint32_t kPatternBit = 0x4;
inline constexpr std::uint32_t kUserWordsBit = 0x8;
inline constexpr std::uint32_t kWordNumberBit = 0x10;
inline constexpr std::uint32_t kInvertBit = 0x20;
inline constexpr std::uint32_t kManualTypeBit = 0x80;
inline constexpr std::uint32_t kAmountBit = 0x100;
inline constexpr std::uint32_t kRateOnBit = 0x200;
inline constexpr std::uint32_t kRatesBit = 0x400;
inline constexpr std::uint32_t kRateTypeBit = 0x800;
inline constexpr std::uint32_t kAlarmOnBit = 0x1000;
inline constexpr std::uint32_t kAlarmTypeBit = 0x2000;
inline constexpr std::uint32_t kFractionalBit = 0x4000;

// The manual and rate error types offered for an E1 line test or not, fractional E1 on or off and
// a framing code (0 Unframed, 1 and 2 PCM, 3 and 4 CRC-4).
struct ErrorLists {
    std::span<const int> manual;
    std::span<const int> rate;
};
ErrorLists ErrorListsOf(bool lineTest, bool fractional, int framing);
// The alarm types offered for a framing code.
std::span<const int> AlarmListOf(int framing);
// The rate limits of a rate error type code; none for a code outside 0 to 4.
const panels::RateLimits* RateLimitsOfType(int rateType);

} // namespace e1_generator

class CzvtE1Generator : public panels::CzvtPatternGeneratorBase {
public:
    static constexpr int kPanelId = 17;
    static constexpr DWORD kRecordItem = 72;
    static constexpr DWORD kLineTestType = 70;

    CzvtE1Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE1Generator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    // Shows a record and takes it as the new working copy.
    void RefreshFromRecord(const E1_GENERATOR_CONFIG& record);

    const E1_GENERATOR_CONFIG& WorkingCopy() const { return m_config; }
    bool IsLineTest() const { return m_bLineTest; }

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
    void FillErrorLists();
    void FillAlarmList();
    void UpdateControlStates();
    void Send(std::uint32_t mask, bool sendError = false);

    void OnLineCoding();
    void OnFraming();
    void OnPattern();
    void OnInvertTx();
    void OnFractional();
    void OnWordNumber();
    void OnFieldChange(int id);
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnDefault();

    E1_GENERATOR_CONFIG m_config{};
    bool m_bLineTest = false;
};
