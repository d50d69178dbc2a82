#include "src/panels/sonet/SonetTransmitDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/panel_base/PanelRules.h"
#include "src/panel_base/TimeslotTable.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetPatternTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <span>

namespace sonet_transmit_dlg {

using namespace panels::toh;
using ui::Ctl;

constexpr std::size_t kControlCount = 2 * kFieldCount + 14;

constexpr ControlList<kControlCount> BuildControls() {
    ControlList<kControlCount> list;
    list.Add({kTitle, Ctl::TvkLabel, "TOH TX", ui::style::kAlignCenter, false, kTitleRect});
    list.Add({kSectionTitle, Ctl::TvkLabel, "Section", 0, false, kSectionTitleRect});
    list.Add({kLineTitle, Ctl::TvkLabel, "Line", 0, false, kLineTitleRect});
    AddByteFields(list, 0, ui::style::kDisabled, "-----");
    list.Add({kFormatLabel, Ctl::TvkLabel, "J0 Format", 0, false, kFormatLabelRect});
    list.Add({kFormatCombo, Ctl::Combo, "", 0, false, kFormatComboRect});
    list.Add({kTraceLabel, Ctl::TvkLabel, "J0 Trace", 0, false, kTraceLabelRect});
    list.Add({kTraceEdit, Ctl::Edit, "", 0, false, kTraceEditRect});
    list.Add({kTimeslotLabel, Ctl::TvkLabel, "Timeslot Number", 0, false, kTimeslotLabelRect});
    list.Add({kTimeslotCombo, Ctl::Combo, "", 0, false, kTimeslotComboRect});
    list.Add({kBinaryDisplay, Ctl::TvkButton, "Binary Display", ui::style::kTvkToggle, false,
              kBinaryRect});
    list.Add({kHexDisplay, Ctl::TvkButton, "Hex Display", ui::style::kTvkToggle, false, kHexRect});
    list.Add({kDefault, Ctl::TvkButton, "Default", 0, false, kDefaultRect});
    list.Add({kUpdateTx, Ctl::TvkButton, "Update Tx", 0, false, kUpdateTxRect});
    list.Add({kPanelConfig, Ctl::TvkButton, "Panel Config.", 0, false, kPanelConfigRect});
    return list;
}
constexpr ControlList<kControlCount> kControls = BuildControls();
static_assert(kControls.count == kControlCount);

constexpr ui::DialogTemplate kTemplate{
    CzvtSonetTransmitDlg::IDD, kPageWidth, kPageHeight, kControls.items, ui::DlgKind::Child, 0, ""};

// Help rows in order: row r (from 1) gives 0x2B000 + r, SDH 0x5C000 + r.
constexpr DWORD kHelpBase = 0x2B000;
constexpr DWORD kHelpBaseSdh = 0x5C000;
constexpr std::size_t kHelpRows = 37;
constexpr std::array<ui::HelpRow, kHelpRows> BuildHelp() {
    std::array<int, kHelpRows> controls{};
    std::size_t at = 0;
    controls[at++] = kSectionTitle;
    for (std::size_t f = 0; f < kSectionFields; ++f) {
        controls[at++] = EditId(f);
    }
    controls[at++] = kFormatCombo;
    controls[at++] = kTraceEdit;
    controls[at++] = kLineTitle;
    for (std::size_t f = kSectionFields; f < kFieldCount; ++f) {
        controls[at++] = EditId(f);
    }
    for (int id :
         {kTimeslotCombo, kBinaryDisplay, kHexDisplay, kDefault, kUpdateTx, kPanelConfig}) {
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

// The byte fields the user edits; K1, K2 and S1 always apply to their bytes of the selected
// timeslot (17, 18, 28), also on timeslot 1.
constexpr std::size_t kEditableCount = kFieldCount - 5;
constexpr std::array<panels::ByteFieldSpec, kEditableCount> BuildByteFields() {
    std::array<panels::ByteFieldSpec, kEditableCount> specs{};
    std::size_t at = 0;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (!IsGenerated(f)) {
            specs[at++] = {EditId(f), kFields[f].offset};
        }
    }
    return specs;
}
constexpr std::array<panels::ByteFieldSpec, kEditableCount> kByteFields = BuildByteFields();

constexpr DWORD kRecordItems[] = {5};
constexpr DWORD kChangeBytes = 4;
constexpr DWORD kChangeTimeslot = 6;
constexpr std::int32_t kFormatIds[] = {0, 1, 2, kTextIdListEnd};

// Interface kinds whose A1 and A2 the target sets itself: OC-3, STM-1, STM-1e.
bool FramingFixed(int interfaceKind) {
    return interfaceKind == 6 || interfaceKind == 12 || interfaceKind == 20;
}

// The trace length the edit takes for a format: 1-byte none, 16-byte 15, 64-byte 62.
int TraceLimit(std::uint8_t format) {
    return format == 0 ? 0 : (format == 1 ? 15 : 62);
}

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetTransmitDlg::kPageId;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = CzvtSonetTransmitDlg::IDD;
    params.windowHelpIdSdh = CzvtSonetTransmitDlg::kSdhWindowHelpId;
    params.sdhHelpIdNeedsTest = true;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBaseSdh;
    params.helpShiftHalves = true;
    params.byteFieldKeys = true;
    params.colours = panels::ColourScheme::Full;
    return params;
}

} // namespace sonet_transmit_dlg

