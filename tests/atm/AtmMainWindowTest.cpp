// The ATM main tab in the main window: its page slot by model kind, the fourth selector shared
// with the Ethernet page on model kind 2, and the data items the window hands it.

#include "src/app/PageClasses.h"
#include "src/atm/AtmPages.h"
#include "src/atm/TabATMMain.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace atm_main_window_test {

// Opens the main window with a chosen model byte and test case record, then checks from inside the
// run what sits in selector slot 4. modelByte and records[38] are read as the window comes up, so
// the tests set them before Run. The lambda given to Run clicks and checks and closes the window
// through Finish, and ran tells afterwards that it was entered. Page factories are registered
// outside the fixture object, so a factory replaced by one test has to be put back.
constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9 -LABEL \"UNIT A\"";

// Returns the record as raw bytes, the form in which records[38] holds it. Fields not passed in
// stay zero through the value initialisation, and size is filled from the struct.
std::vector<BYTE> TestCase(DWORD type1, DWORD options1, DWORD type2, DWORD options2) {
    TEST_CASE_CONFIG record{};
    record.size = sizeof record;
    record.test1Type = type1;
    record.test1Options = options1;
    record.test2Type = type2;
    record.test2Options = options2;
    std::vector<BYTE> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// The ATM main tab, recording the items the main window hands it.
class RecordingAtmTab : public CTabATMMain {
public:
    using CTabATMMain::CTabATMMain;
    void OnTargetEvent(DWORD itemId, void* record) override {
        // The id is noted before the base class handles the item, so it counts as seen whatever
        // the handler then does with it.
        seen.push_back(itemId);
        CTabATMMain::OnTargetEvent(itemId, record);
    }
    std::vector<DWORD> seen;
};

// A host that accepts the tab's calls and does nothing, so that the recording tab needs no real
// one.
class NullHost final : public atm::AtmHost {
public:
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return true; }
    void SetPagesEnabled(BOOL) override {}
};

class AtmMainWindowTest : public app_test::MainWindowFixture {
protected:
    void TearDown() override {
        // Registers the ATM pages again, because the last test puts its own factory under
        // CTabATMMain::IDD and the next test would otherwise get the recording tab.
        RegisterAtmPages();
        app_test::MainWindowFixture::TearDown();
    }
    std::string SlotCaption(CTravik200Dlg& window, int slot) {
        return window.SelectorLabel(slot)->GetText();
    }
    static bool ClickSelector(CTravik200Dlg& window, int slot) {
        // Slots count from 1 and the id array from 0, so slot 4 clicks IDC_SELECTORS[3].
        return test_support::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[slot - 1]);
    }
};

TEST_F(AtmMainWindowTest, ModelKindOneHasTheAtmPageInTheFourthSlot) {
    RegisterAtmPages();
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.PageCount(), 6);
        EXPECT_EQ(SlotCaption(window, 4), "ATM");
        auto* atm = dynamic_cast<CTabATMMain*>(window.PageInSlot(4));
        ASSERT_NE(atm, nullptr);
        EXPECT_EQ(window.ChildWindow(341), atm);
        ASSERT_TRUE(ClickSelector(window, 4));
        EXPECT_EQ(window.CurrentPage(), 4);
        EXPECT_TRUE(atm->IsWindowVisible());
        Finish(window, IDOK);
    });
    // An ASSERT inside the lambda leaves only the lambda, and a lambda that was not entered checks
    // nothing, so this is tested outside it.
    EXPECT_TRUE(ran);
}

