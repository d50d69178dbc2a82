// The interface configuration handlers: clock mode, physical loop-through, line build-out,
// receive termination or input, the DS1 transmit output, the laser checks of the optical
// interfaces and the restore of an interface's defaults. Each interface has one connector record
// for the module, so no line chooses a test.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace interface_handlers {

namespace fr = family_rows;
using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
namespace ids = handler_ids;

using A = uds::Accessor;

// Rows choose between these two prefixes one by one; the tables themselves name only the default
// prefix.
constexpr const char* kNarrow = handler_frame::kPrefixCase;
constexpr const char* kWide = handler_frame::kPrefixCaseWide;
constexpr auto kNoChange = fr::kNoChange;

// The change code comes before the width here, the reverse of their order in Row. Field(768,
// ListCode, 4, 1, kNarrow, 4) is thus a four-byte field at offset 4 with change code 1; without
// the last argument it would be one byte.
constexpr Row Field(std::int32_t slot, Shape shape, std::uint16_t offset, std::uint32_t change,
                    const char* prefix, std::uint8_t width = 1) {
    return {slot, shape, offset, width, change, 0, 0, prefix};
}

// The accessor that restores the defaults travels in the row's 16-bit argument. No field is
// written, so the offset is a filler and the change code is kNoChange.
constexpr Row Restore(std::int32_t slot, A restore) {
    return {slot, Shape::Restore, 0, 1, kNoChange, static_cast<std::uint16_t>(restore)};
}

// An item registered without values that no case applies: refused, nothing sent.
constexpr Row Unapplied(std::int32_t slot, const char* prefix) {
    // The slot still gets a row, so the line is found and refused by its own table; offset and
    // width are fillers.
    return {slot, Shape::Refuse, 0, 1, kNoChange, 0, 0, prefix};
}

// Optical connectors: clock mode, loop-through, the 1310 and 1550 nm laser checks, default.
// `inverted`: the lists give "on" the code 0, and the byte holds 1 for "on" all the same.
constexpr std::array<Row, 5> Optical(std::array<std::int32_t, 5> s, A restore, bool inverted) {
    // Only the two laser rows depend on the list order; clock mode and loop-through use the plain
    // list code in either case.
    const Shape laser = inverted ? Shape::ListOnIsOne : Shape::ListCode;
    // The change codes follow the order of the bytes in the record and not of the slots: offset 5
    // has 1, offset 6 has 2, offset 7 has 4 and offset 10 has 8. They must stay distinct bits that
    // fit the one-byte change field at offset 4.
    return {{
        Field(s[0], Shape::ListCode, 7, 4, kNarrow),
        Field(s[1], Shape::ListCode, 6, 2, kWide),
        Field(s[2], laser, 5, 1, kWide),
        Field(s[3], laser, 10, 8, kWide),
        Restore(s[4], restore),
    }};
}

// The same with the signal power and frequency items, which no case applies.
constexpr std::array<Row, 7> OpticalOc(std::array<std::int32_t, 7> s, A restore, bool inverted,
                                       const char* unapplied) {
    // Positions 2 and 3 are left out of the call and put back afterwards as refused rows, so the
    // result keeps the slot order given. For OC-192, 3415 and 3416 are refused, while 3422, the
    // fifth slot, comes back as rows[2] and writes offset 5.
    const auto rows = Optical({s[0], s[1], s[4], s[5], s[6]}, restore, inverted);
    return {{rows[0], rows[1], Unapplied(s[2], unapplied), Unapplied(s[3], unapplied), rows[2],
             rows[3], rows[4]}};
}

// Each rate names its own restore accessor. It has to belong to the same connector as the get and
// set accessors of the rate's table below, and nothing in the types checks that.
constexpr auto kStm64 =
    Optical({9549, 9550, 9551, 9552, 9553}, A::RestoreDefaultSTM64ConnectorConfig, false);
