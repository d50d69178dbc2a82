// The Ethernet port setup dialog and the interface step of the setup wizard.

#include "src/panels/ethernet/EthernetPortSetup.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/KeyboardRule.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/EthernetInterfaceTexts.h"
#include "src/text/TextTable.h"

#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ethernet_port_setup {

using B = CEthernetPortSetupBase;
using D = CzvtEthernetInterfaceSetup;
using W = CEthernetInterfaceWizardSetup;
using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// COLORREF is laid out as 0x00BBGGRR, so this is a dark red: red 192, green and blue 0.
constexpr COLORREF kValueIdle = 0x0000C0;
// In the same layout this is blue 224 with no red or green. PortStatusTexts uses it for the values
// of a link that is up and for module types 1 to 3 and vendor states 1 and 2.
constexpr COLORREF kValueLive = 0xE00000;

// The four makers fix the height of their kind of control (12, 13, 15 and 16), so the rows below
// give place and, except for Button with its fixed 50, width.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int w) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, w, 12}};
}
constexpr ControlTemplate Edit(int id, int x, int y, int w) {
    return {id, Ctl::Edit, "", 0, false, {x, y, w, 13}};
}
constexpr ControlTemplate Toggle(int id, const char* text, int x, int y, int w) {
    return {id, Ctl::TvkButton, text, st::kTvkToggle, false, {x, y, w, 15}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y) {
    return {id, Ctl::TvkButton, text, 0, false, {x, y, 50, 16}};
}

// The address and VLAN block both dialogs share, from its top edge `y` down.
#define SUI_PORT_SETUP_FIELDS(y, gateway, vlanLabel, idLabel, priorityLabel)                       \
    Label(1881, "Interface Setup", 8, y, 200), Label(1542, "MAC Address", 16, y + 16, 90),         \
        Edit(B::IDC_MAC, 110, y + 15, 120), Label(1580, "IP Address", 16, y + 33, 90),             \
        Edit(B::IDC_IP, 110, y + 32, 120), Label(1582, "Subnet Mask", 16, y + 50, 90),             \
        Edit(B::IDC_SUBNET, 110, y + 49, 120), Label(1606, "Default Gateway", 16, y + 67, 90),     \
        Edit(gateway, 110, y + 66, 120),                                                           \
        Toggle(B::IDC_GATEWAY_ENABLE, "Enable Default Gateway", 238, y + 65, 100),                 \
        Label(vlanLabel, "VLAN Setup", 8, y + 88, 200),                                            \
        Toggle(B::IDC_VLAN_ENABLE, "Enable VLAN", 16, y + 103, 70),                                \
        Label(idLabel, "VLAN ID", 92, y + 105, 40), Edit(B::IDC_VLAN_ID, 136, y + 104, 70),        \
        Toggle(B::IDC_BINARY, "Binary ", 214, y + 103, 50),                                        \
        Label(priorityLabel, "VLAN           User Priority", 16, y + 124, 116), {                  \
        B::IDC_PRIORITY, Ctl::Combo, "", 0, false, {                                               \
            136, y + 122, 130, 14                                                                  \
        }                                                                                          \
    }

// The shared block starts at 100, which puts the MAC field at 115 and the priority list at 222,
// clear of the buttons at 268. Apply starts disabled because nothing has been edited yet. Back and
// Next are in the table, but InitStep hides them.
constexpr ControlTemplate kDialogControls[] = {
    Label(B::IDC_TITLE, "Ethernet Interface Setup Port", 8, 6, 329),
    Label(1883, "Current Status", 8, 24, 160),
    Label(1884, "Link", 16, 40, 60),
    Label(D::IDC_LINK, "", 80, 40, 90),
    Label(1886, "Speed", 16, 54, 60),
    Label(D::IDC_SPEED, "", 80, 54, 90),
    Label(1885, "Duplex", 16, 68, 60),
    Label(D::IDC_DUPLEX, "", 80, 68, 90),
    Label(D::IDC_TYPE_LABEL, "Interface Type", 180, 40, 150),
    Label(D::IDC_MODULE_TYPE, "", 180, 54, 150),
    Label(D::IDC_MODULE_LABEL, "Module Info", 180, 68, 150),
    Label(D::IDC_VENDOR, "", 180, 82, 150),
    SUI_PORT_SETUP_FIELDS(100, D::IDC_GATEWAY, 1882, 4610, 4611),
    Button(B::IDC_BACK, "Back", 8, 268),
    Button(B::IDC_NEXT, "Next", 62, 268),
    Button(B::IDC_CANCEL, "Cancel", 171, 268),
    Button(B::IDC_CLOSE, "Close", 227, 268),
    {D::IDC_APPLY, Ctl::TvkButton, "Apply", st::kDisabled, false, {283, 268, 54, 16}},
};
constexpr ui::DialogTemplate kDialogTemplate{D::IDD, 345, 290, kDialogControls, ui::DlgKind::Popup,
                                             0,      ""};

// Here the shared block starts at 22, so the priority list lands at 144, above the buttons at 166.
// The three labels passed in have other ids than in the dialog (4612, 1581 and 1902 against 1882,
// 4610 and 4611), so code that addresses them by id must know which template it works on.
constexpr ControlTemplate kStepControls[] = {
    Label(B::IDC_TITLE, "Ethernet Interface Setup Port", 8, 6, 329),
    SUI_PORT_SETUP_FIELDS(22, W::IDC_GATEWAY, 4612, 1581, 1902),
    Button(B::IDC_CANCEL, "Cancel", 115, 166),
    Button(B::IDC_BACK, "Back", 171, 166),
    Button(B::IDC_NEXT, "Next", 227, 166),
    Button(B::IDC_CLOSE, "Finish", 283, 166),
};
constexpr ui::DialogTemplate kStepTemplate{W::IDD, 345, 185, kStepControls, ui::DlgKind::Popup,
                                           0,      ""};
#undef SUI_PORT_SETUP_FIELDS

// Rows pair a control id with its help id. A control that appears in both tables keeps the same
// help id, so a change here usually belongs in kStepHelp too.
constexpr ui::HelpRow kDialogHelp[] = {
    {1031, 0x32006}, {1047, 0x32007}, {1069, 0x32008}, {1884, 0x32009}, {1885, 0x3200A},
    {1886, 0x3200B}, {1322, 0x3200D}, {1330, 0x3200E}, {1323, 0x3200F},
};
// The dialog's rows without 1884, 1885, 1886 and 1323.
constexpr ui::HelpRow kStepHelp[] = {
    {1031, 0x32006}, {1047, 0x32007}, {1069, 0x32008}, {1322, 0x3200D}, {1330, 0x3200E},
};

// Stays null until SetServicesFinder is called; until then OnFocusChange opens no on-screen
// keyboard.
ethernet_setup::ServicesFinder g_servicesFinder = nullptr;

// A step may be opened with fewer values than it looks for; an index past the end gives the
// fallback.
int Value(const setup::StepArgs& args, std::size_t index, int fallback) {
    return index < args.values.size() ? args.values[index] : fallback;
}

// Gives 1 or 2, whatever comes in: a missing value or anything other than 2 counts as port 1. The
// record helpers count ports from 0, so callers pass m_port - 1 to them.
int PortOf(const setup::StepArgs& args) {
    return Value(args, 0, 1) == 2 ? 2 : 1;
}

// Copies the bytes because the fields sit at odd places such as offset 15, where a direct DWORD
// read would be misaligned. All four bytes must fit: in a record of 31 bytes, offset 27 is the
// last that is read and 28 gives 0.
DWORD Dword(std::span<const BYTE> record, std::size_t offset) {
    DWORD value = 0;
    if (offset + 4 <= record.size()) {
        std::memcpy(&value, record.data() + offset, 4);
    }
    return value;
}

// A short record reads as zeros past its end, which PortStatusTexts takes as no status, link down
// or module off.
BYTE Byte(std::span<const BYTE> record, std::size_t offset) {
    return offset < record.size() ? record[offset] : 0;
}

} // namespace ethernet_port_setup