TEST_F(AtmMainWindowTest, ModelKindZeroHasNoAtmPage) {
    RegisterAtmPages();
    // The byte is not the model kind itself: byte 2 gives kind 0, byte 1 gives kind 1 and byte 0
    // gives kind 2, the one with the shared slot.
    modelByte = 2;
    Run(kLive, [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.Page(CTravik200Dlg::kAtm), nullptr);
        EXPECT_EQ(window.ChildWindow(341), nullptr);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(AtmMainWindowTest, TheSharedSelectorFollowsTheTestsAndTheSwitchingClick) {
    RegisterAtmPages();
    struct Case {
        const char* name;
        std::vector<BYTE> testCase;
        const char* caption;
        int dialogId;
        bool switches;
    };
    // Type 1 with option 1 counts as an ATM test and type 61 as an Ethernet test. With both
    // present Ethernet comes first, and only then does a second click switch pages.
    const Case cases[] = {
        {"no test", TestCase(0, 0, 0, 0), "Ethernet", 200, false},
        {"an ATM test alone", TestCase(1, 1, 0, 0), "ATM", 341, false},
        {"an Ethernet test alone", TestCase(61, 0, 0, 0), "Ethernet", 200, false},
        {"both", TestCase(1, 1, 61, 0), "Ethernet", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modelByte = 0;
        records[38] = c.testCase;
        Run(kLive, [&](CTravik200Dlg& window) {
            ASSERT_EQ(window.PageCount(), 6);
            ASSERT_NE(window.Page(CTravik200Dlg::kAtm), nullptr);
            EXPECT_EQ(SlotCaption(window, 4), c.caption);
            ASSERT_TRUE(ClickSelector(window, 4));
            EXPECT_EQ(window.PageInSlot(4)->DialogId(), c.dialogId);
            EXPECT_TRUE(window.PageInSlot(4)->IsWindowVisible());
            // A second click on the shown page.
            ASSERT_TRUE(ClickSelector(window, 4));
            // For "both" the first click shows dialog 200, the second 341 with the caption "ATM",
            // and the third 200 again. In the other rows the second click changes nothing.
            const int other = c.dialogId == 200 ? 341 : 200;
            EXPECT_EQ(window.PageInSlot(4)->DialogId(), c.switches ? other : c.dialogId);
            EXPECT_EQ(SlotCaption(window, 4),
                      c.switches ? (other == 341 ? "ATM" : "Ethernet") : c.caption);
            EXPECT_TRUE(window.PageInSlot(4)->IsWindowVisible());
            if (c.switches) {
                EXPECT_FALSE(window.Page(CTravik200Dlg::kEthernet)->IsWindowVisible());
                ASSERT_TRUE(ClickSelector(window, 4));
                EXPECT_EQ(window.PageInSlot(4)->DialogId(), c.dialogId);
            }
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(AtmMainWindowTest, ANewTestCaseMovesTheSharedSlot) {
    RegisterAtmPages();
    modelByte = 0;
    records[38] = TestCase(0, 0, 0, 0);
    Run(kLive, [&](CTravik200Dlg& window) {
        EXPECT_EQ(SlotCaption(window, 4), "Ethernet");
        ASSERT_TRUE(ClickSelector(window, 4));
        // The window is already running, so the record is replaced in the fake it reads from. Item
        // 38 then tells the window to look at it again.
        fake->records[38] = TestCase(0, 0, 2, 2);
        window.DispatchDataItem(38, nullptr);
        EXPECT_EQ(SlotCaption(window, 4), "ATM");
        EXPECT_EQ(window.PageInSlot(4)->DialogId(), 341);
        // Slot 4 was open when the record changed, so the ATM page must take the Ethernet page's
        // place on screen without another click.
        EXPECT_TRUE(window.PageInSlot(4)->IsWindowVisible());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(AtmMainWindowTest, TheWindowHandsTheAtmItemsToTheAtmTab) {
    // Static storage lets the factory below use the host without capturing it, and keeps the host
    // alive as long as the factory is registered.
    static NullHost host;
    app::RegisterPageClass(CTabATMMain::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<RecordingAtmTab>(&window, host, data);
    });
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        auto* atm = dynamic_cast<RecordingAtmTab*>(window.PageInSlot(4));
        ASSERT_NE(atm, nullptr);
        // Drops what arrived while the window was starting, so that the items found below come
        // from the dispatches in this test.
        atm->seen.clear();
        for (DWORD id : {38u, 113u, 114u, 116u}) {
            window.DispatchDataItem(id, nullptr);
        }
        for (DWORD id : {38u, 113u, 114u, 116u}) {
            EXPECT_NE(std::find(atm->seen.begin(), atm->seen.end(), id), atm->seen.end()) << id;
        }
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace atm_main_window_test
