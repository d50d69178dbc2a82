#include "src/panels/sonet/OhCaptureDlg.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/sonet/OhCaptureResource.h"
#include "src/panels/sonet/OhGeneratorDlg.h"
#include "src/text/OverheadEngineTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace oh_capture_dlg {

using namespace oh_capture;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y + 1, cx, 9}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkButton, text, 0, false, {x, y, cx, 12}};
}
constexpr ControlTemplate ValueText(int id, int x, int y) {
    return {id,    Ctl::Static,   "", ui::style::kStaticNotify | ui::style::kSunken,
            false, {x, y, 90, 12}};
}

// The entries on the left, the controls on the right (dialog units; fits the upper half).
constexpr int kRight = 300;
constexpr int kField = 364;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "OH Capture", 0, false, {2, 1, 120, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config", 440, 0, 72),
    {IDC_LIST, Ctl::ListView, "", 0, false, {2, 14, 290, 132}},
    Button(IDC_START, "Start", kRight, 14, 44),
    Button(IDC_STOP, "Stop", kRight + 48, 14, 44),
    Button(IDC_DEFAULT, "Default", kRight + 96, 14, 44),
    Label(IDC_BYTE_ID_LABEL, "Byte(s) ID", kRight, 32, 60),
    {IDC_BYTE_ID, Ctl::Combo, "", 0, false, {kField, 32, 90, 12}},
    Label(IDC_TRIGGER_GROUP, "Trigger option", kRight, 48, 150),
    Label(IDC_RULE_LABEL, "Rule:", kRight, 60, 60),
    {IDC_RULE, Ctl::Combo, "", 0, false, {kField, 60, 90, 12}},
    Label(IDC_VALUE_LABEL, "Byte(s) value:", kRight, 74, 60),
    ValueText(IDC_VALUE, kField, 74),
    Label(IDC_MASK_LABEL, "Byte(s) mask:", kRight, 88, 60),
    ValueText(IDC_MASK, kField, 88),
    Label(IDC_STATUS_LABEL, "Trigger status:", kRight, 104, 60),
    Label(IDC_STATUS, "click start", kField, 104, 72),
    {IDC_STATUS_INDICATOR, Ctl::TvkButton, "", 0, false, {kField + 76, 105, 10, 10}},
    {IDC_UPDATE, Ctl::TvkButton, "Update", 0, true, {kRight, 124, 40, 12}},
    {IDC_VALUE_ECHO, Ctl::Edit, "", 0, true, {kRight + 44, 124, 50, 12}},
    {IDC_MASK_ECHO, Ctl::Edit, "", 0, true, {kRight + 98, 124, 50, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {IDC_TITLE, 0x81000, 0x81012},         {IDC_LIST, 0x81001, 0x81013},
    {IDC_STATUS_LABEL, 0x81002, 0x81014},  {IDC_STATUS_INDICATOR, 0x81003, 0x81015},
    {IDC_STATUS, 0x81004, 0x81016},        {IDC_TRIGGER_GROUP, 0x81005, 0x81017},
    {IDC_RULE_LABEL, 0x81006, 0x81018},    {IDC_RULE, 0x81007, 0x81019},
    {IDC_VALUE_LABEL, 0x81008, 0x8101A},   {IDC_VALUE, 0x81009, 0x8101B},
    {IDC_MASK_LABEL, 0x8100A, 0x8101C},    {IDC_MASK, 0x8100B, 0x8101D},
    {IDC_BYTE_ID_LABEL, 0x8100C, 0x8101E}, {IDC_BYTE_ID, 0x8100D, 0x8101F},
    {IDC_START, 0x8100E, 0x81020},         {IDC_STOP, 0x8100F, 0x81021},
    {IDC_DEFAULT, 0x2B023, 0x2B023},       {IDC_PANEL_CONFIG, 0x81011, 0x81023},
};

constexpr DWORD kChannel[] = {153};
constexpr DWORD kEngineItem = 152;
constexpr DWORD kStatsItem = 153;

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtOHCapture::kPanelId;
    params.channels = kChannel;
    params.windowHelpId = 108;
    params.help = kHelp;
    params.helpDefault = 0x81000;
    params.helpDefaultSdh = 0x81012;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

constexpr std::int32_t kByteIdData[] = {8};
constexpr BYTE kDontUse = 1;
constexpr BYTE kTriggered = 2;
constexpr std::size_t kEntryBytes = 10;

} // namespace oh_capture_dlg

namespace oh_capture {

std::string MillisecondsText(std::uint32_t frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", frames * 0.125);
    return text;
}

} // namespace oh_capture

CzvtOHCapture::CzvtOHCapture(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(oh_capture_dlg::kTemplate, host, data, oh_capture_dlg::Params()) {
    using namespace oh_capture;
    MapClick(IDC_START, [this] { OnRun(1); });
    MapClick(IDC_STOP, [this] { OnRun(0); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    MapCommand(IDC_BYTE_ID, CBN_SELCHANGE, [this] { OnByteId(); });
    MapCommand(IDC_RULE, CBN_SELCHANGE, [this] { OnRule(); });
    MapCommand(IDC_VALUE, STN_CLICKED, [this] { OnTrigger(false); });
    MapCommand(IDC_MASK, STN_CLICKED, [this] { OnTrigger(true); });
    Create(host);
}

CzvtOHCapture::~CzvtOHCapture() {
    CloseChildDialog();
    DestroyWindow();
}

BOOL CzvtOHCapture::OnInitDialog() {
    using namespace oh_capture;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    ReadTestAndWording();
    auto& byteId = Control<CCustomComboBox>(IDC_BYTE_ID);
    auto& rule = Control<CCustomComboBox>(IDC_RULE);
    if (!HasTest()) {
        // The template's items and states; without a test the panel never subscribes, and its
        // window has no help of its own.
        for (CCustomComboBox* combo : {&byteId, &rule}) {
            combo->AddString("msec");
            combo->AddString("usec");
        }
        SetWindowContextHelpId(0);
        return TRUE;
    }
    m_started = panels::StartedFlag(TestCaseCopy(), TestIndex());
    const int fontControls[] = {IDC_BYTE_ID, IDC_RULE, IDC_VALUE, IDC_MASK, IDC_LIST};
    ApplyPageFont(fontControls);
    for (CCustomComboBox* combo : {&byteId, &rule}) {
        combo->SetItemHeight(-1, 16);
        combo->SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    auto& list = Control<CListCtrl>(IDC_LIST);
    ApplyListColours(IDC_LIST);
    list.SetGridLines(true);
    RECT client{};
    list.GetClientRect(&client);
    const int width = client.right - client.left;
    list.InsertColumn(0, "Byte(s) value", width * 30 / 100, CListCtrl::kColumnCentre);
    list.InsertColumn(1, "Frame count", width * 20 / 100, CListCtrl::kColumnRight);
    list.InsertColumn(2, "Duration", width * 24 / 100, CListCtrl::kColumnRight);
    list.InsertColumn(3, "Cumulative", width * 24 / 100, CListCtrl::kColumnRight);
    for (int id : {IDC_START, IDC_STOP, IDC_DEFAULT}) {
        EnableControl(id, false);
    }
    byteId.FillFromMonoTextIdsWithData(kOhByteComboIds, g_strOhByteNames,
                                       oh_capture_dlg::kByteIdData);
    rule.FillFromTextIdsWithData(kOhTriggerRuleIds, g_strOhTriggerRules, kOhTriggerRuleCodes);
    UpdateCaptions();
    SubscribeChannels();
    m_skip = 0;
    return TRUE;
}

bool CzvtOHCapture::Started() const {
    return m_started == 1;
}

void CzvtOHCapture::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case oh_capture_dlg::kEngineItem:
        ApplyCachedEngine();
        break;
    case oh_capture_dlg::kStatsItem:
        RefreshList();
        break;
    case kTestCaseItem:
        UpdateTestCase38();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

void CzvtOHCapture::UpdateTestCase38() {
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    const std::uint8_t started = panels::StartedFlag(fresh, TestIndex());
    if (started == m_started) {
        return;
    }
    m_started = started;
    EnableControl(oh_capture::IDC_START, Started());
}

void CzvtOHCapture::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateCaptions();
    ApplyCachedEngine();
    RefreshList();
    ApplyRoundTripDelayLock();
}

void CzvtOHCapture::CloseChildDialog() {
    if (m_pEditor != nullptr) {
        m_pEditor->CloseChildDialog();
        m_pEditor->EndDialog(IDCANCEL);
        m_pEditor = nullptr;
    }
}

void CzvtOHCapture::RefreshFromRecord() {
    ApplyCachedEngine();
    RefreshList();
}

// Shown and with a test, locked or not.
void CzvtOHCapture::ApplyCachedEngine() {
    using namespace oh_capture;
    if (!IsShown() || !HasTest()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetOHEngineConfig(m_engine, 0);
    }
    const int n = oh_generator::BytesOfId(m_engine.captureByteId);
    if (n == 0) {
        return;
    }
    Control<CListCtrl>(IDC_LIST).SetColumnHeading(0, g_strOhByteNames.Text(m_engine.captureByteId));
    Control<CCustomComboBox>(IDC_BYTE_ID).SelectByItemData(m_engine.captureByteId);
    Control<CCustomComboBox>(IDC_RULE).SelectByItemData(m_engine.captureRule);
    SetDlgItemText(IDC_VALUE, oh_generator::ValueText(m_engine.captureValue, n));
    SetDlgItemText(IDC_MASK, oh_generator::ValueText(m_engine.captureMask, n));
    ShowStatus();
}

void CzvtOHCapture::ShowStatus() {
    using namespace oh_capture;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    const bool running = m_engine.captureRunning == 1;
    EnableControl(IDC_DEFAULT, m_engine.captureRunning == 0);
    const bool dontUse =
        Control<CCustomComboBox>(IDC_RULE).GetSelectedItemData() == oh_capture_dlg::kDontUse;
    auto& status = Control<CTvkStatic>(IDC_STATUS);
    auto& indicator = Control<CTvkBttn>(IDC_STATUS_INDICATOR);
    if (running) {
        EnableControl(IDC_START, false);
        EnableControl(IDC_STOP, true);
        for (int id : {IDC_BYTE_ID, IDC_RULE, IDC_VALUE, IDC_MASK}) {
            EnableControl(id, false);
        }
        if (dontUse) {
            status.SetCaption("not used");
            status.Enable(false);
            indicator.Enable(false);
        } else {
            const bool triggered = m_stats.states205[0] == oh_capture_dlg::kTriggered;
            status.SetCaption(triggered ? "triggered" : "not triggered");
            status.Enable(true);
            indicator.Enable(true);
            indicator.SetValue(triggered ? 0 : 1);
        }
        return;
    }
    EnableControl(IDC_START, Started());
    EnableControl(IDC_STOP, false);
    EnableControl(IDC_BYTE_ID, true);
    EnableControl(IDC_RULE, true);
    EnableControl(IDC_VALUE, !dontUse);
    EnableControl(IDC_MASK, !dontUse);
    status.SetCaption("click start");
    status.Enable(false);
    indicator.Enable(false);
}

void CzvtOHCapture::RefreshList() {
    using namespace oh_capture;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetOHEngineStats(m_stats, 0);
    ShowStatus();
    m_pUDS->GetOHEngineConfig(m_engine, 0);
    auto& list = Control<CListCtrl>(IDC_LIST);
    if (m_engine.captureRunning != 1) {
        m_bClearPending = true;
    } else if (m_bClearPending) {
        m_bClearPending = false;
        m_stats.entryCount = 0;
        list.DeleteAllItems();
    }
    if (m_skip != 0) {
        --m_skip;
        return;
    }
    const int entries = std::min<int>(m_stats.entryCount, kMaxEntries);
    const int n = oh_generator::BytesOfId(m_stats.byteId);
    std::uint32_t total = 0;
    for (int i = 0; i < entries; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        const std::uint32_t frames = m_stats.entryDurations[entry];
        total += frames;
        if (i < list.GetItemCount()) {
            continue;
        }
        const std::string value =
            n == 0 ? std::string()
                   : oh_generator::ValueText(
                         &m_stats.entryValues[entry * oh_capture_dlg::kEntryBytes], n);
        const int row = list.InsertItem(i, value);
        list.SetItemText(row, 1, std::to_string(frames));
        list.SetItemText(row, 2, MillisecondsText(frames));
        list.SetItemText(row, 3, MillisecondsText(total));
    }
}

void CzvtOHCapture::SetDataControlsEnabled(bool enable) {
    using namespace oh_capture;
    for (int id : {IDC_VALUE, IDC_MASK, IDC_BYTE_ID, IDC_RULE, IDC_LIST, IDC_START, IDC_STOP,
                   IDC_DEFAULT, IDC_STATUS_INDICATOR}) {
        EnableControl(id, enable);
    }
}

void CzvtOHCapture::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_engine.changeWord = mask;
    // The engine record goes out at once, without the wait cursor.
    m_pUDS->SetOHEngineConfig(m_engine);
}

void CzvtOHCapture::OnRun(BYTE running) {
    if (running != 0) {
        Control<CListCtrl>(oh_capture::IDC_LIST).DeleteAllItems();
        m_skip = 2;
    }
    m_engine.captureRunning = running;
    Send(1);
}

void CzvtOHCapture::OnByteId() {
    // Without a test the combos hold the template's "msec" and "usec", which name no byte and no
    // rule: sent, their item data would set the unit to A1/A2 or to a rule it does not know.
    if (!HasTest()) {
        return;
    }
    const int id = Control<CCustomComboBox>(oh_capture::IDC_BYTE_ID).GetSelectedItemData();
    if (id < 0) {
        return;
    }
    m_engine.captureByteId = static_cast<BYTE>(id);
    Send(2);
}

void CzvtOHCapture::OnRule() {
    if (!HasTest()) {
        return; // the template's items, as above
    }
    const int rule = Control<CCustomComboBox>(oh_capture::IDC_RULE).GetSelectedItemData();
    if (rule < 0) {
        return;
    }
    m_engine.captureRule = static_cast<BYTE>(rule);
    Send(8);
}

void CzvtOHCapture::OnTrigger(bool mask) {
    const int n = oh_generator::BytesOfId(m_engine.captureByteId);
    if (n == 0) {
        return;
    }
    BYTE edited[10] = {};
    BYTE* target = mask ? m_engine.captureMask : m_engine.captureValue;
    std::copy_n(target, n, edited);
    bool ok = false;
    {
        CBytesEdit editor(this, 0, 0, g_strOhByteNames.Text(m_engine.captureByteId), 1, 32);
        editor.SetBytes(edited, static_cast<unsigned>(n), n, 1, 0);
        m_pEditor = &editor;
        ok = editor.DoModal() == IDOK;
        m_pEditor = nullptr;
        editor.GetBytes(edited, static_cast<unsigned>(n));
    }
    // The value comes back after OK only; the mask in every case (unchanged after Cancel).
    if (ok || mask) {
        std::copy_n(edited, n, target);
    }
    if (ok) {
        const int echo = mask ? oh_capture::IDC_MASK_ECHO : oh_capture::IDC_VALUE_ECHO;
        ReportValue(echo, oh_generator::ValueText(target, n));
    }
    Send(4);
}

void CzvtOHCapture::OnDefault() {
    if (m_pUDS != nullptr) {
        m_pUDS->RemoveOHCapture();
    }
}
