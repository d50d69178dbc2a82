/*
 * Drives the input request dialog and the units and variable selector with simulated clicks and
 * keys, and checks the text that comes back. Owner stands in for the script tab: a test seeds its
 * row, opens a CUserInputRequest on it in some mode, and Close hands the completed line back
 * through SetEditRowText. Selectors run modally, so their handlers must be registered with
 * OnNextModal before DoModal starts. The keyboard backend, the modal answers and g_nLanguage
 * outlive a single test, so the fixture or the test sets them back.
 */
#include "src/scripting/UserInputRequest.h"
#include "src/scripting/VariableSelectorDlg.h"
#include "src/text/EthernetSetupTexts.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "src/script_values/MacroValue.h"
#include "src/script_values/StringToStringDictionary.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace user_input_request_test {

using R = CUserInputRequest;

constexpr ui::ControlTemplate kOwnerControls[] = {
    {100, ui::Ctl::Static, "owner", 0, false, {4, 4, 60, 12}},
};
constexpr ui::DialogTemplate kOwnerTemplate{
    .id = 9702, .cx = 300, .cy = 200, .controls = kOwnerControls, .kind = ui::DlgKind::Caption};

// The script tab as the request sees it: one edited row and a variable store.
class Owner : public CDialog, public IInputRequestOwner {
public:
    // The window is created and shown at once, because the tests check through IsWindowEnabled
    // that a request disables its owner while it is open and enables it again at the end.
    Owner() : CDialog(kOwnerTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    // The getter and the setter below share one string, so a test seeds row before it opens the
    // request and reads the outcome from the same place.
    std::string EditRowText() const override { return row; }
    void SetEditRowText(const std::string& text) override { row = text; }
    // Deletion is only noted. The row text stays as it was, which lets a test tell a deleted row
    // from a rewritten one.
    void DeleteEditRow() override { deleted = true; }
    // Null stands for a tab without a variable store. The flag is read at each call, so a test may
    // clear it after the owner is built.
    CStringToStringDictionary* ScriptVariables() override { return withStore ? &store : nullptr; }

    std::string row;
    bool deleted = false;
    bool withStore = true;
    CStringToStringDictionary store;
};

// What the user enters: a field and the keys typed into it.
struct Entry {
    int field;
    std::string keys;
};

struct CloseCase {
    const char* name;
    int mode;
    const char* line;
    // Played in order before Close is clicked. An empty list clicks Close on the untouched fields,
    // which is how the defaults are covered: 32 untouched bits give 0.
    std::vector<Entry> entries;
    const char* result; // null: the dialog stays open, the line unchanged
};

class UserInputRequestTest : public ::testing::Test {
protected:
    // The application object comes first since Qt widgets cannot be made without one. The keyboard
    // is new for each test, so what one test displayed is not seen by the next.
    void SetUp() override {
        ui::test::EnsureApp();
        keyboard = std::make_shared<uitest::RecordingKeyboard>();
        ui::SetKeyboardBackend(keyboard);
        ui::SetLocalKeyboardInUse(true);
    }
    // Handlers given to OnNextModal capture locals of the test by reference. One that was left
    // unused by a failed test must not run in the next, after those locals are gone.
    void TearDown() override {
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
    }
    // The text field is clicked; a masked field takes the focus from its first position on.
    static void Enter(CDialog& dialog, const Entry& entry) {
        if (entry.field == R::IDC_TEXT) {
            ASSERT_TRUE(test_support::ClickOnScreen(dialog, entry.field)) << entry.field;
        }
        ASSERT_TRUE(ui::test::FocusControl(dialog, entry.field));
        ASSERT_TRUE(ui::test::TypeText(dialog, entry.field, entry.keys));
    }

