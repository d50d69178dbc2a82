// The ATM pop-ups: header packing through the fields, the user-pattern pair, a new stream number
// dropping edits, the pattern controls greyed for a PRBS payload, and the filter form.

#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/atm/PopUpATMCellStreamConfig.h"
#include "src/atm/PopUpATMRxCellStreamConfig.h"
#include "src/atm/PopUpATMRxFilterConfig.h"
#include "src/controls/CustomComboBox.h"
#include "tests/atm/AtmTestSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace atm_pop_ups_test {

using atm_test_support::AtmPageTest;
using P = CPopUpATMCellStreamConfig;
using R = CPopUpATMRxCellStreamConfig;
using F = CPopUpATMRxFilterConfig;

// Opens the ATM pop-ups from a real tab, types and clicks in them as a user would, and compares
// the fields with the records in uds. A test first stores the stream entry it needs, then opens
// the pop-up, edits and presses Apply. Edits live in the pop-up until Apply, and Config() or a
// fresh Get call shows what was really stored. Tests that loop over cases call SetUp again for
// each round and drop the tab at its end, so the rounds do not share a pop-up.
class AtmPopUpsTest : public AtmPageTest {
protected:
    // The tab must exist and have an ATM test before the pop-up is opened, and the events are
    // pumped so that it is on screen when the test touches it. The reference comes from the tab,
    // so it is used only until tab.reset().
    P& OpenTx(BYTE cellFormat) {
        MakeTab();
        SetTests(1, 1);
        tab->OpenCellStreamConfig(0, 0, cellFormat);
        ui::test::PumpEvents();
        return *tab->CellStreamPopUp();
    }
    R& OpenRx(BYTE cellFormat) {
        MakeTab();
        SetTests(1, 1);
        tab->OpenRxCellStreamConfig(0, cellFormat);
        ui::test::PumpEvents();
        return *tab->RxCellStreamPopUp();
    }
    // Types into a field as the user does after moving into it (a masked field puts the caret on
    // its first position when it takes the focus).
    static void Type(CDialog& dialog, int id, const std::string& text) {
        // Moves the focus away first, because a field that already has it would not get a new
        // focus event and its caret would stay where it was. Both Apply ids are tried since the
        // helper serves more than one pop-up, and a miss is ignored.
        ui::test::FocusControl(dialog, P::IDC_APPLY);
        ui::test::FocusControl(dialog, R::IDC_APPLY);
        dialog.SetDlgItemText(id, "");
        // Typed as an operator types: into the field that has the focus.
        ui::test::FocusControl(dialog, id);
        ASSERT_TRUE(ui::test::TypeText(dialog, id, text)) << id;
    }
};

