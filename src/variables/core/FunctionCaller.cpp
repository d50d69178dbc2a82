#include "src/variables/core/FunctionCaller.h"

#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptVocabulary.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/ScriptPlayerContext.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace funtion_caller {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Position of the n-th "." (n from 1), npos when there are fewer.
std::size_t NthDot(const std::string& text, int n) {
    std::size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = text.find('.', at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) {
            return at;
        }
    }
    return at;
}

void ApplyBitNames(const TextTable& names, std::uint8_t* octet, const std::string& value) {
    for (std::size_t i = 0; i < names.ItemCount(); ++i) {
        const bool on = value.find(names.TextIn(i, 0)) != std::string::npos;
        CFunctionCaller::SetBit(octet, 7 - static_cast<int>(i), on ? 1 : 0);
    }
}

} // namespace funtion_caller

CFunctionCaller::CFunctionCaller(IScriptDataLayer* dataLayer, IScriptPlayer* player)
    : m_pUpdateStructData(dataLayer), m_pPlayer(player) {}

CFunctionCaller::CFunctionCaller() = default;

bool CFunctionCaller::SplitLine() {
    const std::string line = m_strLine;
    const std::size_t equal = line.find('=');
    if (equal != std::string::npos && equal > 0) {
        m_strName = line.substr(0, equal);
        m_strValue = line.substr(equal + 1);
    }
    const std::size_t first = m_strName.find('.');
    m_strFirstPart = first == std::string::npos ? std::string() : m_strName.substr(0, first);
    const std::size_t second = funtion_caller::NthDot(m_strName, 2);
    const std::size_t third = funtion_caller::NthDot(m_strName, 3);
    m_strThirdPart = second == std::string::npos || third == std::string::npos
                         ? std::string()
                         : m_strName.substr(second + 1, third - second - 1);
    const std::size_t last = m_strName.rfind('.');
    m_strLastPart = last == std::string::npos ? std::string() : m_strName.substr(last + 1);
    return true;
}

void CFunctionCaller::SetBit(std::uint8_t* byte, int bit, int on) {
    if (byte == nullptr) {
        return;
    }
    const int n = ((bit % 32) + 32) % 32;
    // Bits beyond the byte fall outside it, as a shift of a byte by 8 or more does.
    const auto mask = n < 8 ? static_cast<std::uint8_t>(1u << n) : std::uint8_t{0};
    if (on == 1) {
        *byte = static_cast<std::uint8_t>(*byte | mask);
    } else if (on == 0) {
        *byte = static_cast<std::uint8_t>(*byte & ~mask);
    }
}

bool CFunctionCaller::ParsePrmBits(std::uint8_t* first, std::uint8_t* second) const {
    if (m_strValue.empty()) {
        return false;
    }
    const std::string value = funtion_caller::Lower(m_strValue);
    funtion_caller::ApplyBitNames(script_vocabulary::g_strPrmBitNames1, first, value);
    funtion_caller::ApplyBitNames(script_vocabulary::g_strPrmBitNames2, second, value);
    return true;
}

bool CFunctionCaller::SplitArguments(std::string_view text) {
    m_strValue = std::string(text);
    bool complete = true;
    for (;;) {
        const std::size_t at = m_strValue.find_last_of("$@ ");
        if (at == std::string::npos) {
            return complete;
        }
        const std::string tail = m_strValue.substr(at);
        m_strValue.erase(at);
        if (tail[0] == ' ') {
            m_RunTaskArguments.push_back(tail);
            continue;
        }
        if (m_pStringToStringDictionary == nullptr) {
            continue;
        }
        // The key keeps its mark ("[$w]"); the plain name a script declares ("[w]") is tried
        // next.
        CMacroValue value;
        const bool found = m_pStringToStringDictionary->Get("[" + tail + "]", value) ||
                           m_pStringToStringDictionary->Get("[" + tail.substr(1) + "]", value);
        if (tail[0] == '$') {
            if (found && value.IsSet()) {
                m_RunTaskArguments.push_back(
                    std::to_string(static_cast<std::int32_t>(value.GetInt64() & 0xFFFFFFFF)));
            } else {
                complete = false;
            }
        } else if (found && value.IsSet() && !value.GetText().empty()) {
            m_RunTaskArguments.push_back(value.GetText());
        } else {
            complete = false;
        }
    }
}

void CFunctionCaller::Show(std::string_view text) const {
    if (m_pMessages != nullptr) {
        m_pMessages->Show(text, "");
    }
}

void CFunctionCaller::ShowFailure(std::string_view text) const {
    // A refused line is told in a plain box; the play goes on with the next line whatever the
    // answer.
    if (m_bShowMessages == 0) {
        return;
    }
    Show(text);
}

std::uint32_t ParseUnsignedPrefix(std::string_view text, int base) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\f' || text[i] == '\v')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (base == 16 && i + 1 < text.size() && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
    }
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0 || digit >= base) {
            break;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            overflow = true;
            value = std::numeric_limits<std::uint32_t>::max();
        }
    }
    if (overflow) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    const auto result = static_cast<std::uint32_t>(value);
    return negative ? static_cast<std::uint32_t>(0u - result) : result;
}

bool ParseValueTriple(const std::string& value, std::uint32_t* first, std::uint32_t* second,
                      std::uint32_t* third) {
    std::uint32_t unused[3] = {};
    first = first != nullptr ? first : &unused[0];
    second = second != nullptr ? second : &unused[1];
    third = third != nullptr ? third : &unused[2];
    *first = ParseUnsignedPrefix(value, 10);
    const std::size_t comma = value.find(',');
    *second = comma == std::string::npos ? 0 : ParseUnsignedPrefix(value.substr(comma + 1), 10);
    const std::size_t dash = value.find('-');
    *third = dash == std::string::npos ? *first : ParseUnsignedPrefix(value.substr(dash + 1), 10);
    return true;
}

std::string WrongValueText(WrongValueForm form, std::string_view name, std::string_view value) {
    std::string text;
    switch (form) {
    case WrongValueForm::A:
        text = "Wrong value for <<";
        break;
    case WrongValueForm::B:
    case WrongValueForm::C:
        text = "MACRO Player: Wrong value for << ";
        break;
    case WrongValueForm::D:
        text = "Wrong Value For <<";
        break;
    case WrongValueForm::E:
        text = "wrong value for <<";
        break;
    }
    text += name;
    if (form != WrongValueForm::C) {
        text += "=";
    }
    text += value;
    text += ">>";
    return text;
}
