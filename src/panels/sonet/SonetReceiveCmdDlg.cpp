#include "src/panels/sonet/SonetReceiveCmdDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetCommandLists.h"
#include "src/panels/sonet/SonetReceiveCmdResource.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>

namespace sonet_receive_cmd_dlg {

using namespace sonet_rx_cmd;
using ui::ControlTemplate;
using ui::Ctl;

// Rows of the panel, in dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr int kRow[] = {16, 30, 44, 58, 72, 86, 100, 114, 128, 140};

constexpr ControlTemplate Label(int id, const char* text, int x, int row, int cx,
                                bool hidden = false) {
    return {id, Ctl::TvkLabel, text, 0, hidden, {x, kRow[row] + 1, cx, 10}};
}
constexpr ControlTemplate Field(int id, int x, int row, int cx, bool hidden = false) {
    return {id, Ctl::Edit, "", ui::style::kEditReadOnly, hidden, {x, kRow[row], cx, 12}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int row, int cx) {
    return {id, Ctl::TvkButton, text, 0, false, {x, kRow[row], cx, 12}};
}
constexpr ControlTemplate Indicator(int id, int x, int row) {
    return {id, Ctl::TvkButton, "", 0, false, {x, kRow[row] + 1, 11, 10}};
}

constexpr int kLeftLabel = 36;
constexpr int kLeftField = 114;
constexpr int kLeftWidth = 130;
constexpr int kRight = 250;
constexpr int kRightField = 322;
// The pointer columns: label, count field, "H" and "C" indicators.
constexpr int kPointerLabel = 248;
constexpr int kStsField = 315;
constexpr int kStsH = 356;
constexpr int kStsC = 368;
constexpr int kVtLabel = 383;
constexpr int kVtField = 450;
constexpr int kVtH = 491;
constexpr int kVtC = 503;

constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "", 0, false, {440, 2, 72, 12}},
    // APS.
    Label(IDC_APS_LABEL, "", 4, 0, 30),
    Label(IDC_SWITCHING_MODE_LABEL, "", kLeftLabel, 0, 76),
    {IDC_SWITCHING_MODE, Ctl::Combo, "", 0, false, {kLeftField, kRow[0], kLeftWidth, 12}},
    Label(IDC_K1_LABEL, "", 4, 1, 30),
    Label(IDC_REQUEST_LABEL, "", kLeftLabel, 1, 76),
    Field(IDC_REQUEST, kLeftField, 1, kLeftWidth),
    Label(IDC_CHANNEL_LABEL, "", kLeftLabel, 2, 76),
    Field(IDC_CHANNEL, kLeftField, 2, kLeftWidth),
    Label(IDC_K2_LABEL, "", 4, 3, 30),
    Label(IDC_PROTECTED_CHANNEL_LABEL, "", kLeftLabel, 3, 76),
    Field(IDC_PROTECTED_CHANNEL, kLeftField, 3, kLeftWidth),
    Label(IDC_ARCHITECTURE_LABEL, "", kLeftLabel, 4, 76),
    Field(IDC_ARCHITECTURE, kLeftField, 4, kLeftWidth),
    Label(IDC_OPERATION_MODE_LABEL, "", kLeftLabel, 5, 76),
    Field(IDC_OPERATION_MODE, kLeftField, 5, kLeftWidth),
    // S1, C2, SS bits.
    Label(IDC_SYNC_MESSAGE_LABEL, "", kRight, 0, 70),
    Field(IDC_SYNC_MESSAGE, kRightField, 0, 190),
    Label(IDC_SIGNAL_LABEL_LABEL, "", kRight, 1, 70),
    Field(IDC_SIGNAL_LABEL, kRightField, 1, 190),
    Label(IDC_SS_BITS_LABEL, "", kRight, 2, 70),
    Field(IDC_SS_BITS, kRightField, 2, 50),
    // Pointer adjustment: two columns with their indicator heads.
    Label(IDC_POINTER_LABEL, "", kRight, 3, 120),
    Label(IDC_STS_TITLE, "", kPointerLabel, 4, 107),
    Label(IDC_STS_HEAD_H, "H", kStsH, 4, 11),
    Label(IDC_STS_HEAD_C, "C", kStsC, 4, 11),
    Label(IDC_VT_TITLE, "", kVtLabel, 4, 107),
    Label(IDC_VT_HEAD_H, "H", kVtH, 4, 11),
    Label(IDC_VT_HEAD_C, "C", kVtC, 4, 11),
    Label(IDC_STS_POSITIVE_LABEL, "", kPointerLabel, 5, 66),
    Field(IDC_STS_POSITIVE, kStsField, 5, 40),
    Indicator(IDC_STS_POSITIVE_H, kStsH, 5),
    Indicator(IDC_STS_POSITIVE_C, kStsC, 5),
    Label(IDC_VT_POSITIVE_LABEL, "", kVtLabel, 5, 66),
    Field(IDC_VT_POSITIVE, kVtField, 5, 40),
    Indicator(IDC_VT_POSITIVE_H, kVtH, 5),
    Indicator(IDC_VT_POSITIVE_C, kVtC, 5),
    Label(IDC_STS_NEGATIVE_LABEL, "", kPointerLabel, 6, 66),
    Field(IDC_STS_NEGATIVE, kStsField, 6, 40),
    Indicator(IDC_STS_NEGATIVE_H, kStsH, 6),
    Indicator(IDC_STS_NEGATIVE_C, kStsC, 6),
    Label(IDC_VT_NEGATIVE_LABEL, "", kVtLabel, 6, 66),
    Field(IDC_VT_NEGATIVE, kVtField, 6, 40),
    Indicator(IDC_VT_NEGATIVE_H, kVtH, 6),
    Indicator(IDC_VT_NEGATIVE_C, kVtC, 6),
    Label(IDC_STS_VALUE_LABEL, "", kPointerLabel, 7, 66),
    Field(IDC_STS_VALUE, kStsField, 7, 40),
    Label(IDC_VT_VALUE_LABEL, "", kVtLabel, 7, 66),
    Field(IDC_VT_VALUE, kVtField, 7, 40),
    Button(IDC_RESET, "Reset", kRight, 8, 50),
    Button(IDC_HISTORY_RESET, "Hist R", kRight + 54, 8, 50),
    // Never shown.
    Label(IDC_STS_NEW_DATA_FLAG_LABEL, "", kPointerLabel, 9, 66, true),
    Field(IDC_STS_NEW_DATA_FLAG, kStsField, 9, 40, true),
    Label(IDC_VT_NEW_DATA_FLAG_LABEL, "", kVtLabel, 9, 66, true),
    Field(IDC_VT_NEW_DATA_FLAG, kVtField, 9, 40, true),
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr int kValueFields[] = {
    IDC_SYNC_MESSAGE, IDC_SIGNAL_LABEL,      IDC_SS_BITS,      IDC_REQUEST,
    IDC_CHANNEL,      IDC_PROTECTED_CHANNEL, IDC_ARCHITECTURE, IDC_OPERATION_MODE,
    IDC_STS_POSITIVE, IDC_STS_NEGATIVE,      IDC_STS_VALUE,    IDC_STS_NEW_DATA_FLAG,
    IDC_VT_POSITIVE,  IDC_VT_NEGATIVE,       IDC_VT_VALUE,     IDC_VT_NEW_DATA_FLAG};
constexpr int kVtValueFields[] = {IDC_VT_POSITIVE, IDC_VT_NEGATIVE, IDC_VT_VALUE};

constexpr DWORD kHelpSonet = 0x4C000;
constexpr DWORD kHelpSdh = 0x61000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpSonet + n, kHelpSdh + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_SYNC_MESSAGE, 1),
    Help(IDC_SIGNAL_LABEL, 2),
    Help(IDC_POINTER_LABEL, 3),
    Help(IDC_STS_POSITIVE, 5),
    Help(IDC_STS_NEGATIVE, 6),
    Help(IDC_STS_VALUE, 7),
    Help(IDC_STS_NEW_DATA_FLAG, 8),
    Help(IDC_VT_POSITIVE, 10),
    Help(IDC_VT_NEGATIVE, 11),
    Help(IDC_STS_POSITIVE_H, 12),
    Help(IDC_STS_POSITIVE_C, 13),
    Help(IDC_STS_NEGATIVE_H, 14),
    Help(IDC_STS_NEGATIVE_C, 15),
    Help(IDC_VT_POSITIVE_H, 16),
    Help(IDC_VT_POSITIVE_C, 17),
    Help(IDC_VT_NEGATIVE_H, 18),
    Help(IDC_VT_NEGATIVE_C, 19),
    Help(IDC_APS_LABEL, 20),
    Help(IDC_SWITCHING_MODE, 21),
    Help(IDC_REQUEST, 22),
    Help(IDC_CHANNEL, 23),
    Help(IDC_PROTECTED_CHANNEL, 24),
    Help(IDC_ARCHITECTURE, 25),
    Help(IDC_OPERATION_MODE, 26),
    Help(IDC_RESET, 27),
    Help(IDC_HISTORY_RESET, 28),
    Help(IDC_PANEL_CONFIG, 29),
    Help(IDC_SS_BITS, 30),
    Help(IDC_SS_BITS_LABEL, 31),
    Help(IDC_VT_VALUE, 32),
};

