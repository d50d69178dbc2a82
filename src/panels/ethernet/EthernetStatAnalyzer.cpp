// The frame-statistics sub-page of the statistics tab.

#include "src/panels/ethernet/EthernetStatAnalyzer.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/panels/ethernet/DatacomChild.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <vector>

namespace ethernet_stat_analyzer {

using A = CzvtEthernetStatAnalyzer;
using ui::ControlTemplate;
using ui::Ctl;

ControlTemplate Label(int id, const char* text, int x, int y, int cx, bool hidden = false) {
    return {id, Ctl::TvkLabel, text, 0, hidden, {x, y, cx, 10}};
}
// Starts at "0" so that a counter reads as a number before the first record arrives;
// RefreshFromCache then writes the text of the ids in its two tables.
ControlTemplate Value(int id, int x, int y, bool hidden = false) {
    return {id, Ctl::Static, "0", ui::style::kAlignRight, hidden, {x, y, 60, 10}};
}
// A lamp has no caption: its state is the button value, which RefreshFromCache sets to 1 for a
// non-zero byte in the record.
ControlTemplate Lamp(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y, 12, 10}};
}

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        Label(ethernet_stat::CEthernetSubPageBase::IDC_TITLE, "Analyzer Port #1", 8, 2, 200),
        {A::IDC_PANEL, Ctl::TvkButton, "Panel", 0, false, {436, 2, 72, 12}},
        Label(2491, "RX", 8, 16, 30),
        Label(1185, "H", 80, 16, 14),
        Label(1190, "C", 96, 16, 14),
        Label(2483, "Count", 112, 16, 60),
        Label(3972, "Error", 8, 28, 70),
        Label(3975, "Frame too Long", 8, 40, 70),
        Label(3977, "Runt Frame", 8, 52, 70),
        Label(3996, "Discard", 8, 64, 70, true),
        Value(3995, 112, 64, true),
        Value(A::IDC_ERRORS, 112, 28),
        Value(A::IDC_TOO_LONG, 112, 40),
        Value(A::IDC_RUNTS, 112, 52),
        Label(2484, "Count", 112, 66, 60),
        Label(3980, "MultiCast", 8, 78, 70),
        Value(A::IDC_MULTICAST_RX, 112, 78),
        Label(3982, "BroadCast", 8, 90, 70),
        Value(A::IDC_BROADCAST_RX, 112, 90),
        Label(3984, "UniCast", 8, 102, 70),
        Value(A::IDC_UNICAST_RX, 112, 102),
        Label(3986, " NuniCast", 8, 114, 70),
        Value(A::IDC_NON_UNICAST_RX, 112, 114),
        Label(3999, "Pause Frame", 8, 126, 70),
        Value(A::IDC_PAUSE_RX, 112, 126),
        Label(2489, "TX", 190, 16, 30),
        Label(2485, "Count", 290, 16, 60),
        Label(3988, "MultiCast", 190, 28, 90),
        Value(A::IDC_MULTICAST_TX, 290, 28),
        Label(3990, "BroadCast", 190, 40, 90),
        Value(A::IDC_BROADCAST_TX, 290, 40),
        Label(3992, "UniCast", 190, 52, 90),
        Value(A::IDC_UNICAST_TX, 290, 52),
        Label(3994, " NuniCast", 190, 64, 90),
        Value(A::IDC_NON_UNICAST_TX, 290, 64),
        Label(4001, " Pause Frame", 190, 76, 90),
        Value(A::IDC_PAUSE_TX, 290, 76),
        Label(1196, "Test Timer", 370, 28, 60),
        {A::IDC_TIMER,
         Ctl::Static,
         "0d:00:00:00",
         ui::style::kAlignRight,
         false,
         {432, 28, 74, 10}},
        {A::IDC_START_STOP,
         Ctl::TvkButton,
         "Start/Stop",
         ui::style::kTvkToggle,
         false,
         {370, 50, 64, 14}},
        {A::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {370, 70, 64, 14}},
        {A::IDC_HISTORY_RESET, Ctl::TvkButton, "Hist R", 0, false, {440, 70, 64, 14}},
    };
    // Row i of both lamp columns has to meet the matching label above: i = 0, 1, 2 gives y = 28,
    // 40, 52, the rows of "Error", "Frame too Long" and "Runt Frame". A new lamp row needs its
    // label at the same height.
    for (std::size_t i = 0; i < 3; ++i) {
        const int y = 28 + static_cast<int>(i) * 12;
        c.push_back(Lamp(A::IDC_HISTORY_LAMPS[i], 80, y));
        c.push_back(Lamp(A::IDC_CURRENT_LAMPS[i], 96, y));
    }
    return c;
}

