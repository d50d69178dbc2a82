#pragma once
// The EC-1 power panel: a telecom half page showing the STS-1 (panel 42) or STM-0e (panel 68)
// receiver's signal level and pulse amplitude with their verdicts, the loss-of-signal and
// threshold lights, the receive mode and the transmit test pattern.

#include "src/panel_base/PowerScreenBase.h"

class CzvtEC1PowerScreen : public panels::CzvtPowerScreenBase {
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

    static constexpr int kAnalyzerSize = kResultsSize;
    static constexpr int kTestCaseSize = 98;

    // variant 0 STS-1 (panel 42), 1 STM-0e (panel 68)
    CzvtEC1PowerScreen(CWnd* telecomPage, CUpdateDataStruct* data, int variant);
    ~CzvtEC1PowerScreen() override;

    int Variant() const { return m_variant; }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;

private:
    int m_variant;
};
