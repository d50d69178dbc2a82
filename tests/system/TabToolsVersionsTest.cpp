// The "About" tab: short and long versions by the -VERSION switch, the remote download permission
// in the registry, the calibration date's forms, and, against the simulator, the unit's boards
// and devices with the device list rebuilt only when a test type changes.

#include "src/system/TabToolsVersions.h"
#include "platform/base/RegistryStore.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "sim/HousekeepingModels.h"
#include "src/data/Inventory.h"
#include "src/data/UdsInventorySource.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "src/system/InstguiDlg.h"
#include "src/system/TabTools.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tab_tools_versions_test {

using V = CTabToolsVersions;
constexpr int kAboutTab = 3; // the fourth click area

std::optional<DWORD> StoredPermission() {
    platform::RegistryStore& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.OpenKey(platform::kRegCurrentUser, system_pages::kRemoteAuthorisationKey,
                         platform::kRegRead, &key) != 0) {
        return std::nullopt;
    }
    DWORD value = 99;
    const bool read = registry.GetDword(key, system_pages::kRemoteAuthorisationValue, value) == 0;
    registry.CloseKey(key);
    return read ? std::optional<DWORD>(value) : std::nullopt;
}

void RegisterVersionsTab() {
    system_pages::RegisterToolsTab(V::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
        return std::make_unique<CTabToolsVersions>(p, p.Host(), data);
    });
}

class VersionsTest : public tools_test_support::ToolsPageTest {
protected:
    void SetUp() override {
        ToolsPageTest::SetUp();
        RegisterVersionsTab();
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(V::IDD, nullptr);
    }
    V* Open() {
        MakePage();
        EXPECT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kAboutTab]));
        auto* tab = dynamic_cast<V*>(page->TabById(V::IDD));
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    sui::test::TempHome home;
};

TEST_F(VersionsTest, TheSwitchChoosesShortOrLongFormsAndTheButtons) {
    struct Case {
        bool versionSwitch;
        bool buttonsShown;
        const char* program;
    };
    for (const Case c : {Case{false, false, "0.1.0"}, Case{true, true, "0.1.0.0"}}) {
        SCOPED_TRACE(c.versionSwitch ? "-VERSION" : "without the switch");
        window.versionSwitch = c.versionSwitch;
        V* tab = Open();
        ASSERT_NE(tab, nullptr);
        for (int id : {V::IDC_STAT1, V::IDC_STAT2, V::IDC_STAT3, V::IDC_UPDATE}) {
            EXPECT_EQ(tab->GetDlgItem(id)->IsWindowVisible() != 0, c.buttonsShown) << id;
        }
        EXPECT_EQ(tab->GetDlgItemText(V::IDC_PROGRAM), c.program);
        // Offline: no inventory, no versions, no time stamp.
        EXPECT_EQ(tab->GetDlgItemText(V::IDC_BOOT), "n/a");
        EXPECT_EQ(tab->GetDlgItemText(V::IDC_APPLICATION), "n/a");
        EXPECT_EQ(tab->GetDlgItemText(V::IDC_CALIBRATION), "No time stamp available");
        EXPECT_EQ(tab->Control<CListCtrl>(V::IDC_BOARDS).GetItemCount(), 0);
        EXPECT_EQ(tab->Control<CListCtrl>(V::IDC_PACKAGES).GetItemCount(), 0);
        EXPECT_EQ(tab->GetDlgItemText(V::IDC_TITLE), "Versions");
        test_support::ExpectTidyLayout(*tab, "about tab");
        if (c.versionSwitch) {
            ui::test::SaveShot(window.Widget(), "tools-about-version");
        }
        page.reset();
    }
}

TEST_F(VersionsTest, TheRemoteDownloadPermissionLivesInTheRegistry) {
    // A remote or demo run hides the button and leaves the registry alone.
    window.kinds.remote = true;
    V* tab = Open();
    EXPECT_FALSE(tab->GetDlgItem(V::IDC_REMOTE_DOWNLOAD)->IsWindowVisible());
    EXPECT_EQ(StoredPermission(), std::nullopt);
    page.reset();
    // First start without the key: created as 1, the button pressed.
    window.kinds.remote = false;
    tab = Open();
    EXPECT_TRUE(tab->GetDlgItem(V::IDC_REMOTE_DOWNLOAD)->IsWindowVisible());
    EXPECT_EQ(tab->Control<CTvkBttn>(V::IDC_REMOTE_DOWNLOAD).GetValue(), 1);
    EXPECT_EQ(StoredPermission(), 1u);
    // A click releases it and stores 0; the next start shows it released.
    EXPECT_TRUE(test_support::ClickOnScreen(*tab, V::IDC_REMOTE_DOWNLOAD));
    EXPECT_EQ(StoredPermission(), 0u);
    page.reset();
    tab = Open();
    EXPECT_EQ(tab->Control<CTvkBttn>(V::IDC_REMOTE_DOWNLOAD).GetValue(), 0);
}

