#pragma once
// "DS0 Transmit Signaling" / "64K Transmit Signaling" (panel 27): per DS0 channel the robbed-bit
// signalling state the target transmits and whether it is transmitted; the choices collect in a
// working copy of DS0_TX_SIGNALING that "Update Tx" sends whole.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panels/common/ChannelSignaling.h"
#include "src/panels/common/PanelBase.h"

#include <array>

namespace ds0_transmit_sig {

inline constexpr int IDD = 288;
inline constexpr int IDC_TITLE = 2306;
inline constexpr int IDC_TYPE_LABEL = 2052;
inline constexpr int IDC_TYPE = 2305;
inline constexpr int IDC_CIRCUIT_LABEL = 2053;
inline constexpr int IDC_CIRCUIT = 2199;
inline constexpr int IDC_SET_ALL_LABEL = 2295;
inline constexpr int IDC_ENABLE_ALL = 1220;
inline constexpr int IDC_DISABLE_ALL = 1221;
inline constexpr int IDC_UPDATE_TX = 1219;
inline constexpr int IDC_PANEL_CONFIG = 2303;
inline constexpr int kChannels = 24;

constexpr int EnableId(int c) {
    return 2312 + c - 1;
}
constexpr int AbcdId(int c) {
    return 2238 + c - 1;
}
constexpr int StateId(int c) {
    return c == 1 ? 2200 : 2201 + c;
}

} // namespace ds0_transmit_sig

class CzvtDS0TransmitSig : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 27;

    CzvtDS0TransmitSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0TransmitSig() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS0_TX_SIGNALING& Record() const { return m_record; }
    int FramingMode() const { return m_framingMode; }
    bool IsActive() const { return m_active; }

    void ApplyFraming(const DS1_GENERATOR_CONFIG& generator);
    void ClearChannels();
    void LoadChannels(int framing);
    void FillStateList(int channel);
    void OnStateSelected(int channel);
    void ApplySignalingLock();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override { (void)enable; }

private:
    bool CanAct() const { return m_active && HasTest() && !m_locked; }
    void FillCircuitCombos();
    void ShowChannel(int channel);
    void OnSignalingTypeChanged();
    void OnCircuitChanged();
    void OnUpdateTx();
    void OnSetAll(bool on);

    DS0_TX_SIGNALING m_record{};
    int m_framingMode = panels::kNoFramingMode;
    int m_type = 0;
    int m_direction = 0;
    std::optional<panels::SignalingForm> m_form;
    std::array<int, ds0_transmit_sig::kChannels> m_values{};
    bool m_active = false;
    bool m_locked = false;
    bool m_refresh = true;
};