// The slots jump from 8481 to 8489; the numbers between have no row in this table.
constexpr auto kStm16 =
    Optical({8480, 8481, 8489, 8490, 8491}, A::RestoreDefaultSTM16ConnectorConfig, false);
constexpr auto kStm4 =
    Optical({7508, 7509, 7517, 7518, 7519}, A::RestoreDefaultSTM4ConnectorConfig, false);
constexpr auto kStm1 =
    Optical({6566, 6567, 6575, 6576, 6577}, A::RestoreDefaultSTM1ConnectorConfig, false);
// This electrical interface uses the EC-1 record, so its clock mode has change code 8 and not the
// 4 of the optical records. It has two fields and a restore, against four fields for the optical
// rates.
constexpr Row kStm1e[] = {
    Field(7440, Shape::ListCode, 7, 8, kNarrow),
    Field(7441, Shape::ListCode, 5, 2, kWide),
    Restore(7449, A::RestoreDefaultSTM1eConnectorConfig),
};
// OC-192 and OC-12 list "on" first and ask for the inverted laser shape; OC-48 does not. The flag
// must match the value lists of these slots, or the laser checks would be switched the wrong way
// round.
constexpr auto kOc192 = OpticalOc({3413, 3414, 3415, 3416, 3422, 3423, 3424},
                                  A::RestoreDefaultOC192ConnectorConfig, true, kNarrow);
constexpr auto kOc48 = OpticalOc({2638, 2639, 2640, 2641, 2647, 2648, 2649},
                                 A::RestoreDefaultOC48ConnectorConfig, false, kNarrow);
// The refused rows carry a null prefix here, where OC-192 and OC-48 give them the narrow one.
constexpr auto kOc12 = OpticalOc({1902, 1903, 1904, 1905, 1911, 1912, 1913},
                                 A::RestoreDefaultOC12ConnectorConfig, true, nullptr);
// OC-3 lists its loop-through before its clock mode; its power and frequency items are refused
// like the other rates' (sending the record unchanged would report a change never made).
constexpr Row kOc3[] = {
    Field(1302, Shape::ListCode, 6, 2, kWide),
    Field(1303, Shape::ListCode, 7, 4, kNarrow),
    Unapplied(1304, kNarrow),
    Unapplied(1305, kNarrow),
    Field(1311, Shape::ListCode, 5, 1, kWide),
    Field(1312, Shape::ListCode, 10, 8, kWide),
    Restore(1313, A::RestoreDefaultOC3ConnectorConfig),
};
// STS-1, with the two DS3 reference items on the same record; the clock mode has no echo.
constexpr Row kSts1[] = {
    Field(895, Shape::ListCodeQuiet, 7, 8, kNarrow),   Field(896, Shape::ListCode, 4, 1, kWide),
    Field(897, Shape::ListCode, 5, 2, kWide),          Field(899, Shape::ListCode, 6, 4, kWide),
    Restore(915, A::RestoreDefaultEC1ConnectorConfig), Field(758, Shape::ListCode, 6, 4, kWide),
    Restore(759, A::RestoreDefaultEC1ConnectorConfig),
};
// Same offsets and change codes as the first four STS-1 rows, but the item at offset 6 takes the
// monitor shape instead of the plain list code.
constexpr Row kStm0e[] = {
    Field(6168, Shape::ListCodeQuiet, 7, 8, kNarrow),
    Field(6169, Shape::ListCode, 4, 1, kWide),
    Field(6170, Shape::ListCode, 5, 2, kWide),
    Field(6172, Shape::ListCodeMonitor, 6, 4, kWide),
    Restore(6185, A::RestoreDefaultSTM0ConnectorConfig),
};
// PDH connectors: clock mode, termination, line build-out, loop-through, default.
constexpr std::array<Row, 5> Pdh(std::array<std::int32_t, 5> s, std::array<std::uint16_t, 4> at,
                                 std::uint32_t clockCode, A restore) {
    // Slots come in item order while `at` is in record order, so the indexes run crosswise: at[0]
    // is line build-out, at[1] loop-through, at[2] termination and at[3] clock mode. Change codes
    // 1, 2 and 4 follow the record order; only the clock's code varies and is passed in.
    return {{
        Field(s[0], Shape::ListCode, at[3], clockCode, kNarrow),
        Field(s[1], Shape::ListCode, at[2], 4, kNarrow),
        Field(s[2], Shape::ListCode, at[0], 1, kNarrow),
        Field(s[3], Shape::ListCode, at[1], 2, kNarrow),
        Restore(s[4], restore),
    }};
}
// Traced for E4: slot 6106 is the clock mode at offset 37 with code 8, 6108 the termination at 32,
// 6109 the build-out at 22 and 6110 the loop-through at 27. The fields lie five bytes apart,
// whereas E3 packs them into bytes 4 to 7.
constexpr auto kE4 =
    Pdh({6106, 6108, 6109, 6110, 6118}, {22, 27, 32, 37}, 8, A::RestoreDefaultE4ConnectorConfig);
