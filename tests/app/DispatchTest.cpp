// The main window's mailbox on the GUI thread: timers, coalescing, the dispatcher's reactions.

#include "src/app/HalfPageFactory.h"
#include "src/app/PageClasses.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TestStatusLine.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace dispatch_test {

// A detection dialog whose modal run is a script; it counts what the main window asks of it.
class ScriptedDetection : public app::AutoDetectionDialog {
public:
    // The script usually captures a test's locals by reference, which holds because it runs inside
    // the DispatchDataItem call that opens the dialog, while those locals are still alive.
    explicit ScriptedDetection(std::function<void()> run) : m_run(std::move(run)) {}
    // The modal loop is replaced by the script, so the dialog counts as open for exactly as long
    // as the script runs. Whatever should happen while the dialog is up goes into the script.
    int RunModal() override {
        m_run();
        return 0;
    }
    void RefreshDetectionStatus() override { ++refreshes; }
    // A close is counted but does not stop the script, so one run can see several closes one after
    // the other.
    void CloseDetection() override { ++closes; }
    // Both counters belong to the dialog, which the window owns through the factory's unique_ptr.
    // Read them from within the script, before the dialog is destroyed.
    int refreshes = 0;
    int closes = 0;

private:
    std::function<void()> m_run;
};

// Zeroed to the fake data layer's record size, with the mark in byte 4, so a test can tell by that
// byte which of several records was delivered.
std::vector<BYTE> Bytes(BYTE mark) {
    std::vector<BYTE> record(app_test::FakeDataLayer::kRecordSize, 0);
    record[4] = mark;
    return record;
}

class DispatchTest : public app_test::MainWindowFixture {};

// Both updates are stored before any timer message is pumped, so the second takes the place of the
// first in the slot for item 5. One tick then delivers one event, with mark 2.
TEST_F(DispatchTest, TwoUpdatesInOneTickReachThePagesOnceWithTheNewerRecord) {
    Run("", [&](CTravik200Dlg& window) {
        auto first = Bytes(1);
        auto second = Bytes(2);
        // A return of 1 means the update was accepted; a window that has no handle yet answers 0.
        EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 5, first.data()), 1);
        EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 5, second.data()), 1);
        ui::test::PumpEvents(0); // the posted start of timer 200
        Tick(500);
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] { return window.Placeholder(CTravik200Dlg::kLogger)->EventCount() > 0; }));
        // TakeEvents also empties the page's list. That is why the wait further down can ask for a
        // count of exactly 1 for the later item 6.
        auto telecom = window.Placeholder(CTravik200Dlg::kLogger)->TakeEvents();
        ASSERT_EQ(telecom.size(), 1u);
        EXPECT_EQ(telecom[0].first, 5u);
        ASSERT_FALSE(telecom[0].second.empty());
        EXPECT_EQ(telecom[0].second[4], 2);
        // The connection page takes the id without the record.
        auto connection = window.Placeholder(CTravik200Dlg::kConnection)->TakeEvents();
        ASSERT_EQ(connection.size(), 1u);
        EXPECT_TRUE(connection[0].second.empty());
        // A later update starts no second timer: it arrives on the same 500 ms beat.
        EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 6, first.data()), 1);
        ui::test::PumpEvents(0);
        Tick(500);
        EXPECT_TRUE(ui::test::PumpUntil(
            [&] { return window.Placeholder(CTravik200Dlg::kLogger)->EventCount() == 1; }));
    });
    // The expectations sit in the callback given to Run, so without this check a window that
    // failed to open would let the test pass with nothing tested.
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, ConnectorActivityArrivesOnItsOwnTimerWithoutARecord) {
    records[39] = Bytes(0);
    const DWORD activity = 0x00A5;
    // The activity word lies at offset 24 of the data layer's own record 39. The record passed to
    // the callback holds zeros there, so reading 0xA5 back shows that the window asked the data
    // layer and did not use the callback's bytes.
    std::memcpy(records[39].data() + 24, &activity, 4);
    Run("", [&](CTravik200Dlg& window) {
        auto record = Bytes(3);
        auto* telecom = window.Placeholder(CTravik200Dlg::kLogger);
        // Drops what the page received during the opening, so the counts below belong to item 39
        // alone.
        telecom->TakeEvents();
        EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 39, record.data()), 1);
        EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 39, record.data()), 1);
        ui::test::PumpEvents(0); // the posted start of timer 400
        // Connector activity has a shorter beat than the 500 ms of the ordinary slots. Two updates
        // within it still make one event.
        Tick(150);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return telecom->EventCount() > 0; }));
        auto events = telecom->TakeEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, 39u);
        EXPECT_TRUE(events[0].second.empty());
        EXPECT_FALSE(window.Mailbox().IsPending(39));
        EXPECT_EQ(window.ConnectorActivity(), activity);
    });
    EXPECT_TRUE(ran);
}

