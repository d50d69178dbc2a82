#include "src/macro/EditMenu.h"

#include "src/script_values/MacroValue.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/VariableDictionary.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace edit_menu {

struct Range {
    std::int32_t first;
    std::int32_t last;
};

// Slots never offered, whatever the family.
constexpr Range kNeverOffered[] = {
    {81, 83},       {123, 125},    {167, 168},   {210, 211},   {432, 433},   {436, 437},
    {514, 522},     {627, 635},    {789, 790},   {793, 794},   {2552, 2631}, {3396, 3405},
    {3427, 3690},   {5647, 5655},  {5829, 5837}, {5996, 5997}, {6562, 6565}, {6588, 6589},
    {6592, 6593},   {7477, 7489},  {7492, 7493}, {8414, 8462}, {8465, 8466}, {9529, 9530},
    {10596, 10597}, {10638, 10639}};

// Slots of the other family.
constexpr Range kNotSonet[] = {{38, 44}, {50, 59}, {4610, 4611}, {5421, 11126}};
constexpr Range kNotSdh[] = {{28, 37}, {45, 49}, {60, 4666}, {4707, 5079}, {5135, 5384}};

constexpr std::int32_t kLastFamilySlot = 11126;

bool InRanges(std::int32_t slot, std::span<const Range> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [slot](const Range& r) { return slot >= r.first && slot <= r.last; });
}

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

constexpr std::uint32_t kBackground = Rgb(190, 201, 218);
constexpr std::uint32_t kHighlight = Rgb(87, 91, 173);
constexpr std::uint32_t kHighlightText = Rgb(255, 255, 255);

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace edit_menu

CEditMenu::CEditMenu(const CVariableDictionary& dictionary)
    : m_dictionary(dictionary), m_root(std::make_unique<Node>()) {
    BuildTree();
}

CEditMenu::~CEditMenu() = default;

bool CEditMenu::AcceptVariable(std::int32_t slot, const std::string& name) const {
    using namespace edit_menu;
    if (name.find(".pm.") != std::string::npos || InRanges(slot, kNeverOffered)) {
        return false;
    }
    if (m_menuType == 0) {
        return !InRanges(slot, kNotSonet) && slot <= kLastFamilySlot;
    }
    if (m_menuType == 1) {
        return !InRanges(slot, kNotSdh) && slot <= kLastFamilySlot;
    }
    return true;
}

void CEditMenu::BuildTree() {
    m_nextCommand = kFirstCommand;
    m_root = std::make_unique<Node>();
    m_commands.clear();
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const CVariableEntry* entry = m_dictionary.GetEntry(slot);
        if (entry == nullptr || entry->GetName().empty() ||
            !AcceptVariable(slot, entry->GetName())) {
            continue;
        }
        for (const VariableValuePair& pair : entry->GetValueList()->Pairs()) {
            std::string path = entry->GetName() + "=" + pair.GetText();
            // The menu offers the first test's variables.
            if (path.rfind("zuduvevarov", 0) == 0) {
                path.replace(0, 11, "connection1");
            } else if (path.find("connection") != std::string::npos && path.size() > 10) {
                path[10] = '1';
            }
            AddPath(path);
        }
    }
}

void CEditMenu::AddPath(const std::string& path) {
    const std::size_t equal = path.find('=');
    const std::string name = path.substr(0, equal);
    Node* node = m_root.get();
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = name.find('.', from);
        const std::string key = name.substr(from, dot == std::string::npos ? dot : dot - from);
        auto& child = node->children[key];
        if (child == nullptr) {
            child = std::make_unique<Node>();
        }
        node = child.get();
        if (dot == std::string::npos) {
            break;
        }
        from = dot + 1;
    }
    if (equal != std::string::npos) {
        auto& leaf = node->children["=" + path.substr(equal + 1)];
        if (leaf == nullptr) {
            leaf = std::make_unique<Node>();
        }
    }
}

bool CEditMenu::BuildMenu(IMenuBuilder* menu, std::int32_t menuType) {
    m_nextCommand = kFirstCommand;
    m_itemCount = 0;
    m_menuType = menuType;
    if (menuType != m_previousType) {
        if (menuType != 3) {
            BuildTree();
        }
        m_previousType = menuType;
    }
    if (menu != nullptr) {
        menu->SetColours(edit_menu::kBackground, edit_menu::kHighlight, edit_menu::kHighlightText);
    }
    AddMenuItems(menu, *m_root, "");
    return AppendItem(menu, kDefineTemplate);
}

void CEditMenu::AddMenuItems(IMenuBuilder* menu, const Node& node, const std::string& prefix) {
    for (const auto& [key, child] : node.children) {
        if (key.find('=') == std::string::npos) {
            IMenuBuilder* sub = menu != nullptr ? menu->AddPopup(key) : nullptr;
            if (sub != nullptr) {
                sub->SetColours(edit_menu::kBackground, edit_menu::kHighlight,
                                edit_menu::kHighlightText);
            }
            AddMenuItems(sub, *child, prefix + key + ".");
            ++m_itemCount;
        } else {
            const std::string line =
                (prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1)) + key;
            if (menu != nullptr) {
                menu->AddItem(key, m_nextCommand);
            }
            m_commands[m_nextCommand] = line;
            ++m_nextCommand;
            ++m_itemCount;
        }
    }
}

bool CEditMenu::AppendItem(IMenuBuilder* menu, const std::string& text) {
    if (menu == nullptr || text.empty()) {
        return false;
    }
    menu->AddItem(text, m_nextCommand);
    m_commands[m_nextCommand] = text;
    ++m_nextCommand;
    return true;
}

bool CEditMenu::GetItemText(std::int32_t commandId, std::string& text) const {
    const auto found = m_commands.find(commandId);
    if (found == m_commands.end()) {
        return false;
    }
    text = found->second;
    return true;
}

bool CEditMenu::GetVariableValues(const std::string& line, CStringToStringDictionary* store) const {
    const std::size_t equal = line.find('=');
    if (equal == std::string::npos || equal == 0 || store == nullptr) {
        return false;
    }
    const std::string name = line.substr(0, equal);
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const CVariableEntry* entry = m_dictionary.GetEntry(slot);
        if (entry == nullptr || !edit_menu::EqualNoCase(entry->GetName(), name)) {
            continue;
        }
        bool stored = false;
        for (const VariableValuePair& pair : entry->GetValueList()->Pairs()) {
            if (pair.GetText().empty()) {
                continue;
            }
            CMacroValue value;
            value.SetInt64(pair.GetCode());
            store->Insert(pair.GetText(), value);
            stored = true;
        }
        return stored;
    }
    return false;
}
