#pragma once
// "E4 Generator" (panel 58) and "E4 (E34) Generator" (panel 60): what the target transmits on
// the 140 Mbit/s interface, over one record whose masks say which lists and controls the target
// offers: framing, test pattern with ten user words, inversion, manual errors, error rate and
// alarms. The panel ids differ only by their profile.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PatternGeneratorBase.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace e4_generator {

inline constexpr int IDD = 407;

inline constexpr int IDC_FRAMING_LABEL = 4187;
inline constexpr int IDC_RATE_TYPE = 4243;
inline constexpr int IDC_DEFAULT = 4624;
inline constexpr int IDC_FRAMING = 4681;
inline constexpr int IDC_PATTERN = 4683;
inline constexpr int IDC_PANEL_CONFIG = 4693;
inline constexpr int IDC_TITLE = 4694;
inline constexpr int IDC_PATTERN_LABEL = 4695;
inline constexpr int IDC_USER_PATTERN_LABEL = 4696;
inline constexpr int IDC_WORD_LABEL = 4697;
inline constexpr int IDC_HEX_LABEL = 4698;
inline constexpr int IDC_BINARY_LABEL = 4699;
inline constexpr int IDC_MANUAL_HEAD = 4700;
inline constexpr int IDC_ERROR_TYPE_LABEL = 4701;
inline constexpr int IDC_AMOUNT_LABEL = 4702;
inline constexpr int IDC_RATE_HEAD = 4703;
inline constexpr int IDC_RATE_LABEL = 4704;
inline constexpr int IDC_ALARM_HEAD = 4705;
inline constexpr int IDC_WORD = 4706;
inline constexpr int IDC_ERROR_TYPE = 4707;
inline constexpr int IDC_AMOUNT = 4708;
inline constexpr int IDC_ALARM = 4709;
inline constexpr int IDC_SEND_ERROR = 4711;
inline constexpr int IDC_RATE_ON = 4712;
inline constexpr int IDC_ALARM_ON = 4713;
inline constexpr int IDC_HEX = 4714;
inline constexpr int IDC_BINARY = 4715;
inline constexpr int IDC_RATE = 4716;
inline constexpr int IDC_RATE_RECORD = 4717;
inline constexpr int IDC_INVERT_TX = 4813;

// Changed-field bits of E4_GENERATOR_CONFIG.
inline constexpr std::uint32_t kFramingBit = 1;
inline constexpr std::uint32_t kPatternBit = 2;
inline constexpr std::uint32_t kUserWordsBit = 4;
inline constexpr std::uint32_t kWordNumberBit = 8;
inline constexpr std::uint32_t kInvertBit = 16;
inline constexpr std::uint32_t kSendErrorBits = 224;
inline constexpr std::uint32_t kRatesBit = 512;
inline constexpr std::uint32_t kRateTypeBit = 1024;
inline constexpr std::uint32_t kRateOnBits = 1792;
inline constexpr std::uint32_t kAlarmTypeBit = 4096;
inline constexpr std::uint32_t kAlarmOnBits = 6144;
// A refresh's correction: the seven lists' fields.
inline constexpr std::uint32_t kCorrectionBits = 5323;

// Control-state indexes of the masks at bytes 87 and 91.
enum StateIndex : int {
    kStateFraming = 0,
    kStatePattern = 1,
    kStateWord = 2,
    kStateInvert = 4,
    kStateSendError = 5,
    kStateErrorType = 6,
    kStateAmount = 7,
    kStateRate = 9,
    kStateRateType = 10,
    kStateRateOn = 11,
    kStateAlarm = 12,
};

// What the two panel ids change.
struct PanelProfile {
    int panelId;
    int ownershipSlot;
    bool e3InE4; // framing "Framed" only
    DWORD windowHelpId;
    int helpColumn; // 0 or 1
};
const PanelProfile& ProfileOf(int panelId);
// The codes a capability mask offers, in code order, among `count` codes.
std::vector<int> OfferedCodes(std::uint32_t mask, int count);
// The rate limits by rate error type (the selected item's code, -1 without one).
panels::RateLimits RateLimitsOfType(int rateType);

} // namespace e4_generator

class CzvtE4_E34Generator : public panels::CzvtPatternGeneratorBase {
public:
    static constexpr DWORD kRecordItem = 184;

    CzvtE4_E34Generator(CWnd* host, CUpdateDataStruct* data, int panelId);
    ~CzvtE4_E34Generator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int PanelId() const { return m_profile.panelId; }
    const E4_GENERATOR_CONFIG& WorkingCopy() const { return m_config; }
    int StateOf(int index) const { return m_states[static_cast<std::size_t>(index)]; }

protected:
    BOOL OnInitDialog() override;
    void OnShown() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void CommitUserPattern() override;
    void SendRateAlarm(std::uint32_t mask) override;
    std::optional<panels::RateLimits> RateLimitsFor(int rateType) const override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    void RefreshFromRecord(const E4_GENERATOR_CONFIG& record);
    void ApplyControlMasks(std::uint32_t high, std::uint32_t low);
    void ApplyListStates();
    void ApplyRunningState();
    void UpdateUserPatternControls();
    bool Usable(int index) const { return StateOf(index) == 3; }
    bool SelectChecked(int comboId, std::int32_t code, int state);
    int SelectedItemData(int comboId);
    void Send(std::uint32_t mask, bool armEcho = false);

    void OnFraming();
    void OnPattern();
    void OnInvertTx();
    void OnWordNumber();
    void OnFieldChange(int id);
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnDefault();

    e4_generator::PanelProfile m_profile;
    E4_GENERATOR_CONFIG m_config{};
    std::array<int, 16> m_states{};
    bool m_bRunning = true;
};
