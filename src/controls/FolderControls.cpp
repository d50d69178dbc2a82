#include "src/controls/FolderControls.h"

#include "platform/ui/Color.h"
#include "platform/ui/ItemText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/FileExtensions.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folder_controls {

constexpr const char* kSpecialNames[] = {"Desktop", "My Computer", "My Network Places",
                                         "My Documents"};

bool IsSpecialName(const std::string& name) {
    return std::find(std::begin(kSpecialNames), std::end(kSpecialNames), name) !=
           std::end(kSpecialNames);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder that can be entered and listed.
bool CanEnter(const std::string& path) {
    if (!IsFolder(path) || ::access(path.c_str(), R_OK | X_OK) != 0) {
        return false;
    }
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        return false;
    }
    ::closedir(dir);
    return true;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? home : "/";
}

std::string SubfolderOrHome(const char* name) {
    const std::string home = HomeFolder();
    const std::string sub = home + (home.back() == '/' ? "" : "/") + name;
    return IsFolder(sub) ? sub : home;
}

// "/a/b" gives "/", "/a", "/a/b": the root keeps its separator, the others have none.
std::vector<std::string> CumulativePaths(const std::string& path) {
    std::vector<std::string> out;
    if (path.empty() || path[0] != '/') {
        return out;
    }
    out.emplace_back("/");
    std::string current;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            current += "/" + path.substr(start, end - start);
            out.push_back(current);
        }
        start = end + 1;
    }
    return out;
}

std::string LastComponent(const std::string& path) {
    if (path == "/") {
        return "/";
    }
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

class EventHook : public QObject {
public:
    using Hook = std::function<bool(QEvent*)>;
    explicit EventHook(Hook hook) : m_hook(std::move(hook)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        return m_hook(event) || QObject::eventFilter(watched, event);
    }

private:
    Hook m_hook;
};

} // namespace folder_controls

void CSortStringArray::Sort() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 1; i < size(); ++i) {
            if (folder_controls::LessNoCase((*this)[i], (*this)[i - 1])) {
                std::swap((*this)[i], (*this)[i - 1]);
                swapped = true;
            }
        }
    }
}

CTreeCtrlFolder::CTreeCtrlFolder() = default;

CTreeCtrlFolder::~CTreeCtrlFolder() {
    m_message.CloseChildDialog();
    if (m_hWnd) {
        while (HTREEITEM item = GetChildItem(TVI_ROOT)) {
            DeleteWithRecords(item);
        }
        delete m_hWnd;
        m_hWnd = nullptr;
    }
}

void CTreeCtrlFolder::CreateWindow(QWidget* owner) {
    (void)owner;
    auto* tree = new QTreeWidget(nullptr);
    tree->setWindowFlags(Qt::Popup);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setMouseTracking(true);
    tree->setRootIsDecorated(true);
    tree->setAllColumnsShowFocus(true);
    tree->setStyleSheet(QStringLiteral("QTreeWidget { background: #FAFAFA; }"));
    m_hWnd = tree;
    // The pop-up is a tree of its own making: it shows its records' images itself, an expanded
    // item its selected image.
    RegisterFolderImages();
    m_images.Create(kBitmapFolderImages, kFolderImageSize, 0x000000);
    tree->setIconSize(QSize(kFolderImageSize, kFolderImageSize));
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [this](QTreeWidgetItem* item) {
        ShowImage(reinterpret_cast<HTREEITEM>(item));
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [this](QTreeWidgetItem* item) {
        ShowImage(reinterpret_cast<HTREEITEM>(item));
    });
    QObject::connect(tree, &QTreeWidget::itemEntered, tree,
                     [tree](QTreeWidgetItem* item, int) { tree->setCurrentItem(item); });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [this](QTreeWidgetItem* item, int) {
        Choose(reinterpret_cast<HTREEITEM>(item));
    });
    m_keys = std::make_unique<folder_controls::EventHook>([this, tree](QEvent* event) {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose(reinterpret_cast<HTREEITEM>(tree->currentItem()));
            return true;
        }
        if (key == Qt::Key_Escape) {
            ShowTree(false);
            return true;
        }
        return false;
    });
    tree->installEventFilter(m_keys.get());
    // A press on no item takes the tree's selected item.
    m_presses = std::make_unique<folder_controls::EventHook>([this, tree](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton ||
            tree->itemAt(press->position().toPoint()) != nullptr) {
            return false;
        }
        Choose(reinterpret_cast<HTREEITEM>(tree->currentItem()));
        return true;
    });
    tree->viewport()->installEventFilter(m_presses.get());
}

