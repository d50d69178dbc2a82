// The low-order and PDH multiplex handlers: VC-12, VC-11, VT2 and VT1.5 tributaries inside their
// TUG-2 or VT groups, E1 in E3, E3 in E4, DS1 in DS3 and E1 in DS3. Each selects the tributary
// under test (a timeslot, a pair of numbers or one number of the pair), the content of the others,
// the numbering mode, the set-all masks and the default.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace pdh_mux_handlers {

using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
namespace ids = handler_ids;
using A = uds::Accessor;

// A decoded value these handlers refuse.
constexpr const char* kRefused = handler_frame::kPrefixLoopThrough;

// Narrows an accessor to the 16-bit argument that a Restore row carries in the column where
// FillWords rows hold their fill and Tributary7 rows their limit. The cast drops higher bits
// without a diagnostic, so accessor values must stay below 65536.
constexpr std::uint16_t Id(A accessor) {
    return static_cast<std::uint16_t>(accessor);
}

// --- VC-12, VC-11, VT2, VT1.5: mapping, selected, sequential, group, member, other content,
// set-all-off, set-all-on, default.
struct LowOrder {
    // Position decides the meaning: LowOrderRows gives slots[0] to the mapping row and slots[8] to
    // the default row. The numbers are not one run. In each of the four tables the first six are
    // consecutive and the last three start 35 after the first, as 10638 and 10673 do for VC-12, so
    // a row's index is not simply the slot minus the first slot.
    std::array<std::int32_t, 9> slots;
    std::uint16_t tributaries; // 21 or 28
    std::uint16_t groups;      // the group values accepted: 0 to groups - 1
    std::uint16_t members;     // the member values accepted: 0 to members - 1
    A restore;
};

// Builds the nine rows of one low-order interface, so that the four interfaces share offsets and
// change codes and differ in slots, limits and restore accessor. The numbers are copied into the
// returned array, which lets the callers pass a temporary.
constexpr std::array<Row, 9> LowOrderRows(const LowOrder& k) {
    const auto& s = k.slots;
    // The selected and sequential rows differ in their last number, 1 or 0, and both cover two
    // bytes at 19 with change code 48. That is 16 + 32, the codes of the group row at 19 and the
    // member row at 20, because a tributary number sets both halves of the pair. An offset or code
    // changed in one of these four rows has to change in the others too.
    return {{
        {s[0], Shape::ListCode, 7, 1, 1, 0, 0, kRefused},
        {s[1], Shape::Tributary7, 19, 2, 48, k.tributaries, 1, kRefused},
        {s[2], Shape::Tributary7, 19, 2, 48, k.tributaries, 0, kRefused},
        {s[3], Shape::MacroCodeBelow, 19, 1, 16, k.groups, 0, kRefused},
        {s[4], Shape::MacroCodeBelow, 20, 1, 32, k.members, 0, kRefused},
        {s[5], Shape::ListCode, 12, 1, 4, 0, 0, kRefused},
        {s[6], Shape::FillWords, 13, 4, 8, 0xFF},
        {s[7], Shape::FillWords, 13, 4, 8, 0},
        {s[8], Shape::Restore, 0, 1, kNoChange, Id(k.restore)},
    }};
}

// Table takes the rows as a span, which views this array and does not copy it, so the array needs
// static storage and cannot be a temporary in the call.
constexpr auto kVc12 =
    LowOrderRows({{10638, 10639, 10640, 10641, 10642, 10643, 10673, 10674, 10675},
                  21,
                  8,
                  4,
                  A::RestoreDefaultVC12MuxConfig});
constexpr auto kVc11 =
    LowOrderRows({{10596, 10597, 10598, 10599, 10600, 10601, 10631, 10632, 10633},
                  28,
                  8,
                  5,
                  A::RestoreDefaultVC11MuxConfig});
constexpr auto kVt2 = LowOrderRows(
    {{210, 211, 212, 213, 214, 215, 245, 246, 247}, 21, 8, 4, A::RestoreDefaultVT2MuxConfig});
constexpr auto kVt15 = LowOrderRows(
    {{167, 168, 169, 170, 171, 172, 202, 203, 204}, 28, 7, 4, A::RestoreDefaultVT15MuxConfig});

