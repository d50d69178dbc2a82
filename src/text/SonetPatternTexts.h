#pragma once
// Test patterns of the SONET/SDH pattern generator and analyzer, the overhead byte names of
// the report, the trace message lengths and the value names of the pattern variables.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strSonetPatterns;
extern const TextTable g_strPatternBitErrorCaption;
extern const TextTable g_strPatternErrorAmounts;
extern const TextTable g_strPatternCount10;
extern const TextTable g_strSectionOverheadBytes;
extern const TextTable g_strLineOverheadBytes;
extern const TextTable g_strPathOverheadBytes;
extern const TextTable g_strTraceLengths;
extern const TextTable g_strPathTraceLengths;

// Pattern id lists of the pattern panel hold this many entries, ended by kTextIdListEnd.
inline constexpr int kSonetPatternIdListLength = 13;
inline constexpr int kSonetPatternListCount = 6;

// The patterns (items of g_strSonetPatterns) the pattern panel offers for a pattern-list index
// (0 to 5); nullptr for another index.
const std::int32_t* SonetPatternIds(int listIndex);
