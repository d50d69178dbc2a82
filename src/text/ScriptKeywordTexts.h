#pragma once
// Words of the script language that the script engine, the variable dictionary and the test-case
// tables build into script lines or look for in them. Every item reads the same in both languages,
// except the interface-path names, which the variable dictionary writes at start-up.

#include "src/text/TextTable.h"

#include <cstddef>
#include <string>
#include <string_view>

extern const TextTable g_strScriptCommandWords;
// Item 2 is the generic form of registered names; its last character is the connection digit.
extern const TextTable g_strScriptConnectionWords;
extern const TextTable g_strScriptConnectionParts;
extern const TextTable g_strScriptInterfaceWords;
extern const TextTable g_strScriptAu4ModeWords;
extern const TextTable g_strScriptRecorderWords;
extern const TextTable g_strScriptStartStopWords;
// Old and current values, item for item, padded to 39 and 45 characters.
extern const TextTable g_strStm0eTrafficGeneratorOld;
extern const TextTable g_strStm0eTrafficGeneratorNew;
extern const TextTable g_strStm0eTrafficGeneratorName;

inline constexpr std::size_t kTestCaseInterfacePathItems = 226;

// Item n names the interface path of test type code n. Empty until the variable dictionary fills it
// at start-up, on the GUI thread, before any page or script reads it.
extern TextTable g_strTestCaseInterfacePaths;

// Writes the path name of an item in both languages, so the names survive a language change.
// Item 0 (no test) stays empty: false for it and for an item outside the table.
bool SetTestCaseInterfacePath(std::size_t item, std::string_view name);

// Brings an old value of the STM-0e traffic-generator variable in a played line up to date; true
// when the line changed. A line that already holds the current value is left alone.
bool UpdateStm0eTrafficGeneratorLine(std::string& line);
