/*
 * Checks the timeslot layout that a test type code leads to: how many timeslots, which record they
 * come from and two flags. One test walks codes that have a layout, the other walks codes that
 * have none and also pins the two M1 indexes.
 */
#include "src/panel_base/TimeslotTable.h"

#include <gtest/gtest.h>

namespace timeslot_table_test {

using panels::TimeslotSource;

// Rows of the overhead pages' timeslot table, one or more codes per row.
TEST(PanelTimeslotTableTest, CodesGiveCountSourceAndFlags) {
    struct Case {
        int code;
        int count;
        TimeslotSource source;
        bool single;
        bool high;
    };
    // The single flag is set only in the rows with one timeslot, the high flag only from 12
    // timeslots up. Code 13, for example, gives 12 timeslots from Sts12Mux with high set, while
    // code 8 gives 3 from Sts3Mux with neither.
    const Case cases[] = {
        {4, 1, TimeslotSource::Fixed, true, false},
        {11, 1, TimeslotSource::Fixed, true, false},
        {82, 1, TimeslotSource::Fixed, true, false},
        {8, 3, TimeslotSource::Sts3Mux, false, false},
        {35, 3, TimeslotSource::Sts3Mux, false, false},
        {13, 12, TimeslotSource::Sts12Mux, false, true},
        {36, 12, TimeslotSource::Sts12Mux, false, true},
        {19, 48, TimeslotSource::Sts48Mux, false, true},
        {38, 192, TimeslotSource::Sts192Mux, false, true},
        {92, 3, TimeslotSource::OverheadRecord, false, false},
        {222, 3, TimeslotSource::OverheadRecord, false, false},
        {118, 12, TimeslotSource::OverheadRecord, false, true},
        {224, 48, TimeslotSource::OverheadRecord, false, true},
        {201, 192, TimeslotSource::OverheadRecord, false, true},
        {155, 768, TimeslotSource::OverheadRecord, false, true},
        {226, 768, TimeslotSource::OverheadRecord, false, true},
    };
    for (const auto& c : cases) {
        const auto layout = panels::TimeslotLayoutOf(c.code);
        // An assertion, since the checks below dereference the layout.
        ASSERT_TRUE(layout.has_value()) << c.code;
        EXPECT_EQ(layout->count, c.count) << c.code;
        EXPECT_EQ(layout->source, c.source) << c.code;
        EXPECT_EQ(layout->singleTimeslot, c.single) << c.code;
        EXPECT_EQ(layout->highRate, c.high) << c.code;
    }
}

TEST(PanelTimeslotTableTest, OtherCodesLeaveTheLayoutUnchanged) {
    // These codes lie between and around the rows above, such as 3 before 4 and 227 after 226.
    for (int code : {0, 3, 24, 27, 33, 39, 73, 191, 193, 197, 203, 227, 255}) {
        EXPECT_FALSE(panels::TimeslotLayoutOf(code).has_value()) << code;
    }
    EXPECT_EQ(panels::M1TimeslotIndex(false), 2);
    EXPECT_EQ(panels::M1TimeslotIndex(true), 6);
}

} // namespace timeslot_table_test
