#pragma once
// Names of the error-analysis layers, the performance standards and the analyzer line rates,
// in SONET and SDH wording, and the path-number labels of the report. The texts do not
// depend on the language; the readers build their own strings from them.

#include "src/text/OutOfBoundText.h"
#include "src/text/TextTable.h"

#include <string>

extern const TextTable g_strAnalysisLayers;
extern const TextTable g_strAnalysisLayersSdh;
extern const TextTable g_strPerformanceStandards;
extern const TextTable g_strRateNamesSdh;
extern const TextTable g_strRateNames;
extern const TextTable g_strPathNumberLabels;
extern const TextTable g_strPathNumberLabelsSdh;

// The report's name of an error-analysis layer code (0 to 60) or of an analyzer rate code (0 to
// 20) in the given wording; kOutOfBoundText for any other code.
const char* AnalysisLayerReportName(int code, bool sdhNaming);
const char* RateReportName(int code, bool sdhNaming);

// How a script line names the rate of an analyzer: the SDH-wording rate name without hyphens, in
// lower case, between dots (".stm16."); empty for a code without a name.
std::string RateScriptKey(int code);
