// The alarm and error injection handlers of the SONET/SDH generator: one alarm switch per line,
// each with its bit of the changed-field word, the burst and continuous errors, and the
// analyzer's history and alarm resets. SONET and SDH share the one injection record.

#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace injection_handlers {

using family_rows::HandlerTable;
using family_rows::Lookup;
using family_rows::Row;
using family_rows::Shape;
namespace ids = handler_ids;

// Tables carry the record size in 16 bits, hence the cast; the same size goes into each injection
// table because they all work on this one record.
constexpr auto kSize = static_cast<std::uint16_t>(sizeof(SONET_OVERHEAD_INJECT_STRUCT));

// An alarm byte at `offset`: its switch, and bit (offset - 8) alone in the changed-field word.
constexpr Row Alarm(std::int32_t slot, std::uint16_t offset) {
    // The changed-field word takes bytes 4 to 7, so the first alarm byte, at offset 8, owns bit 0.
    // Offset 29 gives 1u << 21, or 0x200000. An offset below 8 would make the shift negative,
    // which a constant expression rejects.
    return {slot, Shape::ListCode, offset, 1, 1u << (offset - 8)};
}

// Slots do not rise with the offsets: 4486 is at offset 9 and 4488 at offset 8, so each pair has
// to be spelled out.
constexpr Row kSonetSection[] = {Alarm(4488, 8), Alarm(4486, 9), Alarm(4487, 10)};
constexpr Row kSonetLine[] = {Alarm(4489, 12), Alarm(4491, 13)};
// The first path alarm sits at offset 11, between the section bytes and the line bytes, so its bit
// is 3 although the other path bits start at 7.
constexpr Row kSonetPath[] = {Alarm(4494, 11), Alarm(4493, 15), Alarm(4495, 16), Alarm(4496, 17),
                              Alarm(4497, 18), Alarm(4498, 19), Alarm(4499, 20)};
constexpr Row kSonetVt15[] = {Alarm(4501, 23), Alarm(4500, 24), Alarm(4502, 25), Alarm(4503, 29)};
// The SDH arrays repeat the SONET offsets level by level and differ only in slots; a moved byte
// must be changed in both.
constexpr Row kSdhRegeneratorSection[] = {Alarm(10725, 8), Alarm(10723, 9), Alarm(10724, 10)};
constexpr Row kSdhMultiplexSection[] = {Alarm(10726, 12), Alarm(10727, 13)};
constexpr Row kSdhHighOrderPath[] = {Alarm(10731, 11), Alarm(10730, 15), Alarm(10732, 16),
                                     Alarm(10733, 17), Alarm(10734, 18), Alarm(10735, 19),
                                     Alarm(10736, 20)};
constexpr Row kSdhLowOrderPath[] = {Alarm(10738, 23), Alarm(10737, 24), Alarm(10739, 25),
                                    Alarm(10740, 29)};

// Bits 24 and 25, above the highest alarm bit, 21, so a burst cannot be mistaken for an alarm
// change. The continuous errors use bits 26 and 27.
constexpr std::uint32_t kSendBurst = 0x3000000;
constexpr std::uint32_t kContinuous = 0xC000000;
// Sixteen four-byte rates start at offset 41 and end before offset 105; the byte at offset 35 is
// handed to the rate row along with them.
constexpr std::uint16_t kRates = 41;
constexpr std::uint16_t kRateCount = 16;
constexpr std::uint16_t kRateType = 35;
constexpr auto kHistoryReset = static_cast<std::uint16_t>(uds::Command::ResetSonetHistory);
constexpr auto kAlarmReset = static_cast<std::uint16_t>(uds::Command::ResetSonetResults);

