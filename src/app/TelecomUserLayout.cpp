// User settings file of the telecom page layout and the tab title form.

#include "src/app/TelecomUserLayout.h"

#include "platform/base/Errors.h"
#include "src/settings/SettingsText.h"
#include "src/settings/StringFile.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace telecom_user_layout {

template <class T> bool ParseDecimal(const std::string& text, T& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, 10);
    return result.ec == std::errc() && result.ptr == last && !text.empty();
}

// The whole file as its lines, through the line reader the settings files use: a CR or an LF
// ends a line, empty lines are skipped, and a line longer than the reader's buffer is told in a
// warning box and comes back in pieces. Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path, bool& unreadable) {
    unreadable = false;
    CStringFile file(static_cast<int>(telecom::kLineBufferSize));
    DWORD error = platform::kErrorSuccess;
    if (path.empty() || !file.Open(path.c_str(), &error)) {
        unreadable = !path.empty() && error != platform::kErrorFileNotFound;
        return std::nullopt;
    }
    if (file.Size() > telecom::kMaxUserFileBytes) {
        unreadable = true;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string line;
    while (file.GetNextLine(line) != 0) {
        lines.push_back(line);
    }
    file.Close();
    return lines;
}

// The index of the first line equal to `header`, or the line count. The lines from `skipFrom` up
// to `skipTo` are not looked at: a page title there may read like a header.
std::size_t FindHeader(const std::vector<std::string>& lines, std::string_view header,
                       std::size_t from = 0, std::size_t skipFrom = 0, std::size_t skipTo = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (i >= skipFrom && i < skipTo) {
            continue;
        }
        if (lines[i] == header) {
            return i;
        }
    }
    return lines.size();
}

// Line `at` as a decimal within [low, high].
std::optional<int> Bounded(const std::vector<std::string>& lines, std::size_t at, int low,
                           int high) {
    int value = 0;
    if (at < lines.size() && ParseDecimal(lines[at], value) && value >= low && value <= high) {
        return value;
    }
    return std::nullopt;
}

telecom::StoredLayout ReadPages(const std::vector<std::string>& lines, std::size_t at) {
    telecom::StoredLayout layout;
    for (telecom::StoredPage& page : layout) {
        if (at >= lines.size()) {
            break;
        }
        const std::string& title = lines[at];
        page.title = title == "0" ? std::string() : title;
        const std::string upper = at + 1 < lines.size() ? lines[at + 1] : std::string();
        const std::string lower = at + 2 < lines.size() ? lines[at + 2] : std::string();
        at += 3;
        std::uint32_t up = 0;
        std::uint32_t low = 0;
        if (ParseDecimal(upper, up) && ParseDecimal(lower, low) && up < telecom::kPanelTableSize &&
            low < telecom::kPanelTableSize) {
            page.pair = {static_cast<BYTE>(up), static_cast<BYTE>(low)};
            page.pairValid = true;
        }
    }
    return layout;
}

} // namespace telecom_user_layout

