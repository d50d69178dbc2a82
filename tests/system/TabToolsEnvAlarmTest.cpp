// The environment alarms tab: what "Update" sends, values the lists do not offer replaced and
// sent, refreshes only while shown, relay modes, switches and severity pop-up, battery lamps;
// offline on the data layer's cache and against the simulator's records.

#include "src/system/TabToolsEnvAlarm.h"
#include "platform/base/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/HousekeepingModels.h"
#include "src/controls/PopupOutputRelaySeverityDlg.h"
#include "src/controls/RecordText.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CMaintenanceCommandOpcode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabTools.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tab_env_alarm_test {

using E = CTabToolsEnvAlarm;
constexpr int kEnvTab = 5; // the sixth click area

// The page makes its tab from this factory, so it has to be registered before the page is built;
// otherwise TabById(E::IDD) cannot give a CTabToolsEnvAlarm and SetUp stops at its null check. The
// macro argument is not needed by this tab.
void RegisterEnvTab() {
    system_pages::RegisterToolsTab(E::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
        return std::make_unique<CTabToolsEnvAlarm>(p, p.Host(), data);
    });
}

// A dry-contact entry as the module keeps it.
std::array<BYTE, 33> Contact(BYTE number, const char* description, BYTE cause, BYTE severity,
                             BYTE polarity, WORD interval) {
    // The zero fill matters for byte 27: strncpy below writes at most bytes 7 to 26 and adds no
    // terminator to a text of 20 characters or more, so the zero that ends such a description
    // comes from here.
    std::array<BYTE, 33> entry{};
    const DWORD size = 33;
    const WORD version = 1;
    std::memcpy(entry.data(), &size, 4);
    std::memcpy(entry.data() + 4, &version, 2);
    entry[6] = number;
    std::strncpy(reinterpret_cast<char*>(entry.data() + 7), description, 20);
    entry[28] = cause;
    entry[29] = severity;
    entry[30] = polarity;
    // The interval starts at the odd offset 31, so it is copied bytewise and not written through a
    // WORD pointer. It ends the entry: 31 + 2 = 33 bytes.
    std::memcpy(entry.data() + 31, &interval, 2);
    return entry;
}

// An output-relay entry of ten packed bytes: size in 0-3, version in 4-5, then number, severity
// flags, mode and state in 6 to 9. The tests read the same offsets back from CachedRelays.
std::array<BYTE, 10> Relay(BYTE number, BYTE severity, BYTE mode, BYTE state) {
    std::array<BYTE, 10> entry{};
    const DWORD size = 10;
    const WORD version = 1;
    std::memcpy(entry.data(), &size, 4);
    std::memcpy(entry.data() + 4, &version, 2);
    entry[6] = number;
    entry[7] = severity;
    entry[8] = mode;
    entry[9] = state;
    return entry;
}

class EnvAlarmTest : public tools_test_support::ToolsPageTest {
protected:
    // Registering comes between the base set-up and MakePage, because the page takes the factory
    // when it is made. A failed assertion here keeps the test body from running with a null tab.
    void SetUp() override {
        ToolsPageTest::SetUp();
        RegisterEnvTab();
        MakePage();
        tab = dynamic_cast<E*>(page->TabById(E::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        // The registration is not held by the fixture and would outlast it, so it is taken back
        // for the tests that follow in the same process.
        system_pages::RegisterToolsTab(E::IDD, nullptr);
    }
    // Goes through a real click on the page, so the tab loads its rows the way it does for a user.
    // A failed assertion returns from this helper but does not end the calling test.
    void Show() {
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kEnvTab]));
    }
    // Contact n (from 0) starts at byte 33 * n of the returned copy; its severity, for example, is
    // at 33 * n + 29. Each call reads afresh, so a copy taken earlier can be compared with a later
    // one.
    std::array<BYTE, 33 * 4> CachedContacts() {
        std::array<BYTE, 33 * 4> table{};
        uds.GetDryContact(reinterpret_cast<DRY_CONTACT*>(table.data()), 0);
        return table;
    }
    // Relay 0 fills bytes 0 to 9, so indexes 7, 8 and 9 of the result are its severity flags, mode
    // and state without any added offset.
    std::array<BYTE, 10 * 4> CachedRelays() {
        std::array<BYTE, 10 * 4> table{};
        uds.GetOutputRelay(reinterpret_cast<OUTPUT_RELAY*>(table.data()), 0);
        return table;
    }
    E* tab = nullptr;
};

