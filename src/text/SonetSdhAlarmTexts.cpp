/*
 * Supplies the alarm, error and layer names for SDH and SONET, and the functions that turn a layer
 * number into a caption or a variable name into script text. Most arrays hold two texts per item,
 * while the two injection error lists hold a single text per item, and the layout passed to each
 * table has to match its array. Both caption functions check the layer first and then use it
 * directly as an item number, so the first four items of g_strSdhLayerNames and
 * g_strInjectCaptions must stay in layer order.
 */
#include "src/text/SonetSdhAlarmTexts.h"

namespace sonet_sdh_alarm_texts {

// clang-format off
constexpr const char* kSdhRsErrorAlarmNames[] = {
    "LOS", "LOS",
    "LOF", "LOF",
    "OOF", "OOF",
    "B1 (BIP)", "B1 (BIP)",
    "CV", "CV",
};

constexpr const char* kSdhMsErrorAlarmNames[] = {
    "B2 (BIP)", "B2 (BIP)",
    "MS-REI", "MS-REI",
    "MS-AIS", "MS-AIS",
    "MS-RDI", "MS-RDI",
    "MS-LOC", "MS-LOC",
};

// Items 0 and 1 are error counts, and the remaining items are alarms.
constexpr const char* kSdhHpErrorAlarmNames[] = {
    "B3 (BIP)", "B3 (BIP)",
    "HP-REI", "HP-REI",
    "AU-AIS", "AU-AIS",
    "AU-LOP", "AU-LOP",
    "H4-LOM", "H4-LOM",
    "HP-RDI", "HP-RDI",
    "ERDI-PSD", "ERDI-PSD",
    "ERDI-PCD", "ERDI-PCD",
    "ERDI-PPD", "ERDI-PPD",
};

// Keeps the positions of the high-order list above: parity, REI, AIS, LOP, then RDI at item 5 and
// the ERDI forms at 6 to 8. Only item 4 differs in kind, LP-RFI here against H4-LOM there.
constexpr const char* kSdhLpErrorAlarmNames[] = {
    "BIP-2", "BIP-2",
    "LP-REI", "LP-REI",
    "TU-AIS", "TU-AIS",
    "TU-LOP", "TU-LOP",
    "LP-RFI", "LP-RFI",
    "LP-RDI", "LP-RDI",
    "ERDI-VSD", "ERDI-VSD",
    "ERDI-VCD", "ERDI-VCD",
    "ERDI-VPD", "ERDI-VPD",
};

// The item number is the layer number, 0 to 3, and lines up with "Section", "Line", "Path" and
// "VT" in kInjectCaptions.
constexpr const char* kSdhLayerNames[] = {
    "Regenerator Section", "Regenerator Section",
    "Multiplex Section", "Multiplex Section",
    "High Order Path", "High Order Path",
    "Low Order Path", "Low Order Path",
};

// Items 0 to 3 double as the SONET layer names that the caption functions look up by layer number.
// Item 4, "Layer", is already an ordinary panel caption, so new captions belong after the existing
// ones and not among the first four.
constexpr const char* kInjectCaptions[] = {
    "Section", "Section",
    "Line", "Line",
    "Path", "Path",
    "VT", "VT",
    "Layer", "Layer",
    "Error", "Error",
    "Amount", "Nombre",
    "Error Rate", "Débits d'Erreurs",
    "Error Generation", "Generation d'Erreur",
    "Manual Error", "Erreur Manuelle",
};

// Item 0 is the "n/a" entry, so the real error types start at 1; items 1 to 5 match
// kTcmAnalyzerErrorNames entries 0 to 4.
constexpr const char* kTcmErrorTypes[] = {
    "n/a", "n/a",
    "TC-IEC", "TC-IEC",
    "TC-BIP", "TC-BIP",
    "TC-REI", "TC-REI",
    "OEI", "OEI",
    "TC-VIOL", "TC-VIOL",
};

// Items 1 to 4 match kTcmAnalyzerAlarmNames entries 0 to 3; PROP-AIS, item 5, has no row there.
constexpr const char* kTcmAlarmTypes[] = {
    "n/a", "n/a",
    "TC-RDI", "TC-RDI",
    "ODI", "ODI",
    "TC-IAIS", "TC-IAIS",
    "TC-LTC", "TC-LTC",
    "PROP-AIS", "PROP-AIS",
};

constexpr const char* kSonetErrorValues[] = {
    "Section B1 (Bip)", "Section B1 (Bip)",
    "BPV", "BPV",
    "Line B2 (Bip)", "Line B2 (Bip)",
    "Line REI-L", "Line REI-L",
    "Path B3 (Bip)", "Path B3 (Bip)",
    "Path REI-P", "Path REI-P",
    "VT BIP-2", "VT BIP-2",
    "VT REI-V", "VT REI-V",
};

// Numbered differently from the SONET values above: BPV is item 0 here but item 1 there, and "RS
// BIP-24 (B2)" is an additional entry at 3. A value number is therefore meaningful only together
// with its own table.
constexpr const char* kSdhErrorValues[] = {
    "BPV", "BPV",
    "RS B1 (Bip)", "RS B1 (Bip)",
    "MS B2 (Bip)", "MS B2 (Bip)",
    "RS BIP-24 (B2)", "RS BIP-24 (B2)",
    "MS REI", "MS REI",
    "HP B3 (Bip)", "HP B3 (Bip)",
    "HP REI", "HP REI",
    "LP BIP-2", "LP BIP-2",
    "LP REI", "LP REI",
};

// ContinuousInjectionText takes item 2, the bare "continuous", so that position is fixed.
constexpr const char* kScriptContinuousKeywords[] = {
    "continuous_off", "continuous_off",
    "continuous_on", "continuous_on",
    "continuous", "continuous",
};

// One text per item, not a pair, which is why its table uses the MonoLingual layout: item 3 is the
// fourth string, "Line REI-L".
constexpr const char* kSonetInjectErrorNames[] = {
    "Section B1 (BIP)", "BPV", "Line B2 (BIP)", "Line REI-L", "Path B3 (BIP)", "Path REI-P",
    "VT BIP-2", "VT REI-V",
};

// Shares the error codes of the SONET list above, so code 4 is B3 in both. It does not share the
// numbering of kSdhErrorValues, where item 4 is "MS REI".
constexpr const char* kSdhInjectErrorNames[] = {
    "RS B1 (BIP)", "CV", "MS B2 (BIP)", "MS REI", "HP B3 (BIP)", "HP REI", "LP BIP-2", "LP REI",
};
// clang-format on

} // namespace sonet_sdh_alarm_texts

