// Rows dragged within the script tab's list by the mouse: the copy lands on the drop row, and the
// breakpoints at or after it move down with their rows; the copy of a marked row is marked too.

#include "src/scripting/TabScript.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/script_values/MessageSink.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace tab_script_drop_test {

class NullSink final : public IMessageSink {
public:
    void Show(std::string_view, std::string_view) override {}
};

class TabScriptDropTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ui::SetKeyboardBackend(std::make_shared<uitest::RecordingKeyboard>());
        SetDictionaryBuilder(&BuildScriptDictionary);
        macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
        data.InitRecordDefaults();
        RegisterScriptPages();
    }
    void NewTab() {
        tab.reset();
        tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
        tab->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    void TearDown() override {
        tab.reset();
        SetDictionaryBuilder(nullptr);
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
    }

    // Loads six rows "connection1.telecom.clear=on" with their row number as a comment.
    void LoadRows() {
        std::filesystem::create_directories(CTabScript::ScriptsFolder());
        {
            std::ofstream out(CTabScript::ScriptsFolder() + "rows.scp", std::ios::binary);
            out << "; rows\r\n";
            for (int row = 1; row < 6; ++row) {
                out << "connection1.telecom.clear=on ;" << row << "\r\n";
            }
        }
        ui::test::OnNextModal([](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "rows.scp");
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
        EXPECT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_LOAD));
        ASSERT_EQ(tab->RowCount(), 6);
    }

    QTreeWidget* Tree() {
        CWnd* list = tab->GetDlgItem(CTabScript::IDC_LIST);
        QWidget* widget = list != nullptr ? list->Widget() : nullptr;
        auto* tree = qobject_cast<QTreeWidget*>(widget);
        return tree != nullptr ? tree : widget->findChild<QTreeWidget*>();
    }

    // Presses on one row, moves the pointer over another in two steps and releases it there.
    void Drag(int from, int to) {
        QTreeWidget* tree = Tree();
        ASSERT_NE(tree, nullptr);
        QWidget* viewport = tree->viewport();
        const QPoint start = tree->visualRect(tree->model()->index(from, 0)).center();
        const QPoint end = tree->visualRect(tree->model()->index(to, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(0, to > from ? 12 : -12));
        QTest::mouseMove(viewport, end);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        ui::test::PumpEvents();
    }

    NullSink sink;
    std::unique_ptr<CMacro> macro;
    CUpdateDataStruct data;
    std::unique_ptr<CTabScript> tab;
};

TEST_F(TabScriptDropTest, BreakPointsFollowTheDropRowAndTheMarkedRowsCopy) {
    const struct {
        int from;
        int to;
        std::set<int> after;
    } cases[] = {
        {4, 2, {2, 3, 5}}, // marked row dragged up: the copy is marked, rows 2 and 4 move down
        {3, 2, {3, 5}},    // unmarked row dragged up: rows 2 and 4 move down
        {2, 5, {2, 4, 5}}, // marked row dragged down: only the copy's row is new
        {1, 3, {2, 5}},    // unmarked row dragged down: row 4 moves down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        NewTab();
        LoadRows();
        for (int row : {2, 4}) {
            tab->SelectRow(row);
            EXPECT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_BREAK_ADD));
        }
        ASSERT_EQ(tab->BreakPoints(), (std::set<int>{2, 4}));
        const std::string dragged = tab->RowText(c.from);
        Drag(c.from, c.to);
        ASSERT_EQ(tab->RowCount(), 7);
        EXPECT_EQ(tab->RowText(c.to), dragged);
        EXPECT_EQ(tab->BreakPoints(), c.after);
    }
}

} // namespace tab_script_drop_test
