// The package installation dialog opened by "Update" of the About tab: the builds folder's
// packages listed from their headers with the active build checked, the installer started on the
// package the header names, and the owners disabled while it is shown.

#include "src/system/InstguiDlg.h"
#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"
#include "platform/ui/Color.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Views.h"
#include "src/system/TabTools.h"
#include "src/system/TabToolsVersions.h"
#include "src/system/pack/Pack.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"
#include "tests/system/ToolsTestSupport.h"

#include <QColor>
#include <QPalette>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace instgui_dlg_test {

namespace fs = std::filesystem;
using I = CInstguiDlg;
using V = CTabToolsVersions;

// Writes a package whose header carries these texts and no file.
void WritePackage(const std::string& path, const char* name, const char* version,
                  const char* description, DWORD files) {
    system_pack::Pack pack;
    ASSERT_EQ(pack.Open(path, nullptr, 1), 0);
    pack.WriteHeader("", version, description, "2026-12-01", name, "", 0, files);
    for (DWORD i = 0; i < files; ++i) {
        pack.SetEntry("c:\\x", "", "K");
        pack.AddFile("");
    }
    pack.Close();
}

void SetActiveBuild(const std::string& stored) {
    platform::RegistryStore& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    ASSERT_EQ(registry.CreateKey(platform::kRegCurrentUser, system_pages::kActiveBuildKey,
                                 platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key),
              0u);
    registry.SetString(key, system_pages::kActiveBuildValue, stored);
    registry.CloseKey(key);
}

class InstallTest : public tools_test_support::ToolsPageTest {
protected:
    void SetUp() override {
        ToolsPageTest::SetUp();
        system_pages::RegisterToolsTab(V::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabToolsVersions>(p, p.Host(), data);
        });
        builds = system_pages::BuildsFolder();
        fs::create_directories(builds);
        WritePackage(builds + "/alpha.pkg", "alpha.pkg", "1.0.0", "First", 2);
        WritePackage(builds + "/beta.pkg", "..\\renamed.pkg", "2.0.0", "Second", 0);
        std::ofstream(builds + "/empty.pkg").close();
        std::ofstream(builds + "/broken.pkg") << "not a package";
        window.versionSwitch = true;
        MakePage();
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[3]));
        tab = dynamic_cast<V*>(page->TabById(V::IDD));
        ASSERT_NE(tab, nullptr);
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return answer;
        });
    }
    void TearDown() override {
        ui::SetMessageBoxAnswerer(nullptr);
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(V::IDD, nullptr);
    }
    I* OpenDialog() {
        EXPECT_TRUE(test_support::ClickOnScreen(*tab, V::IDC_UPDATE));
        ui::test::PumpEvents();
        return tab->PackageDialog();
    }
    CListCtrl& List(I& dialog) { return dialog.Control<CListCtrl>(I::IDC_LIST); }
    // A click (or double click) at a point of the list's rows area, as the mouse gives it.
    void ClickList(I& dialog, int row, bool twice) {
        auto* view = static_cast<QTreeWidget*>(List(dialog).Widget());
        QPoint at(view->viewport()->width() / 2, view->viewport()->height() - 3);
        if (row >= 0) {
            at = view->visualRect(view->model()->index(row, 0)).center();
            at.setX(view->viewport()->width() / 2);
        }
        QWidget* top = view->window();
        const QPoint there = view->viewport()->mapTo(top, at);
        if (twice) {
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, there);
        } else {
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, there);
        }
        ui::test::PumpEvents();
    }
    int RowOf(I& dialog, const std::string& name) {
        for (int row = 0; row < List(dialog).GetItemCount(); ++row) {
            if (List(dialog).GetItemText(row, 0) == name) {
                return row;
            }
        }
        return -1;
    }
    // An installer that records its arguments, one per line.
    std::string RecordingInstaller() {
        const std::string script = home.Path() + "/installer.sh";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > "
                              << home.Path() << "/installer.args\n";
        ::chmod(script.c_str(), 0700);
        return script;
    }
    std::vector<std::string> InstallerArguments() {
        std::ifstream in(home.Path() + "/installer.args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    int PackageDialogsListed() {
        return static_cast<int>(std::count_if(window.children.begin(), window.children.end(),
                                              [](const auto& c) { return c.first == I::IDD; }));
    }

    sui::test::TempHome home;
    std::string builds;
    V* tab = nullptr;
    int answer = IDYES;
    std::vector<std::string> boxes;
};

