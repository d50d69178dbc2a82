/*
 * Normalises names and value texts and keeps the value lists that entries share. Stored texts and
 * searched texts must go through matching rules, or lookups miss; lists are copied only when a
 * shared one is about to change.
 */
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

// Writes every character but moves on only past non-blanks, so the next one overwrites a blank:
// "Ab C" gives "abc". The output never overtakes the input, which keeps the writes within bounds.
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

const std::vector<VariableValuePair>& CVariableValueList::Pairs() const {
    static const std::vector<VariableValuePair> kNone;
    return m_pairs ? *m_pairs : kNone;
}

// Every change must go through here; writing to a shared list directly would alter the other
// entries holding it.
std::vector<VariableValuePair>& CVariableValueList::Own() {
    if (!m_pairs) {
        m_pairs = std::make_shared<std::vector<VariableValuePair>>();
    } else if (m_pairs.use_count() > 1) {
        m_pairs = std::make_shared<std::vector<VariableValuePair>>(*m_pairs);
    }
    return *m_pairs;
}

void CVariableValueList::Reserve(std::size_t count) {
    Own().reserve(count);
}

void CVariableValueList::Append(VariableValuePair pair) {
    Own().push_back(std::move(pair));
}

void CVariableEntry::SetName(std::string_view text) {
    if (m_secondIsName) {
        // The second name keeps the name it was set to.
        m_secondName = m_name;
        m_secondIsName = false;
    }
    m_name = NormaliseVariableName(text);
}

// Blanks in `text` are not removed, so it must come without them: "1.5G" finds a stored "1,5g",
// "1.5 G" does not.
std::int32_t CVariableValueList::FindCode(std::string_view text) const {
    std::string searched(text);
    std::replace(searched.begin(), searched.end(), '.', ',');
    for (const auto& pair : Pairs()) {
        if (variable_entry::EqualNoCase(pair.GetText(), searched)) {
            return pair.GetCode();
        }
    }
    return -1;
}

CVariableValueList MakeVariableValueList(const TextTable& table,
                                         std::span<const std::int32_t> codes, int language,
                                         bool byCode) {
    CVariableValueList list;
    if (codes.empty()) {
        return list;
    }
    list.Reserve(codes.size());
    for (std::size_t position = 0; position < codes.size(); ++position) {
        const std::int32_t code = codes[position];
        if (code == -1) {
            continue;
        }
        // With codes {3, -1, 7}, byCode reads items 3 and 7, otherwise items 0 and 2; the codes
        // stored are 3 and 7 both times.
        const std::size_t item = byCode ? static_cast<std::size_t>(code) : position;
        list.Append(MakeVariableValuePair(table.TextIn(item, language), code));
    }
    return list;
}
