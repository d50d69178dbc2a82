/*
 * Supplies the captions of page buttons as numbered sets of six and shortens a caption to the half
 * that is offered. PageButtonSet turns a set number into its table; a caption read from that table
 * by position can go through PageButtonCaption, which cuts it at its slash when only one half page
 * is available. The slash is therefore data, not decoration: the part before it belongs to the
 * upper half, the part after it to the lower. Several set numbers share one array of strings, so
 * an edit can reach more than one set. Everything here is constant, with no state between calls.
 */
#include "src/text/PageButtonTexts.h"

#include "src/text/TextBuilders.h"

namespace page_button_texts {

// Sets in one row share their captions (French equals English); each set stays its own table
// because the page pairs it with its own list of half pages.

constexpr auto kButtons1 = texttable::BothLanguages(
    {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM", "Freq."});
// Same buttons as set 1 with the levels written as bit rates: DS1 becomes 1.5M and DS0 becomes
// 64K. Position by position the two sets name the same thing, and a change to one should keep it
// that way.
constexpr auto kButtons2 = texttable::BothLanguages(
    {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM", "Freq."});
// "PM/Freq." puts on one button what sets 1 and 2 spread over two, which leaves the last place for
// "Timing Slips". With one half offered it shortens to "PM" or "Freq.", while the slashless
// "Timing Slips" becomes empty.
constexpr auto kButtons3 = texttable::BothLanguages(
    {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/Freq.", "Timing Slips"});
constexpr auto kButtons4 = texttable::BothLanguages(
    {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/Freq.", "Timing Slips"});
// "DS0 Signal." is the only caption of this set without a slash, so it is the only one that goes
// blank when a single half is offered. "PRM/PM" gives "PRM" for the upper half and "PM" for the
// lower.
constexpr auto kButtons5 = texttable::BothLanguages(
    {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "FDL TX/RX", "PRM/PM"});
constexpr auto kButtons6 = texttable::BothLanguages(
    {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "FDL TX/RX", "PRM/PM"});
// Empty strings fill the row up to six, so the same six positions exist in a set with fewer
// buttons. PageButtonCaption returns an empty text for them whichever halves are offered: with
// both it copies the empty caption, otherwise it finds no slash.
constexpr auto kButtons7 = texttable::BothLanguages({"DS1 Power", "Pulse Mask", "", "", "", ""});
constexpr auto kButtons8 = texttable::BothLanguages({"1.5M Power", "Pulse Mask", "", "", "", ""});
// "PM/SDT" names PM as the upper half and SDT as the lower. The order inside a caption matters as
// much as the order of captions: "SDT/PM" would put each word on the other half.
constexpr auto kButtons9 = texttable::BothLanguages({"DS3 TX/RX", "PM/SDT", "Freq.", "", "", ""});
constexpr auto kButtons10 = texttable::BothLanguages({"45M TX/RX", "PM/SDT", "Freq.", "", "", ""});
constexpr auto kButtons11 =
    texttable::BothLanguages({"DS3 TX/RX", "PM/SDT", "Timing Slips", "Freq.", "", ""});
constexpr auto kButtons12 =
    texttable::BothLanguages({"45M TX/RX", "PM/SDT", "Timing Slips", "", "", ""});
// "FEAC/Freq." stands where set 9 has "Freq." alone, so here the word survives when only the lower
// half is offered, while in set 9 it needs both halves.
constexpr auto kButtons13 =
    texttable::BothLanguages({"DS3 TX/RX", "PM/SDT", "FEAC/Freq.", "", "", ""});
constexpr auto kButtons14 =
    texttable::BothLanguages({"45M TX/RX", "PM/SDT", "FEAC/Freq.", "", "", ""});
constexpr auto kButtons15 =
    texttable::BothLanguages({"DS3 TX/RX", "PM/SDT", "FEAC/Freq.", "Timing Slips", "", ""});
constexpr auto kButtons16 =
    texttable::BothLanguages({"45M TX/RX", "PM/SDT", "FEAC/Freq.", "Timing Slips", "", ""});
constexpr auto kButtons17 = texttable::BothLanguages({"DS3 Power", "Pulse Mask", "", "", "", ""});
// Three signal levels take the first three buttons, highest rate first, and all six places are
// filled. Another subject would have to be merged into a caption with a slash, as "PM/Freq."
// already is.
constexpr auto kButtons18 = texttable::BothLanguages({"45M Power", "Pulse Mask", "", "", "", ""});
constexpr auto kButtons19 = texttable::BothLanguages(
    {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/Freq."});
constexpr auto kButtons20 = texttable::BothLanguages(
    {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/Freq."});
// Differs from set 19 in the last caption only: "PM/FEAC" replaces "PM/Freq.", so the upper half
// still reads "PM" and the lower reads "FEAC".
constexpr auto kButtons21 = texttable::BothLanguages(
    {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/FEAC"});
constexpr auto kButtons22 = texttable::BothLanguages(
    {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/FEAC"});
// "FDL TX/RX" takes position 4, where sets 19 and 21 have "DS0 Data/SDT", and "PRM/PM" closes the
// row. In this row "PM" is the lower half; in set 25, which ends in "PM/FEAC", it is the upper.
constexpr auto kButtons23 = texttable::BothLanguages(
    {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "FDL TX/RX", "PRM/PM"});
constexpr auto kButtons24 = texttable::BothLanguages(
    {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "FDL TX/RX", "PRM/PM"});
constexpr auto kButtons25 = texttable::BothLanguages(
    {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "FDL TX/RX", "PM/FEAC"});
constexpr auto kButtons26 = texttable::BothLanguages(
    {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "FDL TX/RX", "PM/FEAC"});
// Five tables read this array: sets 27, 33, 70, 72 and 79. A caption changed here changes in all
// of them, so a set that needs its own wording first needs its own array.
constexpr auto kButtons27 = texttable::BothLanguages(
    {"SONET TX/RX", "BER/PM", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
// Also feeds set 29. "PM/SDT" has SDT as the lower half, whereas "SDT/OH Capt." in set 35 has it
// as the upper, so with only the upper half offered the last button reads "PM" here and "SDT"
// there.
constexpr auto kButtons28 = texttable::BothLanguages(
    {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "PM/SDT"});
// Also feeds set 38. Four signal levels leave two places, taken by "OH CMD" and "TOH TX/RX";
// unlike set 31, which has one level less, the row has no room for "POH TX/RX".
constexpr auto kButtons30 = texttable::BothLanguages(
    {"SONET TX/RX", "DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX"});
// Also feeds set 41. "OH CMD" stands at position 3 here but at 4 in set 30, so the position of a
// button has to be looked up for the set in hand.
constexpr auto kButtons31 = texttable::BothLanguages(
    {"SONET TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"});
constexpr auto kButtons32 = texttable::BothLanguages({"STS-1 Power", "Pulse Mask", "", "", "", ""});
// SDH wording of set 27: "SDH" replaces "SONET" at position 0 and "SOH" replaces "TOH" at position
// 3, the rest is equal. Sets 71, 73 and 80 read this array too.
constexpr auto kButtons34 = texttable::BothLanguages(
    {"SDH TX/RX", "BER/PM", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
// Also feeds set 76. It differs from set 28 only in the last caption.
constexpr auto kButtons35 = texttable::BothLanguages(
    {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
// Also feeds set 77. SDH wording in the frame captions goes with "DS3" here and with "45M" in set
// 37, so frame wording and rate wording vary separately.
constexpr auto kButtons36 = texttable::BothLanguages(
    {"SDH TX/RX", "DS3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons37 = texttable::BothLanguages(
    {"SDH TX/RX", "45M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons39 = texttable::BothLanguages(
    {"SDH TX/RX", "DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "SOH TX/RX"});
constexpr auto kButtons40 = texttable::BothLanguages(
    {"SDH TX/RX", "45M TX/RX", "1.5M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"});
constexpr auto kButtons42 = texttable::BothLanguages(
    {"SDH TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
constexpr auto kButtons43 = texttable::BothLanguages(
    {"SDH TX/RX", "1.5M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
// "PDH Spare" and "E0 Signal." have no slash and need both halves; the other four captions
// shorten, "PM/Freq." for example to "PM" or "Freq.".
constexpr auto kButtons44 = texttable::BothLanguages(
    {"E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PDH Spare", "PM/Freq."});
constexpr auto kButtons45 = texttable::BothLanguages(
    {"2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PDH Spare", "PM/Freq."});
constexpr auto kButtons46 = texttable::BothLanguages({"E1 Power", "Pulse Mask", "", "", "", ""});
constexpr auto kButtons47 = texttable::BothLanguages({"2M Power", "Pulse Mask", "", "", "", ""});
constexpr auto kButtons48 =
    texttable::BothLanguages({"E3 TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""});
constexpr auto kButtons49 =
    texttable::BothLanguages({"34M TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""});
// "Timing Slips" goes in before "Freq.", which moves from position 3 in set 48 to position 4 here.
// Code that picks "Freq." by number has to know which of the two sets it holds.
constexpr auto kButtons50 =
    texttable::BothLanguages({"E3 TX/RX", "PM/SDT", "PDH Spare", "Timing Slips", "Freq.", ""});
constexpr auto kButtons51 =
    texttable::BothLanguages({"34M TX/RX", "PM/SDT", "PDH Spare", "Timing Slips", "Freq.", ""});
constexpr auto kButtons52 = texttable::BothLanguages({"E3 Power", "Pulse Mask", "", "", "", ""});
constexpr auto kButtons53 = texttable::BothLanguages({"34M Power", "Pulse Mask", "", "", "", ""});
// "Spare/PM" shortens to "Spare" for the upper half; sets 89 and 90 write "PM/Spare", where the
// upper half gives "PM". The two spellings are not interchangeable.
constexpr auto kButtons54 = texttable::BothLanguages(
    {"E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "Spare/PM"});
constexpr auto kButtons55 = texttable::BothLanguages(
    {"34M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "Spare/PM"});
// The top level is DS3 while the two below it are E1 and E0; the row otherwise has the shape of
// set 19, with the same last caption.
constexpr auto kButtons56 = texttable::BothLanguages(
    {"DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PM/Freq."});
constexpr auto kButtons57 = texttable::BothLanguages(
    {"45M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/Freq."});
constexpr auto kButtons58 = texttable::BothLanguages(
    {"DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PM/FEAC"});
constexpr auto kButtons59 = texttable::BothLanguages(
    {"45M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/FEAC"});
constexpr auto kButtons60 = texttable::BothLanguages(
    {"SDH TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "PM/SDT"});
constexpr auto kButtons61 = texttable::BothLanguages(
    {"SDH TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "PM/SDT"});
constexpr auto kButtons62 = texttable::BothLanguages(
    {"SDH TX/RX", "DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX"});
constexpr auto kButtons63 = texttable::BothLanguages(
    {"SDH TX/RX", "45M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"});
constexpr auto kButtons64 = texttable::BothLanguages(
    {"SONET TX/RX", "DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX"});
constexpr auto kButtons65 = texttable::BothLanguages(
    {"SDH TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX"});
constexpr auto kButtons66 = texttable::BothLanguages(
    {"SDH TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"});
// One level fewer than in set 65 makes room for "POH TX/RX" at position 5 and moves "OH CMD" from
// position 4 to 3.
constexpr auto kButtons67 = texttable::BothLanguages(
    {"SDH TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
constexpr auto kButtons68 = texttable::BothLanguages(
    {"SDH TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
constexpr auto kButtons69 = texttable::BothLanguages(
    {"SONET TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"});
constexpr auto kButtons74 = texttable::BothLanguages(
    {"SDH TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons75 = texttable::BothLanguages(
    {"SDH TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons81 =
    texttable::BothLanguages({"E4 TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""});
constexpr auto kButtons82 =
    texttable::BothLanguages({"140M TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""});
// Also feeds set 86, as the next two arrays feed sets 87 and 88. The three rows agree at positions
// 2, 4 and 5 and differ only in frame and rate wording.
constexpr auto kButtons83 = texttable::BothLanguages(
    {"SONET TX/RX", "E4 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons84 = texttable::BothLanguages(
    {"SDH TX/RX", "E4 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
constexpr auto kButtons85 = texttable::BothLanguages(
    {"SDH TX/RX", "140M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."});
// Set 81 spends three buttons on PM, SDT, PDH Spare and Freq.; with a second signal level in the
// row, the same four subjects are packed into two slashed captions. "Freq." is now a lower half
// and no longer needs both halves to be shown.
constexpr auto kButtons89 =
    texttable::BothLanguages({"E4 TX/RX", "E3 TX/RX", "PM/Spare", "SDT/Freq.", "", ""});
constexpr auto kButtons90 =
    texttable::BothLanguages({"140M TX/RX", "34M TX/RX", "PM/Spare", "SDT/Freq.", "", ""});
// The six places go to three signal levels and three overhead buttons, so neither PM nor SDT has a
// button in sets 91 to 93.
constexpr auto kButtons91 = texttable::BothLanguages(
    {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"});
constexpr auto kButtons92 = texttable::BothLanguages(
    {"SDH TX/RX", "E4 TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
constexpr auto kButtons93 = texttable::BothLanguages(
    {"SDH TX/RX", "140M TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"});
// "E0 Data/PM" pairs the data half with PM, where set 54 pairs it with SDT in "E0 Data/SDT"; the
// lower half alone reads "PM" here.
constexpr auto kButtons94 = texttable::BothLanguages(
    {"E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/PM"});
constexpr auto kButtons95 = texttable::BothLanguages(
    {"140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/PM"});
// Five signal levels leave one place, taken by "OH CMD". It has no slash, so it is the one caption
// of the row that goes blank when a single half is offered.
constexpr auto kButtons96 = texttable::BothLanguages(
    {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD"});
constexpr auto kButtons97 = texttable::BothLanguages(
    {"SDH TX/RX", "E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD"});
constexpr auto kButtons98 = texttable::BothLanguages(
    {"SDH TX/RX", "140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD"});
constexpr auto kButtons99 = texttable::BothLanguages({"STM-0 Power", "Pulse Mask", "", "", "", ""});

} // namespace page_button_texts

// The string in each table repeats the variable's name, which has to be kept in step when a table
// is copied. Under the Bilingual layout an item is a pair of strings, so the six captions of a set
// are items 0 to 5.
constinit const TextTable g_astrPageButtons1{
    "g_astrPageButtons1", page_button_texts::kButtons1.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons2{
    "g_astrPageButtons2", page_button_texts::kButtons2.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons3{
    "g_astrPageButtons3", page_button_texts::kButtons3.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons4{
    "g_astrPageButtons4", page_button_texts::kButtons4.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons5{
    "g_astrPageButtons5", page_button_texts::kButtons5.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons6{
    "g_astrPageButtons6", page_button_texts::kButtons6.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons7{
    "g_astrPageButtons7", page_button_texts::kButtons7.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons8{
    "g_astrPageButtons8", page_button_texts::kButtons8.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons9{
    "g_astrPageButtons9", page_button_texts::kButtons9.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons10{
    "g_astrPageButtons10", page_button_texts::kButtons10.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons11{
    "g_astrPageButtons11", page_button_texts::kButtons11.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons12{
    "g_astrPageButtons12", page_button_texts::kButtons12.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons13{
    "g_astrPageButtons13", page_button_texts::kButtons13.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons14{
    "g_astrPageButtons14", page_button_texts::kButtons14.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons15{
    "g_astrPageButtons15", page_button_texts::kButtons15.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons16{
    "g_astrPageButtons16", page_button_texts::kButtons16.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons17{
    "g_astrPageButtons17", page_button_texts::kButtons17.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons18{
    "g_astrPageButtons18", page_button_texts::kButtons18.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons19{
    "g_astrPageButtons19", page_button_texts::kButtons19.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons20{
    "g_astrPageButtons20", page_button_texts::kButtons20.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons21{
    "g_astrPageButtons21", page_button_texts::kButtons21.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons22{
    "g_astrPageButtons22", page_button_texts::kButtons22.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons23{
    "g_astrPageButtons23", page_button_texts::kButtons23.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons24{
    "g_astrPageButtons24", page_button_texts::kButtons24.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons25{
    "g_astrPageButtons25", page_button_texts::kButtons25.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons26{
    "g_astrPageButtons26", page_button_texts::kButtons26.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons27{
    "g_astrPageButtons27", page_button_texts::kButtons27.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons28{
    "g_astrPageButtons28", page_button_texts::kButtons28.entries, TextLayout::Bilingual};
// Takes its strings from kButtons28 but remains a table of its own, with its own name and address,
// so the two sets can still be told apart by pointer.
constinit const TextTable g_astrPageButtons29{
    "g_astrPageButtons29", page_button_texts::kButtons28.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons30{
    "g_astrPageButtons30", page_button_texts::kButtons30.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons31{
    "g_astrPageButtons31", page_button_texts::kButtons31.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons32{
    "g_astrPageButtons32", page_button_texts::kButtons32.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons33{
    "g_astrPageButtons33", page_button_texts::kButtons27.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons34{
    "g_astrPageButtons34", page_button_texts::kButtons34.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons35{
    "g_astrPageButtons35", page_button_texts::kButtons35.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons36{
    "g_astrPageButtons36", page_button_texts::kButtons36.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons37{
    "g_astrPageButtons37", page_button_texts::kButtons37.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons38{
    "g_astrPageButtons38", page_button_texts::kButtons30.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons39{
    "g_astrPageButtons39", page_button_texts::kButtons39.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons40{
    "g_astrPageButtons40", page_button_texts::kButtons40.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons41{
    "g_astrPageButtons41", page_button_texts::kButtons31.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons42{
    "g_astrPageButtons42", page_button_texts::kButtons42.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons43{
    "g_astrPageButtons43", page_button_texts::kButtons43.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons44{
    "g_astrPageButtons44", page_button_texts::kButtons44.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons45{
    "g_astrPageButtons45", page_button_texts::kButtons45.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons46{
    "g_astrPageButtons46", page_button_texts::kButtons46.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons47{
    "g_astrPageButtons47", page_button_texts::kButtons47.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons48{
    "g_astrPageButtons48", page_button_texts::kButtons48.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons49{
    "g_astrPageButtons49", page_button_texts::kButtons49.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons50{
    "g_astrPageButtons50", page_button_texts::kButtons50.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons51{
    "g_astrPageButtons51", page_button_texts::kButtons51.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons52{
    "g_astrPageButtons52", page_button_texts::kButtons52.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons53{
    "g_astrPageButtons53", page_button_texts::kButtons53.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons54{
    "g_astrPageButtons54", page_button_texts::kButtons54.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons55{
    "g_astrPageButtons55", page_button_texts::kButtons55.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons56{
    "g_astrPageButtons56", page_button_texts::kButtons56.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons57{
    "g_astrPageButtons57", page_button_texts::kButtons57.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons58{
    "g_astrPageButtons58", page_button_texts::kButtons58.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons59{
    "g_astrPageButtons59", page_button_texts::kButtons59.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons60{
    "g_astrPageButtons60", page_button_texts::kButtons60.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons61{
    "g_astrPageButtons61", page_button_texts::kButtons61.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons62{
    "g_astrPageButtons62", page_button_texts::kButtons62.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons63{
    "g_astrPageButtons63", page_button_texts::kButtons63.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons64{
    "g_astrPageButtons64", page_button_texts::kButtons64.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons65{
    "g_astrPageButtons65", page_button_texts::kButtons65.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons66{
    "g_astrPageButtons66", page_button_texts::kButtons66.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons67{
    "g_astrPageButtons67", page_button_texts::kButtons67.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons68{
    "g_astrPageButtons68", page_button_texts::kButtons68.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons69{
    "g_astrPageButtons69", page_button_texts::kButtons69.entries, TextLayout::Bilingual};
// Sets 70 to 73 alternate between kButtons27 (SONET wording) and kButtons34 (SDH wording); the
// number in the table's name does not lead to the array.
constinit const TextTable g_astrPageButtons70{
    "g_astrPageButtons70", page_button_texts::kButtons27.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons71{
    "g_astrPageButtons71", page_button_texts::kButtons34.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons72{
    "g_astrPageButtons72", page_button_texts::kButtons27.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons73{
    "g_astrPageButtons73", page_button_texts::kButtons34.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons74{
    "g_astrPageButtons74", page_button_texts::kButtons74.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons75{
    "g_astrPageButtons75", page_button_texts::kButtons75.entries, TextLayout::Bilingual};
// Sets 76 to 80 read the arrays of sets 35, 36, 37, 27 and 34 in that order, so a search for
// kButtons76 finds nothing.
constinit const TextTable g_astrPageButtons76{
    "g_astrPageButtons76", page_button_texts::kButtons35.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons77{
    "g_astrPageButtons77", page_button_texts::kButtons36.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons78{
    "g_astrPageButtons78", page_button_texts::kButtons37.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons79{
    "g_astrPageButtons79", page_button_texts::kButtons27.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons80{
    "g_astrPageButtons80", page_button_texts::kButtons34.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons81{
    "g_astrPageButtons81", page_button_texts::kButtons81.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons82{
    "g_astrPageButtons82", page_button_texts::kButtons82.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons83{
    "g_astrPageButtons83", page_button_texts::kButtons83.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons84{
    "g_astrPageButtons84", page_button_texts::kButtons84.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons85{
    "g_astrPageButtons85", page_button_texts::kButtons85.entries, TextLayout::Bilingual};
// Sets 86 to 88 repeat 83 to 85: subtract 3 from the number to find the array.
constinit const TextTable g_astrPageButtons86{
    "g_astrPageButtons86", page_button_texts::kButtons83.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons87{
    "g_astrPageButtons87", page_button_texts::kButtons84.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons88{
    "g_astrPageButtons88", page_button_texts::kButtons85.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons89{
    "g_astrPageButtons89", page_button_texts::kButtons89.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons90{
    "g_astrPageButtons90", page_button_texts::kButtons90.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons91{
    "g_astrPageButtons91", page_button_texts::kButtons91.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons92{
    "g_astrPageButtons92", page_button_texts::kButtons92.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons93{
    "g_astrPageButtons93", page_button_texts::kButtons93.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons94{
    "g_astrPageButtons94", page_button_texts::kButtons94.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons95{
    "g_astrPageButtons95", page_button_texts::kButtons95.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons96{
    "g_astrPageButtons96", page_button_texts::kButtons96.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons97{
    "g_astrPageButtons97", page_button_texts::kButtons97.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons98{
    "g_astrPageButtons98", page_button_texts::kButtons98.entries, TextLayout::Bilingual};
constinit const TextTable g_astrPageButtons99{
    "g_astrPageButtons99", page_button_texts::kButtons99.entries, TextLayout::Bilingual};

namespace page_button_texts {

// Position n - 1 holds set n, and PageButtonSet relies on that order alone; a swapped pair would
// show wrong captions without any error. The extent is fixed by kPageButtonSetCount: a longer list
// does not compile, a shorter one leaves null pointers at the end. Shared arrays do not matter
// here, as each entry points to a different table.
constexpr const TextTable* kSets[kPageButtonSetCount] = {
    &g_astrPageButtons1,  &g_astrPageButtons2,  &g_astrPageButtons3,  &g_astrPageButtons4,
    &g_astrPageButtons5,  &g_astrPageButtons6,  &g_astrPageButtons7,  &g_astrPageButtons8,
    &g_astrPageButtons9,  &g_astrPageButtons10, &g_astrPageButtons11, &g_astrPageButtons12,
    &g_astrPageButtons13, &g_astrPageButtons14, &g_astrPageButtons15, &g_astrPageButtons16,
    &g_astrPageButtons17, &g_astrPageButtons18, &g_astrPageButtons19, &g_astrPageButtons20,
    &g_astrPageButtons21, &g_astrPageButtons22, &g_astrPageButtons23, &g_astrPageButtons24,
    &g_astrPageButtons25, &g_astrPageButtons26, &g_astrPageButtons27, &g_astrPageButtons28,
    &g_astrPageButtons29, &g_astrPageButtons30, &g_astrPageButtons31, &g_astrPageButtons32,
    &g_astrPageButtons33, &g_astrPageButtons34, &g_astrPageButtons35, &g_astrPageButtons36,
    &g_astrPageButtons37, &g_astrPageButtons38, &g_astrPageButtons39, &g_astrPageButtons40,
    &g_astrPageButtons41, &g_astrPageButtons42, &g_astrPageButtons43, &g_astrPageButtons44,
    &g_astrPageButtons45, &g_astrPageButtons46, &g_astrPageButtons47, &g_astrPageButtons48,
    &g_astrPageButtons49, &g_astrPageButtons50, &g_astrPageButtons51, &g_astrPageButtons52,
    &g_astrPageButtons53, &g_astrPageButtons54, &g_astrPageButtons55, &g_astrPageButtons56,
    &g_astrPageButtons57, &g_astrPageButtons58, &g_astrPageButtons59, &g_astrPageButtons60,
    &g_astrPageButtons61, &g_astrPageButtons62, &g_astrPageButtons63, &g_astrPageButtons64,
    &g_astrPageButtons65, &g_astrPageButtons66, &g_astrPageButtons67, &g_astrPageButtons68,
    &g_astrPageButtons69, &g_astrPageButtons70, &g_astrPageButtons71, &g_astrPageButtons72,
    &g_astrPageButtons73, &g_astrPageButtons74, &g_astrPageButtons75, &g_astrPageButtons76,
    &g_astrPageButtons77, &g_astrPageButtons78, &g_astrPageButtons79, &g_astrPageButtons80,
    &g_astrPageButtons81, &g_astrPageButtons82, &g_astrPageButtons83, &g_astrPageButtons84,
    &g_astrPageButtons85, &g_astrPageButtons86, &g_astrPageButtons87, &g_astrPageButtons88,
    &g_astrPageButtons89, &g_astrPageButtons90, &g_astrPageButtons91, &g_astrPageButtons92,
    &g_astrPageButtons93, &g_astrPageButtons94, &g_astrPageButtons95, &g_astrPageButtons96,
    &g_astrPageButtons97, &g_astrPageButtons98, &g_astrPageButtons99,
};

} // namespace page_button_texts

// Set numbers count from 1, so number 1 reads kSets[0] and 99 reads kSets[98]. The tables are
// static, so the pointer stays valid for the whole run and must not be deleted.
const TextTable* PageButtonSet(int number) {
    // Has to run before the subtraction below, because number 0 would otherwise read index -1.
    // Callers need to test the result for null.
    if (number < 1 || number > kPageButtonSetCount) {
        return nullptr;
    }
    return page_button_texts::kSets[number - 1];
}

// Gives the text for a button whose upper or lower half page may be missing. "SDT/OH Capt." gives
// all of it with both halves, "SDT" with the upper, "OH Capt." with the lower and an empty string
// with neither. The result owns its characters, so it does not depend on the view passed in.
std::string PageButtonCaption(std::string_view caption, bool upperOffered, bool lowerOffered) {
    // Comes first so that captions without a slash, such as "Pulse Mask", are returned when both
    // halves exist; the slash test below would drop them.
    if (upperOffered && lowerOffered) {
        return std::string(caption);
    }
    // Only the first slash counts; a second one would stay in the lower half's text.
    const std::size_t slash = caption.find('/');
    // A caption without a slash names no half, so it is not shown for one half alone: "Freq." with
    // only the upper half gives an empty string.
    if (slash == std::string_view::npos || (!upperOffered && !lowerOffered)) {
        return {};
    }
    // Exactly one flag is true by now, so a false upperOffered means the lower half. slash + 1 is
    // at most the length of the view, so a caption ending in a slash gives an empty text rather
    // than an exception.
    return std::string(upperOffered ? caption.substr(0, slash) : caption.substr(slash + 1));
}
