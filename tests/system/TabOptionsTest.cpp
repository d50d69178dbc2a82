// The options tab on the offline data layer: what each kind of connection shows, the management
// port's checks and sends, the user information's refresh rule, the LAN port display, help, the
// settings files, and the layout.

#include "src/system/TabOptions.h"
#include "platform/base/NetInfo.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/settings/PresetFile.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tab_options_test {

using T = CTabOptions;

// Ties the factory to the dialog id T::IDD, which is how the tools page comes to build a
// CTabOptions of its own. The registration is shared by all pages, so a fixture has to make it
// before its page opens the tab and take it back afterwards.
void RegisterOptions() {
    system_pages::RegisterToolsTab(T::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
        return std::make_unique<CTabOptions>(page, page.Host(), data);
    });
}

// Answers the next message pop-ups with OK, keeping their texts.
struct Messages {
    // Queues one answer for each expected pop-up, so it has to be called before the click that
    // opens them. The handlers keep a pointer to this object, which must still exist when they
    // run.
    void Expect(int count) {
        for (int i = 0; i < count; ++i) {
            ui::test::OnNextModal([this](CDialog& dialog) {
                // A dialog of another type adds no text but is still ended, so a wrong pop-up
                // shows as a missing text in the comparison and does not leave the test waiting.
                if (auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog)) {
                    texts.push_back(message->Text());
                }
                dialog.EndDialog(IDOK);
            });
        }
    }
    std::vector<std::string> texts;
};

// Drives the tab through a real tools page. Options() has to come first in a test, because
// Shown(), CopyMask() and SetAddresses() all reach the tab through the current page.
class TabOptionsTest : public tools_test_support::ToolsPageTest {
protected:
    void SetUp() override {
        ToolsPageTest::SetUp();
        RegisterOptions();
    }
    // The factory, the help viewer and the cursor override are set through free functions and
    // outlast the fixture. They are cleared even when a test stops early, since a viewer may hold
    // references to that test's locals.
    void TearDown() override {
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(T::IDD, nullptr);
        ui::SetHelpViewer(nullptr);
        ui::SetCursorPosOverride(nullptr);
    }
    // Makes a new page on each call and opens the tab as a user does: click area 1, counted from
    // zero, is tab number 2. A reference returned earlier must not be used once the page has been
    // replaced or reset.
    CTabOptions& Options() {
        MakePage();
        EXPECT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]));
        EXPECT_EQ(page->CurrentTab(), 2);
        CTabOptions* options = page->OptionsTab();
        EXPECT_NE(options, nullptr);
        return *options;
    }
    bool Shown(int id) { return page->OptionsTab()->GetDlgItem(id)->IsWindowVisible() != 0; }
    // The mask is the four bytes at offset 4 of the tab's network copy. They are copied out
    // because the copy is a run of bytes with no promise of DWORD alignment.
    DWORD CopyMask() {
        DWORD mask = 0;
        std::memcpy(&mask, page->OptionsTab()->NetworkCopy().data() + 4, 4);
        return mask;
    }
    // Sets the texts directly instead of typing them, as the address field is disabled while DHCP
    // is down and one row needs a bad address there.
    void SetAddresses(const char* address, const char* mask, const char* gateway) {
        page->OptionsTab()->SetDlgItemText(T::IDC_MGMT_ADDRESS, address);
        page->OptionsTab()->SetDlgItemText(T::IDC_MGMT_MASK, mask);
        page->OptionsTab()->SetDlgItemText(T::IDC_MGMT_GATEWAY, gateway);
    }

    Messages messages;
};

