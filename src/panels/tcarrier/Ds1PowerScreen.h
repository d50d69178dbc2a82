#pragma once
// "DS1 Power" / "1.5M Power" (panel 40): the received DS1 level (relative to DSX and in dBm) and
// pulse amplitude with their verdicts, LOS, the receiver mode and the measurement pattern.

#include "src/panel_base/PowerScreenBase.h"

class CzvtDS1PowerScreen : public panels::CzvtPowerScreenBase {
public:
    static constexpr int kPanelId = 40;
    static constexpr int IDD = 275;
    static constexpr int IDC_TITLE = 2008;
    static constexpr int IDC_LOS_LABEL = 2024;
    static constexpr int IDC_LOS_HISTORY = 2327;
    static constexpr int IDC_LOS_CURRENT = 2328;
    static constexpr int IDC_LEVEL_HISTORY = 2325;
    static constexpr int IDC_LEVEL_CURRENT = 2326;
    static constexpr int IDC_DBM = 2025;
    static constexpr int IDC_DSX = 2011;
    static constexpr int IDC_AMPLITUDE_HISTORY = 1358;
    static constexpr int IDC_AMPLITUDE_CURRENT = 1225;
    static constexpr int IDC_AMPLITUDE = 2014;
    static constexpr int IDC_LEVEL_VERDICT = 2018;
    static constexpr int IDC_AMPLITUDE_VERDICT = 2019;
    static constexpr int IDC_MODE = 2054;
    static constexpr int IDC_PATTERN = 4135;
    static constexpr int IDC_RESET = 2206;
    static constexpr int IDC_PANEL_CONFIG = 2023;

    CzvtDS1PowerScreen(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS1PowerScreen() override;

protected:
    void ApplyCaptions() override;
};