// "Update" opens the package dialog over a disabled tab and frozen pages; its Cancel frees them,
// and the next click makes a new dialog with only that one registered.
TEST_F(VersionsTest, ThePackageDialogHoldsTheTabUntilItEnds) {
    window.versionSwitch = true;
    V* tab = Open();
    ASSERT_NE(tab, nullptr);
    const auto registered = [this] {
        return std::count_if(window.children.begin(), window.children.end(),
                             [](const auto& child) { return child.first == 263; });
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, V::IDC_UPDATE));
        CInstguiDlg* dialog = tab->PackageDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsWindowVisible());
        EXPECT_FALSE(tab->IsWindowEnabled());
        EXPECT_EQ(window.pageSwitching, 0);
        EXPECT_EQ(registered(), 1) << "the new dialog alone";
        ASSERT_TRUE(test_support::ClickOnScreen(*dialog, CInstguiDlg::IDC_CANCEL));
        EXPECT_FALSE(dialog->IsWindowVisible());
        EXPECT_TRUE(tab->IsWindowEnabled());
        EXPECT_EQ(window.pageSwitching, 1);
        EXPECT_EQ(registered(), 0) << "an ended dialog leaves the list";
    }
}

TEST_F(VersionsTest, HiddenUnderTheKeyboardTheToolsPageTakesTheFocus) {
    V* tab = Open();
    ASSERT_NE(tab, nullptr);
    auto keyboard = std::make_shared<uitest::RecordingKeyboard>();
    ui::SetKeyboardBackend(keyboard);
    ui::SetLocalKeyboardInUse(true);
    tab->SetFocus();
    ASSERT_TRUE(tab->HasFocus());
    ASSERT_EQ(KB_CreateKeyboard(2, 350, 300, 1, 0, 1), 1);
    tab->ShowWindow(SW_HIDE);
    EXPECT_TRUE(page->HasFocus());
    ui::SetKeyboardBackend(nullptr);
}

// Reaches the tab's OK command, which no key of the platform calls once Enter is taken first.
struct OkCommand : CTabToolsVersions {
    static void Run(CTabToolsVersions& tab) { (tab.*(&OkCommand::OnOK))(); }
};

// Enter gives the focus to the tools page and goes no further; the OK command does nothing.
TEST_F(VersionsTest, EnterGivesTheFocusToTheToolsPageAndOkDoesNothing) {
    V* tab = Open();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ui::test::FocusControl(*tab, V::IDC_PACKAGES));
    OkCommand::Run(*tab);
    EXPECT_FALSE(page->HasFocus());
    EXPECT_TRUE(tab->IsWindowVisible());
    ui::test::PressKey(*tab, VK_RETURN, V::IDC_PACKAGES);
    EXPECT_TRUE(page->HasFocus());
    EXPECT_TRUE(tab->IsWindowVisible());
}

// Package versions come from the unit's inventory: PKG1 to PKG4, short or long by -VERSION, a
// package the unit does not report left out.
TEST_F(VersionsTest, PackageVersionsAreShortOrLongByTheSwitch) {
    class Packages final : public uds::InventorySource {
    public:
        bool ReadVersions(uds::VersionQuadruples& out) override {
            out = {};
            out[2] = {2, 3, 4, 5};
            out[4] = {10, 0, 7, 9};
            return true;
        }
        bool ReadBoards(std::vector<uds::BoardRecord>&) override { return false; }
        bool ReadFpgas(std::vector<uds::FpgaRecord>&) override { return false; }
        bool ReadManufacturing(DWORD, std::string&, WORD&) override { return false; }
    } source;
    uds.SetInventorySource(&source);
    uds.CreateInventory();
    struct Case {
        bool versionSwitch;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{false, "2.3.4", "10.0.7"}, Case{true, "2.3.4.5", "10.0.7.9"}}) {
        SCOPED_TRACE(c.versionSwitch ? "-VERSION" : "without the switch");
        window.versionSwitch = c.versionSwitch;
        V* tab = Open();
        ASSERT_NE(tab, nullptr);
        auto& packages = tab->Control<CListCtrl>(V::IDC_PACKAGES);
        ASSERT_EQ(packages.GetItemCount(), 2);
        EXPECT_EQ(packages.GetItemText(0, 0), "PKG1");
        EXPECT_EQ(packages.GetItemText(0, 1), c.first);
        EXPECT_EQ(packages.GetItemText(1, 0), "PKG3");
        EXPECT_EQ(packages.GetItemText(1, 1), c.second);
        page.reset();
    }
    uds.DeleteInventory();
    uds.SetInventorySource(nullptr);
}