// --- Shared helpers

ethernet_setup::PortEntry ethernet_setup::GetPort(const INTERFACE_SETUP& r, int port) {
    // Here `port` counts from 0, and any value other than 0 means the second port.
    PortEntry e;
    if (port == 0) {
        std::memcpy(e.mac.data(), r.MacAddress1, 6);
        // The values are matched by position, so their order must follow the members of PortEntry;
        // a member added there needs a place in both lists. The right side is built as a temporary
        // first, so the address copied above is read before `e` is overwritten.
        e = {e.mac,
             r.IpAddress1,
             r.SubnetMask1,
             r.DefaultGateway1,
             r.GatewayEnable1,
             r.VlanEnable1,
             r.VlanId1,
             r.VlanUserPriority1,
             r.InterfaceKind1,
             r.Speed1,
             r.Duplex1,
             r.AutoNegotiation1};
    } else {
        std::memcpy(e.mac.data(), r.MacAddress2, 6);
        e = {e.mac,
             r.IpAddress2,
             r.SubnetMask2,
             r.DefaultGateway2,
             r.GatewayEnable2,
             r.VlanEnable2,
             r.VlanId2,
             r.VlanUserPriority2,
             r.InterfaceKind2,
             r.Speed2,
             r.Duplex2,
             r.AutoNegotiation2};
    }
    return e;
}

// The reverse of GetPort. The other port's fields stay untouched, so a handler can read an entry,
// change one member and write it back without disturbing its neighbour.
void ethernet_setup::PutPort(INTERFACE_SETUP& r, int port, const PortEntry& e) {
    if (port == 0) {
        std::memcpy(r.MacAddress1, e.mac.data(), 6);
        r.IpAddress1 = e.ip;
        r.SubnetMask1 = e.mask;
        r.DefaultGateway1 = e.gateway;
        r.GatewayEnable1 = e.gatewayEnable;
        r.VlanEnable1 = e.vlanEnable;
        r.VlanId1 = e.vlanId;
        r.VlanUserPriority1 = e.priority;
        r.InterfaceKind1 = e.kind;
        r.Speed1 = e.speed;
        r.Duplex1 = e.duplex;
        r.AutoNegotiation1 = e.autoNegotiation;
    } else {
        std::memcpy(r.MacAddress2, e.mac.data(), 6);
        r.IpAddress2 = e.ip;
        r.SubnetMask2 = e.mask;
        r.DefaultGateway2 = e.gateway;
        r.GatewayEnable2 = e.gatewayEnable;
        r.VlanEnable2 = e.vlanEnable;
        r.VlanId2 = e.vlanId;
        r.VlanUserPriority2 = e.priority;
        r.InterfaceKind2 = e.kind;
        r.Speed2 = e.speed;
        r.Duplex2 = e.duplex;
        r.AutoNegotiation2 = e.autoNegotiation;
    }
}