TEST_F(TabOptionsTest, EachKindOfConnectionShowsItsGroupsAndButtons) {
    struct Case {
        const char* what;
        // In the rows below the first flag is true for the demo and both remote connections, the
        // fourth only for the remote one with a key, and the fifth is false only for the demo.
        system_pages::ConnectionKinds kinds;
        // The second and third rows differ only in this path, and only the third shows the
        // configuration button. The portable row has the same path and still shows no button.
        std::string pointerProgram;
        // The rows fill these by position, so their order matters: the demo's false, true, true,
        // false, false, true means management, retry and lock are shown and the rest hidden.
        bool lan, management, retry, setTime, configuration, lock;
        // Compared even where the LAN group is hidden: the demo hides the title, yet its caption
        // must be "Workstation".
        const char* lanTitle;
        // Expected in both the count and the timeout field, but looked at only when the retry
        // group is shown; elsewhere the empty text is just a filler.
        const char* retryText;
        const char* encryption;
    };
    const Case cases[] = {
        {"demo",
         {true, 0, 0, false, false},
         "",
         false,
         true,
         true,
         false,
         false,
         true,
         "Workstation",
         "0",
         ""},
        {"local live",
         {false, 0, 2, false, true},
         "",
         true,
         true,
         false,
         true,
         false,
         true,
         "LAN Port",
         "",
         ""},
        {"local live with the pointer program",
         {false, 0, 2, false, true},
         "/usr/bin/true",
         true,
         true,
         false,
         true,
         true,
         true,
         "LAN Port",
         "",
         ""},
        {"portable family",
         {false, 1, 2, false, true},
         "/usr/bin/true",
         false,
         false,
         false,
         false,
         false,
         false,
         "LAN Port",
         "",
         ""},
        {"the Zelk interface",
         {false, 0, 5, false, true},
         "",
         true,
         true,
         false,
         true,
         false,
         false,
         "LAN Port",
         "",
         ""},
        {"remote with a key",
         {true, 0, 2, true, true},
         "",
         false,
         true,
         true,
         false,
         false,
         true,
         "Workstation",
         "0",
         "On"},
        {"remote rack family",
         {true, 2, 2, false, true},
         "",
         false,
         true,
         false,
         false,
         false,
         true,
         "Workstation",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kinds and the program go into the window before Options() builds the page, so that
        // the page is made for this row's connection and not for the last one's.
        window.kinds = c.kinds;
        window.pointerProgram = c.pointerProgram;
        CTabOptions& options = Options();
        EXPECT_EQ(Shown(T::IDC_LAN_ADDRESS), c.lan);
        EXPECT_EQ(Shown(T::IDC_LAN_TITLE), c.lan);
        EXPECT_EQ(Shown(T::IDC_MGMT_ADDRESS), c.management);
        EXPECT_EQ(Shown(T::IDC_RETRY_COUNT), c.retry);
        EXPECT_EQ(Shown(T::IDC_SET_TIME), c.setTime);
        EXPECT_EQ(Shown(T::IDC_CONFIGURATION), c.configuration);
        EXPECT_EQ(Shown(T::IDC_LOCK), c.lock);
        // These three do not depend on the connection, so they have no column in the table: the
        // encryption field is shown in every row, Save and the language control in none.
        EXPECT_TRUE(Shown(T::IDC_ENCRYPTION));
        EXPECT_FALSE(Shown(T::IDC_SAVE));
        EXPECT_FALSE(Shown(T::IDC_LANGUAGE));
        EXPECT_EQ(options.Control<CTvkStatic>(T::IDC_LAN_TITLE).GetCaption(), c.lanTitle);
        if (c.retry) {
            EXPECT_EQ(options.GetDlgItemText(T::IDC_RETRY_COUNT), c.retryText);
            EXPECT_EQ(options.GetDlgItemText(T::IDC_RETRY_TIMEOUT), c.retryText);
        }
        EXPECT_EQ(options.GetDlgItemText(T::IDC_ENCRYPTION), c.encryption);
        // Checked in each row, because the set of visible controls, and so what could overlap,
        // changes with the connection.
        test_support::ExpectTidyLayout(options, c.what);
        // Ends the page before the next row changes the window. The options reference is dead from
        // here on.
        page.reset();
    }
}

// Enter in the tab hands the focus to the tools page, also on a button Tab gave the focus: the
// button is not pressed (no lock dialog opens), nor by Space or Escape.
TEST_F(TabOptionsTest, KeysOnAFocusedButtonPressNothing) {
    CTabOptions& options = Options();
    ASSERT_TRUE(Shown(T::IDC_LOCK));
    // A dialog a key would open is answered, so that a fault shows as a failure, not a hang.
    int opened = 0;
    // One answer for each of the three keys, so that even a fault on all of them would find a
    // dialog handler waiting.
    for (int i = 0; i < 3; ++i) {
        ui::test::OnNextModal([&](CDialog& d) {
            ++opened;
            d.EndDialog(IDCANCEL);
        });
    }
    // The focus is set again before each key because a key may move it. Enter comes last, so the
    // focus check after the loop sees what Enter did.
    for (const int key : {VK_SPACE, VK_ESCAPE, VK_RETURN}) {
        ASSERT_TRUE(ui::test::FocusControl(options, T::IDC_LOCK));
        ui::test::PressKey(options, key, T::IDC_LOCK);
    }
    EXPECT_EQ(opened, 0);
    // All three answers are still queued, which shows from the other side that no dialog took one.
    EXPECT_EQ(ui::test::PendingModalAnswers(), 3);
    // Left in the queue, these answers would be taken by dialogs that a later test opens.
    ui::test::ClearModalAnswers();
    EXPECT_TRUE(page->Widget()->hasFocus()) << "Enter gave the focus to the tools page";
}

// All rows run on one page and build on each other: what one row sends is what the next is
// compared with. Moving or adding a row can therefore change the mask another row must expect.
TEST_F(TabOptionsTest, TheManagementPortChecksWhatItSends) {
    CTabOptions& options = Options();
    const std::string zero = "000 . 000 . 000 . 000";
    struct Case {
        const char* what;
        bool dhcpDown;
        const char* address;
        const char* mask;
        const char* gateway;
        // Gives both the texts in their order and the number of pop-ups to answer. The row with a
        // bad mask and a bad gateway lists two, since the checks go on after the first bad field.
        std::vector<std::string> messages;
        DWORD sentMask; // 0: nothing sent
        // Compared only when something was sent; in the refused rows the whole copy is compared
        // instead.
        BYTE dhcpFlag;
    };
    // The last two rows hold the same addresses on purpose. The first of them sends 0x25, which is
    // 0x20 with 0x04 and 0x01 added for what is new; sent again unchanged, the values leave only
    // 0x20.
    const Case cases[] = {
        {"DHCP down validates nothing", true, "999 . 999 . 999 . 999", "", "", {}, 0x20, 1},
        {"first group 256",
         false,
         "256 . 000 . 000 . 001",
         "255 . 255 . 255 . 000",
         "010 . 000 . 000 . 001",
         {"\n\n Invalid IP Address."},
         0,
         0},
        {"bad mask and gateway in one click",
         false,
         "010 . 000 . 000 . 002",
         "300 . 255 . 255 . 000",
         "010 . 000 . 000 . 999",
         {"\n\n Invalid Subnet Mask.", "\n\n Invalid Gateway IP."},
         0,
         0},
        {"a new address and gateway",
         false,
         "010 . 000 . 000 . 002",
         "000 . 000 . 000 . 000",
         "010 . 000 . 000 . 001",
         {},
         0x25,
         0},
        {"unchanged values",
         false,
         "010 . 000 . 000 . 002",
         "000 . 000 . 000 . 000",
         "010 . 000 . 000 . 001",
         {},
         0x20,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& dhcp = options.Control<CTvkBttn>(T::IDC_MGMT_DHCP);
        // A click flips the button, so it is clicked only when its state differs from the row's.
        // The first row needs it down, the second up again, and the later ones leave it alone.
        if ((dhcp.GetValue() != 0) != c.dhcpDown) {
            EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_MGMT_DHCP));
        }
        EXPECT_EQ(options.GetDlgItem(T::IDC_MGMT_ADDRESS)->IsWindowEnabled() != 0, !c.dhcpDown);
        SetAddresses(c.address, c.mask, c.gateway);
        // Taken after the fields are filled and just before the click, so any difference found
        // afterwards comes from the Update button.
        const auto before = options.NetworkCopy();
        messages.texts.clear();
        messages.Expect(static_cast<int>(c.messages.size()));
        EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_MGMT_UPDATE));
        EXPECT_EQ(messages.texts, c.messages);
        if (c.sentMask == 0) {
            EXPECT_EQ(options.NetworkCopy(), before) << "nothing changes, nothing is sent";
            // The texts as they were before the click come back.
            EXPECT_EQ(options.GetDlgItemText(T::IDC_MGMT_ADDRESS), c.address);
        } else {
            EXPECT_EQ(CopyMask(), c.sentMask);
            EXPECT_EQ(options.NetworkCopy()[30], c.dhcpFlag);
        }
    }
    (void)zero;
}

