#pragma once
// "E0 Receive Data" / "64K Receive Data" (panel 37): the byte the target last captured in each of
// the 31 timeslots of the received E1, in hexadecimal and in binary, while the E1 generator's
// fractional mode is on.

#include "src/panel_base/ReceivedChannelsBase.h"

#include <array>

namespace e0_receive_data {

inline constexpr int IDD = 308;
inline constexpr int kTimeslots = 31;

inline constexpr int IDC_TITLE = 2766;
inline constexpr int IDC_FRAME = 2767;
inline constexpr int IDC_HEX_HEADS[4] = {2768, 2770, 2772, 2867};
inline constexpr int IDC_BINARY_HEADS[4] = {2769, 2771, 2773, 2868};
inline constexpr int IDC_PANEL_CONFIG = 2869;

// The edits of timeslot t (1 to 31).
constexpr int HexId(int t) {
    return t <= 24 ? 2798 + (t - 1) : 2846 + 2 * (t - 25);
}
constexpr int BinaryId(int t) {
    return t <= 24 ? 2822 + (t - 1) : 2847 + 2 * (t - 25);
}

} // namespace e0_receive_data

class CzvtE0ReceiveData : public panels::CzvtReceivedChannelsBase {
public:
    static constexpr int kPanelId = 37;
    static constexpr DWORD kGeneratorItem = 72;
    static constexpr DWORD kDataItem = 86;

    CzvtE0ReceiveData(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE0ReceiveData() override;

protected:
    void ApplyCaptions() override;
};
