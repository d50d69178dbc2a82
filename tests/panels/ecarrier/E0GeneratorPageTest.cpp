// The E0 generator page on an offline data layer: the reserved timeslots by E1 framing (list,
// grid, "Set ALL", "All"), the timeslot kept across a framing change, the 64K/56K mode rule, the
// pattern controls, the grid refresh that stops at an unknown content, the error trigger, the
// round-trip-delay lock, help and layout.

#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E0Pages.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/E0TestSupport.h"

#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e0_generator_page_test {

using namespace e0_generator;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

constexpr BYTE kPcm30 = 1;
constexpr BYTE kPcm31 = 2;
constexpr BYTE kPcm30Crc = 3;

using SetRecorder =
    e0_test_support::SetRecorder<E0_GENERATOR_CONFIG, 82, &CUpdateDataStruct::GetE0GeneratorConfig>;

class E0GeneratorPageTest : public e0_test_support::E0PageFixture<CzvtE0Generator> {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        sets.uds = &uds;
        uds.SetUpdateCallback(&SetRecorder::Callback, &sets);
    }
    E0_GENERATOR_CONFIG Cached() {
        E0_GENERATOR_CONFIG record{};
        uds.GetE0GeneratorConfig(record, 0);
        return record;
    }
    // Stores a record as the target would have it, not counted as the page's set.
    void Store(const std::function<void(E0_GENERATOR_CONFIG&)>& change) {
        E0_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetE0GeneratorConfig(record), 1);
        sets.Clear();
    }
    void Framing(BYTE framing) {
        SetGenerator(framing, 1);
        sets.Clear();
    }
    std::unique_ptr<CzvtE0Generator>
    MakeE1(BYTE framing, const std::function<void(E0_GENERATOR_CONFIG&)>& change = {}) {
        SetE1Test(framing);
        Store([&](E0_GENERATOR_CONFIG& g) {
            std::memset(g.timeslotContent, 1, sizeof g.timeslotContent);
            std::memset(g.timeslotCode, 0, sizeof g.timeslotCode);
            g.mode = 0;
            g.tone = 1;
            if (change) {
                change(g);
            }
        });
        auto page = Make();
        sets.Clear();
        return page;
    }
    // Timeslot t's cell of the 4 x 8 grid (numbered row by row from 0), clicked where it shows.
    static bool ClickCell(CDialog& page, int t) {
        QWidget* grid = page.GetDlgItem(IDC_GRID)->Widget();
        const int row = t / 8;
        const int column = t % 8;
        return ClickAtPlace(
            page, IDC_GRID,
            QPoint(grid->width() * (2 * column + 1) / 16, grid->height() * (2 * row + 1) / 8));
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
    items.push_back("All");
    return items;
}

TEST_F(E0GeneratorPageTest, ReservedTimeslotsFollowTheFraming) {
    struct Case {
        BYTE framing;
        bool sixteenReserved;
    };
    const Case cases[] = {
        {kPcm30, true}, {kPcm30Crc, true}, {kPcm31, false}, {0, false}, {4, false}};
    for (const Case& c : cases) {
        auto page = MakeE1(c.framing);
        EXPECT_EQ(Items(*page, IDC_CHANNEL),
                  c.sixteenReserved ? Timeslots({{1, 15}, {17, 31}}) : Timeslots({{1, 31}}))
            << int(c.framing);
        EXPECT_EQ(page->Grid().GetCellText(0), " ");
        EXPECT_EQ(page->Grid().GetCellText(16), c.sixteenReserved ? " " : "Idle") << int(c.framing);
        EXPECT_EQ(page->Grid().GetCellText(1), "Idle");
        EXPECT_EQ(e0_pages::ReservedTimeslot(16, c.framing), c.sixteenReserved);
    }
    EXPECT_TRUE(e0_pages::ReservedTimeslot(0, kPcm31));
}