// Three different texts tell the outcomes apart: "Ann" was sent, "Ann typed" stands in the field
// and "Bob" is in the target's copy. The first event 112 after an update must leave the field
// alone, and the next one must load the copy.
TEST_F(TabOptionsTest, TheFirstProfileItemAfterUpdateKeepsTheEditsTheSecondRefreshes) {
    CTabOptions& options = Options();
    options.SetDlgItemText(T::IDC_CONTACT, "Ann");
    options.SetDlgItemText(T::IDC_COMPANY, std::string(100, 'c'));
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_INFO_UPDATE));
    // A text is cut to 69 characters.
    EXPECT_EQ(options.GetDlgItemText(T::IDC_COMPANY), std::string(69, 'c'));
    // The target's copy now names somebody else.
    PROFILE_INFO other{};
    // The record is filled by offset: its size goes into the first four bytes and the contact name
    // starts at byte 4. The rest is zero from the initializer, so the name is terminated.
    auto* bytes = reinterpret_cast<char*>(&other);
    std::strcpy(bytes + 4, "Bob");
    const DWORD size = sizeof other;
    std::memcpy(bytes, &size, 4);
    // Puts the record into the data layer as if it had come from the target. The page is told
    // separately, by the two OnTargetEvent calls below.
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 112, &other, sizeof other);
    options.SetDlgItemText(T::IDC_CONTACT, "Ann typed");
    page->OnTargetEvent(112, nullptr);
    EXPECT_EQ(options.GetDlgItemText(T::IDC_CONTACT), "Ann typed");
    page->OnTargetEvent(112, nullptr);
    EXPECT_EQ(options.GetDlgItemText(T::IDC_CONTACT), "Bob");
}

