#include "src/panels/sonet/SonetReceiveDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PanelRules.h"
#include "src/panel_base/TimeslotTable.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <span>
#include <string>

namespace sonet_receive_dlg {

using namespace panels::toh;
using ui::Ctl;

constexpr std::size_t kControlCount = 2 * kFieldCount + 10;

constexpr ControlList<kControlCount> BuildControls() {
    ControlList<kControlCount> list;
    list.Add({kTitle, Ctl::TvkLabel, "TOH RX", ui::style::kAlignCenter, false, kTitleRect});
    list.Add({kSectionTitle, Ctl::TvkLabel, "Section", 0, false, kSectionTitleRect});
    list.Add({kLineTitle, Ctl::TvkLabel, "Line", 0, false, kLineTitleRect});
    AddByteFields(list, ui::style::kEditReadOnly, ui::style::kEditReadOnly, "");
    list.Add({kTraceLabel, Ctl::TvkLabel, "J0 Trace", 0, false, kTraceLabelRect});
    list.Add({kTraceEdit, Ctl::Edit, "", ui::style::kEditReadOnly, false, kTraceEditRect});
    list.Add({kTimeslotLabel, Ctl::TvkLabel, "Timeslot Number", 0, false, kTimeslotLabelRect});
    list.Add({kTimeslotCombo, Ctl::Combo, "", 0, false, kTimeslotComboRect});
    list.Add({kBinaryDisplay, Ctl::TvkButton, "Binary Display", ui::style::kTvkToggle, false,
              kBinaryRect});
    list.Add({kHexDisplay, Ctl::TvkButton, "Hex Display", ui::style::kTvkToggle, false, kHexRect});
    list.Add({kPanelConfig, Ctl::TvkButton, "Panel Config.", 0, false, kPanelConfigRect});
    return list;
}
constexpr ControlList<kControlCount> kControls = BuildControls();
static_assert(kControls.count == kControlCount);

constexpr ui::DialogTemplate kTemplate{
    CzvtSonetReceiveDlg::IDD, kPageWidth, kPageHeight, kControls.items, ui::DlgKind::Child, 0, ""};

// Help rows in order: row r (from 1) gives 0x2A000 + r, SDH 0x5D000 + r.
constexpr DWORD kHelpBase = 0x2A000;
constexpr DWORD kHelpBaseSdh = 0x5D000;
constexpr std::size_t kHelpRows = 34;
constexpr std::array<ui::HelpRow, kHelpRows> BuildHelp() {
    std::array<int, kHelpRows> controls{};
    std::size_t at = 0;
    controls[at++] = kSectionTitle;
    for (std::size_t f = 0; f < kSectionFields; ++f) {
        controls[at++] = EditId(f);
    }
    controls[at++] = kTraceEdit;
    controls[at++] = kLineTitle;
    for (std::size_t f = kSectionFields; f < kFieldCount; ++f) {
        controls[at++] = EditId(f);
    }
    for (int id : {kTimeslotCombo, kBinaryDisplay, kHexDisplay, kPanelConfig}) {
        controls[at++] = id;
    }
    std::array<ui::HelpRow, kHelpRows> rows{};
    for (std::size_t r = 0; r < kHelpRows; ++r) {
        rows[r] = {controls[r], kHelpBase + static_cast<DWORD>(r + 1),
                   kHelpBaseSdh + static_cast<DWORD>(r + 1)};
    }
    return rows;
}
constexpr std::array<ui::HelpRow, kHelpRows> kHelp = BuildHelp();

constexpr DWORD kChannels[] = {CzvtSonetReceiveDlg::kChannel};
constexpr DWORD kChangeRxTimeslot = 1;
constexpr const char* kInvalidByte = "!!";
constexpr const char* kInvalidTrace = "Invalid due to error(s)";

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetReceiveDlg::kPageId;
    params.channels = kChannels;
    params.recordItems = kChannels;
    params.rule = panels::TestCaseRule::Always;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBaseSdh;
    params.colours = panels::ColourScheme::Full;
    return params;
}

} // namespace sonet_receive_dlg

