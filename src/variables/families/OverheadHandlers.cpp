// The transmit overhead handlers: section, line and path bytes, the J0 and J1 traces and the
// page's commands. SONET and SDH write the same bytes of the one transmit overhead record; the
// handlers leave its changed-field word as read.

#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace overhead_handlers {

using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
namespace ids = handler_ids;

// All eight tables use this one pair of accessors, since the section, line and path bytes live in
// a single record.
constexpr auto kGet = uds::Accessor::GetSonetTxOverheadConfig;
constexpr auto kSet = uds::Accessor::SetSonetTxOverheadConfig;
constexpr auto kSize = static_cast<std::uint16_t>(sizeof(SONET_OVERHEAD_STRUCT));
// The change field is four bytes wide, 213 to 216, which is why the J0 list code can sit at 217.
// The rows here carry no change bits.
constexpr std::uint16_t kChangeAt = 213;

// Only slot, shape and offset are given; the other Row fields keep their defaults.
constexpr Row Byte(std::int32_t slot, std::uint16_t offset) {
    return {slot, Shape::OverheadByte, offset};
}

// The last two rows are SDH slots. They repeat offsets 146 and 217 of slots 4560 and 4561, so both
// pairs must move together.
constexpr Row kSonetSection[] = {
    Byte(4554, 10),
    Byte(4555, 8),
    Byte(4556, 11),
    Byte(4557, 6),
    Byte(4558, 9),
    Byte(4559, 12),
    {4560, Shape::J0Trace, 146},
    {4561, Shape::ListCode, 217},
    {10771, Shape::J0Trace, 146},
    {10772, Shape::ListCode, 217},
};
// Same six offsets in the same order as the SONET rows. The SDH trace slots 10771 and 10772 are
// handled by kSonetSection instead.
constexpr Row kSdhSection[] = {
    Byte(10773, 10), Byte(10774, 8), Byte(10775, 11),
    Byte(10776, 6),  Byte(10777, 9), Byte(10778, 12),
};
// Slots advance in steps of three bytes: 19, 22, 25, 28, then 20, 23, 26, 29, then 21, 24, 27, 30.
// The slot numbers have gaps at 4566, 4571 and 4572, so an offset can't be computed from the slot.
constexpr Row kSonetLine[] = {
    Byte(4562, 19), Byte(4563, 22), Byte(4564, 25), Byte(4565, 28), Byte(4567, 20), Byte(4568, 23),
    Byte(4569, 26), Byte(4570, 29), Byte(4573, 21), Byte(4574, 24), Byte(4575, 27), Byte(4576, 30),
};
// Offsets must match kSonetLine entry by entry, though the slots here run on without gaps.
constexpr Row kSdhLine[] = {
    Byte(10782, 19), Byte(10783, 22), Byte(10784, 25), Byte(10785, 28),
    Byte(10786, 20), Byte(10787, 23), Byte(10788, 26), Byte(10789, 29),
    Byte(10790, 21), Byte(10791, 24), Byte(10792, 27), Byte(10793, 30),
};
// Seven single bytes from 99 to 105, then the trace, which lies earlier in the record at 34.
constexpr Row kSonetPath[] = {
    Byte(4577, 99),  Byte(4578, 100), Byte(4579, 101), Byte(4580, 102),
    Byte(4581, 103), Byte(4582, 104), Byte(4583, 105), {4584, Shape::J1Trace, 34},
};
constexpr Row kSdhPath[] = {
    Byte(10794, 99),  Byte(10795, 100), Byte(10796, 101), Byte(10797, 102),
    Byte(10798, 103), Byte(10799, 104), Byte(10800, 105), {10801, Shape::J1Trace, 34},
};

// Stored as a number because the row's argument field is 16 bits wide, not an accessor.
constexpr auto kRestore =
    static_cast<std::uint16_t>(uds::Accessor::RestoreDefaultSonetTxOverheadConfig);
// The restore slot 4592 lies between the sending slots 4591 and 4593; in the SDH list it is the
// last number, 10770.
constexpr Row kSonetTransmit[] = {
    {4588, Shape::SendRecord}, {4589, Shape::SendRecord},
    {4590, Shape::SendRecord}, {4591, Shape::SendRecord},
    {4593, Shape::SendRecord}, {4592, Shape::Restore, 0, 1, family_rows::kNoChange, kRestore},
};
constexpr Row kSdhTransmit[] = {
    {10765, Shape::SendRecord}, {10766, Shape::SendRecord},
    {10767, Shape::SendRecord}, {10768, Shape::SendRecord},
    {10769, Shape::SendRecord}, {10770, Shape::Restore, 0, 1, family_rows::kNoChange, kRestore},
};

// The rows are kept as a view, so they need static storage. Unlike the multiplex tables, these ask
// for the data layer message always, not just while showing.
constexpr HandlerTable Table(HandlerId id, const char* name, std::span<const Row> rows,
                             EchoForm echo) {
    return {"transmit-overhead",
            id,
            name,
            kGet,
            kSet,
            kSize,
            kChangeAt,
            4,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixCase,
            echo,
            family_rows::Lookup::InCase,
            rows,
            handler_frame::DataLayerMessage::Always,
            nullptr,
            true};
}

// The two section tables have no echo; the other six echo the name with a blank value.
constexpr HandlerTable kTables[] = {
    Table(ids::kSonetTransmitSectionVariable, "SonetTransmitSectionVariableHandler", kSonetSection,
          EchoForm::None),
    Table(ids::kSdhTransmitSectionVariable, "SdhTransmitSectionVariableHandler", kSdhSection,
          EchoForm::None),
    Table(ids::kSonetTransmitLineVariable, "SonetTransmitLineVariableHandler", kSonetLine,
          EchoForm::NameEqualBlankValue),
    Table(ids::kSdhTransmitLineVariable, "SdhTransmitLineVariableHandler", kSdhLine,
          EchoForm::NameEqualBlankValue),
    Table(ids::kSonetTransmitPathVariable, "SonetTransmitPathVariableHandler", kSonetPath,
          EchoForm::NameEqualBlankValue),
    Table(ids::kSdhTransmitPathVariable, "SdhTransmitPathVariableHandler", kSdhPath,
          EchoForm::NameEqualBlankValue),
    Table(ids::kSonetTransmitVariable, "SonetTransmitVariableHandler", kSonetTransmit,
          EchoForm::NameEqualBlankValue),
    Table(ids::kSDHTransmitVariable, "SDHTransmitVariableHandler", kSdhTransmit,
          EchoForm::NameEqualBlankValue),
};

// One call covers all tables because they share one record type. A table for another record would
// need its own binding.
constexpr auto kBindings = family_rows::TableBindings<SONET_OVERHEAD_STRUCT, kTables>();

} // namespace overhead_handlers

std::span<const family_rows::HandlerTable> OverheadTables() {
    return overhead_handlers::kTables;
}

std::span<const HandlerBinding> OverheadBindings() {
    return overhead_handlers::kBindings;
}
