#include "src/panels/sonet/SonetPOHTransmitDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/TcmActivation.h"
#include "src/panels/sonet/PathOverheadHelp.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetPatternTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace sonet_poh_transmit {

using D = CzvtSonetPOHTransmitDlg;
using ui::ControlTemplate;
using ui::Ctl;

constexpr std::size_t kRecordSize = 343;
constexpr std::size_t kHighTrace = 34;
constexpr std::size_t kHighFormat = 218;
constexpr std::size_t kLowTrace = 223;
constexpr std::size_t kLowFormat = 305;
constexpr std::size_t kLowBytes = 287;
constexpr std::size_t kChangeCode = 213;
constexpr DWORD kPathOverheadCode = 8;
constexpr std::size_t kTraceLength = 64;

// Record bytes of the high-order rows J1, B3, C2, G1, F2, H4, Z3, Z4, Z5.
constexpr std::size_t kHighOffsets[] = {210, 98, 99, 100, 101, 102, 103, 104, 105};

constexpr std::array<panels::ByteFieldSpec, 18> MakeFieldSpecs() {
    std::array<panels::ByteFieldSpec, 18> specs{};
    for (int row = 0; row < 9; ++row) {
        specs[static_cast<std::size_t>(row)] = {D::HighOrderFieldId(row),
                                                kHighOffsets[static_cast<std::size_t>(row)]};
        specs[static_cast<std::size_t>(9 + row)] = {D::IDC_LO_FIELD + row,
                                                    kLowBytes + static_cast<std::size_t>(row)};
    }
    return specs;
}
constexpr std::array<panels::ByteFieldSpec, 18> kFieldSpecs = MakeFieldSpecs();

constexpr std::array<int, 18> MakeFieldIds() {
    std::array<int, 18> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = kFieldSpecs[i].controlId;
    }
    return ids;
}
constexpr std::array<int, 18> kFieldIds = MakeFieldIds();

// The half page is 516 x 153 dialog units (774 x 249 pixels); everything stays inside the upper
// half so that the lower one (277 pixels) shows the same.
constexpr int kHighX = 10;
constexpr int kLowX = 268;
constexpr int kRowY = 31;
constexpr int kRowStep = 16;
constexpr int kCellStep = 80;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, 12}};
}
constexpr ControlTemplate ByteLabel(int id, int column, int row) {
    return Label(id + row, kPathOverheadRowNames[row], column + (row % 3) * kCellStep,
                 kRowY + 1 + (row / 3) * kRowStep, 16);
}
constexpr ControlTemplate ByteField(int id, int column, int row) {
    const ui::DlgRect rect{column + (row % 3) * kCellStep + 18, kRowY + (row / 3) * kRowStep, 44,
                           12};
    return {id, Ctl::Edit, "", 0, false, rect};
}

// Every entry is a control of the page: an unused entry would become an empty label laid out
// over the byte fields.
constexpr std::size_t kControlCount = 54;