// The LAN group shows the host's port, its "DHCP" toggle down when the address was leased.
TEST_F(TabOptionsTest, TheLanGroupShowsThisHostAndChangesNothing) {
    for (const bool dhcp : {false, true}) {
        SCOPED_TRACE(dhcp);
        platform::Ipv4Interface given;
        given.name = "lan0";
        // The first group is in the lowest byte: 0xC0 is 192, 0xA8 is 168, then 0x01 and 0x07. The
        // mask 0x00FFFFFF reads the same way as 255, 255, 255, 0.
        given.address = 0x0701A8C0; // 192.168.1.7
        given.netmask = 0x00FFFFFF;
        given.up = true;
        given.hasMac = true;
        given.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        given.dhcp = dhcp;
        // Replaces the machine's own interfaces for this round. It must exist before Options(),
        // which makes the tab that shows them, or the test would depend on the host it runs on.
        platform::ScopedIpv4Interfaces host({given});
        CTabOptions& options = Options();
        // Each group is padded to three digits, so 1 and 7 appear as 001 and 007.
        EXPECT_EQ(options.GetDlgItemText(T::IDC_LAN_ADDRESS), "192 . 168 . 001 . 007");
        EXPECT_EQ(options.GetDlgItemText(T::IDC_LAN_MASK), "255 . 255 . 255 . 000");
        // The name is not part of the given interface, so it is compared with what the platform
        // reports for the real host.
        EXPECT_EQ(options.GetDlgItemText(T::IDC_HOST_NAME), platform::HostName());
        EXPECT_EQ(options.GetDlgItemText(T::IDC_LAN_MAC), "00:1A:2B:3C:4D:5E");
        EXPECT_EQ(options.Control<CTvkBttn>(T::IDC_LAN_DHCP).GetValue(), dhcp ? 1 : 0);
        for (int id : {T::IDC_HOST_NAME, T::IDC_LAN_ADDRESS, T::IDC_LAN_MASK, T::IDC_LAN_DHCP,
                       T::IDC_LAN_UPDATE}) {
            EXPECT_FALSE(options.GetDlgItem(id)->IsWindowEnabled()) << id;
        }
        // A click on the disabled buttons asks nothing and flips nothing.
        test_support::ClickOnScreen(options, T::IDC_LAN_UPDATE);
        test_support::ClickOnScreen(options, T::IDC_LAN_DHCP);
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        EXPECT_EQ(options.Control<CTvkBttn>(T::IDC_LAN_DHCP).GetValue(), dhcp ? 1 : 0);
        // The page goes while the given interface is still in place, and the next round builds a
        // new one with the other DHCP value.
        page.reset();
    }
}

