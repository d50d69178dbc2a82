/*
 * Defines the text tables of the DS1 panels: line settings, test patterns, errors and alarms, and
 * the messages and performance reports of the ESF data link. Each array of strings is wrapped in a
 * global table under the same name, and an item's position in the array is its id. The arrays hold
 * two texts for each item, English first where the two differ, except for the report display
 * headings, which have one. Nearly all tables are ready at compile time; the two number lists are
 * built at start-up. Several tables hold similar texts in a different order, so an id is only
 * meaningful together with its own table.
 */
#include "src/text/Ds1Texts.h"

#include "src/text/TextBuilders.h"

namespace ds1_texts {

// Each item takes two neighbouring strings, so item n starts at string 2n: "Term" is item 1 and
// sits at strings 2 and 3. Adding or dropping a single string would shift the items after it by
// half a pair.
constexpr const char* kDs1RxTermination[] = {"Bridge", "Bridge",  "Term",
                                             "Term",   "DSX-MON", "DSX-MON"};
// Matches kDs1RxTermination item for item, but is a separate array. A text changed in one does not
// change in the other.
constexpr const char* kDs1RxTerminationScript[] = {"Bridge", "Bridge",  "Term",
                                                   "Term",   "DSX-MON", "DSX-MON"};
// "On" is item 0 and "Off" item 1, the reverse of g_strDs0OffOn, so the id cannot be used as a
// boolean meaning on.
constexpr const char* kDs1LoopThrough[] = {"On", "On", "Off", "Off"};
// "Ext. Clock" with "Horloge Ext." shows the order within a pair, English first and French second.
// Where a term is the same in both languages it is written twice, because the layout needs both
// strings.
constexpr const char* kClockSources[] = {"Internal",   "Internal",     "Loop Timed", "Loop Timed",
                                         "Ext. Clock", "Horloge Ext.", "[variable]", "[variable]"};
// Items 0 to 4 are the short-reach settings, whose level rises by 0,6 dB with each step from +0,6
// to +3,0. Item 5 is the standard 0,0 dB setting, and items 6 to 8 go down by 7,5 dB each to
// -22,5. Decimals are written with a comma, so code that reads a number out of these texts must
// expect it.
constexpr const char* kDs1Lbo[] = {
    "Reach:000-133ft, TX: +0,6dBdsx", "Reach:000-133ft, TX: +0,6dBdsx",
    "Reach:133-266ft, TX: +1,2dBdsx", "Reach:133-266ft, TX: +1,2dBdsx",
    "Reach:266-399ft, TX: +1,8dBdsx", "Reach:266-399ft, TX: +1,8dBdsx",
    "Reach:399-533ft, TX: +2,4dBdsx", "Reach:399-533ft, TX: +2,4dBdsx",
    "Reach:533-655ft, TX: +3,0dBdsx", "Reach:533-655ft, TX: +3,0dBdsx",
    "Standard,TX:0,0dBdsx",           "Standard,TX:0,0dBdsx",
    "2000ft, TX: -7,5 dBdsx",         "2000ft, TX: -7,5 dBdsx",
    "4000ft, TX: -15,0 dBdsx",        "4000ft, TX: -15,0 dBdsx",
    "6000ft, TX: -22,5 dBdsx",        "6000ft, TX: -22,5 dBdsx"};
constexpr const char* kDs1PowerModes[] = {"DSX1", "DSX1", "DSX1-MON", "DSX1-MON"};
// The ids run from "Unframed" at 0 through "SF" at 1 to "ESF" at 2. The data-link and report texts
// further down belong to ESF, the framing that carries such a link.
constexpr const char* kDs1Framing[] = {"Unframed", "Unframed", "SF", "SF", "ESF", "ESF"};
constexpr const char* kDs1LineCoding[] = {"AMI", "AMI", "B8ZS", "B8ZS"};
// The PRBS patterns are not one run of ids: 2E23-1 to 2E15-1 are items 0 to 2, and 2E11-1 to 2E6-1
// are items 15 to 18. A test for a pseudo-random pattern therefore cannot be a single range check.
// "User Pattern" is item 11 and "Live Traffic" item 12. New patterns should go at the end so that
// the existing ids keep their meaning.
constexpr const char* kDs1TestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1", "PRBS 2E20-1", "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",         "1100",         "1010",        "1010",        "1111",         "1111",
    "0000",         "0000",         "QRSS",        "QRSS",        "1in8",         "1in8",
    "1in16",        "1in16",        "3in24",       "3in24",       "User Pattern", "User Pattern",
    "Live Traffic", "Live Traffic", "55 Octet",    "55 Octet",    "DALY",         "DALY",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",  "PRBS 2E9-1",  "PRBS 2E7-1",   "PRBS 2E7-1",
    "PRBS 2E6-1",   "PRBS 2E6-1",   "[variable]",  "[variable]"};
