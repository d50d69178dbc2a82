// The panel layout dialog over a recording telecom page: the names of the panels offered, the
// lists following the page's availability, the page names the selection rules give, Go and
// Cancel.

#include "src/app/PageConfig.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ScreenClick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace page_config_test {

using P = CzvtPageConfig;
constexpr ui::DialogTemplate kPageTemplate{9104, 540, 380, {}, ui::DlgKind::Popup, 0, ""};

// Every entry starts at -1 because 0 is a real value here: panel 62 with entry 0 set to 0 is named
// "DS1 Round Trip Delay". A table that is only zero-initialized would therefore look owned
// throughout.
app::ResourceTable NoOwners() {
    app::ResourceTable table{};
    table.fill(-1);
    return table;
}

TEST(PanelChoiceNames, FollowTheSignalsTheOwnersAndTheNaming) {
    struct Case {
        int id;
        std::vector<std::pair<int, int>> entries; // resource entry, value
        bool sdhNaming;
        // No value and an empty text are different answers. Panel 63 gives no value when entry 2
        // is 0, while panel 56 gives an empty text when entry 13 is 0.
        std::optional<std::string> name;
    };
    // Several ids come back with other inputs to separate the two influences on a name. Panel 6 is
    // "SDH Analyzer" because entry 9 is 2, even with sdhNaming off, and "SONET Analyzer" with
    // sdhNaming on but no owner. The flag instead turns DS1 into 1.5M, as the two rows of panel 62
    // show.
    const Case cases[] = {
        {0, {}, false, "Empty Panel"},
        {1, {}, false, "TOH TX"},
        {1, {{9, 2}}, false, "SOH TX"},
        {6, {{9, 2}}, false, "SDH Analyzer"},
        {26, {{9, 2}}, true, "SDH Pattern"},
        {6, {}, true, "SONET Analyzer"},
        {8, {}, true, "45M Analyzer"},
        {57, {{14, 8}}, false, "OC-48 PM"},
        {56, {{13, 1}}, true, "1.5M PM"},
        {56, {{13, 0}}, false, ""},
        {57, {{14, 21}}, false, ""},
        {64, {{13, 12}}, false, "STM-1 Frequency TX/RX"},
        {67, {{14, 3}}, false, "DS3 Disruption Time"},
        {65, {}, false, std::nullopt},
        {62, {{0, 0}}, false, "DS1 Round Trip Delay"},
        {62, {{0, 0}}, true, "1.5M Round Trip Delay"},
        {63, {{2, 1}}, false, "E1 Round Trip Delay"},
        {63, {{0, 0}, {2, 0}}, false, std::nullopt},
        {60, {}, true, "140M (E34) Generator"},
    };
    for (const Case& c : cases) {
        // A fresh table for each case keeps the entries of one row from naming the panel of the
        // next.
        app::ResourceTable table = NoOwners();
        for (const auto& [entry, value] : c.entries) {
            table[static_cast<std::size_t>(entry)] = value;
        }
        EXPECT_EQ(app::PanelChoiceName(c.id, table, c.sdhNaming), c.name) << c.id;
    }
}

