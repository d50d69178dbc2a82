#pragma once
// "DS0 Generator" / "64K Generator" (panel 19): what each of the 24 DS0 channels of a fractional
// T1 carries (pattern, idle code, tone, loop, line in), the DS0 rate and the zero code
// suppression, and the pattern settings and error bursts shared with the DS1 generator.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panel_base/ChannelGeneratorBase.h"

#include <cstdint>
#include <span>

namespace ds0_generator {

inline constexpr int IDD = 289;
inline constexpr int IDC_TITLE = 2341;
inline constexpr int IDC_PAYLOAD_LABEL = 2351;
inline constexpr int IDC_GRID = 2350;
inline constexpr int IDC_GRID_PLACE = 4746;
inline constexpr int IDC_SET_ALL_LABEL = 1112;
inline constexpr int IDC_ALL_PATTERN = 2343;
inline constexpr int IDC_ALL_IDLE = 2344;
inline constexpr int IDC_ALL_TONE = 1335;
inline constexpr int IDC_ALL_LOOP = 1336;
inline constexpr int IDC_MODE_LABEL = 1530;
inline constexpr int IDC_MODE = 1121;
inline constexpr int IDC_SUPPRESSION_LABEL = 1539;
inline constexpr int IDC_CHANNEL_LABEL = 1538;
inline constexpr int IDC_CHANNEL = 1125;
inline constexpr int IDC_METHOD_LABEL = 2346;
inline constexpr int IDC_METHOD = 1126;
inline constexpr int IDC_IDLE_LABEL = 2352;
inline constexpr int IDC_IDLE = 1192;
inline constexpr int IDC_TONE_LABEL = 2353;
inline constexpr int IDC_TONE = 1147;
inline constexpr int IDC_AMOUNT_LABEL = 1537;
inline constexpr int IDC_AMOUNT = 1146;
inline constexpr int IDC_SEND_ERROR = 1152;
inline constexpr int IDC_PATTERN_LABEL = 2345;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_INVERT = 1181;
inline constexpr int IDC_NUMBER_LABEL = 1541;
inline constexpr int IDC_NUMBER = 1132;
inline constexpr int IDC_HEX_LABEL = 1536;
inline constexpr int IDC_HEX = 1191;
inline constexpr int IDC_BINARY_LABEL = 1535;
inline constexpr int IDC_BINARY = 1186;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_PANEL_CONFIG = 2347;

inline constexpr int kChannels = 24;
inline constexpr int kAllChannels = 24; // the channel combo's "All"
inline constexpr int kUserPatternCode = 11;
inline constexpr int kJammedBit8 = 1;
inline constexpr int kMaxAmount = 5;
// Channel contents (grid states).
enum Content : int { kPattern, kIdle, kTone, kLoop, kLineIn, kContentCount };
std::span<const panels::GridState> ContentStates();

// DS0_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kContentBit = 0x1;
inline constexpr std::uint32_t kModeBit = 0x2;
inline constexpr std::uint32_t kMethodBit = 0x4;
inline constexpr std::uint32_t kIdleBit = 0x8;
inline constexpr std::uint32_t kToneBit = 0x10;
// DS1_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kPatternBit = 0x4;
inline constexpr std::uint32_t kWordBit = 0x8;
inline constexpr std::uint32_t kWordNumberBit = 0x10;
inline constexpr std::uint32_t kInvertBit = 0x20;
inline constexpr std::uint32_t kSendErrorBits = 0x180;

} // namespace ds0_generator

class CzvtDS0Generator
    : public panels::CzvtChannelGeneratorBase<DS0_GENERATOR_CONFIG, DS1_GENERATOR_CONFIG> {
public:
    static constexpr int kPanelId = 19;

    CzvtDS0Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0Generator() override;

protected:
    void ApplyCaptions() override;
};