constexpr std::array<ControlTemplate, kControlCount> MakeControls() {
    std::array<ControlTemplate, kControlCount> c{};
    std::size_t n = 0;
    c[n++] = {-1, Ctl::Frame, "", 0, false, {4, 15, 252, 103}};
    c[n++] = {-1, Ctl::Frame, "", 0, false, {262, 15, 250, 103}};
    c[n++] = Label(D::IDC_TITLE, "POH TX", 6, 2, 504);
    c[n++] = Label(D::IDC_HO_GROUP, "Path", kHighX, 18, 240);
    c[n++] = Label(D::IDC_LO_GROUP, "TUG", kLowX, 18, 238);
    for (int row = 0; row < 9; ++row) {
        c[n++] = ByteLabel(D::IDC_HO_LABEL, kHighX, row);
        c[n++] = ByteField(D::HighOrderFieldId(row), kHighX, row);
    }
    for (int row = 0; row < 9; ++row) {
        c[n++] = ByteLabel(D::IDC_LO_LABEL, kLowX, row);
        c[n++] = ByteField(D::IDC_LO_FIELD + row, kLowX, row);
    }
    c[n++] = Label(D::IDC_HO_FORMAT_LABEL, "J1 Format", kHighX, 82, 44);
    c[n++] = {D::IDC_HO_FORMAT, Ctl::Combo, "", 0, false, {kHighX + 46, 80, 80, 14}};
    c[n++] = Label(D::IDC_HO_TRACE_LABEL, "J1 Trace", kHighX, 100, 44);
    c[n++] = {D::IDC_HO_TRACE, Ctl::Edit, "", 0, false, {kHighX + 46, 98, 194, 13}};
    c[n++] = Label(D::IDC_LO_FORMAT_LABEL, "J1 Format", kLowX, 82, 44);
    c[n++] = {D::IDC_LO_FORMAT, Ctl::Combo, "", 0, false, {kLowX + 46, 80, 80, 14}};
    c[n++] = Label(D::IDC_LO_TRACE_LABEL, "J1 Trace", kLowX, 100, 44);
    c[n++] = {D::IDC_LO_TRACE, Ctl::Edit, "", 0, false, {kLowX + 46, 98, 194, 13}};
    c[n++] = {D::IDC_BINARY, Ctl::TvkButton, "Binary Display", 0, false, {6, 126, 96, 18}};
    c[n++] = {D::IDC_HEX, Ctl::TvkButton, "Hexa Display", 0, false, {106, 126, 96, 18}};
    c[n++] = {D::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {222, 126, 84, 18}};
    c[n++] = {D::IDC_UPDATE, Ctl::TvkButton, "Update Tx", 0, false, {310, 126, 84, 18}};
    c[n++] = {D::IDC_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {414, 126, 96, 18}};
    return c;
}
constexpr std::array<ControlTemplate, kControlCount> kControls = MakeControls();
// The last control fills the last entry (one more would not compile).
static_assert(kControls.back().id == D::IDC_CONFIG);

