#include "src/controls/PopupFileDialog.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/controls/FileExtensions.h"
#include "src/controls/FolderControls.h"
#include "src/controls/PopupKeyboard.h"
#include "src/text/DialogTexts.h"

#include <QTreeWidget>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace popup_file_dialog {

using D = CPopupFileDialog;
using ui::Ctl;

constexpr UINT kLine = ui::style::kFrameHorizontal;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Open/Save File", 0, false, {69, 5, 190, 21}},
    {1512, Ctl::Frame, "", kLine, false, {5, 29, 319, 1}},
    {D::IDC_LOOK_IN, Ctl::TvkLabel, "Look In:", 0, false, {15, 35, 40, 12}},
    {D::IDC_FOLDER, Ctl::Combo, "", 0, false, {60, 35, 209, 116}},
    {D::IDC_UP, Ctl::TvkButton, "Up", 0, false, {275, 31, 50, 20}},
    {D::IDC_LIST, Ctl::TreeView, "", 0, false, {15, 60, 299, 170}},
    {D::IDC_NAME_LABEL, Ctl::TvkLabel, "File Name:", 0, false, {15, 240, 40, 15}},
    {D::IDC_NAME, Ctl::Edit, "", 0, false, {60, 240, 214, 15}},
    {D::IDC_TYPE_LABEL, Ctl::TvkLabel, "File Type:", 0, false, {15, 265, 40, 15}},
    {D::IDC_TYPE, Ctl::Combo, "", 0, false, {60, 265, 214, 116}},
    {1513, Ctl::Frame, "", kLine, false, {5, 285, 319, 1}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {92, 287, 59, 29}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {177, 287, 59, 29}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 329, 319, kControls, ui::DlgKind::Popup};

constexpr int kFirstMessage = 7;
constexpr UINT kErrorStyle = 0x10;
constexpr UINT kQuestionStyle = 0x22;
constexpr int kDropDownHeight = 300;

// A template gives a drop-down list's rectangle with its list; the closed box is one field high.
constexpr int kClosedComboHeight = 24;
// The file-type list's selection field, and the edges of the closed box around it.
constexpr int kTypeFieldHeight = 16;
constexpr int kComboEdge = 3;

void FitClosedHeight(CWnd& combo, int height = kClosedComboHeight) {
    const QWidget* w = combo.Widget();
    combo.MoveWindow(w->x(), w->y(), w->width(), height);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string AfterLastDot(const std::string& text) {
    const std::size_t dot = text.find_last_of('.');
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

// Read-only: no write permission bits, or no write access for this process.
bool IsReadOnly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A name the save check refuses because it is no regular file.
constexpr const char* kNotRegularFile =
    "This name is not a regular file (a pipe, a device or a socket), you must save to a "
    "different file name.";

} // namespace popup_file_dialog

const char* CPopupFileDialog::MessageText(int id) {
    const int index = id - popup_file_dialog::kFirstMessage;
    return index >= 0 && static_cast<std::size_t>(index) < g_strFileDialogMessages.ItemCount()
               ? g_strFileDialogMessages.Text(static_cast<std::size_t>(index))
               : "";
}

CPopupFileDialog::CPopupFileDialog(CWnd* parent, std::string title, int mode,
                                   std::string startFolder, std::string fileName,
                                   std::string filter, int flags)
    : CDialog(popup_file_dialog::kTemplate, parent), m_strTitle(std::move(title)), m_nMode(mode),
      m_strFolder(std::move(startFolder)), m_strFileName(std::move(fileName)),
      m_strFilter(std::move(filter)), m_nFlags(flags) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
    MapClick(IDC_UP, [this] {
        if (m_pFolder) {
            m_pFolder->GoUp();
        }
    });
    MapCommand(IDC_TYPE, CBN_SELCHANGE, [this] { OnTypeChange(); });
    MapCommand(IDC_LIST, TVN_SELCHANGED, [this] { OnListSelection(); });
}

CPopupFileDialog::~CPopupFileDialog() {
    m_message.CloseChildDialog();
}

BOOL CPopupFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CBaseEdit& name = Control<CBaseEdit>(IDC_NAME);
    name.SetKeyboardKind(4, 1);
    name.SetKeyboardPlacement(4);
    m_pFolder = &Control<CComboBoxFolder>(IDC_FOLDER);
    m_pList = &Control<CDirTreeCtrl>(IDC_LIST);
    m_pTypes = &Control<CCustomComboBox>(IDC_TYPE);
    popup_file_dialog::FitClosedHeight(*m_pFolder);
    m_pTypes->SetItemHeight(-1, popup_file_dialog::kTypeFieldHeight);
    popup_file_dialog::FitClosedHeight(*m_pTypes, popup_file_dialog::kTypeFieldHeight +
                                                      2 * popup_file_dialog::kComboEdge);
    if (auto* tree = dynamic_cast<QTreeWidget*>(m_pList->Widget())) {
        tree->setRootIsDecorated(false);
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this](QTreeWidgetItem*, int) { OnListDoubleClick(); });
    }
    CenterWindow();

    FillTypes();
    m_pTypes->SetCurSel(0);
    m_nType = static_cast<int>(m_pTypes->GetItemData(0));

    std::string initial = m_strFileName;
    if (!initial.empty() && initial.find('.') == std::string::npos) {
        initial += std::string(".") + FileExtensionOf(m_nType);
    }
    SetDlgItemText(IDC_NAME, initial);
    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_strTitle);

    m_pFolder->SetFocusHandler([this] { OnFolderFocus(); });
    m_pFolder->CreateDropDown(0, popup_file_dialog::kDropDownHeight);
    // The start folder is listed once it is selected.
    const std::string start = m_strFolder;
    m_strFolder.clear();
    m_pFolder->SelectPath(start);
    if (m_strFolder.empty()) {
        OnFolderFocus();
    }
    return TRUE;
}

