#pragma once
// "DS0 Transmit Signaling" / "64K Transmit Signaling" (panel 27): per DS0 channel the robbed-bit
// signalling state the target transmits and whether it is transmitted; the choices collect in a
// working copy of DS0_TX_SIGNALING that "Update Tx" sends whole. The states are named by the
// signalling type and circuit direction chosen on the page.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/panel_base/TransmitSigBase.h"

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

class CzvtDS0TransmitSig : public panels::CzvtTransmitSigBase {
public:
    static constexpr int kPanelId = 27;
    static constexpr DWORD kDataItem = 15;

    CzvtDS0TransmitSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0TransmitSig() override;

    const DS0_TX_SIGNALING& Record() const { return m_record; }
    int FramingMode() const { return LastFraming(); }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void LoadRecord() override;
    BYTE SignalingByte(int channel) const override;
    BYTE EnableByte(int channel) const override;
    void StoreChannel(int channel, BYTE signaling, BYTE enable) override;
    void SendRecord() override;

private:
    DS0_TX_SIGNALING m_record{};
};