// No two controls share an id (frames have none).
constexpr bool ControlIdsAreUnique() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        for (std::size_t j = i + 1; j < kControls.size(); ++j) {
            if (kControls[i].id != -1 && kControls[i].id == kControls[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(ControlIdsAreUnique());

constexpr ui::DialogTemplate kTemplate{D::IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kRecordItems[] = {D::kRecordItem};
constexpr std::int32_t kFormatIds[] = {0, 1, 2, kTextIdListEnd};

// AU-4 multiplex records whose level the panel follows.
constexpr bool IsAu4LevelItem(DWORD item) {
    return item == 94 || item == 96 || item == 98 || item == 119;
}

// The injection bytes that lock G1: RDI-P, ERDI-PSD, ERDI-PCD, ERDI-PPD, and the continuous
// error type (REI-P is 5) with its on/off flag.
constexpr std::size_t kInjectRecordSize = 169;
constexpr std::size_t kRdiFirst = 16;
constexpr std::size_t kRdiLast = 19;
constexpr std::size_t kContinuousType = 35;
constexpr std::size_t kContinuousOn = 36;
constexpr BYTE kReiP = 5;

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = D::kPageId;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = 152;
    params.windowHelpIdSdh = 99993;
    params.help = sonet::PohTransmitHelp(2);
    params.helpDefault = params.help.front().helpId;
    params.helpDefaultSdh = params.help.front().altHelpId;
    params.helpVisibleOnly = true;
    params.helpPointInRect = true;
    params.byteFieldKeys = true;
    return params;
}

} // namespace sonet_poh_transmit

CzvtSonetPOHTransmitDlg::CzvtSonetPOHTransmitDlg(CWnd* parent, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_poh_transmit::kTemplate, parent, data, sonet_poh_transmit::Params()) {
    m_hiState.fill(1);
    m_fields = std::make_unique<panels::ByteFieldSet>(*this, sonet_poh_transmit::kFieldSpecs);
    MapClick(IDC_BINARY, [this] { OnDisplayMode(panels::ByteDisplayMode::Binary); });
    MapClick(IDC_HEX, [this] { OnDisplayMode(panels::ByteDisplayMode::Hex); });
    MapClick(IDC_UPDATE, [this] { OnUpdateTx(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_CONFIG, [this] { OpenPanelConfig(); });
    MapCommand(IDC_HO_FORMAT, CBN_SELCHANGE, [this] { OnFormatChange(true); });
    MapCommand(IDC_LO_FORMAT, CBN_SELCHANGE, [this] { OnFormatChange(false); });
    Create(parent);
}

CzvtSonetPOHTransmitDlg::~CzvtSonetPOHTransmitDlg() {
    DestroyWindow();
}

BOOL CzvtSonetPOHTransmitDlg::OnInitDialog() {
    using namespace sonet_poh_transmit;
    CDialog::OnInitDialog();
    for (int i = 0; i < 9; ++i) {
        Control<CMaskEdit>(HighOrderFieldId(i));
        Control<CMaskEdit>(IDC_LO_FIELD + i);
    }
    Control<CTraceEdit>(IDC_HO_TRACE);
    Control<CTraceEdit>(IDC_LO_TRACE);
    auto& highFormat = Control<CCustomComboBox>(IDC_HO_FORMAT);
    auto& lowFormat = Control<CCustomComboBox>(IDC_LO_FORMAT);

    ReadTestCaseCopy();
    ReadTestAndWording();
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    m_tributaryWord = table[uds::kSlotMapping];
    ApplyEditFont(kFieldIds);
    m_tributaryPath = m_tributaryWord == 4 || m_tributaryWord == 5 || m_tributaryWord == 6 ||
                      m_tributaryWord == 9;
    m_helpColumn = !IsSdh() ? 1 : (m_tributaryWord == 5 || m_tributaryWord == 6) ? 3 : 2;
    if (m_helpColumn == 3) {
        const std::span<const ui::HelpRow> rows = sonet::PohTransmitHelp(3);
        ui::HelpLookup lookup;
        lookup.visibleOnly = true;
        lookup.inclusiveEdges = false;
        lookup.altWording = true;
        SetHelpTable(rows, rows.front().helpId, rows.front().altHelpId, lookup);
    }
    m_hiState.fill(1);

    StructurePass();
    if (IsSdh()) {
        SetDlgItemText(IDC_HO_LABEL + kZ3, "F3");
        SetDlgItemText(IDC_HO_LABEL + kZ4, "K3");
        SetDlgItemText(IDC_HO_LABEL + kZ5, "N1");
        Control<CTvkStatic>(IDC_HO_LABEL + kZ3).SetCaption("F3");
        Control<CTvkStatic>(IDC_HO_LABEL + kZ4).SetCaption("K3");
        Control<CTvkStatic>(IDC_HO_LABEL + kZ5).SetCaption("N1");
    }
    highFormat.FillFromTextIds(kFormatIds, g_strTraceLengths);
    lowFormat.FillFromTextIds(kFormatIds, g_strTraceLengths);
    highFormat.SetCurSel(0);
    lowFormat.SetCurSel(0);
    ApplyComboStyle(IDC_HO_FORMAT);
    ApplyComboStyle(IDC_LO_FORMAT);
    m_fields->ApplyMasks();
    ApplyColourScheme();
    RefreshFromRecord();
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                m_fields->Mode());
    UpdateCaptions();
    UseByteFieldKeyboard(m_fields.get(), IDC_HO_TRACE, IDC_LO_TRACE);
    // Without a test the controls keep the template's state; "Update Tx" then sends nothing, as
    // the working copy is never read.
    return TRUE;
}

void CzvtSonetPOHTransmitDlg::ApplyCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strPanelTitles.Text(kPageId));
    Control<CTvkBttn>(IDC_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    Control<CTvkBttn>(IDC_BINARY).SetCaption(g_strGeneratorPanelCaptions.Text(5));
    Control<CTvkBttn>(IDC_HEX).SetCaption(g_strGeneratorPanelCaptions.Text(9));
    Control<CTvkBttn>(IDC_UPDATE).SetCaption(g_strAnalyzerPanelCaptions.Text(25));
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strGeneratorPanelCaptions.Text(2));
    Control<CTvkStatic>(IDC_HO_GROUP)
        .SetCaption(IsSdh() ? g_strSdhLayerNames.Text(2) : g_strAnalyzerPanelCaptions.Text(10));
    Control<CTvkStatic>(IDC_LO_GROUP)
        .SetCaption(IsSdh() ? g_strSdhLayerNames.Text(3) : g_strAnalyzerPanelCaptions.Text(11));
}

void CzvtSonetPOHTransmitDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == kInjectItem) {
        if (HasTest() && IsPanelEnabled()) {
            ApplyInjectionLock();
        }
        return;
    }
    if (sonet_poh_transmit::IsAu4LevelItem(itemId)) {
        if (m_pUDS == nullptr || !HasTest()) {
            return;
        }
        panels::MuxRecordBytes mux{};
        panels::ReadMuxRecord(*m_pUDS, itemId, mux, 0);
        const BYTE level = mux[panels::kAuLevelOffset];
        ApplyAuLevel(level, level >= 1 && level <= 5, m_tributaryWord == 7);
        RefreshFromRecord();
        return;
    }
    CzvtPanelBase::OnTargetEvent(itemId, data);
}

