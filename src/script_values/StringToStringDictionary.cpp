#include "src/script_values/StringToStringDictionary.h"

void CStringToStringDictionary::RemoveAll() {
    std::lock_guard lock(m_lock);
    m_variables.clear();
    m_cursor = 0;
}

int CStringToStringDictionary::GetCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_variables.size());
}

bool CStringToStringDictionary::Insert(std::string_view name, const CMacroValue& value) {
    std::lock_guard lock(m_lock);
    m_variables.insert_or_assign(std::string(name), value);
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
        m_cursor = m_variables.size();
        return false;
    }
    auto it = m_variables.begin();
    std::advance(it, index);
    m_cursor = static_cast<std::size_t>(index);
    name = it->first;
    return true;
}

CStringToStringDictionary::Map::const_iterator
CStringToStringDictionary::FindInText(std::string_view text) const {
    m_cursor = 0;
    for (auto it = m_variables.begin(); it != m_variables.end(); ++it, ++m_cursor) {
        if (text.find(it->first) != std::string_view::npos) {
            return it;
        }
    }
    return m_variables.end();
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
        m_variables.insert_or_assign(std::string(text), value);
    } else {
        m_variables.find(it->first)->second = value;
    }
    return true;
}

void CStringToStringDictionary::Remove(std::string_view name) {
    std::lock_guard lock(m_lock);
    const auto it = m_variables.find(name);
    if (it != m_variables.end()) {
        m_variables.erase(it);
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
        m_variables.clear();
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
        it = contains ? m_variables.erase(it) : std::next(it);
    }
}

void CStringToStringDictionary::Merge(const CStringToStringDictionary* other, int mode) {
    const auto others =
        other != nullptr ? other->Snapshot() : std::vector<std::pair<std::string, CMacroValue>>{};
    std::lock_guard lock(m_lock);
    if (mode == MERGE_REPLACE) {
        m_variables.clear();
    }
    for (const auto& [name, value] : others) {
        if (mode == MERGE_REPLACE || mode == MERGE_ADD) {
            m_variables.insert_or_assign(name, value);
        } else if (mode == MERGE_UPDATE) {
            const auto it = m_variables.find(name);
            if (it != m_variables.end()) {
                it->second = value;
            }
        }
    }
}
