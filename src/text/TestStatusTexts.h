#pragma once
// Texts of the test status line that names each running test.

#include "src/text/TextTable.h"

// Naming-mode rows (row 0 SONET, row 1 SDH) of the signals a signal measurement test measures;
// column n is the test's position: DS1, DS3, STS-1, E1, E3, STM-0e, E4.
extern const TextTable g_strSignalMeasurementNames;