void CzvtSonetPOHTransmitDlg::ShowNotAvailable(int fieldId) {
    // The text is longer than the hexadecimal mask: the field may hold it until it shows a value.
    auto& edit = Control<CMaskEdit>(fieldId);
    edit.SetLimitText(0);
    edit.SetDisplayText("n/a");
    SetDlgItemText(fieldId, "n/a");
}

void CzvtSonetPOHTransmitDlg::ShowByte(int fieldId, BYTE value) {
    Control<CMaskEdit>(fieldId).SetLimitText(
        static_cast<int>(Control<CMaskEdit>(fieldId).Mask().size()));
    m_fields->Show(fieldId, value);
}

void CzvtSonetPOHTransmitDlg::ApplyAuLevel(BYTE level, bool withH4, bool withLayout) {
    if (withH4) {
        if (level == 1) {
            m_hiState[kH4] = 0;
            ShowNotAvailable(HighOrderFieldId(kH4));
        } else {
            m_hiState[kH4] = 1;
            ShowByte(HighOrderFieldId(kH4), m_record[sonet_poh_transmit::kHighOffsets[kH4]]);
        }
        GetDlgItem(HighOrderFieldId(kH4))->EnableWindow(m_hiState[kH4] == 1 && IsPanelEnabled());
    }
    if (withLayout) {
        ApplyLowOrderLayout(level == 1 ? sonet::Vc3Layout() : sonet::Vc3OffLayout());
    }
}

void CzvtSonetPOHTransmitDlg::StructurePass() {
    if (!HasTest()) {
        return;
    }
    m_hiState[kJ1] = 1;
    m_hiState[kB3] = 0;
    const int code = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    const std::optional<sonet::PohStructureRow> row = sonet::PohStructureOf(code);
    if (row) {
        constexpr int kRuled[] = {kC2, kG1, kF2, kH4, kZ3, kZ4};
        for (std::size_t i = 0; i < sonet::kRuledBytes; ++i) {
            const sonet::HighOrderRule rule = row->highOrder[i];
            if (rule == sonet::HighOrderRule::Editable) {
                m_hiState[static_cast<std::size_t>(kRuled[i])] = 1;
            } else if (rule == sonet::HighOrderRule::NotAvail) {
                m_hiState[static_cast<std::size_t>(kRuled[i])] = 0;
            }
        }
        if (row->transmit.kind == sonet::LowOrderKind::Layout) {
            ApplyLowOrderLayout(*row->transmit.layout);
        } else if (row->transmit.kind == sonet::LowOrderKind::ByLevel && m_pUDS != nullptr) {
            panels::MuxRecordBytes mux{};
            panels::ReadMuxRecord(*m_pUDS, row->levelRecord, mux, 0);
            ApplyAuLevel(mux[panels::kAuLevelOffset], true, true);
        }
    }
    // Tandem connection monitoring on the rate under test takes Z5, whatever the row said.
    std::optional<BYTE> tcm;
    if (m_pUDS != nullptr) {
        tcm = panels::ReadTcmActivation(*m_pUDS, code, 1);
    }
    m_hiState[kZ5] = tcm && *tcm == 1 ? 0 : 1;
    ApplyHighOrderEnables();
}

