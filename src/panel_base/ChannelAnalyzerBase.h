#pragma once
// The analyzer half pages of the 64 kbit/s channels of a fractional carrier (DS0 in a DS1, E0 in
// an E1): which channels the pattern analysis covers (a grid), the channel dropped to the audio
// output with its volume and switch, the expected pattern settings shared with the carrier's
// generator, and the bit error and pattern loss results of the carrier's analyzer. Each page is a
// profile (controls, channel count and numbering, reserved channels, result offsets, lists) with
// named options; the records are the template arguments (each family names its fields alike).

#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <span>
#include <vector>

class CCustomFlexgrid;
class TextTable;

namespace panels {

struct ChannelAnalyzerIds {
    int grid = 0;
    int gridPlace = 0;
    int allOn = 0;
    int allOff = 0;
    int sync = 0;
    int drop = 0;
    int volume = 0;
    int volumeLabel = 0;
    int audioOn = 0;
    int pattern = 0;
    int invertRx = 0;
    int receiveLive = 0;
    int bitErrorH = 0;
    int bitErrorC = 0;
    int lossH = 0;
    int lossC = 0;
    int bitErrorSeconds = 0;
    int bitErrorCount = 0;
    int bitErrorRate = 0;
    int lossSeconds = 0;
    int historyReset = 0;
    int reset = 0;
    int panelConfig = 0;
};

// Where the carrier analyzer's record holds what the page shows.
struct ChannelResultOffsets {
    int lossCurrent = 0;
    int bitErrorCurrent = 0;
    int lossHistory = 0;
    int bitErrorHistory = 0;
    int bitErrorCount = 0;
    int bitErrorSeconds = 0;
    int lossSeconds = 0;
    int bitErrorRate = 0;
};

// The channel analyser record's changed-field bits.
inline constexpr std::uint32_t kAnalysedDropBit = 0x1;
inline constexpr std::uint32_t kAnalysedVolumeBit = 0x2;
inline constexpr std::uint32_t kAnalysedAudioOnBit = 0x4;
inline constexpr std::uint32_t kAnalysedChannelsBit = 0x8;

struct ChannelAnalyzerProfile {
    ChannelAnalyzerIds ids;
    int channels = 0;     // channel record slots (24, 32)
    int firstChannel = 0; // the first slot the page lists and writes
    int numberOffset = 0; // the drop combo shows, and the record holds, slot + offset
    int gridRows = 0;
    int gridColumns = 0;
    int gridFirst = 0;
    std::span<const GridState> states;
    const TextTable* stateNames = nullptr;
    // The state shown on a reserved channel (-1: none is reserved).
    int reservedState = -1;
    bool (*reserved)(int slot, BYTE framing) = nullptr;
    std::span<const int> patternCodes;
    const TextTable* patternNames = nullptr;
    int volumeMax = 0;
    int audioBoardType = 0;
    DWORD carrierItem = 0;
    DWORD resultsItem = 0;
    DWORD channelItem = 0;
    std::uint32_t patternBit = 0;
    std::uint32_t receiveLiveBit = 0;
    std::uint32_t invertRxBit = 0;
    ChannelResultOffsets results;
    std::size_t resultsSize = 0;
    void (*readResults)(CUpdateDataStruct& data, BYTE* record) = nullptr;
    void (*resetHistory)(CUpdateDataStruct& data) = nullptr;
    void (*resetResults)(CUpdateDataStruct& data) = nullptr;
    // The drop list and the grid follow the carrier's framing (it reserves channels): built by
    // the first pattern refresh and again at each framing change.
    bool listFollowsFraming = false;
    // The refreshes of the records also run without a test.
    bool refreshWithoutTest = false;
    // The fractional rule takes the whole cached carrier record into the working copy (else
    // only its fractional and receive-live bytes).
    bool fractionalReadsWholeCarrier = true;
    // Showing or hiding first switches the subscription to the shown state (else hiding
    // switches it off and the lock decides on a show).
    bool subscriptionFollowsShow = true;
    // The end of the round-trip-delay lock also reads the carrier's record and the results.
    bool lockReleaseReadsCarrier = false;
    // What the fractional gate enables (windows) and shows enabled (buttons, labels).
    std::span<const int> gatedWindows;
    std::span<const int> gatedButtons;
    std::span<const int> gatedLabels;
    std::span<const int> values;
    std::span<const int> lockedWindows;
    std::span<const int> lockedButtons;
    std::span<const int> combos;
};

template <class ChannelRecord, class CarrierRecord, class GeneratorRecord>
class CzvtChannelAnalyzerBase : public CzvtPanelBase {
public:
    struct Access {
        void (*readChannels)(CUpdateDataStruct& data, ChannelRecord& record) = nullptr;
        void (*sendChannels)(CUpdateDataStruct& data, const ChannelRecord& record) = nullptr;
        void (*readCarrier)(CUpdateDataStruct& data, CarrierRecord& record) = nullptr;
        void (*sendCarrier)(CUpdateDataStruct& data, const CarrierRecord& record) = nullptr;
        void (*readGenerator)(CUpdateDataStruct& data, GeneratorRecord& record) = nullptr;
    };

    CzvtChannelAnalyzerBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                            CUpdateDataStruct* data, const PanelParams& params,
                            const ChannelAnalyzerProfile& profile, const Access& access);
    ~CzvtChannelAnalyzerBase() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const ChannelRecord& Channels() const { return m_channels; }
    const CarrierRecord& Pattern() const { return m_carrier; }
    bool ChannelRefreshAllowed() const { return m_channelRefresh; }
    CCustomFlexgrid& Grid();
    bool IsReserved(int slot) const;

    void RefreshResults();
    void RefreshPatternSettings(const CarrierRecord& record);
    void ApplyFractionalMode();
    void ApplyReceiveLive();
    void FillDropList();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

    const ChannelAnalyzerProfile& Profile() const { return m_profile; }

private:
    bool Fractional() const;
    bool Live() const;
    bool Running() const;
    bool MayRefresh() const { return HasTest() || m_profile.refreshWithoutTest; }
    void ShowValues();
    void ShowNotApplicable();
    bool ShowGrid();
    void SendChannels(std::uint32_t bits);
    void SendPattern(std::uint32_t bits);

    void OnPattern();
    void OnInvertRx();
    void OnReceiveLive();
    void OnDrop();
    void OnVolume();
    void OnAudioOn();
    void OnAll(BYTE on);
    void OnSync();
    void OnGridClick();
    void OnHistoryReset();
    void OnReset();

    ChannelAnalyzerProfile m_profile;
    Access m_access;
    ChannelRecord m_channels{};
    CarrierRecord m_carrier{};
    std::vector<BYTE> m_results;
    bool m_channelRefresh = true;
    bool m_carrierRefresh = true;
};

} // namespace panels
