// The link-performance panel: summary, direction, far end, frame sizes, test choice and lock.

#include "src/panels/ethernet/LinkPerformDlg.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/HelpTable.h"
#include "src/ethernet/KeyboardRule.h"
#include "src/panels/ethernet/DetectRemoteDlg.h"
#include "src/text/EthernetLinkPerformTexts.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace link_perform_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using P = CEthernetLinkPerformDlg;

// The constant and RFC labels share one position, so at most one of them may be visible;
// OnFrameSizeModeChanged hides both before it shows one. The setup frame only marks a place:
// OnInitDialog reads its rectangle and puts every setup dialog at its top left corner.
constexpr ControlTemplate kControls[] = {
    {1097, Ctl::TvkLabel, "Test setup", 0, false, {6, 4, 150, 10}},
    {1029, Ctl::TvkLabel, "Type:", 0, false, {10, 18, 50, 10}},
    {P::IDC_TYPE_VALUE, Ctl::TvkLabel, "n/a", 0, false, {62, 18, 180, 10}},
    {1025, Ctl::TvkLabel, "Port:", 0, false, {10, 30, 50, 10}},
    {P::IDC_PORT_VALUE, Ctl::TvkLabel, "n/a", 0, false, {62, 30, 180, 10}},
    {1020, Ctl::TvkLabel, "Speed:", 0, false, {10, 42, 50, 10}},
    {P::IDC_SPEED_VALUE, Ctl::TvkLabel, "n/a", 0, false, {62, 42, 180, 10}},
    {1008, Ctl::TvkLabel, "Duplex:", 0, false, {10, 54, 50, 10}},
    {P::IDC_DUPLEX_VALUE, Ctl::TvkLabel, "n/a", 0, false, {62, 54, 180, 10}},
    {1005, Ctl::TvkLabel, "Direction:", 0, false, {10, 69, 50, 10}},
    {P::IDC_DIRECTION, Ctl::Combo, "", 0, false, {62, 67, 180, 12}},
    {1101, Ctl::TvkLabel, "Remote port", 0, false, {6, 86, 150, 10}},
    {1544, Ctl::TvkLabel, "Destination MAC Address", 0, false, {10, 100, 110, 10}},
    {P::IDC_MAC, Ctl::Edit, "", 0, false, {122, 98, 120, 12}},
    {1584, Ctl::TvkLabel, "Destination IP Address", 0, false, {10, 116, 110, 10}},
    {P::IDC_IP, Ctl::Edit, "", 0, false, {122, 114, 120, 12}},
    {1590, Ctl::TvkLabel, "Subnet Mask", 0, false, {10, 132, 110, 10}},
    {P::IDC_SUBNET, Ctl::Edit, "", 0, false, {122, 130, 120, 12}},
    {1608, Ctl::TvkLabel, "Gateway", st::kDisabled, true, {10, 148, 110, 10}},
    {P::IDC_GATEWAY, Ctl::Edit, "", st::kDisabled, true, {122, 146, 120, 12}},
    {P::IDC_DETECT, Ctl::TvkButton, "Detect remote", 0, false, {162, 146, 80, 16}},
    {1555, Ctl::TvkLabel, "Packet Size Distribution", 0, false, {262, 4, 200, 10}},
    {1568, Ctl::TvkLabel, "Distribution:", 0, false, {266, 18, 50, 10}},
    {P::IDC_DISTRIBUTION, Ctl::Combo, "", 0, false, {318, 16, 160, 12}},
    {P::IDC_PICTURE, Ctl::Picture, "", 0, false, {266, 34, 110, 56}, 223},
    {1547, Ctl::TvkLabel, "Histogram", 0, false, {382, 44, 70, 10}},
    {1549, Ctl::TvkLabel, "Packet Size", 0, false, {382, 58, 70, 10}},
    {P::IDC_CONSTANT_LABEL, Ctl::TvkLabel, "Constant", 0, true, {266, 98, 60, 10}},
    {P::IDC_RFC_LABEL, Ctl::TvkLabel, "RFC2544", 0, true, {266, 98, 60, 10}},
    {1827, Ctl::Edit, "", 0, true, {266, 112, 30, 12}},
    {1828, Ctl::Edit, "", 0, true, {300, 112, 30, 12}},
    {1829, Ctl::Edit, "", 0, true, {334, 112, 30, 12}},
    {1830, Ctl::Edit, "", 0, true, {368, 112, 30, 12}},
    {1831, Ctl::Edit, "", 0, true, {402, 112, 30, 12}},
    {1832, Ctl::Edit, "", 0, true, {436, 112, 30, 12}},
    {1833, Ctl::Edit, "", 0, true, {470, 112, 30, 12}},
    {P::IDC_THROUGHPUT, Ctl::TvkButton, "Throughput", 0, false, {266, 130, 56, 16}},
    {P::IDC_BURST, Ctl::TvkButton, "Burst", 0, false, {326, 130, 56, 16}},
    {P::IDC_FRAME_LOSS, Ctl::TvkButton, "Frame Loss", 0, false, {386, 130, 56, 16}},
    {P::IDC_LATENCY, Ctl::TvkButton, "Latency", 0, false, {446, 130, 56, 16}},
    {P::IDC_ETHERBERT, Ctl::TvkButton, "EtherBert", 0, false, {266, 148, 56, 16}},
    {P::IDC_MULTIPACKET, Ctl::TvkButton, "Multipacket", 0, true, {326, 148, 56, 16}},
    {P::IDC_SETUP_FRAME, Ctl::Frame, "", 0, true, {0, 166, 511, 134}},
};
constexpr ui::DialogTemplate kTemplate{P::IDD, 512, 301, kControls, ui::DlgKind::Child, 0, ""};

