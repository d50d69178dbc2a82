#pragma once
// "DS3 (M13) Analyzer" / "45M (M13) Analyzer" (panel 12): the DS3 alarms and errors of an M13
// test from M13_MUX_ANALYSER_CONFIG, and the DS3 framing, which is the M13 generator's.

#include "src/opcodes/records/MuxRecords.h"
#include "src/panel_base/MuxAnalyserBase.h"

#include <cstdint>
#include <span>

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
std::span<const panels::MuxIndicatorRow> Rows();
inline constexpr int kHistoryDistance = 11;
inline constexpr pdh_controls::FrequencyOffsets kFrequencyAt{130, 134, 135, 136, 140, 4};

} // namespace m13_analyser

class CzvtM13Analyser : public panels::CzvtMuxAnalyserBase {
public:
    static constexpr int kPanelId = 12;

    CzvtM13Analyser(CWnd* host, CUpdateDataStruct* data);
    ~CzvtM13Analyser() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS3_M13_GENERATOR_CONFIG& Generator() const { return m_generator; }
    bool AcceptsRefresh() const { return m_acceptRefresh; }

    void RefreshFraming() override;
    void ApplyFraming(int framing);

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    bool FramingRowsApply() const override { return m_shownFraming == 1; }
    void ForgetFraming() override { m_shownFraming = 255; }

private:
    void OnFraming();

    DS3_M13_GENERATOR_CONFIG m_generator{};
    bool m_acceptRefresh = true;
    // The framing the rows were last laid out for (255: none, the next framing refresh lays out).
    int m_shownFraming = 255;
};
