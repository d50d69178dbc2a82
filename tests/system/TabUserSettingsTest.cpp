// The settings tab: the user options sent with Update, Load and Save refused while a test is set
// up, the user file's text, the time and timeslot display options, and against the simulator the
// save and load of the user configuration with the host settings tied to it by the time stamp.

#include "src/system/TabUserSettings.h"

#include "platform/base/SafeFile.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "sim/SystemModels.h"
#include "src/app/TelecomUserLayout.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/MessageBoxDlg.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/core/TimeStampValue.h"
#include "src/data/ReportWriterHook.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "src/system/TabTools.h"
#include "src/text/TextTable.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <utime.h>
#include <vector>

namespace tab_user_settings_test {

using U = CTabUserSettings;
constexpr int kSettingsTab = 2; // the third click area

// Registers the factory by which CTabTools makes this tab, under the tab's dialog id. The macro
// argument is not needed and is dropped. The registration outlives a single test, so Uninstall has
// to replace it with nullptr under the same id.
void RegisterSettingsTab() {
    system_pages::RegisterToolsTab(U::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
        return std::make_unique<CTabUserSettings>(p, p.Host(), data);
    });
}

// Reads in binary, so "\r\n" reaches the comparisons as it is on disk. A file that cannot be
// opened gives an empty string, so comparing with a non-empty text also proves that the file is
// there.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder for the data root, removed with the fixture.
struct TempFolder {
    TempFolder() {
        // mkdtemp writes the unique name over the six X's in place, which is why the pattern is a
        // mutable string and afterwards serves as the path itself. Configuration is made at once
        // because several tests put files straight into it before the tab has saved anything.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sui-settings-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        std::filesystem::create_directories(path + "/Configuration");
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// What the dialogs put in front of the user, and how the test answers them.
struct Dialogs {
    // Prepares the answer for one coming dialog, so a test calls it once for each dialog it
    // expects, in the order they open. The yes flag matters only for a CMessageBox; a message box
    // of the other kind is closed with OK. The text is noted before the dialog ends, and an
    // unknown dialog is noted as "?", which makes the comparison with the expected texts fail. The
    // handler keeps a pointer to this object, so it must not outlive it.
    void Answer(bool yes) {
        ui::test::OnNextModal([this, yes](CDialog& dialog) {
            if (dynamic_cast<CMessageBox*>(&dialog) != nullptr) {
                seen.push_back(dialog.GetDlgItemText(CMessageBox::IDC_QUESTION));
                ui::test::Click(dialog, yes ? CMessageBox::IDC_YES : CMessageBox::IDC_NO);
                return;
            }
            auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog);
            seen.push_back(message != nullptr ? message->Text() : "?");
            dialog.EndDialog(IDOK);
        });
    }
    // Hands over the texts and leaves the list empty, so the next call tells only of dialogs
    // opened since. Some tests call it and drop the result just to forget earlier dialogs.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
};

// The tab's part shared by the offline and live fixtures.
struct SettingsDriver {
    U* tab = nullptr;
    Dialogs dialogs;
    std::vector<ui::ControlNotice> notices; // of the load and save labels

    // The tab's class, and the recorder's notices of the labels.
    void Install() {
        RegisterSettingsTab();
        // The observer is told of controls in general, so it filters by dialog and control id and
        // keeps just the two labels. It captures this object and therefore has to be taken away
        // again in Uninstall before the fixture is destroyed.
        ui::SetControlObserver([this](const ui::ControlNotice& n) {
            if (n.dialogId == U::IDD &&
                (n.controlId == U::IDC_LOAD_LABEL || n.controlId == U::IDC_SAVE_LABEL)) {
                notices.push_back(n);
            }
        });
    }
    // Puts back what is global to the process: the observer, the tab's factory and the language.
    // Tests set g_nLanguage directly, and a value left at 1 would change what the next test starts
    // with.
    void Uninstall() {
        ui::SetControlObserver(nullptr);
        system_pages::RegisterToolsTab(U::IDD, nullptr);
        g_nLanguage = 0;
    }

    CCustomComboBox& Combo(int id) { return tab->Control<CCustomComboBox>(id); }
    int Selected(int id) { return Combo(id).GetCurSel(); }
    bool Click(int id) { return test_support::ClickOnScreen(*tab, id); }
    // A fatal failure in here ends this helper only, not the test that called it; the test is
    // marked as failed and goes on.
    void Select(int id, int index) { ASSERT_TRUE(ui::test::SelectByUser(*tab, id, index)); }
    // Load or save, answering the question with Yes and every message with OK.
    void LoadOrSave(int button, int messages = 0) {
        dialogs.Answer(true);
        for (int i = 0; i < messages; ++i) {
            dialogs.Answer(true);
        }
        ASSERT_TRUE(Click(button));
        // Nothing pending means that all expected dialogs really opened. With messages = 1 two
        // answers are prepared, one for the question and one for the message; if the message does
        // not come, one is left over and this check fails. The rest is then cleared so that it
        // cannot answer a dialog of a later step.
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        ui::test::ClearModalAnswers();
    }
    std::vector<std::string> ComboTexts(int id) {
        std::vector<std::string> texts;
        for (int i = 0; i < Combo(id).GetCount(); ++i) {
            texts.push_back(Combo(id).GetLBText(i));
        }
        return texts;
    }
};

// The offline fixture: the page runs on the fake window and the cached records, without a target,
// and what would be sent is judged from the cached profile record and the item notices.
class SettingsTest : public tools_test_support::ToolsPageTest, public SettingsDriver {
protected:
    void SetUp() override {
        // The factory has to be in place while the base class sets up, since that is when uds gets
        // its report writer; the assertion below confirms it did. It is taken away directly
        // afterwards because it is a process-wide setting.
        SetReportWriterFactory(&MakeSaveReportToFile);
        ToolsPageTest::SetUp();
        SetReportWriterFactory(nullptr);
        ASSERT_NE(uds.GetReportWriter(), nullptr);
        // Everything the tab writes goes below the window's data folder, so pointing it at the
        // temporary folder keeps the tests away from the real user file.
        window.dataFolder = folder.path;
        Install();
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        Uninstall();
    }
    // Makes a page and reaches the tab as an operator does, by a click on its area. The tab
    // belongs to the page and only a raw pointer is kept here, so after page.reset() it must not
    // be used until the next Open has set it again.
    void Open() {
        MakePage();
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kSettingsTab]));
        tab = dynamic_cast<U*>(page->TabById(U::IDD));
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->IsWindowVisible());
    }
    USER_PROFILE_INFO Profile() {
        USER_PROFILE_INFO profile{};
        uds.GetUserProfileInfo(profile, 0);
        return profile;
    }
    // Reads the current record first so that only the two test types change and the other fields
    // go back as they were.
    void SetTestCase(DWORD test1, DWORD test2 = 0) {
        TEST_CASE_CONFIG record{};
        uds.GetTestCaseConfig(record, 0);
        record.test1Type = test1;
        record.test2Type = test2;
        ASSERT_EQ(uds.SetTestCaseConfig(record), 1);
    }

    TempFolder folder;
};

