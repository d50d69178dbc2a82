#pragma once
// "DS1 Generator" / "1.5M Generator" (panel 15): what the target transmits on the DS1 of the
// page's test (framing, line coding, test pattern with ten user patterns, fractional T1), the
// manual error bursts, the error injection at a rate and the alarms it sends.

#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/RateField.h"
#include "src/panel_base/UserPatternFields.h"

#include <cstdint>
#include <span>

namespace ds1_generator {

inline constexpr int IDD = 123;
inline constexpr int IDC_TITLE = 1083;
inline constexpr int IDC_FRAMING_LABEL = 1528;
inline constexpr int IDC_FRAMING = 1115;
inline constexpr int IDC_LINE_CODING_LABEL = 1307;
inline constexpr int IDC_LINE_CODING = 1106;
inline constexpr int IDC_PATTERN_LABEL = 1529;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_INVERT = 1181;
inline constexpr int IDC_FRACTIONAL = 1182;
inline constexpr int IDC_USER_PATTERN_HEAD = 1530;
inline constexpr int IDC_NUMBER_LABEL = 1531;
inline constexpr int IDC_NUMBER = 1132;
inline constexpr int IDC_HEX_LABEL = 1533;
inline constexpr int IDC_HEX = 1191;
inline constexpr int IDC_BINARY_LABEL = 1532;
inline constexpr int IDC_BINARY = 1186;
inline constexpr int IDC_MANUAL_HEAD = 1534;
inline constexpr int IDC_ERROR_TYPE_LABEL = 1535;
inline constexpr int IDC_ERROR_TYPE = 1126;
inline constexpr int IDC_AMOUNT_LABEL = 1536;
inline constexpr int IDC_AMOUNT = 1146;
inline constexpr int IDC_SEND_ERROR = 1152;
inline constexpr int IDC_RATE_KIND_LABEL = 4242;
inline constexpr int IDC_RATE_KIND = 4243;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE = 4244;
inline constexpr int IDC_RATE_ON = 4245;
inline constexpr int IDC_ALARM_HEAD = 1538;
inline constexpr int IDC_ALARM = 1149;
inline constexpr int IDC_ALARM_ON = 1164;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_PANEL_CONFIG = 1445;
inline constexpr int IDC_RATE_RECORD = 4246;

inline constexpr int kUserPatternCode = 11;
inline constexpr int kOof = 3;

// Row = line flag (0 or 3) + 6 x fractional + framing; 12 or more: none.
int RowOf(int lineFlag, int fractional, int framing);
// The manual error types and the rate kinds a row offers, in combo order; empty outside 0-11.
std::span<const int> ErrorTypesOf(int row);
std::span<const int> RateKindsOf(int row);
// The alarm types a framing offers.
std::span<const int> AlarmsOf(int framing);
// The pattern codes of the test pattern combo, in combo order.
std::span<const int> PatternCodes();
// The rate pop-up's limits by rate kind (0 Bit Error, 1 BPV, 2 Framing Bit, 3 CRC-6).
std::span<const panels::RateLimits> RateLimitRows();

} // namespace ds1_generator

class CzvtDS1Generator : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 15;

    CzvtDS1Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS1Generator() override;

    void CloseChildDialog() override;

    const DS1_GENERATOR_CONFIG& Record() const { return m_record; }
    int LineFlag() const { return m_lineFlag; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    int Row(int fractional, int framing) const;
    void FillRowCombos(int row);
    void FillAlarms(int framing);
    void ApplyPatternRule();
    void ApplyUserPatternRule(bool user);
    void EnableAmountByType();
    void ShowKindRate(int kind);
    bool ReadBack(int comboId, BYTE& field);
    void Send(std::uint32_t mask, bool sendError = false);
    void Enable(int id, bool on);
    void Look(int labelId, bool on);

    void OnFraming();
    void OnLineCoding();
    void OnPattern();
    void OnInvert();
    void OnFractional();
    void OnNumber();
    void OnTyped(int id);
    void CommitUserPattern();
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnRateKind();
    void OnRateOn();
    void OnRateClick();
    void OnAlarmOn();
    void OnAlarm();
    void OnDefault();

    DS1_GENERATOR_CONFIG m_record{};
    int m_lineFlag = 0;
    // The framing and fractional the dependent combos were last filled for (255: none yet).
    int m_shownFraming = 255;
    int m_shownFractional = 255;
    panels::UserPatternFields m_pattern;
    panels::RateField m_rate;
};
