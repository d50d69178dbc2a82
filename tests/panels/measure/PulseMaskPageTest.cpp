// The pulse-mask page on an offline data layer, as the telecom sub-page makes it: the signal and
// standards by test type, the templates and their titles, the pulse level, the capture switch and
// the pattern written to the digitizer record, the judging and counting of captures, help, the
// page-select button, the layout over the whole sub-page and pictures (SUI_SHOTS).

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/PulseMask.h"
#include "src/panels/measure/PulseMaskResource.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/FakeTelecomPage.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pulse_mask_page_test {

using namespace pulse_mask_ids;

constexpr ui::DialogTemplate kTelecomTemplate{9261, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

using Capture = std::array<BYTE, CPulseMask::kCaptureSize>;
using Digitizer = std::array<BYTE, CPulseMask::kDigitizerSize>;

// Offsets such as 5, 13 and 37 are not aligned for their types, so values are copied in as bytes.
// The calls name T because it fixes how many bytes are written; at plus that size must stay inside
// the buffer.
template <class T> void Put(BYTE* bytes, std::size_t at, T value) {
    std::memcpy(bytes + at, &value, sizeof value);
}

// A capture of 64 samples 0.02 UI apart for a signal whose UI is `1 / factor` seconds: a flat
// top of 24 samples of `top` (with `peak` on its middle sample), 0 elsewhere. `count` overrides
// the sample count word.
Capture MakeCapture(double factor, WORD top, WORD peak, DWORD count = 64) {
    Capture c{};
    Put<DWORD>(c.data(), 0, static_cast<DWORD>(c.size()));
    Put<DWORD>(c.data(), 5, count);
    // The page multiplies seconds by its TimeFactor, so with the same factor the step comes out as
    // 0.02 again; a factor passed here that is 100 times smaller spreads the samples 2 apart.
    Put<double>(c.data(), 13, 0.02 / factor); // time step
    Put<double>(c.data(), 21, 0.001);         // amplitude per unit
    Put<double>(c.data(), 29, 0.0);           // time of sample 0
    Put<double>(c.data(), 37, 0.0);           // amplitude offset
    // Samples 20 to 43 form the top, about half a unit wide at 0.02 apart. At 0.001 per unit a top
    // of 1000 is amplitude 1.0. Sample 32 lands at byte 45 + 64 = 109.
    for (std::size_t i = 20; i < 44; ++i) {
        Put<WORD>(c.data(), 45 + 2 * i, i == 32 ? peak : top);
    }
    // Sample space runs from byte 45 up to 557, which is 256 words; the tests use 257 as the first
    // count too large.
    Put<WORD>(c.data(), 557, 1);
    return c;
}

// Runs the page against an offline data layer. Tests put records into the cache themselves and
// then call OnTargetEvent by hand, so they decide when the page learns of a change.
class PulseMaskPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterMeasurementPanels();
        // The order matters: link and request table are in place before OpenConnection, and the
        // client id is read once the connection is open. Opening has to return 1 although the link
        // is offline.
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ASSERT_EQ(uds.OpenConnection(), 1);
        app.m_dwClientId = uds.GetClientID();
        g_nLanguage = 0;
    }
    // Closes the sub-page, and the page in it, while the data layer and the parent still exist.
    // The language is a global and would carry over into the next test.
    void TearDown() override {
        sub.reset();
        g_nLanguage = 0;
    }

    // The two entries lie 17 bytes apart: the types at 4 and 21, a flag byte at 16 and 33. A
    // second type of 0 leaves the second flag off, which makes a case with Test 1 alone.
    void SetTestCase(DWORD test1, DWORD test2 = 0) {
        std::array<BYTE, 98> record{};
        Put<DWORD>(record.data(), 0, 98);
        Put<DWORD>(record.data(), 4, test1);
        Put<DWORD>(record.data(), 4 + 17, test2);
        record[16] = 1;
        record[16 + 17] = test2 != 0 ? 1 : 0;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    // The page as the sub-page places it, shown.
    CPulseMask& Page() {
        // The sub-page is made once per test, but CreateHalfPage runs on each call. A loop that
        // changes the test case therefore asks for the page again instead of keeping the old
        // reference.
        if (!sub) {
            sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
            sub->ShowWindow(SW_SHOW);
        }
        sub->CreateHalfPage(CPulseMask::kPanelId, 1);
        auto* page = dynamic_cast<CPulseMask*>(sub->UpperPanel());
        EXPECT_NE(page, nullptr);
        page->ShowWindow(SW_SHOW);
        return *page;
    }
    // A capture as the target reports it, then its item as the mailbox hands it over.
    void PushCapture(CPulseMask& page, const Capture& capture) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 61, const_cast<BYTE*>(capture.data()),
                                          static_cast<DWORD>(capture.size()));
        page.OnTargetEvent(61, nullptr);
    }
    void PushAnalyzer(DWORD structId, double level) {
        std::array<BYTE, 39> record{};
        Put<DWORD>(record.data(), 0, 39);
        Put<double>(record.data(), 20, level);
        Put<WORD>(record.data(), 37, 1);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(), 39);
    }
    Digitizer CachedDigitizer() {
        Digitizer d{};
        uds.GetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(d), 0);
        return d;
    }
    // The callback state of `page`'s entry on a channel; -1 when there is none.
    int CallbackOn(WORD structId, const void* page) {
        const UDSChannel& channel = uds.Channel(structId);
        // The lock is held for the whole walk, since these are linked lists that must not change
        // underneath.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (entry->page == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }
    static std::vector<std::string> Items(CPulseMask& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            texts.push_back(combo.GetLBText(i));
        }
        return texts;
    }

    // Members are destroyed in reverse order: sub goes first, then telecomPage and uds, and after
    // uds the request table and link it was given. Moving sub up would let it outlive the objects
    // it uses.
    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    TelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

