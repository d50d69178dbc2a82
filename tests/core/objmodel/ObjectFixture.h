#pragma once
// A manager bound to a fake connection whose target lists two test objects (classes 7 and 9) on
// one page, with the settable clock installed so that time-outs pass when the test says so.

#include "platform/base/Clock.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "tests/core/objmodel/FakeConnection.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/core/objmodel/TestObjects.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace sui::test {

// Registers the test classes with the factory for the lifetime of the object.
class TestClasses {
public:
    TestClasses() {
        RkObjectFactoryH::RegisterClass(RkTestConfig::kObjectId, &CreateTestConfig);
        RkObjectFactoryH::RegisterClass(RkTestStatistic::kObjectId, &CreateTestStatistic);
    }
    ~TestClasses() {
        RkObjectFactoryH::UnregisterClass(RkTestConfig::kObjectId);
        RkObjectFactoryH::UnregisterClass(RkTestStatistic::kObjectId);
    }
};

// A list reply (operation 1 for page 0, else 3) with the given pairs.
inline std::vector<BYTE> ListPage(DWORD pageOrCount, bool first,
                                  const std::vector<std::pair<WORD, WORD>>& pairs) {
    MessageBytes message(0, 0, first ? 1 : 3);
    message.U32(pageOrCount).U16(static_cast<WORD>(pairs.size()));
    for (const auto& [id, instance] : pairs) {
        message.U16(id).U16(instance);
    }
    return message.Bytes();
}

// Waits in real time for the manager to leave the listing state.
inline bool WaitForListing(ObjectManagerH& manager) {
    for (int i = 0; i < 20000 && manager.GetState() == kManagerListing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return manager.GetState() != kManagerListing;
}

// Runs `call` on a thread of its own while the clock moves in steps of `stepMs` until it returns;
// answers its result and sets `elapsedMs` to the clock time the call took, measured by the caller
// itself so that it does not matter when its wait began.
template <typename Call>
bool RunOnClock(platform::ManualClock& clock, Call call, std::uint64_t& elapsedMs,
                std::uint64_t stepMs = 50) {
    auto result = std::async(std::launch::async, [&] {
        const std::uint64_t start = clock.NowMs();
        const bool answer = call();
        elapsedMs = clock.NowMs() - start;
        return answer;
    });
    AdvanceUntil(
        clock,
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        stepMs);
    return result.get();
}

class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_connection.SetResponder(
            [](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
                if (sent.size() == 5 && sent[4] == kOpListStart) {
                    return {ListPage(1, true, {{7, 0}, {7, 1}, {9, 0}})};
                }
                return {};
            });
        m_manager = std::make_unique<ObjectManagerH>();
        m_manager->CreateSynchronizationObject(&m_connection);
        ASSERT_TRUE(WaitForListing(*m_manager));
        ASSERT_EQ(m_manager->GetState(), kManagerSynchronized);
        m_config = dynamic_cast<RkTestConfig*>(m_manager->FindObject(7, 0));
        m_statistic = dynamic_cast<RkTestStatistic*>(m_manager->FindObject(9, 0));
        ASSERT_NE(m_config, nullptr);
        ASSERT_NE(m_statistic, nullptr);
        m_connection.SetResponder(nullptr);
        m_sentBefore = m_connection.SentCount();
    }
    void TearDown() override { m_manager.reset(); }

    // The messages sent since the fixture was set up.
    std::vector<std::vector<BYTE>> SentSinceSetUp() {
        auto sent = m_connection.Sent();
        return {sent.begin() + static_cast<std::ptrdiff_t>(m_sentBefore), sent.end()};
    }

    ReportCapture m_reports;
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_scopedClock{m_clock};
    TestClasses m_classes;
    FakeConnection m_connection;
    std::unique_ptr<ObjectManagerH> m_manager;
    RkTestConfig* m_config = nullptr;
    RkTestStatistic* m_statistic = nullptr;
    std::size_t m_sentBefore = 0;
};

} // namespace sui::test
