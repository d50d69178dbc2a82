// The whole opening of a connection over UDP on loopback against the target simulator, through
// the flat request functions, and its variants: refused power, encryption and interface version
// mismatches, the flag table, and the shutdown.

#include "platform/base/Clock.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/link/COpcodeManager.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/PayloadCipher.h"
#include "src/link/RkConnection.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/OpeningDriver.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace opening_test {

using sui::test::Eventually;

// A request as the target saw it: opcode and, for the families with a kind, its kind.
using Step = std::pair<DWORD, int>;

class OpeningTest : public sui::test::TempHomeTest {
public:
    template <typename M> void Model(DWORD opcode, std::function<void(M&)> change) {
        target.WithModel<M>(opcode, change);
    }

protected:
    // Time runs five times faster: a request left unanswered ends in under a second, and an
    // answer on a loaded machine still has the better part of a second to come.
    OpeningTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        MakeConnection();
    }

    void MakeConnection() {
        // a unit behind a shell: power first
        connection = sui::test::LoopbackConnection(simulator.Port(), true);
        driver = std::make_unique<sui::test::OpeningDriver>(*connection);
    }

    void TearDown() override {
        driver.reset();
        connection.reset();
        ShutdownOpcodeManager();
        SetPayloadEncryptionAPI(0);
        SetPayloadCipherKeyAPI(0, 0, 0, 0);
        target.SetKey(std::nullopt);
    }

    // The opcode requests the target received, with the kind of the families that have one.
    std::vector<Step> Steps() {
        std::vector<Step> steps;
        for (const sim::OpcodeMessage& m : target.Received()) {
            const bool kinded = m.header.opc_n == 31 || m.header.opc_n == 39;
            steps.emplace_back(m.header.opc_n, kinded && m.payload.size() > 5 ? m.payload[5] : -1);
        }
        return steps;
    }

    // The requests of a full opening, in order; the measurement reads only where their families
    // are held by this program.
    static std::vector<Step> FullOpening(bool versionMatched) {
        COpcodeManager& manager = COpcodeManager::Instance();
        std::vector<Step> steps = {{39, 5}, {31, 1}};
        if (versionMatched && manager.GetOpcode(65) != nullptr) {
            steps.emplace_back(65, -1);
        }
        const std::vector<Step> reads = {{31, 40}, {31, 0}, {31, 2}, {52, -1}, {53, -1}, {54, -1}};
        steps.insert(steps.end(), reads.begin(), reads.end());
        if (manager.GetOpcode(67) != nullptr) {
            steps.emplace_back(67, -1);
            steps.emplace_back(67, -1);
        }
        return steps;
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<sui::test::OpeningDriver> driver;
};

TEST_F(OpeningTest, RunsInOrderAndAnswersOne) {
    const auto result = driver->Open();
    EXPECT_EQ(result->status, 1);
    EXPECT_EQ(result->validation, 1);
    EXPECT_EQ(result->hostVersion, 9);
    EXPECT_EQ(result->targetVersion, 9);
    EXPECT_EQ(Steps(), FullOpening(true));
    ASSERT_FALSE(unit.Commands().empty());
    EXPECT_EQ(unit.Commands()[1], 19) << "the power request follows the unit open";

    // What was read is in host order.
    EXPECT_EQ(result->boardCount, 1);
    EXPECT_STREQ(result->boards.record.boardName, "MAIN_CTRL");
    EXPECT_EQ(result->boards.record.softwareVersion[4], 'b');
    EXPECT_EQ(result->fpgaCount, 1);
    EXPECT_EQ(result->fpgas.record.fpgaVersion, 123);
    EXPECT_EQ(result->clock.time, 1700000000u);
    EXPECT_EQ(static_cast<short>(result->clock.zoneOffset), -300);
    EXPECT_EQ(result->clock.fields, 7);
    EXPECT_EQ(result->sdsStatus.size, 8u);
    EXPECT_EQ(result->scanStatus.version, 4);
    // The clock read carries the field word 7 alone.
    Model<sim::RtsModel>(52, [](sim::RtsModel& m) {
        ASSERT_EQ(m.fieldWordsSeen.size(), 1u);
        EXPECT_EQ(m.fieldWordsSeen[0], 7);
    });
    Model<sim::NetManageInfoModel>(39, [](sim::NetManageInfoModel& m) {
        EXPECT_EQ(m.lastValidationText, "SUI link validation");
        EXPECT_EQ(m.lastValidationByte4, 1);
    });

    // The opening ends with the object model listing the target's objects.
    ASSERT_NE(driver->Manager(), nullptr);
    EXPECT_TRUE(Eventually([&] { return driver->Manager()->GetState() != kManagerListing; }));
    EXPECT_EQ(driver->Manager()->GetState(), kManagerSynchronized);
}

