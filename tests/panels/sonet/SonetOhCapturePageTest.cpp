// The overhead capture panel on an offline data layer: the captured entries with durations and
// running totals, the refreshes skipped after "Start", the list emptied when a capture is seen
// running again, the status, the trigger editors, "Default", the lock, help, the factory and
// both halves.

#include "src/panels/sonet/OhCaptureDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/HexEdit.h"
#include "src/panels/sonet/OhCaptureResource.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/panels/sonet/SonetResultPanelsTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonet_oh_capture_page_test {

using namespace oh_capture;

// The test type most tests here load. The factory test passes the same 10 directly for its SONET
// wording and 92 for the SDH one.
constexpr DWORD kOc3Bulk = 10;

// Tests put settings into the data layer with SetEngine and captured entries with PushStats. The
// panel shows them when Make creates it, or later when the test calls OnTargetEvent with 152 for
// the engine record or 153 for the statistics. What the panel sends is read back with Cached.
class SonetOhCapturePageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void TearDown() override {
        // Drops a modal answer that a test queued but never used, so that it cannot answer a
        // dialog in a later test.
        ui::test::ClearModalAnswers();
        OfflinePanelFixture::TearDown();
    }
    // Records set before this call are already on screen when it returns; a later change needs an
    // OnTargetEvent call. The panel works on the fixture's host and uds, so it must be destroyed
    // before they are.
    std::unique_ptr<CzvtOHCapture> Make() {
        auto panel = std::make_unique<CzvtOHCapture>(&host, &uds);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    // Returns a copy of the data layer's record, so a result kept in a test does not follow later
    // sends. After a click, its changeWord is the mask the panel sent.
    SONET_OH_ENGINE_CONFIG_STRUCT Cached() {
        SONET_OH_ENGINE_CONFIG_STRUCT record{};
        uds.GetOHEngineConfig(record, 0);
        return record;
    }
    void SetEngine(const std::function<void(SONET_OH_ENGINE_CONFIG_STRUCT&)>& change) {
        // Starts from the cached record, so a field that is neither forced below nor changed by
        // the caller keeps its earlier value. Byte id 8 and rule 1 are set before the callback
        // runs, which lets a test override them.
        SONET_OH_ENGINE_CONFIG_STRUCT record = Cached();
        record.captureByteId = 8;
        record.captureRule = 1;
        change(record);
        ASSERT_EQ(uds.SetOHEngineConfig(record), 1);
        // Forgets the notifications caused by this setup, leaving only those that follow it.
        notifications.Clear();
    }
    // A capture on a trigger: rule "if equal", value 12h - 00h, mask 00h - FFh.
    void SetTrigger() {
        // Byte id 8 covers two bytes, K1 and K2. Only the first value byte and the second mask
        // byte are set here; the other two come from the cached record.
        SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
            r.captureRule = 2;
            r.captureValue[0] = 0x12;
            r.captureMask[1] = 0xFF;
        });
    }
    // Statistics with entries of the given frame counts (entry i: K1 0x40 + i, K2 0x50 + i).
    void PushStats(const std::vector<WORD>& frames, BYTE status = 0, BYTE count = 0xFF,
                   BYTE byteId = 8) {
        OH_ENGINE_STATS record{};
        record.size = sizeof record;
        record.byteId = byteId;
        // The default 0xFF means "count the frames", so 255 itself cannot be sent as a count.
        // Another number goes out as given, even if it disagrees with the frames: 40 with 16
        // frames gives a record that claims more entries than it can hold.
        record.entryCount = count == 0xFF ? static_cast<BYTE>(frames.size()) : count;
        // The record has room for 16 entries, so further frame counts are not written.
        for (std::size_t i = 0; i < frames.size() && i < 16; ++i) {
            // Each entry takes ten value bytes, of which the first two are filled. Entry 1 starts
            // at index 10 with 41h and 51h; the other eight bytes stay 0.
            record.entryValues[10 * i] = static_cast<BYTE>(0x40 + i);
            record.entryValues[10 * i + 1] = static_cast<BYTE>(0x50 + i);
            record.entryDurations[i] = frames[i];
        }
        record.states205[0] = status;
        // Hands the record to the data layer through its update callback as item 153. A panel that
        // already exists is refreshed separately, by the test's own OnTargetEvent call.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 153, &record, sizeof record);
    }
    // Joins the four columns of each row into one string, such as "41h - 51h | 16 | 2.0 | 3.0", so
    // a test can compare the whole list at once.
    std::vector<std::string> Rows(CzvtOHCapture& panel) {
        auto& list = panel.Control<CListCtrl>(IDC_LIST);
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            rows.push_back(list.GetItemText(i, 0) + " | " + list.GetItemText(i, 1) + " | " +
                           list.GetItemText(i, 2) + " | " + list.GetItemText(i, 3));
        }
        return rows;
    }
    static bool Enabled(CzvtOHCapture& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
};

