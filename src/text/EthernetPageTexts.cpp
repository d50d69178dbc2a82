#include "src/text/EthernetPageTexts.h"

namespace ethernet_page_texts {

// clang-format off
constexpr const char* kDatacomNoTest[] = {
    "No Ethernet test in the test case for this tab.",
    "Aucun test Ethernet pour cet onglet dans le cas de test.",
};

constexpr const char* kDatacomTabRefused[] = {
    "\n The Slave tab serves the Dual Test Sets topology only.",
    "\n L'onglet Slave ne sert qu'avec la topologie Dual Test Sets.",
    "\n The Performance tab needs a link test in the test case.",
    "\n L'onglet Performance demande un test de lien dans le cas de test.",
};

constexpr const char* kPingResultColumns[] = {
    "Port Id", "IP Address", "Min.", "Avg.", "Max", "Reply", "% Loss",
};
// clang-format on

} // namespace ethernet_page_texts

constinit const TextTable g_strDatacomNoTest{
    "g_strDatacomNoTest", ethernet_page_texts::kDatacomNoTest, TextLayout::Bilingual};
constinit const TextTable g_strDatacomTabRefused{
    "g_strDatacomTabRefused", ethernet_page_texts::kDatacomTabRefused, TextLayout::Bilingual};
constinit const TextTable g_strPingResultColumns{
    "g_strPingResultColumns", ethernet_page_texts::kPingResultColumns, TextLayout::MonoLingual};
