// The traffic tab of the datacom page.

#include "src/panels/ethernet/EthernetTrafficTab.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/HelpTable.h"
#include "src/ethernet/KeyboardRule.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/PanelConfigTexts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ethernet_traffic_tab {

using T = CTabEthernetTraffic;
using pdh_controls::Button;
using pdh_controls::Combo;
using pdh_controls::FieldLabel;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kL = 20;   // labels of the traffic column
constexpr int kF = 116;  // its fields
constexpr int kR = 250;  // labels of the destination column
constexpr int kRF = 360; // its fields

constexpr ControlTemplate kControls[] = {
    FieldLabel(4019, "Stream ID", kL, 20, 92),
    Combo(T::IDC_STREAM, kF, 20, 92),
    FieldLabel(4021, "Port Number", kL, 38, 92),
    Combo(T::IDC_PORT, kF, 38, 92),
    FieldLabel(4023, "Packet Type", kL, 56, 92),
    Combo(T::IDC_PACKET_TYPE, kF, 56, 92),
    FieldLabel(4025, "Packet Size", kL, 74, 92),
    {T::IDC_PACKET_SIZE, Ctl::Edit, "", 0, false, {kF, 74, 50, 12}},
    FieldLabel(4029, "Transfer Mode", kL, 92, 92),
    Combo(T::IDC_TRANSFER_MODE, kF, 92, 92),
    FieldLabel(4031, "% Bandwidth", kL, 110, 92),
    Combo(T::IDC_BANDWIDTH, kF, 110, 60),
    FieldLabel(T::IDC_BURST_LABEL, "Burst Time (sec)", kL, 128, 92),
    {T::IDC_BURST_TIME, Ctl::Edit, "", 0, false, {kF, 128, 50, 12}},
    FieldLabel(1544, "Destination MAC Address", kR, 20, 106),
    {T::IDC_MAC, Ctl::Edit, "", 0, false, {kRF, 20, 110, 12}},
    FieldLabel(1584, "Destination IP Address", kR, 38, 106),
    {T::IDC_IP, Ctl::Edit, "", 0, false, {kRF, 38, 110, 12}},
    {T::IDC_LEARNING,
     Ctl::TvkButton,
     "Send Learning Packet",
     ui::style::kTvkToggle,
     false,
     {kRF, 58, 110, 14}},
    {T::IDC_APPLY, Ctl::TvkButton, "Apply", 0, false, {kRF, 82, 60, 14}},
    {T::IDC_START_STOP,
     Ctl::TvkButton,
     "Start/Stop",
     ui::style::kTvkToggle,
     false,
     {kL, 160, 70, 16}},
    FieldLabel(1196, "Test Timer", 110, 162, 56),
    {T::IDC_TIMER, Ctl::Static, "0d:00:00:00", ui::style::kAlignCenter, false, {170, 163, 76, 10}},
};
constexpr ui::DialogTemplate kTemplate{T::IDD, 512, 307, kControls, ui::DlgKind::Child, 0, ""};

constexpr int kCombos[] = {T::IDC_STREAM, T::IDC_PORT, T::IDC_PACKET_TYPE, T::IDC_TRANSFER_MODE,
                           T::IDC_BANDWIDTH};
constexpr int kEntries[] = {T::IDC_STREAM,      T::IDC_PORT,          T::IDC_PACKET_TYPE,
                            T::IDC_PACKET_SIZE, T::IDC_TRANSFER_MODE, T::IDC_BANDWIDTH,
                            T::IDC_BURST_TIME,  T::IDC_MAC,           T::IDC_IP,
                            T::IDC_LEARNING,    T::IDC_APPLY,         T::IDC_START_STOP};
constexpr int kKeyboardFields[] = {T::IDC_MAC, T::IDC_IP, T::IDC_PACKET_SIZE, T::IDC_BURST_TIME};
constexpr ethernet::KeyboardRule kKeyboard{kKeyboardFields, 2, -10, 10, true};

