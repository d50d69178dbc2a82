// The AU-3 and AU-4 multiplex configuration handlers of the SDH line interfaces: the channel
// under test (STM number, time slot, TUG-3), the mapping mode, the content of the other VC-3s or
// VC-4s, the all-off and all-on masks, the tandem connection monitoring switch and the default.
// One record per rate and structure; STM-1e shares the STM-1 records.

#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

#include <vector>

namespace au_mux_handlers {

using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::kPrefixCaseWide;
namespace ids = handler_ids;

constexpr auto kSize = static_cast<std::uint16_t>(sizeof(STM_MUX_CONFIG));

constexpr std::uint16_t Restore(uds::Accessor accessor) {
    return static_cast<std::uint16_t>(accessor);
}

// --- AU-3: STM number, time slot, unused VC-3 content, all off, all on, default.

// `maskBytes`: 8 where the rate has two mask words. `slotShape`: how a time slot outside the
// list is taken.
constexpr std::array<Row, 6> Au3Rows(std::array<std::int32_t, 6> s, std::uint8_t maskBytes,
                                     Shape slotShape, uds::Accessor restore) {
    return {{
        {s[0], Shape::MacroCode, 9, 1, 2, 0, 0, kPrefixCaseWide},
        {s[1], slotShape, 11, 1, 4, 3, 0, kPrefixCaseWide},
        {s[2], Shape::ListCode, 12, 1, 16, 0, 0, kPrefixCaseWide},
        {s[3], Shape::FillWords, 13, maskBytes, 32, 0xFF},
        {s[4], Shape::FillWords, 13, maskBytes, 32, 0},
        {s[5], Shape::Restore, 0, 1, kNoChange, Restore(restore)},
    }};
}

constexpr auto kStm64Au3 = Au3Rows({9526, 9527, 9528, 9529, 9530, 9531}, 8, Shape::MacroCode,
                                   uds::Accessor::RestoreDefaultSTM64AU3MuxConfig);
constexpr auto kStm16Au3 = Au3Rows({8409, 8410, 8411, 8465, 8466, 8413}, 8, Shape::MacroCode,
                                   uds::Accessor::RestoreDefaultSTM16AU3MuxConfig);
constexpr auto kStm4Au3 = Au3Rows({7472, 7473, 7474, 7492, 7493, 7476}, 4, Shape::MacroCode,
                                  uds::Accessor::RestoreDefaultSTM4AU3MuxConfig);
// STM-1 and STM-1e: no all-off or all-on. A time slot outside 1 to 3 is refused as on the other
// rates: sending the record unchanged would report a line that set nothing as applied.
constexpr auto Stm1Au3(std::int32_t stmn, std::int32_t slot, std::int32_t content,
                       std::int32_t byDefault) {
    const auto rows = Au3Rows({stmn, slot, content, 0, 0, byDefault}, 4, Shape::MacroCodeBelow,
                              uds::Accessor::RestoreDefaultSTM1AU3MuxConfig);
    return std::array<Row, 4>{rows[0], rows[1], rows[2], rows[5]};
}
constexpr auto kStm1Au3 = [] {
    const auto stm1 = Stm1Au3(6557, 6558, 6559, 6561);
    const auto stm1e = Stm1Au3(7431, 7432, 7433, 7435);
    return std::array<Row, 8>{stm1[0],  stm1[1],  stm1[2],  stm1[3],
                              stm1e[0], stm1e[1], stm1e[2], stm1e[3]};
}();

// --- AU-4: EnableTCM, Mode, Default, then per mode group STMN, TUG3, UnusedVC4Content.

constexpr std::array<Row, 3> Au4Group(std::int32_t first, std::uint32_t stmChange) {
    return {{
        {first, Shape::MacroCode, 9, 1, stmChange, 0, 0, kPrefixCaseWide},
        {first + 1, Shape::MacroCodeIfBelow, 10, 1, 8, 3},
        {first + 2, Shape::ListCode, 12, 1, 16, 0, 0, kPrefixCaseWide},
    }};
}

template <std::size_t N>
constexpr std::array<Row, 3 + 3 * N>
Au4Rows(std::int32_t tcm, std::int32_t mode, std::int32_t byDefault,
        std::array<std::int32_t, N> groups, std::uint32_t stmChange, uds::Accessor restore) {
    std::array<Row, 3 + 3 * N> rows{};
    rows[0] = {tcm, Shape::Constant, 166, 1, 128, 0};
    rows[1] = {mode, Shape::MacroCode, 8, 1, 1, 0, 0, kPrefixCaseWide};
    rows[2] = {byDefault, Shape::Restore, 0, 1, kNoChange, Restore(restore)};
    for (std::size_t g = 0; g < N; ++g) {
        const auto group = Au4Group(groups[g], stmChange);
        for (std::size_t i = 0; i < 3; ++i) {
            rows[3 + 3 * g + i] = group[i];
        }
    }
    return rows;
}

constexpr auto kStm64Au4 = Au4Rows<5>(9460, 9532, 9533, {9534, 9537, 9540, 9543, 9546}, 6,
                                      uds::Accessor::RestoreDefaultSTM64AU4MuxConfig);
constexpr auto kStm16Au4 = Au4Rows<4>(8408, 8463, 8464, {8468, 8471, 8474, 8477}, 2,
                                      uds::Accessor::RestoreDefaultSTM16AU4MuxConfig);
constexpr auto kStm4Au4 = Au4Rows<3>(7471, 7490, 7491, {7495, 7499, 7505}, 2,
                                     uds::Accessor::RestoreDefaultSTM4AU4MuxConfig);
// STM-1 with EnableTCM, then STM-1e without it.
constexpr auto kStm1Au4 = [] {
    const auto stm1 = Au4Rows<2>(6554, 6582, 6583, {6585, 6589}, 2,
                                 uds::Accessor::RestoreDefaultSTM1AU4MuxConfig);
    const auto stm1e =
        Au4Rows<2>(0, 7454, 7455, {7457, 7461}, 2, uds::Accessor::RestoreDefaultSTM1AU4MuxConfig);
    std::array<Row, 9 + 8> rows{};
    for (std::size_t i = 0; i < 9; ++i) {
        rows[i] = stm1[i];
    }
    for (std::size_t i = 1; i < 9; ++i) {
        rows[8 + i] = stm1e[i];
    }
    return rows;
}();

constexpr HandlerTable Table(const char* group, HandlerId id, const char* name, uds::Accessor get,
                             uds::Accessor set, std::span<const Row> rows) {
    return {group,
            id,
            name,
            get,
            set,
            kSize,
            4,
            4,
            handler_frame::kPrefixDefault,
            handler_frame::kPrefixCase,
            handler_frame::EchoForm::NameEqualValue,
            family_rows::Lookup::InCase,
            rows,
            handler_frame::DataLayerMessage::Always,
            nullptr,
            true};
}

using A = uds::Accessor;
constexpr HandlerTable kTables[] = {
    Table("au3-mux", ids::kSTM64AU3MuxConfigurationVariable,
          "STM64AU3MuxConfigurationVariableHandler", A::GetSTM64AU3MuxConfig,
          A::SetSTM64AU3MuxConfig, kStm64Au3),
    Table("au3-mux", ids::kSTM16AU3MuxConfigurationVariable,
          "STM16AU3MuxConfigurationVariableHandler", A::GetSTM16AU3MuxConfig,
          A::SetSTM16AU3MuxConfig, kStm16Au3),
    Table("au3-mux", ids::kSTM4AU3MuxConfigurationVariable,
          "STM4AU3MuxConfigurationVariableHandler", A::GetSTM4AU3MuxConfig, A::SetSTM4AU3MuxConfig,
          kStm4Au3),
    Table("au3-mux", ids::kSTM1AU3MuxConfigurationVariable,
          "STM1AU3MuxConfigurationVariableHandler", A::GetSTM1AU3MuxConfig, A::SetSTM1AU3MuxConfig,
          kStm1Au3),
    Table("au4-mux", ids::kSTM64AU4MuxConfigurationVariable,
          "STM64AU4MuxConfigurationVariableHandler", A::GetSTM64AU4MuxConfig,
          A::SetSTM64AU4MuxConfig, kStm64Au4),
    Table("au4-mux", ids::kSTM16AU4MuxConfigurationVariable,
          "STM16AU4MuxConfigurationVariableHandler", A::GetSTM16AU4MuxConfig,
          A::SetSTM16AU4MuxConfig, kStm16Au4),
    Table("au4-mux", ids::kSTM4AU4MuxConfigurationVariable,
          "STM4AU4MuxConfigurationVariableHandler", A::GetSTM4AU4MuxConfig, A::SetSTM4AU4MuxConfig,
          kStm4Au4),
    Table("au4-mux", ids::kSTM1AU4MuxConfigurationVariable,
          "STM1AU4MuxConfigurationVariableHandler", A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig,
          kStm1Au4),
};

constexpr auto kBindings = family_rows::TableBindings<STM_MUX_CONFIG, kTables>();

} // namespace au_mux_handlers

std::span<const family_rows::HandlerTable> AuMuxTables() {
    return au_mux_handlers::kTables;
}

std::span<const HandlerBinding> AuMuxBindings() {
    return au_mux_handlers::kBindings;
}
