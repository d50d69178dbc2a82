#pragma once
// The transmit signalling half pages of the 64 kbit/s channels: per channel a transmit-enable
// button and the ABCD bits, kept in a working copy of the signalling record that only "Update Tx"
// sends (whole). The channels work only while the carrying generator's framing and fractional
// mode allow and no round-trip delay runs on the page's test. The page names its record through
// the accessors below and its controls and options in its profile.

#include "src/panels/common/PanelBase.h"
#include "src/panels/common/ReceivedChannelsBase.h"

#include <span>

namespace panels {

struct TransmitSigProfile {
    std::span<const int> enableIds; // channel 1 first
    std::span<const int> abcdIds;   // channel 1 first
    int updateId = 0;
    int enableAllId = 0;
    int disableAllId = 0;
    int panelConfigId = 0;
    DWORD generatorItem = 0;
    DWORD dataItem = 0;
    // A channel that is never edited, loaded or set by "Enable"/"Disable" (it shows "n/a",
    // disabled); 0: none.
    int fixedChannel = 0;
    CarrierFractionalState (*readGenerator)(CUpdateDataStruct& data) = nullptr;
    bool (*usable)(const CarrierFractionalState& state) = nullptr;
};

class CzvtTransmitSigBase : public CzvtPanelBase {
public:
    static constexpr BYTE kNoFraming = 255;

    CzvtTransmitSigBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                        CUpdateDataStruct* data, const PanelParams& params,
                        const TransmitSigProfile& profile);

    void OnTargetEvent(DWORD itemId, void* data) override;

    bool IsActive() const { return m_bActive; }
    bool IsLockFree() const { return m_bLockFree; }
    BYTE LastFraming() const { return m_lastFraming; }

protected:
    // The working copy of the page's record.
    virtual void LoadRecord() = 0;
    virtual BYTE SignalingByte(int channel) const = 0;
    virtual BYTE EnableByte(int channel) const = 0;
    virtual void StoreChannel(int channel, BYTE signaling, BYTE enable) = 0;
    virtual void SendRecord() = 0;

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    // Item 85: loads the working copy into the channels; the first refresh after a send is
    // skipped (the echo of the page's own record).
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    void ApplyFramingRule(const CarrierFractionalState& state);
    void Activate();
    void Clear();
    void ApplyLock();
    CarrierFractionalState ReadGenerator();
    // The buttons act only on an active page with a test, free of the lock.
    bool Usable() const;
    bool IsAbcdEdit(int controlId) const;
    void OnUpdateTx();
    void LatchAll(bool latched);
    void ShowAbcd(int id, const char* text);
    static void CloseKeyboard();

    TransmitSigProfile m_profile;
    BYTE m_lastFraming = kNoFraming;
    bool m_bActive = false;
    bool m_bLockFree = true;
    bool m_bRefreshAllowed = true;
};

// The value of a typed ABCD text read as a base-2 number (at most 19 characters), stopping at the
// first character that is not a binary digit: "1010" 10, "n/a" 0.
BYTE ParseAbcdBits(const std::string& text);

} // namespace panels