// The order differs from kDs1RateErrorTypes: "CRC-6" is item 1 here and item 3 there, and "BPV" is
// item 4 here and item 1 there. "Bit Error" and "Framing Bit" happen to share their ids, 0 and 2,
// which can hide a mix-up of the two tables.
constexpr const char* kDs1ErrorTypes[] = {
    "Bit Error", "Bit Error", "CRC-6", "CRC-6 ", "Framing Bit",      "Framing Bit",
    "OOF",       "OOF",       "BPV",   "BPV",    "Bit Error + BPV ", "Bit Error + BPV"};
// A shorter list than kDs1ErrorTypes, without "OOF" and the combined bit and BPV error. An id must
// be translated, not copied, when moving between the two.
constexpr const char* kDs1RateErrorTypes[] = {"Bit Error",   "Bit Error",   "BPV",   "BPV",
                                              "Framing Bit", "Framing Bit", "CRC-6", "CRC-6"};
// AIS is item 0 and RAI, also called the yellow alarm, is item 1.
constexpr const char* kDs1Alarms[] = {"AIS", "AIS", "RAI (Yellow)", "RAI (Yellow)"};
constexpr const char* kFractionalDs1Names[] = {"Fractional 1.5M", "Fractional 1.5M",
                                               "Fractional T1", "Fractional T1"};
// Item n reads 1x10E-(n+2): item 0 is 1x10E-2 and item 7 is 1x10E-9. The texts have to stay in
// unbroken order for that relation to hold.
constexpr const char* kDs1ErrorRatesScript[] = {
    "1x10E-2", "1x10E-2", "1x10E-3", "1x10E-3", "1x10E-4", "1x10E-4", "1x10E-5", "1x10E-5",
    "1x10E-6", "1x10E-6", "1x10E-7", "1x10E-7", "1x10E-8", "1x10E-8", "1x10E-9", "1x10E-9"};
// Holds the same eight rates in the same order as kDs1ErrorRatesScript. The arrays are
// independent, so a rate added to one must be added to the other if their ids are to go on
// matching.
constexpr const char* kDs1ErrorRatesScript2[] = {
    "1x10E-2", "1x10E-2", "1x10E-3", "1x10E-3", "1x10E-4", "1x10E-4", "1x10E-5", "1x10E-5",
    "1x10E-6", "1x10E-6", "1x10E-7", "1x10E-7", "1x10E-8", "1x10E-8", "1x10E-9", "1x10E-9"};
// "CI to Network" comes first here, while kDs0SignalingDirections starts with "Network to CI".
// Direction 0 thus means opposite things in the two tables.
constexpr const char* kFdlDirections[] = {"CI to Network", "CI to Network", "Network to CI",
                                          "Network to CI"};
// The rates are unevenly spaced, so the number cannot be worked out from the id: item 3 is 5 PRM/s
// and item 4 is 8 PRM/s. Code that needs the rate has to map each id to its number.
constexpr const char* kPrmRates[] = {
    "1 PRM/s", "1 PRM/s", "2 PRM/s",  "2 PRM/s",  "4 PRM/s",  "4 PRM/s",  "5 PRM/s",  "5 PRM/s",
    "8 PRM/s", "8 PRM/s", "10 PRM/s", "10 PRM/s", "20 PRM/s", "20 PRM/s", "25 PRM/s", "25 PRM/s"};
