#include "src/controls/EditFields.h"

#include "platform/base/Ipv4Text.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <cctype>
#include <cstdlib>

namespace edit_fields {

bool IsKeyboardHelpId(DWORD id) {
    return id == 1000 || id == 1001 || id == 1029 || id == 1030;
}

bool IsHexDigit(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

QLineEdit* LineOf(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget);
}

int CharOf(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.size() != 1) {
        return 0;
    }
    const int c = text[0].unicode();
    return c >= 32 && c <= 254 ? c : 0;
}

// The keyboard-aware edit's events.
class BaseEditFilter : public QObject {
public:
    BaseEditFilter(CBaseEdit* edit, QWidget* widget) : m_edit(edit), m_widget(widget) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == m_widget && old != m_widget) {
                m_edit->OnGainFocus(old);
            } else if (old == m_widget && now != m_widget) {
                m_edit->OnLoseFocus(now);
            }
        });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                m_edit->OnDeleteKey(key == Qt::Key_Backspace);
                return true;
            }
        }
        return false;
    }

private:
    CBaseEdit* m_edit;
    QWidget* m_widget;
};

class MaskEditFilter : public QObject {
public:
    explicit MaskEditFilter(CMaskEdit* edit) : m_edit(edit) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Backspace:
                m_edit->OnKeyDown(VK_BACK);
                return true;
            case Qt::Key_Delete:
                m_edit->OnKeyDown(VK_DELETE);
                return true;
            case Qt::Key_Left:
                m_edit->OnKeyDown(VK_LEFT);
                return true;
            case Qt::Key_Up:
                m_edit->OnKeyDown(VK_UP);
                return true;
            case Qt::Key_Right:
                m_edit->OnKeyDown(VK_RIGHT);
                return true;
            case Qt::Key_Down:
                m_edit->OnKeyDown(VK_DOWN);
                return true;
            case Qt::Key_Tab:
                m_edit->OnKeyDown(VK_TAB);
                return true;
            case Qt::Key_Home:
                m_edit->OnKeyDown(VK_HOME);
                return true;
            case Qt::Key_End:
                m_edit->OnKeyDown(VK_END);
                return true;
            default:
                break;
            }
            const int c = CharOf(key);
            if (c == '.') {
                return true;
            }
            if (c != 0) {
                m_edit->OnCharKey(c);
            }
            return false;
        }
        case QEvent::KeyRelease:
            m_edit->OnKeyUp();
            return false;
        case QEvent::FocusIn:
            if (m_edit->IsReadOnly()) {
                // The line's own handling selects the whole text on Tab: a field that only shows
                // a value keeps no selection, so no digit looks picked.
                object->event(event);
                m_edit->OnFocus();
                return true;
            }
            m_edit->OnFocus();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                object->event(event); // the default handling places the caret first
                m_edit->OnLButtonUp();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    CMaskEdit* m_edit;
};

} // namespace edit_fields

// ---- CCommonEditItem / CBaseEdit -------------------------------------------------------------

POINT CCommonEditItem::KeyboardPosition(const RECT& r, int placement, int kind) {
    switch (placement) {
    case 1: {
        const int w = ui::KeyboardWidth(kind);
        const int x = w != 0 ? r.left - std::abs(static_cast<int>(r.Width()) - w) : r.left;
        return {x, r.bottom};
    }
    case 2:
        return {r.left, r.bottom};
    case 3:
        return {r.left, r.top};
    case 4:
        return {r.left, r.top - 200};
    case 5:
        return {r.left - 200, r.top - 200};
    case 6:
        return {(r.left + r.right) / 2 - 200, r.bottom};
    default:
        return {0, 0};
    }
}

CBaseEdit::CBaseEdit(QWidget* widget) : CEdit(widget), CCommonEditItem(this) {
    if (QLineEdit* line = edit_fields::LineOf(m_hWnd)) {
        m_filter = new edit_fields::BaseEditFilter(this, line);
        m_filter->setParent(line);
        line->installEventFilter(m_filter);
        QObject::connect(line, &QLineEdit::textChanged, m_filter,
                         [this](const QString&) { OnChange(); });
    }
}

CBaseEdit::~CBaseEdit() {
    delete m_filter.data();
}