// The data layer hands a subscribed page back as the callback's user data.
TEST_F(DispatchTest, APageSubscriptionDeliversToTheMainWindowNotToThePage) {
    std::array<BYTE, 64> page{}; // what the data layer hands back: any object but the window
    auto record = Bytes(7);
    // No window is running yet, so there is nothing to deliver to and the answer is 0. The same
    // call made inside Run answers 1.
    EXPECT_EQ(CTravik200App::GetDataItemCallback()(page.data(), 5, record.data()), 0);
    Run("", [&](CTravik200Dlg& window) {
        auto* telecom = window.Placeholder(CTravik200Dlg::kLogger);
        telecom->TakeEvents();
        EXPECT_EQ(CTravik200App::GetDataItemCallback()(page.data(), 5, record.data()), 1);
        ui::test::PumpEvents(0);
        Tick(500);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return telecom->EventCount() > 0; }));
        const auto events = telecom->TakeEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, 5u);
    });
    EXPECT_TRUE(ran);
    // The page buffer was passed as user data twice and must still be all zeros: the callback may
    // not treat that pointer as a window and write through it.
    EXPECT_EQ(page, (std::array<BYTE, 64>{}));
}

TEST_F(DispatchTest, ACallbackBeforeTheWindowHasAHandleStoresNothing) {
    // The application is prepared but not run, and the window is constructed directly, which
    // leaves it in the state between construction and the creation of its handle.
    app = std::make_unique<CTravik200App>("");
    ASSERT_TRUE(app->Prepare());
    CTravik200Dlg window(nullptr, nullptr, std::make_unique<app_test::FakeDataLayer>());
    auto record = Bytes(1);
    // All three entry points have to refuse in this state. The mailbox checks below show that the
    // 0 is no mere return value: neither a slot nor a queue entry was left behind.
    EXPECT_EQ(CTravik200Dlg::DataItemCallback(&window, 5, record.data()), 0);
    EXPECT_EQ(CTravik200Dlg::EventCallback(&window, 170, record.data()), 0);
    EXPECT_EQ(CTravik200Dlg::ConnectionStateCallback(&window, 0, nullptr), 0);
    EXPECT_FALSE(window.Mailbox().IsPending(5));
    EXPECT_EQ(window.Mailbox().EventCount(), 0u);
}

