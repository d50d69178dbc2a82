// Pages, child windows, the progress dialog of a lost link, and the ends of the program.

#include "platform/base/HostControl.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WaitPump.h"
#include "src/app/HelpFile.h"
#include "src/app/LinkErrorBoxes.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/ShellLink.h"
#include "src/app/ShutsDownWindows.h"
#include "src/app/TestTypeCode.h"
#include "src/app/ToolsPageHooks.h"
#include "src/app/Travik200App.h"
#include "src/controls/PageStyle.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/link/RkConnection.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

namespace main_window_pages {

using ui::ControlTemplate;
using ui::Ctl;

constexpr int kPageTitle = 5001;
constexpr ControlTemplate kPageControls[] = {
    {kPageTitle, Ctl::Static, "", ui::style::kAlignCenter, false, {20, 120, 480, 16}},
};

constexpr ControlTemplate kProgressControls[] = {
    {CConnectionMessageDlg::IDC_TITLE,
     Ctl::TvkLabel,
     "Connection lost: reconnecting",
     0,
     false,
     {10, 8, 200, 12}},
    {CConnectionMessageDlg::IDC_LINE1, Ctl::TvkLabel, "", 0, false, {10, 26, 200, 12}},
    {CConnectionMessageDlg::IDC_LINE2, Ctl::TvkLabel, "", 0, false, {10, 42, 200, 12}},
};
constexpr ui::DialogTemplate kProgressTemplate{
    CConnectionMessageDlg::IDD, 220, 62, kProgressControls, ui::DlgKind::Popup, 0, ""};

// Page kinds of the model kinds, in slot order.
constexpr CTravik200Dlg::PageKind kEthernetOnly[] = {CTravik200Dlg::kConnection,
                                                     CTravik200Dlg::kEthernet,
                                                     CTravik200Dlg::kLogger, CTravik200Dlg::kTools};
constexpr CTravik200Dlg::PageKind kTelecomOnly[] = {
    CTravik200Dlg::kConnection, CTravik200Dlg::kSmartMode, CTravik200Dlg::kTelecom,
    CTravik200Dlg::kLogger, CTravik200Dlg::kTools};
constexpr CTravik200Dlg::PageKind kBoth[] = {CTravik200Dlg::kConnection, CTravik200Dlg::kSmartMode,
                                             CTravik200Dlg::kTelecom,    CTravik200Dlg::kEthernet,
                                             CTravik200Dlg::kLogger,     CTravik200Dlg::kTools};

// A page selector's caption; the selector table's last item is never shown.
inline const char* SelectorCaption(int kind, int language) {
    return g_strMainTabNames.TextIn(static_cast<std::size_t>(kind), language);
}

// Selector label rectangles (left, top, right, bottom) of slots 1 to 6.
constexpr int kSelectorRects[CTravik200Dlg::kPageCount][4] = {
    {43, 7, 133, 25},  {165, 7, 255, 25}, {288, 7, 378, 25},
    {414, 7, 504, 25}, {537, 7, 627, 25}, {662, 7, 752, 25},
};

// The page-tab pictures of slots 1 to 6 by model kind; each shows its slot's tab in front.
constexpr int kSelectorBitmaps[3][CTravik200Dlg::kPageCount] = {
    {254, 255, 256, 257, 0, 0},
    {167, 168, 169, 180, 181, 0},
    {347, 348, 349, 350, 351, 352},
};

QPixmap SelectorStrip(int resourceId) {
    for (int kind = 0; kind < 3; ++kind) {
        const int* row = kSelectorBitmaps[kind];
        const int count = static_cast<int>(std::count_if(row, row + 6, [](int id) { return id; }));
        for (int slot = 0; slot < count; ++slot) {
            if (row[slot] == resourceId) {
                return page_style::TabStrip(kSelectorRects, count, slot + 1,
                                            ui::DluToPixelsX(CTravik200Dlg::kSelectorBitmapCx),
                                            ui::DluToPixelsY(CTravik200Dlg::kSelectorBitmapCy));
            }
        }
    }
    return {};
}

void RegisterSelectorBitmaps() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto& row : kSelectorBitmaps) {
            for (int id : row) {
                if (id != 0) {
                    ui::RegisterBitmap(id, &SelectorStrip);
                }
            }
        }
    });
}

