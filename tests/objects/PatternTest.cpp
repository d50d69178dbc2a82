// What every object class shares: empty operations, the text form of the classes without one,
// the port label, and a member becoming printable through a reply of the target.

#include "tests/core/objmodel/ReportCapture.h"
#include "tests/objects/ExpectedMembers.h"
#include "tests/objects/TextTestSupport.h"

#include "src/objects/InterfaceObjects.h"
#include "src/objects/MacObjects.h"
#include "src/objects/ModuleObjects.h"
#include "src/objects/RfcThroughputObjects.h"

#include <gtest/gtest.h>

#include <set>

namespace pattern_test {

using namespace sui::test;

// Classes whose text form is empty on a new object.
const std::set<WORD> kWithoutText = {2,  5,  8,  11, 12, 13, 14, 16, 18, 19, 20, 21, 25, 27,
                                     29, 30, 32, 34, 35, 36, 37, 38, 39, 42, 43, 44, 45, 46};

TEST(ObjectPatternTest, EventsAndOperationsChangeNothing) {
    ReportCapture reports;
    RegisteredClasses classes;
    for (const ClassExpectation& expected : ExpectedClasses()) {
        SCOPED_TRACE(expected.className);
        auto object = CreateObject(expected.classId);
        ASSERT_NE(object, nullptr);
        object->Start();
        RkClassInfoH before;
        object->GetClassInfo(before, kPartCurrent);
        object->OnEvent(1);
        object->OnOperation(99);
        RkClassInfoH after;
        object->GetClassInfo(after, kPartCurrent);
        ASSERT_EQ(after.GetEntries().size(), before.GetEntries().size());
        for (std::size_t i = 0; i < before.GetEntries().size(); ++i) {
            EXPECT_EQ(after.GetEntries()[i].values, before.GetEntries()[i].values);
        }
        const std::string text = object->ToText();
        if (kWithoutText.count(expected.classId) != 0) {
            EXPECT_EQ(text, "");
        } else if (expected.classId == 23) {
            EXPECT_EQ(text, "\n");
        } else {
            EXPECT_FALSE(text.empty());
        }
    }
}

TEST(ObjectPatternTest, ClassesWithoutTextLeaveTheStringUnchanged) {
    RkMacInject inject;
    std::string text = "kept";
    inject.ToText(",", text);
    EXPECT_EQ(text, "kept");
    RkSelfDiagnosticH diagnostic;
    diagnostic.ToText("", text);
    EXPECT_EQ(text, "kept");
}

TEST(ObjectPatternTest, PortLabelFollowsTheFirstListIndex) {
    EXPECT_EQ(objtext::PortLabel(0), "--Port #1--");
    EXPECT_EQ(objtext::PortLabel(1), "--Port #2--");
    EXPECT_EQ(objtext::PortLabel(2), "--Port 3--");
    EXPECT_EQ(objtext::PortLabel(3), "--Port 4--");
    EXPECT_EQ(objtext::PortLabel(4), "n/a");
    EXPECT_EQ(objtext::PortLabel(-1), "n/a");

    RkMacConfig config;
    PlaceAt(config, 1);
    EXPECT_EQ(Lines(TextOf(config))[2], " MAC Configuration --Port #2--");
    EXPECT_EQ(Lines(TextOf(config, ","))[2], "MAC Configuration,--Port #2--,");
}

TEST(ObjectPatternTest, MemberIsPrintedOnceAReplyMakesItReadable) {
    ReportCapture reports;
    RkRfcThroughputConfig config;
    EXPECT_FALSE(Contains(TextOf(config), "Test Time:"));

    // Reply: member 0, wire part 0, access kind 3, value 5.
    std::vector<BYTE> reply = {0, 22, 0, 0, kOpReply, 0, 1};
    const WORD descriptor = MakeDescriptor(0, 0, 3);
    reply.push_back(static_cast<BYTE>(descriptor >> 8));
    reply.push_back(static_cast<BYTE>(descriptor & 0xFF));
    for (BYTE byte : {0, 0, 0, 5}) {
        reply.push_back(byte);
    }
    RkStream stream;
    stream.Attach(reply.data(), static_cast<WORD>(reply.size()));
    ASSERT_EQ(config.ParseMessage(stream), kOpReply);
    EXPECT_EQ(config.M_un32TestTime.GetAccess(), 3);
    EXPECT_TRUE(Contains(TextOf(config), "   Test Time:" + std::string(17, ' ') + "5 Seconds\n"));
}

TEST(ObjectPatternTest, InstanceIndexesFollowTheDimensions) {
    RkTestStackConfig stack;
    struct Case {
        WORD instance;
        std::vector<BYTE> indexes;
    };
    for (const Case& c : {Case{37, {1, 1, 0, 7}}, Case{39, {1, 1, 0, 9}}, Case{10, {0, 1, 0, 0}},
                          Case{0, {0, 0, 0, 0}}}) {
        PlaceAt(stack, c.instance);
        RkClassInfoH info;
        stack.GetClassInfo(info, kPartDefault);
        std::vector<std::string> expected;
        for (BYTE index : c.indexes) {
            expected.push_back(std::to_string(index));
        }
        EXPECT_EQ(info.GetEntries().back().values, expected) << c.instance;
    }
    EXPECT_EQ(stack.GetInstanceCount(), 40U);
}

} // namespace pattern_test
