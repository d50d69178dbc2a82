#include "src/text/EthernetInterfaceTexts.h"

namespace ethernet_interface_texts {

// clang-format off
constexpr const char* kEthernetSpeeds[] = {
    "Autosensing", "Autosensing",
    "10Base-T", "10Base-T",
    "100Base-T", "100Base-T",
    "1000Base-X Optical", "1000Base-X Optical",
    "1000Base-T", "1000Base-T",
};

constexpr const char* kEthernetPortTypes[] = {
    "Autosensing", "Autosensing",
    "10Base-T", "10Base-T",
    "100Base-T", "100Base-T",
    "1000Base-X", "1000Base-X",
    "1000Base-T", "1000Base-T",
};

constexpr const char* kEthernetInterfaceSetupCaptions[] = {
    "Ethernet Interface Setup Port", "Configuration du port d'interface Ethernet",
    "Port Setting", "Configurer les port",
    "Speed", "Vitesse",
    "Duplex", "Duplex",
    "Test Type", "Type Test",
    "Interface Setup", "Configurer Interface",
    "Port Pinout", "Port Pinout",
    "MAC Address", "Adresse MAC",
    "IP Address", "Adresse IP",
    "Subnet Mask", "Subnet Mask",
    "Interfaces are always enabled", "Interfaces are always enabled",
    "Current Status", "État courant",
    "Link", "Lien",
    "Interface Type", "Type de l'Interface",
    "Module Info", "Module Info",
};

constexpr const char* kEthernetPanelCaptions[] = {
    "Packet Size Port", "Packet Size du Port",
    "Packet Size", "Packet Size",
    "Count", "Compteur",
    "Panel Config.", "Panel Config.",
};

constexpr const char* kEthernetAnalyzerPortTitle[] = {
    "Analyzer Port", "Analyseur du Port",
};

constexpr const char* kEthernetGraphPortTitle[] = {
    "Graph Port", "Graphique du Port",
};

constexpr const char* kGigeErrorTypes[] = {
    "Bit Error", "Bit Error",
    "Symbol Error", "Symbol Error",
    "Idle Error", "Idle Error",
};

constexpr const char* kGigeErrorTypesFixed[] = {
    "Bit Error", "Bit Error",
    "Symbol Error", "Symbol Error",
    "Idle Error", "Idle Error",
};

constexpr const char* kGigeAlarms[] = {
    "LOS", "LOS",
    "LINK", "LINK",
    "Pattern Loss", "Pattern Loss",
};

constexpr const char* kGigePatterns[] = {
    "PRBS 2E31-1", "PRBS 2E31-1",
    "PRBS 2E23-1", "PRBS 2E23-1",
    "PRBS 2E15-1", "PRBS 2E15-1",
    "User Pattern", "User Pattern",
    "[variable]", "[variable]",
};

constexpr const char* kGigeFraming[] = {
    "Unframed", "Unframed",
    "Unframed + Keep Alive", "Unframed + Keep Alive",
    "Framed Layer 1", "Framed Layer 1",
};

constexpr const char* kGigeGeneratorCaptions[] = {
    "   Not Used ", "   Not Used ",
    "Framing", "Framing",
    "Test Pattern", "Test Pattern",
    "User Pattern", "User Pattern",
    "Pattern", "Pattern",
    "Hex Display", "Hex Display",
    "Binary Display", "Binary Display",
    "Manual Error Generation", "Manual Error Generation",
    "Error Type", "Error Type",
    "Amount of Errors", "Amount of Errors",
    "Error Generation", "Generation d'erreurs",
    "Alarm Generation", "Alarm Generation",
    "Default", "Default",
    "Start/Stop", "Start/Stop",
    "Send Error", "Send Error",
    "Panel Config.", "Panel config.",
    "Rate", "Rate",
    "Direction", "Direction",
    "Invert", "Invert",
};

constexpr const char* kGbicTypes[] = {
    "n/a",
    "Undefined",
    "1000Base-SX (850 nm)",
    "1000Base-LX (1310 nm)",
};

constexpr const char* kGbicVendorStatus[] = {
    "n/a",
    "Unknown Vendor",
    "Approved Vendor",
};
// clang-format on

constexpr const char* kGigeAnalyzerRowLabels[] = {
    "LOS", "LINK ", "Pattern Loss", "Bit Error", "Symbol Error", "Idle Error",
};

constexpr const char* kPacketSizeRowLabels[] = {
    "< 64",          "64",     "65-->127", "128 --> 255", "256 --> 511", "512 --> 1023",
    "1024 --> 1518", "> 1518", "Total",
};

} // namespace ethernet_interface_texts

