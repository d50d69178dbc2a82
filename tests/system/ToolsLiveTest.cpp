// The options tab against the simulator over UDP: what it sends arrives in the target's records,
// the lock is checked against the unit's account, a record pushed by the target confines the
// page, and no password reaches the simulator's log.

#include "platform/base/NetInfo.h"
#include "platform/base/UdpSocket.h"
#include "platform/ui/TvkControls.h"
#include "sim/SystemModels.h"
#include "src/controls/LockSourceInfoDlg.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/controls/UserIdentification.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/system/SetTimeDlg.h"
#include "src/system/TabOptions.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace tools_live_test {

using sui::test::Eventually;
using T = CTabOptions;
// These ids choose the record model that WithModel and SendFrom open, and the model type is named
// beside them, so id and type have to be changed together. The clock test passes
// CRTSOpcode::kOpcode in the same place.
constexpr DWORD kTargetInfo = 31;
constexpr DWORD kNetManage = 39;

class ToolsLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // Installed before the link opens, so the log also holds what is written during the
        // opening. The lock is needed because a line can be written while the test thread reads
        // the text.
        simulator.SetLogger([this](const std::string& line) {
            std::lock_guard guard(logLock);
            simLog += line + "\n";
        });
        // A fatal assertion inside OpenLink leaves only that function. This wrapper makes SetUp
        // stop as well, instead of building a page on a link that is not there.
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        uds.SetUpdateCallback(&tools_test_support::Items::Callback, &items);
        // The account on the simulator and the credentials the window hands out have to agree, or
        // the lock and unlock tests would be refused. The password differs from the window's
        // default, so it is set on both sides.
        simulator.SetAccount("alice", "s3cret");
        window.user = "alice";
        window.password = "s3cret";
        // The tab registration outlives a single test, which is why TearDown registers nullptr for
        // the same id.
        system_pages::RegisterToolsTab(T::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabOptions>(p, p.Host(), data);
        });
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        // The click areas count from 0 and CurrentTab counts from 1, so area 1 opens tab 2, the
        // options tab. The pointer is fetched after the click and is not owned here; it must not
        // be used once the page is reset.
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]));
        options = page->OptionsTab();
    }
    // The page goes first, while the window and data layer it was given still exist. The data
    // layer and the simulator belong to the base fixture and outlive this class's members, so the
    // callback into items and the logger that captures this are both taken out here.
    void TearDown() override {
        page.reset();
        system_pages::RegisterToolsTab(T::IDD, nullptr);
        // Answers are queued outside the fixture. One left by a test that ended early would
        // otherwise answer a dialog of the next test.
        ui::test::ClearModalAnswers();
        uds.SetUpdateCallback(nullptr, nullptr);
        uds.StopPolling();
        CloseLink();
        simulator.SetLogger(nullptr);
    }
    // Returns a copy made under the lock, so the caller can search it while the simulator goes on
    // logging.
    std::string SimLog() {
        std::lock_guard guard(logLock);
        return simLog;
    }
    // Queues an answer for one dialog. A dialog of another type is closed too but adds no text, so
    // a wrong dialog shows up as a missing entry when the caller compares. The vector is captured
    // by reference and has to live until the dialog has come.
    void AnswerMessage(std::vector<std::string>& texts) {
        ui::test::OnNextModal([&texts](CDialog& dialog) {
            if (auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog)) {
                texts.push_back(message->Text());
            }
            dialog.EndDialog(IDOK);
        });
    }

    tools_test_support::FakeMainWindow window;
    tools_test_support::Items items;
    std::unique_ptr<CTabTools> page;
    CTabOptions* options = nullptr;
    std::mutex logLock;
    std::string simLog;
};

