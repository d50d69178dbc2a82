// The individual loop-through handlers: one variable per channel of a multiplex level switches
// that channel's loop-through on (mask bit clear) or off (bit set). A handler serves every
// channel of one level; the channel is the slot less the level's first slot.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace loop_through_handlers {

using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;
namespace ids = handler_ids;
using A = uds::Accessor;

// Only Word and Single use the width given by the caller; Words32 forces four bytes and Bytes8
// one. Word numbers its bits straight through, so the channels that have a bit must fit into eight
// times the width, as 48 channels do in 8 bytes.
enum class Field : std::uint8_t {
    Word,    // one field of `width` bytes at `at`
    Words32, // u32 words from `at`, 32 channels each
    Bytes8,  // single bytes from `at`, 8 channels each
    Single,  // one byte: the code itself
    Beyond,  // no field holds the channel: every value refused
};

// The rows of a level of N channels from slot `first`; `strict`: a value outside the list is
// refused (the SDH levels), else it writes no bit.
template <std::size_t N>
constexpr std::array<Row, N> Level(std::int32_t first, Field field, std::uint16_t at,
                                   std::uint8_t width, bool strict, std::size_t masked = N) {
    std::array<Row, N> rows{};
    // The eight STM tables ask for the strict shape; the VC, VT, E13, E34, M13 and OC levels pass
    // false and take the lenient one. Single replaces this choice further down.
    const Shape bit = strict ? Shape::MaskBit : Shape::MaskBitLenient;
    const char* prefix = handler_frame::kPrefixLoopThrough;
    for (std::size_t n = 0; n < N; ++n) {
        const auto slot = static_cast<std::int32_t>(first + static_cast<std::int32_t>(n));
        const auto index = static_cast<std::uint16_t>(n);
        // This is already the finished row for Word: the field stays put and the channel number is
        // the bit. The change code 0 is a placeholder until Marked runs.
        Row row{slot, bit, at, width, 0, index, 0, prefix};
        // Tested before the field forms, so a channel past `masked` is refused whichever form the
        // level uses. Without this, such a channel would address a bit outside its mask.
        if (n >= masked || field == Field::Beyond) {
            row = {slot, Shape::Refuse, 0, 1, family_rows::kNoChange, 0, 0, prefix};
        } else if (field == Field::Words32) {
            // For STM-16 slot 8454 the channel is 40: the offset becomes 13 + 4 * 1 = 17 and the
            // bit 40 % 32 = 8. Channels 0 to 31 stay in the word at 13.
            row.offset = static_cast<std::uint16_t>(at + 4 * (n / 32));
            row.width = 4;
            row.arg = static_cast<std::uint16_t>(n % 32);
        } else if (field == Field::Bytes8) {
            // For OC-192 slot 3630 the channel is 10: the offset becomes 33 + 1 = 34 and the bit
            // 2.
            row.offset = static_cast<std::uint16_t>(at + n / 8);
            row.width = 1;
            row.arg = static_cast<std::uint16_t>(n % 8);
        } else if (field == Field::Single) {
            // The whole byte holds the code, so there is no bit to choose and the argument is
            // cleared.
            row.shape = Shape::MaskByte;
            row.arg = 0;
        }
        rows[n] = row;
    }
    return rows;
}

// The changed-field codes are put in by the tables (32, 8 or 4); the rows mark them with 0 and
// the table's code replaces it below.
template <std::size_t N>
constexpr std::array<Row, N> Marked(std::array<Row, N> rows, std::uint32_t change) {
    // The array was passed by value, so this edits a copy that is then returned; the Level result
    // itself is a temporary.
    for (Row& row : rows) {
        // Refused rows keep kNoChange. Giving them the table's code would label them as changing a
        // field that they never write.
        if (row.shape != Shape::Refuse) {
            row.change = change;
        }
    }
    return rows;
}

