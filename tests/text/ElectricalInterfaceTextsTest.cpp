/*
 * Checks the termination, level, power, loopback and clock texts of the electrical interfaces.
 * Sizes and end items are compared through shared helpers, and a last test then walks all listed
 * tables to show that English and French agree except for two clock texts. That walk reuses the
 * size list, so the list decides which tables are compared between languages.
 */
#include "src/text/ElectricalInterfaceTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace electrical_interface_texts_test {

// A table added here is also picked up by the language comparison at the end, so a new French
// translation needs an exception there as well.
const texttest::TableSize kCounts[] = {
    {"g_strSts1RxTermination", &g_strSts1RxTermination, 2, 4},
    {"g_strStm0eRxTermination", &g_strStm0eRxTermination, 2, 4},
    {"g_strEc1TxLevels", &g_strEc1TxLevels, 3, 6},
    {"g_strSts1Lbo", &g_strSts1Lbo, 3, 6},
    {"g_strSts1PowerModes", &g_strSts1PowerModes, 2, 4},
    {"g_strEc1PowerModes", &g_strEc1PowerModes, 2, 4},
    {"g_strStm1ePhysicalLoopback", &g_strStm1ePhysicalLoopback, 4, 8},
    {"g_strStm1eClockModes", &g_strStm1eClockModes, 4, 8},
    {"g_strStm1eLbo", &g_strStm1eLbo, 3, 6},
    {"g_strStm0eLbo", &g_strStm0eLbo, 3, 6},
    {"g_strStm1eRxTermination", &g_strStm1eRxTermination, 2, 4},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strSts1RxTermination, 0, "Term", "Term"},
    {&g_strSts1RxTermination, 1, "MON", "MON"},
    {&g_strStm0eRxTermination, 0, "Term", "Term"},
    {&g_strStm0eRxTermination, 1, "Monitor", "Monitor"},
    {&g_strEc1TxLevels, 0, "HIGH", "HIGH"},
    {&g_strEc1TxLevels, 2, "LOW", "LOW"},
    {&g_strSts1Lbo, 0, "HIGH", "HIGH"},
    {&g_strSts1Lbo, 2, "LOW", "LOW"},
    {&g_strSts1PowerModes, 0, "STSX1", "STSX1"},
    {&g_strSts1PowerModes, 1, "STSX1-MON", "STSX1-MON"},
    {&g_strEc1PowerModes, 0, "NORMAL", "NORMAL"},
    {&g_strEc1PowerModes, 1, "MONITOR", "MONITOR"},
    {&g_strStm1ePhysicalLoopback, 0, "On", "On"},
    {&g_strStm1ePhysicalLoopback, 3, "Diag. Off", "Diag. Off"},
    {&g_strStm1eClockModes, 0, "Internal", "Interne"},
    {&g_strStm1eClockModes, 3, "[variable]", "[variable]"},
    {&g_strStm1eLbo, 0, "HIGH", "HIGH"},
    {&g_strStm1eLbo, 2, "LOW", "LOW"},
    {&g_strStm0eLbo, 0, "HIGH", "HIGH"},
    {&g_strStm0eLbo, 2, "LOW", "LOW"},
    {&g_strStm1eRxTermination, 0, "Term", "Term"},
    {&g_strStm1eRxTermination, 1, "Monitor", "Monitor"},
};

TEST(ElectricalInterfaceTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(ElectricalInterfaceTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(ElectricalInterfaceTexts, OnlyTheStm1eClockModesDifferInFrench) {
    // The first two rows pin the real translations. The other two show that similar tables word
    // the same choice differently, "MON" for STS-1 and "Monitor" for STM-0e.
    const texttest::Golden cases[] = {
        {&g_strStm1eClockModes, 0, "Internal", "Interne"},
        {&g_strStm1eClockModes, 2, "Ext. Clock", "Horloge Ext."},
        {&g_strSts1RxTermination, 1, "MON", "MON"},
        {&g_strStm0eRxTermination, 1, "Monitor", "Monitor"},
    };
    texttest::ExpectGolden(cases);
    for (const texttest::TableSize& row : kCounts) {
        // The bound comes from the table itself, so items added later are compared too.
        for (std::size_t item = 0; item < row.table->ItemCount(); ++item) {
            // Skips just the two translated items. Items 1 and 3 of the clock table are still
            // compared, and the table is recognised by its address, not by its name.
            if (row.table == &g_strStm1eClockModes && (item == 0 || item == 2)) {
                continue;
            }
            // TextIn takes the language as an argument, so both texts can be read in one statement
            // without switching the active language.
            EXPECT_STREQ(row.table->TextIn(item, 0), row.table->TextIn(item, 1))
                << row.name << " item " << item;
        }
    }
}

} // namespace electrical_interface_texts_test
