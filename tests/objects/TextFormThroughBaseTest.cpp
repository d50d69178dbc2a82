// The text form reached through the object model's base class, as a caller that knows no class
// would reach it.

#include "tests/objects/ExpectedMembers.h"
#include "tests/objects/ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace text_form_through_base_test {

TEST(TextFormThroughBaseTest, EveryClassAnswersWithItsOwnForm) {
    sui::test::RegisteredClasses classes;
    int withText = 0;
    for (const sui::test::ClassExpectation& expected : sui::test::ExpectedClasses()) {
        SCOPED_TRACE(expected.className);
        std::unique_ptr<RkObjectH> object = sui::test::CreateObject(expected.classId);
        ASSERT_NE(object, nullptr);
        object->Start();
        RkObjectH& base = *object;
        std::string padded = "kept";
        base.ToText(std::string(), padded);
        std::string separated = "kept";
        base.ToText(",", separated);
        ASSERT_EQ(padded.rfind("kept", 0), 0u) << "appended, never replaced";
        ASSERT_EQ(separated.rfind("kept", 0), 0u);
        EXPECT_EQ(padded.substr(4), object->ToText());
        EXPECT_EQ(padded.size() == 4, separated.size() == 4);
        if (padded.find("-=====") != std::string::npos) {
            ++withText;
            // Comma-separated: every field of the title and value lines ends in the separator.
            EXPECT_NE(separated, padded);
            EXPECT_NE(separated.find(",\n"), std::string::npos) << separated;
        }
    }
    EXPECT_GT(withText, 0);
}

} // namespace text_form_through_base_test