TEST_F(E0GeneratorPageTest, SetAllAndAllLeaveTheReservedBytes) {
    // Timeslot 0 and the PCM30 signalling timeslot hold codes the page must not overwrite.
    auto page = MakeE1(kPcm30, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        g.timeslotContent[0] = 3;
        g.timeslotContent[16] = 3;
        g.timeslotCode[0] = 1;
        g.timeslotCode[16] = 1;
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALL_TONE));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x1u);
    for (int t = 0; t < 32; ++t) {
        const bool reserved = t == 0 || t == 16;
        EXPECT_EQ(sets.e0[0].timeslotContent[t], reserved ? 3 : 2) << t;
        EXPECT_EQ(page->Grid().GetCellText(t), reserved ? " " : "Tone") << t;
    }
    // "All" only selects; the next method choice covers every listed timeslot.
    sets.Clear();
    const int all = static_cast<int>(Items(*page, IDC_CHANNEL).size()) - 1;
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, all));
    EXPECT_TRUE(sets.e0.empty());
    EXPECT_EQ(page->SelectedChannel(), kAllTimeslots);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_METHOD, 0));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x4u);
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(sets.e0[0].timeslotCode[t], t == 0 || t == 16 ? 1 : 0) << t;
    }
    // A click on a reserved cell changes nothing; on a listed one it cycles and sends.
    sets.Clear();
    ASSERT_TRUE(ClickCell(*page, 16));
    EXPECT_TRUE(sets.e0.empty());
    ASSERT_TRUE(ClickCell(*page, 5));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].timeslotContent[5], 3);
    EXPECT_EQ(sets.e0[0].timeslotContent[16], 3);

    // PCM31 frees timeslot 16: listed, and its cell shows its content.
    Framing(kPcm31);
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(Items(*page, IDC_CHANNEL), Timeslots({{1, 31}}));
    EXPECT_EQ(page->Grid().GetCellText(16), "Loop");
}

TEST_F(E0GeneratorPageTest, ASelectedSignallingTimeslotGivesWayToTimeslotOne) {
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) { g.mode = 1; });
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, 15));
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "16");
    EXPECT_EQ(page->SelectedChannel(), 16);
    Framing(kPcm30);
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "1");
    EXPECT_EQ(page->SelectedChannel(), 1);
    // A kept "All" stays in force with no item shown.
    const int all = static_cast<int>(Items(*page, IDC_CHANNEL).size()) - 1;
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, all));
    Framing(kPcm31);
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "");
    EXPECT_EQ(page->SelectedChannel(), kAllTimeslots);
}

TEST_F(E0GeneratorPageTest, TheMethodsWorkIn56KOnly) {
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        std::memset(g.timeslotCode, 1, sizeof g.timeslotCode);
    });
    EXPECT_TRUE(Enabled(*page, IDC_METHOD));
    EXPECT_TRUE(Enabled(*page, IDC_CHANNEL));
    EXPECT_EQ(Items(*page, IDC_METHOD), (Strings{"None", "Jammed Bit 8"}));
    // 64K: both combos disabled, every method of 1 to 31 None, mode and methods sent.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 0));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x6u);
    EXPECT_EQ(sets.e0[0].mode, 0);
    EXPECT_EQ(sets.e0[0].timeslotCode[0], 1);
    for (int t = 1; t < 32; ++t) {
        EXPECT_EQ(sets.e0[0].timeslotCode[t], 0) << t;
    }
    EXPECT_FALSE(Enabled(*page, IDC_METHOD));
    EXPECT_FALSE(Enabled(*page, IDC_CHANNEL));
    EXPECT_EQ(Items(*page, IDC_METHOD), (Strings{"None", "Jammed Bit 8"}));
    // 56K again: enabled, 0x6 sent as well.
    sets.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 1));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x6u);
    EXPECT_TRUE(Enabled(*page, IDC_METHOD));
    EXPECT_TRUE(Enabled(*page, IDC_CHANNEL));
    // A record arriving in 64K disables both and shows None.
    Store([](E0_GENERATOR_CONFIG& g) {
        g.mode = 0;
        g.timeslotCode[1] = 1;
    });
    page->OnTargetEvent(82, nullptr);
    page->OnTargetEvent(82, nullptr);
    EXPECT_FALSE(Enabled(*page, IDC_METHOD));
    EXPECT_EQ(Selected(*page, IDC_METHOD), "None");
    EXPECT_TRUE(sets.e0.empty());
}