void CzvtSonetPOHTransmitDlg::ApplyHighOrderEnables() {
    for (int row = 0; row < kHighOrderRows; ++row) {
        const bool editable = m_hiState[static_cast<std::size_t>(row)] == 1;
        if (!editable) {
            ShowNotAvailable(HighOrderFieldId(row));
        }
        GetDlgItem(HighOrderFieldId(row))->EnableWindow(editable && IsPanelEnabled());
    }
}

void CzvtSonetPOHTransmitDlg::ApplyLowOrderLayout(const sonet::LowOrderLayout& layout) {
    for (int row = 0; row < 4; ++row) {
        const char* text = nullptr;
        if (layout.vc3Captions) {
            text = kPathOverheadRowNames[row];
        } else if (row < 2) {
            text = kLowOrderOverheadRowNames[row];
        } else {
            const bool n2k4 = layout.labels34 == sonet::RowLabels34::N2K4 ||
                              (layout.labels34 == sonet::RowLabels34::ByWording && IsSdh());
            text = row == 2 ? (n2k4 ? "N2" : "Z6") : (n2k4 ? "K4" : "Z7");
        }
        Control<CTvkStatic>(IDC_LO_LABEL + row).SetCaption(text);
    }
    const char* prefix = layout.vc3Captions ? "J1" : "J2";
    Control<CTvkStatic>(IDC_LO_FORMAT_LABEL).SetCaption(std::string(prefix) + " Format");
    Control<CTvkStatic>(IDC_LO_TRACE_LABEL).SetCaption(std::string(prefix) + " Trace");
    for (int row = 0; row < kLowOrderRows; ++row) {
        const std::uint8_t state = layout.rows[static_cast<std::size_t>(row)];
        m_loState[static_cast<std::size_t>(row)] = state;
        // A row out of use is hidden; once hidden, a later layout does not show it again.
        if (state == 0) {
            GetDlgItem(IDC_LO_LABEL + row)->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_LO_FIELD + row)->ShowWindow(SW_HIDE);
        }
        Control<CTvkStatic>(IDC_LO_LABEL + row).Enable(!layout.rowLabelsGreyed);
        if (state == 2) {
            ShowNotAvailable(IDC_LO_FIELD + row);
        }
        GetDlgItem(IDC_LO_FIELD + row)->EnableWindow(state == 3 && IsPanelEnabled());
    }
    m_loState[kTraceState] = layout.trace;
    Control<CTvkStatic>(IDC_LO_FORMAT_LABEL).Enable(!layout.traceLabelsGreyed);
    Control<CTvkStatic>(IDC_LO_TRACE_LABEL).Enable(!layout.traceLabelsGreyed);
    if (layout.trace == 2) {
        Control<CTraceEdit>(IDC_LO_TRACE).Clear(0);
        SetDlgItemText(IDC_LO_TRACE, "n/a");
    }
    const bool traceEditable = layout.trace == 3 && IsPanelEnabled();
    GetDlgItem(IDC_LO_TRACE)->EnableWindow(traceEditable);
    GetDlgItem(IDC_LO_FORMAT)->EnableWindow(traceEditable);
}

void CzvtSonetPOHTransmitDlg::ShowTrace(bool highOrder, int format) {
    const std::size_t offset =
        highOrder ? sonet_poh_transmit::kHighTrace : sonet_poh_transmit::kLowTrace;
    const int traceId = highOrder ? IDC_HO_TRACE : IDC_LO_TRACE;
    const int rowOneId = highOrder ? HighOrderFieldId(kJ1) : IDC_LO_FIELD;
    const std::size_t length = format == 1 ? 15 : format == 2 ? 62 : 0;
    const bool trace = length != 0;
    GetDlgItem(rowOneId)->EnableWindow(!trace && IsPanelEnabled());
    GetDlgItem(traceId)->EnableWindow(trace && IsPanelEnabled());
    Control<CTraceEdit>(traceId).Clear(static_cast<int>(length));
    const std::span<BYTE> bytes = Bytes().subspan(offset, sonet_poh_transmit::kTraceLength);
    // What cannot be shown goes back as '.' at the next "Update Tx".
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] != 0 && !panels::IsPrintableTraceByte(bytes[i])) {
            bytes[i] = '.';
        }
    }
    SetDlgItemText(traceId, panels::TransmitTraceText(bytes, length));
}

