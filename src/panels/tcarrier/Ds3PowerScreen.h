#pragma once
// "DS3 Power" / "45M Power" (panel 41): the received DS3 level in dBm and pulse amplitude with
// their verdicts, LOS, the receive mode and the transmitted measurement signal.

#include "src/panel_base/PowerScreenBase.h"

class CzvtDS3PowerScreen : public panels::CzvtPowerScreenBase {
public:
    static constexpr int kPanelId = 41;
    static constexpr int IDD = 277;
    static constexpr int IDC_TITLE = 2026;
    static constexpr int IDC_LOS_LABEL = 2339;
    static constexpr int IDC_LOS_HISTORY = 2337;
    static constexpr int IDC_LOS_CURRENT = 2338;
    static constexpr int IDC_LEVEL_HISTORY = 2331;
    static constexpr int IDC_LEVEL_CURRENT = 2332;
    static constexpr int IDC_LEVEL = 2033;
    static constexpr int IDC_AMPLITUDE_HISTORY = 2334;
    static constexpr int IDC_AMPLITUDE_CURRENT = 2333;
    static constexpr int IDC_AMPLITUDE = 2034;
    static constexpr int IDC_LEVEL_VERDICT = 2039;
    static constexpr int IDC_AMPLITUDE_VERDICT = 2040;
    static constexpr int IDC_MODE = 2055;
    static constexpr int IDC_PATTERN = 4135;
    static constexpr int IDC_RESET = 2207;
    static constexpr int IDC_PANEL_CONFIG = 2042;

    CzvtDS3PowerScreen(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS3PowerScreen() override;

protected:
    void ApplyCaptions() override;
};