CzvtSonetTransmitDlg::CzvtSonetTransmitDlg(CWnd* parent, BYTE* record, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_transmit_dlg::kTemplate, parent, data, sonet_transmit_dlg::Params()),
      m_pRecord(record != nullptr ? record : m_ownRecord.data()),
      m_fields(*this, sonet_transmit_dlg::kByteFields) {
    MapClick(IDC_UPDATE_TX, [this] { OnUpdateTx(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_BINARY, [this] { SetDisplayMode(panels::ByteDisplayMode::Binary); });
    MapClick(IDC_HEX, [this] { SetDisplayMode(panels::ByteDisplayMode::Hex); });
    MapClick(IDC_CONFIG, [this] { OpenPanelConfig(); });
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnTimeslotChange(); });
    MapCommand(IDC_FORMAT, CBN_SELCHANGE, [this] { OnFormatChange(); });
    // Text changes of the trace repaint it (the caret may have been held inside the limit).
    MapCommand(IDC_TRACE, EN_CHANGE, [this] { GetDlgItem(IDC_TRACE)->Invalidate(); });
    Create(parent);
}

CzvtSonetTransmitDlg::~CzvtSonetTransmitDlg() {
    DestroyWindow();
}

BOOL CzvtSonetTransmitDlg::OnInitDialog() {
    using namespace panels::toh;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    std::array<int, kFieldCount> edits{};
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        edits[f] = EditId(f);
    }
    ApplyEditFont(edits);
    ReadTestAndWording();
    UseByteFieldKeyboard(&m_fields, IDC_TRACE);
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                m_fields.Mode());
    if (!HasTest()) {
        // Without a test the buffer was never read: the three controls that would send it are
        // greyed; every other control keeps the template's state.
        for (int id : {IDC_DEFAULT, IDC_UPDATE_TX}) {
            auto& button = Control<CTvkBttn>(id);
            button.EnableWindow(FALSE);
            button.Enable(false);
        }
        GetDlgItem(IDC_TIMESLOT)->EnableWindow(FALSE);
        return TRUE;
    }
    ReadA1A2Rule();
    ApplyComboStyle(IDC_TIMESLOT);
    auto& format = Control<CCustomComboBox>(IDC_FORMAT);
    format.SetItemHeight(-1, 16);
    format.SetItemHeight(0, 21);
    FillFormatCombo();
    ReadTestCaseCopy();
    ReadRecord();
    ApplyTimeslotLayout();
    UpdateCaptions();
    FillTimeslotCombo();
    ApplyLabels();
    m_fields.ApplyMasks();
    ShowA1A2State();
    RefreshFromRecord();
    ReadTestCaseCopy();
    return TRUE;
}

void CzvtSonetTransmitDlg::ReadRecord() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(*m_pRecord));
    }
}

void CzvtSonetTransmitDlg::ReadA1A2Rule() {
    m_bA1Editable = !sonet_transmit_dlg::FramingFixed(InterfaceKind());
}

