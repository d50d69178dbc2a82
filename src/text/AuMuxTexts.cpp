/*
 * Defines the caption and value tables for the AU-3 and AU-4 multiplex steps as arrays of string
 * pairs wrapped in TextTable objects. Short lists are written out, while the lists of 16 and 64
 * numbers are generated. Other code refers to entries by item number, as kUnusedVcContentIds in
 * the header does, so the order within an array matters as much as its text.
 */
#include "src/text/AuMuxTexts.h"

#include "src/text/TextBuilders.h"

namespace au_mux_texts {

// clang-format off
constexpr const char* kAu3MuxCaptions[] = {
    "AU-3 MUX Configuration", "AU-3 MUX Configuration",
    "AUG-1", "AUG-1",
    "AU-3", "AU-3",
    "Unused VC-3 Content", "Unused VC-3 Content",
    "Individual VC-3 LoopThrough", "Individual VC-3 LoopThrough",
    "Default", "Defaut",
    "Finish", "Terminer",
};

// Shares its order with kVc4UnusedContent because kUnusedVcContentIds selects items 0, 2 and 3
// from either table. Random Noise has to remain item 1 even though that list leaves it out, or the
// ids would point at the wrong content.
constexpr const char* kVc3UnusedContent[] = {
    "VC-3 Unequipped", "VC-3 Unequipped",
    "Random Noise", "Random Noise",
    "AIS", "AIS",
    "Duplicate of Used VC-3", "Duplicate of Used VC-3",
};

// The "[variable]" entry follows the numbers, so its item depends on the length of the list: 3
// here and 4 in kAu3Numbers4. Number n is item n - 1.
constexpr const char* kAu3Numbers3[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "[variable]", "[variable]",
};

constexpr const char* kAu3Numbers4[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "4", "4",
    "[variable]", "[variable]",
};

// Not aligned with the AU-3 captions: this step has one caption more, so "Default" is item 6 here
// and item 5 there. An item number can't be carried over from one step to the other.
constexpr const char* kAu4MuxCaptions[] = {
    "AU-4 MUX Configuration", "AU-4 MUX Configuration",
    "Mode", "Mode",
    "Timeslot", "Timeslot",
    "TUG-3", "TUG-3",
    "Unused VC-4 Content", "Unused VC-4 Content",
    "Individual VC-4 LoopThrough", "Individual VC-4 LoopThrough",
    "Default", "Defaut",
    "Finish", "Terminer",
};

// The concatenated mappings follow in rising size as items 3 to 5, with "[variable]" closing the
// list as item 6.
constexpr const char* kAu4Mappings[] = {
    "AU-3", "AU-3",
    "AU-4", "AU-4",
    "AU-4 (C-4)", "AU-4 (C-4)",
    "AU-4-4c", "AU-4-4c",
    "AU-4-16c", "AU-4-16c",
    "AU-4-64c", "AU-4-64c",
    "[variable]", "[variable]",
};

// A new content type belongs at the end of this table and of the VC-3 one alike, which leaves the
// shared ids valid.
constexpr const char* kVc4UnusedContent[] = {
    "VC-4 Unequipped", "VC-4 Unequipped",
    "Random Noise", "Random Noise",
    "AIS", "AIS",
    "Duplicate of Used VC-4", "Duplicate of Used VC-4",
};

constexpr const char* kAu4Numbers3[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "[variable]", "[variable]",
};
// clang-format on

} // namespace au_mux_texts

constinit const TextTable g_strAu3MuxCaptions{"g_strAu3MuxCaptions", au_mux_texts::kAu3MuxCaptions,
                                              TextLayout::Bilingual};
constinit const TextTable g_strVc3UnusedContent{
    "g_strVc3UnusedContent", au_mux_texts::kVc3UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strAu3Numbers3{"g_strAu3Numbers3", au_mux_texts::kAu3Numbers3,
                                           TextLayout::Bilingual};
constinit const TextTable g_strAu3Numbers4{"g_strAu3Numbers4", au_mux_texts::kAu3Numbers4,
                                           TextLayout::Bilingual};
// WithVariable supplies the "[variable]" entry that the short lists spell out by hand. The table
// isn't constinit, so initializers of globals in other source files shouldn't depend on it.
const TextTable g_strAu3Numbers16{
    "g_strAu3Numbers16",
    texttable::WithVariable(texttable::NumberRange(1, 16, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_strAu3Numbers64{
    "g_strAu3Numbers64",
    texttable::WithVariable(texttable::NumberRange(1, 64, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strAu4MuxCaptions{"g_strAu4MuxCaptions", au_mux_texts::kAu4MuxCaptions,
                                              TextLayout::Bilingual};
constinit const TextTable g_strAu4Mappings{"g_strAu4Mappings", au_mux_texts::kAu4Mappings,
                                           TextLayout::Bilingual};
constinit const TextTable g_strVc4UnusedContent{
    "g_strVc4UnusedContent", au_mux_texts::kVc4UnusedContent, TextLayout::Bilingual};
// Has the same texts as g_strAu3Numbers3 but is a table of its own, so a change to one leaves the
// other step alone.
constinit const TextTable g_strAu4Numbers3{"g_strAu4Numbers3", au_mux_texts::kAu4Numbers3,
                                           TextLayout::Bilingual};