TEST_F(ToolsLiveTest, TheTargetHoldsTheProfileAndManagementPortSent) {
    ui::test::SaveShot(window.Widget(), "tools-comm-live");
    options->SetDlgItemText(T::IDC_CONTACT, "Erin");
    options->SetDlgItemText(T::IDC_USER_FIELD, "bay 4");
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_INFO_UPDATE));
    options->SetDlgItemText(T::IDC_MGMT_ADDRESS, "192 . 168 . 001 . 010");
    options->SetDlgItemText(T::IDC_MGMT_MASK, "255 . 255 . 255 . 000");
    options->SetDlgItemText(T::IDC_MGMT_GATEWAY, "192 . 168 . 001 . 001");
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_MGMT_UPDATE));
    // The records travel over UDP and arrive some time after the clicks return, so the condition
    // is polled. The model is reachable only inside the callback, and the verdict is carried out
    // through done.
    EXPECT_TRUE(Eventually([&] {
        bool done = false;
        target.WithModel<sim::TargetInfoModel>(kTargetInfo, [&](sim::TargetInfoModel& model) {
            // The padded text has to be read as decimal: 192, 168, 001, 010 becomes C0, A8, 01,
            // 0A, so 010 is ten and not octal eight. Both updates are checked in one condition, so
            // neither may undo the other.
            done = std::strcmp(model.profile.profileText1, "Erin") == 0 &&
                   std::strcmp(model.profile.profileText6, "bay 4") == 0 &&
                   model.network.address == 0xC0A8010Au &&
                   model.network.subnetMask == 0xFFFFFF00u &&
                   model.network.gateway == 0xC0A80101u && model.network.changeMask == 0x27u &&
                   model.network.byte30 == 0;
        });
        return done;
    }));
}

TEST_F(ToolsLiveTest, TheLockIsCheckedAgainstTheUnitsAccount) {
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_CONTACT, "Fay");
        ui::test::Click(dialog, CLockSourceInfoDlg::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    // The expected host name and address are looked up at run time, so the test does not depend on
    // the machine it runs on.
    std::string host;
    uds.GetComputerName(host);
    platform::Ipv4Interface lan;
    platform::FirstLanInterface(lan);
    EXPECT_TRUE(Eventually([&] {
        bool done = false;
        target.WithModel<sim::NetManageInfoModel>(kNetManage, [&](sim::NetManageInfoModel& m) {
            // The lock texts share one buffer at fixed offsets: the contact at 0, the host name at
            // 180, the address at 240 and the user at 360. Each comparison stops at the text's own
            // terminator.
            const char* texts = m.lockSource.lockTexts;
            done = m.lockSource.byte426 == 1 && std::strcmp(texts, "Fay") == 0 &&
                   host == texts + 180 && platform::FormatIpv4(lan.address) == texts + 240 &&
                   std::strcmp(texts + 360, "alice") == 0;
        });
        return done;
    }));
    EXPECT_EQ(options->Control<CTvkBttn>(T::IDC_LOCK).GetCaption(), "Unlock");
    // A wrong password is refused: the unit stays locked.
    std::vector<std::string> messages;
    // Queued answers are used in the order the dialogs appear, so all of them must be in place
    // before the one click: first the identification, then the error message, then a cancel for
    // the dialog that follows it.
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CUserIdentification::IDC_USER, "alice");
        dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, "guess");
        ui::test::Click(dialog, CUserIdentification::IDC_OK);
    });
    AnswerMessage(messages);
    ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    EXPECT_EQ(messages, std::vector<std::string>{"\n\n Invalid UserName or Password"});
    EXPECT_EQ(uds.IsLockSourceValid(), 1);
    // No password is in the simulator's log.
    const std::string log = SimLog();
    // These two finds come first for a reason: they prove that both commands reached the log with
    // the password masked. Without them the two searches below would also succeed on an empty log.
    EXPECT_NE(log.find("text command 7: 'alice' '***'"), std::string::npos) << log;
    EXPECT_NE(log.find("text command 9: 'alice' '***': refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
    EXPECT_EQ(log.find("guess"), std::string::npos);
}

TEST_F(ToolsLiveTest, ARecordPushedByTheTargetNamingAnotherHolderConfinesThePage) {
    // Leaves the options tab first. Otherwise the check for tab 2 at the end would hold even if
    // the page had done nothing.
    test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[0]);
    ASSERT_EQ(page->CurrentTab(), 1);
    ASSERT_TRUE(
        target.SendFrom<sim::NetManageInfoModel>(kNetManage, [](sim::NetManageInfoModel& m) {
            // Clearing the whole record leaves the texts not set below empty, so only the contact
            // and the user name a holder. That user, bob, differs from alice, whom the window
            // reports, and this makes it someone else's lock.
            std::memset(&m.lockSource, 0, sizeof m.lockSource);
            std::strcpy(m.lockSource.lockTexts, "Gus");
            std::strcpy(m.lockSource.lockTexts + 360, "bob");
            m.lockSource.byte426 = 1;
            return std::vector<sim::ModelOut>{m.LockSourceEvent()};
        }));
    // The event carries no data here, so the record must already be in the data layer before the
    // page is told. Item 157 is then delivered by hand, because the fixture's callback only notes
    // ids.
    ASSERT_TRUE(Eventually([&] { return uds.IsLockSourceValid() == 1; }));
    page->OnTargetEvent(157, nullptr);
    // A lock held by another user has its own title; the unlock test sees "*** UNIT LOCKED ***"
    // for a lock taken by alice.
    EXPECT_EQ(options->Control<CTvkStatic>(T::IDC_LOCK_TITLE).GetCaption(), "*** USER LOCKED ***");
    EXPECT_EQ(options->GetDlgItemText(T::IDC_LOCK_CONTACT), "Gus");
    EXPECT_EQ(page->CurrentTab(), 2);
    EXPECT_EQ(page->TabSwitching(), 0);
    EXPECT_EQ(window.toolsShown, 1);
}

