#include "src/panel_base/PanelBase.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/text/TextTable.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include <cstring>

namespace panel_base {

DWORD ClientId() {
    return CTravik200App::CurrentClientId();
}

DWORD ClientPeriod() {
    return CTravik200App::CurrentClientPeriod();
}

// The main window's screen position (left, top), from which the keyboards are placed.
POINT MainWindowOrigin() {
    CTravik200App* app = AfxGetTravikApp();
    CTravik200Dlg* main = app != nullptr ? app->MainWindow() : nullptr;
    if (main == nullptr) {
        return {0, 0};
    }
    RECT rect{};
    main->GetWindowRect(&rect);
    return {rect.left, rect.top};
}

int DisplayedKeyboard() {
    CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? app->GetDisplayedKeyboard() : 0;
}

void DestroyKeyboard(int kind) {
    if (CTravik200App* app = AfxGetTravikApp()) {
        app->DestroyKeyboard(kind);
    }
}

} // namespace panel_base

namespace panels {

CzvtPanelBase::CzvtPanelBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                             CUpdateDataStruct* data, const PanelParams& params)
    : CzvtHalfPageBase(dialogTemplate, host, data), m_params(params) {
    InstallHelp();
}

void CzvtPanelBase::InstallHelp() {
    ui::HelpLookup lookup;
    lookup.visibleOnly = m_params.helpVisibleOnly;
    lookup.inclusiveEdges = !m_params.helpPointInRect;
    lookup.halfShift = m_params.helpShiftHalves ? kLowerTop : 0;
    lookup.altWording = m_bSdh;
    SetHelpTable(m_params.help, m_params.helpDefault, m_params.helpDefaultSdh, lookup);
}

CzvtPanelBase::~CzvtPanelBase() {
    if (m_bSubscribed && m_pUDS != nullptr) {
        for (DWORD channel : m_params.channels) {
            m_pUDS->UnsubscribePage(panel_base::ClientId(), channel, this);
        }
    }
}

uds::ResourceOwnership CzvtPanelBase::OwnershipOf(CUpdateDataStruct* data) {
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (data != nullptr) {
        data->GetResourceOwnership(table);
    }
    return table;
}

void CzvtPanelBase::ReadTestAndWording() {
    const uds::ResourceOwnership table = OwnershipOf(m_pUDS);
    const PanelTestAndWording found =
        m_params.ownershipSlot >= 0
            ? OwnerTestAndWording(table, m_params.ownershipSlot,
                                  m_pUDS != nullptr ? m_pUDS->GetNamingMode() : 0)
            : SonetTestAndWording(table);
    m_nTestIndex = found.test;
    m_bSdh = found.sdh;
    m_interfaceKind = found.interfaceKind;
    // The wording word outlives the test that set it: an SDH-worded page without a test is
    // still an SDH page, and the macro recorder names its variables by this id.
    const bool sdhId =
        m_bSdh && (HasTest() || !m_params.sdhHelpIdNeedsTest) && m_params.windowHelpIdSdh != 0;
    SetWindowContextHelpId(sdhId ? m_params.windowHelpIdSdh : m_params.windowHelpId);
    InstallHelp();
}

void CzvtPanelBase::SetAltWording(bool alt) {
    m_bSdh = alt;
    InstallHelp();
}

void CzvtPanelBase::ReadTestCaseCopy() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(m_testCase), 0);
    }
}

void CzvtPanelBase::UpdateCaptions() {
    if (m_nLastLanguage == static_cast<BYTE>(g_nLanguage)) {
        return;
    }
    m_nLastLanguage = static_cast<BYTE>(g_nLanguage);
    ApplyCaptions();
}

void CzvtPanelBase::UpdateTestCase() {
    if (m_params.rule == TestCaseRule::Once) {
        return;
    }
    std::array<std::uint8_t, kTestCaseSize> fresh{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    }
    if (!HasTest() || (!m_bEnabled && !TakesTestCaseWhileLocked()) || !IsShown()) {
        return;
    }
    if (!TakesTestCase(m_params.rule, m_testCase, fresh, m_nTestIndex)) {
        return;
    }
    const std::uint8_t started = StartedFlag(fresh, m_nTestIndex);
    const bool changed = started != StartedFlag(m_testCase, m_nTestIndex);
    if (changed && m_params.rule == TestCaseRule::StartedFlagChange) {
        OnStartedFlagChanged(started);
    }
    m_testCase = fresh;
    if (m_params.rule == TestCaseRule::Always) {
        OnStartedFlagChanged(started);
    }
}

LockDecision CzvtPanelBase::ReadRoundTripDelayLock() {
    if (m_pUDS == nullptr) {
        return LockDecision::Undecided;
    }
    std::array<std::uint8_t, kRoundTripDelaySize> record{};
    const std::uint32_t test = m_nTestIndex;
    std::memcpy(record.data() + kRoundTripDelayTestOffset, &test, sizeof test);
    const BYTE status =
        m_pUDS->GetRoundTripDelayConfig(reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(record), 0);
    return RoundTripDelayLock(status, record);
}

