#pragma once
// The store of a play's macro variables: named values in byte order of their names, with the
// cursor that the walking operations move. Scripts bracket their names ("[n]"); the store takes
// any name. One internal lock makes a read from another thread (the state dialog, a stop) safe
// while the play thread writes.

#include "src/script_values/MacroValue.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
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

    // How many stored names the last text search compared or looked up (what makes a play of many
    // definitions linear: a few per search, not one per variable).
    std::size_t LastSearchSteps() const;

    // The variables in name order (a copy taken under the lock).
    std::vector<std::pair<std::string, CMacroValue>> Snapshot() const;

private:
    using Map = std::map<std::string, CMacroValue, std::less<>>;

    // The first name in name order occurring in `text`. A bracketed name can only stand in the
    // text between one of its "[" and one of its "]", so those pieces are looked up rather than
    // every variable tried: a script defining thousands of variables stays linear.
    Map::const_iterator FindInText(std::string_view text) const;
    // Adds or replaces, keeping the names that are not bracketed aside.
    void Put(std::string name, const CMacroValue& value);
    Map::iterator Erase(Map::iterator at);
    void Clear();

    mutable std::mutex m_lock;
    Map m_variables;
    // The names that do not begin with "[" and end with "]" (scripts seldom make one): these are
    // searched for one by one.
    std::set<std::string, std::less<>> m_unbracketed;
    mutable std::size_t m_searchSteps = 0;
    // Where the last `GetNameAt` stood, so a walk by index moves one step per name; any change
    // of the names forgets it.
    mutable Map::const_iterator m_walk;
    mutable std::size_t m_walkIndex = static_cast<std::size_t>(-1);
};