ethernet_setup::PortStatusView ethernet_setup::PortStatusTexts(std::span<const BYTE> record,
                                                               int port) {
    using namespace ethernet_port_setup;
    // The colours start as idle, so the branches below set a colour only where a value counts as
    // live.
    PortStatusView v;
    v.linkColor = v.speedColor = v.duplexColor = v.typeColor = v.vendorColor = kValueIdle;
    // Byte 4 tells whether the record holds a status at all. While it is 0, all five texts are
    // "--" and the rest is not read.
    if (Byte(record, 4) == 0) {
        v.link = v.speed = v.duplex = v.moduleType = v.vendor = "--";
        return v;
    }
    // A port's link block takes 9 bytes: one for the link, four for the speed, four for the
    // duplex. Port 0 has them at 5, 6 and 10, port 1 at 14, 15 and 19.
    const std::size_t link = 5 + 9 * static_cast<std::size_t>(port);
    if (Byte(record, link) == 1) {
        v.linkColor = v.speedColor = v.duplexColor = kValueLive;
        v.link = "Up";
        // The speed is a plain number of megabits per second, not a code; a value outside the four
        // known ones shows as "n/a".
        switch (Dword(record, link + 1)) {
        case 10:
            v.speed = "10 Mbps";
            break;
        case 100:
            v.speed = "100 Mbps";
            break;
        case 1000:
            v.speed = "1000 Mbps";
            break;
        case 10000:
            v.speed = "10000 Mbps";
            break;
        default:
            v.speed = "n/a";
            break;
        }
        // 0 stands for full duplex and 1 for half, so a zeroed field reads as "Full" once the link
        // is up.
        const DWORD duplex = Dword(record, link + 5);
        v.duplex = duplex == 0 ? "Full" : duplex == 1 ? "Half" : "n/a";
    } else {
        // Speed and duplex bytes are ignored while the link is down, and the three values keep the
        // idle colour.
        v.link = "Down";
        v.speed = "n/a";
        v.duplex = "n/a";
    }
    // The module block takes 3 bytes: enabled, type, vendor state. Port 0 has them at 25 to 27 and
    // port 1 at 28 to 30, so the layout ends at 31 bytes. It is read whether the link is up or
    // down.
    const std::size_t module = 25 + 3 * static_cast<std::size_t>(port);
    const BYTE type = Byte(record, module + 1);
    const BYTE vendor = Byte(record, module + 2);
    // The bytes are turned into item numbers first, so the text tables are not indexed with a raw
    // byte from the record.
    v.moduleType = g_strGbicTypes.TextIn(GbicTypeItem(type), 0);
    v.vendor = g_strGbicVendorStatus.TextIn(GbicVendorStatusItem(vendor), 0);
    if (type >= 1 && type <= 3) {
        v.typeColor = kValueLive;
    }
    if (vendor == 1 || vendor == 2) {
        v.vendorColor = kValueLive;
    }
    v.moduleEnabled = Byte(record, module) != 0;
    return v;
}

// Builds the list entry from the number, its three bits and a class that changes at 4: 3 gives "3
// (011 - Low Priority)" and 5 gives "5 (101 - High Priority)". The small buffers rely on the range
// 0 to 7 that FillUserPriorityList passes.
std::string ethernet_setup::UserPriorityText(int priority) {
    char number[8];
    std::snprintf(number, sizeof number, "%d (", priority);
    std::string bits;
    for (int bit = 2; bit >= 0; --bit) {
        bits += ((priority >> bit) & 1) != 0 ? '1' : '0';
    }
    char joined[32];
    std::snprintf(joined, sizeof joined, "%s%s - ", number, bits.c_str());
    return std::string(joined) + (priority < 4 ? "Low Priority)" : "High Priority)");
}

