#include "src/text/E3Texts.h"

#include "src/text/TextBuilders.h"

namespace e3_texts {

constexpr const char* kE3ConfigCaptions[] = {"E3 Interface Configuration",
                                             "E3 Interface Configuration",
                                             "Rx Termination",
                                             "Rx Termination",
                                             "LBO",
                                             "LBO",
                                             "LoopThrough",
                                             "Réalimentation",
                                             "Default",
                                             "Default",
                                             "Finish",
                                             "Terminer"};
constexpr const char* kE3ConfigTitleSdh[] = {"34M Interface Configuration",
                                             "34M Interface Configuration"};
constexpr const char* kE3GeneratorCaptions[] = {"34M Generator",
                                                "Générateur 34M",
                                                "Framing",
                                                "Trames",
                                                "Test Pattern",
                                                "Test Pattern",
                                                "Invert",
                                                "Invert",
                                                "User Pattern",
                                                "User Pattern",
                                                "Pattern",
                                                "Pattern",
                                                "Hex Display",
                                                "Affichage en Hex",
                                                "Binary Display",
                                                "Affichage en Binaire",
                                                "Manual Error Generation",
                                                "Génération Manuelle Des Erreurs",
                                                "Error Type ",
                                                "Type d'Erreur",
                                                "Amount of Errors",
                                                "Nombre d'Erreurs",
                                                "Error Generation",
                                                "Génération  d'erreurs",
                                                "CV Error Rate Generation",
                                                "Génération de Taux d'erreurs sur les CV",
                                                "Alarm Generation",
                                                "Génération d'alarme",
                                                "Default",
                                                "Défaut",
                                                "Stop     Start",
                                                "Stop     Start",
                                                "Send Error",
                                                "Send Error",
                                                "Panel Config.",
                                                "Panneau de config.",
                                                "Rate",
                                                "Taux"};
constexpr const char* kE3AnalyzerCaptions[] = {"34M Analyzer",   "Analyseur 34M",
                                               "Framing",        "Trames",
                                               "Test Pattern",   "Test Pattern",
                                               "Alarms",         "Alarmes",
                                               "Errors",         "Erreurs",
                                               "Seconds",        "Secondes",
                                               "Count",          "Count",
                                               "Rate",           "Débit",
                                               "Receive Live",   "Receive Live",
                                               "Frequency",      "Frequence",
                                               "Offset Min.",    "Offset Min.",
                                               "Offset Max.",    "Offset Max.",
                                               "Test Timer",     "Test Timer",
                                               "Stop     Start", "Stop     Start",
                                               "Hist R.",        "Hist R.",
                                               "Reset",          "Reset",
                                               "Panel Config.",  "Panneau de config."};
constexpr const char* kE3RxTermination[] = {"Term", "Term", "Monitor", "Monitor"};
constexpr const char* kE3TermMonitorScript[] = {"Term", "Term", "Monitor", "Monitor"};
constexpr const char* kE3Lbo[] = {"HIGH", "HIGH", "NORMAL", "NORMAL", "LOW", "LOW"};
constexpr const char* kE3LoopThrough[] = {"On", "On", "Off", "Off"};
constexpr const char* kE3Framing[] = {"Unframed", "Unframed", "Framed", "Framed"};
constexpr const char* kE3TestPatterns[] = {
    "PRBS 2E23-1", "PRBS 2E23-1", "PRBS 2E20-1",  "PRBS 2E20-1",  "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",        "1100",        "1010",         "1010",         "1111",         "1111",
    "0000",        "0000",        "1in8",         "1in8",         "1in16",        "1in16",
    "3in24",       "3in24",       "User Pattern", "User Pattern", "Live Traffic", "Live Traffic",
    "[variable]",  "[variable]"};
constexpr const char* kE3ErrorTypes[] = {"Bit Error",      "Bit Error",      "CV",  "CV",
                                         "Bit Error + CV", "Bit Error + CV", "FAS", "FAS"};
constexpr const char* kE3RateErrorTypes[] = {"Bit Error", "Bit Error", "CV", "CV", "FAS", "FAS"};
constexpr const char* kE3Alarms[] = {"AIS", "AIS", "LOF", "LOF", "RAI", "RAI", "LOS", "LOS"};

} // namespace e3_texts

constinit const TextTable g_strE3ConfigCaptions{"g_strE3ConfigCaptions",
                                                e3_texts::kE3ConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE3ConfigTitleSdh{"g_strE3ConfigTitleSdh",
                                                e3_texts::kE3ConfigTitleSdh, TextLayout::Bilingual};
constinit const TextTable g_strE3GeneratorCaptions{
    "g_strE3GeneratorCaptions", e3_texts::kE3GeneratorCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE3AnalyzerCaptions{
    "g_strE3AnalyzerCaptions", e3_texts::kE3AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE3RxTermination{"g_strE3RxTermination", e3_texts::kE3RxTermination,
                                               TextLayout::Bilingual};
constinit const TextTable g_strE3TermMonitorScript{
    "g_strE3TermMonitorScript", e3_texts::kE3TermMonitorScript, TextLayout::Bilingual};
constinit const TextTable g_strE3Lbo{"g_strE3Lbo", e3_texts::kE3Lbo, TextLayout::Bilingual};
constinit const TextTable g_strE3LoopThrough{"g_strE3LoopThrough", e3_texts::kE3LoopThrough,
                                             TextLayout::Bilingual};
constinit const TextTable g_strE3Framing{"g_strE3Framing", e3_texts::kE3Framing,
                                         TextLayout::Bilingual};
constinit const TextTable g_strE3TestPatterns{"g_strE3TestPatterns", e3_texts::kE3TestPatterns,
                                              TextLayout::Bilingual};
const TextTable g_strE3UserPatternNumbers{"g_strE3UserPatternNumbers",
                                          texttable::NumberRange(1, 10, TextLayout::Bilingual),
                                          TextLayout::Bilingual};
constinit const TextTable g_strE3ErrorTypes{"g_strE3ErrorTypes", e3_texts::kE3ErrorTypes,
                                            TextLayout::Bilingual};
constinit const TextTable g_strE3RateErrorTypes{"g_strE3RateErrorTypes",
                                                e3_texts::kE3RateErrorTypes, TextLayout::Bilingual};
const TextTable g_strE3CountValues{"g_strE3CountValues",
                                   texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                   TextLayout::Bilingual};
constinit const TextTable g_strE3Alarms{"g_strE3Alarms", e3_texts::kE3Alarms,
                                        TextLayout::Bilingual};
