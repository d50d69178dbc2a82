// The Connection page: construction, first set-up, the test-case refresh, painting, showing and
// destruction.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/TestName.h"
#include "src/controls/TimeTextFit.h"
#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/ConnectDlg_Layout.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/DiagramRules.h"
#include "src/setup/TestPaths.h"
#include "src/text/TextTable.h"

#include <QPainter>
#include <QWidget>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <utility>

namespace connect_dlg {

using diagram::DiagramCaption;
using diagram::DiagramChoice;

// The labels bound by DDX_OCText, with the row texts of member group 3.
constexpr int kRowTextIds[7] = {1109, 1113, 1116, 1119, 1130, 1133, 1143};

// START/STOP, Clear and Smart Mode Start: the buttons with the side panel's colours.
constexpr int kPanelButtons[5] = {1680, 1685, 1096, 1102, 1103};

// Activity lights: receive, transmit and the Ethernet link, by the record byte they show.
constexpr std::pair<int, int> kActivityLights[12] = {
    {1066, 4},  {1070, 5},  {1073, 6},  {1076, 7},  {1082, 8},  {1035, 9},
    {1037, 10}, {1039, 11}, {1042, 12}, {1053, 13}, {1050, 14}, {1081, 15}};

// What a single-test unit hides of Test 2.
constexpr int kTest2Controls[] = {1685, 1102, 4260, 4259, 1687, 1115,
                                  2413, 2412, 4380, 4379, 1692, 1964};

constexpr int kGlobalAlarm[] = {1114, 2410, 2411, 4257, 4258, 1218};

// The page's test-name dialog and test case as the test name dialog sees them.
class NameHost : public TestNameHost {
public:
    explicit NameHost(CConnectDlg& page) : m_page(page) {}
    std::string GetPendingTestName() override { return m_page.GetPendingTestName(); }
    void SetPendingTestName(const std::string& name) override { m_page.SetPendingTestName(name); }
    void WizardNext(int step) override { m_page.WizardNext(step); }
    void OpenConfigDialog(int dialogId, int step) override {
        m_page.OpenConfigDialog(dialogId, step, 1);
    }
    int GetEthernetAnalyzerKind(int test) override { return m_page.GetEthernetAnalyzerKind(test); }
    void SetWizardMode(int mode) override { m_page.SetWizardMode(mode); }
    void ResetDiagramHighlight() override { m_page.ResetDiagramHighlight(); }
    void CloseTestNameDialog(CTestName*) override { m_page.CloseTestNameDialog(); }
    void EnablePage(BOOL enable) override { m_page.EnableWindow(enable); }
    const QFont* GetPageFont() override { return m_page.GetPageFont(); }

private:
    CConnectDlg& m_page;
};

class TestCaseAccess : public TestCaseData {
public:
    explicit TestCaseAccess(CUpdateDataStruct* data) : m_data(data) {}
    int GetTestCaseConfig(TestCaseConfigRecord& record, int force) override {
        return m_data == nullptr
                   ? 12
                   : m_data->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(record),
                                               static_cast<BYTE>(force));
    }
    int SetTestCaseConfig(const TestCaseConfigRecord& record) override {
        return m_data == nullptr
                   ? 12
                   : m_data->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record));
    }

private:
    CUpdateDataStruct* m_data;
};

} // namespace connect_dlg

// The timer text of an elapsed time in milliseconds: days, then hours, minutes and seconds.
std::string FormatTestTimer(std::uint64_t elapsedMs) {
    const std::uint64_t s = elapsedMs / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%" PRIu64 "d:%02d:%02d:%02d", s / 86400,
                  static_cast<int>((s / 3600) % 24), static_cast<int>((s / 60) % 60),
                  static_cast<int>(s % 60));
    return text;
}

