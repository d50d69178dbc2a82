/*
 * Supplies the titles of the panels, the names of the tabs and the captions inside the analyzer
 * and generator panels, as paired literals wrapped in TextTable objects. Each array holds English
 * then French for an item, so item i is at elements 2i and 2i + 1, and the number after a pair is
 * i. Code that holds an item number gets its text by position, so new items belong at the end and
 * an obsolete one has to keep its place. The telecom panel titles exist in two parallel sets with
 * one shared numbering, while the Ethernet panels, tabs and captions each count from 0 on their
 * own.
 */
#include "src/text/PanelTitleTexts.h"

namespace panel_title_texts {

// Indexed by panel number, 0 to 70, with 0 for a panel that has no content. Panel 7, for example,
// reads elements 14 and 15, "DS3 Generator" and "Generateur DS3". A title does not identify its
// panel: 56 and 57 share one text, as do 62 and 63, 64 and 65, and 66 and 67, so code has to
// compare numbers rather than texts. Where no French wording is given the English is repeated,
// because leaving out one string would shift all later pairs by one element and swap their
// languages.
constexpr const char* kPanelTitles[] = {
    "Empty Panel",
    "Page Vide", // 0
    "TOH TX",
    "Transmission TOH", // 1
    "TOH RX",
    "Reception TOH", // 2
    "POH TX",
    "Transmission POH", // 3
    "POH RX",
    "Reception POH", // 4
    "OH Inject Alarms/Errors",
    "OH Injection Alarmes/Erreurs", // 5
    "SONET Analyzer",
    "Analyseur SONET", // 6
    "DS3 Generator",
    "Generateur DS3", // 7
    "DS3 Analyzer",
    "Analyseur DS3", // 8
    "E3 Generator",
    "Generateur E3", // 9
    "E3 Analyzer",
    "Analyseur E3", // 10
    "DS3 (M13) Generator",
    "Generateur DS3 (M13)", // 11
    "DS3 (M13) Analyzer",
    "Analyseur DS3 (M13)", // 12
    "E3 (E13) Generator",
    "Generateur E3 (E13)", // 13
    "E3 (E13) Analyzer",
    "Analyseur E3 (E13)", // 14
    "DS1 Generator",
    "Generateur DS1", // 15
    "DS1 Analyzer",
    "Analyseur DS1", // 16
    "E1 Generator",
    "Generateur E1", // 17
    "E1 Analyzer",
    "Analyseur E1", // 18
    "DS0 Generator",
    "DS0 Generator", // 19
    "DS0 Analyzer",
    "DS0 Analyzer", // 20
    "E0 Generator",
    "E0 Generator", // 21
    "E0 Analyzer",
    "E0 Analyzer", // 22
    "OH Commands TX",
    "Transmission OH (Commandes)", // 23
    "OH Commands RX",
    "Reception OH (Commandes)", // 24
    "SONET G.821",
    "SONET G.821 ", // 25
    "SONET Pattern",
    "SONET Pattern", // 26
    "DS0 Transmit Signaling",
    "DS0 Transmit Signaling", // 27
    "DS0 Receive Signaling",
    "DS0 Receive Signaling", // 28
    "DS0 Receive Data",
    "DS0 Receive Data", // 29
    "PRM RX Display",
    "PRM RX Display", // 30
    "FDL Generator",
    "Générateur FDL", // 31
    "FDL Analyzer",
    "Analyseur FDL", // 32
    "DS1 G.821",
    "DS1 G.821", // 33
    "DS3 G.821",
    "DS3 G.821", // 34
    "E0 Transmit Signaling",
    "E0 Transmit Signaling", // 35
    "E0 Receive Signaling",
    "E0 Receive Signaling", // 36
    "E0 Receive Data",
    "E0 Receive Data", // 37
    "DS3 FEAC",
    "DS3 FEAC", // 38
    "PDH Spare Bits",
    "PDH Spare Bits", // 39
    "DS1 Power",
    "DS1 Power", // 40
    "DS3 Power",
    "DS3 Power", // 41
    "STS-1 Power",
    "STS-1 Power", // 42
    "E1 Power",
    "E1 Power", // 43
    "E3 Power",
    "E3 Power", // 44
    "Optical Power",
    "Optical Power", // 45
    "Pulse Mask",
    "Pulse Mask", // 46
    "OH Generator",
    "Generateur OH", // 47
    "OH Capture",
    "Analyseur OH", // 48
    "APS measurement",
    "Mesure APS", // 49
    "E1 G.821",
    "E1 G.821", // 50
    "E3 G.821",
    "E3 G.821", // 51
    "DS1 Timing Slips",
    "DS1 Timing Slips", // 52
    "DS3 Timing Slips",
    "DS3 Timing Slips", // 53
    "E1 Timing Slips",
    "E1 Timing Slips", // 54
    "E3 Timing Slips",
    "E3 Timing Slips", // 55
    "PM",
    "PM", // 56
    "PM",
    "PM", // 57
    "E4 Generator",
    "Generateur E4", // 58
    "E4 Analyzer",
    "Analyseur E4", // 59
    "E4 (E34) Generator",
    "Generateur E4 (E34)", // 60
    "E4 (E34) Analyzer",
    "Analyseur E4 (E34)", // 61
    "Round Trip Delay",
    "Round Trip Delay", // 62
    "Round Trip Delay",
    "Round Trip Delay", // 63
    "Frequency TX/RX",
    "Frequency TX/RX", // 64
    "Frequency TX/RX",
    "Frequency TX/RX", // 65
    "Disruption Time",
    "Disruption Time", // 66
    "Disruption Time",
    "Disruption Time", // 67
    "STM-0 Power",
    "STM-0 Power", // 68
    "TCM Generator",
    "TCM Generator", // 69
    "TCM Analyzer",
    "TCM Analyzer", // 70
};

// SDH wording of kPanelTitles under the same panel numbers, so a panel added to one array needs an
// entry at the same place in the other. Signal names become bit rates: DS1 is 1.5M, E1 is 2M, E3
// is 34M, DS3 is 45M and E4 is 140M, so panel 7 turns from "DS3 Generator" into "45M Generator".
// DS0 and E0 both become 64K, which gives panels 19 and 21, 20 and 22, and 27 to 29 and 35 to 37
// the same titles in pairs. Panels 6, 25 and 26 still say SONET here; kSdhAnalyzerTitles has their
// SDH wording.
constexpr const char* kPanelTitlesSdh[] = {
    "Empty Panel",
    "Page Vide", // 0
    "SOH TX",
    "Transmission SOH", // 1
    "SOH RX",
    "Reception SOH", // 2
    "POH TX",
    "Transmission POH", // 3
    "POH RX",
    "Reception POH", // 4
    "OH Inject Alarms/Errors",
    "OH Injection Alarmes/Erreurs", // 5
    "SONET Analyzer",
    "Analyseur SONET", // 6
    "45M Generator",
    "Generateur 45M", // 7
    "45M Analyzer",
    "Analyseur 45M", // 8
    "34M Generator",
    "Generateur 34M", // 9
    "34M Analyzer",
    "Analyseur 34M", // 10
    "45M (M13) Generator",
    "Generateur 45M (M13)", // 11
    "45M (M13) Analyzer",
    "Analyseur 45M (M13)", // 12
    "34M (E13) Generator",
    "Generateur 34M (E13)", // 13
    "34M (E13) Analyzer",
    "Analyseur 34M (E13)", // 14
    "1.5M Generator",
    "Generateur 1.5M", // 15
    "1.5M Analyzer",
    "Analyseur 1.5M", // 16
    "2M Generator",
    "Generateur 2M", // 17
    "2M Analyzer",
    "Analyseur 2M", // 18
    "64K Generator",
    "64K Generator", // 19
    "64K Analyzer",
    "64K Analyzer", // 20
    "64K Generator",
    "64K Generator", // 21
    "64K Analyzer",
    "64K Analyzer", // 22
    "OH Commands TX",
    "Transmission OH (Commandes)", // 23
    "OH Commands RX",
    "Reception OH (Commandes)", // 24
    "SONET G.821",
    "SONET G.821 ", // 25
    "SONET Pattern",
    "SONET Pattern", // 26
    "64K Transmit Signaling",
    "64K Transmit Signaling", // 27
    "64K Receive Signaling",
    "64K Receive Signaling", // 28
    "64K Receive Data",
    "64K Receive Data", // 29
    "PRM RX Display",
    "PRM RX Display", // 30
    "FDL Generator",
    "Generateur FDL", // 31
    "FDL Analyzer",
    "Analyseur FDL", // 32
    "1.5M G.821",
    "1.5M G.821", // 33
    "45M G.821",
    "45M G.821", // 34
    "64K Transmit Signaling",
    "64K Transmit Signaling", // 35
    "64K Receive Signaling",
    "64K Receive Signaling", // 36
    "64K Receive Data",
    "64K Receive Data", // 37
    "45M FEAC",
    "45M FEAC", // 38
    "PDH Spare Bits",
    "PDH Spare Bits", // 39
    "1.5M Power",
    "1.5M Power", // 40
    "45M Power",
    "45M Power", // 41
    "STS-1 Power",
    "STS-1 Power", // 42
    "2M Power",
    "2M Power", // 43
    "34M Power",
    "34M Power", // 44
    "Optical Power",
    "Optical Power", // 45
    "Pulse Mask",
    "Pulse Mask", // 46
    "OH Generator",
    "Generateur OH", // 47
    "OH Capture",
    "Analyseur OH", // 48
    "APS measurement",
    "Mesure APS", // 49
    "2M G.821",
    "2M G.821", // 50
    "34M G.821",
    "34M G.821", // 51
    "1.5M Timing Slips",
    "1.5M Timing Slips", // 52
    "45M Timing Slips",
    "45M Timing Slips", // 53
    "2M Timing Slips",
    "2M Timing Slips", // 54
    "34M Timing Slips",
    "34M Timing Slips", // 55
    "EPMS",
    "EPMS", // 56
    "EPMS",
    "EPMS", // 57
    "140M Generator",
    "Generateur 140M", // 58
    "140M Analyzer",
    "Analyseur 140M", // 59
    "140M (E34) Generator",
    "Generateur 140M (E34)", // 60
    "140M (E34) Analyzer",
    "Analyseur 140M (E34)", // 61
    "Round Trip Delay",
    "Round Trip Delay", // 62
    "Round Trip Delay",
    "Round Trip Delay", // 63
    "Frequency TX/RX",
    "Frequency TX/RX", // 64
    "Frequency TX/RX",
    "Frequency TX/RX", // 65
    "Disruption Time",
    "Disruption Time", // 66
    "Disruption Time",
    "Disruption Time", // 67
    "STM-0 Power",
    "STM-0 Power", // 68
    "TCM Generator",
    "TCM Generator", // 69
    "TCM Analyzer",
    "TCM Analyzer", // 70
};

// SDH titles for the analyzer, G.821 and pattern panels, which are numbers 6, 25 and 26 in the two
// large arrays but 0, 1 and 2 here, so the panel number has to be mapped before the lookup. "SDH
// Pattern" has two spaces, unlike the single space in the panel layout dialog's list in
// PanelConfigTexts.cpp, so the two texts do not compare equal.
constexpr const char* kSdhAnalyzerTitles[] = {
    "SDH Analyzer", "Analyseur SDH", // 0
    "SDH G.821",    "SDH G.821",     // 1
    "SDH  Pattern", "SDH  Pattern",  // 2
};

// SDH counterpart of item 28 of kAnalyzerPanelCaptions, "SONET Pattern Analyzer". It is a table of
// one item, so 0 is the only valid index. The French text ends in a space, as the SONET one does.
constexpr const char* kSdhPatternAnalyzerTitle[] = {
    "SDH Pattern Analyzer", "Analyseur SDH Pattern ", // 0
};

// These numbers are separate from the telecom ones: 1 is "Analyzer Port #1" here but "TOH TX" in
// kPanelTitles, and only 0, the empty panel, means the same in both. The step from port 1 to port
// 2 is not constant. It is 3 for the analyzer, packet size and graph panels (1 to 4, 2 to 5, 3 to
// 6) and 2 for the BERT panels (7 to 9, 8 to 10).
constexpr const char* kEthernetPanelTitles[] = {
    "Empty Panel",
    "Page Vide", // 0
    "Analyzer Port #1",
    "Analyseur Port #1", // 1
    "Packet Size Port #1",
    "Packet Size Port #1", // 2
    "Graph Port #1",
    "Graph Port #1", // 3
    "Analyzer Port #2",
    "Analyseur Port #2", // 4
    "Packet Size Port #2",
    "Packet Size Port #2", // 5
    "Graph Port #2",
    "Graph Port #2", // 6
    "BERT Generator Port #1",
    "BERT Generator Port #1", // 7
    "BERT Analyzer Port #1",
    "BERT Analyzer Port #1", // 8
    "BERT Generator Port #2",
    "BERT Generator Port #2", // 9
    "BERT Analyzer Port #2",
    "BERT Analyzer Port #2", // 10
};

// Items follow the numbers at the right, so "Tools" is item 5 and its French "Outils" is element
// 11. Item 6 closes the list, which lets it stay unused without leaving a gap in the numbers
// before it.
constexpr const char* kMainTabNames[] = {
    "Test Setup", "Test Setup", // 0
    "Smart Mode", "Smart Mode", // 1
    "Telecom",    "Telecom",    // 2
    "Ethernet",   "Ethernet",   // 3
    "Logger",     "Logger",     // 4
    "Tools",      "Outils",     // 5
    "Futur",      "Future",     // 6: not shown
};

// Mixes whole panel titles (0 to 2, 27 and 28) with group, button and result captions. Items 0, 1,
// 2 and 27 repeat the texts of kPanelTitles items 16, 8, 6 and 12, so a rename has to be made in
// both arrays. In French, items 25 and 26 are both "Envoyer", so the text cannot tell "Update Tx"
// from "Send Error". The runs of spaces in items 29 and 35 are part of the captions: item 29 is
// one string that carries both "Stop" and "Start", spaced apart.
constexpr const char* kAnalyzerPanelCaptions[] = {
    "DS1 Analyzer",
    "Analyseur DS1", // 0
    "DS3 Analyzer",
    "Analyseur DS3", // 1
    "SONET Analyzer",
    "Analyseur SONET", // 2
    "Alarms",
    "Alarmes", // 3
    "Errors",
    "Erreurs", // 4
    "Framing",
    "Trames", // 5
    "Line Coding",
    "Codage de la ligne", // 6
    "Test Pattern",
    "Test Pattern", // 7
    "Section",
    "Section", // 8
    "Line",
    "Line", // 9
    "Path",
    "Path", // 10
    "VT",
    "VT", // 11
    "Reset",
    "Reset", // 12
    "Hist. Reset",
    "Hist. Reset", // 13
    "Start",
    "Commence", // 14
    "Stop",
    "Arrêt", // 15
    "Seconds",
    "Secondes", // 16
    "Count",
    "Compteur", // 17
    "Rate",
    "Débits", // 18
    "Test Timer",
    "Durée du test", // 19
    "Panel Config.",
    "Configuration", // 20
    "SONET OH RX",
    "SONET OH RX", // 21
    "SONET OH TX",
    "SONET OH TX", // 22
    "PassThrough",
    "Traversez", // 23
    "Inject",
    "Injecte", // 24
    "Update Tx",
    "Envoyer", // 25
    "Send Error",
    "Envoyer", // 26
    "DS3 (M13) Analyzer",
    "Analyseur DS3 (M13)", // 27
    "SONET Pattern Analyzer",
    "Analyseur SONET Pattern ", // 28
    "Stop     Start",
    "Stop     Start", // 29
    "Frequency",
    "Frequency", // 30
    "Offset Min.",
    "Offset Min.", // 31
    "Offset Max.",
    "Offset Max.", // 32
    "Result",
    "Resultat", // 33
    "Level",
    "Level", // 34
    "   ## RX LIVE ##",
    "   ## RX LIVE ##", // 35
};

// Counts from 0 independently of the analyzer captions, and equal English does not mean equal
// French: "Rate" is "Taux" here in item 7 but "Débits" in item 18 of kAnalyzerPanelCaptions, so
// the two entries cannot be merged. Items 0 and 1 write "Générateur" with accents, whereas the DS1
// and DS3 generator titles in kPanelTitles have none, so the French texts differ as strings.
// "Error Type " ends in a space in English only.
constexpr const char* kGeneratorPanelCaptions[] = {
    "DS1 Generator",
    "Générateur DS1", // 0
    "DS3 Generator",
    "Générateur DS3", // 1
    "Default",
    "Défaut", // 2
    "Alarm Generation",
    "Génération d'alarme", // 3
    "Amount of Errors",
    "Nombre d'Erreurs", // 4
    "Binary Display",
    "Affichage en Binaire", // 5
    "Bit Error Rate Generation",
    "Génération de Taux d'erreurs de Bit", // 6
    "Rate",
    "Taux", // 7
    "Error Type ",
    "Type d'Erreur", // 8
    "Hex Display",
    "Affichage en Hex", // 9
    "Manual Error Generation",
    "Génération Manuelle Des Erreurs", // 10
    "Pattern",
    "Pattern", // 11
    "User Pattern",
    "Configuration d'Utilisateur", // 12
    "Invert TX",
    "Inverser TX", // 13
    "SONET Pattern",
    "SONET Pattern", // 14
    "Amount of Bit Errors",
    "Nombre de Bit d'Erreurs", // 15
    "Invert RX",
    "Inverser RX", // 16
    "Error Generation",
    "Génération de Taux d'erreurs", // 17
};

constexpr const char* kAtmTabNames[] = {
    "ATM TX View",  "ATM TX View",  // 0
    "ATM RX View",  "ATM RX View",  // 1
    "ATM Analysis", "ATM Analysis", // 2
    "QoS",          "QoS",          // 3
};

// "Tools" keeps its English form in both languages here, unlike the main tab of the same name,
// which becomes "Outils".
constexpr const char* kDatacomTabNames[] = {
    "Performance",  "Performance",  // 0
    "Slave",        "Slave",        // 1
    "Tools",        "Tools",        // 2
    "Traffic Gen.", "Traffic Gen.", // 3
    "Analysis",     "Analysis",     // 4
};

// Every text is written twice because the table is declared Bilingual. With the repeats removed,
// item 1 would read elements 2 and 3 and give "Settings" in English and "About" in French.
constexpr const char* kToolsTabNames[] = {
    "Script",      "Script",      // 0
    "Comm.",       "Comm.",       // 1
    "Settings",    "Settings",    // 2
    "About",       "About",       // 3
    "Diagnostic",  "Diagnostic",  // 4
    "Env. Alarms", "Env. Alarms", // 5
};

} // namespace panel_title_texts