// Writes the id in the width of the field's mask: 100 becomes "000001100100" in binary and "0100"
// in decimal. Binary shows the low 12 bits alone, while decimal does not cut a larger value.
std::string ethernet_setup::VlanText(unsigned value, bool binary) {
    if (binary) {
        std::string text;
        for (int bit = 11; bit >= 0; --bit) {
            text += ((value >> bit) & 1u) != 0 ? '1' : '0';
        }
        return text;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%04u", value);
    return text;
}

// The answer is a bit set: 1 for port 1, 2 for port 2, 3 for both and 0 for a test type that locks
// neither. TestCaseTrigger tests it against the bit of its own port.
int ethernet_setup::LockedPorts(DWORD testType) {
    switch (testType) {
    case 61:
    case 64:
    case 66:
        return 1;
    case 62:
    case 65:
        return 2;
    case 63:
        return 3;
    default:
        return 0;
    }
}

void ethernet_setup::SetServicesFinder(ServicesFinder finder) {
    ethernet_port_setup::g_servicesFinder = finder;
}

// --- The base

CEthernetPortSetupBase::CEthernetPortSetupBase(const ui::DialogTemplate& dialogTemplate,
                                               const setup::StepArgs& args, int gatewayId)
    : CSetupStepFrame(dialogTemplate, args), m_port(ethernet_port_setup::PortOf(args)),
      m_gatewayId(gatewayId) {
    // These handlers write what the user changed into the record copy m_record at once; nothing
    // goes to the data object until the derived class stores it.
    MapCommand(IDC_MAC, EN_CHANGE, [this] { OnMacChange(); });
    // The gateway field's id comes from the derived class, so it has to be passed in here and kept
    // in m_gatewayId for later calls.
    for (int id : {IDC_IP, IDC_SUBNET, gatewayId}) {
        MapCommand(id, EN_CHANGE, [this, id] { OnAddressChange(id); });
    }
    MapCommand(IDC_VLAN_ID, EN_CHANGE, [this] { OnVlanIdChange(); });
    MapCommand(IDC_PRIORITY, CBN_SELCHANGE, [this] { OnPriorityChange(); });
    MapClick(IDC_VLAN_ENABLE, [this] { OnVlanEnable(); });
    MapClick(IDC_GATEWAY_ENABLE, [this] { OnGatewayEnable(); });
    MapClick(IDC_BINARY, [this] { OnBinary(); });
}

// Back, Next and Cancel keep their template captions in both languages; only Finish (Close
// when stand-alone) follows the language.
void CEthernetPortSetupBase::ApplyFrameCaptions() {
    Control<CTvkBttn>(IDC_CLOSE).SetCaption(Mode() == 1 ? g_strConfigDialogCaptions.Text(13)
                                                        : g_strCloseCaption.Text(0));
}

// A control missing from the template is skipped, which lets both dialogs share this code. Buttons
// and labels keep an enabled state of their own besides the window's, so both are set; edits and
// the list need the window state alone.
void CEthernetPortSetupBase::EnableControl(int id, bool enable) {
    CWnd* w = GetDlgItem(id);
    if (w == nullptr) {
        return;
    }
    w->EnableWindow(enable ? TRUE : FALSE);
    if (auto* button = dynamic_cast<CTvkBttn*>(w)) {
        button->Enable(enable);
    } else if (auto* label = dynamic_cast<CTvkStatic*>(w)) {
        label->Enable(enable);
    }
}

bool CEthernetPortSetupBase::Pressed(int id) {
    return Control<CTvkBttn>(id).GetValue() != 0;
}

void CEthernetPortSetupBase::Press(int id, bool pressed) {
    Control<CTvkBttn>(id).SetValue(pressed ? 1 : 0);
}

// Must run before ShowFields, which formats the VLAN ID by the state of the Binary button set here
// and writes into fields that need their masks by then.
void CEthernetPortSetupBase::SetUpFields() {
    QFont font;
    font.setFamily("MS Sans Serif");
    font.setPixelSize(11);
    for (int id : {IDC_MAC, IDC_IP, IDC_SUBNET, IDC_VLAN_ID}) {
        GetDlgItem(id)->SetFont(font);
    }
    Control<CMaskEdit>(IDC_MAC).SetMask("&&:&&:&&:&&:&&:&&", '0', CMaskEdit::kMaskOnly, "");
    for (int id : {IDC_IP, IDC_SUBNET, m_gatewayId}) {
        Control<CMaskEdit>(id).SetMask("### . ### . ### . ###", '0', CMaskEdit::kAddress,
                                       "255 . 255 . 255 . 255");
    }
    GivePageFont(IDC_PRIORITY);
    FillUserPriorityList();
    // The choice of binary or decimal is kept by the host per port, counted from 0, so it can be
    // restored here. Without a host the field starts in decimal.
    const int flag = Host() != nullptr ? Host()->GetVlanBinaryFlag(m_port - 1) : 0;
    Control<CTvkBttn>(IDC_BINARY).SetToggle(true);
    Press(IDC_BINARY, flag != 0);
    SetVlanMask(flag != 0);
}

// The list index equals the priority value, which lets ShowFields select by the value and
// OnPriorityChange store the index. Emptying the list first keeps a repeated call from doubling
// the entries.
void CEthernetPortSetupBase::FillUserPriorityList() {
    CCustomComboBox& list = Combo(IDC_PRIORITY);
    list.ResetContent();
    for (int v = 0; v < 8; ++v) {
        list.SetItemData(list.InsertString(v, ethernet_setup::UserPriorityText(v)),
                         static_cast<std::uintptr_t>(v));
    }
}

// Twelve places take the binary form of 0 to 4095 and four places the decimal one. Four decimal
// places also admit 4096 to 9999, which is why OnVlanIdChange checks the limit itself.
void CEthernetPortSetupBase::SetVlanMask(bool binary) {
    if (binary) {
        Control<CMaskEdit>(IDC_VLAN_ID).SetMask("############", '0', CMaskEdit::kBinary, "");
    } else {
        Control<CMaskEdit>(IDC_VLAN_ID).SetMask("####", '0', CMaskEdit::kMaskOnly, "");
    }
}

// Copies the port's entry into the text fields and the priority list. The VLAN and gateway toggles
// are not set here but in ApplyRunState of the dialog and RefreshLinkPerform of the wizard step.
void CEthernetPortSetupBase::ShowFields(bool zeroAbove4095) {
    const PortEntry e = Entry();
    // Writing a field can raise the same change notice as typing; while this is set, the text
    // handlers return at once and do not take the program's own text for an edit.
    m_filling = true;
    const bool binary = Pressed(IDC_BINARY);
    // With zeroAbove4095 a stored 5000 is shown as "0"; this affects the text, not the record.
    // m_vlanText remembers what the field shows, for OnVlanIdChange to compare with.
    m_vlanText =
        zeroAbove4095 && e.vlanId > 4095 ? "0" : ethernet_setup::VlanText(e.vlanId, binary);
    // The text goes to the mask edit's display and to the control's text; the second is what the
    // handlers read back.
    Control<CMaskEdit>(IDC_VLAN_ID).SetDisplayText(m_vlanText);
    SetDlgItemText(IDC_VLAN_ID, m_vlanText);
    Combo(IDC_PRIORITY).SetCurSel(e.priority);
    const std::string mac = ethernet::FormatMac(e.mac.data());
    Control<CMaskEdit>(IDC_MAC).SetDisplayText(mac);
    SetDlgItemText(IDC_MAC, mac);
    const std::pair<int, DWORD> addresses[] = {
        {IDC_IP, e.ip}, {IDC_SUBNET, e.mask}, {m_gatewayId, e.gateway}};
    for (const auto& [id, value] : addresses) {
        const std::string text = ethernet::FormatIpFields(value);
        Control<CMaskEdit>(id).SetDisplayText(text);
        SetDlgItemText(id, text);
    }
    m_filling = false;
}

void CEthernetPortSetupBase::OnMacChange() {
    if (m_filling) {
        return;
    }
    PortEntry e = Entry();
    // Text that is not six hexadecimal pairs leaves the stored address as it was.
    if (ethernet::ParseMac(GetDlgItemText(IDC_MAC), e.mac.data())) {
        SetEntry(e);
    }
    // Reached for unreadable text too, so an unfinished address already counts as an edit and
    // enables Apply in the dialog.
    OnEdited();
}

void CEthernetPortSetupBase::OnAddressChange(int id) {
    if (m_filling) {
        return;
    }
    PortEntry e = Entry();
    // The reference picks the member of the local copy that belongs to the field, and ParseIp
    // writes into it. If parsing fails, the copy is dropped without SetEntry, and the record keeps
    // its old address.
    DWORD& target = id == IDC_IP ? e.ip : id == IDC_SUBNET ? e.mask : e.gateway;
    if (ethernet::ParseIp(GetDlgItemText(id), target)) {
        SetEntry(e);
    }
    OnEdited();
}

void CEthernetPortSetupBase::OnVlanIdChange() {
    if (m_filling) {
        return;
    }
    std::string text = GetDlgItemText(IDC_VLAN_ID);
    PortEntry e = Entry();
    if (Pressed(IDC_BINARY)) {
        // Read to base 2 and cut to 12 bits, so the result lies in 0 to 4095 and needs no
        // correction: "000001100100" gives 100.
        e.vlanId = static_cast<WORD>(std::strtoul(text.c_str(), nullptr, 2) & 0xFFF);
    } else {
        // Typing over "0100" to get "5100" exceeds the limit: the first character goes back, the
        // field shows "0100" again and 100 is stored. Going from "409" to "4096" turns the fourth
        // character into a blank, where strtoul stops, so 409 is stored.
        if (std::strtoul(text.c_str(), nullptr, 10) > 4095) {
            // The first character that differs goes back to what it was (a blank where the old
            // text was shorter).
            for (std::size_t i = 0; i < text.size(); ++i) {
                const char before = i < m_vlanText.size() ? m_vlanText[i] : ' ';
                if (text[i] != before) {
                    text[i] = before;
                    break;
                }
            }
            // Putting the corrected text back must not start this handler again from inside
            // itself.
            m_filling = true;
            Control<CMaskEdit>(IDC_VLAN_ID).SetDisplayText(text);
            SetDlgItemText(IDC_VLAN_ID, text);
            m_filling = false;
        }
        e.vlanId = static_cast<WORD>(std::strtoul(text.c_str(), nullptr, 10));
    }
    // Kept after the correction, so that the next change is compared with the text that was
    // accepted.
    m_vlanText = text;
    SetEntry(e);
    OnEdited();
}

void CEthernetPortSetupBase::OnPriorityChange() {
    const int selected = Combo(IDC_PRIORITY).GetCurSel();
    // No selection gives a negative index, which would turn into a large priority when cast to a
    // byte.
    if (selected < 0) {
        return;
    }
    PortEntry e = Entry();
    e.priority = static_cast<BYTE>(selected);
    SetEntry(e);
    OnEdited();
}

// The id, the priority list and the Binary button are usable only while VLAN is on. Their values
// stay in the record when it is switched off, so switching it on again brings them back.
void CEthernetPortSetupBase::OnVlanEnable() {
    PortEntry e = Entry();
    e.vlanEnable = Pressed(IDC_VLAN_ENABLE) ? 1 : 0;
    SetEntry(e);
    for (int id : {IDC_VLAN_ID, IDC_PRIORITY, IDC_BINARY}) {
        EnableControl(id, e.vlanEnable != 0);
    }
    OnEdited();
}

void CEthernetPortSetupBase::OnGatewayEnable() {
    PortEntry e = Entry();
    e.gatewayEnable = Pressed(IDC_GATEWAY_ENABLE) ? 1 : 0;
    SetEntry(e);
    // Only the field is greyed; the address stays in the record.
    EnableControl(m_gatewayId, e.gatewayEnable != 0);
    OnEdited();
}

// Changes the notation, not the value, so OnEdited is not called and Apply stays as it was. The
// mask is exchanged before the text, because the new text has to fit it: "0100" becomes
// "000001100100".
void CEthernetPortSetupBase::OnBinary() {
    const bool binary = Pressed(IDC_BINARY);
    if (Host() != nullptr) {
        Host()->SetVlanBinaryFlag(m_port - 1, binary ? 1 : 0);
    }
    SetVlanMask(binary);
    m_filling = true;
    // The number comes from the record, not from the field, whose text is still in the old
    // notation.
    m_vlanText = ethernet_setup::VlanText(Entry().vlanId, binary);
    Control<CMaskEdit>(IDC_VLAN_ID).SetDisplayText(m_vlanText);
    SetDlgItemText(IDC_VLAN_ID, m_vlanText);
    m_filling = false;
}

// Tells whether a test's run flag has changed for this port: true when its fields may be edited,
// false when a running test locks them, and no value when there is no data or nothing relevant
// changed. Callers leave the controls alone in the last case.
std::optional<bool> CEthernetPortSetupBase::TestCaseTrigger() {
    if (Data() == nullptr) {
        return std::nullopt;
    }
    TEST_CASE_CONFIG config{};
    Data()->GetTestCaseConfig(config, 0);
    const int portBit = m_port == 1 ? 1 : 2;
    for (int test = 0; test < 2; ++test) {
        const BYTE run = test == 0 ? config.test1Running : config.test2Running;
        const BYTE lastRun = test == 0 ? m_lastCase.test1Running : m_lastCase.test2Running;
        // A test whose run flag is unchanged is passed over. A size of 0 marks the cleared copy
        // left by TellOpened, for which nothing counts as unchanged, so the first call examines
        // both tests.
        if (run == lastRun && m_lastCase.size != 0) {
            continue;
        }
        const DWORD type = test == 0 ? config.test1Type : config.test2Type;
        // The first test that locks this port decides, and the snapshot is renewed at that point
        // alone. With port 1 and a running test of type 63, the set 3 contains bit 1, so the
        // result is false.
        if ((ethernet_setup::LockedPorts(type) & portBit) != 0) {
            m_lastCase = config;
            return run == 0;
        }
    }
    return std::nullopt;
}

// Enter is used up here: the focus goes to the parent page and the key is reported as handled.
// Other keys are left to normal treatment.
bool CEthernetPortSetupBase::PreTranslateKey(int virtualKey) {
    if (virtualKey != VK_RETURN) {
        return false;
    }
    if (CWnd* page = GetParentWnd()) {
        page->SetFocus();
    }
    return true;
}

void CEthernetPortSetupBase::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    CSetupStepFrame::OnFocusChange(controlId, gained, other);
    // The services are fetched anew at each focus change, since the main window behind them can
    // change or be absent. Without them the base class handling above is all that happens.
    ethernet::EthernetHost* services = ethernet_port_setup::g_servicesFinder != nullptr
                                           ? ethernet_port_setup::g_servicesFinder()
                                           : nullptr;
    if (services == nullptr) {
        return;
    }
    // The VLAN ID in binary takes the binary keyboard; every other field the hexadecimal one.
    const std::array<int, 5> fields = {IDC_MAC, IDC_IP, IDC_SUBNET, m_gatewayId, IDC_VLAN_ID};
    // Depends on the Binary button at the moment of the focus change, so a keyboard opened later
    // follows the notation then in force.
    const int kind = controlId == IDC_VLAN_ID && Pressed(IDC_BINARY) ? 1 : 2;
    ethernet::KeyboardRule rule{fields, kind, 100, 100};
    rule.dialogOnly = true;
    ethernet::ApplyKeyboardRule(*services, rule, controlId, gained, other);
}

