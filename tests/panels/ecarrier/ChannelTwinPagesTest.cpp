// The 64 kbit/s channel pages of both families (DS0 in a fractional T1, E0 in a fractional E1)
// through one table of cases each: the E0 generator, analyzer and received-data pages are the DS0
// pages with the rows of their difference tables applied (timeslot 0 and, under PCM30, timeslot
// 16 reserved; "All" sends nothing; 0x6 for every mode change; the refresh while hidden; the bits
// of the carrier record; the subscription while fractional mode is off).

#include "src/panels/ecarrier/E0Analyzer.h"
#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E0ReceiveData.h"
#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0Generator.h"
#include "src/panels/tcarrier/Ds0ReceiveData.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomFlexgrid.h"
#include "tests/panels/ecarrier/PdhTwinSupport.h"

#include <QSlider>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace channel_twin_pages_test {

using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using pdh_twin_support::Numbers;
using pdh_twin_support::Strings;

// The carrier of each family: its generator record, the test that owns it, and the framings
// with and without the signalling timeslot.
struct Ds1Carrier {
    using Record = DS1_GENERATOR_CONFIG;
    static constexpr DWORD kItem = 1;
    static constexpr DWORD kTestType = 1;         // DS1: owner of entry 0
    static constexpr BYTE kSignallingFraming = 2; // ESF
    static constexpr BYTE kFreeFraming = 1;       // SF
    static constexpr std::uint32_t kReceiveLiveBit = 0x10000;
    // Reads the current record before changing it, so the other fields of the carrier survive and
    // only the framing and the fractional flag differ.
    static void Set(CUpdateDataStruct& u, BYTE framing, BYTE fractional) {
        Record r{};
        u.GetDS1GeneratorConfig(r, 0);
        r.framing = framing;
        r.fractionalT1 = fractional;
        u.SetDS1GeneratorConfig(r);
    }
    static Record Read(CUpdateDataStruct& u) {
        Record r{};
        u.GetDS1GeneratorConfig(r, 0);
        return r;
    }
    // The two carrier records name their change bits and their error trigger differently. These
    // two accessors let one test body read either family.
    static std::uint32_t Bits(const Record& r) { return r.changedMask; }
    static BYTE Trigger(const Record& r) { return r.manualInjection; }
    // A DS1 frame reserves no channel.
    static bool Reserved(int, BYTE) { return false; }
};

struct E1Carrier {
    using Record = E1_GENERATOR_CONFIG;
    static constexpr DWORD kItem = 72;
    static constexpr DWORD kTestType = 70;        // E1: owner of entry 2
    static constexpr BYTE kSignallingFraming = 1; // PCM30
    static constexpr BYTE kFreeFraming = 2;       // PCM31
    static constexpr std::uint32_t kReceiveLiveBit = 0x8000;
    static void Set(CUpdateDataStruct& u, BYTE framing, BYTE fractional) {
        Record r{};
        u.GetE1GeneratorConfig(r, 0);
        r.framing = framing;
        r.fractional2M = fractional;
        u.SetE1GeneratorConfig(r);
    }
    static Record Read(CUpdateDataStruct& u) {
        Record r{};
        u.GetE1GeneratorConfig(r, 0);
        return r;
    }
    static std::uint32_t Bits(const Record& r) { return r.changeWord; }
    static BYTE Trigger(const Record& r) { return r.manualError; }
    // Timeslot 0 always; timeslot 16 under PCM30 and PCM30 CRC-4.
    static bool Reserved(int slot, BYTE framing) {
        // Under framing 2 only slot 0 is reserved, so the E0 free list still starts at 1 but gains
        // channel 16.
        return slot == 0 || (slot == 16 && (framing == 1 || framing == 3));
    }
};

// The base of the generator and analyzer tests. A twin supplies the page, the record, the carrier,
// the control ids and the expected differences, and each test body is written once against those
// names. Members are reached through this-> because the base class depends on the template
// parameter.
template <class Twin> class ChannelTwinTest : public pdh_twin_support::TwinPageTest<Twin> {
protected:
    using Carrier = typename Twin::Carrier;
    void SetUp() override {
        pdh_twin_support::TwinPageTest<Twin>::SetUp();
        this->Own(Carrier::kTestType);
    }
    void Framing(BYTE framing, BYTE fractional = 1) {
        // The carrier write lands in the list of sends too, so the list is emptied and a test
        // counts only what the page sends afterwards.
        Carrier::Set(this->uds, framing, fractional);
        this->sets.clear();
    }
    // Reads into a fresh zeroed record, so a check after a click sees what the last write stored,
    // its change bits included.
    typename Twin::Record Cached() {
        typename Twin::Record r{};
        Twin::Read(this->uds, r);
        return r;
    }
    // Changes the stored record behind the page's back: read, modify, write, then forget the send.
    // The page is not told here, so a test that wants it to redraw follows with OnTargetEvent. A
    // failed write ends only this helper, and the calling test runs on.
    void Store(const std::function<void(typename Twin::Record&)>& change) {
        typename Twin::Record r = Cached();
        change(r);
        ASSERT_TRUE(Twin::Write(this->uds, r));
        this->sets.clear();
    }
    // Counts since the last sets.clear(). The channel record and the carrier record are counted
    // apart, because some buttons of a channel page write to the carrier instead.
    std::size_t Sends() const { return this->SetsOf(Twin::kItem); }
    std::size_t CarrierSends() const { return this->SetsOf(Carrier::kItem); }
    // The cell of record slot `slot` (the grids run row by row from slot 0), clicked where it
    // shows.
    static bool ClickCell(CDialog& page, int slot) {
        QWidget* grid = page.GetDlgItem(Twin::kGrid)->Widget();
        // Aims at the middle of a cell. Both grids have four rows (24 slots by 6, 32 slots by 8),
        // which is where the 8 in the height comes from: twice the row count. Slot 16 is row 2,
        // column 4 on the DS0 grid, so 9/12 of the width and 5/8 of the height; on the E0 grid it
        // is row 2, column 0, so 1/16 of the width.
        const int row = slot / Twin::kColumns;
        const int column = slot % Twin::kColumns;
        return ClickAtPlace(page, Twin::kGrid,
                            QPoint(grid->width() * (2 * column + 1) / (2 * Twin::kColumns),
                                   grid->height() * (2 * row + 1) / 8));
    }
};