TEST_F(EnvAlarmTest, UpdateSendsTheRowsAndUnofferedValuesAreReplaced) {
    // A stored interval of 750 ms is not offered: "0" is selected and 0 is sent at once.
    const auto odd = Contact(2, "Door", 14, 3, 1, 750);
    // The entry's number 2 puts it in the second row, index 1, which is why the checks below add
    // 33 to each offset. It must be stored before Show, since showing the tab is what loads and
    // corrects it.
    ASSERT_EQ(uds.SetDryContact(reinterpret_cast<const DRY_CONTACT&>(odd)), 1);
    Show();
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[1]), "Door");
    // Starts at 99 so that the expected 0 has to come from the copied bytes: 33 + 31 = 64 is the
    // interval of the second contact.
    WORD interval = 99;
    std::memcpy(&interval, CachedContacts().data() + 33 + 31, 2);
    EXPECT_EQ(interval, 0);
    EXPECT_EQ(CachedContacts()[33 + 28], 14) << "the cause is kept";
    // A description of 25 characters goes as its first 20; nothing is sent before "Update".
    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[0], "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The severity byte is the list index plus one: index 3 is stored as 4, as the check after
    // "Update" shows.
    ASSERT_TRUE(ui::test::SelectByUser(*tab, E::IDC_SEVERITIES[0], 3)); // Critical
    EXPECT_NE(CachedContacts()[29], 4) << "nothing is sent before Update";
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    const auto sent = CachedContacts();
    // The string is read up to the first zero, so this checks the cut after "T" and also that byte
    // 27 still ends the text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + 7)), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(sent[29], 4);
    test_support::ExpectTidyLayout(*tab, "environment alarms tab");
    ui::test::SaveShot(window.Widget(), "tools-env-alarms");
}

TEST_F(EnvAlarmTest, RefreshesOnlyWhileShown) {
    Show();
    // Another click area takes the tab off the screen while the object stays alive, so it can
    // still be handed items.
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]));
    const auto contact = Contact(1, "Fan", 0, 1, 0, 1000);
    ASSERT_EQ(uds.SetDryContact(reinterpret_cast<const DRY_CONTACT&>(contact)), 1);
    // Item 141 makes a shown tab reload its contacts. Hidden, it leaves the row empty although the
    // data layer already has "Fan"; the next Show picks the text up, so nothing is lost by
    // skipping the item.
    tab->OnToolsItem(141);
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "");
    Show();
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "Fan");
}

TEST_F(EnvAlarmTest, RelayModesSwitchesAndSeverityPopup) {
    // 0x13 sets the flags 0x01, 0x02 and 0x10, and three names are shown. 0x06 further down sets
    // 0x02 and 0x04 and shows "Warning / Minor", so the shared 0x02 is Warning and 0x04 is Minor.
    // Mode 1 is Automatic.
    const auto relay = Relay(1, 0x13, 1, 0);
    ASSERT_EQ(uds.SetOutputRelay(reinterpret_cast<const OUTPUT_RELAY&>(relay)), 1);
    Show();
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_RELAY_SEVERITIES[0]),
              "Warning / Critical / Indeterminate");
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_RELAY_SEVERITIES[1]), "");
    EXPECT_FALSE(tab->GetDlgItem(E::IDC_SWITCHES[0])->IsWindowEnabled()) << "Automatic";
    // Manual enables the switch at once and the mode is in the relay's entry.
    ASSERT_TRUE(ui::test::SelectByUser(*tab, E::IDC_MODES[0], 1));
    EXPECT_TRUE(tab->GetDlgItem(E::IDC_SWITCHES[0])->IsWindowEnabled());
    EXPECT_EQ(CachedRelays()[8], 2);
    EXPECT_EQ(CachedRelays()[7], 0x13) << "the severity flags stay";
    // This click depends on the Manual mode chosen above, because the switch is disabled in
    // Automatic. The state byte goes from 0 to 1.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_SWITCHES[0]));
    EXPECT_EQ(CachedRelays()[9], 1) << "the relay's state byte";
    // The severity pop-up freezes the tab and page switching until it closes.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_RELAY_SEVERITIES[0]));
    // The click returns with the pop-up still open, so the frozen state can be checked while it is
    // up.
    ASSERT_NE(tab->SeverityPopup(), nullptr);
    EXPECT_FALSE(tab->IsWindowEnabled());
    // The window's flag is 0 while changing pages is held and 1 when it is free.
    EXPECT_EQ(window.pageSwitching, 0);
    // Hands the tab new flags directly, with no choice made in the pop-up. The first argument is
    // the row from 0, so it is the relay numbered 1. Text and stored entry both change while the
    // pop-up is open.
    tab->SetRelaySeverity(0, 0x06);
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_RELAY_SEVERITIES[0]), "Warning / Minor");
    EXPECT_EQ(CachedRelays()[7], 0x06);
    // Closing through the page must undo both effects of opening: the tab is enabled again and
    // page switching is given back. If either were left out, the user would be stuck on this tab.
    page->CloseChildDialogs();
    EXPECT_EQ(tab->SeverityPopup(), nullptr);
    EXPECT_TRUE(tab->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
}