// Has to come before the first RefreshLinkPerform and RefreshTestCase, because it clears the
// states they compare with. TellClosed is its counterpart and belongs on each way out of the
// dialog.
void CEthernetPortSetupBase::TellOpened() {
    if (Data() != nullptr) {
        Data()->SendInterfaceSetupCommand(1);
    }
    m_lastCase = TEST_CASE_CONFIG{};
    // Filled with 0xFF so that the run flag kept here differs from a real 0 or 1, which makes the
    // wizard step's first RefreshLinkPerform set its fields.
    std::memset(&m_link, 0xFF, sizeof m_link);
}

// The pairs are a control id and an item of the caption table; the title takes item 0 followed by
// the port number.
void CEthernetPortSetupBase::ApplyLabels(std::span<const std::pair<int, std::size_t>> labels) {
    const TextTable& t = g_strEthernetInterfaceSetupCaptions;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(std::string(t.Text(0)) + (m_port == 1 ? " 1" : " 2"));
    for (const auto& [id, item] : labels) {
        Control<CTvkStatic>(id).SetCaption(t.Text(item));
    }
}

void CEthernetPortSetupBase::TellClosed() {
    if (Data() != nullptr) {
        Data()->SendInterfaceSetupCommand(0);
    }
}

// --- The port setup dialog (252)