TEST_F(DispatchTest, SmartModeResultsArriveInOrderOnePerFiftyMilliseconds) {
    Run("", [&](CTravik200Dlg& window) {
        BYTE marks[3][16] = {};
        // The marks are declared outside the loop because a queued entry for item 170 may be the
        // bare pointer; they have to outlive the last delivery.
        for (int i = 0; i < 3; ++i) {
            marks[i][0] = static_cast<BYTE>(i + 1);
            CTravik200Dlg::EventCallback(&window, 170, marks[i]);
        }
        auto* smart = window.Placeholder(CTravik200Dlg::kSmartMode);
        // Leaves the list empty, so the number of events equals the number of 50 ms steps taken so
        // far.
        smart->TakeEvents();
        // The clock stands still between the steps, so each step can deliver one result only.
        for (std::size_t expected = 1; expected <= 3; ++expected) {
            clock->Advance(50);
            EXPECT_TRUE(ui::test::PumpUntil([&] { return smart->EventCount() >= expected; }));
            // Pumping on after the expected result has arrived gives a wrongly early second one
            // the chance to show up before the exact count is checked.
            ui::test::PumpEvents(5);
            EXPECT_EQ(smart->EventCount(), expected);
        }
        auto events = smart->TakeEvents();
        ASSERT_EQ(events.size(), 3u);
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].first, 170u);
            ASSERT_FALSE(events[i].second.empty());
            // The first byte of each record carries its place in the sending order: events 0, 1
            // and 2 must hold 1, 2 and 3.
            EXPECT_EQ(events[i].second[0], i + 1);
        }
    });
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, TestCaseChangesDuringASelfDiagnosticChangeNothing) {
    // These two records are filled in before Run because the window reads them while opening. They
    // are what brings it up on dialog 268 with page switching off, as the first two expectations
    // confirm.
    records[174] = Bytes(0);
    records[174][6] = 2;
    records[178] = Bytes(0);
    records[178][7] = 1;
    Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.PageInSlot(window.CurrentPage())->DialogId(), 268);
        EXPECT_EQ(window.PageSwitching(), 0);
        const int rebuilds = window.StatusRebuilds();
        for (int kind = 0; kind < CTravik200Dlg::kKindCount; ++kind) {
            // Not every kind need have a placeholder, hence the null check here and in the loop
            // that counts afterwards.
            if (auto* page = window.Placeholder(static_cast<CTravik200Dlg::PageKind>(kind))) {
                page->TakeEvents();
            }
        }
        // In the other tests item 38 rebuilds the status line. Here it must neither do that nor
        // reach a page, so both the rebuild count and every placeholder's list are compared.
        window.DispatchDataItem(38, nullptr);
        EXPECT_EQ(window.StatusRebuilds(), rebuilds);
        for (int kind = 0; kind < CTravik200Dlg::kKindCount; ++kind) {
            if (auto* page = window.Placeholder(static_cast<CTravik200Dlg::PageKind>(kind))) {
                EXPECT_EQ(page->EventCount(), 0u) << kind;
            }
        }
    });
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, ADetectionResultOpensTheDialogOnce) {
    records[203] = Bytes(0);
    // Byte 14 of record 203 holds the state of the detection: 1 is a start, which opens the
    // dialog, and 2 is its end.
    records[203][14] = 1;
    Run("", [&](CTravik200Dlg& window) {
        int refreshedWhileIconic = -1;
        int refreshedWhenShown = -1;
        // The factory has to be registered before item 203 is dispatched, since the window calls
        // it from within that dispatch.
        app::RegisterAutoDetectionDialog(
            [&](CWnd*, DWORD, DWORD,
                CUpdateDataStruct*) -> std::unique_ptr<app::AutoDetectionDialog> {
                return std::make_unique<dispatch_test::ScriptedDetection>([&] {
                    // Further results while the dialog is open reach only the telecom page.
                    window.DispatchDataItem(203, nullptr);
                    // While the window is iconic, a drained 203 must not refresh the dialog. The
                    // same steps are repeated with the window shown, so the count goes from 0 to
                    // 1.
                    window.SetIconicForTest(true);
                    // Marking the slot and draining it by hand takes the timer's path without
                    // waiting for a tick. The null pointer means that no record travels with the
                    // item.
                    window.Mailbox().SetSlot(203, nullptr);
                    window.DrainSlots();
                    refreshedWhileIconic = window.AutoDetectionRefreshes();
                    window.SetIconicForTest(false);
                    window.Mailbox().SetSlot(203, nullptr);
                    window.DrainSlots();
                    refreshedWhenShown = window.AutoDetectionRefreshes();
                });
            });
        window.Placeholder(CTravik200Dlg::kLogger)->TakeEvents();
        window.Placeholder(CTravik200Dlg::kConnection)->TakeEvents();
        window.DispatchDataItem(203, nullptr);
        // Item 203 is handled four times here: the outer dispatch, one nested dispatch and two
        // drains. The dialog still runs once, because the last three arrive while it is open.
        EXPECT_EQ(window.AutoDetectionRuns(), 1);
        EXPECT_EQ(refreshedWhileIconic, 0);
        EXPECT_EQ(refreshedWhenShown, 1);
        // They went to the telecom page alone.
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kLogger)->EventCount(), 0u);
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kConnection)->EventCount(), 0u);
        // The registration outlives this window, and the factory captures locals by reference.
        // Emptying it keeps a later test from calling into variables that are gone.
        app::RegisterAutoDetectionDialog({});
    });
    EXPECT_TRUE(ran);
}