// The telecom page as the dialog sees it; it owns the dialog as the page does.
class RecordingPage : public CDialog, public app::PageConfigHost {
public:
    RecordingPage() : CDialog(kPageTemplate) {
        Create();
        ShowWindow(SW_SHOW);
        // The member's own initializer leaves zeros, which count as owned resources, so the
        // constructor replaces them with -1.
        resources = NoOwners();
    }
    // Hands out copies of the current members. A test that changes table, pairs or titles while
    // the dialog is open has to call RefreshPanelChoices before it can expect the lists to follow.
    void GetPageLayout(telecom::PanelTable& t, telecom::PagePairs& p,
                       telecom::PageTitles& ti) override {
        t = table;
        p = pairs;
        ti = titles;
    }
    void ApplyPageLayout(const telecom::PanelTable& t, const telecom::PagePairs& p, int page,
                         const telecom::PageTitles& ti) override {
        // The arguments are stored by value, so a test can still read them after Go has closed and
        // deleted the dialog.
        applied.push_back({t, p, page, ti});
    }
    // Counts each request, even when no dialog is open, and deletes the dialog before returning. A
    // caller inside the dialog must not touch its own members afterwards.
    void ClosePageConfigDialog() override {
        ++closes;
        if (dialog) {
            // The pointer leaves the member before the window is destroyed, so anything that runs
            // during the destruction already finds `dialog` null and a nested close does not
            // destroy it twice.
            std::unique_ptr<P> going = std::move(dialog);
            going->DestroyWindow();
        }
    }
    telecom::LayoutStateBlock GetLayoutStateBlock() override { return state; }
    // Only records the block; `state` keeps its starting words, so a dialog opened later in the
    // same test reads the same block again.
    void SetLayoutStateBlock(const telecom::LayoutStateBlock& block) override {
        handedBack.push_back(block);
    }
    const QFont* GetPageFont() override { return nullptr; }
    // BOOL may be any non-zero number; storing 1 or 0 lets tests compare the list directly with a
    // vector of ints.
    void SetPagesEnabled(BOOL enable) override { pagesEnabled.push_back(enable ? 1 : 0); }
    app::ResourceTable ResourceOwnership() override { return resources; }
    bool SdhNaming() override { return sdh; }
    void ShowContextHelp(DWORD id) override { helpIds.push_back(id); }

    // Sets the flags of the given panels and leaves the others alone. `available` 0 withdraws a
    // panel, and `lowerAllowed` 0 marks one that takes its page alone. Both flags are written on
    // each call, so withdrawing a panel with the defaults also puts its lowerAllowed back to 1.
    // Ids index the table directly.
    void Offer(std::initializer_list<int> ids, int available = 1, int lowerAllowed = 1) {
        for (int id : ids) {
            table[static_cast<std::size_t>(id)].available = available;
            table[static_cast<std::size_t>(id)].lowerAllowed = lowerAllowed;
        }
    }
    // `page` counts from 0 here, unlike the page in ApplyPageLayout and in the fixture's Name,
    // which count from 1. `side` is 0 for the upper list and 1 for the lower. Events are pumped so
    // that focus and visibility have settled before a test looks at them.
    P& Open(int page = 0, int side = 0) {
        dialog = std::make_unique<P>(*this, this, page, side);
        dialog->Create(this);
        dialog->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return *dialog;
    }

    struct Applied {
        telecom::PanelTable table;
        telecom::PagePairs pairs;
        int page;
        telecom::PageTitles titles;
    };
    telecom::PanelTable table{};
    telecom::PagePairs pairs{};
    telecom::PageTitles titles;
    // Words 1 to 6 go with pages 1 to 6. All start non-zero and different, so a word the dialog
    // clears stands out as 0 and a misplaced one is noticed.
    telecom::LayoutStateBlock state{1, 11, 12, 13, 14, 15, 16};
    app::ResourceTable resources{};
    bool sdh = false;
    std::vector<Applied> applied;
    std::vector<telecom::LayoutStateBlock> handedBack;
    std::vector<int> pagesEnabled;
    std::vector<DWORD> helpIds;
    int closes = 0;
    std::unique_ptr<P> dialog;
};

class PageConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before any widget exists, so this comes before the page
        // is made.
        ui::test::EnsureApp();
        page = std::make_unique<RecordingPage>();
        // Panel 0 is "Empty Panel", which is listed only because it is marked available like the
        // others; without this line the expected lists would lack their first item.
        page->table[0].available = 1;
        page->Offer({15, 16, 17, 18});
        // Each pair is upper, lower, and list number = 2 * page index + half: list 0 shows 15,
        // list 3 shows 18, and lists 4 to 11 start empty.
        page->pairs = {{{15, 16}, {17, 18}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
        page->titles = {"DS1 TX/RX", "E1 && more", "", "", "", ""};
    }
    P& Dialog() { return *page->dialog; }
    CCustomComboBox& Combo(int list) { return Dialog().Control<CCustomComboBox>(P::ComboId(list)); }
    std::vector<std::string> Items(int list) {
        std::vector<std::string> items;
        for (int i = 0; i < Combo(list).GetCount(); ++i) {
            items.push_back(Combo(list).GetLBText(i));
        }
        return items;
    }
    // Takes the page number as the operator sees it, from 1, while IDC_NAMES is indexed from 0.
    std::string Name(int page) { return Dialog().GetDlgItemText(P::IDC_NAMES[page - 1]); }
    // Chooses panel `id` in a list as the user does.
    void Choose(int list, int id) {
        // Looks for the panel by its item data rather than a fixed position, because the position
        // depends on which panels are offered.
        for (int i = 0; i < Combo(list).GetCount(); ++i) {
            if (Combo(list).GetItemData(i) == static_cast<std::uintptr_t>(id)) {
                // A failed ASSERT or FAIL leaves only this helper; the calling test goes on to its
                // next statement.
                ASSERT_TRUE(ui::test::SelectByUser(Dialog(), P::ComboId(list), i));
                return;
            }
        }
        FAIL() << "panel " << id << " is not listed";
    }
    std::int32_t Shown(int list) { return Combo(list).GetSelectedItemData(); }

    std::unique_ptr<RecordingPage> page;
};

