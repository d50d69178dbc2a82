// The BITS configuration dialog on an offline data layer, opened by the Connection page: lists of
// the offered values in list order and wording, the write-back of values no longer offered, the
// refresh arming after a write, the loop-through rule, the title, "Default", "Close" and help.

#include "src/panels/measure/BitsConfig.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/setup/SetupStepFactory.h"
#include "src/text/TextTable.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bits_config_dialog_test {

using D = CzvtBitsConfig;
using Bits = std::array<BYTE, 25>;

// T1 mode, everything of T1 offered: loop-through Off, Term, B8ZS, ESF, Internal.
Bits T1Record() {
    Bits r{};
    // The first four bytes hold the record's length, the 25 bytes of the array.
    const DWORD size = 25;
    std::memcpy(r.data(), &size, 4);
    // Bytes 4 to 8 are the chosen values. Loop-through counts 0 as On and 1 as Off; framing in
    // byte 7 is 0 for Unframed, 1 for SF and 2 for ESF.
    r[4] = 1;
    r[5] = 1;
    r[6] = 1;
    r[7] = 2;
    r[8] = 2;
    r[13] = 0;
    // Byte 13 is the mode: 0 for T1, 1 for E1, 2 for the trigger mode. The bytes from 16 on say
    // what is offered, with bit v standing for value v: framing 0x07 offers the values 0, 1 and 2.
    r[16] = 0x03;
    r[17] = 0x07;
    r[18] = 0x03;
    const WORD framing = 0x07;
    const WORD clock = 0x0FFF;
    std::memcpy(r.data() + 19, &framing, 2);
    // Copied bytewise because this word starts at an odd offset.
    std::memcpy(r.data() + 21, &clock, 2);
    r[23] = 0x07;
    // The last byte says whether the unit offers a default; 0 greys the "Default" button.
    r[24] = 1;
    return r;
}

// Tests of the dialog alone store a record and call Open, which builds it on a fresh page. Tests
// of the page let it open the dialog itself and fetch that one with ChildDialog, leaving the
// member here empty.
class BitsConfigDialogTest : public connect_page_test_support::ConnectPageFixture {
protected:
    void SetUp() override {
        ConnectPageFixture::SetUp();
        // The page can open the dialog as a step only once its class is registered.
        RegisterBitsConfigStep();
        g_nLanguage = 0;
    }
    void TearDown() override {
        // The dialog holds pointers to the page and the data layer, so it goes before the base
        // class cleans up.
        dialog.reset();
        ConnectPageFixture::TearDown();
        // The language is a global that outlives the fixture; resetting it here also covers a test
        // that stopped early.
        g_nLanguage = 0;
    }
    // Clearing the item list after the store means that a later count of item 52 sees only what
    // the dialog wrote. A failed assertion here leaves this helper, not the calling test.
    void Store(const Bits& record) {
        ASSERT_EQ(
            uds.SetBitsConnectorConfig(reinterpret_cast<const BITS_CONNECTOR_CONFIG&>(record)), 1);
        items.ids.clear();
    }
    Bits Cached() {
        Bits r{};
        uds.GetBitsConnectorConfig(reinterpret_cast<BITS_CONNECTOR_CONFIG&>(r), 0);
        return r;
    }
    // Bytes 9 to 12 tell which fields the last write changed: 1 for loop-through, 4 for framing,
    // 32 for the mode, and 63, all six low bits, when values no longer offered were replaced.
    // T1Record leaves it 0, so 0 means that the dialog wrote nothing.
    static DWORD Code(const Bits& r) {
        DWORD code = 0;
        std::memcpy(&code, r.data() + 9, 4);
        return code;
    }
    // The dialog on the page's step services, shown.
    D& Open(bool sdh = false) {
        dialog.reset(); // before its parent page goes
        CConnectDlg& p = MakePage();
        // Set before the dialog is built, so its lists come up in the right wording.
        uds.SetNamingMode(sdh ? 1 : 0);
        dialog = std::make_unique<D>(&p, &p, &uds);
        dialog->ShowWindow(SW_SHOW);
        return *dialog;
    }
    static std::vector<std::string> Items(D& d, int id) {
        CCustomComboBox& combo = d.Control<CCustomComboBox>(id);
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            texts.push_back(combo.GetLBText(i));
        }
        return texts;
    }
    // An empty string stands for no selection.
    static std::string Selected(D& d, int id) {
        CCustomComboBox& combo = d.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    // Gives false when the text is not on offer, so a wrong list fails the test instead of
    // selecting index -1.
    static bool Select(D& d, int id, const std::string& text) {
        const int index = d.Control<CCustomComboBox>(id).FindStringExact(-1, text);
        return index >= 0 && ui::test::SelectByUser(d, id, index);
    }

    std::unique_ptr<D> dialog;
};

