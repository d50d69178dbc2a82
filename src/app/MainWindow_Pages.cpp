// Pages, child windows, the progress dialog of a lost link, and the ends of the program.

#include "platform/ui/ContextHelp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/MainWindow.h"
#include "src/app/ShellLink.h"
#include "src/app/Travik200App.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/link/RkConnection.h"
#include "src/text/TextTable.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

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

// Selector captions (English, French).
constexpr const char* kPageNames[CTravik200Dlg::kKindCount][2] = {
    {"Test Setup", "Test Setup"}, {"Smart Mode", "Smart Mode"}, {"Telecom", "Telecom"},
    {"Ethernet", "Ethernet"},     {"Logger", "Logger"},         {"Tools", "Outils"},
};

constexpr COLORREF kSelectedColour = 0x800000;
constexpr const char* kDots = "....................";

std::string Dots(int count) {
    return std::string(static_cast<std::size_t>(count), '.');
}

} // namespace main_window_pages

PlaceholderTemplate::PlaceholderTemplate(int dialogId)
    : m_pageTemplate{dialogId,           525, 316, main_window_pages::kPageControls,
                     ui::DlgKind::Child, 0,   ""} {}

CPlaceholderPage::CPlaceholderPage(int dialogId, std::string name, CWnd* parent)
    : PlaceholderTemplate(dialogId), CDialog(m_pageTemplate, parent), m_id(dialogId),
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

void CTravik200Dlg::CreatePages() {
    const BYTE modelByte = m_moduleBlock[6];
    std::span<const PageKind> kinds = main_window_pages::kBoth;
    m_nModelKind = 2;
    if (modelByte == 2) {
        kinds = main_window_pages::kEthernetOnly;
        m_nModelKind = 0;
    } else if (modelByte == 1) {
        kinds = main_window_pages::kTelecomOnly;
        m_nModelKind = 1;
    }
    m_nPageCount = static_cast<int>(kinds.size());
    m_slots.fill(0);
    RECT client{};
    GetClientRect(&client);
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        const PageKind kind = kinds[slot];
        auto page = std::make_unique<CPlaceholderPage>(
            kPageIds[kind], main_window_pages::kPageNames[kind][0], this);
        page->Create(this);
        page->MoveWindow(4, 36, client.right - 8, client.bottom - 100);
        page->ShowWindow(SW_HIDE);
        RegisterChildWindow(kPageIds[kind], page.get());
        m_pages[kind] = std::move(page);
        m_slots[slot] = kind + 1;
    }
    for (int slot = 0; slot < kPageCount; ++slot) {
        GetDlgItem(IDC_SELECTORS[slot])->ShowWindow(slot < m_nPageCount ? SW_SHOW : SW_HIDE);
    }
    UpdatePageButtonCaptions();
}

void CTravik200Dlg::UpdatePageButtonCaptions() {
    const int language = g_nLanguage == 1 ? 1 : 0;
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        Control<CTvkStatic>(IDC_SELECTORS[slot])
            .SetCaption(main_window_pages::kPageNames[m_slots[slot] - 1][language]);
    }
}

CPlaceholderPage* CTravik200Dlg::PageInSlot(int index) const {
    if (index < 1 || index > kPageCount || m_slots[index - 1] == 0) {
        return nullptr;
    }
    return m_pages[m_slots[index - 1] - 1].get();
}

void CTravik200Dlg::ShowPage(int index) {
    CPlaceholderPage* page = PageInSlot(index);
    if (page == nullptr || index == m_nCurrentPage || m_nPageSwitching == 0) {
        return;
    }
    m_nCurrentPage = index;
    for (auto& other : m_pages) {
        if (other) {
            other->ShowWindow(SW_HIDE);
        }
    }
    page->ShowWindow(SW_SHOW);
    for (int slot = 0; slot < m_nPageCount; ++slot) {
        // The shown page's selector stands out; the others stay plain, never dimmed.
        Control<CTvkStatic>(IDC_SELECTORS[slot])
            .SetTextColor(slot + 1 == index ? main_window_pages::kSelectedColour : 0x000000);
    }
}

