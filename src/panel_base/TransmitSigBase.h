#pragma once
// The transmit signalling half pages of the 64 kbit/s channels: per channel a transmit-enable
// button and the ABCD bits, kept in a working copy of the signalling record that only "Update Tx"
// sends (whole). The channels work only while the carrying generator's framing and fractional
// mode allow and no round-trip delay runs on the page's test. The page names its record through
// the accessors below and its controls and options in its profile.

#include "src/panel_base/CircuitStates.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/ReceivedChannelsBase.h"

#include <span>
#include <vector>

namespace panels {

// How the ABCD bits of a channel are entered.
enum class SignalingEntry : std::uint8_t {
    // Editable edits of four binary digits on the binary keypad; "Update Tx" stores each parsed
    // text as the whole byte. Clearing shows "n/a" in disabled edits; activation "0000".
    TypedBits,
    // Read-only edits show the state chosen in each channel's list, named by the signalling type
    // and circuit direction, in the framing's display form (SF: A and B; ESF: ABCD). A choice
    // writes the working copy at once (the high nibble stays). Clearing empties the lists and
    // keeps the edits' text; activation reloads every channel from the cache.
    NamedStates,
};

// What the round-trip-delay lock governs.
enum class SignalingLockRule : std::uint8_t {
    // The framing rule and the refresh wait for the lock-free flag; the lock's end applies the
    // framing rule from a forgotten framing. Showing refreshes only under a framing code not 0.
    GatesFraming,
    // The lock enables the controls by the fractional flag when no measurement runs, else
    // disables them; the framing and the working copy stay. Showing always refreshes.
    FollowsFractional,
};

struct TransmitSigProfile {
    std::span<const int> enableIds; // channel 1 first
    std::span<const int> abcdIds;   // channel 1 first
    std::span<const int> stateIds;  // NamedStates: the state list of each channel, channel 1 first
    CircuitStateIds circuit;        // NamedStates: the signalling type and direction combos
    SignalingEntry entry = SignalingEntry::TypedBits;
    SignalingLockRule lockRule = SignalingLockRule::GatesFraming;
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

    // NamedStates: the choice of a channel's state list (1 based) written into the working copy.
    void OnStateSelected(int channel);
    // NamedStates: the state lists of every channel refilled for a new signalling type or
    // direction, each selecting the channel's state, else the last entry; the edits stay.
    void OnCircuitChanged();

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
    bool Named() const { return m_profile.entry == SignalingEntry::NamedStates; }
    bool Gates() const { return m_profile.lockRule == SignalingLockRule::GatesFraming; }
    void ApplyFramingRule(const CarrierFractionalState& state);
    void Activate(BYTE framing);
    void Clear();
    // NamedStates: a channel's value from the working copy in its edit, list and button.
    void ShowChannel(int channel);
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
    CircuitStateNames m_names;
    std::vector<int> m_values; // NamedStates: each channel's state
    BYTE m_lastFraming = kNoFraming;
    bool m_bActive = false;
    bool m_bLockFree = true;
    bool m_bRefreshAllowed = true;
};

// The value of a typed ABCD text read as a base-2 number (at most 19 characters), stopping at the
// first character that is not a binary digit: "1010" 10, "n/a" 0.
BYTE ParseAbcdBits(const std::string& text);

} // namespace panels