constexpr auto kE3 =
    Pdh({5764, 5766, 5767, 5768, 5776}, {4, 5, 6, 7}, 8, A::RestoreDefaultE3ConnectorConfig);
// The clock mode is at offset 8 with code 16; offset 7 and code 8, which would come next in the
// sequence, are not touched by this table.
constexpr auto kE1 =
    Pdh({5582, 5584, 5585, 5586, 5594}, {4, 5, 6, 8}, 16, A::RestoreDefaultE1ConnectorConfig);
// The code is 1 shifted by the offset less 4: offset 4 gives 1, offset 8 gives 16. Slot 407 is the
// one row among these interfaces that takes a decimal number instead of a list code. Slots 411 and
// 412 are known but refused.
constexpr Row kDs1[] = {
    Restore(400, A::RestoreDefaultDS1ConnectorConfig),
    Field(406, Shape::ListCode, 8, 16, kNarrow),
    Field(407, Shape::DecimalByte, 7, 8, kNarrow),
    Field(408, Shape::ListCode, 6, 4, kNarrow),
    Field(409, Shape::ListCode, 4, 1, kNarrow),
    Field(410, Shape::ListCode, 5, 2, kNarrow),
    Unapplied(411, kWide),
    Unapplied(412, kWide),
};
// The fields at offsets 4 and 8 are four bytes wide, so the next ones start at 12 and 13 and the
// change word at 14. Dropping the trailing width of 4 would write just one byte of each.
constexpr Row kDs3[] = {
    Restore(757, A::RestoreDefaultDS3ConnectorConfig),
    Field(765, Shape::ListCode, 13, 8, kNarrow),
    Unapplied(766, kNarrow),
    Field(767, Shape::ListCode, 12, 4, kNarrow),
    Field(768, Shape::ListCode, 4, 1, kNarrow, 4),
    Field(769, Shape::ListCode, 8, 2, kNarrow, 4),
    Unapplied(770, kNarrow),
    Unapplied(771, kNarrow),
};

// R appears only in sizeof and cannot be deduced, so each call has to name it. It must be the
// record that the get and set accessors exchange, and the same type that the matching entry of
// kBindings names.
template <typename R>
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t changeAt,
                             std::uint8_t changeWidth, std::span<const Row> rows, EchoForm echo,
                             handler_frame::DataLayerMessage message) {
    // Both table prefixes are the default one because the rows bring their own. The lookup is made
    // in the case, unlike the injection tables, and the closing null and true fill two members
    // that the injection and loop-through tables leave at their defaults.
    return {"interface",
            id,
            name,
            get,
            set,
            static_cast<std::uint16_t>(sizeof(R)),
            changeAt,
            changeWidth,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixDefault,
            echo,
            fr::Lookup::InCase,
            rows,
            message,
            nullptr,
            true};
}

