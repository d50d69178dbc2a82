#include "src/text/EthernetLinkPerformTexts.h"

namespace ethernet_link_perform_texts {

// clang-format off
constexpr const char* kLinkPerformCaptions[] = {
    "Packet Size Distribution", "Taille du paquets distribués",
    "Distribution:", "Distribution:",
    "Packet Size", "Taille du paquets",
    "RFC2544", "RFC2544",
    "Histogram", "Histogramme",
    "Test setup", "Configuration du test",
    "Type:", "Type:",
    "Dual port, single rudivuv", "Double accès, rudivuv simple",
    "Port:", "Port:",
    "1", "1",
    "Speed:", "Vitesse:",
    "100 Mbps", "100 Mbps",
    "Duplex:", "Duplex:",
    "Direction:", "Direction:",
    "Remote port", "Port distant",
    "Destination MAC Address", "La destination de l'adresse MAC",
    "Destination IP Address", "La destination de l'adresse IP",
    "Subnet Mask", "Subnet Mask",
    "Throughput", "Throughput",
    "Burst", "Burst",
    "Frame Loss", "Trame perdue",
    "Latency", "Temps d'attente",
    "EtherBert", "EtherBert",
    "Multipacket", "Multi-paquet",
    "Detect remote", "Détecter périphérique",
    "Gateway", "Passerelle",
};

constexpr const char* kEthernetTopologies[] = {
    "Dual Test Sets", "Dual Test Sets",
    "Single-port Loopback", "Single-port Loopback",
    "Dual Ports", "Dual Ports",
};

constexpr const char* kBurstDlgCaptions[] = {
    "Burst", "Burst",
    "Accuracy:", "Précision:",
    "Max time worth of packets", "Valeur maximum de temps des paquets",
    "Nb of acceptable errors:", "Nb acceptable des erreurs:",
    "Nb of trials to average:", "Nb d'essais à la moyenne:",
    "Test speed:", "Vitesse du test:",
    "Minimum test time:", "Temps minimum du test:",
    "Apply", "Appliquer",
    "Start", "Commencer",
    "ACTIVE", "ACTIVE",
    "Results", "Résultats",
};

constexpr const char* kEtherbertDlgCaptions[] = {
    "EtherBERT", "EtherBERT",
    "Future", "Futur",
    "Test speed:", "Vitesse du test:",
    "Minimum test time:", "Temps minimum du test:",
    "Apply", "Appliquer",
    "Start", "Commencer",
    "ACTIVE", "ACTIVE",
    "Results", "Résultats",
};

constexpr const char* kFrameLossDlgCaptions[] = {
    "Frame Loss", "Trame perdue",
    "Test granularity:", "Granularity d'essai:",
    "Test speed:", "Vitesse du test:",
    "Minimum test time:", "Temps minimum du test:",
    "Apply", "Appliquer",
    "Start", "Commencer",
    "ACTIVE", "ACTIVE",
    "Results", "Résultats",
};

constexpr const char* kLatencyDlgCaptions[] = {
    "Latency", "Temps d'attente",
    "Test time", "Temps du test",
    "Packet Size and % Utilization", "Taille du paquet et % d'utilisation",
    "Packet size", "Taille du paquet",
    "% Util.", "% d'util.",
    "Number of trials to average", "Moyenne du nombre d'essais ",
    "Test speed:", "Vitesse du test:",
    "Minimum test time:", "Temps minimum du test :",
    "       Set ALL        to 100", "Configurer tout à 100",
    "       Set ALL        to 75", "Configurer tout à 75",
    "       Set ALL        to 50", "Configurer tout à 50",
    "       Set ALL        to 25", "Configurer tout à 25",
    "Copy", "Copier",
    "Copy result from last throughput test...", "Copier le résultat du dernier test de sorti",
    "Apply", "Appoliquer",
    "Start", "Commencer",
    "ACTIVE", "ACTIVE",
    "Results", "Résultats",
};

constexpr const char* kBurstResultCaptions[] = {
    "Burst", "Burst",
    "Test progress", "Test en cours",
    "Port 10/100", "Port 10/100",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Port 1000", "Port 1000",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Packet size:", "Taille du paquet",
    "Status:", "États:",
    "in progress..", "en cours..",
    "Completed", "Complété",
    "Failed: link is down", "Échoué: lien déconnecté",
    "Failed: remote communication", "Échoué: communication distant",
    "Failed: remote communication", "Échoué: communication distant",
    "Failed: remote communication", "Échoué: communication distant",
    "Failed: remote communication", "Échoué: communication distant",
    "Master-to-Slave Direction", "Direction maître-à-esclave",
    "Slave-to-Master Direction", "Direction esclave-à-maître",
    "Abort", "Annuler",
    "ACTIVE", "ACTIVE",
    "Graph", "Graphe",
    "Back", "Revenir",
    "Unit:", "Unité",
    "Results", "Résultats",
};

constexpr const char* kEtherbertResultCaptions[] = {
    "EtherBERT", "EtherBERT",
    "Abort", "Annuler",
    "ACTIVE", "Active",
    "Graph", "Graphe",
    "Back", "Revenir",
};

constexpr const char* kFrameLossResultCaptions[] = {
    "Frame Loss", "Trame perdue",
    "Test progress", "Test en cours",
    "Port 10/100", "Port 10/100",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Port 1000", "Port 1000",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Packet size:", "Taille du paquet:",
    "Status:", "État:",
    "in progress..", "En cours..",
    "Completed", "Comnplété",
    "Failed: link is down", "Échoué: lien déconnecté",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Master-to-Slave Direction", "Direction maître-à-esclave",
    "Slave-to-Master Direction", "Direction esclave-à-maître",
    "Abort", "Annuler",
    "ACTIVE", "ACTIVE",
    "Graph", "Graphe",
    "Back", "Revenir",
    "Unit:", "Unité",
    "Speed %", "% de Vitesse",
};

constexpr const char* kLatencyResultCaptions[] = {
    "Latency", "Temps d'attente",
    "Test progress", "Test en cours",
    "Loopback // Dual port:", "Réalimentation // double accès:",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Packet size:", "Taille du paquet:",
    "Status:", "État:",
    "in progress..", "En cours..",
    "Completed", "Complété",
    "Failed: link is down", "Échoué: lien déconnecté",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "% Utilization", "% d'utilisation",
    "Minimum", "Minimum",
    "Average", "Moyenne",
    "Maximum", "Maximum",
    "Abort", "Annuler",
    "ACTIVE", "ACTIVE",
    "Graph", "Graphe",
    "Back", "Revenir",
    "Unit:", "Unité:",
    "Mode:", "Mode:",
    "Attempt:", "Iteration:",
};

constexpr const char* kThroughputResultCaptions[] = {
    "Throughput", "Débit",
    "Test progress", "Test en cours",
    "Port 10/100", "Port 10/100",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Port 1000", "Port 1000",
    "Speed (Mbps):", "Vitesse (Mbps):",
    "Packets TX:", "Paquets TX:",
    "Packets RX:", "Paquets RX:",
    "Packet size:", "Taille du paquet:",
    "Status:", "État:",
    "in progress..", "En cours..",
    "Completed", "Complété",
    "Failed: link is down", "Échoué: lien déconnecté",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Failed: remote communication", "Échoué: Communication à distant",
    "Master-to-Slave Direction", "Direction maître-à-esclave",
    "Slave-to-Master Direction", "Direction esclave-à-maître",
    "Abort", "Annuler",
    "ACTIVE", "ACTIVE",
    "Graph", "Graphe",
    "Back", "Revenir",
    "Unit:", "Unité:",
    "Layer", "Couche",
};

constexpr const char* kLinkResultPortNames[] = {
    "Port 10/100", "Port 10/100",
    "Port 1000", "Port 1000",
};

constexpr const char* kThroughputDlgCaptions[] = {
    "Throughput", "Débit",
    "Test Time:", "Temps du test:",
    "Accuracy:", "Précision:",
    "Nb of acceptable errors:", "Nb acceptable d'erreurs",
    "Final result validation:", "Validation du résultat final:",
    "Test speed", "Vitesse du test",
    "Minimum test time:", "Temps minimum du test:",
    "Apply", "Appliquer",
    "Start", "Commencer",
    "ACTIVE", "ACTIVE",
    "Results", "Résultats",
};

constexpr const char* kLinkSlaveCaptions[] = {
    "Slave mode", "Mode esclave",
    "Allow test with remote rudivuv", "Permettre test avec rudivuv distant",
    "Auto-scroll", "Auto-déroulement",
    "Close", "Fermer",
    "Clear", "Effacer",
};

constexpr const char* kEthernetRateUnits[] = {
    "bps", "Kbps", "Mbps", "Bytes/s", "KBytes/s", "MBytes/s", "% Util.", "PPS", "Nb of Packets",
    "Bytes/Burst",
};

constexpr const char* kEthernetLayers[] = {"1,2,3...", "2,3...", "3..."};

constexpr const char* kFrameLossUnits[] = {"% Loss"};

constexpr const char* kEtherbertErrorCounts[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
};

constexpr const char* kEtherbertDisplayModes[] = {
    "Second", "Seconde",
    "Counter ", "Nombre",
    "Rate", "Ratio",
};

constexpr const char* kLinkResultStatusTexts[] = {
    "in progress..", "Completed", "Failed: link is down", "Failed: remote communication",
};

constexpr const char* kFrameSizeDistributions[] = {
    "Single constant value", "RFC2544 (suggested sizes)", "User defined",
};
// clang-format on

} // namespace ethernet_link_perform_texts

