/*
 * Supplies the value names and captions of the low-order multiplex pages and composes one script
 * variable name from a recorded line. Most tables wrap compile-time arrays; the time-slot tables
 * are generated at startup from the number of channels per group. The name is made by lower-casing
 * a template table, then replacing its test prefix and its signal placeholder with values taken
 * from the test number and the line.
 */
#include "src/text/MuxVariableTexts.h"

#include "src/text/TextBuilders.h"

#include <cctype>

// Gives 2 * 7 * channelsPerGroup + 1 items, which is 43 for 3 channels and 57 for 4. The pair
// "g-c" is item 7 * channelsPerGroup + 7 * (c - 1) + (g - 1): with 3 channels, "2-3" is 21 + 14 +
// 1 = 36.
std::vector<std::string> MuxTimeSlotEntries(int channelsPerGroup) {
    // The tributary pairs read "group-channel", the group running fastest.
    std::vector<std::string> pairs;
    // Channel must stay the outer loop: swapping the loops would keep the same texts but attach
    // them to other codes, with "1-2" following "1-1" in place of "2-1".
    for (int channel = 1; channel <= channelsPerGroup; ++channel) {
        for (int group = 1; group <= kMuxTributaryGroups; ++group) {
            pairs.push_back(std::to_string(group) + "-" + std::to_string(channel));
        }
    }
    constexpr TextLayout kLayout = TextLayout::Bilingual;
    // The pairs hold one text per item, so InLayout brings them to the bilingual form of the
    // number range before Join puts the two together. "[variable]" is added last, after both runs.
    return texttable::WithVariable(
        texttable::Join({texttable::NumberRange(1, kMuxTributaryGroups * channelsPerGroup, kLayout,
                                                "TimeSlot# %d"),
                         texttable::InLayout(std::move(pairs), kLayout)}),
        kLayout);
}