// Parallel to kTestOfButton: the same index gives the button here and its test number there, so
// both tables must change together.
constexpr std::array<int, 6> kTestButtons = {P::IDC_THROUGHPUT, P::IDC_BURST,
                                             P::IDC_FRAME_LOSS, P::IDC_LATENCY,
                                             P::IDC_ETHERBERT,  P::IDC_MULTIPACKET};
// The sixth button stands for test 6, not 5. SetupDialog accepts 0 to 4 only, so selecting test 6
// hides the previous setup dialog and shows none.
constexpr std::array<int, 6> kTestOfButton = {0, 1, 2, 3, 4, 6};

// Caption items of the caption table, by control.
struct Caption {
    // An id that has no control in the dialog does no harm, as SetCaptions skips it.
    int id;
    // Index into g_strLinkPerformCaptions. The table leaves gaps (7, 9 and 11, for example), so an
    // item can't be worked out from a row's position.
    std::size_t item;
};
constexpr Caption kCaptions[] = {
    {1555, 0},  {1568, 1},  {1549, 2},  {1630, 3},  {1547, 4},  {1097, 5},  {1029, 6},  {1025, 8},
    {1020, 10}, {1008, 12}, {1005, 13}, {1101, 14}, {1544, 15}, {1584, 16}, {1590, 17}, {1826, 18},
    {1596, 19}, {1600, 20}, {1598, 21}, {1602, 22}, {1604, 23}, {1592, 24}, {1608, 25},
};

// The direction lists by interface mode: text and code.
struct Direction {
    const char* text;
    // The value kept as item data in the list and stored in LINK_PERFORM::TestDirection. Codes are
    // unique across the three modes, so a code also tells which mode it belongs to: 5 occurs only
    // in mode 1.
    BYTE code;
};
constexpr Direction kMode0[] = {{"Unidirectional (Master-to-Slave)", 0},
                                {"Unidirectional (Slave-to-Master)", 1},
                                {"Bi-directional", 2}};
constexpr Direction kMode1[] = {{"Unidirectional (TX-to-RX)", 5}};
constexpr Direction kMode2[] = {{"Unidirectional (Port 1 to Port 2)", 3},
                                {"Unidirectional (Port 2 to Port 1)", 4}};
// A mode above 2 gives an empty span, which leaves the direction list empty instead of showing
// choices from another mode.
std::span<const Direction> DirectionsOf(BYTE mode) {
    switch (mode) {
    case 0:
        return kMode0;
    case 1:
        return kMode1;
    case 2:
        return kMode2;
    default:
        return {};
    }
}

// The frame-size pictures of modes 0, 1, 2.
constexpr int kModePictures[] = {209, 223, 211};

// Shown by ValidateFrameSizes. Both ends belong to the range: 64 and 1518 are accepted, 63 and
// 1519 refused.
constexpr const char* kSizeMessage = "\n Value of packet size should be between (64,1518).";
constexpr const char* kAddressMessage = "\n IP parameters should be between (0,255).";

// The help rows, 0x35000 + row.
constexpr int kHelpIds[] = {1557, 1549, 1630, 1827, 1828, 1829, 1830, 1831, 1832, 1833,
                            1619, 1826, 1596, 1600, 1598, 1602, 1604, 1592, 1899, 1900,
                            1902, 1904, 1015, 1542, 1580, 1582, 1029, 1025, 1020, 1008};

// A histogram of frame sizes: one bar (constant), seven rising bars (RFC 2544), seven uneven
// bars (user defined).
QPixmap Picture(int resourceId) {
    QPixmap pixmap(165, 91);
    pixmap.fill(ui::ToQColor(ui::kFieldColor));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawLine(8, 82, 158, 82);
    painter.drawLine(8, 82, 8, 6);
    const int heights209[] = {0, 0, 0, 70, 0, 0, 0};
    const int heights223[] = {18, 26, 34, 42, 50, 58, 66};
    const int heights211[] = {40, 12, 60, 28, 70, 20, 48};
    const int* heights = resourceId == 209   ? heights209
                         : resourceId == 223 ? heights223
                                             : heights211;
    for (int i = 0; i < 7; ++i) {
        // A zero height leaves its slot empty, which is how picture 209 ends up with the middle
        // bar alone.
        if (heights[i] > 0) {
            painter.fillRect(14 + i * 20, 82 - heights[i], 14, heights[i], ui::ToQColor(0x8F3407));
        }
    }
    return pixmap;
}

void RegisterBitmaps() {
    static std::once_flag once;
    // The registration is shared by the whole program, so it runs once however many panels are
    // constructed.
    std::call_once(once, [] {
        for (int id : kModePictures) {
            ui::RegisterBitmap(id, &Picture);
        }
    });
}

std::string SpeedText(DWORD speed) {
    char text[32];
    std::snprintf(text, sizeof text, "%d Mbps", static_cast<int>(speed));
    return text;
}
// Values other than 0 and 1 read "n/a", the text the summary also uses when no link test is
// active.
const char* DuplexText(BYTE duplex) {
    return duplex == 0 ? "Full" : duplex == 1 ? "Half" : "n/a";
}

} // namespace link_perform_dlg