CzvtEthernetInterfaceSetup::CzvtEthernetInterfaceSetup(const setup::StepArgs& args)
    : CEthernetPortSetupBase(ethernet_port_setup::kDialogTemplate, args, IDC_GATEWAY) {
    MapClick(IDC_APPLY, [this] { OnApply(); });
    MapClick(IDC_CANCEL, [this] { OnCancelClicked(); });
    // Comes last, with the click handlers in place. It is called here and not in the base
    // constructor, where a virtual call would not yet reach this class's InitStep.
    CreateStep();
}

// The order counts: the record has to be loaded before the run state is applied, since the toggles
// and the greying are taken from it. The test case comes last, so a test that locks the port
// overrides what the link state allowed.
void CzvtEthernetInterfaceSetup::InitStep() {
    SetWindowContextHelpId(IDD);
    SetHelpTable(ethernet_port_setup::kDialogHelp, 0x32000);
    ApplyStepCaptions();
    SetUpFields();
    // Opened on its own, the dialog has no neighbouring steps, so Back and Next give way to Apply
    // and Cancel.
    ShowControl(IDC_BACK, false);
    ShowControl(IDC_NEXT, false);
    ShowControl(IDC_APPLY, true);
    ShowControl(IDC_CANCEL, true);
    RefreshInterfaceSetup();
    RefreshPortStatus();
    TellOpened();
    RefreshLinkPerform();
    RefreshTestCase();
}

void CzvtEthernetInterfaceSetup::ApplyStepCaptions() {
    const std::pair<int, std::size_t> labels[] = {{1885, 3},  {1886, 2},  {1883, 11}, {1881, 5},
                                                  {1580, 8},  {1884, 12}, {1542, 7},  {1582, 9},
                                                  {1899, 13}, {1889, 14}};
    ApplyLabels(labels);
}

// Captions are set again on each showing, which picks up a language changed while the dialog was
// hidden.
void CzvtEthernetInterfaceSetup::OnShowWindow(BOOL show) {
    if (show) {
        CSetupStepFrame::OnShowWindow(show);
        ApplyStepCaptions();
        CenterWindow();
        RefreshTestCase();
    }
    // Stands after RefreshTestCase because ApplyRunState can enable Apply, although nothing has
    // been edited since the dialog appeared.
    EnableControl(IDC_APPLY, false);
}

// Maps the number of a changed data item to the part of the dialog that shows it; items not listed
// are ignored.
void CzvtEthernetInterfaceSetup::RefreshFromItem(int item) {
    switch (item) {
    case 38:
        RefreshTestCase();
        break;
    case 40:
        RefreshInterfaceSetup();
        break;
    case 41:
        RefreshLinkPerform();
        break;
    case 46:
        RefreshPortStatus();
        break;
    default:
        break;
    }
}

// Replaces the whole working record, so edits not yet applied are lost when new setup data
// arrives. The toggles follow at the next ApplyRunState.
void CzvtEthernetInterfaceSetup::RefreshInterfaceSetup() {
    if (Data() != nullptr) {
        Data()->GetInterfaceSetup(m_record);
    }
    ShowFields(true);
}

void CzvtEthernetInterfaceSetup::RefreshPortStatus() {
    // Cleared first, so that without data the texts show "--" and not the previous status.
    m_status = PORT_STATUS{};
    if (Data() != nullptr) {
        Data()->GetPortStatus(m_status);
    }
    // The status bytes at the layout of 31 (module bytes of both ports), zero beyond those
    // received.
    std::array<BYTE, ethernet_setup::kPortStatusLayoutSize> bytes{};
    // The received record must not be larger than the 31 byte layout, or this copy would run past
    // the array.
    std::memcpy(bytes.data(), &m_status, sizeof m_status);
    const ethernet_setup::PortStatusView v = ethernet_setup::PortStatusTexts(bytes, m_port - 1);
    const std::tuple<int, const std::string*, COLORREF> values[] = {
        {IDC_LINK, &v.link, v.linkColor},
        {IDC_SPEED, &v.speed, v.speedColor},
        {IDC_DUPLEX, &v.duplex, v.duplexColor},
        {IDC_MODULE_TYPE, &v.moduleType, v.typeColor},
        {IDC_VENDOR, &v.vendor, v.vendorColor}};
    for (const auto& [id, text, color] : values) {
        auto& label = Control<CTvkStatic>(id);
        label.SetTextColor(color);
        label.SetCaption(*text);
    }
    // Without a valid status there is no module reading, so the four module labels keep the
    // enabled state they had.
    if (m_status.StatusValid != 0) {
        for (int id : {IDC_MODULE_TYPE, IDC_VENDOR, IDC_TYPE_LABEL, IDC_MODULE_LABEL}) {
            EnableControl(id, v.moduleEnabled);
        }
    }
}