TEST_F(PageConfigTest, OpensOnThePagesLayoutWithTheOfferedPanels) {
    // Page index 1 with side 1 is list 2 * 1 + 1 = 3, the list expected to have the focus below.
    page->Open(1, 1);
    for (int list = 0; list < P::kCombos; ++list) {
        EXPECT_EQ(Items(list),
                  (std::vector<std::string>{"Empty Panel", "DS1 Generator", "DS1 Analyzer",
                                            "E1 Generator", "E1 Analyzer"}))
            << list;
    }
    EXPECT_EQ(Shown(0), 15);
    EXPECT_EQ(Shown(3), 18);
    EXPECT_EQ(Shown(4), 0);
    EXPECT_EQ(Name(1), "DS1 TX/RX");
    EXPECT_EQ(Name(2), "E1 & more") << "the tab label's && is one &";
    EXPECT_EQ(Name(3), "");
    EXPECT_TRUE(Dialog().GetDlgItem(P::ComboId(3))->Widget()->hasFocus());
    EXPECT_FALSE(Dialog().GetDlgItem(P::IDC_FINISH)->IsWindowVisible());
    test_support::ExpectTidyLayout(Dialog(), "panel layout dialog");
    ui::test::SaveShot(Dialog().Widget(), "panel-layout-dialog");
}

