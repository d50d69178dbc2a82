// The unit and screen lock of the options tab, on a data layer whose link accepts or refuses the
// credentials: the four states and their banners, confinement, the screen lock's table, and the
// unlock loop with its refusals, lockout and answers.

#include "platform/base/Clock.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/LockSourceInfoDlg.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/controls/UserIdentification.h"
#include "src/system/TabOptions.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tab_options_lock_test {

using T = CTabOptions;

class LockTest : public tools_test_support::ToolsPageTest {
protected:
    LockTest() : m_clock(clock) {}
    void SetUp() override {
        ToolsPageTest::SetUp();
        uds.SetRequestTable(requests.Table());
        uds.SetLink(&link);
        system_pages::RegisterToolsTab(T::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabOptions>(p, p.Host(), data);
        });
        MakePage();
        EXPECT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]));
        options = page->OptionsTab();
        ASSERT_NE(options, nullptr);
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(T::IDD, nullptr);
        uds.SetLink(nullptr);
    }
    // The target's record: locked or free, held by `holder`.
    void PushLock(bool locked, const char* holder) {
        PushLock(static_cast<BYTE>(locked ? 1 : 0), holder);
    }
    void PushLock(BYTE flag, const char* holder) {
        LockSourceBlock block;
        block.size = sizeof block;
        std::strcpy(block.texts[LockSourceBlock::Contact], "Carol");
        std::strcpy(block.texts[LockSourceBlock::HostName], "bench-7");
        std::strcpy(block.texts[LockSourceBlock::UserName], holder);
        block.last = flag;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 157, &block, sizeof block);
        page->OnTargetEvent(157, nullptr);
    }
    std::string Banner() { return options->Control<CTvkStatic>(T::IDC_LOCK_TITLE).GetCaption(); }
    std::string LockCaption() { return options->Control<CTvkBttn>(T::IDC_LOCK).GetCaption(); }
    void AnswerLockDialog(bool screen) {
        ui::test::OnNextModal([screen](CDialog& dialog) {
            dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_CONTACT, "Dana");
            if (screen) {
                ui::test::Click(dialog, CLockSourceInfoDlg::IDC_LOCK_SCREEN);
            }
            ui::test::Click(dialog, CLockSourceInfoDlg::IDC_OK);
        });
    }
    void AnswerIdentification(const std::string& user, const std::string& password) {
        ui::test::OnNextModal([this, user, password](CDialog& dialog) {
            if (dynamic_cast<CUserIdentification*>(&dialog) == nullptr) {
                Unexpected(dialog);
                return;
            }
            log.push_back("identification");
            dialog.SetDlgItemText(CUserIdentification::IDC_USER, user);
            dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, password);
            if (!ui::test::Click(dialog, CUserIdentification::IDC_OK) || !dialog.IsEnding()) {
                Unexpected(dialog);
            }
        });
    }
    // A dialog other than the one expected is logged and cancelled, so a wrong turn of the
    // unlock fails the test instead of waiting for a user.
    void Unexpected(CDialog& dialog) {
        auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog);
        log.push_back("unexpected " + (message != nullptr ? message->Text() : "dialog"));
        dialog.EndDialog(IDCANCEL);
    }
    // Cancel clicked by mouse at its place on the screen: a greyed button takes no click.
    void CancelIdentification() {
        ui::test::OnNextModal([this](CDialog& dialog) {
            if (dynamic_cast<CUserIdentification*>(&dialog) == nullptr) {
                Unexpected(dialog);
                return;
            }
            log.push_back("identification");
            EXPECT_TRUE(dialog.GetDlgItem(CUserIdentification::IDC_CANCEL)->IsWindowEnabled());
            if (!test_support::ClickOnScreen(dialog, CUserIdentification::IDC_CANCEL) ||
                !dialog.IsEnding()) {
                // Leaves a dialog the click did not end, so the test reports instead of hanging.
                log.push_back("cancel not taken");
                dialog.EndDialog(IDCANCEL);
            }
        });
    }
    void AnswerMessage() {
        ui::test::OnNextModal([this](CDialog& dialog) {
            auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog);
            if (message == nullptr) {
                Unexpected(dialog);
                return;
            }
            log.push_back(message->Text());
            dialog.EndDialog(IDOK);
        });
    }
    // Clicks "Lock"/"Unlock" with the answers queued so far; a dialog beyond them is
    // unexpected. `unusedAnswers` tells how many of the queued answers no dialog took.
    void ClickLock() {
        ui::test::OnNextModal([this](CDialog& dialog) { Unexpected(dialog); });
        EXPECT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
        const int pending = ui::test::PendingModalAnswers();
        unusedAnswers = pending > 0 ? pending - 1 : 0;
        ui::test::ClearModalAnswers();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock m_clock;
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CTabOptions* options = nullptr;
    std::vector<std::string> log;
    int unusedAnswers = 0;
};