TEST(CalibrationText, StampsAndStates) {
    struct Case {
        BYTE stamp[6];
        const char* text;
    };
    const Case cases[] = {
        {{26, 3, 9, 0, 30, 0}, "03/09/2026 00:30 AM"},
        {{26, 3, 9, 12, 30, 0}, "03/09/2026 00:30 PM"},
        {{26, 12, 31, 13, 5, 0}, "12/31/2026 01:05 PM"},
        {{0, 0, 0, 0, 0, 1}, "Invalid calibration factor"},
        {{0, 0, 0, 0, 0, 2}, "Different calibration Date"},
        {{0, 0, 0, 0, 0, 3}, "No time stamp available"},
        {{0, 0, 0, 0, 0, 4}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(system_pages::CalibrationText(c.stamp), c.text);
    }
}

// Against the simulator: the unit's board and its device; a test-case change rebuilds the
// device list only when a test type changed.
class VersionsLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterVersionsTab();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // The digitizer's calibration stamp: 9 March 2026, 13:05, valid.
        target.WithModel<sim::DigitizerModel>(
            CDigitizerOpcode::kOpcode, [](sim::DigitizerModel& m) {
                const BYTE stamp[6] = {26, 3, 9, 13, 5, 0};
                std::memcpy(m.version.bytes6, stamp, sizeof stamp);
            });
        uds.SetInventorySource(&source);
        uds.CreateInventory();
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kAboutTab]));
        tab = dynamic_cast<V*>(page->TabById(V::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        page.reset();
        system_pages::RegisterToolsTab(V::IDD, nullptr);
        uds.DeleteInventory();
        uds.SetInventorySource(nullptr);
        CloseLink();
    }
    CListCtrl& Devices() { return tab->Control<CListCtrl>(V::IDC_DEVICES); }

    uds::TargetInventorySource source{uds};
    tools_test_support::FakeMainWindow window;
    std::unique_ptr<CTabTools> page;
    V* tab = nullptr;
};

TEST_F(VersionsLiveTest, TheUnitsBoardsAndDevicesAndTheTestCaseRule) {
    auto& boards = tab->Control<CListCtrl>(V::IDC_BOARDS);
    ASSERT_EQ(boards.GetItemCount(), 1);
    EXPECT_EQ(boards.GetItemText(0, 0), "Main");
    EXPECT_EQ(boards.GetItemText(0, 1), "SN004711");
    ASSERT_EQ(Devices().GetItemCount(), 1);
    EXPECT_EQ(Devices().GetItemText(0, 0), "Main");
    EXPECT_EQ(Devices().GetItemText(0, 1), "Framer");
    EXPECT_EQ(window.boardsPresent.size(), 1u);
    EXPECT_EQ(tab->GetDlgItemText(V::IDC_CALIBRATION), "03/09/2026 01:05 PM");

    // Item 38 with the same test types keeps the list as it is (a marker row stays).
    Devices().InsertItem(1, "marker");
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Devices().GetItemCount(), 2);
    // A changed test type rebuilds it; the boards stay and are not told again.
    ASSERT_TRUE(StartTest(2));
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Devices().GetItemCount(), 1);
    EXPECT_EQ(Devices().GetItemText(0, 1), "Framer");
    EXPECT_EQ(boards.GetItemCount(), 1);
    EXPECT_EQ(window.boardsPresent.size(), 1u);
}

// A unit as the simulator makes it carries a calibration stamp; an unanswered read is no date.
TEST_F(VersionsLiveTest, TheCalibrationDateOfAFreshUnitAndOfAFailedRead) {
    target.WithModel<sim::DigitizerModel>(CDigitizerOpcode::kOpcode, [](sim::DigitizerModel& m) {
        m.version = sim::DigitizerModel().version;
    });
    BYTE stamp[6] = {};
    ASSERT_EQ(uds.GetCalibrationDate(stamp), 1);
    EXPECT_EQ(system_pages::CalibrationText(stamp), "11/20/2025 02:45 PM");
    target.WithModel<sim::DigitizerModel>(CDigitizerOpcode::kOpcode, [](sim::DigitizerModel& m) {
        m.version = DIGITIZER_VERSION{};
        m.faults.replyStatus = opstatus::kTargetError;
    });
    EXPECT_NE(uds.GetCalibrationDate(stamp), 1);
    EXPECT_EQ(system_pages::CalibrationText(stamp), "No time stamp available");
}

} // namespace tab_tools_versions_test
