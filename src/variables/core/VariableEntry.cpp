#include "src/variables/core/VariableEntry.h"

#include "src/text/TextTable.h"

#include <algorithm>

namespace variable_entry {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

} // namespace variable_entry

std::string NormaliseVariableName(std::string_view text) {
    std::string out(text.size(), '\0');
    char* next = out.data();
    for (char c : text) {
        *next = variable_entry::LowerAscii(c);
        next += c != ' ' ? 1 : 0;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

std::string NormaliseVariableValue(std::string_view text) {
    std::string out = NormaliseVariableName(text);
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

VariableValuePair MakeVariableValuePair(std::string_view text, std::int32_t code) {
    return VariableValuePair(NormaliseVariableValue(text), code);
}

std::int32_t CVariableValueList::FindCode(std::string_view text) const {
    std::string searched(text);
    std::replace(searched.begin(), searched.end(), '.', ',');
    for (const auto& pair : m_pairs) {
        if (variable_entry::EqualNoCase(pair.GetText(), searched)) {
            return pair.GetCode();
        }
    }
    return -1;
}

CVariableValueList MakeVariableValueList(const TextTable& table,
                                         const std::vector<std::int32_t>& codes, int language,
                                         bool byCode) {
    CVariableValueList list;
    for (std::size_t position = 0; position < codes.size(); ++position) {
        const std::int32_t code = codes[position];
        if (code == -1) {
            continue;
        }
        const std::size_t item = byCode ? static_cast<std::size_t>(code) : position;
        list.Append(MakeVariableValuePair(table.TextIn(item, language), code));
    }
    return list;
}
