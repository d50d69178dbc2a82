/*
 * Builds the text tables behind the DS0 panels and picks the one that names a signalling state.
 * String arrays hold two texts for each item, and an item's position is its id. Tables for
 * four-bit codes are filled by a helper at start-up, while the two-bit ones exist at compile time.
 * A matrix of rows ties each signalling type and direction to its two tables and to the ids
 * offered from them. The lookup functions search that matrix, with Raw Mode handled apart, and
 * hand out pointers to static data that the caller must not free.
 */
#include "src/text/Ds0Texts.h"

#include "src/text/TextBuilders.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ds0_texts {

// clang-format off
constexpr const char* kDs0Tones[] = {
    "404 Hz", "404 Hz",
    "1000 Hz", "1000 Hz",
    "1004 Hz", "1004 Hz",
    "1013.8 Hz", "1013.8 Hz",
    "2713 Hz", "2713 Hz",
    "2804 Hz", "2804 Hz",
};

// The ids are the cases of Ds0ZeroSuppressionIds: 0 is "64K" and 1 is "56K". Reordering the pairs
// would give each rate the other's list.
constexpr const char* kDs0Rates[] = {
    "64K", "64K",
    "56K", "56K",
};

// Ds0ZeroSuppressionIds names these items by number, so a new entry belongs at the end, and it is
// offered only once its id is added to the lists there.
constexpr const char* kDs0ZeroSuppression[] = {
    "None", "None",
    "Jammed Bit 8", "Jammed Bit 8",
    "GTE", "GTE",
    "BELL", "BELL",
};

constexpr const char* kDs0ChannelContents[] = {
    "Pattern", "Pattern",
    "Idle", "Idle",
    "Tone", "Tone",
    "Loop", "Loop",
    "Line In", "Line In",
};

constexpr const char* kDs0OffOn[] = {
    "Off", "Off",
    "On", "On",
};

constexpr const char* kDs0AnalyzerCaptions[] = {
    "Drop #", "Drop #",
    "Volume", "Volume",
    "Audio Out", "Audio Out",
    "Pattern Analyzer", "Pattern Analyzer",
    "Set All Pattern", "Set All Pattern",
    "Sync. with Generator", "Sync. with Generator",
    "Sync.", "Sync.",
};

constexpr const char* kDs0AudioOutCaptions[] = {
    "Dropped DS0 to Audio Out", "Dropped DS0 to Audio Out",
    "Dropped 64K to Audio Out", "Dropped 64K to Audio Out",
};

constexpr const char* kDs0SelectedChannelCaptions[] = {
    "Selected DS0", "Selected DS0",
    "Selected 64K", "Selected 64K",
};

constexpr const char* kDs0ModeCaptions[] = {
    "DS0 Mode", "DS0 Mode",
    "64K Mode", "64K Mode",
};

// The position of each pair is the type number in kSignalingRows, and "Raw Mode" must stay at 6 to
// match kRawModeType. Inserting a type in the middle would shift the texts away from their state
// tables.
constexpr const char* kDs0SignalingTypes[] = {
    "Loop-Start", "Loop-Start",
    "Ground-Start", "Ground-Start",
    "Loop-Reverse Battery", "Loop-Reverse Battery",
    "Network-Provided Reverse Battery", "Network-Provided Reverse Battery",
    "E && M Signaling", "E && M Signaling",
    "CI Provided Loop Start", "CI Provided Loop Start",
    "Raw Mode", "Raw Mode",
};

// Item 0 and item 1 are the direction values of kSignalingRows. kFdlDirections in the DS1 texts
// has the two the other way round, so a direction id must not be carried from one to the other.
constexpr const char* kDs0SignalingDirections[] = {
    "Network to CI", "Network to CI",
    "CI to Network", "CI to Network",
};

// The item id is the code itself with A as the high bit: A=1, B=0 gives 2, which reads "10". The
// named two-bit tables below are indexed in the same way.
constexpr const char* kDs0RawAB[] = {
    "00", "00",
    "01", "01",
    "10", "10",
    "11", "11",
};