constinit const TextTable g_strEthernetSpeeds{
    "g_strEthernetSpeeds", ethernet_interface_texts::kEthernetSpeeds, TextLayout::Bilingual};
constinit const TextTable g_strEthernetPortTypes{
    "g_strEthernetPortTypes", ethernet_interface_texts::kEthernetPortTypes, TextLayout::Bilingual};
constinit const TextTable g_strEthernetInterfaceSetupCaptions{
    "g_strEthernetInterfaceSetupCaptions",
    ethernet_interface_texts::kEthernetInterfaceSetupCaptions, TextLayout::Bilingual};
constinit const TextTable g_strEthernetPanelCaptions{
    "g_strEthernetPanelCaptions", ethernet_interface_texts::kEthernetPanelCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strEthernetAnalyzerPortTitle{
    "g_strEthernetAnalyzerPortTitle", ethernet_interface_texts::kEthernetAnalyzerPortTitle,
    TextLayout::Bilingual};
constinit const TextTable g_strEthernetGraphPortTitle{
    "g_strEthernetGraphPortTitle", ethernet_interface_texts::kEthernetGraphPortTitle,
    TextLayout::Bilingual};
constinit const TextTable g_strGigeErrorTypes{
    "g_strGigeErrorTypes", ethernet_interface_texts::kGigeErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strGigeErrorTypesFixed{"g_strGigeErrorTypesFixed",
                                                   ethernet_interface_texts::kGigeErrorTypesFixed,
                                                   TextLayout::Bilingual};
constinit const TextTable g_strGigeAlarms{"g_strGigeAlarms", ethernet_interface_texts::kGigeAlarms,
                                          TextLayout::Bilingual};
constinit const TextTable g_strGigeAnalyzerRowLabels{
    "g_strGigeAnalyzerRowLabels", ethernet_interface_texts::kGigeAnalyzerRowLabels,
    TextLayout::MonoLingual};
constinit const TextTable g_strPacketSizeRowLabels{"g_strPacketSizeRowLabels",
                                                   ethernet_interface_texts::kPacketSizeRowLabels,
                                                   TextLayout::MonoLingual};
constinit const TextTable g_strGigePatterns{
    "g_strGigePatterns", ethernet_interface_texts::kGigePatterns, TextLayout::Bilingual};
constinit const TextTable g_strGigeFraming{
    "g_strGigeFraming", ethernet_interface_texts::kGigeFraming, TextLayout::Bilingual};
constinit const TextTable g_strGigeGeneratorCaptions{
    "g_strGigeGeneratorCaptions", ethernet_interface_texts::kGigeGeneratorCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strGbicTypes{"g_strGbicTypes", ethernet_interface_texts::kGbicTypes,
                                         TextLayout::MonoLingual};
constinit const TextTable g_strGbicVendorStatus{
    "g_strGbicVendorStatus", ethernet_interface_texts::kGbicVendorStatus, TextLayout::MonoLingual};

std::size_t GbicTypeItem(int code) {
    return code >= 1 && code <= 3 ? static_cast<std::size_t>(code) : 0;
}

std::size_t GbicVendorStatusItem(int code) {
    return code == 1 || code == 2 ? static_cast<std::size_t>(code) : 0;
}