void CzvtSonetTransmitDlg::ShowA1A2State() {
    using namespace panels::toh;
    for (int id : {EditId(A1), EditId(A2)}) {
        GetDlgItem(id)->EnableWindow(m_bA1Editable && IsPanelEnabled());
        auto& edit = Control<CMaskEdit>(id);
        const int kind = panels::ByteFieldInputKind(m_fields.Mode());
        if (m_bA1Editable) {
            edit.SetMask(std::string(panels::ByteFieldMask(m_fields.Mode())), '0', kind, "");
            continue;
        }
        // A fixed text, not a byte: no input position takes a digit.
        edit.SetMask("-----", '0', kind, "");
        edit.SetDisplayText("-----");
        SetDlgItemText(id, "-----");
    }
}

void CzvtSonetTransmitDlg::ApplyTimeslotLayout() {
    using namespace panels::toh;
    const std::uint32_t code = panels::TestTypeCodeOf(TestCaseCopy(), m_nTestIndex);
    const std::optional<panels::TimeslotLayout> layout =
        panels::TimeslotLayoutOf(static_cast<int>(code));
    if (!layout) {
        return;
    }
    m_nTimeslotCount = layout->count;
    m_bSingleTimeslot = layout->singleTimeslot;
    m_bHighRate = layout->highRate;
    switch (layout->source) {
    case panels::TimeslotSource::Fixed:
        m_nCurrentTimeslot = 0;
        break;
    case panels::TimeslotSource::Sts3Mux: {
        OC3_MUX_CONFIG mux{};
        m_pUDS->GetSTS3MuxConfig(mux);
        m_nCurrentTimeslot = reinterpret_cast<const BYTE*>(&mux)[6];
        break;
    }
    case panels::TimeslotSource::Sts12Mux: {
        OC12_MUX_CONFIG mux{};
        m_pUDS->GetSTS12MuxConfig(mux);
        m_nCurrentTimeslot = ReadWord16(reinterpret_cast<const BYTE*>(&mux), 6);
        break;
    }
    case panels::TimeslotSource::Sts48Mux: {
        OC48_MUX_CONFIG mux{};
        m_pUDS->GetSTS48MuxConfig(mux);
        m_nCurrentTimeslot = ReadWord16(reinterpret_cast<const BYTE*>(&mux), 6);
        break;
    }
    case panels::TimeslotSource::Sts192Mux: {
        OC192_MUX_CONFIG mux{};
        m_pUDS->GetSTS192MuxConfig(mux);
        m_nCurrentTimeslot = ReadWord16(reinterpret_cast<const BYTE*>(&mux), 6);
        break;
    }
    case panels::TimeslotSource::OverheadRecord:
        m_nCurrentTimeslot = ReadWord16(m_pRecord, kTxTimeslot);
        break;
    }
}

void CzvtSonetTransmitDlg::FillTimeslotCombo() {
    using namespace panels::toh;
    auto& combo = Control<CCustomComboBox>(IDC_TIMESLOT);
    combo.ResetContent();
    for (int i = 0; i < m_nTimeslotCount; ++i) {
        combo.SetItemData(combo.AddString(TimeslotText(i)), static_cast<std::uintptr_t>(i));
    }
    combo.SelectByItemData(m_nCurrentTimeslot);
}

void CzvtSonetTransmitDlg::FillFormatCombo() {
    Control<CCustomComboBox>(IDC_FORMAT)
        .FillFromTextIds(sonet_transmit_dlg::kFormatIds, g_strTraceLengths);
}

