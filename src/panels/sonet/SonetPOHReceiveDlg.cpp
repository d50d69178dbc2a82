#include "src/panels/sonet/SonetPOHReceiveDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/TcmActivation.h"
#include "src/panels/sonet/PathOverheadHelp.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <cstring>
#include <span>

namespace sonet_poh_receive {

using D = CzvtSonetPOHReceiveDlg;
using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

constexpr std::size_t kHighTrace = 34;
constexpr std::size_t kHighFormat = 218;
constexpr std::size_t kLowTrace = 223;
constexpr std::size_t kLowFormat = 305;
constexpr std::size_t kLowBytes = 287;
constexpr std::size_t kCapabilityMask = 297;
constexpr std::size_t kEnableMask = 301;
constexpr DWORD kPathOverheadBit = 0x8;
constexpr std::size_t kTraceLength = 64;
constexpr const char* kNotAvailable = "n/a";
constexpr const char* kInvalidByte = "!!";
constexpr const char* kInvalidTrace = "Invalid due to error(s)";

constexpr std::size_t kHighOffsets[] = {210, 98, 99, 100, 101, 102, 103, 104, 105};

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
    return {id + row, Ctl::Edit,
            "",       st::kEditReadOnly,
            false,    {column + (row % 3) * kCellStep + 18, kRowY + (row / 3) * kRowStep, 44, 12}};
}

constexpr std::array<ControlTemplate, 48> MakeControls() {
    std::array<ControlTemplate, 48> c{};
    std::size_t n = 0;
    c[n++] = {-1, Ctl::Frame, "", 0, false, {4, 15, 252, 87}};
    c[n++] = {-1, Ctl::Frame, "", 0, false, {262, 15, 250, 87}};
    c[n++] = Label(D::IDC_TITLE, "POH RX", 6, 2, 504);
    c[n++] = Label(D::IDC_HO_GROUP, "Path", kHighX, 18, 240);
    c[n++] = Label(D::IDC_LO_GROUP, "TUG", kLowX, 18, 238);
    for (int row = 0; row < 9; ++row) {
        c[n++] = ByteLabel(D::IDC_HO_LABEL, kHighX, row);
        c[n++] = ByteField(D::IDC_HO_FIELD, kHighX, row);
    }
    for (int row = 0; row < 9; ++row) {
        c[n++] = ByteLabel(D::IDC_LO_LABEL, kLowX, row);
        c[n++] = ByteField(D::IDC_LO_FIELD, kLowX, row);
    }
    c[n++] = Label(D::IDC_HO_TRACE_LABEL, "J1 Trace", kHighX, 84, 44);
    c[n++] = {D::IDC_HO_TRACE, Ctl::Edit, "", st::kEditReadOnly, false, {kHighX + 46, 82, 194, 13}};
    c[n++] = Label(D::IDC_LO_TRACE_LABEL, "J1 Trace", kLowX, 84, 44);
    c[n++] = {D::IDC_LO_TRACE, Ctl::Edit, "", st::kEditReadOnly, false, {kLowX + 46, 82, 194, 13}};
    c[n++] = {D::IDC_BINARY, Ctl::TvkButton, "Binary Display", 0, false, {6, 126, 96, 18}};
    c[n++] = {D::IDC_HEX, Ctl::TvkButton, "Hexa Display", 0, false, {106, 126, 96, 18}};
    c[n++] = {D::IDC_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {414, 126, 96, 18}};
    return c;
}
constexpr std::array<ControlTemplate, 48> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{D::IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kChannels[] = {D::kRecordItem};

constexpr bool IsAu4LevelItem(DWORD item) {
    return item == 94 || item == 96 || item == 98 || item == 119;
}

// Test types whose high-order B3 / Z4 the analyzer does not report.
constexpr bool B3NotReported(int code) {
    return code == 97 || code == 98 || code == 99 || code == 187 || code == 188 || code == 189;
}
constexpr bool Z4NotReported(int code) {
    return code == 98 || code == 99 || code == 188 || code == 189;
}

std::array<int, 18> FieldIds() {
    std::array<int, 18> ids{};
    for (int i = 0; i < 9; ++i) {
        ids[static_cast<std::size_t>(i)] = D::IDC_HO_FIELD + i;
        ids[static_cast<std::size_t>(9 + i)] = D::IDC_LO_FIELD + i;
    }
    return ids;
}

DWORD ReadWord(const std::array<BYTE, 343>& record, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = D::kPageId;
    params.channels = kChannels;
    params.recordItems = kChannels;
    params.rule = panels::TestCaseRule::Once;
    params.help = sonet::PohReceiveHelp(2);
    params.helpDefault = params.help.front().helpId;
    params.helpDefaultSdh = params.help.front().altHelpId;
    params.helpVisibleOnly = true;
    params.helpPointInRect = true;
    return params;
}

} // namespace sonet_poh_receive

