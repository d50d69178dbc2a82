#pragma once
// The telecom page's pieces that read outside input: the user's page layout from the per-user
// settings file, and the escaping of page titles for the tab labels.

#include "src/app/TelecomLayouts.h"

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace telecom {

inline constexpr std::size_t kMaxSettingsLine = 2048;

struct StoredPage {
    std::string title;
    PanelPair pair;
    bool pairValid = false; // both ids read as decimals below 71
};
using StoredLayout = std::array<StoredPage, kPageCount>;

// "<data folder>/Configuration/User_<n>.set".
std::string UserSettingsPath(const std::string& dataFolder, int user);

// Reads the "[TELECOM_PAGE_DISPLAY]" section of a user settings file. Nothing is taken (empty
// answer) when the first line is not "[TIME_STAMP]", when the next line is not the target's time
// stamp (its 32-bit value sign-extended) or when the section is missing. A title line "0" is an
// empty title; a page whose ids are not both unsigned decimals below 71 keeps its pair
// (`pairValid` false). Lines are read up to 2048 characters; the rest of a longer line is dropped.
std::optional<StoredLayout> ReadStoredLayout(std::istream& file, std::int32_t targetTimestamp);

// A title as the tab label shows it: every lone "&" doubled, so the label draws one. A title
// whose ampersands all come in pairs is already in that form and stays as it is, so a title read
// back and applied again does not grow.
std::string EscapeTitle(const std::string& title);

} // namespace telecom