HTREEITEM CTreeCtrlFolder::AddFolder(HTREEITEM parent, const std::string& name,
                                     const std::string& path, int image, int selectedImage) {
    auto* folder = new CFolder;
    folder->m_strName = name;
    folder->m_strPath = path;
    folder->m_nImage = image;
    folder->m_nSelectedImage = selectedImage;
    HTREEITEM item = InsertItem(name, parent, reinterpret_cast<std::uintptr_t>(folder));
    if (!item) {
        delete folder;
        return item;
    }
    SetItemImage(item, image, selectedImage);
    ShowImage(item);
    return item;
}

void CTreeCtrlFolder::ShowImage(HTREEITEM item) {
    const CFolder* folder = FolderOf(item);
    if (folder == nullptr) {
        return;
    }
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
    const int image = node->isExpanded() ? folder->m_nSelectedImage : folder->m_nImage;
    node->setIcon(0, QIcon(m_images.GetImage(image)));
}

CFolder* CTreeCtrlFolder::FolderOf(HTREEITEM item) const {
    return item ? reinterpret_cast<CFolder*>(GetItemData(item)) : nullptr;
}

void CTreeCtrlFolder::BuildBase(CComboBoxFolder* owner) {
    m_pOwner = owner;
    if (auto* tree = dynamic_cast<QTreeWidget*>(m_hWnd)) {
        tree->setStyleSheet(
            QStringLiteral("QTreeWidget { background: #FAFAFA; } QTreeView::item { height: "
                           "28px; }"));
    }
    HTREEITEM desktop = AddFolder(TVI_ROOT, "Desktop", folder_controls::SubfolderOrHome("Desktop"),
                                  kImageDesktop, kImageDesktop);
    // The host has one drive: its root folder.
    AddFolder(desktop, "/", "/", kImageFixedDrive, kImageFixedDrive);
    AddFolder(desktop, "My Documents", folder_controls::SubfolderOrHome("Documents"),
              kImageDocuments, kImageDocuments);
    Expand(desktop, true);
    m_hCurrent = desktop;
    m_hPrevious = nullptr;
    SelectItem(desktop);
}

HTREEITEM CTreeCtrlFolder::FindPath(HTREEITEM from, const std::string& path) const {
    for (HTREEITEM item = from; item; item = GetNextSiblingItem(item)) {
        if (const CFolder* folder = FolderOf(item); folder && folder->m_strPath == path) {
            return item;
        }
        if (HTREEITEM found = FindPath(GetChildItem(item), path)) {
            return found;
        }
    }
    return nullptr;
}

void CTreeCtrlFolder::SelectPath(const std::string& path) {
    const std::vector<std::string> paths = folder_controls::CumulativePaths(path);
    if (paths.empty()) {
        return;
    }
    HTREEITEM item = FindPath(GetChildItem(TVI_ROOT), paths[0]);
    if (!item) {
        return;
    }
    std::size_t level = 1;
    for (; level < paths.size(); ++level) {
        HTREEITEM next = nullptr;
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
            if (const CFolder* folder = FolderOf(child);
                folder && folder->m_strPath == paths[level]) {
                next = child;
                break;
            }
        }
        if (!next) {
            break;
        }
        item = next;
    }
    for (; level < paths.size(); ++level) {
        Expand(item, true);
        item = AddFolder(item, folder_controls::LastComponent(paths[level]), paths[level],
                         kImageClosedFolder, kImageOpenFolder);
    }
    m_hPrevious = m_hCurrent;
    m_hCurrent = item;
    for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) {
        Expand(parent, true);
    }
    SelectItem(item);
    if (m_pOwner) {
        m_pOwner->TakeFocus();
    }
}

