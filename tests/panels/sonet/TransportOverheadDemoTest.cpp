// The transport overhead pages in the program's demo mode: the main window offline on its own
// data layer, the telecom page laying out the test's panels, data items through the mailbox.

#include "src/panels/sonet/SonetReceiveDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace transport_overhead_demo_test {

// Drives the whole program offline: a test starts the main window through Run, stores records in
// its data layer, advances the clock with Tick so that the data items reach the pages, then reads
// the controls. The test case is stored before the telecom page is shown, because its type decides
// the wording of the titles. RecordingKeyboard takes the place of the on-screen keyboard, and
// OverheadSubPage finds where the layout put the two pages. Finish ends each run from inside the
// callback.
class TransportOverheadDemoTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterSonetPanels();
        realDataLayer = true;
    }
    // Runs the clock by `ms` in steps the main window's timers see.
    void Tick(std::uint64_t ms) {
        // Tick(1000) makes 20 rounds; a span that is no multiple of 50 is rounded up, so Tick(70)
        // would advance 100 ms. Pumping after each step lets a due timer be handled before the
        // clock moves again.
        for (std::uint64_t done = 0; done < ms; done += 50) {
            clock->Advance(50);
            ui::test::PumpEvents(5);
        }
    }
    // Fills the raw 98-byte record: its own size at 0, the first test's type at 4 and its started
    // flag at 16, with the second test left zero. A failed ASSERT in here returns from this helper
    // only, so the caller carries on.
    void SetTestCase(CUpdateDataStruct& uds, DWORD type) {
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        record[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
};

// The keyboard service as the pages see it: what was made where, what was taken away.
class RecordingKeyboard : public ui::KeyboardBackend {
public:
    struct Created {
        int kind;
        int x;
        int y;
        bool operator==(const Created&) const = default;
    };
    // Keeps the kind and position and drops the last three arguments, so the tests pin where a
    // keyboard opens and nothing else about it.
    int Create(int kind, int x, int y, int, int, int) override {
        created.push_back({kind, x, y});
        displayed = kind;
        return 1;
    }
    // Clears `displayed` whichever kind is passed, so a later 0 proves that a keyboard was taken
    // away after the last Create.
    int Destroy(int kind) override {
        destroyed.push_back(kind);
        displayed = 0;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }

    int displayed = 0;
    std::vector<Created> created;
    std::vector<int> destroyed;
};

// The sub-page of the telecom page that the test's layout gives the transport overhead pages.
int OverheadSubPage(CTelecomMainDlg& telecom) {
    for (int page = 1; page <= 6; ++page) {
        CTelecomPageOneDlg* sub = telecom.SubPage(page);
        if (sub != nullptr && sub->UpperId() == CzvtSonetTransmitDlg::kPageId &&
            sub->LowerId() == CzvtSonetReceiveDlg::kPageId) {
            return page;
        }
    }
    return 0;
}

TEST_F(TransportOverheadDemoTest, ThePagesDrawTheHostDefaultsAndFollowTheirItems) {
    struct Case {
        DWORD type;
        const char* txTitle;
        const char* rxTitle;
    };
    for (const Case& c : {Case{8, "TOH TX", "TOH RX"}, Case{92, "SOH TX", "SOH RX"}}) {
        SCOPED_TRACE(c.txTitle);
        // An ASSERT that fails in this callback leaves the callback alone; the code after Run
        // still executes.
        Run("", [&](CTravik200Dlg& window) {
            CUpdateDataStruct& uds = *window.DataLayer();
            SetTestCase(uds, c.type);
            Tick(1000);
            window.ShowPage(3);
            CTelecomMainDlg* telecom = window.TelecomPage();
            ASSERT_NE(telecom, nullptr);
            const int subPage = OverheadSubPage(*telecom);
            ASSERT_NE(subPage, 0);
            telecom->ShowSubPage(subPage);
            Tick(1000);
            CTelecomPageOneDlg* sub = telecom->SubPage(subPage);
            ASSERT_NE(sub, nullptr);
            // The cast gives null for a panel of another class, so the checks below also prove
            // which class the layout created.
            auto* tx = dynamic_cast<CzvtSonetTransmitDlg*>(sub->UpperPanel());
            auto* rx = dynamic_cast<CzvtSonetReceiveDlg*>(sub->LowerPanel());
            ASSERT_NE(tx, nullptr);
            ASSERT_NE(rx, nullptr);
            ASSERT_TRUE(tx->IsShown());
            ASSERT_TRUE(rx->IsShown());
            using panels::toh::EditId;
            // The host defaults: zero bytes, no trace on offer.
            EXPECT_EQ(tx->Control<CTvkStatic>(CzvtSonetTransmitDlg::IDC_TITLE).GetCaption(),
                      c.txTitle);
            EXPECT_EQ(rx->Control<CTvkStatic>(CzvtSonetReceiveDlg::IDC_TITLE).GetCaption(),
                      c.rxTitle);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::A1)), "-----");
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E1)), "00");
            EXPECT_EQ(tx->GetDlgItemText(CzvtSonetTransmitDlg::IDC_TRACE), "n/a");
            EXPECT_EQ(rx->GetDlgItemText(EditId(panels::toh::E1)), "00");
            EXPECT_EQ(rx->GetDlgItemText(CzvtSonetReceiveDlg::IDC_TRACE), "n/a");

            // "Update Tx": item 5 comes back through the mailbox and is skipped once, so a
            // field the user changed after applying keeps its text.
            tx->SetDlgItemText(EditId(panels::toh::E1), "AB");
            ASSERT_TRUE(ui::test::Click(*tx, CzvtSonetTransmitDlg::IDC_UPDATE_TX));
            // Changed after the click but before the clock runs, while item 5 is still on its way;
            // a redraw on that item would put the cached 00 back.
            tx->SetDlgItemText(EditId(panels::toh::E2), "11");
            Tick(1000);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "11");
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E1)), "AB");
            // The next item 5 redraws from the cache.
            std::array<BYTE, panels::toh::kRecordSize> record{};
            auto& cached = reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record);
            uds.GetSonetTxOverheadConfig(cached);
            // The click parsed the text "AB" as hex into byte 8, the place of E1. The later "11"
            // in E2 was never applied, so the cache still holds 0 there.
            EXPECT_EQ(record[8], 0xAB);
            // Storing the unchanged record is enough to raise item 5 again. The one skip is used
            // up, so this time E2 falls back from "11" to the cached "00".
            ASSERT_EQ(uds.SetSonetTxOverheadConfig(cached), 1);
            Tick(1000);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "00");

            // The round-trip delay of the test locks both pages; turned off, they redraw.
            std::array<BYTE, 30> delay{};
            const DWORD size = 30;
            std::memcpy(delay.data(), &size, 4);
            // Byte 22 is the enable flag. The test number at 18 stays zero, which selects the
            // first test, the one SetTestCase started.
            delay[22] = 1;
            // A view onto `delay`, not a copy: clearing delay[22] further down changes what the
            // second set sends.
            auto& delayRecord = reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(delay);
            ASSERT_EQ(uds.SetRoundTripDelayConfig(delayRecord), 1);
            Tick(1000);
            EXPECT_FALSE(tx->IsPanelEnabled());
            EXPECT_FALSE(rx->IsPanelEnabled());
            EXPECT_FALSE(tx->GetDlgItem(CzvtSonetTransmitDlg::IDC_UPDATE_TX)->IsWindowEnabled());
            // Written while the page is locked, so that the "00" expected after unlocking shows a
            // real redraw and not just controls being enabled again.
            tx->SetDlgItemText(EditId(panels::toh::E2), "22");
            delay[22] = 0;
            ASSERT_EQ(uds.SetRoundTripDelayConfig(delayRecord), 1);
            Tick(1000);
            EXPECT_TRUE(tx->IsPanelEnabled());
            EXPECT_TRUE(rx->IsPanelEnabled());
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "00");
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(TransportOverheadDemoTest, TheByteFieldKeyboardOpensBesideTheMainWindow) {
    // The test keeps its own shared pointer, so it can read the recorded calls after handing the
    // object to the ui layer.
    auto keyboard = std::make_shared<RecordingKeyboard>();
    ui::SetKeyboardBackend(keyboard);
    // The demo on the instrument's own display, where the on-screen keyboard is in use.
    beforeRun = [](CTravik200App& application) {
        application.Connection()->m_remote = 0;
        ui::SetLocalKeyboardInUse(application.UseLocalKeyboard());
    };
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        SetTestCase(uds, 8);
        // The trace on offer, in the 64-byte format.
        std::array<BYTE, panels::toh::kRecordSize> record{};
        auto& cached = reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record);
        uds.GetSonetTxOverheadConfig(cached);
        // Bits 0x100 and 0x200 go into both the capability and the enable mask, so the trace is
        // offered and switched on; without them the trace field shows "n/a", as in the test above.
        const DWORD masks = 0x300;
        std::memcpy(record.data() + panels::toh::kCapabilityMask, &masks, 4);
        std::memcpy(record.data() + panels::toh::kEnableMask, &masks, 4);
        record[panels::toh::kJ0Format] = 2;
        ASSERT_EQ(uds.SetSonetTxOverheadConfig(cached), 1);
        Tick(1000);
        // Moved off the screen origin so that positions relative to the window differ from
        // absolute ones. With the window at (100, 40) the hex pad is expected at (450, 340) and
        // the text keyboard at (250, 340).
        window.MoveWindow(100, 40, window.Widget()->width(), window.Widget()->height());
        RECT rect{};
        window.GetWindowRect(&rect);
        window.ShowPage(3);
        CTelecomMainDlg* telecom = window.TelecomPage();
        ASSERT_NE(telecom, nullptr);
        const int subPage = OverheadSubPage(*telecom);
        ASSERT_NE(subPage, 0);
        telecom->ShowSubPage(subPage);
        Tick(1000);
        CTelecomPageOneDlg* sub = telecom->SubPage(subPage);
        auto* tx = dynamic_cast<CzvtSonetTransmitDlg*>(sub->UpperPanel());
        ASSERT_NE(tx, nullptr);
        using panels::toh::EditId;
        using Created = RecordingKeyboard::Created;
        // The recorded kinds are 2 for hex, 4 for text and 1 for binary; the two pads share a
        // position and the text keyboard opens 200 pixels further left.
        const Created hexPad{2, rect.left + 350, rect.top + 300};
        const Created text{4, rect.left + 150, rect.top + 300};
        const Created binaryPad{1, rect.left + 350, rect.top + 300};
        ASSERT_TRUE(ui::test::FocusControl(*tx, EditId(panels::toh::E1)));
        ASSERT_TRUE(ui::test::FocusControl(*tx, CzvtSonetTransmitDlg::IDC_TRACE));
        ASSERT_TRUE(ui::test::Click(*tx, CzvtSonetTransmitDlg::IDC_BINARY));
        ASSERT_TRUE(ui::test::FocusControl(*tx, EditId(panels::toh::E2)));
        // Comparing the whole list also proves that each focus change opened exactly one keyboard
        // and that the click on the binary switch opened none.
        EXPECT_EQ(keyboard->created, (std::vector<Created>{hexPad, text, binaryPad}));
        // Enter ends the field: the focus goes to the sub-page, the keypad goes.
        ui::test::PressKey(*tx, VK_RETURN, EditId(panels::toh::E2));
        EXPECT_EQ(keyboard->displayed, 0);
        EXPECT_TRUE(sub->HasFocus());
        // Escape would close an ordinary dialog; the page has to stay visible because it is part
        // of the sub-page.
        ui::test::PressKey(*tx, VK_ESCAPE, EditId(panels::toh::E2));
        EXPECT_TRUE(tx->IsWindowVisible());
        // The same page in the lower half: the keyboards open higher.
        sub->CreateHalfPage(CzvtSonetTransmitDlg::kPageId, 2);
        auto* lower = dynamic_cast<CzvtSonetTransmitDlg*>(sub->LowerPanel());
        ASSERT_NE(lower, nullptr);
        lower->ShowWindow(SW_SHOW);
        // Emptied so that the comparison below sees the lower page's keyboards alone.
        keyboard->created.clear();
        ASSERT_TRUE(ui::test::FocusControl(*lower, EditId(panels::toh::D1)));
        ASSERT_TRUE(ui::test::FocusControl(*lower, CzvtSonetTransmitDlg::IDC_TRACE));
        // Kind 2 again: the new page starts in hex although the upper one was switched to binary.
        // Compared with the upper half, the pad opens 160 pixels higher and the text keyboard 200.
        EXPECT_EQ(keyboard->created, (std::vector<Created>{{2, rect.left + 350, rect.top + 140},
                                                           {4, rect.left + 150, rect.top + 100}}));
        Finish(window, IDOK);
    });
    // Both settings are global and would reach later tests. They are reset outside the callback,
    // so a failed ASSERT in there does not skip them.
    ui::SetKeyboardBackend(nullptr);
    ui::SetLocalKeyboardInUse(false);
    EXPECT_TRUE(ran);
}

} // namespace transport_overhead_demo_test