TEST_F(PulseMaskPageTest, TheFactoryPlacesThePageOverTheWholeSubPage) {
    SetTestCase(53);
    CPulseMask& page = Page();
    // The page is created as the upper panel but covers both halves, so no lower panel may exist
    // beside it.
    EXPECT_EQ(sub->LowerPanel(), nullptr);
    EXPECT_EQ(page.TemplateId(), 285);
    EXPECT_NE(std::find(telecomPage.children.begin(), telecomPage.children.end(),
                        std::make_pair(285, static_cast<CWnd*>(&page))),
              telecomPage.children.end());
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(CPulseMask::kPanelId));
}

TEST_F(PulseMaskPageTest, SignalStandardsAndTemplateFollowTheTestCase) {
    struct Case {
        DWORD test1, test2;
        std::uint8_t kind;
        int analyzer;
        BYTE test;
        std::vector<std::string> standards;
        std::string title;
        int mask;
        double factor;
    };
    // The first standard in the list is the default, which gives mask 3 for DS1 and 24 for E1.
    // Types 55 and 13 have no template: empty list and title, mask -1 and factor 0, though 55
    // still names an analyzer record.
    const Case cases[] = {
        {50,
         0,
         0,
         57,
         0,
         {"Telcordia GR-499", "ANSI T1.102", "ITU-T G.703"},
         "DS1 Pulse Mask Telcordia",
         3,
         3088000},
        {51,
         0,
         1,
         58,
         0,
         {"Telcordia GR-499", "ANSI T1.102", "ITU-T G.703"},
         "DS3 Pulse mask Telcordia",
         12,
         44736000},
        {52,
         0,
         2,
         59,
         0,
         {"Telcordia GR-253", "ANSI T1.102"},
         "STS-1 Pulse Mask Telcordia",
         21,
         55810000},
        // Test 2 is the E1 measurement: the page serves it, not the DS1 of Test 1.
        {50,
         53,
         4,
         75,
         1,
         {"ITU-T G.703", "Telcordia GR-499", "ANSI T1.102"},
         "E1 Pulse Mask ITU",
         24,
         4096000},
        {54, 0, 5, 71, 0, {"ITU-T G.703"}, "E3 Pulse Mask ITU", 33, 34368000},
        {55, 0, CPulseMask::kNoSignal, 208, 0, {}, "", -1, 0},
        {13, 0, CPulseMask::kNoSignal, 0, 0, {}, "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test1 * 100 + c.test2);
        SetTestCase(c.test1, c.test2);
        CPulseMask& page = Page();
        EXPECT_EQ(page.SignalKind(), c.kind);
        EXPECT_EQ(page.AnalyzerRecordId(), c.analyzer);
        EXPECT_EQ(page.TestIndex(), c.test);
        EXPECT_EQ(Items(page, IDC_STANDARD), c.standards);
        EXPECT_EQ(page.PlotTitle(), c.title);
        EXPECT_EQ(page.MaskCode(), c.mask);
        EXPECT_DOUBLE_EQ(page.TimeFactor(), c.factor);
        EXPECT_EQ(Items(page, IDC_PATTERN),
                  (std::vector<std::string>{"Pulse Mask 1010", "Power 1111"}));
    }
}

TEST_F(PulseMaskPageTest, TemplatesByStandardAndWording) {
    struct Case {
        DWORD test;
        bool sdh;
        int item; // of the Standard list
        std::string title;
        int mask;
        std::string xMin, xMax;
    };
    // List position is not the order of the mask codes: for DS1 the items Telcordia, ANSI and
    // ITU-T are masks 3, 0 and 6. SDH wording renames the signal, such as 1.5M for DS1, but leaves
    // STS-1 as it is. The time axis ends at 1.00 for the ITU masks of E1 and E3 and at 1.50 in the
    // other rows.
    const Case cases[] = {
        {50, false, 1, "DS1 Pulse Mask ANSI", 0, "-1.00", "1.50"},
        {50, true, 2, "1.5M Pulse Mask ITU-T", 6, "-1.00", "1.50"},
        {51, true, 0, "45M Pulse Mask Telcordia", 12, "-1.00", "1.50"},
        {51, false, 2, "DS3 Pulse Mask ITU-T", 15, "-1.00", "1.50"},
        {52, true, 1, "STS-1 Pulse Mask ANSI", 18, "-1.00", "1.50"},
        {53, true, 0, "2M Pulse Mask ITU", 24, "-1.00", "1.00"},
        {53, false, 2, "E1 Pulse Mask ANSI", 30, "-1.00", "1.50"},
        {54, true, 0, "34M Pulse Mask ITU", 33, "-1.00", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        uds.SetNamingMode(c.sdh ? 1 : 0);
        SetTestCase(c.test);
        CPulseMask& page = Page();
        ASSERT_TRUE(ui::test::SelectByUser(page, IDC_STANDARD, c.item));
        EXPECT_EQ(page.PlotTitle(), c.title);
        EXPECT_EQ(page.MaskCode(), c.mask);
        EXPECT_EQ(page.Plot().AxisText(2), c.xMin);
        EXPECT_EQ(page.Plot().AxisText(3), c.xMax);
    }
}

TEST_F(PulseMaskPageTest, PulseLevelIsHalfTheAnalyzerLevelWhileShown) {
    SetTestCase(53);
    CPulseMask& page = Page();
    PushAnalyzer(75, 1.0);
    page.OnTargetEvent(75, nullptr);
    // Half of 1.0, with three decimals. The 3.0 sent after hiding would read 1.500, so the
    // unchanged text shows that a hidden page ignores the event.
    EXPECT_EQ(page.GetDlgItemText(IDC_LEVEL), "0.500");
    page.ShowWindow(SW_HIDE);
    PushAnalyzer(75, 3.0);
    page.OnTargetEvent(75, nullptr);
    EXPECT_EQ(page.GetDlgItemText(IDC_LEVEL), "0.500");
}

TEST_F(PulseMaskPageTest, SubscriptionsFollowShowAndTheCaptureSwitch) {
    SetTestCase(53);
    CPulseMask& page = Page();
    EXPECT_EQ(CallbackOn(75, &page), 1);
    EXPECT_EQ(CallbackOn(61, &page), 0);

    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    EXPECT_EQ(CachedDigitizer()[4], 1);
    EXPECT_EQ(CallbackOn(61, &page), 1);

    page.ShowWindow(SW_HIDE);
    EXPECT_EQ(CallbackOn(75, &page), 0);
    EXPECT_EQ(CallbackOn(61, &page), 0);
    // Activate stays pressed while the page is hidden, so showing it again turns the capture
    // channel back on without another click.
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(CallbackOn(61, &page), 1);

    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    EXPECT_EQ(CachedDigitizer()[4], 0);
    EXPECT_EQ(CallbackOn(61, &page), 0);

    sub.reset();
    // The page is gone by now; its address serves just as a key for the search and is not
    // followed.
    EXPECT_EQ(CallbackOn(75, &page), -1);
    EXPECT_EQ(CallbackOn(61, &page), -1);
}

TEST_F(PulseMaskPageTest, CapturesAreJudgedCountedAndDrawn) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    // A copy keeps the picture as it is now, since the following captures draw on the layer again.
    const QImage before = page.Plot().PlotLayer().copy();

    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    EXPECT_EQ(page.GetDlgItemText(IDC_RESULT), "PASS");
    EXPECT_EQ(page.GetDlgItemText(IDC_TOTAL), "1");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAILED), "0");
    const QImage passed = page.Plot().PlotLayer().copy();
    EXPECT_NE(passed, before);

    // A spike: the flat top falls below the lower bound once the peak is 1.
    PushCapture(page, MakeCapture(4096000, 1000, 1400));
    // Scaled to its peak, the top is 1000 / 1400 = 0.71, under the 0.9 that mask 24 asks for at
    // time 0.
    EXPECT_EQ(page.GetDlgItemText(IDC_RESULT), "FAIL");
    EXPECT_EQ(page.TotalCount(), 2u);
    EXPECT_EQ(page.FailedCount(), 1u);
    const QImage failed = page.Plot().PlotLayer().copy();

    // No samples, or too many: ignored, the last waveform stays.
    for (DWORD count : {0u, 257u}) {
        PushCapture(page, MakeCapture(4096000, 1000, 1000, count));
        EXPECT_EQ(page.TotalCount(), 2u);
        EXPECT_EQ(page.Plot().PlotLayer(), failed);
    }
    // A capture that leaves at most one point in the window is neither counted nor drawn.
    PushCapture(page, MakeCapture(4096000 / 100.0, 1000, 1000));
    // A hundredth of the factor makes the step 2 instead of 0.02, while the window of this mask is
    // 1 wide, so two samples cannot both fall inside.
    EXPECT_EQ(page.TotalCount(), 2u);
    EXPECT_EQ(page.GetDlgItemText(IDC_RESULT), "FAIL");

    // The next capture takes the drawn one away: the plot shows it alone over the template.
    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    EXPECT_EQ(page.TotalCount(), 3u);
    EXPECT_EQ(page.Plot().PlotLayer(), passed);
}