// The optical, STM-1e, STS-1 and STM-0e tables show the data-layer message in each case; E4, E3,
// E1, DS1 and DS3 use the form tied to showing.
constexpr auto kAlways = handler_frame::DataLayerMessage::Always;
constexpr auto kWhileShowing = handler_frame::DataLayerMessage::WhileShowing;
// The blank form is used by OC-192, OC-48 and OC-12 alone; OC-3 echoes in the plain form like the
// rest.
constexpr auto kPlain = EchoForm::NameEqualValue;
constexpr auto kBlank = EchoForm::NameEqualBlankValue;

// The two numbers after the accessors place the change field: offset, then width. Optical records
// keep one byte at 4, ahead of their fields, and EC-1 records one byte at 8, behind them. The PDH
// records have four bytes at offsets such as 9, so the word need not be aligned. A wrong pair
// would overwrite a neighbouring field.
constexpr HandlerTable kTables[] = {
    Table<STM_CONNECTOR_CONFIG>(
        ids::kSTM64InterfaceConfigurationVariable, "STM64InterfaceConfigurationVariableHandler",
        A::GetSTM64ConnectorConfig, A::SetSTM64ConnectorConfig, 4, 1, kStm64, kPlain, kAlways),
    Table<STM_CONNECTOR_CONFIG>(
        ids::kSTM16InterfaceConfigurationVariable, "STM16InterfaceConfigurationVariableHandler",
        A::GetSTM16ConnectorConfig, A::SetSTM16ConnectorConfig, 4, 1, kStm16, kPlain, kAlways),
    Table<STM_CONNECTOR_CONFIG>(
        ids::kSTM4InterfaceConfigurationVariable, "STM4InterfaceConfigurationVariableHandler",
        A::GetSTM4ConnectorConfig, A::SetSTM4ConnectorConfig, 4, 1, kStm4, kPlain, kAlways),
    Table<STM_CONNECTOR_CONFIG>(
        ids::kSTM1InterfaceConfigurationVariable, "STM1InterfaceConfigurationVariableHandler",
        A::GetSTM1ConnectorConfig, A::SetSTM1ConnectorConfig, 4, 1, kStm1, kPlain, kAlways),
    Table<EC1_CONNECTOR_CONFIG>(
        ids::kSTM1EInterfaceConfigurationVariable, "STM1EInterfaceConfigurationVariableHandler",
        A::GetSTM1eConnectorConfig, A::SetSTM1eConnectorConfig, 8, 1, kStm1e, kPlain, kAlways),
    Table<OC_CONNECTOR_CONFIG>(
        ids::kOC192InterfaceConfigurationVariable, "OC192InterfaceConfigurationVariableHandler",
        A::GetOC192ConnectorConfig, A::SetOC192ConnectorConfig, 4, 1, kOc192, kBlank, kAlways),
    Table<OC_CONNECTOR_CONFIG>(
        ids::kOC48InterfaceConfigurationVariable, "OC48InterfaceConfigurationVariableHandler",
        A::GetOC48ConnectorConfig, A::SetOC48ConnectorConfig, 4, 1, kOc48, kBlank, kAlways),
    Table<OC_CONNECTOR_CONFIG>(
        ids::kOC12InterfaceConfigurationVariable, "OC12InterfaceConfigurationVariableHandler",
        A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 4, 1, kOc12, kBlank, kAlways),
    Table<OC_CONNECTOR_CONFIG>(ids::kOC3InterfaceConfigurationVariable,
                               "OC3InterfaceConfigurationVariableHandler", A::GetOC3ConnectorConfig,
                               A::SetOC3ConnectorConfig, 4, 1, kOc3, kPlain, kAlways),
    Table<EC1_CONNECTOR_CONFIG>(
        ids::kSTS1InterfaceConfigurationVariable, "STS1InterfaceConfigurationVariableHandler",
        A::GetEC1ConnectorConfig, A::SetEC1ConnectorConfig, 8, 1, kSts1, kPlain, kAlways),
    Table<EC1_CONNECTOR_CONFIG>(
        ids::kSTM0EInterfaceConfigurationVariable, "STM0EInterfaceConfigurationVariableHandler",
        A::GetSTM0ConnectorConfig, A::SetSTM0ConnectorConfig, 8, 1, kStm0e, kPlain, kAlways),
    Table<E4_CONNECTOR_CONFIG>(ids::kE4InterfaceConfigurationVariable,
                               "E4InterfaceConfigurationVariableHandler", A::GetE4ConnectorConfig,
                               A::SetE4ConnectorConfig, 6, 4, kE4, kPlain, kWhileShowing),
    Table<E3_CONNECTOR_CONFIG>(ids::kE3InterfaceConfigurationVariable,
                               "E3InterfaceConfigurationVariableHandler", A::GetE3ConnectorConfig,
                               A::SetE3ConnectorConfig, 8, 4, kE3, kPlain, kWhileShowing),
    Table<E1_CONNECTOR_CONFIG>(ids::kE1InterfaceConfigurationVariable,
                               "E1InterfaceConfigurationVariableHandler", A::GetE1ConnectorConfig,
                               A::SetE1ConnectorConfig, 9, 4, kE1, kPlain, kWhileShowing),
    Table<DS1_CONNECTOR_CONFIG>(
        ids::kDs1InterfaceConfigurationVariable, "Ds1InterfaceConfigurationVariableHandler",
        A::GetDS1ConnectorConfig, A::SetDS1ConnectorConfig, 9, 4, kDs1, kPlain, kWhileShowing),
    Table<DS3_CONNECTOR_CONFIG>(
        ids::kDs3InterfaceConfigurationVariable, "Ds3InterfaceConfigurationVariableHandler",
        A::GetDS3ConnectorConfig, A::SetDS3ConnectorConfig, 14, 4, kDs3, kPlain, kWhileShowing),
};

