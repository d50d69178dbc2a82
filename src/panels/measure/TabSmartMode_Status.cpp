// The Smart Mode page's scan status, interface data, label wording and alarm LED groups.

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SMLinkedList.h"
#include "src/data/SmartMode.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"
#include "src/text/SmartModeTexts.h"
#include "src/text/TextTable.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace tab_smart_mode_status {

using namespace smart_mode;

constexpr const char* kNotAvailable = "n/a";
constexpr const char* kBusy = "Working... Please wait.";
// The low-order type of a TU-3.
constexpr int kTu3 = 4;

// Interface port record fields.
constexpr int kPortIndex = 6;
constexpr int kPortRate = 7;
constexpr int kPortCurrent = 83;
constexpr int kPortHistory = 91;
constexpr int kPortMask1 = 99;
constexpr int kPortMask2 = 103;

// Alarm table: the section group's first alarm, the high-order's, the low-order's.
constexpr int kGroupFirst[kGroupCount] = {0, 8, 14};
constexpr int kGroupSize[kGroupCount] = {8, 6, 6};
constexpr int kLomAlarm = 11;
constexpr int kRfiAlarm = 17;
// Group parts 9 to 11 are LOM's, 12 to 14 RFI-V's (current, history, labels).
constexpr int kLomParts = 9;
constexpr int kRfiParts = 12;

// Detail enable-state slots.
enum DetailSlot {
    kPortCaptions,
    kFrequencyField,
    kJ0Field,
    kS1Field,
    kHighOrderCaptions,
    kJ1Field,
    kC2Field,
    kLowOrderCaptions,
    kJ2Field,
    kV5Field,
};

bool Valid(const BYTE* record, int mask1, int mask2, DWORD bit) {
    return (uds::Word32(record, static_cast<DWORD>(mask1)) & bit) != 0 &&
           (uds::Word32(record, static_cast<DWORD>(mask2)) & bit) != 0;
}

bool AnyFlag(const BYTE* flags, int count) {
    for (int i = 0; i < count; ++i) {
        if (flags[i] == 1) {
            return true;
        }
    }
    return false;
}

int FamilyOfRate(int rate) {
    return rate >= 0 && rate < kRateCount ? kRates[rate].family : 0;
}

} // namespace tab_smart_mode_status

void CTabSmartMode::SetIndicator(const std::string& caption) {
    m_interfaceCaption = caption;
    RepaintIndicator();
}

void CTabSmartMode::RepaintIndicator() {
    if (CWnd* indicator = GetDlgItem(smart_mode::IDC_INTERFACE_INDICATOR)) {
        indicator->Invalidate();
    }
}

bool CTabSmartMode::ListsIdle() const {
    return !m_pUDS->HopTaskRunning() && !m_pUDS->LopTaskRunning();
}

void CTabSmartMode::ClearLowOrderView(bool hideAgain) {
    DestroyLowOrderGrid();
    InitLowOrderPathInfo(m_lowOrder.data());
    if (CWnd* lower = GetDlgItem(smart_mode::IDC_LOWER_AREA)) {
        lower->ShowWindow(SW_SHOW);
        ShowLowOrderDetails(false);
        if (hideAgain) {
            lower->ShowWindow(SW_HIDE);
        }
    }
}

