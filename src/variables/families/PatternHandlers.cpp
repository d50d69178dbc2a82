// The pattern generator handlers of the SONET/SDH interface: test pattern, inversions, user
// patterns and their words, live reception, error bursts and the bit error rate, and the page's
// commands. SONET and SDH share the one pattern generator record.

#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace pattern_handlers {

using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
namespace ids = handler_ids;

constexpr auto kSize = static_cast<std::uint16_t>(sizeof(SONET_PATTERN_GENERATOR_CONFIG));
constexpr std::uint16_t kChangeAt = 58;
constexpr auto kHistoryReset = static_cast<std::uint16_t>(uds::Command::SendSonetCommand2189);
constexpr auto kAlarmReset = static_cast<std::uint16_t>(uds::Command::SendSonetCommand2190);
constexpr auto kDefault = static_cast<std::uint16_t>(uds::Accessor::RestoreDefaultPatternConfig);

// The page's rows, SONET or SDH slots in the order test pattern, invert, user pattern, history
// reset, alarm reset, default, receive live, receive inversion.
struct PageSlots {
    std::int32_t testPattern, invert, userPattern, historyReset, alarmReset, byDefault, live,
        invertRx;
};

constexpr std::array<Row, 8> PageRows(PageSlots s) {
    return {{
        {s.testPattern, Shape::ListCode, 4},
        {s.invert, Shape::ListOnIsOne, 49},
        {s.userPattern, Shape::ListLessOne, 45, 4},
        {s.historyReset, Shape::Command, 0, 1, kNoChange, kHistoryReset},
        {s.alarmReset, Shape::Command, 0, 1, kNoChange, kAlarmReset},
        {s.byDefault, Shape::Restore, 0, 1, kNoChange, kDefault},
        {s.live, Shape::ListCode, 57},
        {s.invertRx, Shape::ListCode, 64, 1, 1023},
    }};
}

constexpr auto kSonetPage = PageRows({4613, 4614, 4615, 4601, 4602, 4603, 4605, 4612});
constexpr auto kSdhPage = PageRows({10755, 10756, 10757, 10758, 10759, 10760, 10762, 10754});

constexpr Row kSonetErrors[] = {
    {4606, Shape::ListCode, 51, 1, 32},
    {4607, Shape::SendTrigger, 50},
};
// The SDH handler also serves the SONET bit error rate items.
constexpr Row kSdhErrors[] = {
    {4608, Shape::ErrorRate, 53, 4, 128}, {4609, Shape::ListCode, 52},
    {4610, Shape::ErrorRate, 53, 4, 128}, {4611, Shape::ListCode, 52},
    {10750, Shape::ListCode, 51},         {10751, Shape::SendTrigger, 50},
};
constexpr Row kUserPatternWords[] = {
    {4616, Shape::UserPatternWord, 5, 4, kNoChange, 16, 45},
    {4617, Shape::UserPatternWord, 5, 4, kNoChange, 2, 45},
};

constexpr HandlerTable Table(HandlerId id, const char* name, std::span<const Row> rows) {
    return {"pattern",
            id,
            name,
            uds::Accessor::GetPatternConfig,
            uds::Accessor::SetPatternConfig,
            kSize,
            kChangeAt,
            4,
            handler_frame::kPrefixStatus,
            nullptr,
            EchoForm::NameValue,
            family_rows::Lookup::First,
            rows};
}

constexpr HandlerTable kTables[] = {
    Table(ids::kSonetPatternVariable, "SonetPatternVariableHandler", kSonetPage),
    Table(ids::kSdhPatternVariable, "SdhPatternVariableHandler", kSdhPage),
    Table(ids::kSonetPatternErrorVariable, "SonetPatternErrorGenerationVariableHandler",
          kSonetErrors),
    Table(ids::kPatternErrorVariable, "SdhPatternErrorGenerationVariableHandler", kSdhErrors),
    Table(ids::kSonetPatternUserPatternValueVariable, "SonetPatternUserPatternValueVariableHandler",
          kUserPatternWords),
};

constexpr auto kBindings = family_rows::TableBindings<SONET_PATTERN_GENERATOR_CONFIG, kTables>();

} // namespace pattern_handlers

std::span<const family_rows::HandlerTable> PatternTables() {
    return pattern_handlers::kTables;
}

std::span<const HandlerBinding> PatternBindings() {
    return pattern_handlers::kBindings;
}
