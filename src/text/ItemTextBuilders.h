#pragma once
// Builders for tables whose items follow a rule: a run of numbers closed by "[variable]", a table
// of one repeated text with a few exceptions, binary codes, and a bilingual copy of a one-language
// table. Each answers the entries of a table in the given layout.

#include "src/text/TextTable.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace texttable::items {

struct ItemText {
    std::size_t item;
    const char* text;
};

// `count` items, all reading `text`.
std::vector<std::string> Repeated(std::size_t count, const char* text, TextLayout layout);

// `entries` with the given items set (both languages of a bilingual item); items outside the
// table are ignored.
std::vector<std::string> SetItems(std::vector<std::string> entries, TextLayout layout,
                                  std::initializer_list<ItemText> items);

// `entries` followed by the item "[variable]" that closes many value-name lists of scripts.
std::vector<std::string> WithVariable(std::vector<std::string> entries, TextLayout layout);

// Item i is i written in binary with `digits` digits, most significant first.
std::vector<std::string> BinaryCodes(std::size_t count, int digits, TextLayout layout);

// A bilingual table whose item i reads item i of the one-language table `mono` in both languages.
std::vector<std::string> BilingualFromMono(const TextTable& mono);

} // namespace texttable::items
