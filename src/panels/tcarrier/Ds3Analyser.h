/*
 * Declares the DS3 receiver page and the row model its drawing code works from. An IndicatorRow
 * joins controls, record offsets and a rule, and RowApplies decides from plain values, so the rule
 * can be evaluated without a window. The class keeps one copy of the settings and one of the
 * results, which the refresh methods fill and the handlers and drawing methods share.
 */
#pragma once
// "DS3 Analyzer" / "45M Analyzer" (panel 8): the DS3 receiver settings of the page's test (fields
// of the generator's record: framing, pattern, receive live, inversion) and its live results
// (alarms with seconds, errors with counts, errored seconds and rates, the frequency).

#include "src/opcodes/records/Ds3Records.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/PdhControls.h"

#include <cstdint>

namespace ds3_analyser {

inline constexpr int IDD = 132;
inline constexpr int IDC_TITLE = 1507;
inline constexpr int IDC_FRAMING_LABEL = 1509;
inline constexpr int IDC_FRAMING = 1115;
inline constexpr int IDC_PATTERN_LABEL = 1512;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_RECEIVE_LIVE = 2388;
inline constexpr int IDC_INVERT_RX = 4214;
inline constexpr int IDC_AUTO_DETECTION = 3014;
inline constexpr int IDC_HISTORY_RESET = 1381;
inline constexpr int IDC_RESET = 1373;
inline constexpr int IDC_PANEL_CONFIG = 1441;
inline constexpr int IDC_FREQUENCY = 2069;
inline constexpr int IDC_OFFSET_MIN = 2070;
inline constexpr int IDC_OFFSET_MAX = 2077;
inline constexpr int IDC_BLUE_H = 1363;
inline constexpr int IDC_BLUE_C = 1365;

// The values index kRows, so both must keep one order. kFrequencyRow stays the last row, because
// RefreshResults loops up to it and draws it separately.
enum Row : int {
    kLos,
    kLoc,
    kLof,
    kRai,
    kAis,
    kPatternLoss,
    kIdle,
    kBitError,
    kBpv,
    kCbit,
    kPbit,
    kFbit,
    kFebe,
    kFrequencyRow,
    kRowCount
};
enum class Applies : std::uint8_t { Line, Framed, CbitParity, NotLive };
// A control id or offset of -1 means the row has no such part, as with the rate of FEBE.
struct IndicatorRow {
    panels::LedRow leds;
    Applies applies;
    pdh_controls::RowOffsets at;
};
const IndicatorRow& RowOf(int row);
bool RowApplies(Applies applies, bool line, int framing, bool receiveLive);

} // namespace ds3_analyser

class CzvtDS3Analyser : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 8;
    static constexpr DWORD kInterfaceWord = 1024;

    CzvtDS3Analyser(CWnd* host, const BYTE* results, CUpdateDataStruct* data);
    ~CzvtDS3Analyser() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS3_GENERATOR_CONFIG& Settings() const { return m_settings; }
    bool LineTest() const { return m_line; }
    bool SkipArmed() const { return m_skip; }

    void RefreshReceiveSettings();
    void ApplyFramingLayout(int framing);
    void ApplyReceiveLive();
    void ApplyTestCase();
    void EnableCurrentLeds(bool running);
    void RefreshResults();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override { RefreshReceiveSettings(); }
    void SetDataControlsEnabled(bool enable) override { (void)enable; }

private:
    int Framing() const;
    bool Running() const;
    void ApplyLineRule();
    void ShowRow(int row);
    void Send(std::uint32_t mask);

    void OnFraming();
    void OnPattern();
    void OnReceiveLive();
    void OnInvertRx();
    void OnReset();
    void OnHistoryReset();
    void OnAutoDetection();

    // The generator's whole record, of which this page edits four fields; the rest goes back as
    // last read.
    DS3_GENERATOR_CONFIG m_settings{};
    DS3_ANALYSER_CONFIG m_results{};
    bool m_line = false;
    // Set by Send and used up by the next RefreshReceiveSettings.
    bool m_skip = false;
    // The started flag last applied to the LEDs, 255 before the first.
    std::uint8_t m_run = 255;
    // The framing the layout was last drawn for (255: none yet).
    int m_shownFraming = 255;
};