// --- the channel generator -----------------------------------------------------------------

struct Ds0GeneratorTwin {
    using Page = CzvtDS0Generator;
    using Record = DS0_GENERATOR_CONFIG;
    using Carrier = Ds1Carrier;
    // The same number serves as the id counted among the sends and as the item passed to
    // OnTargetEvent.
    static constexpr DWORD kItem = 12;
    static constexpr int kSlots = 24;
    static constexpr int kFirstCell = 1; // the grid's number of record slot 0
    static constexpr int kColumns = 6;
    static constexpr int kGrid = ds0_generator::IDC_GRID;
    static constexpr int kChannel = ds0_generator::IDC_CHANNEL;
    static constexpr int kMethod = ds0_generator::IDC_METHOD;
    static constexpr int kMode = ds0_generator::IDC_MODE;
    static constexpr int kAllTone = ds0_generator::IDC_ALL_TONE;
    static constexpr int kPattern = ds0_generator::IDC_PATTERN;
    static constexpr int kInvert = ds0_generator::IDC_INVERT;
    static constexpr int kSendError = ds0_generator::IDC_SEND_ERROR;
    static constexpr int kAmount = ds0_generator::IDC_AMOUNT;
    static constexpr int kDefault = ds0_generator::IDC_DEFAULT;
    static constexpr int kAllLoop = ds0_generator::IDC_ALL_LOOP;
    // Both framings share one list here, as a DS1 frame reserves nothing. "All" comes last, after
    // the 24 numbers, and the test finds it as the last entry.
    static inline const Strings kSignallingList = Numbers({{1, 24}}, "All");
    static inline const Strings kFreeList = Numbers({{1, 24}}, "All");
    // "All" gives every channel the shown method and sends it.
    static constexpr std::uint32_t kAllSends = 0x4;
    // The bits of a switch to 64K and to 56K.
    static constexpr std::uint32_t kTo64K = 0x6;
    // The switch to 56K leaves out the method bit 0x4 that the switch to 64K sends. The E0 page
    // sends both bits either way.
    static constexpr std::uint32_t kTo56K = 0x2;
    // Covers the channel combo as well as the method combo, since the mode test expects both to
    // follow it.
    static constexpr bool kMethodIn64K = true;
    static constexpr bool kRefreshWhileHidden = false;
    static constexpr bool kDefaultSelectsFirst = true;
    static constexpr DWORD kWindowHelp = 289;
    static constexpr DWORD kAllLoopHelp = 0x4E005;
    static inline const Strings kTitles{"DS0 Generator", "64K Generator"};
    static constexpr int kTitle = ds0_generator::IDC_TITLE;
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetDS0GeneratorConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetDS0GeneratorConfig(r) == 1;
    }
};