TEST_F(AtmPopUpsTest, TransmitHeaderFieldsAreCutToTheirWidths) {
    struct Case {
        const char* name;
        BYTE format;
        const char* vpi;
        const char* vci;
        DWORD vpiStored;
        DWORD vciStored;
        const char* vpiShown;
        const char* vciShown;
        bool gfcShown;
    };
    // Each field keeps its low bits: 300 - 256 = 44 in the 8-bit UNI VPI, 4096 leaves 0 in the
    // 12-bit NNI VPI, and 70000 - 65536 = 4464 in the 16-bit VCI. "5x" reads as 5.
    const Case cases[] = {
        {"NNI VPI 4095 kept", 1, "4095", "32", 4095, 32, "4095", "32", false},
        {"UNI VPI 300 stored as 44", 0, "300", "32", 44, 32, "44", "32", true},
        {"VCI 70000 stored as 4464", 0, "1", "70000", 1, 4464, "1", "4464", true},
        {"NNI VPI 4096 becomes 0", 1, "4096", "5x", 0, 5, "0", "5", false},
    };
    for (const Case& c : cases) {
        SetUp();
        P& popUp = OpenTx(c.format);
        // The GFC exists only in the UNI header, so its field and label are hidden for NNI.
        // Comparing with FALSE turns the BOOL into a bool that can be matched with gfcShown.
        EXPECT_EQ(popUp.GetDlgItem(P::IDC_GFC)->IsWindowVisible() != FALSE, c.gfcShown) << c.name;
        EXPECT_EQ(popUp.GetDlgItem(P::IDC_GFC_LABEL)->IsWindowVisible() != FALSE, c.gfcShown)
            << c.name;
        // The stream is chosen before typing, because a change of stream number throws the edits
        // away.
        ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_STREAM, 6));
        Type(popUp, P::IDC_VPI, c.vpi);
        Type(popUp, P::IDC_VCI, c.vci);
        Type(popUp, P::IDC_PCR, "1500");
        // Cleared right before Apply, so that the list holds just what Apply sends: 114 and then
        // 113, in that order.
        items.ids.clear();
        ASSERT_TRUE(Click(popUp, P::IDC_APPLY)) << c.name;
        EXPECT_EQ(items.ids, (std::vector<DWORD>{114, 113})) << c.name;
        ATM_CELL_STREAM_CONFIG stored{};
        // The index is an input: it tells the Get call which stream's entry to fill in.
        stored.streamIndex = 6;
        uds.GetATMCellStreamConfig(stored);
        // The VCI lies in bits 4 to 19 and the VPI starts at bit 20. It has 12 bits in NNI but 8
        // in UNI, where the top four bits are the GFC and must be masked off.
        const DWORD vpi =
            c.format != 0 ? (stored.cellHeader >> 20) & 0xFFF : (stored.cellHeader >> 20) & 0xFF;
        EXPECT_EQ(vpi, c.vpiStored) << c.name;
        EXPECT_EQ((stored.cellHeader >> 4) & 0xFFFF, c.vciStored) << c.name;
        EXPECT_EQ(stored.pcr, 1500u) << c.name;
        // Apply also rewrites the fields from the stored value, so a typed 300 now reads 44.
        EXPECT_EQ(popUp.GetDlgItemText(P::IDC_VPI), c.vpiShown) << c.name;
        EXPECT_EQ(popUp.GetDlgItemText(P::IDC_VCI), c.vciShown) << c.name;
        tab.reset();
    }
}

TEST_F(AtmPopUpsTest, TheHexAndBinaryPatternFieldsFollowEachOther) {
    ATM_CELL_STREAM_CONFIG entry{};
    entry.streamIndex = 0;
    // Reads the entry before changing it, so that the fields not set here go back as they were.
    uds.GetATMCellStreamConfig(entry);
    // Payload 10 leaves the pattern fields open for typing, and pattern number 2 makes them edit
    // userPattern[2].
    entry.payload = 10;
    entry.patternNumber = 2;
    uds.SetATMCellStreamConfig(entry);
    P& popUp = OpenTx(0);
    Type(popUp, P::IDC_HEX, "DEADBEEF");
    EXPECT_EQ(popUp.GetDlgItemText(P::IDC_BINARY), "11011110 10101101 10111110 11101111");
    // Typed without the spaces between the groups: the 32 digits alone must fill the field, 0001
    // 0010 giving hex 12 and so on to 78.
    Type(popUp, P::IDC_BINARY, "00010010001101000101011001111000");
    EXPECT_EQ(popUp.GetDlgItemText(P::IDC_HEX), "12345678");
    EXPECT_EQ(Config().userPattern[2], 0u) << "nothing is stored before Apply";
    ASSERT_TRUE(Click(popUp, P::IDC_APPLY));
    EXPECT_EQ(Config().userPattern[2], 0x12345678u);
    EXPECT_EQ(Config().changeCode, 0x01000000u);
}

