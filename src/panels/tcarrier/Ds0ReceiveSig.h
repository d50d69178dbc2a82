#pragma once
// "DS0 Receive Signaling" / "64K Receive Signaling" (panel 28): the ABCD robbed-bit signalling
// received in each DS0 channel (DS0_RX_SIGNALING) and the name of that state for a signalling
// type and circuit direction chosen on the page.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panels/common/ChannelSignaling.h"
#include "src/panels/common/PanelBase.h"

#include <array>

namespace ds0_receive_sig {

inline constexpr int IDD = 290;
inline constexpr int IDC_TITLE = 2299;
inline constexpr int IDC_TYPE_LABEL = 2052;
inline constexpr int IDC_TYPE = 2292;
inline constexpr int IDC_CIRCUIT_LABEL = 2294;
inline constexpr int IDC_CIRCUIT = 2293;
inline constexpr int IDC_PANEL_CONFIG = 2296;
inline constexpr int kChannels = 24;

constexpr int AbcdId(int c) {
    return 2212 + c - 1;
}
// The state edits of channels 1 to 24 (also the received data page's binary edits).
constexpr int StateId(int c) {
    return c <= 10 ? 2042 + c - 1 : 2054 + c - 11;
}
constexpr int FlagId(int c) {
    return c <= 3 ? 2313 + c - 1 : 2317 + c - 4;
}

} // namespace ds0_receive_sig

class CzvtDS0ReceiveSig : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 28;

    CzvtDS0ReceiveSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0ReceiveSig() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int FramingMode() const { return m_framingMode; }
    bool IsActive() const { return m_active; }

    void ApplyFraming(const DS1_GENERATOR_CONFIG& generator);
    void LoadChannels(int framing);
    void ShowStateText(int channel);
    void ApplySignalingLock();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override { (void)enable; }

private:
    void ShowChannel(int channel);
    void OnCircuitChanged();

    DS0_RX_SIGNALING m_record{};
    int m_framingMode = panels::kNoFramingMode;
    int m_type = 0;
    int m_direction = 0;
    std::optional<panels::SignalingForm> m_form;
    std::array<int, ds0_receive_sig::kChannels> m_values{};
    bool m_active = true;
};
