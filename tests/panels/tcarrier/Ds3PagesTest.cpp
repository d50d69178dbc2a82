// The DS3 generator and analyzer pages on the offline data layer: the lists by DS3-line flag and
// framing, the corrections with their masks, the rate limits, the receive settings with the skip
// flag, the framing layout and the line rows.

#include "src/panels/tcarrier/Ds3Analyser.h"
#include "src/panels/tcarrier/Ds3Generator.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ds3_pages_test {

using tcarrier_test_support::ClickAtPoint;

// Tests the DS3 generator and analyzer pages, which share one configuration record. Change edits
// that record and Push supplies a results record; a test then passes event 3 for the configuration
// or 4 for the results, so that an open page reads it. What a page sends is checked through
// Cached, whose changedMask describes the last set alone. Own comes before Make, because a page
// takes its line flag from the test that owns the DS3.
constexpr DWORD kDs3Line = 2;
constexpr DWORD kDs3InSonet = 4;

class Ds3PagesTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // The page gets a pointer into host.rx, so the host must outlive it. Clearing the
    // notifications drops those from building the page.
    template <class Page> std::unique_ptr<Page> Make() {
        auto page = std::make_unique<Page>(&host, host.rx.data(), &uds);
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
    DS3_GENERATOR_CONFIG Cached() {
        DS3_GENERATOR_CONFIG record{};
        uds.GetDS3GeneratorConfig(record, 0);
        return record;
    }
    // Reads, changes and writes back the whole record, so fields the callback leaves alone keep
    // their values.
    void Change(const std::function<void(DS3_GENERATOR_CONFIG&)>& change) {
        DS3_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetDS3GeneratorConfig(record), 1);
        notifications.Clear();
    }
    void Push(const std::function<void(BYTE*)>& change) {
        // Each push starts from zeros with its size in the first four bytes; values from an
        // earlier push are not carried over and have to be set again if a test still needs them.
        std::array<BYTE, 319> record{};
        const DWORD size = 319;
        std::memcpy(record.data(), &size, 4);
        change(record.data());
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 4, record.data(), 319);
    }
};