// The count of item 203 that the telecom page's panels have received.
std::size_t DetectionItemsOfThePanels(CTravik200Dlg& window) {
    std::size_t count = 0;
    CTelecomMainDlg* telecom = window.TelecomPage();
    if (telecom == nullptr) {
        return count;
    }
    for (int p = 1; p <= 6; ++p) {
        for (CzvtHalfPageBase* panel :
             {telecom->SubPage(p)->UpperPanel(), telecom->SubPage(p)->LowerPanel()}) {
            // The cast gives null for a panel of another class and for a missing panel, so both
            // are passed over.
            if (auto* placeholder = dynamic_cast<CzvtPlaceholderHalfPage*>(panel)) {
                const auto& events = placeholder->Events();
                count += static_cast<std::size_t>(std::count(events.begin(), events.end(), 203));
            }
        }
    }
    return count;
}

// A detection start reaches the telecom page once its dialog has ended; its end reaches only the
// dialog.
TEST_F(DispatchTest, TheTelecomPageHearsOfADetectionAfterItsDialog) {
    records[app::title_record::kTestCase].assign(app_test::FakeDataLayer::kRecordSize, 0);
    const std::int32_t types[2] = {70, 0}; // E1 as Test 1
    // The second type starts at the odd offset 21, so the values are copied bytewise and not
    // written through an integer pointer.
    std::memcpy(records[app::title_record::kTestCase].data() + 4, &types[0], 4);
    std::memcpy(records[app::title_record::kTestCase].data() + 21, &types[1], 4);
    modelByte = 1;
    records[203] = Bytes(0);
    records[203][14] = 1;
    Run("-IP 127.0.0.1 -UDPPORT 9", [&](CTravik200Dlg& window) {
        ASSERT_NE(window.TelecomPage(), nullptr);
        // Start values that the real counts are not expected to meet, so a script that did not run
        // makes the comparisons with the earlier count fail.
        std::size_t whileOpen = 99;
        std::size_t afterTheEnd = 99;
        app::RegisterAutoDetectionDialog(
            [&](CWnd*, DWORD, DWORD,
                CUpdateDataStruct*) -> std::unique_ptr<app::AutoDetectionDialog> {
                return std::make_unique<ScriptedDetection>([&] {
                    whileOpen = DetectionItemsOfThePanels(window);
                    // The dispatch below passes no record, so the window takes the state from the
                    // data layer. The byte therefore has to change there, and before the dispatch.
                    fake->records[203][14] = 2;
                    window.DispatchDataItem(203, nullptr);
                    afterTheEnd = DetectionItemsOfThePanels(window);
                });
            });
        // Items received during the opening are in the lists already; this count is the baseline
        // for the three comparisons after the dialog.
        const std::size_t before = DetectionItemsOfThePanels(window);
        window.DispatchDataItem(203, nullptr);
        EXPECT_EQ(window.AutoDetectionRuns(), 1);
        EXPECT_EQ(whileOpen, before);
        EXPECT_EQ(afterTheEnd, before);
        // The growth shows only after the outer dispatch has returned. The start is held back
        // until RunModal ends, while the end seen inside the script added nothing to the panels.
        EXPECT_GT(DetectionItemsOfThePanels(window), before);
        app::RegisterAutoDetectionDialog({});
    });
    EXPECT_TRUE(ran);
    records.clear();
}

