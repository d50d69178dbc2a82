/*
 * Runs a panel with one permission toggle and a scrolling log. OnInitDialog loads copies of the
 * interface, test-case and link records and settles which test, if any, owns the link test;
 * OnTargetEvent later refreshes those copies by item number. UpdateSwitch derives the toggle
 * solely from the copies, so they must be refreshed before it is called. Item 51 takes the other
 * path: AppendSummary words the record through SummaryLine and stores it through AppendLine, which
 * bounds the log and moves m_topIndex.
 */
#include "src/panels/ethernet/LinkSlaveDlg.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/HelpTable.h"
#include "src/text/EthernetLinkPerformTexts.h"

#include <QListWidget>

#include <cstdio>
#include <cstring>

namespace link_slave_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using S = CEthernetLinkSlaveDlg;

constexpr ControlTemplate kControls[] = {
    {1097, Ctl::TvkLabel, "Slave mode", 0, false, {8, 6, 150, 10}},
    {S::IDC_SWITCH,
     Ctl::TvkButton,
     "Allow test with remote rudivuv",
     st::kTvkToggle,
     false,
     {8, 20, 160, 16}},
    {S::IDC_LOG, Ctl::ListBox, "", 0, false, {8, 42, 496, 230}},
    {S::IDC_AUTO_SCROLL, Ctl::TvkButton, "Auto-scroll", st::kTvkToggle, false, {8, 280, 70, 16}},
    {S::IDC_CLEAR, Ctl::TvkButton, "Clear", 0, false, {84, 280, 70, 16}},
    {S::IDC_CLOSE, Ctl::TvkButton, "Close", 0, true, {434, 280, 70, 16}},
};
constexpr ui::DialogTemplate kTemplate{S::IDD, 512, 307, kControls, ui::DlgKind::Child, 0, ""};

// Caption items by control.
constexpr std::pair<int, std::size_t> kCaptions[] = {
    {1097, 0}, {S::IDC_SWITCH, 1}, {S::IDC_AUTO_SCROLL, 2}, {S::IDC_CLOSE, 3}, {S::IDC_CLEAR, 4}};

// The switch, the log, auto-scroll, Clear and Close, in that order.
constexpr int kHelpIds[] = {1844, 1843, 1845, 1331, 1325};

} // namespace link_slave_dlg

CEthernetLinkSlaveDlg::CEthernetLinkSlaveDlg(CWnd& page, ethernet::EthernetHost& host,
                                             CUpdateDataStruct* data)
    : CDatacomChild(link_slave_dlg::kTemplate, &page), m_host(host), m_data(data) {
    MapClick(IDC_SWITCH, [this] { OnSwitch(); });
    MapClick(IDC_CLEAR, [this] { OnClear(); });
    // Close is given an empty handler, so pressing it does nothing here.
    MapClick(IDC_CLOSE, [] {});
    // Create comes last: by now the members are initialised, the clicks are mapped, and virtual
    // calls reach this class's overrides.
    Create(&page);
}

CEthernetLinkSlaveDlg::~CEthernetLinkSlaveDlg() {
    DestroyWindow();
}

int CEthernetLinkSlaveDlg::TopIndex() const {
    return m_topIndex;
}

void CEthernetLinkSlaveDlg::SetCaptions() {
    for (const auto& [id, item] : link_slave_dlg::kCaptions) {
        SetDlgItemText(id, g_strLinkSlaveCaptions.Text(item));
    }
}

// The first test wins when both qualify: types 62 and 61 give 62. Type 63 is not accepted here
// although OnInitDialog lets it own the test, so a lone 63 yields 0 and UpdateSwitch keeps the
// switch disabled.
DWORD CEthernetLinkSlaveDlg::ComputeActiveType() const {
    for (DWORD type : {m_testCase.test1Type, m_testCase.test2Type}) {
        if (type == 61 || type == 62) {
            return type;
        }
    }
    return 0;
}

BOOL CEthernetLinkSlaveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    ethernet::SetHelpIds(*this, 0x3E000, link_slave_dlg::kHelpIds);
    m_testIndex = -1;
    SetCaptions();
    Control<CTvkBttn>(IDC_AUTO_SCROLL).SetValue(0);
    if (m_data == nullptr) {
        return TRUE;
    }
    m_data->GetInterfaceSetup(m_interface);
    m_data->GetTestCaseConfig(m_testCase, 0);
    uds::ResourceOwnership ownership{};
    // Filled with -1 first, so an entry that is not written reads as unowned and not as owned by
    // test 0.
    ownership.fill(-1);
    m_data->GetResourceOwnership(ownership);
    // Either entry can name the owning test. With owner 1 and test2Type 62, m_testIndex becomes 1;
    // if both entries qualify, entry 12 decides.
    for (int entry : {11, 12}) {
        const int owner = ownership[static_cast<std::size_t>(entry)];
        const DWORD type = owner == 0   ? m_testCase.test1Type
                           : owner == 1 ? m_testCase.test2Type
                                        : 0;
        if (type >= 61 && type <= 63) {
            m_testIndex = owner;
        }
    }
    if (m_testIndex == -1) {
        // Without a link test there is nothing to answer for: the switch is left disabled.
        UpdateSwitch();
        return TRUE;
    }
    m_activeType = ComputeActiveType();
    m_data->GetLinkPerform(m_link);
    UpdateSwitch();
    return TRUE;
}