// Descriptions in any language: the unit's record holds its code page (Windows-1252), one byte a
// character; the edit shows them as typed; what the code page cannot hold is refused at Update.
class EnvAlarmTextTest : public EnvAlarmTest {
protected:
    void SetUp() override {
        EnvAlarmTest::SetUp();
        // Answering at once keeps a message box from waiting for a user, and the recorded texts
        // show how many boxes came and in what order. The lambda holds this fixture's pointer, so
        // TearDown removes it before anything else.
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override {
        ui::SetMessageBoxAnswerer(nullptr);
        EnvAlarmTest::TearDown();
    }
    // The description field of contact n (0-3) in the module's copy, up to its zero byte.
    std::string StoredDescription(int contact) {
        const auto table = CachedContacts();
        const char* field = reinterpret_cast<const char*>(table.data()) + 33 * contact + 7;
        // The field is the 21 bytes 7 to 27. The limit keeps a text without a zero byte from
        // running on into the cause at byte 28.
        return std::string(field, strnlen(field, 21));
    }
    // The module's copy shown anew, as when its record arrives.
    void ShowModuleCopy(int contact) {
        // Emptied first, so that the text found afterwards must come from the module's copy and
        // not from what was typed. The tab has to be shown, or item 141 would leave the edit
        // empty.
        tab->SetDlgItemText(E::IDC_DESCRIPTIONS[static_cast<std::size_t>(contact)], "");
        tab->OnToolsItem(141);
    }
    std::vector<std::string> boxes;
};

TEST_F(EnvAlarmTextTest, ATypedDescriptionIsStoredInTheUnitsCodePageAndShownAsTyped) {
    Show();
    ASSERT_TRUE(ui::test::TypeText(*tab, E::IDC_DESCRIPTIONS[0], "Büro"));
    ASSERT_TRUE(ui::test::TypeText(*tab, E::IDC_DESCRIPTIONS[3], "Kraków Šibenik"));
    // Checked before "Update", so a failure in typing is told apart from one in storing.
    ASSERT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "Büro");
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(StoredDescription(0), "B\xFCro");
    // Fourteen characters are stored as fourteen bytes, although their UTF-8 takes sixteen. 0x8A
    // lies in the range where Windows-1252 differs from Latin-1, so a Latin-1 conversion would
    // fail here.
    EXPECT_EQ(StoredDescription(3), "Krak\xF3w \x8A"
                                    "ibenik");
    ShowModuleCopy(0);
    ShowModuleCopy(3);
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "Büro");
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[3]), "Kraków Šibenik");
}

TEST_F(EnvAlarmTextTest, ADescriptionTheCodePageCannotHoldIsRefusedAndNothingIsSent) {
    const auto door = Contact(1, "Door", 14, 3, 1, 1000);
    ASSERT_EQ(uds.SetDryContact(reinterpret_cast<const DRY_CONTACT&>(door)), 1);
    Show();
    // Taken after Show, since showing the tab can itself send a replaced value. What differs from
    // this copy later was sent by "Update".
    const auto before = CachedContacts();
    ASSERT_TRUE(ui::test::TypeText(*tab, E::IDC_DESCRIPTIONS[1], "Büro 日本"));
    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[0], "Łódź");
    ASSERT_TRUE(ui::test::SelectByUser(*tab, E::IDC_SEVERITIES[0], 3)); // Critical
    // Row 0 is named although row 1 was filled first: the rows are checked from the top and the
    // first refusal ends the attempt with one box.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    // The first refused row is named, with the message every text of the unit's records gives.
    EXPECT_EQ(boxes, std::vector<std::string>{record_text::RefusalText("Ł")});
    // Compares all 132 bytes, so the severity chosen for row 0 must not have gone out either.
    EXPECT_EQ(CachedContacts(), before) << "no contact is sent";
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[1]), "Büro 日本") << "kept to be mended";
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "Łódź");
    // Mended, the rows go.
    boxes.clear();
    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[0], "Lodz");
    // Row 0 now fits and the check reaches row 1, where "ü" is accepted and "日" is refused. Row 0
    // is still held back: the contacts go together or not at all.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    EXPECT_EQ(boxes, std::vector<std::string>{record_text::RefusalText("日")});
    EXPECT_EQ(CachedContacts(), before);
    boxes.clear();
    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[1], "Büro Nord");
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(StoredDescription(0), "Lodz");
    EXPECT_EQ(StoredDescription(1), "B\xFCro Nord");
    // The severity picked before the first refusal has survived both refused attempts and goes
    // with the mended text: index 3, stored as 4 in place of the earlier 3.
    EXPECT_EQ(CachedContacts()[29], 4);
}

