// The transport overhead pages against the target simulator over UDP on loopback: what "Update
// Tx" puts on the wire, and a receive record the target pushes.

#include "src/panels/sonet/SonetReceiveDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include "platform/base/Clock.h"
#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "tests/panels/sonet/TransportOverheadTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <cstring>
#include <memory>

namespace transport_overhead_sim_test {

using namespace panels::toh;
using toh_test_support::Record;
using Rx = CzvtSonetReceiveDlg;
using Tx = CzvtSonetTransmitDlg;

constexpr DWORD kSonetOpcode = 14;

// Runs the pages on a real link to the simulated target, so a click is checked by what the
// target's model kept and a pushed record by what the page shows. SetUp opens the link and starts
// an SDH test before making the sub-page, since the pages read the test in force. Place puts a
// page in the upper half, and TargetRecord copies a record out of the model.
class TransportOverheadSimTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterSonetPanels();
        // The families are registered before the receive thread runs.
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // Test 1: STM-1 (SDH), started; the target keeps it as the case in force.
        ASSERT_TRUE(StartTest(92));
        // Entry 8 must read 0 before a page is made. A failure here skips the test body, but
        // TearDown still runs, with `sub` possibly null.
        uds::ResourceOwnership table{};
        uds.GetResourceOwnership(table);
        ASSERT_EQ(table[8], 0);
        telecomPage.ShowWindow(SW_SHOW);
        sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
        sub->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The sub-page holds a pointer to `uds`, so it goes first, while the link is still open.
        sub.reset();
        uds.UnsubscribeClient(app.m_dwClientId, 223);
        CloseLink();
    }
    // Casting to a reference throws std::bad_cast if the sub-page made another class, so a wrong
    // panel id ends the test here.
    template <class Page> Page& Place(int panelId) {
        sub->CreateHalfPage(panelId, 1);
        auto& page = dynamic_cast<Page&>(*sub->UpperPanel());
        page.ShowWindow(SW_SHOW);
        return page;
    }
    // Copies at most the size of Record: a shorter kept record leaves zeros at the end, a longer
    // one is cut.
    Record TargetRecord(WORD structId) {
        Record record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            const std::vector<BYTE>& kept = model.Record(structId);
            std::memcpy(record.data(), kept.data(), std::min(kept.size(), record.size()));
        });
        return record;
    }

    toh_test_support::FakeTelecomPage telecomPage;
    // Declared after telecomPage, which it refers to, so it is also destroyed before it.
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

TEST_F(TransportOverheadSimTest, UpdateTxArrivesAsTheTransmitRecordWithCodeFour) {
    Tx& page = Place<Tx>(Tx::kPageId);
    ASSERT_EQ(page.TimeslotCount(), 3);
    page.SetDlgItemText(EditId(E1), "AB");
    page.SetDlgItemText(EditId(D1), "CD");
    page.SetDlgItemText(EditId(E2), "7E");
    ASSERT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    // -1 is no command the test expects, so the check fails if the model is never asked.
    int command = -1;
    target.WithModel<sim::SonetModel>(kSonetOpcode,
                                      [&](sim::SonetModel& model) { command = model.lastCommand; });
    EXPECT_EQ(command, 4);
    // Record 5 is the transmit record and 6 the receive one; in both, byte 8 holds E1.
    const Record sent = TargetRecord(5);
    EXPECT_EQ(toh_test_support::Word32(sent, kChangeCode), 4U);
    EXPECT_EQ(sent[8], 0xAB);
    EXPECT_EQ(sent[10], 0xCD);
    EXPECT_EQ(sent[30], 0x7E);
    EXPECT_EQ(toh_test_support::Word16(sent, kTxTimeslot), 0);
}

TEST_F(TransportOverheadSimTest, APushedRecordWithTheValidityBitOnlyOfferedShowsMarks) {
    Rx& page = Place<Rx>(Rx::kPageId);
    target.WithModel<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        std::vector<BYTE>& record = model.Record(6);
        // 0x104 offers bits 0x004 and 0x100, while the enable mask has 0x100 alone. Bit 0x004 is
        // therefore offered but not enabled, and E1 must show "!!" instead of its byte 55.
        const DWORD capability = 0x104;
        const DWORD enable = 0x100;
        std::memcpy(record.data() + kCapabilityMask, &capability, 4);
        std::memcpy(record.data() + kEnableMask, &enable, 4);
        record[8] = 0x55;
    });
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        return std::vector<sim::ModelOut>{model.Event(7, 6)};
    }));
    // The record arrives on the receive thread, so the test polls the cache for the new mask;
    // handing the event to the page earlier could draw the old record.
    ASSERT_TRUE(sui::test::Eventually([&] {
        Record cached{};
        uds.ReadCache(6, 0, cached.data(), static_cast<DWORD>(cached.size()));
        return toh_test_support::Word32(cached, kCapabilityMask) == 0x104;
    }));
    page.OnTargetEvent(6, nullptr); // as the main window's mailbox hands it on
    EXPECT_EQ(page.GetDlgItemText(EditId(E1)), "!!");
    EXPECT_EQ(page.GetDlgItemText(EditId(A1)), "!!");
    EXPECT_EQ(page.GetDlgItemText(Rx::IDC_TRACE), "Invalid due to error(s)");
}

} // namespace transport_overhead_sim_test
