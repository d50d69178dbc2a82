#pragma once
// "DS3 (M13) Analyzer" / "45M (M13) Analyzer" (panel 12): the DS3 alarms and errors of an M13
// test from M13_MUX_ANALYSER_CONFIG, and the DS3 framing, which is the M13 generator's.

#include "src/opcodes/records/MuxRecords.h"
#include "src/panels/common/PanelBase.h"
#include "src/panels/common/PdhControls.h"

#include <cstdint>

namespace m13_analyser {

inline constexpr int IDD = 281;
inline constexpr int IDC_TITLE = 2099;
inline constexpr int IDC_FRAMING_LABEL = 2111;
inline constexpr int IDC_FRAMING = 2106;
inline constexpr int IDC_RESET = 2108;
inline constexpr int IDC_HISTORY_RESET = 2109;
inline constexpr int IDC_PANEL_CONFIG = 2105;
inline constexpr int IDC_FREQUENCY = 2317;
inline constexpr int IDC_OFFSET_MIN = 2321;
inline constexpr int IDC_OFFSET_MAX = 2323;

enum Row : int { kLos, kLoc, kLof, kRai, kAis, kIdle, kBpv, kCbit, kPbit, kFbit, kFebe, kRowCount };
// When a row applies: always, with the DS3-line flag, or under C-bit parity framing.
enum class Applies : std::uint8_t { Always, Line, CbitParity };
struct IndicatorRow {
    panels::LedRow leds;
    Applies applies;
    pdh_controls::RowOffsets at;
};
const IndicatorRow& RowOf(int row);
inline constexpr int kHistoryDistance = 11;
inline constexpr pdh_controls::FrequencyOffsets kFrequencyAt{130, 134, 135, 136, 140, 4};
const panels::LedRow& FrequencyRow();

} // namespace m13_analyser

class CzvtM13Analyser : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 12;

    CzvtM13Analyser(CWnd* host, CUpdateDataStruct* data);
    ~CzvtM13Analyser() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS3_M13_GENERATOR_CONFIG& Generator() const { return m_generator; }
    bool LineTest() const { return m_line; }
    bool AcceptsRefresh() const { return m_acceptRefresh; }

    void RefreshFraming();
    void ApplyFraming(int framing);
    void ApplyRunningState(std::uint8_t running);
    void SetupLineRows();
    void ShowStatus();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    bool RowApplies(m13_analyser::Applies applies) const;
    bool TestRunning();
    void ApplyChangedRunningState();
    void OnFraming();
    void OnReset();
    void OnHistoryReset();

    DS3_M13_GENERATOR_CONFIG m_generator{};
    M13_MUX_ANALYSER_CONFIG m_results{};
    bool m_line = false;
    bool m_acceptRefresh = true;
    // The framing the rows were last laid out for (255: none, the next framing refresh lays out).
    int m_shownFraming = 255;
    // The kept running byte of the page's test (255 forces the next update).
    std::uint8_t m_running = 0;
};