TEST_F(TabOptionsTest, HelpOverTheLockFrameOnlyWhileLocked) {
    CTabOptions& options = Options();
    DWORD shown = 0;
    ui::SetHelpViewer([&shown](DWORD id) { shown = id; });
    window.helpIds.clear();
    // Asks for help with the cursor over a control and returns the last id the window was given,
    // or 0 if there has been none. The point lies 3 pixels inside the top left corner in screen
    // coordinates; for the frame this keeps it near the edge, away from the controls further in.
    auto helpAt = [&](int id) {
        RECT r{};
        options.GetDlgItem(id)->GetWindowRect(&r);
        const POINT at{r.left + 3, r.top + 3};
        ui::SetCursorPosOverride(&at);
        options.SendMessage(WM_HELP);
        // The override was given the address of a local point, so it is taken off before the
        // lambda returns.
        ui::SetCursorPosOverride(nullptr);
        return window.helpIds.empty() ? 0 : window.helpIds.back();
    };
    EXPECT_EQ(helpAt(T::IDC_LOCK_FRAME), T::kHelpDefault);
    EXPECT_EQ(helpAt(T::IDC_CONTACT), 0x33001u);
    // The same id is expected from the frame once the source is locked, so this line fixes what
    // the last check compares with.
    EXPECT_EQ(helpAt(T::IDC_LOCK), 0x33029u);
    // Locked (offline the data layer sets the flag at once).
    LOCK_SOURCE_INFO record{};
    uds.SetLockSourceInfo(record, "alice", "secret");
    // The lock was set in the data layer; this event tells the page about it before help is asked
    // again.
    page->OnTargetEvent(157, nullptr);
    EXPECT_EQ(helpAt(T::IDC_LOCK_FRAME), 0x33029u);
    (void)shown;
}

// Records what the tab hands a settings file.
class RecordingPresetFile : public IPresetFile {
public:
    // Lives in the test, because the maker builds a new file object on request and the tab owns
    // that object. toLoad, testCase, notApplied and unitLost are what the test feeds in; the other
    // fields are what the tab did.
    struct Log {
        TelecomTabDisplay saved{};
        // Starts at -1 so that the 0 a test expects can only come from a call to Save.
        int saveAll = -1;
        std::string savedPath;
        std::string loadedPath;
        TelecomTabDisplay toLoad{};
        TEST_CASE_CONFIG testCase{};
        std::vector<std::string> notApplied;
        bool unitLost = false;
        bool foundAtSave = false;
    };
    explicit RecordingPresetFile(Log& log) : m_log(log) {}
    void SetTelecomTabDisplay(const TelecomTabDisplay& layout) override { m_log.saved = layout; }
    void GetTelecomTabDisplay(TelecomTabDisplay& layout,
                              TEST_CASE_CONFIG& testCase) const override {
        layout = m_log.toLoad;
        testCase = m_log.testCase;
    }
    bool Save(const std::string& path, int saveAll) override {
        m_log.savedPath = path;
        m_log.saveAll = saveAll;
        // What stood under the name as the save began (the chooser's empty file must be gone).
        m_log.foundAtSave = std::filesystem::exists(path);
        // A save that answers true leaves its file, as the real one does.
        std::ofstream(path, std::ios::binary) << "[FIRST CONNECTION]\r\n";
        return true;
    }
    bool Load(const std::string& path) override {
        m_log.loadedPath = path;
        return true;
    }
    // Returns a reference into the log, not into this object, so the list stays valid after the
    // file object is gone.
    const std::vector<std::string>& NotApplied() const override { return m_log.notApplied; }
    bool UnitLost() const override { return m_log.unitLost; }

private:
    Log& m_log;
};