using link_perform_dlg::kTestButtons;

CEthernetLinkPerformDlg::CEthernetLinkPerformDlg(CDialog& page, ethernet::EthernetHost& host,
                                                 CUpdateDataStruct* data)
    : CDatacomChild(link_perform_dlg::kTemplate, &page), m_page(page), m_host(host), m_data(data) {
    // The pictures must be registered before Create builds the controls, because the template
    // already names picture 223.
    link_perform_dlg::RegisterBitmaps();
    for (std::size_t i = 0; i < kTestButtons.size(); ++i) {
        const int test = link_perform_dlg::kTestOfButton[i];
        // The test number is captured by value: the loop variable is gone by the time the button
        // is clicked.
        MapClick(kTestButtons[i], [this, test] { SelectTest(test); });
    }
    MapClick(IDC_DETECT, [this] { OnDetectRemote(); });
    MapCommand(IDC_DIRECTION, CBN_SELCHANGE, [this] { OnDirectionChanged(); });
    MapCommand(IDC_DISTRIBUTION, CBN_SELCHANGE, [this] { OnFrameSizeModeChanged(); });
    // OnTargetEvent redraws the panel only while this is nonzero. Starting at 1 lets events that
    // arrive before the first OnShowWindow take effect.
    m_bShown = 1;
    Create(&page);
}

CEthernetLinkPerformDlg::~CEthernetLinkPerformDlg() {
    // The window is destroyed here, while the object is still of this class. Once a base class
    // destructor runs, virtual calls no longer reach the OnDestroy override, which releases the
    // setup dialogs.
    DestroyWindow();
}

// Runs at creation and again on every OnShowWindow, replacing the fixed texts of the template with
// those of the caption table.
void CEthernetLinkPerformDlg::SetCaptions() {
    for (const auto& caption : link_perform_dlg::kCaptions) {
        if (CWnd* control = GetDlgItem(caption.id)) {
            control->SetWindowText(g_strLinkPerformCaptions.Text(caption.item));
        }
    }
}

// Without a data object m_testCase keeps what it held, so callers can go on without checking.
void CEthernetLinkPerformDlg::ReadTestCase() {
    if (m_data != nullptr) {
        m_data->GetTestCaseConfig(m_testCase, 0);
    }
}

// Builds the panel in a fixed order: input masks, the records, the test that owns the link
// resources, the setup dialogs, then the lists and states. Later steps depend on earlier ones: the
// setup dialogs are made from m_link and m_interface, and UpdatePanelState needs both the test
// index and the dialogs.
BOOL CEthernetLinkPerformDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // 1
    m_testIndex = -1;
    SetCaptions();
    SetWindowContextHelpId(IDD);
    ethernet::SetHelpIds(*this, 0x35000, link_perform_dlg::kHelpIds);
    for (int id : IDC_SIZES) {
        // Four digits, which matches the "%04d" that OnFrameSizeModeChanged writes: a size of 64
        // appears as 0064.
        Control<CMaskEdit>(id).SetMask("####", '0', CMaskEdit::kMaskOnly, "");
    }
    Control<CMaskEdit>(IDC_MAC).SetMask("&&.&&.&&.&&.&&.&&", '0', CMaskEdit::kHex, "");
    for (int id : {IDC_IP, IDC_SUBNET, IDC_GATEWAY}) {
        Control<CMaskEdit>(id).SetMask("### . ### . ### . ###", '0', CMaskEdit::kAddress,
                                       "255 . 255 . 255 . 255");
    }
    // 2
    if (m_data != nullptr) {
        m_data->GetInterfaceSetup(m_interface);
        m_data->GetLinkPerform(m_link);
    }
    ReadTestCase();
    // 3
    uds::ResourceOwnership ownership{};
    // With -1 in all entries, a missing data object leads to no owner, and m_testIndex stays -1.
    ownership.fill(-1);
    if (m_data != nullptr) {
        m_data->GetResourceOwnership(ownership);
    }
    // An owner of 0 or 1 picks the type of test 1 or test 2; other owners count as type 0 and
    // never match. With ownership[11] = 1 and test2Type = 62, m_testIndex becomes 1. If both
    // entries match, entry 12 decides, as it comes last.
    for (int entry : {11, 12}) {
        const int owner = ownership[static_cast<std::size_t>(entry)];
        const DWORD type = owner == 0   ? m_testCase.test1Type
                           : owner == 1 ? m_testCase.test2Type
                                        : 0;
        if (type >= 61 && type <= 63) {
            m_testIndex = owner;
        }
    }
    // 4
    if (m_testIndex == -1) {
        // When no link test owns the resources, no setup dialogs are made. SetupDialog then
        // returns null for every test, which is why its callers check the result.
        return TRUE;
    }
    // 5
    auto made = ethernet_link::MakeSetupDialogs(*this, m_data, m_link, m_interface);
    RECT frame{};
    GetDlgItem(IDC_SETUP_FRAME)->GetWindowRect(&frame);
    RECT own{};
    GetWindowRect(&own);
    for (auto& dialog : made) {
        if (!dialog) {
            continue;
        }
        // The host gets a plain pointer while m_setup takes ownership below. Moving the unique_ptr
        // does not move the dialog, so the pointer stays valid until OnDestroy unregisters it.
        m_host.RegisterChildWindow(dialog->Family().dialogId, dialog.get());
        // Both rectangles come from GetWindowRect, so subtracting this window's corner turns the
        // frame's position into one relative to this window.
        dialog->MoveWindow(frame.left - own.left, frame.top - own.top,
                           ui::DluToPixelsX(dialog->Template().cx),
                           ui::DluToPixelsY(dialog->Template().cy));
        dialog->ShowWindow(SW_HIDE);
        // Run codes 1 to 4 become slots 0 to 3, and any other code goes to slot 4. Run code 3, for
        // example, lands in slot 2, the one the Frame Loss button selects.
        const int test = dialog->Family().runCode == 1   ? 0
                         : dialog->Family().runCode == 2 ? 1
                         : dialog->Family().runCode == 3 ? 2
                         : dialog->Family().runCode == 4 ? 3
                                                         : 4;
        m_setup[static_cast<std::size_t>(test)] = std::move(dialog);
    }
    // 6
    auto& distribution = Control<CCustomComboBox>(IDC_DISTRIBUTION);
    distribution.ResetContent();
    for (std::size_t i = 0; i < 3; ++i) {
        const int index = distribution.AddString(g_strFrameSizeDistributions.Text(i));
        // The entries are added in mode order, so the list index is the frame size mode itself.
        // OnFrameSizeModeChanged and ValidateFrameSizes rely on that by using GetCurSel directly.
        distribution.SetItemData(index, i);
    }
    // A provisional choice: RefreshControls below replaces it with the mode stored in m_link.
    distribution.SetCurSel(1);
    // 7
    m_running = m_link.LinkTestRunning;
    m_activeType = 0;
    m_selectedTest = 0;
    // Must come before RefreshControls, since it computes m_activeType, on which the button lock
    // and the summary depend. Passing false keeps the setup dialog hidden until OnShowWindow asks
    // for it.
    UpdatePanelState(false);
    RefreshControls();
    return TRUE;
}

