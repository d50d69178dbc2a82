// The tandem connection monitoring panels against the target simulator over UDP on loopback:
// what the target receives from the generator's alarm, "Update" and "Default", from the
// analyser's "Reset" and "Hist R", and a pushed result record drawn.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CSonetOpcode.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetTCMDlg.h"
#include "src/panels/sonet/SonetTcmTransmitResource.h"
#include "src/panels/sonet/TCMAnalyserDlg.h"
#include "src/panels/sonet/TcmAnalyserResource.h"
#include "tests/panels/sonet/SonetTcmTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace sonet_tcm_link_test {

using sonet_tcm_test_support::Inject;
using sonet_tcm_test_support::Stats;
using sonet_tcm_test_support::Word;
using sui::test::Eventually;

// Runs the panels on the real data layer and a UDP link to a simulated target, and checks the
// effect of each click in the target's SONET model. SetUp opens the link, starts a test and writes
// a generator record that offers everything into the model, so that panels built afterwards have
// live controls. Commands and pushes arrive asynchronously, so the tests poll with Eventually
// before they read a record or click again.
constexpr DWORD kSonetOpcode = 14;

class SonetTcmLinkTest : public test_support::SimulatorLinkTest {
protected:
    // The order matters: link, started test, ownership, then the offer. The fatal assertions stop
    // the set-up at the first step that fails, so that no test runs on half a connection.
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 on OC-3, started; the generator offers everything.
        ASSERT_TRUE(StartTest(8));
        // Starting the test returns before the ownership table has caught up, so entry 8 is polled
        // until it reads 0, the index of test 1.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0;
        }));
        Inject offer = sonet_tcm_test_support::FullOffer();
        // FullOffer leaves the size word at zero; a record put straight into the model needs its
        // full length, 139 bytes, there.
        sonet_tcm_test_support::SetWord(offer.data(), 0, 139);
        target.WithModel<sim::SonetModel>(kSonetOpcode,
                                          [&](sim::SonetModel& model) { model.Write(214, offer); });
    }

    void TearDown() override {
        // Polling ends before the link closes, so that no poll runs into a closed connection.
        uds.StopPolling();
        CloseLink();
    }

    // Number and parameter of the latest command the model took. Earlier ones are overwritten, so
    // a test has to wait for one command before it causes the next.
    std::pair<int, DWORD> LastCommand() {
        std::pair<int, DWORD> last;
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            last = {model.lastCommand, model.lastParameter};
        });
        return last;
    }
    // T has to be the layout of the record named by structId: Inject for 214,
    // SONET_OVERHEAD_STRUCT for 5. The copy is made inside the model callback, so the caller holds
    // no reference into the model.
    template <typename T> T TargetRecord(WORD structId) {
        T record{};
        target.WithModel<sim::SonetModel>(
            kSonetOpcode, [&](sim::SonetModel& model) { record = model.Read<T>(structId); });
        return record;
    }

    // The panels keep company with this parent by address; as a fixture member it outlives the
    // panels local to each test.
    sonet_cmd_test_support::SubPage host;
};

TEST_F(SonetTcmLinkTest, AnAlarmArrivesAsTheGeneratorRecordWithCode6) {
    CZVTSonetTCMDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(panel.GetDlgItem(sonet_tcm_tx::IDC_TC_LTC)->IsWindowEnabled());
    ASSERT_TRUE(ui::test::Click(panel, sonet_tcm_tx::IDC_TC_LTC));
    // The record is read only after the command has been seen, since before that the model may
    // still hold the offer written by SetUp.
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == CSonetOpcode::kSetTcmInject; }));
    const Inject sent = TargetRecord<Inject>(214);
    // Word 6 is the change code, byte 12 the alarm number (4 is TC-LTC) and byte 13 its on state.
    EXPECT_EQ(Word(sent.data(), 6), 6u);
    EXPECT_EQ(sent[11], 0);
    EXPECT_EQ(sent[12], 4);
    EXPECT_EQ(sent[13], 1);
    // The set succeeded: the other three are off limits while TC-LTC is on.
    EXPECT_FALSE(panel.GetDlgItem(sonet_tcm_tx::IDC_TC_RDI)->IsWindowEnabled());
}

