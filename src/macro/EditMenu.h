#pragma once
// The script menu: every dictionary variable of one script family with each of its allowed
// values, as a cascade grouped by the dotted parts of the names. A chosen item's command id gives
// back its whole script line.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CStringToStringDictionary;
class CVariableDictionary;

// Fills one menu of the cascade. The script tab's library builds widgets from it; a sub-menu's
// widget need not exist before it is opened.
class IMenuBuilder {
public:
    virtual ~IMenuBuilder() = default;
    // Appends a sub-menu with that caption and answers the builder that fills it (owned by this
    // builder).
    virtual IMenuBuilder* AddPopup(const std::string& caption) = 0;
    // Appends an item; false when it cannot.
    virtual bool AddItem(const std::string& caption, std::int32_t commandId) = 0;
    // Colours as 0x00BBGGRR.
    virtual void SetColours(std::uint32_t background, std::uint32_t highlight,
                            std::uint32_t highlightText) = 0;
};

class CEditMenu {
public:
    static constexpr std::int32_t kFirstCommand = 33000;
    static constexpr const char* kDefineTemplate = "-define %declare value";

    explicit CEditMenu(const CVariableDictionary& dictionary);
    ~CEditMenu();
    CEditMenu(const CEditMenu&) = delete;
    CEditMenu& operator=(const CEditMenu&) = delete;

    // Fills an empty menu for a family (0 SONET, 1 SDH, another value every family; 3 keeps the
    // tree of the last build).
    bool BuildMenu(IMenuBuilder* menu, std::int32_t menuType);
    void BuildTree();
    bool AcceptVariable(std::int32_t slot, const std::string& name) const;
    // Adds one 'name=value' path under the root.
    void AddPath(const std::string& path);
    bool GetItemText(std::int32_t commandId, std::string& text) const;
    // Stores the allowed values of the line's variable as macro variables (value text, code).
    bool GetVariableValues(const std::string& line, CStringToStringDictionary* store) const;

    std::int32_t ItemCount() const { return m_itemCount; }
    std::int32_t NextCommandId() const { return m_nextCommand; }
    std::int32_t MenuType() const { return m_menuType; }

    struct Node {
        std::map<std::string, std::unique_ptr<Node>> children;
    };
    const Node& Root() const { return *m_root; }

private:
    void AddMenuItems(IMenuBuilder* menu, const Node& node, const std::string& prefix);
    bool AppendItem(IMenuBuilder* menu, const std::string& text);

    std::int32_t m_menuType = 0;
    std::int32_t m_previousType = 0;
    std::int32_t m_nextCommand = kFirstCommand;
    const CVariableDictionary& m_dictionary;
    std::unique_ptr<Node> m_root;
    std::map<std::int32_t, std::string> m_commands;
    std::int32_t m_itemCount = 0;
};