TEST_F(AtmPopUpsTest, ApplyStoresTheChosenUserPatternNumberInBothDirections) {
    for (bool receive : {false, true}) {
        SCOPED_TRACE(receive ? "receive" : "transmit");
        SetUp();
        if (receive) {
            ATM_RX_CELL_STREAM_CONFIG entry{};
            uds.GetATMRxCellStreamConfig(entry);
            entry.payload = 10;
            entry.patternNumber = 1;
            uds.SetATMRxCellStreamConfig(entry);
            R& popUp = OpenRx(0);
            // The list index is the stored number. Starting from 1 and choosing 7 makes an Apply
            // that kept the old number show up.
            ASSERT_TRUE(ui::test::SelectByUser(popUp, R::IDC_PATTERN, 7));
            ASSERT_TRUE(Click(popUp, R::IDC_APPLY));
            ATM_RX_CELL_STREAM_CONFIG stored{};
            uds.GetATMRxCellStreamConfig(stored);
            EXPECT_EQ(stored.patternNumber, 7);
        } else {
            ATM_CELL_STREAM_CONFIG entry{};
            uds.GetATMCellStreamConfig(entry);
            entry.payload = 10;
            entry.patternNumber = 1;
            uds.SetATMCellStreamConfig(entry);
            P& popUp = OpenTx(0);
            ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_PATTERN, 7));
            ASSERT_TRUE(Click(popUp, P::IDC_APPLY));
            ATM_CELL_STREAM_CONFIG stored{};
            uds.GetATMCellStreamConfig(stored);
            EXPECT_EQ(stored.patternNumber, 7);
        }
        tab.reset();
    }
}

TEST_F(AtmPopUpsTest, ANewStreamNumberDropsTheEdits) {
    // Gives stream 1 a rate of its own, so that the 700 seen later can come neither from stream 0
    // nor from the typed 999.
    SetStream(1, 1, 700);
    ATM_CELL_STREAM_CONFIG first{};
    uds.GetATMCellStreamConfig(first);
    // Without payload 10 the hex field would be greyed and could not be typed into.
    first.payload = 10;
    uds.SetATMCellStreamConfig(first);
    P& popUp = OpenTx(0);
    Type(popUp, P::IDC_PCR, "999");
    Type(popUp, P::IDC_HEX, "0000FFFF");
    ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_STREAM, 1));
    EXPECT_EQ(popUp.GetDlgItemText(P::IDC_PCR), "700");
    // Going back to stream 0 reads its stored entry again: the rate is 0 and not 999, the pattern
    // zero and not 0000FFFF.
    ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_STREAM, 0));
    EXPECT_EQ(popUp.GetDlgItemText(P::IDC_PCR), "0");
    EXPECT_EQ(popUp.GetDlgItemText(P::IDC_HEX), "00000000");
}

TEST_F(AtmPopUpsTest, APrbsPayloadGreysThePatternControls) {
    P& popUp = OpenTx(0);
    // True only when the list, both edits and their label are enabled together. The label is asked
    // for its drawn look, the others for their window state.
    auto patternEnabled = [&popUp] {
        return popUp.GetDlgItem(P::IDC_PATTERN)->IsWindowEnabled() != FALSE &&
               popUp.GetDlgItem(P::IDC_HEX)->IsWindowEnabled() != FALSE &&
               popUp.GetDlgItem(P::IDC_BINARY)->IsWindowEnabled() != FALSE &&
               popUp.Control<CTvkStatic>(3911).IsEnabledLook();
    };
    EXPECT_FALSE(patternEnabled());
    // Item 3 is the user pattern and item 1 a PRBS, so the controls open and close again while the
    // pop-up stays up.
    ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_PAYLOAD, 3));
    EXPECT_TRUE(patternEnabled());
    ASSERT_TRUE(ui::test::SelectByUser(popUp, P::IDC_PAYLOAD, 1));
    EXPECT_FALSE(patternEnabled());
}