TEST_F(BitsConfigDialogTest, ClockDropReferencesInListOrderAndWording) {
    struct Case {
        bool sdh;
        WORD offer;
        std::vector<std::string> items;
        std::vector<std::string> modes;
    };
    // 0x89 has bits 0, 3 and 7 set, for Off, DS1 and E1. In the full list E1 stands right after
    // DS1, so the list does not follow the bit order. The 13 bits of 0x1FFF give only twelve
    // entries.
    const Case cases[] = {
        {false, 0x89, {"Off", "DS1", "E1"}, {"T1", "E1", "2MHz (TRIG)"}},
        {true, 0x89, {"Off", "1.5M", "2M"}, {"1.5M", "2M", "2MHz (TRIG)"}},
        {false,
         0x1FFF,
         {"Off", "Ext. Clock", "Internal", "DS1", "E1", "DS3", "E3", "STS-1", "Optical Interface",
          "E4", "STM-1e", "STM-0e"},
         {"T1", "E1", "2MHz (TRIG)"}},
    };
    for (const Case& c : cases) {
        Bits record = T1Record();
        // Reference 0, Off, is in every offer used here. The value 2 from T1Record would need bit
        // 2, which 0x89 lacks, and the dialog would write a replacement.
        record[8] = 0;
        std::memcpy(record.data() + 21, &c.offer, 2);
        Store(record);
        D& d = Open(c.sdh);
        EXPECT_EQ(Items(d, D::IDC_CLOCK_DROP), c.items) << c.sdh;
        EXPECT_EQ(Items(d, D::IDC_MODE), c.modes) << c.sdh;
        EXPECT_EQ(Items(d, D::IDC_FRAMING), (std::vector<std::string>{"Unframed", "SF", "ESF"}));
        EXPECT_EQ(Selected(d, D::IDC_FRAMING), "ESF");
        EXPECT_EQ(Items(d, D::IDC_LOOP_THROUGH), (std::vector<std::string>{"On", "Off"}));
        EXPECT_EQ(Code(Cached()), 0u) << "every value offered: nothing written back";
    }
}

TEST_F(BitsConfigDialogTest, AValueNoLongerOfferedIsReplacedAndWrittenBack) {
    struct Case {
        const char* name;
        BYTE mode;
        BYTE rx;
        BYTE rxOffer;
        WORD framingOffer;
        bool writesBack;
        std::vector<std::string> rxItems;
    };
    // In the first case termination 0 needs bit 0, which 0x06 lacks, so Term, value 1, takes its
    // place. In the last, framing 2 is missing from offer 0x01, yet nothing is written.
    const Case cases[] = {
        {"mode 0, Bridge not offered", 0, 0, 0x06, 0x07, true, {"Term", "DSX-MON"}},
        {"mode 1, monitor list", 1, 1, 0x07, 0x07, false, {"Term", "MONITOR", "Bridge"}},
        // In the trigger mode only the mode is checked.
        {"mode 2, framing not offered", 2, 1, 0x07, 0x01, false, {"Term", "MONITOR", "Bridge"}},
    };
    for (const Case& c : cases) {
        Bits record = T1Record();
        record[13] = c.mode;
        record[5] = c.rx;
        record[17] = c.rxOffer;
        std::memcpy(record.data() + 19, &c.framingOffer, 2);
        Store(record);
        D& d = Open();
        EXPECT_EQ(Items(d, D::IDC_RX_TERMINATION), c.rxItems) << c.name;
        const Bits cached = Cached();
        EXPECT_EQ(Code(cached) == 63, c.writesBack) << c.name;
        EXPECT_EQ(items.CountOf(52), c.writesBack ? 1u : 0u) << c.name;
        // After its own write the dialog is not armed: the item that this write causes must not
        // redraw it.
        EXPECT_EQ(d.IsRefreshArmed(), !c.writesBack) << c.name;
        if (c.writesBack) {
            EXPECT_EQ(Selected(d, D::IDC_RX_TERMINATION), "Term");
            EXPECT_EQ(cached[5], 1);
            EXPECT_EQ(cached[7], 2) << "the other fields keep their values";
        }
    }
}

