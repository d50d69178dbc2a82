#pragma once
// The link fixture of the analyzer, injection and pattern panel tests: a data layer connected to
// the target simulator over UDP on loopback, with Test 1 of a chosen type started.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace sonet_result_link_support {

inline constexpr DWORD kSonetOpcode = 14;

class ResultPanelLinkFixture : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 of the chosen type, started.
        ASSERT_TRUE(StartTest(TestType()));
        ASSERT_TRUE(sui::test::Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0;
        }));
    }

    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }

    virtual DWORD TestType() const { return 8; }

    int LastCommand() {
        int last = -1;
        target.WithModel<sim::SonetModel>(
            kSonetOpcode, [&](sim::SonetModel& model) { last = model.lastCommand; });
        return last;
    }

    sonet_cmd_test_support::SubPage host;
};

} // namespace sonet_result_link_support
