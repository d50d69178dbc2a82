#pragma once
// Names of the protection switching (K1, K2) and synchronization status (S1) codes in SONET
// and SDH wording, for linear and ring protection, and the pointer adjustment values of the
// overhead command transmit panel.

#include "src/text/TextTable.h"

#include <cstdint>
#include <string>

extern const TextTable g_strApsSwitchingModes;
extern const TextTable g_strApsK1RequestsLinear;
extern const TextTable g_strApsK1RequestsRing;
extern const TextTable g_strApsNullExtraChannel;
extern const TextTable g_strApsChannelValues;
extern const TextTable g_strApsArchitectures;
extern const TextTable g_strApsRingPaths;
extern const TextTable g_strApsK2ModesSonet;
extern const TextTable g_strApsK2ModesSdh;
extern const TextTable g_strApsK2RingStatusSonet;
extern const TextTable g_strApsK2RingStatusSdh;
extern const TextTable g_strApsK2Captions;
extern const TextTable g_strS1MessagesSonet;
extern const TextTable g_strS1MessagesSdh;
extern const TextTable g_strNumbers1To50;
extern const TextTable g_strNumbers0To50;
extern const TextTable g_strPointerDirections;
extern const TextTable g_strNewDataFlagOnOff;

// Item of g_strApsSwitchingModes.
enum class ApsSwitchingMode { Linear = 0, Ring = 1 };

// Items the transmit panel offers, as id lists ended by kTextIdListEnd: the K1 requests of a
// switching mode and the S1 messages of a naming.
const std::int32_t* ApsK1RequestIds(ApsSwitchingMode mode);
const std::int32_t* S1MessageIds(bool sdhNaming);
// The K2 modes (linear) or statuses (ring) in the order the transmit panel lists them.
const std::int32_t* ApsK2ModeIds(ApsSwitchingMode mode);

// Decoding of the received bytes (bit 1 is the most significant bit):
// K1 bits 1 to 4: the request.
const char* ApsK1RequestText(std::uint8_t k1, ApsSwitchingMode mode);
// A channel (linear) or node (ring) number: decimal, except linear channels 0 and 15, which are
// the null and the extra traffic channel.
std::string ApsChannelText(int channel, ApsSwitchingMode mode);
// K1 bits 5 to 8 and K2 bits 1 to 4: the two channel or node numbers.
std::string ApsK1ChannelText(std::uint8_t k1, ApsSwitchingMode mode);
std::string ApsK2ChannelText(std::uint8_t k2, ApsSwitchingMode mode);
// K2 bit 5: the architecture (linear) or the path of the bridge request (ring).
const char* ApsK2Bit5Text(std::uint8_t k2, ApsSwitchingMode mode);
// K2 bits 6 to 8: the mode (linear) or the status (ring), in the naming's wording.
const char* ApsK2StatusText(std::uint8_t k2, ApsSwitchingMode mode, bool sdhNaming);
// S1 bits 5 to 8: the synchronization status message.
const char* S1MessageText(std::uint8_t s1, bool sdhNaming);
// Caption of field 0 (channel), 1 (second channel) or 2 (K2 bit 5) in a switching mode.
const char* ApsK2Caption(ApsSwitchingMode mode, int field);