void CzvtPanelBase::ApplyRoundTripDelayLock() {
    if (!HasTest() || !IsShown() || m_pUDS == nullptr) {
        return;
    }
    switch (ReadRoundTripDelayLock()) {
    case LockDecision::Locked:
        SetDataControlsEnabled(false);
        m_bEnabled = false;
        SetSubscriptionsActive(false);
        break;
    case LockDecision::Released:
        SetDataControlsEnabled(true);
        m_bEnabled = true;
        OnLockReleased();
        if (m_params.rule != TestCaseRule::Once) {
            SetStartedFlag(m_testCase, m_nTestIndex, 255);
            UpdateTestCase();
        }
        if (m_params.lockReleaseRefreshes) {
            RefreshFromRecord();
        }
        SetSubscriptionsActive(true);
        break;
    case LockDecision::Undecided:
        SetSubscriptionsActive(IsShown());
        break;
    }
}

void CzvtPanelBase::SubscribeChannels() {
    if (m_pUDS == nullptr || m_params.channels.empty()) {
        return;
    }
    for (DWORD channel : m_params.channels) {
        m_pUDS->Subscribe(panel_base::ClientId(), channel, this,
                          CTravik200App::GetDataItemCallback(), panel_base::ClientPeriod(), 0, 0,
                          0);
    }
    m_bSubscribed = true;
}

void CzvtPanelBase::SetSubscriptionsActive(bool active) {
    for (DWORD channel : m_params.channels) {
        SetChannelActive(channel, active);
    }
}

void CzvtPanelBase::SetChannelActive(DWORD channel, bool active) {
    if (!m_bSubscribed || m_pUDS == nullptr) {
        return;
    }
    const BYTE on = active ? 1 : 0;
    m_pUDS->EnableSubscriptionCallback(panel_base::ClientId(), channel, on, this);
    m_pUDS->EnableSubscriptionPolling(panel_base::ClientId(), channel, on, this);
}

DetectionPause CzvtPanelBase::ApplyDetectionPause(DWORD pageWord, DWORD channel) {
    if (m_pUDS == nullptr) {
        return DetectionPause::Unchanged;
    }
    AUTOMATIC_DETECTION_RESULT result{};
    m_pUDS->GetAutoDetectionResult(result, 0);
    const DetectionPause decision = DetectionPauseOf(result.result, result.mode, pageWord);
    if (decision != DetectionPause::Unchanged) {
        SetChannelActive(channel, decision == DetectionPause::Resumed);
    }
    return decision;
}

void CzvtPanelBase::EnableControl(int id, bool enable, bool labelLook) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) {
        return;
    }
    control->EnableWindow(enable);
    if (auto* label = dynamic_cast<CTvkStatic*>(control); label != nullptr && labelLook) {
        label->Enable(enable);
    } else if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
        button->Enable(enable);
    }
}

void CzvtPanelBase::MapResultButtons(const ResultButtons& buttons) {
    const auto ask = [this](const auto& request) {
        if (m_pUDS != nullptr) {
            RunRequest(request);
        }
    };
    MapClick(buttons.resetId,
             [ask, this, reset = buttons.reset] { ask([this, reset] { (m_pUDS->*reset)(); }); });
    MapClick(buttons.historyId, [ask, this, history = buttons.history] {
        ask([this, history] { (m_pUDS->*history)(); });
    });
    MapClick(buttons.detectionId, [ask, this, word = buttons.detectionWord] {
        ask([this, word] { m_pUDS->StartAutoDetection(word, 0, TestIndex()); });
    });
}

void CzvtPanelBase::OpenPanelConfig() {
    if (auto* owner = dynamic_cast<HalfPageHost*>(m_pHost)) {
        owner->OpenPageConfig(m_params.pageId, m_nHalf);
    }
}

bool CzvtPanelBase::PassEchoSkip() {
    const bool pass = m_bEchoSkip && CanRefresh();
    m_bEchoSkip = true;
    return pass;
}

void CzvtPanelBase::ReportValue(int hiddenEditId, const std::string& text) {
    CWnd* edit = GetDlgItem(hiddenEditId);
    if (edit == nullptr) {
        return;
    }
    edit->SetWindowText(text);
    ui::ControlNotice notice;
    notice.dialogId = TemplateId();
    notice.page = this;
    notice.controlId = hiddenEditId;
    notice.action = ui::ControlAction::Click;
    notice.text = text;
    notice.className = edit->GetRuntimeClassName();
    ui::NotifyControlObserver(notice);
}

void CzvtPanelBase::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == kTestCaseItem) {
        UpdateTestCase();
        return;
    }
    if (itemId == kRoundTripDelayItem) {
        ApplyRoundTripDelayLock();
        return;
    }
    for (DWORD own : m_params.recordItems) {
        if (own == itemId) {
            RefreshFromRecord();
            return;
        }
    }
}

void CzvtPanelBase::ApplyEditFont(std::span<const int> editIds) {
    const QFont font = ui::MakeFont("Ms Sans Serif", -11);
    for (int id : editIds) {
        if (CWnd* edit = GetDlgItem(id)) {
            edit->SetFont(font);
        }
    }
}