// Captions are fetched by position, and unrelated ones share the array, so the order is fixed by
// whoever uses an id. The letter é in "Fréquence" is outside ASCII: its bytes depend on the
// character set the file is compiled with, and its length in bytes may exceed its length in
// letters.
constexpr const char* kFdlCaptions[] = {"PRM Setting",
                                        "PRM Setting",
                                        "PRM Message",
                                        "PRM Message",
                                        "Circuit",
                                        "Circuit",
                                        "Frequency",
                                        "Fréquence",
                                        "Bit-Oriented ESF Message",
                                        "Bit-Oriented ESF Message",
                                        "ANSI T1.403 Compliant",
                                        "ANSI T1.403 Compliant",
                                        "Continuous PRM",
                                        "PRM Continue",
                                        "Automatic PRM",
                                        "Automatic PRM",
                                        "Send",
                                        "Send",
                                        "Panel Config.",
                                        "Panel Config.",
                                        "PRM Status",
                                        " PRM Status"};
constexpr const char* kFdlBitOrientedMessages[] = {
    "RAI                                           ",
    "RAI                                           ",
    "Reserved for customer         000001          ",
    "Reserved for customer         000001          ",
    "Stratum 1 Traceable                           ",
    "Stratum 1 Traceable                           ",
    "Reserved for customer         000011          ",
    "Reserved for customer         000011          ",
    "Synchronization Traceability Unknown          ",
    "Synchronization Traceability Unknown          ",
    "Reserved for customer         000101          ",
    "Reserved for customer         000101          ",
    "Stratum 2 Traceable                           ",
    "Stratum 2 Traceable                           ",
    "Line Loopback Activate                        ",
    "Line Loopback Activate                        ",
    "Stratum 3 Traceable                           ",
    "Stratum 3 Traceable                           ",
    "Reserved for Network Use (Loopback Activate)  ",
    "Reserved for Network Use (Loopback Activate)  ",
    "Payload Loopback Activate                     ",
    "Payload Loopback Activate                     ",
    "Reserved for network use      001011          ",
    "Reserved for network use      001011          ",
    "Protection Switch Acknowledge                 ",
    "Protection Switch Acknowledge                 ",
    "Reserved for network use      001101          ",
    "Reserved for network use      001101          ",
    "For network use (indication of NT1 power off) ",
    "For network use (indication of NT1 power off) ",
    "Reserved for network use      001111          ",
    "Reserved for network use      001111          ",
    "CI/CSU Line Loopback (NT1)                    ",
    "CI/CSU Line Loopback (NT1)                    ",
    "SONET Minimum Clock Traceable                 ",
    "SONET Minimum Clock Traceable                 ",
    "Universal Loopback (Deactivate)               ",
    "Universal Loopback (Deactivate)               ",
    "Protection Switch Release                     ",
    "Protection Switch Release                     ",
    "Stratum 4 Traceable                           ",
    "Stratum 4 Traceable                           ",
    "Loopback Retention and acknowledge            ",
    "Loopback Retention and acknowledge            ",
    "Under study for maintenance   010110          ",
    "Under study for maintenance   010110          ",
    "ISDN Line Loopback (NT2)                      ",
    "ISDN Line Loopback (NT2)                      ",
    "Do Not Use for Synchronization                ",
    "Do Not Use for Synchronization                ",
    "Payload Loopback Deactivate                   ",
    "Payload Loopback Deactivate                   ",
    "Under study for maintenance   011010          ",
    "Under study for maintenance   011010          ",
    "Reserved for customer         011011          ",
    "Reserved for customer         011011          ",
    "Line Loopback Deactivate                      ",
    "Line Loopback Deactivate                      ",
    "Reserved for network use      011101          ",
    "Reserved for network use      011101          ",
    "Reserved for customer         011110          ",
    "Reserved for customer         011110          ",
    "RAI-CI                                        ",
    "RAI-CI                                        ",
    "Reserved for Network Synchronization          ",
    "Reserved for Network Synchronization          ",
    "Protection Switch Line 1                      ",
    "Protection Switch Line 1                      ",
    "Protection Switch Line 2                      ",
    "Protection Switch Line 2                      ",
    "Protection Switch Line 3                      ",
    "Protection Switch Line 3                      ",
    "Protection Switch Line 4                      ",
    "Protection Switch Line 4                      ",
    "Protection Switch Line 5                      ",
    "Protection Switch Line 5                      ",
    "Protection Switch Line 6                      ",
    "Protection Switch Line 6                      ",
    "Protection Switch Line 7                      ",
    "Protection Switch Line 7                      ",
    "Protection Switch Line 8                      ",
    "Protection Switch Line 8                      ",
    "Protection Switch Line 9                      ",
    "Protection Switch Line 9                      ",
    "Protection Switch Line 10                     ",
    "Protection Switch Line 10                     ",
    "Protection Switch Line 11                     ",
    "Protection Switch Line 11                     ",
    "Protection Switch Line 12                     ",
    "Protection Switch Line 12                     ",
    "Protection Switch Line 13                     ",
    "Protection Switch Line 13                     ",
    "Protection Switch Line 14                     ",
    "Protection Switch Line 14                     ",
    "Protection Switch Line 15                     ",
    "Protection Switch Line 15                     ",
    "Protection Switch Line 16                     ",
    "Protection Switch Line 16                     ",
    "Protection Switch Line 17                     ",
    "Protection Switch Line 17                     ",
    "Protection Switch Line 18                     ",
    "Protection Switch Line 18                     ",
    "Protection Switch Line 19                     ",
    "Protection Switch Line 19                     ",
    "Protection Switch Line 20                     ",
    "Protection Switch Line 20                     ",
    "Protection Switch Line 21                     ",
    "Protection Switch Line 21                     ",
    "Protection Switch Line 22                     ",
    "Protection Switch Line 22                     ",
    "Protection Switch Line 23                     ",
    "Protection Switch Line 23                     ",
    "Protection Switch Line 24                     ",
    "Protection Switch Line 24                     ",
    "Protection Switch Line 25                     ",
    "Protection Switch Line 25                     ",
    "Protection Switch Line 26                     ",
    "Protection Switch Line 26                     ",
    "Protection Switch Line 27                     ",
    "Protection Switch Line 27                     ",
    "Transmit Node Clock (TNC)                     ",
    "Transmit Node Clock (TNC)                     ",
    "Reserved for customer         111101          ",
    "Reserved for customer         111101          ",
    "Stratum 3E Traceable                          ",
    "Stratum 3E Traceable                          "};
