// The DS1 and DS3 power screens, one table over both profiles: LOS, the monitor modes, over-range,
// a stopped test, the level fields, the range limits, the skipped results after a mode change and
// the pattern correction on show.

#include "src/panels/tcarrier/Ds1PowerScreen.h"
#include "src/panels/tcarrier/Ds3PowerScreen.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace pdh_power_screen_test {

using tcarrier_test_support::ClickAtPoint;

// The defaults describe a healthy signal: both values are in range and every flag is zero, so an
// unchanged Results shows PASS for level and amplitude. A test sets just the fields its case is
// about, and Put turns them into the byte record.
struct Results {
    double level = -3.5;
    double amplitude = 0.925;
    BYTE mode = 0;
    BYTE losNow = 0, levelNow = 0, amplitudeNow = 0;
    BYTE losSeen = 0, levelSeen = 0, amplitudeSeen = 0;
    BYTE levelOverRange = 0, amplitudeOverRange = 0;
};

// What differs between the two screens, for the tests.
struct Profile {
    // Both profiles fill this struct by position, and most of its members are plain ints or
    // strings. Reordering members, or adding one in the middle, can therefore still compile while
    // pairing a test with the wrong control, so change Ds1() and Ds3() in step.
    const char* name;
    DWORD type; // a test type owning the interface
    DWORD item;
    uds::Accessor get;
    uds::Accessor set;
    // Returns the screen through its common base class, so the fixture can build either one
    // without knowing the concrete type.
    std::function<std::unique_ptr<panels::CzvtPowerScreenBase>(CWnd*, CUpdateDataStruct*)> make;
    // Control ids as the screen itself defines them. A screen without such a control gives -1, as
    // the DS3 does for dbm, and Text() turns that into "-".
    int level, dbm, amplitude, levelVerdict, amplitudeVerdict, losLabel, losHistory, losCurrent,
        levelCurrent, mode, pattern, reset, panel;
    const char* monitor;
    const char* title;
    const char* titleSdh;
    int panelId;
    const char* secondPattern;
};

const Profile& Ds1() {
    using C = CzvtDS1PowerScreen;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid across tests.
    static const Profile profile{"DS1",
                                 1,
                                 57,
                                 uds::Accessor::GetDS1SignalAnalyserConfig,
                                 uds::Accessor::SetDS1SignalAnalyserConfig,
                                 [](CWnd* host, CUpdateDataStruct* data) {
                                     return std::make_unique<CzvtDS1PowerScreen>(host, data);
                                 },
                                 C::IDC_DSX,
                                 C::IDC_DBM,
                                 C::IDC_AMPLITUDE,
                                 C::IDC_LEVEL_VERDICT,
                                 C::IDC_AMPLITUDE_VERDICT,
                                 C::IDC_LOS_LABEL,
                                 C::IDC_LOS_HISTORY,
                                 C::IDC_LOS_CURRENT,
                                 C::IDC_LEVEL_CURRENT,
                                 C::IDC_MODE,
                                 C::IDC_PATTERN,
                                 C::IDC_RESET,
                                 C::IDC_PANEL_CONFIG,
                                 "DSX1-MON",
                                 "DS1 Power",
                                 "1.5M Power",
                                 40,
                                 "Power 1111"};
    return profile;
}

const Profile& Ds3() {
    using C = CzvtDS3PowerScreen;
    static const Profile profile{"DS3",
                                 2,
                                 58,
                                 uds::Accessor::GetDS3SignalAnalyserConfig,
                                 uds::Accessor::SetDS3SignalAnalyserConfig,
                                 [](CWnd* host, CUpdateDataStruct* data) {
                                     return std::make_unique<CzvtDS3PowerScreen>(host, data);
                                 },
                                 C::IDC_LEVEL,
                                 -1,
                                 C::IDC_AMPLITUDE,
                                 C::IDC_LEVEL_VERDICT,
                                 C::IDC_AMPLITUDE_VERDICT,
                                 C::IDC_LOS_LABEL,
                                 C::IDC_LOS_HISTORY,
                                 C::IDC_LOS_CURRENT,
                                 C::IDC_LEVEL_CURRENT,
                                 C::IDC_MODE,
                                 C::IDC_PATTERN,
                                 C::IDC_RESET,
                                 C::IDC_PANEL_CONFIG,
                                 "DSX3-MON",
                                 "DS3 Power",
                                 "45M Power",
                                 41,
                                 "Power C-Bit Blue"};
    return profile;
}

