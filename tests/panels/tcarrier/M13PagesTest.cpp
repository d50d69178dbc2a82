// The M13 generator and analyzer pages on the offline data layer: the lists by framing and
// DS3-line flag, the changed-field codes of each action, the repairs, the rate limits, the
// skipped refresh after an own change, the round-trip-delay lock, and the analyzer's rows.

#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/text/M13MuxTexts.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace m13_pages_test {

using tcarrier_test_support::ClickAtPoint;

constexpr DWORD kM13Ds1 = 3;  // M13 on the DS3 interface
constexpr DWORD kM13E1 = 73;  // M13 with E1 tributaries on the DS3 interface
constexpr DWORD kM13InOc = 5; // an M13 multiplex inside a SONET line

class M13PagesTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    void OwnM13(int test, DWORD type, std::uint8_t started) { Own(test, type, started); }
    template <class Page> std::unique_ptr<Page> Make() {
        auto page = std::make_unique<Page>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
    DS3_M13_GENERATOR_CONFIG Cached() {
        DS3_M13_GENERATOR_CONFIG record{};
        uds.GetM13GeneratorConfig(record, 0);
        return record;
    }
    void Change(const std::function<void(DS3_M13_GENERATOR_CONFIG&)>& change) {
        DS3_M13_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetM13GeneratorConfig(record), 1);
        notifications.Clear();
    }
    void PushResults(std::size_t size, const std::function<void(BYTE*)>& fill) {
        PushRecord(20, size, fill);
    }
    std::size_t Sets() const { return SetsOf(19); }
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    static std::string Selected(CDialog& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
};

TEST(M13ListsTest, ErrorListsByFramingAndLineFlag) {
    struct Case {
        int framing;
        bool line;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {0, false, {0, 2}},         {0, true, {0, 2, 3}}, {1, false, {0, 1, 2, 4}},
        {1, true, {0, 1, 2, 3, 4}}, {2, true, {}},
    };
    for (const Case& c : cases) {
        const auto errors = m13_generator::ErrorTypesOf(c.framing, c.line);
        EXPECT_EQ(std::vector<int>(errors.begin(), errors.end()), c.errors) << c.framing << c.line;
    }
    EXPECT_TRUE(m13_generator::RateTypesOf(false).empty());
    EXPECT_EQ(m13_generator::RateTypesOf(true).size(), 1u);
    EXPECT_TRUE(m13_generator::IsDs3LineType(3));
    EXPECT_TRUE(m13_generator::IsDs3LineType(73));
    EXPECT_FALSE(m13_generator::IsDs3LineType(31));
    // The texts the lists show by id.
    EXPECT_STREQ(g_strM13GeneratorErrorTypes.Text(4), "FEBE");
    EXPECT_STREQ(g_strM13ErrorRateTypes.Text(0), "BPV");
    EXPECT_STREQ(g_strM13ErrorRateTypes.Text(3), "F-Bit");
}

TEST_F(M13PagesTest, ActionsSendTheirCodes) {
    using namespace m13_generator;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.manualErrorType = 3;
        g.alarm = 1;
        g.alarmOn = 0;
        g.rateGeneration = 0;
        g.rateErrorKind = 0;
        g.errorRates[0] = 0x01000005;
    });
    auto page = Make<CzvtM13Generator>();
    CzvtM13Generator& p = *page;
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-5");
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::size_t sends; // 0: nothing goes out
        std::uint32_t code;
    };
    const Action actions[] = {
        {"alarm type while off", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 2); }, 0, 0},
        {"rate type while off", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 0); }, 0, 0},
        {"error type", [&] { return ui::test::SelectByUser(p, IDC_ERROR_TYPE, 1); }, 0, 0},
        {"amount", [&] { return ui::test::SelectByUser(p, IDC_AMOUNT, 4); }, 0, 0},
        {"send error", [&] { return ClickAtPoint(p, IDC_SEND_ERROR); }, 1, kSendErrorCode},
        {"alarm on", [&] { return ClickAtPoint(p, IDC_ALARM_ON); }, 1, kAlarmOnCode},
        {"alarm type while on", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 0); }, 1,
         kAlarmTypeCode},
        {"rate on", [&] { return ClickAtPoint(p, IDC_RATE_ON); }, 1, kRateOnCode},
        {"rate type while on", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 0); }, 1,
         kRateKindCode},
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 1); }, 1, kFramingCode},
    };
    for (const Action& a : actions) {
        notifications.Clear();
        ASSERT_TRUE(a.act()) << a.name;
        EXPECT_EQ(Sets(), a.sends) << a.name;
        if (a.sends != 0) {
            EXPECT_EQ(Cached().changeWord, a.code) << a.name;
        }
    }
    // The stored choices went out with the sends after them; the trigger only with its own.
    const DS3_M13_GENERATOR_CONFIG sent = Cached();
    EXPECT_EQ(sent.manualErrorType, 1u);
    EXPECT_EQ(sent.manualErrorAmount, 5u);
    EXPECT_EQ(sent.alarm, 0u);
    EXPECT_EQ(sent.alarmOn, 1);
    EXPECT_EQ(sent.rateGeneration, 1);
    EXPECT_EQ(sent.errorRates[0], 0x01000005u);
    EXPECT_EQ(sent.manualError, 0);
}