CzvtSonetReceiveDlg::CzvtSonetReceiveDlg(CWnd* parent, BYTE* record, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_receive_dlg::kTemplate, parent, data, sonet_receive_dlg::Params()),
      m_pRecord(record != nullptr ? record : m_ownRecord.data()) {
    MapClick(IDC_BINARY, [this] { SetDisplayMode(panels::ByteDisplayMode::Binary); });
    MapClick(IDC_HEX, [this] { SetDisplayMode(panels::ByteDisplayMode::Hex); });
    MapClick(IDC_CONFIG, [this] { OpenPanelConfig(); });
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnTimeslotChange(); });
    Create(parent);
}

CzvtSonetReceiveDlg::~CzvtSonetReceiveDlg() {
    DestroyWindow();
}

BOOL CzvtSonetReceiveDlg::OnInitDialog() {
    using namespace panels::toh;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    std::array<int, kFieldCount> edits{};
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        edits[f] = EditId(f);
    }
    ApplyEditFont(edits);
    ReadTestCaseCopy();
    ApplyComboStyle(IDC_TIMESLOT);
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY), m_mode);
    UpdateCaptions();
    std::array<BYTE, kRecordSize> transmit{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(transmit));
    }
    ApplyTimeslotLayout(transmit.data());
    FillTimeslotCombo();
    if (HasTest()) {
        GetDlgItem(IDC_TIMESLOT)
            ->EnableWindow(panels::StartedFlag(TestCaseCopy(), m_nTestIndex) != 0);
        ApplyLabels();
    }
    RefreshFromRecord();
    SubscribeChannels();
    return TRUE;
}

void CzvtSonetReceiveDlg::ApplyTimeslotLayout(const BYTE* transmit) {
    using namespace panels::toh;
    if (!HasTest()) {
        return;
    }
    const std::uint32_t code = panels::TestTypeCodeOf(TestCaseCopy(), m_nTestIndex);
    const std::optional<panels::TimeslotLayout> layout =
        panels::TimeslotLayoutOf(static_cast<int>(code));
    if (!layout) {
        return;
    }
    m_nTimeslotCount = layout->count;
    m_bSingleTimeslot = layout->singleTimeslot;
    m_bHighRate = layout->highRate;
    // The receive page's choice is kept in the transmit record.
    m_nCurrentTimeslot = layout->count > 1 ? ReadWord16(transmit, kRxTimeslot) : 0;
}

void CzvtSonetReceiveDlg::FillTimeslotCombo() {
    using namespace panels::toh;
    auto& combo = Control<CCustomComboBox>(IDC_TIMESLOT);
    combo.ResetContent();
    for (int i = 0; i < m_nTimeslotCount; ++i) {
        combo.SetItemData(combo.AddString(TimeslotText(i)), static_cast<std::uintptr_t>(i));
    }
    combo.SelectByItemData(m_nCurrentTimeslot);
}

void CzvtSonetReceiveDlg::ApplyCaptions() {
    const bool sdh = IsSdh();
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, sdh).Text(kPageId));
    Control<CTvkStatic>(IDC_SECTION_TITLE)
        .SetCaption(sdh ? g_strSdhLayerNames.Text(0) : g_strInjectCaptions.Text(0));
    Control<CTvkStatic>(IDC_LINE_TITLE)
        .SetCaption(sdh ? g_strSdhLayerNames.Text(1) : g_strInjectCaptions.Text(1));
    Control<CTvkBttn>(IDC_BINARY).SetCaption(g_strGeneratorPanelCaptions.Text(5));
    Control<CTvkBttn>(IDC_HEX).SetCaption(g_strGeneratorPanelCaptions.Text(9));
    Control<CTvkBttn>(IDC_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtSonetReceiveDlg::ApplyLabels() {
    using namespace panels::toh;
    const LabelContext context{m_nCurrentTimeslot, IsSdh(), m_bSingleTimeslot, m_bHighRate};
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (const char* label = TimeslotLabel(static_cast<Field>(f), context)) {
            Control<CTvkStatic>(LabelId(f)).SetCaption(label);
        }
    }
}

