#pragma once
// The one bounded lookup of the reports: the text of a value in its value table, or
// "Error: Out of bound value" (traced) for a value the table has no item for. Every report
// section reads its value tables through it.

#include "src/text/OutOfBoundText.h"
#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace report_sections {

// "Error: Out of bound value", the text of a value outside its table.
inline constexpr const char* kOutOfBoundValue = kOutOfBoundText;

// Item `value` of a table in the current language (as stored for a table in one language), or
// kOutOfBoundValue, traced with the table's name, when the table has no such item.
std::string ValueText(const TextTable& table, std::size_t value);
// The same for a signed value: a negative one is outside every table.
std::string ValueText(const TextTable& table, std::int64_t value);
// The same from the table of the wording: `sdh` for SDH wording, `sonet` otherwise.
std::string ValueText(const TextTable& sonet, const TextTable& sdh, bool sdhWording,
                      std::size_t value);

// Overloads for the narrower value types of the records, so that a byte or a word read from a
// record chooses the unsigned form and a signed field the signed one.
inline std::string ValueText(const TextTable& table, unsigned value) {
    return ValueText(table, static_cast<std::size_t>(value));
}
inline std::string ValueText(const TextTable& table, int value) {
    return ValueText(table, static_cast<std::int64_t>(value));
}

// True when `text` is the out-of-bound text.
inline bool IsOutOfBound(const std::string& text) {
    return text == kOutOfBoundValue;
}

} // namespace report_sections