TEST_F(M13PagesTest, SendErrorCarriesTheTriggerInItsOwnSendOnly) {
    using namespace m13_generator;
    OwnM13(0, kM13Ds1, 1);
    auto page = Make<CzvtM13Generator>();
    std::vector<BYTE> triggers;
    ASSERT_TRUE(ClickAtPoint(*page, IDC_SEND_ERROR));
    triggers.push_back(Cached().manualError);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ALARM_ON));
    triggers.push_back(Cached().manualError);
    EXPECT_EQ(triggers, (std::vector<BYTE>{1, 0}));
}

TEST_F(M13PagesTest, OnlySendErrorWaitsUnderTheWaitCursor) {
    using namespace m13_generator;
    using Sets = std::vector<std::pair<DWORD, int>>;
    OwnM13(0, kM13Ds1, 1);
    auto page = Make<CzvtM13Generator>();
    EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_SEND_ERROR); }), (Sets{{19, 1}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_ALARM_ON); }), (Sets{{19, 0}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_RATE_ON); }), (Sets{{19, 0}}));
}

TEST_F(M13PagesTest, RateOnStoresTheShownRateAndTheRateDialogHasTheTypesLimits) {
    using namespace m13_generator;
    OwnM13(0, kM13E1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateErrorKind = 0;
        g.errorRates[0] = 0x01000003;
    });
    auto page = Make<CzvtM13Generator>();
    std::string highest;
    std::string lowest;
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        lowest = picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE);
        picker.EndDialog(IDOK);
    });
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RATE));
    EXPECT_EQ(highest, "1.0x10E-2");
    EXPECT_EQ(lowest, "0.1x10E-9");
    // Rate generation is off: the accepted rate is only shown.
    EXPECT_EQ(Sets(), 0u);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RATE_ON));
    EXPECT_EQ(Cached().changeWord, kRateOnCode);
    EXPECT_EQ(Cached().errorRates[0], 0x01000003u);
    // The limits by type: BPV to 1.0x10E-2, the bit errors to 9.9x10E-2.
    const auto limits = RateLimitRows();
    ASSERT_EQ(limits.size(), 4u);
    EXPECT_EQ(limits[0].highest, 16777218u);
    EXPECT_EQ(limits[0].lowest, 65545u);
    for (std::size_t kind = 1; kind < 4; ++kind) {
        EXPECT_EQ(limits[kind].highest, 151584770u) << kind;
        EXPECT_EQ(limits[kind].lowest, 65545u) << kind;
    }
    // Accepted while generating: the slot of the type, code 512.
    notifications.Clear();
    ui::test::OnNextModal([](CDialog& picker) { picker.EndDialog(IDOK); });
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RATE));
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().changeWord, kRateValueCode);
}

