#pragma once
// "DS0 Receive Signaling" / "64K Receive Signaling" (panel 28): the ABCD robbed-bit signalling
// received in each DS0 channel (DS0_RX_SIGNALING) and the name of that state for a signalling
// type and circuit direction chosen on the page.

#include "src/panel_base/ReceivedChannelsBase.h"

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

class CzvtDS0ReceiveSig : public panels::CzvtReceivedChannelsBase {
public:
    static constexpr int kPanelId = 28;
    static constexpr DWORD kDataItem = 14;

    CzvtDS0ReceiveSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0ReceiveSig() override;

    int FramingMode() const { return LastFraming(); }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
};
