#pragma once
// What the DS1 and DS3 panel tests share: the offline panel fixture with the page's interface
// owned by a test, a click by real mouse events at a control's point of the top-level window (the
// widget found there takes it, so a covered control does not).

#include "platform/ui/Keyboard.h"
#include "platform/ui/UiServices.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/data/UdsTypes.h"
#include "tests/panel_base/PanelTestHelpers.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tcarrier_test_support {

// Press and release at `point` of the control (its centre when none), delivered to whatever
// widget of the top-level window lies there. False when no control of that id is shown.
inline bool ClickAtPoint(CDialog& dialog, int controlId, std::optional<QPoint> point = {}) {
    CWnd* control = dialog.GetDlgItem(controlId);
    if (control == nullptr || control->Widget() == nullptr || !control->Widget()->isVisible()) {
        return false;
    }
    QWidget* widget = control->Widget();
    QWidget* top = widget->window();
    const QPoint inside = point.value_or(QPoint(widget->width() / 2, widget->height() / 2));
    const QPoint centre = widget->mapTo(top, inside);
    QWidget* target = top->childAt(centre);
    if (target == nullptr) {
        target = top;
    }
    const QPointF local = target->mapFrom(top, centre);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

// Whether the page's subscription to `item` has its callback on.
inline bool SubscriptionCallbackOn(CUpdateDataStruct& uds, DWORD item, const void* page) {
    const UDSChannel& channel = uds.Channel(item);
    std::lock_guard<std::mutex> guard(channel.lock);
    for (const UDSClient* client = channel.clients; client; client = client->next) {
        for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
            if (entry->page == page) {
                return entry->callbackEnabled != 0;
            }
        }
    }
    return false;
}

using RecordingKeyboard = panel_test_support::RecordingKeyboard;

class PdhPanelFixture : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    void TearDown() override {
        ui::SetKeyboardBackend(nullptr);
        ui::SetControlObserver(nullptr);
        ui::test::ClearModalAnswers();
        uds.SetNamingMode(0);
        OfflinePanelFixture::TearDown();
    }
    // Test `test` of `type`, owning what the type claims; `started` its started flag.
    void Own(int test, DWORD type, std::uint8_t started) {
        SetTestCase(test, type, started);
        uds.UpdateResourceOwnership(type, test, 0);
        notifications.Clear();
    }
    // A record of `size` bytes with its size word, filled by `fill`, as the target pushes it.
    void PushRecord(DWORD structId, std::size_t size, const std::function<void(BYTE*)>& fill) {
        std::vector<BYTE> record(size);
        const DWORD word = static_cast<DWORD>(size);
        std::memcpy(record.data(), &word, sizeof word);
        fill(record.data());
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(),
                                          static_cast<DWORD>(size));
    }
    std::size_t SetsOf(DWORD structId) const {
        std::size_t count = 0;
        for (const auto& seen : notifications.Seen()) {
            count += seen.structId == structId ? 1 : 0;
        }
        return count;
    }

    // The records that `act` sets, each with the wait-cursor depth seen while it was set.
    std::vector<std::pair<DWORD, int>> CursorAtSets(const std::function<void()>& act) {
        struct Seen {
            std::vector<std::pair<DWORD, int>> sets;
            static int Callback(void* user, DWORD structId, void* record) {
                (void)record;
                static_cast<Seen*>(user)->sets.emplace_back(structId, ui::WaitCursorDepth());
                return 1;
            }
        } seen;
        uds.SetUpdateCallback(&Seen::Callback, &seen);
        act();
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        return seen.sets;
    }

    std::shared_ptr<RecordingKeyboard> keyboard = std::make_shared<RecordingKeyboard>();
};

} // namespace tcarrier_test_support