void CPopupFileDialog::FillTypes() {
    m_pTypes->ResetContent();
    const std::size_t end = m_strFilter.find("||");
    if (end != std::string::npos) {
        std::size_t pos = 0;
        while (pos <= end) {
            const std::size_t bar = m_strFilter.find('|', pos);
            if (bar == std::string::npos || bar > end) {
                break;
            }
            const std::string description = m_strFilter.substr(pos, bar - pos);
            const std::size_t patternEnd = m_strFilter.find('|', bar + 1);
            if (patternEnd == std::string::npos) {
                break;
            }
            const std::string pattern = m_strFilter.substr(bar + 1, patternEnd - bar - 1);
            if (pattern.size() >= 3 && pattern.size() <= 5 && pattern.compare(0, 2, "*.") == 0) {
                const std::string extension = pattern.substr(2);
                for (std::size_t i = 0; i < kFileExtensionCount; ++i) {
                    if (extension == g_astrFileExtensions[i]) {
                        const int index = m_pTypes->AddString(description);
                        m_pTypes->SetItemData(index, i);
                        break;
                    }
                }
            }
            pos = patternEnd + 1;
            if (patternEnd >= end) {
                break;
            }
        }
    }
    if (m_pTypes->GetCount() == 0) {
        const int index = m_pTypes->AddString("All Files (*.*)");
        m_pTypes->SetItemData(index, 0);
    }
}

void CPopupFileDialog::OnFolderFocus() {
    if (!m_pFolder) {
        return;
    }
    const std::string selected = m_pFolder->GetSelectedPath();
    if (selected != m_strFolder) {
        m_strFolder = selected;
        ListFolder();
    }
}

void CPopupFileDialog::ListFolder() {
    if (m_pList) {
        m_pList->DisplayTree(m_strFolder, m_nType, 1);
    }
}

void CPopupFileDialog::OnTypeChange() {
    const int selection = m_pTypes->GetCurSel();
    if (selection < 0) {
        return;
    }
    m_nType = static_cast<int>(m_pTypes->GetItemData(selection));
    std::string name = GetDlgItemText(IDC_NAME);
    name = name.substr(0, name.find('.'));
    if (!name.empty()) {
        name += std::string(".") + FileExtensionOf(m_nType);
    }
    SetDlgItemText(IDC_NAME, name);
    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_strTitle);
    m_strFolder = m_pFolder->GetSelectedPath();
    ListFolder();
}

std::string CPopupFileDialog::SelectedItemName() const {
    HTREEITEM item = m_pList ? m_pList->GetSelectedItem() : nullptr;
    return item ? m_pList->GetItemText(item) : std::string();
}

void CPopupFileDialog::OnListSelection() {
    const std::string name = SelectedItemName();
    if (!name.empty() && popup_file_dialog::IsRegularFile(GetPathNameOf(name))) {
        SetDlgItemText(IDC_NAME, name);
    }
}

void CPopupFileDialog::OnListDoubleClick() {
    const std::string name = SelectedItemName();
    if (name.empty()) {
        return;
    }
    const std::string path = GetPathNameOf(name);
    if (popup_file_dialog::IsRegularFile(path)) {
        SetDlgItemText(IDC_NAME, name);
    } else if (popup_file_dialog::Exists(path)) {
        m_pFolder->SelectPath(path);
    }
}

std::string CPopupFileDialog::GetPathName() const {
    return GetPathNameOf(m_strFileName);
}

std::string CPopupFileDialog::GetPathNameOf(const std::string& name) const {
    std::string path = m_strFolder;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path + name;
}

INT_PTR CPopupFileDialog::ShowMessage(const std::string& text, UINT style) {
    return m_message.ShowMessage(this, text, style);
}

void CPopupFileDialog::CloseChildDialog() {
    m_message.CloseChildDialog();
    if (m_pFolder) {
        m_pFolder->CloseChildDialog();
    }
}

bool CPopupFileDialog::IsPlainName() const {
    return !m_strFileName.empty() && m_strFileName.find_first_of("/:*\\") == std::string::npos &&
           m_strFileName != "." && m_strFileName != "..";
}

