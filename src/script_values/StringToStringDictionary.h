#pragma once
// The store of a play's macro variables: named values in byte order of their names, with the
// cursor that the walking operations move. Scripts bracket their names ("[n]"); the store takes
// any name. One internal lock makes a read from another thread (the state dialog, a stop) safe
// while the play thread writes.

#include "src/script_values/MacroValue.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CStringToStringDictionary {
public:
    enum MergeMode : int {
        MERGE_REPLACE = 0, // empty this store first, then add or replace
        MERGE_ADD = 1,     // add or replace
        MERGE_UPDATE = 2,  // only replace variables this store already holds
    };

    CStringToStringDictionary() = default;
    CStringToStringDictionary(const CStringToStringDictionary&) = delete;
    CStringToStringDictionary& operator=(const CStringToStringDictionary&) = delete;

    void RemoveAll();
    int GetCount() const;
    // Adds the variable or replaces its value; always true.
    bool Insert(std::string_view name, const CMacroValue& value);
    // Replaces the value of an existing variable; false (nothing added) when it is absent.
    bool Set(std::string_view name, const CMacroValue& value);
    // Copies the value out; false, `value` untouched, when the variable is absent.
    bool Get(std::string_view name, CMacroValue& value) const;
    // The name at `index` in name order; false past the last variable.
    bool GetNameAt(int index, std::string& name) const;
    // The first variable in name order whose name occurs in `text` (case-sensitive): with "[a]" and
    // "[ab]" held, "x=[ab]+[a]" finds "[a]".
    bool FindNameInText(std::string_view text, std::string& name) const;
    // The first variable whose name occurs in `text` takes `value`; with none, a variable named
    // `text` is added. Always true.
    bool SetVariableInText(std::string_view text, const CMacroValue& value);
    void Remove(std::string_view name);
    // Removes every variable whose name contains a name of `other`; every variable when `other` is
    // empty; nothing when `other` is null.
    void RemoveContaining(const CStringToStringDictionary* other);
    void Merge(const CStringToStringDictionary* other, int mode);

    // The variables in name order (a copy taken under the lock).
    std::vector<std::pair<std::string, CMacroValue>> Snapshot() const;

private:
    using Map = std::map<std::string, CMacroValue, std::less<>>;

    // The position of the first name occurring in `text`, from the first variable on.
    Map::const_iterator FindInText(std::string_view text) const;

    mutable std::mutex m_lock;
    Map m_variables;
    // How far the last walk went, counted in variables from the first.
    mutable std::size_t m_cursor = 0;
};