TEST_F(SonetOhCapturePageTest, EntriesShowDurationsAndRunningTotals) {
    SetTestCase(0, kOc3Bulk, 1);
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 1; });
    auto panel = Make();
    // A frame lasts 125 microseconds, so 8 frames make 1.0 ms. The counts 8, 16 and 4 give
    // durations of 1.0, 2.0 and 0.5 and running totals of 1.0, 3.0 and 3.5.
    PushStats({8, 16, 4});
    panel->OnTargetEvent(153, nullptr);
    EXPECT_EQ(Rows(*panel),
              (std::vector<std::string>{"40h - 50h | 8 | 1.0 | 1.0", "41h - 51h | 16 | 2.0 | 3.0",
                                        "42h - 52h | 4 | 0.5 | 3.5"}));
    EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetColumnHeading(0), "K1 / K2");
    // The value column is centred, the counts and durations right-aligned.
    const CListCtrl::ColumnFormat formats[] = {CListCtrl::kColumnCentre, CListCtrl::kColumnRight,
                                               CListCtrl::kColumnRight, CListCtrl::kColumnRight};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetColumnFormat(c), formats[c]) << c;
    }
    // An entry count above 16 lists 16 rows.
    PushStats(std::vector<WORD>(16, 1), 0, 40);
    panel->OnTargetEvent(153, nullptr);
    EXPECT_EQ(Rows(*panel).size(), 16u);
}

// Statistics of a byte id above 27 have no byte count: new rows leave the value column empty.
TEST_F(SonetOhCapturePageTest, AStatisticsByteIdAbove27LeavesTheValueColumnEmpty) {
    SetTestCase(0, kOc3Bulk, 1);
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 1; });
    auto panel = Make();
    // Id 27 is the last one that still has a byte count. Its single byte gives "40h" without a
    // second value.
    PushStats({8}, 0, 0xFF, 27);
    panel->OnTargetEvent(153, nullptr);
    // The refresh under id 28 adds only the second row. The first keeps the "40h" written under id
    // 27, and the running total goes on from it to 3.0.
    PushStats({8, 16}, 0, 0xFF, 28);
    panel->OnTargetEvent(153, nullptr);
    EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"40h | 8 | 1.0 | 1.0", " | 16 | 2.0 | 3.0"}));
}

// OK in the byte editor takes the typed bytes back, shows them, reports them through the echo
// for the macro recorder and sends the record with mask 4.
TEST_F(SonetOhCapturePageTest, OkedEditorsTakeTheValueBackReportItAndSendIt) {
    SetTestCase(0, kOc3Bulk, 1);
    SetTrigger();
    std::vector<ui::ControlNotice> notices;
    // The observer keeps a reference to the local vector, so it has to be removed before the test
    // returns.
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    struct Case {
        int id;
        int echo;
        const char* shown;
    };
    // Typing 41 replaces only the first byte: the value 12h - 00h becomes 41h - 00h and the mask
    // 00h - FFh becomes 41h - FFh.
    const Case cases[] = {{IDC_VALUE, IDC_VALUE_ECHO, "41h - 00h"},
                          {IDC_MASK, IDC_MASK_ECHO, "41h - FFh"}};
    for (const Case& c : cases) {
        notifications.Clear();
        // The answer must be queued before the click, because the click opens the editor as a
        // modal dialog and continues only after it has closed.
        ui::test::OnNextModal([](CDialog& dialog) {
            auto& editor = dynamic_cast<CBytesEdit&>(dialog);
            CHexEdit& hex = *editor.HexEditor();
            hex.OnSetFocus();
            // Each character is one hex digit, so the two together fill a single byte with 0x41.
            hex.OnChar('4');
            hex.OnChar('1');
            ASSERT_TRUE(ui::test::Click(dialog, CBytesEdit::IDC_OK));
        });
        ASSERT_TRUE(ui::test::Click(*panel, c.id)) << c.id;
        const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
        EXPECT_EQ(sent.changeWord, 4u) << c.id;
        ASSERT_FALSE(notices.empty());
        // The last notice must carry the echo's id and not that of the clicked control, although
        // it is reported as a click.
        EXPECT_EQ(notices.back().controlId, c.echo);
        EXPECT_EQ(notices.back().action, ui::ControlAction::Click);
        EXPECT_EQ(notices.back().text, c.shown);
        EXPECT_EQ(panel->GetDlgItemText(c.echo), c.shown);
        // The record coming back shows the value.
        panel->OnTargetEvent(152, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(c.id), c.shown);
    }
    // Read after both edits: the mask edit has kept the value entered before it, and the second
    // byte of each pair is untouched.
    const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
    EXPECT_EQ(sent.captureValue[0], 0x41);
    EXPECT_EQ(sent.captureValue[1], 0x00);
    EXPECT_EQ(sent.captureMask[0], 0x41);
    EXPECT_EQ(sent.captureMask[1], 0xFF);
    // Ends the observer's use of the local vector before it goes out of scope.
    ui::SetControlObserver(nullptr);
}

