/*
 * Turns received K1, K2 and S1 bytes into display text and gives the order in which a transmit
 * panel lists the same codes. Fixed arrays of string pairs are wrapped in TextTable objects, where
 * the item number is the code value itself. The decoding functions cut a bit field out of the
 * byte, pick a table by switching mode or by SONET or SDH naming, and index it with that field.
 * The id list functions reorder the items for display without touching the tables. Nothing is kept
 * between calls, so the functions can be called in any order once the tables exist.
 */
#include "src/text/ApsTexts.h"

#include "src/text/TextBuilders.h"

namespace aps_texts {

// clang-format off
constexpr const char* kApsSwitchingModes[] = {
    "Linear", "Linear",
    "Ring", "Ring",
};

// Item n must describe code n, because ApsK1RequestText indexes this table with the upper four
// bits of K1. The unused codes therefore keep their places: dropping "Unused (0011)" would move
// Exercise from item 4 to item 3 and misname the codes after it.
constexpr const char* kApsK1RequestsLinear[] = {
    "No Request (0000)", "No Request (0000)",
    "Do Not Revert (0001)", "Do Not Revert (0001)",
    "Reverse Request (0010)", "Reverse Request (0010)",
    "Unused (0011)", "Unused (0011)",
    "Exercise (0100)", "Exercise (0100)",
    "Unused (0101)", "Unused (0101)",
    "Wait-to-Restore (0110)", "Wait-to-Restore(0110)",
    "Unused (0111)", "Unused (0111)",
    "Manual Switch (1000)", "Manual Switch (1000)",
    "Unused (1001)", "Unused (1001)",
    "SD - Low Priority (1010)", "SD - Low Priority (1010)",
    "SD - High Priority (1011)", "SD - High Priority (1011)",
    "SF - Low Priority (1100)", "SF - Low Priority (1100)",
    "SF - High Priority (1101)", "SF - High Priority (1101)",
    "Forced Switch (1110)", "Forced Switch (1110)",
    "Lockout of Protection (1111)", "Lockout of Protection (1111)",
};

// The ring meanings of the same sixteen codes, none of them unused. A code often means something
// else than in the linear table: 0101 is unused there but Wait-to-Restore here, so a request can't
// be named without the switching mode.
constexpr const char* kApsK1RequestsRing[] = {
    "No Request (0000)", "No Request (0000)",
    "Reverse Request (ring) (0001)", "Reverse Request (ring) (0001)",
    "Reverse Request (span) (0010)", "Reverse Request (span) (0010)",
    "Exercise (ring) (0011)", "Exercise (ring) (0011)",
    "Exercise (span) (0100)", "Exercise (span) (0100)",
    "Wait-to-Restore (0101)", "Wait-to-Restore (0101)",
    "Manual Switch (ring) (0110)", "Manual Switch (ring) (0110)",
    "Manual Switch (span) (0111)", "Manual Switch (span) (0111)",
    "Signal Degrade (ring) (1000)", "Signal Degrade (ring) (1000)",
    "Signal Degrade (span) (1001)", "Signal Degrade (span) (1001)",
    "Signal Degrade (protection) (1010)", "Signal Degrade (protection) (1010)",
    "Signal Fail (ring) (1011)", "Signal Fail (ring) (1011)",
    "Signal Fail (span)(1100)", "Signal Fail (span) (1100)",
    "Forced Switch (ring) (1101)", "Forced Switch (ring) (1101)",
    "Forced Switch (span) (1110)", "Forced Switch (span) (1110)",
    "Lockout of Protection (1111)", "Lockout of Protection (1111)",
};

// Holds just the two special channels, as items 0 and 1. ApsChannelText maps channel numbers 0 and
// 15 onto them.
constexpr const char* kApsNullExtraChannel[] = {
    "Null Channel", "Null Channel",
    "Extra Traffic Channel", "Extra Traffic Channel",
};

// Indexed by the single K2 bit 5 in linear mode: 0 is 1+1 and 1 is 1:n.
constexpr const char* kApsArchitectures[] = {
    "1+1", "1+1",
    "1:n", "1:n",
};

// Indexed by the same K2 bit as kApsArchitectures, but in ring mode: 0 is the short path and 1 the
// long path.
constexpr const char* kApsRingPaths[] = {
    "Short Path Request", "Short Path Request",
    "Long Path Request", "Long Path Request",
};

// Eight items for the three lowest bits of K2. This table and its SDH counterpart must keep the
// same order, since ApsK2ModeIds returns one id list for both namings.
constexpr const char* kApsK2ModesSonet[] = {
    "Future use (000)", "Future use (000)",
    "Future use (001)", "Future use (001)",
    "Future use (010)", "Future use (010)",
    "Future use (011)", "Future use (011)",
    "Unidirectional (100)", "Unidirectional (100)",
    "Bidirectional (101)", "Bidirectional (101)",
    "RDI-L (110)", "RDI-L (110)",
    "AIS-L (111)", "AIS-L (111)",
};

// Differs from the SONET table in items 6 and 7 only, where RDI-L and AIS-L become MS-RDI and
// MS-AIS.
constexpr const char* kApsK2ModesSdh[] = {
    "Future use (000)", "Future use (000)",
    "Future use (001)", "Future use (001)",
    "Future use (010)", "Future use (010)",
    "Future use (011)", "Future use (011)",
    "Unidirectional (100)", "Unidirectional (100)",
    "Bidirectional (101)", "Bidirectional (101)",
    "MS-RDI (110)", "MS-RDI (110)",
    "MS-AIS (111)", "MS-AIS (111)",
};

// Ring mode reads the same three bits as a status, so codes 4 and 5, which are the two modes in
// linear protection, are future use here, while 0 to 3 carry names.
constexpr const char* kApsK2RingStatusSonet[] = {
    "Idle (000)", "Idle (000)",
    "Bridged (001)", "Bridged (001)",
    "Bridged and Switched (010)", "Bridged and Switched (010)",
    "Extra Traffic on protection (011)", "Extra Traffic on protection (011)",
    "Future use (100)", "Future use (100)",
    "Future use (101)", "Future use (101)",
    "Line RDI (110)", "Line RDI (110)",
    "Line AIS (111)", "Line AIS (111)",
};

constexpr const char* kApsK2RingStatusSdh[] = {
    "Idle (000)", "Idle (000)",
    "Bridged (001)", "Bridged (001)",
    "Bridged and Switched (010)", "Bridged and Switched (010)",
    "Extra Traffic on protection (011)", "Extra Traffic on protection (011)",
    "Future use (100)", "Future use (100)",
    "Future use (101)", "Future use (101)",
    "MS-RDI (110)", "MS-RDI (110)",
    "MS-AIS (111)", "MS-AIS (111)",
};

// Two groups of three captions: items 0 to 2 belong to linear mode and 3 to 5 to ring mode.
// ApsK2Caption computes the item from this grouping, so a caption added to one group needs one in
// the other and a new group size there.
constexpr const char* kApsK2Captions[] = {
    "Channel", "Channel",
    "Protected Channel", "Protected Channel",
    "Architecture", "Architecture",
    "Destination Node ID", "Destination Node ID",
    "Source Node ID", "Source Node ID",
    "Bridge Request", "Bridge Request",
};

// Item n names the value n of the lower four bits of S1, so the reserved codes have to stay in the
// table as well.
constexpr const char* kS1MessagesSonet[] = {
    "Synchronized - Traceability Unknown (0000)", "Synchronized - Traceability Unknown (0000)",
    "Stratum 1 Traceable (0001)", "Stratum 1 Traceable (0001)",
    "Reserved (0010)", "Reserved (0010)",
    "Reserved (0011)", "Reserved (0011)",
    "Transit Node Clock Traceable (0100)", "Transit Node Clock Traceable (0100)",
    "Reserved (0101)", "Reserved (0101)",
    "Reserved (0110)", "Reserved (0110)",
    "Stratum 2 Traceable (0111)", "Stratum 2 Traceable (0111)",
    "Reserved (1000)", "Reserved (1000)",
    "Reserved (1001)", "Reserved (1001)",
    "Stratum 3 Traceable (1010)", "Stratum 3 Traceable (1010)",
    "Reserved (1011)", "Reserved (1011)",
    "SONET Minimum Clock Traceable (1100)", "SONET Minimum Clock Traceable (1100)",
    "Stratum 3E Traceable (1101)", "Stratum 3E Traceable (1101)",
    "Reserved for Network Synchronization Use (1110)", "Reserved for Network Synchronization Use (1110)",
    "DON'T USE for Synchronization (1111)", "DON'T USE for Synchronization (1111)",
};

// The bit patterns are shared with SONET but the meanings are not: 0100 is the transit node clock
// there and SSU-A here. Reading a byte with the wrong naming gives a plausible but false clock
// quality.
constexpr const char* kS1MessagesSdh[] = {
    "Quality Unknown (0000)", "Quality Unknown (0000)",
    "Reserved (0001)", "Reserved (0001)",
    "Rec. G.811 (0010)", "Rec. G.811 (0010)",
    "Reserved (0011)", "Reserved (0011)",
    "SSU-A (0100)", "SSU-A (0100)",
    "Reserved (0101)", "Reserved (0101)",
    "Reserved (0110)", "Reserved (0110)",
    "Reserved (0111)", "Reserved (0111)",
    "SSU-B (1000)", "SSU-B (1000)",
    "Reserved (1001)", "Reserved (1001)",
    "Reserved (1010)", "Reserved (1010)",
    "Rec. G.813 (1011)", "Rec.G.813 (1011)",
    "Reserved (1100)", "Reserved (1100)",
    "Reserved (1101)", "Reserved (1101)",
    "Reserved (1110)", "Reserved (1110)",
    "Do not Use for Synchronization (1111)", "DON'T USE for Synchronization (1111)",
};

constexpr const char* kPointerDirections[] = {
    "Positive", "Positive",
    "Negative", "Negative",
};

// On is item 0 and Off is item 1, the reverse of a bool, so indexing with a true flag would select
// "Off".
constexpr const char* kNewDataFlagOnOff[] = {
    "On", "On",
    "Off", "Off",
};
// clang-format on

} // namespace aps_texts

