/*
 * Declares the DS0 analyzer page together with its control ids, its limits and the bits that mark
 * changed record fields. The page class is a thin shell over the channel analyzer base, which it
 * ties to three record types. The constants are also what the page's profile is built from, and
 * ChannelStates lends the grid's state table to other code.
 */
#pragma once
// "DS0 Analyzer" / "64K Analyzer" (panel 20): which DS0 channels of a fractional T1 the pattern
// analyzer checks, the expected pattern settings shared with the DS1 pages, the channel dropped
// to the audio output, and the bit error and pattern loss results of the DS1 analyzer.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/ChannelAnalyzerBase.h"

#include <cstdint>
#include <span>

namespace ds0_analyzer {

inline constexpr int IDD = 286;
// Ids are unique within this page only: 2351 is the title here but the payload label on the DS0
// generator page. Keep the two namespaces out of one scope.
inline constexpr int IDC_TITLE = 2351;
inline constexpr int IDC_ANALYZER_LABEL = 2372;
inline constexpr int IDC_GRID = 3158;
inline constexpr int IDC_GRID_PLACE = 4747;
inline constexpr int IDC_SET_ALL_LABEL = 3159;
inline constexpr int IDC_ALL_ON = 3160;
inline constexpr int IDC_ALL_OFF = 3161;
inline constexpr int IDC_SYNC_LABEL = 3162;
inline constexpr int IDC_SYNC = 2373;
inline constexpr int IDC_DROP_TITLE = 1533;
inline constexpr int IDC_DROP_LABEL = 1531;
inline constexpr int IDC_DROP = 1124;
inline constexpr int IDC_VOLUME_LABEL = 2367;
inline constexpr int IDC_VOLUME = 2368;
inline constexpr int IDC_AUDIO_LABEL = 1535;
inline constexpr int IDC_AUDIO_ON = 2369;
inline constexpr int IDC_SELECTED_TITLE = 1536;
inline constexpr int IDC_PATTERN_LABEL = 2352;
inline constexpr int IDC_PATTERN = 2353;
inline constexpr int IDC_INVERT_RX = 4212;
inline constexpr int IDC_RECEIVE_LIVE = 2387;
inline constexpr int IDC_H_LABEL = 1202;
inline constexpr int IDC_C_LABEL = 1205;
inline constexpr int IDC_BIT_ERROR_LABEL = 2361;
inline constexpr int IDC_BIT_ERROR_H = 2357;
inline constexpr int IDC_BIT_ERROR_C = 2359;
inline constexpr int IDC_LOSS_LABEL = 2362;
inline constexpr int IDC_LOSS_H = 2358;
inline constexpr int IDC_LOSS_C = 2360;
inline constexpr int IDC_SECONDS_LABEL = 2354;
inline constexpr int IDC_COUNT_LABEL = 2355;
inline constexpr int IDC_RATE_LABEL = 2356;
inline constexpr int IDC_BIT_ERROR_SECONDS = 2363;
inline constexpr int IDC_BIT_ERROR_COUNT = 2364;
inline constexpr int IDC_BIT_ERROR_RATE = 2365;
inline constexpr int IDC_LOSS_SECONDS = 2366;
inline constexpr int IDC_HISTORY_RESET = 2376;
inline constexpr int IDC_RESET = 2377;
inline constexpr int IDC_PANEL_CONFIG = 2370;

// The grid of 4 rows by 6 columns depends on this number.
inline constexpr int kChannels = 24;
inline constexpr int kVolumeMax = 194;
inline constexpr int kAudioBoardType = 8;
std::span<const panels::GridState> ChannelStates();

// DS0_ANALYSER_CONFIG changed-field bits.
inline constexpr std::uint32_t kDropBit = 0x1;
inline constexpr std::uint32_t kVolumeBit = 0x2;
// Has the same value as kPatternBit below, but for another record. The compiler will not notice a
// mix-up, so match the bit to the record being written.
inline constexpr std::uint32_t kAudioOnBit = 0x4;
inline constexpr std::uint32_t kChannelsBit = 0x8;
// DS1_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kPatternBit = 0x4;
inline constexpr std::uint32_t kReceiveLiveBit = 0x10000;
inline constexpr std::uint32_t kInvertRxBit = 0x20000;

} // namespace ds0_analyzer

// The order of the record types matters: the page's own record, the DS1 record holding the pattern
// settings, then the DS0 generator record, which is only read.
class CzvtDS0Analyzer
    : public panels::CzvtChannelAnalyzerBase<DS0_ANALYSER_CONFIG, DS1_GENERATOR_CONFIG,
                                             DS0_GENERATOR_CONFIG> {
public:
    // Serves as page id and as index into both title tables.
    static constexpr int kPanelId = 20;

    // Also creates the window, as a child of host.
    CzvtDS0Analyzer(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0Analyzer() override;

protected:
    void ApplyCaptions() override;
};
