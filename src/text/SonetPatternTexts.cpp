/*
 * Holds the display strings for test patterns, overhead bytes, trace lengths and small number
 * choices, and picks which patterns a panel may offer. The string arrays store two texts per item,
 * one per language, and the tables further down wrap them under the Bilingual layout, so item n
 * sits at array positions 2n and 2n+1. SonetPatternIds hands out rows of item numbers that index
 * g_strSonetPatterns, which ties the order of that array to the id lists. Reordering or inserting
 * a pattern therefore means updating the id lists as well.
 */
#include "src/text/SonetPatternTexts.h"

#include "src/text/TextBuilders.h"

namespace sonet_pattern_texts {

// clang-format off
constexpr const char* kSonetPatterns[] = {
    "PRBS 2E23-1", "PRBS 2E23-1",
    "PRBS 2E20-1", "PRBS 2E20-1",
    "PRBS 2E15-1", "PRBS 2E15-1",
    "1100", "1100",
    "1010", "0101",
    "1111", "1111",
    "0000", "0000",
    "QRSS", "QRSS",
    "1in8", "1in8",
    "1in16", "1in16",
    "3in24", "3in24",
    "User Pattern", "User Pattern",
    "PRBS 2E31-1", "PRBS 2E31-1",
    "[variable]", "[variable]",
};

constexpr const char* kPatternBitErrorCaption[] = {
    "Amount Of Bit Errors", "Amount Of Bit Errors",
};

// The order follows the section overhead of the frame, three bytes per row: A1 A2 J0, then B1 E1
// F1, then D1 D2 D3.
constexpr const char* kSectionOverheadBytes[] = {
    "A1", "A1",
    "A2", "A2",
    "J0", "J0",
    "B1", "B1",
    "E1", "E1",
    "F1", "F1",
    "D1", "D1",
    "D2", "D2",
    "D3", "D3",
};

// The order continues row by row through the pointer and line overhead, so item 3 is B2 and items
// 6 to 14 are D4 to D12.
constexpr const char* kLineOverheadBytes[] = {
    "H1", "H1",
    "H2", "H2",
    "H3", "H3",
    "B2", "B2",
    "K1", "K1",
    "K2", "K2",
    "D4", "D4",
    "D5", "D5",
    "D6", "D6",
    "D7", "D7",
    "D8", "D8",
    "D9", "D9",
    "D10", "D10",
    "D11", "D11",
    "D12", "D12",
    "Z1", "Z1",
    "M0", "M0",
    "E2", "E2",
};

constexpr const char* kPathOverheadBytes[] = {
    "J1", "J1",
    "B3", "B3",
    "C2", "C2",
    "G1", "G1",
    "F2", "F2",
    "H4", "H4",
    "Z3", "Z3",
    "Z4", "Z4",
    "Z5", "Z5",
};

constexpr const char* kTraceLengths[] = {
    "1-byte", "1-byte",
    "16-bytes", "16-bytes",
    "64-bytes", "64-bytes",
};

constexpr const char* kPathTraceLengths[] = {
    "1-byte", "1-byte",
    "16-bytes", "16-bytes",
    "64-bytes", "64-bytes",
};
// clang-format on

} // namespace sonet_pattern_texts

constinit const TextTable g_strSonetPatterns{
    "g_strSonetPatterns", sonet_pattern_texts::kSonetPatterns, TextLayout::Bilingual};
constinit const TextTable g_strPatternBitErrorCaption{"g_strPatternBitErrorCaption",
                                                      sonet_pattern_texts::kPatternBitErrorCaption,
                                                      TextLayout::Bilingual};
// Built by a function instead of a literal array, and not declared constinit, so initializers in
// other source files should not count on it being ready.
const TextTable g_strPatternErrorAmounts{"g_strPatternErrorAmounts",
                                         texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                         TextLayout::Bilingual};
const TextTable g_strPatternCount10{"g_strPatternCount10",
                                    texttable::NumberRange(1, 10, TextLayout::Bilingual),
                                    TextLayout::Bilingual};
constinit const TextTable g_strSectionOverheadBytes{
    "g_strSectionOverheadBytes", sonet_pattern_texts::kSectionOverheadBytes, TextLayout::Bilingual};
constinit const TextTable g_strLineOverheadBytes{
    "g_strLineOverheadBytes", sonet_pattern_texts::kLineOverheadBytes, TextLayout::Bilingual};
constinit const TextTable g_strPathOverheadBytes{
    "g_strPathOverheadBytes", sonet_pattern_texts::kPathOverheadBytes, TextLayout::Bilingual};
constinit const TextTable g_strTraceLengths{"g_strTraceLengths", sonet_pattern_texts::kTraceLengths,
                                            TextLayout::Bilingual};
constinit const TextTable g_strPathTraceLengths{
    "g_strPathTraceLengths", sonet_pattern_texts::kPathTraceLengths, TextLayout::Bilingual};

namespace sonet_pattern_texts {

// Short alias that keeps the rows below readable.
constexpr std::int32_t E = kTextIdListEnd;
// Each row holds items of g_strSonetPatterns in the order offered. Row 5 is 12, 0, 2, which reads
// PRBS 2E31-1, PRBS 2E23-1, PRBS 2E15-1. Unused places are written out as E because omitted
// initializers would become 0, which is the valid id of PRBS 2E23-1.
constexpr std::int32_t kPatternLists[kSonetPatternListCount][kSonetPatternIdListLength] = {
    {0, 2, E, E, E, E, E, E, E, E, E, E, E}, {0, 2, E, E, E, E, E, E, E, E, E, E, E},
    {0, 2, E, E, E, E, E, E, E, E, E, E, E}, {0, 2, E, E, E, E, E, E, E, E, E, E, E},
    {0, E, E, E, E, E, E, E, E, E, E, E, E}, {12, 0, 2, E, E, E, E, E, E, E, E, E, E},
};

} // namespace sonet_pattern_texts

const std::int32_t* SonetPatternIds(int listIndex) {
    // Index 5 is the last valid one; 6 or -1 yields nullptr, so a caller must test the result
    // before walking the list.
    if (listIndex < 0 || listIndex >= kSonetPatternListCount) {
        return nullptr;
    }
    // The row is static constant data: the caller neither frees it nor needs to copy it, and reads
    // up to the end marker.
    return sonet_pattern_texts::kPatternLists[listIndex];
}
