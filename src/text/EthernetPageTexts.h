#pragma once
// Texts of the Ethernet page itself and of its tools tab.

#include "src/text/TextTable.h"

// What a page tab without its window shows.
extern const TextTable g_strDatacomNoTest;
// The columns of the tools tab's ping results.
extern const TextTable g_strPingResultColumns;
