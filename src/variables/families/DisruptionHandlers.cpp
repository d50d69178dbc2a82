// The disruption-time handlers: per interface the criterion of the service disruption time
// measurement and its on/off switch, written into the measurement record of the test the line
// names. One routine; the members differ only in their two slots.

#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <array>
#include <utility>

namespace disruption_handlers {

namespace ids = handler_ids;

constexpr std::uint32_t kCriterionChanged = 2;
constexpr std::uint32_t kOnOffChanged = 1;

std::uint8_t Apply(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry,
                   std::int32_t criterionSlot, std::int32_t onOffSlot) {
    handler_frame::FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data =
        handler_steps::BeginLine(context, line, handler_frame::DataLayerMessage::Always, failure);
    if (data == nullptr) {
        return 0;
    }
    const auto test = static_cast<DWORD>(handler_frame::TestIndex(context.m_strName));
    auto& record = context.WorkingCopy<SDT_CONFIG_STRUCT>();
    // Read before the slot and the value are looked at, from the target when connected.
    data->GetSDTConfigStruct(test, record, 1);
    const std::int32_t slot = entry.GetSlot();
    if (slot == criterionSlot) {
        // The short forms ("SDHPattern") name the pattern-loss criteria.
        std::string& value = context.m_strValue;
        if (value.find("pattern") != std::string::npos && value.find("loss") == std::string::npos) {
            value += "loss";
        }
        const std::int32_t code = handler_frame::ValueCode(entry, value);
        if (code == -1) {
            failure.Compose(context, handler_frame::kPrefixCaseWide);
            return failure.Fail(context);
        }
        record.criterion = static_cast<DWORD>(code);
        record.changeWord = kCriterionChanged;
    } else if (slot == onOffSlot) {
        const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
        if (code == -1) {
            failure.Compose(context, handler_frame::kPrefixCase);
            return failure.Fail(context);
        }
        record.on = code == 0 ? 1 : 0;
        record.changeWord = kOnOffChanged;
    } else {
        failure.Compose(context, handler_frame::kPrefixUnserved);
        return failure.Fail(context);
    }
    data->SetSDTConfig(test, record);
    return 1; // no echo in this family
}

struct Member {
    HandlerId id;
    const char* name;
    std::int32_t criterion;
    std::int32_t onOff;
};

constexpr Member kMembers[] = {
    {ids::kSTM64DisruptionTimeVariable, "STM64DisruptionTimeVariableHandler", 9458, 9459},
    {ids::kSTM16DisruptionTimeVariable, "STM16DisruptionTimeVariableHandler", 8406, 8407},
    {ids::kSTM4DisruptionTimeVariable, "STM4DisruptionTimeVariableHandler", 7469, 7470},
    {ids::kSTM1DisruptionTimeVariable, "STM1DisruptionTimeVariableHandler", 6555, 6556},
    {ids::kSTM0EDisruptionTimeVariable, "STM0EDisruptionTimeVariableHandler", 6163, 6164},
    {ids::kE3DisruptionTimeVariable, "E3DisruptionTimeVariableHandler", 5748, 5749},
    {ids::kOC192DisruptionTimeVariable, "OC192DisruptionTimeVariableHandler", 3382, 3383},
    {ids::kOC48DisruptionTimeVariable, "OC48DisruptionTimeVariableHandler", 2538, 2539},
    {ids::kOC12DisruptionTimeVariable, "OC12DisruptionTimeVariableHandler", 1858, 1859},
    {ids::kOC3DisruptionTimeVariable, "OC3DisruptionTimeVariableHandler", 1284, 1285},
    {ids::kSTS1DisruptionTimeVariable, "STS1DisruptionTimeVariableHandler", 902, 903},
    {ids::kDS3DisruptionTimeVariable, "DS3DisruptionTimeVariableHandler", 615, 616},
};

template <std::size_t I>
std::uint8_t Run(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry) {
    return Apply(context, line, entry, kMembers[I].criterion, kMembers[I].onOff);
}

template <std::size_t... I>
constexpr std::array<HandlerBinding, sizeof...(I)> Bindings(std::index_sequence<I...>) {
    return {HandlerBinding{kMembers[I].id, &Run<I>, kMembers[I].name}...};
}

constexpr auto kBindings = Bindings(std::make_index_sequence<std::size(kMembers)>());

} // namespace disruption_handlers

std::span<const HandlerBinding> DisruptionBindings() {
    return disruption_handlers::kBindings;
}

void DisruptionRows(std::vector<ListedRow>& rows) {
    constexpr const char* kRecord = " GetSDTConfigStruct(test)>SetSDTConfig(test)";
    for (const auto& member : disruption_handlers::kMembers) {
        rows.push_back({"disruption-time", member.name, member.criterion,
                        std::string("criterion@11/4 change 2@6/4") + kRecord});
        rows.push_back({"disruption-time", member.name, member.onOff,
                        std::string("on-off@10/1 change 1@6/4") + kRecord});
    }
}