std::string CTreeCtrlFolder::GetSelectedPath() const {
    const CFolder* folder = FolderOf(m_hCurrent);
    return folder ? folder->m_strPath : std::string();
}

void CTreeCtrlFolder::DeleteWithRecords(HTREEITEM item) {
    while (HTREEITEM child = GetChildItem(item)) {
        DeleteWithRecords(child);
    }
    if (item == m_hCurrent) {
        m_hCurrent = nullptr;
    }
    if (item == m_hPrevious) {
        m_hPrevious = nullptr;
    }
    delete FolderOf(item);
    DeleteItem(item);
}

void CTreeCtrlFolder::RemovePath(const std::string& path) {
    const std::vector<std::string> paths = folder_controls::CumulativePaths(path);
    // The first level (the drive) stays.
    for (std::size_t level = paths.size(); level-- > 1;) {
        HTREEITEM item = FindPath(GetChildItem(TVI_ROOT), paths[level]);
        if (!item) {
            continue;
        }
        if (item == m_hCurrent || !GetParentItem(item)) {
            break;
        }
        DeleteWithRecords(item);
    }
}

void CTreeCtrlFolder::Choose(HTREEITEM item) {
    if (!item) {
        return;
    }
    m_hPrevious = m_hCurrent;
    m_hCurrent = item;
    ShowTree(false);
    ApplyChoice();
}

void CTreeCtrlFolder::ApplyChoice() {
    const CFolder* current = FolderOf(m_hCurrent);
    if (!current) {
        return;
    }
    if (!folder_controls::CanEnter(current->m_strPath)) {
        const std::string text = current->m_strPath + " is not accessible.";
        m_hCurrent = m_hPrevious;
        SelectItem(m_hCurrent);
        if (m_pOwner) {
            m_pOwner->RedrawFace();
            m_message.ShowMessage(m_pOwner->GetOwnerDialog(), "\n\n " + text, 0x30);
        }
        return;
    }
    const CFolder* previous = FolderOf(m_hPrevious);
    if (!previous) {
        MessageBox(nullptr, "ERROR Folder = NULL", "SUI", MB_OK);
    } else if (!folder_controls::IsSpecialName(previous->m_strName)) {
        RemovePath(previous->m_strPath);
    }
    current = FolderOf(m_hCurrent);
    if (current && GetParentItem(m_hCurrent) &&
        !folder_controls::IsSpecialName(current->m_strName)) {
        SelectPath(current->m_strPath);
    } else if (m_pOwner) {
        m_pOwner->TakeFocus();
    }
}

void CTreeCtrlFolder::GoUp() {
    HTREEITEM parent = m_hCurrent ? GetParentItem(m_hCurrent) : nullptr;
    if (!parent) {
        return;
    }
    m_hPrevious = m_hCurrent;
    m_hCurrent = parent;
    ShowTree(false);
    ApplyChoice();
    SelectItem(m_hCurrent);
}

void CTreeCtrlFolder::CloseChildDialog() {
    m_message.CloseChildDialog();
}

void CTreeCtrlFolder::ShowTree(bool show) {
    if (!m_hWnd) {
        return;
    }
    if (!show) {
        m_hWnd->hide();
        return;
    }
    if (m_pOwner && m_pOwner->Widget()) {
        const QWidget* combo = m_pOwner->Widget();
        const QPoint below = combo->mapToGlobal(QPoint(0, combo->height() + 1));
        m_hWnd->setGeometry(below.x(), below.y(), m_pOwner->DropDownWidth(),
                            m_pOwner->DropDownHeight());
    }
    m_hWnd->show();
    m_hWnd->raise();
}