CConnectDlg::CConnectDlg(CWnd* mainWindow, ConnectPageHost& host, CUpdateDataStruct* data)
    : CTravikPageBase(connect_layout::Template(), nullptr, data), m_host(host),
      m_font(ui::MakeFont("Tahoma", -11, true)),
      m_nameHost(std::make_unique<connect_dlg::NameHost>(*this)),
      m_testCaseData(std::make_unique<connect_dlg::TestCaseAccess>(data)) {
    m_nBusy = 1;
    m_testCase.assign(kTestCaseConfigSize, 0);
    m_stm1e.assign(36, 0);
    m_e4.assign(39, 0);
    m_stm0e.assign(36, 0);
    m_interfaceSetup.assign(70, 0);
    MapHandlers();
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

CConnectDlg::~CConnectDlg() {
    EndPageMessage();
    // Every child leaves through its closer, which also clears its slot.
    while (!m_children.empty()) {
        CloseStep(m_children.back().second.get());
    }
    DestroyWindow();
}

void CConnectDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TIMER1, m_strTimer[0]);
    DDX_Text(pDX, IDC_TIMER2, m_strTimer[1]);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    for (std::size_t i = 0; i < std::size(connect_dlg::kRowTextIds); ++i) {
        DDX_OCText(pDX, connect_dlg::kRowTextIds[i], DISPID_CAPTION, m_rowTexts[i]);
    }
}

CTvkBttn& CConnectDlg::Button(int id) {
    return Control<CTvkBttn>(id);
}

CTvkStatic& CConnectDlg::Label(int id) {
    return Control<CTvkStatic>(id);
}

CTvkBttn& CConnectDlg::SlotButton(int slot) {
    return Button(diagram::kSlotControlIds[static_cast<std::size_t>(slot)]);
}

TestTypeCode CConnectDlg::CachedType(int test) const {
    TestTypeCode code = 0;
    std::memcpy(&code, m_testCase.data() + (test == 0 ? 4 : 21), 4);
    return code;
}

BYTE CConnectDlg::CachedRun(int test) const {
    return m_testCase[test == 0 ? 16 : 33];
}

void CConnectDlg::ReadTestCase() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*m_testCase.data()));
    }
}