class SettingsFilesTest : public TabOptionsTest {
protected:
    // Reads in binary mode so that line ends such as \r\n are compared byte for byte. A file that
    // cannot be opened gives an empty string.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Queues one answer to the file chooser, so it is called before the click on Save or Load. The
    // name is captured by value because the handler runs later, when the caller's string may be
    // gone.
    void ChooseName(const std::string& name) {
        ui::test::OnNextModal([name](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, name);
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
    }
    // A settings file carries a test case: test 1 is set up as type 24.
    void SetUpTest1() {
        TEST_CASE_CONFIG testCase{};
        testCase.size = sizeof testCase;
        testCase.test1Type = 24;
        uds.SetTestCaseConfig(testCase);
    }
    sui::test::TempHome home;
};

TEST_F(SettingsFilesTest, SaveAndLoadCarryTheTelecomLayout) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    RecordingPresetFile::Log log;
    options.SetPresetFileMaker(
        [&log](CUpdateDataStruct*) { return std::make_unique<RecordingPresetFile>(log); });
    // Needed for any Save in these tests: with no test set up, the tab refuses before it opens the
    // chooser.
    SetUpTest1();
    // The second title has 26 characters and must be stored as its first 19, "A title longer
    // than", while the short ones go through whole.
    window.titles = {"Page One", "A title longer than twenty", "", "", "", "Six"};
    window.pairs[0] = {3, 4};
    // The sixth entry is the last, so checking it catches a copy that stops one page early.
    window.pairs[5] = {69, 70};
    // The buttons are hidden by the template: the test clicks them by id.
    options.GetDlgItem(T::IDC_SAVE)->ShowWindow(SW_SHOW);
    options.GetDlgItem(T::IDC_LOAD)->ShowWindow(SW_SHOW);
    ChooseName("setup.set");
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_SAVE));
    EXPECT_EQ(log.saveAll, 0);
    EXPECT_NE(log.savedPath.find("setup.set"), std::string::npos);
    EXPECT_FALSE(log.foundAtSave) << "no empty file under the new name while it is written";
    EXPECT_STREQ(log.saved.titles[0], "Page One");
    EXPECT_EQ(std::string(log.saved.titles[1]),
              std::string("A title longer than twenty").substr(0, 19));
    // In the stored layout index 0 of a page is the upper panel and index 1 the lower, as the load
    // half below shows with 7 and 8.
    EXPECT_EQ(log.saved.panelIds[0][0], 3u);
    EXPECT_EQ(log.saved.panelIds[0][1], 4u);
    EXPECT_EQ(log.saved.panelIds[5][1], 70u);

    // Set only after the save, with values the window does not hold, so what is applied can only
    // have come from the loaded file.
    std::strcpy(log.toLoad.titles[2], "Loaded");
    log.toLoad.panelIds[2][0] = 7;
    log.toLoad.panelIds[2][1] = 8;
    const DWORD type = 24;
    // The type of test 1 follows the four-byte size at the start of the record, so it is written
    // at offset 4.
    std::memcpy(reinterpret_cast<BYTE*>(&log.testCase) + 4, &type, 4);
    // The chooser can find this name only because the recorder's Save left a file under it.
    ChooseName("setup.set");
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_LOAD));
    EXPECT_EQ(window.layoutsApplied, 1);
    EXPECT_EQ(window.appliedTitles[2], "Loaded");
    EXPECT_EQ(window.appliedPairs[2].upper, 7);
    EXPECT_EQ(window.appliedPairs[2].lower, 8);
    EXPECT_EQ(window.appliedTestCase.test1, 24u);
}