namespace telecom {

std::string UserSettingsPath(const std::string& dataFolder, int user) {
    // No data folder, no file: a path at the file system's root is never made.
    if (dataFolder.empty()) {
        return {};
    }
    return dataFolder + "/Configuration/User_" + std::to_string(user) + ".set";
}

std::optional<UserFile> ReadUserFile(const std::string& path) {
    using namespace telecom_user_layout;
    bool unreadable = false;
    const std::optional<std::vector<std::string>> read = ReadLines(path, unreadable);
    if (!read) {
        // A file that is there but cannot be read is told as a damaged one, never as none.
        return unreadable ? std::optional<UserFile>(UserFile{}) : std::nullopt;
    }
    const std::vector<std::string>& lines = *read;
    UserFile out;
    if (lines.empty() || lines[0] != "[TIME_STAMP]") {
        return out;
    }
    std::int64_t stamp = 0;
    if (lines.size() > 1 && ParseDecimal(lines[1], stamp)) {
        out.timeStamp = stamp;
    }
    if (lines.size() > 2 && lines[2] == "[LANGUAGE]") {
        out.language = Bounded(lines, 3, 0, 1);
    }
    const std::size_t pages = FindHeader(lines, "[TELECOM_PAGE_DISPLAY]", 2);
    // The layout's lines: a title, then two panel ids, for each page.
    std::size_t layoutEnd = pages;
    if (pages < lines.size()) {
        out.layout = ReadPages(lines, pages + 1);
        layoutEnd = pages + 1 + 3 * static_cast<std::size_t>(kPageCount);
    }
    const std::size_t timer = FindHeader(lines, "[TEST_TIMER_OPTION]", 2, pages, layoutEnd);
    if (timer < lines.size()) {
        constexpr int kHighest[3] = {1, 1, 2};
        for (std::size_t i = 0; i < 3; ++i) {
            out.timeOptions[i] = Bounded(lines, timer + 1 + i, 0, kHighest[i]);
        }
    }
    const std::size_t timeslot =
        FindHeader(lines, "[TIMESLOT_DISPLAY_OPTION]", 2, pages, layoutEnd);
    if (timeslot < lines.size()) {
        out.timeslotOption = Bounded(lines, timeslot + 1, 0, 1);
    }
    // Whole: each section with every one of its lines (a value out of range still counts as
    // there). A file cut short lacks the last ones.
    out.whole = out.timeStamp.has_value() && lines.size() > 3 && lines[2] == "[LANGUAGE]" &&
                pages < lines.size() && layoutEnd <= lines.size() && timer < lines.size() &&
                timer + 3 < lines.size() && timeslot + 1 < lines.size();
    return out;
}

std::optional<StoredLayout> ReadStoredLayout(const std::string& path,
                                             std::int32_t targetTimestamp) {
    std::optional<UserFile> read = ReadUserFile(path);
    if (!read || !read->timeStamp ||
        *read->timeStamp != static_cast<std::int64_t>(targetTimestamp)) {
        return std::nullopt;
    }
    return std::move(read->layout);
}

std::string UserFileText(const UserFileContent& content) {
    settings::SettingsWriter writer;
    writer.Line("[TIME_STAMP]");
    writer.Line(settings::FormatSigned(content.timeStamp));
    writer.Line("[LANGUAGE]");
    writer.Line(settings::FormatSigned(content.language));
    writer.Line(" ");
    writer.Line("[TELECOM_PAGE_DISPLAY]");
    for (std::size_t page = 0; page < kPageCount; ++page) {
        // A title is one line: a line end inside it would shift every later line.
        std::string title = content.titles[page];
        std::replace_if(
            title.begin(), title.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        writer.Line(title.empty() ? std::string("0") : title);
        writer.Line(settings::FormatUnsigned(content.pairs[page].upper));
        writer.Line(settings::FormatUnsigned(content.pairs[page].lower));
    }
    writer.Line(" ");
    writer.Line("[TEST_TIMER_OPTION]");
    for (int option : content.timeOptions) {
        writer.Line(settings::FormatSigned(option));
    }
    writer.Line(" ");
    writer.Line("[TIMESLOT_DISPLAY_OPTION]");
    writer.Line(settings::FormatSigned(content.timeslotOption));
    return writer.Text();
}

platform::FileWriteResult WriteUserFile(const std::string& path, const UserFileContent& content) {
    settings::SettingsWriter writer;
    writer.Raw(UserFileText(content));
    return writer.Commit(path);
}

std::string EscapeTitle(const std::string& title) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        out += title[i];
        if (title[i] != '&') {
            continue;
        }
        if (i + 1 < title.size() && title[i + 1] == '&') {
            out += '&';
            ++i; // an escaped pair stays a pair
        } else {
            out += '&';
        }
    }
    return out;
}

} // namespace telecom