TEST_F(PageConfigTest, TheSelectionRulesNameThePages) {
    page->Offer({18}, 1, 0); // page 2's lower panel takes its page alone
    page->Open();
    struct Step {
        const char* what;
        int list;
        int id; // chosen; -1: type `typed` into the page's name first
        const char* typed;
        int page;
        const char* name;
        int otherShown; // the other list of the page afterwards
    };
    // The steps run in one dialog and each builds on the one before. In the last, page 2 starts as
    // 17 over 18; choosing 15 above empties the lower list, and the title that came from the page
    // gives way to "Page 2", whereas the typed "Mine" stays. In the final state block page 3's
    // word stays 0 although both its lists are empty again, and page 4's word keeps 14.
    const Step steps[] = {
        {"a panel for page 3 names it", 4, 15, nullptr, 3, "Page 3", 0},
        {"the other half too", 5, 16, nullptr, 3, "Page 3", 15},
        {"upper emptied: the lower keeps it named", 4, 0, nullptr, 3, "Page 3", 16},
        {"both empty: no name", 5, 0, nullptr, 3, "", 0},
        {"a typed name stays", 6, -1, "Mine", 4, "Mine", 0},
        {"after a change", 6, 17, nullptr, 4, "Mine", 0},
        {"a panel beside one that takes its page alone empties that half", 2, 15, nullptr, 2,
         "Page 2", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // A typing step checks nothing itself; the step after it shows whether the name survived.
        if (s.typed != nullptr) {
            ASSERT_TRUE(ui::test::TypeText(Dialog(), P::IDC_NAMES[s.page - 1], s.typed));
            continue;
        }
        Choose(s.list, s.id);
        EXPECT_EQ(Name(s.page), s.name);
        // The upper lists are even and the lower ones odd, so flipping the lowest bit gives the
        // other half of the page: 4 ^ 1 = 5 and 5 ^ 1 = 4.
        EXPECT_EQ(Shown(s.list ^ 1), s.otherShown);
    }
    // Word 0 and the words of the pages changed from their applied layout are cleared.
    EXPECT_EQ(Dialog().StateBlock(), (telecom::LayoutStateBlock{0, 11, 0, 0, 14, 15, 16}));
}

TEST_F(PageConfigTest, TheListsFollowThePagesAvailability) {
    page->Open();
    Choose(2, 18); // page 2 upper shows E1 Analyzer, which then leaves
    page->Offer({18}, 0);
    // Offered as 45, 7 but listed as "DS3 Generator", "Optical Power": Offer only sets flags in
    // the table, so the order of its arguments is lost.
    page->Offer({45, 7});
    // The page itself drops panel 18 too, so its lower half is now 0 and its upper half still 17.
    // These are the values lists 2 and 3 are expected to fall back to.
    page->pairs[1] = {17, 0};
    Dialog().RefreshPanelChoices();
    for (int list = 0; list < P::kCombos; ++list) {
        EXPECT_EQ(Items(list),
                  (std::vector<std::string>{"Empty Panel", "DS1 Generator", "DS1 Analyzer",
                                            "E1 Generator", "DS3 Generator", "Optical Power"}))
            << list;
    }
    EXPECT_EQ(Shown(2), 17) << "the page's current panel";
    EXPECT_EQ(Shown(3), 0) << "not changed by the user: follows the page";
    // Panels that appear later are appended after those listed.
    page->Offer({1});
    // Panel 57 takes its name from entry 14, so the entry has to be set before the refresh that
    // lists the panel.
    page->resources[14] = 8;
    page->Offer({57});
    Dialog().RefreshPanelChoices();
    const std::vector<std::string> items = Items(11);
    // Six items from before plus panels 1 and 57. The assertion stops the test before items[6] and
    // items[7] could be read out of range.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[6], "TOH TX");
    EXPECT_EQ(items[7], "OC-48 PM");
    // Round-trip delay of a test that owns neither resource 0 nor 2: not listed.
    page->resources[0] = 0;
    page->Offer({62, 63});
    Dialog().RefreshPanelChoices();
    // Two panels were offered but only one item is added, 8 + 1 = 9: entry 0 now gives panel 62
    // its name, while entry 2 is still -1 and panel 63 gets none.
    EXPECT_EQ(Items(0).size(), 9u);
    EXPECT_EQ(Items(0).back(), "DS1 Round Trip Delay");
}

TEST_F(PageConfigTest, GoAppliesTheLayoutAndCancelNothing) {
    page->Open();
    // Choosing a panel names the empty page "Page 3"; the X typed next is added to that text,
    // which gives the "Page 3X" expected below.
    Choose(4, 16);
    ASSERT_TRUE(ui::test::TypeText(Dialog(), P::IDC_NAMES[2], "X"));
    // Each page has its own Go button. Index 2 is page 3, and that number arrives as the page to
    // show.
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_GO[2]));
    EXPECT_EQ(page->dialog, nullptr);
    ASSERT_EQ(page->applied.size(), 1u);
    const RecordingPage::Applied& applied = page->applied[0];
    EXPECT_EQ(applied.page, 3);
    EXPECT_EQ(applied.pairs[2], (telecom::PanelPair{16, 0}));
    EXPECT_EQ(applied.pairs[0], (telecom::PanelPair{15, 16}));
    EXPECT_EQ(applied.titles[2], "Page 3X");
    // The page supplied this title with "&&"; it comes back with the single & the dialog displays,
    // even though nobody edited it.
    EXPECT_EQ(applied.titles[1], "E1 & more");
    EXPECT_EQ(applied.table[16].available, 1);
    EXPECT_EQ(page->pagesEnabled, std::vector<int>{1});
    ASSERT_EQ(page->handedBack.size(), 1u);
    // Only page 3 was changed, so besides word 0 just word 3 is cleared, and page 2 keeps its 12.
    EXPECT_EQ(page->handedBack[0], (telecom::LayoutStateBlock{0, 11, 12, 0, 14, 15, 16}));
    EXPECT_EQ(page->closes, 1);

    // The recording page did not take over the applied layout, so this dialog opens on 15 over 16
    // again, and emptying list 0 is a real change for Cancel to drop.
    page->Open();
    Choose(0, 0);
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_CANCEL));
    EXPECT_EQ(page->applied.size(), 1u);
    EXPECT_EQ(page->handedBack.size(), 1u);
    EXPECT_EQ(page->closes, 2);
}