TEST_F(M13PagesTest, AnotherTestTypeLeavesTheRateControlsEmptyAndARepairSendsRateType255) {
    using namespace m13_generator;
    OwnM13(0, kM13InOc, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) {
        g.framing = 0;
        g.manualErrorType = 3; // BPV: not offered off the DS3 line
        g.rateErrorKind = 2;
    });
    auto page = Make<CzvtM13Generator>();
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_RATE_KIND).GetCount(), 0);
    for (int id : {IDC_RATE_KIND, IDC_RATE, IDC_RATE_ON}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    for (int id : {IDC_RATE_KIND_LABEL, IDC_RATE_LABEL}) {
        EXPECT_FALSE(page->Control<CTvkStatic>(id).IsEnabledLook()) << id;
    }
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_RATE_ON).IsEnabledLook());
    // The repair went out at the show: F-Bit, and the empty rate list's undefined type 255, both
    // named in the repair code.
    EXPECT_EQ(Cached().manualErrorType, 0u);
    EXPECT_EQ(Cached().rateErrorKind, 255);
    EXPECT_EQ(Cached().changeWord, kRepairCode);
    EXPECT_FALSE(ClickAtPoint(*page, IDC_RATE_ON) && Sets() != 0);
}

TEST_F(M13PagesTest, CbitParityOffersFiveTypesAndM13RepairsToFbit) {
    using namespace m13_generator;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) {
        g.framing = 0;
        g.manualErrorType = 0;
    });
    auto page = Make<CzvtM13Generator>();
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_ERROR_TYPE),
              (std::vector<std::string>{"F-Bit", "P-Bit", "BPV"}));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 1));
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_ERROR_TYPE),
              (std::vector<std::string>{"F-Bit", "C-Bit", "P-Bit", "BPV", "FEBE"}));
    EXPECT_EQ(Cached().changeWord, kFramingCode);
    for (int type : {1, 4}) {
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 1));
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_ERROR_TYPE, type)) << type;
        notifications.Clear();
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
        EXPECT_EQ(Sets(), 1u) << type;
        EXPECT_EQ(Cached().changeWord, kFramingRepairCode) << type;
        EXPECT_EQ(Cached().manualErrorType, 0u) << type;
        EXPECT_EQ(Selected(*page, IDC_ERROR_TYPE), "F-Bit") << type;
    }
}

TEST_F(M13PagesTest, TheRefreshAfterAnOwnChangeIsSkippedOnce) {
    using namespace m13_generator;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.alarm = 0; });
    auto page = Make<CzvtM13Generator>();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ALARM_ON));
    EXPECT_FALSE(page->AcceptsRefresh());
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.alarm = 2; });
    page->OnTargetEvent(19, nullptr);
    EXPECT_EQ(Selected(*page, IDC_ALARM), "AIS");
    page->OnTargetEvent(19, nullptr);
    EXPECT_EQ(Selected(*page, IDC_ALARM), "DS3 Idle");
    // The amount shows index 0 for 0 and 1.
    for (DWORD amount : {0u, 1u}) {
        Change([&](DS3_M13_GENERATOR_CONFIG& g) { g.manualErrorAmount = amount; });
        page->OnTargetEvent(19, nullptr);
        EXPECT_EQ(page->Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel(), 0) << amount;
    }
}

TEST_F(M13PagesTest, TheLockDisablesEveryControlAndItsEndRereadsAndRefills) {
    using namespace m13_generator;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto page = Make<CzvtM13Generator>();
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_KIND, IDC_ALARM, IDC_RATE,
                   IDC_ALARM_ON, IDC_RATE_ON, IDC_SEND_ERROR, IDC_DEFAULT}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_SEND_ERROR).IsEnabledLook());
    EXPECT_FALSE(ClickAtPoint(*page, IDC_SEND_ERROR) && Sets() != 0);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 1; });
    page->OnTargetEvent(19, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "M13");
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "C-Bit Parity");
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_ERROR_TYPE).GetCount(), 5);
    for (int id : {IDC_FRAMING, IDC_ERROR_TYPE, IDC_RATE, IDC_SEND_ERROR}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    EXPECT_TRUE(ClickAtPoint(*page, IDC_SEND_ERROR));
    EXPECT_EQ(Sets(), 1u);
}

