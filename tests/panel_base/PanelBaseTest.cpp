/*
 * Exercises the shared panel base through a minimal panel, with the data layer behind it and a
 * fake, offline link. The fixture packs test case and round trip delay records and hands them to
 * the data layer, then a test calls OnTargetEvent itself: 38 makes the panel look at the test
 * case, 202 at the delay lock, 6 at its own channel. Results come from counters in the panel, its
 * window state and the data layer's client list. The panel reads its test while it is constructed,
 * so the first test case has to be stored before that.
 */
#include "src/panel_base/PanelBase.h"

#include "platform/ui/Font.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsTypes.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace panel_base_test {

constexpr int kButton = 101;
constexpr int kLabel = 102;
constexpr DWORD kChannel = 6;
constexpr DWORD kChannels[] = {kChannel};
constexpr ui::ControlTemplate kControls[] = {
    {kButton, ui::Ctl::TvkButton, "Update Tx", 0, false, {10, 10, 60, 14}},
    {kLabel, ui::Ctl::TvkLabel, "Title", 0, false, {10, 30, 60, 14}},
};
constexpr ui::DialogTemplate kPanelTemplate{9101, 516, 153, kControls, ui::DlgKind::Child, 0, ""};
constexpr ui::DialogTemplate kHostTemplate{9102, 516, 360, {}, ui::DlgKind::Popup, 0, ""};
constexpr ui::HelpRow kHelp[] = {{kButton, 0x2B001, 0x5C001}};

// Reaches the panel as a plain CWnd pointer and receives its config requests through HalfPageHost.
// pageFont is not owned: null means the page has no font.
class SubPage : public CDialog, public HalfPageHost {
public:
    SubPage() : CDialog(kHostTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    const QFont* GetPageFont() override { return pageFont; }
    std::vector<std::pair<int, BYTE>> requests;
    const QFont* pageFont = nullptr;
};

// channels and recordItems share one array, so event 6 is both the subscribed channel and the
// record the panel redraws for.
panels::PanelParams MakeParams(panels::TestCaseRule rule, bool sdhHelpIdNeedsTest = false) {
    panels::PanelParams params;
    params.sdhHelpIdNeedsTest = sdhHelpIdNeedsTest;
    params.pageId = 2;
    params.channels = kChannels;
    params.recordItems = kChannels;
    params.rule = rule;
    params.windowHelpId = 154;
    params.windowHelpIdSdh = 99993;
    params.help = kHelp;
    params.helpDefault = 0x2B000;
    params.helpDefaultSdh = 0x5C000;
    params.byteFieldKeys = true;
    return params;
}

// The smallest panel: one data control, counts of what the base asks of it.
class FixturePanel : public panels::CzvtPanelBase {
public:
    FixturePanel(CWnd* host, CUpdateDataStruct* data, panels::TestCaseRule rule,
                 bool sdhHelpIdNeedsTest = false)
        : CzvtPanelBase(kPanelTemplate, host, data, MakeParams(rule, sdhHelpIdNeedsTest)) {
        // Created in this constructor, not the base's, so that OnInitDialog and the other virtual
        // calls reach the overrides below; the counters are already initialised and keep what
        // those calls add.
        Create(host);
    }
    // The window goes while this class still exists, since a virtual call made from the base
    // destructor would no longer reach these overrides.
    ~FixturePanel() override { DestroyWindow(); }

    using CzvtPanelBase::ApplyPageFont;
    using CzvtPanelBase::OpenPanelConfig;
    using CzvtPanelBase::PreTranslateKey;

    int captions = 0;
    int refreshes = 0;
    std::vector<std::uint8_t> startedSeen;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        ReadTestAndWording();
        ReadTestCaseCopy();
        UpdateCaptions();
        SubscribeChannels();
        return TRUE;
    }
    void ApplyCaptions() override { ++captions; }
    void RefreshFromRecord() override {
        // Counts only refreshes that CanRefresh lets through, so the number stands for redraws,
        // not for calls.
        if (CanRefresh()) {
            ++refreshes;
        }
    }
    void SetDataControlsEnabled(bool enable) override {
        Control<CTvkBttn>(kButton).EnableWindow(enable);
    }
    void OnStartedFlagChanged(std::uint8_t started) override { startedSeen.push_back(started); }
};

class PanelBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        link.online = false;
        // Link and request table go in before the connection is opened, and the client id is read
        // only after that succeeded, so that the app carries the id of this connection.
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ASSERT_EQ(uds.OpenConnection(), 1);
        app.m_dwClientId = uds.GetClientID();
        // The language is a global, reset before and after each test so that a test which changes
        // it does not affect the next.
        g_nLanguage = 0;
    }
    void TearDown() override { g_nLanguage = 0; }

    // The test case with `owner` (0, 1, or -1 for none) of `type`, which takes the SONET/SDH
    // line (8 OC-3 SONET, 92 SDH).
    void SetTestCase(int owner, std::uint8_t started1, std::uint8_t started2 = 0, DWORD type = 8) {
        // The record is 98 bytes: its size in bytes 0 to 3, then 17 bytes per test from byte 4.
        // Test 0 has its type at 4 and its started flag at 16, test 1 at 21 and 33 (4 + 17 and 16
        // + 17). With owner -1 both types stay 0.
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        if (owner >= 0) {
            std::memcpy(record.data() + 4 + 17 * owner, &type, 4);
        }
        record[16] = started1;
        record[33] = started2;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
        uds::ResourceOwnership table{};
        uds.GetResourceOwnership(table);
        // Slot 8 is what the data layer derived from the type, so a wrong offset is caught here. A
        // failed ASSERT leaves only this helper; the test body goes on.
        ASSERT_EQ(table[8], owner);
    }
    void SetRoundTripDelay(int test, std::uint8_t enable) {
        // The size is in bytes 0 to 3, the test number in 18 to 21 and the enable byte at 22.
        std::array<BYTE, 30> record{};
        const DWORD size = 30;
        const DWORD number = static_cast<DWORD>(test);
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 18, &number, 4);
        record[22] = enable;
        ASSERT_EQ(
            uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(record)),
            1);
    }
    // The callback state of `page`'s entry on the channel; -1 when there is none. (The receive
    // channel is pushed by the target, so the data layer keeps its polling off.)
    int Subscription(std::uintptr_t page) {
        // The page comes as an integer because it is only compared, never dereferenced, which lets
        // a test ask about a panel that is already destroyed.
        const UDSChannel& channel = uds.Channel(kChannel);
        // Held for the whole walk, since the client list belongs to the channel and is guarded by
        // its lock.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    EXPECT_EQ(entry->pollingEnabled, 0);
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    SubPage host;
};

TEST_F(PanelBaseTest, SubscriptionFollowsShowHideLockAndDestruction) {
    SetTestCase(0, 1);
    std::uintptr_t address = 0;
    {
        FixturePanel panel(&host, &uds, panels::TestCaseRule::StartedFlagChange);
        address = reinterpret_cast<std::uintptr_t>(&panel);
        EXPECT_EQ(panel.TestIndex(), 0);
        EXPECT_EQ(Subscription(address), 0); // made off
        panel.ShowWindow(SW_SHOW);
        EXPECT_EQ(Subscription(address), 1);
        panel.ShowWindow(SW_HIDE);
        EXPECT_EQ(Subscription(address), 0);
        panel.ShowWindow(SW_SHOW);

        // Locked: data controls off, no refresh, subscription off.
        SetRoundTripDelay(0, 1);
        panel.OnTargetEvent(202, nullptr);
        EXPECT_FALSE(panel.IsPanelEnabled());
        EXPECT_FALSE(panel.GetDlgItem(kButton)->IsWindowEnabled());
        EXPECT_EQ(Subscription(address), 0);
        // Neither its own channel (6) nor the test case (38) may redraw a locked panel, so the
        // count is taken once the lock is in place.
        const int before = panel.refreshes;
        panel.OnTargetEvent(kChannel, nullptr);
        panel.OnTargetEvent(38, nullptr);
        EXPECT_EQ(panel.refreshes, before);

        // Released: redraws at once, takes the test case again, subscription on.
        SetRoundTripDelay(0, 0);
        panel.startedSeen.clear();
        panel.OnTargetEvent(202, nullptr);
        EXPECT_TRUE(panel.IsPanelEnabled());
        EXPECT_TRUE(panel.GetDlgItem(kButton)->IsWindowEnabled());
        EXPECT_EQ(panel.refreshes, before + 1);
        // The flag was 1 before the lock and is 1 now, yet the StartedFlagChange rule takes it:
        // the release marks the copy 255, and 1 differs from 255.
        EXPECT_EQ(panel.startedSeen, (std::vector<std::uint8_t>{1}));
        EXPECT_EQ(Subscription(address), 1);
    }
    EXPECT_EQ(Subscription(address), -1);
}

