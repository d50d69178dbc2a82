#pragma once
// The script menu as pop-up menus: the engine walks its whole name tree and gives every item its
// command id, but a sub-menu's widget is made only when it is first opened, so a menu of some
// 9,400 variables opens at once.

#include "src/macro/EditMenu.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;

class ScriptMenuBuilder final : public IMenuBuilder {
public:
    // The root pop-up menu, a child of `parent`.
    explicit ScriptMenuBuilder(QWidget* parent);
    ~ScriptMenuBuilder() override;

    IMenuBuilder* AddPopup(const std::string& caption) override;
    bool AddItem(const std::string& caption, std::int32_t commandId) override;
    void SetColours(std::uint32_t background, std::uint32_t highlight,
                    std::uint32_t highlightText) override;

    // Shows the menu at a screen point and answers the chosen command id (0: none).
    std::int32_t Exec(const QPoint& at);
    QMenu* Root() const { return m_root; }
    // The chosen command id of the last opening (0: none).
    std::int32_t Chosen() const { return *m_chosen; }

private:
    struct Entry {
        std::string caption;
        std::int32_t commandId = 0; // 0: a sub-menu
        std::unique_ptr<ScriptMenuBuilder> popup;
    };
    explicit ScriptMenuBuilder(std::shared_ptr<std::int32_t> chosen);
    // Gives this builder its widget (a sub-menu, when its parent's items are made).
    void Attach(QMenu* menu);
    // Makes the widgets of this menu's items (once).
    void Populate();

    QMenu* m_root = nullptr;
    QMenu* m_menu = nullptr;
    bool m_populated = false;
    std::string m_style;
    std::vector<Entry> m_entries;
    std::shared_ptr<std::int32_t> m_chosen;
};
