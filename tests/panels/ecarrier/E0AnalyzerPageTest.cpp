// The E0 analyzer page on an offline data layer: the reserved timeslots by E1 framing (drop list,
// grid, "On", "Off", "Sync."), the drop correction on a framing change, the slider, the results
// of the E1 analyzer, the E1 generator fields it sends, the round-trip-delay lock with the
// subscription, the audio board, help and layout.

#include "src/panels/ecarrier/E0Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/E0TestSupport.h"

#include <QSlider>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace e0_analyzer_page_test {

using namespace e0_analyzer;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

constexpr BYTE kPcm30 = 1;
constexpr BYTE kPcm31 = 2;

using SetRecorder =
    e0_test_support::SetRecorder<E0_ANALYSER_CONFIG, 83, &CUpdateDataStruct::GetE0AnalyzerConfig>;

class E0AnalyzerPageTest : public e0_test_support::E0PageFixture<CzvtE0Analyzer> {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        sets.uds = &uds;
        uds.SetUpdateCallback(&SetRecorder::Callback, &sets);
    }
    void TearDown() override {
        app.SetBoardPresent(-1);
        MeasureOfflineFixture::TearDown();
    }
    E0_ANALYSER_CONFIG Cached() {
        E0_ANALYSER_CONFIG record{};
        uds.GetE0AnalyzerConfig(record, 0);
        return record;
    }
    void Store(const std::function<void(E0_ANALYSER_CONFIG&)>& change) {
        E0_ANALYSER_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetE0AnalyzerConfig(record), 1);
        sets.Clear();
    }
    void Framing(BYTE framing, BYTE fractional = 1) {
        SetGenerator(framing, fractional);
        sets.Clear();
    }
    std::unique_ptr<CzvtE0Analyzer>
    MakeE1(BYTE framing, const std::function<void(E0_ANALYSER_CONFIG&)>& change = {}) {
        SetE1Test(framing);
        Store([&](E0_ANALYSER_CONFIG& a) {
            std::memset(a.timeslots, 0, sizeof a.timeslots);
            a.droppedChannel = 1;
            a.audioVolume = 10;
            if (change) {
                change(a);
            }
        });
        auto page = Make();
        sets.Clear();
        return page;
    }
    static bool ClickCell(CDialog& page, int t) {
        QWidget* grid = page.GetDlgItem(IDC_GRID)->Widget();
        return ClickAtPlace(
            page, IDC_GRID,
            QPoint(grid->width() * (2 * (t % 8) + 1) / 16, grid->height() * (2 * (t / 8) + 1) / 8));
    }
    SetRecorder sets;
};

Strings Timeslots(std::initializer_list<std::pair<int, int>> ranges) {
    Strings items;
    for (const auto& [first, last] : ranges) {
        for (int t = first; t <= last; ++t) {
            items.push_back(std::to_string(t));
        }
    }
    return items;
}

TEST_F(E0AnalyzerPageTest, ReservedTimeslotsAreLeftAloneByOnOffAndSync) {
    auto page = MakeE1(kPcm30, [](E0_ANALYSER_CONFIG& a) {
        a.timeslots[0] = 1;
        a.timeslots[16] = 1;
    });
    EXPECT_EQ(Items(*page, IDC_DROP), Timeslots({{1, 15}, {17, 31}}));
    EXPECT_EQ(page->Grid().GetCellText(0), " ");
    EXPECT_EQ(page->Grid().GetCellText(16), " ");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALL_OFF));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x8u);
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(sets.e0[0].timeslots[t], t == 0 || t == 16 ? 1 : 0) << t;
    }
    EXPECT_EQ(page->Grid().GetCellText(16), " ");
    EXPECT_EQ(page->Grid().GetCellText(5), "Off");
    // "Sync.": the timeslots the generator fills with the pattern (content 0) are analysed.
    E0_GENERATOR_CONFIG generator{};
    uds.GetE0GeneratorConfig(generator, 0);
    std::memset(generator.timeslotContent, 1, sizeof generator.timeslotContent);
    generator.timeslotContent[0] = 0;
    generator.timeslotContent[3] = 0;
    generator.timeslotContent[16] = 0;
    generator.timeslotContent[31] = 0;
    ASSERT_EQ(uds.SetE0GeneratorConfig(generator), 1);
    sets.Clear();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SYNC));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x8u);
    // Timeslot 16 keeps its byte although the generator fills it with the pattern.
    for (int t = 1; t < 32; ++t) {
        EXPECT_EQ(sets.e0[0].timeslots[t], t == 3 || t == 31 || t == 16 ? 1 : 0) << t;
    }
    EXPECT_EQ(page->Grid().GetCellText(3), "On");
    // A reserved cell takes no click; a listed one cycles.
    sets.Clear();
    ASSERT_TRUE(ClickCell(*page, 16));
    EXPECT_TRUE(sets.e0.empty());
    ASSERT_TRUE(ClickCell(*page, 7));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].timeslots[7], 1);
    // PCM31 lists timeslot 16 and frees its cell.
    Framing(kPcm31);
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(Items(*page, IDC_DROP), Timeslots({{1, 31}}));
    EXPECT_NE(page->Grid().GetCellText(16), " ");
}

