#pragma once
// The open-file chooser. A test installs an answerer that sees each request and returns the
// path (empty: cancelled).

#include <functional>
#include <string>

namespace ui {

struct OpenFileRequest {
    std::string folder;    // where the chooser starts; empty: the current folder
    std::string extension; // default extension, without the dot
    // Filter pairs in the "Text|pattern|Text|pattern||" form.
    std::string filter;
};

using OpenFileAnswerer = std::function<std::string(const OpenFileRequest&)>;
// Null restores the real chooser.
void SetOpenFileAnswerer(OpenFileAnswerer answerer);

// The chosen file's full path, or an empty text when the user cancelled. GUI thread only.
std::string ChooseOpenFile(const OpenFileRequest& request);

// The filter in the chooser's own form: "Text (pattern);;Text (pattern)".
std::string FilterForChooser(const std::string& filter);

} // namespace ui
