#include "src/text/Ds1Texts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ds1_texts_test {

const texttest::TableSize kCounts[] = {
    {"g_strDs1RxTermination", &g_strDs1RxTermination, 3, 6},
    {"g_strDs1RxTerminationScript", &g_strDs1RxTerminationScript, 3, 6},
    {"g_strDs1LoopThrough", &g_strDs1LoopThrough, 2, 4},
    {"g_strClockSources", &g_strClockSources, 4, 8},
    {"g_strDs1Lbo", &g_strDs1Lbo, 9, 18},
    {"g_strDs1PowerModes", &g_strDs1PowerModes, 2, 4},
    {"g_strDs1Framing", &g_strDs1Framing, 3, 6},
    {"g_strDs1LineCoding", &g_strDs1LineCoding, 2, 4},
    {"g_strDs1TestPatterns", &g_strDs1TestPatterns, 20, 40},
    {"g_strDs1ErrorTypes", &g_strDs1ErrorTypes, 6, 12},
    {"g_strDs1RateErrorTypes", &g_strDs1RateErrorTypes, 4, 8},
    {"g_strDs1Alarms", &g_strDs1Alarms, 2, 4},
    {"g_strFractionalDs1Names", &g_strFractionalDs1Names, 2, 4},
    {"g_strUserPatternNumbers", &g_strUserPatternNumbers, 10, 20},
    {"g_strCountValues", &g_strCountValues, 50, 100},
    {"g_strDs1ErrorRatesScript", &g_strDs1ErrorRatesScript, 8, 16},
    {"g_strDs1ErrorRatesScript2", &g_strDs1ErrorRatesScript2, 8, 16},
    {"g_strFdlDirections", &g_strFdlDirections, 2, 4},
    {"g_strPrmRates", &g_strPrmRates, 8, 16},
    {"g_strFdlCaptions", &g_strFdlCaptions, 11, 22},
    {"g_strFdlBitOrientedMessages", &g_strFdlBitOrientedMessages, 63, 126},
    {"g_strPrmBitCaptions", &g_strPrmBitCaptions, 14, 28},
    {"g_strPrmBitReportLabels", &g_strPrmBitReportLabels, 15, 30},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strDs1RxTermination, 0, "Bridge", "Bridge"},
    {&g_strDs1RxTermination, 2, "DSX-MON", "DSX-MON"},
    {&g_strDs1RxTerminationScript, 0, "Bridge", "Bridge"},
    {&g_strDs1RxTerminationScript, 2, "DSX-MON", "DSX-MON"},
    {&g_strDs1LoopThrough, 0, "On", "On"},
    {&g_strDs1LoopThrough, 1, "Off", "Off"},
    {&g_strClockSources, 0, "Internal", "Internal"},
    {&g_strClockSources, 3, "[variable]", "[variable]"},
    {&g_strDs1Lbo, 0, "Reach:000-133ft, TX: +0,6dBdsx", "Reach:000-133ft, TX: +0,6dBdsx"},
    {&g_strDs1Lbo, 8, "6000ft, TX: -22,5 dBdsx", "6000ft, TX: -22,5 dBdsx"},
    {&g_strDs1PowerModes, 0, "DSX1", "DSX1"},
    {&g_strDs1PowerModes, 1, "DSX1-MON", "DSX1-MON"},
    {&g_strDs1Framing, 0, "Unframed", "Unframed"},
    {&g_strDs1Framing, 2, "ESF", "ESF"},
    {&g_strDs1LineCoding, 0, "AMI", "AMI"},
    {&g_strDs1LineCoding, 1, "B8ZS", "B8ZS"},
    {&g_strDs1TestPatterns, 0, "PRBS 2E23-1", "PRBS 2E23-1"},
    {&g_strDs1TestPatterns, 19, "[variable]", "[variable]"},
    {&g_strDs1ErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strDs1ErrorTypes, 5, "Bit Error + BPV ", "Bit Error + BPV"},
    {&g_strDs1RateErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strDs1RateErrorTypes, 3, "CRC-6", "CRC-6"},
    {&g_strDs1Alarms, 0, "AIS", "AIS"},
    {&g_strDs1Alarms, 1, "RAI (Yellow)", "RAI (Yellow)"},
    {&g_strFractionalDs1Names, 0, "Fractional 1.5M", "Fractional 1.5M"},
    {&g_strFractionalDs1Names, 1, "Fractional T1", "Fractional T1"},
    {&g_strUserPatternNumbers, 0, "1", "1"},
    {&g_strUserPatternNumbers, 9, "10", "10"},
    {&g_strCountValues, 0, "1", "1"},
    {&g_strCountValues, 49, "50", "50"},
    {&g_strDs1ErrorRatesScript, 0, "1x10E-2", "1x10E-2"},
    {&g_strDs1ErrorRatesScript, 7, "1x10E-9", "1x10E-9"},
    {&g_strDs1ErrorRatesScript2, 0, "1x10E-2", "1x10E-2"},
    {&g_strDs1ErrorRatesScript2, 7, "1x10E-9", "1x10E-9"},
    {&g_strFdlDirections, 0, "CI to Network", "CI to Network"},
    {&g_strFdlDirections, 1, "Network to CI", "Network to CI"},
    {&g_strPrmRates, 0, "1 PRM/s", "1 PRM/s"},
    {&g_strPrmRates, 7, "25 PRM/s", "25 PRM/s"},
    {&g_strFdlCaptions, 0, "PRM Setting", "PRM Setting"},
    {&g_strFdlCaptions, 10, "PRM Status", " PRM Status"},
    {&g_strFdlBitOrientedMessages, 0, "RAI                                           ",
     "RAI                                           "},
    {&g_strFdlBitOrientedMessages, 62, "Stratum 3E Traceable                          ",
     "Stratum 3E Traceable                          "},
    {&g_strPrmBitCaptions, 0, "G1: CRC Error Event = 1", "G1: CRC Error Event = 1"},
    {&g_strPrmBitCaptions, 13, "R:  Reserved (Default value is 0)",
     "R:  Reserved (Default value is 0)"},
    {&g_strPrmBitReportLabels, 0, "G1: CRC Error Event = 1", "G1: CRC Error Event = 1"},
    {&g_strPrmBitReportLabels, 14, "Lost PRM", "Lost PRM"},
};