TEST_F(M13PagesTest, GeneratorTitlesHelpAndLayout) {
    using namespace m13_generator;
    struct Case {
        int naming;
        int language;
        const char* title;
        const char* alarm;
    };
    const Case cases[] = {
        {0, 0, "DS3 (M13) Generator", "DS3 Idle"},
        {1, 0, "45M (M13) Generator", "45M Idle"},
        {0, 1, "Generateur DS3 (M13)", "DS3 Idle"},
        {1, 1, "Generateur 45M (M13)", "45M Idle"},
    };
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        OwnM13(0, kM13Ds1, 1);
        auto page = Make<CzvtM13Generator>();
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_ALARM).back(), c.alarm);
        EXPECT_EQ(page->GetWindowContextHelpId(), 280u);
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_RATE_ON)), 0x4800Fu);
        EXPECT_EQ(page->FindHelpId(POINT{4, 200}), 0x48000u);
        for (BYTE half : {1, 2}) {
            page->SetHalf(half);
            panel_test_support::ExpectTidyLayout(
                *page, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
                c.title);
        }
        if (c.naming == 0 && c.language == 0 && !ui::test::ShotsDir().empty()) {
            ui::test::SaveShot(page->Widget(), "m13-generator");
        }
    }
    g_nLanguage = 0;
}

TEST_F(M13PagesTest, AnalyzerOffTheDs3LineShowsNoLineRows) {
    using namespace m13_analyser;
    OwnM13(0, kM13InOc, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto page = Make<CzvtM13Analyser>();
    EXPECT_FALSE(page->LineTest());
    for (int id : {1257, 1258, 1242, 1237, 1268}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        EXPECT_EQ(page->GetDlgItemText(id), "------") << id;
    }
    // Under M13 the C-bit and FEBE rows read "n/a" too.
    for (int id : {1302, 1279, 1304, 1295, 1276}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(page->Control<CTvkStatic>(1811).IsEnabledLook());
    EXPECT_FALSE(page->Control<CTvkBttn>(1357).IsEnabledLook());
}

TEST_F(M13PagesTest, AnalyzerFramingChoiceSendsTheGeneratorRecord) {
    using namespace m13_analyser;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto page = Make<CzvtM13Analyser>();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 1));
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().framing, 1u);
    EXPECT_EQ(Cached().changeWord, 1u);
    EXPECT_FALSE(page->AcceptsRefresh());
    EXPECT_TRUE(Enabled(*page, 1302));
    EXPECT_TRUE(page->Control<CTvkStatic>(1823).IsEnabledLook());
    // A framing the combo lacks is repaired to the shown one and sent back with code 1.
    page->OnTargetEvent(19, nullptr); // the echo, skipped
    notifications.Clear();
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 5; });
    page->OnTargetEvent(19, nullptr);
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().changeWord, 1u);
    EXPECT_EQ(Cached().framing, 0u);
}

TEST_F(M13PagesTest, AnalyzerStatusLosFrequencyAndTheRunningState) {
    using namespace m13_analyser;
    OwnM13(0, kM13Ds1, 0);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 1; });
    auto page = Make<CzvtM13Analyser>();
    EXPECT_FALSE(page->Control<CTvkBttn>(1249).IsEnabledLook());
    EXPECT_TRUE(page->Control<CTvkBttn>(1235).IsEnabledLook());
    SetTestCase(0, kM13Ds1, 1);
    page->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(page->Control<CTvkBttn>(1249).IsEnabledLook());
    EXPECT_TRUE(page->Control<CTvkBttn>(2315).IsEnabledLook());
    const auto put32 = [](BYTE* r, int at, std::int32_t v) { std::memcpy(r + at, &v, 4); };
    PushResults(217, [&](BYTE* r) {
        r[5] = 1;  // LOF current
        r[16] = 1; // LOF history
        put32(r, 86, 7);
        put32(r, 38, 12); // C-bit count
        put32(r, 58, 3);  // C-bit errored seconds
        put32(r, 130, 44736010);
        put32(r, 136, 25);
        put32(r, 140, -8);
    });
    page->OnTargetEvent(20, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1259), "7");
    EXPECT_EQ(page->Control<CTvkBttn>(1249).GetValue(), 1);
    EXPECT_EQ(page->Control<CTvkBttn>(1235).GetValue(), 1);
    EXPECT_EQ(page->GetDlgItemText(1279), "12");
    EXPECT_EQ(page->GetDlgItemText(1302), "3");
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "44736010");
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MAX), "25");
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MIN), "-8");
    // LOS current: the frequency reads "n/a"; the record in its 144-byte form is shown too.
    PushResults(144, [&](BYTE* r) {
        r[4] = 1;
        put32(r, 82, 4);
        put32(r, 130, 1);
    });
    page->OnTargetEvent(20, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
    EXPECT_EQ(page->GetDlgItemText(1257), "4");
    EXPECT_EQ(page->Control<CTvkBttn>(1224).GetValue(), 1);
}