// Runs each test body against both screens. The parameter picks the profile, and the helpers below
// reach the record, the run state and the controls through it, so a body needs GetParam() only
// where the two screens really behave differently.
class PdhPowerScreenTest : public tcarrier_test_support::PdhPanelFixture,
                           public ::testing::WithParamInterface<int> {
protected:
    const Profile& P() const { return GetParam() == 0 ? Ds1() : Ds3(); }
    void SetUp() override {
        PdhPanelFixture::SetUp();
        Own(0, P().type, 1);
    }
    // The panel holds pointers to host and uds, so it is destroyed before the base fixture takes
    // its own state down.
    void TearDown() override {
        panel.reset();
        PdhPanelFixture::TearDown();
    }
    // Returns a copy of the 39-byte record as the cache holds it now. It shows what the panel has
    // sent as well as what Put stored.
    std::array<BYTE, 39> Cached() {
        std::array<BYTE, 39> r{};
        uds::Args get;
        get.record = r.data();
        uds.RunAccessor(P().get, get);
        return r;
    }
    // Plays the target pushing a result: the record goes into the cache first, then the panel is
    // told of the item, so the panel finds the new bytes when it reacts. Without a panel only the
    // cache changes.
    void Put(const Results& a, bool notify = true) {
        // Starting from the cached bytes keeps those that Results does not cover, namely 12 to 19
        // and 37 to 38.
        std::array<BYTE, 39> r = Cached();
        const DWORD size = 39;
        // The record opens with its own length. The fields after it are packed, with a double at
        // offset 4, so they are copied bytewise instead of written through a typed pointer.
        std::memcpy(r.data(), &size, 4);
        std::memcpy(r.data() + 4, &a.level, 8);
        std::memcpy(r.data() + 20, &a.amplitude, 8);
        r[28] = a.mode;
        r[29] = a.losNow;
        r[30] = a.levelNow;
        r[31] = a.amplitudeNow;
        r[32] = a.losSeen;
        r[33] = a.levelSeen;
        r[34] = a.amplitudeSeen;
        r[35] = a.levelOverRange;
        r[36] = a.amplitudeOverRange;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, P().item, r.data(), 39);
        if (panel && notify) {
            panel->OnTargetEvent(P().item, nullptr);
        }
    }
    // The verdicts depend on whether the test is running, so the panel is notified here too and
    // need not wait for the next result.
    void SetRun(BYTE run) {
        SetTestCase(0, P().type, run);
        if (panel) {
            panel->OnTargetEvent(38, nullptr);
        }
    }
    // Showing is part of the set-up: the panel's callback is enabled only while it is visible, and
    // the pattern correction happens on show.
    panels::CzvtPowerScreenBase& Make() {
        panel = P().make(&host, &uds);
        panel->ShowWindow(SW_SHOW);
        return *panel;
    }
    std::string Text(int id) { return id < 0 ? std::string("-") : panel->GetDlgItemText(id); }
    CTvkBttn& Led(int id) { return panel->Control<CTvkBttn>(id); }

    std::unique_ptr<panels::CzvtPowerScreenBase> panel;
};