TEST_F(SonetOhCapturePageTest, StartSkipsTwoRefreshesAndARunningCaptureEmptiesTheOldRows) {
    SetTestCase(0, kOc3Bulk, 1);
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 0; });
    // These entries exist before the panel does, so there are old rows for "Start" to remove.
    PushStats({8, 16});
    auto panel = Make();
    // Stopped, the statistics' entries stay listed.
    EXPECT_EQ(Rows(*panel).size(), 2u);
    // The click empties the list at once, without waiting for a refresh, and sends captureRunning
    // with mask 1.
    ASSERT_TRUE(ui::test::Click(*panel, IDC_START));
    EXPECT_EQ(Cached().captureRunning, 1);
    EXPECT_EQ(Cached().changeWord, 1u);
    EXPECT_TRUE(Rows(*panel).empty());
    // The first refresh that sees it running clears once more; two refreshes are skipped.
    panel->OnTargetEvent(153, nullptr);
    EXPECT_TRUE(Rows(*panel).empty());
    PushStats({8, 16});
    // The second skipped refresh. Two entries are available by now, so the empty list comes from
    // the skip and not from missing data.
    panel->OnTargetEvent(153, nullptr);
    EXPECT_TRUE(Rows(*panel).empty());
    // Nothing new is pushed before the third refresh, yet both rows appear: a skipped refresh
    // leaves out the drawing but does not lose the statistics.
    panel->OnTargetEvent(153, nullptr);
    EXPECT_EQ(Rows(*panel).size(), 2u);
}

// The engine record and the restore go out without the wait cursor.
TEST_F(SonetOhCapturePageTest, SendsAndDefaultRunWithoutTheWaitCursor) {
    SetTestCase(0, kOc3Bulk, 1);
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 0; });
    auto panel = Make();
    struct Depths {
        // The callback is a plain function pointer, so it has to be static and gets its object
        // through the first argument. It notes the wait cursor depth at the moment item 152 is
        // reported, while the click is still being handled.
        static int Callback(void* self, DWORD structId, void*) {
            if (structId == 152) {
                static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            }
            return 1;
        }
        std::vector<int> seen;
    } depths;
    uds.SetUpdateCallback(&Depths::Callback, &depths);
    // "Default" is usable while the capture stands still, "Stop" while it runs.
    for (int id : {IDC_DEFAULT, IDC_START}) {
        const std::size_t before = depths.seen.size();
        ASSERT_TRUE(ui::test::Click(*panel, id)) << id;
        // Makes sure this click caused a report of its own; otherwise back() could be the depth
        // left by the previous button.
        ASSERT_GT(depths.seen.size(), before) << id;
        EXPECT_EQ(depths.seen.back(), 0) << id;
    }
    // Gives the callback back to the fixture before the local object it points to is gone.
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
}

