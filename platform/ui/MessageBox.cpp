#include "platform/ui/MessageBox.h"

#include "platform/base/SafeFile.h"
#include "platform/ui/Internal.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/Wnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <mutex>
#include <string>
#include <vector>

namespace ui {

namespace message_box {
MessageBoxAnswerer g_answerer;

// A box waiting for its answer. The program can end it while it waits (its end ends every
// modal loop): the box then answers as one closed without a button, never with the button the
// operator might still have pressed.
struct OpenBox {
    QMessageBox* box = nullptr; // while it runs its own loop
    bool ended = false;
};
// A box may be asked for on any thread (a worker's warning); the list is shared.
std::mutex g_openLock;
std::vector<OpenBox*> g_open;

class OpenScope {
public:
    explicit OpenScope(OpenBox& open) : m_open(open) {
        const std::lock_guard<std::mutex> hold(g_openLock);
        g_open.push_back(&m_open);
    }
    ~OpenScope() {
        const std::lock_guard<std::mutex> hold(g_openLock);
        std::erase(g_open, &m_open);
    }
    // Whether the program ended the box; with `box`, the box it now runs (null once answered).
    bool Ended(QMessageBox* box = nullptr, bool setBox = false) {
        const std::lock_guard<std::mutex> hold(g_openLock);
        if (setBox) {
            m_open.box = box;
        }
        return m_open.ended;
    }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

private:
    OpenBox& m_open;
};
// The default button of a box: 0 the first, 0x100 the second, 0x200 the third.
constexpr UINT kDefaultButtonMask = 0x300;

QMessageBox::Icon IconOf(UINT style) {
    switch (style & 0xF0) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Headless (Qt's offscreen platform with pictures asked for, SUI_SHOTS) nobody can press a
// button and the box would wait for ever: it is pictured ("messagebox-N.png", its text beside in
// "messagebox-N.txt") and answered as a careful person would: Cancel, else No, else its first
// button.
bool AnswerHeadless() {
    return !test::ShotsDir().empty() &&
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

int HeadlessAnswer(QMessageBox& box, const MessageBoxRequest& request,
                   const std::vector<std::pair<int, const char*>>& buttons) {
    static int count = 0;
    const std::string name = "messagebox-" + std::to_string(++count);
    box.show();
    QCoreApplication::processEvents();
    test::SaveShot(&box, name);
    // The box's text beside its picture; a picture folder that cannot take it loses only that.
    platform::WriteFileSafely(test::ShotsDir() + "/" + name + ".txt", request.text);
    box.hide();
    for (const int wanted : {IDCANCEL, IDNO}) {
        for (const auto& [result, caption] : buttons) {
            if (result == wanted) {
                return result;
            }
        }
    }
    return buttons.front().first;
}

// The captions are Qt's own texts of its standard buttons, so that the translations the program
// loads at start-up give them in the desktop's language, as the system gave them.
std::vector<std::pair<int, const char*>> ButtonsOf(UINT style) {
    constexpr const char* kOk = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
    constexpr const char* kCancel = QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel");
    constexpr const char* kYes = QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes");
    constexpr const char* kNo = QT_TRANSLATE_NOOP("QPlatformTheme", "&No");
    constexpr const char* kAbort = QT_TRANSLATE_NOOP("QPlatformTheme", "Abort");
    constexpr const char* kRetry = QT_TRANSLATE_NOOP("QPlatformTheme", "Retry");
    constexpr const char* kIgnore = QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore");
    switch (style & 0x0F) {
    case MB_OKCANCEL:
        return {{IDOK, kOk}, {IDCANCEL, kCancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, kAbort}, {IDRETRY, kRetry}, {IDIGNORE, kIgnore}};
    case MB_YESNOCANCEL:
        return {{IDYES, kYes}, {IDNO, kNo}, {IDCANCEL, kCancel}};
    case MB_YESNO:
        return {{IDYES, kYes}, {IDNO, kNo}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, kRetry}, {IDCANCEL, kCancel}};
    default:
        return {{IDOK, kOk}};
    }
}

QString CaptionOf(const char* caption) {
    return QCoreApplication::translate("QPlatformTheme", caption);
}
// Qt orders the buttons by role: each keeps the place the platform's box gives it.
QMessageBox::ButtonRole RoleOf(int result) {
    switch (result) {
    case IDCANCEL:
    case IDABORT:
        return QMessageBox::RejectRole;
    case IDYES:
        return QMessageBox::YesRole;
    case IDNO:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

std::size_t DefaultButtonOf(UINT style) {
    return (style & kDefaultButtonMask) >> 8;
}

// The platform's box answers Escape only where it has a Cancel button, or a single OK button;
// a Yes/No or Abort/Retry/Ignore box has no way out but its buttons.
int EscapeAnswerOf(const std::vector<std::pair<int, const char*>>& buttons) {
    for (const auto& [result, caption] : buttons) {
        if (result == IDCANCEL) {
            return result;
        }
    }
    return buttons.size() == 1 ? buttons.front().first : 0;
}

// The answer of a box closed without a button: Cancel where there is one, else the only button.
int ClosedAnswer(const std::vector<std::pair<int, const char*>>& buttons) {
    for (const auto& [result, caption] : buttons) {
        if (result == IDCANCEL) {
            return IDCANCEL;
        }
    }
    return buttons.size() == 1 ? buttons.front().first : IDCANCEL;
}

// Keeps Escape and the close box from a box that has no answer for them (Qt would take its No).
class NoEscape final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            return true;
        }
        if (e->type() == QEvent::Close && watched == parent()) {
            e->ignore();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }
    using QObject::QObject;
};
} // namespace message_box

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
    message_box::g_answerer = std::move(answerer);
}

int ShowMessageBox(CWnd* parent, const MessageBoxRequest& request) {
    message_box::OpenBox open;
    message_box::OpenScope scope(open);
    if (message_box::g_answerer) {
        const int answer = message_box::g_answerer(request);
        return scope.Ended() ? message_box::ClosedAnswer(message_box::ButtonsOf(request.style))
                             : answer;
    }
    test::EnsureApp();
    QMessageBox box(message_box::IconOf(request.style), ToQ(request.caption), ToQ(request.text),
                    QMessageBox::NoButton, parent ? parent->Widget() : nullptr);
    const auto buttons = message_box::ButtonsOf(request.style);
    std::vector<std::pair<QPushButton*, int>> map;
    for (const auto& [result, caption] : buttons) {
        map.emplace_back(
            box.addButton(message_box::CaptionOf(caption), message_box::RoleOf(result)), result);
    }
    // The platform box's keys: Return presses the default button (the first unless the style
    // names another), Escape its Cancel or its only OK, and nothing in any other box.
    const std::size_t preferred = message_box::DefaultButtonOf(request.style);
    box.setDefaultButton(map[preferred < map.size() ? preferred : 0].first);
    message_box::NoEscape noEscape(&box);
    if (const int escape = message_box::EscapeAnswerOf(buttons); escape != 0) {
        for (const auto& [button, result] : map) {
            if (result == escape) {
                box.setEscapeButton(button);
            }
        }
    } else {
        box.installEventFilter(&noEscape);
    }
    if (message_box::AnswerHeadless()) {
        return message_box::HeadlessAnswer(box, request, buttons);
    }
    if (!scope.Ended(&box, true)) {
        box.exec();
    }
    const bool ended = scope.Ended(nullptr, true);
    for (const auto& [button, result] : map) {
        if (!ended && box.clickedButton() == button) {
            return result;
        }
    }
    return message_box::ClosedAnswer(buttons);
}

void EndOpenMessageBoxes() {
    std::vector<QMessageBox*> running;
    {
        const std::lock_guard<std::mutex> hold(message_box::g_openLock);
        for (message_box::OpenBox* open : message_box::g_open) {
            open->ended = true;
            if (open->box != nullptr) {
                running.push_back(open->box);
            }
        }
    }
    // Only boxes of this (the GUI) thread run a loop; ending one may run events that ask for
    // another box, so the list is no longer held.
    for (QMessageBox* box : running) {
        box->done(0);
    }
}

} // namespace ui

int MessageBox(CWnd* parent, const std::string& text, const std::string& caption, UINT style) {
    return ui::ShowMessageBox(parent, ui::MessageBoxRequest{text, caption, style, false});
}

int AfxMessageBox(const std::string& text, UINT style) {
    return ui::ShowMessageBox(nullptr, ui::MessageBoxRequest{text, {}, style, false});
}

int RokentaMessageBox(CWnd* parent, const std::string& text, const std::string& caption,
                      UINT style) {
    return ui::ShowMessageBox(parent, ui::MessageBoxRequest{text, caption, style, true});
}
