/*
 * Shows received performance report counts, two alarm pairs, the circuit and the last bit-oriented
 * message, and edits none of them. Target events 103 and 105, like the full refresh, lead to two
 * refresh methods that copy a record from the data object into m_info or m_bom and write it to the
 * controls. The event payload is not read for these two items. Both methods do nothing without a
 * test or while the panel is disabled. The prm_report table ties each status bit to its label,
 * count cell and record offset, so captions and counts are filled by walking it.
 */
#include "src/panels/tcarrier/Ds1FdlRx.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/PrmReportBits.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstring>
#include <string>

namespace ds1_fdl_rx_page {

using namespace ds1_fdl_rx;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kW = 150;  // the status-bit labels of the left-hand column
constexpr int kR = 232;  // the right-hand column
constexpr int kRw = 180; // its labels
// Count cells start 4 units after their label column: 2 + 150 + 4 = 156 on the left and 232 + 180
// + 4 = 416 on the right. The literal ids have to match those in prm_report::kBits, because
// captions and counts reach these controls through that table.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "FDL Rx Control", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_PRM_HEAD, "PRM Message", 2, 14, 100),
    Label(IDC_COUNT_HEAD1, "Count", 2 + kW + 4, 14, 50),
    Label(3205, "G1", 2, 28, kW),
    Label(3206, "G2", 2, 42, kW),
    Label(3207, "G3", 2, 56, kW),
    Label(3208, "G4", 2, 70, kW),
    Label(3209, "G5", 2, 84, kW),
    Label(3210, "G6", 2, 98, kW),
    Value(3200, 2 + kW + 4, 28, 50),
    Value(3201, 2 + kW + 4, 42, 50),
    Value(3202, 2 + kW + 4, 56, 50),
    Value(3203, 2 + kW + 4, 70, 50),
    Value(3204, 2 + kW + 4, 84, 50),
    Value(1240, 2 + kW + 4, 98, 50),
    Label(IDC_COUNT_HEAD2, "Count", kR + kRw + 4, 14, 50),
    Label(3219, "SE", kR, 28, kRw),
    Label(3218, "FE", kR, 42, kRw),
    Label(3217, "LV", kR, 56, kRw),
    Label(3220, "SL", kR, 70, kRw),
    Label(3221, "LB", kR, 84, kRw),
    Value(1239, kR + kRw + 4, 28, 50),
    Value(1247, kR + kRw + 4, 42, 50),
    Value(1242, kR + kRw + 4, 56, 50),
    Value(1245, kR + kRw + 4, 70, 50),
    Value(1248, kR + kRw + 4, 84, 50),
    FieldLabel(IDC_STATUS_HEAD, "PRM Frame", 2, 114, 60),
    Label(IDC_CIRCUIT_LABEL, "Circuit", 64, 114, 34),
    Value(IDC_CIRCUIT, 100, 114, 60),
    Label(IDC_H, "H", 168, 112, 10),
    Label(IDC_C, "C", 180, 112, 10),
    Led(IDC_LOST_H, 168, 124),
    Led(IDC_LOST_C, 180, 124),
    Label(IDC_LOST_LABEL, "Lost PRM", 194, 124, 50),
    Label(IDC_LOST_COUNT_LABEL, "Count", 246, 124, 26),
    Value(IDC_LOST_COUNT, 274, 124, 50),
    Led(IDC_MODULO_H, 168, 138),
    Led(IDC_MODULO_C, 180, 138),
    Label(IDC_MODULO_LABEL, "Invalid Modulo Counter", 194, 138, 100),
    Label(IDC_BOM_LABEL, "Bit-Oriented ESF Message", 2, 128, 100, false),
    Value(IDC_BOM, 2, 140, 160),
    Button(IDC_HISTORY_RESET, "Hist. R", 402, 112, 50),
    Button(IDC_RESET, "Reset", 456, 112, 50),
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x56000;
// Both help ids of a row are equal: Help(3200, 0x02) yields 0x56002 twice.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(3198, 0x01), Help(3200, 0x02), Help(3201, 0x03), Help(3202, 0x04), Help(3203, 0x05),
    Help(3204, 0x06), Help(1240, 0x07), Help(1239, 0x08), Help(1247, 0x09), Help(1242, 0x0A),
    Help(1245, 0x0B), Help(1248, 0x0C), Help(3212, 0x0D), Help(3231, 0x0E), Help(3215, 0x0F),
    Help(3216, 0x10), Help(3222, 0x11), Help(1241, 0x12), Help(3224, 0x13), Help(3226, 0x14),
    Help(3223, 0x15), Help(3227, 0x16), Help(3228, 0x17), Help(3199, 0x18),
};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS1FDLRxControl::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

// PRM_INFO offsets.
constexpr int kLostCurrent = 56;
constexpr int kModuloCurrent = 57;
constexpr int kLostHistory = 58;
constexpr int kModuloHistory = 59;
constexpr int kCircuit = 69;
// Not a multiple of 4, so this count cannot be read through an aligned integer pointer; Signed
// copies its four bytes instead.
constexpr int kLostCount = 70;
// Highest message code accepted for display, which makes 63 codes, 0 to 62.
constexpr int kLastBom = 62;

// The fields the lock switches.
constexpr int kFields[] = {3200, 3201, 3202, 3203, 3204, 1240, 1239,
                           1247, 1242, 1245, 1248, 1241, 3231, 3212};

// Copies four bytes in host byte order, which works at any offset. The result is signed decimal,
// so four 0xFF bytes would read as -1. The caller must keep offset + 4 within the record.
std::string Signed(const BYTE* record, int offset) {
    std::int32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return std::to_string(value);
}

} // namespace ds1_fdl_rx_page

