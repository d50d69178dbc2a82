#include "src/app/LinkErrorBoxes.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WinDefs.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

namespace link_error_boxes {

// The boxes open now, by text, with the failures each has counted. GUI thread only.
std::map<std::string, int>& OpenBoxes() {
    static std::map<std::string, int> open;
    return open;
}

} // namespace link_error_boxes

void app::ShowLinkErrorBox(const std::string& text, const std::string& title) {
    auto& open = link_error_boxes::OpenBoxes();
    if (auto it = open.find(text); it != open.end()) {
        // A dead link fails every request: the open box stands for them all, counted for the
        // trace.
        ++it->second;
        return;
    }
    CTravik200App* application = AfxGetTravikApp();
    CTravik200Dlg* window = application != nullptr ? application->MainWindow() : nullptr;
    if (window != nullptr && window->ProgressDialog() != nullptr) {
        // The link was found lost meanwhile: "Connection lost: reconnecting" says it already,
        // and a box under it could not be reached.
        TraceMsg("%s: not shown while the link is reopened", text.c_str());
        return;
    }
    open.emplace(text, 1);
    RokentaMessageBox(window, text, title, MB_OK | MB_ICONSTOP);
    const auto it = open.find(text);
    if (it != open.end()) {
        if (it->second > 1) {
            TraceMsg("%s: %d failures while its box was open", text.c_str(), it->second);
        }
        open.erase(it);
    }
}

void app::CloseLinkErrorBoxes() {
    const auto& open = link_error_boxes::OpenBoxes();
    if (open.empty()) {
        return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) {
            continue;
        }
        for (const auto& entry : open) {
            if (box->text().startsWith(QString::fromStdString(entry.first))) {
                box->done(QMessageBox::Ok);
                break;
            }
        }
    }
}

int app::LinkErrorBoxCount(const std::string& text) {
    const auto& open = link_error_boxes::OpenBoxes();
    const auto it = open.find(text);
    return it == open.end() ? 0 : it->second;
}

void app::InstallLinkErrorBoxes() {
    COpcodeManager::Instance().SetMessageBoxSink(
        [](const std::string& text, const std::string& title) {
            // Posted even from the GUI thread: the request that failed goes on at once, and the
            // box opens from the event loop.
            ui::PostToGui([text, title] { app::ShowLinkErrorBox(text, title); });
        });
}
