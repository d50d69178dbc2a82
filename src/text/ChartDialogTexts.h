#pragma once
// Texts of the result chart dialog that form its own unit.

#include "src/text/TextTable.h"

// The traffic directions that the result chart dialog offers; item n is direction code n: master to
// slave, slave to master, both. This table is the only one of the chart dialog's source unit
// (ChartDlgLanguage).
extern const TextTable g_strChartTrafficDirections;
