#pragma once
// The folder controls of the file dialog: a drop-down whose list is a tree of folders (the
// desktop, the drives, the documents folder and the chain of folders down to the current one),
// and a file list that shows one folder's subfolders, then its files of one type.
//
// On this host the one drive is the root folder "/", paths use "/" and compare exactly.

#include "platform/ui/Controls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Views.h"
#include "src/controls/FolderImages.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTreeWidget;
class QObject;

// The record a folder-tree item carries; the tree owns it.
class CFolder {
public:
    virtual ~CFolder() = default;
    int m_nImage = 0;
    int m_nSelectedImage = 1;
    std::string m_strName;
    std::string m_strPath;
};

// Folder images of the tree (the others are in FolderImages.h).
inline constexpr int kImageClosedFolder = 0;
inline constexpr int kImageOpenFolder = 1;
inline constexpr int kImageRemovable = 5;
inline constexpr int kImageCdRom = 7;

// Names sorted ascending, case-insensitively, by passes that swap neighbours.
class CSortStringArray : public std::vector<std::string> {
public:
    void Sort();
};

class CComboBoxFolder;

class CTreeCtrlFolder : public CTreeCtrl {
public:
    CTreeCtrlFolder();
    ~CTreeCtrlFolder() override;

    // Creates the pop-up tree window.
    void CreateWindow(QWidget* owner);
    void BuildBase(CComboBoxFolder* owner);
    void SelectPath(const std::string& path);
    std::string GetSelectedPath() const;
    void GoUp();
    void ApplyChoice();
    void RemovePath(const std::string& path);
    void CloseChildDialog();

    HTREEITEM CurrentItem() const { return m_hCurrent; }
    HTREEITEM PreviousItem() const { return m_hPrevious; }
    CFolder* FolderOf(HTREEITEM item) const;
    // Makes `item` current (the former one becomes previous), hides the tree, applies it.
    void Choose(HTREEITEM item);
    void ShowTree(bool show);
    bool IsTreeVisible() const;
    // The item after or before `item` among the visible (expanded) items.
    HTREEITEM NextVisible(HTREEITEM item, bool forward) const;
    // The folder images (FolderImages.h), the tree's normal image list.
    const CImageList& Images() const { return m_images; }

private:
    HTREEITEM AddFolder(HTREEITEM parent, const std::string& name, const std::string& path,
                        int image, int selectedImage);
    HTREEITEM FindPath(HTREEITEM from, const std::string& path) const;
    // The item's icon: its record's selected image while expanded, else its image.
    void ShowImage(HTREEITEM item);
    void DeleteWithRecords(HTREEITEM item);

    CComboBoxFolder* m_pOwner = nullptr;
    CImageList m_images;
    HTREEITEM m_hCurrent = nullptr;
    HTREEITEM m_hPrevious = nullptr;
    PopupMessageOwner m_message;
    std::unique_ptr<QObject> m_keys;
    std::unique_ptr<QObject> m_presses;
};

class CComboBoxFolder : public CComboBox {
public:
    explicit CComboBoxFolder(QWidget* widget = nullptr);
    ~CComboBoxFolder() override;

    void CreateDropDown(int width, int height);
    void SelectPath(const std::string& path);
    std::string GetSelectedPath() const;
    void GoUp();
    void CloseChildDialog();

    // Called whenever the drop-down takes the focus after a choice (the file dialog lists the
    // folder then).
    void SetFocusHandler(std::function<void()> handler) { m_onFocus = std::move(handler); }
    void TakeFocus();
    // Shows the current item's name on the face.
    void RedrawFace();
    // Draws the face: the current folder's image, then its name.
    void DrawFace(QPainter& painter, const ui::DrawItemInfo& item);

    CTreeCtrlFolder& Tree() { return m_tree; }
    int DropDownWidth() const { return m_nDropWidth; }
    int DropDownHeight() const { return m_nDropHeight; }

    int m_nIconSize = 16;

private:
    int m_nDropHeight = 100;
    int m_nDropWidth = 0;
    CTreeCtrlFolder m_tree;
    std::function<void()> m_onFocus;
    std::unique_ptr<QObject> m_filter;
};

class CDirTreeCtrl : public CTreeCtrl {
public:
    using CTreeCtrl::CTreeCtrl;

    // Lists `folder` (the drives when empty) with files of the type shown when `showFiles`;
    // 1, or 0 with the error text set.
    BOOL DisplayTree(const std::string& folder, int typeIndex, int showFiles);
    void DisplayPath(HTREEITEM parent, const std::string& folder);

    const std::string& ErrorText() const { return m_strError; }
    const std::string& Folder() const { return m_strFolder; }
    int TypeIndex() const { return m_nType; }
    bool IsDriveList() const { return m_bDrives != 0; }

private:
    // Folders and the drive carry the folder images; the list is made with the first listing.
    void UseFolderImages();
    HTREEITEM AddEntry(const std::string& name, HTREEITEM parent, std::uintptr_t data, int image,
                       int selectedImage);

    CImageList m_images;
    BYTE m_bDrives = 0;
    std::string m_strFolder;
    std::string m_strError;
    int m_nShowFiles = 1;
    int m_nType = 0;
};
