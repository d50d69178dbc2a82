#pragma once
// The script menu as the tab's owner-drawn pop-up menu: the engine walks its whole name tree into
// a CCustomMenu, which makes a sub-menu's window only when it is first opened, so a menu of some
// 9,400 variables opens at once.

#include "src/macro/EditMenu.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCustomMenu;
class CWnd;
class QMenu;

class ScriptMenuBuilder final : public IMenuBuilder {
public:
    // The root menu, shown over `owner` (may be null).
    explicit ScriptMenuBuilder(CWnd* owner);
    ~ScriptMenuBuilder() override;

    IMenuBuilder* AddPopup(const std::string& caption) override;
    bool AddItem(const std::string& caption, std::int32_t commandId) override;
    void SetColours(std::uint32_t background, std::uint32_t highlight,
                    std::uint32_t highlightText) override;

    // Shows the menu at a screen point and answers the chosen command id (0: none).
    std::int32_t Exec(const QPoint& at);
    // The root menu's window (made on the first call).
    QMenu* Root() const;
    CCustomMenu& Menu() const { return *m_menu; }

private:
    // A sub-menu's builder: fills `menu`, which its parent menu owns.
    explicit ScriptMenuBuilder(CCustomMenu& menu);

    CWnd* m_owner = nullptr;
    std::unique_ptr<CCustomMenu> m_own; // the root's menu; null in a sub-menu's builder
    CCustomMenu* m_menu;
    std::vector<std::unique_ptr<ScriptMenuBuilder>> m_popups;
};