TEST_F(PulseMaskPageTest, CapturesWaitForTheShownPage) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    page.ShowWindow(SW_HIDE);
    // The capture reaches the cache and its event reaches the page, so the count of 0 comes from
    // the page being hidden.
    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    EXPECT_EQ(page.TotalCount(), 0u);
}

TEST_F(PulseMaskPageTest, AnotherStandardWhileCapturingClearsTheCountsWithoutCounting) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    PushCapture(page, MakeCapture(4096000, 1000, 1400));
    ASSERT_EQ(page.TotalCount(), 1u);
    // Item 1 of the E1 list is Telcordia, mask 27. The waveform received before is not counted
    // against the new mask, hence the total of 0 below.
    ASSERT_TRUE(ui::test::SelectByUser(page, IDC_STANDARD, 1));
    EXPECT_EQ(page.Standard(), 6);
    EXPECT_EQ(page.MaskCode(), 27);
    EXPECT_EQ(page.TotalCount(), 0u);
    EXPECT_EQ(page.FailedCount(), 0u);
    // Only a counted capture writes the fields: the last figures and result stay until then.
    EXPECT_EQ(page.GetDlgItemText(IDC_TOTAL), "1");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAILED), "1");
    EXPECT_EQ(page.GetDlgItemText(IDC_RESULT), "FAIL");
    PushCapture(page, MakeCapture(4096000, 1000, 1400));
    // This 1 is newly written: had the counts gone on, the field would read 2.
    EXPECT_EQ(page.GetDlgItemText(IDC_TOTAL), "1");
    EXPECT_EQ(page.TotalCount(), 1u);
}

