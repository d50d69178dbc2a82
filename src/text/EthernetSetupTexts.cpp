#include "src/text/EthernetSetupTexts.h"

#include "src/text/TextBuilders.h"

namespace ethernet_setup_texts {

// clang-format off
constexpr const char* kBurstDurations[] = {
    "1 second", "1 seconde",
    "2 seconds", "2 secondes",
    "3 seconds", "3 secondes",
    "4 seconds", "4 secondes",
    "5 seconds", "5 secondes",
    "10 seconds", "10 secondes",
};

constexpr const char* kBurstLengthUnits[] = {
    "Nb of Packets", "Nb de Paquets",
};

constexpr const char* kBurstTrialCounts[] = {
    "Average result over 1 trial", "Average result over 1 trial",
    "Average result over 5 trials", "Average result over 5 trials",
    "Average result over 10 trials", "Average result over 10 trials",
    "Average result over 25 trials", "Average result over 25 trials",
    "Average result over 50 trials", "Average result over 50 trials",
};

constexpr const char* kBurstAcceptableErrors[] = {
    "None - must be error-free", "None - must be error-free",
    "Accept 1 error", "Accept 1 error",
    "Accept 2 errors", "Accept 2 errors",
    "Accept 3 errors", "Accept 3 errors",
    "Accept 4 errors", "Accept 4 errors",
    "Accept 5 errors", "Accept 5 errors",
    "Accept 10 errors", "Accept 10 errors",
};

constexpr const char* kEtherbertPatterns[] = {
    "Template Frame", "Template Frame",
    "00000000", "00000000",
    "11111111", "11111111",
    "10101010", "10101010",
    "11001100", "11001100",
    "2^15-1 prbs", "2^15-1 prbs",
    "2^23-1 prbs", "2^23-1 prbs",
    "Debug Pattern", "Debug Pattern",
};

constexpr const char* kEtherbertDurations[] = {
    "1 Min", "1 Min",
    "5 Min", "5 Min",
    "15 Min", "15 Min",
    "30 Min", "30 Min",
    "1 Hrs", "1 Hrs",
    "2 Hrs", "2 Hrs",
    "3 Hrs", "3 Hrs",
};

constexpr const char* kFrameLossGranularity[] = {
    "Measure every 10%", "Measure every 10%",
    "Measure every 5%", "Measure every 5%",
    "Measure every 2%", "Measure every 2%",
    "Measure every 1%", "Measure every 1%",
};

constexpr const char* kFrameLossTimeUnits[] = {
    "Seconds", "Secondes",
    "Minutes", "Minutes",
    "Hours", "Heures",
};

constexpr const char* kFrameLossTimes[] = {
    "1", "1",
    "5", "5",
    "10", "10",
    "30", "30",
    "60", "60",
};

constexpr const char* kFrameLossAcceptableErrors[] = {
    "None - must be error-free", "None - must be error-free",
    "Accept 1 error", "Accept 1 error",
    "Accept 2 errors", "Accept 2 errors",
    "Accept 3 errors", "Accept 3 errors",
    "Accept 4 errors", "Accept 4 errors",
    "Accept 5 errors", "Accept 5 errors",
    "Accept 10 errors", "Accept 10 errors",
};

constexpr const char* kFrameLossVerifyCounts[] = {
    "Verify result 1 time", "Verify result 1 time",
    "Verify result 5 times", "Verify result 5 times",
    "Verify result 10 times", "Verify result 10 times",
    "Verify result 25 times", "Verify result 25 times",
    "Verify result 50 times", "Verify result 50 times",
};

constexpr const char* kThroughputTimeUnits[] = {
    "Seconds", "Secondes",
    "Minutes", "Minutes",
    "Hours", "Heures",
};

constexpr const char* kThroughputRateUnits[] = {
    "Kbps", "Kbps",
    "Mbps", "Mbps",
    "KBytes/s", "KBytes/s",
    "% Utilization", "% Utilisation",
};

constexpr const char* kThroughputVerifyCounts[] = {
    "Verify result 1 time", "Verify result 1 time",
    "Verify result 5 times", "Verify result 5 times",
    "Verify result 10 times", "Verify result 10 times",
    "Verify result 25 times", "Verify result 25 times",
    "Verify result 50 times", "Verify result 50 times",
};

constexpr const char* kThroughputAcceptableErrors[] = {
    "None - must be error-free", "None - must be error-free",
    "Accept 1 error", "Accept 1 error",
    "Accept 2 errors", "Accept 2 errors",
    "Accept 3 errors", "Accept 3 errors",
    "Accept 4 errors", "Accept 4 errors",
    "Accept 5 errors", "Accept 5 errors",
    "Accept 10 errors", "Accept 10 errors",
};
// clang-format on

} // namespace ethernet_setup_texts