void CTravik200Dlg::SetPagesEnabled(BOOL enable) {
    CPlaceholderPage* current = PageInSlot(m_nCurrentPage);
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
    const bool scanning = m_scanStatus.size() > 6 && m_scanStatus[6] >= 2 && m_scanStatus[6] <= 5;
    if (selfDiagnostic || scanning) {
        return;
    }
    m_nSavedPageSwitching = m_nPageSwitching;
    m_nPageSwitching = enable;
}

void CTravik200Dlg::CloseAllChildDialogs() {
    App().DestroyKeyboard(App().GetDisplayedKeyboard());
    m_autoDetectionOpen = false;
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

int CTravik200Dlg::ShowMessage(const std::string& text, UINT style) {
    CPopupMessageErrorDlg dialog(this, text, style, CPopupMessageErrorDlg::kDefaultTimeoutMs);
    return static_cast<int>(dialog.DoModal());
}

void CTravik200Dlg::Quit(int ask) {
    CTravik200App& app = App();
    if (app.Remote() != 0 || app.LiveUnit() == 0) {
        if (ask == 1 && ShowMessage("\n \n Are you sure you want to quit?", 0x22) != IDYES) {
            return;
        }
        EndDialog(IDOK);
        if (app.ModuleType() == 1 || app.ModuleType() == 2) {
            m_data->ShutdownTarget();
        }
        return;
    }
    // A local live unit: the shut-down dialog is not built yet; the program ends after the
    // question.
    if (ask == 1 && ShowMessage("\n \n Are you sure you want to quit?", 0x22) != IDYES) {
        return;
    }
    EndDialog(IDOK);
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
    m_data->SetUpdateCallback(nullptr, nullptr);
    m_data->SetDialogCallback(nullptr, nullptr);
    m_data->SetSmartModeCallback(nullptr, nullptr);
    // Child windows go with their parent's window: their handles must not outlive it.
    if (m_pConnectionMessage) {
        m_pConnectionMessage->DestroyWindow();
    }
    for (auto& page : m_pages) {
        if (page) {
            page->DestroyWindow();
        }
    }
}

int CTravik200Dlg::OnConnectionStateChanged(int state) {
    if (m_inStateChange) {
        return 0;
    }
    m_inStateChange = true;
    if (state == 0) {
        m_mailbox.MarkConnectionState();
        if (IsIconicWindow()) {
            m_captionFlash = !m_captionFlash;
            SetWindowText(m_captionFlash ? "" : App().m_strCaption);
        } else {
            m_bOffline = 1;
            if (m_pConnectionMessage) {
                m_pConnectionMessage->ShowWindow(SW_SHOW);
            } else {
                CloseAllChildDialogs();
                m_pConnectionMessage =
                    std::make_unique<CConnectionMessageDlg>(this, *m_data, m_reconnectStep);
                RegisterChildWindow(CConnectionMessageDlg::IDD, m_pConnectionMessage.get());
                m_pConnectionMessage->ShowWindow(SW_SHOW);
                m_nSavedPageSwitching = m_nPageSwitching;
                m_nPageSwitching = 0;
                if (CPlaceholderPage* page = PageInSlot(m_nCurrentPage)) {
                    page->EnablePage(FALSE);
                }
            }
        }
        m_inStateChange = false;
        return 1;
    }
    if (m_pConnectionMessage) {
        m_pConnectionMessage->StopTimer();
        m_pConnectionMessage->UpdateProgress();
        if (m_data->IsValid() != 0) {
            ui::CWaitCursor wait;
            m_bOffline = 0;
            SetPagesEnabled(TRUE);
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
            if (CPlaceholderPage* page = PageInSlot(m_nCurrentPage)) {
                page->EnablePage(TRUE);
            }
            const int current = m_nCurrentPage;
            m_nCurrentPage = 0;
            ShowPage(1);
            BuildTestStatusText(0);
            if (current >= 1 && current <= 5) {
                if (CPlaceholderPage* page = PageInSlot(m_nCurrentPage)) {
                    page->CloseChildDialogs();
                    page->RefreshPage();
                }
            }
        } else {
            OnLinkBackToAnotherUnit();
        }
    }
    m_inStateChange = false;
    return 1;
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