TEST_F(PulseMaskPageTest, ReleasingActivateKeepsWaveformCountsAndResult) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    const QImage drawn = page.Plot().PlotLayer().copy();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    page.OnTargetEvent(60, nullptr); // the echo of the page's own write
    // The echo carries byte 4 as 0 and must not be taken for a new start, which would set the
    // count back to 0.
    EXPECT_EQ(page.TotalCount(), 1u);
    EXPECT_EQ(page.GetDlgItemText(IDC_RESULT), "PASS");
    EXPECT_EQ(page.Plot().PlotLayer(), drawn);
    EXPECT_EQ(page.Control<CTvkBttn>(IDC_ACTIVATE).GetValue(), 0);
}

// Pressing Activate again restarts the counts; the fields keep the last figures until the next
// counted capture writes them.
TEST_F(PulseMaskPageTest, PressingActivateAgainRestartsTheCountsFromTheNextCapture) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    PushCapture(page, MakeCapture(4096000, 1000, 1400));
    ASSERT_EQ(page.TotalCount(), 2u);
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    // Both clicks are followed by the event for the record they wrote. The echo of the second one,
    // the press, must not clear the fields, which still read 2 and 1.
    page.OnTargetEvent(60, nullptr);
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    page.OnTargetEvent(60, nullptr);
    EXPECT_EQ(page.TotalCount(), 0u);
    EXPECT_EQ(page.GetDlgItemText(IDC_TOTAL), "2");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAILED), "1");
    PushCapture(page, MakeCapture(4096000, 1000, 1000));
    EXPECT_EQ(page.GetDlgItemText(IDC_TOTAL), "1");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAILED), "0");
}