TEST_F(BitsConfigDialogTest, LoopThroughOnGreysTheClockDropReference) {
    Bits record = T1Record();
    // 0 is loop-through On, in which the clock drop reference cannot be chosen.
    record[4] = 0;
    Store(record);
    D& d = Open();
    EXPECT_FALSE(d.GetDlgItem(D::IDC_CLOCK_DROP)->IsWindowEnabled());
    ASSERT_TRUE(Select(d, D::IDC_LOOP_THROUGH, "Off"));
    EXPECT_TRUE(d.GetDlgItem(D::IDC_CLOCK_DROP)->IsWindowEnabled());
    EXPECT_EQ(Cached()[4], 1);
    EXPECT_EQ(Code(Cached()), 1u);
}

// A write of one field only re-arms the next refresh; a mode change redraws every list.
TEST_F(BitsConfigDialogTest, AFieldWriteReArmsAModeWriteRedraws) {
    Store(T1Record());
    D& d = Open();
    ASSERT_TRUE(Select(d, D::IDC_FRAMING, "SF"));
    Bits cached = Cached();
    EXPECT_EQ(Code(cached), 4u);
    EXPECT_EQ(cached[7], 1);
    EXPECT_FALSE(d.IsRefreshArmed());
    // The target's record changes, yet the first item 52 only re-arms.
    cached[7] = 0;
    // Framing 0 is now stored while the list shows SF. The refresh that follows is taken as the
    // echo of the dialog's own write, so SF stays and only the arming returns.
    Store(cached);
    d.RefreshFromTarget();
    EXPECT_EQ(Selected(d, D::IDC_FRAMING), "SF");
    EXPECT_TRUE(d.IsRefreshArmed());
    ASSERT_TRUE(Select(d, D::IDC_MODE, "E1"));
    EXPECT_EQ(Code(Cached()), 32u);
    // Unlike a field write, the mode change leaves the refresh armed, because the new mode needs
    // other lists and the very next item has to redraw them.
    EXPECT_TRUE(d.IsRefreshArmed());
    // Read again, since the mode write changed the record; storing the older copy would bring T1
    // back.
    cached = Cached();
    EXPECT_EQ(cached[13], 1);
    cached[7] = 0;
    Store(cached);
    d.RefreshFromTarget();
    EXPECT_EQ(Items(d, D::IDC_RX_TERMINATION),
              (std::vector<std::string>{"Term", "MONITOR", "Bridge"}));
    EXPECT_EQ(Selected(d, D::IDC_FRAMING), "Unframed");
}

