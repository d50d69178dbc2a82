#include "src/text/ElectricalInterfaceTexts.h"

namespace electrical_interface_texts {

constexpr const char* kSts1RxTermination[] = {"Term", "Term", "MON", "MON"};
constexpr const char* kStm0eRxTermination[] = {"Term", "Term", "Monitor", "Monitor"};
constexpr const char* kEc1TxLevels[] = {"HIGH", "HIGH", "NORMAL", "NORMAL", "LOW", "LOW"};
constexpr const char* kSts1Lbo[] = {"HIGH", "HIGH", "DSX", "DSX", "LOW", "LOW"};
constexpr const char* kSts1PowerModes[] = {"STSX1", "STSX1", "STSX1-MON", "STSX1-MON"};
constexpr const char* kEc1PowerModes[] = {"NORMAL", "NORMAL", "MONITOR", "MONITOR"};
constexpr const char* kStm1ePhysicalLoopback[] = {"On",       "On",       "Off",       "Off",
                                                  "Diag. On", "Diag. On", "Diag. Off", "Diag. Off"};
constexpr const char* kStm1eClockModes[] = {"Internal",   "Interne",    "Loop Timed",
                                            "Loop Timed", "Ext. Clock", "Horloge Ext.",
                                            "[variable]", "[variable]"};
constexpr const char* kStm1eLbo[] = {"HIGH", "HIGH", "DSX", "DSX", "LOW", "LOW"};
constexpr const char* kStm0eLbo[] = {"HIGH", "HIGH", "NORMAL", "NORMAL", "LOW", "LOW"};
constexpr const char* kStm1eRxTermination[] = {"Term", "Term", "Monitor", "Monitor"};

} // namespace electrical_interface_texts

constinit const TextTable g_strSts1RxTermination{"g_strSts1RxTermination",
                                                 electrical_interface_texts::kSts1RxTermination,
                                                 TextLayout::Bilingual};
constinit const TextTable g_strStm0eRxTermination{"g_strStm0eRxTermination",
                                                  electrical_interface_texts::kStm0eRxTermination,
                                                  TextLayout::Bilingual};
constinit const TextTable g_strEc1TxLevels{
    "g_strEc1TxLevels", electrical_interface_texts::kEc1TxLevels, TextLayout::Bilingual};
constinit const TextTable g_strSts1Lbo{"g_strSts1Lbo", electrical_interface_texts::kSts1Lbo,
                                       TextLayout::Bilingual};
constinit const TextTable g_strSts1PowerModes{
    "g_strSts1PowerModes", electrical_interface_texts::kSts1PowerModes, TextLayout::Bilingual};
constinit const TextTable g_strEc1PowerModes{
    "g_strEc1PowerModes", electrical_interface_texts::kEc1PowerModes, TextLayout::Bilingual};
constinit const TextTable g_strStm1ePhysicalLoopback{
    "g_strStm1ePhysicalLoopback", electrical_interface_texts::kStm1ePhysicalLoopback,
    TextLayout::Bilingual};
constinit const TextTable g_strStm1eClockModes{
    "g_strStm1eClockModes", electrical_interface_texts::kStm1eClockModes, TextLayout::Bilingual};
constinit const TextTable g_strStm1eLbo{"g_strStm1eLbo", electrical_interface_texts::kStm1eLbo,
                                        TextLayout::Bilingual};
constinit const TextTable g_strStm0eLbo{"g_strStm0eLbo", electrical_interface_texts::kStm0eLbo,
                                        TextLayout::Bilingual};
constinit const TextTable g_strStm1eRxTermination{"g_strStm1eRxTermination",
                                                  electrical_interface_texts::kStm1eRxTermination,
                                                  TextLayout::Bilingual};
