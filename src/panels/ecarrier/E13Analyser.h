#pragma once
// "E3 (E13) Analyzer" / "34M (E13) Analyzer" (panel 14): the E3 and E2 alarms and errors of an
// E1-in-E3 test and the measured E3 frequency, from E123_ANALYSER_CONFIG. No setting of its own.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/MuxAnalyserBase.h"

#include <cstdint>
#include <span>

namespace e13_analyser {

inline constexpr int IDD = 301;
inline constexpr int IDC_TITLE = 2629;
inline constexpr int IDC_RESET = 2646;
inline constexpr int IDC_HISTORY_RESET = 2645;
inline constexpr int IDC_PANEL_CONFIG = 2648;
inline constexpr int IDC_FREQUENCY = 2650;
inline constexpr int IDC_OFFSET_MIN = 2651;
inline constexpr int IDC_OFFSET_MAX = 2652;

enum Row : int {
    kLos,
    kLoc,
    kLofE3,
    kLofE2,
    kAisE3,
    kAisE2,
    kRaiE3,
    kRaiE2,
    kCv,
    kFasE3,
    kFasE2,
    kOof,
    kRowCount
};
std::span<const panels::MuxIndicatorRow> Rows();
inline constexpr int kHistoryDistance = 12;
inline constexpr pdh_controls::FrequencyOffsets kFrequencyAt{128, 132, 133, 134, 138, 4};

} // namespace e13_analyser

class CzvtE13Analyser : public panels::CzvtMuxAnalyserBase {
public:
    static constexpr int kPanelId = 14;

    CzvtE13Analyser(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE13Analyser() override;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
};
