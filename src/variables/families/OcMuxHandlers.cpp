// The STS multiplex handlers of the OC-N line interfaces: mapping mode, selected channel per
// level, content of the other channels, set-all commands, the TCM switch and each level's
// default. One record per line rate; OC-3 has a single handler.

#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace oc_mux_handlers {

using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
using handler_frame::kPrefixCaseWide;
namespace ids = handler_ids;
using A = uds::Accessor;

// Change bits for the rows below, meant for the one-byte change field that Table places at offset
// 4. Each must remain a separate power of two and fit in that byte, so that marks can be told
// apart when combined: mode and channel together give 1 | 2 = 3.
constexpr std::uint16_t kMode = 1;
constexpr std::uint16_t kChannel = 2;
constexpr std::uint16_t kContent = 4;
constexpr std::uint16_t kMasks = 8;
constexpr std::uint16_t kTcm = 16;

// A Row has no accessor member. A restore row carries its accessor as a plain 16-bit number in the
// sixth field, which holds the constant in a SetAll row and the limit in a ChannelBelow row, so
// the shape decides how that number is read.
constexpr std::uint16_t Id(A accessor) {
    return static_cast<std::uint16_t>(accessor);
}

// The offset is a parameter because this byte sits at a different place in each record: 165 for
// OC-192, 27 for OC-48 and 18 for OC-12.
constexpr Row Tcm(std::int32_t slot, std::uint16_t offset) {
    return {slot, Shape::ListCode, offset, 1, kTcm};
}
// Offset 5, straight after the change byte at 4, holds for the OC-192, OC-48 and OC-12 lists
// alike.
constexpr Row Mode(std::int32_t slot) {
    return {slot, Shape::MacroValue, 5, 1, kMode};
}
// Offset 8 follows from the two-byte channel at 6 and 7. The OC-3 record has a one-byte channel
// and its content at 7, so the OC-3 list can't use this helper.
constexpr Row Content(std::int32_t slot) {
    return {slot, Shape::ListCode, 8, 1, kContent};
}
// A set-all item: `width` bytes at `offset` become `value`.
constexpr Row SetAll(std::int32_t slot, std::uint16_t offset, std::uint8_t width,
                     std::uint16_t value) {
    // The row marks kMasks whether it fills or clears, so clearing counts as a change too. The
    // value is 16 bits whatever the width, which makes 0xFFFF the largest a row can give.
    return {slot, Shape::Constant, offset, width, kMasks, value};
}
// No field of the record is edited here, hence offset 0 and kNoChange. The work is left to the
// accessor named in the last field.
constexpr Row Default(std::int32_t slot, A restore) {
    return {slot, Shape::Restore, 0, 1, kNoChange, Id(restore)};
}
// Selected channels: no range check, in range only, or in range with the code in any case.
constexpr Row Channel(std::int32_t slot) {
    return {slot, Shape::MacroValue, 6, 2, kChannel};
}
// The count is an exclusive limit on a zero-based channel: with 48, codes 0 to 47 are in range and
// 48 is not.
constexpr Row ChannelBelow(std::int32_t slot, std::uint16_t count) {
    return {slot, Shape::MacroCodeIfBelow, 6, 2, kChannel, count};
}
constexpr Row ChannelBelowMarked(std::int32_t slot, std::uint16_t count) {
    return {slot, Shape::MacroCodeIfBelowMarked, 6, 2, kChannel, count};
}

constexpr A k192Default = A::RestoreDefaultSTS192MuxConfig;
// Slots are numbered by function first and level second, so each OC-192 list takes one slot from
// each run of five. The channel slots are 3386 to 3390: STS-1 has 3386, STS-3c 3387, and so on up
// to STS-192c with 3390. Tcm and Mode belong to no level and appear in this list only.
constexpr Row kOc192Sts1[] = {Tcm(3384, 165),
                              Mode(3385),
                              ChannelBelow(3386, 192),
                              Content(3391),
                              {3396, Shape::SendRecord},
                              {3401, Shape::SendRecord},
                              Default(3406, k192Default)};
