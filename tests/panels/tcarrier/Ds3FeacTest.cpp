// The DS3 FEAC page on the offline data layer: the lists by resource ownership, the sends with
// their masks and lines, the received codes and loopbacks, the run and lock rules, titles, help
// and layout.

#include "src/panels/tcarrier/Ds3Feac.h"

#include "platform/ui/Color.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ds3_feac_test {

using namespace ds3_feac;
using tcarrier_test_support::ClickAtPoint;

// Test types by what they own.
constexpr DWORD kDs3LineTest = 2; // the DS3 (entry 1)
// Owning the multiplex without the E1 is what gives this type the Multiplex lists, the only ones
// with DS1 entries.
constexpr DWORD kDs3Mux = 3;      // the DS3 multiplex (entry 5) and the DS1
// The E1 beside the multiplex turns the choice round: this type gets the Ds3 lists.
constexpr DWORD kE1InDs3Mux = 73; // the DS3 multiplex and the E1
constexpr DWORD kDs1Line = 1;     // none of them

// Tests prepare the data layer with Own, Store and Receive, then hand the page an event number so
// that it reads the new state. Screen changes are checked on the controls and sends through Cached
// and Sets, so a test can tell a real send from a change of the display alone.
class Ds3FeacTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // Own has to come first, because the page's lists follow the ownership. Clearing the
    // notifications last keeps whatever building and showing the page caused out of the later
    // counts.
    std::unique_ptr<CzvtDS3FEAC> Make(DWORD type) {
        auto page = std::make_unique<CzvtDS3FEAC>(&host, &uds, static_cast<int>(type));
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
    // Reads the configuration back from the data layer. After a click on a send button this is the
    // record the page sent, with the changedMask it chose.
    DS3_FEAC_CONFIG Cached() {
        DS3_FEAC_CONFIG record{};
        uds.GetDS3FeacConfig(record, 0);
        return record;
    }
    // Starts from the cached record, so fields without a parameter keep their values. Mode 1 is
    // continuous and 0 is burst. The notifications are cleared so that this setup does not count
    // as a send. A failed ASSERT leaves only this function, and the calling test goes on.
    void Store(BYTE command, BYTE line, BYTE mode, BYTE on = 0, BYTE code = 22) {
        DS3_FEAC_CONFIG record = Cached();
        record.code10 = command;
        record.code11 = line;
        record.setting12 = mode;
        record.setting5 = on;
        record.setting9 = code;
        ASSERT_EQ(uds.SetDS3FeacConfig(record), 1);
        notifications.Clear();
    }
    // A received FEAC result: code with its status bytes, loopback command and line with theirs.
    void Receive(BYTE code, BYTE statusCurrent, BYTE statusHistory, BYTE command, BYTE line,
                 BYTE loopCurrent, BYTE loopHistory) {
        // 65 is also the event number to pass to OnTargetEvent afterwards; storing the record does
        // not by itself stand in for that event.
        PushRecord(65, 17, [&](BYTE* r) {
            r[4] = code;
            r[5] = statusCurrent;
            r[6] = statusHistory;
            r[11] = command;
            r[12] = line;
            r[13] = loopCurrent;
            r[14] = loopHistory;
            r[15] = 1;
        });
    }
    // Make and Store clear the notifications, so the count covers what happened since the later of
    // the two.
    std::size_t Sets() const { return SetsOf(21); }
    // Keeps the display order, since the tests compare positions as well as texts.
    static std::vector<std::string> Texts(CDialog& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            texts.push_back(combo.GetLBText(i));
        }
        return texts;
    }
    // A combo with nothing selected reports an index below 0 and must not be asked for a text. It
    // gives the empty string here, which is how the tests recognise a blank channel.
    static std::string Selected(CDialog& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    // Finds an entry by its text, so a test does not depend on its position. The result is -1 when
    // no entry matches, so it needs a check before it is used as a selection.
    static int IndexOf(CDialog& page, int id, const std::string& text) {
        const auto texts = Texts(page, id);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Asks the window itself; the LEDs are tested with IsEnabledLook instead, as their greying is
    // a matter of look.
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
};

// Tests the list rules as plain functions, with no page. Owning the DS3 decides for Ds3 whatever
// else is owned; a multiplex gives Ds3 when the E1 is owned too and Multiplex when it is not. An
// E1 alone, or nothing, gives None.
TEST(Ds3FeacListsTest, ListsByOwnershipAndCodeOrders) {
    struct Row {
        bool ds3;
        bool e1;
        bool mux;
        Lists lists;
    };
    const Row rows[] = {
        {true, false, false, Lists::Ds3},  {true, true, true, Lists::Ds3},
        {false, true, true, Lists::Ds3},   {false, false, true, Lists::Multiplex},
        {false, true, false, Lists::None}, {false, false, false, Lists::None},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ListsOf(r.ds3, r.e1, r.mux), r.lists) << r.ds3 << r.e1 << r.mux;
    }
    // The order is part of the contract, as the combo index follows it. Both lists hold the same
    // 32 codes. Codes 7, 28, 19, 27 and 33 to 60 are in neither, since they serve as loopback
    // commands and lines.
    EXPECT_EQ(StatusCodes(Lists::Multiplex),
              (std::vector<int>{25, 14, 0,  22, 26, 15, 9,  18, 29, 21, 5,  30, 3,  1,  2,  4,
                                6,  8,  10, 11, 12, 13, 16, 17, 20, 23, 24, 31, 32, 61, 62, 63}));
    // The first nine codes match the Multiplex list. From there on the codes simply rise, so 21,
    // 5, 30 and 3 lose the early places they have above.
    EXPECT_EQ(StatusCodes(Lists::Ds3),
              (std::vector<int>{25, 14, 0,  22, 26, 15, 9,  18, 29, 1,  2,  3,  4,  5,  6,  8,
                                10, 11, 12, 13, 16, 17, 20, 21, 23, 24, 30, 31, 32, 61, 62, 63}));
    EXPECT_TRUE(StatusCodes(Lists::None).empty());
    struct Text {
        Lists lists;
        bool sdh;
        int language;
        int code;
        const char* text;
    };
    // The digits in brackets are the code in six binary places: 21 is 010101 and 25 is 011001.
    // Code 21 has a name of its own in the Multiplex lists but is a user code in the Ds3 lists,
    // and the sdh flag changes DS1 to 1.5M and DS3 to 45M.
    const Text texts[] = {
        {Lists::Multiplex, false, 0, 21, "Multiple DS1 LOS (010101)"},
        {Lists::Ds3, false, 0, 21, "User Defined (010101)"},
        {Lists::Multiplex, true, 0, 21, "Multiple 1.5M LOS (010101)"},
        {Lists::Multiplex, true, 0, 25, "45M Equipment Failure SA (011001)"},
        {Lists::Multiplex, false, 1, 25, "DS3 Equipement Failure SA (011001)"},
        {Lists::Ds3, false, 0, 1, "User Defined (000001)"},
        {Lists::Ds3, false, 0, 3, "User Defined (000011)"},
    };
    for (const Text& t : texts) {
        // StatusText takes no language argument and follows this global, so it has to be set
        // before the call.
        g_nLanguage = t.language;
        EXPECT_EQ(StatusText(t.lists, t.sdh, t.code), t.text) << t.code;
    }
    // The language is shared by the tests in this program, so it goes back to 0 before anything
    // else reads it.
    g_nLanguage = 0;
    EXPECT_EQ(ChannelText(33), "1");
    EXPECT_EQ(ChannelText(60), "28");
    EXPECT_EQ(ChannelText(19), "All");
    EXPECT_EQ(ChannelText(27), "n/a");
    EXPECT_EQ(ChannelText(61), "n/a");
}