TEST_F(SettingsTest, StartsWithTheTablesChoicesAndCaptions) {
    Open();
    // One row for each combo box: its full list in order and the item chosen at the start. With
    // configuration number 0 in the cached profile, the default and power-up boxes show item 1,
    // "User Config.", and not item 0.
    struct Row {
        int id;
        std::vector<std::string> items;
        int selected;
    };
    const Row rows[] = {
        // Shown: the cached profile's configuration numbers (0 offline).
        {U::IDC_DEFAULT, {"Factory", "User Config."}, 1},
        {U::IDC_POWER_UP, {"Factory", "User Config."}, 1},
        {U::IDC_LOAD_CONFIG, {"Factory", "User Config."}, 0},
        {U::IDC_SAVE_CONFIG, {"User Config."}, 0},
        {U::IDC_LOGGER_MODE, {"Relative", "Absolute"}, 0},
        {U::IDC_TIME_FORMAT, {"ISO", "USA"}, 0},
        {U::IDC_TIME_ZONE, {"UTC (GMT)", "Test-Gear"}, 1},
        {U::IDC_TIMESLOT, {"Sequential", "Group"}, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ComboTexts(row.id), row.items) << row.id;
        EXPECT_EQ(Selected(row.id), row.selected) << row.id;
    }
    // "Factory" carries the configuration number -2 as its item data. The cast widens it to
    // pointer size, so on a 64-bit build this is not the same value as the DWORD form, 4294967294,
    // used in the records.
    EXPECT_EQ(Combo(U::IDC_DEFAULT).GetItemData(0), static_cast<std::uintptr_t>(-2));
    EXPECT_EQ(tab->Control<CTvkStatic>(U::IDC_TIME_TITLE).GetCaption(), "Time Display Options");
    EXPECT_EQ(tab->Control<CTvkStatic>(U::IDC_PRBS_TITLE).GetCaption(),
              "SONET STS-1 PRBS Compatibility Mode");
    EXPECT_EQ(tab->Control<CTvkBttn>(U::IDC_PRBS).GetCaption(),
              "Fill Fixed Stuff Columns 30 and 59");
    EXPECT_EQ(uds.GetLoggerTimeStampMode(), 1) << "the data layer starts with relative times";
    test_support::ExpectTidyLayout(*tab, "settings tab");
    ui::test::SaveShot(window.Widget(), "tools-settings-sonet");
}

TEST_F(SettingsTest, RemoteSuiIsOfferedOnlyOnARemoteConnectionToAnotherModuleType) {
    // The third time zone item needs both a remote connection and a platform kind other than 1 and
    // 2. The last row differs from the first only in the remote flag, which shows that the kind
    // alone is not enough.
    struct Case {
        bool remote;
        int platformKind;
        bool offered;
    };
    const Case cases[] = {
        {true, 0, true}, {true, 3, true}, {true, 1, false}, {true, 2, false}, {false, 0, false}};
    for (const Case& c : cases) {
        // The kinds are set before Open and the page is dropped after each case, so every round
        // looks at a list filled by a new tab for its own kinds.
        window.kinds.remote = c.remote;
        window.kinds.platformKind = c.platformKind;
        Open();
        EXPECT_EQ(Combo(U::IDC_TIME_ZONE).GetCount(), c.offered ? 3 : 2)
            << c.remote << " " << c.platformKind;
        page.reset();
    }
}

TEST_F(SettingsTest, UpdateSendsTheOptionsAndTheNextProfileItemIsSkippedOnce) {
    Open();
    Select(U::IDC_DEFAULT, 1);
    Select(U::IDC_POWER_UP, 1);
    ASSERT_TRUE(Click(U::IDC_PRBS));
    EXPECT_EQ(Profile().requestCode, 0u) << "a choice alone sends nothing";
    ASSERT_TRUE(Click(U::IDC_UPDATE));
    // The request code 37 marks this as an Update; Save uses 16 in the same record. Item 1 of both
    // boxes turns into configuration number 0, and the pressed PRBS button into byte31 = 1,
    // whereas a button that is up is sent as 2.
    const USER_PROFILE_INFO sent = Profile();
    EXPECT_EQ(sent.requestCode, 37u);
    EXPECT_EQ(sent.profileSelection1, 0u);
    EXPECT_EQ(sent.profileSelection2, 0u);
    EXPECT_EQ(sent.byte31, 1);
    EXPECT_FALSE(tab->RefreshArmed());
    // The target's item 177 right after: skipped; the next refreshes from the cache.
    USER_PROFILE_INFO other = sent;
    // The cache now says the opposite of the screen: -2 stands for "Factory", item 0, and byte31 =
    // 2 for a button that is up. If the first event refreshed the tab, the default box would
    // already move from 1 to 0; it may do so only at the second event.
    other.profileSelection1 = static_cast<DWORD>(-2);
    other.byte31 = 2;
    uds.SetUserProfileInfo(other);
    page->OnTargetEvent(177, nullptr);
    EXPECT_EQ(Selected(U::IDC_DEFAULT), 1);
    // Skipping the one item arms the refresh again; without that the tab would also pass over
    // later changes that come from the target.
    EXPECT_TRUE(tab->RefreshArmed());
    page->OnTargetEvent(177, nullptr);
    EXPECT_EQ(Selected(U::IDC_DEFAULT), 0);
    EXPECT_EQ(tab->Control<CTvkBttn>(U::IDC_PRBS).GetValue(), 0);
}

TEST_F(SettingsTest, SdhNamingHidesThePrbsGroupAndUpdateStillSendsItsByte) {
    // The naming mode is chosen before the page exists, so the tab is made with the PRBS group
    // hidden.
    uds.SetNamingMode(1);
    Open();
    for (int id : {U::IDC_PRBS_FRAME, U::IDC_PRBS_TITLE, U::IDC_PRBS}) {
        EXPECT_FALSE(tab->GetDlgItem(id)->IsWindowVisible()) << id;
    }
    ASSERT_TRUE(Click(U::IDC_UPDATE));
    EXPECT_EQ(Profile().byte31, 2) << "the hidden button is up: off";
    test_support::ExpectTidyLayout(*tab, "settings tab, SDH");
    ui::test::SaveShot(window.Widget(), "tools-settings-sdh");
}

TEST_F(SettingsTest, ASetUpTestStopsLoadSaveAndThePrbsChange) {
    Open();
    // The test is set up after the tab was opened, so the refusals depend on the test record as it
    // stands at the click and not on what it was when the tab was made.
    SetTestCase(1);
    struct Case {
        int button;
        const char* message;
    };
    const Case cases[] = {
        {U::IDC_LOAD, "\n\n Please clear all tests before loading. \n"},
        {U::IDC_SAVE, "\n\n Please stop all tests before saving. \n"},
        {U::IDC_PRBS, "\n\n To change this setting, all tests must be cleared.  \n"},
    };
    for (const Case& c : cases) {
        // The counts start from zero for each button. The list of dialogs must hold exactly the
        // refusal, which also shows that the "Load configuration?" or "Save configuration?"
        // question is not asked first.
        items.ids.clear();
        dialogs.Answer(true);
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(dialogs.Take(), std::vector<std::string>{c.message});
        EXPECT_EQ(items.CountOf(177), 0u) << "nothing sent";
    }
    // The click itself presses the button, so a refused change has to put it up again; otherwise
    // the screen would show a setting that was not sent.
    EXPECT_EQ(tab->Control<CTvkBttn>(U::IDC_PRBS).GetValue(), 0) << "back to the stored state";
    EXPECT_FALSE(std::filesystem::exists(tab->UserFilePath()));
    EXPECT_TRUE(notices.empty());
}