TEST_P(PdhPowerScreenTest, ValuesAndVerdicts) {
    struct Case {
        const char* name;
        Results a;
        BYTE run;
        const char *level, *dbm, *amplitude, *levelVerdict, *amplitudeVerdict;
    };
    // The level alarm is raised along with LOS, yet the expected verdict is n/a and not FAIL: loss
    // of signal takes precedence.
    Results los;
    los.losNow = 1;
    los.levelNow = 1;
    // The largest level still printed. At 10000000000.0, the next case, level and dBm turn to n/a
    // while the amplitude keeps its value and verdict.
    Results highest;
    highest.level = 9999999999.9;
    Results above;
    above.level = 10000000000.0;
    Results overRange;
    // Text and verdict come from separate flags. Both values read o/r, but only the level has its
    // alarm set, so the level fails and the amplitude still passes.
    overRange.levelOverRange = 1;
    overRange.levelNow = 1;
    overRange.amplitudeOverRange = 1;
    Results dsx;
    // The DS1 dBm field is the level plus 16.5: -10.0 gives 6.5, and the default -3.5 gives 13.0.
    dsx.level = -10.0;
    dsx.amplitudeNow = 1;
    const bool ds1 = GetParam() == 0;
    const Case cases[] = {
        {"pass", Results{}, 1, "-3.5", ds1 ? "13.0" : "-", "0.925", "PASS", "PASS"},
        {"loss of signal", los, 1, "n/a", ds1 ? "n/a" : "-", "n/a", "n/a", "n/a"},
        {"highest level", highest, 1, "9999999999.9", ds1 ? "10000000016.4" : "-", "0.925", "PASS",
         "PASS"},
        {"above the highest", above, 1, "n/a", ds1 ? "n/a" : "-", "0.925", "n/a", "PASS"},
        {"over range", overRange, 1, "o/r", ds1 ? "o/r" : "-", "o/r", "FAIL", "PASS"},
        {"-10 dB", dsx, 1, "-10.0", ds1 ? "6.5" : "-", "0.925", "PASS", "FAIL"},
        {"stopped", dsx, 0, "-10.0", ds1 ? "6.5" : "-", "0.925", "n/a", "n/a"},
    };
    Make();
    for (const Case& c : cases) {
        // The run state is set before the record arrives. Put then overwrites every field of
        // Results, so no row inherits a flag from the row before it.
        SetRun(c.run);
        Put(c.a);
        EXPECT_EQ(Text(P().level), c.level) << P().name << " " << c.name;
        EXPECT_EQ(Text(P().dbm), c.dbm) << P().name << " " << c.name;
        EXPECT_EQ(Text(P().amplitude), c.amplitude) << P().name << " " << c.name;
        EXPECT_EQ(Text(P().levelVerdict), c.levelVerdict) << P().name << " " << c.name;
        EXPECT_EQ(Text(P().amplitudeVerdict), c.amplitudeVerdict) << P().name << " " << c.name;
    }
    // These checks rely on the stopped case being the last row: with run at 0 the current LEDs
    // look disabled.
    EXPECT_FALSE(Led(P().levelCurrent).IsEnabledLook());
    EXPECT_FALSE(Led(P().losCurrent).IsEnabledLook());
}

TEST_P(PdhPowerScreenTest, MonitorModeDisablesTheLosLedsAndKeepsThem) {
    Results a;
    a.losSeen = 1;
    a.losNow = 1;
    Make();
    Put(a);
    EXPECT_EQ(Led(P().losHistory).GetValue(), 1);
    EXPECT_TRUE(Led(P().losHistory).IsEnabledLook());
    a.mode = 1;
    // Clearing the flags along with the mode change is what gives the test its force: the history
    // LED must still hold 1 afterwards, so a monitor-mode record may grey the LED but not
    // overwrite it.
    a.losSeen = 0;
    a.losNow = 0;
    Put(a);
    EXPECT_EQ(panel->ReceiveMode(), 1);
    EXPECT_FALSE(Led(P().losHistory).IsEnabledLook());
    EXPECT_FALSE(Led(P().losCurrent).IsEnabledLook());
    EXPECT_EQ(Led(P().losHistory).GetValue(), 1);
    EXPECT_FALSE(panel->Control<CTvkStatic>(P().losLabel).IsEnabledLook());
    auto& mode = panel->Control<CCustomComboBox>(P().mode);
    EXPECT_EQ(mode.GetLBText(mode.GetCurSel()), P().monitor);
}

TEST_P(PdhPowerScreenTest, TheUsersModeIsSentAndOnlyTheDs1SkipsTheNextResults) {
    Make();
    // Puts 0.925 on the screen first, so that a skipped record can be told from one that was
    // shown.
    Put(Results{});
    ASSERT_TRUE(ui::test::SelectByUser(*panel, P().mode, 1));
    EXPECT_EQ(Cached()[28], 1);
    EXPECT_FALSE(Led(P().losHistory).IsEnabledLook());
    Results changed;
    changed.mode = 1;
    changed.amplitude = 1.5;
    Put(changed);
    // After the user changes the mode, the DS1 ignores one record and still shows 0.925, then
    // takes the identical second one. The DS3 shows 1.500 at once.
    const bool skipped = GetParam() == 0;
    EXPECT_EQ(Text(P().amplitude), skipped ? "0.925" : "1.500");
    Put(changed);
    EXPECT_EQ(Text(P().amplitude), "1.500");
}