bool CTreeCtrlFolder::IsTreeVisible() const {
    return m_hWnd && m_hWnd->isVisible();
}

HTREEITEM CTreeCtrlFolder::NextVisible(HTREEITEM item, bool forward) const {
    auto* tree = dynamic_cast<QTreeWidget*>(m_hWnd);
    if (!tree || !item) {
        return nullptr;
    }
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
    QTreeWidgetItem* other = forward ? tree->itemBelow(node) : tree->itemAbove(node);
    return reinterpret_cast<HTREEITEM>(other);
}

CComboBoxFolder::CComboBoxFolder(QWidget* widget) : CComboBox(widget) {
    if (!m_hWnd) {
        return;
    }
    SetItemHeight(0, 21);
    SetItemPainter(
        [this](QPainter& painter, const ui::DrawItemInfo& item) { DrawFace(painter, item); });
    m_filter = std::make_unique<folder_controls::EventHook>([this](QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_tree.ShowTree(!m_tree.IsTreeVisible());
            }
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
                m_tree.ShowTree(true);
                return true;
            }
            const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
            const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
            if (!forward && !back) {
                return false;
            }
            if (HTREEITEM next = m_tree.NextVisible(m_tree.CurrentItem(), forward)) {
                m_tree.SelectItem(next);
                m_tree.Choose(next);
                RedrawFace();
            }
            return true;
        }
        default:
            return false;
        }
    });
    m_hWnd->installEventFilter(m_filter.get());
}

// The key and mouse filter goes with the object; the window forgets a deleted filter itself.
CComboBoxFolder::~CComboBoxFolder() = default;

void CComboBoxFolder::CreateDropDown(int width, int height) {
    if (!m_tree.IsWindow()) {
        m_tree.CreateWindow(m_hWnd);
        m_tree.BuildBase(this);
    }
    RECT client;
    GetClientRect(&client);
    m_nDropWidth = width > 0 ? width : client.Width();
    m_nDropHeight = height > 0 ? height : 100;
    RedrawFace();
}

void CComboBoxFolder::SelectPath(const std::string& path) {
    m_tree.SelectPath(path);
    RedrawFace();
}

std::string CComboBoxFolder::GetSelectedPath() const {
    return m_tree.IsWindow() ? m_tree.GetSelectedPath() : std::string();
}

void CComboBoxFolder::GoUp() {
    m_tree.GoUp();
    RedrawFace();
}

void CComboBoxFolder::CloseChildDialog() {
    if (m_tree.IsWindow()) {
        m_tree.CloseChildDialog();
    }
}

void CComboBoxFolder::TakeFocus() {
    RedrawFace();
    SetFocus();
    if (m_onFocus) {
        m_onFocus();
    }
}

void CComboBoxFolder::RedrawFace() {
    ResetContent();
    if (const CFolder* folder = m_tree.FolderOf(m_tree.CurrentItem())) {
        AddString(folder->m_strName);
        SetCurSel(0);
    }
}