// Sets the controls from two things: whether the port is free, and what the record has switched
// on. The fields common to both cases are set first and the dependent ones after them, so the
// later calls may take back what the first loop allowed.
void CzvtEthernetInterfaceSetup::ApplyRunState(bool free) {
    if (Data() != nullptr) {
        Data()->GetLinkPerform(m_link);
    }
    const PortEntry e = Entry();
    Press(IDC_VLAN_ENABLE, e.vlanEnable != 0);
    Press(IDC_GATEWAY_ENABLE, e.gatewayEnable != 0);
    for (int id : {IDC_MAC, IDC_IP, IDC_SUBNET, IDC_VLAN_ENABLE, IDC_GATEWAY_ENABLE}) {
        EnableControl(id, free);
    }
    // Interface modes 1 and 2 rule out the gateway altogether, toggle included. In other modes the
    // field follows its toggle: with the gateway off, the toggle can be pressed but the address
    // stays grey.
    if (free) {
        if (m_record.InterfaceMode == 1 || m_record.InterfaceMode == 2) {
            EnableControl(m_gatewayId, false);
            EnableControl(IDC_GATEWAY_ENABLE, false);
        } else {
            EnableControl(m_gatewayId, e.gatewayEnable != 0);
        }
        for (int id : {IDC_VLAN_ID, IDC_PRIORITY, IDC_BINARY}) {
            EnableControl(id, e.vlanEnable != 0);
        }
    } else {
        // While the port is locked, the dependent fields go grey whatever their toggles say.
        for (int id : {m_gatewayId, IDC_VLAN_ID, IDC_PRIORITY, IDC_BINARY}) {
            EnableControl(id, false);
        }
    }
    // Close stores the record, so it is locked along with the fields; Cancel is left usable.
    EnableControl(IDC_CLOSE, free);
    EnableControl(IDC_APPLY, free);
}

// Applies the state at each notice, without comparing it with the last one as the wizard step
// does.
void CzvtEthernetInterfaceSetup::RefreshLinkPerform() {
    LINK_PERFORM link{};
    if (Data() != nullptr) {
        Data()->GetLinkPerform(link);
    }
    ApplyRunState(link.LinkTestRunning == 0);
}

// An empty result means no relevant change, and the controls stay as the last refresh left them.
void CzvtEthernetInterfaceSetup::RefreshTestCase() {
    if (const std::optional<bool> free = TestCaseTrigger()) {
        ApplyRunState(*free);
    }
}

void CzvtEthernetInterfaceSetup::OnEdited() {
    EnableControl(IDC_APPLY, true);
}

// Stores the working record, which holds both ports, and leaves the dialog open. Apply then stays
// grey until the next edit or run state change enables it.
void CzvtEthernetInterfaceSetup::OnApply() {
    if (Data() != nullptr) {
        Disarm();
        Data()->SetInterfaceSetup(m_record);
        // In a mode other than 0 auto-negotiation is switched off as well, after the record has
        // been stored; StoreOnFinish keeps the same order.
        if (m_record.InterfaceMode != 0) {
            Data()->SetInterfaceSetupAutoNegotiation(false);
        }
    }
    EnableControl(IDC_APPLY, false);
}

// Stores as OnApply does, even if nothing was edited, and then reports the dialog closed.
void CzvtEthernetInterfaceSetup::StoreOnFinish() {
    if (Data() != nullptr) {
        Data()->SetInterfaceSetup(m_record);
        if (m_record.InterfaceMode != 0) {
            Data()->SetInterfaceSetupAutoNegotiation(false);
        }
    }
    TellClosed();
}

// Stores nothing, so edits made since the last Apply are dropped, while applied ones remain. It
// also works without a host, in which case the dialog just ends.
void CzvtEthernetInterfaceSetup::OnCancelClicked() {
    if (Host() != nullptr) {
        Host()->EnablePageAndSwitching(TRUE);
    }
    TellClosed();
    EndDialog(IDCANCEL);
    if (SetupStepHost* host = Host()) {
        host->SetWizardMode(0);
        // Kept as the last statement: the step is handed to the host for closing, and no member
        // should be used after that.
        host->CloseStep(this);
    }
}

// --- The interface step (411)

CEthernetInterfaceWizardSetup::CEthernetInterfaceWizardSetup(const setup::StepArgs& args)
    : CEthernetPortSetupBase(ethernet_port_setup::kStepTemplate, args, IDC_GATEWAY) {
    MapClick(IDC_CANCEL, [this] { OnCancelClicked(); });
    MapClick(IDC_NEXT, [this] { OnNextClicked(); });
    CreateStep();
}

// The record is read first because ShowFields and the refresh calls work from it. TellOpened then
// clears the compared states, so both refreshes at the end take effect on this first pass.
void CEthernetInterfaceWizardSetup::InitStep() {
    if (Data() != nullptr) {
        Data()->GetInterfaceSetup(m_record);
    }
    // The step uses the help id of the port setup dialog, not its own dialog number.
    SetWindowContextHelpId(252);
    SetHelpTable(ethernet_port_setup::kStepHelp, 0x32000);
    ApplyStepCaptions();
    SetUpFields();
    // Passing false shows a stored VLAN ID above 4095 as it is, where the dialog would show "0".
    ShowFields(false);
    TellOpened();
    RefreshLinkPerform();
    RefreshTestCase();
}

void CEthernetInterfaceWizardSetup::ApplyStepCaptions() {
    const std::pair<int, std::size_t> labels[] = {{1881, 5}, {1580, 8}, {1542, 7}, {1582, 9}};
    ApplyLabels(labels);
    // Set without asking for the mode, as this class is always a wizard step and its closing
    // button reads Finish.
    Control<CTvkBttn>(IDC_CLOSE).SetCaption(g_strConfigDialogCaptions.Text(13));
}