TEST_F(BitsConfigDialogTest, TheTitleFollowsSetTitleText) {
    Store(T1Record());
    D& d = Open();
    EXPECT_EQ(d.Control<CTvkStatic>(D::IDC_TITLE).GetCaption(),
              "Ext. Clock Interface Configuration");
    d.SetTitleText("DS1 BITS");
    EXPECT_EQ(d.Control<CTvkStatic>(D::IDC_TITLE).GetCaption(), "DS1 BITS");
    d.ShowWindow(SW_HIDE);
    // While hidden the dialog only remembers the title; the label takes it at the next showing.
    d.SetTitleText("E1 BITS");
    EXPECT_EQ(d.Control<CTvkStatic>(D::IDC_TITLE).GetCaption(), "DS1 BITS");
    // The labels are worded anew on showing, so the language change reaches them, while the title
    // set by the caller stays as given.
    g_nLanguage = 1;
    d.ShowWindow(SW_SHOW);
    EXPECT_EQ(d.Control<CTvkStatic>(D::IDC_TITLE).GetCaption(), "E1 BITS");
    EXPECT_EQ(d.Control<CTvkStatic>(D::IDC_FRAMING_LABEL).GetCaption(), "Trame");
    EXPECT_EQ(d.Control<CTvkBttn>(D::IDC_CLOSE).GetCaption(), "Fermer");
}

TEST_F(BitsConfigDialogTest, DefaultLookAndOfflineRestore) {
    Bits record = T1Record();
    record[24] = 0;
    Store(record);
    D& d = Open();
    // Greyed while the unit offers no default: the tap is ignored and the record kept.
    EXPECT_FALSE(d.Control<CTvkBttn>(D::IDC_DEFAULT).IsEnabledLook());
    // True here tells that the tap was made, not that the button acted; the unchanged record below
    // shows that it did not.
    EXPECT_TRUE(sui::test::ClickOnScreen(d, D::IDC_DEFAULT));
    EXPECT_EQ(Cached(), record);
    EXPECT_EQ(items.CountOf(52), 0u);
    record[24] = 1;
    // Storing also empties the item list, so the single item 52 counted below comes from
    // "Default".
    Store(record);
    d.RefreshFromTarget();
    ASSERT_TRUE(d.Control<CTvkBttn>(D::IDC_DEFAULT).IsEnabledLook());
    ASSERT_TRUE(ui::test::Click(d, D::IDC_DEFAULT));
    // Without a target "Default" clears the whole record, its length and offers included.
    EXPECT_EQ(Cached(), Bits{});
    EXPECT_EQ(items.CountOf(52), 1u);
    // The cleared record offers nothing: every list empties; the stored zeros stay.
    d.RefreshFromTarget();
    EXPECT_TRUE(Items(d, D::IDC_FRAMING).empty());
    EXPECT_FALSE(d.GetDlgItem(D::IDC_FRAMING)->IsWindowEnabled());
    EXPECT_EQ(Cached()[8], 0);
}

TEST_F(BitsConfigDialogTest, ThePageOpensItAndCloseReturnsThePage) {
    EXPECT_TRUE(setup::IsStepClassBuilt(264));
    Store(T1Record());
    CConnectDlg& p = MakePage();
    // A double click on this control makes the page open the dialog as step 264.
    p.SendEvent(1939, DISPID_DBLCLICK);
    auto* opened = dynamic_cast<D*>(p.ChildDialog(264));
    ASSERT_NE(opened, nullptr);
    // The page is disabled as long as the dialog is open, and closing has to enable it again.
    EXPECT_FALSE(p.IsWindowEnabled());
    EXPECT_EQ(Selected(*opened, D::IDC_FRAMING), "ESF");
    // Item 52 reaches it through the page.
    Bits changed = T1Record();
    changed[7] = 1;
    Store(changed);
    p.OnTargetEvent(52, nullptr);
    EXPECT_EQ(Selected(*opened, D::IDC_FRAMING), "SF");
    EXPECT_EQ(opened->FindHelpId(ui::test::CenterOf(*opened, D::IDC_MODE)), 0x41001u);
    EXPECT_EQ(opened->FindHelpId(ui::test::CenterOf(*opened, D::IDC_CLOCK_DROP)), 0x41006u);
    EXPECT_EQ(opened->FindHelpId(ui::test::CenterOf(*opened, D::IDC_CLOSE)), 0x41008u);
    // A label has no help of its own and gives the dialog's general id.
    EXPECT_EQ(opened->FindHelpId(ui::test::CenterOf(*opened, D::IDC_FRAMING_LABEL)), 0x41000u);
    ui::test::SaveShot(opened->Widget(), "bits-config");
    ASSERT_TRUE(ui::test::Click(*opened, D::IDC_CLOSE));
    // Closing makes the page drop the dialog, so the pointer must not be used from here on.
    EXPECT_EQ(p.ChildDialog(264), nullptr);
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_TRUE(main.pagesEnabled);
}