TEST_F(E0GeneratorPageTest, AModeChangeWithAllShowsTimeslotOnesMethod) {
    auto page = MakeE1(kPcm30, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 0;
        g.timeslotCode[1] = 0;
    });
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 1));
    const int all = static_cast<int>(Items(*page, IDC_CHANNEL).size()) - 1;
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, all));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_METHOD, 1));
    sets.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 1));
    ASSERT_EQ(sets.e0.size(), 1u);
    EXPECT_EQ(sets.e0[0].changedMask, 0x6u);
    EXPECT_EQ(Selected(*page, IDC_METHOD), "Jammed Bit 8");
    EXPECT_EQ(sets.e0[0].timeslotCode[1], 1);
    EXPECT_EQ(sets.e0[0].timeslotCode[16], 0);
}

TEST_F(E0GeneratorPageTest, ThePatternControlsFollowTheListedTimeslots) {
    struct Case {
        const char* name;
        std::function<void(E0_GENERATOR_CONFIG&)> change;
        bool pattern;
    };
    const Case cases[] = {
        {"only timeslot 0 at Pattern", [](E0_GENERATOR_CONFIG& g) { g.timeslotContent[0] = 0; },
         false},
        {"timeslot 16 at Pattern", [](E0_GENERATOR_CONFIG& g) { g.timeslotContent[16] = 0; }, true},
        {"timeslot 31 at Pattern", [](E0_GENERATOR_CONFIG& g) { g.timeslotContent[31] = 0; }, true},
    };
    for (const Case& c : cases) {
        auto page = MakeE1(kPcm31, c.change);
        EXPECT_EQ(Enabled(*page, IDC_PATTERN), c.pattern) << c.name;
        EXPECT_EQ(Enabled(*page, IDC_INVERT), c.pattern) << c.name;
    }
    // "Set ALL" "Tone" takes the pattern away at once.
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) { g.timeslotContent[3] = 0; });
    EXPECT_TRUE(Enabled(*page, IDC_PATTERN));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALL_TONE));
    EXPECT_FALSE(Enabled(*page, IDC_PATTERN));
    // Fractional E1 off leaves none of the timeslot controls.
    SetGenerator(kPcm31, 0);
    page->OnTargetEvent(72, nullptr);
    for (int id : {IDC_GRID, IDC_MODE, IDC_ALL_PATTERN, IDC_SEND_ERROR, IDC_PATTERN}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
}

TEST_F(E0GeneratorPageTest, AnUnknownContentStopsTheGridRefreshThere) {
    auto page = MakeE1(kPcm31);
    Store([](E0_GENERATOR_CONFIG& g) {
        std::memset(g.timeslotContent, 2, sizeof g.timeslotContent);
        g.timeslotContent[5] = 5;
    });
    page->OnTargetEvent(82, nullptr);
    for (int t = 1; t < 5; ++t) {
        EXPECT_EQ(page->Grid().GetCellText(t), "Tone") << t;
    }
    for (int t = 6; t < 32; ++t) {
        EXPECT_EQ(page->Grid().GetCellText(t), "Idle") << t;
    }
}