TEST_F(SettingsTest, NoToTheQuestionSendsNothing) {
    Open();
    for (int button : {U::IDC_LOAD, U::IDC_SAVE}) {
        // Both answers are No, and the dialogs are collected over the whole loop, so the
        // comparison after it also checks that each button asks its own question and nothing more.
        items.ids.clear();
        dialogs.Answer(false);
        ASSERT_TRUE(Click(button));
        EXPECT_EQ(items.CountOf(177), 0u);
    }
    EXPECT_EQ(dialogs.Take(),
              (std::vector<std::string>{"Load configuration?", "Save configuration?"}));
    EXPECT_FALSE(std::filesystem::exists(tab->UserFilePath()));
}

TEST_F(SettingsTest, SaveWritesTheUserFileAndTellsTheRecorder) {
    // The panels cover the special cases of the layout section: empty titles with and without a
    // pair, a title with a doubled ampersand, and a pair whose second number is the smaller one.
    window.titles = {"DS1 TX/RX", "", "A&&B", "Page 4", "", "Last"};
    window.pairs = {{{15, 16}, {0, 0}, {1, 2}, {56, 64}, {7, 8}, {70, 69}}};
    Open();
    // A fixed clock makes the stamp known, so the whole file can be compared byte by byte and the
    // same number can be looked for in the record sent to the target.
    tab->SetClock([] { return static_cast<std::time_t>(1700000000); });
    Select(U::IDC_LOGGER_MODE, 1);
    Select(U::IDC_TIME_ZONE, 0);
    Select(U::IDC_TIMESLOT, 1);
    g_nLanguage = 1;
    LoadOrSave(U::IDC_SAVE);
    // An empty title is written as "0": the second panel becomes 0, 0, 0 and the fifth, which has
    // the pair 7 and 8, becomes 0, 7, 8. The "&&" is kept as it is. The timer section holds the
    // chosen items of logger mode, time format and time zone in that order, here 1, 0, 0. A line
    // with a single space closes the language, layout and timer sections.
    const std::string expected = "[TIME_STAMP]\r\n1700000000\r\n"
                                 "[LANGUAGE]\r\n1\r\n \r\n"
                                 "[TELECOM_PAGE_DISPLAY]\r\n"
                                 "DS1 TX/RX\r\n15\r\n16\r\n"
                                 "0\r\n0\r\n0\r\n"
                                 "A&&B\r\n1\r\n2\r\n"
                                 "Page 4\r\n56\r\n64\r\n"
                                 "0\r\n7\r\n8\r\n"
                                 "Last\r\n70\r\n69\r\n \r\n"
                                 "[TEST_TIMER_OPTION]\r\n1\r\n0\r\n0\r\n \r\n"
                                 "[TIMESLOT_DISPLAY_OPTION]\r\n1\r\n";
    EXPECT_EQ(ReadFile(folder.path + "/Configuration/User_0.set"), expected);
    EXPECT_FALSE(std::filesystem::exists(tab->UserFilePath() + ".new"));
    const USER_PROFILE_INFO sent = Profile();
    // Code 16 asks the target to save into slot 0. The time sent with it must equal the stamp in
    // the file, since a later load compares the two to decide whether the file belongs to the
    // configuration.
    EXPECT_EQ(sent.requestCode, 16u);
    EXPECT_EQ(sent.configurationSlot, 0u);
    EXPECT_EQ(sent.saveTime, 1700000000u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].controlId, U::IDC_SAVE_LABEL);
    EXPECT_EQ(notices[0].action, ui::ControlAction::Click);
}

// What each folder sync found: the folder, and whether the pending and the user file were there.
struct FolderSync {
    std::string folder;
    bool pending = false;
    bool placed = false;
};
// The observer is a free function with no fixture to reach, so its results and the watched path
// live in function-local statics. They last for the whole run, and a test has to clear the list
// before it uses it.
std::vector<FolderSync>& FolderSyncs() {
    static std::vector<FolderSync> syncs;
    return syncs;
}
std::string& WatchedUserFile() {
    static std::string path;
    return path;
}
// Looks at the disk at the very moment of the sync, as only then can the order of rename and sync
// be seen; after the save both orders leave the same files.
void RecordFolderSync(const std::string& folder) {
    const std::string& path = WatchedUserFile();
    FolderSyncs().push_back(
        {folder, std::filesystem::exists(path + ".new"), std::filesystem::exists(path)});
}

// The rename that puts the new user file in place is followed by a sync of its folder: a power
// cut then cannot bring back the old file while the unit keeps the new stamp.
TEST_F(SettingsTest, SaveSyncsTheFolderAfterTheUserFileIsInPlace) {
    Open();
    tab->SetClock([] { return static_cast<std::time_t>(1700000000); });
    // The watched path and the empty list have to be ready before the observer is installed,
    // because the observer reads both at the first sync.
    WatchedUserFile() = tab->UserFilePath();
    FolderSyncs().clear();
    platform::SetFolderSyncObserver(&RecordFolderSync);
    LoadOrSave(U::IDC_SAVE);
    platform::SetFolderSyncObserver(nullptr);
    ASSERT_TRUE(std::filesystem::exists(tab->UserFilePath()));
    // Guards back(), which must not be called on an empty list. Only the last sync is judged, so
    // syncs before the rename are allowed. As no user file existed here, a last sync ahead of the
    // rename would find placed false.
    ASSERT_FALSE(FolderSyncs().empty());
    const FolderSync& last = FolderSyncs().back();
    EXPECT_EQ(last.folder, folder.path + "/Configuration");
    EXPECT_FALSE(last.pending);
    EXPECT_TRUE(last.placed);
}

// A data folder that cannot be used: Yes to "Save configuration?" says that the settings cannot
// be saved, naming the folder and the cause; nothing is written and the target is not asked.
TEST_F(SettingsTest, SaveWithAnUnusableDataFolderSaysWhy) {
    const std::string plain = folder.path + "/plain";
    std::ofstream(plain) << "a file";
    struct Case {
        std::string dataFolder;
        std::string message;
    };
    // In the first case the folder would lie below a regular file, so it cannot be created, and
    // the message names that file as the cause. In the second there is no folder name at all,
    // which has its own text.
    const Case cases[] = {
        {plain + "/data", "The settings cannot be saved: the data folder " + plain +
                              "/data cannot be used: " + plain + " is a file, not a folder."},
        {"", "The settings cannot be saved: the data folder of the program cannot be used: no "
             "home folder could be found."},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataFolder);
        // The folder changes while the tab is already open, so the save has to look at the
        // window's present data folder and not at one remembered from Open.
        window.dataFolder = c.dataFolder;
        items.ids.clear();
        LoadOrSave(U::IDC_SAVE, 1);
        EXPECT_EQ(dialogs.Take(), (std::vector<std::string>{"Save configuration?", c.message}));
        EXPECT_EQ(items.CountOf(177), 0u) << "nothing sent";
        EXPECT_NE(Profile().requestCode, 16u);
        EXPECT_TRUE(std::filesystem::is_regular_file(plain));
        EXPECT_EQ(ReadFile(plain), "a file");
    }
    EXPECT_TRUE(notices.empty());
}

