#pragma once
// "E3 Analyzer" / "34M Analyzer" (panel 10): the E3 receiver's settings of the page's test
// (framing, pattern, receive live, inversion; shared with the E3 generator's record) and its live
// results (alarm and error rows, seconds, counts, rates, frequency and offsets), resets and
// detection.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/PdhControls.h"

#include <cstdint>
#include <span>

namespace e3_analyzer {

inline constexpr int IDD = 295;

inline constexpr int IDC_TITLE = 2475;
inline constexpr int IDC_ALARMS_HEAD = 2477;
inline constexpr int IDC_SECONDS_HEAD = 2478;
inline constexpr int IDC_H_HEAD = 2479;
inline constexpr int IDC_C_HEAD = 2480;
inline constexpr int IDC_ERRORS_HEAD = 2481;
inline constexpr int IDC_SECONDS_HEAD2 = 2482;
inline constexpr int IDC_COUNT_HEAD = 2483;
inline constexpr int IDC_RATE_HEAD = 2484;
inline constexpr int IDC_H_HEAD2 = 1216;
inline constexpr int IDC_C_HEAD2 = 1213;
inline constexpr int IDC_H_HEAD3 = 1208;
inline constexpr int IDC_C_HEAD3 = 1210;
inline constexpr int IDC_FRAMING_LABEL = 2485;
inline constexpr int IDC_FRAMING = 2447;
inline constexpr int IDC_PATTERN_LABEL = 2486;
inline constexpr int IDC_PATTERN = 2449;
inline constexpr int IDC_RECEIVE_LIVE = 2487;
inline constexpr int IDC_INVERT_RX = 4217;
inline constexpr int IDC_FREQUENCY_LABEL = 2492;
inline constexpr int IDC_FREQUENCY_H = 1424;
inline constexpr int IDC_FREQUENCY_C = 1226;
inline constexpr int IDC_FREQUENCY = 2494;
inline constexpr int IDC_OFFSET_MIN_LABEL = 2493;
inline constexpr int IDC_OFFSET_MIN = 2496;
inline constexpr int IDC_OFFSET_MAX_LABEL = 2495;
inline constexpr int IDC_OFFSET_MAX = 2497;
inline constexpr int IDC_BPS1 = 2499;
inline constexpr int IDC_BPS2 = 2498;
inline constexpr int IDC_BPS3 = 2500;
inline constexpr int IDC_HISTORY_RESET = 2488;
inline constexpr int IDC_RESET = 2489;
inline constexpr int IDC_PANEL_CONFIG = 2491;
inline constexpr int IDC_AUTO_DETECTION = 4843;

// Where a result row applies.
enum class Applies : std::uint8_t { Always, PlainE3, Framed, Pattern };

struct ResultRow {
    const char* name;
    panels::LedRow ids;
    pdh_controls::RowOffsets at; // in E3_ANALYSER_CONFIG
    Applies applies;
    bool hidden;
};
std::span<const ResultRow> ResultRows();
// Whether a row applies for a plain E3 test or not, a framing and receive live.
bool RowApplies(Applies applies, bool plainE3, int framing, bool live);

// Changed-field bits of the receive side of E3_GENERATOR_CONFIG.
inline constexpr std::uint32_t kFramingBit = 0x1;
inline constexpr std::uint32_t kPatternBit = 0x2;
inline constexpr std::uint32_t kReceiveLiveBit = 0x2000;
inline constexpr std::uint32_t kInvertRxBit = 0x8000;
inline constexpr DWORD kDetectionWord = 0x100;

} // namespace e3_analyzer

class CzvtE3Analyzer : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 10;
    static constexpr DWORD kSettingsItem = 68;
    static constexpr DWORD kResultsItem = 69;

    CzvtE3Analyzer(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE3Analyzer() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    const E3_GENERATOR_CONFIG& WorkingCopy() const { return m_config; }
    bool IsPlainE3() const { return m_bPlainE3; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;

private:
    void RefreshSettings();
    void RefreshStatus();
    void RefreshTestCase();
    void ApplyRows();
    void ApplyRunning();
    bool Applicable(const e3_analyzer::ResultRow& row) const;
    void Send(std::uint32_t mask);

    void OnFraming();
    void OnPattern();
    void OnReceiveLive();
    void OnInvertRx();

    E3_GENERATOR_CONFIG m_config{};
    E3_ANALYSER_CONFIG m_results{};
    bool m_bPlainE3 = false;
    bool m_bRunning = false;
};