TEST_F(M13PagesTest, AnalyzerLockFreezesAndItsEndRedraws) {
    using namespace m13_analyser;
    OwnM13(0, kM13Ds1, 1);
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto page = Make<CzvtM13Analyser>();
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, 1259, 1242, 1282, IDC_FREQUENCY}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_RESET).IsEnabledLook());
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 20, page.get()));
    Change([](DS3_M13_GENERATOR_CONFIG& g) { g.framing = 1; });
    page->OnTargetEvent(19, nullptr);
    PushResults(217, [](BYTE* r) { std::memcpy(r + 86, "\x09\0\0\0", 4); });
    page->OnTargetEvent(20, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "M13");
    EXPECT_NE(page->GetDlgItemText(1259), "9");
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "C-Bit Parity");
    EXPECT_EQ(page->GetDlgItemText(1259), "9");
    EXPECT_TRUE(Enabled(*page, 1302));
    EXPECT_TRUE(page->Control<CTvkBttn>(IDC_RESET).IsEnabledLook());
    EXPECT_TRUE(tcarrier_test_support::SubscriptionCallbackOn(uds, 20, page.get()));
    // Each button gives the data layer its own command, once.
    std::vector<std::string> commands;
    uds.SetWriteObserver([&commands](std::string_view member, WORD, std::span<const BYTE>) {
        commands.emplace_back(member);
    });
    EXPECT_TRUE(ClickAtPoint(*page, IDC_RESET));
    EXPECT_EQ(commands, (std::vector<std::string>{"ResetM13MuxResults"}));
    EXPECT_TRUE(ClickAtPoint(*page, IDC_HISTORY_RESET));
    EXPECT_EQ(commands, (std::vector<std::string>{"ResetM13MuxResults", "ResetM13MuxHistory"}));
    uds.SetWriteObserver({});
}

TEST_F(M13PagesTest, AnalyzerWithoutATestNeverSubscribes) {
    SetTestCase(-1, 0, 0);
    auto page = Make<CzvtM13Analyser>();
    PushResults(217, [](BYTE* r) { std::memcpy(r + 86, "\x09\0\0\0", 4); });
    page->OnTargetEvent(20, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1259), "");
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 20, page.get()));
}

TEST_F(M13PagesTest, AnalyzerTitlesHelpAndLayout) {
    using namespace m13_analyser;
    struct Case {
        int naming;
        int language;
        const char* title;
        const char* idle;
    };
    const Case cases[] = {
        {0, 0, "DS3 (M13) Analyzer", "DS3 Idle"},
        {1, 0, "45M (M13) Analyzer", "45M Idle"},
        {0, 1, "Analyseur DS3 (M13)", "DS3 Idle"},
        {1, 1, "Analyseur 45M (M13)", "45M Idle"},
    };
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        OwnM13(0, kM13Ds1, 1);
        auto page = Make<CzvtM13Analyser>();
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(1822).GetCaption(), c.idle);
        EXPECT_EQ(page->GetWindowContextHelpId(), 280u);
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_PANEL_CONFIG)), 0x4A044u);
        EXPECT_EQ(page->FindHelpId(POINT{4, 200}), 0x4A000u);
        // From the other half the rectangles move by 253 pixels.
        const POINT reset = ui::test::CenterOf(*page, IDC_RESET);
        EXPECT_EQ(page->FindHelpId({reset.x, reset.y - 253}), 0x4A038u);
        for (BYTE half : {1, 2}) {
            page->SetHalf(half);
            panel_test_support::ExpectTidyLayout(
                *page, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
                c.title);
        }
        if (c.naming == 0 && c.language == 0 && !ui::test::ShotsDir().empty()) {
            ui::test::SaveShot(page->Widget(), "m13-analyzer");
        }
    }
    g_nLanguage = 0;
}

} // namespace m13_pages_test