// Writing stops part-way (a full disk or a quota): the user file keeps its old bytes, no
// temporary file stays, the operator is told why, and the target is not asked to save.
TEST_F(SettingsTest, AFailedWriteKeepsTheOldUserFileAndSaysWhy) {
    Open();
    const std::string path = tab->UserFilePath();
    // These 17 bytes fit under the limit of 40 used below, while a new file passes it within its
    // language section. The write therefore starts and then breaks off, rather than failing at
    // once.
    const std::string old = "[TIME_STAMP]\r\n5\r\n";
    std::ofstream(path, std::ios::binary) << old;
    items.ids.clear();
    {
        // The inner block lifts the limit before the results are checked, so that it affects the
        // save and nothing else. "File too large" is the system's text for a write beyond such a
        // limit.
        const sui::test::ScopedFileSizeLimit limit(40);
        LoadOrSave(U::IDC_SAVE, 1);
    }
    EXPECT_EQ(dialogs.Take(),
              (std::vector<std::string>{"Save configuration?",
                                        "\n\n The user settings file could not be saved: "
                                        "File too large \n The unit was not asked to save. \n"}));
    EXPECT_EQ(ReadFile(path), old);
    // Counting the entries finds a leftover temporary file whatever its name; looking for one
    // particular name would miss others.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path + "/Configuration"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(items.CountOf(177), 0u) << "nothing sent";
    EXPECT_TRUE(notices.empty());
}

TEST_F(SettingsTest, TheUserFileReadsBackAndOutOfRangeItemsAreIgnoredAlone) {
    telecom::UserFileContent content;
    // The stamp is signed, and a negative one has to survive the round trip.
    content.timeStamp = -5;
    content.language = 1;
    content.titles = {"One", "", "Three", "", "", "Six"};
    content.pairs = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}};
    content.timeOptions = {1, 1, 2};
    content.timeslotOption = 1;
    const std::string path = folder.path + "/User_9.set";
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    // Returning the path lets the call stand directly as the argument of ReadUserFile.
    auto write = [&](const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    };
    const telecom::UserFile read =
        telecom::ReadUserFile(write(telecom::UserFileText(content))).value();
    ASSERT_TRUE(read.timeStamp && read.language && read.layout && read.timeslotOption);
    EXPECT_EQ(*read.timeStamp, -5);
    EXPECT_EQ(*read.language, 1);
    // The empty title went into the file as "0" and has to come back as empty, not as the text
    // "0".
    EXPECT_EQ((*read.layout)[1].title, "");
    EXPECT_EQ((*read.layout)[5].pair, (telecom::PanelPair{11, 12}));
    EXPECT_EQ(read.timeOptions[2], 2);
    // Says which items must be taken from the text; the options are logger mode, time format and
    // time zone in that order. An item that is refused stays without a value and does not harm its
    // neighbours.
    struct Case {
        const char* text;
        bool language;
        std::array<bool, 3> options;
        bool timeslot;
    };
    // The first text has a language of 2, a logger mode of 2, a zone of 3 and a timeslot option of
    // -1, all out of range, and only the time format 1 is taken. The second shows that "0x1" and "
    // 1" are not accepted as numbers, while zone 2 is within range. The third has a number too
    // large for 64 bits and then ends. In the last the stamp's heading is misspelt, and nothing
    // after it is taken. Plain "\n" line ends are accepted as well as "\r\n".
    const Case cases[] = {
        {"[TIME_STAMP]\n1\n[LANGUAGE]\n2\n[TEST_TIMER_OPTION]\n2\n1\n3\n"
         "[TIMESLOT_DISPLAY_OPTION]\n-1\n",
         false,
         {false, true, false},
         false},
        {"[TIME_STAMP]\n1\n[LANGUAGE]\n0x1\n[TEST_TIMER_OPTION]\n0\n 1\n2\n"
         "[TIMESLOT_DISPLAY_OPTION]\n1\n",
         false,
         {true, false, true},
         true},
        // The empty line is skipped: "[LANGUAGE]" still follows the stamp.
        {"[TIME_STAMP]\n1\n\n[LANGUAGE]\n1\n[TEST_TIMER_OPTION]\n99999999999999999999\n",
         true,
         {false, false, false},
         false},
        {"[TIMESTAMP]\n1\n[LANGUAGE]\n1\n[TEST_TIMER_OPTION]\n0\n0\n0\n", false, {}, false},
    };
    for (const Case& c : cases) {
        const telecom::UserFile r = telecom::ReadUserFile(write(c.text)).value();
        EXPECT_EQ(r.language.has_value(), c.language) << c.text;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(r.timeOptions[i].has_value(), c.options[i]) << c.text << " " << i;
        }
        EXPECT_EQ(r.timeslotOption.has_value(), c.timeslot) << c.text;
    }
}

TEST_F(SettingsTest, TheTimeOptionsSetTheLoggerModeAndTheTargetClock) {
    Open();
    TimeStampValue& clock = *uds.GetTargetClock();
    // The stored mode runs opposite to the item: "Absolute" is item 1 but mode 0, and "Relative"
    // is item 0 but mode 1. The time format is simply shifted by one, so "ISO", item 0, gives form
    // 1 and "USA", item 1, gives form 2.
    Select(U::IDC_LOGGER_MODE, 1);
    EXPECT_EQ(uds.GetLoggerTimeStampMode(), 0);
    Select(U::IDC_LOGGER_MODE, 0);
    EXPECT_EQ(uds.GetLoggerTimeStampMode(), 1);
    Select(U::IDC_TIME_FORMAT, 1);
    EXPECT_EQ(clock.GetDefaultForm(), 2);
    Select(U::IDC_TIME_FORMAT, 0);
    EXPECT_EQ(clock.GetDefaultForm(), 1);
    EXPECT_TRUE(clock.FollowsUnit()) << "Test-Gear first";
    // Choosing UTC must do two things: set both offsets to zero and stop the clock from following
    // the unit. With the zero offsets alone, the next zone read from the unit would replace them.
    Select(U::IDC_TIME_ZONE, 0);
    EXPECT_EQ(clock.GetZoneOffset(), 0);
    EXPECT_EQ(clock.GetDstOffset(), 0);
    EXPECT_FALSE(clock.FollowsUnit());
    Select(U::IDC_TIME_ZONE, U::kZoneTestGear);
    EXPECT_TRUE(clock.FollowsUnit());
}

