#pragma once
// Value names and captions of the BITS (external clock) connector and of the pulse-mask and
// power-screen measurements.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strBitsFraming;
extern const TextTable g_strBitsLineCoding;
extern const TextTable g_strBitsTerminationT1;
extern const TextTable g_strBitsTerminationE1;
extern const TextTable g_strBitsTermination2MHz;
extern const TextTable g_strBitsConfigCaptions;
extern const TextTable g_strBitsTimingSourceSonet;
extern const TextTable g_strBitsTimingSourceSdh;
extern const TextTable g_strBitsInterfaceTypeSonet;
extern const TextTable g_strBitsInterfaceTypeSdh;
extern const TextTable g_strBitsInterfaceType;
extern const TextTable g_strPulseMaskStandards;
extern const TextTable g_strPulseMaskCaptions;
extern const TextTable g_strPowerScreenPatterns;
extern const TextTable g_strDs3PowerScreenPatterns;

// The receive-termination table of a BITS interface type (item of g_strBitsInterfaceTypeSonet):
// T1, E1 or 2 MHz; nullptr for any other type, which has no termination list.
const TextTable* BitsTerminationTable(int interfaceType);

// The pulse-mask standards (items of g_strPulseMaskStandards) offered for a signal of the
// pulse-mask view (0 to 5), as an id list ended by kTextIdListEnd; nullptr for any other signal.
const std::int32_t* PulseMaskStandardIds(int signal);
