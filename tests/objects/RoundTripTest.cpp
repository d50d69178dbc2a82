// Each class through an object-model message: every member set, sent as a reply, parsed into a
// fresh object of the same class, and compared member by member.

#include "tests/core/objmodel/ReportCapture.h"
#include "tests/objects/ExpectedMembers.h"
#include "tests/objects/ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace round_trip_test {

using namespace sui::test;

class RoundTripTest : public ::testing::TestWithParam<ClassExpectation> {
protected:
    ReportCapture m_reports;
    RegisteredClasses m_classes;
};

std::unique_ptr<RkObjectH> Started(WORD classId) {
    auto object = CreateObject(classId);
    if (object != nullptr) {
        object->Start();
    }
    return object;
}

// A value of its own for each member and element, so that a mixed-up member shows.
template <typename V> V ValueFor(WORD id, WORD index) {
    if constexpr (std::is_floating_point_v<V>) {
        return static_cast<V>(id) + index + 0.25;
    } else {
        return static_cast<V>(id * 3 + index + 1);
    }
}

TEST_P(RoundTripTest, MembersSurviveAReply) {
    const ClassExpectation& expected = GetParam();
    auto source = Started(expected.classId);
    ASSERT_NE(source, nullptr);
    for (const auto& member : expected.members) {
        RkBaseData* data = source->FindMember(member.id);
        ASSERT_NE(data, nullptr);
        const WORD count = member.kind == 'l' ? 3 : data->GetElementCount(kPartCurrent);
        VisitTyped(data, [&](auto* typed) {
            using V = std::remove_cvref_t<decltype(typed->GetMin())>;
            for (WORD i = 0; i < count; ++i) {
                typed->SetPart(ValueFor<V>(member.id, i), kPartCurrent, i);
            }
        });
        data->SetAccess(3);
    }
    source->ClearChangedAll();
    for (const auto& member : expected.members) {
        source->MarkMemberChanged(member.id, kBitCurrent);
    }

    std::array<BYTE, 4096> buffer{};
    RkStream out;
    out.Attach(buffer.data(), static_cast<WORD>(buffer.size()));
    const bool built = source->BuildMessage(out, kOpReply);
    ASSERT_EQ(built, !expected.members.empty());
    if (!built) {
        return;
    }

    auto target = Started(expected.classId);
    ASSERT_NE(target, nullptr);
    RkStream in;
    in.Attach(buffer.data(), out.GetPosition());
    ASSERT_EQ(target->ParseMessage(in), kOpReply);
    for (const auto& member : expected.members) {
        SCOPED_TRACE(member.name);
        RkBaseData* sent = source->FindMember(member.id);
        RkBaseData* received = target->FindMember(member.id);
        ASSERT_EQ(received->GetElementCount(kPartCurrent), sent->GetElementCount(kPartCurrent));
        for (WORD i = 0; i < sent->GetElementCount(kPartCurrent); ++i) {
            EXPECT_EQ(received->GetPartText(kPartCurrent, i), sent->GetPartText(kPartCurrent, i));
        }
        EXPECT_EQ(received->GetAccess(), 3);
    }
    EXPECT_TRUE(m_reports.Warnings().empty());
}

std::string ClassName(const ::testing::TestParamInfo<ClassExpectation>& info) {
    return info.param.className;
}

INSTANTIATE_TEST_SUITE_P(AllClasses, RoundTripTest, ::testing::ValuesIn(ExpectedClasses()),
                         ClassName);

} // namespace round_trip_test