TEST_F(LockTest, TheRecordDecidesTheState) {
    struct Case {
        const char* what;
        BYTE flag;
        const char* holder;
        const char* banner;
        const char* caption;
        bool confined;
    };
    // A flag other than 0 and 1 shows the lock, but names no holder: nobody is confined.
    const Case cases[] = {
        {"held by this user", 1, "alice", "*** UNIT LOCKED ***", "Unlock", false},
        {"held by another user", 1, "bob", "*** USER LOCKED ***", "Unlock", true},
        {"free", 0, "", nullptr, "Lock", false},
        {"flag 2, held by another user", 2, "bob", "*** UNIT LOCKED ***", "Unlock", false},
        {"flag 255, held by this user", 255, "alice", "*** UNIT LOCKED ***", "Unlock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool locked = c.flag != 0;
        window.toolsShown = 0;
        window.closeAll = 0;
        window.pageSwitching = 1;
        page->EnableTabSwitching(TRUE);
        // The operator was on the first tab.
        test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[0]);
        PushLock(c.flag, c.holder);
        EXPECT_EQ(LockCaption(), c.caption);
        EXPECT_EQ(options->GetDlgItem(T::IDC_LOCK_TITLE)->HasVisibleStyle() != 0, locked);
        if (c.banner != nullptr) {
            EXPECT_EQ(Banner(), c.banner);
            EXPECT_EQ(options->GetDlgItemText(T::IDC_LOCK_CONTACT), "Carol");
            EXPECT_EQ(options->GetDlgItemText(T::IDC_LOCK_HOST), "bench-7");
        }
        for (int id : {T::IDC_INFO_UPDATE, T::IDC_MGMT_UPDATE, T::IDC_MGMT_DHCP}) {
            EXPECT_EQ(options->Control<CTvkBttn>(id).IsEnabledLook(), !locked) << id;
        }
        EXPECT_EQ(window.toolsShown, c.confined ? 1 : 0);
        EXPECT_EQ(window.closeAll, c.confined ? 1 : 0);
        if (c.confined) {
            EXPECT_EQ(page->CurrentTab(), 2);
            EXPECT_EQ(page->TabSwitching(), 0);
            EXPECT_EQ(window.pageSwitching, 0);
        } else {
            EXPECT_EQ(page->CurrentTab(), 1);
        }
        if (!locked) {
            EXPECT_EQ(page->TabSwitching(), 1);
            EXPECT_EQ(window.pageSwitching, 1);
        }
        test_support::ExpectTidyLayout(*options, c.what);
    }
    // A locked unit's target-side buttons do nothing.
    PushLock(true, "alice");
    const auto before = options->NetworkCopy();
    test_support::ClickOnScreen(*options, T::IDC_MGMT_UPDATE);
    EXPECT_EQ(options->NetworkCopy(), before);
}

TEST_F(LockTest, AHolderWithANonAsciiNameIsNotLockedOutByTheirOwnLock) {
    window.user = "Jos\xC3\xA9"; // "José" in UTF-8
    AnswerLockDialog(false);
    ClickLock();
    // The record holds the name in its code page.
    BYTE cached[427] = {};
    uds.ReadCache(157, 0, cached, sizeof cached);
    EXPECT_STREQ(reinterpret_cast<const char*>(cached + 366), "Jos\xE9");
    EXPECT_EQ(Banner(), "*** UNIT LOCKED ***");
    // The unit's echo of the lock changes nothing.
    window.toolsShown = 0;
    window.closeAll = 0;
    page->OnTargetEvent(157, nullptr);
    EXPECT_EQ(Banner(), "*** UNIT LOCKED ***");
    EXPECT_EQ(window.toolsShown, 0);
    EXPECT_EQ(window.closeAll, 0);
    EXPECT_EQ(page->TabSwitching(), 1);
    EXPECT_EQ(window.pageSwitching, 1);
    // Another user with the same first letters is somebody else.
    window.user = "Jose";
    page->OnTargetEvent(157, nullptr);
    EXPECT_EQ(Banner(), "*** USER LOCKED ***");
    EXPECT_EQ(window.toolsShown, 1);
}

