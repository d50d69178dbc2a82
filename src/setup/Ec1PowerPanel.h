#pragma once
// The EC-1 power panel: a telecom half page showing the STS-1 (panel 42) or STM-0e (panel 68)
// receiver's signal level and pulse amplitude with their verdicts, the loss-of-signal and
// threshold lights, the receive mode and the transmit test pattern.

#include "src/app/HalfPageBase.h"

#include <array>
#include <string>

class CzvtEC1PowerScreen : public CzvtHalfPageBase {
public:
    static constexpr int IDD = 282;
    static constexpr int kPanelSts1 = 42;
    static constexpr int kPanelStm0e = 68;
    static constexpr int IDC_TITLE = 2126;
    static constexpr int IDC_LOS_LABEL = 2340;
    static constexpr int IDC_LOS_HISTORY = 2331;
    static constexpr int IDC_LOS_CURRENT = 2332;
    static constexpr int IDC_LEVEL_HISTORY = 2327;
    static constexpr int IDC_LEVEL_CURRENT = 2328;
    static constexpr int IDC_LEVEL_VALUE = 2131;
    static constexpr int IDC_AMPLITUDE_HISTORY = 2330;
    static constexpr int IDC_AMPLITUDE_CURRENT = 2329;
    static constexpr int IDC_AMPLITUDE_VALUE = 2135;
    static constexpr int IDC_LEVEL_VERDICT = 2134;
    static constexpr int IDC_AMPLITUDE_VERDICT = 2137;
    static constexpr int IDC_PATTERN = 4135;
    static constexpr int IDC_MODE = 2139;
    static constexpr int IDC_RESET = 2208;
    static constexpr int IDC_PANEL = 2140;

    static constexpr int kAnalyzerSize = 39;
    static constexpr int kDigitizerSize = 21;
    static constexpr int kTestCaseSize = 98;

    // variant 0 STS-1 (panel 42), 1 STM-0e (panel 68)
    CzvtEC1PowerScreen(CWnd* telecomPage, CUpdateDataStruct* data, int variant);
    ~CzvtEC1PowerScreen() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int Variant() const { return m_variant; }
    int ReceiveMode() const { return m_receiveMode; }
    int OwningTest() const { return m_owner; }

    void OnModeSelected();
    void OnPatternSelected();
    void OnReset();
    void OnPanelSelection();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    DWORD AnalyzerItem() const { return m_variant == 1 ? 208 : 59; }
    void ApplyCaptions();
    void ReadOwner();
    bool OwnerKnown() const { return m_owner == 0 || m_owner == 1; }
    BYTE RunByte(const std::array<BYTE, kTestCaseSize>& testCase) const;
    void ApplyLightEnables(bool run);
    void ApplyLosEnables(bool run);
    void UpdateTestCase();
    void RefreshMeasurement();
    void RefreshPattern();
    void SendAnalyzer();
    void SendDigitizer();

    int m_variant;
    int m_receiveMode = 0;
    BYTE m_lastModeShown = 255;
    BYTE m_losLabelState = 1;
    int m_owner = -1;
    bool m_subscribed = false;
    std::array<BYTE, kTestCaseSize> m_testCase{};
    std::array<BYTE, kAnalyzerSize> m_analyzer{};
    std::array<BYTE, kDigitizerSize> m_digitizer{};
};