TEST_F(SettingsTest, RemoteSuiTakesTheHostZone) {
    const char* saved = std::getenv("TZ");
    // The value is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string before = saved != nullptr ? saved : "";
    // Five hours west all year, then a zone whose daylight time is always on.
    setenv("TZ", "EST5", 1);
    // In a TZ string hours west of Greenwich are positive, while the result is in minutes with
    // west negative: "EST5" gives 5 x 60 = 300, so -300, and no daylight part.
    auto zone = system_pages::HostTimeZone();
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(*zone, std::make_pair(-300, 0));
    // Daylight time runs from day 0 at 00:00 to day 365 at 25:00, the whole year, so the result
    // does not depend on the date of the run. The standard offset of -180 and the 60 extra minutes
    // are kept apart and not added up to -120.
    setenv("TZ", "XST3XDT,0/0,J365/25", 1);
    zone = system_pages::HostTimeZone();
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(*zone, std::make_pair(-180, 60));
    window.kinds.remote = true;
    Open();
    Select(U::IDC_TIME_ZONE, U::kZoneRemote);
    EXPECT_EQ(uds.GetTargetClock()->GetZoneOffset(), -180);
    EXPECT_EQ(uds.GetTargetClock()->GetDstOffset(), 60);
    EXPECT_FALSE(uds.GetTargetClock()->FollowsUnit());
    // A TZ that was not set is removed again, because an empty TZ is not the same as none. The
    // tzset after it makes the C library take up the restored zone for the tests that follow.
    if (saved != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(SettingsTest, TheTimeslotOptionIsTheReportWritersAndRebuildsTheStatusLine) {
    Open();
    struct Case {
        int item;
        BYTE numbering;
    };
    // The box starts at item 0, so choosing 1 first and then 0 makes both steps real changes, and
    // each must rebuild the status line exactly once.
    const Case cases[] = {{1, 1}, {0, 0}};
    for (const Case& c : cases) {
        const int before = window.statusRebuilds;
        Select(U::IDC_TIMESLOT, c.item);
        EXPECT_EQ(ChannelNumberingOf(&uds), c.numbering);
        EXPECT_EQ(window.statusRebuilds, before + 1);
    }
}

TEST_F(SettingsTest, AClosedPageEndsTheOpenQuestion) {
    Open();
    // This runs while the question is open, inside the click on Load further down. Closing the
    // page's child dialogs has to end the question, so that the click returns, and has to clear
    // the tab's pointer to it.
    ui::test::OnNextModal([this](CDialog&) {
        ASSERT_NE(tab->QuestionDialog(), nullptr);
        page->CloseChildDialogs();
        EXPECT_EQ(tab->QuestionDialog(), nullptr);
    });
    items.ids.clear();
    ASSERT_TRUE(Click(U::IDC_LOAD));
    EXPECT_EQ(items.CountOf(177), 0u) << "an ended question is no Yes";
}

// Against the simulator over UDP: the target keeps the configurations and their stamps.
class SettingsLiveTest : public test_support::SimulatorLinkTest, public SettingsDriver {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        // Here the report writer is made by InitRecordDefaults, so the factory is set just around
        // that call.
        uds.InitRecordDefaults();
        SetReportWriterFactory(nullptr);
        ASSERT_NE(uds.GetReportWriter(), nullptr);
        // OpenLink can fail fatally inside itself, which would end only OpenLink; the macro makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        uds.SetUpdateCallback(&tools_test_support::Items::Callback, &items);
        window.dataFolder = folder.path;
        Install();
    }
    void TearDown() override {
        // The page goes first because it works with the window, the records and the link. The
        // update callback is removed before polling stops and the link closes, as it was given the
        // address of a member of this fixture.
        page.reset();
        Uninstall();
        ui::test::ClearModalAnswers();
        uds.SetUpdateCallback(nullptr, nullptr);
        uds.StopPolling();
        CloseLink();
    }
    // Builds the page on the live records. Both windows are shown before the click because the
    // click is made on the screen. The tab reads the power-up settings when it is made, so
    // anything the target or the disk should offer it then has to be prepared before this call.
    void Open() {
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kSettingsTab]));
        tab = dynamic_cast<U*>(page->TabById(U::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void Model(const std::function<void(sim::TargetSettingsModel&)>& use) {
        target.WithModel<sim::TargetSettingsModel>(CTargetSettingsOpcode::kOpcode, use);
    }
    // Copies the model inside the callback and returns the copy, so that a test compares a
    // snapshot that later requests do not change.
    sim::TargetSettingsModel Copy() {
        sim::TargetSettingsModel copy;
        Model([&](sim::TargetSettingsModel& m) { copy = m; });
        return copy;
    }
    // Needs an open tab, since the path comes from it. The default time options 1, 1, 0 differ in
    // every place from the tab's starting choice of 0, 0, 1, so an option taken from the file
    // shows at once.
    void WriteFile(std::int64_t stamp, int language, int timeslot,
                   std::array<int, 3> timeOptions = {1, 1, 0}) {
        telecom::UserFileContent content;
        content.timeStamp = stamp;
        content.language = language;
        content.titles = {"Saved", "", "", "", "", ""};
        content.pairs = {{{15, 16}, {19, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
        content.timeOptions = timeOptions;
        content.timeslotOption = timeslot;
        ASSERT_TRUE(telecom::WriteUserFile(tab->UserFilePath(), content));
    }

    TempFolder folder;
    tools_test_support::FakeMainWindow window;
    tools_test_support::Items items;
    // Declared after the window and the items, so it is destroyed before them.
    std::unique_ptr<CTabTools> page;
};

TEST_F(SettingsLiveTest, LoadRestoresWhatTheStampsTie) {
    Open();
    struct Case {
        const char* what;
        int loadItem;             // 0 Factory, 1 User Config.
        std::int64_t targetStamp; // kept by the target for the loaded configuration
        std::int64_t fileStamp;
        bool languageAndLayout;   // restored
        std::array<int, 3> times; // combos after the load
    };
    // Two rules meet here. The time options follow the kind of load: a user load takes them from
    // the file even with stamps 1000 and 999, and a factory load sets 0, 0, 1. Language and layout
    // follow the stamps alone, so a factory load also restores them when the stamp kept under -2
    // equals the file's.
    const Case cases[] = {
        {"user, matching", 1, 1000, 1000, true, {1, 1, 0}},
        {"user, mismatched", 1, 1000, 999, false, {1, 1, 0}},
        {"factory, -2's stamp matches", 0, 1000, 1000, true, {0, 0, 1}},
        {"factory, -2's stamp differs", 0, 7, 1000, false, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host starts with language 0 and the file says 1, so the value after the load tells
        // whether the file's language was taken.
        g_nLanguage = 0;
        window.layoutsApplied = 0;
        // Item 0 loads configuration -2, which is 4294967294 as a DWORD, and item 1 loads slot 0.
        // The target keeps one stamp for each of these numbers, and the stamp has to be put under
        // the one being loaded.
        const DWORD loaded = c.loadItem == 0 ? static_cast<DWORD>(-2) : 0u;
        Model([&](sim::TargetSettingsModel& m) {
            m.timeStamps[loaded] = static_cast<ULONGLONG>(c.targetStamp);
            m.loads.clear();
        });
        WriteFile(c.fileStamp, 1, 1);
        Select(U::IDC_LOAD_CONFIG, c.loadItem);
        notices.clear();
        LoadOrSave(U::IDC_LOAD);
        EXPECT_EQ(Copy().loads, std::vector<DWORD>{loaded});
        EXPECT_EQ(g_nLanguage, c.languageAndLayout ? 1 : 0);
        EXPECT_EQ(window.layoutsApplied, c.languageAndLayout ? 1 : 0);
        if (c.languageAndLayout) {
            EXPECT_EQ(window.appliedTitles[0], "Saved");
            EXPECT_EQ(window.appliedPairs[1], (telecom::PanelPair{19, 20}));
        }
        EXPECT_EQ(Selected(U::IDC_LOGGER_MODE), c.times[0]);
        EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), c.times[1]);
        EXPECT_EQ(Selected(U::IDC_TIME_ZONE), c.times[2]);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].controlId, U::IDC_LOAD_LABEL);
    }
}

// A load the unit refused leaves the host as it was: its language, layout and options do not
// switch to the file's, which belongs to a configuration the unit did not load.
TEST_F(SettingsLiveTest, ARefusedLoadKeepsTheHostsLanguageAndLayout) {
    Open();
    // The stamps agree at 500, so a load that succeeded would restore the file's language and
    // layout; only the refusal can hold them back here.
    Model([](sim::TargetSettingsModel& m) { m.timeStamps[0] = 500; });
    WriteFile(500, 1, 1);
    Select(U::IDC_LOAD_CONFIG, 1);
    // Status 15 has its own text about power, while 3 gives the general failure message.
    const struct {
        BYTE status;
        const char* message;
    } cases[] = {{15, "\n\n Not enough power to perform load operation. \n"},
                 {3, "\n\n Load operation has failed. \n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        Model([&](sim::TargetSettingsModel& m) { m.loadStatus = c.status; });
        g_nLanguage = 0;
        window.layoutsApplied = 0;
        LoadOrSave(U::IDC_LOAD, 1);
        EXPECT_EQ(dialogs.Take(), (std::vector<std::string>{"Load configuration?", c.message}));
        EXPECT_EQ(g_nLanguage, 0);
        EXPECT_EQ(window.layoutsApplied, 0);
        // The file holds 1 for both the logger mode and the timeslot option, so 0 shows that
        // neither was taken.
        EXPECT_EQ(Selected(U::IDC_LOGGER_MODE), 0);
        EXPECT_EQ(Selected(U::IDC_TIMESLOT), 0);
    }
}

// A user file that cannot be written: the unit is not asked to store a stamp no file carries.
TEST_F(SettingsLiveTest, AUserFileThatCannotBeWrittenLeavesTheUnitsSaveAsItWas) {
    Open();
    tab->SetClock([] { return static_cast<std::time_t>(2000); });
    LoadOrSave(U::IDC_SAVE);
    const std::string saved = ReadFile(tab->UserFilePath());
    ASSERT_NE(saved.find("[TIME_STAMP]\r\n2000\r\n"), std::string::npos);
    tab->SetClock([] { return static_cast<std::time_t>(3000); });
    {
        // The heading line "[TIME_STAMP]" with its line end is 14 bytes long, so a limit of 16
        // stops the write in the middle of the stamp.
        const sui::test::ScopedFileSizeLimit limit(16);
        LoadOrSave(U::IDC_SAVE, 1);
    }
    // The list also holds the question of the first save, so just the last text is looked at.
    EXPECT_EQ(dialogs.Take().back(), "\n\n The user settings file could not be saved: File too "
                                     "large \n The unit was not asked to save. \n");
    EXPECT_EQ(Copy().timeStamps[0], 2000u) << "the unit keeps the stamp of the host's file";
    EXPECT_EQ(Copy().saves, std::vector<DWORD>{0}) << "only the first save reached the unit";
    EXPECT_EQ(ReadFile(tab->UserFilePath()), saved);
    EXPECT_FALSE(std::filesystem::exists(tab->UserFilePath() + ".new"));
}

// A folder in the user file's place cannot be replaced by a file: the careful writer refuses it
// before anything is written, so the unit is not asked to store a stamp no host file carries.
TEST_F(SettingsLiveTest, AUserFileThatCannotTakeItsPlaceIsToldAndTheUnitIsNotAsked) {
    Open();
    // The inner folder makes the obstacle non-empty; finding it again after the save shows that
    // nothing was cleared away to make room.
    std::filesystem::create_directories(tab->UserFilePath() + "/keep");
    tab->SetClock([] { return static_cast<std::time_t>(4000); });
    LoadOrSave(U::IDC_SAVE, 1);
    const std::vector<std::string> seen = dialogs.Take();
    // The size has to be right before seen[1] may be read.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "\n\n The user settings file could not be saved: Is a directory \n The "
                       "unit was not asked to save. \n");
    EXPECT_EQ(Copy().saves, std::vector<DWORD>{}) << "the unit was not asked";
    EXPECT_TRUE(std::filesystem::is_directory(tab->UserFilePath() + "/keep"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path + "/Configuration"),
                            std::filesystem::directory_iterator()),
              1);
}