namespace mux_variable_texts {

constexpr auto kVc12MappingStructures =
    texttable::BothLanguages({"Sequential", "TUG-2 #  --  VC-12 #"});
constexpr auto kVc11MappingStructures =
    texttable::BothLanguages({"Sequential", "TUG-2 #  --  VC-11 #"});
// Shared by the VT2 and VT1.5 mapping tables, so a change of wording here shows in both.
constexpr auto kVtMappingStructures =
    texttable::BothLanguages({"Sequential", "VT Group #  --  VT #"});

// Has no "Random Noise", so its codes differ from those of the VT1.5 idle contents below: "AIS" is
// item 1 here and item 2 there.
constexpr auto kVt15OtherTimeslotValues =
    texttable::BothLanguages({"VT-Unequipped", "AIS", "Duplicate of Used VT15"});

// Ten items, in the same order as the VC-11 and VT2 arrays below, so one item number means the
// same control on each page. The tributary name occurs in items 0, 2 and 4; the rest of the texts
// are common to all three. "On" is item 6 and "Off" item 7, so a 0 or 1 flag does not map onto
// them by simple addition.
constexpr const char* kVc12MuxLabels[] = {
    "VC-12 MUX Configuration",
    "VC-12 MUX Configuration",
    "Mapping Structure",
    "Mapping Structure",
    "Use VC-12 TimeSlot",
    "Use VC-12 TimeSlot",
    "Unused Timeslot Content",
    "Unused Timeslot Content",
    "Individual VC-12 LoopThrough",
    "Individual VC-12 LoopThrough",
    "Set All",
    "Set All",
    "On",
    "On",
    "Off",
    "Off",
    "Default",
    "Defaut",
    "Finish",
    "Terminer",
};

constexpr const char* kVc11MuxLabels[] = {
    "VC-11 MUX Configuration",
    "VC-11 MUX Configuration",
    "Mapping Structure",
    "Mapping Structure",
    "Use VC-11 TimeSlot",
    "Use VC-11 TimeSlot",
    "Unused Timeslot Content",
    "Unused Timeslot Content",
    "Individual VC-11 LoopThrough",
    "Individual VC-11 LoopThrough",
    "Set All",
    "Set All",
    "On",
    "On",
    "Off",
    "Off",
    "Default",
    "Defaut",
    "Finish",
    "Terminer",
};

constexpr const char* kVt2MuxLabels[] = {
    "VT2 MUX Configuration",
    "VT2 MUX Configuration",
    "Mapping Structure",
    "Mapping Structure",
    "Use VT2 TimeSlot",
    "Use VT2 TimeSlot",
    "Unused Timeslot Content",
    "Unused Timeslot Content",
    "Individual VT2 LoopThrough",
    "Individual VT2 LoopThrough",
    "Set All",
    "Set All",
    "On",
    "On",
    "Off",
    "Off",
    "Default",
    "Defaut",
    "Finish",
    "Terminer",
};

// The four idle-content arrays share one order, so a code keeps its meaning across tributary
// types; items 0 and 3 vary in wording.
constexpr auto kVc12IdleSlotContents =
    texttable::BothLanguages({"VC-Unequipped", "Random Noise", "AIS", "Duplicate of Used VC-12"});
constexpr auto kVc11IdleSlotContents =
    texttable::BothLanguages({"VC-Unequipped", "Random Noise", "AIS", "Duplicate of Used VC-11"});
constexpr auto kVt2IdleSlotContents =
    texttable::BothLanguages({"VT-Unequipped", "Random Noise", "AIS", "Duplicate of Used VT2"});
constexpr auto kVt15IdleSlotContents =
    texttable::BothLanguages({"VT-Unequipped", "Random Noise", "AIS", "Duplicate of Used VT1.5"});

constexpr auto kFreqOffsetVarTemplate =
    texttable::BothLanguages({"Zuduvevarov.Telecom.signal.FrequencyOffset.EnableDisable"});
// Includes both dots, matching the segment cut from the recorded line, so the replacement neither
// loses nor doubles a separator.
constexpr auto kSignalVarPlaceholder = texttable::BothLanguages({".signal."});

// The template's test prefix, as it reads once the template is in lower case.
constexpr std::string_view kTemplateTestPrefix = "zuduvevarov";

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is defined for unsigned char values and EOF, so a char that may be negative
        // is converted first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Changes the first occurrence and leaves the text as it is, without any signal to the caller,
// when there is none.
void ReplaceFirst(std::string& text, std::string_view what, std::string_view with) {
    const std::size_t pos = text.find(what);
    if (pos != std::string::npos) {
        text.replace(pos, what.size(), with);
    }
}

} // namespace mux_variable_texts