void CEthernetInterfaceWizardSetup::OnShowWindow(BOOL show) {
    CSetupStepFrame::OnShowWindow(show);
    if (show) {
        RefreshTestCase();
    }
}

// Works in two stages: a changed run flag sets the main fields as a group, and then the record's
// own settings grey out what they switch off. The second stage runs every time, since the first
// may just have enabled the gateway field.
void CEthernetInterfaceWizardSetup::RefreshLinkPerform() {
    LINK_PERFORM link{};
    if (Data() != nullptr) {
        Data()->GetLinkPerform(link);
    }
    if (link.LinkTestRunning != m_link.LinkTestRunning) {
        m_link = link;
        const bool free = link.LinkTestRunning == 0;
        for (int id : {IDC_MAC, IDC_IP, IDC_SUBNET, m_gatewayId, IDC_CLOSE}) {
            EnableControl(id, free);
        }
    }
    const PortEntry e = Entry();
    Press(IDC_VLAN_ENABLE, e.vlanEnable != 0);
    // Acts only when VLAN is off; enabling these controls is the work of OnVlanEnable.
    if (e.vlanEnable == 0) {
        for (int id : {IDC_VLAN_ID, IDC_PRIORITY, IDC_BINARY}) {
            EnableControl(id, false);
        }
    }
    // In modes 1 and 2 the gateway field and its toggle are both locked; otherwise the toggle
    // shows the record's setting, and the field is greyed when that is off.
    if (m_record.InterfaceMode == 1 || m_record.InterfaceMode == 2) {
        EnableControl(m_gatewayId, false);
        EnableControl(IDC_GATEWAY_ENABLE, false);
    } else {
        Press(IDC_GATEWAY_ENABLE, e.gatewayEnable != 0);
        if (e.gatewayEnable == 0) {
            EnableControl(m_gatewayId, false);
        }
    }
}

void CEthernetInterfaceWizardSetup::RefreshTestCase() {
    if (const std::optional<bool> free = TestCaseTrigger()) {
        if (Data() != nullptr) {
            // Renews the link state too, so a following RefreshLinkPerform with the same run flag
            // does not set these fields over again.
            Data()->GetLinkPerform(m_link);
        }
        for (int id : {IDC_MAC, IDC_IP, IDC_SUBNET, m_gatewayId, IDC_CLOSE}) {
            EnableControl(id, *free);
        }
    }
}

// Writes the working record with both ports but leaves auto-negotiation alone; that is added in
// StoreOnFinish.
void CEthernetInterfaceWizardSetup::StoreStaged() {
    if (Data() != nullptr) {
        Data()->SetInterfaceSetup(m_record);
    }
}

// Fails both without a host and when the host does not open the dialog, so the caller learns
// whether there is a step to go back to.
bool CEthernetInterfaceWizardSetup::OpenBackTarget() {
    return Host() != nullptr && Host()->OpenConfigDialog(410, m_port == 1 ? 1 : 2, 1);
}

bool CEthernetInterfaceWizardSetup::OpenNextTarget() {
    SetupStepHost* host = Host();
    if (host == nullptr) {
        return false;
    }
    const int column = host->GetCurrentColumn();
    // The column sets the order of the ports: column 4 ends with port 2 and column 5 with port 1.
    // On the last port the wizard goes on to dialog 396, with 23 for port 2 and 12 for port 1.
    if ((column == 4 && m_port == 2) || (column == 5 && m_port == 1)) {
        host->OpenConfigDialog(396, m_port == 2 ? 23 : 12, 0);
        return true;
    }
    // Mode 2 covers both ports, so when this is not the last one, dialog 410 comes next instead of
    // 396.
    if (m_record.InterfaceMode == 2) {
        host->OpenConfigDialog(410, m_port == 1 ? 0 : 1, 1);
        return true;
    }
    host->OpenConfigDialog(396, m_port == 1 ? 12 : 23, 1);
    return true;
}

void CEthernetInterfaceWizardSetup::OnNextClicked() {
    const int column = Host() != nullptr ? Host()->GetCurrentColumn() : -1;
    // This must stay the same condition as in OpenNextTarget, or the settings would be copied on a
    // different path from the one that opens 410. Without a host the column is -1 and the port
    // does not count as the last.
    const bool lastPort = (column == 4 && m_port == 2) || (column == 5 && m_port == 1);
    if (!lastPort && m_record.InterfaceMode == 2) {
        // Both ports of a dual-port test share the VLAN and auto-negotiation settings: copied
        // before the record is stored.
        const PortEntry e = Entry();
        // 2 - m_port is the other port counted from 0: port 1 gives 1, the second entry, and port
        // 2 gives 0, the first. Addresses, speed and duplex of that port are read and written back
        // unchanged.
        PortEntry other = ethernet_setup::GetPort(m_record, 2 - m_port);
        other.vlanEnable = e.vlanEnable;
        other.vlanId = e.vlanId;
        other.priority = e.priority;
        other.autoNegotiation = e.autoNegotiation;
        ethernet_setup::PutPort(m_record, 2 - m_port, other);
    }
    OnNext();
}

// The record goes first, then auto-negotiation is switched off for modes other than 0, and the
// closing notice is sent last.
void CEthernetInterfaceWizardSetup::StoreOnFinish() {
    StoreStaged();
    if (Data() != nullptr && m_record.InterfaceMode != 0) {
        Data()->SetInterfaceSetupAutoNegotiation(false);
    }
    TellClosed();
}

// Without a host nothing happens and the step stays open, unlike the stand-alone dialog. Otherwise
// the record is not stored, the pages are enabled again, the diagram highlight is reset and the
// wizard mode is cleared before the step is closed.
void CEthernetInterfaceWizardSetup::OnCancelClicked() {
    SetupStepHost* host = Host();
    if (host == nullptr) {
        return;
    }
    host->EnablePageAndSwitching(TRUE);
    TellClosed();
    host->ResetDiagramHighlight();
    EndDialog(IDCANCEL);
    host->SetWizardMode(0);
    // The local host pointer is used throughout, and nothing follows this call, so the object is
    // not touched once the host has closed it.
    host->CloseStep(this);
}