bool CzvtSonetPOHTransmitDlg::InjectionLockHolds() {
    using namespace sonet_poh_transmit;
    if (m_pUDS == nullptr) {
        return false;
    }
    std::array<BYTE, kInjectRecordSize> inject{};
    m_pUDS->GetSonetOverheadInject(reinterpret_cast<SONET_OVERHEAD_INJECT_STRUCT&>(inject), 0);
    for (std::size_t i = kRdiFirst; i <= kRdiLast; ++i) {
        if (inject[i] != 0) {
            return true;
        }
    }
    return inject[kContinuousType] == kReiP && inject[kContinuousOn] != 0;
}

void CzvtSonetPOHTransmitDlg::ApplyInjectionLock() {
    if (m_hiState[kG1] == 1) {
        GetDlgItem(HighOrderFieldId(kG1))->EnableWindow(!InjectionLockHolds());
    }
}

std::vector<int> CzvtSonetPOHTransmitDlg::ConvertibleFields() const {
    std::vector<int> ids;
    for (int row = 0; row < kHighOrderRows; ++row) {
        if (m_hiState[static_cast<std::size_t>(row)] == 1) {
            ids.push_back(HighOrderFieldId(row));
        }
    }
    for (int row = 0; row < kLowOrderRows; ++row) {
        const std::uint8_t state = m_loState[static_cast<std::size_t>(row)];
        if (state == 1 || state == 3) {
            ids.push_back(IDC_LO_FIELD + row);
        }
    }
    return ids;
}

void CzvtSonetPOHTransmitDlg::RefreshFromRecord() {
    using namespace sonet_poh_transmit;
    // The notice of the page's own "Update Tx" draws nothing: the fields keep what was sent.
    if (!PassEchoSkip() || m_pUDS == nullptr) {
        return;
    }
    StructurePass();
    m_pUDS->GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(m_record), 0);
    ShowTrace(true, m_record[kHighFormat]);
    for (int row = 0; row < kHighOrderRows; ++row) {
        if (m_hiState[static_cast<std::size_t>(row)] == 1) {
            ShowByte(HighOrderFieldId(row), m_record[kHighOffsets[static_cast<std::size_t>(row)]]);
        }
    }
    if (m_hiState[kG1] == 1) {
        ApplyInjectionLock();
    }
    Control<CCustomComboBox>(IDC_HO_FORMAT).SelectByItemData(m_record[kHighFormat]);
    const std::uint8_t traceState = m_loState[kTraceState];
    if (traceState == 1 || traceState == 3) {
        ShowTrace(false, m_record[kLowFormat]);
    }
    for (int row = 0; row < kLowOrderRows; ++row) {
        const std::uint8_t state = m_loState[static_cast<std::size_t>(row)];
        if (state == 1 || state == 3) {
            ShowByte(IDC_LO_FIELD + row, m_record[kLowBytes + static_cast<std::size_t>(row)]);
        }
    }
    Control<CCustomComboBox>(IDC_LO_FORMAT).SelectByItemData(m_record[kLowFormat]);
}

void CzvtSonetPOHTransmitDlg::OnFormatChange(bool highOrder) {
    const int comboId = highOrder ? IDC_HO_FORMAT : IDC_LO_FORMAT;
    ShowTrace(highOrder, Control<CCustomComboBox>(comboId).GetSelectedItemData());
}

void CzvtSonetPOHTransmitDlg::OnDisplayMode(panels::ByteDisplayMode mode) {
    if (m_fields->Mode() != mode) {
        DestroyDisplayedKeyboard();
        const std::vector<int> ids = ConvertibleFields();
        m_fields->SwitchMode(mode, ids);
        // Fields showing "n/a" keep the text the new mask would cut.
        for (int id : sonet_poh_transmit::kFieldIds) {
            if (GetDlgItemText(id) == "n/a" || Control<CMaskEdit>(id).DisplayText() == "n/a") {
                ShowNotAvailable(id);
            }
        }
    }
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                m_fields->Mode());
}

