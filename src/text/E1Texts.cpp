#include "src/text/E1Texts.h"

#include "src/text/TextBuilders.h"

namespace e1_texts {

constexpr const char* kE1ConfigCaptions[] = {"E1 Interface Configuration",
                                             "E1 Interface Configuration",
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
constexpr const char* kE1ConfigTitleSdh[] = {"2M Interface Configuration",
                                             "2M Interface Configuration"};
constexpr const char* kE1GeneratorCaptions[] = {"2M Generator",
                                                "Générateur 2M",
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
constexpr const char* kE1AnalyzerCaptions[] = {
    "2M Analyzer",    "Analyseur 2M",   "Framing",       "Trames",
    "Line Coding",    "Line Coding",    "Test Pattern",  "Test Pattern",
    "Alarms",         "Alarmes",        "Errors",        "Erreurs",
    "Seconds",        "Secondes",       "Count",         "Count",
    "Rate",           "Débit",          "Receive Live",  "Receive Live",
    "Frequency",      "Frequence",      "Offset Min.",   "Offset Min.",
    "Offset Max.",    "Offset Max.",    "Test Timer",    "Test Timer",
    "Stop     Start", "Stop     Start", "Hist R.",       "Hist R.",
    "Reset",          "Reset",          "Panel Config.", "Panneau de config."};
constexpr const char* kFractionalE1Names[] = {"Fractional 2M", "Fractional 2M", "Fractional E1",
                                              "Fractional E1"};
constexpr const char* kE1RxTermination[] = {"Bridge", "Bridge",  "Term",
                                            "Term",   "Monitor", "Monitor"};
constexpr const char* kE1TermMonitor[] = {"Term", "Term", "Monitor", "Monitor"};
constexpr const char* kE1Lbo[] = {"NORMAL", "NORMAL", "HIGH", "HIGH"};
constexpr const char* kE1LoopThrough[] = {"On", "On", "Off", "Off"};
constexpr const char* kE1Framing[] = {"Unframed",    "Unframed",   "PCM30",       "PCM30",
                                      "PCM31",       "PCM31",      "PCM30 CRC-4", "PCM30 CRC-4",
                                      "PCM31 CRC-4", "PCM31 CRC-4"};
constexpr const char* kE1LineCoding[] = {"AMI", "AMI", "HDB3", "HDB3"};
constexpr const char* kE1TestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1",  "PRBS 2E20-1",  "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",   "PRBS 2E9-1",   "PRBS 2E7-1",  "PRBS 2E7-1",
    "PRBS 2E6-1",   "PRBS 2E6-1",   "1100",         "1100",         "1010",        "1010",
    "1111",         "1111",         "0000",         "0000",         "QRSS",        "QRSS",
    "1in8",         "1in8",         "1in16",        "1in16",        "3in24",       "3in24",
    "User Pattern", "User Pattern", "Live Traffic", "Live Traffic", "[variable]",  "[variable]"};
constexpr const char* kE1ErrorTypes[] = {
    "Bit Error",      "Bit Error",      "FAS",   "FAS",   "CV",    "CV",
    "Bit Error + CV", "Bit Error + CV", "CRC-4", "CRC-4", "E-bit", "E-bit"};
constexpr const char* kE1RateErrorTypes[] = {"Bit Error", "Bit Error", "CV",    "CV",    "FAS",
                                             "FAS",       "CRC-4",     "CRC-4", "E-bit", "E-bit"};
constexpr const char* kE1Alarms[] = {"LOF", "LOF", "AIS", "AIS", "RAI", "RAI", "LOS", "LOS"};
constexpr const char* kFourBitCodes[] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                         "0110", "0111", "1000", "1001", "1010", "1011",
                                         "1100", "1101", "1110", "1111"};
constexpr const char* kThreeBitCodes[] = {"000", "001", "010", "011", "100", "101", "110", "111"};
constexpr const char* kOneBitCodesScript[] = {"0", "1"};
constexpr const char* kOneBitCodes[] = {"0", "1"};
constexpr const char* kE1ReportLabels[] = {"Signal Rate",
                                           "Signal Rate",
                                           "LOS",
                                           "LOS",
                                           "LOS MFrame",
                                           "LOS MFrame",
                                           "LOS CRC MFrame",
                                           "LOS CRC MFrame",
                                           "LOC",
                                           "LOC",
                                           "LOF",
                                           "LOF",
                                           "AIS",
                                           "AIS",
                                           "TS16 AIS",
                                           "TS16 AIS",
                                           "RAI",
                                           "RAI",
                                           "RAI MFrame",
                                           "RAI MFrame",
                                           "Pattern Loss",
                                           "Pattern Loss",
                                           "BIT Errors",
                                           "BIT Errors",
                                           "CV",
                                           "CV",
                                           "FAS",
                                           "FAS",
                                           "CRC-4",
                                           "CRC-4",
                                           "E-bit",
                                           "E-bit",
                                           "Error Summary:",
                                           "Error Summary:",
                                           "Alarm Summary:",
                                           "Alarm Summary:",
                                           "Seconds",
                                           "Seconds",
                                           "Count",
                                           "Count",
                                           "Rate",
                                           "Rate",
                                           "Frequency",
                                           "Frequence"};

} // namespace e1_texts

