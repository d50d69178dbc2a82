#include "platform/ui/DataExchange.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Internal.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

CDataExchange::CDataExchange(CDialog* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control || !control->Widget()) {
        return nullptr;
    }
    m_idLastControl = id;
    m_bEditLastControl = false;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* control = PrepareCtrl(id);
    if (control) {
        m_bEditLastControl = dynamic_cast<QLineEdit*>(control->Widget()) != nullptr;
    }
    return control;
}

void CDataExchange::Fail() {
    m_failed = true;
    if (!m_bSaveAndValidate || !m_pDlgWnd) {
        return;
    }
    CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (!control || !control->Widget()) {
        return;
    }
    control->SetFocus();
    if (m_bEditLastControl) {
        if (auto* edit = dynamic_cast<QLineEdit*>(control->Widget())) {
            edit->selectAll();
        }
    }
}

namespace data_exchange {

// Skips blanks and tabs, as the number fields allow them around the value.
const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    return p;
}

bool AllBlank(const char* p) {
    return *SkipBlanks(p) == '\0';
}

template <class T> bool ParseSigned(const std::string& text, T& out) {
    const char* start = SkipBlanks(text.c_str());
    if (*start == '\0') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || !AllBlank(end) ||
        value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max())) {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

bool ParseUnsigned(const std::string& text, UINT& out) {
    const char* start = SkipBlanks(text.c_str());
    if (*start == '\0' || *start == '-') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(start, &end, 10);
    if (end == start || errno == ERANGE || !AllBlank(end) ||
        value > std::numeric_limits<UINT>::max()) {
        return false;
    }
    out = static_cast<UINT>(value);
    return true;
}

bool ParseReal(const std::string& text, double& out) {
    const char* start = SkipBlanks(text.c_str());
    if (*start == '\0') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start || errno == ERANGE || !AllBlank(end) || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Sets the text only when it differs, so that an unchanged field keeps its caret.
void SetTextIfChanged(CWnd& control, const std::string& text) {
    if (control.GetWindowText() != text) {
        control.SetWindowText(text);
    }
}

// A number field: the text in, or the parsed text out; a text that does not parse shows
// `message` and fails the exchange.
template <class T, class Format, class Parse>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, Format format, Parse parse,
                    const char* message) {
    if (!pDX || pDX->Failed()) {
        return;
    }
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfChanged(*control, format(value));
        return;
    }
    T parsed{};
    if (!parse(control->GetWindowText(), parsed)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = parsed;
}

std::string Printf(const char* format, auto value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The radio buttons of the group that starts at `id`, in template order.
std::vector<int> RadioGroup(const CDialog& dialog, int id) {
    std::vector<int> ids;
    const auto controls = dialog.Template().controls;
    std::size_t i = 0;
    while (i < controls.size() && controls[i].id != id) {
        ++i;
    }
    for (std::size_t j = i; j < controls.size() && controls[j].kind == ui::Ctl::Radio; ++j) {
        if (j != i && (controls[j].style & ui::style::kGroup)) {
            break;
        }
        ids.push_back(controls[j].id);
    }
    return ids;
}

} // namespace data_exchange

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!pDX || pDX->Failed() || !pDX->m_pDlgWnd) {
        return;
    }
    pDX->m_pDlgWnd->BindControl(id, control);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (!pDX || pDX->Failed()) {
        return;
    }
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else {
        data_exchange::SetTextIfChanged(*control, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    data_exchange::ExchangeNumber(
        pDX, id, value, [](int v) { return data_exchange::Printf("%d", v); },
        [](const std::string& t, int& out) { return data_exchange::ParseSigned(t, out); },
        ui::kParseIntText);
}

void DDX_Text(CDataExchange* pDX, int id, long& value) {
    data_exchange::ExchangeNumber(
        pDX, id, value, [](long v) { return data_exchange::Printf("%ld", v); },
        [](const std::string& t, long& out) { return data_exchange::ParseSigned(t, out); },
        ui::kParseIntText);
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
    data_exchange::ExchangeNumber(
        pDX, id, value, [](UINT v) { return data_exchange::Printf("%u", v); },
        data_exchange::ParseUnsigned, ui::kParseUintText);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    data_exchange::ExchangeNumber(
        pDX, id, value, [](double v) { return data_exchange::Printf("%.15g", v); },
        data_exchange::ParseReal, ui::kParseRealText);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    if (!pDX || pDX->Failed()) {
        return;
    }
    CWnd* control = pDX->PrepareCtrl(id);
    if (!control || !dynamic_cast<QComboBox*>(control->Widget())) {
        return;
    }
    CComboBox handle(control->Widget());
    if (pDX->m_bSaveAndValidate) {
        index = handle.GetCurSel();
    } else {
        handle.SetCurSel(index);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (!pDX || pDX->Failed()) {
        return;
    }
    CWnd* control = pDX->PrepareCtrl(id);
    if (!control || !dynamic_cast<QAbstractButton*>(control->Widget())) {
        return;
    }
    CButton button(control->Widget());
    if (pDX->m_bSaveAndValidate) {
        value = button.GetCheck();
    } else {
        button.SetCheck(value);
    }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    if (!pDX || pDX->Failed() || !pDX->m_pDlgWnd || !pDX->PrepareCtrl(id)) {
        return;
    }
    const std::vector<int> group = data_exchange::RadioGroup(*pDX->m_pDlgWnd, id);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        CWnd* control = pDX->m_pDlgWnd->GetDlgItem(group[i]);
        if (!control || !control->Widget()) {
            continue;
        }
        CButton button(control->Widget());
        if (pDX->m_bSaveAndValidate) {
            if (button.GetCheck() == BST_CHECKED) {
                value = static_cast<int>(i);
            }
        } else {
            button.SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_OCText(CDataExchange* pDX, int id, int dispid, std::string& value) {
    if (!pDX || pDX->Failed() || dispid != DISPID_CAPTION) {
        return;
    }
    CWnd* control = pDX->PrepareCtrl(id);
    if (!control) {
        return;
    }
    QWidget* widget = control->Widget();
    const bool maker = dynamic_cast<ui::TvkButtonWidget*>(widget) != nullptr ||
                       dynamic_cast<ui::TvkLabelWidget*>(widget) != nullptr;
    if (!maker) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else {
        control->SetWindowText(value);
    }
}