void CzvtSonetTransmitDlg::ApplyCaptions() {
    const bool sdh = IsSdh();
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, sdh).Text(kPageId));
    Control<CTvkStatic>(IDC_SECTION_TITLE)
        .SetCaption(sdh ? g_strSdhLayerNames.Text(0) : g_strInjectCaptions.Text(0));
    Control<CTvkStatic>(IDC_LINE_TITLE)
        .SetCaption(sdh ? g_strSdhLayerNames.Text(1) : g_strInjectCaptions.Text(1));
    Control<CTvkBttn>(IDC_UPDATE_TX).SetCaption(g_strAnalyzerPanelCaptions.Text(25));
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strGeneratorPanelCaptions.Text(2));
    Control<CTvkBttn>(IDC_BINARY).SetCaption(g_strGeneratorPanelCaptions.Text(5));
    Control<CTvkBttn>(IDC_HEX).SetCaption(g_strGeneratorPanelCaptions.Text(9));
    Control<CTvkBttn>(IDC_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtSonetTransmitDlg::ShowTrace(std::uint8_t format) {
    using namespace panels::toh;
    const int limit = sonet_transmit_dlg::TraceLimit(format);
    Control<CTraceEdit>(IDC_TRACE).Clear(limit);
    SetDlgItemText(IDC_TRACE,
                   panels::TransmitTraceText(
                       std::span<const std::uint8_t>(m_pRecord + kJ0Trace, panels::kTraceBytes),
                       static_cast<std::size_t>(limit)));
}

void CzvtSonetTransmitDlg::ApplyTraceControls() {
    using namespace panels::toh;
    const std::uint32_t capability = ReadWord32(m_pRecord, kCapabilityMask);
    const std::uint32_t enable = ReadWord32(m_pRecord, kEnableMask);
    const bool first = m_nCurrentTimeslot == 0;
    const bool formatAvailable = panels::IsAvailableInBoth(capability, enable, kBitTraceFormat);
    auto& formatCombo = Control<CCustomComboBox>(IDC_FORMAT);
    formatCombo.EnableWindow(formatAvailable && first);
    if (formatAvailable && !first) {
        formatCombo.ResetContent();
    }
    CWnd* trace = GetDlgItem(IDC_TRACE);
    if (!panels::IsAvailableInBoth(capability, enable, kBitTrace)) {
        SetDlgItemText(IDC_TRACE, "n/a");
        trace->EnableWindow(FALSE);
        return;
    }
    if (!first) {
        SetDlgItemText(IDC_TRACE, "Available only for Timeslot Number 1");
        trace->EnableWindow(FALSE);
        return;
    }
    const std::uint8_t format = m_pRecord[kJ0Format];
    trace->EnableWindow(format != 0);
    GetDlgItem(EditId(J0))->EnableWindow(format == 0);
    ShowTrace(format);
}

void CzvtSonetTransmitDlg::ApplyLabels() {
    using namespace panels::toh;
    if (!HasTest()) {
        return;
    }
    const LabelContext context{m_nCurrentTimeslot, IsSdh(), m_bSingleTimeslot, m_bHighRate};
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (const char* label = TimeslotLabel(static_cast<Field>(f), context)) {
            Control<CTvkStatic>(LabelId(f)).SetCaption(label);
        }
    }
    ApplyTraceControls();
    const bool first = m_nCurrentTimeslot == 0;
    if (first) {
        GetDlgItem(EditId(Z2))->EnableWindow(TRUE);
    } else {
        GetDlgItem(EditId(Z2))->EnableWindow(!(IsM1Timeslot(context) && !m_bHighRate));
        GetDlgItem(EditId(J0))->EnableWindow(TRUE);
    }
    for (Field f : {K1, K2, S1}) {
        GetDlgItem(EditId(f))->EnableWindow(!first);
    }
    GetDlgItem(IDC_TIMESLOT)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_TIMESLOT_LABEL)->ShowWindow(SW_SHOW);
    FillFormatCombo();
    Control<CCustomComboBox>(IDC_FORMAT).SelectByItemData(m_pRecord[kJ0Format]);
}

void CzvtSonetTransmitDlg::RefreshFromRecord() {
    using namespace panels::toh;
    if (!PassEchoSkip()) {
        return;
    }
    ReadRecord();
    const std::uint16_t timeslot = ReadWord16(m_pRecord, kTxTimeslot);
    if (timeslot != m_nCurrentTimeslot) {
        auto& combo = Control<CCustomComboBox>(IDC_TIMESLOT);
        combo.SelectByItemData(timeslot);
        const std::int32_t selected = combo.GetSelectedItemData();
        // Without timeslots to choose from, the record's own stands.
        m_nCurrentTimeslot = selected >= 0 ? static_cast<std::uint16_t>(selected) : timeslot;
        ApplyLabels();
    }
    if (m_bA1Editable) {
        m_fields.Show(EditId(A1), m_pRecord[kFields[A1].offset]);
        m_fields.Show(EditId(A2), m_pRecord[kFields[A2].offset]);
    }
    for (Field f : {J0, E1, F1, D1, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12, Z2, E2}) {
        m_fields.Show(EditId(f), m_pRecord[kFields[f].offset]);
    }
    Control<CCustomComboBox>(IDC_FORMAT).SelectByItemData(m_pRecord[kJ0Format]);
    ApplyTraceControls();
    for (Field f : {K1, K2, S1}) {
        m_fields.Show(EditId(f), m_pRecord[ShownOffset(f, m_nCurrentTimeslot)]);
    }
}