constinit const TextTable g_strLinkPerformCaptions{
    "g_strLinkPerformCaptions", ethernet_link_perform_texts::kLinkPerformCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strEthernetTopologies{"g_strEthernetTopologies",
                                                  ethernet_link_perform_texts::kEthernetTopologies,
                                                  TextLayout::Bilingual};
constinit const TextTable g_strBurstDlgCaptions{
    "g_strBurstDlgCaptions", ethernet_link_perform_texts::kBurstDlgCaptions, TextLayout::Bilingual};
constinit const TextTable g_strEtherbertDlgCaptions{
    "g_strEtherbertDlgCaptions", ethernet_link_perform_texts::kEtherbertDlgCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strFrameLossDlgCaptions{
    "g_strFrameLossDlgCaptions", ethernet_link_perform_texts::kFrameLossDlgCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strLatencyDlgCaptions{"g_strLatencyDlgCaptions",
                                                  ethernet_link_perform_texts::kLatencyDlgCaptions,
                                                  TextLayout::Bilingual};
constinit const TextTable g_strBurstResultCaptions{
    "g_strBurstResultCaptions", ethernet_link_perform_texts::kBurstResultCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strEtherbertResultCaptions{
    "g_strEtherbertResultCaptions", ethernet_link_perform_texts::kEtherbertResultCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strFrameLossResultCaptions{
    "g_strFrameLossResultCaptions", ethernet_link_perform_texts::kFrameLossResultCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strLatencyResultCaptions{
    "g_strLatencyResultCaptions", ethernet_link_perform_texts::kLatencyResultCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strThroughputResultCaptions{
    "g_strThroughputResultCaptions", ethernet_link_perform_texts::kThroughputResultCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strLinkResultPortNames{
    "g_strLinkResultPortNames", ethernet_link_perform_texts::kLinkResultPortNames,
    TextLayout::Bilingual};
constinit const TextTable g_strThroughputDlgCaptions{
    "g_strThroughputDlgCaptions", ethernet_link_perform_texts::kThroughputDlgCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strLinkSlaveCaptions{"g_strLinkSlaveCaptions",
                                                 ethernet_link_perform_texts::kLinkSlaveCaptions,
                                                 TextLayout::Bilingual};
constinit const TextTable g_strEthernetRateUnits{"g_strEthernetRateUnits",
                                                 ethernet_link_perform_texts::kEthernetRateUnits,
                                                 TextLayout::MonoLingual};
constinit const TextTable g_strEthernetLayers{
    "g_strEthernetLayers", ethernet_link_perform_texts::kEthernetLayers, TextLayout::MonoLingual};
constinit const TextTable g_strFrameLossUnits{
    "g_strFrameLossUnits", ethernet_link_perform_texts::kFrameLossUnits, TextLayout::MonoLingual};
constinit const TextTable g_strEtherbertErrorCounts{
    "g_strEtherbertErrorCounts", ethernet_link_perform_texts::kEtherbertErrorCounts,
    TextLayout::MonoLingual};
constinit const TextTable g_strEtherbertDisplayModes{
    "g_strEtherbertDisplayModes", ethernet_link_perform_texts::kEtherbertDisplayModes,
    TextLayout::Bilingual};
constinit const TextTable g_strLinkResultStatusTexts{
    "g_strLinkResultStatusTexts", ethernet_link_perform_texts::kLinkResultStatusTexts,
    TextLayout::MonoLingual};
constinit const TextTable g_strFrameSizeDistributions{
    "g_strFrameSizeDistributions", ethernet_link_perform_texts::kFrameSizeDistributions,
    TextLayout::MonoLingual};
