#include "src/controls/LocalKeyboard.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace local_keyboard {

std::string WholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Keys and mouse buttons of the value field, before the line edit sees them.
class KeyboardEditFilter : public QObject {
public:
    explicit KeyboardEditFilter(CKeyboardEdit* edit) : m_edit(edit) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = static_cast<QLineEdit*>(object);
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Backspace:
                m_edit->TypeKey(VK_BACK);
                return true;
            case Qt::Key_Delete:
                m_edit->TypeKey(VK_DELETE);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                return true;
            default:
                break;
            }
            const QString text = key->text();
            if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() <= 254) {
                m_edit->SetPendingKey(text[0].unicode());
            }
            return false;
        }
        case QEvent::KeyRelease:
            m_edit->SetPendingKey(0);
            return false;
        case QEvent::FocusIn:
            line->end(false);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        default:
            return false;
        }
    }

private:
    CKeyboardEdit* m_edit;
};

using ui::Ctl;
using ui::DlgRect;
namespace st = ui::style;

constexpr ui::ControlTemplate kControls[] = {
    {CLocalKeyboard::IDC_TITLE, Ctl::TvkLabel, "Local Keyboard", 0, false, DlgRect{8, 6, 187, 16}},
    {CLocalKeyboard::IDC_VALUE, Ctl::Edit, "", st::kAlignRight, false, DlgRect{8, 26, 187, 28}},
    {CLocalKeyboard::IDC_MAX_LABEL, Ctl::TvkLabel, "Maximum", 0, false, DlgRect{8, 60, 90, 12}},
    {CLocalKeyboard::IDC_MAX, Ctl::Edit, "", st::kEditReadOnly | st::kAlignRight, false,
     DlgRect{105, 60, 90, 12}},
    {CLocalKeyboard::IDC_MIN_LABEL, Ctl::TvkLabel, "Minimum", 0, false, DlgRect{8, 76, 90, 12}},
    {CLocalKeyboard::IDC_MIN, Ctl::Edit, "", st::kEditReadOnly | st::kAlignRight, false,
     DlgRect{105, 76, 90, 12}},
    {3929, Ctl::TvkButton, "1", 0, false, DlgRect{8, 96, 44, 32}},
    {3930, Ctl::TvkButton, "2", 0, false, DlgRect{56, 96, 44, 32}},
    {3931, Ctl::TvkButton, "3", 0, false, DlgRect{104, 96, 44, 32}},
    {3932, Ctl::TvkButton, "4", 0, false, DlgRect{8, 132, 44, 32}},
    {3933, Ctl::TvkButton, "5", 0, false, DlgRect{56, 132, 44, 32}},
    {3934, Ctl::TvkButton, "6", 0, false, DlgRect{104, 132, 44, 32}},
    {3935, Ctl::TvkButton, "7", 0, false, DlgRect{8, 168, 44, 32}},
    {3936, Ctl::TvkButton, "8", 0, false, DlgRect{56, 168, 44, 32}},
    {3937, Ctl::TvkButton, "9", 0, false, DlgRect{104, 168, 44, 32}},
    {CLocalKeyboard::IDC_DIGIT0, Ctl::TvkButton, "0", 0, false, DlgRect{56, 204, 44, 32}},
    {CLocalKeyboard::IDC_POINT, Ctl::TvkButton, ".", st::kDisabled, false,
     DlgRect{104, 204, 44, 32}},
    {CLocalKeyboard::IDC_STAR, Ctl::TvkButton, "*", st::kDisabled, true, DlgRect{8, 240, 44, 32}},
    {CLocalKeyboard::IDC_SIGN, Ctl::TvkButton, "+/-", 0, false, DlgRect{8, 204, 44, 32}},
    {CLocalKeyboard::IDC_BACK, Ctl::TvkButton, "Back", 0, false, DlgRect{152, 96, 44, 32}},
    {CLocalKeyboard::IDC_ENTER, Ctl::TvkButton, "Enter", 0, false, DlgRect{152, 132, 44, 68}},
    {CLocalKeyboard::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, DlgRect{152, 204, 44, 32}},
};
constexpr ui::DialogTemplate kTemplate{CLocalKeyboard::IDD, 203, 282, kControls};

} // namespace local_keyboard

CKeyboardEdit::CKeyboardEdit(QWidget* widget) : CEdit(widget) {
    if (auto* line = qobject_cast<QLineEdit*>(m_hWnd)) {
        m_filter = new local_keyboard::KeyboardEditFilter(this);
        m_filter->setParent(line);
        line->installEventFilter(m_filter);
        QObject::connect(line, &QLineEdit::textChanged, m_filter,
                         [this](const QString&) { OnChange(); });
    }
}

