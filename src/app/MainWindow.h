#pragma once
// The main window: its start-up and the opening of the connection, the mailbox that carries
// target data to the pages, its timers and dispatcher, the page selectors and quitting.

#include "platform/ui/Dialog.h"
#include "src/app/DataItemMailbox.h"
#include "src/app/HalfPageBase.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/app/TelecomLayouts.h"
#include "src/app/TestStatusLine.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CMacro;
class QObject;
class CTelecomMainDlg;
class CzvtShutsDownWindows;
class CTravik200App;
namespace app {
class AutoDetectionDialog;
class ToolsPageHooks;
} // namespace app
namespace telecom {
class TelecomPageHost;
struct TestCaseTypes;
} // namespace telecom
class CUpdateDataStruct;
class CTravik200Dlg;

// The template of a placeholder page, built before the dialog that refers to it.
struct PlaceholderTemplate {
    explicit PlaceholderTemplate(int dialogId);
    ui::DialogTemplate m_pageTemplate;
};

// A page of another subsystem until it is built: it shows its name and records the items it is
// handed.
class CPlaceholderPage : private PlaceholderTemplate, public CTravikPageBase {
public:
    CPlaceholderPage(int dialogId, std::string name, CTravik200Dlg* parent);
    ~CPlaceholderPage() override;
    const std::string& Name() const { return m_name; }
    void OnTargetEvent(DWORD itemId, void* record) override;
    // Items received, in order, with the first bytes of their records (empty without one).
    std::vector<std::pair<DWORD, std::vector<BYTE>>> TakeEvents();
    std::size_t EventCount() const { return m_events.size(); }
    void CloseChildDialogs() override { ++m_closeCount; }
    void RefreshPage() override { ++m_refreshCount; }
    void EnablePage(BOOL enable) override { m_enabled = enable; }
    int CloseCount() const { return m_closeCount; }
    int RefreshCount() const { return m_refreshCount; }
    BOOL PageEnabled() const { return m_enabled; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override {}
    void OnOK() override {}

private:
    std::string m_name;
    std::vector<std::pair<DWORD, std::vector<BYTE>>> m_events;
    int m_closeCount = 0;
    int m_refreshCount = 0;
    BOOL m_enabled = TRUE;
};

// Shown while the link to the target is lost, and while the connection opens; the user cannot
// close it.
class CConnectionMessageDlg : public CDialog {
public:
    static constexpr int IDD = 395;
    static constexpr int IDC_TITLE = 4801;
    static constexpr int IDC_LINE1 = 4802;
    static constexpr int IDC_LINE2 = 4803;
    static constexpr UINT kTimer = 300;
    static constexpr DWORD kHelpId = 213015;

    // `reconnectStep` gives the connection's reconnect step (0 done, 1, 2).
    CConnectionMessageDlg(CWnd* parent, app::MainWindowDataLayer& data,
                          std::function<BYTE()> reconnectStep);
    void UpdateProgress();
    void StopTimer() { KillTimer(kTimer); }
    void StartTimer() { SetTimer(kTimer, 250); }
    void SetTitle(const std::string& title) { SetDlgItemText(IDC_TITLE, title); }
    std::string Line(int line) const;
    COLORREF Line2Colour() const { return m_line2Colour; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT id) override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}
    bool PreTranslateKey(int virtualKey) override;

private:
    app::MainWindowDataLayer& m_data;
    std::function<BYTE()> m_reconnectStep;
    int m_dots1 = 0;
    int m_dots2 = 0;
    COLORREF m_line2Colour = 0;
};

class CTravik200Dlg : public CDialog {
public:
    static constexpr int IDD = 102;
    static constexpr int IDC_SELECTORS[6] = {1000, 1001, 1002, 1003, 1017, 1022};
    static constexpr int IDC_TEST1 = 4235;
    static constexpr int IDC_TEST2 = 4236;
    static constexpr int IDC_SELECTOR_BITMAP = 1452;
    // The picture of the page tabs spans the window's width above the pages (dialog units).
    static constexpr int kSelectorBitmapCx = 533;
    static constexpr int kSelectorBitmapCy = 16;
    static constexpr int IDC_MINIMIZE = 1696;
    static constexpr int IDC_QUIT = 1699;
    static constexpr int IDC_HELP = 1702;
    static constexpr int IDC_CAPTION = 1797;
    static constexpr UINT kTimerSlots = 200;
    static constexpr UINT kTimerConnector = 400;
    static constexpr UINT kTimerEvents = 500;
    // The pause between the link's return and the progress dialog's closing.
    static constexpr UINT kTimerRestore = 700;
    static constexpr UINT kRestorePauseMs = 1000;
    static constexpr int kPageCount = 6;