void CEthernetLinkPerformDlg::OnFocusChange(int controlId, bool gained,
                                            const ui::FocusPeer& other) {
    // The seven sizes and the four address fields take the hexadecimal keyboard at the main
    // window's left + 230, top + 75.
    static constexpr std::array<int, 11> kFields = {
        IDC_SIZES[0], IDC_SIZES[1], IDC_SIZES[2], IDC_SIZES[3], IDC_SIZES[4], IDC_SIZES[5],
        IDC_SIZES[6], IDC_MAC,      IDC_IP,       IDC_SUBNET,   IDC_GATEWAY};
    ethernet::ApplyKeyboardRule(m_host, {kFields, 2, 230, 75}, controlId, gained, other);
    CDialog::OnFocusChange(controlId, gained, other);
}

void CEthernetLinkPerformDlg::OnDestroy() {
    // The pop-up goes first, since it was given a reference to this panel.
    m_detect.Close();
    for (auto& dialog : m_setup) {
        if (dialog) {
            // Unregistering precedes destruction so that the host is not left with a pointer to a
            // dead dialog. The reset then makes SetupDialog return null, and a second pass finds
            // nothing to do.
            m_host.UnregisterChildWindow(dialog.get());
            dialog->DestroyWindow();
            dialog.reset();
        }
    }
}

// Returns a borrowed pointer that m_setup owns. It is null for a test outside 0 to 4, such as 6,
// and for a slot that holds no dialog.
ethernet_link::CLinkSetupDlgBase* CEthernetLinkPerformDlg::SetupDialog(int test) const {
    if (test < 0 || test > 4) {
        return nullptr;
    }
    return m_setup[static_cast<std::size_t>(test)].get();
}

// Returns the first link test type (61 to 63) among the two tests, or 0 if neither is one. With
// types 5 and 63 the result is 63; with 61 and 62 test 1 wins and it is 61.
DWORD CEthernetLinkPerformDlg::ComputeActiveType() const {
    for (DWORD type : {m_testCase.test1Type, m_testCase.test2Type}) {
        if (type >= 61 && type <= 63) {
            return type;
        }
    }
    return 0;
}

// The gateway is not part of this group; UpdateEditability switches it separately.
void CEthernetLinkPerformDlg::EnableAddressEntries(bool enable) {
    for (int id : {IDC_IP, IDC_MAC, IDC_SUBNET, IDC_DETECT}) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
}

// With refresh set, shows the selected setup dialog if the panel is not locked and redraws the
// controls. Without it, or when no dialog could be shown, the method ends by disabling the address
// entries and hiding the dialog.
void CEthernetLinkPerformDlg::UpdatePanelState(bool refresh) {
    // 1
    m_activeType = ComputeActiveType();
    // 2
    const DWORD runState = m_testIndex == 1 ? m_testCase.test2Options : m_testCase.test1Options;
    bool shown = false;
    if (refresh) {
        if (m_activeType != 0 && m_interface.RemoteTestAllowed == 0 && runState < 7) {
            if (auto* dialog = SetupDialog(m_selectedTest)) {
                dialog->ShowWindow(SW_SHOW);
                shown = true;
            }
        }
        RefreshControls();
        // Runs after RefreshControls because UpdateEditability, called in there, also sets these
        // entries; the rule here has the last word.
        EnableAddressEntries(m_interface.InterfaceMode == 0 && m_link.LinkTestRunning == 0);
        if (shown) {
            return;
        }
    }
    // 3
    EnableAddressEntries(false);
    if (auto* dialog = SetupDialog(m_selectedTest)) {
        dialog->ShowWindow(SW_HIDE);
    }
}

