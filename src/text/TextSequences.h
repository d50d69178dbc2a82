#pragma once
// Builders for the numbered and derived tables of the PDH, multiplex and script keyword groups:
// runs of numbers followed by a few literal items, tributary pairs, and word replacement.

#include "src/text/TextTable.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace textseq {

// Literal items, each stored twice in a bilingual or script-name layout.
std::vector<std::string> Items(std::initializer_list<const char*> texts, TextLayout layout);

// The parts one after the other.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);

// "1-1", "1-2", ... "outer-inner": outer from 1 to outerCount, inner from 1 to innerCount.
std::vector<std::string> NumberPairs(int outerCount, int innerCount, TextLayout layout);

// Every occurrence of `what` in every text replaced by `with`.
std::vector<std::string> ReplaceAll(std::vector<std::string> texts, std::string_view what,
                                    std::string_view with);

// Replaces every occurrence of `what` in `text` by `with`; answers whether anything changed.
bool ReplaceEvery(std::string& text, std::string_view what, std::string_view with);

} // namespace textseq