constexpr DWORD kRxChannel[] = {6};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetReceiveCmdDlg::kPanelId;
    params.channels = kRxChannel;
    params.recordItems = kRxChannel;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = 274;
    params.windowHelpIdSdh = 99994;
    params.help = kHelp;
    params.helpDefault = kHelpSonet;
    params.helpDefaultSdh = kHelpSdh;
    return params;
}

constexpr std::size_t kH1 = 13 - 4; // index in the transport overhead run

// Tributary words that carry a VT/TU pointer column on this panel (VT1.5 and VT2).
bool CarriesTributary(int word) {
    return word == 4 || word == 9;
}

} // namespace sonet_receive_cmd_dlg

CzvtSonetReceiveCmdDlg::CzvtSonetReceiveCmdDlg(CWnd* host, BYTE* rxBuffer, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_receive_cmd_dlg::kTemplate, host, data, sonet_receive_cmd_dlg::Params()),
      m_pBuffer(rxBuffer != nullptr ? rxBuffer : m_fallback.data()) {
    MapCommand(sonet_rx_cmd::IDC_SWITCHING_MODE, CBN_SELCHANGE,
               [this] { OnSwitchingModeChange(); });
    MapClick(sonet_rx_cmd::IDC_RESET, [this] { OnReset(); });
    MapClick(sonet_rx_cmd::IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(sonet_rx_cmd::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtSonetReceiveCmdDlg::~CzvtSonetReceiveCmdDlg() {
    DestroyWindow();
}

SONET_OVERHEAD_STRUCT& CzvtSonetReceiveCmdDlg::Rx() {
    return *reinterpret_cast<SONET_OVERHEAD_STRUCT*>(m_pBuffer);
}

ApsSwitchingMode CzvtSonetReceiveCmdDlg::SwitchingMode() {
    return Control<CCustomComboBox>(sonet_rx_cmd::IDC_SWITCHING_MODE).GetSelectedItemData() == 1
               ? ApsSwitchingMode::Ring
               : ApsSwitchingMode::Linear;
}

BOOL CzvtSonetReceiveCmdDlg::OnInitDialog() {
    namespace ids = sonet_rx_cmd;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    if (m_pUDS != nullptr) {
        uds::ResourceOwnership table{};
        table.fill(-1);
        m_pUDS->GetResourceOwnership(table);
        m_bTributary = sonet_receive_cmd_dlg::CarriesTributary(table[uds::kSlotMapping]);
    }
    const int fontControls[] = {ids::IDC_SWITCHING_MODE};
    ApplyPageFont(fontControls);
    auto& mode = Control<CCustomComboBox>(ids::IDC_SWITCHING_MODE);
    mode.SetItemHeight(-1, 16);
    mode.SetItemHeight(0, CCustomComboBox::kItemHeight);
    panels::FillCombo(mode, panels::ApsSwitchingModeList());
    mode.SetCurSel(0);
    ReadTestCaseCopy();
    if (HasTest()) {
        const std::uint32_t type = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex());
        m_bC2Locked = type == 8 || type == 29;
        SetCopyStartedFlag(1);
    }
    UpdateCaptions();
    ApplyFixedStates();
    if (!m_bTributary) {
        for (int id : sonet_receive_cmd_dlg::kVtValueFields) {
            SetDlgItemText(id, "n/a");
        }
    }
    if (m_bC2Locked) {
        SetDlgItemText(ids::IDC_SIGNAL_LABEL, "n/a");
    }
    RefreshFromRecord();
    SubscribeChannels();
    return TRUE;
}

// What the test decides once: the VT/TU column follows the tributary, the C2 field the lock.
void CzvtSonetReceiveCmdDlg::ApplyFixedStates() {
    namespace ids = sonet_rx_cmd;
    for (int id :
         {ids::IDC_VT_POSITIVE, ids::IDC_VT_NEGATIVE, ids::IDC_VT_VALUE, ids::IDC_VT_POSITIVE_LABEL,
          ids::IDC_VT_NEGATIVE_LABEL, ids::IDC_VT_VALUE_LABEL, ids::IDC_VT_POSITIVE_H,
          ids::IDC_VT_POSITIVE_C, ids::IDC_VT_NEGATIVE_H, ids::IDC_VT_NEGATIVE_C}) {
        EnableControl(id, m_bTributary, true);
    }
    if (m_bC2Locked) {
        EnableControl(ids::IDC_SIGNAL_LABEL, false, true);
        EnableControl(ids::IDC_SIGNAL_LABEL_LABEL, false, true);
    }
}

void CzvtSonetReceiveCmdDlg::ApplyCaptions() {
    namespace ids = sonet_rx_cmd;
    const auto caption = [this](int id, std::size_t item) {
        Control<CTvkStatic>(id).SetCaption(g_strSonetCommandCaptions.Text(item));
    };
    Control<CTvkStatic>(ids::IDC_TITLE)
        .SetCaption(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, IsSdh()).Text(kPanelId));
    caption(ids::IDC_APS_LABEL, 2);
    caption(ids::IDC_SWITCHING_MODE_LABEL, 3);
    caption(ids::IDC_K1_LABEL, 4);
    caption(ids::IDC_REQUEST_LABEL, 5);
    caption(ids::IDC_K2_LABEL, 6);
    caption(ids::IDC_OPERATION_MODE_LABEL, 7);
    caption(ids::IDC_SYNC_MESSAGE_LABEL, 9);
    caption(ids::IDC_POINTER_LABEL, 12);
    caption(ids::IDC_STS_VALUE_LABEL, 16);
    caption(ids::IDC_STS_NEW_DATA_FLAG_LABEL, 17);
    caption(ids::IDC_VT_VALUE_LABEL, 22);
    caption(ids::IDC_VT_NEW_DATA_FLAG_LABEL, 23);
    caption(ids::IDC_SIGNAL_LABEL_LABEL, 26);
    caption(ids::IDC_STS_POSITIVE_LABEL, 27);
    caption(ids::IDC_VT_POSITIVE_LABEL, 27);
    caption(ids::IDC_STS_NEGATIVE_LABEL, 28);
    caption(ids::IDC_VT_NEGATIVE_LABEL, 28);
    caption(ids::IDC_SS_BITS_LABEL, 29);
    Control<CTvkStatic>(ids::IDC_STS_TITLE).SetCaption(PointerSectionCaption(0, IsSdh()));
    Control<CTvkStatic>(ids::IDC_VT_TITLE).SetCaption(PointerSectionCaption(1, IsSdh()));
    Control<CTvkBttn>(ids::IDC_PANEL_CONFIG).SetCaption(g_strSonetCommandCaptions.Text(25));
    ApplyApsLabels();
}

void CzvtSonetReceiveCmdDlg::ApplyApsLabels() {
    namespace ids = sonet_rx_cmd;
    if (!HasTest()) {
        return;
    }
    const ApsSwitchingMode mode = SwitchingMode();
    Control<CTvkStatic>(ids::IDC_CHANNEL_LABEL).SetCaption(ApsK2Caption(mode, 0));
    Control<CTvkStatic>(ids::IDC_PROTECTED_CHANNEL_LABEL).SetCaption(ApsK2Caption(mode, 1));
    Control<CTvkStatic>(ids::IDC_ARCHITECTURE_LABEL).SetCaption(ApsK2Caption(mode, 2));
}

void CzvtSonetReceiveCmdDlg::DecodeApsBytes() {
    namespace ids = sonet_rx_cmd;
    if (!HasTest()) {
        return;
    }
    const ApsSwitchingMode mode = SwitchingMode();
    const BYTE k1 = Rx().k1;
    const BYTE k2 = Rx().k2;
    SetDlgItemText(ids::IDC_REQUEST, ApsK1RequestText(k1, mode));
    SetDlgItemText(ids::IDC_CHANNEL, ApsK1ChannelText(k1, mode));
    SetDlgItemText(ids::IDC_PROTECTED_CHANNEL, ApsK2ChannelText(k2, mode));
    SetDlgItemText(ids::IDC_ARCHITECTURE, ApsK2Bit5Text(k2, mode));
    SetDlgItemText(ids::IDC_OPERATION_MODE, ApsK2StatusText(k2, mode, IsSdh()));
}

void CzvtSonetReceiveCmdDlg::OnSwitchingModeChange() {
    // The record already held is read again in the new mode; nothing is requested.
    DecodeApsBytes();
    ApplyApsLabels();
}

void CzvtSonetReceiveCmdDlg::RefreshFromRecord() {
    namespace ids = sonet_rx_cmd;
    if (!CanRefresh()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetRxOverheadConfig(Rx(), 0);
    }
    const SONET_OVERHEAD_STRUCT& rx = Rx();
    DecodeApsBytes();
    SetDlgItemText(ids::IDC_SYNC_MESSAGE, S1MessageText(rx.s1, IsSdh()));
    if (!m_bC2Locked) {
        SetDlgItemText(ids::IDC_SIGNAL_LABEL, C2LabelText(rx.c2, IsSdh()));
    }
    const BYTE h1 = rx.transportOverhead[sonet_receive_cmd_dlg::kH1];
    const std::string flag = g_strNewDataFlagOnOff.Text((h1 & 0xF0) == 0x60 ? 1 : 0);
    SetDlgItemText(ids::IDC_STS_NEW_DATA_FLAG, flag);
    SetDlgItemText(ids::IDC_VT_NEW_DATA_FLAG, flag);
    SetCount(ids::IDC_STS_VALUE, rx.word306);
    SetCount(ids::IDC_STS_POSITIVE, rx.words109[0]);
    SetCount(ids::IDC_STS_NEGATIVE, rx.words109[1]);
    SetIndicator(ids::IDC_STS_POSITIVE_C, rx.bytes117[0]);
    SetIndicator(ids::IDC_STS_NEGATIVE_C, rx.bytes117[1]);
    SetIndicator(ids::IDC_STS_POSITIVE_H, rx.bytes117[2]);
    SetIndicator(ids::IDC_STS_NEGATIVE_H, rx.bytes117[3]);
    if (m_bTributary) {
        SetCount(ids::IDC_VT_NEGATIVE, rx.words129[1]);
        SetCount(ids::IDC_VT_POSITIVE, rx.words129[0]);
        SetCount(ids::IDC_VT_VALUE, rx.words129[2]);
        SetIndicator(ids::IDC_VT_POSITIVE_C, rx.bytes141[1]);
        SetIndicator(ids::IDC_VT_NEGATIVE_C, rx.bytes141[2]);
        SetIndicator(ids::IDC_VT_POSITIVE_H, rx.bytes141[3]);
        SetIndicator(ids::IDC_VT_NEGATIVE_H, rx.bytes141[4]);
    }
    if (rx.ssBits < 4) {
        SetDlgItemText(ids::IDC_SS_BITS, g_strSsBits.Text(rx.ssBits));
    }
}

void CzvtSonetReceiveCmdDlg::SetCount(int id, DWORD value) {
    std::string text;
    FormatCount(static_cast<std::int32_t>(value), text);
    SetDlgItemText(id, text);
}

void CzvtSonetReceiveCmdDlg::SetIndicator(int id, BYTE value) {
    Control<CTvkBttn>(id).SetValue(value != 0 ? 1 : 0);
}

void CzvtSonetReceiveCmdDlg::SetDataControlsEnabled(bool enable) {
    namespace ids = sonet_rx_cmd;
    for (int id : sonet_receive_cmd_dlg::kValueFields) {
        EnableControl(id, enable, true);
    }
    for (int id : {ids::IDC_SWITCHING_MODE, ids::IDC_RESET, ids::IDC_HISTORY_RESET}) {
        EnableControl(id, enable, true);
    }
}

void CzvtSonetReceiveCmdDlg::OnLockReleased() {
    if (!m_bTributary) {
        for (int id : sonet_receive_cmd_dlg::kVtValueFields) {
            EnableControl(id, false, true);
        }
    }
    if (m_bC2Locked) {
        EnableControl(sonet_rx_cmd::IDC_SIGNAL_LABEL, false, true);
        EnableControl(sonet_rx_cmd::IDC_SIGNAL_LABEL_LABEL, false, true);
    }
}

void CzvtSonetReceiveCmdDlg::OnStartedFlagChanged(std::uint8_t started) {
    namespace ids = sonet_rx_cmd;
    const bool on = started != 0;
    EnableControl(ids::IDC_STS_POSITIVE_C, on, true);
    EnableControl(ids::IDC_STS_NEGATIVE_C, on, true);
    if (m_bTributary) {
        EnableControl(ids::IDC_VT_POSITIVE_C, on, true);
        EnableControl(ids::IDC_VT_NEGATIVE_C, on, true);
    }
}

void CzvtSonetReceiveCmdDlg::OnReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->SendSonetCommand2209();
    }
}

void CzvtSonetReceiveCmdDlg::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->SendSonetCommand2210();
    }
}