// 48 channels need two words, at offsets 13 and 17. The smaller AU-3 levels use the same start and
// stay within the first word.
constexpr auto kStm16Au3 = Marked(Level<48>(8414, Field::Words32, 13, 4, true), 32);
constexpr auto kStm4Au3 = Marked(Level<12>(7477, Field::Words32, 13, 4, true), 32);
constexpr auto kStm1Au3 = Marked(Level<3>(6562, Field::Words32, 13, 4, true), 32);
// STM-1e repeats the offsets of STM-1 under other slots, and its table uses the same accessors, so
// both slot ranges switch the same bits of the module's record.
constexpr auto kStm1eAu3 = Marked(Level<3>(7436, Field::Words32, 13, 4, true), 32);
// The AU-4 record holds one mask for each mode: AU-4 at offset 37 and AU-4-1c at 61. Each has one
// channel here, so only bit 0 of either word is used.
constexpr auto kStm1Au4 = Marked(Level<1>(6588, Field::Words32, 37, 4, true), 32);
constexpr auto kStm1Au41c = Marked(Level<1>(6592, Field::Words32, 61, 4, true), 32);
constexpr auto kStm1eAu4 = Marked(Level<1>(7460, Field::Words32, 37, 4, true), 32);
constexpr auto kStm1eAu41c = Marked(Level<1>(7464, Field::Words32, 61, 4, true), 32);
// VC-12, VC-11, VT2 and VT1.5 share a layout, a four-byte mask at offset 13, and differ in their
// channel count, 21 or 28, and their first slot.
constexpr auto kVc12 = Marked(Level<21>(10644, Field::Word, 13, 4, false), 8);
constexpr auto kVc11 = Marked(Level<28>(10602, Field::Word, 13, 4, false), 8);
constexpr auto kVt2 = Marked(Level<21>(216, Field::Word, 13, 4, false), 8);
constexpr auto kVt15 = Marked(Level<28>(173, Field::Word, 13, 4, false), 8);
// E13 and E34 use change code 4, not the 8 of the other lenient levels, and keep their masks at
// offsets 14 and 11.
constexpr auto kE13 = Marked(Level<16>(6020, Field::Word, 14, 4, false), 4);
constexpr auto kE34 = Marked(Level<4>(6044, Field::Word, 11, 4, false), 4);
constexpr auto kM13 = Marked(Level<28>(88, Field::Word, 12, 4, false), 8);
// Same offset and code as the DS1 level above, but with 21 E1 channels; slot 130 is channel 0 and
// slot 150 channel 20.
constexpr auto kM13Sdh = Marked(Level<21>(130, Field::Word, 12, 4, false), 8);
constexpr auto kOc3 = Marked(Level<3>(1294, Field::Word, 8, 1, false), 8);
// The OC-12 masks follow each other without a gap: two bytes at 9 for 12 channels, one byte at 11,
// one at 12. All three report code 8, so the code tells that a loop-through changed but not on
// which level.
constexpr auto kOc12Sts1 = Marked(Level<12>(1870, Field::Word, 9, 2, false), 8);
constexpr auto kOc12Sts3c = Marked(Level<4>(1883, Field::Word, 11, 1, false), 8);
constexpr auto kOc12Sts12c = Marked(Level<1>(1888, Field::Single, 12, 1, false), 8);
// 48 bits do not fit into four bytes, so this mask is a single eight-byte field, unlike the STM-16
// one, which is split into 32-bit words. It fills bytes 9 to 16, and the STS-3c mask starts at 17.
constexpr auto kOc48Sts1 = Marked(Level<48>(2552, Field::Word, 9, 8, false), 8);
constexpr auto kOc48Sts3c = Marked(Level<16>(2601, Field::Word, 17, 2, false), 8);
constexpr auto kOc48Sts12c = Marked(Level<4>(2618, Field::Word, 19, 1, false), 8);
// A level with one channel has a byte instead of a mask, so the value is stored as the code
// itself.
constexpr auto kOc48Sts48c = Marked(Level<1>(2623, Field::Single, 20, 1, false), 8);
// OC-192: no STS-1 mask, and masks of 16 STS-3c and 8 STS-12c channels: the lines of the
// channels without a bit would change nothing and are refused.
constexpr auto kOc192Sts1 = Marked(Level<192>(3427, Field::Beyond, 0, 1, false), 8);
// Channels 0 to 15, slots 3620 to 3635, use the bytes at 33 and 34. The 32 slots from 3636 on are
// refused; without the limit, channel 16 would reach offset 35, which is the STS-12c mask.
constexpr auto kOc192Sts3c = Marked(Level<48>(3620, Field::Bytes8, 33, 1, false, 16), 8);
// One byte covers channels 0 to 7, slots 3669 to 3676; slots 3677 to 3684 are refused.
constexpr auto kOc192Sts12c = Marked(Level<16>(3669, Field::Word, 35, 1, false, 8), 8);
// Slots 3686 to 3688 map to bits 0 to 2 of the byte at 36. Slot 3685, like the other numbers
// between two levels, has no row in these tables.
constexpr auto kOc192Sts48c = Marked(Level<3>(3686, Field::Word, 36, 1, false), 8);
constexpr auto kOc192Sts192c = Marked(Level<1>(3690, Field::Single, 37, 1, false), 8);