// A user file the operator may not write is refused as a read-only script or report is, and the
// unit is not asked; a file he may write is replaced keeping its mode, and a new one is his
// alone whatever the umask.
TEST_F(SettingsLiveTest, SaveRefusesAReadOnlyUserFileAndKeepsTheModeOfAReplacedOne) {
    Open();
    const std::string path = tab->UserFilePath();
    const std::string old = "[TIME_STAMP]\r\n5\r\n";
    std::ofstream(path, std::ios::binary) << old;
    // Read permission for the owner only. The save has to go by the mode of the file itself:
    // replacing a file by a rename needs write permission on the folder alone, so the rename would
    // not be stopped by 0400.
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    tab->SetClock([] { return static_cast<std::time_t>(6000); });
    LoadOrSave(U::IDC_SAVE, 1);
    EXPECT_EQ(dialogs.Take(),
              (std::vector<std::string>{"Save configuration?",
                                        "\n\n " + path +
                                            "\n This file is read-only, you must save to a "
                                            "different file name. \n The unit was not asked to "
                                            "save. \n"}));
    EXPECT_EQ(ReadFile(path), old);
    // The word struct is needed because stat is also the name of the function called next. The
    // mask 07777 used below cuts off the file type bits, leaving just the permissions.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0400u);
    EXPECT_EQ(Copy().saves, std::vector<DWORD>{});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path + "/Configuration"),
                            std::filesystem::directory_iterator()),
              1);
    // Writable to its owner and his group: replaced, the mode kept.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    LoadOrSave(U::IDC_SAVE);
    EXPECT_NE(ReadFile(path).find("[TIME_STAMP]\r\n6000\r\n"), std::string::npos);
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // None there: made for the owner alone, even under umask 000.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    // With umask 0 nothing is filtered from the mode asked for, so 0600 can come only from the
    // program's own request. The umask belongs to the whole process and is put back right after
    // the save.
    const mode_t previous = ::umask(0);
    LoadOrSave(U::IDC_SAVE);
    ::umask(previous);
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A user file that cannot be read (a pipe or a folder in its place), is cut short or is followed
// by a mass of junk: the load says the file cannot be read, takes nothing of it, and never waits
// on a pipe.
TEST_F(SettingsLiveTest, AnUnreadableCutOrSwollenUserFileIsToldAndTheSettingsAreKept) {
    Open();
    // This save gives the unit and the file the same stamp, 1000, so in the rounds below a
    // differing stamp is not the reason why the file is left alone.
    tab->SetClock([] { return static_cast<std::time_t>(1000); });
    g_nLanguage = 1;
    Select(U::IDC_TIME_FORMAT, 1);
    LoadOrSave(U::IDC_SAVE);
    const std::string path = tab->UserFilePath();
    const std::string whole = ReadFile(path);
    // Makes sure that the first 100 bytes are really a part of the file and not nearly all of it.
    ASSERT_GT(whole.size(), 150u);
    enum class Kind { Cut, Swollen, Pipe, Folder };
    for (const Kind kind : {Kind::Cut, Kind::Swollen, Kind::Pipe, Kind::Folder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The name may hold a file, a pipe or a folder from the round before; remove_all clears
        // each of these.
        std::filesystem::remove_all(path);
        std::optional<sui::test::PipeWatch> pipe;
        switch (kind) {
        case Kind::Cut:
            std::ofstream(path, std::ios::binary) << whole.substr(0, 100);
            break;
        case Kind::Swollen:
            // The junk alone is as long as the largest file allowed, so together with the valid
            // text in front of it the file is over the limit whatever that limit is.
            std::ofstream(path, std::ios::binary)
                << whole << std::string(static_cast<std::size_t>(telecom::kMaxUserFileBytes), 'j');
            break;
        case Kind::Pipe:
            // Opening a pipe for reading normally blocks until someone opens it for writing, so
            // the load has to recognise it without opening it. The watch lives in the optional for
            // this round only and reports further down whether it was opened.
            pipe.emplace(path);
            ASSERT_TRUE(pipe->Made());
            break;
        case Kind::Folder:
            std::filesystem::create_directories(path);
            break;
        }
        // The operator has changed things since the save.
        g_nLanguage = 0;
        // The saved file says language 1 and "USA", and the host now has 0 and "ISO", so any part
        // taken from the file would show in the checks after the load.
        Select(U::IDC_TIME_FORMAT, 0);
        window.layoutsApplied = 0;
        Select(U::IDC_LOAD_CONFIG, 1);
        dialogs.Take();
        LoadOrSave(U::IDC_LOAD, 1);
        EXPECT_EQ(dialogs.Take(), (std::vector<std::string>{"Load configuration?",
                                                            "\n\n The user settings file cannot "
                                                            "be read. \n The settings are kept as "
                                                            "they were. \n"}));
        EXPECT_EQ(g_nLanguage, 0);
        EXPECT_EQ(window.layoutsApplied, 0);
        EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), 0);
        if (pipe) {
            EXPECT_FALSE(pipe->OpenedByCode());
        }
    }
    // A whole file loads as before.
    std::filesystem::remove_all(path);
    // The same bytes as before, now complete: this shows that the refusals above came from the
    // damage and not from the content.
    std::ofstream(path, std::ios::binary) << whole;
    LoadOrSave(U::IDC_LOAD);
    EXPECT_EQ(g_nLanguage, 1);
    EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), 1);
    g_nLanguage = 0;
}