// --- E13: mapping, selected, sequential, E2 number, E1 number, other content, set-all-off,
// set-all-on, default.
constexpr Row kE13[] = {
    {5996, Shape::ListCode, 8, 1, 128, 0, 0, kRefused},
    {5997, Shape::MacroWrap, 9, 4, 1, 16, 0, kRefused},
    {5998, Shape::MacroCodeBelow, 9, 4, 1, 16, 0, kRefused},
    {5999, Shape::PairHigh, 9, 4, 1, 4, 0, kRefused},
    {6000, Shape::PairLow, 9, 4, 1, 4, 0, kRefused},
    {6001, Shape::ListCode, 13, 1, 2, 0, 0, kRefused},
    {6002, Shape::FillWords, 14, 4, 4, 0xFF},
    {6003, Shape::FillWords, 14, 4, 4, 0},
    {6004, Shape::Restore, 0, 1, kNoChange, Id(A::RestoreDefaultE123MuxConfig)},
};

// E3 in E4 has a single number for the tributary under test, accepted from 0 to 3, so there are no
// pair, sequential or mapping rows. The order is tributary, other content, set-all-off,
// set-all-on, default.
constexpr Row kE34[] = {
    {6039, Shape::MacroCodeBelow, 8, 2, 1, 4, 0, kRefused},
    {6040, Shape::ListCode, 10, 1, 2, 0, 0, kRefused},
    {6041, Shape::FillWords, 11, 4, 4, 0xFF},
    {6042, Shape::FillWords, 11, 4, 4, 0},
    {6043, Shape::Restore, 0, 1, kNoChange, Id(A::RestoreDefaultE34MuxConfig)},
};

// --- M13 and M13SDH: framing, mapping, selected, sequential, group, member, other content,
// set-all-off, set-all-on, default.
constexpr std::array<Row, 10> M13Rows(std::array<std::int32_t, 10> s, std::uint16_t members,
                                      A restore) {
    // Seven groups of members: 4 gives 28 for M13, 3 gives 21 for M13SDH. The product is an int
    // and is cast back to 16 bits for the rows.
    const auto n = static_cast<std::uint16_t>(7 * members);
    // The four tributary rows share offset 7 and change code 2. The selected and sequential ones
    // differ by 1 or 0 in the fourth column and are given the total n; the group and member rows
    // have 0 there but still get members, the size of one group.
    return {{
        {s[0], Shape::ListCode, 5, 1, 1, 0, 0, kRefused},
        {s[1], Shape::ListCode, 6, 1, 16, 0, 0, kRefused},
        {s[2], Shape::M13Tributary, 7, 1, 2, n, members, kRefused},
        {s[3], Shape::M13Tributary, 7, 0, 2, n, members, kRefused},
        {s[4], Shape::M13Group, 7, 4, 2, 0, members, kRefused},
        {s[5], Shape::M13Member, 7, 4, 2, 0, members, kRefused},
        {s[6], Shape::ListCode, 11, 1, 4, 0, 0, kRefused},
        {s[7], Shape::FillWords, 12, 4, 8, 0xFF},
        {s[8], Shape::FillWords, 12, 4, 8, 0},
        {s[9], Shape::Restore, 0, 1, kNoChange, Id(restore)},
    }};
}
constexpr auto kM13 =
    M13Rows({81, 82, 83, 84, 85, 86, 87, 117, 118, 119}, 4, A::RestoreDefaultM13MuxConfig);
constexpr auto kM13Sdh =
    M13Rows({123, 124, 125, 126, 127, 128, 129, 159, 160, 161}, 3, A::RestoreDefaultM13E1MuxConfig);

// Fills in what the eight tables have in common. changeWidth is the byte width of the change code:
// 1 suits the low-order and M13 tables, whose codes go no higher than 48, while a code above 255
// would need the wider form. echoText goes with the FixedText echo and stays null for the kBlank
// tables.
constexpr HandlerTable Table(const char* group, HandlerId id, const char* name, A get, A set,
                             std::uint16_t size, std::uint8_t changeWidth,
                             std::span<const Row> rows, EchoForm echo,
                             const char* echoText = nullptr) {
    // The initializers are positional and must follow the field order of HandlerTable.
    return {group,
            id,
            name,
            get,
            set,
            size,
            4,
            changeWidth,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixDefault,
            echo,
            family_rows::Lookup::InCase,
            rows,
            handler_frame::DataLayerMessage::WhileShowing,
            echoText,
            true}; // the echo box is closed before the record goes to the unit
}