// Order matters. UpdateTestButtons reads m_running, so that is set first, and
// OnFrameSizeModeChanged reads the list's selection, so the selection is set just before.
// UpdateEditability comes last and therefore decides whether direction and distribution are
// enabled, whatever UpdateTestButtons did.
void CEthernetLinkPerformDlg::RefreshControls() {
    m_running = m_link.LinkTestRunning;
    FillDirectionList();
    UpdateTestButtons();
    ShowSetupSummary();
    SetDlgItemText(IDC_MAC, ethernet::FormatMac(m_link.DestinationMac));
    SetDlgItemText(IDC_IP, ethernet::FormatIpFields(m_link.DestinationIp));
    SetDlgItemText(IDC_SUBNET, ethernet::FormatIpFields(m_link.DestinationSubnetMask));
    SetDlgItemText(IDC_GATEWAY, ethernet::FormatIpFields(m_link.DestinationGateway));
    Control<CCustomComboBox>(IDC_DISTRIBUTION).SetCurSel(static_cast<int>(m_link.FrameSizeMode));
    OnFrameSizeModeChanged();
    UpdateEditability();
}

void CEthernetLinkPerformDlg::FillDirectionList() {
    auto& list = Control<CCustomComboBox>(IDC_DIRECTION);
    list.ResetContent();
    for (const auto& direction : link_perform_dlg::DirectionsOf(m_interface.InterfaceMode)) {
        const int index = list.AddString(direction.text);
        list.SetItemData(index, direction.code);
    }
    // TestDirection is indexed by interface mode, and the check keeps the index within 0 to 2. In
    // mode 2 with TestDirection[2] = 4, the entry "Port 2 to Port 1" is selected.
    if (m_interface.InterfaceMode < 3 && list.GetCount() > 0) {
        list.SelectByItemData(m_link.TestDirection[m_interface.InterfaceMode]);
    }
}

// Changes only the panel's own copy, m_link. Each mode has its own entry, so the choice made in
// one mode survives a switch to another.
void CEthernetLinkPerformDlg::OnDirectionChanged() {
    const std::int32_t code = Control<CCustomComboBox>(IDC_DIRECTION).GetSelectedItemData();
    // A negative code means the list has no selected entry; the stored direction then stays.
    if (m_interface.InterfaceMode < 3 && code >= 0) {
        m_link.TestDirection[m_interface.InterfaceMode] = static_cast<BYTE>(code);
    }
}

// Type 61 reads the first set of interface values, 62 the second and 63 both. With no active type
// all four texts stay "n/a".
void CEthernetLinkPerformDlg::ShowSetupSummary() {
    std::string type = "n/a";
    std::string port = "n/a";
    std::string speed = "n/a";
    std::string duplex = "n/a";
    if (m_activeType != 0) {
        type = m_interface.InterfaceMode < 3
                   ? g_strEthernetTopologies.Text(m_interface.InterfaceMode)
                   : "n/a";
    }
    switch (m_activeType) {
    case 61:
        port = "10/100";
        speed = link_perform_dlg::SpeedText(m_interface.Speed1);
        duplex = link_perform_dlg::DuplexText(m_interface.Duplex1);
        break;
    case 62:
        port = "1000";
        speed = link_perform_dlg::SpeedText(m_interface.Speed2);
        duplex = link_perform_dlg::DuplexText(m_interface.Duplex2);
        break;
    case 63: {
        port = "10/100 and 1000";
        char text[96];
        // The buffer can serve twice because assigning it to the string copies it before the
        // duplex text overwrites it. Speeds 100 and 1000 give "#1: 100 Mbps  #2: 1000 Mbps".
        std::snprintf(text, sizeof text, "#1: %d Mbps  #2: %d Mbps",
                      static_cast<int>(m_interface.Speed1), static_cast<int>(m_interface.Speed2));
        speed = text;
        std::snprintf(text, sizeof text, "#1: %s  #2: %s",
                      link_perform_dlg::DuplexText(m_interface.Duplex1),
                      link_perform_dlg::DuplexText(m_interface.Duplex2));
        duplex = text;
        break;
    }
    default:
        break;
    }
    SetDlgItemText(IDC_TYPE_VALUE, type);
    SetDlgItemText(IDC_PORT_VALUE, port);
    SetDlgItemText(IDC_SPEED_VALUE, speed);
    SetDlgItemText(IDC_DUPLEX_VALUE, duplex);
}

// Reads the interface and the test case afresh, so the lock follows the current records. It does
// not recompute m_activeType, which the caller must have brought up to date.
void CEthernetLinkPerformDlg::UpdateTestButtons() {
    if (m_data != nullptr) {
        m_data->GetInterfaceSetup(m_interface);
    }
    ReadTestCase();
    const DWORD runState = m_testIndex == 1 ? m_testCase.test2Options : m_testCase.test1Options;
    // Any one condition locks. Type 62 with RemoteTestAllowed 0 and run state 3 leaves the buttons
    // usable; run state 7 locks them.
    const bool locked = m_activeType == 0 || m_interface.RemoteTestAllowed != 0 || runState >= 7;
    if (locked) {
        for (int id : kTestButtons) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        GetDlgItem(IDC_DIRECTION)->EnableWindow(FALSE);
        GetDlgItem(IDC_DISTRIBUTION)->EnableWindow(FALSE);
        return;
    }
    for (std::size_t i = 0; i < kTestButtons.size(); ++i) {
        auto& button = Control<CTvkBttn>(kTestButtons[i]);
        button.SetValue(link_perform_dlg::kTestOfButton[i] == m_selectedTest ? 1 : 0);
        button.EnableWindow(TRUE);
    }
    if (auto* latency = SetupDialog(3)) {
        latency->EnableWindow(TRUE);
    }
    // Uses m_running rather than the record, since SetIdle can change m_running on its own.
    GetDlgItem(IDC_DISTRIBUTION)->EnableWindow(m_running == 0 ? TRUE : FALSE);
}

