#include "src/panels/ethernet/DetectRemoteDlg.h"

#include "platform/ui/Color.h"
#include "platform/ui/Views.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/HelpTable.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/text/DialogTexts.h"
#include "src/text/TextTable.h"

#include <QPalette>
#include <QWidget>

#include <cstring>

namespace detect_remote_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using D = CDetectRemote;

constexpr ControlTemplate kControls[] = {
    {1808, Ctl::TvkLabel, "Broadcast destination", 0, false, {10, 8, 100, 10}},
    {D::IDC_BROADCAST, Ctl::Edit, "", st::kEditReadOnly, false, {112, 6, 120, 12}},
    {1807, Ctl::TvkLabel, "Remote test set detected", 0, false, {10, 26, 150, 10}},
    {D::IDC_LIST, Ctl::ListView, "", 0, false, {10, 38, 486, 226}},
    {D::IDC_DETECT, Ctl::TvkButton, "Detect", 0, false, {300, 272, 60, 18}},
    {D::IDC_SELECT, Ctl::TvkButton, "Select", 0, false, {366, 272, 60, 18}},
    {D::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {432, 272, 60, 18}},
};
constexpr ui::DialogTemplate kTemplate{D::IDD, 506, 297, kControls, ui::DlgKind::Popup, 0, ""};

struct Column {
    const char* heading;
    int width;
};
constexpr Column kColumns[] = {
    {"IP", 100}, {"Subnet", 100}, {"Company", 250}, {"User", 125}, {"Phone", 125}};

constexpr int kHelpIds[] = {1825, 1809, 1592, 1810, 1330};

} // namespace detect_remote_dlg

namespace ethernet_link {

std::string FieldText(const char* field, std::size_t size) {
    std::size_t length = 0;
    while (length < size && field[length] != '\0') {
        ++length;
    }
    return std::string(field, length);
}

} // namespace ethernet_link

CDetectRemote::CDetectRemote(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data, CWnd* owner)
    : CDialog(detect_remote_dlg::kTemplate, owner), m_panel(panel), m_data(data) {
    MapClick(IDC_DETECT, [this] { OnDetect(); });
    MapClick(IDC_SELECT, [this] { OnSelect(); });
    MapClick(IDC_BACK, [this] { OnBack(); });
    Create(owner);
    CenterWindow();
    RECT own{};
    GetWindowRect(&own);
    MoveWindow(own.left + 17, own.top + 55, own.right - own.left, own.bottom - own.top);
}

CDetectRemote::~CDetectRemote() {
    DestroyWindow();
}

void CDetectRemote::SetCaptions() {
    const int ids[] = {1808, 1807, IDC_DETECT, IDC_SELECT, IDC_BACK};
    std::size_t item = 0;
    for (int id : ids) {
        SetDlgItemText(id, g_strRemoteDetectCaptions.Text(item++));
    }
}

BOOL CDetectRemote::OnInitDialog() {
    CDialog::OnInitDialog();
    SetCaptions();
    ethernet::SetHelpIds(*this, 0x3F000, detect_remote_dlg::kHelpIds);
    auto& list = Control<CListCtrl>(IDC_LIST);
    // No background of its own: the rows' text background is the dialog colour, text black.
    if (QWidget* widget = list.Widget()) {
        QPalette palette = widget->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
            palette.setColor(role, ui::ToQColor(kTextBackground));
        }
        palette.setColor(QPalette::Text, Qt::black);
        widget->setPalette(palette);
    }
    list.SetGridLines(true);
    int column = 0;
    for (const auto& c : detect_remote_dlg::kColumns) {
        list.InsertColumn(column++, c.heading, c.width);
    }
    return TRUE;
}

void CDetectRemote::OnShowWindow(BOOL show) {
    if (show) {
        SetCaptions();
    }
}

void CDetectRemote::OnDestroy() {
    m_found.clear();
}

void CDetectRemote::SetLocalAddress(DWORD address, DWORD mask) {
    m_broadcast = ethernet::BroadcastOf(address, mask);
    SetDlgItemText(IDC_BROADCAST, ethernet::FormatIpFields(m_broadcast));
}

void CDetectRemote::OnTargetEvent(DWORD itemId, const void* delivered) {
    if (itemId != 44) {
        return;
    }
    // The record the item brought; the cache holds only the latest answer, which a burst of
    // answers has overwritten by the time the item is handled.
    REMOTE_RUDIVUV_INFO record{};
    if (delivered != nullptr) {
        std::memcpy(&record, delivered, sizeof record);
    } else if (m_data != nullptr) {
        m_data->GetCachedRemoteRudiVuv(record);
    } else {
        return;
    }
    AddRemote(record);
}

void CDetectRemote::AddRemote(const REMOTE_RUDIVUV_INFO& record) {
    for (const auto& found : m_found) {
        if (found.IpAddress == record.IpAddress) {
            return;
        }
    }
    m_found.push_back(record);
    auto& list = Control<CListCtrl>(IDC_LIST);
    const int row =
        list.InsertItem(list.GetItemCount(), ethernet::FormatIpPadded(record.IpAddress));
    list.SetItemText(row, 1, ethernet::FormatIpPadded(record.SubnetMask));
    list.SetItemText(row, 2, ethernet_link::FieldText(record.Company, sizeof record.Company));
    list.SetItemText(row, 3, ethernet_link::FieldText(record.User, sizeof record.User));
    list.SetItemText(row, 4, ethernet_link::FieldText(record.Phone, sizeof record.Phone));
    list.SetItemData(row, m_found.size() - 1);
}

void CDetectRemote::OnDetect() {
    m_found.clear();
    Control<CListCtrl>(IDC_LIST).DeleteAllItems();
    if (m_data != nullptr) {
        m_data->DetectRemoteRudiVuv(m_broadcast, static_cast<DWORD>(m_port));
    }
}

void CDetectRemote::OnSelect() {
    auto& list = Control<CListCtrl>(IDC_LIST);
    const int row = list.GetSelectionMark();
    if (row < 0) {
        return;
    }
    const std::size_t index = list.GetItemData(row);
    if (index >= m_found.size()) {
        return;
    }
    const REMOTE_RUDIVUV_INFO& chosen = m_found[index];
    m_panel.ApplyRemote(ethernet::FormatMac(chosen.MacAddress),
                        ethernet::FormatIpFields(chosen.IpAddress),
                        ethernet::FormatIpFields(chosen.SubnetMask));
    // The panel destroys this dialog: nothing is touched after.
    m_panel.OnDetectRemoteClosed();
}

void CDetectRemote::OnBack() {
    m_panel.OnDetectRemoteClosed();
}
