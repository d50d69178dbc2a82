#pragma once
// SDH alarm and error names per layer, the layer names in SONET and SDH wording, the captions
// of the error injection panel, the tandem connection monitoring types, the value names of
// the error variables and the keywords of continuous injection in scripts, the row names of the
// path overhead and tandem connection panels.

#include "src/text/TextTable.h"

#include <string>

extern const TextTable g_strSdhRsErrorAlarmNames;
extern const TextTable g_strSdhMsErrorAlarmNames;
extern const TextTable g_strSdhHpErrorAlarmNames;
extern const TextTable g_strSdhLpErrorAlarmNames;
extern const TextTable g_strSdhLayerNames;
extern const TextTable g_strInjectCaptions;
extern const TextTable g_strTcmErrorTypes;
extern const TextTable g_strTcmAlarmTypes;
extern const TextTable g_strSonetErrorValues;
extern const TextTable g_strSdhErrorValues;
extern const TextTable g_strScriptContinuousKeywords;
// The error names of the injection lists; item n is error code n (B1, BPV, B2, REI-L, B3, REI-P,
// BIP-2, REI-V).
extern const TextTable g_strSonetInjectErrorNames;
extern const TextTable g_strSdhInjectErrorNames;

// Row names that page layouts place at compile time.
// The high-order path overhead bytes, in the rows of the path overhead panels (the first four also
// name the low-order rows of a VC-3).
inline constexpr const char* kPathOverheadRowNames[] = {"J1", "B3", "C2", "G1", "F2",
                                                        "H4", "Z3", "Z4", "Z5"};
// The low-order path overhead bytes of a VT or VC-11/12.
inline constexpr const char* kLowOrderOverheadRowNames[] = {"J2", "V5"};
// The tandem connection analyzer's alarm rows, and its error entries 1 to 5.
inline constexpr const char* kTcmAnalyzerAlarmNames[] = {"TC-RDI", "ODI", "TC-IAIS", "TC-LTC"};
inline constexpr const char* kTcmAnalyzerErrorNames[] = {"TC-IEC", "TC-BIP", "TC-REI", "OEI",
                                                         "TC-VIOL"};

// Caption of a layer (0 section, 1 line, 2 path, 3 VT/low order) on the injection panel.
const char* InjectLayerCaption(int layer, bool sdhNaming);
// Caption of a layer on the path overhead panels: in SONET naming "Line" and "VT" stand in for
// the multiplex section and the low-order path; the other layers keep their SDH names.
const char* PohLayerCaption(int layer, bool sdhNaming);
// The script text of continuous injection for a variable: "<name>=continuous".
std::string ContinuousInjectionText(const std::string& variableName);
