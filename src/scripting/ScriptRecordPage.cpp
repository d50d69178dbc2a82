/*
 * Reads the controls of a live dialog for the macro recorder and answers in the recorder's terms.
 * MakeMacroClickNotice wraps the page of a control notice in a ScriptRecordPage, and the queries
 * then find their control through Item. Item checks the window again on each call, because the
 * page can close between two of them.
 */
#include "src/scripting/ScriptRecordPage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomFlexgrid.h"

#include <QComboBox>

// Qt clears the QPointer when the widget is destroyed, and m_page is not followed after that.
// m_identity is kept for comparison only, so it still answers for a closed page.
ScriptRecordPage::ScriptRecordPage(CDialog* page)
    : m_page(page), m_window(page != nullptr ? page->Widget() : nullptr), m_identity(page) {}

bool ScriptRecordPage::IsWindow() const {
    return m_page != nullptr && !m_window.isNull();
}

CWnd* ScriptRecordPage::Item(std::int32_t id) const {
    return IsWindow() ? m_page->GetDlgItem(id) : nullptr;
}

std::int32_t ScriptRecordPage::ContextHelpId() const {
    return IsWindow() ? static_cast<std::int32_t>(m_page->GetWindowContextHelpId()) : 0;
}

std::optional<std::string> ScriptRecordPage::ControlText(std::int32_t id) const {
    CWnd* item = Item(id);
    if (item == nullptr) {
        return std::nullopt;
    }
    if (item->GetRuntimeClassName() == "CTvkBttn") {
        return CTvkBttn(item->Widget()).GetCaption();
    }
    // The current text is read from the Qt combo box itself, so typed text counts as well as a
    // chosen row.
    if (auto* combo = qobject_cast<QComboBox*>(item->Widget())) {
        return combo->currentText().toStdString();
    }
    return item->GetWindowText();
}

void ScriptRecordPage::SetControlText(std::int32_t id, const std::string& text) {
    if (CWnd* item = Item(id)) {
        item->SetWindowText(text);
    }
}

std::optional<RecordedControlKind> ScriptRecordPage::ControlKind(std::int32_t id) const {
    CWnd* item = Item(id);
    if (item == nullptr) {
        return std::nullopt;
    }
    // The grid is recognised by its C++ type, before the class names are compared.
    if (dynamic_cast<CCustomFlexgrid*>(item) != nullptr) {
        return RecordedControlKind::CellGrid;
    }
    const std::string name = item->GetRuntimeClassName();
    if (name == "CEdit") {
        return RecordedControlKind::Edit;
    }
    if (name == "CComboBox" || name == "CCustomComboBox") {
        return RecordedControlKind::ComboBox;
    }
    if (name == "CSliderCtrl") {
        return RecordedControlKind::Slider;
    }
    if (name == "CTvkBttn") {
        return RecordedControlKind::Button;
    }
    // Any other class counts as a check control, so a new kind of control needs its own test
    // above.
    return RecordedControlKind::Check;
}

std::string ScriptRecordPage::StateWord(std::int32_t id) const {
    CWnd* item = Item(id);
    if (item == nullptr) {
        // A control that cannot be found records the same word as a plain button.
        return "on";
    }
    if (item->GetRuntimeClassName() == "CTvkBttn") {
        // Plain buttons record "on"; a latched one names the state its click left.
        const CTvkBttn button(item->Widget());
        return !button.IsToggle() || button.GetValue() != 0 ? "on" : "off";
    }
    // Three-state boxes: 0 is "off", 2 is "lock", and 1 or any other value is "on".
    switch (CButton(item->Widget()).GetCheck()) {
    case 0:
        return "off";
    case 2:
        return "lock";
    default:
        return "on";
    }
}

std::string ScriptRecordPage::ControlValue(std::int32_t id) const {
    CWnd* item = Item(id);
    if (item == nullptr) {
        return {};
    }
    if (auto* grid = dynamic_cast<CCustomFlexgrid*>(item)) {
        int number = 0;
        int state = 0;
        grid->GetLastClicked(number, state);
        // Cell 5 with state 0 gives "5=on"; any other state gives "5=off".
        return std::to_string(number) + (state != 0 ? "=off" : "=on");
    }
    // Whatever is not a grid is read as a slider, so this suits only those two kinds.
    return std::to_string(CSliderCtrl(item->Widget()).GetPos());
}

std::optional<bool> ScriptRecordPage::ButtonState(std::int32_t id) const {
    CWnd* item = Item(id);
    // No value means "not such a button", which the caller can tell from a button that is up.
    if (item == nullptr || item->GetRuntimeClassName() != "CTvkBttn") {
        return std::nullopt;
    }
    return CTvkBttn(item->Widget()).GetValue() != 0;
}

std::optional<std::int32_t> ScriptRecordPage::ComboItemData(std::int32_t id) const {
    CWnd* item = Item(id);
    if (item == nullptr) {
        return std::nullopt;
    }
    const CComboBox combo(item->Widget());
    const int selected = combo.GetCurSel();
    if (selected < 0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(combo.GetItemData(selected));
}

MacroClickNotice MakeMacroClickNotice(const ui::ControlNotice& notice) {
    MacroClickNotice click;
    click.controlId = notice.controlId;
    // A page that is not a CDialog leaves the click without a page.
    if (auto* page = dynamic_cast<CDialog*>(notice.page)) {
        click.page = std::make_shared<ScriptRecordPage>(page);
    }
    return click;
}