TEST_F(E0AnalyzerPageTest, ADroppedSignallingTimeslotGivesWayToTimeslotOne) {
    struct Case {
        BYTE fractional;
        bool sent;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        auto page = MakeE1(kPcm31, [](E0_ANALYSER_CONFIG& a) { a.droppedChannel = 16; });
        EXPECT_EQ(Selected(*page, IDC_DROP), "16");
        Framing(kPcm30, c.fractional);
        page->OnTargetEvent(72, nullptr);
        EXPECT_EQ(Selected(*page, IDC_DROP), "1") << int(c.fractional);
        ASSERT_EQ(sets.e0.size(), c.sent ? 1u : 0u) << int(c.fractional);
        if (c.sent) {
            EXPECT_EQ(sets.e0[0].changedMask, 0x1u);
            EXPECT_EQ(sets.e0[0].droppedChannel, 1);
        }
    }
}

TEST_F(E0AnalyzerPageTest, SliderDropAudioAndTheGeneratorFields) {
    auto page = MakeE1(kPcm31);
    auto* slider = static_cast<QSlider*>(page->GetDlgItem(IDC_VOLUME)->Widget());
    slider->setValue(20);
    slider->setValue(21);
    ASSERT_EQ(sets.e0.size(), 2u);
    EXPECT_EQ(sets.e0[1].audioVolume, 21);
    EXPECT_EQ(sets.e0[1].changedMask, 0x2u);
    sets.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_DROP, 6));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_AUDIO_ON));
    ASSERT_EQ(sets.e0.size(), 2u);
    EXPECT_EQ(sets.e0[0].droppedChannel, 7);
    EXPECT_EQ(sets.e0[0].changedMask, 0x1u);
    EXPECT_EQ(sets.e0[1].audioOn, 1);
    EXPECT_EQ(sets.e0[1].changedMask, 0x4u);
    // The E1 generator's fields: pattern 0x4, receive live 0x8000 (byte 8), invert RX 0x20000
    // (byte 94); no error trigger.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_PATTERN, 11));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_INVERT_RX));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    ASSERT_EQ(sets.e1.size(), 3u);
    EXPECT_EQ(sets.e1[0].changeWord, 0x4u);
    EXPECT_EQ(sets.e1[0].testPattern, 11);
    EXPECT_EQ(sets.e1[1].changeWord, 0x20000u);
    EXPECT_EQ(sets.e1[1].invertReceive, 1);
    EXPECT_EQ(sets.e1[2].changeWord, 0x8000u);
    EXPECT_EQ(sets.e1[2].receiveLive, 1);
    for (const E1_GENERATOR_CONFIG& e1 : sets.e1) {
        EXPECT_EQ(e1.manualError, 0);
    }
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "QRSS");
    // Receive live: the results read "n/a".
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "n/a");
}

TEST_F(E0AnalyzerPageTest, ResultsReadTheE1AnalyzerRecord) {
    auto page = MakeE1(kPcm31);
    std::vector<BYTE> record(sizeof(E1_ANALYSER_CONFIG));
    const DWORD size = static_cast<DWORD>(record.size());
    std::memcpy(record.data(), &size, sizeof size);
    const auto put = [&](int at, std::int32_t v) { std::memcpy(record.data() + at, &v, 4); };
    record[13] = 1; // pattern loss current
    record[30] = 1; // bit error history
    put(36, 321);
    put(96, 7);
    put(100, 9);
    const double rate = 0.5;
    std::memcpy(record.data() + 124, &rate, sizeof rate);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 73, record.data(), size);
    page->OnTargetEvent(73, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "321");
    EXPECT_EQ(page->GetDlgItemText(IDC_LOSS_SECONDS), "7");
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "9");
    EXPECT_NE(page->GetDlgItemText(IDC_BIT_ERROR_RATE), "n/a");
    EXPECT_NE(page->GetDlgItemText(IDC_BIT_ERROR_RATE), "");
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_LOSS_C).GetValue(), 1);
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_BIT_ERROR_H).GetValue(), 1);
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_BIT_ERROR_C).GetValue(), 0);
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_LOSS_H).GetValue(), 0);
}