void CTabSmartMode::OnScanStatus(DWORD word0, DWORD word1, DWORD word2, DWORD word3) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    const int previousState = m_scanStatus[6];
    const DWORD words[4] = {word0, word1, word2, word3};
    std::memcpy(m_scanStatus.data(), words, sizeof words);
    const int state = m_scanStatus[6];
    const int result = m_scanStatus[7];
    const int event = m_scanStatus[10];
    CWnd* upper = GetDlgItem(IDC_UPPER_AREA);
    CWnd* lower = GetDlgItem(IDC_LOWER_AREA);
    const char* notScanned = g_strTraceScanStatus.Text(0);
    const char* scanning = g_strTraceScanStatus.Text(1);

    if (event == 1) {
        m_pUDS->GetInterfacePortInfo(reinterpret_cast<INTERFACE_PORT_INFO&>(m_interfacePort), 1);
        ApplyLabelWording();
    } else if (event == 2) {
        ResetScanView();
        ClearLowOrderView(true);
        GetDlgItem(IDC_LOWER_FRAME)->ShowWindow(SW_HIDE);
        SetIndicator(g_strScanResults.Text(3));
        upper->SetWindowText(notScanned);
        lower->SetWindowText(notScanned);
    } else if (event == 3) {
        ClearAlarmIndications();
    }

    std::string text;
    char line[160];
    // The initialised status reads "performed" with no scanned interface (255): nothing was
    // scanned, and a "Successful" there would claim a scan that never ran.
    const bool neverScanned = state == 1 && m_scanStatus[8] == 255;
    switch (neverScanned ? 0 : state) {
    case 0:
        text = std::string(g_strScanStatus.Text(0)) + "\n\r";
        break;
    case 1:
        std::snprintf(line, sizeof line, "%s\n\r%s", g_strScanStatus.Text(1),
                      result <= 6 ? g_strScanResults.Text(static_cast<std::size_t>(result))
                                  : st::kNotAvailable);
        text = line;
        break;
    case 2:
        std::snprintf(line, sizeof line, "%s %s", g_strScanStatus.Text(2),
                      smart_mode::InterfaceName(m_scanStatus[8]).c_str());
        text = line;
        ResetScanView();
        ClearLowOrderView(true);
        GetDlgItem(IDC_LOWER_FRAME)->ShowWindow(SW_HIDE);
        SetIndicator(scanning);
        upper->SetWindowText(notScanned);
        lower->SetWindowText(notScanned);
        m_scanPhase = 2;
        ApplyLabelWording();
        break;
    case 3:
        std::snprintf(line, sizeof line, "%s\n\r%d", g_strScanStatus.Text(3), m_scanStatus[9]);
        text = std::string(line) + " %";
        if (m_highGrid != nullptr) {
            m_highGrid->EnableWindow(FALSE);
        }
        upper->SetWindowText(scanning);
        m_scanPhase = 3;
        break;
    case 4:
        text = g_strScanStatus.Text(4);
        if (m_scanPhase != 4) {
            ClearLowOrderView(false);
        }
        UpdateSectionGroup();
        UpdateHighOrderGroups();
        if (m_highGrid != nullptr) {
            m_highGrid->EnableWindow(FALSE);
            m_highGrid->ClearLowOrderPaths();
        }
        if (m_lowGrid != nullptr) {
            m_lowGrid->EnableWindow(FALSE);
        }
        lower->SetWindowText(scanning);
        m_scanPhase = 4;
        break;
    case 5:
        text = g_strScanStatus.Text(5);
        UpdateSectionGroup();
        UpdateHighOrderGroups();
        UpdateLowOrderGroups();
        m_scanPhase = 5;
        break;
    default:
        text = st::kNotAvailable;
        break;
    }
    if (state <= 1) {
        EndOfScan(previousState);
    }
    if (m_scanStatus[11] == 1) {
        text = st::kBusy;
    }
    GetDlgItem(IDC_STATUS)->SetWindowText(text);
    UpdateScanButtons();
    UpdateSelectionCombos();
}

void CTabSmartMode::EndOfScan(int previousState) {
    using namespace smart_mode;
    const int result = m_scanStatus[7];
    CWnd* upper = GetDlgItem(IDC_UPPER_AREA);
    CWnd* lower = GetDlgItem(IDC_LOWER_AREA);
    const char* notScanned = g_strTraceScanStatus.Text(0);
    const bool highExisted = m_highGrid != nullptr;
    const bool lowExisted = m_lowGrid != nullptr;
    if (result == 2 || result == 3 || result == 1 || result == 4 || result == 6) {
        const std::string text = result == 2 || result == 3
                                     ? g_strScanResults.Text(static_cast<std::size_t>(result))
                                     : notScanned;
        if (m_scanPhase == 2) {
            SetIndicator(text);
        } else if (m_scanPhase == 3) {
            upper->SetWindowText(text);
        } else if (m_scanPhase == 4) {
            lower->SetWindowText(text);
        }
    } else {
        upper->SetWindowText(notScanned);
        lower->SetWindowText(notScanned);
    }
    UpdateSectionGroup();
    UpdateHighOrderGroups();
    ShowHighOrderDetails(false);
    ShowLowOrderDetails(false);
    if (highExisted && m_highGrid != nullptr) {
        m_highGrid->EnableWindow(TRUE);
    }
    if (lowExisted && m_lowGrid != nullptr) {
        m_lowGrid->EnableWindow(TRUE);
    }
    m_scanPhase = 0;
    if (previousState != 0 && previousState != 1 && !m_legend) {
        m_host.SetPagesEnabled(TRUE);
    }
}