// The error rows, SONET or SDH slots in the order of the items.
constexpr std::array<Row, 8> ErrorRows(std::array<std::int32_t, 8> s) {
    // The first two items store their byte with change code 0; the third then sends the record
    // with the burst bits. Setting them alone therefore marks nothing as changed. The two resets
    // carry a command number and leave the record's change field alone.
    return {{
        {s[0], Shape::ListCode, 33, 1, 0},
        {s[1], Shape::ListCode, 34, 1, 0},
        {s[2], Shape::SendRecord, 0, 1, kSendBurst},
        {s[3], Shape::ListCode, kRateType, 1, kContinuous},
        {s[4], Shape::ListCode, 36, 1, kContinuous},
        {s[5], Shape::IndexedRate, kRates, 4, kContinuous, kRateCount, kRateType},
        {s[6], Shape::Command, 0, 1, family_rows::kNoChange, kHistoryReset},
        {s[7], Shape::Command, 0, 1, family_rows::kNoChange, kAlarmReset},
    }};
}

// Position decides the meaning here: the third slot, 4506, becomes the burst send and the sixth,
// 4509, the rate. Swapping two numbers would swap their effects.
constexpr auto kSonetErrors = ErrorRows({4504, 4505, 4506, 4507, 4508, 4509, 4597, 4598});
constexpr auto kSdhErrors = ErrorRows({10741, 10742, 10743, 10744, 10745, 10746, 10748, 10749});
// One handler answers for both standards, so the two sets are joined: rows 0 to 7 are SONET, rows
// 8 to 15 SDH.
constexpr auto kErrors = [] {
    std::array<Row, 16> rows{};
    for (std::size_t i = 0; i < 8; ++i) {
        rows[i] = kSonetErrors[i];
        rows[8 + i] = kSdhErrors[i];
    }
    return rows;
}();

// The table keeps a span and not a copy of the rows, so `rows` must be an array that outlives it,
// as the namespace-level ones do.
constexpr HandlerTable Table(HandlerId id, const char* name, std::span<const Row> rows,
                             Lookup lookup) {
    return {"injection",
            id,
            name,
            uds::Accessor::GetSonetOverheadInject,
            uds::Accessor::SetSonetOverheadInject,
            kSize,
            4,
            4,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixCase,
            handler_frame::EchoForm::NameEqualBlankValue,
            lookup,
            rows,
            handler_frame::DataLayerMessage::Always};
}

// The section, regenerator-section, VT1.5 and low-order handlers read before they look up.
constexpr HandlerTable kTables[] = {
    Table(ids::kSonetInjectAlarmSectionVariable, "SonetInjectAlarmSectionVariableHandler",
          kSonetSection, Lookup::AfterRead),
    Table(ids::kSonetInjectAlarmLineVariable, "SonetInjectAlarmLineVariableHandler", kSonetLine,
          Lookup::First),
    Table(ids::kSonetInjectAlarmPathVariable, "SonetInjectAlarmPathVariableHandler", kSonetPath,
          Lookup::First),
    Table(ids::kSonetInjectAlarmVT15Variable, "SonetInjectAlarmVT15VariableHandler", kSonetVt15,
          Lookup::AfterRead),
    Table(ids::kSdhInjectAlarmRegeneratorSectionVariable,
          "SdhInjectAlarmRegeneratorSectionVariableHandler", kSdhRegeneratorSection,
          Lookup::AfterRead),
    Table(ids::kSdhInjectAlarmMultiplexSectionVariable,
          "SdhInjectAlarmMultiplexSectionVariableHandler", kSdhMultiplexSection, Lookup::First),
    Table(ids::kSdhInjectAlarmHighOrderPathVariable, "SdhInjectAlarmHighOrderPathVariableHandler",
          kSdhHighOrderPath, Lookup::First),
    Table(ids::kSdhInjectAlarmLowOrderPathVariable, "SdhInjectAlarmLowOrderPathVariableHandler",
          kSdhLowOrderPath, Lookup::AfterRead),
    Table(ids::kInjectErrorVariable, "InjectErrorVariableHandler", kErrors, Lookup::First),
};

// One record type fits each of these tables, so the bindings can be generated from the whole array
// instead of being paired up by index.
constexpr auto kBindings = family_rows::TableBindings<SONET_OVERHEAD_INJECT_STRUCT, kTables>();

} // namespace injection_handlers

std::span<const family_rows::HandlerTable> InjectionTables() {
    return injection_handlers::kTables;
}

std::span<const HandlerBinding> InjectionBindings() {
    return injection_handlers::kBindings;
}
