#include "src/variables/core/HandlerFrame.h"

#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/VariableEntry.h"

#include "platform/base/Clock.h"

#include <cstring>

namespace handler_frame {

bool CheckDataLayer(CFunctionCaller& context, DataLayerMessage form) {
    if (context.m_pUpdateStructData != nullptr && context.m_pUpdateStructData->IsLive()) {
        return true;
    }
    if (form == DataLayerMessage::Always) {
        context.Show(kInvalidDataLayer);
    } else {
        context.ShowFailure(kInvalidDataLayer);
    }
    return false;
}

int TestIndex(const std::string& name) {
    return name.find("connection2") != std::string::npos ? 1 : 0;
}

std::int32_t ValueCode(const CVariableEntry& entry, const std::string& value) {
    return entry.GetValueList()->FindCode(value);
}

std::int32_t DecimalValue(const std::string& value) {
    return ParseInt32Prefix(value);
}

std::uint32_t ErrorRateWord(std::uint32_t digit, std::uint32_t tenth, std::uint32_t exponent) {
    return ((digit & 0xFFu) << 24) | ((tenth & 0xFFu) << 16) | (exponent & 0xFFFFu);
}

std::uint32_t ErrorRateWord(const std::string& value) {
    std::uint32_t digit = 0;
    std::uint32_t tenth = 0;
    std::uint32_t exponent = 0;
    ParseValueTriple(value, &digit, &tenth, &exponent);
    return ErrorRateWord(digit, tenth, exponent);
}

bool MacroVariableInteger(const CFunctionCaller& context, std::string_view text,
                          std::int64_t& value) {
    if (context.m_pStringToStringDictionary == nullptr) {
        return false;
    }
    std::string name;
    CMacroValue variable;
    if (!context.m_pStringToStringDictionary->FindNameInText(text, name) ||
        !context.m_pStringToStringDictionary->Get(name, variable)) {
        return false;
    }
    value = variable.GetInt64();
    return true;
}

void WriteChangedField(void* record, std::size_t offset, std::size_t width, std::uint32_t code) {
    auto* bytes = static_cast<unsigned char*>(record) + offset;
    if (width == 1) {
        const auto v = static_cast<std::uint8_t>(code);
        std::memcpy(bytes, &v, 1);
    } else if (width == 2) {
        const auto v = static_cast<std::uint16_t>(code);
        std::memcpy(bytes, &v, 2);
    } else if (width == 4) {
        std::memcpy(bytes, &code, 4);
    }
}

void FailureMessage::Compose(const CFunctionCaller& context, const char* prefix) {
    m_text = std::string(prefix) + context.m_strName + "=" + context.m_strValue + ">>";
}

std::uint8_t FailureMessage::Fail(const CFunctionCaller& context) {
    if (m_text.empty()) {
        Compose(context, m_defaultPrefix);
    }
    context.ShowFailure(m_text);
    return 0;
}

void WaitOnPlayThread(const CFunctionCaller& context, std::uint64_t ms) {
    platform::Clock& clock = platform::CurrentClock();
    const std::uint64_t start = clock.NowMs();
    while (clock.NowMs() - start < ms && !context.m_bStop) {
        platform::SleepMs(1);
    }
}

void SleepOnPlayThread(std::uint64_t ms) {
    platform::Clock& clock = platform::CurrentClock();
    const std::uint64_t start = clock.NowMs();
    while (clock.NowMs() - start < ms) {
        platform::SleepMs(1);
    }
}

std::uint8_t Echo(const CFunctionCaller& context, EchoForm form, const char* fixedText) {
    if (context.m_bEcho == 0) {
        return 1;
    }
    switch (form) {
    case EchoForm::NameEqualValue:
        context.Show(context.m_strName + "=" + context.m_strValue);
        break;
    case EchoForm::NameEqualBlankValue:
        context.Show(context.m_strName + "= " + context.m_strValue);
        break;
    case EchoForm::NameValue:
        context.Show(context.m_strName + context.m_strValue);
        break;
    case EchoForm::FixedText:
        context.Show(std::string(fixedText != nullptr ? fixedText : "") + context.m_strValue);
        break;
    case EchoForm::None:
        break;
    }
    return 1;
}

} // namespace handler_frame