// Items 0 to 5 are the bits G1 to G6, which sort the number of CRC errors into ranges without
// gaps: 5 errors belong to G2, 6 to G3, 319 to G5 and 320 to G6. With no errors none of the six
// applies. These captions write "&<" and "&>" where kPrmBitReportLabels has "<=" and ">=", so they
// are not interchangeable as plain text.
constexpr const char* kPrmBitCaptions[] = {"G1: CRC Error Event = 1",
                                           "G1: CRC Error Event = 1",
                                           "G2: 1 < CRC Error Event &< 5",
                                           "G2: 1 < CRC Error Event &< 5",
                                           "G3: 5 < CRC Error Event &< 10",
                                           "G3: 5 < CRC Error Event &< 10",
                                           "G4: 10 < CRC Error Event &< 100",
                                           "G4: 10 < CRC Error Event &< 100",
                                           "G5: 100 < CRC Error Event &< 319",
                                           "G5: 100 < CRC Error Event &< 319",
                                           "G6: CRC Error Event &> 320",
                                           "G6: CRC Error Event &> 320",
                                           "SE: Severely-Errored Framing Event &> 1",
                                           "SE: Severely-Errored Framing Event &> 1",
                                           "FE: Frame Sync. Bit Error Event &> 1",
                                           "FE: Frame Sync. Bit Error Event &> 1",
                                           "LV: Line Code Violation Event &> 1",
                                           "LV: Line Code Violation Event &> 1",
                                           "SL: Controlled Slip Event &> 1",
                                           "SL: Controlled Slip Event &> 1",
                                           "LB: Payload Loopback Activated",
                                           "LB: Payload Loopback Activated",
                                           "U1: Under study for synchronization",
                                           "U1: Under study for synchronization",
                                           "U2: Under study for synchronization",
                                           "U2: Under study for synchronization",
                                           "R:  Reserved (Default value is 0)",
                                           "R:  Reserved (Default value is 0)"};
