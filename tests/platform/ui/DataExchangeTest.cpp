/*
 * Checks the exchange of values between a dialog's members and its controls, in both directions.
 * ExchangeDialog lists the pairs in DoDataExchange. Initialisation and UpdateData(FALSE) load the
 * controls from the members, while UpdateData(TRUE) and the default OK read them back. Reading
 * stops at the first text that does not parse: a message box appears, that control gets the focus,
 * and the fields after it keep their values, so the order of the calls matters. The fixture
 * answers and records the message boxes so that none waits for an operator.
 */
#include "platform/ui/DataExchange.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "tests/platform/ui/UiTest.h"

#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace data_exchange_test {

using ui::ControlTemplate;
using ui::Ctl;

constexpr int kName = 10;
constexpr int kCount = 11;
constexpr int kPeriod = 12;
constexpr int kLevel = 13;
constexpr int kTitle = 14;
constexpr int kLabel = 15;
constexpr int kButton = 16;
constexpr int kCombo = 17;
constexpr int kCheck = 18;
constexpr int kRateA = 20; // first radio group: three buttons
constexpr int kRateB = 21;
constexpr int kRateC = 22;
constexpr int kModeA = 23; // second group, right after the first
constexpr int kModeB = 24;
constexpr int kTimer = 25;

// The group style on kRateA and kModeA marks where a radio group begins. Without the second mark,
// the buttons after kRateC would be counted on as part of the first group.
constexpr ControlTemplate kControls[] = {
    {kName, Ctl::Edit},
    {kCount, Ctl::Edit},
    {kPeriod, Ctl::Edit},
    {kLevel, Ctl::Edit},
    {kTitle, Ctl::Static, "template title"},
    {kLabel, Ctl::TvkLabel, "Test 1"},
    {kButton, Ctl::TvkButton, "Start"},
    {kCombo, Ctl::Combo},
    {kCheck, Ctl::CheckBox, "Remember Settings"},
    {kRateA, Ctl::Radio, "OC-3", ui::style::kGroup},
    {kRateB, Ctl::Radio, "OC-12"},
    {kRateC, Ctl::Radio, "OC-48"},
    {kModeA, Ctl::Radio, "SONET", ui::style::kGroup},
    {kModeB, Ctl::Radio, "SDH"},
    {kTimer, Ctl::Edit},
};
constexpr ui::DialogTemplate kTemplate{70, 260, 220, kControls};

// A combo box class that sets itself up when bound, as the application's control classes do.
class CSetupCombo : public CComboBox {
public:
    // Counts how often the hook runs, which tells a fresh binding from a repeated exchange on the
    // same window.
    int subclassed = 0;

protected:
    void PreSubclassWindow() override {
        ++subclassed;
        // The tests read this height back through the member, which shows that the control could
        // already be used when the hook ran.
        SetItemHeight(0, 21);
    }
};

class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(kTemplate) {}

    CSetupCombo m_combo;
    // Where the template gives a control its own caption, the starting text here differs from it
    // ("Stop" against "Start"), so a test can tell that the load took place.
    std::string m_strName = "Test 1";
    int m_nCount = 12;
    UINT m_nPeriod = 900;
    double m_dLevel = -2.5;
    std::string m_strTitle = "Connection";
    std::string m_strLabel = "Test 2";
    std::string m_strButton = "Stop";
    int m_nRate = 1;
    int m_nMode = 0;
    int m_nCheck = 1;
    int m_nCombo = 2;
    long m_lTimer = -40;

protected:
    BOOL OnInitDialog() override {
        // The items exist before the base initialisation moves the members in.
        for (const char* rate : {"OC-3", "OC-12", "OC-48"}) {
            Control<CComboBox>(kCombo).AddString(rate);
        }
        // The base call does the load, so it comes last: with no items in the combo box yet, index
        // 2 could not be selected.
        return CDialog::OnInitDialog();
    }
    // The same list serves both directions. The combo box is bound before its index is exchanged,
    // and the timer field comes last, so a refused timer text is found after all other members
    // have been read.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kCombo, m_combo);
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kCount, m_nCount);
        DDX_Text(pDX, kPeriod, m_nPeriod);
        DDX_Text(pDX, kLevel, m_dLevel);
        DDX_Text(pDX, kTitle, m_strTitle);
        DDX_OCText(pDX, kLabel, DISPID_CAPTION, m_strLabel);
        DDX_OCText(pDX, kButton, DISPID_CAPTION, m_strButton);
        DDX_CBIndex(pDX, kCombo, m_nCombo);
        DDX_Check(pDX, kCheck, m_nCheck);
        DDX_Radio(pDX, kRateA, m_nRate);
        DDX_Radio(pDX, kModeA, m_nMode);
        DDX_Text(pDX, kTimer, m_lTimer);
    }
};

class DataExchangeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            boxes.push_back(request);
            return IDOK;
        });
    }
    std::string Text(int id) { return dialog.GetDlgItemText(id); }
    void Set(int id, const std::string& text) { dialog.SetDlgItemText(id, text); }

    ExchangeDialog dialog;
    std::vector<ui::MessageBoxRequest> boxes;
};

TEST_F(DataExchangeTest, InitialisationMovesEveryMemberIntoItsControl) {
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(Text(kName), "Test 1");
    EXPECT_EQ(Text(kCount), "12");
    EXPECT_EQ(Text(kPeriod), "900");
    EXPECT_EQ(Text(kLevel), "-2.5");
    EXPECT_EQ(Text(kTitle), "Connection");
    EXPECT_EQ(dialog.Control<CTvkStatic>(kLabel).GetCaption(), "Test 2");
    EXPECT_EQ(dialog.Control<CTvkBttn>(kButton).GetCaption(), "Stop");
    EXPECT_EQ(dialog.Control<CComboBox>(kCombo).GetCurSel(), 2);
    EXPECT_EQ(dialog.Control<CButton>(kCheck).GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.Control<CButton>(kRateA).GetCheck(), BST_UNCHECKED);
    // Radio indexes count from 0 within the group, so m_nRate = 1 checks the second button and
    // leaves its neighbours clear.
    EXPECT_EQ(dialog.Control<CButton>(kRateB).GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.Control<CButton>(kRateC).GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dialog.Control<CButton>(kModeA).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Text(kTimer), "-40");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DataExchangeTest, SavingReadsTheControlsBackIntoTheMembers) {
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    int selChanges = 0;
    dialog.MapCommand(kCombo, CBN_SELCHANGE, [&] { ++selChanges; });
    Set(kName, "Far end");
    // Blanks and tabs around a number are accepted, but "1 2" with a blank inside is refused in a
    // later test.
    Set(kCount, " 42\t");
    // The largest 32-bit unsigned value, still accepted; one more is refused below.
    Set(kPeriod, "4294967295");
    Set(kLevel, "1.5e3");
    Set(kTitle, "Title");
    dialog.Control<CTvkStatic>(kLabel).SetCaption("Renamed");
    EXPECT_TRUE(ui::test::SelectByUser(dialog, kCombo, 0));
    EXPECT_TRUE(ui::test::Click(dialog, kCheck));
    EXPECT_TRUE(ui::test::Click(dialog, kRateC));
    EXPECT_TRUE(ui::test::Click(dialog, kModeB));
    Set(kTimer, "-2147483648");

    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strName, "Far end");
    EXPECT_EQ(dialog.m_nCount, 42);
    EXPECT_EQ(dialog.m_nPeriod, 4294967295u);
    EXPECT_DOUBLE_EQ(dialog.m_dLevel, 1500.0);
    EXPECT_EQ(dialog.m_strTitle, "Title");
    EXPECT_EQ(dialog.m_strLabel, "Renamed");
    EXPECT_EQ(dialog.m_strButton, "Stop");
    EXPECT_EQ(dialog.m_nCombo, 0);
    EXPECT_EQ(dialog.m_nCheck, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_nRate, 2);
    EXPECT_EQ(dialog.m_nMode, 1) << "the second group is apart from the first";
    EXPECT_EQ(dialog.m_lTimer, -2147483648L);
    // Only the operator's selection counted; filling the list and loading index 2 happened before
    // the handler was mapped.
    EXPECT_EQ(selChanges, 1);

    // Back into the controls: a programmatic selection sends no notification.
    dialog.m_nCombo = 1;
    // An index of -1 stands for no checked button, and it has to survive the way into the controls
    // and back.
    dialog.m_nRate = -1;
    dialog.m_nCheck = BST_INDETERMINATE;
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(selChanges, 1);
    EXPECT_EQ(dialog.Control<CComboBox>(kCombo).GetCurSel(), 1);
    for (int id : {kRateA, kRateB, kRateC}) {
        EXPECT_EQ(dialog.Control<CButton>(id).GetCheck(), BST_UNCHECKED) << id;
    }
    EXPECT_EQ(dialog.Control<CButton>(kCheck).GetCheck(), BST_INDETERMINATE);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nRate, -1) << "no button of the group checked";
    EXPECT_EQ(dialog.m_nCheck, BST_INDETERMINATE);
}

