#pragma once
// "E0 Transmit Signaling" / "64K Transmit Signaling" (panel 35): per timeslot of the generated E1
// a transmit-enable button and the ABCD bits typed in binary, sent whole by "Update Tx", while the
// E1 generator frames PCM30 (with or without CRC-4) with fractional E1 on. Timeslot 16 carries
// the signalling multiframe and is never edited.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/panel_base/TransmitSigBase.h"

namespace e0_transmit_sig {

inline constexpr int IDD = 311;
inline constexpr int kTimeslots = 31;

inline constexpr int IDC_TITLE = 2875;
inline constexpr int IDC_FRAME = 2876;
inline constexpr int IDC_FRAME2 = 2336;
inline constexpr int IDC_ENABLE_HEADS[4] = {2914, 2915, 2916, 2917};
inline constexpr int IDC_ABCD_HEADS[4] = {2877, 2878, 2879, 2880};
inline constexpr int IDC_SET_ALL_LABEL = 2949;
inline constexpr int IDC_ENABLE_ALL = 2950;
inline constexpr int IDC_DISABLE_ALL = 2951;
inline constexpr int IDC_UPDATE_TX = 2952;
inline constexpr int IDC_PANEL_CONFIG = 2882;

// The controls of timeslot t (1 to 31).
constexpr int EnableId(int t) {
    return 2883 + (t - 1);
}
constexpr int AbcdId(int t) {
    return 2918 + (t - 1);
}

} // namespace e0_transmit_sig

class CzvtE0TransmitSig : public panels::CzvtTransmitSigBase {
public:
    static constexpr int kPanelId = 35;
    static constexpr DWORD kGeneratorItem = 72;
    static constexpr DWORD kDataItem = 85;

    CzvtE0TransmitSig(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE0TransmitSig() override;

    const E0_TX_SIGNALING& WorkingCopy() const { return m_record; }

protected:
    void ApplyCaptions() override;
    void LoadRecord() override;
    BYTE SignalingByte(int channel) const override;
    BYTE EnableByte(int channel) const override;
    void StoreChannel(int channel, BYTE signaling, BYTE enable) override;
    void SendRecord() override;

private:
    E0_TX_SIGNALING m_record{};
};