struct E0GeneratorTwin {
    using Page = CzvtE0Generator;
    using Record = E0_GENERATOR_CONFIG;
    using Carrier = E1Carrier;
    static constexpr DWORD kItem = 82;
    static constexpr int kSlots = 32;
    // Record slot 0 is cell 0 here but cell 1 on the DS0 grid, so grid texts are always looked up
    // as slot plus kFirstCell.
    static constexpr int kFirstCell = 0;
    static constexpr int kColumns = 8;
    static constexpr int kGrid = e0_generator::IDC_GRID;
    static constexpr int kChannel = e0_generator::IDC_CHANNEL;
    static constexpr int kMethod = e0_generator::IDC_METHOD;
    static constexpr int kMode = e0_generator::IDC_MODE;
    static constexpr int kAllTone = e0_generator::IDC_ALL_TONE;
    static constexpr int kPattern = e0_generator::IDC_PATTERN;
    static constexpr int kInvert = e0_generator::IDC_INVERT;
    static constexpr int kSendError = e0_generator::IDC_SEND_ERROR;
    static constexpr int kAmount = e0_generator::IDC_AMOUNT;
    static constexpr int kDefault = e0_generator::IDC_DEFAULT;
    static constexpr int kAllLoop = e0_generator::IDC_ALL_LOOP;
    // With 15 and 15 channels, "All" stands at index 30 here and at index 31 in the free list.
    // Tests must therefore take its place from the list in use and not from a fixed number.
    static inline const Strings kSignallingList = Numbers({{1, 15}, {17, 31}}, "All");
    static inline const Strings kFreeList = Numbers({{1, 31}}, "All");
    // Zero means that choosing "All" sends nothing. The test uses it both as that switch and, when
    // it is not zero, as the expected change bits.
    static constexpr std::uint32_t kAllSends = 0;
    static constexpr std::uint32_t kTo64K = 0x6;
    static constexpr std::uint32_t kTo56K = 0x6;
    static constexpr bool kMethodIn64K = false;
    static constexpr bool kRefreshWhileHidden = true;
    static constexpr bool kDefaultSelectsFirst = false;
    static constexpr DWORD kWindowHelp = 305;
    static constexpr DWORD kAllLoopHelp = 0x66005;
    static inline const Strings kTitles{"E0 Generator", "64K Generator"};
    static constexpr int kTitle = e0_generator::IDC_TITLE;
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetE0GeneratorConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetE0GeneratorConfig(r) == 1;
    }
};

template <class Twin> class ChannelGeneratorTwinTest : public ChannelTwinTest<Twin> {
protected:
    // Every channel Idle, 56K, every method None, timeslot 0 and 16 holding Loop and Jammed Bit 8.
    std::unique_ptr<typename Twin::Page> MakeAt(BYTE framing) {
        // The framing is stored before the channel record and both before the page is made, so the
        // page finds them when it builds its list and grid.
        this->Framing(framing);
        this->Store([](typename Twin::Record& g) {
            std::memset(g.timeslotContent, 1, sizeof g.timeslotContent);
            std::memset(g.timeslotCode, 0, sizeof g.timeslotCode);
            // Content 3 in slots 0 and 16 differs from the 2 that "Set ALL" Tone writes, so a
            // reserved byte that was overwritten shows up at once.
            g.timeslotContent[0] = 3;
            g.timeslotContent[16] = 3;
            g.timeslotCode[0] = 1;
            g.timeslotCode[16] = 1;
            // Starts in 56K, so that choosing mode 0 later is a real change with a send of its
            // own.
            g.mode = 1;
            g.tone = 1;
        });
        return this->Make();
    }
};

using GeneratorTwins = ::testing::Types<Ds0GeneratorTwin, E0GeneratorTwin>;
// Every typed test of this suite runs once for each of the two twins.
TYPED_TEST_SUITE(ChannelGeneratorTwinTest, GeneratorTwins);

// The channel list and the reserved cells by the carrier's framing; "Set ALL" writes every
// listed channel and keeps a reserved one's byte; "Tone" takes the pattern controls away at once.
TYPED_TEST(ChannelGeneratorTwinTest, TheListAndSetAllKeepTheReservedChannels) {
    using T = TypeParam;
    using C = typename T::Carrier;
    // Each framing gets a new page over newly stored records, so the second pass does not depend
    // on the clicks of the first.
    for (BYTE framing : {C::kSignallingFraming, C::kFreeFraming}) {
        auto page = this->MakeAt(framing);
        EXPECT_EQ(Items(*page, T::kChannel),
                  framing == C::kSignallingFraming ? T::kSignallingList : T::kFreeList)
            << int(framing);
        for (int slot : {0, 16}) {
            // A reserved cell is drawn as a single space. Under the free E1 framing slot 0 is
            // blank and slot 16 is not; on the DS0 grid neither is, and slot 16 is cell 17.
            EXPECT_EQ(page->Grid().GetCellText(slot + T::kFirstCell) == " ",
                      C::Reserved(slot, framing))
                << int(framing) << " " << slot;
        }
        // One channel with content 0 is enough to have the pattern controls enabled. After Tone no
        // channel holds 0 any more, which is why they must be disabled further down. The event
        // makes the page read the stored change.
        this->Store([](typename T::Record& g) { g.timeslotContent[5] = 0; });
        page->OnTargetEvent(T::kItem, nullptr);
        EXPECT_TRUE(this->Enabled(*page, T::kPattern));
        ASSERT_TRUE(ClickAtPlace(*page, T::kAllTone));
        ASSERT_EQ(this->Sends(), 1u);
        EXPECT_EQ(this->Cached().changedMask, 0x1u);
        for (int slot = 0; slot < T::kSlots; ++slot) {
            // Under PCM30 slots 0 and 16 keep their 3 and the other 30 become 2. For DS0 all 24
            // become 2.
            EXPECT_EQ(this->Cached().timeslotContent[slot], C::Reserved(slot, framing) ? 3 : 2)
                << int(framing) << " " << slot;
        }
        EXPECT_FALSE(this->Enabled(*page, T::kPattern));
        EXPECT_FALSE(this->Enabled(*page, T::kInvert));
        // A reserved cell takes no click.
        this->sets.clear();
        // Only the E0 page under its signalling framing gets here. In the other cases slot 16 is
        // an ordinary channel, and a click on it would send.
        if (C::Reserved(16, framing)) {
            ASSERT_TRUE(this->ClickCell(*page, 16));
            EXPECT_EQ(this->Sends(), 0u);
        }
        ASSERT_TRUE(this->ClickCell(*page, 5));
        // The list is not emptied after a refused click, so a count of one also confirms that the
        // reserved cell added nothing. The click moves channel 5 from content 2 to 3.
        EXPECT_EQ(this->Sends(), 1u);
        EXPECT_EQ(this->Cached().timeslotContent[5], 3);
    }
}