CzvtSonetPOHReceiveDlg::CzvtSonetPOHReceiveDlg(CWnd* parent, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_poh_receive::kTemplate, parent, data, sonet_poh_receive::Params()) {
    MapClick(IDC_BINARY, [this] { OnDisplayMode(true); });
    MapClick(IDC_HEX, [this] { OnDisplayMode(false); });
    MapClick(IDC_CONFIG, [this] { OpenPanelConfig(); });
    Create(parent);
}

CzvtSonetPOHReceiveDlg::~CzvtSonetPOHReceiveDlg() {
    DestroyWindow();
}

BOOL CzvtSonetPOHReceiveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Control<CTraceEdit>(IDC_LO_TRACE);
    ReadTestCaseCopy();
    ReadTestAndWording();
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    m_tributaryWord = table[uds::kSlotMapping];
    m_helpColumn = !IsSdh() ? 1 : (m_tributaryWord == 5 || m_tributaryWord == 6) ? 3 : 2;
    if (m_helpColumn == 3) {
        const std::span<const ui::HelpRow> rows = sonet::PohReceiveHelp(3);
        ui::HelpLookup lookup;
        lookup.visibleOnly = true;
        lookup.inclusiveEdges = false;
        lookup.altWording = true;
        SetHelpTable(rows, rows.front().helpId, rows.front().altHelpId, lookup);
    }
    ApplyEditFont(sonet_poh_receive::FieldIds());
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                panels::ByteDisplayMode::Hex);
    StructurePass();
    ApplyColourScheme();
    if (IsSdh()) {
        Control<CTvkStatic>(IDC_HO_LABEL + kZ3).SetCaption("F3");
        Control<CTvkStatic>(IDC_HO_LABEL + kZ4).SetCaption("K3");
        Control<CTvkStatic>(IDC_HO_LABEL + kZ5).SetCaption("N1");
    }
    UpdateCaptions();
    SubscribeChannels();
    return TRUE;
}

void CzvtSonetPOHReceiveDlg::ApplyCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(g_strPanelTitles.Text(kPageId));
    Control<CTvkBttn>(IDC_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    Control<CTvkBttn>(IDC_BINARY).SetCaption(g_strGeneratorPanelCaptions.Text(5));
    Control<CTvkBttn>(IDC_HEX).SetCaption(g_strGeneratorPanelCaptions.Text(9));
    Control<CTvkStatic>(IDC_HO_GROUP)
        .SetCaption(IsSdh() ? g_strSdhLayerNames.Text(2) : g_strAnalyzerPanelCaptions.Text(10));
    Control<CTvkStatic>(IDC_LO_GROUP)
        .SetCaption(IsSdh() ? g_strSdhLayerNames.Text(3) : g_strAnalyzerPanelCaptions.Text(11));
}

void CzvtSonetPOHReceiveDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (sonet_poh_receive::IsAu4LevelItem(itemId)) {
        if (m_pUDS == nullptr) {
            return;
        }
        panels::MuxRecordBytes mux{};
        panels::ReadMuxRecord(*m_pUDS, itemId, mux, 0);
        if (HasTest() && m_tributaryWord == 7) {
            ApplyLowOrderLayout(mux[panels::kAuLevelOffset] == 1 ? sonet::Vc3Layout()
                                                                 : sonet::Vc3OffLayout());
        }
        return;
    }
    CzvtPanelBase::OnTargetEvent(itemId, data);
}

void CzvtSonetPOHReceiveDlg::SetField(int id, const std::string& text) {
    SetDlgItemText(id, text);
}

void CzvtSonetPOHReceiveDlg::StructurePass() {
    if (!HasTest()) {
        return;
    }
    const int code = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    const std::optional<sonet::PohStructureRow> row = sonet::PohStructureOf(code);
    if (!row) {
        return;
    }
    if (row->receive.kind == sonet::LowOrderKind::Layout) {
        ApplyLowOrderLayout(*row->receive.layout);
    } else if (row->receive.kind == sonet::LowOrderKind::ByLevel && m_pUDS != nullptr) {
        panels::MuxRecordBytes mux{};
        panels::ReadMuxRecord(*m_pUDS, row->levelRecord, mux, 0);
        ApplyLowOrderLayout(mux[panels::kAuLevelOffset] == 1 ? sonet::Vc3Layout()
                                                             : sonet::Vc3OffLayout());
    }
}

void CzvtSonetPOHReceiveDlg::ApplyLowOrderLayout(const sonet::LowOrderLayout& layout) {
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
    Control<CTvkStatic>(IDC_LO_TRACE_LABEL)
        .SetCaption(layout.vc3Captions ? "J1 Trace" : "J2 Trace");
    Control<CTvkStatic>(IDC_LO_TRACE_LABEL).Enable(!layout.traceLabelsGreyed);
    const bool enabled = IsPanelEnabled();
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
            SetField(IDC_LO_FIELD + row, sonet_poh_receive::kNotAvailable);
        }
        GetDlgItem(IDC_LO_FIELD + row)->EnableWindow(state == 3 && enabled);
    }
    m_loState[kTraceState] = layout.trace;
    if (layout.trace == 2) {
        SetField(IDC_LO_TRACE, sonet_poh_receive::kNotAvailable);
    }
    GetDlgItem(IDC_LO_TRACE)->EnableWindow(layout.trace == 3 && enabled);
}