// A load the unit took only in part says which parts it did not take; without the test case the
// page keeps its own layout.
TEST_F(SettingsFilesTest, APartlyAppliedLoadSaysWhatWasNotApplied) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    std::vector<ui::MessageBoxRequest> boxes;
    // Message boxes go through this answerer and not through the queue of modal answers. It refers
    // to the local list, so it has to be removed before the test ends.
    ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDOK;
    });
    RecordingPresetFile::Log log;
    options.SetPresetFileMaker(
        [&log](CUpdateDataStruct*) { return std::make_unique<RecordingPresetFile>(log); });
    options.GetDlgItem(T::IDC_LOAD)->ShowWindow(SW_SHOW);
    // The chooser opens only a file that is there.
    std::ofstream(home.Path() + "/setup.set") << "[FIRST CONNECTION]\r\n";
    // Only a refused TEST_CASE_CONFIG brings layoutsApplied to 0; other refused sections, and even
    // a lost unit, leave the layout applied. The message lists the parts in the order the file
    // object reports them, one to a line.
    const struct {
        const char* name;
        std::vector<std::string> notApplied;
        bool unitLost;
        const char* text; // empty: no message
        int layoutsApplied;
    } cases[] = {
        {"all applied", {}, false, "", 1},
        {"refused sections",
         {"[DS1_CONNECTOR_CONFIG]", "[ENV_ALARM_CONFIG] relay 2"},
         false,
         "These parts of the settings file were not applied:\n[DS1_CONNECTOR_CONFIG]\n"
         "[ENV_ALARM_CONFIG] relay 2",
         1},
        {"refused test case",
         {"TEST_CASE_CONFIG", "[DS1_CONNECTOR_CONFIG]"},
         false,
         "These parts of the settings file were not applied:\nTEST_CASE_CONFIG\n"
         "[DS1_CONNECTOR_CONFIG]",
         0},
        {"unit lost",
         {"[DS1_GENERATOR_CONFIG]"},
         true,
         "The unit is not connected. These parts of the settings file were not applied:\n"
         "[DS1_GENERATOR_CONFIG]",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page, the box list and the window's counter are shared by all rows, so both are
        // cleared to count this row's load alone.
        boxes.clear();
        window.layoutsApplied = 0;
        log.notApplied = c.notApplied;
        log.unitLost = c.unitLost;
        ChooseName("setup.set");
        EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_LOAD));
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // Stops the test here if there is no box, because the next line reads the first one.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.text);
        }
        EXPECT_EQ(window.layoutsApplied, c.layoutsApplied);
    }
    ui::SetMessageBoxAnswerer(nullptr);
}

// With no test set up, Save says why nothing was written.
TEST_F(SettingsFilesTest, SaveWithoutATestSaysWhy) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    std::vector<ui::MessageBoxRequest> boxes;
    ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDOK;
    });
    options.GetDlgItem(T::IDC_SAVE)->ShowWindow(SW_SHOW);
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_SAVE));
    ui::SetMessageBoxAnswerer(nullptr);
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0) << "no file chooser opened";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No test is set up: the settings file was not saved.");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home.Path()) / "empty.set"));
}

// No maker is set here, so the tab uses its own settings file code and the data really passes
// through the disk. The window keeps applied values apart from its own titles and pairs, so a
// match means they came back from the file.
TEST_F(SettingsFilesTest, ARealSettingsFileSavesAndLoadsTheLayout) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    SetUpTest1();
    window.titles = {"Alpha", "Beta", "", "", "", ""};
    window.pairs[1] = {5, 6};
    options.GetDlgItem(T::IDC_SAVE)->ShowWindow(SW_SHOW);
    options.GetDlgItem(T::IDC_LOAD)->ShowWindow(SW_SHOW);
    ChooseName("real.set");
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_SAVE));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(home.Path()) / "real.set"));
    ChooseName("real.set");
    std::vector<ui::MessageBoxRequest> boxes;
    // In place before the load, so that a report of refused parts would be caught and its text
    // shown in the failure below.
    ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDOK;
    });
    EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_LOAD));
    ui::SetMessageBoxAnswerer(nullptr);
    // Offline the relays and contacts are numbered 1 to 4 as the unit numbers them: the whole
    // file is applied and the load has nothing to report.
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].text);
    EXPECT_EQ(window.layoutsApplied, 1);
    EXPECT_EQ(window.appliedTitles[0], "Alpha");
    EXPECT_EQ(window.appliedTitles[1], "Beta");
    EXPECT_EQ(window.appliedPairs[1].upper, 5);
    EXPECT_EQ(window.appliedPairs[1].lower, 6);
    EXPECT_EQ(window.appliedTestCase.test1, 24u);
}

