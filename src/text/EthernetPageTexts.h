#pragma once
// Texts of the Ethernet page itself and of its tools tab.

#include "src/text/TextTable.h"

// What a page tab without its window shows.
extern const TextTable g_strDatacomNoTest;
// Why a page tab click is refused: 0 the Slave tab, 1 the Performance tab.
extern const TextTable g_strDatacomTabRefused;
// The columns of the tools tab's ping results.
extern const TextTable g_strPingResultColumns;