// Choosing "All": the DS0 page gives every channel the shown method and sends it, the E0 page
// only selects; a method chosen then goes to every listed channel, never to a reserved one.
TYPED_TEST(ChannelGeneratorTwinTest, AllAndTheMethods) {
    using T = TypeParam;
    using C = typename T::Carrier;
    auto page = this->MakeAt(C::kSignallingFraming);
    // The index of "All": 24 for DS0 and 30 for E0 under the signalling framing.
    const int all = static_cast<int>(T::kSignallingList.size()) - 1;
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kChannel, all));
    EXPECT_EQ(this->Sends(), T::kAllSends != 0 ? 1u : 0u);
    if (T::kAllSends != 0) {
        EXPECT_EQ(this->Cached().changedMask, T::kAllSends);
    }
    // Separates the two steps, since the DS0 page has already sent once for "All" and the count
    // below must belong to the method alone.
    this->sets.clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kMethod, 1));
    ASSERT_EQ(this->Sends(), 1u);
    EXPECT_EQ(this->Cached().changedMask, 0x4u);
    for (int slot = 0; slot < T::kSlots; ++slot) {
        // Slots 0 and 16 hold code 1 from MakeAt on, so the same value is expected in every slot,
        // whether the slot is listed or reserved.
        EXPECT_EQ(this->Cached().timeslotCode[slot], 1) << slot;
    }
}

// The mode: the bits of each switch, and whether the method combo works in 64K.
TYPED_TEST(ChannelGeneratorTwinTest, TheModeSwitches) {
    using T = TypeParam;
    using C = typename T::Carrier;
    // The free framing, with the mode at 56K from MakeAt. Both combos work in that state, which
    // gives the switches below a known start.
    auto page = this->MakeAt(C::kFreeFraming);
    EXPECT_TRUE(this->Enabled(*page, T::kMethod));
    EXPECT_TRUE(this->Enabled(*page, T::kChannel));
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kMode, 0));
    ASSERT_EQ(this->Sends(), 1u);
    EXPECT_EQ(this->Cached().changedMask, T::kTo64K);
    EXPECT_EQ(this->Cached().mode, 0);
    // In 64K the DS0 page leaves both combos usable, while the E0 page disables them until the
    // mode returns to 56K.
    EXPECT_EQ(this->Enabled(*page, T::kMethod), T::kMethodIn64K);
    EXPECT_EQ(this->Enabled(*page, T::kChannel), T::kMethodIn64K);
    this->sets.clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kMode, 1));
    ASSERT_EQ(this->Sends(), 1u);
    // The bits must match exactly, so those of the earlier switch may not linger. Going back to
    // 56K, the DS0 page has to show 0x2 although its last send carried 0x6.
    EXPECT_EQ(this->Cached().changedMask, T::kTo56K);
    EXPECT_TRUE(this->Enabled(*page, T::kMethod));
    EXPECT_TRUE(this->Enabled(*page, T::kChannel));
}

// The channel record's refresh while the page is hidden: the E0 page runs it, the DS0 page not.
TYPED_TEST(ChannelGeneratorTwinTest, TheRefreshWhileHidden) {
    using T = TypeParam;
    using C = typename T::Carrier;
    auto page = this->MakeAt(C::kFreeFraming);
    // Keeps the text of an Idle cell. The test compares it with the text after the event and so
    // needs no knowledge of how content 4 is worded.
    const std::string before = page->Grid().GetCellText(3 + T::kFirstCell);
    page->ShowWindow(SW_HIDE);
    // Stored after the page is hidden, so any change of the cell can only come from the event
    // handled while hidden.
    this->Store([](typename T::Record& g) { g.timeslotContent[3] = 4; });
    page->OnTargetEvent(T::kItem, nullptr);
    // One comparison serves both rules: the E0 text must have changed and the DS0 text must not.
    EXPECT_EQ(page->Grid().GetCellText(3 + T::kFirstCell) != before, T::kRefreshWhileHidden)
        << before;
}

