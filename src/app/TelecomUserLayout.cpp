// User settings file of the telecom page layout and the tab title form.

#include "src/app/TelecomUserLayout.h"

#include <charconv>

namespace telecom_user_layout {

// One line of at most 2048 characters, without its line end; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > telecom::kMaxSettingsLine) {
        line.resize(telecom::kMaxSettingsLine);
    }
    return true;
}

template <class T> bool ParseDecimal(const std::string& text, T& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, 10);
    return result.ec == std::errc() && result.ptr == last && !text.empty();
}

} // namespace telecom_user_layout

namespace telecom {

std::string UserSettingsPath(const std::string& dataFolder, int user) {
    return dataFolder + "/Configuration/User_" + std::to_string(user) + ".set";
}

std::optional<StoredLayout> ReadStoredLayout(std::istream& file, std::int32_t targetTimestamp) {
    using telecom_user_layout::ParseDecimal;
    using telecom_user_layout::ReadLine;
    std::string line;
    if (!ReadLine(file, line) || line != "[TIME_STAMP]") {
        return std::nullopt;
    }
    std::int64_t stamp = 0;
    if (!ReadLine(file, line) || !ParseDecimal(line, stamp) ||
        stamp != static_cast<std::int64_t>(targetTimestamp)) {
        return std::nullopt;
    }
    bool found = false;
    while (ReadLine(file, line)) {
        if (line == "[TELECOM_PAGE_DISPLAY]") {
            found = true;
            break;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    StoredLayout layout;
    for (StoredPage& page : layout) {
        std::string title;
        std::string upper;
        std::string lower;
        if (!ReadLine(file, title)) {
            break;
        }
        ReadLine(file, upper);
        ReadLine(file, lower);
        page.title = title == "0" ? std::string() : title;
        std::uint32_t up = 0;
        std::uint32_t low = 0;
        if (ParseDecimal(upper, up) && ParseDecimal(lower, low) && up < kPanelTableSize &&
            low < kPanelTableSize) {
            page.pair = {static_cast<BYTE>(up), static_cast<BYTE>(low)};
            page.pairValid = true;
        }
    }
    return layout;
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
