/*
 * Defines the DS3 text tables and the functions that read code values and script words back out of
 * them. Fixed texts are compile-time arrays wrapped in constinit tables, while number ranges, rate
 * lists and renamed twins are built at run time with the texttable helpers. The FEAC code table is
 * the base for the others: its SDH and DS3-only twins are derived from it, and a code's value is
 * parsed from the six binary digits in its text. Because the functions search and parse these
 * texts, rewording a caption can change code values, the order of the code list or recorded script
 * names.
 */
#include "src/text/Ds3Texts.h"

#include "src/text/ScriptKeywordTexts.h"
#include "src/text/TextBuilders.h"

#include <algorithm>
#include <cctype>

namespace ds3_texts {

// In the paired arrays of this file two neighbouring entries make one item, one entry per
// language, so item n sits at entries 2n and 2n + 1. Here item 1 is entries 2 and 3, "DSX-MON".
// Adding or dropping a single entry would shift all later items by half a pair.
constexpr const char* kDs3RxTermination[] = {"Term", "Term", "DSX-MON", "DSX-MON"};
constexpr const char* kDs3Framing[] = {"Unframed", "Unframed",     "M13",
                                       "M13",      "C-Bit Parity", "C-Bit Parity"};
// The position is the setting's code: "User Pattern" is item 10, "Live Traffic" item 11 and
// "[variable]" item 12. A pattern inserted in the middle would renumber the ones after it.
constexpr const char* kDs3TestPatterns[] = {
    "PRBS 2E23-1", "PRBS 2E23-1", "PRBS 2E20-1",  "PRBS 2E20-1",  "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",        "1100",        "1010",         "1010",         "1111",         "1111",
    "0000",        "0000",        "1in8",         "1in8",         "1in16",        "1in16",
    "3in24",       "3in24",       "User Pattern", "User Pattern", "Live Traffic", "Live Traffic",
    "[variable]",  "[variable]"};
constexpr const char* kDs3Lbo[] = {"HIGH", "HIGH", "DSX", "DSX", "LOW", "LOW"};
// Runs in step with kDs3AlarmsSdh: item 2 is the idle signal in both, as "DS3 Idle" here and "45M
// Idle" there. An item added to one array has to be added to the other at the same place.
constexpr const char* kDs3Alarms[] = {"AIS", "AIS", "RAI", "RAI", "DS3 Idle", "DS3 Idle"};
constexpr const char* kDs3AlarmsSdh[] = {"AIS", "AIS", "RAI", "RAI", "45M Idle", "45M Idle"};
constexpr const char* kDs3PowerModes[] = {"DSX3", "DSX3", "DSX3-MON", "DSX3-MON"};
// Within each naming the order is deactivate DS1, activate DS1, deactivate DS3, activate DS3, so
// adding 4 to an item gives the same command in SDH naming: item 1 is "Activate DS1", item 5
// "Activate 1.5M". The script functions below recognise commands by the words in such captions, so
// "Deactivate", "DS1" and "1.5M" carry meaning and are not free wording.
constexpr const char* kDs3FeacLoopbackCommands[] = {
    "Deactivate DS1",  "Deactivate DS1",  "Activate DS1",  "Activate DS1",
    "Deactivate DS3",  "Deactivate DS3",  "Activate DS3",  "Activate DS3",
    "Deactivate 1.5M", "Deactivate 1.5M", "Activate 1.5M", "Activate 1.5M",
    "Deactivate 45M",  "Deactivate 45M",  "Activate 45M",  "Activate 45M"};
// Items 0 to 8 keep their place on every kind of path, items 9 to 12 name DS1 conditions, and
// items 13 to 31 are the user-defined codes in rising order. Ds3OnlyCodes and Ds3FeacCodeIdList
// rely on the boundary at item 9. Each text must end in its six binary digits in parentheses,
// since Ds3FeacCodeBits reads the value from there.
constexpr const char* kDs3FeacCodes[] = {"DS3 Equipment Failure SA (011001)",
                                         "DS3 Equipement Failure SA (011001)",
                                         "DS3 Loss of Signal (001110)",
                                         "DS3 Loss of Signal (001110)",
                                         "DS3 Out-of-Frame (000000)",
                                         "DS3 Out-of-Frame (000000)",
                                         "DS3 AIS Received (010110)",
                                         "DS3 AIS Received (010110)",
                                         "DS3 Idle Signal Received (011010)",
                                         "DS3 Idle Signal Received (011010)",
                                         "DS3 Equipment Failure NSA (001111)",
                                         "DS3 Equipement Failure NSA (001111)",
                                         "DS3 NUI Loop Up (001001)",
                                         "DS3 NUI Loop Up (001001)",
                                         "DS3 NUI Loop Down (010010)",
                                         "DS3 NUI Loop Down (010010)",
                                         "Common Equipment Failure NSA (011101)",
                                         "Common Equipement Failure NSA (011101)",
                                         "Multiple DS1 LOS (010101)",
                                         "Multiple DS1 LOS (010101)",
                                         "DS1 Equipment Failure SA (000101)",
                                         "DS1 Equipement Failure SA (000101)",
                                         "Single DS1 LOS (011110)",
                                         "Single DS1 LOS (011110)",
                                         "DS1 Equipment Failure NSA (000011)",
                                         "DS1 Equipement Failure NSA (000011)",
                                         "User Defined (000001)",
                                         "User Defined (000001)",
                                         "User Defined (000010)",
                                         "User Defined (000010)",
                                         "User Defined (000100)",
                                         "User Defined (000100)",
                                         "User Defined (000110)",
                                         "User Defined (000110)",
                                         "User Defined (001000)",
                                         "User Defined (001000)",
                                         "User Defined (001010)",
                                         "User Defined (001010)",
                                         "User Defined (001011)",
                                         "User Defined (001011)",
                                         "User Defined (001100)",
                                         "User Defined (001100)",
                                         "User Defined (001101)",
                                         "User Defined (001101)",
                                         "User Defined (010000)",
                                         "User Defined (010000)",
                                         "User Defined (010001)",
                                         "User Defined (010001)",
                                         "User Defined (010100)",
                                         "User Defined (010100)",
                                         "User Defined (010111)",
                                         "User Defined (010111)",
                                         "User Defined (011000)",
                                         "User Defined (011000)",
                                         "User Defined (011111)",
                                         "User Defined (011111)",
                                         "User Defined (100000)",
                                         "User Defined (100000)",
                                         "User Defined (111101)",
                                         "User Defined (111101)",
                                         "User Defined (111110)",
                                         "User Defined (111110)",
                                         "User Defined (111111)",
                                         "User Defined (111111)"};
constexpr const char* kDs3FeacScriptActions[] = {"activate", "activate", "deactivate",
                                                 "deactivate"};
// Ds3FeacScriptChannelName picks these by number: item 0 is the placeholder it looks for, item 1
// the DS3 replacement, item 2 the DS1 replacement without a chosen channel, and item 3 the stem to
// which a channel is appended.
constexpr const char* kDs3FeacScriptChannelWords[] = {"dsxchannelx", "dsxchannelx", "ds3channel",
                                                      "ds3channel",  "ds1channelx", "ds1channelx",
                                                      "ds1channel",  "ds1channel"};
constexpr const char* kDs3ErrorRateTypes[] = {"Bit Error", "Bit Error", "BPV",   "BPV",   "C-Bit",
                                              "C-Bit",     "P-Bit",     "P-Bit", "F-Bit", "F-Bit"};
// The order differs from kDs3ErrorRateTypes, so an item number from one table cannot be used in
// the other: item 1 is "F-Bit" here and "BPV" there.
constexpr const char* kDs3ManualErrorTypes[] = {"Bit Error",
                                                "Bit Error",
                                                "F-Bit",
                                                "F-Bit",
                                                "C-Bit",
                                                "C-Bit",
                                                "P-Bit",
                                                "P-Bit",
                                                "BPV",
                                                "BPV",
                                                "Bit Error + BPV ",
                                                "Bit Error + BPV ",
                                                "FEBE",
                                                "FEBE"};

// The four DS1 codes (items 9 to 12) are user-defined codes on a path without DS1 channels.
std::vector<std::string> Ds3OnlyCodes() {
    // Only the wording of these items changes; the digits must stay those of the base table,
    // because Ds3FeacCodeBits reads the base table for both kinds of path. Item 9, for example,
    // goes from "Multiple DS1 LOS (010101)" to "User Defined (010101)".
    return texttable::SetItems(texttable::Copy(g_strDs3FeacCodes), TextLayout::Bilingual,
                               {{9, "User Defined (010101)"},
                                {10, "User Defined (000101)"},
                                {11, "User Defined (011110)"},
                                {12, "User Defined (000011)"}});
}

std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // std::tolower is defined only for EOF and values that fit an unsigned char, so a plain
        // char that is negative has to be converted first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The command texts are captions ("Deactivate DS1", "Activate 1.5M"): compare without regard to
// case, and take the SDH name of DS1 for a DS1 command too.
bool IsDs1Command(std::string_view commandText) {
    // Both searches run on the lowered text, so the words looked for must be lower case
    // themselves; "1.5M" in capitals would not be found.
    const std::string text = Lowered(commandText);
    return text.find(g_strScriptInterfaceWords.Text(0)) != std::string::npos ||
           text.find("1.5m") != std::string::npos;
}

} // namespace ds3_texts

