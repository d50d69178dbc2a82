#include "platform/ui/Keyboard.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <map>

namespace ui {

namespace keyboard {

constexpr const char* kKeyboardProperty = "suiKeyboardKind";

struct KeypadLayout {
    int kind;
    int width;
    DWORD helpId;
    int columns;
    const char* keys; // one character per key; '<' is backspace
};

constexpr KeypadLayout kLayouts[] = {
    {1, 93, 1000, 3, "01<"},
    {2, 185, 1001, 6, "0123456789ABCDEF<"},
    {4, 513, 1029, 13, "1234567890-=<QWERTYUIOP[]\\ASDFGHJKL;'./ZXCVBNM, *#"},
    {8, 135, 1030, 4, "789-456.123<0"},
};

const KeypadLayout* LayoutOf(int kind) {
    for (const KeypadLayout& layout : kLayouts) {
        if (layout.kind == kind) {
            return &layout;
        }
    }
    return nullptr;
}

void SendKey(QChar key) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        return;
    }
    const bool back = key == '<';
    const int code = back ? static_cast<int>(Qt::Key_Backspace) : key.unicode();
    const QString text = back ? QString() : QString(key);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Keypads that never take the focus, so typing goes to the field that has it.
class QtKeyboards final : public KeyboardBackend {
public:
    int Create(int kind, int x, int y, int, int, int) override {
        const KeypadLayout* layout = LayoutOf(kind);
        if (!layout || !qApp) {
            return 0;
        }
        QPointer<QWidget>& pad = m_pads[kind];
        if (!pad) {
            pad = Build(*layout);
        }
        pad->move(x, y);
        pad->show();
        return 1;
    }
    int Destroy(int kind) override {
        auto it = m_pads.find(kind);
        if (it == m_pads.end() || !it->second) {
            return 0;
        }
        delete it->second.data();
        m_pads.erase(it);
        return 1;
    }
    int Displayed() override {
        int kinds = 0;
        for (const auto& [kind, pad] : m_pads) {
            if (pad && pad->isVisible()) {
                kinds |= kind;
            }
        }
        return kinds;
    }
    bool IsKeyboard(const QWidget* window) override {
        return window && window->window()->property(kKeyboardProperty).isValid();
    }

private:
    static QWidget* Build(const KeypadLayout& layout) {
        auto* pad =
            new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus);
        pad->setAttribute(Qt::WA_ShowWithoutActivating);
        pad->setProperty(kKeyboardProperty, layout.kind);
        pad->setProperty("suiHelpId", static_cast<uint>(layout.helpId));
        pad->setFont(StandardFont());
        pad->setAutoFillBackground(true);
        QPalette palette = pad->palette();
        palette.setColor(QPalette::Window, ToQColor(kPageColor));
        pad->setPalette(palette);
        auto* grid = new QGridLayout(pad);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setSpacing(2);
        const QString keys = QString::fromLatin1(layout.keys);
        for (int i = 0; i < keys.size(); ++i) {
            const QChar key = keys.at(i);
            auto* button = new QPushButton(key == '<' ? QStringLiteral("\u2190") : QString(key));
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(24, 26);
            QObject::connect(button, &QPushButton::clicked, button, [key] { SendKey(key); });
            grid->addWidget(button, i / layout.columns, i % layout.columns);
        }
        pad->setFixedWidth(layout.width);
        return pad;
    }

    std::map<int, QPointer<QWidget>> m_pads;
};

std::shared_ptr<KeyboardBackend>& Backend() {
    static std::shared_ptr<KeyboardBackend> backend;
    return backend;
}

KeyboardBackend& Current() {
    static QtKeyboards qtKeyboards;
    return Backend() ? *Backend() : qtKeyboards;
}

bool g_localInUse = true;

} // namespace keyboard

void SetKeyboardBackend(std::shared_ptr<KeyboardBackend> backend) {
    keyboard::Backend() = std::move(backend);
}

void SetLocalKeyboardInUse(bool inUse) {
    keyboard::g_localInUse = inUse;
}

int KeyboardWidth(int kind) {
    const keyboard::KeypadLayout* layout = keyboard::LayoutOf(kind);
    return layout ? layout->width : 0;
}

DWORD KeyboardHelpId(int kind) {
    const keyboard::KeypadLayout* layout = keyboard::LayoutOf(kind);
    return layout ? layout->helpId : 0;
}

} // namespace ui

int KB_CreateKeyboard(int kind, int x, int y, int a, int b, int c) {
    return ui::keyboard::g_localInUse ? ui::keyboard::Current().Create(kind, x, y, a, b, c) : 0;
}

int KB_DestroyKeyboard(int kind) {
    return ui::keyboard::g_localInUse ? ui::keyboard::Current().Destroy(kind) : 0;
}

int KB_GetDisplayedKeyboard() {
    return ui::keyboard::g_localInUse ? ui::keyboard::Current().Displayed() : 0;
}

BOOL KB_IsKeyboard(const QWidget* window) {
    return ui::keyboard::Current().IsKeyboard(window) ? TRUE : FALSE;
}