// Both ports share this one template, as they share the dialog id; the port given to the
// constructor tells the pages apart. The control list is static too and declared first, because
// the dialog description refers to it for as long as it is used.
const ui::DialogTemplate& Template() {
    static const std::vector<ControlTemplate> controls = Controls();
    static const ui::DialogTemplate dialog{A::IDD, 511, 153, controls, ui::DlgKind::Child, 0, ""};
    return dialog;
}

constexpr int kHelp[] = {3966, 3967, 3968, 3969, 3970, 3971, 3991, 3993, 3987, 3989,
                         3985, 3983, 3979, 3981, 3976, 3974, 3973, 3995, 4000, 3998,
                         3982, 3996, 3972, 3975, 3980, 3986, 3977, 3984, 3990, 3988,
                         3994, 3992, 4001, 3997, 4209, 4208, 2490, 1393};

// Prints a 64-bit count without grouping. The largest value, 18446744073709551615, has 20 digits,
// so 32 bytes hold it with its terminator.
std::string Frames(ULONGLONG value) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    return text;
}

} // namespace ethernet_stat_analyzer

// The page works from the cache: an event or a show leads to RefreshFromCache or
// OnTestCaseChanged, and these fill the controls. Click handlers and help ids are registered
// before Create, so the window starts with them in place. A port of 2 selects the second port's
// record and data item; another value selects the first.
CzvtEthernetStatAnalyzer::CzvtEthernetStatAnalyzer(CWnd& tab, CUpdateDataStruct* data, int port)
    : CEthernetSubPageBase(ethernet_stat_analyzer::Template(), tab, data, port, IDC_PANEL) {
    MapClick(IDC_START_STOP, [this] { OnStartStop(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    ethernet::SetHelpIds(*this, 0x74000, ethernet_stat_analyzer::kHelp);
    Create(&tab);
}

// The window goes while this class's members and overrides still exist; left to the base
// destructor, these would already be gone.
CzvtEthernetStatAnalyzer::~CzvtEthernetStatAnalyzer() {
    DestroyWindow();
}

// Flag and state move as a pair, 1 with 7 or 0 with 0. OnInitDialog reads the flag and
// OnTestCaseChanged compares the state with 7, so setting just one would make the button disagree
// with itself after a reopen.
void CzvtEthernetStatAnalyzer::SetRun(bool started) {
    SetRunFlag(started ? 1 : 0);
    SetRunState(started ? 7 : 0);
}

// Changes whether the current lamps are enabled, not the value they show. The history lamps stay
// out of it, so they remain readable after a stop.
void CzvtEthernetStatAnalyzer::EnableCurrentLamps(bool enable) {
    for (int id : IDC_CURRENT_LAMPS) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
}

BOOL CzvtEthernetStatAnalyzer::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    m_nLastLanguage = 255;
    TEST_CASE_CONFIG config{};
    // Looks for the test whose type lies in 61 to 66 and receives its configuration through the
    // last argument. With -1 there is no such test, and the button and lamps are left as the
    // template made them.
    m_owningTest = ethernet_page::EthernetTestOwner(m_pUDS, 61, 66, &config);
    if (m_owningTest == -1) {
        return TRUE;
    }
    m_testCase = config;
    const bool running = RunFlag() != 0;
    Control<CTvkBttn>(IDC_START_STOP).SetValue(running ? 1 : 0);
    EnableCurrentLamps(running);
    return TRUE;
}

// The title carries the port number because the two analyzers otherwise look alike: port 2 gives
// "Analyzer Port #2", or "Analyseur du Port #2" when g_nLanguage is 1.
void CzvtEthernetStatAnalyzer::SetCaptions() {
    char title[64];
    std::snprintf(title, sizeof title, "%s #%d",
                  g_nLanguage == 1 ? "Analyseur du Port" : "Analyzer Port", m_port);
    SetDlgItemText(IDC_TITLE, title);
    SetDlgItemText(IDC_PANEL, "Panel Config.");
}

void CzvtEthernetStatAnalyzer::OnShowWindow(BOOL show) {
    // Has to be set before the refresh below, since RefreshFromCache returns at once while
    // m_bShown is 0. Events that arrive while the page is hidden are skipped there, so each show
    // reads everything again.
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    if (m_pUDS != nullptr) {
        TEST_CASE_CONFIG config{};
        m_pUDS->GetTestCaseConfig(config, 0);
        OnTestCaseChanged(config);
    }
    RefreshFromCache();
    // The button has the last word here. OnTestCaseChanged sets the lamps from RunState(), but a
    // disabled button keeps its earlier value, and the two can differ.
    EnableCurrentLamps(Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0);
}

// Item 38 hands over the test configuration and is ignored without one. Item 121 (port 1) or 122
// (port 2) is just a signal: the counts are fetched from the cache and `data` is not read.
void CzvtEthernetStatAnalyzer::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == 38 && data != nullptr) {
        OnTestCaseChanged(*static_cast<const TEST_CASE_CONFIG*>(data));
    } else if (itemId == (m_port == 2 ? 122u : 121u)) {
        RefreshFromCache();
    }
}