// The page names take the text keyboard below the lists; the lists and the buttons do not, and
// the keyboard stays while the focus goes from one name to another.
struct RecordingKeyboardScope {
    RecordingKeyboardScope() : keyboard(std::make_shared<uitest::RecordingKeyboard>()) {
        ui::SetKeyboardBackend(keyboard);
        ui::SetLocalKeyboardInUse(true);
    }
    // The backend and the in-use flag are global and outlive the test. The flag is set again here
    // because the test switches it off, and later tests would otherwise inherit that.
    ~RecordingKeyboardScope() {
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(nullptr);
    }
    // A copy's destructor would take the backend away while the original scope is still in use.
    RecordingKeyboardScope(const RecordingKeyboardScope&) = delete;
    RecordingKeyboardScope& operator=(const RecordingKeyboardScope&) = delete;
    std::shared_ptr<uitest::RecordingKeyboard> keyboard;
};

TEST_F(PageConfigTest, ThePageNamesOpenTheTextKeyboardAndEnterClosesNothing) {
    const RecordingKeyboardScope scope;
    uitest::RecordingKeyboard* keyboard = scope.keyboard.get();
    page->Open(0, 0);
    // The keyboard's expected position is worked out from where the dialog really is, so the test
    // does not depend on where the window was placed.
    RECT own{};
    Dialog().GetWindowRect(&own);
    const std::string at =
        "create 4 " + std::to_string(own.left + 151) + "," + std::to_string(own.top + 276) + " 101";
    struct Step {
        const char* what;
        int control; // an edit is clicked by mouse, a list takes the focus as by the Tab key; 0:
                     // Enter pressed in the second name
        std::vector<std::string> calls;
        int displayed;
    };
    // Each step starts from the focus the previous one left. Going from name 1 to name 2 must
    // record no call at all, since a destroy followed by a create would also end with keyboard 4
    // displayed.
    const Step steps[] = {
        {"a list: no keyboard", P::ComboId(1), {}, 0},
        {"page 1's name", P::IDC_NAMES[0], {at}, 4},
        {"page 2's name: the same keyboard stays", P::IDC_NAMES[1], {}, 4},
        {"Enter: the focus goes to the dialog", 0, {"destroy 4"}, 0},
        {"page 6's name", P::IDC_NAMES[5], {at}, 4},
        {"a list takes the focus", P::ComboId(10), {"destroy 4"}, 0},
        {"page 3's name", P::IDC_NAMES[2], {at}, 4},
    };
    const auto isName = [](int id) {
        return std::find(std::begin(P::IDC_NAMES), std::end(P::IDC_NAMES), id) !=
               std::end(P::IDC_NAMES);
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Only the calls are cleared; `displayed` carries over, so a step without calls can still
        // expect 4.
        keyboard->calls.clear();
        if (s.control == 0) {
            ui::test::PressKey(Dialog(), VK_RETURN, P::IDC_NAMES[1]);
            EXPECT_TRUE(Dialog().Widget()->hasFocus());
        } else if (isName(s.control)) {
            ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), s.control));
        } else {
            ASSERT_TRUE(ui::test::FocusControl(Dialog(), s.control));
        }
        ui::test::PumpEvents();
        EXPECT_EQ(keyboard->calls, s.calls);
        EXPECT_EQ(keyboard->displayed, s.displayed);
    }
    EXPECT_NE(page->dialog, nullptr) << "Enter never closes the dialog";
    EXPECT_TRUE(page->applied.empty());
    // Go takes the focus from the name: the keyboard leaves with the dialog.
    keyboard->calls.clear();
    // The last step left page 3's name focused with its keyboard up, so exactly one destroy is due
    // here.
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_GO[2]));
    EXPECT_EQ(keyboard->calls, (std::vector<std::string>{"destroy 4"}));
    EXPECT_EQ(page->applied.size(), 1u);

    // Without the local keyboard nothing is shown.
    ui::SetLocalKeyboardInUse(false);
    // Go closed the earlier dialog, so a new one is needed. Its calls are cleared after opening so
    // that only the clicks below count.
    page->Open();
    keyboard->calls.clear();
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_NAMES[3]));
    ASSERT_TRUE(ui::test::FocusControl(Dialog(), P::ComboId(0)));
    ui::test::PumpEvents();
    EXPECT_TRUE(keyboard->calls.empty());
}