// With constinit the compiler has to set up the table before any run-time initialization starts,
// so initializers of globals in other source files can rely on it. The layout argument must match
// the array, which holds two strings for each item.
constinit const TextTable g_strApsSwitchingModes{
    "g_strApsSwitchingModes", aps_texts::kApsSwitchingModes, TextLayout::Bilingual};
constinit const TextTable g_strApsK1RequestsLinear{
    "g_strApsK1RequestsLinear", aps_texts::kApsK1RequestsLinear, TextLayout::Bilingual};
constinit const TextTable g_strApsK1RequestsRing{
    "g_strApsK1RequestsRing", aps_texts::kApsK1RequestsRing, TextLayout::Bilingual};
constinit const TextTable g_strApsNullExtraChannel{
    "g_strApsNullExtraChannel", aps_texts::kApsNullExtraChannel, TextLayout::Bilingual};
// Starts from the numbers 0 to 15 and replaces the first and last with names, so items 1 to 14
// stay decimal. The item number is still the channel number. Unlike its neighbours it isn't
// constinit, so an initializer of a global in another source file shouldn't count on it being
// ready.
const TextTable g_strApsChannelValues{
    "g_strApsChannelValues",
    texttable::SetItems(texttable::NumberRange(0, 15, TextLayout::Bilingual), TextLayout::Bilingual,
                        {{0, "Null Channel"}, {15, "Extra Traffic Channel"}}),
    TextLayout::Bilingual};