TEST_F(Ds3FeacTest, TheOwnershipRowsChooseTheLists) {
    struct Case {
        DWORD type;
        Lists lists;
        std::vector<std::string> loopbacks;
        std::size_t channels;
    };
    // The 29 channels of the multiplex are its 28 DS1 lines and "All". Types with the Ds3 lists
    // have an empty channel combo, because their loopbacks address the DS3 line alone.
    const Case cases[] = {
        {kDs3LineTest, Lists::Ds3, {"Deactivate DS3", "Activate DS3"}, 0},
        {kE1InDs3Mux, Lists::Ds3, {"Deactivate DS3", "Activate DS3"}, 0},
        {kDs3Mux,
         Lists::Multiplex,
         {"Deactivate DS1", "Activate DS1", "Deactivate DS3", "Activate DS3"},
         29},
        {kDs1Line, Lists::None, {}, 0},
    };
    for (const Case& c : cases) {
        Own(0, c.type, 1);
        auto page = Make(c.type);
        EXPECT_EQ(page->ListsInUse(), c.lists) << c.type;
        EXPECT_EQ(Texts(*page, IDC_LOOPBACK), c.loopbacks) << c.type;
        EXPECT_EQ(Texts(*page, IDC_CHANNEL).size(), c.channels) << c.type;
        EXPECT_EQ(Texts(*page, IDC_STATUS).size(), c.lists == Lists::None ? 0u : 32u) << c.type;
        // The cycle list does not depend on the ownership: it has its 15 entries even where the
        // status list is empty.
        EXPECT_EQ(Texts(*page, IDC_CYCLES).size(), 15u) << c.type;
        EXPECT_EQ(Texts(*page, IDC_CYCLES).back(), "15") << c.type;
        page.reset();
        // Gives back what Own took for this type. A DS3 still owned from the first case would make
        // kDs3Mux choose the Ds3 lists, because owning the DS3 comes before the other rules.
        uds.UpdateResourceOwnership(0, 0, c.type);
    }
}