TEST_F(LockTest, TheScreenLockDisablesTheTableUntilTheUnlock) {
    // The LAN fields are disabled on this host before the lock: they stay so afterwards.
    ASSERT_FALSE(options->GetDlgItem(T::IDC_LAN_ADDRESS)->IsWindowEnabled());
    ASSERT_TRUE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    AnswerLockDialog(true);
    ClickLock();
    EXPECT_EQ(options->ScreenLockFlag(), 1);
    EXPECT_EQ(Banner(), "* UNIT AND SCREEN LOCKED *");
    ASSERT_EQ(link.lockCommands.size(), 1u);
    EXPECT_TRUE(link.lockCommands[0].first);
    EXPECT_EQ(link.lockCommands[0].second, "alice");
    // The holder's name is the connection's user; the record went to the target.
    BYTE cached[427] = {};
    uds.ReadCache(157, 0, cached, sizeof cached);
    EXPECT_STREQ(reinterpret_cast<const char*>(cached + 366), "alice");
    EXPECT_STREQ(reinterpret_cast<const char*>(cached + 6), "Dana");
    EXPECT_EQ(requests.Count(uds::Request::SendToTargetLockSourceInfoAPI), 1u);
    for (int id : {T::IDC_CONTACT, T::IDC_MGMT_ADDRESS, T::IDC_SET_TIME, T::IDC_LAN_ADDRESS}) {
        EXPECT_FALSE(options->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_EQ(page->TabSwitching(), 0);
    EXPECT_EQ(window.pageSwitching, 0);
    EXPECT_FALSE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[0]) &&
                 page->CurrentTab() == 1);
    // "Unlock" is the one control that works.
    AnswerIdentification("alice", "secret");
    ClickLock();
    EXPECT_EQ(Take(), (std::vector<std::string>{"identification"}));
    EXPECT_FALSE(link.lockCommands.back().first);
    EXPECT_EQ(options->FailedUnlocks(), 0);
    EXPECT_TRUE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    EXPECT_TRUE(options->GetDlgItem(T::IDC_SET_TIME)->IsWindowEnabled());
    EXPECT_FALSE(options->GetDlgItem(T::IDC_LAN_ADDRESS)->IsWindowEnabled());
    EXPECT_EQ(page->TabSwitching(), 1);
    EXPECT_EQ(window.pageSwitching, 1);
}

// The unit freed elsewhere while this tab holds the screen lock: the free record gives every
// table control and both "DHCP" toggles their recorded state back, as the unlock does; a control
// greyed before the lock stays greyed.
TEST_F(LockTest, AFreeRecordDuringTheScreenLockGivesTheTableBack) {
    ASSERT_FALSE(options->GetDlgItem(T::IDC_LAN_ADDRESS)->IsWindowEnabled());
    const bool mgmtDhcpLook = options->Control<CTvkBttn>(T::IDC_MGMT_DHCP).IsEnabledLook();
    AnswerLockDialog(true);
    ClickLock();
    ASSERT_EQ(Banner(), "* UNIT AND SCREEN LOCKED *");
    ASSERT_FALSE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    EXPECT_FALSE(options->Control<CTvkBttn>(T::IDC_LAN_DHCP).IsEnabledLook());
    PushLock(false, "");
    EXPECT_EQ(LockCaption(), "Lock");
    for (int id : {T::IDC_CONTACT, T::IDC_MGMT_ADDRESS, T::IDC_SET_TIME}) {
        EXPECT_TRUE(options->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_FALSE(options->GetDlgItem(T::IDC_LAN_ADDRESS)->IsWindowEnabled());
    EXPECT_EQ(options->Control<CTvkBttn>(T::IDC_MGMT_DHCP).IsEnabledLook(), mgmtDhcpLook);
    EXPECT_EQ(page->TabSwitching(), 1);
    EXPECT_EQ(window.pageSwitching, 1);
    // A later lock records the table afresh.
    AnswerLockDialog(true);
    ClickLock();
    EXPECT_FALSE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
}

TEST_F(LockTest, RefusalsCountToALockoutOnThePlatformClock) {
    PushLock(true, "alice");
    link.lockAnswer = 0; // the unit refuses the credentials
    for (int i = 0; i < 5; ++i) {
        AnswerIdentification("alice", "wrong");
        AnswerMessage();
    }
    // The sixth try: the lockout message comes before any dialog.
    AnswerMessage();
    ClickLock();
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("identification");
        expected.push_back("\n\n Invalid UserName or Password");
    }
    expected.push_back("\n\n Max Login Attemped");
    EXPECT_EQ(Take(), expected);
    // Nothing is offered before five minutes of the clock have passed.
    clock->Advance(299999);
    ClickLock();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    EXPECT_EQ(unusedAnswers, 0);
    clock->Advance(1);
    // No refused identity was written to the login profile.
    EXPECT_TRUE(window.login.written.empty());
    link.lockAnswer = 1;
    AnswerIdentification("alice", "right");
    ClickLock();
    EXPECT_EQ(Take(), (std::vector<std::string>{"identification"}));
    EXPECT_EQ(options->FailedUnlocks(), 0);
}

// The unlock the unit takes writes the login profile as the operator left the dialog:
// "Remember Settings" ticked keeps the identity for the next login.
TEST_F(LockTest, AnAcceptedUnlockWritesTheLoginProfile) {
    PushLock(true, "alice");
    link.lockAnswer = 1;
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CUserIdentification::IDC_USER, "alice");
        dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, "right");
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_REMEMBER));
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_OK));
    });
    ClickLock();
    ASSERT_EQ(window.login.written.size(), 1u);
    EXPECT_EQ(window.login.written[0].userName, "alice");
    EXPECT_EQ(window.login.written[0].password, "right");
    EXPECT_EQ(window.login.written[0].remember, 1);
}