// clang-format on
// Sixteen four-bit states that read "Not Defined" except the given ones.
std::vector<std::string> States16(std::initializer_list<texttable::ItemText> states) {
    // The ids given are four-bit code values, so they must lie in 0 to 15. For example {0,
    // "Ringing"}, {5, "LCF"} leaves the other fourteen items at "Not Defined". Both calls take the
    // same layout as the TextTable built from the result, which keeps item positions in agreement.
    return texttable::SetItems(texttable::Repeated(16, "Not Defined", TextLayout::Bilingual),
                               TextLayout::Bilingual, states);
}

// clang-format off
constexpr const char* kDs0LoopStartNetworkToCiAB[] = {
    "Ringing", "Ringing",
    "LCF", "LCF",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
};

// Undefined codes keep their place, because the received value is used directly as the index.
// Without the entry for 00, code 01 would no longer find "LO (on-hook)".
constexpr const char* kDs0LoopStartCiToNetworkAB[] = {
    "Not Defined", "Not Defined",
    "LO (on-hook)", "LO (on-hook)",
    "Not Defined", "Not Defined",
    "LC (off-hook)", "LC (off-hook)",
};

constexpr const char* kDs0GroundStartNetworkToCiAB[] = {
    "Ringing", "Ringing",
    "LCF", "LCF",
    "Not Defined", "Not Defined",
    "LCFO", "LCFO",
};

constexpr const char* kDs0GroundStartCiToNetworkAB[] = {
    "RG (service request)", "RG (service request)",
    "LO (on-hook)", "LO (on-hook)",
    "Not Defined", "Not Defined",
    "LC (off-hook)", "LC (off-hook)",
};

constexpr const char* kDs0LoopReverseBatteryNetworkToCiAB[] = {
    "LO (on-hook)", "LO (on-hook)",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "LC (off-hook)", "LC (off-hook)",
};

constexpr const char* kDs0LoopReverseBatteryCiToNetworkAB[] = {
    "LCF (on-hook)", "LCF (on-hook)",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "RLCF (off-hook)", "RLCF (off-hook)",
};

// These are the texts of Loop-Reverse Battery in the opposite direction, since the network and the
// CI swap roles. The array below mirrors the other half in the same way.
constexpr const char* kDs0NetworkReverseBatteryNetworkToCiAB[] = {
    "LCF (on-hook)", "LCF (on-hook)",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "RLCF (off-hook)", "RLCF (off-hook)",
};

constexpr const char* kDs0NetworkReverseBatteryCiToNetworkAB[] = {
    "LO (on-hook)", "LO (on-hook)",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "LC (off-hook)", "LC (off-hook)",
};

constexpr const char* kDs0EAndMNetworkToCiAB[] = {
    "On-hook", "On-hook",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "Off-hook", "Off-hook",
};

constexpr const char* kDs0EAndMCiToNetworkAB[] = {
    "On-hook", "On-hook",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
    "Off-hook", "Off-hook",
};

// Loop start with the roles swapped: this direction reads like kDs0LoopStartCiToNetworkAB, and the
// next array like kDs0LoopStartNetworkToCiAB. A wording change in one pair usually concerns the
// other.
constexpr const char* kDs0CiLoopStartNetworkToCiAB[] = {
    "Not Defined", "Not Defined",
    "LO (on-hook)", "LO (on-hook)",
    "Not Defined", "Not Defined",
    "LC (off-hook)", "LC (off-hook)",
};

constexpr const char* kDs0CiLoopStartCiToNetworkAB[] = {
    "Ringing", "Ringing",
    "LCF", "LCF",
    "Not Defined", "Not Defined",
    "Not Defined", "Not Defined",
};
// clang-format on

} // namespace ds0_texts

