// The disruption-time handlers: per interface the criterion of the service disruption time
// measurement and its on/off switch, written into the measurement record of the test the line
// names. One routine; the members differ only in their two slots.

#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/variables/core/FuntionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

namespace disruption_handlers {

namespace ids = handler_ids;

constexpr std::uint32_t kCriterionChanged = 2;
constexpr std::uint32_t kOnOffChanged = 1;

std::uint8_t Apply(CFuntionCaller& context, const std::string& line, const CVariableEntry& entry,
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

template <std::int32_t CriterionSlot, std::int32_t OnOffSlot>
std::uint8_t Run(CFuntionCaller& context, const std::string& line, const CVariableEntry& entry) {
    return Apply(context, line, entry, CriterionSlot, OnOffSlot);
}

constexpr HandlerBinding kBindings[] = {
    {ids::kSTM64DisruptionTimeVariable, &Run<9458, 9459>, "STM64DisruptionTimeVariableHandler"},
    {ids::kSTM16DisruptionTimeVariable, &Run<8406, 8407>, "STM16DisruptionTimeVariableHandler"},
    {ids::kSTM4DisruptionTimeVariable, &Run<7469, 7470>, "STM4DisruptionTimeVariableHandler"},
    {ids::kSTM1DisruptionTimeVariable, &Run<6555, 6556>, "STM1DisruptionTimeVariableHandler"},
    {ids::kSTM0EDisruptionTimeVariable, &Run<6163, 6164>, "STM0EDisruptionTimeVariableHandler"},
    {ids::kE3DisruptionTimeVariable, &Run<5748, 5749>, "E3DisruptionTimeVariableHandler"},
    {ids::kOC192DisruptionTimeVariable, &Run<3382, 3383>, "OC192DisruptionTimeVariableHandler"},
    {ids::kOC48DisruptionTimeVariable, &Run<2538, 2539>, "OC48DisruptionTimeVariableHandler"},
    {ids::kOC12DisruptionTimeVariable, &Run<1858, 1859>, "OC12DisruptionTimeVariableHandler"},
    {ids::kOC3DisruptionTimeVariable, &Run<1284, 1285>, "OC3DisruptionTimeVariableHandler"},
    {ids::kSTS1DisruptionTimeVariable, &Run<902, 903>, "STS1DisruptionTimeVariableHandler"},
    {ids::kDS3DisruptionTimeVariable, &Run<615, 616>, "DS3DisruptionTimeVariableHandler"},
};

} // namespace disruption_handlers

std::span<const HandlerBinding> DisruptionBindings() {
    return disruption_handlers::kBindings;
}
