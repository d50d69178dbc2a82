#pragma once
// SDH alarm and error names per layer, the layer names in SONET and SDH wording, the captions
// of the error injection panel, the tandem connection monitoring types, the value names of
// the error variables and the keywords of continuous injection in scripts.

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

// Caption of a layer (0 section, 1 line, 2 path, 3 VT/low order) on the injection panel.
const char* InjectLayerCaption(int layer, bool sdhNaming);
// Caption of a layer on the path overhead panels: in SONET naming "Line" and "VT" stand in for
// the multiplex section and the low-order path; the other layers keep their SDH names.
const char* PohLayerCaption(int layer, bool sdhNaming);
// The script text of continuous injection for a variable: "<name>=continuous".
std::string ContinuousInjectionText(const std::string& variableName);