constinit const TextTable g_strSdhRsErrorAlarmNames{"g_strSdhRsErrorAlarmNames",
                                                    sonet_sdh_alarm_texts::kSdhRsErrorAlarmNames,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strSdhMsErrorAlarmNames{"g_strSdhMsErrorAlarmNames",
                                                    sonet_sdh_alarm_texts::kSdhMsErrorAlarmNames,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strSdhHpErrorAlarmNames{"g_strSdhHpErrorAlarmNames",
                                                    sonet_sdh_alarm_texts::kSdhHpErrorAlarmNames,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strSdhLpErrorAlarmNames{"g_strSdhLpErrorAlarmNames",
                                                    sonet_sdh_alarm_texts::kSdhLpErrorAlarmNames,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strSdhLayerNames{
    "g_strSdhLayerNames", sonet_sdh_alarm_texts::kSdhLayerNames, TextLayout::Bilingual};
constinit const TextTable g_strInjectCaptions{
    "g_strInjectCaptions", sonet_sdh_alarm_texts::kInjectCaptions, TextLayout::Bilingual};
constinit const TextTable g_strTcmErrorTypes{
    "g_strTcmErrorTypes", sonet_sdh_alarm_texts::kTcmErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strTcmAlarmTypes{
    "g_strTcmAlarmTypes", sonet_sdh_alarm_texts::kTcmAlarmTypes, TextLayout::Bilingual};
constinit const TextTable g_strSonetErrorValues{
    "g_strSonetErrorValues", sonet_sdh_alarm_texts::kSonetErrorValues, TextLayout::Bilingual};
constinit const TextTable g_strSdhErrorValues{
    "g_strSdhErrorValues", sonet_sdh_alarm_texts::kSdhErrorValues, TextLayout::Bilingual};
constinit const TextTable g_strScriptContinuousKeywords{
    "g_strScriptContinuousKeywords", sonet_sdh_alarm_texts::kScriptContinuousKeywords,
    TextLayout::ScriptName};
constinit const TextTable g_strSonetInjectErrorNames{"g_strSonetInjectErrorNames",
                                                     sonet_sdh_alarm_texts::kSonetInjectErrorNames,
                                                     TextLayout::MonoLingual};
constinit const TextTable g_strSdhInjectErrorNames{"g_strSdhInjectErrorNames",
                                                   sonet_sdh_alarm_texts::kSdhInjectErrorNames,
                                                   TextLayout::MonoLingual};

namespace sonet_sdh_alarm_texts {

// Runs before the casts to std::size_t below, because a negative layer would otherwise turn into a
// huge item number.
bool IsLayer(int layer) {
    return layer >= 0 && layer <= 3;
}

} // namespace sonet_sdh_alarm_texts

const char* InjectLayerCaption(int layer, bool sdhNaming) {
    // An unknown layer gives an empty string, never a null pointer.
    if (!sonet_sdh_alarm_texts::IsLayer(layer)) {
        return "";
    }
    const auto item = static_cast<std::size_t>(layer);
    // Layer 3 gives "Low Order Path" with SDH naming and "VT" without it.
    return sdhNaming ? g_strSdhLayerNames.Text(item) : g_strInjectCaptions.Text(item);
}

const char* PohLayerCaption(int layer, bool sdhNaming) {
    if (!sonet_sdh_alarm_texts::IsLayer(layer)) {
        return "";
    }
    const auto item = static_cast<std::size_t>(layer);
    // Only layers 1 and 3 switch wording here. With SONET naming, layer 0 still gives "Regenerator
    // Section", whereas InjectLayerCaption gives "Section" for the same arguments.
    if (!sdhNaming && (layer == 1 || layer == 3)) {
        return g_strInjectCaptions.Text(item);
    }
    return g_strSdhLayerNames.Text(item);
}

std::string ContinuousInjectionText(const std::string& variableName) {
    // The left operand is a std::string, so each + appends text instead of adding pointers. A
    // variable named "x" gives "x=continuous"; the name is not checked, and an empty one gives
    // "=continuous".
    return variableName + "=" + g_strScriptContinuousKeywords.Text(2);
}
