#include "src/variables/handlers/StatusHandlers.h"

#include "src/script_values/MacroValue.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/HandlerFrame.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/getters/StatusValueGetter.h"

namespace status_handlers {

enum class Side { Sonet, SonetLed, Sdh };

// The offset of the LED block's slots from the status ids the getter knows them by.
constexpr std::int32_t kLedSlotOffset = 5135;

std::uint8_t Run(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry,
                 Side side) {
    handler_frame::FailureMessage failure(handler_frame::kPrefixStatus);
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing) ||
        !context.SplitLine() || context.m_pStringToStringDictionary == nullptr) {
        return failure.Fail(context);
    }
    std::string name;
    CMacroValue value;
    if (!context.m_pStringToStringDictionary->FindNameInText("[" + context.m_strValue + "]",
                                                             name) ||
        !context.m_pStringToStringDictionary->Get(name, value)) {
        return failure.Fail(context);
    }
    const std::int32_t slot = entry.GetSlot();
    bool read = false;
    switch (side) {
    case Side::Sonet:
        read = GetSonetStatusValue(context, slot, context.m_pUpdateStructData, value);
        break;
    case Side::SonetLed:
        read = GetSonetStatusValue(context, slot - kLedSlotOffset, nullptr, value);
        break;
    case Side::Sdh:
        read =
            GetSdhStatusValue(context, slot, context.m_pUpdateStructData, value) && value.IsSet();
        break;
    }
    if (!read) {
        return failure.Fail(context);
    }
    context.m_pStringToStringDictionary->Set(name, value);
    return handler_frame::Echo(context, handler_frame::EchoForm::NameValue);
}

} // namespace status_handlers

std::uint8_t SonetStatusVariableHandler(CFunctionCaller& context, const std::string& line,
                                        const CVariableEntry& entry) {
    return status_handlers::Run(context, line, entry, status_handlers::Side::Sonet);
}

std::uint8_t SonetStatusLedVariableHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry) {
    return status_handlers::Run(context, line, entry, status_handlers::Side::SonetLed);
}

std::uint8_t SdhStatusVariableHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry) {
    return status_handlers::Run(context, line, entry, status_handlers::Side::Sdh);
}
