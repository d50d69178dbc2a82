// Pictures of every built setup step, in both modes and both languages, for a look (only with
// SUI_SHOTS set).

#include "tests/setup/SetupStepTestSupport.h"

#include "src/setup/ChoiceStep.h"
#include "src/setup/ElectricalSteps.h"
#include "src/setup/OpticalSteps.h"

#include <QCoreApplication>

#include <cstring>

namespace setup_step_shots_test {

// Shoot builds one step and saves its picture. Each test sets g_nLanguage before shooting, because
// a step takes its captions from the language when it is shown. Stand-alone steps (mode 0) work on
// the records in uds and wizard steps (mode 1) on the blocks staged in host, which is why
// InterfaceSteps fills both.
class SetupStepShotsTest : public setup_step_test_support::SetupStepFixture {
protected:
    void SetUp() override {
        SetupStepFixture::SetUp();
        // The base SetUp has to run before this skip: TearDown runs for a skipped test too and
        // undoes that setup. Only the test body is left out.
        if (ui::test::ShotsDir().empty()) {
            GTEST_SKIP() << "SUI_SHOTS not set";
        }
    }
    // Works from a bare dialog id, where Open needs the step's class, and can also pass a title. A
    // failed assertion leaves only this helper, so the test goes on to its next shot.
    void Shoot(const std::string& name, int id, int mode, std::vector<int> values,
               const std::string& title = "") {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        args.mode = mode;
        args.values = std::move(values);
        args.title = title;
        // The new step is built while the previous one still exists; the assignment then deletes
        // the old one.
        host.owned = setup::MakeSetupStep(id, args);
        ASSERT_NE(host.owned, nullptr);
        host.owned->ShowWindow(SW_SHOW);
        // Lets queued layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        ui::test::SaveShot(host.owned->Widget(), "setup-step-" + name);
    }
};

TEST_F(SetupStepShotsTest, InterfaceSteps) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        const std::string l = language == 0 ? "en" : "fr";
        // Both lasers fitted.
        std::array<BYTE, 20> optical{};
        uds::Args get;
        // Starting from the record already held leaves its other bytes as they are; only byte 19
        // changes.
        get.record = optical.data();
        uds.RunAccessor(uds::Accessor::GetOC3ConnectorConfig, get);
        optical[19] = 3;
        uds::Args set;
        set.source = optical.data();
        uds.RunAccessor(uds::Accessor::SetOC3ConnectorConfig, set);
        uds.RunAccessor(uds::Accessor::SetSTM1ConnectorConfig, set);
        // The OC-3 step (value 28) stages block 3 as variant 0 and the STM-1 step (value 89) as
        // variant 5, so the two wizard shots need one each.
        host.blocks.SetWizardConfigBlock(3, optical.data(), optical.size(), 0);
        host.blocks.SetWizardConfigBlock(3, optical.data(), optical.size(), 5);
        Shoot("ocn-oc3-standalone-" + l, 112, 0, {28});
        Shoot("ocn-oc3-wizard-" + l, 112, 1, {28});
        Shoot("ocn-oc192-standalone-" + l, 112, 0, {31});
        host.down[3] = true;
        Shoot("stm-stm1-standalone-" + l, 326, 0, {89});
        // Put back at once, so that the wizard shot and the next language's pass start with slot 3
        // up again.
        host.down[3] = false;
        Shoot("stm-stm1-wizard-" + l, 326, 1, {89});
        Shoot("ec1-sts1-wizard-" + l, 110, 1, {2});
        Shoot("ec1-stm0e-standalone-" + l, 110, 0, {3});
        Shoot("ec1-ds3-reference-" + l, 110, 0, {0});
        std::array<BYTE, 36> stm1e{};
        const DWORD all = 0xF;
        // Fills six 4-byte words; the last starts at 32 and ends exactly at the end of the 36-byte
        // record.
        for (int at : {12, 16, 20, 24, 28, 32}) {
            std::memcpy(stm1e.data() + at, &all, 4);
        }
        uds::Args e;
        e.source = stm1e.data();
        uds.RunAccessor(uds::Accessor::SetSTM1eConnectorConfig, e);
        Shoot("stm1e-standalone-" + l, 409, 0, {});
        // In the wizard this step works on staged block 2, variant 4, so the live record set above
        // is not enough.
        host.blocks.SetWizardConfigBlock(2, stm1e.data(), stm1e.size(), 4);
        Shoot("stm1e-wizard-" + l, 409, 1, {});
    }
}

TEST_F(SetupStepShotsTest, ChoiceSteps) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        const std::string l = language == 0 ? "en" : "fr";
        // The first value is the kind of choice and matches the number in the shot's name. The
        // titles are passed in the same English wording for both languages.
        Shoot("choice-4-rate-" + l, 265, 1, {4, 3, 0, 1, 0}, "STM-N/OC-N Rate Selection");
        Shoot("choice-12-ethernet-" + l, 265, 1, {12, 0, 0, 0, 0},
              "Ethernet Analyzer Configuration");
        Shoot("choice-14-ds3-" + l, 265, 1, {14, 3, 0, 1, 1}, "Analyzer/MUX Selection");
        Shoot("choice-17-sdh-" + l, 265, 1, {17, 2, 4, 1, 1}, "Analyzer/MUX Selection");
    }
}

TEST_F(SetupStepShotsTest, MultiplexSteps) {
    std::array<BYTE, 20> connector{};
    connector[7] = 1;
    // Staged once, ahead of the loop: the blocks belong to host and outlast each step, so both
    // languages picture the same data.
    host.blocks.SetWizardConfigBlock(3, connector.data(), connector.size(), 1);
    host.blocks.SetWizardConfigBlock(3, connector.data(), connector.size(), 0);
    std::vector<BYTE> oc12(19);
    oc12[9] = 0x25;
    oc12[15] = 1;
    host.blocks.SetWizardConfigBlock(7, oc12.data(), oc12.size(), 1);
    for (int language : {0, 1}) {
        g_nLanguage = language;
        const std::string l = language == 0 ? "en" : "fr";
        Shoot("oc3-mux-wizard-" + l, 114, 1, {});
        Shoot("oc12-mux-wizard-" + l, 244, 1, {});
        Shoot("oc12-mux-standalone-" + l, 244, 0, {});
        Shoot("oc48-mux-standalone-" + l, 245, 0, {});
        Shoot("oc192-mux-wizard-" + l, 352, 1, {});
        // Dialog 405 serves both multiplexes: a first value of 1 gives VC-12, 0 gives VT1.5.
        Shoot("vc12-mux-wizard-" + l, 405, 1, {1, 17});
        Shoot("vt15-mux-standalone-" + l, 405, 0, {0, 17});
        Shoot("stm16-au3-wizard-" + l, 333, 1, {});
        Shoot("stm1-au3-standalone-" + l, 331, 0, {});
        Shoot("m13-ds1-standalone-" + l, 121, 0, {0, 14});
        Shoot("m13-e1-wizard-" + l, 121, 1, {2, 14});
        Shoot("stm16-au4-wizard-" + l, 334, 1, {});
        Shoot("stm1-au4-standalone-" + l, 329, 0, {});
    }
}

} // namespace setup_step_shots_test