void CzvtPanelBase::ApplyPageFont(std::span<const int> controlIds) {
    auto* host = dynamic_cast<HalfPageHost*>(m_pHost);
    const QFont* font = host != nullptr ? host->GetPageFont() : nullptr;
    if (font == nullptr) {
        return;
    }
    for (int id : controlIds) {
        if (CWnd* control = GetDlgItem(id)) {
            control->SetFont(*font);
        }
    }
}

void CzvtPanelBase::ApplyListColours(int listId) {
    CWnd* list = GetDlgItem(listId);
    QWidget* widget = list != nullptr ? list->Widget() : nullptr;
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        palette.setColor(role, ui::ToQColor(ui::kPageColor));
    }
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

void CzvtPanelBase::ApplyColourScheme() {
    page_style::ApplyColourScheme(*this, m_params.colours == ColourScheme::Full);
}

void CzvtPanelBase::ApplyComboStyle(int comboId) {
    page_style::ApplyComboStyle(*this, comboId);
}

void CzvtPanelBase::UseByteFieldKeyboard(const ByteFieldSet* fields, int traceEditId,
                                         int secondTraceEditId) {
    m_keyboardFields = fields;
    m_traceEditIds = {traceEditId, secondTraceEditId};
}

bool CzvtPanelBase::IsTraceEdit(int controlId) const {
    return controlId >= 0 && (controlId == m_traceEditIds[0] || controlId == m_traceEditIds[1]);
}

void CzvtPanelBase::DestroyDisplayedKeyboard() {
    const int displayed = panel_base::DisplayedKeyboard();
    if (displayed != 0) {
        panel_base::DestroyKeyboard(displayed);
    }
}

bool CzvtPanelBase::IsByteField(int controlId) const {
    if (m_keyboardFields == nullptr) {
        return false;
    }
    for (const ByteFieldSpec& field : m_keyboardFields->Fields()) {
        if (field.controlId == controlId) {
            return true;
        }
    }
    return false;
}

void CzvtPanelBase::OpenKeyboard(int kind) const {
    CTravik200App* app = AfxGetTravikApp();
    if (app == nullptr) {
        return;
    }
    const POINT origin = panel_base::MainWindowOrigin();
    const ScreenPoint at = KeyboardPosition(m_nHalf, kind, origin.x, origin.y);
    app->CreateKeyboard(kind, at.x, at.y, 1);
}

void CzvtPanelBase::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (m_keyboardFields != nullptr) {
        const int displayed = panel_base::DisplayedKeyboard();
        const bool trace = IsTraceEdit(controlId);
        if (gained && trace) {
            if ((displayed & (kKeyboardHex | kKeyboardBinary)) != 0) {
                panel_base::DestroyKeyboard(displayed);
            }
            if ((displayed & kKeyboardText) == 0) {
                OpenKeyboard(kKeyboardText);
            }
        } else if (gained && IsByteField(controlId)) {
            const bool hex = m_keyboardFields->Mode() == ByteDisplayMode::Hex;
            const int wanted = hex ? kKeyboardHex : kKeyboardBinary;
            const int others =
                hex ? (kKeyboardBinary | kKeyboardText) : (kKeyboardHex | kKeyboardText);
            if ((displayed & others) != 0) {
                panel_base::DestroyKeyboard(displayed);
            }
            if ((displayed & wanted) == 0) {
                OpenKeyboard(wanted);
            }
        } else if (!gained && (trace || IsByteField(controlId))) {
            // Focus gone to nothing, to another thread or to the keyboard itself: it stays.
            const bool ownThread = !other.none && other.sameThread && !other.keyboard;
            const bool toByteField = other.sameDialog && IsByteField(other.controlId);
            if (ownThread && trace && other.controlId != controlId &&
                (displayed & kKeyboardText) != 0) {
                panel_base::DestroyKeyboard(kKeyboardText);
            } else if (ownThread && !toByteField && displayed != 0) {
                panel_base::DestroyKeyboard(displayed);
            }
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}

void CzvtPanelBase::OnDestroy() {
    if (m_keyboardFields != nullptr) {
        DestroyDisplayedKeyboard();
    }
}

void CzvtPanelBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        if (m_keyboardFields != nullptr && panel_base::DisplayedKeyboard() != 0) {
            if (m_pHost != nullptr) {
                m_pHost->SetFocus();
            }
            DestroyDisplayedKeyboard();
        }
        return;
    }
    SetFocus();
    UpdateCaptions();
    UpdateTestCase();
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
}

bool CzvtPanelBase::PreTranslateKey(int virtualKey) {
    if (virtualKey == VK_ESCAPE) {
        return true;
    }
    if (virtualKey == VK_RETURN && m_params.byteFieldKeys) {
        // Ends the field's editing; the focus leaving the fields takes the keypad away.
        if (m_pHost != nullptr) {
            m_pHost->SetFocus();
        }
        DestroyDisplayedKeyboard();
        return true;
    }
    return false;
}

void CzvtPanelBase::BeginRequest() {
    ui::BeginWaitCursor();
}

void CzvtPanelBase::EndRequest() {
    ui::EndWaitCursor();
}

} // namespace panels