// "Send Error" goes to the carrier's generator with the bits 0x180 and the trigger, which no
// other send of the page carries; "Default" keeps the selection on the E0 page.
TYPED_TEST(ChannelGeneratorTwinTest, SendErrorAndDefault) {
    using T = TypeParam;
    using C = typename T::Carrier;
    auto page = this->MakeAt(C::kFreeFraming);
    // Gives channel 2 the content 0, as the pattern controls are disabled without such a channel
    // and the click on Invert needs them.
    this->Store([](typename T::Record& g) { g.timeslotContent[2] = 0; });
    page->OnTargetEvent(T::kItem, nullptr);
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kAmount, 2));
    // Drops whatever choosing the amount may have sent, so that the count below is that of "Send
    // Error" alone.
    this->sets.clear();
    ASSERT_TRUE(ClickAtPlace(*page, T::kSendError));
    ASSERT_EQ(this->CarrierSends(), 1u);
    EXPECT_EQ(C::Bits(C::Read(this->uds)), 0x180u);
    EXPECT_EQ(C::Trigger(C::Read(this->uds)), 1);
    // The third entry of the amount list, index 2, is stored as 3.
    EXPECT_EQ(C::Read(this->uds).manualErrorAmount, 3);
    ASSERT_TRUE(ClickAtPlace(*page, T::kInvert));
    // The second carrier send since the list was emptied. It must carry only 0x20 and a cleared
    // trigger; a trigger left over from "Send Error" would inject again with every later setting.
    ASSERT_EQ(this->CarrierSends(), 2u);
    EXPECT_EQ(C::Bits(C::Read(this->uds)), 0x20u);
    EXPECT_EQ(C::Trigger(C::Read(this->uds)), 0);
    // Index 5 is channel 6 in both free lists, because they start at 1. It is chosen so that a
    // return to the first entry can be told from a kept selection.
    ASSERT_TRUE(ui::test::SelectByUser(*page, T::kChannel, 5));
    ASSERT_TRUE(ClickAtPlace(*page, T::kDefault));
    EXPECT_EQ(Selected(*page, T::kChannel), T::kDefaultSelectsFirst ? "1" : "6");
}

TYPED_TEST(ChannelGeneratorTwinTest, TitlesAndHelp) {
    using T = TypeParam;
    using C = typename T::Carrier;
    for (int naming : {0, 1}) {
        // The naming mode is set before the page is made, and each mode gets its own page. The
        // caption is then read without sending any event.
        this->uds.SetNamingMode(naming);
        auto page = this->MakeAt(C::kFreeFraming);
        EXPECT_EQ(page->template Control<CTvkStatic>(T::kTitle).GetCaption(),
                  T::kTitles[static_cast<std::size_t>(naming)]);
        EXPECT_EQ(page->GetWindowContextHelpId(), T::kWindowHelp);
        // Asks for the help id at the middle of one button, which must be the button's own number
        // and not that of the window checked above.
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, T::kAllLoop)), T::kAllLoopHelp);
    }
}

// --- the channel analyzer ------------------------------------------------------------------

struct Ds0AnalyzerTwin {
    using Page = CzvtDS0Analyzer;
    using Record = DS0_ANALYSER_CONFIG;
    using Carrier = Ds1Carrier;
    static constexpr DWORD kItem = 13;
    // The id whose subscription the page turns off during a round-trip delay and while hidden. It
    // is not the id of the analyzer's own record.
    static constexpr DWORD kResultsChannel = 2;
    static constexpr int kSlots = 24;
    static constexpr int kFirstCell = 1;
    static constexpr int kColumns = 6;
    static constexpr int kGrid = ds0_analyzer::IDC_GRID;
    static constexpr int kDrop = ds0_analyzer::IDC_DROP;
    static constexpr int kAllOn = ds0_analyzer::IDC_ALL_ON;
    static constexpr int kAllOff = ds0_analyzer::IDC_ALL_OFF;
    static constexpr int kSync = ds0_analyzer::IDC_SYNC;
    static constexpr int kVolume = ds0_analyzer::IDC_VOLUME;
    static constexpr int kVolumeLabel = ds0_analyzer::IDC_VOLUME_LABEL;
    static constexpr int kAudioOn = ds0_analyzer::IDC_AUDIO_ON;
    static constexpr int kReceiveLive = ds0_analyzer::IDC_RECEIVE_LIVE;
    static constexpr int kInvertRx = ds0_analyzer::IDC_INVERT_RX;
    static constexpr int kReset = ds0_analyzer::IDC_RESET;
    // The drop list has no "All" entry, unlike the generator's channel list, because the record
    // holds a single dropped channel.
    static inline const Strings kSignallingDrops = Numbers({{1, 24}});
    // The end of the round-trip delay lock reads the channel record again (the DS0 page's rules
    // name only the fractional and receive-live rules at its end).
    static constexpr bool kLockEndRereads = false;
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetDS0AnalyzerConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetDS0AnalyzerConfig(r) == 1;
    }
    // Lets a test fill the generator's content bytes without knowing the record type. "Sync." is
    // expected to follow those bytes, so the analyzer test has to write the other page's record.
    // The rest of that record is read first and kept.
    static void WriteGenerator(CUpdateDataStruct& u, const std::function<void(BYTE*)>& fill) {
        DS0_GENERATOR_CONFIG g{};
        u.GetDS0GeneratorConfig(g, 0);
        fill(g.timeslotContent);
        u.SetDS0GeneratorConfig(g);
    }
    // The DS1 record's counterpart of invertReceive in the E1 record; the invert button must set
    // it to 1.
    static BYTE InvertRx(const Ds1Carrier::Record& r) { return r.setting75; }
};

