#include "platform/ui/ContextHelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ui {

namespace {
HelpViewer g_viewer;
std::string g_folder;
} // namespace

void ShowContextHelp(DWORD contextId) {
    if (g_viewer) {
        g_viewer(contextId);
        return;
    }
    if (g_folder.empty()) {
        return;
    }
    const QString page =
        QString::fromStdString(g_folder) + "/" + QString::number(contextId) + ".htm";
    if (QFileInfo::exists(page)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    }
}

void SetHelpViewer(HelpViewer viewer) {
    g_viewer = std::move(viewer);
}

void SetHelpFolder(const std::string& folder) {
    g_folder = folder;
}

} // namespace ui