// The index ties each binding to a position in kTables, and the type must be the one that table
// was built with: 0 to 3 are STM, 4, 9 and 10 EC-1, 5 to 8 OC, and 11 to 15 each have a type of
// their own. Inserting a table in the middle shifts the later ones, so add new tables at the end
// or renumber.
constexpr HandlerBinding kBindings[] = {
    fr::Bind<STM_CONNECTOR_CONFIG, kTables, 0>(),  fr::Bind<STM_CONNECTOR_CONFIG, kTables, 1>(),
    fr::Bind<STM_CONNECTOR_CONFIG, kTables, 2>(),  fr::Bind<STM_CONNECTOR_CONFIG, kTables, 3>(),
    fr::Bind<EC1_CONNECTOR_CONFIG, kTables, 4>(),  fr::Bind<OC_CONNECTOR_CONFIG, kTables, 5>(),
    fr::Bind<OC_CONNECTOR_CONFIG, kTables, 6>(),   fr::Bind<OC_CONNECTOR_CONFIG, kTables, 7>(),
    fr::Bind<OC_CONNECTOR_CONFIG, kTables, 8>(),   fr::Bind<EC1_CONNECTOR_CONFIG, kTables, 9>(),
    fr::Bind<EC1_CONNECTOR_CONFIG, kTables, 10>(), fr::Bind<E4_CONNECTOR_CONFIG, kTables, 11>(),
    fr::Bind<E3_CONNECTOR_CONFIG, kTables, 12>(),  fr::Bind<E1_CONNECTOR_CONFIG, kTables, 13>(),
    fr::Bind<DS1_CONNECTOR_CONFIG, kTables, 14>(), fr::Bind<DS3_CONNECTOR_CONFIG, kTables, 15>(),
};

} // namespace interface_handlers

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const family_rows::HandlerTable> InterfaceTables() {
    return interface_handlers::kTables;
}

// Adding a table does not extend this list; a table without its own Bind line would show up in
// InterfaceTables but have no binding here.
std::span<const HandlerBinding> InterfaceBindings() {
    return interface_handlers::kBindings;
}
