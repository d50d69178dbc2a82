#pragma once
// The recorder's view of a real page: its context-help id and its controls read through the
// platform's windows. The page may close while an action on it is pending; it is then no longer a
// window and reads nothing.

#include "src/macro/RecordPage.h"

#include <QPointer>
#include <QWidget>

class CDialog;
class CWnd;

namespace ui {
struct ControlNotice;
}

class ScriptRecordPage final : public IRecordPage {
public:
    explicit ScriptRecordPage(CDialog* page);

    bool IsWindow() const override;
    const void* Identity() const override { return m_identity; }
    std::int32_t ContextHelpId() const override;
    std::optional<std::string> ControlText(std::int32_t id) const override;
    void SetControlText(std::int32_t id, const std::string& text) override;
    std::optional<RecordedControlKind> ControlKind(std::int32_t id) const override;
    std::string StateWord(std::int32_t id) const override;
    std::string ControlValue(std::int32_t id) const override;
    std::optional<bool> ButtonState(std::int32_t id) const override;
    std::optional<std::int32_t> ComboItemData(std::int32_t id) const override;

private:
    CWnd* Item(std::int32_t id) const;

    CDialog* m_page;
    QPointer<QWidget> m_window;
    const void* m_identity;
};

// The notice as the recorder takes it; no page when the notice names none.
MacroClickNotice MakeMacroClickNotice(const ui::ControlNotice& notice);