TEST_F(ToolsLiveTest, TheTargetsClockHoldsTheMomentZoneAndDaylightSent) {
    using D = CzvtSetTimeDlg;
    // Declared before the factory, so it is still there when the factory is removed. Each
    // FakeClock writes into this log, which keeps the times after the clock object is gone, and
    // the machine's real clock is left alone.
    tools_test_support::ClockLog hostClock;
    hostClock.now = {2024, 6, 0, 15, 8, 0, 0, 0};
    platform::ScopedDeviceFactory<platform::HostClock> factory(
        [&hostClock](std::unique_ptr<platform::HostClock>& out) {
            out = std::make_unique<tools_test_support::FakeClock>(hostClock);
            return platform::kErrorSuccess;
        });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_SET_TIME));
    D* dialog = options->TimeDialog();
    ASSERT_NE(dialog, nullptr);
    ui::test::PumpEvents();
    // The dialog opens with the unit's own zone and daylight offsets (-05:00 and one hour), and
    // the host's UTC time in that zone: 04:00.
    EXPECT_EQ(dialog->Value(D::kZone), -300);
    EXPECT_EQ(dialog->Value(D::kDaylight), 60);
    EXPECT_EQ(dialog->Value(D::kHour), 4);
    // One quarter hour east, then OK.
    ASSERT_TRUE(test_support::ClickOnScreen(*dialog, D::Rows()[D::kZone].up));
    // One step is 15 minutes, from -300 to -285. It changes the zone only; the time shown stays
    // 04:00, so the moment it stands for moves.
    ASSERT_EQ(dialog->Value(D::kZone), -285);
    ASSERT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_OK));
    // 2024-06-15 04:00:00 as shown, less the zone and daylight offsets: 07:45 UTC.
    const DWORD expected = 1718438400u - 4u * 3600u + 225u * 60u;
    EXPECT_TRUE(Eventually([&] {
        bool done = false;
        target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [&](sim::RtsModel& model) {
            // The total offset is -285 + 60 = -225 minutes, so 04:00 as shown is 07:45 UTC, or
            // 1718437500. The cast reads the stored offset as a signed 16-bit value, so a bit
            // pattern of 65251 counts as -285.
            done = model.clock.time == expected &&
                   static_cast<short>(model.clock.zoneOffset) == -285 &&
                   model.clock.dstOffset == 60;
        });
        return done;
    }));
    ASSERT_EQ(hostClock.sets.size(), 1u);
    EXPECT_EQ(hostClock.sets[0].hour, 7) << "the host's clock takes the UTC moment";
    EXPECT_EQ(hostClock.sets[0].minute, 45);
    // Opened again, the dialog shows the zone the unit now holds (its clock pushed after the
    // Set has reached the data layer).
    EXPECT_TRUE(Eventually([&] {
        REAL_TIME cached{};
        uds.GetRealTime(cached, 0);
        return static_cast<short>(cached.zoneOffset) == -285;
    }));
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_SET_TIME));
    D* again = options->TimeDialog();
    ASSERT_NE(again, nullptr);
    ui::test::PumpEvents();
    EXPECT_EQ(again->Value(D::kZone), -285);
    EXPECT_EQ(again->Value(D::kDaylight), 60);
}

} // namespace tools_live_test

