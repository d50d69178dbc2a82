#pragma once
// The generator half pages of the 64 kbit/s channels of a fractional carrier (DS0 in a DS1, E0 in
// an E1): per channel what it carries (pattern, idle code, tone, loop, line in) in a grid, the
// 64K/56K mode with a zero code suppression method per channel, the idle code and the tone, and
// the test pattern settings and error bursts shared with the carrier's generator. Each page is a
// profile (controls, channel count and numbering, reserved channels, lists, texts) with named
// options for what its kinds do differently; the channel and carrier records are the template
// arguments (each family names its fields alike).

#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/UserPatternFields.h"

#include <cstdint>
#include <span>

class CCustomFlexgrid;
class TextTable;

namespace panels {

struct ChannelGeneratorIds {
    int title = 0;
    int grid = 0;
    int gridPlace = 0;
    int allPattern = 0;
    int allIdle = 0;
    int allTone = 0;
    int allLoop = 0;
    int modeLabel = 0;
    int mode = 0;
    int suppressionLabel = 0;
    int channel = 0;
    int method = 0;
    int idle = 0;
    int tone = 0;
    int amount = 0;
    int sendError = 0;
    int patternLabel = 0;
    int pattern = 0;
    int invert = 0;
    int number = 0;
    int hexLabel = 0;
    int hex = 0;
    int binaryLabel = 0;
    int binary = 0;
    int amountLabel = 0;
    int defaults = 0;
    int panelConfig = 0;
};

// What the mode choice does with the methods and with the method and channel combos.
enum class ChannelModeRule : std::uint8_t {
    // 64K offers no "Jammed Bit 8" (the list is refilled per mode): a switch to 64K turns those
    // methods to None and sends the mode with the methods, 56K the mode alone; the combos follow
    // the fractional gate.
    JammedBitIn56KOnly,
    // One list in both modes; the method and channel combos work only in 56K, every switch sends
    // mode and methods, and 64K clears every method.
    MethodsIn56KOnly,
};

// The channel generator record's changed-field bits.
inline constexpr std::uint32_t kChannelContentBit = 0x1;
inline constexpr std::uint32_t kChannelModeBit = 0x2;
inline constexpr std::uint32_t kChannelMethodBit = 0x4;
inline constexpr std::uint32_t kChannelIdleBit = 0x8;
inline constexpr std::uint32_t kChannelToneBit = 0x10;
// The carrier generator record's changed-field bits the page sends.
inline constexpr std::uint32_t kCarrierPatternBit = 0x4;
inline constexpr std::uint32_t kCarrierWordBit = 0x8;
inline constexpr std::uint32_t kCarrierWordNumberBit = 0x10;
inline constexpr std::uint32_t kCarrierInvertBit = 0x20;
inline constexpr std::uint32_t kCarrierSendErrorBits = 0x180;

struct ChannelGeneratorProfile {
    ChannelGeneratorIds ids;
    int channels = 0;     // channel record slots (24, 32)
    int firstChannel = 0; // the first slot the page lists and writes
    int numberOffset = 0; // the channel combo shows slot + offset
    int gridRows = 0;
    int gridColumns = 0;
    int gridOrder = 0;
    int gridFirst = 0;
    std::span<const GridState> states;
    const TextTable* stateNames = nullptr;
    // The state shown on a reserved channel (-1: none is reserved).
    int reservedState = -1;
    // Whether a slot is reserved under the carrier's framing (nullptr: none).
    bool (*reserved)(int slot, BYTE framing) = nullptr;
    int userPatternCode = 0;
    std::span<const int> patternCodes;
    const TextTable* patternNames = nullptr;
    const TextTable* modeNames = nullptr;
    const TextTable* modeCaptions = nullptr; // item 0 SONET naming, 1 SDH naming
    const TextTable* toneNames = nullptr;
    const std::int32_t* (*methodIds)(int mode) = nullptr;
    const TextTable* methodNames = nullptr;
    int maxAmount = 0;
    DWORD channelItem = 0;
    DWORD carrierItem = 0;
    ChannelModeRule modeRule = ChannelModeRule::JammedBitIn56KOnly;
    // The channel record's refresh also runs while the page is hidden.
    bool refreshWhileHidden = false;
    // The channel list is rebuilt and the grid refreshed when the carrier's framing changes
    // (the framing reserves channels); creation already shows the grid.
    bool listFollowsFraming = false;
    // Choosing "All" gives every channel the shown method and sends it.
    bool allSendsMethod = true;
    // "Default" selects the first channel before restoring the record.
    bool defaultSelectsFirst = true;
    // The end of the round-trip-delay lock reads the carrier's record again.
    bool lockReleaseReadsCarrier = false;
    // What the fractional gate enables (windows) and shows enabled (buttons, labels).
    std::span<const int> gatedWindows;
    std::span<const int> gatedButtons;
    std::span<const int> gatedLabels;
    std::span<const int> userWindows;
    std::span<const int> userLabels;
    // What the round-trip-delay lock disables.
    std::span<const int> lockedWindows;
    std::span<const int> lockedButtons;
    std::span<const int> combos;
};

template <class ChannelRecord, class CarrierRecord>
class CzvtChannelGeneratorBase : public CzvtPanelBase {
public:
    struct Access {
        void (*readChannels)(CUpdateDataStruct& data, ChannelRecord& record) = nullptr;
        void (*sendChannels)(CUpdateDataStruct& data, const ChannelRecord& record) = nullptr;
        void (*restoreChannels)(CUpdateDataStruct& data) = nullptr;
        void (*readCarrier)(CUpdateDataStruct& data, CarrierRecord& record) = nullptr;
        void (*sendCarrier)(CUpdateDataStruct& data, const CarrierRecord& record) = nullptr;
    };

    CzvtChannelGeneratorBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                             CUpdateDataStruct* data, const PanelParams& params,
                             const ChannelGeneratorProfile& profile, const Access& access);
    ~CzvtChannelGeneratorBase() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const ChannelRecord& Channels() const { return m_channels; }
    const CarrierRecord& Pattern() const { return m_carrier; }
    bool ChannelRefreshAllowed() const { return m_channelRefresh; }
    bool PatternRefreshAllowed() const { return m_carrierRefresh; }
    // The selected channel slot (the "All" item: the channel count).
    int SelectedChannel() const { return m_channel; }
    CCustomFlexgrid& Grid();
    bool IsReserved(int slot) const;

    void RefreshPatternSettings(const CarrierRecord& record);
    void ApplyFractionalMode();
    void UpdatePatternControls();
    void FillChannelList();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

    const ChannelGeneratorProfile& Profile() const { return m_profile; }

private:
    bool Fractional() const;
    bool AnyPattern() const;
    bool MethodsIn56KOnly() const {
        return m_profile.modeRule == ChannelModeRule::MethodsIn56KOnly;
    }
    int AllItem() const { return m_profile.channels; }
    void ApplyPatternRule(bool pattern);
    void EnableMethodAndChannel(bool enable);
    void FillMethods(int mode);
    bool ClearJammedBit8();
    void SelectMethod();
    bool ShowGrid();
    void ShowIdle();
    void SendChannels(std::uint32_t bits, bool clearFlag = true);
    void SendPattern(std::uint32_t bits, bool clearFlag = true, bool sendError = false);
    void SetEveryMethod(int method);

    void OnSetAll(int content);
    void OnGridClick();
    void OnMode();
    void OnChannel();
    void OnMethod();
    void OnTone();
    void OnIdleTyped();
    void OnPattern();
    void OnInvert();
    void OnAmount();
    void OnSendError();
    void OnNumber();
    void OnTyped(int id);
    void CommitIdle();
    void CommitUserPattern();
    void OnDefault();

    ChannelGeneratorProfile m_profile;
    Access m_access;
    ChannelRecord m_channels{};
    CarrierRecord m_carrier{};
    int m_channel = 0;
    int m_patternState = 0;
    bool m_channelRefresh = true;
    bool m_carrierRefresh = true;
    bool m_writingIdle = false;
    UserPatternFields m_pattern;
};

} // namespace panels
