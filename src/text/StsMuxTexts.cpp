/*
 * Defines the texts of the OC-3, OC-12 and OC-48 multiplex steps and selects which mappings the
 * OC-3 step may offer. Each rate has its own tables, and lists that look alike can number their
 * items differently, so an item number must be used with the table it was made for.
 * Oc3StsMappingIds returns item numbers of g_strOc3StsMappings instead of texts, so the order of
 * that array must stay in step with the lists in the function.
 */
#include "src/text/StsMuxTexts.h"

#include "src/text/TextBuilders.h"

namespace sts_mux_texts {

// clang-format off
constexpr const char* kOc3StsMappings[] = {
    "STS-1", "STS-1",
    "STS-3c", "STS-3c",
    "[variable]", "[variable]",
};

constexpr const char* kOc3LoopThroughCaption[] = {
    "Individual Level LoopThrough", "Individual Level LoopThrough",
};

constexpr const char* kOc3StsMappingValues[] = {
    "STS-1", "STS-1",
    "STS-3c", "STS-3c",
    "[variable]", "[variable]",
};

// Timeslot n is item n - 1, so "3" is item 2 and "[variable]" is item 3.
constexpr const char* kOc3StsNumbers[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "[variable]", "[variable]",
};

// Has no "RandomNoise" entry, so "AIS" is item 1 here but item 2 in the OC-12 and OC-48 content
// lists.
constexpr const char* kOc3UnusedContent[] = {
    "STSUnequipped", "STSUnequipped",
    "AIS", "AIS",
    "DuplicateofUsedSTS", "DuplicateofUsedSTS",
};

// Shares its item order with kOc48MuxCaptions; only item 0, the title, differs between the two. An
// insertion in one list would break that correspondence.
constexpr const char* kOc12MuxCaptions[] = {
    "STS-12 MUX Configuration", "Configuration de STS-12 MUX",
    "Mode", "Mode",
    "Selected STS Timeslot", "Selected STS Timeslot",
    "Unused STS Content", "Unused STS Content",
    "Individual level LoopThrough", "Niveau de réalimentation individuel",
    "Set ALL", "Placez Tout",
    "On", "On",
    "Off", "Off",
    "Default", "Défaut",
    "Finish", "Terminer",
};

// Adds "STS-12c" before the variable entry, which moves "[variable]" from item 2 in the OC-3 list
// to item 3 here.
constexpr const char* kOc12StsMappings[] = {
    "STS-1", "STS-1",
    "STS-3c", "STS-3c",
    "STS-12c", "STS-12c",
    "[variable]", "[variable]",
};

constexpr const char* kStsUnusedContent[] = {
    "STS Unequipped", "STS Unequipped",
    "RandomNoise", "RandomNoise",
    "AIS", "AIS",
    "DuplicateofUsedSTS", "DuplicateofUsedSTS",
};

// One entry for each STS-1 in an STS-12, so "12" is item 11 and "[variable]" is item 12.
constexpr const char* kOc12StsNumbers[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "4", "4",
    "5", "5",
    "6", "6",
    "7", "7",
    "8", "8",
    "9", "9",
    "10", "10",
    "11", "11",
    "12", "12",
    "[variable]", "[variable]",
};

// Positions of an STS-3c within an STS-12: 12 / 3 = 4 choices.
constexpr const char* kOc12Sts3Numbers[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "4", "4",
    "[variable]", "[variable]",
};

constexpr const char* kOc48MuxCaptions[] = {
    "STS-48 MUX Configuration", "Configuration du MUX STS-48",
    "Mode", "Mode",
    "Selected STS Timeslot", "Selected STS Timeslot",
    "Unused STS Content", "Unused STS Content",
    "Individual level LoopThrough", "Niveau de réalimentation individuel",
    "Set ALL", "Placez Tout",
    "On", "On",
    "Off", "Off",
    "Default", "Défaut",
    "Finish", "Terminer",
};

// "[variable]" moves to item 4 here, because "STS-48c" takes item 3.
constexpr const char* kOc48StsMappings[] = {
    "STS-1", "STS-1",
    "STS-3c", "STS-3c",
    "STS-12c", "STS-12c",
    "STS-48c", "STS-48c",
    "[variable]", "[variable]",
};

constexpr const char* kOc48UnusedContent[] = {
    "STS Unequipped", "STS Unequipped",
    "RandomNoise", "RandomNoise",
    "AIS", "AIS",
    "DuplicateofUsedSTS", "DuplicateofUsedSTS",
};

// Positions of an STS-12c within an STS-48: 48 / 12 = 4 choices. The texts equal those of
// kOc12Sts3Numbers, but the numbers count larger blocks.
constexpr const char* kOc48Sts12Numbers[] = {
    "1", "1",
    "2", "2",
    "3", "3",
    "4", "4",
    "[variable]", "[variable]",
};
// clang-format on

} // namespace sts_mux_texts

