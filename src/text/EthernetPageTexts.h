#pragma once
// Texts of the Ethernet page itself and of its tools tab.

#include "src/text/TextTable.h"

// The columns of the tools tab's ping results.
extern const TextTable g_strPingResultColumns;
