#pragma once
// "E3 Power" / "34M Power" (panel 44): the level and pulse amplitude measured on the E3 port of
// the test that uses it, with LOS, their reset, and the pattern sent during the measurement.

#include "src/panel_base/PowerScreenBase.h"

class CzvtE3PowerScreen : public panels::CzvtPowerScreenBase {
public:
    static constexpr int IDD = 351;
    static constexpr int kPanelId = 44;
    static constexpr int IDC_TITLE = 2026;
    static constexpr int IDC_LOS_LABEL = 2339;
    static constexpr int IDC_LOS_HISTORY = 2337;
    static constexpr int IDC_LOS_CURRENT = 2338;
    static constexpr int IDC_LEVEL = 2033;
    static constexpr int IDC_AMPLITUDE = 2034;
    static constexpr int IDC_LEVEL_HISTORY = 2331;
    static constexpr int IDC_LEVEL_CURRENT = 2332;
    static constexpr int IDC_AMPLITUDE_HISTORY = 2334;
    static constexpr int IDC_AMPLITUDE_CURRENT = 2333;
    static constexpr int IDC_LEVEL_RESULT = 2039;
    static constexpr int IDC_AMPLITUDE_RESULT = 2040;
    static constexpr int IDC_MODE = 3947;
    static constexpr int IDC_PATTERN = 4135;
    static constexpr int IDC_RESET = 3948;
    static constexpr int IDC_PANEL = 3949;

    CzvtE3PowerScreen(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE3PowerScreen() override;

protected:
    void ApplyCaptions() override;
};