// Items 0 to 13 follow kPrmBitCaptions in the same order, so one bit id serves both tables. "Lost
// PRM" is an extra item, 14, that exists only here; using that id with the captions would run past
// their end. A bit added to one array has to go into the same place in the other.
constexpr const char* kPrmBitReportLabels[] = {"G1: CRC Error Event = 1",
                                               "G1: CRC Error Event = 1",
                                               "G2: 1 < CRC Error Event <= 5",
                                               "G2: 1 < CRC Error Event <= 5",
                                               "G3: 5 < CRC Error Event <= 10",
                                               "G3: 5 < CRC Error Event <= 10",
                                               "G4: 10 < CRC Error Event <= 100",
                                               "G4: 10 < CRC Error Event <= 100",
                                               "G5: 100 < CRC Error Event <= 319",
                                               "G5: 100 < CRC Error Event <= 319",
                                               "G6: CRC Error Event >= 320",
                                               "G6: CRC Error Event >= 320",
                                               "SE: Severely-Errored Framing Event >= 1",
                                               "SE: Severely-Errored Framing Event >= 1",
                                               "FE: Frame Sync. Bit Error Event >= 1",
                                               "FE: Frame Sync. Bit Error Event >= 1",
                                               "LV: Line Code Violation Event >= 1",
                                               "LV: Line Code Violation Event >= 1",
                                               "SL: Controlled Slip Event >= 1",
                                               "SL: Controlled Slip Event >= 1",
                                               "LB: Payload Loopback Activated",
                                               "LB: Payload Loopback Activated",
                                               "U1: Under study for synchronization",
                                               "U1: Under study for synchronization",
                                               "U2: Under study for synchronization",
                                               "U2: Under study for synchronization",
                                               "R:  Reserved (Default value is 0)",
                                               "R:  Reserved (Default value is 0)",
                                               "Lost PRM",
                                               "Lost PRM"};

// One string per item, unlike the other arrays here: there are 17, an odd number that could not be
// split into pairs. After "Time" come two groups of eight, in the order in which the bits stand in
// the two octets of a performance report. This is not the order of kPrmBitCaptions: G1 is heading
// 12 but caption 0. "R " keeps a trailing space so that each bit heading is two characters wide.
constexpr const char* kPrmDisplayHeadings[] = {
    "Time", "G3", "LV", "G4", "U1", "U2", "G5", "SL", "G6",
    "FE",   "SE", "LB", "G1", "R ", "G2", "Nm", "NI",
};

} // namespace ds1_texts

// The quoted name repeats the variable's name, here and in the tables below, so renaming a table
// means changing both. constinit requires the table to be initialised at compile time, and it is
// therefore ready before any start-up code runs.
constinit const TextTable g_strDs1RxTermination{
    "g_strDs1RxTermination", ds1_texts::kDs1RxTermination, TextLayout::Bilingual};
constinit const TextTable g_strDs1RxTerminationScript{
    "g_strDs1RxTerminationScript", ds1_texts::kDs1RxTerminationScript, TextLayout::Bilingual};
constinit const TextTable g_strDs1LoopThrough{"g_strDs1LoopThrough", ds1_texts::kDs1LoopThrough,
                                              TextLayout::Bilingual};
constinit const TextTable g_strClockSources{"g_strClockSources", ds1_texts::kClockSources,
                                            TextLayout::Bilingual};