// A save cut short after the unit took it (the program killed before its file was put in
// place) leaves the whole new file beside the old one: the next load finds the unit's stamp in it
// and takes it, in either place a save of this program or of an earlier one kept it; a leftover
// the unit does not hold goes without being taken.
TEST_F(SettingsLiveTest, AWholePendingFileWhoseSaveTheUnitTookIsTakenAtLoad) {
    Open();
    const std::string path = tab->UserFilePath();
    telecom::UserFileContent content;
    // The old file in its proper place carries the stamp 1000, which the unit no longer holds in
    // either round, and values that differ from those of the pending file.
    content.timeStamp = 1000;
    content.language = 0;
    content.timeOptions = {0, 0, 0};
    ASSERT_TRUE(telecom::WriteUserFile(path, content));
    int round = 0;
    for (const std::string& pending :
         {folder.path + "/Configuration/.User_0.set.tmp-Ab12Cd", path + ".new"}) {
        SCOPED_TRACE(pending);
        // The stamps are 5001 in the first round and 5002 in the second. The file put in place by
        // the first round therefore cannot satisfy the second.
        const std::int32_t stamp = 5000 + ++round;
        content.timeStamp = stamp;
        content.language = 1;
        content.timeOptions = {0, 1, 0};
        ASSERT_TRUE(telecom::WriteUserFile(pending, content));
        // A second leftover with the stamp 42, which the unit does not hold. It has to be removed
        // without being taken, even though it is as complete as the pending one.
        const std::string stale = folder.path + "/Configuration/.User_0.set.tmp-Zz99Yy";
        content.timeStamp = 42;
        ASSERT_TRUE(telecom::WriteUserFile(stale, content));
        for (const std::string& old : {pending, stale}) {
            // The access and modification times are set one minute back, so that the leftovers do
            // not look like files written just now.
            const utimbuf times{std::time(nullptr) - 60, std::time(nullptr) - 60};
            ASSERT_EQ(::utime(old.c_str(), &times), 0);
        }
        Model([stamp](sim::TargetSettingsModel& m) {
            m.timeStamps[0] = static_cast<ULONGLONG>(stamp);
        });
        g_nLanguage = 0;
        Select(U::IDC_TIME_FORMAT, 0);
        Select(U::IDC_LOAD_CONFIG, 1);
        dialogs.Take();
        LoadOrSave(U::IDC_LOAD);
        EXPECT_EQ(dialogs.Take(), std::vector<std::string>{"Load configuration?"});
        EXPECT_EQ(g_nLanguage, 1);
        EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), 1);
        // The pending file must not only be read but also become the user file, so that the next
        // load finds the stamp in the usual place.
        EXPECT_NE(ReadFile(path).find("[TIME_STAMP]\r\n" + std::to_string(stamp) + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path + "/Configuration"),
                                std::filesystem::directory_iterator()),
                  1)
            << "no leftover stays";
    }
    g_nLanguage = 0;
}

// Random bytes in User_0.set: the load says the file cannot be read and the host settings stay
// as they were (language, layout, time and timeslot options).
TEST_F(SettingsLiveTest, ADamagedUserFileIsReportedAndTheSettingsAreKept) {
    Open();
    Model([](sim::TargetSettingsModel& m) { m.timeStamps[0] = 1000; });
    // All three options are moved away from their starting choice of 0, so the check for 1 after
    // the load would notice a reset to the defaults as well as a value taken from the file.
    Select(U::IDC_LOGGER_MODE, 1);
    Select(U::IDC_TIME_FORMAT, 1);
    Select(U::IDC_TIMESLOT, 1);
    std::string noise(600, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The 32-bit
    // product wraps around by design, and the top byte is used because the low bits of such a
    // generator repeat after short periods.
    std::uint32_t seed = 0x2545F491u;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    {
        // The block closes the stream, and so writes out its buffer, before the load reads the
        // file.
        std::ofstream out(tab->UserFilePath(), std::ios::binary | std::ios::trunc);
        out << noise;
    }
    g_nLanguage = 0;
    window.layoutsApplied = 0;
    Select(U::IDC_LOAD_CONFIG, 1);
    dialogs.Take();
    LoadOrSave(U::IDC_LOAD, 1);
    EXPECT_EQ(dialogs.Take(), (std::vector<std::string>{"Load configuration?",
                                                        "\n\n The user settings file cannot be "
                                                        "read. \n The settings are kept as they "
                                                        "were. \n"}));
    EXPECT_EQ(g_nLanguage, 0);
    EXPECT_EQ(window.layoutsApplied, 0);
    EXPECT_EQ(Selected(U::IDC_LOGGER_MODE), 1);
    EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), 1);
    EXPECT_EQ(Selected(U::IDC_TIMESLOT), 1);
    EXPECT_EQ(ReadFile(tab->UserFilePath()), noise) << "the damaged file is left as it is";
}