// The four sizes are cast from size_t to 16 bits, so a record of 65536 bytes or more would be cut
// short silently.
constexpr auto kPdh = static_cast<std::uint16_t>(sizeof(PDH_MUX_CONFIG));
constexpr auto kE13Size = static_cast<std::uint16_t>(sizeof(E13MUX_CONNECTOR_CONFIG));
constexpr auto kE34Size = static_cast<std::uint16_t>(sizeof(E34_MUX_CONFIG));
constexpr auto kM13Size = static_cast<std::uint16_t>(sizeof(M13MUX_CONNECTOR_CONFIG));
constexpr auto kFixed = EchoForm::FixedText;
constexpr auto kBlank = EchoForm::NameEqualBlankValue;

// Accessor names do not follow the table names everywhere: E13 uses the E123 pair and M13SDH the
// M13E1 pair.
constexpr HandlerTable kTables[] = {
    Table("vc-vt-mux", ids::kVC12MuxInterfaceConfigurationVariable,
          "VC12MuxInterfaceConfigurationVariableHandler", A::GetVC12MuxConfig, A::SetVC12MuxConfig,
          kPdh, 1, kVc12, kFixed,
          "Connection.Telecom.VC12.MuxInterfaceConfiguration.OtherVC12Timeslot= "),
    Table("vc-vt-mux", ids::kVC11MuxInterfaceConfigurationVariable,
          "VC11MuxInterfaceConfigurationVariableHandler", A::GetVC11MuxConfig, A::SetVC11MuxConfig,
          kPdh, 1, kVc11, kFixed,
          "Connection.Telecom.VC11.MuxInterfaceConfiguration.OtherVC11Timeslot= "),
    Table("vc-vt-mux", ids::kVT2MuxInterfaceConfigurationVariable,
          "VT2MuxInterfaceConfigurationVariableHandler", A::GetVT2MuxConfig, A::SetVT2MuxConfig,
          kPdh, 1, kVt2, kFixed,
          "Connection.Telecom.VT2.MuxInterfaceConfiguration.OtherVT2Timeslot= "),
    Table("vc-vt-mux", ids::kVT15MuxInterfaceConfigurationVariable,
          "VT15MuxInterfaceConfigurationVariableHandler", A::GetVT15MuxConfig, A::SetVT15MuxConfig,
          kPdh, 1, kVt15, kFixed,
          "Connection.Telecom.VT15.MuxInterfaceConfiguration.OtherVT15Timeslot= "),
    Table("e13-e34-m13-mux", ids::kE13MuxInterfaceConfigurationVariable,
          "E13MuxInterfaceConfigurationVariableHandler", A::GetE123MuxConfig, A::SetE123MuxConfig,
          kE13Size, 4, kE13, kBlank),
    Table("e13-e34-m13-mux", ids::kE34MuxInterfaceConfigurationVariable,
          "E34MuxInterfaceConfigurationVariableHandler", A::GetE34MuxConfig, A::SetE34MuxConfig,
          kE34Size, 4, kE34, kBlank),
    Table("e13-e34-m13-mux", ids::kM13MuxInterfaceConfigurationVariable,
          "M13MuxInterfaceConfigurationVariableHandler", A::GetM13MuxConfig, A::SetM13MuxConfig,
          kM13Size, 1, kM13, kBlank),
    Table("e13-e34-m13-mux", ids::kM13SDHMuxInterfaceConfigurationVariable,
          "M13SDHMuxInterfaceConfigurationVariableHandler", A::GetM13E1MuxConfig,
          A::SetM13E1MuxConfig, kM13Size, 1, kM13Sdh, kBlank),
};

namespace fr = family_rows;
// The number in each Bind is an index into kTables, so a table inserted or moved there means
// renumbering here. The record type must match the table at that index: 0 to 3 share
// PDH_MUX_CONFIG, while 6 and 7 declare the same size but bind different types.
constexpr HandlerBinding kBindings[] = {
    fr::Bind<PDH_MUX_CONFIG, kTables, 0>(),          fr::Bind<PDH_MUX_CONFIG, kTables, 1>(),
    fr::Bind<PDH_MUX_CONFIG, kTables, 2>(),          fr::Bind<PDH_MUX_CONFIG, kTables, 3>(),
    fr::Bind<E13MUX_CONNECTOR_CONFIG, kTables, 4>(), fr::Bind<E34_MUX_CONFIG, kTables, 5>(),
    fr::Bind<M13MUX_CONNECTOR_CONFIG, kTables, 6>(), fr::Bind<M13SdhCopy, kTables, 7>(),
};

} // namespace pdh_mux_handlers

// The span views a constexpr array of static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const family_rows::HandlerTable> PdhMuxTables() {
    return pdh_mux_handlers::kTables;
}

std::span<const HandlerBinding> PdhMuxBindings() {
    return pdh_mux_handlers::kBindings;
}
