#pragma once
// "DS0 Receive Data" / "64K Receive Data" (panel 29): the byte last captured in each DS0 channel
// of the received DS1 (DS0_RX_DATA), in hexadecimal and in binary, while fractional T1 is on:
// the DS1 profile of the received-channels page.

#include "src/panel_base/ReceivedChannelsBase.h"

namespace ds0_receive_data {

inline constexpr int IDD = 292;
inline constexpr int IDC_TITLE = 2299;
inline constexpr int IDC_PANEL_CONFIG = 2296;
inline constexpr int kChannels = 24;

constexpr int HexId(int c) {
    return 2212 + c - 1;
}
constexpr int BinaryId(int c) {
    return c <= 10 ? 2042 + c - 1 : 2054 + c - 11;
}

} // namespace ds0_receive_data

class CzvtDS0ReceiveData : public panels::CzvtReceivedChannelsBase {
public:
    static constexpr int kPanelId = 29;

    CzvtDS0ReceiveData(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0ReceiveData() override;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
};
