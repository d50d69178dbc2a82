// The class information's part names in its header, and a member info without a member.

#include "src/core/objmodel/RkClassInfoH.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/core/objmodel/TestObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace class_info_selector_test {

TEST(ClassInfoSelectorTest, HeaderNamesThePartOfEachSelector) {
    const struct {
        // Selectors 4, 5, 9 and -1 have no name of their own and fall back to "USER", the name of
        // selector 1.
        int selector;
        const char* name;
    } cases[] = {
        {0, "PERMANENT"}, {1, "USER"}, {2, "USER_DEFAULT"}, {3, "FACTORY"},
        {4, "USER"},      {5, "USER"}, {6, "MIN"},          {7, "MAX"},
        {8, "BIT_FIELD"}, {9, "USER"}, {-1, "USER"},
    };
    sui::test::RkTestConfig object;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        EXPECT_STREQ(RkClassInfoH::SelectorName(c.selector), c.name);
        RkClassInfoH info;
        object.GetClassInfo(info, c.selector);
        EXPECT_EQ(info.GetHeader(), std::string("RkTestConfig On: ") + c.name + "  Instance ID:0");
        const std::string dump = info.Dump(c.selector);
        // The dump's first line must equal the header. If the dump had no newline, find would
        // return npos and substr would compare the whole text.
        EXPECT_EQ(dump.substr(0, dump.find('\n')), info.GetHeader());
    }
}

TEST(ClassInfoSelectorTest, AMemberInfoWithoutAMemberIsFatal) {
    // The capture must exist before Build runs, so that the fatal report lands in Fatals() for the
    // checks below.
    sui::test::ReportCapture reports;
    sui::test::RkTestConfig object;
    RkClassInfoH info;
    info.SetOwner(&object);
    info.SetClassName("Broken");
    // The entry with the null pointer comes first, so finding the second one in `out` proves that
    // Build skips the bad entry and carries on.
    info.AddMemberInfo("M_un8Missing", 7, nullptr);
    info.AddMemberInfo("M_un8Present", 8, &object.M_un8Mode);
    RkClassInfoH out;
    info.Build(out, 0);
    ASSERT_EQ(reports.Fatals().size(), 1u);
    EXPECT_NE(reports.Fatals()[0].find("Pointer to member is NULL"), std::string::npos)
        << reports.Fatals()[0];
    // The report does not end the program here; the other members are still described.
    ASSERT_EQ(out.GetEntries().size(), 1u);
    EXPECT_EQ(out.GetEntries()[0].name, "M_un8Present");
    EXPECT_EQ(out.GetHeader(), "Broken On: PERMANENT  Instance ID:0");
}

} // namespace class_info_selector_test