void CBaseEdit::OnGainFocus(const QWidget* previous) {
    if (IsReadOnly() || !previous || !m_hWnd) {
        return;
    }
    const QWidget* parent = previous->parentWidget();
    if (!parent || edit_fields::IsKeyboardHelpId(ui::HelpIdOf(parent)) || previous == m_hWnd) {
        return;
    }
    RECT rect;
    GetWindowRect(&rect);
    const POINT at = KeyboardPosition(rect, m_placement, m_kind);
    const int displayed = KB_GetDisplayedKeyboard();
    if (displayed != m_kind) {
        m_shown = 1;
        if (displayed != 0) {
            KB_DestroyKeyboard(displayed);
        }
        KB_CreateKeyboard(m_kind, at.x, at.y, 1, 0, 1);
    }
}

void CBaseEdit::OnLoseFocus(const QWidget* next) {
    if (!m_hWnd || next == m_hWnd) {
        return;
    }
    const QWidget* ownParent = m_hWnd->parentWidget();
    const QWidget* nextParent = next ? next->parentWidget() : nullptr;
    if (nextParent && !ownParent) {
        return;
    }
    // An edit of another dialog keeps the keyboard up when asked to.
    if (next && nextParent != ownParent && next != ownParent && m_keep) {
        return;
    }
    if (next && nextParent && !edit_fields::IsKeyboardHelpId(ui::HelpIdOf(nextParent))) {
        KB_DestroyKeyboard(m_kind);
        m_shown = 0;
    }
}

