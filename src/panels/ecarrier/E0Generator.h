#pragma once
// "E0 Generator" / "64K Generator" (panel 21): what each 64 kbit/s timeslot of a fractional E1
// carries (pattern, idle code, tone, loop, line in), the 64K/56K mode with the zero code
// suppression per timeslot, and the pattern settings and error bursts shared with the E1
// generator. Timeslot 0, and timeslot 16 under the PCM30 framings, are reserved: shown greyed in
// the grid, left out of the timeslot list and of every "Set ALL" and "All" action.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panel_base/ChannelGeneratorBase.h"

#include <span>

namespace e0_generator {

inline constexpr int IDD = 305;
inline constexpr int IDC_TITLE = 2696;
inline constexpr int IDC_PAYLOAD_LABEL = 2697;
inline constexpr int IDC_GRID = 2698;
inline constexpr int IDC_GRID_PLACE = 4749;
inline constexpr int IDC_SET_ALL_LABEL = 1112;
inline constexpr int IDC_ALL_PATTERN = 2699;
inline constexpr int IDC_ALL_IDLE = 2700;
inline constexpr int IDC_ALL_TONE = 2701;
inline constexpr int IDC_ALL_LOOP = 2702;
inline constexpr int IDC_MODE_LABEL = 2719;
inline constexpr int IDC_MODE = 2725;
inline constexpr int IDC_SUPPRESSION_LABEL = 2720;
inline constexpr int IDC_CHANNEL_LABEL = 2721;
inline constexpr int IDC_CHANNEL = 2722;
inline constexpr int IDC_METHOD_LABEL = 2726;
inline constexpr int IDC_METHOD = 2727;
inline constexpr int IDC_IDLE_LABEL = 2703;
inline constexpr int IDC_IDLE = 2704;
inline constexpr int IDC_TONE_LABEL = 2705;
inline constexpr int IDC_TONE = 2706;
inline constexpr int IDC_AMOUNT_LABEL = 2716;
inline constexpr int IDC_AMOUNT = 2717;
inline constexpr int IDC_SEND_ERROR = 2718;
inline constexpr int IDC_PATTERN_LABEL = 2707;
inline constexpr int IDC_PATTERN = 2708;
inline constexpr int IDC_INVERT = 2709;
inline constexpr int IDC_NUMBER_LABEL = 2710;
inline constexpr int IDC_NUMBER = 2711;
inline constexpr int IDC_HEX_LABEL = 2712;
inline constexpr int IDC_HEX = 2713;
inline constexpr int IDC_BINARY_LABEL = 2714;
inline constexpr int IDC_BINARY = 2715;
inline constexpr int IDC_DEFAULT = 2724;
inline constexpr int IDC_PANEL_CONFIG = 2723;

inline constexpr int kTimeslots = 32;
inline constexpr int kAllTimeslots = 32; // the timeslot combo's "All"
inline constexpr int kUserPatternCode = 15;
inline constexpr int kReservedState = 5;
std::span<const panels::GridState> ContentStates();

} // namespace e0_generator

class CzvtE0Generator
    : public panels::CzvtChannelGeneratorBase<E0_GENERATOR_CONFIG, E1_GENERATOR_CONFIG> {
public:
    static constexpr int kPanelId = 21;

    CzvtE0Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtE0Generator() override;

protected:
    void ApplyCaptions() override;
};