// The size is passed as a number because, unlike in the interface tables, no template parameter
// names the record; it has to agree with the type given to Bind for the same table.
constexpr HandlerTable Table(HandlerId id, const char* name, A get, A set, std::uint16_t size,
                             std::uint8_t changeWidth, std::span<const Row> rows) {
    // The change field is at offset 4 in each of these records and only its width varies: four
    // bytes for the STM, E13 and E34 records, one for the rest. Code 32 or 8 fits either width,
    // but writing four bytes into a one-byte field would spill into the next fields.
    return {"loop-through",
            id,
            name,
            get,
            set,
            size,
            4,
            changeWidth,
            handler_frame::kPrefixLoopThrough,
            nullptr,
            handler_frame::EchoForm::NameEqualValue,
            family_rows::Lookup::InCase,
            rows};
}

constexpr auto kStm = static_cast<std::uint16_t>(sizeof(STM_MUX_CONFIG));
constexpr auto kPdh = static_cast<std::uint16_t>(sizeof(PDH_MUX_CONFIG));
constexpr auto kE13Size = static_cast<std::uint16_t>(sizeof(E13MUX_CONNECTOR_CONFIG));
constexpr auto kE34Size = static_cast<std::uint16_t>(sizeof(E34_MUX_CONFIG));
// Serves both M13 tables: M13SdhCopy adds no members to its base, so the two records have the same
// size.
constexpr auto kM13Size = static_cast<std::uint16_t>(sizeof(M13MUX_CONNECTOR_CONFIG));
constexpr auto k3 = static_cast<std::uint16_t>(sizeof(OC3_MUX_CONFIG));
constexpr auto k12 = static_cast<std::uint16_t>(sizeof(OC12_MUX_CONFIG));
constexpr auto k48 = static_cast<std::uint16_t>(sizeof(OC48_MUX_CONFIG));
constexpr auto k192 = static_cast<std::uint16_t>(sizeof(OC192_MUX_CONFIG));