void CTabSmartMode::UpdateScanButtons() {
    using namespace smart_mode;
    const DWORD mask = uds::Word32(m_scanStatus.data(), 12);
    const int state = m_scanStatus[6];
    for (const ScanButton& entry : kScanButtons) {
        CTvkBttn& button = Button(entry.controlId);
        const bool enabled = (mask & (1u << entry.maskBit)) != 0;
        if (button.IsEnabledLook() != enabled) {
            button.Enable(enabled);
        }
        if (entry.pressedStates != 0) {
            const long pressed = state < 32 && (entry.pressedStates & (1u << state)) != 0 ? 1 : 0;
            if (button.GetValue() != pressed) {
                button.SetValue(pressed);
            }
        }
    }
}

void CTabSmartMode::UpdateSelectionCombos() {
    const bool enabled = (uds::Word32(m_scanStatus.data(), 12) & 1u) != 0;
    CCustomComboBox& interfaces = InterfaceCombo();
    CCustomComboBox& modes = ModeCombo();
    for (CCustomComboBox* combo : {&interfaces, &modes}) {
        if ((combo->IsWindowEnabled() != FALSE) != enabled) {
            combo->EnableWindow(enabled);
        }
    }
    FillModeCombo(m_scanConfig[7]);
    if (interfaces.SelectByItemData(m_scanConfig[7]) < 0) {
        interfaces.SetCurSel(0);
    }
    if (modes.SelectByItemData(uds::Word16(m_scanConfig.data(), 8)) < 0) {
        modes.SetCurSel(0);
    }
}

void CTabSmartMode::OnInterfacePortInfo() {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    m_pUDS->GetInterfacePortInfo(reinterpret_cast<INTERFACE_PORT_INFO&>(m_interfacePort), 1);
    m_rateIndex = m_interfacePort[st::kPortRate];
    const BYTE* port = m_interfacePort.data();
    COLORREF colour = 0x22CC22;
    if (port[st::kPortIndex] == 255) {
        colour = ui::kPageColor;
    } else if (st::AnyFlag(port + st::kPortCurrent, 8)) {
        colour = 0x0C0CCC;
    } else if (st::AnyFlag(port + st::kPortHistory, 8)) {
        colour = 0x0CCCCC;
    }
    if (m_rateIndex < kRateCount) {
        const Rate& rate = kRates[m_rateIndex];
        m_interfaceCaption = m_pUDS->IsSdhNaming() ? rate.sdhName : rate.name;
        RepaintIndicator();
    }
    if (colour != m_interfaceColour) {
        m_interfaceColour = colour;
        RepaintIndicator();
    }
    ApplyLabelWording();
    ShowInterfaceDetails(false);
    UpdateSectionGroup();
}

void CTabSmartMode::ApplyLabelWording() {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    int wording = st::FamilyOfRate(m_rateIndex);
    if (wording != 1 && wording != 2) {
        wording = uds::Word16(m_scanConfig.data(), 8);
    }
    if (wording == m_labelWording) {
        return;
    }
    m_labelWording = wording;
    if (wording != 1 && wording != 2 && wording != 3) {
        return;
    }
    m_pathList.SetWording(wording == 2 ? 2 : 1);
    SetWordingCaptions(wording == 2);
}