TEST_F(DataExchangeTest, ARefusedNumberShowsTheMessageAndPutsTheFocusBack) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Several rows lie one past a limit: 2147483648 for int, 4294967296 for a 32-bit unsigned
    // value and 9223372036854775808 for a 64-bit long. "nan" and "1e999" are refused because the
    // result must be a finite number, and "1,5" because only a point separates decimals.
    const Case cases[] = {
        {kCount, "", ui::kParseIntText},
        {kCount, "12a", ui::kParseIntText},
        {kCount, "abc", ui::kParseIntText},
        {kCount, "1 2", ui::kParseIntText},
        {kCount, "2147483648", ui::kParseIntText},
        {kCount, "4.5", ui::kParseIntText},
        {kPeriod, "-1", ui::kParseUintText},
        {kPeriod, "4294967296", ui::kParseUintText},
        {kLevel, "1,5", ui::kParseRealText},
        {kLevel, "nan", ui::kParseRealText},
        {kLevel, "1e999", ui::kParseRealText},
        {kTimer, "9223372036854775808", ui::kParseIntText},
    };
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.id));
        boxes.clear();
        dialog.m_strName = "Test 1";
        // Reloads all controls from the members, which replaces the refused text that the previous
        // case left in its field.
        dialog.UpdateData(FALSE);
        ASSERT_TRUE(ui::test::FocusControl(dialog, kName));
        Set(c.id, c.text);
        // Changed in the member only, while the control still holds "Test 1". The member can get
        // that value back only if the save read the name field.
        dialog.m_strName = "unchanged";
        // Not a state that a check box can have, so it survives only if the exchange stopped
        // before the check box.
        dialog.m_nCheck = 7;

        EXPECT_FALSE(dialog.UpdateData(TRUE));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        // The mask keeps the icon bits of the style and drops the button bits.
        EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONEXCLAMATION);
        EXPECT_TRUE(dialog.GetDlgItem(c.id)->HasFocus());
        auto* edit = static_cast<QLineEdit*>(dialog.GetDlgItem(c.id)->Widget());
        EXPECT_EQ(edit->selectedText().toStdString(), c.text) << "the whole text is selected";
        EXPECT_EQ(dialog.m_strName, "Test 1") << "fields before the refused one were read";
        // The timer field is exchanged after the check box, so by the time it is refused the check
        // box has already been read.
        if (c.id != kTimer) {
            EXPECT_EQ(dialog.m_nCheck, 7) << "fields after it keep their values";
        }
    }
}

TEST_F(DataExchangeTest, TheDefaultOkStaysOpenUntilEveryValueIsAccepted) {
    // Registered first because DoModal blocks until the dialog ends; the function runs while the
    // dialog is open.
    ui::test::OnNextModal([this](CDialog& d) {
        d.SetDlgItemText(kCount, "twelve");
        ui::test::PressKey(d, VK_RETURN, kCount);
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(ui::test::ActiveModal(), &d) << "still open";
        d.SetDlgItemText(kCount, "13");
        // The second Enter finds a number that parses and ends the dialog, so just one box is seen
        // in the whole run.
        ui::test::PressKey(d, VK_RETURN, kCount);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nCount, 13);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DataExchangeTest, BoundHandlesFollowTheWindowAcrossModalRuns) {
    dialog.Create();
    EXPECT_EQ(dialog.m_combo.subclassed, 1);
    EXPECT_EQ(dialog.m_combo.Widget(), dialog.GetDlgItem(kCombo)->Widget());
    EXPECT_EQ(dialog.m_combo.GetItemHeight(0), 21);
    // Both directions run DDX_Control again, and neither may set up a control that is already
    // bound.
    dialog.UpdateData(TRUE);
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.m_combo.subclassed, 1) << "bound once per window";
    dialog.m_combo.SetCurSel(0);
    EXPECT_EQ(dialog.Control<CComboBox>(kCombo).GetCurSel(), 0) << "both handles agree";

    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.m_combo.IsWindow()) << "the handle forgets a destroyed window";

    QWidget* during = nullptr;
    ui::test::OnNextModal([&](CDialog& d) {
        during = dialog.m_combo.Widget();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_NE(during, nullptr);
    // The modal run created a new window, so the same member was bound a second time, and it lost
    // that window when DoModal returned.
    EXPECT_EQ(dialog.m_combo.subclassed, 2);
    EXPECT_FALSE(dialog.m_combo.IsWindow());
}

TEST_F(DataExchangeTest, OnlyTheCaptionOfTheMakersControlsIsExchanged) {
    dialog.Create();
    std::string caption = "other property";
    CDataExchange load(&dialog, FALSE);
    // A property id other than the caption's is ignored, so the label keeps the text it was loaded
    // with.
    DDX_OCText(&load, kLabel, -600, caption);
    EXPECT_EQ(dialog.Control<CTvkStatic>(kLabel).GetCaption(), "Test 2");
    DDX_OCText(&load, kName, DISPID_CAPTION, caption);
    EXPECT_EQ(Text(kName), "Test 1") << "an edit has no caption property";
    // Unknown controls exchange nothing and fail nothing.
    int missing = 5;
    CDataExchange save(&dialog, TRUE);
    // An id without a control leaves the member at 5 and does not mark the exchange as failed, so
    // it would not keep a dialog from closing.
    DDX_Text(&save, 9999, missing);
    DDX_Radio(&save, 9999, missing);
    EXPECT_EQ(missing, 5);
    EXPECT_FALSE(save.Failed());
}

} // namespace data_exchange_test