CKeyboardEdit::~CKeyboardEdit() {
    delete m_filter.data();
}

void CKeyboardEdit::TypeKey(int key) {
    m_pending = key;
    OnChange(); // the field's change handling, as setting its text to itself would run it
}

void CKeyboardEdit::Show() {
    if (auto* line = qobject_cast<QLineEdit*>(m_hWnd)) {
        const QSignalBlocker block(line);
        line->setText(QString::fromStdString(m_value));
        line->end(false);
    }
}

void CKeyboardEdit::OnChange() {
    if (m_inChange) {
        return;
    }
    m_inChange = true;
    const std::string shown = GetWindowText();
    const int key = m_pending;
    const bool negative = m_value.find('-') != std::string::npos;
    if (key == 0) {
        if (shown != m_value) {
            m_value = shown;
        }
    } else if (key == VK_BACK) {
        if (m_value.size() < 2 || (m_value.size() == 2 && m_value[0] == '-')) {
            m_value = "0";
        } else {
            m_value.pop_back();
        }
    } else if (key >= '0' && key <= '9') {
        if (m_value == "0") {
            m_value = std::string(1, static_cast<char>(key));
        } else if (static_cast<int>(m_value.size()) + 1 <= m_maxDigits + (negative ? 1 : 0)) {
            m_value += static_cast<char>(key);
        }
    } else if (key == '-') {
        if (!negative && m_value != "0") {
            m_value.insert(0, "-");
        }
    } else if (key == '+') {
        std::erase(m_value, '-');
    }
    m_pending = 0;
    Show();
    m_inChange = false;
}

CLocalKeyboard::CLocalKeyboard(CWnd* parent, int maxDigits)
    : CDialog(local_keyboard::kTemplate, parent), m_maxDigits(maxDigits) {
    for (int digit = 1; digit <= 9; ++digit) {
        MapClick(IDC_DIGIT1 + digit - 1, [this, digit] { Type('0' + digit); });
    }
    MapClick(IDC_DIGIT0, [this] { Type('0'); });
    MapClick(IDC_POINT, [this] { Type('.'); });
    MapClick(IDC_STAR, [this] { Type('*'); });
    MapClick(IDC_BACK, [this] { Type(VK_BACK); });
    MapClick(IDC_SIGN, [this] { OnSign(); });
    MapClick(IDC_ENTER, [this] { OnEnter(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

void CLocalKeyboard::SetParameters(double* result, double minimum, double maximum,
                                   const std::string& title) {
    m_result = result;
    m_minimum = minimum;
    m_maximum = maximum;
    m_title = title;
}

BOOL CLocalKeyboard::OnInitDialog() {
    CKeyboardEdit& field = ValueField();
    field.SetFont(ui::MakeFont("Tahoma", 24, true));
    field.SetWindowText("0");
    if (m_result) {
        field.SetMaxDigits(m_maxDigits);
        field.SetWindowText(local_keyboard::WholeNumber(*m_result));
        if (!m_title.empty()) {
            Control<CTvkStatic>(IDC_TITLE).SetCaption(m_title);
        }
    }
    field.SetFocus();
    field.SetSel(static_cast<int>(field.GetWindowText().size()),
                 static_cast<int>(field.GetWindowText().size()));
    return FALSE;
}

void CLocalKeyboard::OnShowWindow(BOOL show) {
    if (!show) {
        return;
    }
    ValueField().SetFocus();
    SetDlgItemText(IDC_MAX, local_keyboard::WholeNumber(m_maximum));
    SetDlgItemText(IDC_MIN, local_keyboard::WholeNumber(m_minimum));
}

void CLocalKeyboard::OnEraseBkgnd(QPainter& painter) {
    painter.fillRect(painter.window(), ui::ToQColor(kBackground));
}

void CLocalKeyboard::Type(int key) {
    ValueField().TypeKey(key);
    ValueField().SetFocus();
}

void CLocalKeyboard::OnSign() {
    CKeyboardEdit& field = ValueField();
    const std::string text = field.GetWindowText();
    const double value = std::atof(text.c_str());
    if (value > 0) {
        field.SetWindowText("-" + text);
    } else if (value < 0) {
        std::string positive = text;
        std::erase(positive, '-');
        field.SetWindowText(positive);
    }
    field.SetFocus();
}

void CLocalKeyboard::OnEnter() {
    CKeyboardEdit& field = ValueField();
    const std::string text = field.GetWindowText();
    if (text.empty()) {
        return;
    }
    const double value = std::atof(text.c_str());
    if (value < m_minimum || value > m_maximum) {
        field.SetWindowText("");
        return;
    }
    if (m_result) {
        *m_result = value;
    }
    EndDialog(IDOK);
}
