#include "src/scripting/ScriptMenuBuilder.h"

#include <QAction>
#include <QMenu>

#include <cstdio>

namespace script_menu_builder {

std::string Css(std::uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    return text;
}

} // namespace script_menu_builder

ScriptMenuBuilder::ScriptMenuBuilder(QWidget* parent)
    : m_root(new QMenu(parent)), m_chosen(std::make_shared<std::int32_t>(0)) {
    Attach(m_root);
}

ScriptMenuBuilder::ScriptMenuBuilder(std::shared_ptr<std::int32_t> chosen)
    : m_chosen(std::move(chosen)) {}

ScriptMenuBuilder::~ScriptMenuBuilder() {
    if (m_root != nullptr) {
        m_root->close();
        delete m_root;
    }
}

void ScriptMenuBuilder::Attach(QMenu* menu) {
    m_menu = menu;
    if (!m_style.empty()) {
        m_menu->setStyleSheet(QString::fromStdString(m_style));
    }
    QObject::connect(m_menu, &QMenu::aboutToShow, m_menu, [this] { Populate(); });
}

IMenuBuilder* ScriptMenuBuilder::AddPopup(const std::string& caption) {
    Entry entry;
    entry.caption = caption;
    entry.popup.reset(new ScriptMenuBuilder(m_chosen));
    m_entries.push_back(std::move(entry));
    return m_entries.back().popup.get();
}

bool ScriptMenuBuilder::AddItem(const std::string& caption, std::int32_t commandId) {
    Entry entry;
    entry.caption = caption;
    entry.commandId = commandId;
    m_entries.push_back(std::move(entry));
    return true;
}

void ScriptMenuBuilder::SetColours(std::uint32_t background, std::uint32_t highlight,
                                   std::uint32_t highlightText) {
    using script_menu_builder::Css;
    m_style = "QMenu { background-color: " + Css(background) + "; }" +
              " QMenu::item:selected { background-color: " + Css(highlight) +
              "; color: " + Css(highlightText) + "; }";
    if (m_menu != nullptr) {
        m_menu->setStyleSheet(QString::fromStdString(m_style));
    }
}

void ScriptMenuBuilder::Populate() {
    if (m_populated || m_menu == nullptr) {
        return;
    }
    m_populated = true;
    for (Entry& entry : m_entries) {
        // Captions show "&" as itself.
        QString caption = QString::fromStdString(entry.caption);
        caption.replace("&", "&&");
        if (entry.commandId == 0) {
            auto* sub = new QMenu(caption.remove('.'), m_menu);
            m_menu->addMenu(sub);
            entry.popup->Attach(sub);
        } else {
            QAction* action = m_menu->addAction(caption);
            QObject::connect(action, &QAction::triggered, m_menu,
                             [chosen = m_chosen, id = entry.commandId] { *chosen = id; });
        }
    }
}

std::int32_t ScriptMenuBuilder::Exec(const QPoint& at) {
    *m_chosen = 0;
    if (m_root != nullptr) {
        m_root->exec(at);
    }
    return *m_chosen;
}