// The set-all ranges of neighbouring levels adjoin: two bytes from 33 end where the STS-12c byte
// at 35 begins, and the STS-48c byte follows at 36. A change of width here would run into the next
// level's masks.
constexpr Row kOc192Sts3c[] = {ChannelBelow(3387, 192), Content(3392), SetAll(3397, 33, 2, 0x00FF),
                               SetAll(3402, 33, 2, 0), Default(3407, k192Default)};
constexpr Row kOc192Sts12c[] = {Channel(3388), Content(3393), SetAll(3398, 35, 1, 0xFF),
                                SetAll(3403, 35, 1, 0), Default(3408, k192Default)};
constexpr Row kOc192Sts48c[] = {Channel(3389), Content(3394), SetAll(3399, 36, 1, 0xFF),
                                SetAll(3404, 36, 1, 0), Default(3409, k192Default)};
// The two SendRecord rows stand where the STS-3c, STS-12c and STS-48c lists have their SetAll
// rows. They name no offset, value or change bit.
constexpr Row kOc192Sts192c[] = {Channel(3390),
                                 Content(3395),
                                 {3400, Shape::SendRecord},
                                 {3405, Shape::SendRecord},
                                 Default(3410, k192Default)};

constexpr A k48Default = A::RestoreDefaultSTS48MuxConfig;
// Four levels here, so the slot runs are four long: 2544 to 2547 for channels, 2624 to 2627 for
// filling masks, 2628 to 2631 for clearing them. The mask ranges follow each other without gaps: 9
// + 8 = 17, 17 + 2 = 19, 19 + 1 = 20.
constexpr Row kOc48Sts1[] = {Tcm(2542, 27),
                             Mode(2543),
                             ChannelBelowMarked(2544, 48),
                             Content(2548),
                             SetAll(2624, 9, 8, 0xFFFF),
                             SetAll(2628, 9, 8, 0),
                             Default(2652, k48Default)};
// The limit is the number of STS-3c channels in an OC-48: 48 / 3 = 16, so codes 0 to 15 pass.
constexpr Row kOc48Sts3c[] = {ChannelBelow(2545, 16), Content(2549), SetAll(2625, 17, 2, 0x00FF),
                              SetAll(2629, 17, 2, 0), Default(2653, k48Default)};
constexpr Row kOc48Sts12c[] = {Channel(2546), Content(2550), SetAll(2626, 19, 1, 0xFF),
                               SetAll(2630, 19, 1, 0), Default(2654, k48Default)};
// The STS-48c channel is always the first, whatever the value.
constexpr Row kOc48Sts48c[] = {{2547, Shape::Constant, 6, 2, kChannel, 0},
                               Content(2551),
                               SetAll(2627, 20, 1, 0xFF),
                               SetAll(2631, 20, 1, 0),
                               Default(2655, k48Default)};

// OC-12 sets clear the masks on "SetAllOn" and fill them on "SetAlloff".
constexpr A k12Default = A::RestoreDefaultSTS12MuxConfig;
// Three levels, with mask ranges that adjoin again: 9 + 2 = 11 for STS-3c and 11 + 1 = 12 for
// STS-12c. The default slots 912 to 914 lie far from the others, so slot order can't be relied on
// to group these rows.
constexpr Row kOc12Sts1[] = {Tcm(1862, 18),
                             Mode(1863),
                             ChannelBelowMarked(1864, 12),
                             Content(1867),
                             SetAll(1889, 9, 2, 0),
                             SetAll(1892, 9, 2, 0xFFFF),
                             Default(912, k12Default)};
constexpr Row kOc12Sts3c[] = {ChannelBelow(1865, 4), Content(1868), SetAll(1890, 11, 1, 0),
                              SetAll(1893, 11, 1, 0xFF), Default(913, k12Default)};