TEST(Ds1Texts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(Ds1Texts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(Ds1Texts, EdgeCaseTexts) {
    const texttest::Golden cases[] = {
        {&g_strFdlBitOrientedMessages, 61, "Reserved for customer         111101          ",
         "Reserved for customer         111101          "},
        {&g_strFdlBitOrientedMessages, 62, "Stratum 3E Traceable                          ",
         "Stratum 3E Traceable                          "},
        {&g_strClockSources, 2, "Ext. Clock", "Horloge Ext."},
        {&g_strDs1Lbo, 5, "Standard,TX:0,0dBdsx", "Standard,TX:0,0dBdsx"},
        {&g_strDs1Lbo, 4, "Reach:533-655ft, TX: +3,0dBdsx", "Reach:533-655ft, TX: +3,0dBdsx"},
        {&g_strFdlCaptions, 10, "PRM Status", " PRM Status"},
        {&g_strDs1ErrorTypes, 1, "CRC-6", "CRC-6 "},
        {&g_strDs1ErrorTypes, 5, "Bit Error + BPV ", "Bit Error + BPV"},
        {&g_strPrmBitCaptions, 1, "G2: 1 < CRC Error Event &< 5", "G2: 1 < CRC Error Event &< 5"},
        {&g_strPrmBitReportLabels, 1, "G2: 1 < CRC Error Event <= 5",
         "G2: 1 < CRC Error Event <= 5"},
        {&g_strPrmBitReportLabels, 14, "Lost PRM", "Lost PRM"},
    };
    texttest::ExpectGolden(cases);
}

TEST(Ds1Texts, EveryBitOrientedMessageIsPaddedTo46Characters) {
    for (std::size_t entry = 0; entry < g_strFdlBitOrientedMessages.EntryCount(); ++entry) {
        EXPECT_EQ(std::strlen(g_strFdlBitOrientedMessages.Entry(entry)), 46u) << entry;
    }
}

TEST(Ds1Texts, ReservedMessagesCarryTheirCodeInBinary) {
    for (std::size_t code = 0; code < g_strFdlBitOrientedMessages.ItemCount(); ++code) {
        const std::string text = g_strFdlBitOrientedMessages.Text(code);
        if (text.rfind("Reserved for customer", 0) != 0 && text.rfind("Under study", 0) != 0 &&
            text.rfind("Reserved for network use", 0) != 0) {
            continue;
        }
        std::string digits;
        for (int bit = 5; bit >= 0; --bit) {
            digits += (code >> bit) & 1 ? '1' : '0';
        }
        EXPECT_EQ(text.substr(30, 6), digits) << code;
    }
}

TEST(Ds1Texts, PrmDisplayHeadings) {
    texttest::ExpectCounts({
        {"g_strPrmDisplayHeadings", &g_strPrmDisplayHeadings, 17, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strPrmDisplayHeadings, 0, "Time", "Time"},
        {&g_strPrmDisplayHeadings, 13, "R ", "R "},
        {&g_strPrmDisplayHeadings, 16, "NI", "NI"},
    });
}

} // namespace ds1_texts_test