TEST_F(SonetOhCapturePageTest, StatusByRunningStateRuleAndTrigger) {
    SetTestCase(0, kOc3Bulk, 1);
    struct Case {
        BYTE rule;
        BYTE status;
        const char* text;
        long indicator;
    };
    // Rule 1 takes precedence over the reported state: state 2 reads "not used" under rule 1 but
    // "triggered" under rule 2. The indicator is 1 only for "not triggered".
    const Case cases[] = {
        {1, 2, "not used", 0}, {2, 2, "triggered", 0}, {4, 1, "not triggered", 1}};
    for (const Case& c : cases) {
        SetEngine([&c](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
            r.captureRunning = 1;
            r.captureRule = c.rule;
        });
        // Without frames the entry count is 0, so only the state byte matters. It is stored before
        // the panel is made and is therefore part of the first drawing.
        PushStats({}, c.status);
        auto panel = Make();
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).GetCaption(), c.text);
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_STATUS_INDICATOR).GetValue(), c.indicator);
        EXPECT_FALSE(Enabled(*panel, IDC_START));
        EXPECT_FALSE(Enabled(*panel, IDC_DEFAULT));
        EXPECT_FALSE(Enabled(*panel, IDC_RULE));
        ASSERT_TRUE(ui::test::Click(*panel, IDC_STOP));
        EXPECT_EQ(Cached().captureRunning, 0);
    }
    // Stopped with "Don't use": the value texts disabled; "Start" follows the started flag.
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 0; });
    auto panel = Make();
    EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).GetCaption(), "click start");
    EXPECT_FALSE(Enabled(*panel, IDC_VALUE));
    EXPECT_FALSE(Enabled(*panel, IDC_MASK));
    EXPECT_TRUE(Enabled(*panel, IDC_START));
    // The last argument clears the started flag. The open panel learns of it through event 38 and
    // then disables "Start", although the capture itself is still stopped.
    SetTestCase(0, kOc3Bulk, 0);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(Enabled(*panel, IDC_START));
}

TEST_F(SonetOhCapturePageTest, CancelledEditorsSendTheRecordUnchangedWithMask4) {
    SetTestCase(0, kOc3Bulk, 1);
    SetTrigger();
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_VALUE), "12h - 00h");
    for (const int id : {IDC_VALUE, IDC_MASK}) {
        notifications.Clear();
        // Closes the editor with IDCANCEL before anything is typed. The panel still sends its
        // record, so the check is that the value 12h and the mask FFh come through unchanged.
        ui::test::OnNextModal([](CDialog& editor) { editor.EndDialog(IDCANCEL); });
        ASSERT_TRUE(ui::test::Click(*panel, id));
        const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
        EXPECT_EQ(sent.changeWord, 4u) << id;
        EXPECT_EQ(sent.captureValue[0], 0x12) << id;
        EXPECT_EQ(sent.captureMask[1], 0xFF) << id;
    }
}

TEST_F(SonetOhCapturePageTest, DefaultOfflineRestoresTheCaptureAndItem152Redraws) {
    SetTestCase(0, kOc3Bulk, 1);
    // Rule, value and mask all start away from their defaults, so each check after the click shows
    // a field that was really reset.
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
        r.captureRule = 4;
        r.captureValue[0] = 0x77;
        r.captureMask[0] = 0x0F;
    });
    auto panel = Make();
    ASSERT_TRUE(Enabled(*panel, IDC_DEFAULT));
    ASSERT_TRUE(ui::test::Click(*panel, IDC_DEFAULT));
    const SONET_OH_ENGINE_CONFIG_STRUCT restored = Cached();
    EXPECT_EQ(restored.captureByteId, 8);
    EXPECT_EQ(restored.captureRule, 1);
    EXPECT_EQ(restored.captureValue[0], 0);
    EXPECT_EQ(restored.captureMask[0], 0);
    // The restored record is already in the data layer; the panel's texts and the rule selection
    // are compared after item 152 has made it redraw.
    panel->OnTargetEvent(152, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_VALUE), "00h - 00h");
    auto& rule = panel->Control<CCustomComboBox>(IDC_RULE);
    EXPECT_EQ(rule.GetLBText(rule.GetCurSel()), "Don't use");
}