constinit const TextTable g_strOc3StsMappings{"g_strOc3StsMappings", sts_mux_texts::kOc3StsMappings,
                                              TextLayout::Bilingual};
constinit const TextTable g_strOc3LoopThroughCaption{
    "g_strOc3LoopThroughCaption", sts_mux_texts::kOc3LoopThroughCaption, TextLayout::Bilingual};
constinit const TextTable g_strOc3StsMappingValues{
    "g_strOc3StsMappingValues", sts_mux_texts::kOc3StsMappingValues, TextLayout::Bilingual};
constinit const TextTable g_strOc3StsNumbers{"g_strOc3StsNumbers", sts_mux_texts::kOc3StsNumbers,
                                             TextLayout::Bilingual};
constinit const TextTable g_strOc3UnusedContent{
    "g_strOc3UnusedContent", sts_mux_texts::kOc3UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strOc12MuxCaptions{
    "g_strOc12MuxCaptions", sts_mux_texts::kOc12MuxCaptions, TextLayout::Bilingual};
constinit const TextTable g_strOc12StsMappings{
    "g_strOc12StsMappings", sts_mux_texts::kOc12StsMappings, TextLayout::Bilingual};
constinit const TextTable g_strStsUnusedContent{
    "g_strStsUnusedContent", sts_mux_texts::kStsUnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strOc12StsNumbers{"g_strOc12StsNumbers", sts_mux_texts::kOc12StsNumbers,
                                              TextLayout::Bilingual};
constinit const TextTable g_strOc12Sts3Numbers{
    "g_strOc12Sts3Numbers", sts_mux_texts::kOc12Sts3Numbers, TextLayout::Bilingual};
constinit const TextTable g_strOc48MuxCaptions{
    "g_strOc48MuxCaptions", sts_mux_texts::kOc48MuxCaptions, TextLayout::Bilingual};
constinit const TextTable g_strOc48StsMappings{
    "g_strOc48StsMappings", sts_mux_texts::kOc48StsMappings, TextLayout::Bilingual};
constinit const TextTable g_strOc48UnusedContent{
    "g_strOc48UnusedContent", sts_mux_texts::kOc48UnusedContent, TextLayout::Bilingual};
// Covers the 48 STS-1 positions of an STS-48. As with the other generated table below, it is not
// constinit, so static initializers elsewhere should not depend on it.
const TextTable g_strStsNumbers48{
    "g_strStsNumbers48",
    texttable::WithVariable(texttable::NumberRange(1, 48, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
// Positions of an STS-3c within an STS-48: 48 / 3 = 16 choices.
const TextTable g_strOc48Sts3Numbers{
    "g_strOc48Sts3Numbers",
    texttable::WithVariable(texttable::NumberRange(1, 16, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strOc48Sts12Numbers{
    "g_strOc48Sts12Numbers", sts_mux_texts::kOc48Sts12Numbers, TextLayout::Bilingual};

const std::int32_t* Oc3StsMappingIds(int signalCode, bool hasWizard) {
    // Static storage keeps the returned pointer valid after the call, and the caller must not free
    // it. Neither list contains item 2, so "[variable]" is never offered through this function.
    static constexpr std::int32_t kBoth[] = {0, 1, kTextIdListEnd};
    static constexpr std::int32_t kSts1[] = {0, kTextIdListEnd};
    // The comparison and the || are evaluated before the ?:, so either condition alone selects
    // both mappings. Code 10 with a wizard gives 0, 1; code 3 with a wizard gives only 0; code 3
    // without one gives 0, 1 again.
    return signalCode == kOc3ConcatenatedSignalCode || !hasWizard ? kBoth : kSts1;
}