constinit const TextTable g_strE1ConfigCaptions{"g_strE1ConfigCaptions",
                                                e1_texts::kE1ConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE1ConfigTitleSdh{"g_strE1ConfigTitleSdh",
                                                e1_texts::kE1ConfigTitleSdh, TextLayout::Bilingual};
constinit const TextTable g_strE1GeneratorCaptions{
    "g_strE1GeneratorCaptions", e1_texts::kE1GeneratorCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE1AnalyzerCaptions{
    "g_strE1AnalyzerCaptions", e1_texts::kE1AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strFractionalE1Names{
    "g_strFractionalE1Names", e1_texts::kFractionalE1Names, TextLayout::Bilingual};
constinit const TextTable g_strE1RxTermination{"g_strE1RxTermination", e1_texts::kE1RxTermination,
                                               TextLayout::Bilingual};
constinit const TextTable g_strE1TermMonitor{"g_strE1TermMonitor", e1_texts::kE1TermMonitor,
                                             TextLayout::Bilingual};
constinit const TextTable g_strE1Lbo{"g_strE1Lbo", e1_texts::kE1Lbo, TextLayout::Bilingual};
constinit const TextTable g_strE1LoopThrough{"g_strE1LoopThrough", e1_texts::kE1LoopThrough,
                                             TextLayout::Bilingual};
constinit const TextTable g_strE1Framing{"g_strE1Framing", e1_texts::kE1Framing,
                                         TextLayout::Bilingual};
constinit const TextTable g_strE1LineCoding{"g_strE1LineCoding", e1_texts::kE1LineCoding,
                                            TextLayout::Bilingual};
constinit const TextTable g_strE1TestPatterns{"g_strE1TestPatterns", e1_texts::kE1TestPatterns,
                                              TextLayout::Bilingual};
const TextTable g_strE1UserPatternNumbers{"g_strE1UserPatternNumbers",
                                          texttable::NumberRange(1, 10, TextLayout::Bilingual),
                                          TextLayout::Bilingual};
constinit const TextTable g_strE1ErrorTypes{"g_strE1ErrorTypes", e1_texts::kE1ErrorTypes,
                                            TextLayout::Bilingual};
constinit const TextTable g_strE1RateErrorTypes{"g_strE1RateErrorTypes",
                                                e1_texts::kE1RateErrorTypes, TextLayout::Bilingual};
const TextTable g_strE1CountValues{"g_strE1CountValues",
                                   texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                   TextLayout::Bilingual};
constinit const TextTable g_strE1Alarms{"g_strE1Alarms", e1_texts::kE1Alarms,
                                        TextLayout::Bilingual};
constinit const TextTable g_strFourBitCodes{"g_strFourBitCodes", e1_texts::kFourBitCodes,
                                            TextLayout::MonoLingual};
constinit const TextTable g_strThreeBitCodes{"g_strThreeBitCodes", e1_texts::kThreeBitCodes,
                                             TextLayout::MonoLingual};
constinit const TextTable g_strOneBitCodesScript{
    "g_strOneBitCodesScript", e1_texts::kOneBitCodesScript, TextLayout::MonoLingual};
constinit const TextTable g_strOneBitCodes{"g_strOneBitCodes", e1_texts::kOneBitCodes,
                                           TextLayout::MonoLingual};
constinit const TextTable g_strE1ReportLabels{"g_strE1ReportLabels", e1_texts::kE1ReportLabels,
                                              TextLayout::Bilingual};
