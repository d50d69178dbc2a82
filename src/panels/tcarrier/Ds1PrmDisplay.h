#pragma once
// "PRM RX Display" (panel 30): the performance reports the DS1 analyzer receives on the ESF
// facility data link, bit by bit: each report adds its four seconds (t0 to t0-3) and a separator
// at the top of the list.

#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/PanelBase.h"

#include <array>
#include <string>

namespace ds1_prm_display {

inline constexpr int IDD = 339;
inline constexpr int IDC_TITLE = 3197;
inline constexpr int IDC_LIST = 3198;
inline constexpr int IDC_RESET = 3261;
inline constexpr int IDC_PANEL_CONFIG = 3199;

inline constexpr int kColumns = 17;
// The list never holds more rows than this after a report was added.
inline constexpr int kMostRows = 1650;

// The sixteen cells of one second: bits 7 to 0 of its first octet, then of its second.
std::array<std::string, 16> SecondCells(BYTE first, BYTE second);

} // namespace ds1_prm_display

class CzvtDS1PRMRxDisplay : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 30;

    CzvtDS1PRMRxDisplay(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS1PRMRxDisplay() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override {}
    void SetDataControlsEnabled(bool enable) override;

private:
    void RefreshReports();
    void AppendReport();
    void OnReset();

    PRM_INFO m_info{};
};