constexpr int kHelp[] = {4022, 4020, 4024, 4026, 4028, 1542, 1580, 4034, 2490, 1393};

bool IsTrafficType(DWORD type) {
    return type >= 61 && type <= 63;
}

// A decimal field's value, or -1 when it holds no number.
long FieldNumber(CDialog& page, int id) {
    const std::string text = page.GetDlgItemText(id);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? -1 : value;
}

} // namespace ethernet_traffic_tab

CTabEthernetTraffic::CTabEthernetTraffic(CTabDatacom& page, ethernet::EthernetHost& host,
                                         CUpdateDataStruct* data)
    : CDatacomChild(ethernet_traffic_tab::kTemplate, &page), m_page(page), m_host(host),
      m_data(data) {
    MapCommand(IDC_STREAM, CBN_SELCHANGE, [this] { OnStream(); });
    MapCommand(IDC_PORT, CBN_SELCHANGE, [this] { OnPort(); });
    MapCommand(IDC_TRANSFER_MODE, CBN_SELCHANGE, [this] { OnTransferMode(); });
    MapCommand(IDC_BANDWIDTH, CBN_SELCHANGE, [this] { OnBandwidth(); });
    MapCommand(IDC_PACKET_SIZE, EN_CHANGE, [this] { OnPacketSize(); });
    MapCommand(IDC_BURST_TIME, EN_CHANGE, [this] { OnBurstTime(); });
    MapClick(IDC_APPLY, [this] { OnApply(); });
    MapClick(IDC_START_STOP, [this] { OnStartStop(); });
    ethernet::SetHelpIds(*this, 0x73000, ethernet_traffic_tab::kHelp);
    Create(&page);
}

CTabEthernetTraffic::~CTabEthernetTraffic() {
    DestroyWindow();
}

DWORD CTabEthernetTraffic::ServedType(const TEST_CASE_CONFIG& config) const {
    return m_servedTest == 1 ? config.test2Type : config.test1Type;
}

BOOL CTabEthernetTraffic::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    pdh_controls::StyleCombos(*this, ethernet_traffic_tab::kCombos);
    m_servedTest = ethernet_page::EthernetTestOwner(m_data, 61, 63, &m_testCase);
    if (m_servedTest == -1) {
        // Nothing served: no port to choose, nothing to edit or send.
        for (int id : ethernet_traffic_tab::kEntries) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        return TRUE;
    }
    m_generators = {};
    m_generators[0].Port = 0;
    m_generators[1].Port = 1;
    m_shown = 0;
    m_activeType = 0;
    if (const QFont* font = m_page.GetPageFont()) {
        for (int id : ethernet_traffic_tab::kCombos) {
            GetDlgItem(id)->SetFont(*font);
        }
        GetDlgItem(IDC_PACKET_SIZE)->SetFont(*font);
        GetDlgItem(IDC_BURST_TIME)->SetFont(*font);
    }
    Control<CMaskEdit>(IDC_MAC).SetMask("&&:&&:&&:&&:&&:&&", '0', CMaskEdit::kHex, "");
    Control<CMaskEdit>(IDC_IP).SetMask("### . ### . ### . ###", '0', CMaskEdit::kAddress,
                                       "255 . 255 . 255 . 255");
    const std::int32_t packetTypes[] = {0, -1};
    const std::int32_t packetData[] = {1};
    Control<CCustomComboBox>(IDC_PACKET_TYPE)
        .FillFromTextIdsWithData(packetTypes, g_strEthernetStreamTypes, packetData);
    Control<CCustomComboBox>(IDC_PACKET_TYPE).SetCurSel(0);
    const std::int32_t modes[] = {0, 1, -1};
    const std::int32_t modeData[] = {2, 3};
    Control<CCustomComboBox>(IDC_TRANSFER_MODE)
        .FillFromTextIdsWithData(modes, g_strEthernetTransmitModes, modeData);
    auto& bandwidth = Control<CComboBox>(IDC_BANDWIDTH);
    for (int percent = 5; percent <= 100; percent += 5) {
        char text[16];
        std::snprintf(text, sizeof text, "%d %%", percent);
        bandwidth.SetItemData(bandwidth.AddString(text), static_cast<std::uintptr_t>(percent));
    }
    auto& stream = Control<CComboBox>(IDC_STREAM);
    stream.SetItemData(stream.AddString("Stream 1"), 0);
    m_portIndex = 0;
    BuildPortList();
    stream.SetCurSel(0);
    const std::int32_t port = Control<CCustomComboBox>(IDC_PORT).GetSelectedItemData();
    m_portIndex = port == 1 ? 1 : 0;
    if (m_data != nullptr) {
        ReadGenerators();
        m_generators[0].ActivePort = m_portIndex == 0 ? 1 : 0;
        m_generators[1].ActivePort = m_portIndex == 1 ? 1 : 0;
        m_data->SetTrafficGen(m_generators[0]);
        m_data->SetTrafficGen(m_generators[1]);
    }
    return TRUE;
}