constinit const TextTable g_strDs1Lbo{"g_strDs1Lbo", ds1_texts::kDs1Lbo, TextLayout::Bilingual};
constinit const TextTable g_strDs1PowerModes{"g_strDs1PowerModes", ds1_texts::kDs1PowerModes,
                                             TextLayout::Bilingual};
constinit const TextTable g_strDs1Framing{"g_strDs1Framing", ds1_texts::kDs1Framing,
                                          TextLayout::Bilingual};
constinit const TextTable g_strDs1LineCoding{"g_strDs1LineCoding", ds1_texts::kDs1LineCoding,
                                             TextLayout::Bilingual};
// The ids of this table are the positions in kDs1TestPatterns, 0 to 19.
constinit const TextTable g_strDs1TestPatterns{"g_strDs1TestPatterns", ds1_texts::kDs1TestPatterns,
                                               TextLayout::Bilingual};
constinit const TextTable g_strDs1ErrorTypes{"g_strDs1ErrorTypes", ds1_texts::kDs1ErrorTypes,
                                             TextLayout::Bilingual};
constinit const TextTable g_strDs1RateErrorTypes{
    "g_strDs1RateErrorTypes", ds1_texts::kDs1RateErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strDs1Alarms{"g_strDs1Alarms", ds1_texts::kDs1Alarms,
                                         TextLayout::Bilingual};
constinit const TextTable g_strFractionalDs1Names{
    "g_strFractionalDs1Names", ds1_texts::kFractionalDs1Names, TextLayout::Bilingual};
// The numbers start at 1 and the ids at 0, so id 0 reads "1" and the number is the id plus 1. The
// strings are generated at start-up, which rules out constinit; static initialisers in other
// source files must not rely on this table.
const TextTable g_strUserPatternNumbers{"g_strUserPatternNumbers",
                                        texttable::NumberRange(1, 10, TextLayout::Bilingual),
                                        TextLayout::Bilingual};
// Built like the table above and with the same offset: a count of 50 is id 49. Passing the count
// itself as the id would show the next higher number.
const TextTable g_strCountValues{"g_strCountValues",
                                 texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                 TextLayout::Bilingual};
constinit const TextTable g_strDs1ErrorRatesScript{
    "g_strDs1ErrorRatesScript", ds1_texts::kDs1ErrorRatesScript, TextLayout::Bilingual};
constinit const TextTable g_strDs1ErrorRatesScript2{
    "g_strDs1ErrorRatesScript2", ds1_texts::kDs1ErrorRatesScript2, TextLayout::Bilingual};
constinit const TextTable g_strFdlDirections{"g_strFdlDirections", ds1_texts::kFdlDirections,
                                             TextLayout::Bilingual};
constinit const TextTable g_strPrmRates{"g_strPrmRates", ds1_texts::kPrmRates,
                                        TextLayout::Bilingual};
constinit const TextTable g_strFdlCaptions{"g_strFdlCaptions", ds1_texts::kFdlCaptions,
                                           TextLayout::Bilingual};
// A six-bit message code can be used as the id directly, provided it is below 63.
constinit const TextTable g_strFdlBitOrientedMessages{
    "g_strFdlBitOrientedMessages", ds1_texts::kFdlBitOrientedMessages, TextLayout::Bilingual};
// Takes the "&<" and "&>" forms; the table after it has the plain comparison signs and the extra
// "Lost PRM" item.
constinit const TextTable g_strPrmBitCaptions{"g_strPrmBitCaptions", ds1_texts::kPrmBitCaptions,
                                              TextLayout::Bilingual};
constinit const TextTable g_strPrmBitReportLabels{
    "g_strPrmBitReportLabels", ds1_texts::kPrmBitReportLabels, TextLayout::Bilingual};
// The only table here with the MonoLingual layout. It has to agree with the array, because the
// layout decides how many strings make up an item; read as pairs, "Time" and "G3" would become two
// languages of one heading.
constinit const TextTable g_strPrmDisplayHeadings{
    "g_strPrmDisplayHeadings", ds1_texts::kPrmDisplayHeadings, TextLayout::MonoLingual};