void CTabSmartMode::SetWordingCaptions(bool sdh) {
    using namespace smart_mode;
    const TextTable& section = sdh ? g_strSectionAlarmNamesSdh : g_strSectionAlarmNames;
    const TextTable& path = sdh ? g_strPathAlarmNamesSdh : g_strPathAlarmNames;
    const TextTable& vt = sdh ? g_strVtAlarmNamesSdh : g_strVtAlarmNames;
    for (int i = 0; i < 8; ++i) {
        Label(IDC_ALARM_LABEL0 + i).SetCaption(section.Text(static_cast<std::size_t>(i)));
    }
    for (int i = 0; i < 6; ++i) {
        Label(IDC_ALARM_LABEL0 + 8 + i).SetCaption(path.Text(static_cast<std::size_t>(i)));
        Label(IDC_ALARM_LABEL0 + 14 + i).SetCaption(vt.Text(static_cast<std::size_t>(i)));
    }
    const TextTable& columns = sdh ? g_strPathListColumnsSdh : g_strPathListColumns;
    static constexpr int kCaptions[] = {
        IDC_HO_NUMBER_CAPTION, IDC_LO_NUMBER_CAPTION, IDC_J0_CAPTION, IDC_J1_CAPTION,
        IDC_J2_CAPTION,        IDC_S1_CAPTION,        IDC_C2_CAPTION, IDC_V5_CAPTION};
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        Label(kCaptions[i]).SetCaption(columns.Text(i));
    }
    m_wordingCaptions = true;
    FollowLowOrderCaptions();
}

void CTabSmartMode::FollowLowOrderCaptions() {
    using namespace smart_mode;
    if (!m_wordingCaptions) {
        return;
    }
    const bool sdh = m_pathList.Wording() == 2;
    const TextTable& columns = sdh ? g_strPathListColumnsSdh : g_strPathListColumns;
    // A TU-3 sits in a TUG-3: its trace and label are J1 and C2.
    const bool tu3 = sdh && m_lowOrder[uds::lop::kType] == tab_smart_mode_status::kTu3;
    const std::string captions[2] = {tu3 ? g_strTu3PathColumnsSdh.Text(0) : columns.Text(4),
                                     tu3 ? g_strTu3PathColumnsSdh.Text(1) : columns.Text(7)};
    const int ids[2] = {IDC_J2_CAPTION, IDC_V5_CAPTION};
    for (int i = 0; i < 2; ++i) {
        CTvkStatic& label = Label(ids[i]);
        if (label.GetCaption() != captions[i]) {
            label.SetCaption(captions[i]);
        }
    }
}

void CTabSmartMode::ResetScanView() {
    using namespace smart_mode;
    m_rateIndex = 255;
    m_interfaceCaption.clear();
    DestroyHighOrderGrid();
    DestroyLowOrderGrid();
    GetDlgItem(IDC_UPPER_AREA)->ShowWindow(SW_SHOW);
    m_currentHighOrder = -1;
    InitInterfacePortInfo(m_interfacePort.data());
    InitHighOrderPathInfo(m_highOrder.data());
    m_selectedLowOrder = {0xFFFF, 0xFFFF, 0xFFFF};
    m_interfaceColour = ui::kPageColor;
    ShowInterfaceDetails(false);
    ShowHighOrderDetails(false);
    ShowLowOrderDetails(false);
    // Without grids the path groups follow into their off state.
    FollowGroup(kSectionGroup, false, nullptr, nullptr);
    UpdateHighOrderGroups();
    UpdateLowOrderGroups();
    RepaintIndicator();
}

void CTabSmartMode::ClearAlarmIndications() {
    namespace st = tab_smart_mode_status;
    std::memset(m_interfacePort.data() + st::kPortCurrent, 0, 16);
    std::memset(m_highOrder.data() + 91, 0, 13);
    uds::PutWord16(m_highOrder.data(), 105, 0);
    std::memset(m_lowOrder.data() + 82, 0, 13);
    OnInterfacePortInfo();
    if (m_highGrid != nullptr) {
        m_highGrid->ClearHighOrderAlarms(1);
    }
    UpdateHighOrderGroups();
    if (m_lowGrid != nullptr) {
        m_lowGrid->ClearLowOrderAlarms(1);
    }
    UpdateLowOrderGroups();
}

// --- Details ------------------------------------------------------------------------------------