TEST(Ds3ListsTest, ListsByLineFlagAndFraming) {
    struct Case {
        bool line;
        int framing;
        std::vector<int> errors;
        std::vector<int> alarms;
    };
    // The line flag adds type 4 straight after 0 and type 5 at the end. Framing 1 adds 3 and 1,
    // and framing 2 also 2 and 6. Alarms depend on the framing alone, and unframed has none. The
    // order counts, since it is the order in the combo.
    const Case cases[] = {
        {false, 0, {0}, {}},
        {true, 0, {0, 4, 5}, {}},
        {false, 1, {0, 3, 1}, {0, 1, 2}},
        {true, 1, {0, 4, 3, 1, 5}, {0, 1, 2}},
        {false, 2, {0, 2, 3, 1, 6}, {0, 1, 2}},
        {true, 2, {0, 4, 2, 3, 1, 6, 5}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const auto errors = ds3_generator::ErrorTypesOf(c.line, c.framing);
        const auto alarms = ds3_generator::AlarmsOf(c.framing);
        EXPECT_EQ(std::vector<int>(errors.begin(), errors.end()), c.errors) << c.framing;
        EXPECT_EQ(std::vector<int>(alarms.begin(), alarms.end()), c.alarms) << c.framing;
    }
    EXPECT_EQ(ds3_generator::RateTypesOf(false).size(), 1u);
    EXPECT_EQ(ds3_generator::RateTypesOf(true).size(), 2u);
}

TEST_F(Ds3PagesTest, GeneratorCorrectionsAndWords) {
    using namespace ds3_generator;
    Own(0, kDs3InSonet, 1);
    // Each value is legal under framing 2 but not under every framing: the error type is lost with
    // M13 and the alarm with Unframed, so the two changes below each force a correction.
    Change([](DS3_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.manualErrorType = 2; // C-Bit
        g.manualErrorAmount = 0;
        g.alarmOn = 1;
        g.alarm = 2;
    });
    auto page = Make<CzvtDS3Generator>();
    auto& amount = page->Control<CCustomComboBox>(IDC_AMOUNT);
    EXPECT_EQ(amount.GetLBText(amount.GetCurSel()), "1");
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_RATE_KIND),
              std::vector<std::string>{"Bit Error"});
    // C-Bit Parity to M13: C-Bit is not offered, Bit Error goes with the framing.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 1));
    // Bit 0 is the framing, and bits 6, 13 and 18 are the three types that go with it: 0x1 + 0x40
    // + 0x2000 + 0x40000 = 0x42041. Switching the alarm off adds bit 12 and makes 0x43041.
    EXPECT_EQ(Cached().changedMask, 0x42041u);
    EXPECT_EQ(Cached().manualErrorType, 0u);
    // Unframed: the set alarm goes off with bit 12; the empty alarm list gives type 255, and the
    // three types go with the framing.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
    EXPECT_EQ(Cached().alarmOn, 0);
    EXPECT_EQ(Cached().alarm, 255u);
    EXPECT_EQ(Cached().changedMask, 0x43041u);
    EXPECT_FALSE(page->GetDlgItem(IDC_ALARM_ON)->IsWindowEnabled());
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
    };
    CzvtDS3Generator& p = *page;
    // The order matters: the page is still unframed at the start, and the alarm actions work only
    // after M13 has brought the alarm list back.
    const Action actions[] = {
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 10); }, 0x2},
        {"invert", [&] { return ClickAtPoint(p, IDC_INVERT); }, 0x10},
        {"word number", [&] { return ui::test::SelectByUser(p, IDC_NUMBER, 3); }, 0x8},
        {"send error", [&] { return ClickAtPoint(p, IDC_SEND_ERROR); }, 0xE0},
        {"rate on", [&] { return ClickAtPoint(p, IDC_RATE_ON); }, 0x70300},
        // The undefined alarm type left by Unframed is not offered: AIS goes with the framing.
        {"framing M13", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 1); }, 0x42041},
        {"alarm on", [&] { return ClickAtPoint(p, IDC_ALARM_ON); }, 0x3000},
        {"alarm type", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 1); }, 0x2000},
    };
    for (const Action& a : actions) {
        ASSERT_TRUE(a.act()) << a.name;
        // Each action must leave exactly its own bits; a bit left over from the action before
        // would fail here.
        EXPECT_EQ(Cached().changedMask, a.word) << a.name;
    }
    // Sending an error must not leave the injection set.
    EXPECT_EQ(Cached().manualInjection, 0);
}

TEST_F(Ds3PagesTest, GeneratorBpvRateLimitOnADs3Line) {
    using namespace ds3_generator;
    Own(0, kDs3Line, 1);
    Change([](DS3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateErrorKind = 1;
        // Kind 1 reads entry 1 of the rates, and this value is shown as 1.0x10E-5.
        g.errorRates[1] = 0x01000005;
    });
    auto page = Make<CzvtDS3Generator>();
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_RATE_KIND),
              (std::vector<std::string>{"Bit Error", "BPV"}));
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-5");
    std::string highest;
    // Set up before the click, because the picker is modal: the callback has to read the limit and
    // close the dialog before the click can return. Cancel leaves the rate as it was.
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        picker.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RATE));
    EXPECT_EQ(highest, "1.0x10E-2");
    for (BYTE half : {1, 2}) {
        page->SetHalf(half);
        panel_test_support::ExpectTidyLayout(
            *page, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
            "DS3 generator");
    }
    if (!ui::test::ShotsDir().empty()) {
        ui::test::SaveShot(page->Widget(), "ds3-generator");
    }
}

TEST_F(Ds3PagesTest, AnalyzerInsideAnotherSignalKeepsItsLineRowsOut) {
    using namespace ds3_analyser;
    // This type carries the DS3 inside another signal, so the page has no line of its own to
    // measure.
    Own(0, kDs3InSonet, 1);
    Change([](DS3_GENERATOR_CONFIG& g) { g.framing = 1; });
    auto page = Make<CzvtDS3Analyser>();
    EXPECT_FALSE(page->LineTest());
    for (int id : {1257, 1258, 1242, 1237, 1268}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        EXPECT_EQ(page->GetDlgItemText(id), "------") << id;
    }
    // A later test case does not bring them back.
    SetTestCase(0, kDs3Line, 1);
    page->OnTargetEvent(38, nullptr);
    Push([](BYTE* r) { std::memcpy(r + 96, "\x05\0\0\0", 4); });
    page->OnTargetEvent(4, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1257), "n/a");
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "------");
}