// Levels of one record share its accessors and size and differ only in their rows, so a line for
// one level reads and sends the record that holds the masks of the others too. The order matters,
// since kBindings refers to these entries by position.
constexpr HandlerTable kTables[] = {
    Table(ids::kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariable,
          "STM16AU3MuxConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetSTM16AU3MuxConfig, A::SetSTM16AU3MuxConfig, kStm, 4, kStm16Au3),
    Table(ids::kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariable,
          "STM4AU3MuxConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetSTM4AU3MuxConfig, A::SetSTM4AU3MuxConfig, kStm, 4, kStm4Au3),
    Table(ids::kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariable,
          "STM1AU3MuxConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU3MuxConfig, A::SetSTM1AU3MuxConfig, kStm, 4, kStm1Au3),
    Table(ids::kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariable,
          "STM1EAU3MuxConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU3MuxConfig, A::SetSTM1AU3MuxConfig, kStm, 4, kStm1eAu3),
    Table(ids::kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable,
          "STM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, kStm, 4, kStm1Au4),
    Table(ids::kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable,
          "STM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, kStm, 4, kStm1Au41c),
    Table(ids::kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable,
          "STM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, kStm, 4, kStm1eAu4),
    Table(ids::kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable,
          "STM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariableHandler",
          A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, kStm, 4, kStm1eAu41c),
    Table(ids::kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "VC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetVC12MuxConfig, A::SetVC12MuxConfig, kPdh, 1, kVc12),
    Table(ids::kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "VC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetVC11MuxConfig, A::SetVC11MuxConfig, kPdh, 1, kVc11),
    Table(ids::kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "VT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetVT2MuxConfig, A::SetVT2MuxConfig, kPdh, 1, kVt2),
    Table(ids::kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "VT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetVT15MuxConfig, A::SetVT15MuxConfig, kPdh, 1, kVt15),
    Table(ids::kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "E13MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetE123MuxConfig, A::SetE123MuxConfig, kE13Size, 4, kE13),
    Table(ids::kE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
          "E34MuxInterfaceConfigurationIndividualLevelLoopThroughVariableHandler",
          A::GetE34MuxConfig, A::SetE34MuxConfig, kE34Size, 4, kE34),
    Table(ids::kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariable,
          "M13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariableHandler",
          A::GetM13MuxConfig, A::SetM13MuxConfig, kM13Size, 1, kM13),
    Table(ids::kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariable,
          "M13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariableHandler",
          A::GetM13E1MuxConfig, A::SetM13E1MuxConfig, kM13Size, 1, kM13Sdh),
    Table(ids::kOC3MuxInterfaceConfigurationSTS1LoopThroughTimeSlotVariable,
          "OC3MuxInterfaceConfigurationSTS1LoopThroughTimeSlotVariableHandler", A::GetSTS3MuxConfig,
          A::SetSTS3MuxConfig, k3, 1, kOc3),
    Table(ids::kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
          "OC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariableHandler",
          A::GetSTS12MuxConfig, A::SetSTS12MuxConfig, k12, 1, kOc12Sts1),
    Table(ids::kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
          "OC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS12MuxConfig, A::SetSTS12MuxConfig, k12, 1, kOc12Sts3c),
    Table(ids::kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
          "OC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS12MuxConfig, A::SetSTS12MuxConfig, k12, 1, kOc12Sts12c),
    Table(ids::kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
          "OC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariableHandler",
          A::GetSTS48MuxConfig, A::SetSTS48MuxConfig, k48, 1, kOc48Sts1),
    Table(ids::kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
          "OC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS48MuxConfig, A::SetSTS48MuxConfig, k48, 1, kOc48Sts3c),
    Table(ids::kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
          "OC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS48MuxConfig, A::SetSTS48MuxConfig, k48, 1, kOc48Sts12c),
    Table(ids::kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable,
          "OC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS48MuxConfig, A::SetSTS48MuxConfig, k48, 1, kOc48Sts48c),
    Table(ids::kOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
          "OC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariableHandler",
          A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, k192, 1, kOc192Sts1),
    Table(ids::kOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
          "OC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, k192, 1, kOc192Sts3c),
    Table(ids::kOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
          "OC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, k192, 1, kOc192Sts12c),
    Table(ids::kOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable,
          "OC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, k192, 1, kOc192Sts48c),
    Table(ids::kOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariable,
          "OC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariableHandler",
          A::GetSTS192MuxConfig, A::SetSTS192MuxConfig, k192, 1, kOc192Sts192c),
};

namespace fr = family_rows;
// Each entry pairs a record type with a position in kTables: 0 to 7 are STM, 8 to 11 PDH, 16 OC-3,
// 17 to 19 OC-12, 20 to 23 OC-48 and 24 to 28 OC-192. Position 15 must keep M13SdhCopy: with the
// base type it would no longer be told apart from the M13 record at 14, and the two come from
// different accessors.
constexpr HandlerBinding kBindings[] = {
    fr::Bind<STM_MUX_CONFIG, kTables, 0>(),           fr::Bind<STM_MUX_CONFIG, kTables, 1>(),
    fr::Bind<STM_MUX_CONFIG, kTables, 2>(),           fr::Bind<STM_MUX_CONFIG, kTables, 3>(),
    fr::Bind<STM_MUX_CONFIG, kTables, 4>(),           fr::Bind<STM_MUX_CONFIG, kTables, 5>(),
    fr::Bind<STM_MUX_CONFIG, kTables, 6>(),           fr::Bind<STM_MUX_CONFIG, kTables, 7>(),
    fr::Bind<PDH_MUX_CONFIG, kTables, 8>(),           fr::Bind<PDH_MUX_CONFIG, kTables, 9>(),
    fr::Bind<PDH_MUX_CONFIG, kTables, 10>(),          fr::Bind<PDH_MUX_CONFIG, kTables, 11>(),
    fr::Bind<E13MUX_CONNECTOR_CONFIG, kTables, 12>(), fr::Bind<E34_MUX_CONFIG, kTables, 13>(),
    fr::Bind<M13MUX_CONNECTOR_CONFIG, kTables, 14>(), fr::Bind<M13SdhCopy, kTables, 15>(),
    fr::Bind<OC3_MUX_CONFIG, kTables, 16>(),          fr::Bind<OC12_MUX_CONFIG, kTables, 17>(),
    fr::Bind<OC12_MUX_CONFIG, kTables, 18>(),         fr::Bind<OC12_MUX_CONFIG, kTables, 19>(),
    fr::Bind<OC48_MUX_CONFIG, kTables, 20>(),         fr::Bind<OC48_MUX_CONFIG, kTables, 21>(),
    fr::Bind<OC48_MUX_CONFIG, kTables, 22>(),         fr::Bind<OC48_MUX_CONFIG, kTables, 23>(),
    fr::Bind<OC192_MUX_CONFIG, kTables, 24>(),        fr::Bind<OC192_MUX_CONFIG, kTables, 25>(),
    fr::Bind<OC192_MUX_CONFIG, kTables, 26>(),        fr::Bind<OC192_MUX_CONFIG, kTables, 27>(),
    fr::Bind<OC192_MUX_CONFIG, kTables, 28>(),
};

} // namespace loop_through_handlers

// Returns a view of the constant array, with nothing copied; the refused channels are listed in it
// as well, each with its own row.
std::span<const family_rows::HandlerTable> LoopThroughTables() {
    return loop_through_handlers::kTables;
}

// The positions here match those of LoopThroughTables one for one, 29 entries in both.
std::span<const HandlerBinding> LoopThroughBindings() {
    return loop_through_handlers::kBindings;
}
