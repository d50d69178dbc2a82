#pragma once
// The receive-side half pages of the 64 kbit/s channels (DS0 in a DS1, E0 in an E1): per channel
// what the target last reported (the captured data byte, or the received ABCD signalling bits).
// The channels are shown only while the carrying generator's framing and fractional mode allow;
// the subscription to the record follows show, hide and the round-trip-delay lock. Each page is a
// profile with named options.

#include "src/panel_base/CircuitStates.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace panels {

// The carrying generator's framing code and fractional flag (1 on).
struct CarrierFractionalState {
    BYTE framing = 0;
    BYTE fractional = 0;
};

// The parameters of a 64 kbit/s channel page: the owner of its carrier in `ownershipSlot`, the
// test case read once, help `helpBase` + n over `help` and `helpBase` elsewhere.
PanelParams ChannelPageParams(int ownershipSlot, int panelId, DWORD windowHelpId,
                              std::span<const DWORD> channels, std::span<const ui::HelpRow> help,
                              DWORD helpBase, ColourScheme colours);

// How a channel's byte is shown.
enum class ChannelFormat : std::uint8_t {
    // Two upper-case hexadecimal digits and eight binary digits (two edits a channel).
    HexAndBinary,
    // The ABCD bits (bits 3 to 0) as four binary digits; "0000" before the first report.
    AbcdBits,
    // The ABCD bits in the framing's display form (SF: A and B; ESF: ABCD) and, in the second
    // edit, the name of that state for the signalling type and circuit direction chosen on the
    // page. Clearing empties the choice and shows "n/a" as the names; the bits stay.
    NamedStates,
};

// What the round-trip-delay lock does besides freezing the channels.
enum class DataLockRelease : std::uint8_t {
    // Its end switches the subscription on only when the fractional mode is on.
    FollowFractional,
    // Its end switches the subscription on and runs the framing rule again from a forgotten
    // framing, so an active page reads the record at once.
    ReapplyFractional,
    // The lock forgets the framing; its end switches the subscription on and runs the framing
    // rule again. While it holds, the framing rule and the refresh wait.
    ForgetFramingWhileLocked,
    // The channels' controls and the subscription both follow the fractional mode while free and
    // are off while it holds.
    ControlsFollowFractional,
};

// The order of the show steps.
enum class ShowOrder : std::uint8_t {
    // Hiding switches the subscription off; showing lets the lock decide.
    LockDecides,
    // Showing or hiding first switches the subscription to the shown state; showing then applies
    // the framing rule and, under a framing code not 0, refreshes, before the lock decides.
    SubscriptionFollowsShow,
};

struct ReceivedChannelsProfile {
    std::span<const int> primaryIds;   // channel 1 first: the hexadecimal or ABCD edits
    std::span<const int> secondaryIds; // channel 1 first: the binary edits or state names (or none)
    std::span<const int> flagIds;      // NamedStates: per channel the record's flag (hidden)
    CircuitStateIds circuit;           // NamedStates: the signalling type and direction combos
    int panelConfigId = 0;
    DWORD generatorItem = 0;
    DWORD dataItem = 0;
    ChannelFormat format = ChannelFormat::HexAndBinary;
    // A channel that is never refreshed (the E1 signalling timeslot); 0: none.
    int fixedChannel = 0;
    // Reads the carrying generator's record (no forced read).
    CarrierFractionalState (*readGenerator)(CUpdateDataStruct& data) = nullptr;
    // Whether the channels are shown under this framing and fractional mode (none: while the
    // fractional mode is on).
    bool (*usable)(const CarrierFractionalState& state) = nullptr;
    // Reads the record (no forced read) into one byte per channel, channel 1 first.
    void (*readData)(CUpdateDataStruct& data, std::span<BYTE> bytes) = nullptr;
    // NamedStates: reads the record's per-channel flags, channel 1 first.
    void (*readFlags)(CUpdateDataStruct& data, std::span<BYTE> flags) = nullptr;
    // The framing rule runs only for a page with a test.
    bool framingNeedsTest = false;
    DataLockRelease release = DataLockRelease::FollowFractional;
    ShowOrder showOrder = ShowOrder::LockDecides;
    // Initialisation also takes a copy of the test case.
    bool readsTestCase = false;
};

class CzvtReceivedChannelsBase : public CzvtPanelBase {
public:
    static constexpr BYTE kNoFraming = 255;

    CzvtReceivedChannelsBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                             CUpdateDataStruct* data, const PanelParams& params,
                             const ReceivedChannelsProfile& profile);

    void OnTargetEvent(DWORD itemId, void* data) override;

    bool IsActive() const { return m_bActive; }
    bool IsLockFree() const { return m_bLockFree; }
    BYTE LastFraming() const { return m_lastFraming; }

    // NamedStates: every channel renamed for a new signalling type or direction, without a read.
    void OnCircuitChanged();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    // Shows the reported bytes: only while shown and active (and, where the framing rule waits
    // for the lock, with a test and free of it).
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    // Not usable: inactive, "n/a"; usable with a framing not seen before: active, read again.
    void ApplyFramingRule(const CarrierFractionalState& state);
    void SetChannelsActive(bool on);
    void ApplyDataLock();
    CarrierFractionalState ReadGenerator();
    bool Gated() const { return m_profile.release == DataLockRelease::ForgetFramingWhileLocked; }
    bool Named() const { return m_profile.format == ChannelFormat::NamedStates; }
    bool FramingRuleRuns() const { return !m_profile.framingNeedsTest || HasTest(); }
    void SetAll(const char* text);
    void SetNamedChannelsActive(bool on);
    void ShowStateText(std::size_t channel);

    ReceivedChannelsProfile m_profile;
    CircuitStateNames m_names;
    std::vector<BYTE> m_bytes;
    std::vector<BYTE> m_flags;
    std::vector<int> m_values; // NamedStates: each channel's received state
    BYTE m_lastFraming = kNoFraming;
    bool m_bActive = false;
    bool m_bLockFree = true;
};

} // namespace panels