void CzvtSonetPOHReceiveDlg::RefreshFromRecord() {
    using namespace sonet_poh_receive;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetSonetRxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(m_record), 0);
    const DWORD capability = ReadWord(m_record, kCapabilityMask);
    const DWORD enable = ReadWord(m_record, kEnableMask);
    const bool valid = (enable & kPathOverheadBit) != 0 || (capability & kPathOverheadBit) == 0;
    const std::span<const BYTE> bytes(m_record);
    const int code = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    const auto isValue = [](std::uint8_t state) { return state == 1 || state == 3; };
    if (valid) {
        const std::string highTrace = panels::ReceivedTraceText(
            bytes.subspan(kHighTrace, kTraceLength), m_record[kHighFormat]);
        SetField(IDC_HO_TRACE, highTrace.empty() ? kNotAvailable : highTrace);
        if (isValue(m_loState[kTraceState])) {
            std::string lowTrace = panels::ReceivedTraceText(bytes.subspan(kLowTrace, kTraceLength),
                                                             m_record[kLowFormat]);
            if (lowTrace.empty()) {
                lowTrace = kNotAvailable;
            }
            SetField(IDC_LO_TRACE, lowTrace);
            const bool none = lowTrace == kNotAvailable;
            GetDlgItem(IDC_LO_TRACE)->EnableWindow(!none);
            GetDlgItem(IDC_LO_FIELD)->EnableWindow(none);
        }
        for (int row = 0; row < kLowOrderRows; ++row) {
            if (isValue(m_loState[static_cast<std::size_t>(row)])) {
                SetField(
                    IDC_LO_FIELD + row,
                    panels::FormatByteHex(m_record[kLowBytes + static_cast<std::size_t>(row)]));
            }
        }
        for (int row = 0; row < kHighOrderRows; ++row) {
            const bool notReported =
                (row == kB3 && B3NotReported(code)) || (row == kZ4 && Z4NotReported(code));
            SetField(IDC_HO_FIELD + row,
                     notReported ? kNotAvailable
                                 : panels::FormatByteHex(
                                       m_record[kHighOffsets[static_cast<std::size_t>(row)]]));
        }
        for (int id : {IDC_HO_TRACE, IDC_HO_FIELD + kB3, IDC_HO_FIELD + kZ4}) {
            GetDlgItem(id)->EnableWindow(GetDlgItemText(id) != kNotAvailable);
        }
    } else {
        SetField(IDC_HO_TRACE, kInvalidTrace);
        for (int row = 0; row < kHighOrderRows; ++row) {
            SetField(IDC_HO_FIELD + row, kInvalidByte);
        }
        for (int row = 0; row < kLowOrderRows; ++row) {
            if (isValue(m_loState[static_cast<std::size_t>(row)])) {
                SetField(IDC_LO_FIELD + row, kInvalidByte);
            }
        }
        if (isValue(m_loState[kTraceState])) {
            SetField(IDC_LO_TRACE, kInvalidTrace);
        }
    }
    if (m_binary && GetDlgItemText(IDC_HO_FIELD + kB3) != kInvalidByte) {
        std::vector<int> ids;
        for (int row = 0; row < kHighOrderRows; ++row) {
            ids.push_back(IDC_HO_FIELD + row);
        }
        for (int row = 0; row < kLowOrderRows; ++row) {
            if (isValue(m_loState[static_cast<std::size_t>(row)])) {
                ids.push_back(IDC_LO_FIELD + row);
            }
        }
        for (int id : ids) {
            const std::string text = GetDlgItemText(id);
            if (text != kNotAvailable && text != kInvalidByte) {
                SetField(id, panels::HexTextToBinary(text));
            }
        }
    }
}

void CzvtSonetPOHReceiveDlg::OnDisplayMode(bool binary) {
    if (m_binary != binary) {
        m_binary = binary;
        RefreshFromRecord();
    }
    panels::LatchDisplayButtons(Control<CTvkBttn>(IDC_HEX), Control<CTvkBttn>(IDC_BINARY),
                                m_binary ? panels::ByteDisplayMode::Binary
                                         : panels::ByteDisplayMode::Hex);
}

void CzvtSonetPOHReceiveDlg::SetDataControlsEnabled(bool enable) {
    for (int id : {IDC_BINARY, IDC_HEX}) {
        auto& button = Control<CTvkBttn>(id);
        button.EnableWindow(enable);
        button.Enable(enable);
    }
    if (!enable) {
        for (int id : sonet_poh_receive::FieldIds()) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        GetDlgItem(IDC_HO_TRACE)->EnableWindow(FALSE);
        GetDlgItem(IDC_LO_TRACE)->EnableWindow(FALSE);
    }
}

void CzvtSonetPOHReceiveDlg::OnLockReleased() {
    for (int row = 0; row < kHighOrderRows; ++row) {
        GetDlgItem(IDC_HO_FIELD + row)->EnableWindow(TRUE);
    }
    GetDlgItem(IDC_HO_TRACE)->EnableWindow(TRUE);
    for (int row = 0; row < kLowOrderRows; ++row) {
        GetDlgItem(IDC_LO_FIELD + row)->EnableWindow(m_loState[static_cast<std::size_t>(row)] == 3);
    }
    GetDlgItem(IDC_LO_TRACE)->EnableWindow(m_loState[kTraceState] == 3);
    StructurePass();
}