TEST_F(SonetOhCapturePageTest, LockHelpAndNoTest) {
    SetTestCase(0, kOc3Bulk, 1);
    SetEngine([](SONET_OH_ENGINE_CONFIG_STRUCT& r) { r.captureRunning = 1; });
    {
        auto panel = Make();
        // A round trip delay of 1 together with event 202 locks the panel, and a delay of 0 with
        // the same event unlocks it.
        SetRoundTripDelay(0, 1);
        panel->OnTargetEvent(202, nullptr);
        for (int id : {IDC_VALUE, IDC_RULE, IDC_LIST, IDC_STOP, IDC_STATUS_INDICATOR}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        // These statistics arrive under the lock, so the refresh lists nothing. After the unlock
        // the row appears without another event 153.
        PushStats({8});
        panel->OnTargetEvent(153, nullptr);
        EXPECT_TRUE(Rows(*panel).empty());
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_TRUE(Enabled(*panel, IDC_STOP));
        EXPECT_EQ(Rows(*panel).size(), 1u);
        EXPECT_EQ(panel->GetWindowContextHelpId(), 108u);
        EXPECT_TRUE(panel->Control<CListCtrl>(IDC_LIST).GetGridLines());
        struct Row {
            int id;
            DWORD help;
        };
        const Row rows[] = {{IDC_LIST, 0x81001},       {IDC_VALUE, 0x81009},
                            {IDC_MASK_LABEL, 0x8100A}, {IDC_STOP, 0x8100F},
                            {IDC_DEFAULT, 0x2B023},    {IDC_PANEL_CONFIG, 0x81011}};
        for (const Row& row : rows) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, row.id)), row.help) << row.id;
        }
        // The point 253 units above the centre of "Start" must still give that button's own help
        // id.
        const POINT start = ui::test::CenterOf(*panel, IDC_START);
        EXPECT_EQ(panel->FindHelpId({start.x, start.y - 253}), 0x8100Eu);
        ASSERT_TRUE(ui::test::Click(*panel, IDC_PANEL_CONFIG));
        EXPECT_EQ(host.requests.back().first, 48);
    }
    // The inner scopes destroy each panel before the test case changes. Under type 92 the same
    // "Start" button leads to help id 0x81020 instead of 0x8100E.
    SetTestCase(0, 92, 1);
    {
        auto panel = Make();
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, IDC_START)), 0x81020u);
    }
    // Index -1 means that no test is loaded. The panel then keeps the combo texts and enabled
    // states of its template and has no context help id.
    SetTestCase(-1, 0, 0);
    auto panel = Make();
    EXPECT_EQ(panel->Control<CCustomComboBox>(IDC_BYTE_ID).GetLBText(1), "usec");
    // Without a test the template's states stay and "Start" still sends the page's copy.
    for (int id : {IDC_START, IDC_STOP, IDC_DEFAULT, IDC_RULE, IDC_VALUE, IDC_LIST}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    EXPECT_EQ(panel->GetWindowContextHelpId(), 0u);
    ASSERT_TRUE(ui::test::Click(*panel, IDC_START));
    SONET_OH_ENGINE_CONFIG_STRUCT sent{};
    uds.GetOHEngineConfig(sent, 0);
    EXPECT_EQ(sent.captureRunning, 1);
    EXPECT_EQ(sent.changeWord, 1u);
    // The template's "msec" and "usec" name no byte and no rule: choosing one sends nothing.
    for (int id : {IDC_BYTE_ID, IDC_RULE}) {
        // The "Start" click above left changeWord at 1. It must still be 1 after each selection,
        // as a send from either combo box would go out with its own mask.
        for (int item : {0, 1}) {
            ASSERT_TRUE(ui::test::SelectByUser(*panel, id, item)) << id;
            uds.GetOHEngineConfig(sent, 0);
            EXPECT_EQ(sent.changeWord, 1u) << id << " item " << item;
        }
    }
}

class SonetOhCaptureFactoryTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        // Registers the panels before the test asks whether class 48 is built and lets the page
        // create it.
        RegisterSonetPanels();
    }
    sonet_result_panels_test_support::TelecomPage telecomPage;
};

TEST_F(SonetOhCaptureFactoryTest, TheFactoryAndBothHalvesInBothWordings) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(48));
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    // The type selects between SONET and SDH wording and the language index selects the
    // translation, so the third case repeats type 10 with language 1.
    const Case cases[] = {{10, 0, "sonet"}, {92, 0, "sdh"}, {10, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        // A global setting, assigned before the page and its panels are created so that they are
        // built in this language.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
        page.ShowWindow(SW_SHOW);
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(48, half);
            CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
            // The cast also gives null when the page created no panel, so this one check covers a
            // missing and a wrong class. It must be an ASSERT because the pointer is dereferenced
            // below.
            ASSERT_NE(dynamic_cast<CzvtOHCapture*>(panel), nullptr);
            EXPECT_TRUE(telecomPage.IsChild(108, panel));
            panel->ShowWindow(SW_SHOW);
            // Offline (demo): the host defaults, nothing captured.
            EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetItemCount(), 0);
            EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).GetCaption(), "click start");
            // The two halves differ in height, so the layout is checked against the limit of the
            // half in which the panel was placed.
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            const std::string what = std::string(c.name) + " panel 48 half " + std::to_string(half);
            sonet_result_panels_test_support::ExpectTidyLayout(*panel, height, what);
            // Each combination gets its own image name, for example "sonet-oh-capture-upper-sdh",
            // so the six shots do not overwrite each other.
            ui::test::SaveShot(panel->Widget(), std::string("sonet-oh-capture-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
}

} // namespace sonet_oh_capture_page_test