struct E0AnalyzerTwin {
    using Page = CzvtE0Analyzer;
    using Record = E0_ANALYSER_CONFIG;
    using Carrier = E1Carrier;
    static constexpr DWORD kItem = 83;
    static constexpr DWORD kResultsChannel = 73;
    static constexpr int kSlots = 32;
    static constexpr int kFirstCell = 0;
    static constexpr int kColumns = 8;
    static constexpr int kGrid = e0_analyzer::IDC_GRID;
    static constexpr int kDrop = e0_analyzer::IDC_DROP;
    static constexpr int kAllOn = e0_analyzer::IDC_ALL_ON;
    static constexpr int kAllOff = e0_analyzer::IDC_ALL_OFF;
    static constexpr int kSync = e0_analyzer::IDC_SYNC;
    static constexpr int kVolume = e0_analyzer::IDC_VOLUME;
    static constexpr int kVolumeLabel = e0_analyzer::IDC_VOLUME_LABEL;
    static constexpr int kAudioOn = e0_analyzer::IDC_AUDIO_ON;
    static constexpr int kReceiveLive = e0_analyzer::IDC_RECEIVE_LIVE;
    static constexpr int kInvertRx = e0_analyzer::IDC_INVERT_RX;
    static constexpr int kReset = e0_analyzer::IDC_RESET;
    static inline const Strings kSignallingDrops = Numbers({{1, 15}, {17, 31}});
    static constexpr bool kLockEndRereads = true;
    static void Read(CUpdateDataStruct& u, Record& r) { u.GetE0AnalyzerConfig(r, 0); }
    static bool Write(CUpdateDataStruct& u, const Record& r) {
        return u.SetE0AnalyzerConfig(r) == 1;
    }
    static void WriteGenerator(CUpdateDataStruct& u, const std::function<void(BYTE*)>& fill) {
        E0_GENERATOR_CONFIG g{};
        u.GetE0GeneratorConfig(g, 0);
        fill(g.timeslotContent);
        u.SetE0GeneratorConfig(g);
    }
    static BYTE InvertRx(const E1Carrier::Record& r) { return r.invertReceive; }
};

template <class Twin> class ChannelAnalyzerTwinTest : public ChannelTwinTest<Twin> {
protected:
    std::unique_ptr<typename Twin::Page> MakeAt(BYTE framing) {
        this->Framing(framing);
        this->Store([](typename Twin::Record& a) {
            std::memset(a.timeslots, 0, sizeof a.timeslots);
            // Slots 0 and 16 start switched on while the rest are off, so under PCM30 a reserved
            // byte wrongly cleared by "Off" would be noticed.
            a.timeslots[0] = 1;
            a.timeslots[16] = 1;
            a.droppedChannel = 2;
            // Away from the values the slider test sets, so its first step is a change too.
            a.audioVolume = 10;
        });
        return this->Make();
    }
};

using AnalyzerTwins = ::testing::Types<Ds0AnalyzerTwin, E0AnalyzerTwin>;
TYPED_TEST_SUITE(ChannelAnalyzerTwinTest, AnalyzerTwins);

// The drop list under the signalling framing; "On", "Off" and "Sync." write every listed channel
// with the bits 0x8 and leave a reserved one's byte alone.
TYPED_TEST(ChannelAnalyzerTwinTest, DropListAndTheSetAllButtons) {
    using T = TypeParam;
    using C = typename T::Carrier;
    const BYTE framing = C::kSignallingFraming;
    auto page = this->MakeAt(framing);
    EXPECT_EQ(Items(*page, T::kDrop), T::kSignallingDrops);
    // Contents of 1 everywhere except slots 3 and 16, which get 0. "Sync." must switch on exactly
    // the listed channels whose generator content is 0: both for DS0, only 3 for E0, where 16 is
    // reserved.
    T::WriteGenerator(this->uds, [](BYTE* content) {
        std::memset(content, 1, T::kSlots);
        content[3] = 0;
        content[16] = 0;
    });
    struct Action {
        const char* name;
        int id;
        std::function<BYTE(int slot)> expected; // for a listed channel
    };
    // The order matters. "Off" runs before "Sync." and clears the listed channels, so the ones
    // found afterwards must have been set by "Sync." and cannot be left over from "On".
    const Action actions[] = {
        {"on", T::kAllOn, [](int) { return BYTE{1}; }},
        {"off", T::kAllOff, [](int) { return BYTE{0}; }},
        {"sync", T::kSync,
         [](int slot) { return static_cast<BYTE>(slot == 3 || slot == 16 ? 1 : 0); }},
    };
    for (const Action& a : actions) {
        this->sets.clear();
        ASSERT_TRUE(ClickAtPlace(*page, a.id)) << a.name;
        ASSERT_EQ(this->Sends(), 1u) << a.name;
        EXPECT_EQ(this->Cached().changedMask, 0x8u) << a.name;
        for (int slot = 0; slot < T::kSlots; ++slot) {
            const BYTE kept = static_cast<BYTE>(slot == 0 || slot == 16 ? 1 : 0);
            // After "Off", for example, slot 16 must read 0 on the DS0 page but still 1 on the E0
            // page.
            EXPECT_EQ(this->Cached().timeslots[slot],
                      C::Reserved(slot, framing) ? kept : a.expected(slot))
                << a.name << " " << slot;
        }
    }
}