void CTabSmartMode::FollowDetail(int slot, bool full, std::initializer_list<int> ids, bool on) {
    int& state = m_detailStates[static_cast<std::size_t>(slot)];
    if (!full && state == (on ? 1 : 0)) {
        return;
    }
    state = on ? 1 : 0;
    for (int id : ids) {
        CWnd* control = GetDlgItem(id);
        if (auto* label = dynamic_cast<CTvkStatic*>(control)) {
            label->Enable(on);
        } else if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
            button->Enable(on);
        } else if (control != nullptr) {
            control->EnableWindow(on);
        }
    }
}

void CTabSmartMode::ShowInterfaceDetails(bool full) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    const BYTE* port = m_interfacePort.data();
    const bool present = port[st::kPortIndex] != 255;
    const auto valid = [port](DWORD bit) {
        return st::Valid(port, st::kPortMask1, st::kPortMask2, bit);
    };
    GetDlgItem(IDC_S1)->SetWindowText(present ? SMLinkedList::FormatSSM(port) : st::kNotAvailable);
    FollowDetail(st::kPortCaptions, full, {IDC_BPS, IDC_J0_CAPTION, IDC_S1_CAPTION}, present);
    std::string frequency = st::kNotAvailable;
    if (valid(1)) {
        std::int64_t bits = 0;
        std::memcpy(&bits, port + 8, sizeof bits);
        char text[32];
        std::snprintf(text, sizeof text, "%" PRId64, bits);
        frequency = text;
    }
    GetDlgItem(IDC_FREQUENCY)->SetWindowText(frequency);
    FollowDetail(st::kFrequencyField, full, {IDC_FREQUENCY}, valid(1));
    GetDlgItem(IDC_J0)->SetWindowText(
        valid(2) ? SMLinkedList::FormatTraceText(port[82], port + 17, port[81])
                 : st::kNotAvailable);
    FollowDetail(st::kJ0Field, full, {IDC_J0}, valid(2));
    FollowDetail(st::kS1Field, full, {IDC_S1}, present && valid(4));
}

void CTabSmartMode::ShowHighOrderDetails(bool full) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    const BYTE* hop = m_highOrder.data();
    const int type = hop[uds::hop::kType];
    const bool shown = type != 255 && type != smgrid::kHighUnidentified;
    GetDlgItem(IDC_HO_NUMBER)
        ->SetWindowText(shown ? SMLinkedList::FormatPathName(hop, m_sequential)
                              : st::kNotAvailable);
    FollowDetail(st::kHighOrderCaptions, full,
                 {IDC_SEQUENTIAL_LABEL, IDC_HO_NUMBER_CAPTION, IDC_J1_CAPTION, IDC_C2_CAPTION,
                  IDC_SEQUENTIAL, IDC_HO_NUMBER},
                 shown);
    const bool j1 = st::Valid(hop, 107, 111, 1);
    GetDlgItem(IDC_J1)->SetWindowText(j1 ? SMLinkedList::FormatTraceText(hop[89], hop + 24, hop[88])
                                         : st::kNotAvailable);
    FollowDetail(st::kJ1Field, full, {IDC_J1}, j1);
    const bool c2 = st::Valid(hop, 107, 111, 2);
    GetDlgItem(IDC_C2)->SetWindowText(
        c2 ? SMLinkedList::FormatHOPSignalLabel(hop, m_pUDS->IsSdhNaming()) : st::kNotAvailable);
    FollowDetail(st::kC2Field, full, {IDC_C2}, c2);
}

void CTabSmartMode::ShowLowOrderDetails(bool full) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    const BYTE* lop = m_lowOrder.data();
    const int type = lop[uds::lop::kType];
    const bool shown = type != 255 && type != smgrid::kLowUnidentified;
    FollowLowOrderCaptions();
    GetDlgItem(IDC_LO_NUMBER)
        ->SetWindowText(shown ? SMLinkedList::FormatLOPNumber(lop) : st::kNotAvailable);
    FollowDetail(st::kLowOrderCaptions, full,
                 {IDC_LO_NUMBER_CAPTION, IDC_J2_CAPTION, IDC_V5_CAPTION, IDC_LO_NUMBER}, shown);
    const bool j2 = st::Valid(lop, 95, 99, 1);
    GetDlgItem(IDC_J2)->SetWindowText(j2 ? SMLinkedList::FormatTraceText(lop[81], lop + 16, lop[80])
                                         : st::kNotAvailable);
    FollowDetail(st::kJ2Field, full, {IDC_J2}, j2);
    const bool v5 = st::Valid(lop, 95, 99, 2);
    GetDlgItem(IDC_V5)->SetWindowText(v5 ? SMLinkedList::FormatLOPSignalLabel(lop)
                                         : st::kNotAvailable);
    FollowDetail(st::kV5Field, full, {IDC_V5}, v5);
}

