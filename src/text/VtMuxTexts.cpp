#include "src/text/VtMuxTexts.h"

#include "src/text/TextBuilders.h"

#include <cstdio>

namespace vt_mux_texts {

constexpr const char* kVxMuxTitles[] = {"VT1.5 MUX Configuration", "VT1.5 MUX Configuration",
                                        "VC-12 MUX Configuration", "VC-12 MUX Configuration",
                                        "VC-11 MUX Configuration", "VC-11 MUX Configuration",
                                        "VT2 MUX Configuration",   "VT2 MUX Configuration"};
constexpr const char* kVc11UnusedContent[] = {
    "VC-Unequipped", "VC-Unequipped",           "Random Noise",           "Random Noise", "AIS",
    "AIS",           "Duplicate of Used VC-11", "Duplicate of Used VC-11"};
constexpr const char* kVc12UnusedContent[] = {
    "VC-Unequipped", "VC-Unequipped",           "Random Noise",           "Random Noise", "AIS",
    "AIS",           "Duplicate of Used VC-12", "Duplicate of Used VC-12"};
constexpr const char* kVt2UnusedContent[] = {
    "VT-Unequipped", "VT-Unequipped", "Random Noise",          "Random Noise",
    "AIS",           "AIS",           "Duplicate of Used VT2", "Duplicate of Used VT2"};
constexpr const char* kVt15UnusedContent[] = {
    "VT-Unequipped", "VT-Unequipped",           "Random Noise",           "Random Noise", "AIS",
    "AIS",           "Duplicate of Used VT1.5", "Duplicate of Used VT1.5"};
constexpr const char* kMuxStepCaptions[] = {"Sequential",
                                            "Sequential",
                                            "Unused Timeslot Content",
                                            "Unused Timeslot Content",
                                            "Individual LoopThrough",
                                            "Individual LoopThrough",
                                            "Set All",
                                            "Set All",
                                            "On",
                                            "On",
                                            "Off",
                                            "Off",
                                            "Default",
                                            "Defaut",
                                            "Close",
                                            "Fermer",
                                            "Finish",
                                            "Terminer",
                                            "Next",
                                            "Suivant",
                                            "Back",
                                            "Precedant",
                                            "Cancel",
                                            "Annuler"};
constexpr const char* kVtGroupLabels[] = {"VT Group #", "VT Group #", "TUG-2 #",    "TUG-2 #",
                                          "TUG-2 #",    "TUG-2 #",    "VT Group #", "VT Group #"};
constexpr const char* kVtLabels[] = {"VT1.5 #", "VT1.5 #", "VC-12 #", "VC-12 #",
                                     "VC-11 #", "VC-11 #", "VT2 #",   "VT2 #"};
constexpr const char* kVtInGroupNumbers[] = {"1", "1", "2", "2",          "3",
                                             "3", "4", "4", "[variable]", "[variable]"};
constexpr const char* kVtGroupShortLabels[] = {"VTG #", "TUG-2 #", "TUG-2 #", "VTG #"};

constexpr const char* kTimeslotUnusedEntries[] = {
    "All Ones Unframed ( AIS )",
    "All Zeros Unframed",
    "Duplicate of Used Timeslot",
};

} // namespace vt_mux_texts

constinit const TextTable g_strVxMuxTitles{"g_strVxMuxTitles", vt_mux_texts::kVxMuxTitles,
                                           TextLayout::Bilingual};
constinit const TextTable g_strVc11UnusedContent{
    "g_strVc11UnusedContent", vt_mux_texts::kVc11UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strVc12UnusedContent{
    "g_strVc12UnusedContent", vt_mux_texts::kVc12UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strVt2UnusedContent{
    "g_strVt2UnusedContent", vt_mux_texts::kVt2UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strVt15UnusedContent{
    "g_strVt15UnusedContent", vt_mux_texts::kVt15UnusedContent, TextLayout::Bilingual};
constinit const TextTable g_strTimeslotUnusedEntries{
    "g_strTimeslotUnusedEntries", vt_mux_texts::kTimeslotUnusedEntries, TextLayout::MonoLingual};
constinit const TextTable g_strMuxStepCaptions{
    "g_strMuxStepCaptions", vt_mux_texts::kMuxStepCaptions, TextLayout::Bilingual};
constinit const TextTable g_strVtGroupLabels{"g_strVtGroupLabels", vt_mux_texts::kVtGroupLabels,
                                             TextLayout::Bilingual};
constinit const TextTable g_strVtLabels{"g_strVtLabels", vt_mux_texts::kVtLabels,
                                        TextLayout::Bilingual};
constinit const TextTable g_strVtGroupShortLabels{
    "g_strVtGroupShortLabels", vt_mux_texts::kVtGroupShortLabels, TextLayout::MonoLingual};
const TextTable g_strVtTimeslots{
    "g_strVtTimeslots",
    texttable::WithVariable(texttable::NumberRange(1, 28, TextLayout::Bilingual, "TimeSlot# %d"),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_strVtGroupNumbers{
    "g_strVtGroupNumbers",
    texttable::WithVariable(texttable::NumberRange(1, 7, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_strTug2Numbers{
    "g_strTug2Numbers",
    texttable::WithVariable(texttable::NumberRange(1, 7, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strVtInGroupNumbers{
    "g_strVtInGroupNumbers", vt_mux_texts::kVtInGroupNumbers, TextLayout::Bilingual};

std::string VtTributaryLabel(int kind, int storedGroup, int storedTributary) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= g_strVtGroupShortLabels.ItemCount()) {
        return {};
    }
    const auto k = static_cast<std::size_t>(kind);
    char label[64];
    std::snprintf(label, sizeof label, "%s%d - %s%d", g_strVtGroupShortLabels.Text(k),
                  storedGroup + 1, g_strVtLabels.Text(k), storedTributary + 1);
    return label;
}
