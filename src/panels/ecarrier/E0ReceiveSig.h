#pragma once
// "E0 Receive Signaling" / "64K Receive Signaling" (panel 36): the ABCD bits the target reports
// for each of the 31 timeslots of the received E1, while the E1 generator frames PCM30 (with or
// without CRC-4) with fractional E1 on. Timeslot 16 carries the signalling itself and is never
// refreshed.

#include "src/panel_base/ReceivedChannelsBase.h"

namespace e0_receive_sig {

inline constexpr int IDD = 310;
inline constexpr int kTimeslots = 31;

inline constexpr int IDC_TITLE = 4741;
inline constexpr int IDC_FRAME = 2767;
inline constexpr int IDC_ABCD_HEADS[4] = {2871, 2872, 2873, 2874};
inline constexpr int IDC_PANEL_CONFIG = 4740;

// The ABCD edit of timeslot t (1 to 31).
constexpr int AbcdId(int t) {
    return t <= 24 ? 2798 + (t - 1) : 2846 + 2 * (t - 25);
}

} // namespace e0_receive_sig

class CzvtE0ReceiveSig : public panels::CzvtReceivedChannelsBase {
public:
    static constexpr int kPanelId = 36;
    static constexpr DWORD kGeneratorItem = 72;
    static constexpr DWORD kDataItem = 84;

    CzvtE0ReceiveSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE0ReceiveSig() override;

protected:
    void ApplyCaptions() override;
};
