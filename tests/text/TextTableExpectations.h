#pragma once
// Table-driven checks shared by the text-table tests: item counts, golden texts and the language
// the texts are read in.

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

namespace texttest {

// Restores English at the end of a test; given a language, reads in it meanwhile.
class LanguageScope {
public:
    LanguageScope() = default;
    explicit LanguageScope(int language) { g_nLanguage = language; }
    ~LanguageScope() { g_nLanguage = 0; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

// A table's name and item count; its entry count follows from the layout, which is checked too
// when given.
struct TableCount {
    const char* name;
    const TextTable* table;
    std::size_t items;
    std::optional<TextLayout> layout = std::nullopt;
};

// A table's name, item count and raw entry count.
struct TableSize {
    const char* name;
    const TextTable* table;
    std::size_t items;
    std::size_t entries;
};

// One item as it must read in English and in French (equal for a mono-lingual table).
struct Golden {
    const TextTable* table;
    std::size_t item;
    const char* english;
    const char* french;
};

// One item as it must read in one language.
struct GoldenIn {
    const TextTable* table;
    std::size_t item;
    int language;
    const char* text;
};

// One item that must read the same in the current language, whichever it is.
struct GoldenInEvery {
    const TextTable* table;
    std::size_t item;
    const char* text;
};

inline void ExpectCount(const TableCount& t) {
    SCOPED_TRACE(t.name);
    EXPECT_STREQ(t.table->Name(), t.name);
    const TextLayout layout = t.layout.value_or(t.table->Layout());
    EXPECT_EQ(t.table->Layout(), layout);
    EXPECT_EQ(t.table->ItemCount(), t.items);
    // A naming-rows table holds two rows of its item count.
    const std::size_t perItem = layout == TextLayout::MonoLingual ? 1 : 2;
    EXPECT_EQ(t.table->EntryCount(), t.items * perItem);
    for (std::size_t entry = 0; entry < t.table->EntryCount(); ++entry) {
        EXPECT_NE(t.table->Entry(entry), nullptr);
    }
    if (layout == TextLayout::ScriptName) {
        for (std::size_t item = 0; item < t.items; ++item) {
            EXPECT_STREQ(t.table->TextIn(item, 0), t.table->TextIn(item, 1));
        }
    }
}

inline void ExpectCount(const TableSize& t) {
    SCOPED_TRACE(t.name);
    EXPECT_STREQ(t.table->Name(), t.name);
    EXPECT_EQ(t.table->ItemCount(), t.items);
    EXPECT_EQ(t.table->EntryCount(), t.entries);
}

inline void ExpectText(const Golden& g) {
    SCOPED_TRACE(std::string(g.table->Name()) + " item " + std::to_string(g.item));
    EXPECT_STREQ(g.table->TextIn(g.item, 0), g.english);
    EXPECT_STREQ(g.table->TextIn(g.item, 1), g.french);
}

inline void ExpectText(const GoldenIn& g) {
    SCOPED_TRACE(std::string(g.table->Name()) + " item " + std::to_string(g.item) + " language " +
                 std::to_string(g.language));
    EXPECT_STREQ(g.table->TextIn(g.item, g.language), g.text);
}

inline void ExpectText(const GoldenInEvery& g) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(std::string(g.table->Name()) + " item " + std::to_string(g.item) +
                     " language " + std::to_string(language));
        LanguageScope scope(language);
        EXPECT_STREQ(g.table->Text(g.item), g.text);
    }
}

// Rows: an array of TableCount or TableSize, or a braced list of TableCount.
template <typename Rows> void ExpectCounts(const Rows& rows) {
    for (const auto& row : rows) {
        ExpectCount(row);
    }
}

inline void ExpectCounts(std::initializer_list<TableCount> rows) {
    ExpectCounts<std::initializer_list<TableCount>>(rows);
}

// Rows: an array of Golden, GoldenIn or GoldenInEvery, or a braced list of Golden.
template <typename Rows> void ExpectGolden(const Rows& rows) {
    for (const auto& row : rows) {
        ExpectText(row);
    }
}

inline void ExpectGolden(std::initializer_list<Golden> rows) {
    ExpectGolden<std::initializer_list<Golden>>(rows);
}

} // namespace texttest
