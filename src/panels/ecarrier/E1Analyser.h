#pragma once
// "E1 Analyzer" / "2M Analyzer" (panel 18): the E1 receiver's settings of the page's test
// (framing, line coding, pattern, fractional E1, receive live, inversion) and its live results
// (alarm and error rows, seconds, counts, rates, frequency and offsets), resets and detection.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <span>

namespace e1_analyser {

inline constexpr int IDD = 299;

inline constexpr int IDC_TITLE = 2562;
inline constexpr int IDC_ALARMS_HEAD = 2563;
inline constexpr int IDC_ERRORS_HEAD = 2567;
inline constexpr int IDC_SECONDS_HEAD = 2566;
inline constexpr int IDC_SECONDS_HEAD2 = 2568;
inline constexpr int IDC_COUNT_HEAD = 2569;
inline constexpr int IDC_RATE_HEAD = 2570;
inline constexpr int IDC_H_HEAD = 2564;
inline constexpr int IDC_H_HEAD2 = 1216;
inline constexpr int IDC_H_HEAD3 = 1208;
inline constexpr int IDC_C_HEAD = 2565;
inline constexpr int IDC_C_HEAD2 = 1213;
inline constexpr int IDC_C_HEAD3 = 1210;
inline constexpr int IDC_FRAMING_LABEL = 2574;
inline constexpr int IDC_FRAMING = 2521;
inline constexpr int IDC_LINE_CODING_LABEL = 2602;
inline constexpr int IDC_LINE_CODING = 2524;
inline constexpr int IDC_PATTERN_LABEL = 2575;
inline constexpr int IDC_PATTERN = 2522;
inline constexpr int IDC_FRACTIONAL = 2601;
inline constexpr int IDC_RECEIVE_LIVE = 2576;
inline constexpr int IDC_INVERT_RX = 4215;
inline constexpr int IDC_FREQUENCY_LABEL = 2578;
inline constexpr int IDC_FREQUENCY_H = 2603;
inline constexpr int IDC_FREQUENCY_C = 1226;
inline constexpr int IDC_FREQUENCY = 2579;
inline constexpr int IDC_OFFSET_MIN_LABEL = 2580;
inline constexpr int IDC_OFFSET_MIN = 2583;
inline constexpr int IDC_OFFSET_MAX_LABEL = 2581;
inline constexpr int IDC_OFFSET_MAX = 2585;
inline constexpr int IDC_BPS1 = 2582;
inline constexpr int IDC_BPS2 = 2584;
inline constexpr int IDC_BPS3 = 2586;
inline constexpr int IDC_HISTORY_RESET = 2571;
inline constexpr int IDC_RESET = 2572;
inline constexpr int IDC_AUTO_DETECTION = 4844;
inline constexpr int IDC_PANEL_CONFIG = 2577;

// Where a result row applies.
enum class Applies : std::uint8_t { Always, LineTest, Framed, Pcm30, Crc4, Pattern };

struct ResultRow {
    const char* name;
    int flag;  // index of the current-state, history and seconds fields
    int error; // index of the count and rate (-1: none)
    panels::LedRow ids;
    Applies applies;
};
std::span<const ResultRow> ResultRows();
// Whether a row applies for an E1 line test or not, a framing, receive live and fractional E1.
bool RowApplies(Applies applies, bool lineTest, int framing, bool live, bool fractional);

// Changed-field bits of the receive side of E1_GENERATOR_CONFIG.
inline constexpr std::uint32_t kReceiveLiveBit = 0x8000;
inline constexpr std::uint32_t kInvertRxBit = 0x20000;
inline constexpr std::uint32_t kDetectionWord = 0x1000;

} // namespace e1_analyser

class CzvtE1Analyser : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 18;
    static constexpr DWORD kSettingsItem = 72;
    static constexpr DWORD kResultsItem = 73;

    CzvtE1Analyser(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE1Analyser() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    const E1_GENERATOR_CONFIG& WorkingCopy() const { return m_config; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    void RefreshSettings(const E1_GENERATOR_CONFIG& record);
    void RefreshStatus();
    void RefreshTestCase();
    void ApplyRows();
    void ApplyRunning();
    bool Applicable(const e1_analyser::ResultRow& row) const;
    void Send(std::uint32_t mask);

    void OnFraming();
    void OnLineCoding();
    void OnPattern();
    void OnFractional();
    void OnReceiveLive();
    void OnInvertRx();

    E1_GENERATOR_CONFIG m_config{};
    E1_ANALYSER_CONFIG m_results{};
    bool m_bLineTest = false;
    bool m_bRunning = false;
};