// Every slider notification sends the volume (0x2); receive live and invert RX go to the
// carrier's generator with the twin's bits; a board of type 8 hides the volume.
TYPED_TEST(ChannelAnalyzerTwinTest, SliderCarrierBitsAndTheAudioBoard) {
    using T = TypeParam;
    using C = typename T::Carrier;
    auto page = this->MakeAt(C::kFreeFraming);
    auto* slider = static_cast<QSlider*>(page->GetDlgItem(T::kVolume)->Widget());
    // A QSlider signals only when its value changes, so 10 to 20 and 20 to 21 make two
    // notifications and two sends. Sends that were merged or delayed would fail the count.
    slider->setValue(20);
    slider->setValue(21);
    EXPECT_EQ(this->Sends(), 2u);
    EXPECT_EQ(this->Cached().changedMask, 0x2u);
    EXPECT_EQ(this->Cached().audioVolume, 21);
    this->sets.clear();
    ASSERT_TRUE(ClickAtPlace(*page, T::kInvertRx));
    // The invert bit is the same for both carriers, but the receive-live bit is not: 0x10000 for
    // DS1 and 0x8000 for E1.
    EXPECT_EQ(C::Bits(C::Read(this->uds)), 0x20000u);
    EXPECT_EQ(T::InvertRx(C::Read(this->uds)), 1);
    ASSERT_TRUE(ClickAtPlace(*page, T::kReceiveLive));
    EXPECT_EQ(C::Bits(C::Read(this->uds)), C::kReceiveLiveBit);
    EXPECT_EQ(this->CarrierSends(), 2u);
    // The first page is destroyed before the board changes, and a new one is made so that its
    // controls are laid out for board type 8. Only the volume and its label go; the audio button
    // stays.
    page.reset();
    this->app.SetBoardPresent(8);
    page = this->MakeAt(C::kFreeFraming);
    EXPECT_FALSE(page->GetDlgItem(T::kVolume)->Widget()->isVisible());
    EXPECT_FALSE(page->GetDlgItem(T::kVolumeLabel)->Widget()->isVisible());
    EXPECT_TRUE(page->GetDlgItem(T::kAudioOn)->Widget()->isVisible());
}

// Shown while a round-trip delay runs: the results subscription off and the controls disabled;
// its end turns the subscription on and shows the record stored meanwhile.
TYPED_TEST(ChannelAnalyzerTwinTest, TheRoundTripDelayLock) {
    using T = TypeParam;
    using C = typename T::Carrier;
    // The delay is already running when the page is made. Event 202 then makes the page check the
    // measurement again.
    this->SetRoundTripDelay(0, 1);
    auto page = this->MakeAt(C::kFreeFraming);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(this->Subscription(T::kResultsChannel, page.get()), 0);
    for (int id : {T::kGrid, T::kDrop, T::kVolume, T::kAllOn, T::kReset}) {
        EXPECT_FALSE(this->Enabled(*page, id)) << id;
    }
    // Stored during the lock and without an event for the record, so a drop list reading "9"
    // afterwards can only come from the page reading the record again when the lock ends.
    this->Store([](typename T::Record& a) { a.droppedChannel = 9; });
    this->SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(this->Subscription(T::kResultsChannel, page.get()), 1);
    // Checked for the E0 page only; for the DS0 page the test leaves the shown channel open.
    if (T::kLockEndRereads) {
        EXPECT_EQ(Selected(*page, T::kDrop), "9");
    }
    EXPECT_TRUE(this->Enabled(*page, T::kGrid));
    page->ShowWindow(SW_HIDE);
    // Hiding must end the subscription even though no delay is running any more.
    EXPECT_EQ(this->Subscription(T::kResultsChannel, page.get()), 0);
}

// --- the received data ---------------------------------------------------------------------

struct Ds0ReceiveDataTwin {
    using Page = CzvtDS0ReceiveData;
    using Carrier = Ds1Carrier;
    static constexpr DWORD kItem = 16;
    // The four size bytes and 24 channel bytes take 28 of the 30, so the last channel sits at
    // index 27.
    static constexpr std::size_t kSize = 30;
    static constexpr int kChannels = 24;
    // The record's byte of channel c (1 first).
    static constexpr int At(int c) { return 4 + c - 1; }
    static int Hex(int c) { return ds0_receive_data::HexId(c); }
    static int Binary(int c) { return ds0_receive_data::BinaryId(c); }
    // While the fractional mode is off and no round-trip delay runs, the subscription stays on
    // (the page polls).
    static constexpr bool kPollsWhileOff = false;
    static constexpr int kTitle = ds0_receive_data::IDC_TITLE;
    static inline const Strings kTitles{"DS0 Receive Data", "64K Receive Data"};
};