// Help of the window's own controls (each only when visible).
constexpr ui::HelpRow kFixedHelp[] = {
    {CTravik200Dlg::IDC_MINIMIZE, 212994},
    {CTravik200Dlg::IDC_QUIT, 212995},
    {1006, 212996},
    {1798, 212997},
    {CTravik200Dlg::IDC_CAPTION, 212998},
    {CTravik200Dlg::IDC_HELP, 212999},
    {1394, 213000},
    {CTravik200Dlg::IDC_TEST1, 213001},
    {CTravik200Dlg::IDC_TEST2, 213002},
};

std::span<const CTravik200Dlg::PageKind> KindsOf(int modelKind);

// At the window's first paint, posts the build of the tools page's tabs still to be built: they
// follow the picture the operator waits for instead of delaying it.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(CTravik200Dlg& window) : m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_posted) {
            m_posted = true;
            watched->removeEventFilter(this);
            // Posted work, so a first paint drawn while the window waits for the unit builds
            // them once the wait is over. A watch gone first (the window with it) drops it.
            ui::PostToGui([watch = QPointer<FirstPaintWatch>(this)] {
                if (watch) {
                    watch->m_window.BuildWaitingPages();
                }
            });
        }
        return false;
    }

private:
    CTravik200Dlg& m_window;
    bool m_posted = false;
};
constexpr const char* kDots = "....................";

std::string Dots(int count) {
    return std::string(static_cast<std::size_t>(count), '.');
}

} // namespace main_window_pages

PlaceholderTemplate::PlaceholderTemplate(int dialogId)
    : m_pageTemplate{dialogId,           525, 316, main_window_pages::kPageControls,
                     ui::DlgKind::Child, 0,   ""} {}

CPlaceholderPage::CPlaceholderPage(int dialogId, std::string name, CTravik200Dlg* parent)
    : PlaceholderTemplate(dialogId), CTravikPageBase(m_pageTemplate, parent, nullptr),
      m_name(std::move(name)) {}

CPlaceholderPage::~CPlaceholderPage() {
    DestroyWindow();
}

BOOL CPlaceholderPage::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(main_window_pages::kPageTitle, m_name);
    return TRUE;
}

void CPlaceholderPage::OnTargetEvent(DWORD itemId, void* record) {
    std::vector<BYTE> head;
    if (record != nullptr) {
        // Every record starts with its size word and version: read no further than it says.
        const auto* bytes = static_cast<const BYTE*>(record);
        DWORD size = 0;
        std::memcpy(&size, bytes, 4);
        head.assign(bytes, bytes + std::clamp<DWORD>(size, 6, 16));
    }
    m_events.emplace_back(itemId, std::move(head));
}

std::vector<std::pair<DWORD, std::vector<BYTE>>> CPlaceholderPage::TakeEvents() {
    return std::exchange(m_events, {});
}

CConnectionMessageDlg::CConnectionMessageDlg(CWnd* parent, app::MainWindowDataLayer& data,
                                             std::function<BYTE()> reconnectStep)
    : CDialog(main_window_pages::kProgressTemplate, parent), m_data(data),
      m_reconnectStep(std::move(reconnectStep)) {
    Create(parent);
}

BOOL CConnectionMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(kHelpId);
    // Its dots only show the reconnection's progress: they move on while the window waits.
    ui::KeepTimersDuringWaits(*this);
    SetTimer(kTimer, 250);
    SetDlgItemText(IDC_LINE1, "");
    SetDlgItemText(IDC_LINE2, "");
    m_dots1 = m_dots2 = 0;
    return TRUE;
}

void CConnectionMessageDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

bool CConnectionMessageDlg::PreTranslateKey(int virtualKey) {
    return virtualKey == VK_RETURN || virtualKey == VK_ESCAPE;
}

void CConnectionMessageDlg::OnTimer(UINT id) {
    if (id == kTimer) {
        UpdateProgress();
    }
}

void CConnectionMessageDlg::UpdateProgress() {
    using main_window_pages::Dots;
    const BYTE step = m_reconnectStep ? m_reconnectStep() : 0;
    const std::string ok = std::string(main_window_pages::kDots) + "Ok";
    if (step == 1) {
        m_dots1 = m_dots1 % 20 + 1;
        SetDlgItemText(IDC_LINE1, Dots(m_dots1));
        SetDlgItemText(IDC_LINE2, "");
    } else if (step == 2) {
        m_dots2 = m_dots2 % 20 + 1;
        SetDlgItemText(IDC_LINE1, ok);
        SetDlgItemText(IDC_LINE2, Dots(m_dots2));
    } else {
        SetDlgItemText(IDC_LINE1, ok);
        const bool valid = m_data.IsValid() != 0;
        SetDlgItemText(IDC_LINE2, valid ? ok : std::string(main_window_pages::kDots) + "Fail");
        m_line2Colour = valid ? 0 : 255;
        Control<CTvkStatic>(IDC_LINE2).SetTextColor(m_line2Colour);
        Invalidate();
    }
}