void CTabEthernetTraffic::ReadGenerators() {
    if (m_data == nullptr) {
        return;
    }
    for (BYTE port : {0, 1}) {
        m_data->GetTrafficGen(port, m_generators[port]);
        // A record never received says port 0: each copy keeps the port it was read for, so that
        // it goes back to its own slot.
        m_generators[port].Port = port;
    }
}

void CTabEthernetTraffic::BuildPortList() {
    auto& list = Control<CComboBox>(IDC_PORT);
    list.ResetContent();
    const DWORD type = ServedType(m_testCase);
    const auto add = [&list](int port) {
        char text[24];
        std::snprintf(text, sizeof text, "Port %d", port + 1);
        list.SetItemData(list.AddString(text), static_cast<std::uintptr_t>(port));
    };
    if (type == 61 || type == 63) {
        add(0);
    }
    if (type == 62 || type == 63) {
        add(1);
    }
    list.SetCurSel(0);
}

void CTabEthernetTraffic::ShowBurstTime(bool show) {
    GetDlgItem(IDC_BURST_LABEL)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_BURST_TIME)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int CTabEthernetTraffic::SelectedStream() {
    const std::int32_t data = Control<CCustomComboBox>(IDC_STREAM).GetSelectedItemData();
    return data < 0 ? 0 : data;
}

void CTabEthernetTraffic::ShowTrafficGen() {
    if (m_shown == 0 || m_servedTest == -1) {
        return;
    }
    ReadGenerators();
    const TRAFFIC_GEN& shown = Shown();
    Control<CCustomComboBox>(IDC_TRANSFER_MODE).SelectByItemData(shown.TransferMode);
    Control<CCustomComboBox>(IDC_BANDWIDTH).SelectByItemData(shown.Bandwidth);
    Control<CComboBox>(IDC_PACKET_TYPE).SetCurSel(static_cast<int>(shown.PacketType));
    SetDlgItemText(IDC_PACKET_SIZE, std::to_string(shown.PacketSize));
    SetDlgItemText(IDC_BURST_TIME, std::to_string(shown.BurstTime));
    ShowBurstTime(shown.TransferMode != 2);
}

void CTabEthernetTraffic::ShowProtocolIpConfig() {
    if (m_shown == 0 || m_servedTest == -1) {
        return;
    }
    m_protocol.Port = static_cast<BYTE>(m_portIndex);
    m_protocol.StreamId = static_cast<BYTE>(SelectedStream());
    if (m_data != nullptr) {
        m_data->GetTrafficProtocolIpConfig(m_protocol);
    }
    const std::string mac = ethernet::FormatMac(m_protocol.DestinationMac);
    const std::string ip = ethernet::FormatIpFields(m_protocol.DestinationIp);
    Control<CMaskEdit>(IDC_MAC).SetDisplayText(mac);
    SetDlgItemText(IDC_MAC, mac);
    Control<CMaskEdit>(IDC_IP).SetDisplayText(ip);
    SetDlgItemText(IDC_IP, ip);
    Control<CTvkBttn>(IDC_LEARNING).SetValue(m_protocol.SendLearningPacket != 0 ? 1 : 0);
    Control<CCustomComboBox>(IDC_PORT).SelectByItemData(m_portIndex);
    ShowTrafficGen();
}

