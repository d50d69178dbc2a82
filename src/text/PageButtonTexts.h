#pragma once
// Captions of the telecom page's six page buttons, one set per kind of test. Item i is the caption
// of page button i + 1; a caption names the button's upper and lower half page, separated by the
// first "/". Each set has an SDH-worded twin; the page chooses the twin by the naming mode.

#include "src/text/TextTable.h"

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kPageButtonCount = 6;
inline constexpr int kPageButtonSetCount = 99;

extern const TextTable g_astrPageButtons1;
extern const TextTable g_astrPageButtons2;
extern const TextTable g_astrPageButtons3;
extern const TextTable g_astrPageButtons4;
extern const TextTable g_astrPageButtons5;
extern const TextTable g_astrPageButtons6;
extern const TextTable g_astrPageButtons7;
extern const TextTable g_astrPageButtons8;
extern const TextTable g_astrPageButtons9;
extern const TextTable g_astrPageButtons10;
extern const TextTable g_astrPageButtons11;
extern const TextTable g_astrPageButtons12;
extern const TextTable g_astrPageButtons13;
extern const TextTable g_astrPageButtons14;
extern const TextTable g_astrPageButtons15;
extern const TextTable g_astrPageButtons16;
extern const TextTable g_astrPageButtons17;
extern const TextTable g_astrPageButtons18;
extern const TextTable g_astrPageButtons19;
extern const TextTable g_astrPageButtons20;
extern const TextTable g_astrPageButtons21;
extern const TextTable g_astrPageButtons22;
extern const TextTable g_astrPageButtons23;
extern const TextTable g_astrPageButtons24;
extern const TextTable g_astrPageButtons25;
extern const TextTable g_astrPageButtons26;
extern const TextTable g_astrPageButtons27;
extern const TextTable g_astrPageButtons28;
extern const TextTable g_astrPageButtons29;
extern const TextTable g_astrPageButtons30;
extern const TextTable g_astrPageButtons31;
extern const TextTable g_astrPageButtons32;
extern const TextTable g_astrPageButtons33;
extern const TextTable g_astrPageButtons34;
extern const TextTable g_astrPageButtons35;
extern const TextTable g_astrPageButtons36;
extern const TextTable g_astrPageButtons37;
extern const TextTable g_astrPageButtons38;
extern const TextTable g_astrPageButtons39;
extern const TextTable g_astrPageButtons40;
extern const TextTable g_astrPageButtons41;
extern const TextTable g_astrPageButtons42;
extern const TextTable g_astrPageButtons43;
extern const TextTable g_astrPageButtons44;
extern const TextTable g_astrPageButtons45;
extern const TextTable g_astrPageButtons46;
extern const TextTable g_astrPageButtons47;
extern const TextTable g_astrPageButtons48;
extern const TextTable g_astrPageButtons49;
extern const TextTable g_astrPageButtons50;
extern const TextTable g_astrPageButtons51;
extern const TextTable g_astrPageButtons52;
extern const TextTable g_astrPageButtons53;
extern const TextTable g_astrPageButtons54;
extern const TextTable g_astrPageButtons55;
extern const TextTable g_astrPageButtons56;
extern const TextTable g_astrPageButtons57;
extern const TextTable g_astrPageButtons58;
extern const TextTable g_astrPageButtons59;
extern const TextTable g_astrPageButtons60;
extern const TextTable g_astrPageButtons61;
extern const TextTable g_astrPageButtons62;
extern const TextTable g_astrPageButtons63;
extern const TextTable g_astrPageButtons64;
extern const TextTable g_astrPageButtons65;
extern const TextTable g_astrPageButtons66;
extern const TextTable g_astrPageButtons67;
extern const TextTable g_astrPageButtons68;
extern const TextTable g_astrPageButtons69;
extern const TextTable g_astrPageButtons70;
extern const TextTable g_astrPageButtons71;
extern const TextTable g_astrPageButtons72;
extern const TextTable g_astrPageButtons73;
extern const TextTable g_astrPageButtons74;
extern const TextTable g_astrPageButtons75;
extern const TextTable g_astrPageButtons76;
extern const TextTable g_astrPageButtons77;
extern const TextTable g_astrPageButtons78;
extern const TextTable g_astrPageButtons79;
extern const TextTable g_astrPageButtons80;
extern const TextTable g_astrPageButtons81;
extern const TextTable g_astrPageButtons82;
extern const TextTable g_astrPageButtons83;
extern const TextTable g_astrPageButtons84;
extern const TextTable g_astrPageButtons85;
extern const TextTable g_astrPageButtons86;
extern const TextTable g_astrPageButtons87;
extern const TextTable g_astrPageButtons88;
extern const TextTable g_astrPageButtons89;
extern const TextTable g_astrPageButtons90;
extern const TextTable g_astrPageButtons91;
extern const TextTable g_astrPageButtons92;
extern const TextTable g_astrPageButtons93;
extern const TextTable g_astrPageButtons94;
extern const TextTable g_astrPageButtons95;
extern const TextTable g_astrPageButtons96;
extern const TextTable g_astrPageButtons97;
extern const TextTable g_astrPageButtons98;
extern const TextTable g_astrPageButtons99;

// Set `number` (1 to 99), or nullptr outside that range.
const TextTable* PageButtonSet(int number);

// The caption a page button shows when the page can or cannot offer its upper and lower half
// page: without the upper half page only the part after the first "/", without the lower only the
// part before it; a caption without "/" shows nothing unless both are offered.
std::string PageButtonCaption(std::string_view caption, bool upperOffered, bool lowerOffered);
