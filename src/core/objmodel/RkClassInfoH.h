#pragma once
// A readable description of an object's members, one value part at a time. A diagnostic
// facility: nothing in the program's own flows reads the dump.

#include "platform/base/Types.h"

#include <map>
#include <string>
#include <vector>

class RkBaseData;
class RkObjectC;

class RkClassInfoH {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> values;
    };

    void AddMemberInfo(const char* name, WORD memberId, RkBaseData* member);
    void SetOwner(const RkObjectC* owner) { m_owner = owner; }
    // The owner's class name, shown in the header.
    void SetClassName(std::string name) { m_className = std::move(name); }
    WORD GetMemberInfoCount() const { return static_cast<WORD>(m_infos.size()); }
    // Fills the header and the entries for the selector, then copies the whole into `out`.
    void Build(RkClassInfoH& out, int selector);
    std::string Dump(int selector);
    std::string GetHeader() const { return m_header; }
    std::vector<Entry> GetEntries() const { return m_entries; }

    static const char* SelectorName(int selector);

private:
    struct Info {
        std::string name;
        RkBaseData* member = nullptr;
    };

    std::map<WORD, Info> m_infos;
    const RkObjectC* m_owner = nullptr;
    std::string m_className;
    std::string m_header;
    std::vector<Entry> m_entries;
};