void CTabEthernetTraffic::UpdateStartButton() {
    if (m_servedTest == -1) {
        return;
    }
    TEST_CASE_CONFIG config{};
    if (m_data != nullptr) {
        m_data->GetTestCaseConfig(config, 0);
        m_data->GetLinkPerform(m_link);
        m_data->GetInterfaceSetup(m_interface);
    }
    m_activeType = ethernet_traffic_tab::IsTrafficType(m_testCase.test1Type) ? m_testCase.test1Type
                   : ethernet_traffic_tab::IsTrafficType(m_testCase.test2Type)
                       ? m_testCase.test2Type
                       : 0;
    auto& button = Control<CTvkBttn>(IDC_START_STOP);
    if (m_activeType != 0 && m_link.LinkTestRunning == 0 && m_interface.RemoteTestAllowed == 0) {
        GetDlgItem(IDC_START_STOP)->EnableWindow(TRUE);
        const DWORD state = m_servedTest == 1 ? config.test2Options : config.test1Options;
        const bool wasUp = button.GetValue() == 0;
        button.SetValue(state == 7 ? 1 : 0);
        if (state == 7 && wasUp) {
            ClearPacketGraphs();
        }
    } else {
        GetDlgItem(IDC_START_STOP)->EnableWindow(FALSE);
    }
}

void CTabEthernetTraffic::ShowTestTimer(ULONGLONG elapsedMs) {
    SetDlgItemText(IDC_TIMER, FormatTestTimer(elapsedMs));
}

void CTabEthernetTraffic::ClearPacketGraphs() {
    if (auto* stat = dynamic_cast<CTabEthernetStat*>(m_page.Child(5))) {
        stat->ResetGraphs();
    }
}

void CTabEthernetTraffic::OnShowWindow(BOOL show) {
    m_shown = show ? 1 : 0;
    if (show) {
        SetFocus();
        const std::int32_t port = Control<CCustomComboBox>(IDC_PORT).GetSelectedItemData();
        m_portIndex = port == 1 ? 1 : 0;
        ShowTrafficGen();
        ShowProtocolIpConfig();
        UpdateStartButton();
    } else if (m_host.DisplayedKeyboard() != 0) {
        m_page.SetFocus();
        m_host.DestroyKeyboard(m_host.DisplayedKeyboard());
    }
}

void CTabEthernetTraffic::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    switch (itemId) {
    case 38: {
        if (m_servedTest == -1 || m_data == nullptr) {
            return;
        }
        TEST_CASE_CONFIG config{};
        m_data->GetTestCaseConfig(config, 0);
        const bool typeChanged = ServedType(config) != ServedType(m_testCase);
        m_testCase = config;
        if (typeChanged) {
            BuildPortList();
        }
        ShowTestTimer(m_servedTest == 1 ? m_testCase.test2TimeMs : m_testCase.test1TimeMs);
        UpdateStartButton();
        return;
    }
    case 40:
    case 41:
    case 42:
        if (m_data != nullptr) {
            m_data->GetInterfaceSetup(m_interface);
        }
        UpdateStartButton();
        return;
    case 128:
        ShowTrafficGen();
        return;
    case 136:
    case 137:
        m_portIndex = itemId == 136 ? 0 : 1;
        ShowProtocolIpConfig();
        return;
    default:
        return;
    }
}

void CTabEthernetTraffic::OnStream() {
    if (m_servedTest != -1) {
        Shown().StreamId = static_cast<BYTE>(SelectedStream());
    }
}