// A const object at namespace scope is private to its file by default; the extern declaration in
// the included header is what makes these tables visible elsewhere. constinit makes the compiler
// reject a table that would need run-time initialisation, so these can be read by the initialisers
// of other tables.
constinit const TextTable g_strDs3RxTermination{
    "g_strDs3RxTermination", ds3_texts::kDs3RxTermination, TextLayout::Bilingual};
constinit const TextTable g_strDs3Framing{"g_strDs3Framing", ds3_texts::kDs3Framing,
                                          TextLayout::Bilingual};
constinit const TextTable g_strDs3TestPatterns{"g_strDs3TestPatterns", ds3_texts::kDs3TestPatterns,
                                               TextLayout::Bilingual};
constinit const TextTable g_strDs3Lbo{"g_strDs3Lbo", ds3_texts::kDs3Lbo, TextLayout::Bilingual};
// Without constinit, this table is filled during dynamic initialisation. Such tables are built in
// the order they stand in this file, but an initialiser in another source file cannot count on
// finding them ready.
const TextTable g_strDs3UserPatternNumbers{"g_strDs3UserPatternNumbers",
                                           texttable::NumberRange(1, 10, TextLayout::Bilingual),
                                           TextLayout::Bilingual};
// Item n is the rate with exponent n + 2. One-digit exponents get two trailing blanks and
// two-digit ones get one, which makes both "1x10E-9  " and "1x10E-10 " nine characters long. The
// split into two lists exists for that difference in padding.
const TextTable g_strDs3ErrorRatesPadded{
    "g_strDs3ErrorRatesPadded",
    texttable::Join({texttable::NumberRange(2, 9, TextLayout::Bilingual, "1x10E-%d  "),
                     texttable::Items({"1x10E-10 ", "1x10E-11 ", "1x10E-12 ", "1x10E-13 "},
                                      TextLayout::Bilingual)}),
    TextLayout::Bilingual};