void CBaseEdit::OnChange() {
    if (!m_fontApplied && m_hWnd) {
        m_fontApplied = true;
        SetFont(ui::MakeFont("Ms Sans Serif", 11));
    }
    QLineEdit* line = edit_fields::LineOf(m_hWnd);
    if (!line || m_lastKey == VK_BACK || !m_hexOnly) {
        return;
    }
    const int caret = line->cursorPosition();
    QString text = line->text();
    if (caret <= 0 || caret > text.size()) {
        return;
    }
    const QChar before = text[caret - 1];
    if (edit_fields::IsHexDigit(before.unicode())) {
        return;
    }
    text.remove(before);
    const QSignalBlocker block(line);
    line->setText(text);
    line->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void CBaseEdit::OnDeleteKey(bool backspace) {
    QLineEdit* line = edit_fields::LineOf(m_hWnd);
    if (!line || line->isReadOnly()) {
        return;
    }
    m_lastKey = backspace ? VK_BACK : 0;
    QString text = line->text();
    int start = line->cursorPosition();
    int count = 0;
    if (line->hasSelectedText()) {
        start = line->selectionStart();
        count = static_cast<int>(line->selectedText().size());
    } else if (backspace && start > 0) {
        --start;
        count = 1;
    } else if (!backspace && start < text.size()) {
        count = 1;
    }
    if (count > 0) {
        text.remove(start, count);
        line->setText(text); // runs the change handling
    }
    line->setCursorPosition(start);
    m_lastKey = 0;
}

// ---- CMaskEdit -------------------------------------------------------------------------------

CMaskEdit::CMaskEdit(QWidget* widget) : CEdit(widget) {
    if (QLineEdit* line = edit_fields::LineOf(m_hWnd)) {
        m_filter = new edit_fields::MaskEditFilter(this);
        m_filter->setParent(line);
        line->installEventFilter(m_filter);
        QObject::connect(line, &QLineEdit::textChanged, m_filter,
                         [this](const QString&) { OnUpdate(); });
    }
}

CMaskEdit::~CMaskEdit() {
    delete m_filter.data();
}

void CMaskEdit::SetMask(const std::string& mask, char placeholder, int inputKind,
                        const std::string& maximum) {
    m_mask = mask;
    m_placeholder = placeholder;
    m_kind = inputKind;
    m_maximum = maximum;
    m_shown = mask;
    for (char& c : m_shown) {
        if (c == '#' || c == '&') {
            c = placeholder;
        }
    }
    SetLimitText(static_cast<int>(mask.size()));
}

bool CMaskEdit::Editable(int p) const {
    return p >= 0 && p < static_cast<int>(m_mask.size()) && (m_mask[p] == '#' || m_mask[p] == '&');
}

int CMaskEdit::NextEditable(int p) const {
    const int n = static_cast<int>(m_mask.size());
    for (int i = std::max(p, 0); i < n; ++i) {
        if (Editable(i)) {
            return i;
        }
    }
    for (int i = 0; i < std::min(p, n); ++i) {
        if (Editable(i)) {
            return i;
        }
    }
    return -1;
}

int CMaskEdit::PreviousEditable(int p) const {
    const int n = static_cast<int>(m_mask.size());
    for (int i = std::min(p, n - 1); i >= 0; --i) {
        if (Editable(i)) {
            return i;
        }
    }
    for (int i = n - 1; i > p && i >= 0; --i) {
        if (Editable(i)) {
            return i;
        }
    }
    return -1;
}

void CMaskEdit::SelectNextEditable(int p) {
    const int at = NextEditable(p);
    if (at >= 0) {
        SetSel(at, at + 1);
    }
}

void CMaskEdit::SelectPreviousEditable(int p) {
    const int at = PreviousEditable(p);
    if (at >= 0) {
        SetSel(at, at + 1);
    }
}

int CMaskEdit::Caret() const {
    const QLineEdit* line = edit_fields::LineOf(m_hWnd);
    if (!line) {
        return 0;
    }
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

void CMaskEdit::ClearSelection() {
    if (QLineEdit* line = edit_fields::LineOf(m_hWnd)) {
        line->deselect();
    }
}

void CMaskEdit::ShowText(const std::string& text) {
    if (QLineEdit* line = edit_fields::LineOf(m_hWnd)) {
        const QSignalBlocker block(line);
        line->setText(QString::fromStdString(text));
    }
}

int CMaskEdit::FirstEditable() const {
    return NextEditable(0);
}

int CMaskEdit::LastEditable() const {
    return PreviousEditable(static_cast<int>(m_mask.size()) - 1);
}

// The caret always rests on one editable position: the cursor keys and the keys that clear a
// position go to the next or previous one, round the ends of the field; Home and End go to the
// first and the last one.
void CMaskEdit::OnKeyDown(int virtualKey) {
    if (IsReadOnly()) {
        return; // nothing to move through or clear
    }
    const int s = Caret();
    const int first = FirstEditable();
    if (first < 0) {
        return;
    }
    switch (virtualKey) {
    case VK_BACK:
    case VK_DELETE:
        m_pending = virtualKey;
        OnUpdate();
        break;
    case VK_LEFT:
    case VK_UP:
        SelectPreviousEditable(s - 1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
    case VK_TAB:
    case 11:
        SelectNextEditable(s + 1);
        break;
    case VK_HOME:
        SetSel(first, first + 1);
        break;
    case VK_END: {
        const int last = LastEditable();
        SetSel(last, last + 1);
        break;
    }
    default:
        break;
    }
}

void CMaskEdit::OnCharKey(int ch) {
    m_pending = ch;
}

void CMaskEdit::OnFocus() {
    SetLimitText(static_cast<int>(m_mask.size()));
    if (IsReadOnly()) {
        ClearSelection();
        return;
    }
    SelectNextEditable(Caret());
}

void CMaskEdit::OnLButtonUp() {
    if (IsReadOnly()) {
        ClearSelection();
        return;
    }
    SelectPreviousEditable(std::min(Caret(), static_cast<int>(m_mask.size()) - 1));
}

bool CMaskEdit::AddressFits(const std::string& text) const {
    const auto w = platform::ReadIpv4Numbers(text, platform::Ipv4Form::kFields).number;
    const auto m = platform::ReadIpv4Numbers(m_maximum, platform::Ipv4Form::kFields).number;
    for (std::size_t i = 0; i < 4; ++i) {
        if (w[i] > m[i]) {
            return false;
        }
    }
    return true;
}

void CMaskEdit::OnUpdate() {
    if (m_inUpdate || !m_hWnd) {
        return;
    }
    m_inUpdate = true;
    const int s = Caret();
    std::string w = GetWindowText();
    const int n = static_cast<int>(m_mask.size());
    const int key = m_pending;
    if (key == 0) {
        if (w != m_shown) {
            w.resize(static_cast<std::size_t>(n), m_placeholder);
            for (int i = 0; i < n; ++i) {
                const char mc = m_mask[static_cast<std::size_t>(i)];
                char& c = w[static_cast<std::size_t>(i)];
                // A hexadecimal word keeps its letters: only what the kind refuses goes.
                const bool fits = m_kind == kHex
                                      ? edit_fields::IsHexDigit(static_cast<unsigned char>(c))
                                      : std::isdigit(static_cast<unsigned char>(c)) != 0;
                if (mc == '#' && !fits) {
                    c = i < static_cast<int>(m_shown.size()) ? m_shown[static_cast<std::size_t>(i)]
                                                             : m_placeholder;
                } else if (mc != '#' && mc != '&') {
                    c = mc;
                }
            }
            m_shown = w;
            ShowText(m_shown);
        }
        QLineEdit* line = edit_fields::LineOf(m_hWnd);
        if (line != nullptr && !line->hasFocus() && line->window()->focusWidget() != line) {
            // An edit shows its selection only while it has the focus: a field whose text is set
            // while it has none keeps the caret on the position, which its focus then selects.
            const int at = NextEditable(s);
            line->deselect();
            if (at >= 0) {
                line->setCursorPosition(at);
            }
        } else {
            SelectNextEditable(s);
        }
    } else if (key == VK_BACK || key == VK_DELETE) {
        if (s >= 0 && s < static_cast<int>(m_shown.size()) && Editable(s)) {
            m_shown[static_cast<std::size_t>(s)] = m_placeholder;
        }
        ShowText(m_shown);
        if (key == VK_BACK) {
            SelectPreviousEditable(s - 1);
        } else {
            SelectNextEditable(s + 1);
        }
        m_pending = 0;
    } else {
        const int at = s - 1;
        const char c = static_cast<char>(key);
        const bool digit = c >= '0' && c <= '9';
        bool accepted = false;
        if (m_kind == kAddress && digit) {
            accepted = AddressFits(w);
        } else if (m_kind == kHex) {
            accepted = edit_fields::IsHexDigit(key);
        } else if (m_kind == kBinary) {
            accepted = c == '0' || c == '1';
        } else {
            accepted = at >= 0 && at < n &&
                       ((m_mask[static_cast<std::size_t>(at)] == '#' && digit) ||
                        m_mask[static_cast<std::size_t>(at)] == '&');
        }
        if (accepted && at >= 0 && at < static_cast<int>(m_shown.size())) {
            const bool hex = m_kind == kHex;
            if (m_kind == kAddress) {
                m_shown[static_cast<std::size_t>(at)] = c;
            } else if (static_cast<int>(w.size()) == n) {
                if (hex) {
                    for (char& ch : w) {
                        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                    }
                }
                m_shown = w;
            } else if (Editable(at)) {
                // A wider selection was replaced: the character takes its one position and the
                // field keeps its length.
                m_shown[static_cast<std::size_t>(at)] =
                    hex ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            }
            ShowText(m_shown);
            // After the last position the first one is selected: the field is never left with a
            // caret past its end, where a typed character would be refused without a sign.
            SelectNextEditable(s);
        } else {
            ShowText(m_shown);
            if (at >= 0) {
                SetSel(at, at + 1);
            }
        }
    }
    m_inUpdate = false;
}

// ---- CTraceEdit ------------------------------------------------------------------------------

CTraceEdit::CTraceEdit(QWidget* widget) : CEdit(widget) {
    if (QLineEdit* line = edit_fields::LineOf(m_hWnd)) {
        m_filter = new QObject(line);
        // Only the user's changes run the rules: a text set by the page leaves the caret at the
        // start, where the rules do nothing.
        QObject::connect(line, &QLineEdit::textEdited, m_filter,
                         [this](const QString&) { OnChange(); });
    }
}

CTraceEdit::~CTraceEdit() {
    delete m_filter.data();
}

void CTraceEdit::OnChange() {
    QLineEdit* line = edit_fields::LineOf(m_hWnd);
    if (!line || m_inChange) {
        return;
    }
    const int s = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int e = line->hasSelectedText() ? s + static_cast<int>(line->selectedText().size())
                                          : line->cursorPosition();
    if (s == 0) {
        line->update();
        return;
    }
    m_inChange = true;
    std::string w = GetWindowText();
    const int m = m_maxLength;
    int caret = e;
    if (m_accepted.empty()) {
        m_accepted = w;
        if (m >= 1 && static_cast<int>(w.size()) >= m) {
            // A character typed onto a full field takes the last place.
            m_accepted = w.substr(0, static_cast<std::size_t>(m - 1)) + w.back();
        }
    } else if (static_cast<int>(w.size()) <= m) {
        const unsigned char before = static_cast<unsigned char>(w[static_cast<std::size_t>(s - 1)]);
        if (before >= 0x20 && before != 0x7F) {
            m_accepted = w;
        }
    } else {
        caret = e - 1;
    }
    {
        const QSignalBlocker block(line);
        line->setText(QString::fromStdString(m_accepted));
    }
    line->setCursorPosition(caret + 1 > m ? m : caret);
    m_inChange = false;
}
