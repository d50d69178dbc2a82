#pragma once
// What the E-carrier panel tests share: the offline measurement fixture (data layer, sub-page,
// test case, round-trip delay), every record a page sets as it was at its set, combo texts, and a
// user's click at a control's place on the page's window.

#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ecarrier_test_support {

// Records every set of one record, read back from the cache as the set stored it.
template <class Record> class SetLog {
public:
    SetLog(CUpdateDataStruct& uds, DWORD structId, BYTE (CUpdateDataStruct::*get)(Record&, BYTE))
        : m_uds(uds), m_structId(structId), m_get(get) {}
    static int Callback(void* userData, DWORD structId, void* record) {
        (void)record;
        auto* self = static_cast<SetLog*>(userData);
        if (structId == self->m_structId) {
            Record copy{};
            (self->m_uds.*(self->m_get))(copy, 0);
            self->sets.push_back(copy);
        }
        return 1;
    }
    void Listen() { m_uds.SetUpdateCallback(&SetLog::Callback, this); }
    std::vector<Record> sets;

private:
    CUpdateDataStruct& m_uds;
    DWORD m_structId;
    BYTE (CUpdateDataStruct::*m_get)(Record&, BYTE);
};

inline std::vector<std::string> Items(CDialog& page, int id) {
    auto& combo = page.Control<CCustomComboBox>(id);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        items.push_back(combo.GetLBText(i));
    }
    return items;
}

inline std::string Selected(CDialog& page, int id) {
    auto& combo = page.Control<CCustomComboBox>(id);
    return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
}

inline bool Enabled(CDialog& page, int id) {
    return page.GetDlgItem(id)->IsWindowEnabled() != 0;
}

// A press and release of the left button at the centre of a control (or at `inside`, in the
// control's coordinates), delivered to whatever the page's top-level window holds at that point:
// false when another widget covers the control or the control takes no input.
inline bool ClickAtPlace(CDialog& page, int id, std::optional<QPoint> inside = {}) {
    CWnd* control = page.GetDlgItem(id);
    if (control == nullptr || control->Widget() == nullptr) {
        return false;
    }
    QWidget* widget = control->Widget();
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, inside.value_or(widget->rect().center()));
    QWidget* hit = top->childAt(at);
    if (hit == nullptr || (hit != widget && !widget->isAncestorOf(hit)) || !hit->isEnabled()) {
        return false;
    }
    const QPoint local = hit->mapFrom(top, at);
    const QPoint global = hit->mapToGlobal(local);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(hit, &event);
    }
    return true;
}

// Panel `panelId` made by the sub-page's factory in both halves, English and French, SONET and
// SDH naming: `isPanel` accepts it, and its visible controls lie inside the half without overlap
// (pictures named `prefix`-half-naming-language with SUI_SHOTS). `setTestCase` runs before each.
inline void ExpectTidyHalves(CUpdateDataStruct& uds, int panelId, const std::string& prefix,
                             const std::function<void()>& setTestCase,
                             const std::function<bool(CzvtHalfPageBase*)>& isPanel) {
    measure_test_support::TelecomPage telecomPage;
    for (int language : {0, 1}) {
        for (int naming : {0, 1}) {
            g_nLanguage = language;
            uds.SetNamingMode(naming);
            setTestCase();
            CTelecomPageOneDlg sub(&telecomPage, telecomPage, 1, &uds);
            sub.ShowWindow(SW_SHOW);
            for (const BYTE half : {BYTE{1}, BYTE{2}}) {
                sub.CreateHalfPage(panelId, half);
                CzvtHalfPageBase* panel = half == 1 ? sub.UpperPanel() : sub.LowerPanel();
                ASSERT_TRUE(isPanel(panel)) << prefix;
                panel->ShowWindow(SW_SHOW);
                const int height =
                    half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
                const std::string name = prefix + (half == 1 ? "-upper-" : "-lower-") +
                                         (naming != 0 ? "sdh-" : "sonet-") +
                                         (language != 0 ? "fr" : "en");
                measure_test_support::ExpectTidyLayout(*panel, height, name);
                ui::test::SaveShot(panel->Widget(), name);
            }
        }
    }
    uds.SetNamingMode(0);
    g_nLanguage = 0;
}

} // namespace ecarrier_test_support
