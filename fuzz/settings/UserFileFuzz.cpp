// Bytes as a user settings file through its reader (a file on disk, read line by line, its
// warning boxes answered): every item taken lies in its range, and the writer's text of what was
// read reads back the same.

#include "fuzz/support/FuzzTempDir.h"
#include "platform/ui/MessageBox.h"
#include "src/app/TelecomUserLayout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace user_file_fuzz {

// Writes the bytes as the file at `path`; false when it cannot be written.
inline bool WriteFile(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool whole = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && whole;
}

inline telecom::UserFile ReadBack(const std::string& path) {
    const std::optional<telecom::UserFile> read = telecom::ReadUserFile(path);
    if (!read) {
        std::abort(); // a file just written can be opened
    }
    return *read;
}

} // namespace user_file_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool answered = [] {
        ui::SetMessageBoxAnswerer([](const ui::MessageBoxRequest&) { return IDOK; });
        return true;
    }();
    (void)answered;
    const fuzz_temp_dir::TempDir& dir = fuzz_temp_dir::TempDir::Of("sui-fuzz-user-file");
    const std::string path = dir.File("user.usr");
    if (!user_file_fuzz::WriteFile(path, data, size)) {
        return 0;
    }
    const telecom::UserFile read = user_file_fuzz::ReadBack(path);
    if (read.language && (*read.language < 0 || *read.language > 1)) {
        std::abort();
    }
    constexpr int kHighest[3] = {1, 1, 2};
    for (std::size_t i = 0; i < read.timeOptions.size(); ++i) {
        if (read.timeOptions[i] &&
            (*read.timeOptions[i] < 0 || *read.timeOptions[i] > kHighest[i])) {
            std::abort();
        }
    }
    if (read.timeslotOption && (*read.timeslotOption < 0 || *read.timeslotOption > 1)) {
        std::abort();
    }
    if (!read.timeStamp || !read.language || !read.layout || !read.timeslotOption ||
        !read.timeOptions[0] || !read.timeOptions[1] || !read.timeOptions[2]) {
        dir.Clear();
        return 0;
    }
    telecom::UserFileContent content;
    content.timeStamp = *read.timeStamp;
    content.language = *read.language;
    for (std::size_t page = 0; page < telecom::kPageCount; ++page) {
        const telecom::StoredPage& stored = (*read.layout)[page];
        if (stored.pairValid && (stored.pair.upper >= telecom::kPanelTableSize ||
                                 stored.pair.lower >= telecom::kPanelTableSize)) {
            std::abort();
        }
        content.titles[page] = stored.title;
        content.pairs[page] = stored.pair;
    }
    content.timeOptions = {*read.timeOptions[0], *read.timeOptions[1], *read.timeOptions[2]};
    content.timeslotOption = *read.timeslotOption;
    const std::string text = telecom::UserFileText(content);
    if (!user_file_fuzz::WriteFile(path, text.data(), text.size())) {
        dir.Clear();
        return 0;
    }
    const telecom::UserFile back = user_file_fuzz::ReadBack(path);
    dir.Clear();
    if (back.timeStamp != read.timeStamp || back.language != read.language ||
        back.timeslotOption != read.timeslotOption || back.timeOptions != read.timeOptions) {
        std::abort();
    }
    return 0;
}
