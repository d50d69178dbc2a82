#pragma once
// Builders for tables whose items follow a rule: runs of numbers, literal items, tributary pairs,
// repeated texts with a few exceptions, binary codes, padded texts, derived twins with a word
// replaced. Each answers the entries of a table in the given layout: in a bilingual or script-name
// layout every text is stored twice (English and French read the same).

#include "src/text/TextTable.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texttable {

// The entries of a bilingual table whose French equals its English, built at compile time so that
// the table stays constant-initialised.
template <std::size_t N> struct SameInBothLanguages { const char* entries[2 * N]; };

template <std::size_t N>
constexpr SameInBothLanguages<N> BothLanguages(const char* const (&items)[N]) {
    SameInBothLanguages<N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table.entries[2 * i] = items[i];
        table.entries[2 * i + 1] = items[i];
    }
    return table;
}

// The entries of `items` in `layout`: each item stored once per text column.
std::vector<std::string> InLayout(std::vector<std::string> items, TextLayout layout);

// Literal items.
std::vector<std::string> Items(std::initializer_list<const char*> texts, TextLayout layout);

// The parts one after the other.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);

// Texts of the numbers first..last (inclusive) printed with `format` (a printf format taking one
// int).
std::vector<std::string> NumberRange(int first, int last, TextLayout layout,
                                     const char* format = "%d");

// "1-1", "1-2", ... "outer-inner": outer from 1 to outerCount, inner from 1 to innerCount.
std::vector<std::string> NumberPairs(int outerCount, int innerCount, TextLayout layout);

// `count` items, all reading `text`.
std::vector<std::string> Repeated(std::size_t count, const char* text, TextLayout layout);

struct ItemText {
    std::size_t item;
    const char* text;
};

// `entries` with the given items set (both languages of a bilingual item); items outside the
// table are ignored.
std::vector<std::string> SetItems(std::vector<std::string> entries, TextLayout layout,
                                  std::initializer_list<ItemText> items);

// `entries` followed by the item "[variable]" that closes many value-name lists of scripts.
std::vector<std::string> WithVariable(std::vector<std::string> entries, TextLayout layout);

// Item i is i written in binary with `digits` digits, most significant first.
std::vector<std::string> BinaryCodes(std::size_t count, int digits, TextLayout layout);

// Texts padded on the right with blanks to `width` characters (a longer text is kept whole).
std::vector<std::string> Padded(std::span<const char* const> items, std::size_t width,
                                TextLayout layout);

// The numbers 0, 0.5, 1, ... (count of them) written without trailing zeros and padded on the
// right to `width` characters.
std::vector<std::string> HalfSteps(int count, std::size_t width, TextLayout layout);

// A copy of `from`'s entries.
std::vector<std::string> Copy(const TextTable& from);

// A bilingual table whose item i reads item i of the one-language table `mono` in both languages.
std::vector<std::string> BilingualFromMono(const TextTable& mono);

// Replaces every occurrence of `what` in `text` by `with`; answers whether anything changed.
// An empty `what` changes nothing.
bool ReplaceEvery(std::string& text, std::string_view what, std::string_view with);

// Replaces, item after item in table order, every occurrence of item i of `from` in `text` by item
// i of `to`, both read in the current language; answers whether anything changed.
bool ReplaceItems(std::string& text, const TextTable& from, const TextTable& to);

// `texts` with every occurrence of `what` replaced by `with`.
std::vector<std::string> Replaced(std::vector<std::string> texts, std::string_view what,
                                  std::string_view with);

// A copy of `from`'s entries with every occurrence of `what` replaced by `with`.
std::vector<std::string> Replaced(const TextTable& from, std::string_view what,
                                  std::string_view with);

} // namespace texttable