TEST_F(DispatchTest, TheOpenDetectionDialogIsRefreshedAndClosedByTheWindow) {
    records[203] = Bytes(0);
    records[203][14] = 1;
    Run("", [&](CTravik200Dlg& window) {
        // A plain view of a dialog the window owns. The factory sets it before handing the dialog
        // over, so it is valid when the script runs, and it must not be used once the outer
        // dispatch has returned.
        ScriptedDetection* open = nullptr;
        int refreshes = -1;
        int closesOnResult = -1;
        int closesOnCloseAll = -1;
        app::RegisterAutoDetectionDialog(
            [&](CWnd*, DWORD, DWORD,
                CUpdateDataStruct*) -> std::unique_ptr<app::AutoDetectionDialog> {
                auto dialog = std::make_unique<ScriptedDetection>([&] {
                    // Each item 198 refreshes the open dialog once, so two of them give 2.
                    window.DispatchDataItem(198, nullptr);
                    window.DispatchDataItem(198, nullptr);
                    refreshes = open->refreshes;
                    // The end of the detection makes the window close the dialog: the first close.
                    // As the double stays open, CloseAllChildDialogs finds it again and makes the
                    // second.
                    fake->records[203][14] = 2;
                    window.DispatchDataItem(203, nullptr);
                    closesOnResult = open->closes;
                    window.CloseAllChildDialogs();
                    closesOnCloseAll = open->closes;
                });
                open = dialog.get();
                return dialog;
            });
        window.DispatchDataItem(203, nullptr);
        EXPECT_EQ(window.AutoDetectionRuns(), 1);
        EXPECT_EQ(refreshes, 2);
        EXPECT_EQ(closesOnResult, 1);
        EXPECT_EQ(closesOnCloseAll, 2);
        EXPECT_FALSE(window.AutoDetectionOpen());
        // The window must forget its pointer when the dialog ends; otherwise the item 198
        // dispatched next would refresh a destroyed object.
        EXPECT_EQ(window.AutoDetectionDialog(), nullptr);
        // Without an open dialog, an item 198 refreshes nothing.
        window.DispatchDataItem(198, nullptr);
        EXPECT_EQ(window.AutoDetectionRefreshes(), 2);
        app::RegisterAutoDetectionDialog({});
    });
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, CompareRowsRebuildTheStatusLineOnlyForACompareField) {
    // Item, the record it reads, one compared byte.
    struct Row {
        // The item and the record it reads are mostly the same number. Item 197 is the exception:
        // it reads record 37, which is why the two are listed separately.
        DWORD item;
        DWORD record;
        int offset;
    };
    const Row rows[] = {
        {1, 1, 8},     {3, 3, 81},     {11, 11, 57},  {32, 32, 5},    {33, 33, 7},   {34, 34, 6},
        {35, 35, 5},   {36, 36, 23},   {37, 37, 11},  {197, 37, 7},   {68, 68, 78},  {72, 72, 6},
        {78, 78, 12},  {92, 92, 7},    {93, 93, 8},   {94, 94, 10},   {95, 95, 11},  {96, 96, 8},
        {97, 97, 9},   {98, 98, 9},    {99, 99, 11},  {119, 119, 10}, {120, 120, 9}, {183, 183, 19},
        {184, 184, 5}, {189, 189, 24}, {190, 190, 9},
    };
    Run("", [&](CTravik200Dlg& window) {
        for (const auto& row : rows) {
            // A reference into the fake data layer, so changing a byte here is what the window
            // reads at its next dispatch.
            auto& record = fake->Record(row.record);
            int before = window.StatusRebuilds();
            // Flipping bits with XOR changes the byte whatever it held before, so the test does
            // not depend on the record's starting contents.
            record[100] ^= 0xFF; // no compared field
            window.DispatchDataItem(row.item, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), before) << row.item;
            record[static_cast<std::size_t>(row.offset)] ^= 0x5A;
            window.DispatchDataItem(row.item, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), before + 1) << row.item;
            // The same record once more: the window must have remembered the new byte. Starting
            // from a count of 10, the three dispatches give 10, 11 and 11.
            window.DispatchDataItem(row.item, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), before + 1) << row.item;
        }
    });
    EXPECT_TRUE(ran);
}