TEST_F(EnvAlarmTextTest, ALongDescriptionKeepsItsFirstTwentyCharactersWhole) {
    Show();
    // Typed: the edit takes twenty characters, forty bytes of UTF-8.
    ASSERT_TRUE(ui::test::TypeText(*tab, E::IDC_DESCRIPTIONS[0], "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ"));
    // Twenty-four letters are typed and the last four are not taken, so the limit counts
    // characters and not UTF-8 bytes.
    ASSERT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü");
    // Set longer than the edit's limit: the first twenty characters go. Twenty bytes of its
    // UTF-8 would end inside the "Ü".
    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[1], "Größere Tür ÄÖÜ äöüß Nord");
    // Row 1 holds 25 characters here, because setting the text passes by the edit's typing limit.
    // The cut to twenty is therefore made when the row is sent.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    EXPECT_TRUE(boxes.empty());
    // Twenty characters become twenty bytes, which fill bytes 7 to 26 and leave byte 27 for the
    // closing zero.
    EXPECT_EQ(StoredDescription(0), platform::Utf8ToCp1252("ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"));
    EXPECT_EQ(StoredDescription(1), platform::Utf8ToCp1252("Größere Tür ÄÖÜ äöüß"));
    ShowModuleCopy(0);
    ShowModuleCopy(1);
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[0]), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü");
    EXPECT_EQ(tab->GetDlgItemText(E::IDC_DESCRIPTIONS[1]), "Größere Tür ÄÖÜ äöüß");
}

// Against the simulator: each send reaches the module's records; the battery lamps.
class EnvAlarmLiveTest : public test_support::SimulatorLinkTest {
protected:
    // The link is opened before the page is built, so the page starts on a connected data layer.
    // ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside OpenLink would otherwise
    // return from that function alone.
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterEnvTab();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        tab = dynamic_cast<E*>(page->TabById(E::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        // The page goes first, while the window and the link it was given still exist; the link is
        // closed last.
        page.reset();
        system_pages::RegisterToolsTab(E::IDD, nullptr);
        CloseLink();
    }
    tools_test_support::FakeMainWindow window;
    std::unique_ptr<CTabTools> page;
    E* tab = nullptr;
};

TEST_F(EnvAlarmLiveTest, SendsReachTheModuleAndTheBatteryLampsFollowIt) {
    // Set before the tab is shown, so the lamps' first values come from loading the tab and not
    // from a later item.
    target.WithModel<sim::MaintenanceModel>(CMaintenanceCommandOpcode::kOpcode,
                                            [](sim::MaintenanceModel& m) {
                                                m.battery.batteryA = 1;
                                                m.battery.batteryB = 1;
                                            });
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kEnvTab]));
    EXPECT_EQ(tab->Control<CTvkBttn>(E::IDC_BATTERY_A).GetValue(), 1);
    EXPECT_EQ(tab->Control<CTvkBttn>(E::IDC_BATTERY_B).GetValue(), 1);
    // A lamp with value 1 is disabled, and one with value 0 is enabled, as the check of battery B
    // below shows.
    EXPECT_FALSE(tab->GetDlgItem(E::IDC_BATTERY_A)->IsWindowEnabled());
    target.WithModel<sim::MaintenanceModel>(
        CMaintenanceCommandOpcode::kOpcode,
        [](sim::MaintenanceModel& m) { m.battery.batteryB = 0; });
    BATTERY_AB_STATUS fresh{};
    // Called for its effect on the data layer, whose copy it renews from the module; the record
    // itself is not read here. Item 143 then has the tab show that copy, so the order of the two
    // calls matters.
    uds.GetBatteryABStatus(fresh, 1);
    tab->OnToolsItem(143);
    EXPECT_EQ(tab->Control<CTvkBttn>(E::IDC_BATTERY_A).GetValue(), 1);
    EXPECT_EQ(tab->Control<CTvkBttn>(E::IDC_BATTERY_B).GetValue(), 0);
    EXPECT_TRUE(tab->GetDlgItem(E::IDC_BATTERY_B)->IsWindowEnabled());

    tab->SetDlgItemText(E::IDC_DESCRIPTIONS[2], "Smoke");
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, E::IDC_UPDATE));
    ASSERT_TRUE(ui::test::SelectByUser(*tab, E::IDC_MODES[3], 1));
    // The module is polled because the test does not assume that a send has reached it when the
    // click returns.
    EXPECT_TRUE(sui::test::Eventually([&] {
        bool done = false;
        target.WithModel<sim::FmsModel>(CFMSOpcode::kOpcode, [&](sim::FmsModel& m) {
            // bytes7 starts at offset 7 of each entry. For a contact that is the description; for
            // a relay bytes7[0] is the severity and bytes7[1] the mode, here 2 for Manual.
            done = std::strcmp(reinterpret_cast<const char*>(m.contacts[2].bytes7), "Smoke") == 0 &&
                   m.relays[3].bytes7[1] == 2;
        });
        return done;
    }));
}

} // namespace tab_env_alarm_test