const TextTable g_strDs3ErrorRates{"g_strDs3ErrorRates",
                                   texttable::NumberRange(2, 9, TextLayout::Bilingual, "1x10E-%d"),
                                   TextLayout::Bilingual};
constinit const TextTable g_strDs3Alarms{"g_strDs3Alarms", ds3_texts::kDs3Alarms,
                                         TextLayout::Bilingual};
constinit const TextTable g_strDs3AlarmsSdh{"g_strDs3AlarmsSdh", ds3_texts::kDs3AlarmsSdh,
                                            TextLayout::Bilingual};
constinit const TextTable g_strDs3PowerModes{"g_strDs3PowerModes", ds3_texts::kDs3PowerModes,
                                             TextLayout::Bilingual};
const TextTable g_strDs3FeacBurstCounts{"g_strDs3FeacBurstCounts",
                                        texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                        TextLayout::Bilingual};
constinit const TextTable g_strDs3FeacLoopbackCommands{
    "g_strDs3FeacLoopbackCommands", ds3_texts::kDs3FeacLoopbackCommands, TextLayout::Bilingual};
// "All" has to follow the 28 numbers, so that item n stays channel n + 1 and the extra choice
// lands on item 28.
const TextTable g_strDs3FeacChannels{
    "g_strDs3FeacChannels",
    texttable::Join({texttable::NumberRange(1, 28, TextLayout::Bilingual),
                     texttable::Items({"All"}, TextLayout::Bilingual)}),
    TextLayout::Bilingual};