    std::shared_ptr<uitest::RecordingKeyboard> keyboard;
};

TEST_F(UserInputRequestTest, CloseCompletesTheEditedRow) {
    // The fields give the number and the row gives its form: bits 00001111 become f after "a.b="
    // but F after "a.hexadecimal=". Durations come out in milliseconds: one day and two hours is
    // 86400000 + 7200000 = 93600000. Thirty days is 2592000000, more than a signed 32-bit number
    // holds, so the sum needs a wider type.
    const CloseCase cases[] = {
        {"8 bits as hex digits", 1, "a.b=", {{R::IDC_BINARY, "00001111"}}, "a.b=f"},
        {"8 bits, hexadecimal line",
         1,
         "a.hexadecimal=",
         {{R::IDC_BINARY, "00001111"}},
         "a.hexadecimal=F"},
        {"hex field drives the bits", 1, "a.b=", {{R::IDC_HEXA, "A5"}}, "a.b=a5"},
        {"32 bits all set", 3, "a.b=", {{R::IDC_BINARY, std::string(32, '1')}}, "a.b=ffffffff"},
        {"32 bits untouched, hexadecimal", 3, "a.hexadecimal=", {}, "a.hexadecimal=0"},
        {"decimal", 5, "a.b=", {{R::IDC_BINARY, "00000042"}}, "a.b=42"},
        {"decimal zero", 5, "a.b=", {{R::IDC_BINARY, "00000000"}}, "a.b=0"},
        {"decimal with leading zeros", 5, "a.b=", {{R::IDC_BINARY, "00000007"}}, "a.b=7"},
        {"a day and two hours",
         6,
         "a.t=",
         {{R::IDC_DAY, "001"}, {R::IDC_HOUR, "02"}},
         "a.t=93600000"},
        {"thirty days in full", 6, "a.t=", {{R::IDC_DAY, "030"}}, "a.t=2592000000"},
        {"duration of nothing", 6, "a.t=", {}, "a.t=0"},
        {"text loses its leading zeros", 4, "a.s=", {{R::IDC_TEXT, "007x"}}, "a.s=7x"},
        {"text of zeros and blanks is 0", 4, "a.s=", {{R::IDC_TEXT, "0 0"}}, "a.s=0"},
        {"text left empty is 0", 4, "a.s=", {}, "a.s=0"},
        {"define line lowered", 8, "", {{R::IDC_TEXT, "Count 5"}}, "-define %count 5"},
        {"MAC address as shown", 9, "a.m=", {{R::IDC_BINARY, "001A2B"}}, "a.m=00:1A:2B:00:00:00"},
        {"IP address without blanks",
         10,
         "a.ip=",
         {{R::IDC_BINARY, "192168"}},
         "a.ip=192.168.000.000"},
        {"variable name refused",
         4,
         "advancedfeature.variabledefine=",
         {{R::IDC_TEXT, " !?"}},
         nullptr},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        owner.row = c.line;
        // Held by pointer so that the request can be destroyed while its owner is still alive. The
        // checks after the reset look at what that destruction did to the owner.
        auto request = std::make_unique<CUserInputRequest>(&owner, c.mode, 64, 0);
        request->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        EXPECT_FALSE(owner.IsWindowEnabled()) << "the tab waits for the request";
        for (const Entry& entry : c.entries) {
            Enter(*request, entry);
        }
        ASSERT_TRUE(test_support::ClickOnScreen(*request, R::IDC_CLOSE));
        // The null result has to be sorted out first, as comparing a std::string with a null
        // pointer is undefined. In the refused case " !?" leaves no character usable in a name, so
        // Close keeps the dialog and its window.
        if (c.result == nullptr) {
            EXPECT_EQ(owner.row, c.line);
            EXPECT_FALSE(request->IsDone());
            EXPECT_NE(request->GetSafeHwnd(), nullptr);
        } else {
            EXPECT_EQ(owner.row, c.result);
            EXPECT_TRUE(request->IsDone());
            EXPECT_TRUE(owner.IsWindowEnabled());
        }
        // Ending a request that is not done deletes the edited row, while one completed by Close
        // leaves it. The owner is enabled again either way; otherwise the tab would stay blocked
        // after a dropped request.
        request.reset();
        EXPECT_EQ(owner.deleted, c.result == nullptr) << "a request ended without Close";
        EXPECT_TRUE(owner.IsWindowEnabled());
    }
}

// Mode 4 serves both kinds of name, and the row's text decides between them: a variabledefine line
// gives a name with $, an environment declare line one with @. The row gets the bare name, the
// store gets it in square brackets.
TEST_F(UserInputRequestTest, NamesOfNewVariablesGoIntoTheStore) {
    Owner owner;
    owner.row = "advancedfeature.variabledefine=";
    CUserInputRequest request(&owner, 4, 64, 0);
    request.ShowWindow(SW_SHOW);
    // The blank and the exclamation mark are dropped, so "my var!" ends as $myvar. The new
    // variable starts with the value 0.
    Enter(request, {R::IDC_TEXT, "my var!"});
    ASSERT_TRUE(test_support::ClickOnScreen(request, R::IDC_CLOSE));
    EXPECT_EQ(owner.row, "advancedfeature.variabledefine=$myvar");
    CMacroValue value;
    ASSERT_TRUE(owner.store.Get("[$myvar]", value));
    EXPECT_EQ(value.GetInt64(), 0);

    Owner environment;
    // The word after the equals sign is a placeholder that the name replaces; it does not stay in
    // front of it. Capitals, digits and the underscore of Path_1 are kept.
    environment.row = "advancedfeature.environmentvariable.declare=textkeyboard";
    CUserInputRequest declare(&environment, 4, 64, 0);
    declare.ShowWindow(SW_SHOW);
    Enter(declare, {R::IDC_TEXT, "Path_1"});
    ASSERT_TRUE(test_support::ClickOnScreen(declare, R::IDC_CLOSE));
    EXPECT_EQ(environment.row, "advancedfeature.environmentvariable.declare=@Path_1");
    EXPECT_TRUE(environment.store.Get("[@Path_1]", value));

    // A name with nowhere to go changes nothing.
    Owner storeless;
    storeless.withStore = false;
    storeless.row = "advancedfeature.variabledefine=";
    CUserInputRequest lost(&storeless, 4, 64, 0);
    lost.ShowWindow(SW_SHOW);
    Enter(lost, {R::IDC_TEXT, "x"});
    ASSERT_TRUE(test_support::ClickOnScreen(lost, R::IDC_CLOSE));
    EXPECT_EQ(storeless.row, "advancedfeature.variabledefine=");
    // The request is still open and not done, so the line has not been completed with a name that
    // no store holds.
    EXPECT_FALSE(lost.IsDone());
}

// The recorded display value tells which keyboard is up: 1 for binary, 2 for hexadecimal, 0 for
// none. It has to change with the focus alone, before a key is typed.
TEST_F(UserInputRequestTest, KeysNeverCloseAndTheKeyboardFollowsTheFocus) {
    Owner owner;
    owner.row = "a.b=";
    CUserInputRequest request(&owner, 1, 0, 0);
    request.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    EXPECT_EQ(request.GetDlgItemText(R::IDC_BINARY), "00000000");
    EXPECT_EQ(request.GetDlgItemText(R::IDC_HEXA), "00");
    ASSERT_TRUE(ui::test::FocusControl(request, R::IDC_BINARY));
    EXPECT_EQ(keyboard->displayed, 1) << "binary keyboard on the binary field";
    ASSERT_TRUE(ui::test::FocusControl(request, R::IDC_HEXA));
    EXPECT_EQ(keyboard->displayed, 2) << "hexadecimal keyboard on the hexadecimal field";
    // Enter and Escape would end an ordinary dialog through its default handling. Here both must
    // leave the window alive and the request not done, because Close is what completes the row.
    for (int key : {VK_RETURN, VK_ESCAPE}) {
        ui::test::PressKey(request, key, R::IDC_HEXA);
        EXPECT_NE(request.GetSafeHwnd(), nullptr);
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_EQ(keyboard->displayed, 0) << "Enter takes the keyboard away";
    // The field is focused again before typing, since Enter has just put the keyboard away. Each
    // hexadecimal digit then fills four bits: 3 is 0011 and C is 1100.
    ASSERT_TRUE(ui::test::FocusControl(request, R::IDC_HEXA));
    ASSERT_TRUE(ui::test::TypeText(request, R::IDC_HEXA, "3C"));
    EXPECT_EQ(request.GetDlgItemText(R::IDC_BINARY), "00111100");
    ui::test::SaveShot(request.Widget(), "user-input-mode1");
}

TEST_F(UserInputRequestTest, ModesShowTheirFields) {
    // The hidden lists matter as much as the shown ones: GetDlgItem is dereferenced for both, so
    // the controls of the other modes must exist too and merely be invisible.
    const struct {
        int mode;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {1, {R::IDC_BINARY, R::IDC_HEXA, R::IDC_BINARY_LABEL}, {R::IDC_TEXT, R::IDC_DAY}},
        {3, {R::IDC_BINARY, R::IDC_HEXA}, {R::IDC_TEXT, R::IDC_MILLISEC}},
        {4, {R::IDC_TEXT}, {R::IDC_BINARY, R::IDC_HEXA, R::IDC_DAY}},
        {5, {R::IDC_BINARY, R::IDC_BINARY_LABEL}, {R::IDC_HEXA, R::IDC_HEXA_LABEL}},
        {6,
         {R::IDC_DAY, R::IDC_HOUR, R::IDC_MINUTE, R::IDC_SECOND, R::IDC_MILLISEC, R::IDC_DAY_LABEL},
         {R::IDC_BINARY, R::IDC_HEXA, R::IDC_TEXT}},
        {9, {R::IDC_BINARY}, {R::IDC_BINARY_LABEL, R::IDC_HEXA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Owner owner;
        CUserInputRequest request(&owner, c.mode, 64, 0);
        request.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        for (int id : c.shown) {
            EXPECT_TRUE(request.GetDlgItem(id)->IsWindowVisible()) << id;
        }
        for (int id : c.hidden) {
            EXPECT_FALSE(request.GetDlgItem(id)->IsWindowVisible()) << id;
        }
        if (c.mode == 1 || c.mode == 3) {
            // The whole binary text stands in its field: four groups of eight bits in mode 3.
            const QWidget* binary = request.GetDlgItem(R::IDC_BINARY)->Widget();
            const QString text = QString::fromStdString(request.GetDlgItemText(R::IDC_BINARY));
            // Measured with the font the field really has, so a larger font or a narrower field
            // that would clip the digits fails here.
            EXPECT_LE(QFontMetrics(binary->font()).horizontalAdvance(text),
                      binary->contentsRect().width())
                << text.toStdString();
        }
        if (c.mode == 3 || c.mode == 6 || c.mode == 4) {
            ui::test::SaveShot(request.Widget(), "user-input-mode" + std::to_string(c.mode));
        }
    }
    // Mode 5 takes its decimal number in the binary field and changes the label instead. The
    // window is not shown here, so the caption must already be set by the constructor.
    Owner owner;
    CUserInputRequest decimal(&owner, 5, 0, 0);
    EXPECT_EQ(decimal.GetDlgItemText(R::IDC_BINARY_LABEL), "Decimal Display");
}

TEST_F(UserInputRequestTest, EveryFieldWritesInTheRegularSansSerifFont) {
    // The expected font goes through the same MakeFont call, so the comparison does not depend on
    // which family name the function settles on. Hidden fields are checked as well, since the loop
    // takes all eight in every mode.
    const QFont expected = ui::MakeFont("Ms Sans Serif", 11);
    for (int mode : {1, 3, 4, 6}) {
        SCOPED_TRACE(mode);
        Owner owner;
        CUserInputRequest request(&owner, mode, 64, 0);
        for (int id : {R::IDC_BINARY, R::IDC_HEXA, R::IDC_TEXT, R::IDC_DAY, R::IDC_HOUR,
                       R::IDC_MINUTE, R::IDC_SECOND, R::IDC_MILLISEC}) {
            const QFont font = request.GetDlgItem(id)->Widget()->font();
            EXPECT_EQ(font.family(), expected.family()) << id;
            EXPECT_EQ(font.pixelSize(), expected.pixelSize()) << id;
            EXPECT_FALSE(font.bold()) << id;
        }
    }
}

TEST(UserInputRequestFormatTest, BinaryTextSkipsTheGroupBlanks) {
    // The text passed in is both pattern and output: digits are replaced and blanks stay in place.
    // The bits argument counts digits, not characters: 32 bits fill a text of 35, so the lowest
    // bit of 0x80000001 lands at index 34. Bits above the count are dropped: 0x1FF has nine, and
    // eight ones are written.
    const struct {
        std::uint32_t value;
        int bits;
        const char* before;
        const char* after;
    } cases[] = {
        {0x0F, 8, "00000000", "00001111"},
        {0x80000001u, 32, "00000000 00000000 00000000 00000000",
         "10000000 00000000 00000000 00000001"},
        {0xFFFFFFFFu, 32, "00000000 00000000 00000000 00000000",
         "11111111 11111111 11111111 11111111"},
        {0x1FF, 8, "00000000", "11111111"},
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        CUserInputRequest::FormatBinaryText(c.value, text, c.bits);
        EXPECT_EQ(text, c.after);
    }
}

// --- The units and variable selector

class VariableSelectorTest : public UserInputRequestTest {};

TEST_F(VariableSelectorTest, UnitModeTakesTheNumberWithinTheUnitsRange) {
    const struct {
        const char* line;
        int unit;
        const char* typed;
        const char* caption;
        const char* result;
    } cases[] = {
        {"datacom.10-100.performance.throughput.testtime.value=keyboard", 1, "00000005", "1 - 60",
         "5minutes"},
        {"datacom.10-100.performance.frameloss.testtime.value=keyboard", 0, "00000030", "1 - 60",
         "30seconds"},
        {"datacom.10-100.performance.throughput.testaccuracy.value=keyboard", 3, "00000007",
         "1 - 10", "7%utilization"},
        {"datacom.10-100.performance.throughput.testaccuracy.value=keyboard", 0, "00009999",
         "1 - 5000", "9999kbps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Owner owner;
        CVariableSelectorDlg selector(&owner, std::string(c.line));
        std::string caption;
        // Two dialogs are nested here. The outer handler picks the unit and registers the inner
        // handler before it clicks OK, because that click opens the number input modally and
        // returns only once the input has ended. Typing 00000005 for unit 1 of the test time
        // yields 5minutes, without the leading zeros.
        ui::test::OnNextModal([&](CDialog& dialog) {
            ASSERT_TRUE(ui::test::SelectByUser(dialog, CVariableSelectorDlg::IDC_LIST, c.unit));
            ui::test::OnNextModal([&](CDialog& input) {
                caption = input.GetDlgItemText(R::IDC_BINARY_LABEL);
                ui::test::SaveShot(input.Widget(), "units-selector-input");
                ASSERT_TRUE(ui::test::FocusControl(input, R::IDC_BINARY));
                ASSERT_TRUE(ui::test::TypeText(input, R::IDC_BINARY, c.typed));
                EXPECT_TRUE(test_support::ClickOnScreen(input, R::IDC_CLOSE));
            });
            ui::test::SaveShot(dialog.Widget(), "units-selector");
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CVariableSelectorDlg::IDC_OK));
        });
        EXPECT_EQ(selector.DoModal(), IDOK);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(selector.ValueWithUnit(), c.result);
    }
}

TEST_F(VariableSelectorTest, ListsAndEmptyLists) {
    // A line of none of the three variables: the unit mode's list is empty, Ok does nothing.
    Owner owner;
    CVariableSelectorDlg units(&owner, std::string("page.text=keyboard"));
    // The list is expected to be empty, so the start value is -1: a handler that did not run
    // cannot pass for a count of 0.
    int count = -1;
    ui::test::OnNextModal([&count](CDialog& dialog) {
        count = dialog.Control<CComboBox>(CVariableSelectorDlg::IDC_LIST).GetCount();
        EXPECT_EQ(dialog.GetDlgItemText(CVariableSelectorDlg::IDC_TITLE), "Units Selector");
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CVariableSelectorDlg::IDC_OK));
        EXPECT_FALSE(dialog.IsEnding()) << "Ok without a selection";
        // OK has done nothing, so the handler must end the dialog itself or DoModal would not
        // return.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(units.DoModal(), IDCANCEL);
    EXPECT_EQ(count, 0);

    // Variable list mode: a name held twice under different capitals is listed once.
    CStringToStringDictionary store;
    for (const char* name : {"[$count]", "[$Count]", "[@path]"}) {
        store.Insert(name, CMacroValue());
    }
    CVariableSelectorDlg variables(&owner, &store);
    std::vector<std::string> listed;
    ui::test::OnNextModal([&listed](CDialog& dialog) {
        auto& list = dialog.Control<CComboBox>(CVariableSelectorDlg::IDC_LIST);
        for (int i = 0; i < list.GetCount(); ++i) {
            listed.push_back(list.GetLBText(i));
        }
        ASSERT_TRUE(ui::test::SelectByUser(dialog, CVariableSelectorDlg::IDC_LIST, 1));
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CVariableSelectorDlg::IDC_OK));
    });
    EXPECT_EQ(variables.DoModal(), IDOK);
    EXPECT_EQ(listed.size(), 2u);
    // The size check above lets the test go on after a failure; at() then throws on a short list
    // instead of reading past its end.
    EXPECT_EQ(variables.SelectedName(), listed.at(1));

    CVariableSelectorDlg none(&owner, nullptr);
    ui::test::OnNextModal([&count](CDialog& dialog) {
        count = dialog.Control<CComboBox>(CVariableSelectorDlg::IDC_LIST).GetCount();
        // Unlike the input request, the selector does close on Escape, with IDCANCEL.
        ui::test::PressKey(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    EXPECT_EQ(count, 0);
}

TEST_F(VariableSelectorTest, TheNumberIsReadUpToItsFirstNonDigit) {
    // Reading starts at the first character and stops at the first that is not a digit. A sign or
    // a leading blank therefore gives 0, where atoi would skip the blank and take the sign. A
    // number too large for int is held at 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"00000005", 5}, {"12ab", 12}, {"-5", 0},  {" 7", 0},
        {"+3", 0},       {"", 0},      {"7 8", 7}, {"99999999999", 2147483647},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(CVariableSelectorDlg::LeadingNumber(text), number) << text;
    }
}

TEST_F(VariableSelectorTest, TheUnitListIsBoldAndNamesTheSetupsUnits) {
    const struct {
        const char* line;
        int language;
        const TextTable* table;
        int count;
    } cases[] = {
        {"datacom.10-100.performance.throughput.testtime.value=keyboard", 0,
         &g_strThroughputTimeUnits, 2},
        {"datacom.10-100.performance.frameloss.testtime.value=keyboard", 1,
         &g_strThroughputTimeUnits, 2},
        {"datacom.10-100.performance.throughput.testaccuracy.value=keyboard", 0,
         &g_strThroughputRateUnits, 4},
        {"datacom.10-100.performance.throughput.testaccuracy.value=keyboard", 1,
         &g_strThroughputRateUnits, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        g_nLanguage = c.language;
        Owner owner;
        CVariableSelectorDlg selector(&owner, std::string(c.line));
        std::vector<std::string> names;
        bool bold = false;
        ui::test::OnNextModal([&](CDialog& dialog) {
            auto& list = dialog.Control<CComboBox>(CVariableSelectorDlg::IDC_LIST);
            bold = list.Widget()->font().bold();
            for (int i = 0; i < list.GetCount(); ++i) {
                names.push_back(list.GetLBText(i));
            }
            dialog.EndDialog(IDCANCEL);
        });
        selector.DoModal();
        // The language is global, so it goes back to 0 before the checks: the ASSERT on the size
        // can leave the test and would otherwise pass language 1 on to later tests.
        g_nLanguage = 0;
        EXPECT_TRUE(bold);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            // The tables hold the languages of a unit side by side, so unit i in language n is
            // entry 2 * i + n. The fourth rate unit in language 1 is 2 * 3 + 1 = 7, the entry
            // checked at the end.
            EXPECT_EQ(names[static_cast<std::size_t>(i)],
                      c.table->Entry(static_cast<std::size_t>(2 * i + c.language)));
        }
    }
    EXPECT_EQ(g_strThroughputRateUnits.Entry(7), std::string("% Utilisation"));
}

} // namespace user_input_request_test
