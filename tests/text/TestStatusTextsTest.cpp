#include "src/text/TestStatusTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace test_status_texts_test {

TEST(TestStatusTexts, SignalMeasurementNamesHaveARowPerNaming) {
    texttest::ExpectCounts({
        {"g_strSignalMeasurementNames", &g_strSignalMeasurementNames, 7, TextLayout::NamingRows},
    });
    EXPECT_STREQ(g_strSignalMeasurementNames.RowText(0, 0), "DS1");
    EXPECT_STREQ(g_strSignalMeasurementNames.RowText(0, 6), "E4");
    EXPECT_STREQ(g_strSignalMeasurementNames.RowText(1, 1), "45M");
    EXPECT_STREQ(g_strSignalMeasurementNames.RowText(1, 6), "140M");
}

} // namespace test_status_texts_test