// The danger lies in a field that was set when item 38 built the line but was not dispatched
// itself. If the window's copy still held 0, the change from 3 back to 0 would compare 0 with 0
// and leave the old title standing.
TEST_F(DispatchTest, AFieldChangingBackToZeroRebuildsTheLineBuiltFromIt) {
    // Test 1's type, then the record and byte its title reads, set while the line is built and
    // back to 0 afterwards.
    struct Case {
        const char* what;
        DWORD type;
        DWORD item;
        std::size_t offset;
        BYTE value;
    };
    const Case cases[] = {
        {"DS1 pattern", 1, 1, 6, 3},
        {"DS1 number inside its DS2", 3, 36, 24, 2},
        {"STS-1 number", 8, 32, 6, 2},
        {"DS1 live flag", 1, 1, 8, 1},
    };
    Run("", [&](CTravik200Dlg& window) {
        auto& testCase = fake->Record(38);
        std::memcpy(testCase.data() + 56, "Test 1", 6);
        for (const Case& c : cases) {
            std::memcpy(testCase.data() + 4, &c.type, 4);
            auto& record = fake->Record(c.item);
            // Set without dispatching its own item: the title picks the value up when item 38
            // builds the line, and the copy used for comparing has to be renewed at that same
            // moment.
            record[c.offset] = c.value;
            window.DispatchDataItem(38, nullptr);
            const std::string built = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
            const int rebuilds = window.StatusRebuilds();
            record[c.offset] = 0;
            window.DispatchDataItem(c.item, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), rebuilds + 1) << c.what;
            // A higher rebuild count alone could hide an unchanged text, so the title is compared
            // too.
            EXPECT_NE(window.GetDlgItemText(CTravik200Dlg::IDC_TEST1), built) << c.what;
        }
    });
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, APortSpeedChangeRewritesTheEthernetStatusLine) {
    // A unit with no caption of its own: the status lines have the band to the buttons.
    beforeRun = [](CTravik200App& prepared) { prepared.m_strCaption.clear(); };
    Run("", [&](CTravik200Dlg& window) {
        auto put = [](std::vector<BYTE>& record, std::size_t offset, DWORD value) {
            std::memcpy(record.data() + offset, &value, 4);
        };
        // Test 1 is a dual-port packet analyzer test; both ports run 100Base-T.
        auto& testCase = fake->Record(38);
        put(testCase, 4, 63);
        std::memcpy(testCase.data() + 56, "Test 1", 6);
        auto& setup = fake->Record(40);
        setup[4] = 2;
        // The two ports' fields lie 20 bytes apart: medium at 6 and 26, speed at 21 and 41. The
        // speeds are four-byte values at odd offsets, hence the copying helper.
        put(setup, 21, 100);
        put(setup, 41, 100);
        window.DispatchDataItem(40, nullptr);
        window.DispatchDataItem(38, nullptr);
        const std::string before = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
        EXPECT_NE(before.find("(P#1 100Base-T P#2 100Base-T)"), std::string::npos) << before;

        // Each field the title reads rebuilds the line; an address does not.
        struct Change {
            const char* what;
            std::size_t offset;
            BYTE value;
            bool rebuilds;
        };
        // The speed rows touch the second byte of the value. With the low byte first, 100 is
        // 0x0064, and 0x03 at offset 22 makes it 0x0364, or 868, so a comparison of the low byte
        // alone would miss the change.
        const Change changes[] = {
            {"port 1 MAC address", 7, 0x42, false},
            {"port 2 IP address", 33, 0x0A, false},
            {"topology", 4, 1, true},
            {"role", 5, 2, true},
            {"port 1 medium", 6, 2, true},
            {"port 2 medium", 26, 2, true},
            {"port 1 speed", 22, 0x03, true},
            {"port 2 speed", 42, 0x03, true},
        };
        for (const Change& change : changes) {
            // Read afresh in each round, because restoring the old byte at the end of the previous
            // round may have rebuilt the line as well.
            const int rebuilds = window.StatusRebuilds();
            const BYTE old = setup[change.offset];
            setup[change.offset] = change.value;
            window.DispatchDataItem(40, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), rebuilds + (change.rebuilds ? 1 : 0)) << change.what;
            setup[change.offset] = old;
            // Dispatching the restored byte brings the window's copy back to the baseline. Without
            // it, the next row would be compared against a record with two differences.
            window.DispatchDataItem(40, nullptr);
        }

        // Port 1 set to 1000Base-X: the line says so at once, whole.
        setup[6] = 2;
        put(setup, 21, 1000);
        window.DispatchDataItem(40, nullptr);
        const std::string after = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
        EXPECT_NE(after.find("Dual Ports Packet Analyzer (P#1 1000Base-X P#2 100Base-T)"),
                  std::string::npos)
            << after;
        QWidget* label = window.GetDlgItem(CTravik200Dlg::IDC_TEST1)->Widget();
        ASSERT_NE(label, nullptr);
        // The text can be right and still be cut off on screen, so the label must be at least as
        // wide as its content asks for.
        EXPECT_GE(label->width(), label->sizeHint().width()) << after;
    });
    EXPECT_TRUE(ran);
}