void CEthernetLinkPerformDlg::UpdateEditability() {
    // Only a RemoteTestAllowed of 2 blocks editing here, whereas UpdateTestButtons locks on any
    // nonzero value.
    const bool editable = m_link.LinkTestRunning == 0 && m_interface.RemoteTestAllowed != 2;
    const BOOL enable = editable ? TRUE : FALSE;
    GetDlgItem(IDC_DIRECTION)->EnableWindow(enable);
    GetDlgItem(IDC_GATEWAY)->EnableWindow(enable);
    for (int id : IDC_SIZES) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    GetDlgItem(IDC_DISTRIBUTION)->EnableWindow(enable);
    if (m_interface.InterfaceMode == 0) {
        EnableAddressEntries(editable);
        // Latency fixes the direction in mode 0: SelectTest chose the first entry, so the list
        // must stay disabled while that button is pressed.
        if (Control<CTvkBttn>(IDC_LATENCY).GetValue() != 0) {
            GetDlgItem(IDC_DIRECTION)->EnableWindow(FALSE);
        }
    } else {
        EnableAddressEntries(false);
    }
}

// Works from the list's selection, not from m_link, so whoever loads a new mode must set the
// selection first. It stores the mode, hides all size fields, then shows those of the mode and
// sets FrameSizeCount to match.
void CEthernetLinkPerformDlg::OnFrameSizeModeChanged() {
    // 1
    const int mode = Control<CCustomComboBox>(IDC_DISTRIBUTION).GetCurSel();
    // A selection of -1 leaves the stored mode alone; the fields are still hidden, and the method
    // leaves through the default case.
    if (mode >= 0) {
        m_link.FrameSizeMode = static_cast<DWORD>(mode);
    }
    for (int id : IDC_SIZES) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(IDC_CONSTANT_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_RFC_LABEL)->ShowWindow(SW_HIDE);
    // 2
    char text[16];
    switch (mode) {
    case 0:
        SetDlgItemText(IDC_CONSTANT_LABEL, "Constant");
        GetDlgItem(IDC_CONSTANT_LABEL)->ShowWindow(SW_SHOW);
        std::snprintf(text, sizeof text, "%04d", static_cast<int>(m_link.ConstantFrameSize));
        SetDlgItemText(IDC_CONSTANT, text);
        GetDlgItem(IDC_CONSTANT)->ShowWindow(SW_SHOW);
        m_link.FrameSizeCount = 1;
        break;
    case 1:
        GetDlgItem(IDC_RFC_LABEL)->ShowWindow(SW_SHOW);
        m_link.FrameSizeCount = 7;
        break;
    case 2: {
        DWORD count = 0;
        bool leading = true;
        for (std::size_t i = 0; i < IDC_SIZES.size(); ++i) {
            const DWORD size = m_link.UserFrameSizes[i];
            std::snprintf(text, sizeof text, "%04d", static_cast<int>(size));
            SetDlgItemText(IDC_SIZES[i], text);
            GetDlgItem(IDC_SIZES[i])->ShowWindow(SW_SHOW);
            // Only the unbroken run of nonzero sizes from the start counts. Sizes 64, 128, 0, 512,
            // 0, 0, 0 give a count of 2, since the zero in third place ends the run.
            leading = leading && size != 0;
            count += leading ? 1 : 0;
        }
        m_link.FrameSizeCount = count;
        break;
    }
    default:
        // Leaving here also protects the picture lookup below, which uses mode as an index into
        // three entries.
        return;
    }
    // 3
    Control<CStatic>(IDC_PICTURE).SetBitmapId(link_perform_dlg::kModePictures[mode]);
    // 4
    if (auto* dialog = SetupDialog(m_selectedTest)) {
        // Item 41 is the event OnTargetEvent passes on after reading the link record, so the
        // selected setup dialog reacts to a change made here as it does to a new record.
        dialog->OnLinkEvent(41, nullptr);
    }
}