// Writing stops part-way (a full disk or a quota): the settings file saved over keeps its old
// bytes, no temporary file stays, and the operator is told.
TEST_F(SettingsFilesTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    SetUpTest1();
    const std::string path = home.Path() + "/kept.set";
    const std::string old = "[FIRST CONNECTION]\r\n24\r\n";
    std::ofstream(path, std::ios::binary) << old;
    // Counts the entries in the folder; a default-made directory_iterator is the end mark. A count
    // finds a left-over temporary file whatever its name is.
    const auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(home.Path()),
                             std::filesystem::directory_iterator());
    };
    // Already includes kept.set, so a save that cleans up after itself leaves the number
    // unchanged.
    const auto before = files();
    std::vector<ui::MessageBoxRequest> boxes;
    ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDOK;
    });
    options.GetDlgItem(T::IDC_SAVE)->ShowWindow(SW_SHOW);
    ChooseName("kept.set");
    // Answers are used in the order they were queued: the chooser takes the first, and the
    // question about replacing the existing file takes this one.
    ui::test::OnNextModal([](CDialog& replace) { replace.EndDialog(IDYES); });
    {
        // The limit covers only the click. The block ends it before the checks, so that nothing
        // else the test process writes is cut short.
        const sui::test::ScopedFileSizeLimit limit(200);
        EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_SAVE));
    }
    ui::SetMessageBoxAnswerer(nullptr);
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open file: " + path);
    EXPECT_EQ(boxes[0].style, 16u);
    EXPECT_EQ(Slurp(path), old);
    EXPECT_EQ(files(), before);
}

// A Save to a new name that fails leaves no file under it: the empty file the chooser made for
// it goes again. An empty file that was there before stays.
TEST_F(SettingsFilesTest, AFailedSaveToANewNameLeavesNoFileUnderIt) {
    window.configurationFolder = home.Path();
    CTabOptions& options = Options();
    SetUpTest1();
    // Creates the file with no content, which makes it look just like the one the chooser leaves
    // for a new name. Only its having been there before the save tells them apart.
    std::ofstream(home.Path() + "/empty.set", std::ios::binary).flush();
    options.GetDlgItem(T::IDC_SAVE)->ShowWindow(SW_SHOW);
    for (const std::string name : {"fresh.set", "empty.set"}) {
        SCOPED_TRACE(name);
        const bool existed = name == "empty.set";
        std::vector<ui::MessageBoxRequest> boxes;
        ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
            boxes.push_back(request);
            return IDOK;
        });
        ChooseName(name);
        // The replace question comes only for a file that already exists; an answer queued for the
        // new name would stay pending and fail the check below.
        if (existed) {
            ui::test::OnNextModal([](CDialog& replace) { replace.EndDialog(IDYES); });
        }
        {
            const sui::test::ScopedFileSizeLimit limit(100);
            EXPECT_TRUE(test_support::ClickOnScreen(options, T::IDC_SAVE));
        }
        ui::SetMessageBoxAnswerer(nullptr);
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        const std::string path = home.Path() + "/" + name;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Cannot open file: " + path);
        EXPECT_EQ(std::filesystem::exists(path), existed);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Both counts hold in both rounds: the new name never stays behind, and the old empty file
        // outlives its own failed save as well as the other one.
        EXPECT_EQ(std::count(names.begin(), names.end(), "fresh.set"), 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "empty.set"), 1);
    }
}

} // namespace tab_options_test