void CzvtSonetPOHTransmitDlg::OnUpdateTx() {
    using namespace sonet_poh_transmit;
    if (!HasTest() || m_pUDS == nullptr) {
        return;
    }
    const auto formatOf = [this](int comboId, BYTE current) {
        const std::int32_t data = Control<CCustomComboBox>(comboId).GetSelectedItemData();
        return data < 0 ? current : static_cast<BYTE>(data);
    };
    if (m_hiState[kJ1] == 1) {
        m_record[kHighFormat] = formatOf(IDC_HO_FORMAT, m_record[kHighFormat]);
    }
    if (m_record[kHighFormat] != 0) {
        panels::StoreTraceText(GetDlgItemText(IDC_HO_TRACE),
                               Bytes().subspan(kHighTrace, kTraceLength));
    }
    for (int row = 0; row < kHighOrderRows; ++row) {
        if (m_hiState[static_cast<std::size_t>(row)] == 1) {
            m_record[kHighOffsets[static_cast<std::size_t>(row)]] =
                m_fields->Read(HighOrderFieldId(row));
        }
    }
    m_record[kLowFormat] = formatOf(IDC_LO_FORMAT, m_record[kLowFormat]);
    const std::uint8_t traceState = m_loState[kTraceState];
    if ((traceState == 1 || traceState == 3) && m_record[kLowFormat] != 0) {
        panels::StoreTraceText(GetDlgItemText(IDC_LO_TRACE),
                               Bytes().subspan(kLowTrace, kTraceLength));
    }
    for (int row = 0; row < kLowOrderRows; ++row) {
        const std::uint8_t state = m_loState[static_cast<std::size_t>(row)];
        if (state == 1 || state == 3) {
            m_record[kLowBytes + static_cast<std::size_t>(row)] =
                m_fields->Read(IDC_LO_FIELD + row);
        }
    }
    std::memcpy(m_record.data() + kChangeCode, &kPathOverheadCode, sizeof kPathOverheadCode);
    ClearEchoSkip();
    RunRequest([this] {
        m_pUDS->SetSonetTxOverheadConfig(reinterpret_cast<const SONET_OVERHEAD_STRUCT&>(m_record));
    });
}

void CzvtSonetPOHTransmitDlg::OnDefault() {
    if (m_pUDS == nullptr) {
        return;
    }
    RunRequest([this] { m_pUDS->RestoreDefaultSonetTxOverheadConfig(); });
}

void CzvtSonetPOHTransmitDlg::SetDataControlsEnabled(bool enable) {
    for (int id : {IDC_BINARY, IDC_HEX, IDC_UPDATE, IDC_DEFAULT}) {
        auto& button = Control<CTvkBttn>(id);
        button.EnableWindow(enable);
        button.Enable(enable);
    }
    if (!enable) {
        for (int id : sonet_poh_transmit::kFieldIds) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        for (int id : {IDC_HO_TRACE, IDC_LO_TRACE, IDC_HO_FORMAT, IDC_LO_FORMAT}) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
    }
}

void CzvtSonetPOHTransmitDlg::OnLockReleased() {
    // The enable rules follow the states again; the next refresh redraws.
    for (int row = 0; row < kLowOrderRows; ++row) {
        GetDlgItem(IDC_LO_FIELD + row)->EnableWindow(m_loState[static_cast<std::size_t>(row)] == 3);
    }
    GetDlgItem(IDC_HO_TRACE)->EnableWindow(TRUE);
    GetDlgItem(IDC_HO_FORMAT)->EnableWindow(TRUE);
    GetDlgItem(IDC_LO_TRACE)->EnableWindow(m_loState[kTraceState] == 3);
    GetDlgItem(IDC_LO_FORMAT)->EnableWindow(m_loState[kTraceState] == 3);
    StructurePass();
}