BOOL CConnectDlg::OnInitDialog() {
    using namespace diagram;
    // 1-4: the selection state.
    CDialog::OnInitDialog();
    // The start times stand out in blue from the page's other texts.
    for (int id : {IDC_START_TIME1, IDC_START_TIME2}) {
        Control<CStatic>(id).SetTextColor(kStartTimeColour);
        // The start time shows whole on its line in either time format.
        time_text_fit::FitField(*GetDlgItem(id), time_text_fit::ClockTexts());
    }
    for (int id : {IDC_TIMER1, IDC_TIMER2}) {
        time_text_fit::FitField(*GetDlgItem(id), time_text_fit::DurationTexts());
    }
    m_nBusy = 1;
    m_nCurrentColumn = kNoColumn;
    m_strTimer = {"00:00:00", "00:00:00"};
    m_choices.e4Marker = -1;
    m_bShown = 0;
    m_nDrawingTest = 0;
    m_nWizardRunning = 0;
    m_nCurrentCategory = 0;
    m_nE4TributaryKind = 0;
    m_paths = {kNoPath, kNoPath};
    m_staging = kNoPath;
    SetWindowContextHelpId(IDD);
    SetHelpTable(connect_layout::HelpTable(), kHelpDefault);
    // 5: the slot buttons and the side panel's buttons.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotButton(slot).SetBackColor(0xFFFFFF);
    }
    for (int id : connect_dlg::kPanelButtons) {
        CTvkBttn& button = Button(id);
        button.SetBackColor(0);
        button.SetLitColor(0xFFFFFF);
        button.SetTextColor(0);
        button.SetShortProperty(1);
        button.SetFlag(true);
    }
    Button(IDC_START1).SetToggle(true);
    Button(IDC_START2).SetToggle(true);
    // 6: the column test-type table.
    if (m_pUDS != nullptr) {
        USER_PROFILE_INFO profile{};
        m_pUDS->GetUserProfileInfo(profile);
    }
    m_columnTypes.SetDefaults();
    // 7: labels.
    for (int id : {1147, 1200, 1210, 1214}) {
        Label(id).SetCaption("");
    }
    Label(1211).SetCaption(" ");
    Label(1217).SetCaption(" ");
    for (int id : {1124, 1129, 1127}) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // 8-9.
    ReadTestCase();
    m_electricalBytes = kElectricalInterfaceBytes;
    // 10: defaults by naming.
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const int keepRate = m_choices.opticalRate;
    m_choices = DefaultChoices(sdh);
    m_choices.opticalRate = keepRate;
    m_slotFlags.fill(0);
    for (int slot : {0, 1, 3, 4, 5, 6}) {
        m_slotFlags[static_cast<std::size_t>(slot)] = 1;
    }
    m_slotFlags[kSlotElectrical] =
        std::find(m_electricalBytes.begin(), m_electricalBytes.end(), 1) != m_electricalBytes.end()
            ? 1
            : 0;
    // An absent Ethernet port (no capability, as on a telecom-only module) is never offered.
    const std::array<std::uint32_t, 2> capability = m_host.EthernetCapability();
    for (const int slot : {kSlotPort1, kSlotPort2}) {
        if (capability[static_cast<std::size_t>(slot - kSlotPort1)] == 0) {
            m_slotFlags[static_cast<std::size_t>(slot)] = 0;
            SlotButton(slot).Enable(false);
        }
    }
    // 11: the test case again, Smart Mode and the Ethernet speeds.
    ReadTestCase();
    if (m_pUDS != nullptr) {
        INTERFACE_SETUP setup{};
        m_pUDS->GetInterfaceSetup(setup);
        std::memcpy(m_interfaceSetup.data(), &setup, m_interfaceSetup.size());
        SCAN_STATUS_INFO scan{};
        m_pUDS->GetScanStatusInfo(scan);
        Button(IDC_SMART_START).Enable((scan.word12 & 2u) != 0);
        SyncEthernetPorts();
    }
    // 12: the packet buttons take the rows of their ports. The packet engines 1208 and 1209 stay
    // hidden: no path of this page uses them, and shown they would lie over 1206 and 1207.
    RECT port1{};
    RECT port2{};
    GetDlgItem(1197)->GetWindowRect(&port1);
    GetDlgItem(1203)->GetWindowRect(&port2);
    RECT self{};
    GetWindowRect(&self);
    for (int id : {1207, 1206}) {
        CWnd* button = GetDlgItem(id);
        RECT r{};
        button->GetWindowRect(&r);
        const RECT& row = id == 1207 ? port1 : port2;
        button->MoveWindow(r.left - self.left, row.top - self.top, r.right - r.left,
                           row.bottom - row.top);
        button->ShowWindow(SW_SHOW);
    }
    // 13: the global alarm lights.
    if (m_host.IsOnlineOrRemote()) {
        for (int id : connect_dlg::kGlobalAlarm) {
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
        GetDlgItem(2411)->EnableWindow(FALSE);
    }
    // 14-15: wording and captions.
    m_nRateFamilyMode = RateFamilyModeFor(sdh ? 1 : 0);
    m_choices.opticalRate = DefaultOpticalRate(sdh);
    m_choices.highRateAnalyzer = 0;
    ApplyInitialCaptions();
    // 16.
    m_nTestsInUse = 0;
    m_testTypes = {0, 0};
    m_bReady1 = 0;
    m_bReady2 = 0;
    for (int slot = kSlotStsAu; slot < kSlotCount; ++slot) {
        SlotButton(slot).Enable(false);
        m_slotFlags[static_cast<std::size_t>(slot)] = 0;
    }
    m_savedSlotFlags = m_slotFlags;
    // 17: draw the tests the test case holds.
    if (CachedType(0) != 0 || CachedType(1) != 0) {
        if (m_pUDS != nullptr) {
            EC1_CONNECTOR_CONFIG ec1{};
            m_pUDS->GetEC1ConnectorConfig(ec1);
            const BYTE use = reinterpret_cast<const BYTE*>(&ec1)[11];
            SetInterfaceChoice(use == 1 ? 0 : use == 2 ? 1 : m_choices.electricalDefault);
        }
        BuildDiagram(1, CachedType(0));
        BuildDiagram(2, CachedType(1));
        UpdateTestButtons(0);
        UpdateTestButtons(1);
    } else {
        SetTestButtons(0, 0);
        SetTestButtons(1, 0);
    }
    // 18-20.
    m_bReady1 = 1;
    m_bReady2 = 1;
    if (m_pUDS != nullptr) {
        CONNECTOR_ACTIVITY activity{};
        m_pUDS->GetConnectorActivity(activity);
        const auto* bytes = reinterpret_cast<const BYTE*>(&activity);
        for (const auto& [id, offset] : connect_dlg::kActivityLights) {
            Button(id).SetValue(bytes[offset]);
        }
    }
    m_nBusy = 0;
    // 21: a unit that runs one test only.
    if (m_host.GetLinkStatus() == kSingleTestLinkStatus) {
        for (int id : connect_dlg::kTest2Controls) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CConnectDlg::ApplyFixedTexts() {
    using diagram::FixedCaption;
    static constexpr std::pair<int, FixedCaption> kFixed[] = {{1016, FixedCaption::Out},
                                                              {1021, FixedCaption::In},
                                                              {1026, FixedCaption::Interfaces},
                                                              {1030, FixedCaption::MuxDemux},
                                                              {1033, FixedCaption::Analyzers},
                                                              {IDC_CLEAR1, FixedCaption::Clear},
                                                              {IDC_CLEAR2, FixedCaption::Clear},
                                                              {IDC_START1, FixedCaption::StartStop},
                                                              {IDC_START2, FixedCaption::StartStop},
                                                              {4377, FixedCaption::TestStartedAt},
                                                              {4379, FixedCaption::TestStartedAt}};
    for (const auto& [id, caption] : kFixed) {
        const std::string text = diagram::FixedCaptionText(caption, g_nLanguage);
        if (!text.empty()) {
            SetDlgItemText(id, text);
        }
    }
    // The headings of the two light columns keep the page's font; only a caption that would be
    // cut at the next column's heading (the French "SORTIES" in a narrow font) is drawn smaller.
    for (int id : {1016, 1021}) {
        CWnd* heading = GetDlgItem(id);
        QWidget* widget = heading != nullptr ? heading->Widget() : nullptr;
        if (widget == nullptr || widget->parentWidget() == nullptr) {
            continue;
        }
        widget->setFont(widget->parentWidget()->font());
        time_text_fit::FitField(*heading, {GetDlgItemText(id)});
    }
    // The Ethernet rows name the ports' kinds and their analyzers in the current language.
    for (int port = 0; port < 2; ++port) {
        const auto at = static_cast<std::size_t>(port);
        SlotButton(port == 0 ? diagram::kSlotPort1 : diagram::kSlotPort2)
            .SetCaption(diagram::EthernetPortCaption(m_choices.portKind[at], port, g_nLanguage));
        Button(port == 0 ? 1207 : 1206)
            .SetCaption(diagram::DiagramCaption(
                diagram::DiagramChoice::EthernetAnalyzer, m_choices.portAnalyzer[at],
                m_nRateFamilyMode == diagram::kSdhWording, true, g_nLanguage));
    }
}

void CConnectDlg::ApplyInitialCaptions() {
    ApplyFixedTexts();
    ApplyChoiceCaptions(~0u);
    Button(1086).SetCaption(
        diagram::E4AnalyzerCaption(m_nRateFamilyMode == diagram::kSdhWording, g_nLanguage));
}

void CConnectDlg::SetTestButtons(int test, TestTypeCode code) {
    const bool start = code != 0 && (code < 61 || code > 63);
    const bool clear = code != 0;
    Button(test == 0 ? IDC_START1 : IDC_START2).Enable(start);
    Button(test == 0 ? IDC_CLEAR1 : IDC_CLEAR2).Enable(clear);
}

bool CConnectDlg::RoundTripRunning(int test) {
    if (m_pUDS == nullptr) {
        return false;
    }
    ROUND_TRIP_DELAY_CONFIG record{};
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    bytes[18] = static_cast<BYTE>(test);
    if (m_pUDS->GetRoundTripDelayConfig(record) != 1) {
        return false;
    }
    // The measurement holds the test from its enable on (byte 22 under a set-up state word),
    // the same byte on which the test's panels lock, not only while it is started.
    DWORD enabled = 0;
    std::memcpy(&enabled, bytes + 6, 4);
    return enabled != 0 && bytes[22] != 0;
}

void CConnectDlg::UpdateTestButtons(int test) {
    if (RoundTripRunning(test)) {
        SetTestButtons(test, 0);
        return;
    }
    SetTestButtons(test, m_testTypes[static_cast<std::size_t>(test & 1)]);
}

void CConnectDlg::SetNameLabel(int test, const std::string& name) {
    Label(test == 0 ? IDC_NAME1 : IDC_NAME2).SetCaption(diagram::DoubleAmpersands(name));
}

void CConnectDlg::DropTestPath(int test, TestTypeCode oldCode) {
    m_paths[static_cast<std::size_t>(test)] = diagram::kNoPath;
    m_testTypes[static_cast<std::size_t>(test)] = 0;
    SetTestButtons(test, 0);
    RebuildPath(oldCode);
    if (auto* name = dynamic_cast<CTestName*>(ChildDialog(kTestNameDialog))) {
        name->CloseForTest(test);
    }
    m_host.BuildTestStatusText(0);
    UpdateButtonStates();
}

void CConnectDlg::UpdateTimers() {
    if (m_pUDS != nullptr) {
        SCAN_STATUS_INFO scan{};
        m_pUDS->GetScanStatusInfo(scan);
        Button(IDC_SMART_START).Enable((scan.word12 & 2u) != 0);
    }
    if (m_bReady2 == 0) {
        ReadTestCase();
        m_bReady2 = 1;
        return;
    }
    std::vector<BYTE> fresh(kTestCaseConfigSize, 0);
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*fresh.data()));
    }
    const auto typeIn = [](const std::vector<BYTE>& r, int test) {
        TestTypeCode code = 0;
        std::memcpy(&code, r.data() + (test == 0 ? 4 : 21), 4);
        return code;
    };
    if (typeIn(fresh, 0) != CachedType(0) || typeIn(fresh, 1) != CachedType(1)) {
        AbortWizard(TRUE);
    }
    // A test cleared elsewhere loses its path.
    for (int test = 0; test < 2; ++test) {
        const TestTypeCode old = CachedType(test);
        if (typeIn(fresh, test) == 0 && old != 0) {
            Button(test == 0 ? IDC_START1 : IDC_START2).SetValue(0);
            DropTestPath(test, old);
            std::memcpy(m_testCase.data() + (test == 0 ? 4 : 21),
                        fresh.data() + (test == 0 ? 4 : 21), 4);
            m_strTimer[static_cast<std::size_t>(test)] = FormatTestTimer(0);
        }
    }
    const std::array<TestTypeCode, 2> copies = m_testTypes;
    m_testCase = fresh;
    ResyncTestPath(1, copies[0]);
    ResyncTestPath(2, copies[1]);
    for (int test = 0; test < 2; ++test) {
        CTvkBttn& start = Button(test == 0 ? IDC_START1 : IDC_START2);
        if (start.GetValue() != CachedRun(test)) {
            start.SetValue(CachedRun(test));
        }
        std::uint64_t elapsed = 0;
        std::memcpy(&elapsed, m_testCase.data() + (test == 0 ? 8 : 25), 8);
        m_strTimer[static_cast<std::size_t>(test)] = FormatTestTimer(elapsed);
        DWORD started = 0;
        std::memcpy(&started, m_testCase.data() + (test == 0 ? 48 : 52), 4);
        if (m_pUDS != nullptr && m_pUDS->GetTargetClock() != nullptr) {
            char text[TimeStampValue::kTextSize + 8] = {};
            m_pUDS->GetTargetClock()->FormatText(started, text);
            SetDlgItemText(test == 0 ? IDC_START_TIME1 : IDC_START_TIME2, text);
        }
        const std::string name = diagram::ReadTestName(
            reinterpret_cast<const TEST_CASE_CONFIG&>(*m_testCase.data()), test);
        SetNameLabel(test, name);
        // A name changed elsewhere also reaches the row of the test's path.
        if (m_testTypes[static_cast<std::size_t>(test)] != 0) {
            SetTestName(test, name);
        }
    }
    UpdateData(FALSE);
}