TEST_F(AtmPopUpsTest, ReceiveHeaderKeepsTheBitsItDoesNotEdit) {
    struct Case {
        const char* name;
        BYTE format;
        DWORD header;
        const char* vpi;
        DWORD expected;
        const char* vpiShown;
    };
    // In the first row 44 << 20 is 0x02C00000 and 32 << 4 is 0x200. With the kept GFC 0xA and the
    // low four bits 0xF that makes 0xA2C0020F. In NNI the VPI covers the top 12 bits, so 4096
    // clears the old 0xFFF.
    const Case cases[] = {
        {"UNI 300 as 44, GFC and PTI/CLP kept", 0, 0xA000000Fu, "300", 0xA2C0020Fu, "44"},
        {"NNI 4095 whole", 1, 0x0000000Fu, "4095", 0xFFF0020Fu, "4095"},
        {"NNI 4096 becomes 0", 1, 0xFFF0000Fu, "4096", 0x0000020Fu, "0"},
    };
    for (const Case& c : cases) {
        SetUp();
        ATM_RX_CELL_STREAM_CONFIG entry{};
        entry.streamIndex = 9;
        entry.cellHeader = c.header;
        uds.SetATMRxCellStreamConfig(entry);
        R& popUp = OpenRx(c.format);
        ASSERT_TRUE(ui::test::SelectByUser(popUp, R::IDC_STREAM, 9));
        Type(popUp, R::IDC_VPI, c.vpi);
        Type(popUp, R::IDC_VCI, "32");
        ASSERT_TRUE(Click(popUp, R::IDC_APPLY)) << c.name;
        ATM_RX_CELL_STREAM_CONFIG stored{};
        stored.streamIndex = 9;
        uds.GetATMRxCellStreamConfig(stored);
        EXPECT_EQ(stored.cellHeader, c.expected) << c.name;
        EXPECT_EQ(popUp.GetDlgItemText(R::IDC_VPI), c.vpiShown) << c.name;
        ATM_RX_VIEW view{};
        uds.GetATMRxView(view);
        // Apply must bring the receive view's copy of the header into line with the stream entry,
        // at the same index.
        EXPECT_EQ(view.cellHeader[9], c.expected) << c.name;
        tab.reset();
    }
}

TEST_F(AtmPopUpsTest, AnUnknownReceivePayloadShowsTheFirstItemGreyed) {
    ATM_RX_CELL_STREAM_CONFIG entry{};
    entry.streamIndex = 0;
    // Payload 7 matches no item of the list, so the list falls back to its first item and the
    // pattern controls are greyed as for a PRBS.
    entry.payload = 7;
    uds.SetATMRxCellStreamConfig(entry);
    R& popUp = OpenRx(0);
    EXPECT_EQ(popUp.Control<CComboBox>(R::IDC_PAYLOAD).GetCurSel(), 0);
    EXPECT_EQ(popUp.GetDlgItemText(R::IDC_PAYLOAD), "PRBS 2E23-1");
    EXPECT_FALSE(popUp.GetDlgItem(R::IDC_HEX)->IsWindowEnabled());
    EXPECT_FALSE(popUp.Control<CTvkStatic>(3914).IsEnabledLook());
}

TEST_F(AtmPopUpsTest, TheReceivePatternFieldsFollowEachOtherAndAStreamChangeDropsThem) {
    ATM_RX_CELL_STREAM_CONFIG entry{};
    entry.streamIndex = 0;
    entry.payload = 10;
    // A pattern number other than 0 shows which of the user patterns an accidental store would
    // hit; userPattern[4] is checked at the end.
    entry.patternNumber = 4;
    uds.SetATMRxCellStreamConfig(entry);
    R& popUp = OpenRx(0);
    Type(popUp, R::IDC_BINARY, "11011110 10101101 10111110 11101111");
    EXPECT_EQ(popUp.GetDlgItemText(R::IDC_HEX), "DEADBEEF");
    Type(popUp, R::IDC_HEX, "0000000F");
    EXPECT_EQ(popUp.GetDlgItemText(R::IDC_BINARY), "00000000 00000000 00000000 00001111");
    // Leaving for stream 1 and coming back reloads stream 0 from the store, where the pattern is
    // still zero.
    ASSERT_TRUE(ui::test::SelectByUser(popUp, R::IDC_STREAM, 1));
    ASSERT_TRUE(ui::test::SelectByUser(popUp, R::IDC_STREAM, 0));
    EXPECT_EQ(popUp.GetDlgItemText(R::IDC_HEX), "00000000") << "the pattern edit was dropped";
    EXPECT_EQ(Config().userPattern[4], 0u) << "nothing was applied";
}