void CEthernetLinkPerformDlg::SelectTest(int test) {
    for (std::size_t i = 0; i < kTestButtons.size(); ++i) {
        Control<CTvkBttn>(kTestButtons[i])
            .SetValue(link_perform_dlg::kTestOfButton[i] == test ? 1 : 0);
    }
    // The old dialog has to be looked up before m_selectedTest changes. Choosing the same test
    // again hides its dialog and shows it once more.
    if (auto* old = SetupDialog(m_selectedTest)) {
        old->ShowWindow(SW_HIDE);
    }
    m_selectedTest = test;
    auto* dialog = SetupDialog(test);
    if (dialog != nullptr) {
        dialog->ShowWindow(SW_SHOW);
    }
    const bool dualSets = m_interface.InterfaceMode == 0;
    switch (test) {
    case 0:
    case 1:
    case 2:
        // Lifts the lock that the Latency choice below puts on the direction list.
        if (dualSets) {
            GetDlgItem(IDC_DIRECTION)->EnableWindow(TRUE);
        }
        if (dialog != nullptr) {
            dialog->RefreshFromRecord();
        }
        break;
    case 3:
        if (dualSets) {
            // Entry 0 in mode 0 is "Master-to-Slave", code 0. CollectSettings later takes the
            // direction from this selection.
            Control<CCustomComboBox>(IDC_DIRECTION).SetCurSel(0);
            GetDlgItem(IDC_DIRECTION)->EnableWindow(FALSE);
        }
        if (dialog != nullptr) {
            dialog->RefreshFromRecord();
        }
        break;
    case 4:
        // Test 4 refreshes all the setup dialogs, not just its own.
        for (int other : {0, 3, 1, 2, 4}) {
            if (auto* each = SetupDialog(other)) {
                each->RefreshFromRecord();
            }
        }
        break;
    default:
        break;
    }
}

// Checks the shown sizes and stores them in m_link. On the first bad field it shows the message,
// moves the focus there and returns false; user sizes before that field are already stored by
// then.
bool CEthernetLinkPerformDlg::ValidateFrameSizes() {
    const int mode = Control<CCustomComboBox>(IDC_DISTRIBUTION).GetCurSel();
    if (mode < 0 || mode > 2) {
        return false;
    }
    m_link.FrameSizeMode = static_cast<DWORD>(mode);
    const auto read = [this](int id, DWORD& out) {
        int value = -1;
        // The "%d" reads decimal even with leading zeros, so the padded 0064 gives 64. An empty
        // field fails the conversion and is refused like a size out of range.
        if (std::sscanf(GetDlgItemText(id).c_str(), "%d", &value) != 1 || value < 64 ||
            value > 1518) {
            m_host.ShowMessage(link_perform_dlg::kSizeMessage, 0x10);
            GetDlgItem(id)->SetFocus();
            return false;
        }
        out = static_cast<DWORD>(value);
        return true;
    };
    if (mode == 0) {
        // Read into a local first, so a refused entry leaves the last good ConstantFrameSize in
        // place.
        DWORD size = 0;
        if (!read(IDC_CONSTANT, size)) {
            return false;
        }
        m_link.ConstantFrameSize = size;
    } else if (mode == 1) {
        m_link.FrameSizeCount = 7;
    } else {
        for (std::size_t i = 0; i < IDC_SIZES.size(); ++i) {
            DWORD size = 0;
            if (!read(IDC_SIZES[i], size)) {
                return false;
            }
            m_link.UserFrameSizes[i] = size;
        }
        // Seven sizes were checked and stored: the test runs all seven.
        m_link.FrameSizeCount = 7;
    }
    return true;
}

bool CEthernetLinkPerformDlg::ParseAddresses() {
    BYTE mac[6] = {};
    // Parsed into a local buffer, so a failed parse cannot leave a half-written address in m_link.
    // The record then keeps its former MAC and the method goes on to the IP fields.
    if (ethernet::ParseMac(GetDlgItemText(IDC_MAC), mac)) {
        for (std::size_t i = 0; i < 6; ++i) {
            m_link.DestinationMac[i] = mac[i];
        }
    }
    struct Field {
        int id;
        // A pointer to member lets one loop fill three different fields of the record.
        DWORD LINK_PERFORM::*member;
    };
    const Field fields[] = {{IDC_IP, &LINK_PERFORM::DestinationIp},
                            {IDC_SUBNET, &LINK_PERFORM::DestinationSubnetMask},
                            {IDC_GATEWAY, &LINK_PERFORM::DestinationGateway}};
    for (const Field& field : fields) {
        DWORD address = 0;
        // Stops at the first field that fails, with the focus on it. Fields earlier in the table
        // have already been stored.
        if (!ethernet::ParseIp(GetDlgItemText(field.id), address)) {
            m_host.ShowMessage(link_perform_dlg::kAddressMessage, 0x10);
            GetDlgItem(field.id)->SetFocus();
            return false;
        }
        m_link.*field.member = address;
    }
    return true;
}

// Gathers the panel's entries into m_link: sizes, direction, then addresses. FALSE means the
// settings must not be used, though m_link may already hold some of the new values.
BOOL CEthernetLinkPerformDlg::CollectSettings() {
    // 2
    if (!ValidateFrameSizes()) {
        return FALSE;
    }
    // 3
    const std::int32_t code = Control<CCustomComboBox>(IDC_DIRECTION).GetSelectedItemData();
    if (m_interface.InterfaceMode < 3 && code >= 0) {
        m_link.TestDirection[m_interface.InterfaceMode] = static_cast<BYTE>(code);
    }
    // 4
    if (m_interface.InterfaceMode == 0 && !ParseAddresses()) {
        return FALSE;
    }
    return TRUE;
}

// Sets the panel's run state without touching m_link; the next RefreshControls takes m_running
// from the record again.
void CEthernetLinkPerformDlg::SetIdle(BOOL idle) {
    m_running = idle ? 0 : 1;
    GetDlgItem(IDC_DISTRIBUTION)->EnableWindow(idle);
}