// The run state comes from the test that owns the link test. Any one of the four conditions
// disables the switch, and the early return then leaves its shown value as it was.
void CEthernetLinkSlaveDlg::UpdateSwitch() {
    auto& button = Control<CTvkBttn>(IDC_SWITCH);
    const DWORD runState = m_testIndex == 1 ? m_testCase.test2Options : m_testCase.test1Options;
    if (m_activeType == 0 || m_testIndex == -1 || m_link.LinkTestRunning != 0 || runState == 7) {
        button.EnableWindow(FALSE);
        return;
    }
    // A RemoteTestAllowed of 2 shows as on and any other value as off. The user can change it only
    // while InterfaceMode is 0.
    button.SetValue(m_interface.RemoteTestAllowed == 2 ? 1 : 0);
    button.EnableWindow(m_interface.InterfaceMode == 0 ? TRUE : FALSE);
}

// Sends the toggle's state on without touching m_interface; that copy is read again when item 40
// or 41 arrives.
void CEthernetLinkSlaveDlg::OnSwitch() {
    if (m_data != nullptr) {
        m_data->SetInterfaceSetupAutoNegotiation(Control<CTvkBttn>(IDC_SWITCH).GetValue() != 0);
    }
}

void CEthernetLinkSlaveDlg::OnClear() {
    Control<CListBox>(IDC_LOG).ResetContent();
    // The remembered top row belongs to the old content, so it is reset together with the list.
    m_topIndex = 0;
}

void CEthernetLinkSlaveDlg::OnTargetEvent(DWORD itemId, void* record) {
    if (m_data == nullptr) {
        return;
    }
    switch (itemId) {
    case 38:
        // Item 38 reloads the test case but not the interface record; items 40 and 41 do the
        // reverse, and there the active type is worked out from the test case already held.
        m_data->GetTestCaseConfig(m_testCase, 0);
        m_activeType = ComputeActiveType();
        m_data->GetLinkPerform(m_link);
        UpdateSwitch();
        break;
    case 40:
    case 41:
        m_data->GetInterfaceSetup(m_interface);
        m_activeType = ComputeActiveType();
        m_data->GetLinkPerform(m_link);
        UpdateSwitch();
        break;
    case 51: {
        // The summary the item brought; the cache holds only the latest of a burst.
        LINK_SUMMARY summary{};
        if (record != nullptr) {
            // The record must hold at least sizeof(LINK_SUMMARY) bytes, as that many are copied.
            std::memcpy(&summary, record, sizeof summary);
        } else {
            m_data->GetCachedLinkSummary(summary);
        }
        AppendSummary(summary);
        break;
    }
    default:
        break;
    }
}

std::string CEthernetLinkSlaveDlg::SummaryLine(const LINK_SUMMARY& summary) {
    char text[160];
    const std::string address = ethernet::FormatIpPlain(summary.MasterAddress);
    switch (summary.MessageKind) {
    case 0:
        return "Received detection message from test set at IP = " + address;
    case 1:
        return "Received test parameter setting from test set at IP = " + address;
    case 2:
        return "Returning test result message to test set at IP = " + address;
    case 3:
        // The test kind tells how to read RateOrCount: kinds 1 and 3 make it a bit rate, kind 2 a
        // number of packets. Size 64 with value 1000 ends in "64 bytes and at 1000 bits/s" or "64
        // bytes and at 1000 packets".
        if (summary.TestKind == 1 || summary.TestKind == 3) {
            std::snprintf(
                text, sizeof text, "Executing test with packets of %d bytes and at %d bits/s",
                static_cast<int>(summary.PacketSize), static_cast<int>(summary.RateOrCount));
            return text;
        }
        if (summary.TestKind == 2) {
            std::snprintf(
                text, sizeof text, "Executing test with packets of %d bytes and at %d packets",
                static_cast<int>(summary.PacketSize), static_cast<int>(summary.RateOrCount));
            return text;
        }
        return "";
    default:
        return "ERROR - bad code";
    }
}

void CEthernetLinkSlaveDlg::AppendLine(const std::string& line) {
    auto& log = Control<CListBox>(IDC_LOG);
    log.AddString(line);
    // One line is added per call, so removing one is enough to hold the log at kMaxLines. The rows
    // move up by one, and m_topIndex moves with them to stay on the same line.
    if (log.GetCount() > kMaxLines) {
        log.DeleteString(0);
        if (m_topIndex > 0) {
            --m_topIndex;
        }
    }
    const int count = log.GetCount();
    // Nothing needs scrolling until the log fills the view: 18 lines give top row 0, and a full
    // log of 200 gives 182. With auto-scroll off, m_topIndex does not follow new lines.
    if (Control<CTvkBttn>(IDC_AUTO_SCROLL).GetValue() != 0 && count >= kVisibleLines) {
        m_topIndex = count - kVisibleLines;
        if (auto* list = dynamic_cast<QListWidget*>(log.Widget())) {
            if (QListWidgetItem* top = list->item(m_topIndex)) {
                list->scrollToItem(top, QAbstractItemView::PositionAtTop);
            }
        }
    }
}

// A detection message gets an empty line on both sides and a returned result one after it, which
// sets the exchanges apart in the log. These empty lines count towards the 200 as well.
void CEthernetLinkSlaveDlg::AppendSummary(const LINK_SUMMARY& summary) {
    if (summary.MessageKind == 0) {
        AppendLine("");
    }
    AppendLine(SummaryLine(summary));
    if (summary.MessageKind == 0 || summary.MessageKind == 2) {
        AppendLine("");
    }
}

void CEthernetLinkSlaveDlg::OnShowWindow(BOOL show) {
    if (show) {
        SetFocus();
        SetCaptions();
    }
}
