#pragma once
// Table-driven checks shared by the tests of the PDH, multiplex and script keyword text groups.

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <cstddef>

struct TableCount {
    const char* name;
    const TextTable* table;
    std::size_t items;
    std::size_t entries;
};

struct ItemText {
    const TextTable* table;
    std::size_t item;
    const char* english;
    const char* french;
};

template <std::size_t N> void ExpectCounts(const TableCount (&rows)[N]) {
    for (const TableCount& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.table->Name(), row.name);
        EXPECT_EQ(row.table->ItemCount(), row.items);
        EXPECT_EQ(row.table->EntryCount(), row.entries);
    }
}

template <std::size_t N> void ExpectTexts(const ItemText (&rows)[N]) {
    for (const ItemText& row : rows) {
        SCOPED_TRACE(testing::Message() << row.table->Name() << " item " << row.item);
        EXPECT_STREQ(row.table->TextIn(row.item, 0), row.english);
        EXPECT_STREQ(row.table->TextIn(row.item, 1), row.french);
    }
}

// Reads in the current language; restores English at the end of a test.
struct LanguageScope {
    explicit LanguageScope(int language) { g_nLanguage = language; }
    ~LanguageScope() { g_nLanguage = 0; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};