void CComboBoxFolder::DrawFace(QPainter& painter, const ui::DrawItemInfo& item) {
    const CFolder* folder = m_tree.FolderOf(m_tree.CurrentItem());
    if (folder == nullptr || item.itemId == -1) {
        CCustomComboBox::DrawItem(painter, item);
        return;
    }
    const QRect area(item.left, item.top, item.width, item.height);
    const bool highlighted = (item.selected && !item.comboEdit) || item.focus;
    painter.fillRect(area, ui::ToQColor(ui::kFieldColor));
    m_tree.Images().Draw(painter, folder->m_nImage,
                         POINT{item.left + 4, item.top + (item.height - m_nIconSize) / 2});
    const int textLeft = item.left + 4 + m_nIconSize + 4;
    const QRect textArea(textLeft, item.top, std::max(0, item.left + item.width - textLeft),
                         item.height);
    if (highlighted) {
        const int textWidth =
            painter.fontMetrics().horizontalAdvance(QString::fromStdString(item.text)) + 4;
        const QRect mark(textLeft - 2, item.top + 1, std::min(textWidth, textArea.width()),
                         item.height - 2);
        painter.fillRect(mark, ui::ToQColor(ui::kSelectionColor));
        painter.setPen(QPen(Qt::DotLine));
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    }
    painter.setPen(ui::ToQColor(highlighted ? ui::kWhite : ui::kBlack));
    ui::DrawItemText(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, item.text);
}

void CDirTreeCtrl::UseFolderImages() {
    if (m_images.IsCreated() || !m_hWnd) {
        return;
    }
    RegisterFolderImages();
    if (m_images.Create(kBitmapFolderImages, kFolderImageSize, 0x000000)) {
        SetImageList(&m_images, TVSIL_NORMAL);
    }
}

HTREEITEM CDirTreeCtrl::AddEntry(const std::string& name, HTREEITEM parent, std::uintptr_t data,
                                 int image, int selectedImage) {
    HTREEITEM item = InsertItem(name, parent, data);
    if (item) {
        SetItemImage(item, image, selectedImage);
    }
    return item;
}

BOOL CDirTreeCtrl::DisplayTree(const std::string& folder, int typeIndex, int showFiles) {
    if (m_hWnd) {
        QPalette palette = m_hWnd->palette();
        palette.setColor(QPalette::Base, ui::ToQColor(ui::kWhite));
        m_hWnd->setPalette(palette);
    }
    m_nType = typeIndex;
    if (m_hWnd) {
        m_hWnd->setUpdatesEnabled(false);
    }
    DeleteAllItems();
    if (m_hWnd) {
        m_hWnd->setUpdatesEnabled(true);
    }
    m_nShowFiles = showFiles;
    UseFolderImages();
    if (!folder.empty()) {
        m_bDrives = 0;
        m_strFolder = folder.back() == '/' ? folder : folder + "/";
        DisplayPath(TVI_ROOT, m_strFolder);
        return TRUE;
    }
    m_bDrives = 1;
    HTREEITEM drive = AddEntry("/", TVI_ROOT, 1, kImageFixedDrive, kImageFixedDrive);
    DIR* dir = ::opendir("/");
    if (!dir) {
        m_strError = "Error Getting Logical DriveStrings!";
        return FALSE;
    }
    bool hasChild = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            hasChild = folder_controls::IsFolder("/" + name) || (showFiles != 0 && name[0] != '.');
            if (hasChild) {
                break;
            }
        }
    }
    ::closedir(dir);
    if (hasChild) {
        InsertItem("", drive, 0);
    }
    return TRUE;
}

void CDirTreeCtrl::DisplayPath(HTREEITEM parent, const std::string& folder) {
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    CSortStringArray folders;
    CSortStringArray files;
    if (DIR* dir = ::opendir(base.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            if (folder_controls::IsFolder(base + name)) {
                folders.push_back(name);
            } else if (m_nShowFiles != 0) {
                files.push_back(name);
            }
        }
        ::closedir(dir);
    }
    folders.Sort();
    ui::CWaitCursor wait;
    for (const std::string& name : folders) {
        AddEntry(name, parent, 1, kImageClosedFolder, kImageOpenFolder);
    }
    if (m_nShowFiles == 0) {
        return;
    }
    files.Sort();
    const std::string type = FileExtensionOf(m_nType);
    for (const std::string& name : files) {
        if (type != "*") {
            const std::size_t dot = name.find_last_of('.');
            if (dot == std::string::npos || name.substr(dot + 1) != type) {
                continue;
            }
        }
        InsertItem(name, parent, 2);
    }
}