namespace tools_live_test {

// The tab shows the unit free from the record the unlock left, without waiting for the unit to
// push it (this fixture routes no push to the page), and the next click locks again.
TEST_F(ToolsLiveTest, AnUnlockTheUnitTookShowsTheUnitFree) {
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_CONTACT, "Fay");
        dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_MESSAGE, "bench test");
        ui::test::Click(dialog, CLockSourceInfoDlg::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    ASSERT_EQ(options->Control<CTvkStatic>(T::IDC_LOCK_TITLE).GetCaption(), "*** UNIT LOCKED ***");
    ASSERT_EQ(options->GetDlgItemText(T::IDC_LOCK_CONTACT), "Fay");
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CUserIdentification::IDC_USER, "alice");
        dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, "s3cret");
        ui::test::Click(dialog, CUserIdentification::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    // Zero means both queued dialogs really opened, so the second click led to the identification
    // and not to another lock.
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    bool unitFree = false;
    // Read once without polling: the unit must already be free when the click returns, which is
    // what lets the tab trust its record at once.
    target.WithModel<sim::NetManageInfoModel>(
        kNetManage, [&](sim::NetManageInfoModel& m) { unitFree = m.lockSource.byte426 == 0; });
    EXPECT_TRUE(unitFree);
    EXPECT_EQ(options->Control<CTvkBttn>(T::IDC_LOCK).GetCaption(), "Lock");
    EXPECT_FALSE(options->GetDlgItem(T::IDC_LOCK_TITLE)->IsWindowVisible());
    EXPECT_FALSE(options->GetDlgItem(T::IDC_LOCK_CONTACT)->IsWindowVisible());
    // The next click offers the lock again, not the identification.
    std::vector<std::string> opened;
    // Notes which dialog came and cancels it, so the unit is not locked again.
    ui::test::OnNextModal([&opened](CDialog& dialog) {
        opened.push_back(dynamic_cast<CLockSourceInfoDlg*>(&dialog) != nullptr ? "lock source"
                                                                               : "other");
        dialog.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    EXPECT_EQ(opened, std::vector<std::string>{"lock source"});
}

} // namespace tools_live_test

namespace tools_live_test {

// The unit pushes its lock record after each lock and unlock: the data layer reports item 157
// once after the lock, once more after the unlock, and the cache follows.
TEST_F(ToolsLiveTest, TheUnitPushesItsLockRecordAfterALockAndAnUnlock) {
    // The reports come on the link's thread: counted under a lock.
    struct Pushes {
        // The data layer calls back with the pointer registered beside the function. Ids other
        // than 157 are accepted but add nothing, so unrelated records cannot disturb the count.
        static int Callback(void* self, DWORD id, void*) {
            auto* pushes = static_cast<Pushes*>(self);
            std::lock_guard guard(pushes->lock);
            pushes->count += id == 157 ? 1 : 0;
            return 1;
        }
        int Count() {
            std::lock_guard guard(lock);
            return count;
        }
        std::mutex lock;
        int count = 0;
    } pushes;
    // Replaces the fixture's receiver, so from here on the ids go to pushes and not to items.
    uds.SetUpdateCallback(&Pushes::Callback, &pushes);
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_CONTACT, "Fay");
        ui::test::Click(dialog, CLockSourceInfoDlg::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    EXPECT_TRUE(Eventually([&] { return pushes.Count() == 1; }));
    EXPECT_EQ(uds.IsLockSourceValid(), 1);
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CUserIdentification::IDC_USER, "alice");
        dialog.SetDlgItemText(CUserIdentification::IDC_PASSWORD, "s3cret");
        ui::test::Click(dialog, CUserIdentification::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*options, T::IDC_LOCK));
    // The count is not reset between the two steps, so 2 stands for one report after the lock and
    // one more after the unlock.
    EXPECT_TRUE(Eventually([&] { return pushes.Count() == 2; }));
    EXPECT_EQ(uds.IsLockSourceValid(), 0);
    uds.SetUpdateCallback(&tools_test_support::Items::Callback, &items);
}

} // namespace tools_live_test