struct E0ReceiveDataTwin {
    using Page = CzvtE0ReceiveData;
    using Carrier = E1Carrier;
    static constexpr DWORD kItem = 86;
    static constexpr std::size_t kSize = 38;
    static constexpr int kChannels = 31;
    // The E0 record has a byte for timeslot 0 too, at index 4, so timeslot 16 is at 20 where DS0
    // channel 16 is at 19. The page's channels still count from 1 to 31.
    static constexpr int At(int t) { return 4 + t; }
    static int Hex(int t) { return e0_receive_data::HexId(t); }
    static int Binary(int t) { return e0_receive_data::BinaryId(t); }
    static constexpr bool kPollsWhileOff = true;
    static constexpr int kTitle = e0_receive_data::IDC_TITLE;
    static inline const Strings kTitles{"E0 Receive Data", "64K Receive Data"};
};

template <class Twin> class ReceiveDataTwinTest : public pdh_twin_support::TwinPageTest<Twin> {
protected:
    void SetUp() override {
        pdh_twin_support::TwinPageTest<Twin>::SetUp();
        this->Own(Twin::Carrier::kTestType);
        // No measurement runs, so the delay lock does not hold the subscription off and the
        // fractional rule alone decides it.
        this->SetRoundTripDelay(0, 0);
    }
    // Channel c holds `first + c`.
    void Push(BYTE first, int channel = 0, BYTE value = 0) {
        std::vector<BYTE> record(Twin::kSize);
        const DWORD size = static_cast<DWORD>(record.size());
        std::memcpy(record.data(), &size, sizeof size);
        for (int c = 1; c <= Twin::kChannels; ++c) {
            record[static_cast<std::size_t>(Twin::At(c))] = static_cast<BYTE>(first + c);
        }
        // Channel 0 means no override. The single value is written after the run, so it replaces
        // the one the run gave that channel.
        if (channel != 0) {
            record[static_cast<std::size_t>(Twin::At(channel))] = value;
        }
        // Delivers the record the way the target would, through the static callback with the data
        // structure as its context, so no request is needed.
        CUpdateDataStruct::UpdateCallback(nullptr, &this->uds, Twin::kItem, record.data(), size);
    }
};

using ReceiveDataTwins = ::testing::Types<Ds0ReceiveDataTwin, E0ReceiveDataTwin>;
TYPED_TEST_SUITE(ReceiveDataTwinTest, ReceiveDataTwins);

// Every channel's byte in hexadecimal and binary (the E0 page's timeslot 16 too); with the
// fractional mode off every edit reads "n/a" and the E0 page keeps polling.
TYPED_TEST(ReceiveDataTwinTest, BytesInHexAndBinaryAndTheFractionalRule) {
    using T = TypeParam;
    using C = typename T::Carrier;
    C::Set(this->uds, C::kSignallingFraming, 1);
    // Channel 1 becomes 0x11, and channel 16, which would be 0x20, gets 0xA5 instead. Its mixed
    // bits would show a reversed or shortened binary text.
    this->Push(0x10, 16, 0xA5);
    auto page = this->Make();
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(page->GetDlgItemText(T::Hex(16)), "A5");
    EXPECT_EQ(page->GetDlgItemText(T::Binary(16)), "10100101");
    EXPECT_EQ(page->GetDlgItemText(T::Hex(1)), "11");
    EXPECT_EQ(page->GetDlgItemText(T::Binary(1)), "00010001");
    // The last channel proves that the run reaches its end: 0x10 + 24 is "28" for DS0 and 0x10 +
    // 31 is "2F" for E0.
    const BYTE last = static_cast<BYTE>(0x10 + T::kChannels);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", last);
    EXPECT_EQ(page->GetDlgItemText(T::Hex(T::kChannels)), hex);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 1);
    // Changes only the carrier record; the event with the carrier's item then makes the page apply
    // the fractional rule.
    C::Set(this->uds, C::kSignallingFraming, 0);
    page->OnTargetEvent(C::kItem, nullptr);
    for (int c = 1; c <= T::kChannels; ++c) {
        EXPECT_EQ(page->GetDlgItemText(T::Hex(c)), "n/a") << c;
        EXPECT_EQ(page->GetDlgItemText(T::Binary(c)), "n/a") << c;
    }
    EXPECT_FALSE(this->Enabled(*page, T::Hex(1)));
    // The round-trip delay check (no measurement) decides the subscription.
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), T::kPollsWhileOff ? 1 : 0);
    // New data arriving while fractional mode is off must not replace the "n/a".
    this->Push(0x20);
    page->OnTargetEvent(T::kItem, nullptr);
    EXPECT_EQ(page->GetDlgItemText(T::Hex(1)), "n/a");
    C::Set(this->uds, C::kFreeFraming, 1);
    page->OnTargetEvent(C::kItem, nullptr);
    // Only the carrier's event is sent here, so the 0x21 must come from the record that was kept
    // while the edits read "n/a".
    EXPECT_EQ(page->GetDlgItemText(T::Hex(1)), "21");
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(this->Subscription(T::kItem, page.get()), 0);
}

TYPED_TEST(ReceiveDataTwinTest, Titles) {
    using T = TypeParam;
    for (int naming : {0, 1}) {
        this->uds.SetNamingMode(naming);
        // Made after the naming mode is set, one page for each mode.
        auto page = this->Make();
        EXPECT_EQ(page->template Control<CTvkStatic>(T::kTitle).GetCaption(),
                  T::kTitles[static_cast<std::size_t>(naming)]);
    }
}

} // namespace channel_twin_pages_test