void CTabEthernetTraffic::OnPort() {
    if (m_servedTest == -1) {
        return;
    }
    const std::int32_t port = Control<CCustomComboBox>(IDC_PORT).GetSelectedItemData();
    m_portIndex = port == 1 ? 1 : 0;
    m_generators[0].ActivePort = m_portIndex == 0 ? 1 : 0;
    m_generators[1].ActivePort = m_portIndex == 1 ? 1 : 0;
    if (m_data != nullptr) {
        m_data->SetTrafficGen(m_generators[0]);
        m_data->SetTrafficGen(m_generators[1]);
    }
    ShowTrafficGen();
    ShowProtocolIpConfig();
}

void CTabEthernetTraffic::OnTransferMode() {
    if (m_servedTest == -1) {
        return;
    }
    const std::int32_t mode = Control<CCustomComboBox>(IDC_TRANSFER_MODE).GetSelectedItemData();
    Shown().TransferMode = static_cast<BYTE>(mode);
    ShowBurstTime(mode != 2);
}

void CTabEthernetTraffic::OnBandwidth() {
    if (m_servedTest != -1) {
        Shown().Bandwidth =
            static_cast<BYTE>(Control<CCustomComboBox>(IDC_BANDWIDTH).GetSelectedItemData());
    }
}

void CTabEthernetTraffic::OnPacketSize() {
    const long size = ethernet_traffic_tab::FieldNumber(*this, IDC_PACKET_SIZE);
    if (m_servedTest != -1 && size >= 64 && size <= 1600) {
        Shown().PacketSize = static_cast<WORD>(size);
    }
}

void CTabEthernetTraffic::OnBurstTime() {
    const long seconds = ethernet_traffic_tab::FieldNumber(*this, IDC_BURST_TIME);
    if (m_servedTest != -1 && seconds >= 1 && seconds <= 10) {
        Shown().BurstTime = static_cast<DWORD>(seconds);
    }
}

void CTabEthernetTraffic::OnApply() {
    if (m_servedTest == -1 || m_data == nullptr) {
        return;
    }
    m_data->SetTrafficGen(m_generators[0]);
    m_data->SetTrafficGen(m_generators[1]);
    m_protocol.Port = static_cast<BYTE>(m_portIndex);
    m_protocol.StreamId = static_cast<BYTE>(SelectedStream());
    // A text that does not parse leaves the stored address as it was.
    ethernet::ParseMac(GetDlgItemText(IDC_MAC), m_protocol.DestinationMac);
    DWORD address = m_protocol.DestinationIp;
    ethernet::ParseIp(GetDlgItemText(IDC_IP), address);
    m_protocol.DestinationIp = address;
    m_protocol.SendLearningPacket =
        static_cast<BYTE>(Control<CTvkBttn>(IDC_LEARNING).GetValue() != 0);
    m_data->SetTrafficProtocolIpConfig(m_protocol);
}

void CTabEthernetTraffic::OnStartStop() {
    if (m_servedTest == -1) {
        return;
    }
    const bool pressed = Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0;
    (m_servedTest == 1 ? m_testCase.test2Running : m_testCase.test1Running) = pressed ? 1 : 0;
    if (pressed) {
        ClearPacketGraphs();
    }
    (m_servedTest == 1 ? m_testCase.test2Options : m_testCase.test1Options) = pressed ? 7 : 0;
    if (m_data != nullptr) {
        m_data->SetTestCaseConfig(m_testCase);
    }
}

void CTabEthernetTraffic::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    RECT field{};
    if (CWnd* control = GetDlgItem(controlId)) {
        control->GetWindowRect(&field);
    }
    ethernet::ApplyKeyboardRule(m_host, ethernet_traffic_tab::kKeyboard, controlId, gained, other,
                                &field);
    CDatacomChild::OnFocusChange(controlId, gained, other);
}