TEST_F(SettingsLiveTest, ARefusedSaveKeepsThePreviousFile) {
    Open();
    tab->SetClock([] { return static_cast<std::time_t>(2000); });
    LoadOrSave(U::IDC_SAVE);
    EXPECT_EQ(Copy().timeStamps[0], 2000u);
    const std::string saved = ReadFile(tab->UserFilePath());
    ASSERT_NE(saved.find("[TIME_STAMP]\r\n2000\r\n"), std::string::npos);
    // Here the host can write its file and it is the unit that refuses. The old file must
    // therefore stay in place until the unit has accepted, and the new one must be dropped after
    // the refusal. Were the file with 3000 kept, it would no longer match the unit's 2000 and
    // later loads would not restore the language and layout.
    Model([](sim::TargetSettingsModel& m) { m.saveStatus = 3; });
    tab->SetClock([] { return static_cast<std::time_t>(3000); });
    g_nLanguage = 1;
    LoadOrSave(U::IDC_SAVE, 1);
    EXPECT_EQ(dialogs.Take().back(), "\n\n Save operation has failed. \n");
    EXPECT_EQ(ReadFile(tab->UserFilePath()), saved) << "still tied to the stored stamp";
    EXPECT_FALSE(std::filesystem::exists(tab->UserFilePath() + ".new"));
    EXPECT_EQ(Copy().timeStamps[0], 2000u);
}

TEST_F(SettingsLiveTest, SaveChangeAndLoadBringBackLanguageLayoutAndTimes) {
    window.titles = {"Mine", "", "", "", "", ""};
    window.pairs = {{{7, 8}, {1, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    Open();
    tab->SetClock([] { return static_cast<std::time_t>(1800000000); });
    Select(U::IDC_TIME_FORMAT, 1);
    Select(U::IDC_TIMESLOT, 1);
    LoadOrSave(U::IDC_SAVE);
    EXPECT_EQ(Copy().saves, std::vector<DWORD>{0});
    // The user changes language, layout and options, then loads the user configuration.
    g_nLanguage = 1;
    // Title and pairs now differ from the saved ones, so the layout applied by the load can come
    // only from the file.
    window.titles = {"Other", "", "", "", "", ""};
    window.pairs = {};
    Select(U::IDC_TIME_FORMAT, 0);
    Select(U::IDC_TIMESLOT, 0);
    Select(U::IDC_LOAD_CONFIG, 1);
    g_nLanguage = 0;
    LoadOrSave(U::IDC_LOAD);
    EXPECT_EQ(g_nLanguage, 0) << "saved in English";
    ASSERT_EQ(window.layoutsApplied, 1);
    EXPECT_EQ(window.appliedTitles[0], "Mine");
    EXPECT_EQ(window.appliedPairs[0], (telecom::PanelPair{7, 8}));
    EXPECT_EQ(window.appliedPairs[1], (telecom::PanelPair{1, 2}));
    EXPECT_EQ(Selected(U::IDC_TIME_FORMAT), 1);
    // The box alone is not enough: the load also has to pass the option on to the clock, where
    // "USA" is form 2, and the timeslot option on to the report writer.
    EXPECT_EQ(uds.GetTargetClock()->GetDefaultForm(), 2);
    EXPECT_EQ(Selected(U::IDC_TIMESLOT), 1);
    EXPECT_EQ(ChannelNumberingOf(&uds), 1);
}

TEST_F(SettingsLiveTest, PowerUpRestoresLanguageAndTimesButNotTheLayout) {
    window.kinds.platformKind = 1;
    // The target's power-up selection is slot 0 and its stamp agrees with the file's, 4242. Both
    // have to be set before Open, since the restore takes place while the tab is being made.
    Model([](sim::TargetSettingsModel& m) {
        m.profile.profileSelection2 = 0;
        m.timeStamps[0] = 4242;
    });
    {
        // The file is there before the tab is made.
        telecom::UserFileContent content;
        content.timeStamp = 4242;
        content.language = 1;
        content.timeOptions = {1, 0, 0};
        content.timeslotOption = 1;
        // There is no tab yet to ask for its path, so the path is built from the data folder and
        // slot 0.
        ASSERT_TRUE(telecom::WriteUserFile(telecom::UserSettingsPath(folder.path, 0), content));
    }
    Open();
    EXPECT_EQ(g_nLanguage, 1);
    EXPECT_EQ(window.layoutsApplied, 0);
    // The options 1, 0, 0 in the file mean "Absolute", "ISO" and "UTC (GMT)". The logger mode must
    // also reach the data layer, where "Absolute" is mode 0.
    EXPECT_EQ(Selected(U::IDC_POWER_UP), 1);
    EXPECT_EQ(Selected(U::IDC_LOGGER_MODE), 1);
    EXPECT_EQ(uds.GetLoggerTimeStampMode(), 0);
    EXPECT_EQ(Selected(U::IDC_TIMESLOT), 1);
    // The saved "UTC (GMT)": the clock no longer follows the unit from the start, so a later
    // reconnection or zone change of the unit leaves the times in UTC.
    EXPECT_EQ(Selected(U::IDC_TIME_ZONE), U::kZoneUtc);
    EXPECT_FALSE(uds.GetTargetClock()->FollowsUnit());
    EXPECT_EQ(uds.GetTargetClock()->GetZoneOffset(), 0);
    EXPECT_EQ(uds.GetTargetClock()->GetDstOffset(), 0);
}

TEST_F(SettingsLiveTest, TestGearTakesTheTargetsZone) {
    Open();
    TimeStampValue& clock = *uds.GetTargetClock();
    // Changes the zone in the simulator and then reads the real time once, which brings the new
    // zone into the records on the host. The page is not told by this; a test sends it event 176
    // for that. As a WORD, -300 is carried as 65236 and has to be read back as a signed number.
    const auto setTargetZone = [this](int zone, BYTE dst) {
        target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [&](sim::RtsModel& model) {
            model.clock.zoneOffset = static_cast<WORD>(zone);
            model.clock.dstOffset = dst;
        });
        REAL_TIME read{};
        ASSERT_EQ(uds.GetRealTime(read, 1), 1);
    };
    Select(U::IDC_TIME_ZONE, U::kZoneUtc);
    EXPECT_EQ(clock.GetZoneOffset(), 0);
    setTargetZone(-300, 60);
    EXPECT_EQ(clock.GetZoneOffset(), 0) << "not before Test-Gear is chosen";
    // The choice takes up the zone that was already read, without waiting for another event from
    // the target.
    Select(U::IDC_TIME_ZONE, U::kZoneTestGear);
    EXPECT_EQ(clock.GetZoneOffset(), -300);
    EXPECT_EQ(clock.GetDstOffset(), 60);
    setTargetZone(120, 30);
    page->OnTargetEvent(176, nullptr);
    EXPECT_EQ(clock.GetZoneOffset(), 120);
    EXPECT_EQ(clock.GetDstOffset(), 30);
    // An offset the clock refuses (not a multiple of 15) leaves the one it has.
    setTargetZone(7, 30);
    // The refused offset 7 must not be rounded or replaced by 0; the clock stays at 120.
    page->OnTargetEvent(176, nullptr);
    EXPECT_EQ(clock.GetZoneOffset(), 120);
    // Under "UTC (GMT)" the target's zone changes nothing.
    Select(U::IDC_TIME_ZONE, U::kZoneUtc);
    setTargetZone(-60, 0);
    page->OnTargetEvent(176, nullptr);
    EXPECT_EQ(clock.GetZoneOffset(), 0);
    EXPECT_EQ(clock.GetDstOffset(), 0);
}

} // namespace tab_user_settings_test
