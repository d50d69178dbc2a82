#pragma once
// "E0 Analyzer" / "64K Analyzer" (panel 22): which 64 kbit/s timeslots of a fractional E1 the
// pattern analyzer checks, the expected pattern settings shared with the E1 pages, the timeslot
// dropped to the audio output, and the bit error and pattern loss results of the E1 analyzer.
// Timeslot 0, and timeslot 16 under the PCM30 framings, are reserved.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/ChannelAnalyzerBase.h"

#include <cstdint>
#include <span>

namespace e0_analyzer {

inline constexpr int IDD = 306;
inline constexpr int IDC_TITLE = 2735;
inline constexpr int IDC_ANALYZER_LABEL = 3164;
inline constexpr int IDC_GRID = 3162;
inline constexpr int IDC_GRID_PLACE = 4748;
inline constexpr int IDC_SET_ALL_LABEL = 3165;
inline constexpr int IDC_ALL_ON = 3166;
inline constexpr int IDC_ALL_OFF = 3167;
inline constexpr int IDC_SYNC_LABEL = 3163;
inline constexpr int IDC_SYNC = 3168;
inline constexpr int IDC_DROP_TITLE = 2752;
inline constexpr int IDC_DROP_LABEL = 2753;
inline constexpr int IDC_DROP = 2754;
inline constexpr int IDC_VOLUME_LABEL = 2755;
inline constexpr int IDC_VOLUME = 2757;
inline constexpr int IDC_AUDIO_LABEL = 2758;
inline constexpr int IDC_AUDIO_ON = 2759;
inline constexpr int IDC_SELECTED_TITLE = 1536;
inline constexpr int IDC_PATTERN_LABEL = 2745;
inline constexpr int IDC_PATTERN = 2746;
inline constexpr int IDC_INVERT_RX = 4211;
inline constexpr int IDC_RECEIVE_LIVE = 2751;
inline constexpr int IDC_H_LABEL = 1202;
inline constexpr int IDC_C_LABEL = 1205;
inline constexpr int IDC_BIT_ERROR_LABEL = 2741;
inline constexpr int IDC_BIT_ERROR_H = 2739;
inline constexpr int IDC_BIT_ERROR_C = 2740;
inline constexpr int IDC_LOSS_LABEL = 2742;
inline constexpr int IDC_LOSS_H = 2744;
inline constexpr int IDC_LOSS_C = 2743;
inline constexpr int IDC_SECONDS_LABEL = 2736;
inline constexpr int IDC_COUNT_LABEL = 2737;
inline constexpr int IDC_RATE_LABEL = 2738;
inline constexpr int IDC_BIT_ERROR_SECONDS = 2747;
inline constexpr int IDC_BIT_ERROR_COUNT = 2748;
inline constexpr int IDC_BIT_ERROR_RATE = 2749;
inline constexpr int IDC_LOSS_SECONDS = 2750;
inline constexpr int IDC_HISTORY_RESET = 2760;
inline constexpr int IDC_RESET = 2761;
inline constexpr int IDC_PANEL_CONFIG = 2765;

inline constexpr int kTimeslots = 32;
inline constexpr int kReservedState = 2;
inline constexpr int kVolumeMax = 194;
inline constexpr int kAudioBoardType = 8;
// E1_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kPatternBit = 0x4;
inline constexpr std::uint32_t kReceiveLiveBit = 0x8000;
inline constexpr std::uint32_t kInvertRxBit = 0x20000;
std::span<const panels::GridState> TimeslotStates();

} // namespace e0_analyzer

class CzvtE0Analyzer
    : public panels::CzvtChannelAnalyzerBase<E0_ANALYSER_CONFIG, E1_GENERATOR_CONFIG,
                                             E0_GENERATOR_CONFIG> {
public:
    static constexpr int kPanelId = 22;

    CzvtE0Analyzer(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE0Analyzer() override;

protected:
    void ApplyCaptions() override;
};