TEST_F(Ds3PagesTest, AnalyzerFramingLayoutSkipFlagAndFrequency) {
    using namespace ds3_analyser;
    Own(0, kDs3Line, 1);
    Change([](DS3_GENERATOR_CONFIG& g) { g.framing = 2; });
    Push([](BYTE* r) {
        const std::int32_t seconds = 9;
        std::memcpy(r + 72, &seconds, 4); // C-Bit errored seconds
        std::memcpy(r + 76, &seconds, 4); // P-Bit errored seconds
        const std::int32_t frequency = 44736000;
        std::memcpy(r + 164, &frequency, 4);
    });
    auto page = Make<CzvtDS3Analyser>();
    EXPECT_EQ(page->GetDlgItemText(1302), "9");
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "44736000");
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
    // The analyzer sends the framing bit alone; the corrections of the types belong to the
    // generator page.
    EXPECT_EQ(Cached().changedMask, 0x1u);
    EXPECT_TRUE(page->SkipArmed());
    for (int id : {1259, 1302, 1306, 1295}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    EXPECT_FALSE(page->Control<CTvkBttn>(1339).IsEnabledLook());
    // The echo of the page's own change is skipped, whatever it holds.
    Change([](DS3_GENERATOR_CONFIG& g) { g.framing = 2; });
    page->OnTargetEvent(3, nullptr);
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 0);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 1));
    page->OnTargetEvent(3, nullptr); // the echo
    EXPECT_TRUE(page->Control<CTvkBttn>(1339).IsEnabledLook());
    // The rows M13 brings back are enabled but keep "n/a" until the next results refresh.
    for (int id : {1259, 1306}) {
        EXPECT_TRUE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    // The results pushed before the page was built are still in place and fill 1306 with its 9.
    // The C-Bit row 1302 stays out, as M13 does not use it.
    page->OnTargetEvent(4, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1306), "9");
    EXPECT_EQ(page->GetDlgItemText(1302), "n/a");
    // C-Bit Parity: its C-Bit row the same, filled by the next results refresh.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 2));
    EXPECT_EQ(page->GetDlgItemText(1302), "n/a");
    page->OnTargetEvent(4, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1302), "9");
    // Receive live and inversion.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RECEIVE_LIVE));
    EXPECT_EQ(Cached().changedMask, 0x4000u);
    EXPECT_EQ(page->GetDlgItemText(1247), "n/a");
    EXPECT_FALSE(page->GetDlgItem(IDC_INVERT_RX)->IsWindowEnabled());
    // The second click ends live reception, which makes the inversion button usable again.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RECEIVE_LIVE));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_INVERT_RX));
    EXPECT_EQ(Cached().changedMask, 0x8000u);
    // LOS: the frequency reads n/a.
    Push([](BYTE* r) { r[4] = 1; });
    page->OnTargetEvent(4, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
    // Auto Detection names the DS3 and the test.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_AUTO_DETECTION));
    // Zeroed first, so the values checked below must come from the data layer.
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.mode, 1024u);
    EXPECT_EQ(result.result, 1);
    for (BYTE half : {1, 2}) {
        page->SetHalf(half);
        panel_test_support::ExpectTidyLayout(
            *page, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
            "DS3 analyzer");
    }
    if (!ui::test::ShotsDir().empty()) {
        ui::test::SaveShot(page->Widget(), "ds3-analyzer-running");
    }
}

// A page whose DS3 no test owns still asks for the detection, naming no test (255).
TEST_F(Ds3PagesTest, AnalyzerWithoutATestStillStartsTheDetection) {
    using namespace ds3_analyser;
    // Test -1 with type 0 leaves the DS3 without an owner, and the click must work all the same.
    SetTestCase(-1, 0, 0);
    auto page = Make<CzvtDS3Analyser>();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.mode, 1024u);
    EXPECT_EQ(result.test, 255u);
}

} // namespace ds3_pages_test