TEST_F(DispatchTest, NetworkSettingsShowTheirMessages) {
    auto setAddress = [](std::vector<BYTE>& record, std::size_t offset, DWORD value) {
        std::memcpy(record.data() + offset, &value, 4);
    };
    records[139] = Bytes(0);
    // Addresses are numbers with the first part in the top byte: 0xC0A80102 is C0.A8.01.02, that
    // is 192.168.1.2. It is set before Run so that the window knows it as the old address.
    setAddress(records[139], 8, 0xC0A80102); // the previous address
    struct NetCase {
        const char* line;
        BYTE afterReboot;
        const char* text;
    };
    // Byte 30 chooses between the message for a change at once and the one for a change after a
    // reboot. For the latter, the wording also depends on whether the program was started with an
    // address.
    const NetCase cases[] = {
        {"", 0,
         "Please close the SUI application with IP Address = 192.168.001.002 and reconnect with "
         "the new network settings. \n\r IP Address = 010 . 000 . 000 . 001 \n\r SubnetMask = 255 "
         ". 255 . 255 . 000 \n\r"},
        {"", 1, "New IP Address will only we assigned when unit is rebooted."},
        {"-IP 127.0.0.1", 1, "Please reboot the unit to obtain a new IP address."},
    };
    for (const auto& c : cases) {
        // The recorded boxes outlive a run, so they are cleared before each case to keep the count
        // at 1.
        boxes.seen.clear();
        Run(c.line, [&](CTravik200Dlg& window) {
            auto& record = fake->Record(139);
            record[4] = 1;
            setAddress(record, 8, 0x0A000001);
            setAddress(record, 12, 0xFFFFFF00);
            record[30] = c.afterReboot;
            window.Placeholder(CTravik200Dlg::kTools)->TakeEvents();
            window.DispatchDataItem(139, nullptr);
            auto tools = window.Placeholder(CTravik200Dlg::kTools)->TakeEvents();
            ASSERT_EQ(tools.size(), 1u);
            EXPECT_EQ(window.Placeholder(CTravik200Dlg::kLogger)->EventCount(), 0u);
        });
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, c.text);
        // The mask keeps the icon bits of the box style and drops the bits for the buttons.
        EXPECT_EQ(boxes.seen[0].style & 0xF0, MB_ICONEXCLAMATION);
    }
}

// The window's copy of the network settings is the unit's at the opening, also when nothing
// read it before: a change then names the address the unit had.
TEST_F(DispatchTest, TheNetworkSettingsAtTheOpeningAreTheUnits) {
    unitNetworkInfo = Bytes(0);
    const DWORD previous = 0xC0A80102;
    std::memcpy(unitNetworkInfo.data() + 8, &previous, 4);
    int reads = 0;
    Run("", [&](CTravik200Dlg& window) {
        // Taken before the test touches record 139, so the single read counted here belongs to the
        // opening and not to the dispatch below.
        reads = fake->networkInfoReads;
        auto& record = fake->Record(139);
        record.assign(unitNetworkInfo.size(), 0);
        record[4] = 1;
        const DWORD address = 0x0A000001;
        std::memcpy(record.data() + 8, &address, 4);
        window.DispatchDataItem(139, nullptr);
    });
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(boxes.seen.size(), 1u);
    // The old address can come only from the read at the opening, because record 139 is filled
    // here with the new one alone.
    EXPECT_NE(boxes.seen[0].text.find("IP Address = 192.168.001.002 and reconnect"),
              std::string::npos)
        << boxes.seen[0].text;
}

TEST_F(DispatchTest, RebootQuestionSendsTheRebootOnlyOnYes) {
    for (int answer : {IDNO, IDYES}) {
        boxes.answers = {answer};
        // Stays at -1 if the callback does not run, which matches neither expected count.
        int reboots = -1;
        Run("", [&](CTravik200Dlg& window) {
            window.DispatchDataItem(181, nullptr);
            reboots = fake->reboots;
        });
        EXPECT_EQ(reboots, answer == IDYES ? 1 : 0);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, "All SUI applications connected to this target will be "
                                      "closed. Do you want to reboot now?");
        // The next answer must start from an empty list, or its check for a single box would see
        // two.
        boxes.seen.clear();
    }
}

TEST_F(DispatchTest, TheRebootNoticeClosesItselfAndEndsTheProgram) {
    std::string notice;
    bool closedItself = false;
    const int status = Run("", [&](CTravik200Dlg& window) {
        // The handler is put in place before item 182 is dispatched, because that call does not
        // return until the notice has ended.
        ui::test::OnNextModal([&](CDialog& dialog) {
            auto& popup = dynamic_cast<CPopupMessageErrorDlg&>(dialog);
            notice = popup.Text();
            // The notice stays for 10000 ms. At 9999 its timer must still be running, and the one
            // millisecond added below must end it, so both sides of the limit are tested.
            clock->Advance(9999);
            ui::test::PumpEvents(5);
            EXPECT_NE(popup.TimerId(), 0u);
            clock->Advance(1);
            // The box ends itself: its time-out timer is gone.
            closedItself = ui::test::PumpUntil([&] { return popup.TimerId() == 0; });
        });
        // Set before the dispatch, as in the other tests whose window comes to its end during the
        // run.
        finished = true;
        window.DispatchDataItem(182, nullptr);
    });
    EXPECT_EQ(notice, "\n The target unit is rebooting...      \r\nAll connected applications "
                      "will be closed in a few seconds.");
    EXPECT_TRUE(closedItself);
    EXPECT_EQ(status, 0);
}