TEST_F(Ds3FeacTest, Ds3ListsSendEveryLoopbackOnTheDs3Line) {
    Own(0, kDs3LineTest, 1);
    Store(kActivate, 40, 1);
    auto page = Make(kDs3LineTest);
    // A refresh selects the entry of the stored command; the channel stays empty and disabled.
    page->OnTargetEvent(62, nullptr);
    EXPECT_EQ(Selected(*page, IDC_LOOPBACK), "Activate DS3");
    EXPECT_FALSE(Enabled(*page, IDC_CHANNEL));
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "");
    for (int item = 0; item < 2; ++item) {
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_LOOPBACK, item));
        EXPECT_FALSE(Enabled(*page, IDC_CHANNEL));
        ASSERT_TRUE(ClickAtPoint(*page, IDC_LOOPBACK_SEND));
        const DS3_FEAC_CONFIG sent = Cached();
        EXPECT_EQ(sent.changedMask, kLoopbackMask) << item;
        EXPECT_EQ(sent.sendMessage, 1) << item;
        EXPECT_EQ(sent.code11, ds3_feac::kDs3Line) << item;
        EXPECT_EQ(sent.code10, item == 0 ? kDeactivate : kActivate) << item;
    }
    // Two clicks give two sets, so choosing an entry sends nothing by itself.
    EXPECT_EQ(Sets(), 2u);
    Store(kDeactivate, ds3_feac::kDs3Line, 1);
    // Event 21 brings the stored command to the screen just as 62 did; the combo still stood on
    // "Activate DS3" from the last send.
    page->OnTargetEvent(21, nullptr);
    EXPECT_EQ(Selected(*page, IDC_LOOPBACK), "Deactivate DS3");
}

