#include "src/core/objmodel/RkClassInfoH.h"

#include "src/core/objmodel/RkObjectC.h"
#include "src/core/objmodel/RkReport.h"

void RkClassInfoH::AddMemberInfo(const char* name, WORD memberId, RkBaseData* member) {
    m_infos[memberId] = Info{name != nullptr ? name : "", member};
}

const char* RkClassInfoH::SelectorName(int selector) {
    switch (selector) {
    case 0:
        return "PERMANENT";
    case 2:
        return "USER_DEFAULT";
    case 3:
        return "FACTORY";
    case 6:
        return "MIN";
    case 7:
        return "MAX";
    case 8:
        return "BIT_FIELD";
    default:
        return "USER";
    }
}

void RkClassInfoH::Build(RkClassInfoH& out, int selector) {
    if (m_owner != nullptr && !m_infos.empty()) {
        m_entries.clear();
        m_header = m_className + " On: " + SelectorName(selector) +
                   "  Instance ID:" + std::to_string(m_owner->GetInstance());
        for (const auto& [id, info] : m_infos) {
            if (info.member == nullptr) {
                RK_FATAL("Pointer to member is NULL");
                continue;
            }
            Entry entry{info.name, {}};
            const WORD count = info.member->GetElementCount(selector);
            for (WORD i = 0; i < count; ++i) {
                entry.values.push_back(info.member->GetPartText(selector, i));
            }
            m_entries.push_back(std::move(entry));
        }
    }
    if (&out != this) {
        out = *this;
    }
}

std::string RkClassInfoH::Dump(int selector) {
    if (m_owner == nullptr || m_infos.empty()) {
        return {};
    }
    Build(*this, selector);
    std::string text = m_header + "\n";
    for (const Entry& entry : m_entries) {
        text += entry.name + ":";
        if (entry.values.empty()) {
            text += "NO Member";
        }
        for (std::size_t i = 0; i < entry.values.size(); ++i) {
            if (entry.values.size() > 1) {
                text += std::to_string(i) + ":";
            }
            text += entry.values[i] + ";  ";
        }
        text += "\n";
    }
    return text;
}