TEST_F(PulseMaskPageTest, ACaptureStartedByTheTargetPressesTheButtonAndRestartsTheCounts) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    page.OnTargetEvent(60, nullptr);
    PushCapture(page, MakeCapture(4096000, 1000, 1400));
    ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
    page.OnTargetEvent(60, nullptr);
    ASSERT_EQ(page.TotalCount(), 1u);

    Digitizer d = CachedDigitizer();
    d[4] = 1;
    // Writes the start into the record without touching the button, so the pressed button
    // afterwards must come from the event.
    ASSERT_EQ(uds.SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(d)), 1);
    page.OnTargetEvent(60, nullptr);
    EXPECT_EQ(page.Control<CTvkBttn>(IDC_ACTIVATE).GetValue(), 1);
    EXPECT_EQ(page.TotalCount(), 0u);
    // Here the field goes from 1 to 0 at once; after a press by the user the old figures stay
    // until the next counted capture.
    EXPECT_EQ(page.GetDlgItemText(IDC_FAILED), "0");
    EXPECT_EQ(CallbackOn(61, &page), 1);
}

TEST_F(PulseMaskPageTest, PatternChoiceIsWrittenAndAnUnknownPatternIsCorrected) {
    SetTestCase(50);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::SelectByUser(page, IDC_PATTERN, 1));
    EXPECT_EQ(CachedDigitizer()[16], 1);

    // A pattern the list does not know: the list shows its first item and writes it back.
    Digitizer d = CachedDigitizer();
    d[16] = 7;
    ASSERT_EQ(uds.SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(d)), 1);
    page.OnTargetEvent(60, nullptr);
    EXPECT_EQ(page.Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData(), 0);
    EXPECT_EQ(CachedDigitizer()[16], 0);
}