TEST_P(PdhPowerScreenTest, APatternNotListedIsSentBackAsZeroOnShow) {
    std::array<BYTE, 21> d{};
    uds::Args get;
    get.record = d.data();
    uds.RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    d[16] = 2;
    // Four distinct bytes placed right behind the pattern code at offset 16. They reveal a
    // correction that writes more than its single byte.
    const DWORD word17 = 0x01020304;
    std::memcpy(d.data() + 17, &word17, 4);
    uds::Args set;
    set.source = d.data();
    uds.RunAccessor(uds::Accessor::SetDigitizerConfig, set);
    Make();
    auto& box = panel->Control<CCustomComboBox>(P().pattern);
    EXPECT_EQ(box.GetLBText(box.GetCurSel()), "Pulse Mask 1010");
    EXPECT_EQ(box.GetLBText(1), P().secondPattern);
    uds.RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    // Showing the panel is enough to replace code 2 with 0 in the stored configuration; no user
    // action is involved.
    EXPECT_EQ(d[16], 0);
    DWORD kept = 0;
    std::memcpy(&kept, d.data() + 17, 4);
    EXPECT_EQ(kept, word17);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, P().pattern, 1));
    uds.RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    EXPECT_EQ(d[16], 1);
}

TEST_P(PdhPowerScreenTest, ButtonsTitlesLayoutAndTheSubscription) {
    // The page's entry of its item: none, or its callback flag (the target pushes the record:
    // it is never polled).
    const auto entry = [this](const void* page) -> std::optional<BYTE> {
        // The channel's lock is held for the whole walk over the clients and their pages, since
        // the lists may not change underway.
        const UDSChannel& channel = uds.Channel(P().item);
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* e = client->pages; e; e = e->next) {
                if (e->page == page) {
                    return e->callbackEnabled;
                }
            }
        }
        // An empty result means the page is not subscribed at all, which differs from a
        // subscription whose flag is 0.
        return std::nullopt;
    };
    using Flag = std::optional<BYTE>;
    // Subscribed off, then following the page's visibility; removed with the page.
    panel = P().make(&host, &uds);
    // Kept as a bare address because it is still needed after the panel is destroyed. It is only
    // compared with list entries, never dereferenced.
    const void* page = panel.get();
    EXPECT_EQ(entry(page), Flag{0});
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(entry(page), Flag{1});
    panel->ShowWindow(SW_HIDE);
    EXPECT_EQ(entry(page), Flag{0});
    panel.reset();
    EXPECT_EQ(entry(page), Flag{});
    Make();
    ASSERT_TRUE(ClickAtPoint(*panel, P().panel));
    // Comparing the whole list also proves that the click made exactly one request.
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{P().panelId, 1}}));
    requests.Clear();
    ASSERT_TRUE(ClickAtPoint(*panel, P().reset));
    EXPECT_EQ(requests.Count(GetParam() == 0 ? uds::Request::ResetDS1SignalAnalyserResultsAPI
                                             : uds::Request::ResetDS3SignalAnalyserResultsAPI),
              1u);
    EXPECT_EQ(panel
                  ->Control<CTvkStatic>(GetParam() == 0 ? CzvtDS1PowerScreen::IDC_TITLE
                                                        : CzvtDS3PowerScreen::IDC_TITLE)
                  .GetCaption(),
              P().title);
    for (BYTE half : {1, 2}) {
        panel->SetHalf(half);
        panel_test_support::ExpectTidyLayout(
            *panel, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
            P().name);
    }
    // Naming mode and language are changed with no panel alive, so the next one is built entirely
    // under the new settings and shows, for example, "1.5M Power" instead of "DS1 Power".
    panel.reset();
    uds.SetNamingMode(1);
    g_nLanguage = 1;
    Make();
    EXPECT_EQ(panel
                  ->Control<CTvkStatic>(GetParam() == 0 ? CzvtDS1PowerScreen::IDC_TITLE
                                                        : CzvtDS3PowerScreen::IDC_TITLE)
                  .GetCaption(),
              P().titleSdh);
    panel->SetHalf(1);
    panel_test_support::ExpectTidyLayout(*panel, CzvtHalfPageBase::kUpperHeight, P().name);
    // The picture is taken only when a directory for shots is set; the checks above do not depend
    // on it.
    if (!ui::test::ShotsDir().empty()) {
        g_nLanguage = 0;
        Results a;
        a.levelSeen = 1;
        a.amplitudeNow = 1;
        Put(a);
        ui::test::SaveShot(panel->Widget(), std::string("power-") + P().name);
    }
}

// Value 0 selects the DS1 profile and 1 the DS3, matching the choice made in P().
INSTANTIATE_TEST_SUITE_P(BothScreens, PdhPowerScreenTest, ::testing::Values(0, 1));

} // namespace pdh_power_screen_test