std::string CConnectionMessageDlg::Line(int line) const {
    return GetDlgItemText(line == 1 ? IDC_LINE1 : IDC_LINE2);
}

std::span<const CTravik200Dlg::PageKind> main_window_pages::KindsOf(int modelKind) {
    if (modelKind == 0) {
        return kEthernetOnly;
    }
    if (modelKind == 1) {
        return kTelecomOnly;
    }
    return kBoth;
}

void CTravik200Dlg::CreatePageSelectors() {
    const BYTE modelByte = m_moduleBlock[6];
    m_nModelKind = modelByte == 2 ? 0 : modelByte == 1 ? 1 : 2;
    const std::span<const PageKind> kinds = main_window_pages::KindsOf(m_nModelKind);
    m_nPageCount = static_cast<int>(kinds.size());
    m_slots.fill(0);
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        m_slots[slot] = kinds[slot] + 1;
    }
    for (int slot = 0; slot < kPageCount; ++slot) {
        m_selectorLabels[static_cast<std::size_t>(slot)].reset();
        if (slot >= m_nPageCount) {
            GetDlgItem(IDC_SELECTORS[slot])->ShowWindow(SW_HIDE);
            continue;
        }
        GetDlgItem(IDC_SELECTORS[slot])->ShowWindow(SW_SHOW);
        const auto& r = main_window_pages::kSelectorRects[slot];
        auto label = std::make_unique<CTabOneDlg>(this);
        label->MoveToRect(r[0], r[1], r[2], r[3]);
        label->ShowWindow(SW_SHOW);
        m_selectorLabels[static_cast<std::size_t>(slot)] = std::move(label);
    }
    UpdatePageButtonCaptions();
}

void CTravik200Dlg::CreatePages() {
    m_pageOrder.clear();
    // The connection page first, then the others in slot order.
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        m_pageOrder.push_back(static_cast<PageKind>(m_slots[static_cast<std::size_t>(slot)] - 1));
    }
    for (PageKind kind : m_pageOrder) {
        m_pageWaiting[kind] = true;
    }
    // Every page exists before the window shows: the tools page applies the unit's lock as the
    // window starts, and the others take the unit's items from the first one on.
    for (PageKind kind : m_pageOrder) {
        BuildPage(kind);
    }
    SetHelpRows();
}

void CTravik200Dlg::BuildPage(PageKind kind) {
    if (!m_pageWaiting[kind]) {
        return;
    }
    m_pageWaiting[kind] = false;
    std::unique_ptr<CTravikPageBase> page;
    if (kind == kTelecom) {
        // It creates its window and takes its own place.
        page = CreateTelecomPage();
    } else if (const app::PageMaker* maker = app::PageClassOf(kPageIds[kind])) {
        // A built page, like the telecom page, creates its window and takes its place.
        page = (*maker)(*this, m_uds.get());
    } else {
        // The other pages stand in with their dialog ids until they are built.
        RECT client{};
        GetClientRect(&client);
        page = std::make_unique<CPlaceholderPage>(
            kPageIds[kind], main_window_pages::SelectorCaption(kind, 0), this);
        page->Create(this);
        page->MoveWindow(4, 36, client.right - 8, client.bottom - 100);
    }
    page->ShowWindow(SW_HIDE);
    RegisterChildWindow(kPageIds[kind], page.get());
    m_pages[kind] = std::move(page);
}

void CTravik200Dlg::WatchFirstPaint() {
    // The tools page's tabs the first window does not show.
    if (Widget() == nullptr) {
        return;
    }
    auto watch = std::make_unique<main_window_pages::FirstPaintWatch>(*this);
    Widget()->installEventFilter(watch.get());
    m_firstPaintWatch = std::move(watch);
}

void CTravik200Dlg::BuildWaitingPages() {
    for (PageKind kind : m_pageOrder) {
        BuildPage(kind);
    }
    if (app::ToolsPageHooks* hooks = ToolsHooks()) {
        hooks->BuildWaitingTabs();
    }
}

