#pragma once
// "E4 Analyzer" (panel 59) and "E4 (E34) Analyzer" (panel 61): the receive side of the
// 140 Mbit/s interface. The results record says, by display masks, which LEDs and values each
// alarm, error and the frequency show; the generator record holds the receive settings and the
// masks of their controls. The panel ids differ only by their profile.

#include "src/app/HalfPageBase.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>

namespace e4_analyzer {

inline constexpr int IDD = 408;

inline constexpr int IDC_TITLE = 2436;
inline constexpr int IDC_ALARMS_HEAD = 4668;
inline constexpr int IDC_ALARM_H = 4669;
inline constexpr int IDC_ALARM_C = 4670;
inline constexpr int IDC_ALARM_SECONDS = 4671;
inline constexpr int IDC_ERRORS_HEAD = 4672;
inline constexpr int IDC_ERROR_H = 4673;
inline constexpr int IDC_ERROR_C = 4674;
inline constexpr int IDC_ERROR_SECONDS = 4675;
inline constexpr int IDC_COUNT_HEAD = 4676;
inline constexpr int IDC_RATE_HEAD = 4677;
inline constexpr int IDC_HISTORY_RESET = 4678;
inline constexpr int IDC_RESET = 4679;
inline constexpr int IDC_FRAMING_LABEL = 4680;
inline constexpr int IDC_FRAMING = 4681;
inline constexpr int IDC_PATTERN_LABEL = 4682;
inline constexpr int IDC_PATTERN = 4683;
inline constexpr int IDC_RECEIVE_LIVE = 4685;
inline constexpr int IDC_FREQUENCY_H_HEAD = 4686;
inline constexpr int IDC_FREQUENCY_C_HEAD = 4687;
inline constexpr int IDC_FREQUENCY_LABEL = 4688;
inline constexpr int IDC_BPS2 = 4689;
inline constexpr int IDC_BPS3 = 4690;
inline constexpr int IDC_OFFSET_MIN = 4691;
inline constexpr int IDC_OFFSET_MAX = 4692;
inline constexpr int IDC_PANEL_CONFIG = 4693;
inline constexpr int IDC_INVERT_RX = 4710;
inline constexpr int IDC_AUTO_DETECTION = 4842;
inline constexpr int IDC_FREQUENCY = 4192;
inline constexpr int IDC_OFFSET_MIN_LABEL = 4194;
inline constexpr int IDC_OFFSET_MAX_LABEL = 4195;
inline constexpr int IDC_BPS1 = 2499;
inline constexpr int IDC_FREQUENCY_H = 1424;
inline constexpr int IDC_FREQUENCY_C = 1226;

// Changed-field bits of the receive side of E4_GENERATOR_CONFIG.
inline constexpr std::uint32_t kFramingBit = 1;
inline constexpr std::uint32_t kPatternBit = 2;
inline constexpr std::uint32_t kReceiveLiveBit = 8192;
inline constexpr std::uint32_t kInvertRxBit = 32768;
inline constexpr DWORD kDetectionWord = 64;

// An alarm (0 LOS, 1 LOC, 2 LOF, 3 RAI, 4 AIS, 5 Pattern Loss) or error (0 Bit Error, 1 CV,
// 2 FAS, 3 OOF) row's controls.
struct RowIds {
    const char* name;
    int label, history, current, seconds, count, rate;
};
inline constexpr int kAlarmBlocks = 7; // the seventh has no controls
inline constexpr int kAlarmRows = 6;
inline constexpr int kErrorRows = 4;
const RowIds& AlarmRow(int i);
const RowIds& ErrorRow(int j);

struct PanelProfile {
    int panelId;
    int ownershipSlot;
    bool e3InE4; // framing "Framed" only
    DWORD windowHelpId;
    int helpColumn;
    bool autoDetection;
};
const PanelProfile& ProfileOf(int panelId);

} // namespace e4_analyzer

class CzvtE4_E34Analyzer : public panels::CzvtPanelBase {
public:
    static constexpr DWORD kSettingsItem = 184;
    static constexpr DWORD kResultsItem = 185;

    CzvtE4_E34Analyzer(CWnd* host, CUpdateDataStruct* data, int panelId);
    ~CzvtE4_E34Analyzer() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int PanelId() const { return m_profile.panelId; }
    // How many times a display group was drawn anew (the masks changed).
    int GroupRedraws() const { return m_redraws; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    void BuildGroups();
    void RefreshResults();
    void RefreshSettings();
    void RefreshTestCase();
    bool ShowFrequency(const E4_ANALYSER_CONFIG& record);
    void ShowRunningState(bool running);
    void ForceFirstDraws();
    bool Usable(int index) const { return m_states[static_cast<std::size_t>(index)] == 3; }
    void ApplySettingStates();
    void Send(std::uint32_t mask);

    void OnFraming();
    void OnPattern();
    void OnReceiveLive();
    void OnInvertRx();

    e4_analyzer::PanelProfile m_profile;
    E4_ANALYSER_CONFIG m_previous{};
    E4_GENERATOR_CONFIG m_settings{};
    std::array<int, 16> m_states{};
    std::array<LedGroup3, e4_analyzer::kAlarmRows> m_alarms{};
    std::array<LedGroup5, e4_analyzer::kErrorRows> m_errors{};
    LedGroupMixed m_frequency{};
    int m_redraws = 0;
};
