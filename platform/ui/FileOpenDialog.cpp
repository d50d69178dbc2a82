/*
 * Asks the user for one existing file, or lets an installed function answer instead.
 * ChooseOpenFile looks for that function first and returns its answer unchanged; only without one
 * does it convert the request's filter and run a modal QFileDialog. The function is shared by the
 * whole process, and both its replacement and its reading hold one mutex.
 */
#include "platform/ui/FileOpenDialog.h"

#include "platform/ui/TestSeam.h"

#include <QFileDialog>
#include <QString>

#include <mutex>
#include <vector>

namespace file_open_dialog {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// Use it only with Lock() held: the reference gives out the shared object itself.
ui::OpenFileAnswerer& Answerer() {
    static ui::OpenFileAnswerer answerer;
    return answerer;
}

} // namespace file_open_dialog

namespace ui {

void SetOpenFileAnswerer(OpenFileAnswerer answerer) {
    std::lock_guard<std::mutex> guard(file_open_dialog::Lock());
    file_open_dialog::Answerer() = std::move(answerer);
}

// "Pictures (*.bmp)|*.bmp;*.jpg|All|*.*||" becomes "Pictures (*.bmp *.jpg);;All (*)". A pair
// counts only when a bar closes its pattern; an empty text ends the list.
std::string FilterForChooser(const std::string& filter) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) {
            break;
        }
        // The text usually names the pattern already; the chooser reads the one in brackets.
        std::string pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
        for (char& c : pattern) {
            if (c == ';') {
                c = ' ';
            }
        }
        std::string text = parts[i];
        if (const auto open = text.find(" ("); open != std::string::npos) {
            text.erase(open);
        }
        if (!out.empty()) {
            out += ";;";
        }
        out += text + " (" + pattern + ")";
    }
    return out;
}

std::string ChooseOpenFile(const OpenFileRequest& request) {
    // Copied under the lock but called after its release, so an answerer may itself call
    // SetOpenFileAnswerer without a deadlock.
    OpenFileAnswerer answerer;
    {
        std::lock_guard<std::mutex> guard(file_open_dialog::Lock());
        answerer = file_open_dialog::Answerer();
    }
    if (answerer) {
        return answerer(request);
    }
    test::EnsureApp();
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(request.folder),
                       QString::fromStdString(FilterForChooser(request.filter)));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QString::fromStdString(request.extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace ui