constinit const TextTable g_strDs3FeacCodes{"g_strDs3FeacCodes", ds3_texts::kDs3FeacCodes,
                                            TextLayout::Bilingual};
// Derived by two replacements in turn, so a change to the base wording carries over by itself.
// Item 9 becomes "Multiple 1.5M LOS (010101)"; the digits in parentheses contain neither search
// word and stay as they are.
const TextTable g_strDs3FeacCodesSdh{
    "g_strDs3FeacCodesSdh",
    texttable::Replaced(texttable::Replaced(g_strDs3FeacCodes, "DS3", "45M"), "DS1", "1.5M"),
    TextLayout::Bilingual};
const TextTable g_strDs3FeacCodesDs3Only{"g_strDs3FeacCodesDs3Only", ds3_texts::Ds3OnlyCodes(),
                                         TextLayout::Bilingual};
// Must stand after g_strDs3FeacCodesDs3Only, which is itself built at run time and would still be
// empty if read earlier. Replacing "DS3" is enough, because items 9 to 12, the texts with "DS1" in
// them, have already become user-defined codes.
const TextTable g_strDs3FeacCodesDs3OnlySdh{
    "g_strDs3FeacCodesDs3OnlySdh", texttable::Replaced(g_strDs3FeacCodesDs3Only, "DS3", "45M"),
    TextLayout::Bilingual};
constinit const TextTable g_strDs3FeacScriptActions{
    "g_strDs3FeacScriptActions", ds3_texts::kDs3FeacScriptActions, TextLayout::ScriptName};
constinit const TextTable g_strDs3FeacScriptChannelWords{"g_strDs3FeacScriptChannelWords",
                                                         ds3_texts::kDs3FeacScriptChannelWords,
                                                         TextLayout::ScriptName};
constinit const TextTable g_strDs3ErrorRateTypes{
    "g_strDs3ErrorRateTypes", ds3_texts::kDs3ErrorRateTypes, TextLayout::Bilingual};
constinit const TextTable g_strDs3ManualErrorTypes{
    "g_strDs3ManualErrorTypes", ds3_texts::kDs3ManualErrorTypes, TextLayout::Bilingual};

// The four tables share one item numbering, so a stored item stays valid when the naming or the
// path changes. Item 10 reads "DS1 Equipment Failure SA (000101)", "1.5M Equipment Failure SA
// (000101)" or, without DS1 channels, "User Defined (000101)".
const TextTable& Ds3FeacCodeTable(bool sdhNaming, bool hasDs1Channels) {
    if (hasDs1Channels) {
        return NamingTwin(g_strDs3FeacCodes, g_strDs3FeacCodesSdh, sdhNaming);
    }
    return NamingTwin(g_strDs3FeacCodesDs3Only, g_strDs3FeacCodesDs3OnlySdh, sdhNaming);
}

