#pragma once
// The per-user settings file ("User_<n>.set": the host settings saved with a user configuration
// of the module, tied to it by the save's time stamp) with its one reader and one writer, and
// the escaping of page titles for the tab labels.

#include "platform/base/SafeFile.h"
#include "src/app/TelecomLayouts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace telecom {

// The line reader's buffer: a line holds at most 2047 characters.
inline constexpr std::size_t kLineBufferSize = 2048;

struct StoredPage {
    std::string title;
    PanelPair pair;
    bool pairValid = false; // both ids read as decimals below 71
};
using StoredLayout = std::array<StoredPage, kPageCount>;

// "<data folder>/Configuration/User_<n>.set"; empty without a data folder.
std::string UserSettingsPath(const std::string& dataFolder, int user);

// Reads the "[TELECOM_PAGE_DISPLAY]" section of a user settings file. Nothing is taken (empty
// answer) when the first line is not "[TIME_STAMP]", when the next line is not the target's time
// stamp (its 32-bit value sign-extended) or when the section is missing. A title line "0" is an
// empty title; a page whose ids are not both unsigned decimals below 71 keeps its pair
// (`pairValid` false). Nothing either when the file cannot be opened.
std::optional<StoredLayout> ReadStoredLayout(const std::string& path, std::int32_t targetTimestamp);

// Every section of a user settings file, each item present only when it was read and lies in
// its range; an item out of range is ignored alone.
struct UserFile {
    std::optional<std::int64_t> timeStamp;         // "[TIME_STAMP]" as the first line
    std::optional<int> language;                   // "[LANGUAGE]" right after the stamp: 0 or 1
    std::optional<StoredLayout> layout;            // "[TELECOM_PAGE_DISPLAY]"
    std::array<std::optional<int>, 3> timeOptions; // "[TEST_TIMER_OPTION]": 0-1, 0-1, 0-2
    std::optional<int> timeslotOption;             // "[TIMESLOT_DISPLAY_OPTION]": 0-1
    // Every section is there with all its lines: a file cut short is not whole.
    bool whole = false;
};
// The largest user file read. A whole one is some 200 bytes, six titles of at most a line buffer
// each keep it under 13 KB: anything far larger is no settings file, and reading it line by line
// would only show a warning box per long line of it.
inline constexpr long long kMaxUserFileBytes = 64 * 1024;
// The file is read line by line: a CR or an LF ends a line, empty lines are skipped, and a line
// over 2047 characters is told in a warning box and read on as the following line(s). Nothing
// when there is no file of that name; a file that is there but cannot be read (no permission, a
// pipe or a device, larger than kMaxUserFileBytes) gives a UserFile with nothing in it.
std::optional<UserFile> ReadUserFile(const std::string& path);

// What a save writes.
struct UserFileContent {
    std::int64_t timeStamp = 0;
    int language = 0;
    std::array<std::string, kPageCount> titles;
    PagePairs pairs{};
    std::array<int, 3> timeOptions{}; // logger display mode, time format, time zone
    int timeslotOption = 0;
};
// The file's text: one value a line, lines ending CR LF, an empty title written "0".
std::string UserFileText(const UserFileContent& content);
// Writes the whole file at `path` with the careful writer or leaves what was there; a failure
// carries its reason.
platform::FileWriteResult WriteUserFile(const std::string& path, const UserFileContent& content);

// A title as the tab label shows it: every lone "&" doubled, so the label draws one. A title
// whose ampersands all come in pairs is already in that form and stays as it is, so a title read
// back and applied again does not grow.
std::string EscapeTitle(const std::string& title);

} // namespace telecom
