#include "platform/ui/ContextHelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ui {

namespace context_help {
HelpViewer g_viewer;
std::string g_folder;
} // namespace context_help

void ShowContextHelp(DWORD contextId) {
    if (context_help::g_viewer) {
        context_help::g_viewer(contextId);
        return;
    }
    if (context_help::g_folder.empty()) {
        return;
    }
    const QString page =
        QString::fromStdString(context_help::g_folder) + "/" + QString::number(contextId) + ".htm";
    if (QFileInfo::exists(page)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    }
}

void SetHelpViewer(HelpViewer viewer) {
    context_help::g_viewer = std::move(viewer);
}

void SetHelpFolder(const std::string& folder) {
    context_help::g_folder = folder;
}

} // namespace ui