TEST_F(Ds3FeacTest, MultiplexListsAddressDs1Lines) {
    Own(0, kDs3Mux, 1);
    Store(kActivate, 35, 1);
    auto page = Make(kDs3Mux);
    EXPECT_EQ(Selected(*page, IDC_LOOPBACK), "Activate DS1");
    EXPECT_TRUE(Enabled(*page, IDC_CHANNEL));
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "3");
    // A DS3 entry greys the channel; "Activate DS1" brings it back on the stored line.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_LOOPBACK, 3));
    EXPECT_FALSE(Enabled(*page, IDC_CHANNEL));
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "");
    ASSERT_TRUE(ClickAtPoint(*page, IDC_LOOPBACK_SEND));
    EXPECT_EQ(Cached().code11, ds3_feac::kDs3Line);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_LOOPBACK, 1));
    // The DS3 send has just stored kDs3Line, which is no DS1 line, so only the enabled state is
    // checked and a channel is chosen before the next send.
    EXPECT_TRUE(Enabled(*page, IDC_CHANNEL));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, 28)); // "All"
    ASSERT_TRUE(ClickAtPoint(*page, IDC_LOOPBACK_SEND));
    // The entry after the 28 single lines goes out as a code of its own and not as a further line
    // number.
    EXPECT_EQ(Cached().code11, kAllDs1Lines);
    EXPECT_EQ(Cached().code10, kActivate);
    EXPECT_EQ(Cached().changedMask, kLoopbackMask);
    // The stored line is now 19: a DS1 entry shows "All".
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_LOOPBACK, 3));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_LOOPBACK, 0));
    // The DS3 entry in between emptied the combo, so this text can only come from the stored line.
    EXPECT_EQ(Selected(*page, IDC_CHANNEL), "All");
}

TEST_F(Ds3FeacTest, ReceivedCodesAndLoopbacks) {
    struct Case {
        const char* name;
        std::array<BYTE, 7> result; // code, its bytes, command, line, its bytes
        const char* status;
        const char* command;
        const char* channel;
    };
    // The rows run in order on one page and depend on it: the two that keep the text expect the
    // status left by the row before. The line tells DS1 from DS3: 27 gives the DS3 texts, 50 gives
    // channel 18, and 61 still reads as a DS1 command, but with no channel. In the last row code
    // 14 is a listed code, yet the text goes because both of its status bytes are 0.
    const Case cases[] = {
        {"code 21", {21, 1, 1, 7, 33, 1, 0}, "Multiple DS1 LOS (010101)", "Activate DS1", "1"},
        {"line 60", {21, 1, 1, 28, 60, 0, 1}, "Multiple DS1 LOS (010101)", "Deactivate DS1", "28"},
        {"all lines",
         {25, 1, 0, 7, 19, 1, 1},
         "DS3 Equipment Failure SA (011001)",
         "Activate DS1",
         "All"},
        {"DS3 line",
         {25, 1, 0, 28, 27, 1, 0},
         "DS3 Equipment Failure SA (011001)",
         "Deactivate DS3",
         "n/a"},
        {"code 64 keeps the text",
         {64, 1, 0, 5, 27, 1, 0},
         "DS3 Equipment Failure SA (011001)",
         "Deactivate DS3",
         "n/a"},
        {"a loopback code keeps it",
         {7, 1, 0, 7, 50, 1, 0},
         "DS3 Equipment Failure SA (011001)",
         "Activate DS1",
         "18"},
        {"code 255 empties it", {255, 1, 0, 7, 61, 1, 0}, "", "Activate DS1", "n/a"},
        {"zero bytes clear", {14, 0, 0, 7, 33, 0, 0}, "", "", ""},
    };
    Own(0, kDs3Mux, 1);
    auto page = Make(kDs3Mux);
    for (const Case& c : cases) {
        const auto& r = c.result;
        Receive(r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
        page->OnTargetEvent(65, nullptr);
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_STATUS), c.status) << c.name;
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_COMMAND), c.command) << c.name;
        EXPECT_EQ(page->GetDlgItemText(IDC_RX_CHANNEL), c.channel) << c.name;
        // The LEDs follow the received bytes themselves, also in the rows where the text stays as
        // it was.
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_RX_STATUS_C).GetValue(), r[1]) << c.name;
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_RX_LOOPBACK_H).GetValue(), r[6]) << c.name;
    }
    // The DS3 lists name code 21 a user code.
    page.reset();
    uds.UpdateResourceOwnership(0, 0, kDs3Mux);
    Own(0, kDs3LineTest, 1);
    page = Make(kDs3LineTest);
    // The loopback bytes are zero, so only the status half of the record matters here.
    Receive(21, 1, 1, 0, 0, 0, 0);
    page->OnTargetEvent(65, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_RX_STATUS), "User Defined (010101)");
}