// The header's extern declarations give these const objects external linkage; without them a
// namespace-scope const would be private to this source file. constinit makes the compiler reject
// a table that needs run-time construction, so static initialisers elsewhere can already read it.
constinit const TextTable g_strDs0Tones{"g_strDs0Tones", ds0_texts::kDs0Tones,
                                        TextLayout::Bilingual};
constinit const TextTable g_strDs0Rates{"g_strDs0Rates", ds0_texts::kDs0Rates,
                                        TextLayout::Bilingual};
constinit const TextTable g_strDs0ZeroSuppression{
    "g_strDs0ZeroSuppression", ds0_texts::kDs0ZeroSuppression, TextLayout::Bilingual};
constinit const TextTable g_strDs0ChannelContents{
    "g_strDs0ChannelContents", ds0_texts::kDs0ChannelContents, TextLayout::Bilingual};
constinit const TextTable g_strDs0OffOn{"g_strDs0OffOn", ds0_texts::kDs0OffOn,
                                        TextLayout::Bilingual};
constinit const TextTable g_strDs0AnalyzerCaptions{
    "g_strDs0AnalyzerCaptions", ds0_texts::kDs0AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strDs0AudioOutCaptions{
    "g_strDs0AudioOutCaptions", ds0_texts::kDs0AudioOutCaptions, TextLayout::Bilingual};
constinit const TextTable g_strDs0SelectedChannelCaptions{"g_strDs0SelectedChannelCaptions",
                                                          ds0_texts::kDs0SelectedChannelCaptions,
                                                          TextLayout::Bilingual};
constinit const TextTable g_strDs0ModeCaptions{"g_strDs0ModeCaptions", ds0_texts::kDs0ModeCaptions,
                                               TextLayout::Bilingual};
constinit const TextTable g_strDs0SignalingTypes{
    "g_strDs0SignalingTypes", ds0_texts::kDs0SignalingTypes, TextLayout::Bilingual};
constinit const TextTable g_strDs0SignalingDirections{
    "g_strDs0SignalingDirections", ds0_texts::kDs0SignalingDirections, TextLayout::Bilingual};
constinit const TextTable g_strDs0RawAB{"g_strDs0RawAB", ds0_texts::kDs0RawAB,
                                        TextLayout::Bilingual};
constinit const TextTable g_strDs0LoopStartNetworkToCiAB{
    "g_strDs0LoopStartNetworkToCiAB", ds0_texts::kDs0LoopStartNetworkToCiAB, TextLayout::Bilingual};
// A four-bit table repeats the two-bit code in its upper and lower halves: 00 becomes 0000 (0), 01
// becomes 0101 (5) and 11 becomes 1111 (15). The strings come from a vector built at start-up, so
// this is const and not constinit, and static initialisers in other source files cannot count on
// it being ready.
const TextTable g_strDs0LoopStartNetworkToCiABCD{"g_strDs0LoopStartNetworkToCiABCD",
                                                 ds0_texts::States16({{0, "Ringing"}, {5, "LCF"}}),
                                                 TextLayout::Bilingual};
constinit const TextTable g_strDs0LoopStartCiToNetworkAB{
    "g_strDs0LoopStartCiToNetworkAB", ds0_texts::kDs0LoopStartCiToNetworkAB, TextLayout::Bilingual};
const TextTable g_strDs0LoopStartCiToNetworkABCD{
    "g_strDs0LoopStartCiToNetworkABCD",
    ds0_texts::States16({{5, "LO (on-hook)"}, {15, "LC (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0GroundStartNetworkToCiAB{"g_strDs0GroundStartNetworkToCiAB",
                                                           ds0_texts::kDs0GroundStartNetworkToCiAB,
                                                           TextLayout::Bilingual};
const TextTable g_strDs0GroundStartNetworkToCiABCD{
    "g_strDs0GroundStartNetworkToCiABCD",
    ds0_texts::States16({{0, "Ringing"}, {5, "LCF"}, {15, "LCFO"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0GroundStartCiToNetworkAB{"g_strDs0GroundStartCiToNetworkAB",
                                                           ds0_texts::kDs0GroundStartCiToNetworkAB,
                                                           TextLayout::Bilingual};
const TextTable g_strDs0GroundStartCiToNetworkABCD{
    "g_strDs0GroundStartCiToNetworkABCD",
    ds0_texts::States16({{0, "RG (service request)"}, {5, "LO (on-hook)"}, {15, "LC (off-hook)"}}),
    TextLayout::Bilingual};
constinit const TextTable g_strDs0LoopReverseBatteryNetworkToCiAB{
    "g_strDs0LoopReverseBatteryNetworkToCiAB", ds0_texts::kDs0LoopReverseBatteryNetworkToCiAB,
    TextLayout::Bilingual};
// Only 0 and 15 have names here, because the two-bit table names only 00 and 11. Code 5 therefore
// reads "Not Defined", unlike in the loop-start tables.
const TextTable g_strDs0LoopReverseBatteryNetworkToCiABCD{
    "g_strDs0LoopReverseBatteryNetworkToCiABCD",
    ds0_texts::States16({{0, "LO (on-hook)"}, {15, "LC (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0LoopReverseBatteryCiToNetworkAB{
    "g_strDs0LoopReverseBatteryCiToNetworkAB", ds0_texts::kDs0LoopReverseBatteryCiToNetworkAB,
    TextLayout::Bilingual};
const TextTable g_strDs0LoopReverseBatteryCiToNetworkABCD{
    "g_strDs0LoopReverseBatteryCiToNetworkABCD",
    ds0_texts::States16({{0, "LCF (on-hook)"}, {15, "RLCF (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0NetworkReverseBatteryNetworkToCiAB{
    "g_strDs0NetworkReverseBatteryNetworkToCiAB", ds0_texts::kDs0NetworkReverseBatteryNetworkToCiAB,
    TextLayout::Bilingual};
const TextTable g_strDs0NetworkReverseBatteryNetworkToCiABCD{
    "g_strDs0NetworkReverseBatteryNetworkToCiABCD",
    ds0_texts::States16({{0, "LCF (on-hook)"}, {15, "RLCF (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0NetworkReverseBatteryCiToNetworkAB{
    "g_strDs0NetworkReverseBatteryCiToNetworkAB", ds0_texts::kDs0NetworkReverseBatteryCiToNetworkAB,
    TextLayout::Bilingual};
const TextTable g_strDs0NetworkReverseBatteryCiToNetworkABCD{
    "g_strDs0NetworkReverseBatteryCiToNetworkABCD",
    ds0_texts::States16({{0, "LO (on-hook)"}, {15, "LC (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0EAndMNetworkToCiAB{
    "g_strDs0EAndMNetworkToCiAB", ds0_texts::kDs0EAndMNetworkToCiAB, TextLayout::Bilingual};
const TextTable g_strDs0EAndMNetworkToCiABCD{
    "g_strDs0EAndMNetworkToCiABCD", ds0_texts::States16({{0, "On-hook"}, {15, "Off-hook"}}),
    TextLayout::Bilingual};
constinit const TextTable g_strDs0EAndMCiToNetworkAB{
    "g_strDs0EAndMCiToNetworkAB", ds0_texts::kDs0EAndMCiToNetworkAB, TextLayout::Bilingual};
const TextTable g_strDs0EAndMCiToNetworkABCD{
    "g_strDs0EAndMCiToNetworkABCD", ds0_texts::States16({{0, "On-hook"}, {15, "Off-hook"}}),
    TextLayout::Bilingual};
constinit const TextTable g_strDs0CiLoopStartNetworkToCiAB{"g_strDs0CiLoopStartNetworkToCiAB",
                                                           ds0_texts::kDs0CiLoopStartNetworkToCiAB,
                                                           TextLayout::Bilingual};
const TextTable g_strDs0CiLoopStartNetworkToCiABCD{
    "g_strDs0CiLoopStartNetworkToCiABCD",
    ds0_texts::States16({{5, "LO (on-hook)"}, {15, "LC (off-hook)"}}), TextLayout::Bilingual};
constinit const TextTable g_strDs0CiLoopStartCiToNetworkAB{"g_strDs0CiLoopStartCiToNetworkAB",
                                                           ds0_texts::kDs0CiLoopStartCiToNetworkAB,
                                                           TextLayout::Bilingual};
const TextTable g_strDs0CiLoopStartCiToNetworkABCD{
    "g_strDs0CiLoopStartCiToNetworkABCD", ds0_texts::States16({{0, "Ringing"}, {5, "LCF"}}),
    TextLayout::Bilingual};
// Needs an item for each id from 0 to 15, because kRawFourBitOffered lists them all.
const TextTable g_strDs0RawABCD{
    "g_strDs0RawABCD", texttable::BinaryCodes(16, 4, TextLayout::Bilingual), TextLayout::Bilingual};

namespace ds0_texts {

// One row of the signalling matrix: the two-bit and four-bit state tables of a type and direction
// with the items the transmit panel offers from each.
struct SignalingRow {
    // Item id in g_strDs0SignalingTypes, from 0 to 5. Raw Mode has no row, as its states do not
    // depend on direction.
    int type;
    int direction;
    const TextTable* twoBit;
    // Ids in the order offered, ended by kTextIdListEnd. Five places fit the longest list, four
    // ids and the end mark; in shorter lists the places after the mark are zero and must not be
    // read as id 0.
    std::int32_t twoBitOffered[5];
    const TextTable* fourBit;
    std::int32_t fourBitOffered[5];
};

// Each type and direction pair appears once, so the first match is the only one. In each list the
// named states come first, and id 2 follows as the single "Not Defined" choice, although several
// codes may carry that text. Ground-Start towards the CI, for instance, offers 0, 1, 3 and then 2
// from its two-bit table, and 0, 5, 15 and then 2 from the four-bit one. Taking the tables'
// addresses does not require them to be constructed yet.
const SignalingRow kSignalingRows[] = {
    {0,
     0,
     &g_strDs0LoopStartNetworkToCiAB,
     {0, 1, 2, kTextIdListEnd},
     &g_strDs0LoopStartNetworkToCiABCD,
     {0, 5, 2, kTextIdListEnd}},
    {0,
     1,
     &g_strDs0LoopStartCiToNetworkAB,
     {1, 3, 2, kTextIdListEnd},
     &g_strDs0LoopStartCiToNetworkABCD,
     {5, 15, 2, kTextIdListEnd}},
    {1,
     0,
     &g_strDs0GroundStartNetworkToCiAB,
     {0, 1, 3, 2, kTextIdListEnd},
     &g_strDs0GroundStartNetworkToCiABCD,
     {0, 5, 15, 2, kTextIdListEnd}},
    {1,
     1,
     &g_strDs0GroundStartCiToNetworkAB,
     {0, 1, 3, 2, kTextIdListEnd},
     &g_strDs0GroundStartCiToNetworkABCD,
     {0, 5, 15, 2, kTextIdListEnd}},
    {2,
     0,
     &g_strDs0LoopReverseBatteryNetworkToCiAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0LoopReverseBatteryNetworkToCiABCD,
     {0, 15, 2, kTextIdListEnd}},
    {2,
     1,
     &g_strDs0LoopReverseBatteryCiToNetworkAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0LoopReverseBatteryCiToNetworkABCD,
     {0, 15, 2, kTextIdListEnd}},
    {3,
     0,
     &g_strDs0NetworkReverseBatteryNetworkToCiAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0NetworkReverseBatteryNetworkToCiABCD,
     {0, 15, 2, kTextIdListEnd}},
    {3,
     1,
     &g_strDs0NetworkReverseBatteryCiToNetworkAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0NetworkReverseBatteryCiToNetworkABCD,
     {0, 15, 2, kTextIdListEnd}},
    {4,
     0,
     &g_strDs0EAndMNetworkToCiAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0EAndMNetworkToCiABCD,
     {0, 15, 2, kTextIdListEnd}},
    {4,
     1,
     &g_strDs0EAndMCiToNetworkAB,
     {0, 3, 2, kTextIdListEnd},
     &g_strDs0EAndMCiToNetworkABCD,
     {0, 15, 2, kTextIdListEnd}},
    {5,
     0,
     &g_strDs0CiLoopStartNetworkToCiAB,
     {1, 3, 2, kTextIdListEnd},
     &g_strDs0CiLoopStartNetworkToCiABCD,
     {5, 15, 2, kTextIdListEnd}},
    {5,
     1,
     &g_strDs0CiLoopStartCiToNetworkAB,
     {0, 1, 2, kTextIdListEnd},
     &g_strDs0CiLoopStartCiToNetworkABCD,
     {0, 5, 2, kTextIdListEnd}},
};

// Position of "Raw Mode" in kDs0SignalingTypes, one past the last type that has rows.
constexpr int kRawModeType = 6;
constexpr std::int32_t kRawTwoBitOffered[] = {0, 1, 2, 3, kTextIdListEnd};
constexpr std::int32_t kRawFourBitOffered[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, kTextIdListEnd};

} // namespace ds0_texts

// Raw Mode is tested first because no row carries its type. Its answer ignores direction, so even
// an unknown direction gets a table there, while types 0 to 5 need an exact match.
Ds0SignalingStates Ds0SignalingStateTable(int type, int direction, int width) {
    if (type == ds0_texts::kRawModeType) {
        return width == 1 ? Ds0SignalingStates{&g_strDs0RawAB, ds0_texts::kRawTwoBitOffered}
                          : Ds0SignalingStates{&g_strDs0RawABCD, ds0_texts::kRawFourBitOffered};
    }
    for (const ds0_texts::SignalingRow& row : ds0_texts::kSignalingRows) {
        if (row.type != type || row.direction != direction) {
            continue;
        }
        if (width == 1) {
            return {row.twoBit, row.twoBitOffered};
        }
        if (width == 2) {
            return {row.fourBit, row.fourBitOffered};
        }
        // The row matched but the width is neither 1 nor 2. No other row can match, so the search
        // ends with the empty result.
        break;
    }
    // Both pointers are nullptr here, so callers must test table before using either one.
    return {};
}

// Looks up the state table and uses the received code as its item id. With type 0, direction 0 and
// width 2, value 5 gives "LCF", value 3 gives "Not Defined" and value 16 gives "n/a"; width 3
// gives nullptr.
const char* Ds0ReceivedStateText(int type, int direction, int width, int value) {
    const Ds0SignalingStates states = Ds0SignalingStateTable(type, direction, width);
    if (states.table == nullptr) {
        return nullptr;
    }
    // The sign is tested before the cast, so the comparison with the unsigned item count only sees
    // values from 0 up.
    if (value < 0 || static_cast<std::size_t>(value) >= states.table->ItemCount()) {
        return kDs0NotAvailableText;
    }
    return states.table->Text(static_cast<std::size_t>(value));
}

// The ids refer to g_strDs0ZeroSuppression. The lists are static, so the returned pointer stays
// valid after the call; read it up to kTextIdListEnd, and test for nullptr first.
const std::int32_t* Ds0ZeroSuppressionIds(int rate) {
    // Leaves out id 1, "Jammed Bit 8", which is offered at 56K only. The position in this list is
    // thus not the item id: the second choice is id 2, "GTE".
    static constexpr std::int32_t k64K[] = {0, 2, 3, kTextIdListEnd};
    static constexpr std::int32_t k56K[] = {0, 1, 2, 3, kTextIdListEnd};
    switch (rate) {
    case 0:
        return k64K;
    case 1:
        return k56K;
    default:
        return nullptr;
    }
}
