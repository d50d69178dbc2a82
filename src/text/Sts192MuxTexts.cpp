/*
 * Defines the value names and captions of the STS-192 multiplex step as constant tables. Short
 * lists are literal arrays with two texts per item, while the long timeslot lists are generated by
 * the shared text builders and completed with a variable entry. Because a setting's code is used
 * as the item number, the order of each value list is part of its meaning.
 */
#include "src/text/Sts192MuxTexts.h"

#include "src/text/TextBuilders.h"

namespace sts192_mux_texts {

// Codes 0 to 4 run from the smallest to the largest concatenation, and "[variable]" comes last as
// code 5.
constexpr const char* kStsConcatenations[] = {"STS-1",    "STS-1",    "STS-3c",     "STS-3c",
                                              "STS-12c",  "STS-12c",  "STS-48c",    "STS-48c",
                                              "STS-192c", "STS-192c", "[variable]", "[variable]"};
// Timeslot number and item number differ by one: timeslot "1" is item 0, "4" is item 3, and
// "[variable]" is item 4. Four entries suit STS-48c, since 192 / 48 = 4.
constexpr const char* kOc192StsNumbers4[] = {"1", "1", "2", "2",          "3",
                                             "3", "4", "4", "[variable]", "[variable]"};
// A single STS-192c fills the whole signal, so "1" is the only choice and there is no variable
// entry.
constexpr const char* kOc192StsNumbers1[] = {"1", "1"};
constexpr const char* kOc192ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                            "Loop Timed", "Ext. Clock", "Horloge Ext.",
                                            "[variable]", "[variable]"};
constexpr const char* kSts192MuxCaptions[] = {"STS-192 MUX Configuration",
                                              "Configuration du MUX STS-192",
                                              "Mode",
                                              "Mode",
                                              "Selected STS Timeslot",
                                              "Selected STS Timeslot",
                                              "Unused STS Content",
                                              "Unused STS Content",
                                              "Individual level LoopThrough",
                                              "Niveau de réalimentation individue",
                                              "Set ALL",
                                              "Placez Tout",
                                              "On",
                                              "On",
                                              "Off",
                                              "Off",
                                              "Default",
                                              "Défaut",
                                              "Finish",
                                              "Terminer"};

} // namespace sts192_mux_texts

constinit const TextTable g_strStsConcatenations{
    "g_strStsConcatenations", sts192_mux_texts::kStsConcatenations, TextLayout::Bilingual};
// Generated at startup instead of being declared constinit, so another file's static initializer
// should not read it. The layout is given to both builders and to the table, and the three must
// agree for the item numbers to fit the stored texts.
const TextTable g_strOc192StsNumbers192{
    "g_strOc192StsNumbers192",
    texttable::WithVariable(texttable::NumberRange(1, 192, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_strOc192StsNumbers48{
    "g_strOc192StsNumbers48",
    texttable::WithVariable(texttable::NumberRange(1, 48, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
// Sixteen positions suit STS-12c, since 192 / 12 = 16.
const TextTable g_strOc192StsNumbers16{
    "g_strOc192StsNumbers16",
    texttable::WithVariable(texttable::NumberRange(1, 16, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strOc192StsNumbers4{
    "g_strOc192StsNumbers4", sts192_mux_texts::kOc192StsNumbers4, TextLayout::Bilingual};
constinit const TextTable g_strOc192StsNumbers1{
    "g_strOc192StsNumbers1", sts192_mux_texts::kOc192StsNumbers1, TextLayout::Bilingual};
constinit const TextTable g_strOc192ClockModes{
    "g_strOc192ClockModes", sts192_mux_texts::kOc192ClockModes, TextLayout::Bilingual};
constinit const TextTable g_strSts192MuxCaptions{
    "g_strSts192MuxCaptions", sts192_mux_texts::kSts192MuxCaptions, TextLayout::Bilingual};