TEST_F(AtmPopUpsTest, TheFilterFormChangesNothingAndStartsFromItsTexts) {
    MakeTab();
    SetTests(1, 1);
    const ATM_CONFIG before = Config();
    // The second round shows that a reopened form starts from its initial texts, although 77 was
    // typed into field 3943 in the first.
    for (int round = 0; round < 2; ++round) {
        tab->OpenRxFilterConfig(0, 0);
        ui::test::PumpEvents();
        F& popUp = *tab->RxFilterPopUp();
        for (const F::Initial& initial : F::kInitialTexts) {
            EXPECT_EQ(popUp.GetDlgItemText(initial.id), initial.text) << initial.id;
        }
        Type(popUp, 3943, "77");
        items.ids.clear();
        // The four buttons must send no data item and leave the typed 77 alone, the default button
        // included.
        for (int id : {F::IDC_APPLY, F::IDC_DEFAULT, F::IDC_AND, F::IDC_OR}) {
            ASSERT_TRUE(Click(popUp, id)) << id;
        }
        EXPECT_TRUE(items.ids.empty());
        EXPECT_EQ(popUp.GetDlgItemText(3943), "77");
        ASSERT_TRUE(Click(popUp, F::IDC_CLOSE));
    }
    const ATM_CONFIG after = Config();
    // Compares the whole record, so that a change is caught in whichever field it falls.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

// What the pop-up asks of the on-screen keyboard.
class KeyboardLog : public ui::KeyboardBackend {
public:
    int Create(int kind, int, int, int, int, int) override {
        log.push_back("create " + std::to_string(kind));
        displayed = kind;
        return 1;
    }
    int Destroy(int kind) override {
        log.push_back("destroy " + std::to_string(kind));
        // Kinds are bits: with 2 displayed, destroying kind 2 leaves 0, while destroying kind 0
        // clears nothing and is only logged.
        displayed &= ~kind;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }

    std::vector<std::string> log;
    int displayed = 0;
};

// Every edit brings its keyboard; leaving one of the seven header, rate and pattern edits for a
// control that is none of them takes it away, leaving the stream name keeps it.
TEST_F(AtmPopUpsTest, TheKeyboardGoesWhenTheFocusLeavesTheSevenEdits) {
    CTravik200App app{""};
    // Shared ownership keeps the log readable here while the keyboard layer holds the same object.
    auto keyboard = std::make_shared<KeyboardLog>();
    ui::SetKeyboardBackend(keyboard);
    ui::SetLocalKeyboardInUse(true);
    P& popup = OpenTx(0);
    ASSERT_TRUE(ui::test::FocusControl(popup, P::IDC_NAME));
    EXPECT_EQ(keyboard->displayed, 2);
    ASSERT_TRUE(ui::test::FocusControl(popup, P::IDC_CATEGORY));
    EXPECT_EQ(keyboard->displayed, 2) << "the name edit is not one of the seven";
    ASSERT_TRUE(ui::test::FocusControl(popup, P::IDC_VPI));
    EXPECT_EQ(keyboard->displayed, 2);
    ASSERT_TRUE(ui::test::FocusControl(popup, P::IDC_CATEGORY));
    EXPECT_EQ(keyboard->displayed, 0);
    // The first entry is a request to destroy with nothing displayed. The name edit then creates
    // kind 2, the VPI edit finds it already there and adds no entry, and leaving the VPI edit
    // destroys it.
    EXPECT_EQ(keyboard->log, (std::vector<std::string>{"destroy 0", "create 2", "destroy 2"}));
    // The flag and the backend are global, so they are put back or later tests would still use
    // this log.
    ui::SetLocalKeyboardInUse(false);
    ui::SetKeyboardBackend(nullptr);
}

} // namespace atm_pop_ups_test