TEST_F(OpeningTest, VariantsOfTheChecks) {
    struct Case {
        const char* what;
        std::function<void(OpeningTest&)> arrange;
        BYTE status;
        BYTE validation;
        BYTE versionStatus; // 0: the version was not read
        WORD targetVersion;
    };
    const Case cases[] = {
        {"key mismatch",
         [](OpeningTest& t) {
             t.Model<sim::NetManageInfoModel>(39, [](auto& m) { m.validationStatus = 10; });
         },
         10, 10, 0, 0},
        {"mode mismatch",
         [](OpeningTest& t) {
             t.Model<sim::NetManageInfoModel>(39, [](auto& m) { m.validationStatus = 11; });
         },
         11, 11, 0, 0},
        {"no answer to the check",
         [](OpeningTest& t) {
             t.Model<sim::NetManageInfoModel>(39, [](auto& m) { m.faults.answer = false; });
         },
         2, 2, 0, 0},
        {"newer target interface",
         [](OpeningTest& t) {
             t.Model<sim::TargetInfoModel>(31, [](auto& m) { m.interfaceVersion = 10; });
         },
         8, 1, 8, 10},
        {"interface answer of the oldest form",
         [](OpeningTest& t) {
             t.Model<sim::TargetInfoModel>(31, [](auto& m) { m.oldestInterfaceForm = true; });
         },
         9, 1, 9, 0},
        {"check answered 9 reads the version",
         [](OpeningTest& t) {
             t.Model<sim::NetManageInfoModel>(39, [](auto& m) { m.validationStatus = 9; });
         },
         1, 9, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        target.WithModel<sim::TargetInfoModel>(31, [](auto& m) { m = sim::TargetInfoModel(); });
        target.WithModel<sim::NetManageInfoModel>(39,
                                                  [](auto& m) { m = sim::NetManageInfoModel(); });
        const DWORD before = target.Requests();
        MakeConnection();
        c.arrange(*this);
        const auto result = driver->Open();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->validation, c.validation);
        EXPECT_EQ(result->versionStatus, c.versionStatus);
        if (c.versionStatus != 0) {
            EXPECT_EQ(result->hostVersion, 9);
            EXPECT_EQ(result->targetVersion, c.targetVersion);
        }
        // The reads after the checks run whatever the checks answered.
        std::vector<Step> steps = Steps();
        steps.erase(steps.begin(), steps.begin() + before);
        std::vector<Step> expected = FullOpening(c.versionStatus == 1);
        if (c.versionStatus == 0) {
            expected.erase(expected.begin() + 1);
        }
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(result->readStatuses.front(), 1) << "the flag table";
    }
}

TEST_F(OpeningTest, EncryptionCheckOverTheCipher) {
    struct Case {
        const char* what;
        bool hostEnciphers;
        std::optional<cipher::Key> targetKey;
        BYTE status;
    };
    const Case cases[] = {
        {"same key", true, cipher::Key{1, 2, 3, 4}, 1},
        {"other key", true, cipher::Key{4, 3, 2, 1}, 10},
        {"target without a key", true, std::nullopt, 11},
        {"host without a key", false, cipher::Key{1, 2, 3, 4}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetPayloadCipherKeyAPI(1, 2, 3, 4);
        SetPayloadEncryptionAPI(c.hostEnciphers ? 1 : 0);
        target.SetKey(c.targetKey);
        MakeConnection();
        const auto result = driver->Open();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->validation, c.status);
        EXPECT_EQ(result->readStatuses.size(), 8u) << "the reads run whatever the check answered";
    }
}

TEST_F(OpeningTest, FlagTableIdsWithFlagOneAreReported) {
    Model<sim::TargetInfoModel>(31, [](auto& m) {
        m.flags[3] = 1;
        m.flags[139] = 1;
        m.flags[222] = 1;
        m.flags[50] = 2;
    });
    const auto result = driver->Open();
    EXPECT_EQ(result->status, 1);
    EXPECT_EQ(result->polledIds, (std::vector<WORD>{3, 139, 179, 222}));
}

// The simulated unit pushes no PM_DATA: its flag table asks for it to be polled, so the program
// polls the PM selections of its panels as the tests that set the flag by hand do.
TEST_F(OpeningTest, TheSimulatedUnitAsksForPmDataToBePolled) {
    const auto result = driver->Open();
    EXPECT_EQ(result->status, 1);
    EXPECT_EQ(result->polledIds, (std::vector<WORD>{179}));
}

TEST_F(OpeningTest, RefusedPowerAnswersFifteenAndOpensNoSession) {
    sim::UnitTarget::Settings settings = unit.Get();
    settings.grant = 0;
    unit.Set(settings);
    const auto result = driver->Open();
    EXPECT_EQ(result->status, 15);
    EXPECT_FALSE(result->sessionOpened);
    EXPECT_EQ(target.Requests(), 0u);
    EXPECT_EQ(simulator.Count(sim::FrameKind::Connect), 0u);
}

TEST_F(OpeningTest, ShutdownSendsItsThreeMessages) {
    ASSERT_EQ(driver->Open()->status, 1);
    EXPECT_EQ(driver->Shutdown(1), 1);
    Model<sim::SystemManagerModel>(55,
                                   [](auto& m) { EXPECT_EQ(m.commands, (std::vector<DWORD>{0})); });
    EXPECT_TRUE(Eventually([&] { return simulator.Count(sim::FrameKind::Disconnect) == 1; }));
    EXPECT_TRUE(Eventually([&] {
        const std::vector<BYTE> commands = unit.Commands();
        return !commands.empty() && commands.back() == 2;
    }));
}

TEST_F(OpeningTest, ShutdownOfAnotherModuleTypeSendsNoShutdownCommand) {
    ASSERT_EQ(driver->Open()->status, 1);
    EXPECT_EQ(driver->Shutdown(3), 0);
    Model<sim::SystemManagerModel>(55, [](auto& m) { EXPECT_TRUE(m.commands.empty()); });
    EXPECT_TRUE(Eventually([&] { return simulator.Count(sim::FrameKind::Disconnect) == 1; }));
}

} // namespace opening_test