// --- LED groups ---------------------------------------------------------------------------------

void CTabSmartMode::SetLed(int id, bool lit) {
    CTvkBttn& led = Button(id);
    const long value = lit ? 1 : 0;
    if (led.GetValue() != value) {
        led.SetValue(value);
    }
}

void CTabSmartMode::SetPart(int part, bool on, int first, int count, int kind) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    if (m_groupStates[static_cast<std::size_t>(part)] == on) {
        return;
    }
    m_groupStates[static_cast<std::size_t>(part)] = on;
    for (int alarm = first; alarm < first + count; ++alarm) {
        // LOM and RFI-V have parts of their own.
        if (count > 1 && (alarm == st::kLomAlarm || alarm == st::kRfiAlarm)) {
            continue;
        }
        if (kind == 2) {
            Label(IDC_ALARM_LABEL0 + alarm).Enable(on);
        } else {
            Button((kind == 0 ? IDC_CURRENT_LED0 : IDC_HISTORY_LED0) + alarm).Enable(on);
        }
    }
}

void CTabSmartMode::FollowGroup(int group, bool on, const BYTE* current, const BYTE* history) {
    namespace st = tab_smart_mode_status;
    using namespace smart_mode;
    const int first = st::kGroupFirst[group];
    const int size = st::kGroupSize[group];
    if (on) {
        for (int i = 0; i < size; ++i) {
            SetLed(IDC_HISTORY_LED0 + first + i, history[i] == 1);
        }
    }
    SetPart(3 * group + 2, on, first, size, 2);
    SetPart(3 * group + 1, on, first, size, 1);
    if (on) {
        for (int i = 0; i < size; ++i) {
            SetLed(IDC_CURRENT_LED0 + first + i, current[i] == 1);
        }
    }
    SetPart(3 * group, on, first, size, 0);
}

void CTabSmartMode::UpdateSectionGroup() {
    namespace st = tab_smart_mode_status;
    const BYTE* port = m_interfacePort.data();
    FollowGroup(smart_mode::kSectionGroup, port[st::kPortIndex] != 255, port + st::kPortCurrent,
                port + st::kPortHistory);
}

bool CTabSmartMode::ShowHighOrder() const {
    return m_highGrid != nullptr && m_highOrder[uds::hop::kType] != smgrid::kHighUnidentified;
}

void CTabSmartMode::UpdateHighOrderGroups() {
    namespace st = tab_smart_mode_status;
    const bool on = ShowHighOrder();
    FollowGroup(smart_mode::kHighOrderGroup, on, m_highOrder.data() + 91, m_highOrder.data() + 97);
    const bool lom = on && m_highOrder[uds::hop::kStructured] == 1;
    for (int kind = 0; kind < 3; ++kind) {
        SetPart(st::kLomParts + kind, lom, st::kLomAlarm, 1, kind);
    }
}

void CTabSmartMode::UpdateLowOrderGroups() {
    namespace st = tab_smart_mode_status;
    const BYTE* lop = m_lowOrder.data();
    const bool on = m_lowGrid != nullptr && lop[uds::lop::kType] != smgrid::kLowUnidentified &&
                    st::Valid(lop, 95, 99, 4);
    FollowGroup(smart_mode::kLowOrderGroup, on, lop + 82, lop + 88);
    const bool rfi = on && st::Valid(lop, 95, 99, 8);
    for (int kind = 0; kind < 3; ++kind) {
        SetPart(st::kRfiParts + kind, rfi, st::kRfiAlarm, 1, kind);
    }
}
