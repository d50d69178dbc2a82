#include "src/panels/tcarrier/DsnAutoDetection.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/E4E0Texts.h"

#include <cstdio>

namespace dsn_auto_detection_dialog {

using namespace dsn_auto_detection;
using ui::ControlTemplate;
using ui::Ctl;
namespace style = ui::style;

constexpr ControlTemplate Value(int id, int y, bool hidden) {
    return {id, Ctl::TvkLabel, "", 0, hidden, {90, y, 150, 12}};
}
constexpr ControlTemplate Border(int id, int y, bool hidden) {
    return {id, Ctl::Frame, "", 0, hidden, {86, y - 2, 158, 16}};
}
constexpr ControlTemplate Label(int id, const char* text, int y, bool hidden) {
    return {id, Ctl::TvkLabel, text, 0, hidden, {8, y, 74, 12}};
}

// The three-row layout of the resource; the two-row controls lie in the same place, hidden.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "Automatic Detection", style::kAlignCenter, false, {8, 6, 236, 14}},
    Label(IDC_CODING_LABEL, "Line Coding", 30, false),
    Border(3013, 30, false),
    Value(IDC_CODING, 30, false),
    Label(IDC_FRAMING_LABEL, "Framing", 50, false),
    Border(3015, 50, false),
    Value(IDC_FRAMING, 50, false),
    Label(IDC_PATTERN_LABEL, "Test Pattern", 70, false),
    Border(3021, 70, false),
    Value(IDC_PATTERN, 70, false),
    Label(IDC_FRAMING2_LABEL, "Framing", 36, true),
    Border(3016, 36, true),
    Value(IDC_FRAMING2, 36, true),
    Label(IDC_PATTERN2_LABEL, "Test Pattern", 60, true),
    Border(3020, 60, true),
    Value(IDC_PATTERN2, 60, true),
    {IDC_SYNC, Ctl::TvkButton, "Sync. Gen.", 0, false, {28, 96, 80, 18}},
    {IDC_STOP, Ctl::TvkButton, "Stop", 0, true, {86, 118, 80, 18}},
    {IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {144, 96, 80, 18}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 252, 122, kControls, ui::DlgKind::Popup, 0, ""};

constexpr int kThreeRowIds[] = {3011, 3013, 3004, 3010, 3015, 3003, 3012, 3021, 3005};
constexpr int kTwoRowIds[] = {3017, 3016, 3014, 3019, 3020, 3018};

const InterfaceRow kInterfaces[] = {
    {0x4000, "DS1 Automatic Detection", "1.5M Automatic Detection", 125, false, &g_strDs1LineCoding,
     &g_strDs1Framing, &g_strDs1TestPatterns},
    {0x1000, "E1 Automatic Detection", "2M Automatic Detection", 299, false, &g_strE1LineCoding,
     &g_strE1Framing, &g_strE1TestPatterns},
    {0x400, "DS3 Automatic Detection", "45M Automatic Detection", 132, true, nullptr,
     &g_strDs3Framing, &g_strDs3TestPatterns},
    {0x100, "E3 Automatic Detection", "34M Automatic Detection", 295, true, nullptr,
     &g_strE3Framing, &g_strE3TestPatterns},
    {0x40, "E4 Automatic Detection", "140M Automatic Detection", 97008, true, nullptr,
     &g_strE4Framing, &g_strE4Patterns},
};

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGreen = 0x00FF00;
constexpr DWORD kStatusItem = 198;
constexpr DWORD kStatusPeriod = 500;
constexpr std::uint8_t kOver = 5;

DWORD ClientId() {
    const CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? app->m_dwClientId : 0;
}

} // namespace dsn_auto_detection_dialog