TEST_F(InstallTest, ListsThePackagesWithTheActiveBuildChecked) {
    SetActiveBuild("C:\\RUDIVUV\\DATA\\BUILDS\\ALPHA.PKG");
    I* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    auto& list = List(*dialog);
    // The empty file is not listed; the unreadable one is, with empty texts and 0 files.
    ASSERT_EQ(list.GetItemCount(), 3);
    const int alpha = RowOf(*dialog, "alpha.pkg");
    const int beta = RowOf(*dialog, "..\\renamed.pkg");
    const int broken = RowOf(*dialog, "");
    ASSERT_GE(alpha, 0);
    ASSERT_GE(beta, 0);
    ASSERT_GE(broken, 0);
    EXPECT_EQ(list.GetItemText(alpha, 1), "1.0.0");
    EXPECT_EQ(list.GetItemText(alpha, 2), "2026-12-01");
    EXPECT_EQ(list.GetItemText(alpha, 3), "2");
    EXPECT_EQ(list.GetItemText(alpha, 4), "First");
    EXPECT_EQ(list.GetItemText(broken, 3), "0");
    EXPECT_TRUE(list.GetCheck(alpha));
    EXPECT_FALSE(list.GetCheck(beta));
    // Black text on the dialog colour, with grid lines.
    EXPECT_TRUE(list.GetGridLines());
    ASSERT_NE(list.Widget(), nullptr);
    EXPECT_EQ(list.Widget()->palette().color(QPalette::Base), ui::ToQColor(0xDAC9BE));
    EXPECT_EQ(list.Widget()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(list.GetCheck(broken));
    // The owners are disabled while it is shown.
    EXPECT_FALSE(tab->IsWindowEnabled());
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 0);
    EXPECT_FALSE(dialog->GetDlgItem(I::IDC_UPDATE)->IsWindowEnabled());
    test_support::ExpectTidyLayout(*dialog, "package installation");
    ui::test::SaveShot(dialog->Widget(), "install-software");
}

TEST_F(InstallTest, TheInstallerStartsOnTheFileTheHeaderNames) {
    window.installerProgram = RecordingInstaller();
    window.installerArgument = "123456789";
    I* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const int beta = RowOf(*dialog, "..\\renamed.pkg");
    ClickList(*dialog, beta, false);
    EXPECT_TRUE(dialog->GetDlgItem(I::IDC_UPDATE)->IsWindowEnabled());
    // No to the question: nothing starts, the dialog and its selection stay.
    answer = IDNO;
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, I::IDC_UPDATE));
    EXPECT_EQ(boxes, std::vector<std::string>{"Update Firmware?"});
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(List(*dialog).GetSelectionMark(), beta);
    // Yes: the installer gets the named file in the builds folder, folders dropped.
    answer = IDYES;
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, I::IDC_UPDATE));
    ASSERT_TRUE(sui::test::Eventually([&] { return InstallerArguments().size() == 4; }));
    EXPECT_EQ(InstallerArguments(),
              (std::vector<std::string>{"-a", "-u", builds + "/renamed.pkg", "123456789"}));
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_TRUE(tab->IsWindowEnabled());
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
    EXPECT_EQ(window.unregistered, std::vector<int>{I::IDD});
    // A new click on "Update" makes a new dialog; the ended one is gone from the list.
    I* second = OpenDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PackageDialogsListed(), 1);
    tab->CloseChildDialogs();
    EXPECT_EQ(tab->PackageDialog(), nullptr);
    EXPECT_EQ(PackageDialogsListed(), 0);
    EXPECT_TRUE(tab->IsWindowEnabled());
    EXPECT_TRUE(page->IsWindowEnabled()) << "the tools page is not left frozen";
}

TEST_F(InstallTest, ClicksBelowTheRowsAndAMissingInstaller) {
    I* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const int alpha = RowOf(*dialog, "alpha.pkg");
    ClickList(*dialog, alpha, false);
    EXPECT_TRUE(dialog->GetDlgItem(I::IDC_UPDATE)->IsWindowEnabled());
    // A single click below the rows disables "Update"; a double click there does nothing.
    ClickList(*dialog, -1, false);
    EXPECT_FALSE(dialog->GetDlgItem(I::IDC_UPDATE)->IsWindowEnabled());
    ClickList(*dialog, -1, true);
    EXPECT_TRUE(boxes.empty());
    // A double click on a row installs; with no installer set the operator is told and the
    // dialog stays.
    ClickList(*dialog, alpha, true);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Update Firmware?", I::kNoInstaller}));
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_FALSE(tab->IsWindowEnabled());
    // Cancel gives everything back.
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, I::IDC_CANCEL));
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_TRUE(tab->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
}

} // namespace instgui_dlg_test