void CEthernetLinkPerformDlg::ApplyRemote(const std::string& mac, const std::string& ip,
                                          const std::string& subnet) {
    // The pairs hold pointers, so the strings are not copied. The first element spells out the
    // pair type, which the other two braces take over. Only the controls are filled here; the
    // addresses reach m_link through ParseAddresses.
    for (auto [id, text] : {std::pair<int, const std::string*>{IDC_MAC, &mac},
                            {IDC_IP, &ip},
                            {IDC_SUBNET, &subnet}}) {
        Control<CMaskEdit>(id).SetDisplayText(*text);
        SetDlgItemText(id, *text);
    }
}

void CEthernetLinkPerformDlg::OnDetectRemote() {
    // One pop-up at a time: a second click while it is open does nothing.
    if (m_detect) {
        return;
    }
    auto dialog = std::make_unique<CDetectRemote>(*this, m_data, PopupOwner());
    // Only type 61 uses the first port's address. Type 63, which covers both ports, takes the
    // second like type 62.
    const bool port1 = m_activeType == 61;
    dialog->SetLocalAddress(port1 ? m_interface.IpAddress1 : m_interface.IpAddress2,
                            port1 ? m_interface.SubnetMask1 : m_interface.SubnetMask2);
    dialog->SetPortIndex(port1 ? 0 : 1);
    // The dialog must be fully set up before this call, as the local pointer is empty after the
    // move.
    m_detect.Open(m_host, &m_page, CDetectRemote::IDD, std::move(dialog));
}

CWnd* CEthernetLinkPerformDlg::PopupOwner() const {
    // A pop-up stays usable while the page under it is disabled: it is owned by the window that
    // holds the page.
    return m_page.GetParentWnd() != nullptr ? m_page.GetParentWnd() : &m_page;
}

void CEthernetLinkPerformDlg::OnDetectRemoteClosed() {
    m_detect.Close();
}

void CEthernetLinkPerformDlg::EnablePanel(BOOL enable) {
    EnableWindow(enable);
    // The result dialogs are told one by one, in addition to disabling this window. Test 4 is not
    // among them.
    for (int test : {0, 1, 3, 2}) {
        if (auto* dialog = SetupDialog(test)) {
            dialog->EnableResultDialog(enable);
        }
    }
}

// Brings the panel's own records up to date first, then hands every event to all setup dialogs,
// including items the switch does not know. While the panel is hidden, records are still read but
// the redraw waits for OnShowWindow.
void CEthernetLinkPerformDlg::OnTargetEvent(DWORD itemId, void* record) {
    switch (itemId) {
    case 38: {
        ReadTestCase();
        // Redraws only if the active type has vanished from both tests. With 61 active, types 62
        // and 5 cause a redraw, while 5 and 61 do not.
        if (m_bShown != 0 && m_activeType != m_testCase.test1Type &&
            m_activeType != m_testCase.test2Type) {
            UpdatePanelState(true);
        }
        break;
    }
    case 40:
    case 42:
        if (m_data != nullptr) {
            m_data->GetInterfaceSetup(m_interface);
        }
        if (m_bShown != 0) {
            UpdatePanelState(true);
        }
        break;
    case 41:
        if (m_data != nullptr) {
            m_data->GetLinkPerform(m_link);
        }
        if (m_bShown != 0) {
            UpdatePanelState(true);
        }
        // Has the final say over the address entries that UpdatePanelState has just set, and also
        // runs while the panel is hidden.
        UpdateEditability();
        break;
    case 44:
        if (CDetectRemote* detect = m_detect.Get()) {
            detect->OnTargetEvent(itemId, record);
        }
        break;
    default:
        break;
    }
    for (int test : {0, 1, 3, 2, 4}) {
        if (auto* dialog = SetupDialog(test)) {
            dialog->OnLinkEvent(itemId, record);
        }
    }
    // The unit tells the end of a run twice: the run's last link message, then its record with
    // no test running. When the record is lost on the way the page would show the run as going
    // on (its Start reading "Abort") until some later change; the message that came says the
    // run is over, so the record is read again from the unit and taken as if it had arrived.
    if (itemId == 50 && record != nullptr && m_data != nullptr && m_link.LinkTestRunning != 0) {
        LINK_MSG message{};
        // Copied because the record arrives as an untyped pointer. For item 50 it must point to at
        // least a whole LINK_MSG.
        std::memcpy(&message, record, sizeof message);
        // The upper four bits of the key carry the run code. With LinkTestRunning 3 the expected
        // value is 0x30, so key 0x34 belongs to this run and 0x24 does not.
        const bool thisRun = (message.ResultKey & 0xF0) == (m_link.LinkTestRunning << 4);
        LINK_PERFORM held{};
        // If the held record already shows no test running, the end of the run has arrived and
        // nothing needs to be read again.
        m_data->GetLinkPerform(held);
        if (thisRun && message.LinkTestFinished != 0 && held.LinkTestRunning != 0) {
            LINK_PERFORM fresh{};
            if (m_data->ReadLinkPerformAgain(fresh) == 1 && fresh.LinkTestRunning == 0) {
                // The nested call goes one level deep, since item 41 never enters this block. The
                // fresh record serves only for the check; the item 41 branch fetches m_link
                // through GetLinkPerform.
                OnTargetEvent(41, nullptr);
            }
        }
    }
}

void CEthernetLinkPerformDlg::OnShowWindow(BOOL show) {
    m_activeType = ComputeActiveType();
    // Set before the update so that later events know whether to redraw. Hiding the panel also
    // hides the selected setup dialog, through UpdatePanelState(false).
    m_bShown = show ? 1 : 0;
    UpdatePanelState(show != FALSE);
    SetCaptions();
}
