#include "src/script_values/StringToStringDictionary.h"

#include <vector>

namespace string_to_string_dictionary {

bool IsBracketed(std::string_view name) {
    return name.size() >= 2 && name.front() == '[' && name.back() == ']';
}

} // namespace string_to_string_dictionary

void CStringToStringDictionary::Put(std::string name, const CMacroValue& value) {
    if (!string_to_string_dictionary::IsBracketed(name)) {
        m_unbracketed.insert(name);
    }
    const auto [at, added] = m_variables.insert_or_assign(std::move(name), value);
    if (added) {
        m_walkIndex = static_cast<std::size_t>(-1);
    }
}

CStringToStringDictionary::Map::iterator CStringToStringDictionary::Erase(Map::iterator at) {
    m_unbracketed.erase(at->first);
    m_walkIndex = static_cast<std::size_t>(-1);
    return m_variables.erase(at);
}

void CStringToStringDictionary::Clear() {
    m_variables.clear();
    m_unbracketed.clear();
    m_walkIndex = static_cast<std::size_t>(-1);
}

void CStringToStringDictionary::RemoveAll() {
    std::lock_guard lock(m_lock);
    Clear();
}

int CStringToStringDictionary::GetCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_variables.size());
}

bool CStringToStringDictionary::Insert(std::string_view name, const CMacroValue& value) {
    std::lock_guard lock(m_lock);
    Put(std::string(name), value);
    return true;
}

bool CStringToStringDictionary::Set(std::string_view name, const CMacroValue& value) {
    std::lock_guard lock(m_lock);
    const auto it = m_variables.find(name);
    if (it == m_variables.end()) {
        return false;
    }
    it->second = value;
    return true;
}

bool CStringToStringDictionary::Get(std::string_view name, CMacroValue& value) const {
    std::lock_guard lock(m_lock);
    const auto it = m_variables.find(name);
    if (it == m_variables.end()) {
        return false;
    }
    value = it->second;
    return true;
}

bool CStringToStringDictionary::GetNameAt(int index, std::string& name) const {
    std::lock_guard lock(m_lock);
    if (index < 0 || static_cast<std::size_t>(index) >= m_variables.size()) {
        return false;
    }
    const auto wanted = static_cast<std::size_t>(index);
    if (m_walkIndex != static_cast<std::size_t>(-1) && m_walkIndex <= wanted) {
        std::advance(m_walk, wanted - m_walkIndex);
    } else {
        m_walk = std::next(m_variables.cbegin(), index);
    }
    m_walkIndex = wanted;
    name = m_walk->first;
    return true;
}

CStringToStringDictionary::Map::const_iterator
CStringToStringDictionary::FindInText(std::string_view text) const {
    auto best = m_variables.end();
    m_searchSteps = 0;
    const auto consider = [this, &best](Map::const_iterator candidate) {
        if (best == m_variables.end() || candidate->first < best->first) {
            best = candidate;
        }
    };
    std::vector<std::size_t> opens;
    std::vector<std::size_t> closes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '[') {
            opens.push_back(at);
        } else if (text[at] == ']') {
            closes.push_back(at);
        }
    }
    // A text with more pieces than variables is cheaper to search variable by variable.
    if (opens.size() * closes.size() > m_variables.size()) {
        for (auto it = m_variables.begin(); it != m_variables.end(); ++it) {
            ++m_searchSteps;
            if (text.find(it->first) != std::string_view::npos) {
                return it;
            }
        }
        return m_variables.end();
    }
    for (const std::size_t open : opens) {
        for (const std::size_t close : closes) {
            if (close > open) {
                ++m_searchSteps;
                const auto it = m_variables.find(text.substr(open, close - open + 1));
                if (it != m_variables.end()) {
                    consider(it);
                }
            }
        }
    }
    for (const auto& name : m_unbracketed) {
        if (best != m_variables.end() && !(name < best->first)) {
            break;
        }
        ++m_searchSteps;
        if (text.find(name) != std::string_view::npos) {
            consider(m_variables.find(name));
        }
    }
    return best;
}

std::size_t CStringToStringDictionary::LastSearchSteps() const {
    std::lock_guard lock(m_lock);
    return m_searchSteps;
}

bool CStringToStringDictionary::FindNameInText(std::string_view text, std::string& name) const {
    std::lock_guard lock(m_lock);
    const auto it = FindInText(text);
    if (it == m_variables.end()) {
        return false;
    }
    name = it->first;
    return true;
}

bool CStringToStringDictionary::SetVariableInText(std::string_view text, const CMacroValue& value) {
    std::lock_guard lock(m_lock);
    const auto it = FindInText(text);
    if (it == m_variables.end()) {
        Put(std::string(text), value);
    } else {
        m_variables.find(it->first)->second = value;
    }
    return true;
}

void CStringToStringDictionary::Remove(std::string_view name) {
    std::lock_guard lock(m_lock);
    const auto it = m_variables.find(name);
    if (it != m_variables.end()) {
        Erase(it);
    }
}

std::vector<std::pair<std::string, CMacroValue>> CStringToStringDictionary::Snapshot() const {
    std::lock_guard lock(m_lock);
    return {m_variables.begin(), m_variables.end()};
}

void CStringToStringDictionary::RemoveContaining(const CStringToStringDictionary* other) {
    if (other == nullptr) {
        return;
    }
    // A copy first: `other` may be this store, and two locks are never held at once.
    const auto others = other->Snapshot();
    std::lock_guard lock(m_lock);
    if (m_variables.empty()) {
        return;
    }
    if (others.empty()) {
        Clear();
        return;
    }
    for (auto it = m_variables.begin(); it != m_variables.end();) {
        bool contains = false;
        for (const auto& entry : others) {
            if (it->first.find(entry.first) != std::string::npos) {
                contains = true;
                break;
            }
        }
        it = contains ? Erase(it) : std::next(it);
    }
}

void CStringToStringDictionary::Merge(const CStringToStringDictionary* other, int mode) {
    const auto others =
        other != nullptr ? other->Snapshot() : std::vector<std::pair<std::string, CMacroValue>>{};
    std::lock_guard lock(m_lock);
    if (mode == MERGE_REPLACE) {
        Clear();
    }
    for (const auto& [name, value] : others) {
        if (mode == MERGE_REPLACE || mode == MERGE_ADD) {
            Put(name, value);
        } else if (mode == MERGE_UPDATE) {
            const auto it = m_variables.find(name);
            if (it != m_variables.end()) {
                it->second = value;
            }
        }
    }
}