// constinit makes the build fail if the table cannot be set up at compile time, so start-up code
// in other source files can use it whatever the order of initialization. The first argument
// repeats the variable's name as text and has to be changed along with it.
constinit const TextTable g_strPanelTitles{"g_strPanelTitles", panel_title_texts::kPanelTitles,
                                           TextLayout::Bilingual};
// Has to keep the same layout and item order as g_strPanelTitles, so that one panel number fits
// both tables.
constinit const TextTable g_strPanelTitlesSdh{
    "g_strPanelTitlesSdh", panel_title_texts::kPanelTitlesSdh, TextLayout::Bilingual};
constinit const TextTable g_strSdhAnalyzerTitles{
    "g_strSdhAnalyzerTitles", panel_title_texts::kSdhAnalyzerTitles, TextLayout::Bilingual};
constinit const TextTable g_strSdhPatternAnalyzerTitle{"g_strSdhPatternAnalyzerTitle",
                                                       panel_title_texts::kSdhPatternAnalyzerTitle,
                                                       TextLayout::Bilingual};
constinit const TextTable g_strEthernetPanelTitles{
    "g_strEthernetPanelTitles", panel_title_texts::kEthernetPanelTitles, TextLayout::Bilingual};
constinit const TextTable g_strMainTabNames{"g_strMainTabNames", panel_title_texts::kMainTabNames,
                                            TextLayout::Bilingual};
constinit const TextTable g_strAnalyzerPanelCaptions{
    "g_strAnalyzerPanelCaptions", panel_title_texts::kAnalyzerPanelCaptions, TextLayout::Bilingual};
constinit const TextTable g_strGeneratorPanelCaptions{"g_strGeneratorPanelCaptions",
                                                      panel_title_texts::kGeneratorPanelCaptions,
                                                      TextLayout::Bilingual};
constinit const TextTable g_strAtmTabNames{"g_strAtmTabNames", panel_title_texts::kAtmTabNames,
                                           TextLayout::Bilingual};
constinit const TextTable g_strDatacomTabNames{
    "g_strDatacomTabNames", panel_title_texts::kDatacomTabNames, TextLayout::Bilingual};
constinit const TextTable g_strToolsTabNames{
    "g_strToolsTabNames", panel_title_texts::kToolsTabNames, TextLayout::Bilingual};