TEST_F(PulseMaskPageTest, HelpIdsByControl) {
    SetTestCase(53);
    CPulseMask& page = Page();
    // The plot frame and the standard label get the base 0x58000, to which the other rows add 1 to
    // 9.
    const std::pair<int, DWORD> rows[] = {
        {IDC_TITLE, 0x58001},      {IDC_STANDARD, 0x58002},       {IDC_ACTIVATE, 0x58003},
        {IDC_PATTERN, 0x58004},    {IDC_RESULT, 0x58005},         {IDC_LEVEL, 0x58006},
        {IDC_TOTAL, 0x58007},      {IDC_FAILED, 0x58008},         {IDC_PANEL_CONFIG, 0x58009},
        {IDC_PLOT_FRAME, 0x58000}, {IDC_STANDARD_LABEL, 0x58000},
    };
    for (const auto& [id, help] : rows) {
        EXPECT_EQ(page.FindHelpId(ui::test::CenterOf(page, id)), help) << id;
    }
}

TEST_F(PulseMaskPageTest, PanelConfigAlwaysOpensTheLowerHalf) {
    SetTestCase(53);
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, IDC_PANEL_CONFIG));
    // The page sits in the sub-page's upper panel, yet asks for half 2.
    EXPECT_EQ(telecomPage.configHalves, std::vector<BYTE>{2});
}

// The page covers both halves of the sub-page: every visible control lies inside and none
// overlaps another; the pictures go to SUI_SHOTS.
TEST_F(PulseMaskPageTest, LaidOutOverBothHalves) {
    struct Case {
        DWORD test;
        bool sdh;
        WORD top, peak;
        const char* name;
    };
    const Case cases[] = {
        {53, false, 1000, 1000, "e1-pass"},
        {50, true, 1000, 1400, "ds1-sdh-fail"},
        {51, false, 1000, 1000, "ds3"},
        {13, false, 1000, 1000, "no-signal"},
    };
    // Runs parallel to the cases by index. The last case has no signal and the page's own factor
    // is 0 there, but MakeCapture divides by this number, so it is 1.
    const double factors[] = {4096000, 3088000, 44736000, 1};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uds.SetNamingMode(c.sdh ? 1 : 0);
        SetTestCase(c.test);
        // The previous round left the capture on in the record. Without this reset the click below
        // would release Activate instead of pressing it.
        Digitizer idle = CachedDigitizer();
        idle[4] = 0;
        ASSERT_EQ(uds.SetDigitizerConfig(reinterpret_cast<SIGNAL_DIGITIZER_CONFIG&>(idle)), 1);
        CPulseMask& page = Page();
        PushAnalyzer(static_cast<DWORD>(page.AnalyzerRecordId()), 1.2);
        page.OnTargetEvent(static_cast<DWORD>(page.AnalyzerRecordId()), nullptr);
        ASSERT_TRUE(ui::test::Click(page, IDC_ACTIVATE));
        PushCapture(page, MakeCapture(factors[index++], c.top, c.peak));

        const int height = CzvtHalfPageBase::kLowerTop + CzvtHalfPageBase::kLowerHeight;
        const QRect whole(0, 0, CzvtHalfPageBase::kWidth, height);
        EXPECT_EQ(page.Widget()->width(), CzvtHalfPageBase::kWidth);
        EXPECT_LE(page.Widget()->height(), height);
        EXPECT_GE(page.Widget()->height(), height - 1);
        std::vector<std::pair<int, QRect>> shown;
        for (const ui::ControlTemplate& control : page.Template().controls) {
            CWnd* window = page.GetDlgItem(control.id);
            // Template entries without a window, or with a hidden one, are left out. isHidden
            // tells whether the control itself was hidden, whatever the state of its parents.
            if (window == nullptr || window->Widget()->isHidden()) {
                continue;
            }
            const QRect rect = window->Widget()->geometry();
            EXPECT_TRUE(whole.contains(rect)) << control.id;
            // Comparing with the controls kept so far tests each pair once. Rectangles that merely
            // touch do not intersect.
            for (const auto& [other, otherRect] : shown) {
                EXPECT_FALSE(rect.intersects(otherRect)) << other << " and " << control.id;
            }
            shown.push_back({control.id, rect});
        }
        ui::test::SaveShot(page.Widget(), std::string("pulse-mask-") + c.name);
    }
}

} // namespace pulse_mask_page_test