constinit const TextTable g_strBurstDurations{
    "g_strBurstDurations", ethernet_setup_texts::kBurstDurations, TextLayout::Bilingual};
constinit const TextTable g_strBurstLengthUnits{
    "g_strBurstLengthUnits", ethernet_setup_texts::kBurstLengthUnits, TextLayout::Bilingual};
constinit const TextTable g_strBurstTrialCounts{
    "g_strBurstTrialCounts", ethernet_setup_texts::kBurstTrialCounts, TextLayout::Bilingual};
constinit const TextTable g_strBurstAcceptableErrors{"g_strBurstAcceptableErrors",
                                                     ethernet_setup_texts::kBurstAcceptableErrors,
                                                     TextLayout::Bilingual};
constinit const TextTable g_strEtherbertPatterns{
    "g_strEtherbertPatterns", ethernet_setup_texts::kEtherbertPatterns, TextLayout::Bilingual};
constinit const TextTable g_strEtherbertDurations{
    "g_strEtherbertDurations", ethernet_setup_texts::kEtherbertDurations, TextLayout::Bilingual};
const TextTable g_strEtherbertErrorRates{
    "g_strEtherbertErrorRates", texttable::NumberRange(2, 7, TextLayout::Bilingual, "1 E-%d"),
    TextLayout::Bilingual};
constinit const TextTable g_strFrameLossGranularity{"g_strFrameLossGranularity",
                                                    ethernet_setup_texts::kFrameLossGranularity,
                                                    TextLayout::Bilingual};
constinit const TextTable g_strFrameLossTimeUnits{
    "g_strFrameLossTimeUnits", ethernet_setup_texts::kFrameLossTimeUnits, TextLayout::Bilingual};
constinit const TextTable g_strFrameLossTimes{
    "g_strFrameLossTimes", ethernet_setup_texts::kFrameLossTimes, TextLayout::Bilingual};
constinit const TextTable g_strFrameLossAcceptableErrors{
    "g_strFrameLossAcceptableErrors", ethernet_setup_texts::kFrameLossAcceptableErrors,
    TextLayout::Bilingual};
constinit const TextTable g_strFrameLossVerifyCounts{"g_strFrameLossVerifyCounts",
                                                     ethernet_setup_texts::kFrameLossVerifyCounts,
                                                     TextLayout::Bilingual};
constinit const TextTable g_strThroughputTimeUnits{
    "g_strThroughputTimeUnits", ethernet_setup_texts::kThroughputTimeUnits, TextLayout::Bilingual};
constinit const TextTable g_strThroughputRateUnits{
    "g_strThroughputRateUnits", ethernet_setup_texts::kThroughputRateUnits, TextLayout::Bilingual};
constinit const TextTable g_strThroughputVerifyCounts{"g_strThroughputVerifyCounts",
                                                      ethernet_setup_texts::kThroughputVerifyCounts,
                                                      TextLayout::Bilingual};
constinit const TextTable g_strThroughputAcceptableErrors{
    "g_strThroughputAcceptableErrors", ethernet_setup_texts::kThroughputAcceptableErrors,
    TextLayout::Bilingual};