CzvtDS1FDLRxControl::CzvtDS1FDLRxControl(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds1_fdl_rx_page::kTemplate, host, data, ds1_fdl_rx_page::Params()) {
    using namespace ds1_fdl_rx;
    MapClick(IDC_RESET, [this] {
        if (m_pUDS != nullptr) {
            RunRequest([this] { m_pUDS->RequestPRMInfo(); });
        }
    });
    MapClick(IDC_HISTORY_RESET, [this] {
        if (m_pUDS != nullptr) {
            RunRequest([this] { m_pUDS->RequestLastBOMReceived(); });
        }
    });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Creation comes last so that the click handlers are already mapped when the window comes up.
    Create(host);
}

CzvtDS1FDLRxControl::~CzvtDS1FDLRxControl() {
    // Destroying the window here, while this object is still complete, lets any message sent on
    // the way out reach the overrides and members of this class.
    DestroyWindow();
}

BOOL CzvtDS1FDLRxControl::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ReadTestCaseCopy();
    if (HasTest()) {
        SetCopyStartedFlag(255);
    }
    UpdateCaptions();
    return TRUE;
}

void CzvtDS1FDLRxControl::ApplyCaptions() {
    using namespace ds1_fdl_rx;
    const auto label = [this](int id, const char* text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    label(IDC_TITLE, g_strPanelTitles.Text(kPanelId));
    label(IDC_PRM_HEAD, g_strFdlCaptions.Text(1));
    label(IDC_STATUS_HEAD, g_strFdlCaptions.Text(10));
    for (const prm_report::Bit& bit : prm_report::kBits) {
        // A negative label id marks a bit that has no row on this page.
        if (bit.label >= 0) {
            label(bit.label, g_strPrmBitCaptions.Text(static_cast<std::size_t>(bit.caption)));
        }
    }
}

// The two record items only signal that something changed; the refresh methods fetch the values
// themselves. Test case and round trip delay go to the base class, and other items are dropped.
void CzvtDS1FDLRxControl::OnTargetEvent(DWORD itemId, void* data) {
    switch (itemId) {
    case 103:
        RefreshPrmInfo();
        return;
    case 105:
        RefreshLastBomReceived();
        return;
    case kTestCaseItem:
    case kRoundTripDelayItem:
        CzvtPanelBase::OnTargetEvent(itemId, data);
        return;
    default:
        return;
    }
}

void CzvtDS1FDLRxControl::RefreshFromRecord() {
    RefreshLastBomReceived();
    RefreshPrmInfo();
}

void CzvtDS1FDLRxControl::RefreshPrmInfo() {
    using namespace ds1_fdl_rx;
    using namespace ds1_fdl_rx_page;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    if (m_pUDS != nullptr) {
        // The copy is made before the visibility test, so m_info follows the record even while the
        // page is hidden. Without a data object the last copy is shown, which starts out as zeros.
        m_pUDS->GetPRMInfo(m_info, 0);
    }
    if (!IsShown()) {
        return;
    }
    const auto* r = reinterpret_cast<const BYTE*>(&m_info);
    for (const prm_report::Bit& bit : prm_report::kBits) {
        // Bits with a negative count id have no cell here and are skipped.
        if (bit.count >= 0) {
            SetDlgItemText(bit.count, Signed(r, bit.offset));
        }
    }
    SetDlgItemText(IDC_LOST_COUNT, Signed(r, kLostCount));
    // Only 0 and 1 are looked up as directions. Another value leaves the earlier text standing.
    if (r[kCircuit] <= 1) {
        SetDlgItemText(IDC_CIRCUIT, g_strFdlDirections.Text(r[kCircuit]));
    }
    // The record bytes are reduced to 0 or 1 before they reach the indicators, so 0x80 lights one
    // just as 1 does.
    Control<CTvkBttn>(IDC_LOST_C).SetValue(r[kLostCurrent] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_MODULO_C).SetValue(r[kModuloCurrent] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_LOST_H).SetValue(r[kLostHistory] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_MODULO_H).SetValue(r[kModuloHistory] != 0 ? 1 : 0);
}

void CzvtDS1FDLRxControl::RefreshLastBomReceived() {
    using namespace ds1_fdl_rx;
    // Unlike RefreshPrmInfo, a hidden page does not even read the record, so m_bom can be old
    // until a refresh runs with the page shown.
    if (!HasTest() || !IsPanelEnabled() || !IsShown()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetLastBOMReceived(m_bom, 0);
    }
    // This bound keeps the text table lookup in range; a code such as 63 leaves the previous
    // message on display.
    if (m_bom.message <= ds1_fdl_rx_page::kLastBom) {
        SetDlgItemText(IDC_BOM, g_strFdlBitOrientedMessages.Text(m_bom.message));
    }
}

// Only the two current-state indicators follow the started flag, and exactly 1 enables them; 0 and
// 255 both grey them. The history indicators are left alone, so they stay readable after a stop.
void CzvtDS1FDLRxControl::OnStartedFlagChanged(std::uint8_t started) {
    using namespace ds1_fdl_rx;
    Control<CTvkBttn>(IDC_LOST_C).Enable(started == 1);
    Control<CTvkBttn>(IDC_MODULO_C).Enable(started == 1);
}

void CzvtDS1FDLRxControl::SetDataControlsEnabled(bool enable) {
    using namespace ds1_fdl_rx;
    // Each id in kFields must exist in the template, since the result of GetDlgItem is used
    // without a null test.
    for (int id : ds1_fdl_rx_page::kFields) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
    EnableControl(IDC_RESET, enable);
    EnableControl(IDC_HISTORY_RESET, enable);
}
