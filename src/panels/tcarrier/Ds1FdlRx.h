#pragma once
// "FDL Analyzer" (panel 32): what the DS1 analyzer receives on the ESF facility data link: the
// seconds reported with each performance report status bit, the lost-report and invalid modulo
// counter alarms with the lost-report count, the reports' circuit, and the last received
// bit-oriented message.

#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/PanelBase.h"

namespace ds1_fdl_rx {

inline constexpr int IDD = 337;
inline constexpr int IDC_TITLE = 3197;
inline constexpr int IDC_PRM_HEAD = 3198;
inline constexpr int IDC_COUNT_HEAD1 = 3225;
inline constexpr int IDC_COUNT_HEAD2 = 3229;
inline constexpr int IDC_STATUS_HEAD = 3214;
inline constexpr int IDC_CIRCUIT_LABEL = 3259;
inline constexpr int IDC_CIRCUIT = 3231;
inline constexpr int IDC_H = 1185;
inline constexpr int IDC_C = 1190;
inline constexpr int IDC_LOST_H = 3215;
inline constexpr int IDC_LOST_C = 3216;
inline constexpr int IDC_LOST_LABEL = 3222;
inline constexpr int IDC_LOST_COUNT_LABEL = 3230;
inline constexpr int IDC_LOST_COUNT = 1241;
inline constexpr int IDC_MODULO_H = 3224;
inline constexpr int IDC_MODULO_C = 3226;
inline constexpr int IDC_MODULO_LABEL = 3223;
inline constexpr int IDC_BOM_LABEL = 3213;
inline constexpr int IDC_BOM = 3212;
inline constexpr int IDC_HISTORY_RESET = 3227;
inline constexpr int IDC_RESET = 3228;
inline constexpr int IDC_PANEL_CONFIG = 3199;

} // namespace ds1_fdl_rx

class CzvtDS1FDLRxControl : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 32;

    CzvtDS1FDLRxControl(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS1FDLRxControl() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;

private:
    void RefreshPrmInfo();
    void RefreshLastBomReceived();

    PRM_INFO m_info{};
    DS1_BIT_ORIENTED_MESSAGE m_bom{};
};
