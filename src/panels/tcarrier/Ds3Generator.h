#pragma once
// "DS3 Generator" / "45M Generator" (panel 7): what the target transmits on the DS3 of the page's
// test (framing, test pattern with ten user pattern words, inversion), single error bursts, the
// error-rate generation and the alarms.

#include "src/opcodes/records/Ds3Records.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/RateField.h"
#include "src/panel_base/UserPatternFields.h"

#include <cstdint>
#include <span>

namespace ds3_generator {

inline constexpr int IDD = 128;
inline constexpr int IDC_TITLE = 1085;
inline constexpr int IDC_FRAMING_LABEL = 1540;
inline constexpr int IDC_FRAMING = 1115;
inline constexpr int IDC_PATTERN_LABEL = 1541;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_INVERT = 1181;
inline constexpr int IDC_USER_PATTERN_HEAD = 1543;
inline constexpr int IDC_NUMBER_LABEL = 1545;
inline constexpr int IDC_NUMBER = 1132;
inline constexpr int IDC_HEX_LABEL = 1550;
inline constexpr int IDC_HEX = 1191;
inline constexpr int IDC_BINARY_LABEL = 1548;
inline constexpr int IDC_BINARY = 1186;
inline constexpr int IDC_MANUAL_HEAD = 1553;
inline constexpr int IDC_ERROR_TYPE_LABEL = 1554;
inline constexpr int IDC_ERROR_TYPE = 1126;
inline constexpr int IDC_AMOUNT_LABEL = 1556;
inline constexpr int IDC_AMOUNT = 1146;
inline constexpr int IDC_SEND_ERROR = 1152;
inline constexpr int IDC_RATE_KIND_LABEL = 4242;
inline constexpr int IDC_RATE_KIND = 4243;
inline constexpr int IDC_RATE_LABEL = 3030;
inline constexpr int IDC_RATE = 4244;
inline constexpr int IDC_RATE_ON = 4245;
inline constexpr int IDC_ALARM_HEAD = 1560;
inline constexpr int IDC_ALARM = 1149;
inline constexpr int IDC_ALARM_ON = 1164;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_PANEL_CONFIG = 1447;
inline constexpr int IDC_RATE_RECORD = 4247;

inline constexpr int kUserPatternCode = 10;

// The lists by DS3-line flag and framing (0 Unframed, 1 M13, 2 C-Bit Parity).
std::span<const int> RateTypesOf(bool line);
std::span<const int> ErrorTypesOf(bool line, int framing);
std::span<const int> AlarmsOf(int framing);
std::span<const panels::RateLimits> RateLimitRows();

} // namespace ds3_generator

class CzvtDS3Generator : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 7;

    CzvtDS3Generator(CWnd* host, const BYTE* buffer, CUpdateDataStruct* data);
    ~CzvtDS3Generator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    const DS3_GENERATOR_CONFIG& Record() const { return m_record; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override { (void)enable; }
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    bool LineTest() const;
    void FillLists(int framing);
    bool UpdateAlarmControls(std::uint32_t& mask);
    bool SelectTypes();
    void TakeTypes(std::uint32_t& mask);
    void ShowKindRate(int kind);
    void ApplyUserPatternRule();
    void Send(std::uint32_t mask, bool sendError = false);

    void OnFraming();
    void OnPattern();
    void OnInvert();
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

    DS3_GENERATOR_CONFIG m_record{};
    bool m_line = false;
    // The framing the lists were last filled for (255: none yet).
    int m_shownFraming = 255;
    panels::UserPatternFields m_pattern;
    panels::RateField m_rate;
};