namespace dsn_auto_detection {

const InterfaceRow* InterfaceRowOf(std::uint32_t word) {
    for (const InterfaceRow& row : dsn_auto_detection_dialog::kInterfaces) {
        if (row.word == word) {
            return &row;
        }
    }
    return nullptr;
}

FieldLook FieldLookOf(std::uint8_t state, const std::string& name) {
    using namespace dsn_auto_detection_dialog;
    switch (state) {
    case 0:
        return {"Not Detected!!!", kRed};
    case 1:
        return {"Scanning " + name, kBlue};
    case 2:
        return {name, kBlack};
    case 6:
        return {"Not applicable", kBlack};
    case 255:
        return {"Waiting for Scanning", kGreen};
    default:
        return {"", kBlack};
    }
}

std::string NameOf(const TextTable* table, std::uint8_t code) {
    if (table == nullptr) {
        return {};
    }
    if (code >= table->ItemCount()) {
        TraceMsg("Automatic detection: code %u outside %s", static_cast<unsigned>(code),
                 table->Name());
        return {};
    }
    return table->Text(code);
}

} // namespace dsn_auto_detection

CzvtDSNAutoDetection::CzvtDSNAutoDetection(CWnd* owner, DWORD interfaceWord, DWORD test,
                                           CUpdateDataStruct* data)
    : CDialog(dsn_auto_detection_dialog::kTemplate, owner), m_word(interfaceWord), m_test(test),
      m_pUDS(data) {
    using namespace dsn_auto_detection;
    MapClick(IDC_CANCEL, [this] { OnCancelDetection(); });
    MapClick(IDC_STOP, [this] { OnStop(); });
    MapClick(IDC_SYNC, [this] { OnSync(); });
}

CzvtDSNAutoDetection::~CzvtDSNAutoDetection() {
    SetSubscription(false);
    if (m_bSubscribed && m_pUDS != nullptr) {
        m_pUDS->UnsubscribePage(dsn_auto_detection_dialog::ClientId(),
                                dsn_auto_detection_dialog::kStatusItem, this);
    }
    DestroyWindow();
}

int CzvtDSNAutoDetection::RunModal() {
    using namespace dsn_auto_detection;
    return static_cast<int>(DoModal());
}