TEST_F(PanelBaseTest, RuleATakesOnlyAChangedStartedFlagRuleBAlways) {
    SetTestCase(1, 0, 0);
    FixturePanel a(&host, &uds, panels::TestCaseRule::StartedFlagChange);
    FixturePanel b(&host, &uds, panels::TestCaseRule::Always);
    a.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    a.startedSeen.clear();
    b.startedSeen.clear();
    SetTestCase(1, 1, 0); // only Test 1 started: not the panels' test
    a.OnTargetEvent(38, nullptr);
    b.OnTargetEvent(38, nullptr);
    EXPECT_TRUE(a.startedSeen.empty());
    // Rule and copy go together: a refuses the whole record, so byte 16 stays 0, while b takes it
    // all and still reports 0, the flag of its own test at byte 33.
    EXPECT_EQ(a.TestCaseCopy()[16], 0);
    EXPECT_EQ(b.startedSeen, (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(b.TestCaseCopy()[16], 1);
    SetTestCase(1, 1, 1);
    a.OnTargetEvent(38, nullptr);
    EXPECT_EQ(a.startedSeen, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(a.TestCaseCopy()[33], 1);
}

TEST_F(PanelBaseTest, APanelWithoutTestTakesNoTestCaseAndNoLock) {
    SetTestCase(-1, 0);
    FixturePanel panel(&host, &uds, panels::TestCaseRule::Always);
    EXPECT_FALSE(panel.HasTest());
    EXPECT_EQ(panel.GetWindowContextHelpId(), 154U);
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(panel.captions, 1);
    SetTestCase(-1, 1);
    SetRoundTripDelay(0, 1);
    panel.OnTargetEvent(38, nullptr);
    panel.OnTargetEvent(202, nullptr);
    // Visible and sent its own channel, the panel still does not refresh, because it has no test.
    panel.OnTargetEvent(kChannel, nullptr);
    EXPECT_TRUE(panel.startedSeen.empty());
    EXPECT_TRUE(panel.IsPanelEnabled());
    EXPECT_TRUE(panel.GetDlgItem(kButton)->IsWindowEnabled());
    EXPECT_EQ(panel.refreshes, 0);
}

// The wording word keeps SDH after the SDH test is cleared: the SDH window id follows the wording,
// unless the panel sets it only with a test.
TEST_F(PanelBaseTest, TheSdhWindowHelpIdFollowsTheWordingWithoutATest) {
    SetTestCase(0, 0, 0, 92);
    SetTestCase(-1, 0);
    struct Case {
        bool needsTest;
        DWORD window;
    };
    for (const Case& c : {Case{false, 99993}, Case{true, 154}}) {
        SCOPED_TRACE(c.needsTest);
        FixturePanel panel(&host, &uds, panels::TestCaseRule::Always, c.needsTest);
        EXPECT_FALSE(panel.HasTest());
        // True in both rounds, so needsTest alone decides between 99993 and 154.
        EXPECT_TRUE(panel.IsSdh());
        EXPECT_EQ(panel.GetWindowContextHelpId(), c.window);
    }
}

TEST_F(PanelBaseTest, CaptionsOnlyWhenTheLanguageChanged) {
    SetTestCase(0, 0);
    FixturePanel panel(&host, &uds, panels::TestCaseRule::StartedFlagChange);
    EXPECT_EQ(panel.captions, 1);
    panel.ShowWindow(SW_SHOW);
    panel.ShowWindow(SW_HIDE);
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(panel.captions, 1);
    panel.ShowWindow(SW_HIDE);
    g_nLanguage = 1;
    // Changing the global calls nothing; the difference is noticed at the next show.
    EXPECT_EQ(panel.captions, 1);
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(panel.captions, 2);
}

TEST_F(PanelBaseTest, KeysConfigAndHelpIds) {
    SetTestCase(0, 0, 0, 92); // SDH wording
    FixturePanel panel(&host, &uds, panels::TestCaseRule::StartedFlagChange);
    EXPECT_TRUE(panel.IsSdh());
    EXPECT_EQ(panel.GetWindowContextHelpId(), 99993U);
    EXPECT_TRUE(panel.PreTranslateKey(VK_ESCAPE));
    EXPECT_TRUE(panel.PreTranslateKey(VK_RETURN));
    EXPECT_FALSE(panel.PreTranslateKey('A'));
    panel.SetHalf(2);
    panel.OpenPanelConfig();
    // The first 2 is the pageId from MakeParams, the second the half set above.
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{2, 2}}));
    // Enter and Escape never hide the panel.
    panel.ShowWindow(SW_SHOW);
    ui::test::PressKey(panel, VK_RETURN, kButton);
    ui::test::PressKey(panel, VK_ESCAPE, kButton);
    EXPECT_TRUE(panel.IsWindowVisible());
}

TEST_F(PanelBaseTest, ThePageFontGoesToTheNamedControlsOnlyWhenTheSubPageHasOne) {
    FixturePanel panel(&host, &uds, panels::TestCaseRule::StartedFlagChange);
    const int named[] = {kLabel, 999}; // a missing control is passed over
    const QFont before = panel.GetDlgItem(kLabel)->Widget()->font();
    panel.ApplyPageFont(named);
    EXPECT_EQ(panel.GetDlgItem(kLabel)->Widget()->font(), before);

    const QFont pageFont = ui::MakeFont("Courier New", -13, true);
    host.pageFont = &pageFont;
    panel.ApplyPageFont(named);
    EXPECT_EQ(panel.GetDlgItem(kLabel)->Widget()->font(), pageFont);
    EXPECT_NE(panel.GetDlgItem(kButton)->Widget()->font(), pageFont);
}

} // namespace panel_base_test