constinit const TextTable g_strApsArchitectures{
    "g_strApsArchitectures", aps_texts::kApsArchitectures, TextLayout::Bilingual};
constinit const TextTable g_strApsRingPaths{"g_strApsRingPaths", aps_texts::kApsRingPaths,
                                            TextLayout::Bilingual};
constinit const TextTable g_strApsK2ModesSonet{"g_strApsK2ModesSonet", aps_texts::kApsK2ModesSonet,
                                               TextLayout::Bilingual};
constinit const TextTable g_strApsK2ModesSdh{"g_strApsK2ModesSdh", aps_texts::kApsK2ModesSdh,
                                             TextLayout::Bilingual};
constinit const TextTable g_strApsK2RingStatusSonet{
    "g_strApsK2RingStatusSonet", aps_texts::kApsK2RingStatusSonet, TextLayout::Bilingual};
constinit const TextTable g_strApsK2RingStatusSdh{
    "g_strApsK2RingStatusSdh", aps_texts::kApsK2RingStatusSdh, TextLayout::Bilingual};
constinit const TextTable g_strApsK2Captions{"g_strApsK2Captions", aps_texts::kApsK2Captions,
                                             TextLayout::Bilingual};
constinit const TextTable g_strS1MessagesSonet{"g_strS1MessagesSonet", aps_texts::kS1MessagesSonet,
                                               TextLayout::Bilingual};