TEST_F(Ds3FeacTest, ContinuousAndBurstSendTheStatusWithItsMask) {
    Own(0, kDs3LineTest, 1);
    // Mode 1 with the sending off and code 0: the page opens in continuous mode, idle, with the
    // burst controls out of use.
    Store(kActivate, ds3_feac::kDs3Line, 1, 0, 0);
    auto page = Make(kDs3LineTest);
    EXPECT_TRUE(page->GetDlgItem(IDC_ON)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_BURST_SEND)->IsWindowVisible());
    EXPECT_FALSE(Enabled(*page, IDC_CYCLES));
    const int ais = IndexOf(*page, IDC_STATUS, "DS3 AIS Received (010110)");
    ASSERT_GE(ais, 0);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_STATUS, ais));
    // The edit shows the code in hexadecimal: binary 010110 is 22, which reads "16".
    EXPECT_EQ(page->GetDlgItemText(IDC_VALUE), "16");
    // Choosing a code only fills the edit; it goes out with the next click on the On button.
    EXPECT_EQ(Sets(), 0u);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ON));
    DS3_FEAC_CONFIG sent = Cached();
    EXPECT_EQ(sent.changedMask, kStatusMask);
    EXPECT_EQ(sent.setting5, 1);
    EXPECT_EQ(sent.setting9, 22);
    EXPECT_EQ(sent.setting12, 1);
    // Sending: Burst and the code are held.
    EXPECT_FALSE(Enabled(*page, IDC_BURST));
    EXPECT_FALSE(Enabled(*page, IDC_STATUS));
    // The button is a toggle: the second click sends the stop, and that frees Burst again.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ON));
    EXPECT_EQ(Cached().setting5, 0);
    EXPECT_TRUE(Enabled(*page, IDC_BURST));
    // Burst mode: "Send" sends one burst of the chosen cycles.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_BURST));
    EXPECT_FALSE(page->GetDlgItem(IDC_ON)->IsWindowVisible());
    EXPECT_TRUE(page->GetDlgItem(IDC_BURST_SEND)->IsWindowVisible());
    EXPECT_TRUE(Enabled(*page, IDC_CYCLES));
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_CONTINUOUS).GetValue(), 0);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CYCLES, 4));
    const std::size_t before = Sets();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_BURST_SEND));
    EXPECT_EQ(Sets(), before + 1);
    sent = Cached();
    EXPECT_EQ(sent.changedMask, kStatusMask);
    // A burst also sets setting5 to 1, the value that means sending in continuous mode. Only
    // setting12 tells the two apart, which matters for the return to continuous below.
    EXPECT_EQ(sent.setting5, 1);
    EXPECT_EQ(sent.setting12, 0);
    // This is the index chosen in the cycle list above.
    EXPECT_EQ(sent.word13, 4);
    // Back to continuous: only the layout changes, the burst sent is not taken for continuous
    // sending, and nothing is sent.
    const std::size_t sends = Sets();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_CONTINUOUS));
    EXPECT_TRUE(page->GetDlgItem(IDC_ON)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_BURST_SEND)->IsWindowVisible());
    EXPECT_FALSE(Enabled(*page, IDC_CYCLES));
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_ON).GetValue(), 0);
    EXPECT_TRUE(Enabled(*page, IDC_BURST));
    EXPECT_TRUE(Enabled(*page, IDC_STATUS));
    EXPECT_EQ(Sets(), sends);
}

