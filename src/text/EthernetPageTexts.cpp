#include "src/text/EthernetPageTexts.h"

namespace ethernet_page_texts {

// clang-format off
constexpr const char* kDatacomNoTest[] = {
    "No Ethernet test in the test case for this tab.",
    "Aucun test Ethernet pour cet onglet dans le cas de test.",
};

constexpr const char* kPingResultColumns[] = {
    "Port Id", "IP Address", "Min.", "Avg.", "Max", "Reply", "% Loss",
};
// clang-format on

} // namespace ethernet_page_texts

constinit const TextTable g_strDatacomNoTest{
    "g_strDatacomNoTest", ethernet_page_texts::kDatacomNoTest, TextLayout::Bilingual};
constinit const TextTable g_strPingResultColumns{
    "g_strPingResultColumns", ethernet_page_texts::kPingResultColumns, TextLayout::MonoLingual};