constinit const TextTable g_strS1MessagesSdh{"g_strS1MessagesSdh", aps_texts::kS1MessagesSdh,
                                             TextLayout::Bilingual};
// The range starts at 1, so an item number is one less than the number shown: item 0 reads "1" and
// item 49 reads "50".
const TextTable g_strNumbers1To50{"g_strNumbers1To50",
                                  texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                  TextLayout::Bilingual};
// Here the item number equals the number shown, unlike in g_strNumbers1To50. Swapping one table
// for the other would shift a selection by one.
const TextTable g_strNumbers0To50{"g_strNumbers0To50",
                                  texttable::NumberRange(0, 50, TextLayout::Bilingual),
                                  TextLayout::Bilingual};
constinit const TextTable g_strPointerDirections{
    "g_strPointerDirections", aps_texts::kPointerDirections, TextLayout::Bilingual};
constinit const TextTable g_strNewDataFlagOnOff{
    "g_strNewDataFlagOnOff", aps_texts::kNewDataFlagOnOff, TextLayout::Bilingual};

namespace aps_texts {

// The one test behind the linear or ring choices below. A value other than Ring counts as linear,
// so a third mode would silently get linear wording.
bool IsRing(ApsSwitchingMode mode) {
    return mode == ApsSwitchingMode::Ring;
}

} // namespace aps_texts

// The returned pointer stays valid after the call because both lists have static storage. The list
// must be read up to kTextIdListEnd, as no length comes with it.
const std::int32_t* ApsK1RequestIds(ApsSwitchingMode mode) {
    // Linear: the named requests first, the unused codes after them.
    static constexpr std::int32_t kLinear[] = {
        0, 1, 2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 3, 5, 7, 9, kTextIdListEnd};
    // In ring mode each code has a name, so plain numeric order is enough.
    static constexpr std::int32_t kRing[] = {
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, kTextIdListEnd};
    return aps_texts::IsRing(mode) ? kRing : kLinear;
}

// Both lists hold all sixteen codes, the named ones first and the plain reserved ones last. They
// need separate orders because the naming decides which codes are reserved: code 1 is Stratum 1 in
// SONET but reserved in SDH.
const std::int32_t* S1MessageIds(bool sdhNaming) {
    static constexpr std::int32_t kSonet[] = {
        0, 1, 4, 7, 10, 12, 13, 14, 15, 2, 3, 5, 6, 8, 9, 11, kTextIdListEnd};
    // An id is also the code value, so the order here changes only the display: the third entry is
    // still code 4, SSU-A.
    static constexpr std::int32_t kSdh[] = {
        0, 2, 4, 8, 11, 15, 1, 3, 5, 6, 7, 9, 10, 12, 13, 14, kTextIdListEnd};
    return sdhNaming ? kSdh : kSonet;
}

const std::int32_t* ApsK2ModeIds(ApsSwitchingMode mode) {
    // Linear: the line conditions and the two modes before the unused codes; ring: the statuses.
    static constexpr std::int32_t kLinear[] = {6, 7, 4, 5, 0, 1, 2, 3, kTextIdListEnd};
    // Codes 4 and 5 go last because they are the future use ones in both ring status tables.
    static constexpr std::int32_t kRing[] = {0, 1, 2, 3, 6, 7, 4, 5, kTextIdListEnd};
    return aps_texts::IsRing(mode) ? kRing : kLinear;
}