CTravikPageBase* CTravik200Dlg::Page(PageKind kind) const {
    // A page's build changes no state a reader of the window sees but the page itself.
    const_cast<CTravik200Dlg*>(this)->BuildPage(kind);
    return m_pages[kind].get();
}

void CTravik200Dlg::SetHelpRows() {
    m_helpRows.assign(std::begin(main_window_pages::kFixedHelp),
                      std::end(main_window_pages::kFixedHelp));
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        const int kind = m_slots[static_cast<std::size_t>(slot)] - 1;
        m_helpRows.push_back({IDC_SELECTORS[slot], kPageHelpIds[kind]});
    }
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    SetHelpTable(m_helpRows, kHelpNothing, 0, lookup);
}

void CTravik200Dlg::UpdatePageButtonCaptions() {
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        if (CTabOneDlg* label = SelectorLabel(slot + 1)) {
            label->SetText(main_window_pages::SelectorCaption(
                m_slots[static_cast<std::size_t>(slot)] - 1, g_nLanguage));
            label->Invalidate();
        }
    }
}

CTabOneDlg* CTravik200Dlg::SelectorLabel(int index) const {
    if (index < 1 || index > kPageCount) {
        return nullptr;
    }
    return m_selectorLabels[static_cast<std::size_t>(index - 1)].get();
}

bool CTravik200Dlg::ScanHoldsWindow() const {
    const bool scanning = m_scanStatus.size() > 6 && m_scanStatus[6] >= 2 && m_scanStatus[6] <= 5;
    // A page set without the Smart Mode page freezes for it all the same; a stand-in page
    // cannot show the scan nor end it. A page still to be built is a stand-in when its class is
    // not installed.
    if (m_pageWaiting[kSmartMode]) {
        return scanning && app::PageClassOf(kPageIds[kSmartMode]) != nullptr;
    }
    return scanning && Placeholder(kSmartMode) == nullptr;
}

CPlaceholderPage* CTravik200Dlg::Placeholder(PageKind kind) const {
    return dynamic_cast<CPlaceholderPage*>(Page(kind));
}

CTravikPageBase* CTravik200Dlg::PageInSlot(int index) const {
    if (index < 1 || index > kPageCount || m_slots[index - 1] == 0) {
        return nullptr;
    }
    return Page(static_cast<PageKind>(m_slots[index - 1] - 1));
}

int CTravik200Dlg::SelectorBitmap(int index) const {
    if (index < 1 || index > kPageCount || m_nModelKind < 0 || m_nModelKind > 2) {
        return 0;
    }
    return main_window_pages::kSelectorBitmaps[m_nModelKind][index - 1];
}

void CTravik200Dlg::ShowPage(int index) {
    CTravikPageBase* page = PageInSlot(index);
    if (page == nullptr || index == m_nCurrentPage || m_nPageSwitching == 0) {
        return;
    }
    m_nCurrentPage = index;
    // The picture of the tabs puts the shown page's tab in front.
    main_window_pages::RegisterSelectorBitmaps();
    auto& strip = Control<CStatic>(IDC_SELECTOR_BITMAP);
    strip.SetBitmapId(SelectorBitmap(index));
    strip.ShowWindow(SW_SHOW);
    for (auto& other : m_pages) {
        if (other) {
            other->ShowWindow(SW_HIDE);
        }
    }
    for (auto& label : m_selectorLabels) {
        if (label) {
            label->ShowWindow(SW_HIDE);
        }
    }
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        // The selectors and their labels stay painted above the picture.
        CWnd* selector = GetDlgItem(IDC_SELECTORS[slot]);
        selector->ShowWindow(SW_HIDE);
        selector->ShowWindow(SW_SHOW);
        if (CTabOneDlg* label = SelectorLabel(slot + 1)) {
            label->ShowWindow(SW_SHOW);
        }
    }
    // Shown after the labels are back: a page that reads the unit when shown waits there, and
    // the window is drawn meanwhile, which would show the tab strip without its labels.
    page->ShowWindow(SW_SHOW);
}

void CTravik200Dlg::ShowLoggerPage() {
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        if (m_slots[static_cast<std::size_t>(slot)] == kLogger + 1) {
            ShowPage(slot + 1);
            return;
        }
    }
}