    // Page kinds and their dialog ids.
    enum PageKind { kConnection, kSmartMode, kTelecom, kEthernet, kLogger, kTools, kKindCount };
    static constexpr int kPageIds[kKindCount] = {136, 392, 104, 200, 266, 268};
    // The shell's quit request.
    static constexpr UINT kQuitRequestMessage = WM_USER + 450;
    // Help: nothing under the cursor, and the page selectors by the page they show.
    static constexpr DWORD kHelpNothing = 212992;
    static constexpr DWORD kPageHelpIds[kKindCount] = {135168, 213006, 213007,
                                                       213003, 213004, 213005};

    // `data` null: the data layer of this window through the shipped services.
    CTravik200Dlg(CWnd* parent, CMacro* macro,
                  std::unique_ptr<app::MainWindowDataLayer> data = nullptr);
    ~CTravik200Dlg() override;

    // Mailbox callbacks (any thread).
    static int DataItemCallback(void* userData, DWORD itemId, void* record);
    static int ConnectionStateCallback(void* userData, DWORD state, void* record);
    static int EventCallback(void* userData, DWORD itemId, void* data);

    bool OpenConnection();
    BYTE LoginIfRequested(bool& cancelled);
    // The data layer's opening of a live unit, with the connection message window shown (and
    // the window's events served) until it ends: a unit that does not answer keeps the opening
    // for the whole of its time-outs.
    BYTE OpenShowingProgress();
    // The "Connecting to the unit" window goes (nothing when it is not up).
    void CloseOpeningDialog();
    // It goes when the window itself shows.
    void CloseOpeningDialogOnShow();
    bool CheckModuleKind();
    // The message of an opening that could not be completed (the unit and how it was tried).
    void ShowConnectionNotEstablished();
    // Also notes whether the module's versions could be read at all (CheckVersions skips the
    // comparison when they could not).
    void GetExeVersion(app::VersionBlock& block, std::string& exeVersion);
    static int CompareVersions(const std::string& a, const std::string& b);
    int CheckVersions(const app::VersionBlock& block, const std::string& exeVersion,
                      const std::string& firmwareFolder);
    int OnConnectionStateChanged(int state);
    // A press on the window's background drags it when it is movable (-MOVE) or used remotely,
    // and the module type is not 1; a window that has gone out of reach is first brought back.
    bool BeginBodyDrag() override;
    void DispatchDataItem(DWORD itemId, void* record);
    void ForwardEventToPages(DWORD itemId, void* record);
    void DrainSlots();
    void DrainConnector();
    void DrainEvents();