constinit const TextTable g_astrVc12MappingStructures{
    "g_astrVc12MappingStructures", mux_variable_texts::kVc12MappingStructures.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVc11MappingStructures{
    "g_astrVc11MappingStructures", mux_variable_texts::kVc11MappingStructures.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVt2MappingStructures{
    "g_astrVt2MappingStructures", mux_variable_texts::kVtMappingStructures.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVt15MappingStructures{
    "g_astrVt15MappingStructures", mux_variable_texts::kVtMappingStructures.entries,
    TextLayout::Bilingual};

// These four tables need dynamic initialization because their entries are built in vectors, so
// static initializers in other source files cannot rely on them. The argument fixes the item
// count, and with it the code of "[variable]": 42 for three channels, 56 for four.
const TextTable g_astrVc12TimeSlots{"g_astrVc12TimeSlots", MuxTimeSlotEntries(3),
                                    TextLayout::Bilingual};
const TextTable g_astrVt2TimeSlots{"g_astrVt2TimeSlots", MuxTimeSlotEntries(3),
                                   TextLayout::Bilingual};
const TextTable g_astrVc11TimeSlots{"g_astrVc11TimeSlots", MuxTimeSlotEntries(4),
                                    TextLayout::Bilingual};
const TextTable g_astrVt15TimeSlots{"g_astrVt15TimeSlots", MuxTimeSlotEntries(4),
                                    TextLayout::Bilingual};

constinit const TextTable g_astrVt15OtherTimeslotValues{
    "g_astrVt15OtherTimeslotValues", mux_variable_texts::kVt15OtherTimeslotValues.entries,
    TextLayout::Bilingual};

constinit const TextTable g_astrVc12MuxLabels{
    "g_astrVc12MuxLabels", mux_variable_texts::kVc12MuxLabels, TextLayout::Bilingual};
constinit const TextTable g_astrVc11MuxLabels{
    "g_astrVc11MuxLabels", mux_variable_texts::kVc11MuxLabels, TextLayout::Bilingual};
constinit const TextTable g_astrVt2MuxLabels{
    "g_astrVt2MuxLabels", mux_variable_texts::kVt2MuxLabels, TextLayout::Bilingual};
constinit const TextTable g_astrVc12IdleSlotContents{
    "g_astrVc12IdleSlotContents", mux_variable_texts::kVc12IdleSlotContents.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVc11IdleSlotContents{
    "g_astrVc11IdleSlotContents", mux_variable_texts::kVc11IdleSlotContents.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVt2IdleSlotContents{
    "g_astrVt2IdleSlotContents", mux_variable_texts::kVt2IdleSlotContents.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrVt15IdleSlotContents{
    "g_astrVt15IdleSlotContents", mux_variable_texts::kVt15IdleSlotContents.entries,
    TextLayout::Bilingual};

constinit const TextTable g_astrFreqOffsetVarTemplate{
    "g_astrFreqOffsetVarTemplate", mux_variable_texts::kFreqOffsetVarTemplate.entries,
    TextLayout::Bilingual};
constinit const TextTable g_astrSignalVarPlaceholder{
    "g_astrSignalVarPlaceholder", mux_variable_texts::kSignalVarPlaceholder.entries,
    TextLayout::Bilingual};

// For test 2 and "Connection1.Telecom.DS3.Pattern" the result is
// "connection2.telecom.ds3.frequencyoffset.enabledisable". The test number decides the prefix; the
// first segment of the line is skipped and not compared with it.
std::optional<std::string> FreqOffsetEnableVarName(int test, std::string_view recordedLine) {
    if (test != 1 && test != 2) {
        return std::nullopt;
    }
    const std::size_t first = recordedLine.find('.');
    // A failed search is passed on as npos. Without this check npos + 1 would wrap to 0 and the
    // next search would start again at the beginning of the line.
    const std::size_t second =
        first == std::string_view::npos ? first : recordedLine.find('.', first + 1);
    const std::size_t third =
        second == std::string_view::npos ? second : recordedLine.find('.', second + 1);
    // Testing the third dot is enough, since a missing first or second dot also leaves it at npos.
    if (third == std::string_view::npos) {
        return std::nullopt;
    }
    // The + 1 takes in the closing dot: with dots at 19 and 23, substr(19, 5) gives ".DS3.", which
    // becomes ".ds3.".
    const std::string segment =
        mux_variable_texts::LowerCase(recordedLine.substr(second, third - second + 1));

    // Lower-casing comes first because the search for the prefix is case-sensitive and
    // kTemplateTestPrefix is in lower case.
    std::string name = mux_variable_texts::LowerCase(g_astrFreqOffsetVarTemplate.Text(0));
    mux_variable_texts::ReplaceFirst(name, mux_variable_texts::kTemplateTestPrefix,
                                     test == 1 ? "connection1" : "connection2");
    // The placeholder is lower-cased like the template, so the two still match if the table's
    // capitals change.
    mux_variable_texts::ReplaceFirst(
        name, mux_variable_texts::LowerCase(g_astrSignalVarPlaceholder.Text(0)), segment);
    return name;
}