void CConnectDlg::ResyncTestPath(int test, TestTypeCode oldCode) {
    const int index = test - 1;
    const TestTypeCode now = CachedType(index);
    if (now == oldCode) {
        return;
    }
    const int busy = m_nBusy;
    m_nBusy = 1;
    if (oldCode != 0) {
        DropTestPath(index, oldCode);
    }
    BuildDiagram(test, now);
    m_nBusy = busy;
}

void CConnectDlg::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    RefreshPage();
    // The hide runs inside the main window's change of page: a status query to the unit there
    // would hold the new page back for the unit's tries (a minute and more on a silent unit).
    // The word does not change while the link stays open: the hide takes the one the connection
    // already has.
    const WORD status = show ? m_host.GetLinkStatus() : m_host.KnownLinkStatus();
    if (status == kSingleTestLinkStatus) {
        GetDlgItem(IDC_NAME2)->ShowWindow(SW_HIDE);
    }
}

void CConnectDlg::OnDestroy() {
    if (std::exchange(m_nEthernetWaitStep, 0) != 0) {
        ui::EndWaitCursor();
    }
    CloseEthernetSetupDialog();
}

void CConnectDlg::OnEraseBkgnd(QPainter& painter) {
    // The buttons' rectangles are kept out of the erase, so that nothing is painted under them.
    RECT self{};
    GetWindowRect(&self);
    QRegion clip(0, 0, 4000, 4000);
    for (int slot = 0; slot < diagram::kSlotCount; ++slot) {
        CWnd* button = GetDlgItem(diagram::kSlotControlIds[static_cast<std::size_t>(slot)]);
        if (button != nullptr && button->HasVisibleStyle()) {
            RECT r{};
            button->GetWindowRect(&r);
            clip -=
                QRegion(r.left - self.left, r.top - self.top, r.right - r.left, r.bottom - r.top);
        }
    }
    painter.save();
    painter.setClipRegion(clip);
    CDialog::OnEraseBkgnd(painter);
    // The diagram's frame lines: under the headings, under the diagram, beside the side panel.
    painter.setPen(QPen(Qt::black, 1));
    const auto px = [](int du) { return ui::DluToPixelsX(du); };
    const auto py = [](int du) { return ui::DluToPixelsY(du); };
    painter.drawLine(0, py(20), px(521), py(20));
    painter.drawLine(0, py(294), px(434), py(294));
    painter.drawLine(px(434), 0, px(434), py(327));
    painter.drawLine(px(434), py(159), px(521), py(159));
    // Slots 0-10 draw the links of their paths.
    for (int slot = 0; slot <= diagram::kSlotE34; ++slot) {
        SlotButton(slot).DrawLinks(painter);
    }
    painter.restore();
}

void CConnectDlg::OnTimer(UINT id) {
    if (id == kEthernetWaitTimer) {
        KillTimer(id);
        const int step = std::exchange(m_nEthernetWaitStep, 0);
        if (step == 0) {
            return;
        }
        ui::EndWaitCursor();
        // A wizard ended while the ports settled opens no step.
        if (m_nWizardRunning != 0) {
            OpenConfigDialog(kChoiceStep, step, 1);
        }
    }
}

int CConnectDlg::GetSlotFlag(int slot) {
    return slot >= 0 && slot < diagram::kSlotCount ? m_slotFlags[static_cast<std::size_t>(slot)]
                                                   : 0;
}

BOOL CConnectDlg::IsDiagramButtonDown(int slot) {
    return slot >= 0 && slot < diagram::kSlotCount && SlotButton(slot).GetDown() ? TRUE : FALSE;
}

void CConnectDlg::EnablePageAndSwitching(BOOL enable) {
    m_host.SetPagesEnabled(enable);
    EnableWindow(enable);
}

int CConnectDlg::GetEthernetAnalyzerKind(int port) {
    return m_choices.portAnalyzer[static_cast<std::size_t>(port & 1)];
}