// A refused alarm set: the data layer keeps its previous record, and the button shows it. The
// target makes no change it refuses and pushes nothing, so no push can race the page's read.
TEST_F(SonetTcmLinkTest, ARefusedAlarmSetRestoresTheButtonFromTheRecord) {
    CZVTSonetTCMDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    // The refusal is switched on after the panel is shown, so that it meets the click and not the
    // panel's start.
    target.WithModel<sim::SonetModel>(kSonetOpcode,
                                      [](sim::SonetModel& model) { model.replyStatus = 8; });
    ASSERT_TRUE(ui::test::Click(panel, sonet_tcm_tx::IDC_ODI));
    // Checked without polling: the click returns with the outcome of the set already known and the
    // button restored. Had the page kept its own change, ODI would still read 1 and TC-RDI would
    // be disabled.
    EXPECT_EQ(panel.Control<CTvkBttn>(sonet_tcm_tx::IDC_ODI).GetValue(), 0);
    EXPECT_TRUE(panel.GetDlgItem(sonet_tcm_tx::IDC_TC_RDI)->IsWindowEnabled());
    EXPECT_EQ(panel.GeneratorCopy()[13], 0);
}

TEST_F(SonetTcmLinkTest, UpdateSendsTheApIdWithCode0x4000AndDefaultCommand46) {
    CZVTSonetTCMDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(panel.GetDlgItem(sonet_tcm_tx::IDC_UPDATE)->IsWindowEnabled());
    panel.SetDlgItemText(sonet_tcm_tx::IDC_APID, "NODE-A");
    ASSERT_TRUE(ui::test::Click(panel, sonet_tcm_tx::IDC_UPDATE));
    // Command 4 brings the transmit overhead record, struct 5. Its change word tells the target
    // which part of that large record to apply.
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 4; }));
    const SONET_OVERHEAD_STRUCT tx = TargetRecord<SONET_OVERHEAD_STRUCT>(5);
    EXPECT_EQ(tx.changeWord, 0x4000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tx.bytes310)), "NODE-A");
    ASSERT_TRUE(ui::test::Click(panel, sonet_tcm_tx::IDC_DEFAULT));
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 46; }));
    // "Default" sends no record; the parameter 27 goes with command 46.
    EXPECT_EQ(LastCommand().second, 27u);
}

TEST_F(SonetTcmLinkTest, APushedResultRecordIsDrawnAndTheResetsReachTheTarget) {
    CzvtTCMAnalyserDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        Stats stats{};
        sonet_tcm_test_support::SetWord(stats.data(), 0, 175);
        // Error entry 3 starts at 55 + 60 = 115, so its count of 4242 lies at byte 121, the offset
        // polled below.
        BYTE* rei = sonet_tcm_test_support::ErrorEntry(stats, 3);
        rei[18] = 0x1F;
        rei[19] = 0x1F;
        sonet_tcm_test_support::SetWord(rei, 6, 4242);
        model.Write(213, stats);
        return std::vector<sim::ModelOut>{model.Event(CSonetOpcode::kEventTcmStats, 213)};
    }));
    // The push reaches the data layer in its own time. Waiting for 4242 in the cached record makes
    // sure that the panel, which draws from there, does not read the older one.
    ASSERT_TRUE(Eventually([&] {
        Stats cached{};
        uds.GetSonetSdhTCMStats(0, reinterpret_cast<SONET_SDH_TCM_STATS&>(cached), 0);
        return Word(cached.data(), 55 + 20 * 3 + 6) == 4242;
    }));
    // The item is handed to the panel directly, so the drawing does not depend on when a
    // notification would be delivered.
    panel.OnTargetEvent(213, nullptr);
    EXPECT_EQ(panel.Control<CTvkStatic>(tcm_rx::ErrorRow(3) + tcm_rx::kRowCount).GetCaption(),
              "4242");
    // The resets go out whatever the activation (they are disabled and greyed, not refused,
    // without it): brought to life here as the activation would.
    for (const int id : {tcm_rx::IDC_RESET, tcm_rx::IDC_HISTORY_RESET}) {
        // Window state and the button's own enabled state are separate, and both are set before
        // the click.
        panel.GetDlgItem(id)->EnableWindow(TRUE);
        panel.Control<CTvkBttn>(id).Enable(true);
    }
    ASSERT_TRUE(ui::test::Click(panel, tcm_rx::IDC_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 11; }));
    ASSERT_TRUE(ui::test::Click(panel, tcm_rx::IDC_HISTORY_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 12; }));
}

} // namespace sonet_tcm_link_test
