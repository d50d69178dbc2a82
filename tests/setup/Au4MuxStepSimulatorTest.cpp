// The AU-4 multiplex steps against the practice unit over UDP on loopback: the unit's records say
// in which AU modes tandem connection monitoring can be switched on, so "Activate TCM" is offered
// there, and a click on it reaches the unit once.

#include "tests/setup/SetupStepTestSupport.h"

#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/Au4MuxSteps.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/ScreenClicks.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace au4_mux_step_simulator_test {

constexpr DWORD kSdhMuxOpcode = 36;
constexpr int kActivateTcm = 4910;

class Au4MuxStepSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        setup::RegisterSetupSteps();
        dispatcher = CUDSDispatcher::GetInstance();
        uds.InitRecordDefaults();
        sim::RegisterFamilyModels(target);
        // Every set of the SDH multiplex the unit takes, with its struct id and change code.
        target.SetJournal(
            [this](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>&) {
                const std::vector<BYTE>& p = request.payload;
                if (request.header.opc_n == kSdhMuxOpcode && p.size() > 9 + 8 && p[4] == 1) {
                    std::lock_guard<std::mutex> lock(m_setsLock);
                    m_sets.push_back({sim::Be32At(p, 5), sim::Be32At(p, 9 + 4)});
                }
            });
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
        uds.SetUpdateCallback(&Au4MuxStepSimulatorTest::OnItem, this);
        // The multiplex button of the diagram is down: the step works on the unit's record.
        host.down[7] = true;
    }
    void TearDown() override {
        host.owned.reset();
        uds.SetUpdateCallback(nullptr, nullptr);
        setup::UnregisterSetupSteps();
        dispatcher->UnbindCallback(&uds);
        uds.SetLink(nullptr);
        target.SetJournal(nullptr);
        connection.reset();
        CUDSDispatcher::DestroyInstance();
    }

    setup::CzvtAu4MuxStep& OpenLive(int id) {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        args.mode = 0;
        host.owned = setup::MakeSetupStep(id, args);
        auto* step = dynamic_cast<setup::CzvtAu4MuxStep*>(host.owned.get());
        EXPECT_NE(step, nullptr) << id;
        step->ShowWindow(SW_SHOW);
        return *step;
    }
    static int OnItem(void* self, DWORD id, void*) {
        auto* test = static_cast<Au4MuxStepSimulatorTest*>(self);
        std::lock_guard<std::mutex> lock(test->m_setsLock);
        ++test->m_items[id];
        return 1;
    }
    int Items(DWORD id) {
        std::lock_guard<std::mutex> lock(m_setsLock);
        return m_items[id];
    }
    // Test 1 of `type` on the line, as the Connection page sets it and books its resources.
    bool TestOnTheLine(DWORD type) {
        uds.UpdateResourceOwnership(type, 0, m_lineTest);
        m_lineTest = type;
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        return uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)) == 1;
    }
    struct Set {
        DWORD structId;
        DWORD code;
    };
    std::vector<Set> Sets() {
        std::lock_guard<std::mutex> lock(m_setsLock);
        return m_sets;
    }
    BYTE UnitTcmActive(WORD structId) {
        BYTE active = 0xEE;
        target.WithModel<sim::RecordFamilyModel>(
            kSdhMuxOpcode, [&](sim::RecordFamilyModel& m) { active = m.Record(structId)[166]; });
        return active;
    }

    // What the unit's thread and the data layer's tell, kept beyond every part that tells it.
    std::mutex m_setsLock;
    std::vector<Set> m_sets;
    std::map<DWORD, int> m_items;
    DWORD m_lineTest = 0;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
    setup_step_test_support::RecordingHost host;
};

TEST_F(Au4MuxStepSimulatorTest, ActivateTcmIsOfferedAndItsClickReachesTheUnitOnce) {
    struct Case {
        const char* what;
        int step;
        WORD structId;
        DWORD lineTest; // the high-order path test of the rate
    };
    const Case cases[] = {
        {"STM-1", 329, 94, 100},
        {"STM-4", 330, 96, 118},
        {"STM-16", 334, 98, 136},
        {"STM-64", 354, 119, 154},
    };
    for (const Case& c : cases) {
        const std::size_t before = Sets().size();
        ASSERT_TRUE(TestOnTheLine(c.lineTest)) << c.what;
        setup::CzvtAu4MuxStep& step = OpenLive(c.step);
        CTvkBttn& tcm = step.Control<CTvkBttn>(kActivateTcm);
        EXPECT_TRUE(tcm.IsEnabledLook()) << c.what;
        EXPECT_EQ(tcm.GetValue(), 0) << c.what;
        EXPECT_EQ(Sets().size(), before) << c.what << ": opening the step changes nothing";

        const int itemsBefore = Items(c.structId);
        ASSERT_TRUE(sui::test::ClickOnScreen(step, kActivateTcm)) << c.what;
        const std::vector<Set> sets = Sets();
        ASSERT_EQ(sets.size(), before + 1) << c.what;
        EXPECT_EQ(sets.back().structId, c.structId) << c.what;
        EXPECT_EQ(sets.back().code, 128u) << c.what;
        EXPECT_EQ(UnitTcmActive(c.structId), 1) << c.what;
        EXPECT_EQ(tcm.GetValue(), 1) << c.what;
        // The unit pushes the record back; the step takes it without another set.
        EXPECT_TRUE(sui::test::Eventually([&] { return Items(c.structId) > itemsBefore; }))
            << c.what;
        EXPECT_EQ(Sets().size(), before + 1) << c.what;
        host.owned.reset();
    }
}

} // namespace au4_mux_step_simulator_test