    void ShowPage(int index);
    // The picture of the page tabs for a slot (1 to 6) of the window's model kind, 0 outside.
    int SelectorBitmap(int index) const;
    void UpdatePageButtonCaptions();
    void ShowLoggerPage();
    void ShowToolsPage();
    // The tools page's own operations, or null while it is a placeholder.
    app::ToolsPageHooks* ToolsHooks() const;
    // Hands the user name and password the connection was opened with to `use` for the length of
    // the call; nobody keeps them.
    void
    UseCredentials(const std::function<void(const char* user, const char* password)>& use) const;
    void SetPagesEnabled(BOOL enable);
    void CloseAllChildDialogs();
    void RegisterChildWindow(int dialogId, CWnd* window);
    bool UnregisterChildWindow(CWnd* window);
    int ShowMessage(const std::string& text, UINT style);
    CPopupMessageErrorDlg* OpenMessage() const { return m_popup.OpenMessage(); }
    void Quit(int ask);
    // 1 refused (the start-up upgrade runs), 0 the program ends.
    LRESULT OnQuitRequest();
    void CloseConnectionAndExit();
    std::string GetHelpFileName();
    // Sends WM_HELP to the child window entered with that dialog id, or to this window.
    void HelpForDialog(int dialogId);
    // The window entered with that dialog id, or null.
    CWnd* ChildWindow(int dialogId) const;
    void BuildTestStatusText(int full);
    std::string BuildTestPathTitle(TestTypeCode type);
    std::string BuildRoundTripDelayText(int test);
    // The status lines' titles, stored titles and the records they read.
    app::TestStatusLines& StatusLines();
    void HideTest2Label();
    // The telecom page's six titles and panel pairs (six empty titles and zero pairs without
    // a telecom page), and their restoring with the test case they were kept for.
    void GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                              telecom::PagePairs& pairs) const;
    void SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                              const telecom::PagePairs& pairs,
                              const telecom::TestCaseTypes& testCase);
    void OnShellInfo(WPARAM wParam, LPARAM lParam);
    void SendToShell(const std::string& text);

    // State the pages and tests read.
    DataItemMailbox& Mailbox() { return m_mailbox; }
    app::MainWindowDataLayer& Data() { return *m_data; }
    CUpdateDataStruct* DataLayer() const { return m_uds.get(); }
    // The page of that kind (built now if it was still waiting), or null outside the page set.
    CTravikPageBase* Page(PageKind kind) const;
    // Builds every page of the set still to be built.
    void BuildWaitingPages();
    // The page of that kind while it is still a placeholder, else null.
    CPlaceholderPage* Placeholder(PageKind kind) const;
    CTelecomMainDlg* TelecomPage() const;
    CTravikPageBase* PageInSlot(int index) const;
    int PageCount() const { return m_nPageCount; }
    int ModelKind() const { return m_nModelKind; }
    // The caption label over the selector of a slot (1 to 6), or null.
    CTabOneDlg* SelectorLabel(int index) const;
    // Set while the firmware upgrade offered at start-up runs.
    void SetBusy(bool busy) { m_bBusy = busy; }
    int CurrentPage() const { return m_nCurrentPage; }
    int PageSwitching() const { return m_nPageSwitching; }
    // A Smart Mode scan runs (scan state 2 to 5) and holds the window: its page shown, page
    // switching frozen, test-case items held back. Not while the Smart Mode page is a stand-in,
    // which can neither show the scan nor end it: until that page is built, a scan changes
    // nothing for the operator.
    bool ScanHoldsWindow() const;
    BYTE Offline() const { return m_bOffline; }
    bool Cancelled() const { return m_bCancelled; }
    CConnectionMessageDlg* ProgressDialog() const { return m_pConnectionMessage.get(); }
    // The "Connecting to the unit" window while the connection opens (null otherwise).
    CConnectionMessageDlg* OpeningDialog() const { return m_pOpening.get(); }
    CzvtShutsDownWindows* ShutDownDialog() const { return m_pShutDown.get(); }
    bool IsIconicWindow() const;
    void SetIconicForTest(bool iconic) { m_iconicOverride = iconic ? 1 : 0; }
    // How often the caption was flashed while iconic and the link lost.
    int CaptionFlashes() const { return m_captionFlashes; }
    // Every try to set the unit's clock failed: the status line says so.
    bool UnitTimeNotSet() const { return m_unitTimeNotSet; }
    int StatusRebuilds() const { return m_statusRebuilds; }
    // The connector activity word of the last item 39 (the status line reads it).
    DWORD ConnectorActivity() const { return m_connectorActivity; }
    bool AutoDetectionOpen() const { return m_autoDetectionOpen; }
    int AutoDetectionRuns() const { return m_autoDetectionRuns; }
    int AutoDetectionRefreshes() const { return m_autoDetectionRefreshes; }
    void SetReconnectStep(std::function<BYTE()> step) { m_reconnectStep = std::move(step); }
    // The open detection dialog, or null.
    app::AutoDetectionDialog* AutoDetectionDialog() const { return m_pAutoDetection; }
    // How the program ends on the target's reboot notice or another unit (tests replace it).
    void SetEndProgram(std::function<void()> end) { m_endProgram = std::move(end); }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT id) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override { Quit(1); }
    void OnClose() override { Quit(1); }
    bool PreTranslateKey(int virtualKey) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CancelWindow();
    void CreatePageSelectors();
    // Builds every page of the set, the connection page first, in slot order.
    void CreatePages();
    void BuildPage(PageKind kind);
    // The tools page's tabs still to be built are built on the event loop once the window has
    // painted.
    void WatchFirstPaint();
    void SetHelpRows();
    std::unique_ptr<CTravikPageBase> CreateTelecomPage();
    // Sets the unit's clock to the host's time now, once; a failure shows on the status line.
    void SetTargetClock();
    // The link is back: the unit's clock is set as at the opening.
    void SetTargetClockAnew();
    // The end of a restore, once the progress dialog's pause is over.
    void FinishRestore();
    void StartPage();
    void EndProgram();
    void OnLinkBackToAnotherUnit();
    bool CompareAndRebuild(DWORD itemId);
    void ReadCopies();
    void NetworkInfoMessages(const BYTE* record);
    void RunAutoDetection(DWORD interfaceWord, DWORD test);
    void RefreshAutoDetection();
    CTravik200App& App() const;

    std::unique_ptr<CUpdateDataStruct> m_uds;
    std::unique_ptr<app::MainWindowDataLayer> m_data;
    CMacro* m_hMacro;
    DataItemMailbox m_mailbox;
    std::unique_ptr<telecom::TelecomPageHost> m_telecomHost;
    std::array<std::unique_ptr<CTabOneDlg>, kPageCount> m_selectorLabels;
    std::array<std::unique_ptr<CTravikPageBase>, kKindCount> m_pages;
    std::array<bool, kKindCount> m_pageWaiting{};
    // The pages in the order they are stacked (slot order).
    std::vector<PageKind> m_pageOrder;
    std::unique_ptr<QObject> m_firstPaintWatch;
    std::array<int, kPageCount> m_slots{}; // page kind + 1 per slot, 0 empty
    int m_nPageCount = 0;
    int m_nCurrentPage = 0;
    int m_nModelKind = 1;
    int m_nPageSwitching = 1;
    int m_nSavedPageSwitching = 1;
    BYTE m_bOffline = 1;
    bool m_bCancelled = false;
    bool m_bShown = false;
    int m_bShellPresent = 0;
    std::uintptr_t m_shellValue = 0;
    std::uintptr_t m_shellWindow = 0;
    std::array<BYTE, 76> m_moduleBlock{};
    std::vector<BYTE> m_sdsReport, m_sdsStatus, m_scanStatus, m_networkInfo, m_interfaceSetup;
    std::array<std::vector<BYTE>, 2> m_gigaBert;
    std::array<std::vector<BYTE>, 223> m_compareCopies;
    DWORD m_connectorActivity = 0;
    std::string m_userName; // secret copies, wiped on close
    std::string m_password;
    std::vector<std::pair<int, CWnd*>> m_childWindows;
    std::vector<ui::HelpRow> m_helpRows;
    PopupMessageOwner m_popup;
    bool m_bBusy = false;
    bool m_versionsRead = false;
    bool m_connectionClosed = false;
    std::unique_ptr<CConnectionMessageDlg> m_pConnectionMessage;
    // Up from the opening of the link until the window shows or a message about the opening.
    std::unique_ptr<CConnectionMessageDlg> m_pOpening;
    std::unique_ptr<QObject> m_openingShowWatch;
    std::unique_ptr<CzvtShutsDownWindows> m_pShutDown;
    std::function<BYTE()> m_reconnectStep;
    app::AutoDetectionDialog* m_pAutoDetection = nullptr;
    std::function<void()> m_endProgram;
    bool m_autoDetectionOpen = false;
    int m_autoDetectionRuns = 0;
    int m_autoDetectionRefreshes = 0;
    bool m_inStateChange = false;
    // From the loss of the link to its return, also while the window is minimised.
    bool m_linkLost = false;
    int m_iconicOverride = -1;
    int m_statusRebuilds = 0;
    int m_captionFlashes = 0;
    bool m_unitTimeNotSet = false;
    bool m_restorePending = false;
    std::unique_ptr<app::TitleSource> m_titleSource;
    std::unique_ptr<app::TestStatusLines> m_statusLines;
};
