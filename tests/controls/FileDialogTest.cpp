/*
 * Exercises the file chooser and its folder controls on a temporary home folder with real files,
 * links and pipes. DoModal blocks, so tests queue callbacks beforehand: the first acts in the
 * chooser and later ones answer the message pop-ups it raises, in the order they were queued. A
 * recorded list of messages then shows which questions were asked and which were not. The last
 * tests put the folder drop-down into a dialog of its own and follow its tree as paths are
 * selected.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/controls/FileExtensions.h"
#include "src/controls/FolderControls.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/TempHome.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace file_dialog_test {

using F = CPopupFileDialog;
namespace fs = std::filesystem;

// A filter is a row of label and pattern pairs separated by "|" and ended by "||". The ending
// matters: the type list test shows that a filter with a single closing bar is not taken.
constexpr const char* kPrnFilter = "PRN Files (*.prn)|*.prn||";
constexpr const char* kSetFilter = "Setting Files (*.set)|*.set||";

// The texts of the file list, top level, in order.
std::vector<std::string> Listed(CDialog& d) {
    std::vector<std::string> names;
    CTreeCtrl& list = d.Control<CDirTreeCtrl>(F::IDC_LIST);
    // Follows the siblings from the first top-level item without going into children, so the
    // result has the order in which the list shows its rows.
    for (HTREEITEM item = list.GetChildItem(TVI_ROOT); item; item = list.GetNextSiblingItem(item)) {
        names.push_back(list.GetItemText(item));
    }
    return names;
}

struct Message {
    std::string text;
    UINT style = 0;
};

class FileDialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The folder is made inside the temporary home, and nothing is put in it, so every name a
        // test finds there is one it has created itself.
        folder = m_home.Path() + "/Configuration";
        fs::create_directories(folder);
    }
    // The stream is a temporary, so the file is written and closed before the next statement looks
    // at it.
    void Touch(const std::string& name) { std::ofstream(folder + "/" + name) << "x"; }

    // Queues an answer for the next message pop-up: records it and presses `button`.
    void AnswerMessage(int button) {
        // Queued answers are used up one per modal dialog, in order. A test must queue the
        // chooser's callback before the answers for its pop-ups. The cast is to a reference, so a
        // different dialog turning up here throws instead of being recorded as a message.
        ui::test::OnNextModal([this, button](CDialog& d) {
            auto& popup = dynamic_cast<CPopupMessageErrorDlg&>(d);
            messages.push_back({popup.Text(), popup.Style()});
            ui::test::Click(d, button);
        });
    }

    sui::test::TempHome m_home;
    std::string folder;
    std::vector<Message> messages;
};

TEST_F(FileDialogTest, SaveCompletesTheNameWithTheTypeExtension) {
    // The name is given without an extension; the chooser adds ".prn" from the filter before it
    // shows.
    F dlg(nullptr, "Save", 1, folder, "report", kPrnFilter, 0);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(F::IDC_NAME), "report.prn");
        EXPECT_EQ(d.Control<CTvkStatic>(F::IDC_TITLE).GetCaption(), "Save");
        ui::test::SaveShot(d.Widget(), "save");
        // Enter and Escape must leave the chooser open, so the dialog can only end through its
        // buttons here.
        ui::test::PressKey(d, VK_RETURN);
        ui::test::PressKey(d, VK_ESCAPE);
        EXPECT_TRUE(d.IsModalRunning());
        // Takes the extension off again, to show that OK completes a typed name as well as the one
        // passed in.
        d.SetDlgItemText(F::IDC_NAME, "report");
        ui::test::Click(d, F::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), folder + "/report.prn");
    EXPECT_TRUE(fs::exists(folder + "/report.prn")) << "the creation test made it";
    // The mask with perms::all compares the nine permission bits and the special ones at once; the
    // expected mode is 0600.
    EXPECT_EQ(fs::status(folder + "/report.prn").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << "a file the dialog makes is its owner's only";
}

// The name field is a keyboard-aware edit field: it writes in its own font once it has a text.
TEST_F(FileDialogTest, TheNameFieldIsAKeyboardAwareEditInItsOwnFont) {
    F dlg(nullptr, "Save", 1, folder, "report", kPrnFilter, 0);
    ui::test::OnNextModal([](CDialog& d) {
        auto* name = dynamic_cast<CBaseEdit*>(d.GetDlgItem(F::IDC_NAME));
        // EXPECT with a null check is used instead of ASSERT, because a fatal failure would leave
        // the callback before the Cancel click and the chooser would keep running.
        EXPECT_NE(name, nullptr);
        if (name != nullptr) {
            EXPECT_EQ(name->KeyboardKind(), 4);
            EXPECT_EQ(name->Widget()->font(), ui::MakeFont("Ms Sans Serif", 11));
        }
        ui::test::Click(d, F::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The file list is drawn on white.
TEST_F(FileDialogTest, TheFileListIsWhite) {
    F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
    ui::test::OnNextModal([](CDialog& d) {
        const QWidget* list = d.GetDlgItem(F::IDC_LIST)->Widget();
        EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::white));
        ui::test::Click(d, F::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, SaveOntoAnExistingFileAsks) {
    Touch("old.set");
    F dlg(nullptr, "Save", 1, folder, "old", kSetFilter, 0);
    // A click returns once the pop-up it raised has been answered. The two presses therefore meet
    // the queued No and then Yes, and the state between them can be checked.
    ui::test::OnNextModal([](CDialog& d) {
        ui::test::Click(d, F::IDC_OK); // No: stays open
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, F::IDC_OK); // Yes
    });
    AnswerMessage(CPopupMessageErrorDlg::IDC_NO);
    AnswerMessage(CPopupMessageErrorDlg::IDC_YES);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text,
              folder + "/old.set\nThis file already exists.\nReplace existing file?");
    EXPECT_EQ(messages[0].style, 0x22u);

    // With flags bit 0 the file is replaced without asking.
    F replace(nullptr, "Save", 1, folder, "old.set", kSetFilter, 1);
    // No pop-up answer is queued here, and the message count stays at 2: the replacement raised no
    // question.
    ui::test::OnNextModal([](CDialog& d) { ui::test::Click(d, F::IDC_OK); });
    EXPECT_EQ(replace.DoModal(), IDOK);
    EXPECT_EQ(messages.size(), 2u);
}

// A name with a separator is looked up first: an existing file is replaced after the question,
// a new one is refused.
TEST_F(FileDialogTest, SaveWithASeparatorOntoAnExistingFileAsks) {
    // Records the message and answers Yes whatever buttons it shows.
    const auto answerYes = [this] {
        ui::test::OnNextModal([this](CDialog& d) {
            auto& popup = dynamic_cast<CPopupMessageErrorDlg&>(d);
            messages.push_back({popup.Text(), popup.Style()});
            d.EndDialog(IDYES);
        });
    };
    // An accepted name ends the dialog and must not be followed by Cancel; a refused one leaves it
    // open, and without Cancel DoModal would not return. IsEnding tells the two apart.
    const auto okThenCancel = [](CDialog& d) {
        ui::test::Click(d, F::IDC_OK);
        if (!d.IsEnding()) {
            ui::test::Click(d, F::IDC_CANCEL);
        }
    };
    Touch("old.set");
    F dlg(nullptr, "Save", 1, folder, "../Configuration/old.set", kSetFilter, 0);
    ui::test::OnNextModal(okThenCancel);
    answerYes();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(messages.size(), 1u);
    // The folder and the typed name are joined as they stand: the ".." is kept in the message and
    // in the path handed out.
    EXPECT_EQ(messages[0].text, folder + "/../Configuration/old.set\nThis file already exists.\n"
                                         "Replace existing file?");
    EXPECT_EQ(dlg.GetPathName(), folder + "/../Configuration/old.set");
    // Drops answers that were not used, so that they cannot be taken by the next dialog in this
    // test.
    ui::test::ClearModalAnswers();

    messages.clear();
    F fresh(nullptr, "Save", 1, folder, "../Configuration/new.set", kSetFilter, 0);
    ui::test::OnNextModal(okThenCancel);
    answerYes();
    EXPECT_EQ(fresh.DoModal(), IDCANCEL);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, folder + "/../Configuration/new.set\nInvalid file name.");
    // The refusal comes before the creation test, so the new name leaves no empty file behind.
    EXPECT_FALSE(fs::exists(folder + "/new.set"));
}

TEST_F(FileDialogTest, SaveOntoAReadOnlyFileIsRefused) {
    Touch("locked.set");
    // fs::permissions replaces the whole mode by default, so the owner's write permission is gone
    // as well. The replace flag in the next line keeps the question about an existing file out of
    // the way, and the refusal is the one message.
    fs::permissions(folder + "/locked.set", fs::perms::owner_read | fs::perms::group_read);
    F dlg(nullptr, "Save", 1, folder, "locked.set", kSetFilter, 1);
    ui::test::OnNextModal([](CDialog& d) {
        ui::test::Click(d, F::IDC_OK);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, F::IDC_CANCEL);
    });
    AnswerMessage(CPopupMessageErrorDlg::IDC_OK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, folder + "/locked.set\n" + F::MessageText(13));
    EXPECT_EQ(messages[0].style, 0x10u);
}

// A pipe, or a name that leads to a device, is no file to save in: the save check refuses it
// with its own message and never opens it (an open of a pipe nobody writes would hold the
// window for good); the name stays as it was.
TEST_F(FileDialogTest, SaveOntoAPipeOrADeviceIsRefusedWithoutOpeningIt) {
    // The watch is set up before the chooser runs, so that it can tell afterwards whether the code
    // under test opened the pipe at any time.
    sui::test::PipeWatch pipe(folder + "/pipe.set");
    ASSERT_TRUE(pipe.Made());
    fs::create_symlink("/dev/null", folder + "/device.set");
    for (const char* name : {"pipe.set", "device.set"}) {
        SCOPED_TRACE(name);
        messages.clear();
        // Flag 1 would replace an ordinary file without a question. It does not help here: the
        // check for a regular file still refuses both names.
        F dlg(nullptr, "Save", 1, folder, name, kSetFilter, 1);
        ui::test::OnNextModal([](CDialog& d) {
            ui::test::Click(d, F::IDC_OK);
            EXPECT_TRUE(d.IsModalRunning());
            ui::test::Click(d, F::IDC_CANCEL);
        });
        AnswerMessage(CPopupMessageErrorDlg::IDC_OK);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, folder + "/" + name +
                                        "\nThis name is not a regular file (a pipe, a device or "
                                        "a socket), you must save to a different file name.");
        EXPECT_EQ(messages[0].style, 0x10u);
        // MadeFile is empty because the save check created nothing, so there is nothing for a
        // caller to clean up.
        EXPECT_EQ(dlg.MadeFile(), "");
    }
    EXPECT_FALSE(pipe.OpenedByCode());
    // Still a pipe: the refused save has not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(folder + "/pipe.set"));
}

// A name that is a link to a file not there yet: the save check makes nothing where the link
// leads. A test file made there would not be the chooser's to remove (the name it knows is the
// link), so a save that fails, is cancelled or dies would leave an empty file under a real name.
TEST_F(FileDialogTest, SaveOntoALinkToNoFileMakesNoEmptyFileWhereItLeads) {
    // The target lies outside the folder, under a name that the chooser is not given, so a file
    // appearing there could only have come through the link.
    const std::string target = m_home.Path() + "/elsewhere.set";
    fs::create_symlink(target, folder + "/linked.set");
    F dlg(nullptr, "Save", 1, folder, "linked.set", kSetFilter, 1);
    ui::test::OnNextModal([](CDialog& d) { ui::test::Click(d, F::IDC_OK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), folder + "/linked.set");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(target));
    // The clean-up a caller does after a failed save must have no effect either: the target stays
    // missing and the link itself is not removed.
    CPopupFileDialog::RemoveMadeFile(dlg.MadeFile(), dlg.GetPathName());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(folder + "/linked.set"));
}

TEST_F(FileDialogTest, OpenChecksExistenceTypeAndName) {
    Touch("good.set");
    Touch("data.txt");
    // Names are completed before they are looked up, so "good" finds good.set while "data.txt"
    // becomes data.txt.set and is not found. An absolute name is still put behind the folder,
    // which gives the double slash in "//etc/hostname.set". A missing plain name brings "File not
    // found"; a missing name with a separator brings "Invalid file name".
    const struct {
        const char* name;
        int result;
        std::string message; // "" when none
        std::string path;    // the path handed out when accepted
    } cases[] = {
        {"good", IDOK, "", folder + "/good.set"},
        {"missing", IDCANCEL,
         folder + "/missing.set\nFile not found.\nPlease verify that the path and file name are "
                  "correct.",
         ""},
        {"a:b", IDCANCEL, folder + "/a:b.set\nInvalid file name.", ""},
        // A name with a separator is looked up first: a file that exists is opened.
        {"../Configuration/good.set", IDOK, "", folder + "/../Configuration/good.set"},
        {"../Configuration/none.set", IDCANCEL,
         folder + "/../Configuration/none.set\nInvalid file name.", ""},
        {"/etc/hostname", IDCANCEL, folder + "//etc/hostname.set\nInvalid file name.", ""},
        // data.txt with type set becomes data.txt.set, which does not exist.
        {"data.txt", IDCANCEL,
         folder + "/data.txt.set\nFile not found.\nPlease verify that the path and file name "
                  "are correct.",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
        const std::string name = c.name;
        ui::test::OnNextModal([name](CDialog& d) {
            // A name of blanks is passed over without a message. If one were raised, it would use
            // up the queued answer and the count of messages below would be wrong.
            d.SetDlgItemText(F::IDC_NAME, "   ");
            ui::test::Click(d, F::IDC_OK); // blank: nothing
            d.SetDlgItemText(F::IDC_NAME, name);
            ui::test::Click(d, F::IDC_OK);
            // An accepted name has already ended the chooser; a refused one leaves it open and
            // needs Cancel to let DoModal return.
            if (!d.IsEnding()) {
                ui::test::Click(d, F::IDC_CANCEL);
            }
        });
        // Queued in every case, so that a message shown where none is due is seen, not waited on.
        AnswerMessage(CPopupMessageErrorDlg::IDC_OK);
        EXPECT_EQ(dlg.DoModal(), c.result);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dlg.GetPathName(), c.path);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
        }
        // The answer queued for an accepted name was not used. Left in place, it would be given to
        // the next case's chooser instead of that case's own callback.
        ui::test::ClearModalAnswers();
    }
}

TEST_F(FileDialogTest, OpenOfAFileWithAnotherTypeIsRefused) {
    Touch("notes.txt");
    // A directory with a matching name is tried as well: under the .set filter it is completed to
    // dir.txt.set like a file, so the directory itself is not opened.
    fs::create_directories(folder + "/dir.txt");
    const std::string notFound = "\nFile not found.\nPlease verify that the path and file name "
                                 "are correct.";
    const struct {
        const char* filter;
        const char* name;
        int result;
        std::string message; // "" when none
    } cases[] = {
        // Named with an extension that the type list offers: taken as it is.
        {"Text File (*.txt)|*.txt||", "notes.txt", IDOK, ""},
        // Another type: the name is completed with the listed type, which names no file.
        {kSetFilter, "notes.txt", IDCANCEL, folder + "/notes.txt.set" + notFound},
        {kSetFilter, "dir.txt", IDCANCEL, folder + "/dir.txt.set" + notFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.name);
        messages.clear();
        F dlg(nullptr, "Load", 0, folder, "", c.filter, 0);
        const std::string name = c.name;
        const bool refused = !c.message.empty();
        ui::test::OnNextModal([name, refused](CDialog& d) {
            d.SetDlgItemText(F::IDC_NAME, name);
            ui::test::Click(d, F::IDC_OK);
            if (refused) {
                EXPECT_TRUE(d.IsModalRunning()) << "stays open after the message";
                ui::test::Click(d, F::IDC_CANCEL);
            }
        });
        if (refused) {
            // Queued after the chooser's own callback, because answers are given out in the order
            // of queueing and the pop-up opens second.
            AnswerMessage(CPopupMessageErrorDlg::IDC_OK);
        }
        EXPECT_EQ(dlg.DoModal(), c.result);
        if (refused) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].style, 0x10u);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dlg.GetPathName(), folder + "/notes.txt");
        }
        ui::test::ClearModalAnswers();
    }
}

TEST_F(FileDialogTest, TheClosedTypeListHasASelectionFieldOf16Pixels) {
    F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
    ui::test::OnNextModal([](CDialog& d) {
        CCustomComboBox& types = d.Control<CCustomComboBox>(F::IDC_TYPE);
        // Index -1 asks for the height of the selection field, as in the Win32 combo box, and
        // index 0 for a row of the opened list. The closed box is the field with 3 pixels above
        // and 3 below: 16 + 2 * 3 = 22.
        EXPECT_EQ(types.GetItemHeight(-1), 16);
        EXPECT_EQ(types.GetItemHeight(0), 21);
        // The closed box: the field and its edges.
        EXPECT_EQ(types.Widget()->height(), 16 + 2 * 3);
        ui::test::Click(d, F::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, FilterGivesTheTypeList) {
    // Entries that are not taken are left out one by one: the .long entry goes and the .set entry
    // beside it stays. When none is left, the list gets "All Files (*.*)" with item data 0. The
    // pattern is compared with its case, so *.SET is not taken for *.set.
    const struct {
        const char* filter;
        std::vector<std::string> entries;
        std::vector<std::uintptr_t> types;
    } cases[] = {
        {kSetFilter, {"Setting Files (*.set)"}, {7}},
        {"Bitmaps (*.bmp)|*.bmp||", {"All Files (*.*)"}, {0}},
        {"PRN Files (*.prn)|*.prn|Script File (*.scp)|*.scp||",
         {"PRN Files (*.prn)", "Script File (*.scp)"},
         {1, 6}},
        {"Long (*.long)|*.long|Setting Files (*.set)|*.set||", {"Setting Files (*.set)"}, {7}},
        {"No end (*.set)|*.set|", {"All Files (*.*)"}, {0}},
        {"Upper (*.SET)|*.SET||", {"All Files (*.*)"}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        F dlg(nullptr, "Load", 0, folder, "", c.filter, 0);
        // Capturing by reference is fine here, because DoModal runs the callback before this round
        // of the loop ends.
        ui::test::OnNextModal([&](CDialog& d) {
            CCustomComboBox& types = d.Control<CCustomComboBox>(F::IDC_TYPE);
            std::vector<std::string> entries;
            std::vector<std::uintptr_t> data;
            for (int i = 0; i < types.GetCount(); ++i) {
                entries.push_back(types.GetLBText(i));
                data.push_back(types.GetItemData(i));
            }
            EXPECT_EQ(entries, c.entries);
            EXPECT_EQ(data, c.types);
            EXPECT_EQ(types.GetCurSel(), 0);
            ui::test::Click(d, F::IDC_CANCEL);
        });
        dlg.DoModal();
    }
    EXPECT_STREQ(g_astrFileExtensions[0], "*");
}

TEST_F(FileDialogTest, ChangingTheTypeRenamesAndRelists) {
    Touch("config.set");
    Touch("list.prn");
    F dlg(nullptr, "Save", 1, folder, "config.set",
          "Setting Files (*.set)|*.set|PRN (*.prn)|*.prn||", 0);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"config.set"}));
        // Row 1 is the PRN entry. Picking it swaps the extension in the name field, config.set to
        // config.prn, and fills the list again with that type, although no file called config.prn
        // exists.
        ASSERT_TRUE(ui::test::SelectByUser(d, F::IDC_TYPE, 1));
        EXPECT_EQ(d.GetDlgItemText(F::IDC_NAME), "config.prn");
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"list.prn"}));
        ui::test::Click(d, F::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, ListShowsFoldersFirstThenFilesOfTheTypeByName) {
    Touch("b.set");
    Touch("A.set");
    Touch("c.txt");
    fs::create_directories(folder + "/zeta");
    fs::create_directories(folder + "/Alpha");
    F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
    ui::test::OnNextModal([this](CDialog& d) {
        // Folders and files are sorted separately and without regard to case, so "A.set" comes
        // before "b.set" and "Alpha" before "zeta". c.txt is left out by the filter. The
        // selections below use these rows: 3 is b.set and 1 is zeta.
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"Alpha", "zeta", "A.set", "b.set"}));
        // Selecting a file names it; selecting a folder does not.
        ASSERT_TRUE(ui::test::SelectByUser(d, F::IDC_LIST, 3));
        EXPECT_EQ(d.GetDlgItemText(F::IDC_NAME), "b.set");
        ASSERT_TRUE(ui::test::SelectByUser(d, F::IDC_LIST, 1));
        EXPECT_EQ(d.GetDlgItemText(F::IDC_NAME), "b.set");
        // A double click on a folder opens it.
        auto& file = dynamic_cast<F&>(d);
        // Called directly, it acts on the selected row, which is zeta from the selection just
        // before. The list is empty afterwards because zeta has no content.
        file.OnListDoubleClick();
        EXPECT_EQ(file.CurrentFolder(), folder + "/zeta");
        EXPECT_TRUE(Listed(d).empty());
        ui::test::Click(d, F::IDC_UP);
        EXPECT_EQ(file.CurrentFolder(), folder);
        ui::test::Click(d, F::IDC_CANCEL);
    });
    dlg.DoModal();
}

TEST_F(FileDialogTest, OwnerEndsTheDialogAndItsMessage) {
    F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
    ui::test::OnNextModal([](CDialog& d) {
        d.SetDlgItemText(F::IDC_NAME, "missing");
        ui::test::Click(d, F::IDC_OK);
    });
    ui::test::OnNextModal([&dlg](CDialog&) {
        // The pop-up runs inside the chooser's OK click, so it is closed first; after that the
        // chooser itself can be ended and both nested loops return.
        dlg.CloseChildDialog();
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The dialog as the program opens it shows the folder images: the drop-down tree's items carry
// their records' images from the folder bitmap, the drop-down's face draws the current folder's
// image left of its name, and the file list's folders carry the folder images.
TEST_F(FileDialogTest, TheFolderControlsShowTheFolderImages) {
    fs::create_directories(folder + "/Alpha");
    Touch("a.set");
    F dlg(nullptr, "Load", 0, folder, "", kSetFilter, 0);
    ui::test::OnNextModal([this](CDialog& d) {
        auto& combo = d.Control<CComboBoxFolder>(F::IDC_FOLDER);
        // The tree belongs to the drop-down, and its image list is used as the reference for all
        // picture checks below, so icons are compared with the real bitmap and not with fixed
        // colours.
        CTreeCtrlFolder& tree = combo.Tree();
        const CImageList* images = &tree.Images();
        EXPECT_EQ(images->GetImageCount(), kFolderImageCount);
        auto* widget = dynamic_cast<QTreeWidget*>(tree.Widget());
        ASSERT_NE(widget, nullptr);
        // The item's icon is the image of its record: the selected one while expanded.
        const auto expectImages = [&](HTREEITEM item) {
            const CFolder* record = tree.FolderOf(item);
            ASSERT_NE(record, nullptr);
            // Both start at -1, so a lookup that reported success without filling them would not
            // match a record's image by chance.
            int image = -1;
            int selected = -1;
            ASSERT_TRUE(tree.GetItemImage(item, image, selected)) << record->m_strName;
            EXPECT_EQ(image, record->m_nImage) << record->m_strName;
            EXPECT_EQ(selected, record->m_nSelectedImage) << record->m_strName;
            // The tree's item handles are its Qt items behind a cast, which lets the test read the
            // icon that Qt really draws.
            auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
            const int shown = node->isExpanded() ? selected : image;
            // Both pictures are brought to the same pixel format, because images in different
            // formats could not be compared pixel by pixel with equal results.
            const QImage icon = node->icon(0)
                                    .pixmap(widget->iconSize())
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            const QImage expected =
                images->GetImage(shown).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_FALSE(icon.isNull()) << record->m_strName;
            EXPECT_EQ(icon, expected) << record->m_strName;
        };
        const HTREEITEM desktop = tree.GetChildItem(TVI_ROOT);
        expectImages(desktop);
        int count = 0;
        // Walks the desktop's direct children. The count checked after the loop also guards
        // against a tree with no children, where no item would have been looked at.
        for (HTREEITEM item = tree.GetChildItem(desktop); item;
             item = tree.GetNextSiblingItem(item)) {
            expectImages(item);
            ++count;
        }
        EXPECT_EQ(count, 2); // the drive and the documents folder
        ASSERT_EQ(combo.GetSelectedPath(), folder);
        expectImages(tree.CurrentItem());
        EXPECT_EQ(tree.FolderOf(tree.CurrentItem())->m_nImage, kImageClosedFolder);

        // The face: the closed-folder image at x = 4, vertically centred.
        const QImage face = combo.Widget()->grab().toImage();
        const QImage icon = images->GetImage(kImageClosedFolder).toImage();
        const int top = (face.height() - kFolderImageSize) / 2;
        int matching = 0;
        int drawn = 0;
        for (int y = 0; y < kFolderImageSize; ++y) {
            for (int x = 0; x < kFolderImageSize; ++x) {
                // Fully opaque icon pixels are compared; elsewhere the face's background shows
                // through and would differ. Alpha is forced to 255 on both sides, so colours alone
                // decide.
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    ++drawn;
                    const QRgb shown = face.pixel(4 + x, top + y) | 0xFF000000u;
                    matching += shown == (icon.pixel(x, y) | 0xFF000000u) ? 1 : 0;
                }
            }
        }
        // Without this lower bound an empty icon would pass, since 0 matching pixels equal 0 drawn
        // ones.
        EXPECT_GT(drawn, 20);
        EXPECT_EQ(matching, drawn);
        ui::test::SaveShot(combo.Widget(), "folder-face");

        // The file list: its folder carries the folder images.
        CDirTreeCtrl& list = d.Control<CDirTreeCtrl>(F::IDC_LIST);
        ASSERT_NE(list.GetImageList(TVSIL_NORMAL), nullptr);
        // Folders come first in the list, so the first item is Alpha and not a.set; the text check
        // makes sure of it.
        const HTREEITEM alpha = list.GetChildItem(TVI_ROOT);
        ASSERT_EQ(list.GetItemText(alpha), "Alpha");
        int image = -1;
        int selected = -1;
        ASSERT_TRUE(list.GetItemImage(alpha, image, selected));
        EXPECT_EQ(image, kImageClosedFolder);
        EXPECT_EQ(selected, kImageOpenFolder);
        ui::test::Click(d, F::IDC_CANCEL);
    });
    dlg.DoModal();
}

// Holds the folder drop-down alone, so that its tree can be followed without the chooser around
// it. SetUp creates the dialog, takes the combo as CComboBoxFolder and builds the drop-down before
// a test uses the tree; the pointer to the combo stays good as long as the dialog member.
class FolderTreeTest : public UiTest {
protected:
    // A dialog holding one drop-down and nothing else.
    static constexpr ui::ControlTemplate kControls[] = {{10, ui::Ctl::Combo, ""}};
    static constexpr ui::DialogTemplate kTemplate{901, 200, 60, kControls};

    void SetUp() override {
        UiTest::SetUp();
        base = m_home.Path() + "/Rudivuv/Data/Configuration";
        fs::create_directories(base);
        dialog.Create();
        combo = &dialog.Control<CComboBoxFolder>(10);
        // Counts the calls in which the combo hands back the focus; tests ask for at least one and
        // not for an exact number.
        combo->SetFocusHandler([this] { ++focusCalls; });
        combo->CreateDropDown(0, 300);
    }

    // Names of the items from the drive "/" down the chain.
    std::vector<std::string> Chain() {
        CTreeCtrlFolder& tree = combo->Tree();
        std::vector<std::string> names;
        HTREEITEM desktop = tree.GetChildItem(TVI_ROOT);
        // The desktop's first child is the drive, and from there the first child is taken at each
        // level. With a chain selected this ends at the selected folder; without one it ends at
        // the drive.
        HTREEITEM item = tree.GetChildItem(desktop); // the drive
        while (item) {
            names.push_back(tree.GetItemText(item));
            item = tree.GetChildItem(item);
        }
        return names;
    }

    sui::test::TempHome m_home;
    std::string base;
    CDialog dialog{kTemplate};
    CComboBoxFolder* combo = nullptr;
    int focusCalls = 0;
};

TEST_F(FolderTreeTest, BaseItemsAndSelectingAPathAddsItsChain) {
    CTreeCtrlFolder& tree = combo->Tree();
    HTREEITEM desktop = tree.GetChildItem(TVI_ROOT);
    EXPECT_EQ(tree.GetItemText(desktop), "Desktop");
    EXPECT_EQ(tree.FolderOf(desktop)->m_nImage, kImageDesktop);
    HTREEITEM drive = tree.GetChildItem(desktop);
    EXPECT_EQ(tree.GetItemText(drive), "/");
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(drive)), "My Documents");
    // Before any path is selected, the current item is the desktop.
    EXPECT_EQ(tree.CurrentItem(), desktop);

    // The trailing slash is given on purpose: the selected path must come back without it.
    combo->SelectPath(base + "/");
    EXPECT_EQ(combo->GetSelectedPath(), base);
    EXPECT_EQ(combo->GetLBText(0), "Configuration");
    EXPECT_EQ(tree.FolderOf(tree.CurrentItem())->m_nImage, kImageClosedFolder);
    EXPECT_EQ(Chain().back(), "Configuration");
    // Counted from the end, because the folders above the temporary home differ from machine to
    // machine: the last three names are Rudivuv, Data and Configuration.
    EXPECT_EQ(Chain()[Chain().size() - 3], "Rudivuv");
    EXPECT_GE(focusCalls, 1);
    ui::test::SaveShot(tree.Widget(), "tree");

    // Picking the drive removes the chain again.
    tree.Choose(drive);
    EXPECT_EQ(Chain(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(combo->GetSelectedPath(), "/");
}

// A press in the drop-down tree where no item lies takes the tree's selected item.
TEST_F(FolderTreeTest, APressOnNoItemTakesTheSelectedItem) {
    combo->SelectPath(base);
    CTreeCtrlFolder& tree = combo->Tree();
    const HTREEITEM drive = tree.GetChildItem(tree.GetChildItem(TVI_ROOT));
    // The tree has to be visible for the press to reach it, and a later check expects the press to
    // hide it again.
    tree.ShowTree(true);
    auto* widget = static_cast<QTreeWidget*>(tree.Widget());
    ASSERT_TRUE(widget->isVisible());
    // Sets the row in the widget alone. The combo still has the base path, so "/" at the end must
    // come from the press.
    widget->setCurrentItem(reinterpret_cast<QTreeWidgetItem*>(drive));
    QWidget* viewport = widget->viewport();
    // A point near the bottom edge, 3 pixels up, below the few rows. The next line makes sure that
    // no item lies there, as the test would otherwise check an ordinary click.
    const QPoint empty(5, viewport->height() - 3);
    ASSERT_EQ(widget->itemAt(empty), nullptr);
    QTest::mousePress(viewport, Qt::LeftButton, {}, empty);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(combo->GetSelectedPath(), "/");
}

TEST_F(FolderTreeTest, UpMovesToTheParentAndStopsAtTheDesktop) {
    combo->SelectPath(base);
    combo->GoUp();
    EXPECT_EQ(combo->GetSelectedPath(), m_home.Path() + "/Rudivuv/Data");
    EXPECT_EQ(Chain().back(), "Data");
    CTreeCtrlFolder& tree = combo->Tree();
    tree.Choose(tree.GetChildItem(TVI_ROOT));
    EXPECT_EQ(combo->GetLBText(0), "Desktop");
    const HTREEITEM desktop = tree.CurrentItem();
    // The desktop has no parent, so going up must leave the current item as it is.
    combo->GoUp();
    EXPECT_EQ(tree.CurrentItem(), desktop);
}

TEST_F(FolderTreeTest, FolderThatCannotBeEnteredKeepsTheFormerOne) {
    combo->SelectPath(base);
    const std::string gone = base + "/Gone";
    // The folder must exist while it is selected, because that puts its item in the tree. It is
    // removed afterwards, which leaves goneItem as an entry with no folder behind it.
    fs::create_directories(gone);
    combo->SelectPath(gone);
    fs::remove(gone);
    CTreeCtrlFolder& tree = combo->Tree();
    HTREEITEM goneItem = tree.CurrentItem();
    combo->SelectPath(base);
    std::vector<std::string> texts;
    ui::test::OnNextModal([&](CDialog& d) {
        texts.push_back(dynamic_cast<CPopupMessageErrorDlg&>(d).Text());
        ui::test::Click(d, CPopupMessageErrorDlg::IDC_OK);
    });
    // Choosing the item raises the pop-up, which the queued callback answers before Choose
    // returns. The combo keeps the base path, so a failed choice does not change the selection.
    tree.Choose(goneItem);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "\n\n " + gone + " is not accessible.");
    EXPECT_EQ(combo->GetSelectedPath(), base);
}

TEST(SortStringArrayTest, SortsByNameIgnoringCase) {
    CSortStringArray names;
    // A plain byte order would put "B" before "a.set", since capitals come first. Ignoring case
    // brings the two a.set names together, and "B" comes before "b.set" because it is the shorter
    // beginning of the same letters.
    names.assign({"b.set", "A.set", "c", "a.set", "B"});
    names.Sort();
    EXPECT_EQ(names, (std::vector<std::string>{"A.set", "a.set", "B", "b.set", "c"}));
}

} // namespace file_dialog_test