void CTravik200Dlg::ShowToolsPage() {
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        if (m_slots[static_cast<std::size_t>(slot)] != kTools + 1) {
            continue;
        }
        ShowPage(slot + 1);
        if (CTravikPageBase* tools = Page(kTools)) {
            tools->Invalidate();
        }
        // The unit lock holds the operator on the options tab of the tools page.
        if (app::ToolsPageHooks* hooks = ToolsHooks()) {
            hooks->ShowOptionsTab();
            hooks->EnableTabSwitching(FALSE);
        }
        SetPagesEnabled(FALSE);
        return;
    }
}

app::ToolsPageHooks* CTravik200Dlg::ToolsHooks() const {
    return dynamic_cast<app::ToolsPageHooks*>(Page(kTools));
}

void CTravik200Dlg::UseCredentials(
    const std::function<void(const char* user, const char* password)>& use) const {
    use(m_userName.c_str(), m_password.c_str());
}

void CTravik200Dlg::SetPagesEnabled(BOOL enable) {
    CTravikPageBase* current = PageInSlot(m_nCurrentPage);
    if (m_pConnectionMessage) {
        if (m_nSavedPageSwitching == 0 && enable) {
            m_nPageSwitching = 0;
        } else if (!enable) {
            m_nSavedPageSwitching = m_nPageSwitching;
            m_nPageSwitching = 0;
        } else {
            m_nPageSwitching = enable;
        }
        if (current != nullptr) {
            current->EnablePage(enable);
        }
        return;
    }
    const bool selfDiagnostic =
        m_sdsReport.size() > 6 && m_sdsReport[6] >= 1 && m_sdsReport[6] <= 3;
    if (selfDiagnostic || ScanHoldsWindow()) {
        return;
    }
    m_nSavedPageSwitching = m_nPageSwitching;
    m_nPageSwitching = enable;
}

void CTravik200Dlg::CloseAllChildDialogs() {
    App().DestroyKeyboard(App().GetDisplayedKeyboard());
    if (m_pAutoDetection != nullptr) {
        m_pAutoDetection->CloseDetection();
    }
    // A page still to be built has no dialogs, but its count of closings is its own.
    BuildWaitingPages();
    for (PageKind kind : {kConnection, kTelecom, kLogger, kTools, kSmartMode}) {
        if (m_pages[kind]) {
            m_pages[kind]->CloseChildDialogs();
        }
    }
}

void CTravik200Dlg::RegisterChildWindow(int dialogId, CWnd* window) {
    m_childWindows.emplace_back(dialogId, window);
}

