/*
 * Shows received PRM reports as rows of single bits, newest at the top. An event for item 103
 * makes RefreshReports fetch the record into m_info, and flag bytes in it decide whether the list
 * is emptied and whether AppendReport adds a block of rows. Reset empties the list and sends a
 * request through the data object. The record is read by byte offset, so the offsets here have to
 * follow its layout.
 */
#include "src/panels/tcarrier/Ds1PrmDisplay.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

namespace ds1_prm_display_page {

using namespace ds1_prm_display;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "FDL Rx Control", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    {IDC_LIST, Ctl::ListView, "", 0, false, {2, 14, 436, 134}},
    Button(IDC_RESET, "Reset", 444, 20, 66),
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x57000;
constexpr ui::HelpRow kHelp[] = {
    {IDC_LIST, kHelpBase + 1, kHelpBase + 1},
    {IDC_RESET, kHelpBase + 2, kHelpBase + 2},
    {IDC_PANEL_CONFIG, kHelpBase + 3, kHelpBase + 3},
};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS1PRMRxDisplay::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

// PRM_INFO offsets.
constexpr int kFirstOctets = 4;
// Four seconds from offset 4 occupy bytes 4 to 7, so the second octets start at 8 and end at 11.
constexpr int kSecondOctets = 8;
constexpr int kNewReport = 68;
constexpr int kClearList = 74;

} // namespace ds1_prm_display_page

namespace ds1_prm_display {

// Writes both octets with the highest bit first, the first octet in cells 0 to 7 and the second in
// 8 to 15. For 0x81 and 0x01, cells 0, 7 and 15 hold "1" and the rest "0".
std::array<std::string, 16> SecondCells(BYTE first, BYTE second) {
    std::array<std::string, 16> cells;
    for (int bit = 7; bit >= 0; --bit) {
        cells[static_cast<std::size_t>(7 - bit)] = std::to_string(first >> bit & 1);
        cells[static_cast<std::size_t>(15 - bit)] = std::to_string(second >> bit & 1);
    }
    return cells;
}

} // namespace ds1_prm_display

CzvtDS1PRMRxDisplay::CzvtDS1PRMRxDisplay(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds1_prm_display_page::kTemplate, host, data, ds1_prm_display_page::Params()) {
    using namespace ds1_prm_display;
    // Clicks are mapped before Create, so the window never exists without its handlers.
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS1PRMRxDisplay::~CzvtDS1PRMRxDisplay() {
    DestroyWindow();
}

BOOL CzvtDS1PRMRxDisplay::OnInitDialog() {
    using namespace ds1_prm_display;
    using namespace ds1_prm_display_page;
    // Runs first, as the steps below need the dialog's controls to exist.
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ReadTestCaseCopy();
    auto& list = Control<CListCtrl>(IDC_LIST);
    ApplyListColours(IDC_LIST);
    list.SetGridLines(true);
    RECT client{};
    list.GetClientRect(&client);
    const int width = client.right - client.left;
    list.InsertColumn(0, g_strPrmDisplayHeadings.Text(0), 35, CListCtrl::kColumnCentre);
    for (int column = 1; column < kColumns; ++column) {
        // Shares what the 35 wide time column leaves, less 10 spare, among the 16 bit columns. A
        // client width of 525 gives 480 / 16 = 30 each; the division rounds down, so the columns
        // never outgrow the list.
        list.InsertColumn(column, g_strPrmDisplayHeadings.Text(static_cast<std::size_t>(column)),
                          (width - 45) / 16, CListCtrl::kColumnCentre);
    }
    UpdateCaptions();
    return TRUE;
}

void CzvtDS1PRMRxDisplay::ApplyCaptions() {
    Control<CTvkStatic>(ds1_prm_display::IDC_TITLE).SetCaption(g_strPanelTitles.Text(kPanelId));
}

// Only the round trip delay item is passed on to the base class. Other ids end here, so handling a
// further item needs its own branch.
void CzvtDS1PRMRxDisplay::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == 103) {
        RefreshReports();
    } else if (itemId == kRoundTripDelayItem) {
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

void CzvtDS1PRMRxDisplay::RefreshReports() {
    using namespace ds1_prm_display_page;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetPRMInfo(m_info, 0);
    }
    const auto* r = reinterpret_cast<const BYTE*>(&m_info);
    // Clearing comes before appending, so a record with both flags set leaves just its own report
    // in the list.
    if (r[kClearList] != 0) {
        Control<CListCtrl>(IDC_LIST).DeleteAllItems();
    }
    if (r[kNewReport] != 0) {
        AppendReport();
    }
}

void CzvtDS1PRMRxDisplay::AppendReport() {
    using namespace ds1_prm_display;
    using namespace ds1_prm_display_page;
    const auto* r = reinterpret_cast<const BYTE*>(&m_info);
    auto& list = Control<CListCtrl>(IDC_LIST);
    list.InsertItem(0, ""); // the separator under the report
    // Each insertion at index 0 pushes earlier rows down, so counting from 3 to 0 leaves t0 on
    // top, then t0-1, t0-2, t0-3 and the blank separator. For t0-3 the octets come from bytes 7
    // and 11.
    for (int second = 3; second >= 0; --second) {
        const std::string time = second == 0 ? "t0" : "t0-" + std::to_string(second);
        const int row = list.InsertItem(0, time);
        const auto cells = SecondCells(r[kFirstOctets + second], r[kSecondOctets + second]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Column 0 holds the time, hence the shift by one.
            list.SetItemText(row, static_cast<int>(column) + 1, cells[column]);
        }
    }
    if (list.GetItemCount() > kMostRows) {
        // Five rows are one report with its separator, so the oldest report goes as a whole. One
        // pass is enough because each call adds exactly five rows.
        for (int drop = 0; drop < 5; ++drop) {
            list.DeleteItem(list.GetItemCount() - 1);
        }
    }
}

void CzvtDS1PRMRxDisplay::OnReset() {
    // The list is emptied even when there is no data object to send the request through.
    Control<CListCtrl>(ds1_prm_display::IDC_LIST).DeleteAllItems();
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RequestPRMInfo(); });
    }
}

// Changes only the enabled state: rows already listed stay, and the Panel Config. button is not
// touched.
void CzvtDS1PRMRxDisplay::SetDataControlsEnabled(bool enable) {
    using namespace ds1_prm_display;
    GetDlgItem(IDC_LIST)->EnableWindow(enable ? TRUE : FALSE);
    EnableControl(IDC_RESET, enable);
}
