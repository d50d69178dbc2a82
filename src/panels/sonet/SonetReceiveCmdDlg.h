#pragma once
// "OH Commands RX" (panel 24): the command bytes the analyzer receives (K1/K2 as an APS request,
// S1, C2, SS bits) and the pointer adjustment counts with their indicators, from the sub-page's
// receive overhead buffer; two buttons reset the counts and their history on the target.

#include "src/panel_base/PanelBase.h"
#include "src/text/ApsTexts.h"

#include <array>
#include <cstdint>

struct SONET_OVERHEAD_STRUCT;

class CzvtSonetReceiveCmdDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 24;

    // `rxBuffer`: the sub-page's receive SONET_OVERHEAD_STRUCT, shared with the transport
    // overhead receive panel; not owned.
    CzvtSonetReceiveCmdDlg(CWnd* host, BYTE* rxBuffer, CUpdateDataStruct* data);
    ~CzvtSonetReceiveCmdDlg() override;

    bool IsC2Locked() const { return m_bC2Locked; }
    bool HasTributary() const { return m_bTributary; }
    ApsSwitchingMode SwitchingMode();

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    SONET_OVERHEAD_STRUCT& Rx();
    void DecodeApsBytes();
    void ApplyApsLabels();
    void OnSwitchingModeChange();
    void ApplyFixedStates();
    void SetIndicator(int id, BYTE value);
    void SetCount(int id, DWORD value);
    void OnReset();
    void OnHistoryReset();

    // Stands in for a missing buffer, so the panel never reads through a null pointer.
    std::array<BYTE, 343> m_fallback{};
    BYTE* m_pBuffer;
    bool m_bTributary = false;
    bool m_bC2Locked = false;
};
