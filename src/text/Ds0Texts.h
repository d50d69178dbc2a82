#pragma once
// Texts of the DS0 (64 kbit/s channel) panels: tones, rate, zero-code suppression, channel
// content, analyzer captions, and the signalling types, directions and robbed-bit states.

#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>

extern const TextTable g_strDs0Tones;
extern const TextTable g_strDs0Rates;
extern const TextTable g_strDs0ZeroSuppression;
extern const TextTable g_strDs0ChannelContents;
extern const TextTable g_strDs0OffOn;
extern const TextTable g_strDs0AnalyzerCaptions;
extern const TextTable g_strDs0AudioOutCaptions;
extern const TextTable g_strDs0SelectedChannelCaptions;
extern const TextTable g_strDs0ModeCaptions;
extern const TextTable g_strDs0SignalingTypes;
extern const TextTable g_strDs0SignalingDirections;
extern const TextTable g_strDs0RawAB;
extern const TextTable g_strDs0LoopStartNetworkToCiAB;
extern const TextTable g_strDs0LoopStartNetworkToCiABCD;
extern const TextTable g_strDs0LoopStartCiToNetworkAB;
extern const TextTable g_strDs0LoopStartCiToNetworkABCD;
extern const TextTable g_strDs0GroundStartNetworkToCiAB;
extern const TextTable g_strDs0GroundStartNetworkToCiABCD;
extern const TextTable g_strDs0GroundStartCiToNetworkAB;
extern const TextTable g_strDs0GroundStartCiToNetworkABCD;
extern const TextTable g_strDs0LoopReverseBatteryNetworkToCiAB;
extern const TextTable g_strDs0LoopReverseBatteryNetworkToCiABCD;
extern const TextTable g_strDs0LoopReverseBatteryCiToNetworkAB;
extern const TextTable g_strDs0LoopReverseBatteryCiToNetworkABCD;
extern const TextTable g_strDs0NetworkReverseBatteryNetworkToCiAB;
extern const TextTable g_strDs0NetworkReverseBatteryNetworkToCiABCD;
extern const TextTable g_strDs0NetworkReverseBatteryCiToNetworkAB;
extern const TextTable g_strDs0NetworkReverseBatteryCiToNetworkABCD;
extern const TextTable g_strDs0EAndMNetworkToCiAB;
extern const TextTable g_strDs0EAndMNetworkToCiABCD;
extern const TextTable g_strDs0EAndMCiToNetworkAB;
extern const TextTable g_strDs0EAndMCiToNetworkABCD;
extern const TextTable g_strDs0CiLoopStartNetworkToCiAB;
extern const TextTable g_strDs0CiLoopStartNetworkToCiABCD;
extern const TextTable g_strDs0CiLoopStartCiToNetworkAB;
extern const TextTable g_strDs0CiLoopStartCiToNetworkABCD;
extern const TextTable g_strDs0RawABCD;

// What the receive panel shows for a code outside its state table.
inline constexpr const char* kDs0NotAvailableText = "n/a";

// The state table of a signalling type (item of g_strDs0SignalingTypes), direction (item of
// g_strDs0SignalingDirections) and code width (1 two-bit AB, 2 four-bit ABCD), with the items the
// transmit panel offers from it (an id list ended by kTextIdListEnd). Raw Mode (type 6) takes the
// two-bit table for width 1 and the four-bit one for any other width. table is nullptr when the
// panels show nothing: another width for types 0 to 5, or an unknown type or direction.
struct Ds0SignalingStates {
    const TextTable* table = nullptr;
    const std::int32_t* offered = nullptr;
};
Ds0SignalingStates Ds0SignalingStateTable(int type, int direction, int width);

// The receive panel's text for a received code value: kDs0NotAvailableText for a value outside
// the table; nullptr when the panel leaves its text unchanged (no table, see above).
const char* Ds0ReceivedStateText(int type, int direction, int width, int value);

// Zero-code suppression items offered for a channel rate (0 "64K", 1 "56K"); nullptr for another
// rate.
const std::int32_t* Ds0ZeroSuppressionIds(int rate);
