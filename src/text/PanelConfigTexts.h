#pragma once
// Captions of the panel configuration dialogs, the test patterns, service categories and AAL
// types of the ATM cell streams and the stream types and transmit modes of the Ethernet traffic
// generator.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strPageConfigCaptions;
// The panel layout dialog's names of the SONET analyzer, G.821 and pattern panels (items 6, 25 and
// 26 of the panel titles) for an SDH signal, English in both languages.
extern const TextTable g_strPanelChoiceSdhNames;
extern const TextTable g_strAtmPatterns;
extern const TextTable g_strEthernetStreamTypes;
extern const TextTable g_strEthernetTransmitModes;
// The service categories (0 CBR, 1 VBR, 2 UBR, 3 ABR) and AAL types (0 AAL-0, 1 AAL-1,
// 2 AAL-5) of the ATM cell streams, the same texts in both languages.
extern const TextTable TrafficTypeNameTable;
extern const TextTable AalTypeNameTable;

// ATM patterns offered by the cell-stream pop-ups.
inline constexpr std::int32_t kAtmPatternIds[] = {0, 1, 2, 10, kTextIdListEnd};

// The traffic tab offers stream type item 0 with item data 1, and transmit modes items 0 and 1
// with item data 2 and 3.
inline constexpr std::int32_t kEthernetStreamTypeIds[] = {0, kTextIdListEnd};
inline constexpr std::int32_t kEthernetStreamTypeData[] = {1};
inline constexpr std::int32_t kEthernetTransmitModeIds[] = {0, 1, kTextIdListEnd};
inline constexpr std::int32_t kEthernetTransmitModeData[] = {2, 3};