// A typed name stays until the panels offered change: then a page whose two lists still show the
// applied panels takes the telecom page's title again. The names typed after it go to the page.
TEST_F(PageConfigTest, ATypedPageNameGivesWayToTheTitleWhenTheOfferChanges) {
    page->Open();
    ASSERT_TRUE(ui::test::FocusControl(Dialog(), P::IDC_NAMES[0]));
    auto* line = qobject_cast<QLineEdit*>(Dialog().GetDlgItem(P::IDC_NAMES[0])->Widget());
    ASSERT_NE(line, nullptr);
    // Expects the dialog to keep its edit controls through a refresh: `line` is fetched once and
    // typed into again afterwards.
    const auto refresh = [this] {
        Dialog().RefreshPanelChoices();
        ui::test::PumpEvents();
    };
    // Selecting everything first makes the typed text replace the title instead of being added to
    // it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, "PMja");
    ui::test::PumpEvents();
    EXPECT_EQ(Name(1), "PMja");
    // Panel 45 is new, which makes this refresh a change of the offer, while page 1's lists still
    // show the applied 15 and 16.
    page->Offer({45});
    refresh();
    EXPECT_EQ(Name(1), "DS1 TX/RX");
    EXPECT_EQ(Name(2), "E1 & more");
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, "Perf Mon");
    ui::test::PumpEvents();
    EXPECT_EQ(Name(1), "Perf Mon");

    // The on-screen keyboard's keys go to the same field.
    ui::SetLocalKeyboardInUse(true);
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_NAMES[1]));
    ui::test::PumpEvents();
    QWidget* pad = nullptr;
    // No recording backend is set in this test, so the keyboard is a real window and has to be
    // picked out of the visible top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && KB_IsKeyboard(window)) {
            pad = window;
        }
    }
    ASSERT_NE(pad, nullptr) << "the text keyboard is shown";
    // Clicks the key with this caption and reports whether there was one. It returns a bool
    // because gtest's ASSERT macros cannot be used in a function that returns a value; the caller
    // asserts instead.
    const auto press = [&](const QString& caption) {
        for (QPushButton* key : pad->findChildren<QPushButton*>()) {
            if (key->text() == caption) {
                QTest::mouseClick(key, Qt::LeftButton);
                ui::test::PumpEvents();
                return true;
            }
        }
        return false;
    };
    ASSERT_EQ(Name(2), "E1 & more");
    // The mouse click may have put the cursor anywhere in the text, so it is moved to the end
    // before the keys delete backwards.
    QTest::keyClick(Dialog().GetDlgItem(P::IDC_NAMES[1])->Widget(), Qt::Key_End);
    // Four presses take "more" off "E1 & more" and leave "E1 & ", to which the four letters are
    // added.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(press(QStringLiteral("\u2190")));
    }
    for (const char* key : {"L", "E", "S", "S"}) {
        ASSERT_TRUE(press(QString::fromLatin1(key))) << key;
    }
    EXPECT_EQ(Name(2), "E1 & LESS");
    KB_DestroyKeyboard(4);

    // Go hands the typed names to the page.
    ASSERT_TRUE(test_support::ClickOnScreen(Dialog(), P::IDC_GO[0]));
    // Page 1's Go was clicked, yet the names of both edited pages arrive, since the titles are
    // handed over together.
    ASSERT_EQ(page->applied.size(), 1u);
    EXPECT_EQ(page->applied[0].titles[0], "Perf Mon");
    EXPECT_EQ(page->applied[0].titles[1], "E1 & LESS");
}

} // namespace page_config_test