void CzvtEthernetStatAnalyzer::RefreshFromCache() {
    if (m_bShown == 0 || m_pUDS == nullptr) {
        return;
    }
    if (m_port == 2) {
        m_pUDS->GetStatAnalyzerPort2(m_record);
    } else {
        m_pUDS->GetStatAnalyzerPort1(m_record);
    }
    // Both arrays follow the order of IDC_HISTORY_LAMPS and IDC_CURRENT_LAMPS: error, too long,
    // runt. The loop pairs them by index, so a change of order must be made in all four.
    const BYTE history[3] = {m_record.ErrorHistory, m_record.TooLongHistory, m_record.RuntHistory};
    const BYTE current[3] = {m_record.ErrorCurrent, m_record.TooLongCurrent, m_record.RuntCurrent};
    for (std::size_t i = 0; i < 3; ++i) {
        Control<CTvkBttn>(IDC_HISTORY_LAMPS[i]).SetValue(history[i] != 0 ? 1 : 0);
        Control<CTvkBttn>(IDC_CURRENT_LAMPS[i]).SetValue(current[i] != 0 ? 1 : 0);
    }
    const std::pair<int, DWORD> counts[] = {
        {IDC_ERRORS, DWORD{m_record.ErrorCount}},
        {IDC_TOO_LONG, DWORD{m_record.TooLongCount}},
        {IDC_RUNTS, DWORD{m_record.RuntCount}},
        {IDC_PAUSE_RX, DWORD{m_record.PauseReceived}},
        {IDC_PAUSE_TX, DWORD{m_record.PauseTransmitted}},
    };
    for (const auto& [id, value] : counts) {
        std::string text;
        FormatCount(static_cast<std::int32_t>(value), text);
        SetDlgItemText(id, text);
    }
    // Copies of the packed fields; the non-unicast sums in 64 bits.
    const std::pair<int, ULONGLONG> frames[] = {
        {IDC_UNICAST_RX, ULONGLONG{m_record.UnicastReceived}},
        {IDC_MULTICAST_RX, ULONGLONG{m_record.MulticastReceived}},
        {IDC_BROADCAST_RX, ULONGLONG{m_record.BroadcastReceived}},
        {IDC_NON_UNICAST_RX, m_record.MulticastReceived + m_record.BroadcastReceived},
        {IDC_UNICAST_TX, ULONGLONG{m_record.UnicastTransmitted}},
        {IDC_MULTICAST_TX, ULONGLONG{m_record.MulticastTransmitted}},
        {IDC_BROADCAST_TX, ULONGLONG{m_record.BroadcastTransmitted}},
        {IDC_NON_UNICAST_TX, m_record.MulticastTransmitted + m_record.BroadcastTransmitted},
    };
    // These counts are 64 bits wide and go through Frames(), as the call to FormatCount above
    // passes 32 bits. The non-unicast rows are derived: 1200 multicast and 34 broadcast frames
    // show as 1234.
    for (const auto& [id, value] : frames) {
        SetDlgItemText(id, ethernet_stat_analyzer::Frames(value));
    }
}

