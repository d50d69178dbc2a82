// Every class against its member table: ids, registered names, value types, ranges, defaults,
// access kinds, current values after construction, and the dimension table.

#include "tests/objects/ExpectedMembers.h"
#include "tests/objects/ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace member_tables_test {

using namespace sui::test;

class MemberTablesTest : public ::testing::TestWithParam<ClassExpectation> {
protected:
    RegisteredClasses m_classes;
};

// The object as the manager leaves it once started: a few classes register or set their
// defaults only then.
std::unique_ptr<RkObjectH> Started(WORD classId) {
    auto object = CreateObject(classId);
    if (object != nullptr && (classId == 13 || classId == 39)) {
        object->Start();
    }
    return object;
}

TEST_P(MemberTablesTest, MembersMatchTheTable) {
    const ClassExpectation& expected = GetParam();
    auto object = Started(expected.classId);
    ASSERT_NE(object, nullptr);

    std::set<WORD> ids;
    for (WORD id : object->GetMemberIds()) {
        ids.insert(id);
    }
    std::set<WORD> expectedIds = {kMemberLastError, kMemberState, kMemberVersion,
                                  kMemberListIndexes};
    for (const auto& member : expected.members) {
        expectedIds.insert(member.id);
    }
    EXPECT_EQ(ids, expectedIds);

    const auto names = RegisteredNames(*object);
    for (const auto& member : expected.members) {
        SCOPED_TRACE(member.name);
        RkBaseData* data = object->FindMember(member.id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(names.at(member.id), member.name);
        EXPECT_EQ(KindOf(data), member.kind);
        EXPECT_EQ(TypeName(data), member.type);
        EXPECT_TRUE(data->TakesPartInMessages());
        // Class 39 gives every member access kind 3 when it starts.
        EXPECT_EQ(data->GetAccess(), expected.classId == 39 ? 3 : 2);

        VisitTyped(data, [&](auto* typed) {
            EXPECT_EQ(typed->GetMin(), 0);
            EXPECT_EQ(typed->GetMax(), 0);
        });

        const WORD count = member.kind == 'a'   ? member.count
                           : member.kind == 's' ? 1
                                                : static_cast<WORD>(member.defaults.size());
        ASSERT_EQ(data->GetElementCount(kPartDefault), count);
        for (WORD i = 0; i < count; ++i) {
            const std::string defaultText =
                member.defaults.empty() ? "0" : ValueText(member.defaults[i]);
            EXPECT_EQ(data->GetPartText(kPartDefault, i), defaultText) << "element " << i;
            const std::string currentText = expected.defaultsApplied ? defaultText : "0";
            if (member.kind != 'l') {
                EXPECT_EQ(data->GetPartText(kPartCurrent, i), currentText) << "element " << i;
            }
        }
        if (member.kind == 'l') {
            EXPECT_EQ(data->GetElementCount(kPartCurrent), expected.defaultsApplied ? count : 0);
        }
    }

    // Dimensions: the sizes in order, then the instance count and the strides.
    ASSERT_EQ(object->GetDimensionCount(), static_cast<int>(expected.dimensions.size()));
    DWORD product = 1;
    for (WORD size : expected.dimensions) {
        product *= size;
    }
    EXPECT_EQ(object->GetInstanceCount(), product);
    DWORD stride = product;
    for (std::size_t k = 0; k < expected.dimensions.size(); ++k) {
        stride /= expected.dimensions[k];
        EXPECT_EQ(object->GetStride(static_cast<int>(k)), stride);
    }

    // The state member reads 2 only where the defaults were applied (3 once started in 39).
    const auto* state = dynamic_cast<RkData<BYTE>*>(object->FindMember(kMemberState));
    ASSERT_NE(state, nullptr);
    const int expectedState = expected.classId == 39 ? 3 : expected.defaultsApplied ? 2 : 0;
    EXPECT_EQ(state->GetValue(), expectedState);
}

std::string ClassName(const ::testing::TestParamInfo<ClassExpectation>& info) {
    return info.param.className;
}

INSTANTIATE_TEST_SUITE_P(AllClasses, MemberTablesTest, ::testing::ValuesIn(ExpectedClasses()),
                         ClassName);

} // namespace member_tables_test