TEST_F(Ds3FeacTest, AStoppedTestGreysTheCurrentLedsAndTheSends) {
    // The last argument is the run state: with 0 the test owns the DS3 but is stopped.
    Own(0, kDs3LineTest, 0);
    auto page = Make(kDs3LineTest);
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_RX_STATUS_C).IsEnabledLook());
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_RX_LOOPBACK_C).IsEnabledLook());
    EXPECT_FALSE(Enabled(*page, IDC_LOOPBACK_SEND));
    // The click's result is not asserted, because the button is disabled; what counts is that no
    // set follows.
    ClickAtPoint(*page, IDC_LOOPBACK_SEND);
    EXPECT_EQ(Sets(), 0u);
    SetTestCase(0, kDs3LineTest, 1);
    // Event 38 tells the page that the test case has changed; the same page then comes alive and
    // need not be built again.
    page->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(page->Control<CTvkBttn>(IDC_RX_STATUS_C).IsEnabledLook());
    EXPECT_TRUE(Enabled(*page, IDC_LOOPBACK_SEND));
}

TEST_F(Ds3FeacTest, TheLockFreezesThePageAndItsEndRefreshes) {
    Own(0, kDs3LineTest, 1);
    Store(kActivate, ds3_feac::kDs3Line, 1);
    auto page = Make(kDs3LineTest);
    // The lock takes two steps: the delay state is set, then event 202 makes the page look at it.
    // The same pair with 0 releases it.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(page->RefreshGateOpen());
    for (int id : {IDC_CONTINUOUS, IDC_ON, IDC_LOOPBACK_SEND, IDC_HISTORY_RESET, IDC_RESET,
                   IDC_LOOPBACK, IDC_STATUS, IDC_CYCLES, IDC_BURST}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    ClickAtPoint(*page, IDC_LOOPBACK_SEND);
    ClickAtPoint(*page, IDC_ON);
    EXPECT_EQ(Sets(), 0u);
    // Items change nothing while locked.
    Store(kDeactivate, ds3_feac::kDs3Line, 1);
    page->OnTargetEvent(62, nullptr);
    EXPECT_EQ(Selected(*page, IDC_LOOPBACK), "Activate DS3");
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(page->RefreshGateOpen());
    // No second event 62 is given: the end of the lock itself catches up with the command stored
    // meanwhile.
    EXPECT_EQ(Selected(*page, IDC_LOOPBACK), "Deactivate DS3");
    EXPECT_TRUE(Enabled(*page, IDC_LOOPBACK_SEND));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_LOOPBACK_SEND));
    EXPECT_EQ(Sets(), 1u);
}

TEST_F(Ds3FeacTest, WithoutAListNothingIsSent) {
    Own(0, kDs1Line, 1);
    auto page = Make(kDs1Line);
    for (int id : {IDC_LOOPBACK_SEND, IDC_ON}) {
        ClickAtPoint(*page, id);
    }
    // The Send button for bursts is visible only in burst mode, so the mode is changed first. That
    // works even without lists, and it sends nothing either.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_BURST));
    ClickAtPoint(*page, IDC_BURST_SEND);
    EXPECT_EQ(Sets(), 0u);
}

// Buttons and the page take the page colours; the value edit keeps the page's own palette while
// it can be typed in, and is drawn on the field colour only when greyed.
TEST_F(Ds3FeacTest, TheEditKeepsThePagesPaletteWhileButtonsTakeThePageColour) {
    Own(0, kDs3LineTest, 1);
    auto page = Make(kDs3LineTest);
    const QPalette own = page->Widget()->palette();
    const QPalette edit = page->GetDlgItem(IDC_VALUE)->Widget()->palette();
    // A QPalette holds separate colours for active and disabled widgets. Both states of the edit
    // can therefore be checked here without disabling it.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        EXPECT_EQ(edit.color(QPalette::Active, role), own.color(QPalette::Active, role)) << role;
    }
    EXPECT_EQ(edit.color(QPalette::Disabled, QPalette::Base), ui::ToQColor(ui::kFieldColor));
    const QColor pageColour = ui::ToQColor(ui::kPageColor);
    EXPECT_EQ(page->GetDlgItem(IDC_RESET)->Widget()->palette().color(QPalette::Button), pageColour);
    EXPECT_EQ(own.color(QPalette::Window), pageColour);
}

