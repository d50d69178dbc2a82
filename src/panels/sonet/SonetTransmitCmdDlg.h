#pragma once
// "OH Commands TX" (panel 23): the command bytes the generator sends in the overhead (K1/K2, S1,
// C2, SS bits) and the pointer adjustments it orders, on the sub-page's transmit overhead
// buffer.

#include "src/panel_base/PanelBase.h"
#include "src/text/ApsTexts.h"

#include <array>
#include <cstdint>

struct SONET_OVERHEAD_STRUCT;

class CzvtSonetTransmitCmdDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 23;

    // `txBuffer`: the sub-page's transmit SONET_OVERHEAD_STRUCT, shared with the transport
    // overhead transmit panel; not owned.
    CzvtSonetTransmitCmdDlg(CWnd* host, BYTE* txBuffer, CUpdateDataStruct* data);
    ~CzvtSonetTransmitCmdDlg() override;

    bool IsC2Locked() const { return m_bC2Locked; }
    // State of pointer function k (0 STS/AU count and direction, 1 VT/TU count and direction,
    // 2 STS/AU value and New Data Flag, 3 VT/TU value and New Data Flag): 3 when offered.
    std::uint8_t PointerState(int k) const {
        return m_pointerStates.at(static_cast<std::size_t>(k));
    }
    ApsSwitchingMode SwitchingMode();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    SONET_OVERHEAD_STRUCT& Tx();
    void ReadTxRecord();
    void ApplyFunctionMasks();
    void FillApsLists();
    void FillChannelLists();
    void FillOperationMode();
    void ApplyApsLabels();
    void OnSwitchingModeChange();
    void SetSelected(int comboId, std::int32_t value);
    std::int32_t Selected(int comboId);
    void Send(DWORD changeCode);
    void OnSyncMessage();
    void OnSignalLabel();
    void OnSsBits();
    void OnSendAps();
    void WriteNewDataFlag(int index);
    void OnSendSts();
    void OnSendVt();

    // Stands in for a missing buffer, so the panel never writes through a null pointer.
    std::array<BYTE, 343> m_fallback{};
    BYTE* m_pBuffer;
    bool m_bC2Locked = false;
    std::array<std::uint8_t, 4> m_pointerStates{};
};