TEST_F(BitsConfigDialogTest, ThePageWritesTheReferenceIntoTheTitleLabel) {
    struct Case {
        TestTypeCode test1;
        TestTypeCode test2;
        BYTE ds1Reference;
        BYTE e1Reference;
        int naming;
        const char* title;
    };
    // The title names a reference only if the connector is set as one and either test runs on that
    // signal: type 1 goes with DS1, type 70 with E1. In the last case an E1 test meets a DS1
    // reference, and the clock's title stays.
    const Case cases[] = {
        {1, 0, 1, 0, 0, "DS1 Ref. Interface Configuration"},
        {0, 1, 1, 0, 1, "1.5M Ref. Interface Configuration"},
        {70, 0, 0, 1, 0, "E1 Ref. Interface Configuration"},
        {70, 0, 0, 1, 1, "2M Ref. Interface Configuration"},
        // A reference connector without its test, or a test without the reference: the clock.
        {0, 0, 1, 1, 0, "Ext. Clock Interface Configuration"},
        {1, 70, 0, 0, 0, "Ext. Clock Interface Configuration"},
        {70, 0, 1, 0, 0, "Ext. Clock Interface Configuration"},
    };
    // Both connector records are 16 bytes long with the reference flag in byte 15, so one buffer
    // serves for both, changed only in that byte.
    const auto setReferences = [this](BYTE ds1, BYTE e1) {
        std::array<BYTE, 16> r{};
        const DWORD size = 16;
        std::memcpy(r.data(), &size, 4);
        r[13] = 2;
        r[15] = ds1;
        uds.SetDS1ConnectorConfig(reinterpret_cast<const DS1_CONNECTOR_CONFIG&>(*r.data()));
        r[15] = e1;
        uds.SetE1ConnectorConfig(reinterpret_cast<const E1_CONNECTOR_CONFIG&>(*r.data()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + std::to_string(c.test1));
        dialog.reset();
        // The old page goes before naming, tests and references change, so each case starts from a
        // page built on the new values.
        page.reset();
        uds.SetNamingMode(c.naming);
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
            *connect_page_test_support::MakeTestCase(c.test1, c.test2).data()));
        setReferences(c.ds1Reference, c.e1Reference);
        CConnectDlg& p = MakePage();
        p.OnTargetEvent(25, nullptr);
        p.SendEvent(1939, DISPID_DBLCLICK);
        auto* opened = dynamic_cast<D*>(p.ChildDialog(264));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Control<CTvkStatic>(D::IDC_TITLE).GetCaption(), c.title);
        p.CloseBitsConfigDialog();
    }
    // While it is open, the reference given up brings the clock's title at once.
    page.reset();
    uds.SetNamingMode(0);
    uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
        *connect_page_test_support::MakeTestCase(1, 0).data()));
    setReferences(1, 0);
    // No item 25 is sent before the opening this time: a new page finds the stored reference by
    // itself.
    CConnectDlg& p = MakePage();
    p.SendEvent(1939, DISPID_DBLCLICK);
    auto* opened = dynamic_cast<D*>(p.ChildDialog(264));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Control<CTvkStatic>(D::IDC_TITLE).GetCaption(),
              "DS1 Ref. Interface Configuration");
    setReferences(0, 0);
    // The page passes the change on to the open dialog, which is not closed and opened again.
    p.OnTargetEvent(25, nullptr);
    EXPECT_EQ(opened->Control<CTvkStatic>(D::IDC_TITLE).GetCaption(),
              "Ext. Clock Interface Configuration");
    p.CloseBitsConfigDialog();
}

} // namespace bits_config_dialog_test