BOOL CzvtDSNAutoDetection::OnInitDialog() {
    using namespace dsn_auto_detection;
    using namespace dsn_auto_detection_dialog;
    CDialog::OnInitDialog();
    const InterfaceRow* row = InterfaceRowOf(m_word);
    if (row != nullptr && row->twoRows) {
        for (int id : kThreeRowIds) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
        for (int id : kTwoRowIds) {
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
    }
    if (row != nullptr) {
        const bool sdh = m_pUDS != nullptr && m_pUDS->GetNamingMode() == 1;
        Control<CTvkStatic>(IDC_TITLE).SetCaption(sdh ? row->titleSdh : row->title);
        SetWindowContextHelpId(row->helpId);
    }
    for (int id : {IDC_CODING, IDC_FRAMING, IDC_PATTERN, IDC_FRAMING2, IDC_PATTERN2}) {
        const FieldLook look = FieldLookOf(255, {});
        auto& label = Control<CTvkStatic>(id);
        label.SetCaption(look.text);
        label.SetTextColor(look.colour);
    }
    Control<CTvkBttn>(IDC_SYNC).Enable(false);
    GetDlgItem(IDC_SYNC)->EnableWindow(FALSE);
    if (m_pUDS != nullptr) {
        m_pUDS->Subscribe(ClientId(), kStatusItem, this, CTravik200App::GetDataItemCallback(),
                          kStatusPeriod, 0, 0, 0);
        m_bSubscribed = true;
        SetSubscription(true);
    }
    return TRUE;
}

void CzvtDSNAutoDetection::SetSubscription(bool on) {
    using namespace dsn_auto_detection;
    if (!m_bSubscribed || m_pUDS == nullptr) {
        return;
    }
    const BYTE value = on ? 1 : 0;
    const DWORD client = dsn_auto_detection_dialog::ClientId();
    m_pUDS->EnableSubscriptionCallback(client, dsn_auto_detection_dialog::kStatusItem, value, this);
    m_pUDS->EnableSubscriptionPolling(client, dsn_auto_detection_dialog::kStatusItem, value, this);
}

void CzvtDSNAutoDetection::ShowField(int id, std::uint8_t state, const TextTable* table,
                                     std::uint8_t code) {
    using namespace dsn_auto_detection;
    const FieldLook look = FieldLookOf(state, NameOf(table, code));
    auto& label = Control<CTvkStatic>(id);
    label.SetCaption(look.text);
    label.SetTextColor(look.colour);
}

void CzvtDSNAutoDetection::UpdateLabels() {
    using namespace dsn_auto_detection;
    const InterfaceRow* row = InterfaceRowOf(m_word);
    if (row == nullptr) {
        return;
    }
    ++m_labelUpdates;
    if (row->twoRows) {
        ShowField(IDC_FRAMING2, m_status.framingState, row->framing, m_status.framing);
        ShowField(IDC_PATTERN2, m_status.patternState, row->pattern, m_status.pattern);
        return;
    }
    ShowField(IDC_CODING, m_status.lineCodingState, row->coding, m_status.lineCoding);
    ShowField(IDC_FRAMING, m_status.framingState, row->framing, m_status.framing);
    ShowField(IDC_PATTERN, m_status.patternState, row->pattern, m_status.pattern);
}

void CzvtDSNAutoDetection::RefreshDetectionStatus() {
    using namespace dsn_auto_detection;
    using dsn_auto_detection_dialog::kOver;
    if (m_status.state == kOver) {
        CloseDetection();
        UpdateData(FALSE);
        return;
    }
    if (m_pUDS == nullptr) {
        return;
    }
    const std::uint8_t before = m_status.state;
    m_pUDS->GetAutoDetectionStatus(m_status, 0);
    const std::uint8_t now = m_status.state;
    if (now != kOver && !(now == 2 && before == 2)) {
        UpdateLabels();
    }
    const bool sync = now != 1 && now != 255;
    Control<CTvkBttn>(IDC_SYNC).Enable(sync);
    GetDlgItem(IDC_SYNC)->EnableWindow(sync);
    Control<CTvkBttn>(IDC_STOP).Enable(true);
    UpdateData(FALSE);
}

void CzvtDSNAutoDetection::CloseDetection() {
    using namespace dsn_auto_detection;
    SetSubscription(false);
    if (m_bSubscribed && m_pUDS != nullptr) {
        m_pUDS->UnsubscribePage(dsn_auto_detection_dialog::ClientId(),
                                dsn_auto_detection_dialog::kStatusItem, this);
        m_bSubscribed = false;
    }
    // The macro recorder takes the end of the detection as a click on Cancel, once.
    CWnd* cancel = GetDlgItem(IDC_CANCEL);
    if (!m_bCloseRecorded && cancel != nullptr && AfxGetTravikApp() != nullptr) {
        m_bCloseRecorded = true;
        ui::ControlNotice notice;
        notice.dialogId = TemplateId();
        notice.page = this;
        notice.controlId = IDC_CANCEL;
        notice.action = ui::ControlAction::Click;
        notice.className = cancel->GetRuntimeClassName();
        ui::NotifyControlObserver(notice);
    }
    EndDialog(IDCANCEL);
}

void CzvtDSNAutoDetection::OnCancelDetection() {
    using namespace dsn_auto_detection;
    if (m_pUDS != nullptr) {
        m_pUDS->CancelAutoDetection(m_word, 0, static_cast<BYTE>(m_test));
    }
}

void CzvtDSNAutoDetection::OnStop() {
    using namespace dsn_auto_detection;
    if (m_pUDS != nullptr) {
        m_pUDS->StopAutoDetection(m_word, 0, static_cast<BYTE>(m_test));
    }
}

void CzvtDSNAutoDetection::OnSync() {
    using namespace dsn_auto_detection;
    if (m_pUDS != nullptr) {
        m_pUDS->SynchronizeGenerator(m_word, 0, static_cast<BYTE>(m_test));
    }
}