TEST_F(E0GeneratorPageTest, SendErrorCarriesTheTriggerInItsOwnSendOnly) {
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) { g.timeslotContent[1] = 0; });
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_AMOUNT, 2));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_INVERT));
    ASSERT_EQ(sets.e1.size(), 2u);
    EXPECT_EQ(sets.e1[0].changeWord, 0x180u);
    EXPECT_EQ(sets.e1[0].manualError, 1);
    EXPECT_EQ(sets.e1[0].manualErrorAmount, 3);
    EXPECT_EQ(sets.e1[0].manualErrorType, 0);
    EXPECT_EQ(sets.e1[1].changeWord, 0x20u);
    EXPECT_EQ(sets.e1[1].manualError, 0);
    EXPECT_EQ(sets.e1[1].invertPattern, 1);
    EXPECT_EQ(Items(*page, IDC_AMOUNT), (Strings{"1", "2", "3", "4", "5"}));
    // The E1 test patterns 0 to 15, the user pattern controls with 15.
    EXPECT_EQ(Items(*page, IDC_PATTERN).size(), 16u);
    EXPECT_EQ(Items(*page, IDC_PATTERN).back(), "User Pattern");
    EXPECT_EQ(Items(*page, IDC_PATTERN)[11], "QRSS");
}

TEST_F(E0GeneratorPageTest, TheRoundTripDelayLocksTheControls) {
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        g.timeslotContent[1] = 0;
    });
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_GRID, IDC_MODE, IDC_METHOD, IDC_CHANNEL, IDC_PATTERN, IDC_AMOUNT,
                   IDC_SEND_ERROR, IDC_ALL_TONE, IDC_DEFAULT, IDC_INVERT, IDC_IDLE}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_FALSE(ClickAtPlace(*page, IDC_ALL_TONE));
    EXPECT_TRUE(sets.e0.empty());
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_GRID, IDC_MODE, IDC_METHOD, IDC_CHANNEL, IDC_PATTERN, IDC_SEND_ERROR}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
}

TEST_F(E0GeneratorPageTest, CaptionsHelpAndLayout) {
    struct Case {
        int naming;
        const char* title;
        const char* mode;
    };
    for (const Case& c :
         {Case{0, "E0 Generator", "E0 Mode"}, Case{1, "64K Generator", "64K Mode"}}) {
        uds.SetNamingMode(c.naming);
        auto page = MakeE1(kPcm31);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_MODE_LABEL).GetCaption(), c.mode);
        EXPECT_EQ(page->GetWindowContextHelpId(), 305u);
    }
    uds.SetNamingMode(0);
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        g.timeslotContent[1] = 0;
    });
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{IDC_GRID, 0x66001},       {IDC_ALL_LOOP, 0x66005},
                        {IDC_IDLE, 0x66006},       {IDC_PATTERN, 0x66008},
                        {IDC_SEND_ERROR, 0x6600E}, {IDC_MODE, 0x6600F},
                        {IDC_CHANNEL, 0x66010},    {IDC_METHOD, 0x66011},
                        {IDC_DEFAULT, 0x66012},    {IDC_PANEL_CONFIG, 0x66013}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_PAYLOAD_LABEL)), 0x66000u);
    page.reset();
    RegisterEcarrierPanels();
    ecarrier_test_support::ExpectTidyHalves(
        uds, CzvtE0Generator::kPanelId, "e0-generator", [&] { SetE1Test(kPcm30); },
        [](CzvtHalfPageBase* p) { return dynamic_cast<CzvtE0Generator*>(p) != nullptr; });
}

// Every row of the help table (0x66000 + n) by F1 at the control's centre.
TEST_F(E0GeneratorPageTest, HelpTableAtEveryControl) {
    auto page = MakeE1(kPcm31, [](E0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        g.timeslotContent[1] = 0;
    });
    const int controls[] = {IDC_GRID,     IDC_ALL_PATTERN, IDC_ALL_IDLE,    IDC_ALL_TONE,
                            IDC_ALL_LOOP, IDC_IDLE,        IDC_TONE,        IDC_PATTERN,
                            IDC_INVERT,   IDC_NUMBER,      IDC_HEX,         IDC_BINARY,
                            IDC_AMOUNT,   IDC_SEND_ERROR,  IDC_MODE,        IDC_CHANNEL,
                            IDC_METHOD,   IDC_DEFAULT,     IDC_PANEL_CONFIG};
    DWORD help = 0x66001;
    for (int id : controls) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, id)), help) << id;
        ++help;
    }
}

} // namespace e0_generator_page_test
