#pragma once
// The program's own modal dialog for opening and saving files on the touch screen: a folder
// drop-down, the folder's subfolders and files, a file-name field and a file-type list. The
// caller reads GetPathName after IDOK.
//
// The file name typed is a name inside the folder shown: a name holding a path separator, a
// drive colon or a wildcard, or naming "." or "..", is refused as an invalid file name.

#include "platform/ui/Dialog.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <string>

class CComboBoxFolder;
class CCustomComboBox;
class CDirTreeCtrl;

class CPopupFileDialog : public CDialog {
public:
    static constexpr int IDD = 420;
    static constexpr int IDC_TITLE = 1508;
    static constexpr int IDC_LOOK_IN = 1515;
    static constexpr int IDC_FOLDER = 1514;
    static constexpr int IDC_UP = 4731;
    static constexpr int IDC_LIST = 1509;
    static constexpr int IDC_NAME_LABEL = 1506;
    static constexpr int IDC_NAME = 1456;
    static constexpr int IDC_TYPE_LABEL = 1507;
    static constexpr int IDC_TYPE = 1510;
    static constexpr int IDC_OK = 4625;
    static constexpr int IDC_CANCEL = 1529;
    static constexpr int kSaveMode = 1;
    static constexpr int kReplaceWithoutAsking = 1;

    CPopupFileDialog(CWnd* parent, std::string title, int mode, std::string startFolder,
                     std::string fileName, std::string filter, int flags);
    ~CPopupFileDialog() override;

    // The current folder, a separator unless it ends with one, and the file name.
    std::string GetPathName() const;
    INT_PTR ShowMessage(const std::string& text, UINT style);
    void CloseChildDialog();

    const std::string& CurrentFolder() const { return m_strFolder; }
    // The file the creation test made because it was not there (empty), else empty: a caller
    // whose save then fails removes it again.
    const std::string& MadeFile() const { return m_strMadeFile; }
    // Removes `path` when it is still the empty file a chooser made for it (`madeFile`, its
    // MadeFile()): a save to a new name that then fails leaves the folder as it was. A file that
    // was there before, or that has been written meanwhile, stays.
    static void RemoveMadeFile(const std::string& madeFile, const std::string& path);
    int SelectedType() const { return m_nType; }
    // The application's message texts of the dialog, by id (7 to 13).
    static const char* MessageText(int id);

    // The file list's double click (a file names the file; a folder opens it).
    void OnListDoubleClick();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void FillTypes();
    void OnFolderFocus();
    void ListFolder();
    void OnTypeChange();
    void OnListSelection();
    void OnOkButton();
    void CompleteName(std::string& fullPath);
    void OpenCheck(const std::string& fullPath);
    void SaveCheck(const std::string& fullPath);
    bool CreationTest(const std::string& fullPath);
    bool IsPlainName() const;
    bool MatchesListedType(const std::string& path) const;
    std::string SelectedItemName() const;
    std::string GetPathNameOf(const std::string& name) const;

    std::string m_strTitle;
    int m_nMode;
    std::string m_strFolder;
    std::string m_strFileName;
    std::string m_strFilter;
    std::string m_strMadeFile;
    int m_nType = 0;
    int m_nFlags;
    PopupMessageOwner m_message;
    CComboBoxFolder* m_pFolder = nullptr;
    CDirTreeCtrl* m_pList = nullptr;
    CCustomComboBox* m_pTypes = nullptr;
};
