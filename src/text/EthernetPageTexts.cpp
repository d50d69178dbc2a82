#include "src/text/EthernetPageTexts.h"

namespace ethernet_page_texts {

// clang-format off
constexpr const char* kPingResultColumns[] = {
    "Port Id", "IP Address", "Min.", "Avg.", "Max", "Reply", "% Loss",
};
// clang-format on

} // namespace ethernet_page_texts

constinit const TextTable g_strPingResultColumns{
    "g_strPingResultColumns", ethernet_page_texts::kPingResultColumns, TextLayout::MonoLingual};