constexpr Row kOc12Sts12c[] = {Channel(1866), Content(1869), SetAll(1891, 12, 1, 0),
                               SetAll(1894, 12, 1, 0xFF), Default(914, k12Default)};

// The rows are written out because this record has its own layout and most of them name the wide
// prefix in the last field. Slots 1291 and 1297 write the same channel byte, and 1292 and 1298 the
// same content byte, so each pair must be changed together. Slot 1289 stores 0 whatever value
// arrives.
constexpr Row kOc3[] = {
    {1288, Shape::ListCode, 9, 1, kMasks, 0, 0, kPrefixCaseWide},
    {1289, Shape::Constant, 14, 1, kTcm, 0},
    {1290, Shape::MacroCode, 5, 1, kMode, 0, 0, kPrefixCaseWide},
    {1291, Shape::MacroCodeIfBelowMarked, 6, 1, kChannel, 3},
    {1292, Shape::ListCode, 7, 1, kContent, 0, 0, kPrefixCaseWide},
    {1297, Shape::MacroCodeIfBelowMarked, 6, 1, kChannel, 3},
    {1298, Shape::ListCode, 7, 1, kContent, 0, 0, kPrefixCaseWide},
    Default(1299, A::RestoreDefaultSTS3MuxConfig),
};

// Fixes what the thirteen tables share and leaves record, rows and echo to the caller. The 4 and 1
// after the size are the offset and width of the change field. The rows are held as a view, so the
// array passed in must outlive the table, as the namespace-level arrays do.
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t size,
                             std::span<const Row> rows, EchoForm echo) {
    return {"oc-mux",
            id,
            name,
            get,
            set,
            size,
            4,
            1,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixCase,
            echo,
            family_rows::Lookup::InCase,
            rows,
            handler_frame::DataLayerMessage::WhileShowing,
            nullptr,
            true}; // the echo box is closed before the record goes to the unit
}

// The sizes come from the record types themselves, so they follow any change in a structure. The
// offsets in the rows are plain numbers and don't.
constexpr auto k192 = static_cast<std::uint16_t>(sizeof(OC192_MUX_CONFIG));
constexpr auto k48 = static_cast<std::uint16_t>(sizeof(OC48_MUX_CONFIG));
constexpr auto k12 = static_cast<std::uint16_t>(sizeof(OC12_MUX_CONFIG));
constexpr auto k3 = static_cast<std::uint16_t>(sizeof(OC3_MUX_CONFIG));
constexpr auto kBlank = EchoForm::NameEqualBlankValue;

