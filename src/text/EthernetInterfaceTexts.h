#pragma once
// Texts of the Ethernet port setup and of the gigabit Ethernet BERT pages: speeds, port
// types, panel captions, generator choices and the optical module (GBIC) status.

#include "src/text/TextTable.h"

#include <cstddef>

extern const TextTable g_strEthernetSpeeds;
extern const TextTable g_strEthernetPortTypes;
extern const TextTable g_strEthernetInterfaceSetupCaptions;
extern const TextTable g_strEthernetPanelCaptions;
extern const TextTable g_strEthernetAnalyzerPortTitle;
extern const TextTable g_strEthernetGraphPortTitle;
extern const TextTable g_strGigeErrorTypes;
extern const TextTable g_strGigeErrorTypesFixed;
extern const TextTable g_strGigeAlarms;
extern const TextTable g_strGigePatterns;
extern const TextTable g_strGigeFraming;
extern const TextTable g_strGigeGeneratorCaptions;
extern const TextTable g_strGbicTypes;
extern const TextTable g_strGbicVendorStatus;
// The row labels of the BERT analyzer page (alarms LOS, LINK, pattern loss; bit, symbol and idle
// errors) and of the packet-size page (the size ranges and the total).
extern const TextTable g_strGigeAnalyzerRowLabels;
extern const TextTable g_strPacketSizeRowLabels;

// Item of g_strGbicTypes to show for a module type code: the code itself for 1 to 3, else 0
// ("n/a").
std::size_t GbicTypeItem(int code);
// Item of g_strGbicVendorStatus for a vendor status code: the code for 1 or 2, else 0 ("n/a").
std::size_t GbicVendorStatusItem(int code);
