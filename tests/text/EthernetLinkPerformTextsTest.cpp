#include "src/text/EthernetLinkPerformTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace ethernet_link_perform_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strLinkPerformCaptions", &g_strLinkPerformCaptions, 26},
    {"g_strEthernetTopologies", &g_strEthernetTopologies, 3},
    {"g_strBurstDlgCaptions", &g_strBurstDlgCaptions, 11},
    {"g_strEtherbertDlgCaptions", &g_strEtherbertDlgCaptions, 8},
    {"g_strFrameLossDlgCaptions", &g_strFrameLossDlgCaptions, 8},
    {"g_strLatencyDlgCaptions", &g_strLatencyDlgCaptions, 18},
    {"g_strBurstResultCaptions", &g_strBurstResultCaptions, 27},
    {"g_strEtherbertResultCaptions", &g_strEtherbertResultCaptions, 5},
    {"g_strFrameLossResultCaptions", &g_strFrameLossResultCaptions, 27},
    {"g_strLatencyResultCaptions", &g_strLatencyResultCaptions, 26},
    {"g_strThroughputResultCaptions", &g_strThroughputResultCaptions, 27},
    {"g_strLinkResultPortNames", &g_strLinkResultPortNames, 2},
    {"g_strThroughputDlgCaptions", &g_strThroughputDlgCaptions, 11},
    {"g_strLinkSlaveCaptions", &g_strLinkSlaveCaptions, 5},
};

const texttest::GoldenIn kGoldens[] = {
    // A failed link reads the same in French on every result dialog (the back-to-back dialog
    // used to say "communication distant").
    {&g_strBurstResultCaptions, 14, 0, "Failed: link is down"},
    {&g_strBurstResultCaptions, 14, 1, "Échoué: lien déconnecté"},
    {&g_strFrameLossResultCaptions, 14, 1, "Échoué: lien déconnecté"},
    {&g_strLatencyResultCaptions, 10, 1, "Échoué: lien déconnecté"},
    {&g_strThroughputResultCaptions, 14, 1, "Échoué: lien déconnecté"},
    {&g_strBurstResultCaptions, 15, 1, "Échoué: communication distant"},
    // The latency result dialog's mode and attempt labels.
    {&g_strLatencyResultCaptions, 24, 0, "Mode:"},
    {&g_strLatencyResultCaptions, 24, 1, "Mode:"},
    {&g_strLatencyResultCaptions, 25, 0, "Attempt:"},
    {&g_strLatencyResultCaptions, 25, 1, "Iteration:"},
    // Only the back-to-back result dialog has no colon after the French packet size.
    {&g_strBurstResultCaptions, 10, 1, "Taille du paquet"},
    {&g_strFrameLossResultCaptions, 10, 1, "Taille du paquet:"},
    {&g_strThroughputResultCaptions, 10, 1, "Taille du paquet:"},
    // The BERT setup's French Apply and Start buttons read like every other setup dialog's.
    {&g_strEtherbertDlgCaptions, 4, 0, "Apply"},
    {&g_strEtherbertDlgCaptions, 4, 1, "Appliquer"},
    {&g_strEtherbertDlgCaptions, 5, 0, "Start"},
    {&g_strEtherbertDlgCaptions, 5, 1, "Commencer"},
    {&g_strBurstDlgCaptions, 7, 1, "Appliquer"},
    {&g_strBurstDlgCaptions, 8, 1, "Commencer"},
    // Blanks are kept.
    {&g_strLatencyDlgCaptions, 8, 0, "       Set ALL        to 100"},
    {&g_strLatencyDlgCaptions, 11, 0, "       Set ALL        to 25"},
    {&g_strLatencyDlgCaptions, 5, 1, "Moyenne du nombre d'essais "},
    {&g_strLatencyDlgCaptions, 7, 1, "Temps minimum du test :"},
    {&g_strEthernetTopologies, 1, 1, "Single-port Loopback"},
    {&g_strLinkPerformCaptions, 0, 1, "Taille du paquets distribués"},
    {&g_strLinkPerformCaptions, 25, 1, "Passerelle"},
    {&g_strLinkResultPortNames, 1, 0, "Port 1000"},
    {&g_strEtherbertResultCaptions, 2, 1, "Active"},
    {&g_strFrameLossResultCaptions, 26, 1, "% de Vitesse"},
    {&g_strThroughputResultCaptions, 26, 1, "Couche"},
    // The one direction's title of the two-direction dialogs, for all three of them.
    {&g_strBurstResultCaptions, 26, 1, "Résultats"},
    {&g_strBurstResultCaptions, 26, 0, "Results"},
    {&g_strLinkSlaveCaptions, 1, 1, "Permettre test avec rudivuv distant"},
};

TEST(EthernetLinkPerformTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(EthernetLinkPerformTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(EthernetLinkPerformTexts, TheResultListsHaveTheirItems) {
    texttest::ExpectCounts({
        {"g_strEthernetRateUnits", &g_strEthernetRateUnits, 10, TextLayout::MonoLingual},
        {"g_strEthernetLayers", &g_strEthernetLayers, 3, TextLayout::MonoLingual},
        {"g_strFrameLossUnits", &g_strFrameLossUnits, 1, TextLayout::MonoLingual},
        {"g_strEtherbertErrorCounts", &g_strEtherbertErrorCounts, 15, TextLayout::MonoLingual},
        {"g_strEtherbertDisplayModes", &g_strEtherbertDisplayModes, 3, TextLayout::Bilingual},
        {"g_strLinkResultStatusTexts", &g_strLinkResultStatusTexts, 4, TextLayout::MonoLingual},
        {"g_strFrameSizeDistributions", &g_strFrameSizeDistributions, 3, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strEthernetRateUnits, 6, "% Util.", "% Util."},
        {&g_strEthernetRateUnits, 8, "Nb of Packets", "Nb of Packets"},
        {&g_strEthernetRateUnits, 9, "Bytes/Burst", "Bytes/Burst"},
        {&g_strEthernetLayers, 2, "3...", "3..."},
        {&g_strFrameLossUnits, 0, "% Loss", "% Loss"},
        {&g_strEtherbertErrorCounts, 14, "15", "15"},
        {&g_strEtherbertDisplayModes, 1, "Counter ", "Nombre"},
        {&g_strLinkResultStatusTexts, 3, "Failed: remote communication",
         "Failed: remote communication"},
        {&g_strFrameSizeDistributions, 2, "User defined", "User defined"},
    });
}

} // namespace ethernet_link_perform_texts_test