TEST_F(E0AnalyzerPageTest, ShownDuringARoundTripDelayTheSubscriptionStaysOff) {
    SetE1Test(kPcm31);
    Store([](E0_ANALYSER_CONFIG& a) { a.droppedChannel = 2; });
    SetRoundTripDelay(0, 1);
    auto page = Make();
    EXPECT_EQ(Subscription(73, page.get()), 0);
    for (int id : {IDC_GRID, IDC_DROP, IDC_VOLUME, IDC_PATTERN, IDC_ALL_ON, IDC_SYNC,
                   IDC_HISTORY_RESET, IDC_RESET}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(ClickAtPlace(*page, IDC_ALL_ON));
    EXPECT_TRUE(sets.e0.empty());
    // Its end refreshes at once: the record stored meanwhile shows, the subscription is on.
    Store([](E0_ANALYSER_CONFIG& a) { a.droppedChannel = 9; });
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(73, page.get()), 1);
    EXPECT_EQ(Selected(*page, IDC_DROP), "9");
    EXPECT_TRUE(Enabled(*page, IDC_GRID));
    EXPECT_TRUE(Enabled(*page, IDC_RESET));
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(73, page.get()), 0);
}

TEST_F(E0AnalyzerPageTest, AnAudioBoardHidesTheVolume) {
    app.SetBoardPresent(kAudioBoardType);
    auto page = MakeE1(kPcm31);
    EXPECT_FALSE(page->GetDlgItem(IDC_VOLUME)->Widget()->isVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_VOLUME_LABEL)->Widget()->isVisible());
    EXPECT_TRUE(page->GetDlgItem(IDC_AUDIO_ON)->Widget()->isVisible());
}

TEST_F(E0AnalyzerPageTest, CaptionsHelpAndLayout) {
    struct Case {
        int naming;
        const char* title;
        const char* drop;
        const char* selected;
    };
    for (const Case& c : {Case{0, "E0 Analyzer", "Dropped E0 to Audio Out", "Selected E0"},
                          Case{1, "64K Analyzer", "Dropped 64K to Audio Out", "Selected 64K"}}) {
        uds.SetNamingMode(c.naming);
        auto page = MakeE1(kPcm31);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_DROP_TITLE).GetCaption(), c.drop);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_SELECTED_TITLE).GetCaption(), c.selected);
        EXPECT_EQ(page->GetWindowContextHelpId(), 306u);
    }
    uds.SetNamingMode(0);
    auto page = MakeE1(kPcm31);
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{IDC_GRID, 0x67001},           {IDC_SYNC, 0x67004},
                        {IDC_BIT_ERROR_H, 0x67005},    {IDC_LOSS_C, 0x67008},
                        {IDC_BIT_ERROR_RATE, 0x6700E}, {IDC_DROP, 0x67011},
                        {IDC_VOLUME, 0x67013},         {IDC_RESET, 0x67016},
                        {IDC_PANEL_CONFIG, 0x67019},   {IDC_INVERT_RX, 0x6701A}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_ANALYZER_LABEL)), 0x67000u);
    page.reset();
    RegisterEcarrierPanels();
    ecarrier_test_support::ExpectTidyHalves(
        uds, CzvtE0Analyzer::kPanelId, "e0-analyzer", [&] { SetE1Test(kPcm30); },
        [](CzvtHalfPageBase* p) { return dynamic_cast<CzvtE0Analyzer*>(p) != nullptr; });
}

// Every row of the help table (0x67000 + n) by F1 at the control's centre; the rows of controls
// the dialog lacks or hides are left out.
TEST_F(E0AnalyzerPageTest, HelpTableAtEveryControl) {
    auto page = MakeE1(kPcm31);
    const std::pair<int, DWORD> rows[] = {{IDC_GRID, 0x67001},
                                          {IDC_ALL_ON, 0x67002},
                                          {IDC_ALL_OFF, 0x67003},
                                          {IDC_SYNC, 0x67004},
                                          {IDC_BIT_ERROR_H, 0x67005},
                                          {IDC_LOSS_H, 0x67006},
                                          {IDC_BIT_ERROR_C, 0x67007},
                                          {IDC_LOSS_C, 0x67008},
                                          {IDC_BIT_ERROR_LABEL, 0x67009},
                                          {IDC_LOSS_LABEL, 0x6700A},
                                          {IDC_BIT_ERROR_SECONDS, 0x6700B},
                                          {IDC_LOSS_SECONDS, 0x6700C},
                                          {IDC_BIT_ERROR_COUNT, 0x6700D},
                                          {IDC_BIT_ERROR_RATE, 0x6700E},
                                          {IDC_PATTERN, 0x6700F},
                                          {IDC_RECEIVE_LIVE, 0x67010},
                                          {IDC_DROP, 0x67011},
                                          {IDC_VOLUME, 0x67013},
                                          {IDC_AUDIO_ON, 0x67014},
                                          {IDC_HISTORY_RESET, 0x67015},
                                          {IDC_RESET, 0x67016},
                                          {IDC_PANEL_CONFIG, 0x67019},
                                          {IDC_INVERT_RX, 0x6701A}};
    for (const auto& [id, help] : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, id)), help) << id;
    }
}

} // namespace e0_analyzer_page_test
