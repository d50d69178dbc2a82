#pragma once
// "DS1 Analyzer" / "1.5M Analyzer" (panel 16): the DS1 receiver settings of the page's test
// (fields of the generator's record: framing, line coding, pattern, fractional, receive live,
// inversion) and its live results (alarms, errors with seconds, counts and rates, frequency).

#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/PdhControls.h"

#include <cstdint>

namespace ds1_analyser {

inline constexpr int IDD = 125;
inline constexpr int IDC_TITLE = 1489;
inline constexpr int IDC_FRAMING_LABEL = 1491;
inline constexpr int IDC_FRAMING = 1115;
inline constexpr int IDC_LINE_CODING_LABEL = 1493;
inline constexpr int IDC_LINE_CODING = 1106;
inline constexpr int IDC_PATTERN_LABEL = 1182;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_INVERT_RX = 4213;
inline constexpr int IDC_FRACTIONAL = 1184;
inline constexpr int IDC_RECEIVE_LIVE = 1187;
inline constexpr int IDC_AUTO_DETECTION = 1340;
inline constexpr int IDC_HISTORY_RESET = 1381;
inline constexpr int IDC_RESET = 1373;
inline constexpr int IDC_PANEL_CONFIG = 1433;
inline constexpr int IDC_FREQUENCY = 2064;
inline constexpr int IDC_OFFSET_MIN = 2065;
inline constexpr int IDC_OFFSET_MAX = 2066;

// The indicator rows, in display order.
enum Row : int {
    kLos,
    kLoc,
    kLof,
    kRai,
    kAis,
    kPatternLoss,
    kBitError,
    kBpv,
    kFramingBit,
    kCrc6,
    kOof,
    kFrequencyRow,
    kRowCount
};
// When a row applies.
enum class Applies : std::uint8_t { Always, Line, Framed, Esf, PatternMode };
struct IndicatorRow {
    panels::LedRow leds;
    Applies applies;
    pdh_controls::RowOffsets at;
};
const IndicatorRow& RowOf(int row);
bool RowApplies(Applies applies, bool line, int framing, bool patternMode);

} // namespace ds1_analyser

class CzvtDS1Analyser : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 16;
    static constexpr DWORD kInterfaceWord = 0x4000;

    CzvtDS1Analyser(CWnd* host, const BYTE* results, CUpdateDataStruct* data);
    ~CzvtDS1Analyser() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS1_GENERATOR_CONFIG& Settings() const { return m_settings; }
    bool LineFlag() const { return m_line; }
    bool EchoArmed() const { return m_echo; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    bool PatternMode() const;
    bool Running() const;
    void ApplyRules();
    void ApplyRefreshRules(bool framingChanged);
    void ApplyRunRule();
    void ShowValues();
    void StatusDisplay();
    void RefreshReceiver();
    void ApplyTestCase();
    void Send(std::uint32_t mask);
    void Enable(int id, bool on);

    void OnFraming();
    void OnLineCoding();
    void OnPattern();
    void OnFractional();
    void OnReceiveLive();
    void OnInvertRx();
    void OnReset();
    void OnHistoryReset();
    void OnAutoDetection();

    DS1_GENERATOR_CONFIG m_settings{};
    DS1_ANALYSER_CONFIG m_results{};
    bool m_line = false;
    bool m_echo = true;
    std::uint8_t m_run = 0;
    // The framing the rules were last applied for (255: none yet).
    int m_shownFraming = 255;
};