TEST_F(Ds3FeacTest, TitlesHelpLayoutAndPanelConfig) {
    struct Case {
        int naming;
        int language;
        const char* title;
        const char* loopback;
        const char* config;
    };
    // Naming mode 1 changes the signal names, DS3 to 45M and DS1 to 1.5M, while language 1 changes
    // only the button text among these three. The four rows show that the two settings do not
    // disturb each other.
    const Case cases[] = {
        {0, 0, "DS3 FEAC", "Deactivate DS1", "Panel Config."},
        {1, 0, "45M FEAC", "Deactivate 1.5M", "Panel Config."},
        {0, 1, "DS3 FEAC", "Deactivate DS1", "Configuration"},
        {1, 1, "45M FEAC", "Deactivate 1.5M", "Configuration"},
    };
    Own(0, kDs3Mux, 1);
    Store(kActivate, 33, 1, 0, 21);
    // The result is stored once, before any page exists; each page below picks it up with its own
    // event 65.
    Receive(21, 1, 1, 7, 40, 1, 1);
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        // A new page for each case, so its lists and titles are built under the naming and
        // language just set.
        auto page = Make(kDs3Mux);
        page->OnTargetEvent(65, nullptr);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(Texts(*page, IDC_LOOPBACK).front(), c.loopback);
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_PANEL_CONFIG).GetCaption(), c.config);
        EXPECT_EQ(page->GetWindowContextHelpId(), 291u);
        // The two halves differ in height, so the layout has to be checked after each SetHalf
        // against the height of that half.
        for (BYTE half : {1, 2}) {
            page->SetHalf(half);
            panel_test_support::ExpectTidyLayout(
                *page, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
                c.title);
            // Pictures are written only when a folder for them is set, so an ordinary run leaves
            // no files.
            if (!ui::test::ShotsDir().empty()) {
                ui::test::SaveShot(page->Widget(), std::string("ds3-feac-mux-") +
                                                       (half == 1 ? "upper-" : "lower-") +
                                                       (c.naming ? "sdh-" : "sonet-") +
                                                       (c.language ? "fr" : "en"));
            }
        }
    }
    // Back to the defaults, for the page made next and, in the case of the global language, for
    // later tests too.
    uds.SetNamingMode(0);
    g_nLanguage = 0;
    auto page = Make(kDs3Mux);
    const std::pair<int, DWORD> help[] = {
        {IDC_LOOPBACK, 0x59002},  {IDC_STATUS, 0x59006}, {IDC_ON, 0x5900B},
        {IDC_RX_STATUS, 0x59012}, {IDC_RESET, 0x59015},  {IDC_PANEL_CONFIG, 0x59016},
    };
    // Help is looked up by a point on the page, so a control covered by another would give the
    // wrong id.
    for (const auto& [id, expected] : help) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, id)), expected) << id;
    }
    page->SetHalf(2);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_PANEL_CONFIG));
    // The 2 is the half set just before the click: the request tells the host where the page sits.
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{38, 2}}));
    if (!ui::test::ShotsDir().empty()) {
        page.reset();
        // The multiplex gives its resources back before the line test takes the DS3, so the new
        // page opens with the Ds3 lists.
        uds.UpdateResourceOwnership(0, 0, kDs3Mux);
        Own(0, kDs3LineTest, 1);
        page = Make(kDs3LineTest);
        page->OnTargetEvent(65, nullptr);
        ui::test::SaveShot(page->Widget(), "ds3-feac-ds3-lists");
    }
}

} // namespace ds3_feac_test