std::vector<int> CzvtSonetTransmitDlg::EditableFields() const {
    using namespace panels::toh;
    std::vector<int> ids;
    for (const panels::ByteFieldSpec& field : m_fields.Fields()) {
        const bool framing = field.controlId == EditId(A1) || field.controlId == EditId(A2);
        if (!framing || m_bA1Editable) {
            ids.push_back(field.controlId);
        }
    }
    return ids;
}

void CzvtSonetTransmitDlg::SetDisplayMode(panels::ByteDisplayMode mode) {
    if (mode != m_fields.Mode()) {
        DestroyDisplayedKeyboard();
        m_fields.SwitchMode(mode, EditableFields());
        ShowA1A2State();
    }
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                m_fields.Mode());
}

void CzvtSonetTransmitDlg::Send(DWORD changeCode) {
    using namespace panels::toh;
    WriteWord32(m_pRecord, kChangeCode, changeCode);
    m_pUDS->SetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(*m_pRecord));
}

void CzvtSonetTransmitDlg::OnUpdateTx() {
    using namespace panels::toh;
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    RunRequest([this] {
        m_fields.ApplyAll(std::span<std::uint8_t>(m_pRecord, kRecordSize), EditableFields());
        if (m_nCurrentTimeslot == 0) {
            const std::int32_t format = Control<CCustomComboBox>(IDC_FORMAT).GetSelectedItemData();
            if (format >= 0) {
                m_pRecord[kJ0Format] = static_cast<BYTE>(format);
            }
            if (m_pRecord[kJ0Format] != 0) {
                panels::StoreTraceText(
                    GetDlgItemText(IDC_TRACE),
                    std::span<std::uint8_t>(m_pRecord + kJ0Trace, panels::kTraceBytes));
            }
        }
        const std::int32_t timeslot = Control<CCustomComboBox>(IDC_TIMESLOT).GetSelectedItemData();
        if (timeslot >= 0) {
            WriteWord16(m_pRecord, kTxTimeslot, static_cast<std::uint16_t>(timeslot));
        }
        ClearEchoSkip();
        Send(sonet_transmit_dlg::kChangeBytes);
    });
}

void CzvtSonetTransmitDlg::OnDefault() {
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    RunRequest([this] { m_pUDS->RestoreDefaultSonetTxOverheadConfig(); });
}

void CzvtSonetTransmitDlg::OnTimeslotChange() {
    using namespace panels::toh;
    const std::int32_t timeslot = Control<CCustomComboBox>(IDC_TIMESLOT).GetSelectedItemData();
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr || timeslot < 0) {
        return;
    }
    RunRequest([this, timeslot] {
        WriteWord16(m_pRecord, kTxTimeslot, static_cast<std::uint16_t>(timeslot));
        Send(sonet_transmit_dlg::kChangeTimeslot);
    });
}

void CzvtSonetTransmitDlg::OnFormatChange() {
    using namespace panels::toh;
    const std::int32_t format = Control<CCustomComboBox>(IDC_FORMAT).GetSelectedItemData();
    if (format < 0) {
        return;
    }
    GetDlgItem(IDC_TRACE)->EnableWindow(format != 0);
    GetDlgItem(EditId(J0))->EnableWindow(format == 0);
    ShowTrace(static_cast<std::uint8_t>(format));
}

void CzvtSonetTransmitDlg::SetDataControlsEnabled(bool enable) {
    for (const panels::ByteFieldSpec& field : m_fields.Fields()) {
        GetDlgItem(field.controlId)->EnableWindow(enable);
    }
    for (int id : {IDC_TIMESLOT, IDC_FORMAT, IDC_TRACE}) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : {IDC_DEFAULT, IDC_UPDATE_TX, IDC_BINARY, IDC_HEX}) {
        auto& button = Control<CTvkBttn>(id);
        button.EnableWindow(enable);
        button.Enable(enable);
    }
}

void CzvtSonetTransmitDlg::OnLockReleased() {
    uds::ResourceOwnership table{};
    table.fill(-1);
    m_pUDS->GetResourceOwnership(table);
    if (HasTest()) {
        m_bA1Editable = !sonet_transmit_dlg::FramingFixed(
            table[static_cast<std::size_t>(uds::kSlotKind) + m_nTestIndex]);
    }
    ShowA1A2State();
    ApplyLabels();
}