// A remote window's own quit tells the unit to shut down; the reboot notice ends the program
// without that command, so the rebooting unit is never told to power off.
TEST_F(DispatchTest, TheRebootNoticeSendsNoShutdownToTheRebootingUnit) {
    // A shell start of a module of type 1, in remote use.
    const std::string remote = "TLV-200 /TELVANO:5 /URL:1.2.3.4 -REMOTE";
    int shutdowns = -1;
    // The first run is the comparison: an ordinary quit with this command line does send one
    // shutdown. Without it, the 0 of the second run could simply mean that this command line never
    // sends any.
    Run(remote, [&](CTravik200Dlg& window) {
        finished = true;
        window.Quit(0);
        shutdowns = fake->shutdowns;
    });
    ASSERT_TRUE(ran);
    ASSERT_EQ(shutdowns, 1) << "the remote quit this test compares with";
    bool ended = false;
    Run(remote, [&](CTravik200Dlg& window) {
        // Ends the notice at once, so the program goes on to its end without waiting for the
        // time-out.
        ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDOK); });
        finished = true;
        window.DispatchDataItem(182, nullptr);
        ended = window.IsEnding();
        shutdowns = fake->shutdowns;
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shutdowns, 0);
}

// Another client's Yes to the reboot question makes the unit announce its reboot while this
// window's own question still waits: the question ends with the program, and the operator's later
// Yes sends no second reboot.
TEST_F(DispatchTest, TheRebootNoticeEndsAnOpenRebootQuestion) {
    bool ended = false;
    int answered = 0;
    Run("", [&](CTravik200Dlg& window) {
        // The answerer runs while the question is waiting for its answer, which makes it the place
        // to let the notice arrive in the middle of the question.
        ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
            // Other boxes get a plain OK, so just the reboot question sets off the nested notice
            // and is counted.
            if (request.text.find("Do you want to reboot now?") == std::string::npos) {
                return IDOK;
            }
            ++answered;
            ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDOK); });
            window.DispatchDataItem(182, nullptr);
            return IDYES; // pressed after the notice
        });
        finished = true;
        window.DispatchDataItem(181, nullptr);
        ended = window.IsEnding();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(ended);
    // The Yes comes back to a window that is already ending, so it has to be dropped there and not
    // passed on to the unit.
    EXPECT_EQ(reboots, 0);
}

TEST_F(DispatchTest, TheRebootNoticeEndsAnOpenQuestionFirst) {
    INT_PTR answer = 0;
    bool endedBeforeTheNotice = false;
    std::string notice;
    const int status = Run("", [&](CTravik200Dlg& window) {
        // Two handlers are nested: the outer one receives the quit question, and from inside it
        // the inner one is set for the notice. Set side by side, they could not look at the
        // question while the notice is up.
        ui::test::OnNextModal([&](CDialog& question) {
            ui::test::OnNextModal([&](CDialog& dialog) {
                endedBeforeTheNotice = question.IsEnding();
                notice = dynamic_cast<CPopupMessageErrorDlg&>(dialog).Text();
                dialog.EndDialog(IDOK);
            });
            window.DispatchDataItem(182, nullptr);
            // Keeps a failing run from hanging: if the notice did not end the question,
            // ShowMessage below would not return.
            if (!question.IsEnding()) {
                question.EndDialog(IDNO); // the question would have stayed
            }
        });
        finished = true;
        answer = window.ShowMessage("\n \n Are you sure you want to quit?", 0x22);
    });
    EXPECT_TRUE(endedBeforeTheNotice);
    // A question ended by the window reports a cancel, so the caller does not take it for the
    // operator's consent.
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(notice, "\n The target unit is rebooting...      \r\nAll connected applications "
                      "will be closed in a few seconds.");
    EXPECT_EQ(status, 0);
}

} // namespace dispatch_test