void CzvtSonetReceiveDlg::ShowTrace() {
    using namespace panels::toh;
    CWnd* trace = GetDlgItem(IDC_TRACE);
    const std::uint32_t capability = ReadWord32(m_pRecord, kCapabilityMask);
    const std::uint32_t enable = ReadWord32(m_pRecord, kEnableMask);
    if (!panels::IsAvailableInBoth(capability, enable, kBitTrace)) {
        SetDlgItemText(IDC_TRACE, "n/a");
        trace->EnableWindow(FALSE);
        return;
    }
    if (m_nCurrentTimeslot != 0) {
        SetDlgItemText(IDC_TRACE, "Available only for Timeslot Number 1.");
        trace->EnableWindow(FALSE);
        return;
    }
    std::string text = panels::ReceivedTraceText(
        std::span<const std::uint8_t>(m_pRecord + kJ0Trace, panels::kTraceBytes),
        m_pRecord[kJ0Format]);
    if (text.empty()) {
        text = "n/a";
    }
    trace->EnableWindow(text != "n/a");
    SetDlgItemText(IDC_TRACE, text);
}

void CzvtSonetReceiveDlg::RefreshFromRecord() {
    using namespace panels::toh;
    if (!CanRefresh()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetRxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(*m_pRecord));
    }
    const std::uint32_t capability = ReadWord32(m_pRecord, kCapabilityMask);
    const std::uint32_t enable = ReadWord32(m_pRecord, kEnableMask);
    const bool invalid =
        ((capability >> kBitOverheadValid) & 1U) != 0 && ((enable >> kBitOverheadValid) & 1U) == 0;
    const std::uint16_t timeslot = ReadWord16(m_pRecord, kRxTimeslot);
    if (timeslot != m_nCurrentTimeslot) {
        m_nCurrentTimeslot = timeslot;
        Control<CCustomComboBox>(IDC_TIMESLOT).SelectByItemData(timeslot);
        ApplyLabels();
    }
    if (invalid) {
        SetDlgItemText(IDC_TRACE, sonet_receive_dlg::kInvalidTrace);
    } else {
        ShowTrace();
    }
    const bool binary = Control<CTvkBttn>(IDC_BINARY).GetValue() != 0;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        std::string text = sonet_receive_dlg::kInvalidByte;
        if (!invalid) {
            text = panels::FormatByteHex(
                m_pRecord[ShownOffset(static_cast<Field>(f), m_nCurrentTimeslot)]);
        }
        if (binary && text != sonet_receive_dlg::kInvalidByte && text != "--") {
            text = panels::HexTextToBinary(text);
        }
        SetDlgItemText(EditId(f), text);
    }
}

void CzvtSonetReceiveDlg::SetDisplayMode(panels::ByteDisplayMode mode) {
    const bool changed = mode != m_mode;
    m_mode = mode;
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY), m_mode);
    if (changed) {
        RefreshFromRecord();
    }
}

void CzvtSonetReceiveDlg::OnTimeslotChange() {
    using namespace panels::toh;
    const std::int32_t timeslot = Control<CCustomComboBox>(IDC_TIMESLOT).GetSelectedItemData();
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr || timeslot < 0) {
        return;
    }
    RunRequest([this, timeslot] {
        std::array<BYTE, kRecordSize> transmit{};
        auto& record = reinterpret_cast<SONET_OVERHEAD_STRUCT&>(transmit);
        m_pUDS->GetSonetTxOverheadConfig(record);
        WriteWord16(transmit.data(), kRxTimeslot, static_cast<std::uint16_t>(timeslot));
        WriteWord32(transmit.data(), kChangeCode, sonet_receive_dlg::kChangeRxTimeslot);
        m_pUDS->SetSonetTxOverheadConfig(record);
    });
}

void CzvtSonetReceiveDlg::OnStartedFlagChanged(std::uint8_t started) {
    GetDlgItem(IDC_TIMESLOT)->EnableWindow(started != 0);
    if (started != 0) {
        RefreshFromRecord();
    }
}

void CzvtSonetReceiveDlg::SetDataControlsEnabled(bool enable) {
    using namespace panels::toh;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        GetDlgItem(EditId(f))->EnableWindow(enable);
    }
    GetDlgItem(IDC_TRACE)->EnableWindow(enable);
    GetDlgItem(IDC_TIMESLOT)->EnableWindow(enable);
    for (int id : {IDC_BINARY, IDC_HEX}) {
        auto& button = Control<CTvkBttn>(id);
        button.EnableWindow(enable);
        button.Enable(enable);
    }
}

void CzvtSonetReceiveDlg::OnLockReleased() {
    ApplyLabels();
}