// Reads the first-language text of the base table, so the result depends on neither the current
// language nor the naming. -1 also marks a text without six well-formed digits; it cannot be
// confused with a code, as the codes run from 0 (item 2, "000000") to 63.
int Ds3FeacCodeBits(std::size_t item) {
    if (item >= g_strDs3FeacCodes.ItemCount()) {
        return -1;
    }
    const std::string_view text = g_strDs3FeacCodes.TextIn(item, 0);
    const std::size_t open = text.rfind('(');
    // With the opening parenthesis at open, the digits fill open + 1 to open + 6 and the closing
    // one is at open + 7, so the text needs at least open + 8 characters. The length test must
    // come before the access to text[open + 7].
    if (open == std::string_view::npos || open + 8 > text.size() || text[open + 7] != ')') {
        return -1;
    }
    int code = 0;
    for (std::size_t i = open + 1; i < open + 7; ++i) {
        if (text[i] != '0' && text[i] != '1') {
            return -1;
        }
        // The leftmost digit is the most significant. For "(011001)" code goes through 0, 1, 3, 6,
        // 12 and ends at 25.
        code = code * 2 + (text[i] - '0');
    }
    return code;
}

std::vector<std::int32_t> Ds3FeacCodeIdList(bool hasDs1Channels) {
    std::vector<std::int32_t> items;
    const auto count = static_cast<std::int32_t>(g_strDs3FeacCodes.ItemCount());
    for (std::int32_t item = 0; item < count; ++item) {
        items.push_back(item);
    }
    if (!hasDs1Channels) {
        // Sorts item numbers by code value and leaves the first nine alone, so the former DS1
        // codes fall in among the user-defined ones. The sorted part starts 13, 14, 12, 15, 10,
        // for codes 1, 2, 3, 4, 5. The fixed offset requires the table to hold at least nine
        // items.
        std::stable_sort(items.begin() + 9, items.end(), [](std::int32_t a, std::int32_t b) {
            return Ds3FeacCodeBits(static_cast<std::size_t>(a)) <
                   Ds3FeacCodeBits(static_cast<std::size_t>(b));
        });
    }
    // The end mark goes in after the sort; added earlier, it would be sorted as if it were an
    // item.
    items.push_back(kTextIdListEnd);
    return items;
}

const char* Ds3FeacScriptAction(std::string_view commandText) {
    // The search is for "deactivate" because "activate" is also contained in "deactivate" and
    // would match both commands. A text with neither word, even an empty one, counts as
    // "activate".
    const bool deactivate =
        ds3_texts::Lowered(commandText).find(g_strDs3FeacScriptActions.Text(1)) !=
        std::string::npos;
    return g_strDs3FeacScriptActions.Text(deactivate ? 1 : 0);
}

std::string Ds3FeacScriptChannelName(std::string_view variableName, std::string_view commandText,
                                     std::string_view selectedChannel) {
    std::string part;
    // A DS3 command ignores selectedChannel, as it concerns the whole signal and not one channel.
    if (!ds3_texts::IsDs1Command(commandText)) {
        part = g_strDs3FeacScriptChannelWords.Text(1);
    } else if (selectedChannel.empty()) {
        part = g_strDs3FeacScriptChannelWords.Text(2);
    } else {
        // The channel is appended without a separator: "5" gives "ds1channel5" and "All" gives
        // "ds1channelall".
        part = std::string(g_strDs3FeacScriptChannelWords.Text(3)) +
               ds3_texts::Lowered(selectedChannel);
    }
    std::string name(variableName);
    // A variable name without the placeholder "dsxchannelx" comes back unchanged, whatever the
    // command.
    texttable::ReplaceEvery(name, g_strDs3FeacScriptChannelWords.Text(0), part);
    return name;
}
