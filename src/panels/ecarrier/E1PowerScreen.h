#pragma once
// "E1 Power" / "2M Power" (panel 43): the level and pulse amplitude the signal analyzer measures on
// the received E1 signal, with LOS, their reset, and the pattern sent during the measurement.

#include "src/panel_base/PowerScreenBase.h"

class CzvtE1PowerScreen : public panels::CzvtPowerScreenBase {
public:
    static constexpr int IDD = 350;
    static constexpr int kPanelId = 43;
    static constexpr int IDC_TITLE = 2008;
    static constexpr int IDC_LOS_LABEL = 2024;
    static constexpr int IDC_LOS_HISTORY = 2327;
    static constexpr int IDC_LOS_CURRENT = 2328;
    static constexpr int IDC_LEVEL = 2011;
    static constexpr int IDC_AMPLITUDE = 2014;
    static constexpr int IDC_LEVEL_HISTORY = 2325;
    static constexpr int IDC_LEVEL_CURRENT = 2326;
    static constexpr int IDC_AMPLITUDE_HISTORY = 1358;
    static constexpr int IDC_AMPLITUDE_CURRENT = 1225;
    static constexpr int IDC_LEVEL_RESULT = 2018;
    static constexpr int IDC_AMPLITUDE_RESULT = 2019;
    static constexpr int IDC_MODE = 3944;
    static constexpr int IDC_PATTERN = 4135;
    static constexpr int IDC_RESET = 3945;
    static constexpr int IDC_PANEL = 3946;
    static constexpr int IDC_DSX = 4259;
    static constexpr double kDsxOffset = -16.5;

    CzvtE1PowerScreen(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE1PowerScreen() override;

protected:
    void ApplyCaptions() override;
};
