#pragma once
// Captions of the AU-3 and AU-4 multiplex steps and the value names of the SDH multiplex
// structure: AU mappings, unused VC-3 and VC-4 content and timeslot numbers.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strAu3MuxCaptions;
extern const TextTable g_strVc3UnusedContent;
extern const TextTable g_strAu3Numbers3;
extern const TextTable g_strAu3Numbers4;
extern const TextTable g_strAu3Numbers16;
extern const TextTable g_strAu3Numbers64;
extern const TextTable g_strAu4MuxCaptions;
extern const TextTable g_strAu4Mappings;
extern const TextTable g_strVc4UnusedContent;
extern const TextTable g_strAu4Numbers3;

// Unused VC-3 and VC-4 content offered by the AU-3 and AU-4 steps ("Random Noise" is a value of
// scripts only).
inline constexpr std::int32_t kUnusedVcContentIds[] = {0, 2, 3, kTextIdListEnd};