// Positions matter: kBindings refers to these entries by index. Entries 0 to 4 are OC-192, 5 to 8
// OC-48, 9 to 11 OC-12 and 12 is OC-3. A table inserted in the middle shifts every later index.
constexpr HandlerTable kTables[] = {
    Table(ids::kOC192MuxInterfaceConfigurationSTS1Variable,
          "OC192MuxInterfaceConfigurationSTS1VariableHandler", A::GetSTS192MuxConfig,
          A::SetSTS192MuxConfig, k192, kOc192Sts1, kBlank),
    Table(ids::kOC192MuxInterfaceConfigurationSTS3CVariable,
          "OC192MuxInterfaceConfigurationSTS3CVariableHandler", A::GetSTS192MuxConfig,
          A::SetSTS192MuxConfig, k192, kOc192Sts3c, kBlank),
    Table(ids::kOC192MuxInterfaceConfigurationSTS12CVariable,
          "OC192MuxInterfaceConfigurationSTS12CVariableHandler", A::GetSTS192MuxConfig,
          A::SetSTS192MuxConfig, k192, kOc192Sts12c, kBlank),
    Table(ids::kOC192MuxInterfaceConfigurationSTS48CVariable,
          "OC192MuxInterfaceConfigurationSTS48CVariableHandler", A::GetSTS192MuxConfig,
          A::SetSTS192MuxConfig, k192, kOc192Sts48c, kBlank),
    Table(ids::kOC192MuxInterfaceConfigurationSTS192CVariable,
          "OC192MuxInterfaceConfigurationSTS192CVariableHandler", A::GetSTS192MuxConfig,
          A::SetSTS192MuxConfig, k192, kOc192Sts192c, kBlank),
    Table(ids::kOC48MuxInterfaceConfigurationSTS1Variable,
          "OC48MuxInterfaceConfigurationSTS1VariableHandler", A::GetSTS48MuxConfig,
          A::SetSTS48MuxConfig, k48, kOc48Sts1, kBlank),
    Table(ids::kOC48MuxInterfaceConfigurationSTS3CVariable,
          "OC48MuxInterfaceConfigurationSTS3CVariableHandler", A::GetSTS48MuxConfig,
          A::SetSTS48MuxConfig, k48, kOc48Sts3c, kBlank),
    Table(ids::kOC48MuxInterfaceConfigurationSTS12CVariable,
          "OC48MuxInterfaceConfigurationSTS12CVariableHandler", A::GetSTS48MuxConfig,
          A::SetSTS48MuxConfig, k48, kOc48Sts12c, kBlank),
    Table(ids::kOC48MuxInterfaceConfigurationSTS48CVariable,
          "OC48MuxInterfaceConfigurationSTS48CVariableHandler", A::GetSTS48MuxConfig,
          A::SetSTS48MuxConfig, k48, kOc48Sts48c, kBlank),
    Table(ids::kOC12MuxInterfaceConfigurationSTS1Variable,
          "OC12MuxInterfaceConfigurationSTS1VariableHandler", A::GetSTS12MuxConfig,
          A::SetSTS12MuxConfig, k12, kOc12Sts1, kBlank),
    Table(ids::kOC12MuxInterfaceConfigurationSTS3CVariable,
          "OC12MuxInterfaceConfigurationSTS3CVariableHandler", A::GetSTS12MuxConfig,
          A::SetSTS12MuxConfig, k12, kOc12Sts3c, kBlank),
    Table(ids::kOC12MuxInterfaceConfigurationSTS12CVariable,
          "OC12MuxInterfaceConfigurationSTS12CVariableHandler", A::GetSTS12MuxConfig,
          A::SetSTS12MuxConfig, k12, kOc12Sts12c, kBlank),
    Table(ids::kOC3MuxInterfaceConfigurationVariable, "OC3MuxInterfaceConfigurationVariableHandler",
          A::GetSTS3MuxConfig, A::SetSTS3MuxConfig, k3, kOc3, EchoForm::NameEqualValue),
};

namespace fr = family_rows;
// Each binding pairs a record type with a table index, and the type must be the one whose size
// that table carries. They are listed singly because four record types share kTables.
constexpr HandlerBinding kBindings[] = {
    fr::Bind<OC192_MUX_CONFIG, kTables, 0>(), fr::Bind<OC192_MUX_CONFIG, kTables, 1>(),
    fr::Bind<OC192_MUX_CONFIG, kTables, 2>(), fr::Bind<OC192_MUX_CONFIG, kTables, 3>(),
    fr::Bind<OC192_MUX_CONFIG, kTables, 4>(), fr::Bind<OC48_MUX_CONFIG, kTables, 5>(),
    fr::Bind<OC48_MUX_CONFIG, kTables, 6>(),  fr::Bind<OC48_MUX_CONFIG, kTables, 7>(),
    fr::Bind<OC48_MUX_CONFIG, kTables, 8>(),  fr::Bind<OC12_MUX_CONFIG, kTables, 9>(),
    fr::Bind<OC12_MUX_CONFIG, kTables, 10>(), fr::Bind<OC12_MUX_CONFIG, kTables, 11>(),
    fr::Bind<OC3_MUX_CONFIG, kTables, 12>(),
};

} // namespace oc_mux_handlers

// The view refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const family_rows::HandlerTable> OcMuxTables() {
    return oc_mux_handlers::kTables;
}

std::span<const HandlerBinding> OcMuxBindings() {
    return oc_mux_handlers::kBindings;
}