void CzvtEthernetStatAnalyzer::OnTestCaseChanged(const TEST_CASE_CONFIG& testCase) {
    if (m_pUDS != nullptr) {
        m_pUDS->GetInterfaceSetup(m_interface);
    }
    // The new configuration is kept even when no test owns the page; the controls below are
    // updated just for an owned one.
    m_testCase = testCase;
    if (m_owningTest == -1) {
        return;
    }
    SetDlgItemText(IDC_TIMER, FormatTestTimer(ElapsedMs()));
    if (m_pUDS != nullptr) {
        m_pUDS->GetLinkPerform(m_link);
    }
    auto& button = Control<CTvkBttn>(IDC_START_STOP);
    if (m_link.LinkTestRunning != 0 || m_interface.RemoteTestAllowed != 0) {
        // Disabled, keeping its state.
        GetDlgItem(IDC_START_STOP)->EnableWindow(FALSE);
    } else {
        GetDlgItem(IDC_START_STOP)->EnableWindow(TRUE);
        const bool down = RunState() == 7;
        // Read before SetValue overwrites it. A start made elsewhere finds the button up and the
        // state 7, so the graphs are cleared once; the next event finds it down and leaves them.
        // After a local start the button is already down, and OnStartStop has done the clearing.
        const bool wasUp = button.GetValue() == 0;
        button.SetValue(down ? 1 : 0);
        if (down && wasUp) {
            ClearGraphs();
        }
    }
    // Runs for a disabled button too, so the lamps follow a test that the user can't start or stop
    // from here.
    EnableCurrentLamps(RunState() == 7);
}

void CzvtEthernetStatAnalyzer::OnStartStop() {
    if (m_owningTest == -1) {
        return;
    }
    // The toggle has changed by the time the click arrives, so its value is the wanted state: down
    // starts, up stops. SetRun comes before the configuration is sent at the end.
    const bool started = Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0;
    SetRun(started);
    EnableCurrentLamps(started);
    if (started) {
        ClearGraphs();
    }
    if (m_pUDS != nullptr) {
        m_pUDS->SetTestCaseConfig(m_testCase);
    }
}

void CzvtEthernetStatAnalyzer::ClearGraphs() {
    ui::BeginWaitCursor();
    // The graphs are sibling pages, so the request goes through the tab that holds them. Under a
    // host of another type the cast gives null and nothing is cleared.
    if (auto* tab = dynamic_cast<CTabEthernetStat*>(m_pHost)) {
        tab->ResetGraphs();
    }
    ui::EndWaitCursor();
}

// Sends the command and leaves the display alone; the numbers change at the next RefreshFromCache.
// OnHistoryReset works the same way.
void CzvtEthernetStatAnalyzer::OnReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->TargetDatacomCmd45API();
    }
}

void CzvtEthernetStatAnalyzer::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->TargetDatacomCmd44API();
    }
}