// Example: K1 of 0xB5 has 1011 in its upper half, so item 11 is read: "SD - High Priority (1011)"
// in linear mode and "Signal Fail (ring) (1011)" in ring mode.
const char* ApsK1RequestText(std::uint8_t k1, ApsSwitchingMode mode) {
    const TextTable& table =
        aps_texts::IsRing(mode) ? g_strApsK1RequestsRing : g_strApsK1RequestsLinear;
    // The byte is unsigned, so the shift leaves 0 to 15 and can't run past the sixteen items.
    return table.Text(k1 >> 4);
}

// Returns a std::string rather than a table pointer because the decimal text is made for each
// call. The number isn't range checked: a value outside 0 to 15 is simply printed.
std::string ApsChannelText(int channel, ApsSwitchingMode mode) {
    // In ring mode the number is a node, and nodes 0 and 15 are ordinary ones, so they skip this
    // branch and come out as "0" and "15".
    if (!aps_texts::IsRing(mode) && (channel == 0 || channel == 15)) {
        // The remainder turns the two channel numbers into item numbers: 0 % 14 is 0, the null
        // channel, and 15 % 14 is 1, the extra traffic channel. It works only for these two
        // values, which the condition above ensures.
        return g_strApsNullExtraChannel.Text(static_cast<std::size_t>(channel % 14));
    }
    return std::to_string(channel);
}

// The mask drops the request in the upper half, so K1 of 0xB5 gives channel or node 5.
std::string ApsK1ChannelText(std::uint8_t k1, ApsSwitchingMode mode) {
    return ApsChannelText(k1 & 0x0F, mode);
}

// In K2 the number sits in the upper half, hence a shift where K1 uses a mask: 0x5D gives 5.
std::string ApsK2ChannelText(std::uint8_t k2, ApsSwitchingMode mode) {
    return ApsChannelText(k2 >> 4, mode);
}

// Bits are numbered from the most significant one, so bit 5 has the weight 8 and is moved down by
// three places. K2 of 0x5D has it set, which reads "1:n" in linear mode and "Long Path Request" in
// ring mode.
const char* ApsK2Bit5Text(std::uint8_t k2, ApsSwitchingMode mode) {
    const TextTable& table = aps_texts::IsRing(mode) ? g_strApsRingPaths : g_strApsArchitectures;
    return table.Text((k2 >> 3) & 1);
}

// Two choices select one of four tables: the mode decides between statuses and modes, then the
// naming decides the wording. K2 of 0x5D ends in 101, item 5, which is "Bidirectional (101)" in
// linear mode and "Future use (101)" in ring mode.
const char* ApsK2StatusText(std::uint8_t k2, ApsSwitchingMode mode, bool sdhNaming) {
    const TextTable& table =
        aps_texts::IsRing(mode)
            ? NamingTwin(g_strApsK2RingStatusSonet, g_strApsK2RingStatusSdh, sdhNaming)
            : NamingTwin(g_strApsK2ModesSonet, g_strApsK2ModesSdh, sdhNaming);
    return table.Text(k2 & 0x07);
}

// The upper half of S1 is ignored, so 0xF4 and 0x04 give the same message.
const char* S1MessageText(std::uint8_t s1, bool sdhNaming) {
    return NamingTwin(g_strS1MessagesSonet, g_strS1MessagesSdh, sdhNaming).Text(s1 & 0x0F);
}

const char* ApsK2Caption(ApsSwitchingMode mode, int field) {
    // The check keeps a wrong field from reaching a caption of the other mode: linear field 3
    // would otherwise read the ring's "Destination Node ID".
    if (field < 0 || field > 2) {
        return "";
    }
    // The numeric value of the mode picks the group of three, so the enumerators must stay 0 and
    // 1. Ring field 1 gives 1 * 3 + 1 = 4, "Source Node ID".
    return g_strApsK2Captions.Text(static_cast<std::size_t>(static_cast<int>(mode) * 3 + field));
}
