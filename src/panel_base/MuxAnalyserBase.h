#pragma once
// The analyzer half pages of a multiplexed PDH test (M13, E13): the alarms and errors of the
// higher levels from the multiplex analyser record, rows of LEDs with their seconds, counts and
// rates, and the measured frequency of the line. Rows that need the line flag (the test runs on
// the higher level's own interface) or a framing are laid out by it. Each page is a profile with
// named options; a page with a framing choice adds it through the hooks below.

#include "src/panel_base/PanelBase.h"
#include "src/panel_base/PdhControls.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace panels {

// When a row applies: always, with the line flag, or under the framing that carries it.
enum class MuxRowApplies : std::uint8_t { Always, Line, Framing };

struct MuxIndicatorRow {
    LedRow leds;
    MuxRowApplies applies;
    pdh_controls::RowOffsets at;
};

// What the line-flag setup does with the frequency value fields.
enum class MuxFrequencyFields : std::uint8_t {
    // Enabled by the line flag (without it they read "------").
    FollowLine,
    // They keep their enabled state (without the flag they read "------").
    KeepEnabled,
};

// The show steps.
enum class MuxShowOrder : std::uint8_t {
    // Framing refresh, running state, status display, captions, lock (which decides the
    // subscription; a page without a test never switches it on).
    RunningFirst,
    // Subscription on (also without a test), status display, running state, captions, lock.
    SubscribeThenStatus,
};

struct MuxAnalyserProfile {
    std::span<const MuxIndicatorRow> rows;
    // The rows the line flag lays out.
    std::span<const int> lineRows;
    int historyDistance = 0;
    LedRow frequencyRow;
    pdh_controls::FrequencyOffsets frequencyAt{};
    std::array<int, 3> frequencyFields{}; // value, lowest offset, highest offset
    std::span<const int> frequencyLabels;
    int resetId = 0;
    int historyResetId = 0;
    int panelConfigId = 0;
    // Further controls the round-trip delay locks (a framing combo).
    std::span<const int> lockedControls;
    bool (*lineType)(std::uint32_t testType) = nullptr;
    DWORD resultsItem = 0;
    std::size_t resultsSize = 0;
    void (*readResults)(CUpdateDataStruct& data, BYTE* record) = nullptr;
    void (*reset)(CUpdateDataStruct& data) = nullptr;
    void (*historyReset)(CUpdateDataStruct& data) = nullptr;
    MuxFrequencyFields frequencyFieldsRule = MuxFrequencyFields::FollowLine;
    MuxShowOrder showOrder = MuxShowOrder::RunningFirst;
    // The kept running byte at initialisation (255 forces the first update).
    std::uint8_t initialRunning = 0;
};

class CzvtMuxAnalyserBase : public CzvtPanelBase {
public:
    static constexpr const char* kNoFrequency = "------";

    CzvtMuxAnalyserBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                        CUpdateDataStruct* data, const PanelParams& params,
                        const MuxAnalyserProfile& profile);

    void OnTargetEvent(DWORD itemId, void* data) override;

    bool LineTest() const { return m_line; }
    std::span<const BYTE> Results() const { return m_results; }

    void ApplyRunningState(std::uint8_t running);
    void SetupLineRows();
    void ShowStatus();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

    // A page with a framing choice: whether the framing rows apply, its refresh (run first in a
    // refresh and a show) and what its lock release forgets.
    virtual bool FramingRowsApply() const { return false; }
    virtual void RefreshFraming() {}
    virtual void ForgetFraming() {}

    // Whether the test runs, from a fresh test case.
    bool TestRunning();
    void ApplyChangedRunningState();
    const MuxAnalyserProfile& Profile() const { return m_profile; }

private:
    bool RowApplies(MuxRowApplies applies) const;
    void OnReset();
    void OnHistoryReset();

    MuxAnalyserProfile m_profile;
    std::vector<BYTE> m_results;
    bool m_line = false;
    // The kept running byte of the page's test (255 forces the next update).
    std::uint8_t m_running = 0;
};

} // namespace panels
