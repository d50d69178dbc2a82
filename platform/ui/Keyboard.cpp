#include "platform/ui/Keyboard.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <map>
#include <memory>

namespace ui {

namespace keyboard {

constexpr const char* kKeyboardProperty = "suiKeyboardKind";

struct KeypadLayout {
    int kind;
    int width;
    DWORD helpId;
    int columns;
    const char* keys; // one character per key; '<' is Backspace, '\r' is Enter
};

constexpr KeypadLayout kLayouts[] = {
    {1, 93, 1000, 3, "01<\r"},
    {2, 185, 1001, 6, "0123456789ABCDEF<\r"},
    {4, 513, 1029, 13, "1234567890-=<QWERTYUIOP[]\\ASDFGHJKL;'./ZXCVBNM, *#\r"},
    {8, 135, 1030, 4, "789-456.123<0\r"},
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
    const bool enter = key == '\r';
    const int code = back    ? static_cast<int>(Qt::Key_Backspace)
                     : enter ? static_cast<int>(Qt::Key_Return)
                             : key.unicode();
    const QString text = back ? QString() : QString(key);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

QString Caption(QChar key) {
    if (key == '<') {
        return QStringLiteral("\u2190");
    }
    if (key == '\r') {
        return QStringLiteral("\u21b5");
    }
    return QString(key);
}

// A keypad's window: shown on top, never activated nor focused (a tool tip's kind of window),
// so typing goes to the field that has the focus. The program's windows run modally, and Qt gives
// no mouse input to a window outside the innermost modal one: the keypad therefore stays a
// transient of that window, taken again when a new modal window blocks it and, before each
// press, when the one it followed has ended.
class KeypadWindow final : public QWidget {
public:
    KeypadWindow() : QWidget(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        winId(); // the window exists from now on, so its presses can be watched
        windowHandle()->installEventFilter(this);
    }

    void FollowModal() {
        QWindow* window = windowHandle();
        QWindow* modal = QGuiApplication::modalWindow();
        if (window != nullptr && modal != nullptr && modal != window &&
            window->transientParent() != modal) {
            window->setTransientParent(modal);
        }
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            FollowModal();
        }
        return QWidget::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            FollowModal();
        }
        return QWidget::eventFilter(watched, event);
    }
};

// Keypads that never take the focus, so typing goes to the field that has it.
class QtKeyboards final : public KeyboardBackend {
public:
    int Create(int kind, int x, int y, int, int, int) override {
        const KeypadLayout* layout = LayoutOf(kind);
        if (!layout || !qApp) {
            return 0;
        }
        m_putAway.erase(kind);
        QPointer<KeypadWindow>& pad = m_pads[kind];
        if (!pad) {
            pad = Build(*layout);
        }
        pad->move(x, y);
        pad->show();
        pad->FollowModal();
        return 1;
    }
    int Destroy(int kind) override {
        m_putAway.erase(kind);
        auto it = m_pads.find(kind);
        if (it == m_pads.end() || !it->second) {
            return 0;
        }
        // Later: a key of this keypad (Enter, say) may be what moved the focus and closes it.
        it->second->hide();
        it->second->deleteLater();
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
    KeypadWindow* Build(const KeypadLayout& layout) {
        auto* pad = new KeypadWindow;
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
            auto* button = new QPushButton(Caption(key));
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(24, 26);
            QObject::connect(button, &QPushButton::clicked, button,
                             [this, key, kind = layout.kind] {
                                 QPointer<KeypadWindow> before = m_pads[kind];
                                 SendKey(key);
                                 // Enter ends the entry: the keypad goes away, so that the controls
                                 // it lies over (a dialog's buttons under a keypad placed at a
                                 // fixed point) can be tapped. A keypad that the key itself
                                 // replaced or removed is left to its owner.
                                 if (key == '\r' && before && m_pads[kind] == before) {
                                     const QPoint at = before->pos();
                                     Destroy(kind);
                                     PutAway(kind, at);
                                 }
                             });
            grid->addWidget(button, i / layout.columns, i % layout.columns);
        }
        pad->setFixedWidth(layout.width);
        return pad;
    }

    // The field keeps the focus once Enter put its keypad away, and its owner shows a keypad
    // only when a field takes the focus: a press on that field brings the keypad back where it
    // stood, as the field's first tap did.
    struct PutAwayPad {
        QPointer<QWidget> field;
        QPoint at;
    };
    class FieldPressWatch final : public QObject {
    public:
        explicit FieldPressWatch(QtKeyboards& owner) : m_owner(owner) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress && !m_owner.m_putAway.empty()) {
                m_owner.FieldPressed(watched);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        QtKeyboards& m_owner;
    };

    void PutAway(int kind, QPoint at) {
        QWidget* field = QApplication::focusWidget();
        if (field == nullptr || IsKeyboard(field)) {
            return;
        }
        if (!m_watch) {
            m_watch = std::make_unique<FieldPressWatch>(*this);
        }
        // The field's own filter: a press the program holds back (while it waits) never gets here.
        field->installEventFilter(m_watch.get());
        m_putAway[kind] = {field, at};
    }
    void FieldPressed(QObject* watched) {
        for (auto it = m_putAway.begin(); it != m_putAway.end();) {
            const auto [kind, pad] = *it;
            if (!pad.field || QApplication::focusWidget() != pad.field) {
                it = m_putAway.erase(it); // the entry ended elsewhere: its owner decides again
                continue;
            }
            if (watched == pad.field.data()) {
                Create(kind, pad.at.x(), pad.at.y(), 0, 0, 0);
                return;
            }
            ++it;
        }
    }

    std::map<int, QPointer<KeypadWindow>> m_pads;
    std::map<int, PutAwayPad> m_putAway;
    std::unique_ptr<FieldPressWatch> m_watch;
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
