#include "platform/ui/ContextHelp.h"

#include "platform/ui/MessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ui {

namespace context_help {
HelpViewer g_viewer;
std::string g_folder;

// The operator asked for help and none can be shown: say so rather than do nothing. The help
// viewer is a feature of the instrument, not of this host: the message says so and names no
// file, which would mean nothing to the operator.
void TellNoHelp() {
    AfxMessageBox("Help is not available on this host.", MB_OK | MB_ICONINFORMATION);
}
} // namespace context_help

void ShowContextHelp(DWORD contextId) {
    if (context_help::g_viewer) {
        context_help::g_viewer(contextId);
        return;
    }
    if (context_help::g_folder.empty()) {
        context_help::TellNoHelp();
        return;
    }
    const QString page =
        QString::fromStdString(context_help::g_folder) + "/" + QString::number(contextId) + ".htm";
    if (!QFileInfo::exists(page)) {
        context_help::TellNoHelp();
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        context_help::TellNoHelp();
    }
}

void SetHelpViewer(HelpViewer viewer) {
    context_help::g_viewer = std::move(viewer);
}

void SetHelpFolder(const std::string& folder) {
    context_help::g_folder = folder;
}

} // namespace ui
