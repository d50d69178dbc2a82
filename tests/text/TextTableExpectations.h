#pragma once
// Table-driven checks shared by the text-table tests: item counts and golden texts.

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace texttest {

struct TableCount {
    const char* name;
    const TextTable* table;
    std::size_t items;
    TextLayout layout;
};

// One item as it must read in English and in French (equal for a mono-lingual table).
struct Golden {
    const TextTable* table;
    std::size_t item;
    const char* english;
    const char* french;
};

inline void ExpectCounts(std::initializer_list<TableCount> tables) {
    for (const TableCount& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_STREQ(t.table->Name(), t.name);
        EXPECT_EQ(t.table->Layout(), t.layout);
        EXPECT_EQ(t.table->ItemCount(), t.items);
        const std::size_t perItem = t.layout == TextLayout::MonoLingual ? 1 : 2;
        EXPECT_EQ(t.table->EntryCount(), t.items * perItem);
        for (std::size_t entry = 0; entry < t.table->EntryCount(); ++entry) {
            EXPECT_NE(t.table->Entry(entry), nullptr);
        }
        if (t.layout == TextLayout::ScriptName) {
            for (std::size_t item = 0; item < t.items; ++item) {
                EXPECT_STREQ(t.table->TextIn(item, 0), t.table->TextIn(item, 1));
            }
        }
    }
}

inline void ExpectGolden(std::initializer_list<Golden> cases) {
    for (const Golden& g : cases) {
        SCOPED_TRACE(std::string(g.table->Name()) + " item " + std::to_string(g.item));
        EXPECT_STREQ(g.table->TextIn(g.item, 0), g.english);
        EXPECT_STREQ(g.table->TextIn(g.item, 1), g.french);
    }
}

} // namespace texttest