bool CTravik200Dlg::UnregisterChildWindow(CWnd* window) {
    for (std::size_t i = 1; i < m_childWindows.size(); ++i) {
        if (m_childWindows[i].second == window) {
            m_childWindows.erase(m_childWindows.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

CWnd* CTravik200Dlg::ChildWindow(int dialogId) const {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kPageIds[kind] == dialogId) {
            Page(static_cast<PageKind>(kind));
        }
    }
    for (const auto& [id, window] : m_childWindows) {
        if (id == dialogId) {
            return window;
        }
    }
    return nullptr;
}

void CTravik200Dlg::HelpForDialog(int dialogId) {
    CWnd* window = ChildWindow(dialogId);
    (window != nullptr ? window : this)->SendMessage(WM_HELP);
}

int CTravik200Dlg::ShowMessage(const std::string& text, UINT style) {
    return static_cast<int>(m_popup.ShowMessage(this, text, style));
}

void CTravik200Dlg::Quit(int ask) {
    CTravik200App& app = App();
    if (app.Remote() != 0 || app.LiveUnit() == 0) {
        if (ask == 1 && ShowMessage("\n \n Are you sure you want to quit?", 0x22) != IDYES) {
            return;
        }
        EndDialog(IDOK);
        // With the shell present the window closes with the modal loop; otherwise it moves out
        // of the way at once.
        if (m_bShellPresent == 0 && Widget() != nullptr) {
            if (QScreen* screen = Widget()->screen()) {
                const QPoint centre = screen->geometry().center();
                Widget()->move(centre.x() - 240, centre.y() - 300);
            }
        }
        // Only a unit behind a session is told.
        if ((app.ModuleType() == 1 || app.ModuleType() == 2) && m_bOffline == 0) {
            m_data->ShutdownTarget();
        }
        return;
    }
    // A local live unit: the shut-down dialog ends the program and powers the host off or
    // restarts it. A host that allows neither keeps the quit question: the dialog could not do
    // its one job there.
    std::unique_ptr<platform::HostPower> power;
    platform::OpenHostPower(power);
    if (!power->Available()) {
        if (ShowMessage("\n \n Are you sure you want to quit?", 0x22) != IDYES) {
            return;
        }
        EndDialog(IDOK);
        return;
    }
    power.reset();
    ui::BeginWaitCursor();
    m_pShutDown =
        std::make_unique<CzvtShutsDownWindows>(this, [this] { CloseConnectionAndExit(); });
    ui::EndWaitCursor();
    m_pShutDown->DoModal();
    m_pShutDown.reset();
}

LRESULT CTravik200Dlg::OnQuitRequest() {
    if (m_bBusy) {
        return 1;
    }
    Quit(0);
    return 0;
}

void CTravik200Dlg::CloseConnectionAndExit() {
    // The pages keep the data layer until the destructor: only the connection ends here.
    m_data->SetUpdateCallback(nullptr, nullptr);
    m_data->SetDialogCallback(nullptr, nullptr);
    m_data->SetSmartModeCallback(nullptr, nullptr);
    if (m_bOffline == 0) {
        m_data->ShutdownTarget();
        m_data->CloseConnection();
        m_connectionClosed = true;
    }
    EndDialog(IDOK);
}

std::string CTravik200Dlg::GetHelpFileName() {
    CTravik200App& app = App();
    app::HelpFileInput input;
    if (RkUDSConnection* connection = app.Connection()) {
        input.productCode = connection->GetLinkStatus();
    }
    input.remote = app.Remote() != 0;
    // The module's signal family is not among this window's data-layer services yet: the
    // combined variant covers both.
    input.family = app::SignalFamily::Both;
    input.moduleBlock = m_moduleBlock.data();
    input.board7Present = app.IsBoardPresent(7);
    const std::string name = app::ChooseHelpFile(input, app::LoadHelpFileSettings());
    std::string folder = app::HelpFolder();
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    app.m_strHelpFilePath = folder + name;
    return name;
}

void CTravik200Dlg::EndProgram() {
    if (m_endProgram) {
        m_endProgram();
    }
}

void CTravik200Dlg::HideTest2Label() {
    GetDlgItem(IDC_TEST2)->ShowWindow(SW_HIDE);
}

void CTravik200Dlg::OnShellInfo(WPARAM wParam, LPARAM lParam) {
    if (wParam != 0) {
        m_shellValue = static_cast<std::uintptr_t>(wParam);
    } else {
        m_bShellPresent = static_cast<int>(lParam);
    }
}

void CTravik200Dlg::SendToShell(const std::string& text) {
    CTravik200App& app = App();
    const auto self = reinterpret_cast<std::uintptr_t>(Widget());
    if (app.m_bShellMode == 0 || m_shellWindow == 0 || m_shellWindow == self) {
        return;
    }
    app.Shell().SendRecord(m_shellWindow, self, app::kShellRecordId,
                           app::BuildShellRecord(text, app.m_nAppId));
}

bool CTravik200Dlg::IsIconicWindow() const {
    if (m_iconicOverride >= 0) {
        return m_iconicOverride == 1;
    }
    return Widget() != nullptr && Widget()->isMinimized();
}

bool CTravik200Dlg::PreTranslateKey(int virtualKey) {
    return virtualKey == VK_ESCAPE;
}

void CTravik200Dlg::OnDestroy() {
    KillTimer(kTimerSlots);
    KillTimer(kTimerConnector);
    KillTimer(kTimerEvents);
    KillTimer(kTimerRestore);
    m_data->SetUpdateCallback(nullptr, nullptr);
    m_data->SetDialogCallback(nullptr, nullptr);
    m_data->SetSmartModeCallback(nullptr, nullptr);
    // Child windows go with their parent's window: their handles must not outlive it. The
    // labels and pages go now, in the shutdown order, with the windows of their own children.
    if (m_pConnectionMessage) {
        m_pConnectionMessage->DestroyWindow();
    }
    CloseOpeningDialog();
    for (auto& label : m_selectorLabels) {
        label.reset();
    }
    // Pages not built by now never will be.
    m_firstPaintWatch.reset();
    m_pageWaiting.fill(false);
    for (PageKind kind : {kSmartMode, kEthernet, kTelecom, kTools, kLogger, kConnection}) {
        if (m_pages[kind]) {
            UnregisterChildWindow(m_pages[kind].get());
            m_pages[kind].reset();
        }
    }
}

int CTravik200Dlg::OnConnectionStateChanged(int state) {
    if (m_inStateChange) {
        return 0;
    }
    m_inStateChange = true;
    if (state == 0) {
        // The return sets the unit's clock anew, also when no reconnecting box shows.
        m_linkLost = true;
        m_mailbox.MarkConnectionState();
        if (IsIconicWindow()) {
            // The task bar's entry flashes; the title stays as it is.
            ++m_captionFlashes;
            if (QWidget* widget = Widget()) {
                QApplication::alert(widget, 500);
            }
        } else {
            m_bOffline = 1;
            if (m_pConnectionMessage) {
                // Lost again during the pause after a return: the dialog goes on.
                if (m_restorePending) {
                    m_restorePending = false;
                    KillTimer(kTimerRestore);
                    m_pConnectionMessage->StartTimer();
                }
                m_pConnectionMessage->ShowWindow(SW_SHOW);
            } else {
                CloseAllChildDialogs();
                app::CloseLinkErrorBoxes();
                m_pConnectionMessage =
                    std::make_unique<CConnectionMessageDlg>(this, *m_data, m_reconnectStep);
                RegisterChildWindow(CConnectionMessageDlg::IDD, m_pConnectionMessage.get());
                m_pConnectionMessage->ShowWindow(SW_SHOW);
                m_nSavedPageSwitching = m_nPageSwitching;
                m_nPageSwitching = 0;
                if (CTravikPageBase* page = PageInSlot(m_nCurrentPage)) {
                    page->EnablePage(FALSE);
                }
            }
        }
        m_inStateChange = false;
        return 1;
    }
    const bool wasLost = std::exchange(m_linkLost, false);
    if (wasLost && !m_pConnectionMessage && m_data->IsValid() != 0) {
        // Lost while minimised, so no reconnecting box whose close would set the clock.
        SetTargetClockAnew();
    }
    if (m_pConnectionMessage && !m_restorePending) {
        m_pConnectionMessage->StopTimer();
        m_pConnectionMessage->UpdateProgress();
        if (m_data->IsValid() != 0) {
            ui::CWaitCursor wait;
            m_bOffline = 0;
            SetPagesEnabled(TRUE);
            // The dialog's last lines stay a second in sight; the window's event loop runs
            // meanwhile.
            m_restorePending = true;
            SetTimer(kTimerRestore, kRestorePauseMs);
        } else {
            OnLinkBackToAnotherUnit();
        }
    }
    m_inStateChange = false;
    return 1;
}

void CTravik200Dlg::FinishRestore() {
    KillTimer(kTimerRestore);
    const bool pending = std::exchange(m_restorePending, false);
    if (!pending || !m_pConnectionMessage) {
        return;
    }
    ui::CWaitCursor wait;
    UnregisterChildWindow(m_pConnectionMessage.get());
    m_pConnectionMessage->DestroyWindow();
    m_pConnectionMessage.reset();
    m_nPageSwitching = 1;
    if (m_sdsReport.size() > 6 && m_sdsReport[6] >= 1 && m_sdsReport[6] <= 3) {
        DispatchDataItem(174, nullptr);
    }
    if (m_scanStatus.size() > 6 && m_scanStatus[6] >= 2 && m_scanStatus[6] <= 5) {
        DispatchDataItem(165, nullptr);
    }
    if (CTravikPageBase* page = PageInSlot(m_nCurrentPage)) {
        page->EnablePage(TRUE);
    }
    const int current = m_nCurrentPage;
    m_nCurrentPage = 0;
    ShowPage(1);
    BuildTestStatusText(0);
    if (current >= 1 && current <= 5) {
        if (CTravikPageBase* page = PageInSlot(m_nCurrentPage)) {
            page->CloseChildDialogs();
            page->RefreshPage();
        }
    }
    // The new session does for the unit's clock what the opening did: a unit that restarted
    // counts from its own default time otherwise.
    SetTargetClockAnew();
}

void CTravik200Dlg::OnLinkBackToAnotherUnit() {
    // Nothing more goes to that unit: the window ends without asking.
    RokentaMessageBox(this,
                      "\n\r The connection came back to another unit.\n\r The application will "
                      "close.",
                      "", MB_OK | MB_ICONSTOP);
    App().SetLiveUnit(0);
    EndProgram();
}