// The five-minute wait runs from the lockout message, however long the refused tries took; after
// it the held-back try opens at once with the count at 0, so six tries lead to the next lockout.
TEST_F(LockTest, TheLockoutWaitRunsFromItsMessageAndSixTriesFollowIt) {
    PushLock(true, "alice");
    link.lockAnswer = 0;
    for (int i = 0; i < 5; ++i) {
        ui::test::OnNextModal([this](CDialog& dialog) {
            log.push_back("identification");
            clock->Advance(60000); // a minute a try
            dialog.SetDlgItemText(CUserIdentification::IDC_USER, "alice");
            dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, "wrong");
            ui::test::Click(dialog, CUserIdentification::IDC_OK);
        });
        AnswerMessage();
    }
    AnswerMessage();
    ClickLock();
    ASSERT_EQ(Take().back(), "\n\n Max Login Attemped");
    clock->Advance(299999);
    ClickLock();
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "still within five minutes of the message";
    clock->Advance(1);
    for (int i = 0; i < 6; ++i) {
        AnswerIdentification("alice", "wrong");
        AnswerMessage();
    }
    AnswerMessage();
    ClickLock();
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back("identification");
        expected.push_back("\n\n Invalid UserName or Password");
    }
    expected.push_back("\n\n Max Login Attemped");
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(unusedAnswers, 0);
}

TEST_F(LockTest, CancelEndsTheUnlockAndStartsTheCountAgain) {
    // The program runs on the test set itself (not remote): the unlock still offers Cancel.
    ASSERT_EQ(window.login.settings.remote, 0);
    AnswerLockDialog(true);
    ClickLock();
    link.lockAnswer = 0;
    for (int i = 0; i < 3; ++i) {
        AnswerIdentification("alice", "wrong");
        AnswerMessage();
    }
    CancelIdentification();
    ClickLock();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "identification", "\n\n Invalid UserName or Password", "identification",
                          "\n\n Invalid UserName or Password", "identification",
                          "\n\n Invalid UserName or Password", "identification"}));
    EXPECT_EQ(unusedAnswers, 0);
    EXPECT_EQ(options->FailedUnlocks(), 0);
    // The screen stays locked: nothing was unlocked.
    EXPECT_FALSE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 0);
    // After the Cancel five more refusals are allowed; the sixth try is the lockout.
    for (int i = 0; i < 5; ++i) {
        AnswerIdentification("alice", "wrong");
        AnswerMessage();
    }
    AnswerMessage();
    ClickLock();
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("identification");
        expected.push_back("\n\n Invalid UserName or Password");
    }
    expected.push_back("\n\n Max Login Attemped");
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(unusedAnswers, 0);
    clock->Advance(T::kLockoutMs);
    // The unit takes the credentials but its record's answer never comes: the screen stays
    // locked.
    link.lockAnswer = 1;
    requests.Script(uds::Request::SendToTargetLockSourceInfoAPI, 2);
    AnswerIdentification("alice", "right");
    ClickLock();
    EXPECT_FALSE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 0);
    // Item 157 then says the unit is free: the screen follows.
    PushLock(false, "");
    EXPECT_TRUE(options->GetDlgItem(T::IDC_CONTACT)->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
}

} // namespace tab_options_lock_test

namespace tab_options_lock_test {

// Pictures of the tools page on the "Comm." tab in its lock states (with SUI_SHOTS set).
TEST_F(LockTest, ShotsOfTheLockStates) {
    ui::test::SaveShot(window.Widget(), "tools-comm-free");
    PushLock(true, "alice");
    ui::test::SaveShot(window.Widget(), "tools-comm-unit-locked");
    PushLock(true, "bob");
    EXPECT_EQ(Banner(), "*** USER LOCKED ***");
    ui::test::SaveShot(window.Widget(), "tools-comm-user-locked");
    PushLock(false, "");
    AnswerLockDialog(true);
    ClickLock();
    EXPECT_EQ(Banner(), "* UNIT AND SCREEN LOCKED *");
    ui::test::SaveShot(window.Widget(), "tools-comm-screen-locked");
}

} // namespace tab_options_lock_test