bool CPopupFileDialog::MatchesListedType(const std::string& path) const {
    const std::string extension = popup_file_dialog::AfterLastDot(path);
    for (int i = 0; i < m_pTypes->GetCount(); ++i) {
        if (extension == FileExtensionOf(static_cast<int>(m_pTypes->GetItemData(i)))) {
            return true;
        }
    }
    return false;
}

void CPopupFileDialog::CompleteName(std::string& fullPath) {
    fullPath = GetPathName();
    const std::string extension = std::string(".") + FileExtensionOf(m_nType);
    if (fullPath.find('.') == std::string::npos || !MatchesListedType(fullPath)) {
        fullPath += extension;
        m_strFileName += extension;
    }
}

void CPopupFileDialog::OnOkButton() {
    m_strFileName = GetDlgItemText(IDC_NAME);
    if (popup_file_dialog::IsBlank(m_strFileName)) {
        return;
    }
    std::string fullPath;
    CompleteName(fullPath);
    if (m_nMode == kSaveMode) {
        SaveCheck(fullPath);
    } else {
        OpenCheck(fullPath);
    }
}

void CPopupFileDialog::OpenCheck(const std::string& fullPath) {
    if (popup_file_dialog::Exists(fullPath)) {
        if (MatchesListedType(fullPath)) {
            EndDialog(IDOK);
        } else {
            ShowMessage(fullPath + "\n" + MessageText(9), popup_file_dialog::kErrorStyle);
        }
        return;
    }
    if (IsPlainName()) {
        ShowMessage(fullPath + "\n" + MessageText(7) + "\n" + MessageText(8),
                    popup_file_dialog::kErrorStyle);
        return;
    }
    ShowMessage(fullPath + "\n" + MessageText(12), popup_file_dialog::kErrorStyle);
}

void CPopupFileDialog::SaveCheck(const std::string& fullPath) {
    if (popup_file_dialog::Exists(fullPath)) {
        if (m_strFileName == "." || m_strFileName == "..") {
            ShowMessage(fullPath + "\n" + MessageText(12), popup_file_dialog::kErrorStyle);
            return;
        }
        if (popup_file_dialog::IsReadOnly(fullPath)) {
            ShowMessage(fullPath + "\n" + MessageText(13), popup_file_dialog::kErrorStyle);
            return;
        }
        if (!CreationTest(fullPath)) {
            return;
        }
        if ((m_nFlags & kReplaceWithoutAsking) != 0 ||
            ShowMessage(fullPath + "\n" + MessageText(10) + "\n" + MessageText(11),
                        popup_file_dialog::kQuestionStyle) == IDYES) {
            EndDialog(IDOK);
        }
        return;
    }
    if (!IsPlainName()) {
        ShowMessage(fullPath + "\n" + MessageText(12), popup_file_dialog::kErrorStyle);
        return;
    }
    if (CreationTest(fullPath)) {
        EndDialog(IDOK);
    }
}

// A file the test makes is the user's own (scripts, settings, reports): readable by its owner only.
bool CPopupFileDialog::CreationTest(const std::string& fullPath) {
    // A pipe, a device or a socket under the name is no file to keep anything in, and an open of a
    // pipe nobody writes would hold the window for good: it is refused before anything opens it.
    struct stat named {};
    if (::stat(fullPath.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        m_strMadeFile.clear();
        ShowMessage(fullPath + "\n" + popup_file_dialog::kNotRegularFile,
                    popup_file_dialog::kErrorStyle);
        return false;
    }
    // Made here only when it was not there, so that the file made can be told from one that was.
    // Never waited on: a name that became a pipe since the look above is refused all the same.
    constexpr int kFlags = O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(fullPath.c_str(), kFlags | O_EXCL, 0600);
    const bool made = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        // Opened as it is, never made: a link to a file not there yet would have the file made
        // where it leads, which is not the name this check knows to remove again, and a save
        // that fails or dies would leave it there empty. Nothing is made for such a link; the
        // careful writer makes the file whole when the save comes.
        fd = ::open(fullPath.c_str(), kFlags & ~O_CREAT);
        struct stat link {};
        if (fd < 0 && errno == ENOENT && ::lstat(fullPath.c_str(), &link) == 0 &&
            S_ISLNK(link.st_mode)) {
            m_strMadeFile.clear();
            return true;
        }
    }
    m_strMadeFile = made ? fullPath : std::string();
    if (fd < 0) {
        ShowMessage(std::string("\n\n ") + std::strerror(errno), popup_file_dialog::kErrorStyle);
        return false;
    }
    struct stat opened {};
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(fd);
    if (!regular) {
        ShowMessage(fullPath + "\n" + popup_file_dialog::kNotRegularFile,
                    popup_file_dialog::kErrorStyle);
        return false;
    }
    return true;
}

void CPopupFileDialog::RemoveMadeFile(const std::string& madeFile, const std::string& path) {
    struct stat info {};
    if (!path.empty() && path == madeFile && ::lstat(path.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode) && info.st_size == 0) {
        ::unlink(path.c_str());
    }
}

void CPopupFileDialog::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    // The name field's keyboard is its own (a keyboard-aware edit field).
    if (controlId == IDC_FOLDER && gained) {
        OnFolderFocus();
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
