// The factory creates every class from its class id, and the object manager creates, places and
// starts them from the target's object list.

#include "platform/base/Clock.h"
#include "tests/core/objmodel/FakeConnection.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/objects/ExpectedMembers.h"
#include "tests/objects/ObjectTestSupport.h"

#include "src/objects/InterfaceObjects.h"
#include "src/objects/ModuleObjects.h"
#include "src/objects/TestControlObjects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace factory_test {

using namespace sui::test;

TEST(ObjectFactoryTest, CreatesEveryClassFromItsId) {
    ReportCapture reports;
    RegisteredClasses classes;
    ASSERT_TRUE(classes.registered);
    for (const ClassExpectation& expected : ExpectedClasses()) {
        SCOPED_TRACE(expected.className);
        auto object = CreateObject(expected.classId);
        ASSERT_NE(object, nullptr);
        RkClassInfoH info;
        object->GetClassInfo(info, kPartCurrent);
        EXPECT_EQ(info.GetHeader().rfind(std::string(expected.className) + " On:", 0), 0U)
            << info.GetHeader();
    }
    EXPECT_TRUE(reports.Warnings().empty());
}

TEST(ObjectFactoryTest, UnlistedIdsCreateNothing) {
    ReportCapture reports;
    RegisteredClasses classes;
    RkObjectFactoryH factory;
    for (DWORD id : {15U, 40U, 41U, 47U, 300U}) {
        EXPECT_EQ(factory.CreateInstance(id), nullptr) << id;
    }
    EXPECT_EQ(reports.CountWarnings("Cannot find object request by the CreateInstance"), 5);
}

TEST(ObjectFactoryTest, CatalogueListsEachClassOnceInIdOrder) {
    std::size_t count = 0;
    const ObjectClassEntry* entries = GetObjectClassCatalogue(count);
    ASSERT_EQ(count, ExpectedClasses().size());
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(entries[i].classId, ExpectedClasses()[i].classId);
        EXPECT_STREQ(entries[i].name, ExpectedClasses()[i].className);
    }
}

TEST(ObjectFactoryTest, UnregisteringRemovesEveryClass) {
    ReportCapture reports;
    { RegisteredClasses classes; }
    RkObjectFactoryH factory;
    EXPECT_EQ(factory.CreateInstance(7), nullptr);
}

// A list reply (first page) naming the given objects.
std::vector<BYTE> ListPage(const std::vector<std::pair<WORD, WORD>>& pairs) {
    std::vector<BYTE> bytes = {0, 0, 0, 0, kOpListFirstPage, 0, 0, 0, 1};
    auto u16 = [&bytes](WORD value) {
        bytes.push_back(static_cast<BYTE>(value >> 8));
        bytes.push_back(static_cast<BYTE>(value & 0xFF));
    };
    u16(static_cast<WORD>(pairs.size()));
    for (const auto& [id, instance] : pairs) {
        u16(id);
        u16(instance);
    }
    return bytes;
}

TEST(ObjectManagerClassesTest, ListedObjectsAreCreatedPlacedAndStarted) {
    ReportCapture reports;
    RegisteredClasses classes;
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scopedClock(clock);
    FakeConnection connection;
    connection.SetResponder([](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent.size() == 5 && sent[4] == kOpListStart) {
            return {ListPage({{13, 254}, {34, 37}, {35, 1}, {39, 0}})};
        }
        return {};
    });
    auto manager = std::make_unique<ObjectManagerH>();
    manager->CreateSynchronizationObject(&connection);
    for (int i = 0; i < 20000 && manager->GetState() == kManagerListing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(manager->GetState(), kManagerSynchronized);

    auto* interfaces = dynamic_cast<RkInterfaceConfig*>(manager->FindObject(13, 254));
    ASSERT_NE(interfaces, nullptr);
    EXPECT_EQ(interfaces->GetInstanceCount(), 255U);
    EXPECT_EQ(interfaces->GetMemberCount(), 8);
    RkClassInfoH info;
    interfaces->GetClassInfo(info, kPartDefault);
    const auto entries = info.GetEntries();
    ASSERT_EQ(entries.back().name, "M_un8ListIndexes");
    EXPECT_EQ(entries.back().values, std::vector<std::string>{"254"});

    auto* stack = dynamic_cast<RkObjectH*>(manager->FindObject(34, 37));
    ASSERT_NE(stack, nullptr);
    stack->GetClassInfo(info, kPartDefault);
    EXPECT_EQ(info.GetEntries().back().values, (std::vector<std::string>{"1", "1", "0", "7"}));
    auto* diagnostic = dynamic_cast<RkSelfDiagnosticH*>(manager->FindObject(39, 0));
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_EQ(diagnostic->GetState(), 3);
    EXPECT_EQ(diagnostic->M_un32IFTestArg.GetValue(), 1U);
    EXPECT_NE(manager->FindObject(35, 1), nullptr);
    manager.reset();
}

} // namespace factory_test
