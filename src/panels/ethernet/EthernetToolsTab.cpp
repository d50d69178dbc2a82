// The tools (ping) tab of the datacom page and its ping configuration pop-up.

#include "src/panels/ethernet/EthernetToolsTab.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomLists.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsTypes.h"
#include "src/ethernet/EthernetAddress.h"
#include "src/ethernet/HelpTable.h"
#include "src/ethernet/KeyboardRule.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/EthernetPageTexts.h"

#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ethernet_tools_tab {

using P = CPopUpEthernetPingConfig;
using T = CTabEthernetTools;
using pdh_controls::Button;
using pdh_controls::FieldLabel;
using pdh_controls::Label;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;

constexpr ControlTemplate kTabControls[] = {
    Label(1197, "Ping List", 20, 14, 120),
    {T::IDC_DESTINATIONS, Ctl::ListView, "", ui::style::kListNoHeader, false, {20, 26, 180, 118}},
    {T::IDC_ADD, Ctl::TvkButton, "Add", 0, false, {210, 26, 60, 14}},
    {T::IDC_EDIT, Ctl::TvkButton, "Edit", 0, false, {210, 46, 60, 14}},
    {T::IDC_DELETE, Ctl::TvkButton, "Delete", 0, false, {210, 66, 60, 14}},
    {T::IDC_LOOP, Ctl::TvkButton, "Loop Ping List ", kToggle, false, {210, 92, 80, 14}},
    {T::IDC_START_STOP, Ctl::TvkButton, "Start/Stop", kToggle, false, {330, 26, 70, 16}},
    Label(1196, "Test Timer", 330, 52, 60),
    {T::IDC_TIMER, Ctl::Static, "0d:00:00:00", ui::style::kAlignCenter, false, {394, 52, 76, 10}},
    Label(1198, "Ping List Analyzer", 20, 152, 150),
    {T::IDC_RESULTS, Ctl::ListView, "", 0, false, {20, 164, 440, 132}},
};
constexpr ui::DialogTemplate kTabTemplate{T::IDD, 512, 307, kTabControls, ui::DlgKind::Child,
                                          0,      ""};

constexpr ControlTemplate kPopupControls[] = {
    Label(3897, "Ping Configuration", 10, 6, 150),
    FieldLabel(4049, "Port Number", 10, 24, 80),
    {P::IDC_PORT, Ctl::Combo, "", 0, false, {96, 24, 90, 12}},
    FieldLabel(4040, "IP Address ", 10, 42, 80),
    {P::IDC_ADDRESS, Ctl::Edit, "", 0, false, {96, 42, 90, 12}},
    FieldLabel(4041, "Number of Packets", 10, 60, 80),
    {P::IDC_PACKETS, Ctl::Edit, "", ui::style::kEditNumber, false, {96, 60, 60, 12}},
    FieldLabel(4042, "Packet Size", 10, 78, 80),
    {P::IDC_SIZE, Ctl::Edit, "", ui::style::kEditNumber, false, {96, 78, 60, 12}},
    FieldLabel(4043, "Timeout in ms", 10, 96, 80),
    {P::IDC_TIMEOUT, Ctl::Edit, "", ui::style::kEditNumber, false, {96, 96, 60, 12}},
    {P::IDC_ACTIVATE, Ctl::TvkButton, "Activate", kToggle, false, {96, 116, 60, 14}},
    {P::IDC_CONTINUOUS, Ctl::TvkButton, "Continuous", kToggle, true, {10, 116, 60, 14}},
    {P::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, true, {10, 140, 50, 14}},
    {P::IDC_CLOSE, Ctl::TvkButton, "Close", 0, false, {70, 156, 56, 14}},
    {P::IDC_APPLY, Ctl::TvkButton, "Apply", 0, false, {134, 156, 56, 14}},
};
constexpr ui::DialogTemplate kPopupTemplate{P::IDD, 199, 177, kPopupControls, ui::DlgKind::Popup,
                                            0,      ""};

constexpr int kHelp[] = {4039, 1225, 1226, 1224, 4037, 4049};
constexpr int kPopupFields[] = {P::IDC_ADDRESS, P::IDC_TIMEOUT, P::IDC_SIZE, P::IDC_PACKETS};
constexpr ethernet::KeyboardRule kPopupKeyboard{kPopupFields, 2, 350, 350};

using PingEntries = std::array<PING_CONFIG_ENTRY, CTabEthernetTools::kEntries>;
// Without a data object the result is all zeros. A DestinationIp of 0 marks a free slot throughout
// this file, so callers then see an empty ping list and need no check of their own.
PingEntries ReadEntries(CUpdateDataStruct* data) {
    PingEntries entries{};
    if (data != nullptr) {
        data->GetPingConfig(entries.data(), CTabEthernetTools::kEntries);
    }
    return entries;
}

// Text that doesn't start with a number, an empty field included, reads as 0. There is no range
// check here.
DWORD FieldNumber(CDialog& dialog, int id) {
    return static_cast<DWORD>(std::strtoul(dialog.GetDlgItemText(id).c_str(), nullptr, 10));
}

// The address text read as four groups of three characters, each at most 255, first group most
// significant; false at the first group above 255.
bool ParseGroups(const std::string& text, DWORD& address) {
    std::string compact;
    for (char c : text) {
        if (c != ' ') {
            compact += c;
        }
    }
    DWORD value = 0;
    for (std::size_t group = 0; group < 4; ++group) {
        const std::size_t at = group * 4;
        // Takes three characters and steps over the separator, so a group has to be padded to
        // three digits. A group past the end reads as 0, and an empty text therefore gives address
        // 0 and success.
        const std::string digits = at < compact.size() ? compact.substr(at, 3) : std::string();
        // Base 10 is stated because of the padding: "010" has to be 10, where base 0 would read it
        // as octal 8.
        const unsigned long number = std::strtoul(digits.c_str(), nullptr, 10);
        if (number > 255) {
            return false;
        }
        // Each group moves the earlier ones up a byte: 192, 168, 1, 10 ends as 0xC0A8010A. The
        // caller's address is written after the last group, so a refused text leaves it unchanged.
        value = value << 8 | static_cast<DWORD>(number);
    }
    address = value;
    return true;
}

// The tab's colours: edits and statics on the field colour, the dialog, buttons, lists and
// sliders on the page colour; the maker's controls and the list views paint themselves.
ethernet_link::CtlColour TabCtlColor(ethernet_link::ControlKind kind) {
    using ethernet_link::ControlKind;
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Edit:
        return {false, ethernet_link::kFieldFace, true};
    case ControlKind::Dialog:
    case ControlKind::Button:
    case ControlKind::ListBox:
    case ControlKind::Slider:
        return {false, ethernet_link::kDialogFace, false};
    default:
        return {};
    }
}

} // namespace ethernet_tools_tab

namespace ethernet_tools {

// Gives the share of lost packets as text. The sum and the product are formed in 64 bits, as
// 50,000,000 lost times 100 would already overflow a DWORD. With nothing counted it returns "0"
// before the division. One lost with 2 replies gives 100 / 3 = "33"; one lost with 199 replies
// gives "<1".
std::string LossText(DWORD replies, DWORD lost) {
    const ULONGLONG total = ULONGLONG{replies} + lost;
    if (total == 0) {
        return "0";
    }
    const ULONGLONG percent = ULONGLONG{lost} * 100 / total;
    // Above 1 % truncated; 1 % or below "<1".
    if (ULONGLONG{lost} * 100 > total) {
        return std::to_string(percent);
    }
    return "<1";
}

} // namespace ethernet_tools

// --- pop-up -------------------------------------------------------------------------------------

CPopUpEthernetPingConfig::CPopUpEthernetPingConfig(CTabEthernetTools& tab,
                                                   ethernet::EthernetHost& host,
                                                   CUpdateDataStruct* data, int index, CWnd* owner)
    : CDialog(ethernet_tools_tab::kPopupTemplate, owner), m_tab(tab), m_host(host), m_data(data),
      m_index(index) {
    MapClick(IDC_APPLY, [this] { OnApply(); });
    MapClick(IDC_CLOSE, [this] { OnClose(); });
    Create(owner);
}

CPopUpEthernetPingConfig::~CPopUpEthernetPingConfig() {
    DestroyWindow();
}

BOOL CPopUpEthernetPingConfig::OnInitDialog() {
    CDialog::OnInitDialog();
    constexpr int combos[] = {IDC_PORT};
    pdh_controls::StyleCombos(*this, combos);
    auto& ports = Control<CComboBox>(IDC_PORT);
    if (m_data != nullptr) {
        uds::ResourceOwnership owners{};
        // Filled with -1 so that an entry the data object leaves untouched counts as having no
        // owner and is skipped below.
        owners.fill(-1);
        m_data->GetResourceOwnership(owners);
        TEST_CASE_CONFIG config{};
        m_data->GetTestCaseConfig(config, 0);
        for (std::size_t entry : {11u, 12u}) {
            const int owner = owners[entry];
            if (owner != 0 && owner != 1) {
                continue;
            }
            // Owner 0 means the first test and 1 the second, so the type is taken from the
            // matching field. Types outside 61 to 63 offer no port here.
            const DWORD type = owner == 1 ? config.test2Type : config.test1Type;
            if (type < 61 || type > 63) {
                continue;
            }
            // The list is rebuilt for each owner: the last one wins.
            ports.ResetContent();
            // Type 61 offers port 1, 62 port 2 and 63 both. With a single port there is nothing to
            // choose, so ShowEntry then leaves the selection at the one item. The item data, 0 or
            // 1, is the number stored in the entry, one below the port in the caption.
            m_portChoice = type == 63;
            if (type == 61 || type == 63) {
                ports.SetItemData(ports.AddString("Port 1"), 0);
            }
            if (type == 62 || type == 63) {
                ports.SetItemData(ports.AddString("Port 2"), 1);
            }
            ports.SetCurSel(0);
        }
    }
    m_font = std::make_unique<QFont>(ui::MakeFont("Tahoma", -11, true));
    GetDlgItem(IDC_PORT)->SetFont(*m_font);
    GetDlgItem(IDC_ADDRESS)->SetFont(*m_font);
    Control<CMaskEdit>(IDC_ADDRESS).SetMask("### . ### . ### . ###", '0', CMaskEdit::kMaskOnly, "");
    const ethernet_tools_tab::PingEntries entries = ethernet_tools_tab::ReadEntries(m_data);
    // An index outside the list leaves m_entry at its initial value instead of reading past the
    // array.
    if (m_index >= 0 && m_index < CTabEthernetTools::kEntries) {
        m_entry = entries[static_cast<std::size_t>(m_index)];
    }
    // Decided once, from the slot as it was on opening: a free one is added on Apply, a used one
    // updated. Typing another address later doesn't change that.
    m_newEntry = m_entry.DestinationIp == 0;
    ShowEntry();
    return TRUE;
}

void CPopUpEthernetPingConfig::ShowEntry() {
    const std::string address = ethernet::FormatIpFields(m_entry.DestinationIp);
    Control<CMaskEdit>(IDC_ADDRESS).SetDisplayText(address);
    SetDlgItemText(IDC_ADDRESS, address);
    SetDlgItemText(IDC_TIMEOUT, std::to_string(m_entry.Timeout));
    SetDlgItemText(IDC_SIZE, std::to_string(m_entry.PacketSize));
    SetDlgItemText(IDC_PACKETS, std::to_string(m_entry.PacketCount));
    Control<CTvkBttn>(IDC_ACTIVATE).SetValue(m_entry.Active != 0 ? 1 : 0);
    // With both ports on offer, the first was selected when the list was filled; this moves the
    // selection to the port the entry holds.
    if (m_portChoice) {
        Control<CCustomComboBox>(IDC_PORT).SelectByItemData(m_entry.Port);
    }
}

void CPopUpEthernetPingConfig::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

void CPopUpEthernetPingConfig::OnApply() {
    DWORD address = 0;
    // Checked before a field is copied into m_entry, so a refused address leaves the entry as it
    // was.
    if (!ethernet_tools_tab::ParseGroups(GetDlgItemText(IDC_ADDRESS), address)) {
        // Refused: nothing is stored and the pop-up stays.
        m_host.ShowMessage(kAddressMessage, 0x10);
        return;
    }
    m_entry.DestinationIp = address;
    m_entry.Timeout = ethernet_tools_tab::FieldNumber(*this, IDC_TIMEOUT);
    m_entry.PacketSize = static_cast<WORD>(ethernet_tools_tab::FieldNumber(*this, IDC_SIZE));
    m_entry.PacketCount = ethernet_tools_tab::FieldNumber(*this, IDC_PACKETS);
    m_entry.Active = static_cast<BYTE>(Control<CTvkBttn>(IDC_ACTIVATE).GetValue() != 0);
    const std::int32_t port = Control<CCustomComboBox>(IDC_PORT).GetSelectedItemData();
    // Anything but item data 1 is stored as port 0, the first port.
    m_entry.Port = static_cast<BYTE>(port == 1 ? 1 : 0);
    m_entry.EntryIndex = static_cast<BYTE>(m_index);
    if (m_newEntry) {
        // A new entry with address 0 is not stored, since 0 marks a free slot; the pop-up closes
        // all the same.
        if (m_entry.DestinationIp != 0) {
            m_tab.AddPingEntry(m_entry, m_index);
        }
    } else {
        m_tab.UpdatePingEntry(m_entry);
    }
    // AddPingEntry takes the entry by reference and replaces it with what it reads back, so the
    // fields are filled again from that.
    ShowEntry();
    // Has to stay last: the tab closes the holder of this very pop-up, so no member should be
    // touched after it.
    m_tab.ClosePingConfig();
}

void CPopUpEthernetPingConfig::OnClose() {
    m_tab.ClosePingConfig();
}

void CPopUpEthernetPingConfig::OnFocusChange(int controlId, bool gained,
                                             const ui::FocusPeer& other) {
    ethernet::ApplyKeyboardRule(m_host, ethernet_tools_tab::kPopupKeyboard, controlId, gained,
                                other);
    CDialog::OnFocusChange(controlId, gained, other);
}

// --- tab ----------------------------------------------------------------------------------------

CTabEthernetTools::CTabEthernetTools(CTabDatacom& page, ethernet::EthernetHost& host,
                                     CUpdateDataStruct* data)
    : CDatacomChild(ethernet_tools_tab::kTabTemplate, &page), m_page(page), m_host(host),
      m_data(data) {
    MapClick(IDC_START_STOP, [this] { OnStartStop(); });
    MapClick(IDC_ADD, [this] { OnAdd(); });
    MapClick(IDC_EDIT, [this] { OnEdit(); });
    MapClick(IDC_DELETE, [this] { OnDelete(); });
    ethernet::SetHelpIds(*this, 0x72000, ethernet_tools_tab::kHelp);
    Create(&page);
}

CTabEthernetTools::~CTabEthernetTools() {
    // The pop-up holds a reference to this tab and calls it on Apply and Close, so it has to go
    // first.
    m_popup.Close();
    DestroyWindow();
}

BOOL CTabEthernetTools::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    ApplyCtlColours(*this, &ethernet_tools_tab::TabCtlColor);
    // Made before the early return below, because OnEdit and OnDelete ask the list for its
    // selection before they test m_testIndex.
    m_list = std::make_unique<CCustomList>(GetDlgItem(IDC_DESTINATIONS)->Widget());
    m_list->SetMinColumnWidth(250);
    // The test of type 61 to 63 that owns the page. 1 selects the test2 fields of m_testCase
    // throughout this class, another index the test1 fields; -1 turns the handlers into no-ops.
    m_testIndex = ethernet_page::EthernetTestOwner(m_data, 61, 63, &m_testCase);
    if (m_testIndex == -1) {
        return TRUE;
    }
    m_shown = 0;
    auto& results = Control<CListCtrl>(IDC_RESULTS);
    // No background of its own: black text on the page colour, whole rows, grid lines.
    results.SetColours(RGB(0, 0, 0), ethernet_link::kDialogFace);
    results.SetGridLines(true);
    for (int column = 0; column < 7; ++column) {
        results.InsertColumn(column, g_strPingResultColumns.Text(static_cast<std::size_t>(column)),
                             90, CListCtrl::kColumnCentre);
    }
    // The rows are inserted once and stay. ShowPingStats and OnStartStop just set cell texts and
    // rely on every row being there.
    for (int row = 0; row < kEntries; ++row) {
        results.InsertItem(row, "");
    }
    // A stopped test brings no test-case change to the tab: without this its timer would read
    // zero under the main window's elapsed time until the next one (after a restart, for ever).
    SetDlgItemText(IDC_TIMER, FormatTestTimer(m_testIndex == 1 ? m_testCase.test2TimeMs
                                                               : m_testCase.test1TimeMs));
    return TRUE;
}

void CTabEthernetTools::OnShowWindow(BOOL show) {
    m_shown = show ? 1 : 0;
    if (!show || m_testIndex == -1) {
        return;
    }
    SetFocus();
    // The list and m_used are rebuilt together from the cache, so changes made while the tab was
    // hidden show up here.
    const ethernet_tools_tab::PingEntries entries = ethernet_tools_tab::ReadEntries(m_data);
    m_list->DeleteAllItems();
    m_used = 0;
    for (int i = 0; i < kEntries; ++i) {
        const PING_CONFIG_ENTRY& entry = entries[static_cast<std::size_t>(i)];
        if (entry.DestinationIp != 0) {
            // Slots 0 and 3 in use give m_used = 1 | 8 = 9. A WORD has room for 16 slots, so
            // kEntries must not grow beyond that.
            m_used = static_cast<WORD>(m_used | 1u << i);
            m_list->AddItem(ethernet::FormatIpFields(entry.DestinationIp));
            // Free slots take no row, so row and slot numbers drift apart: with slots 0 and 3 in
            // use, row 1 stands for slot 3. Edit and delete go by this value and not by the row.
            m_list->SetItemData(m_list->GetItemCount() - 1, static_cast<std::uintptr_t>(i));
        }
    }
}

void CTabEthernetTools::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    // Item 125 says that new ping statistics are in the cache. Item 38 says that the test
    // configuration changed, and it is read again from there; the record handed over isn't used.
    if (itemId == 125) {
        ShowPingStats();
        return;
    }
    if (itemId != 38 || m_testIndex == -1 || m_data == nullptr) {
        return;
    }
    m_data->GetTestCaseConfig(m_testCase, 0);
    SetDlgItemText(IDC_TIMER, FormatTestTimer(m_testIndex == 1 ? m_testCase.test2TimeMs
                                                               : m_testCase.test1TimeMs));
    const DWORD state = m_testIndex == 1 ? m_testCase.test2Options : m_testCase.test1Options;
    // The button is offered for state 0 (stopped, shown up) and state 8 (started, shown down), the
    // two values OnStartStop writes. In any other state it is disabled and shown up.
    GetDlgItem(IDC_START_STOP)->EnableWindow(state == 0 || state == 8 ? TRUE : FALSE);
    Control<CTvkBttn>(IDC_START_STOP).SetValue(state == 8 ? 1 : 0);
}

void CTabEthernetTools::OnStartStop() {
    if (m_testIndex == -1) {
        return;
    }
    // The toggle has already changed when the click arrives, so its value is the wanted state.
    const bool down = Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0;
    (m_testIndex == 1 ? m_testCase.test2Running : m_testCase.test1Running) = down ? 1 : 0;
    // A start clears the stored statistics and the shown cells before the configuration is sent,
    // so that results of the previous run don't mix with the new one. A stop leaves the last
    // results on view.
    if (down) {
        if (m_data != nullptr) {
            m_data->ClearPingStat();
        }
        auto& results = Control<CListCtrl>(IDC_RESULTS);
        for (int row = 0; row < kEntries; ++row) {
            for (int column = 0; column < 7; ++column) {
                results.SetItemText(row, column, "");
            }
        }
    }
    (m_testIndex == 1 ? m_testCase.test2Options : m_testCase.test1Options) = down ? 8 : 0;
    if (m_data != nullptr) {
        // Writes the whole record, so the fields not touched here go back as they were last read.
        m_data->SetTestCaseConfig(m_testCase);
    }
}

// `index` is a slot number, not a list row. The pop-up is built, window included, before Open is
// entered, and Open then takes over its ownership.
void CTabEthernetTools::OpenPingConfig(int index) {
    m_popup.Open(m_host, this, CPopUpEthernetPingConfig::IDD,
                 std::make_unique<CPopUpEthernetPingConfig>(
                     *this, m_host, m_data, index,
                     // Owned by the window that holds the page: it stays usable while the tab
                     // under it is disabled.
                     m_page.GetParentWnd() != nullptr ? m_page.GetParentWnd() : &m_page));
}

void CTabEthernetTools::OnAdd() {
    if (m_testIndex == -1) {
        return;
    }
    for (int i = 0; i < kEntries; ++i) {
        // Finds the lowest free slot: with m_used = 5 (slots 0 and 2) that is 1. The shift binds
        // tighter than the `&`, so each step tests a single bit. With all slots taken nothing
        // opens. The bit is set by AddPingEntry on Apply, so a pop-up closed without it leaves the
        // slot free.
        if ((m_used & 1u << i) == 0) {
            OpenPingConfig(i);
            return;
        }
    }
}

void CTabEthernetTools::OnEdit() {
    const int row = m_list->GetSelectionMark();
    if (m_testIndex == -1 || row < 0) {
        return;
    }
    // UpdatePingEntry gets no row from the pop-up and uses this one to find the line to rewrite.
    m_editedRow = row;
    OpenPingConfig(static_cast<int>(m_list->GetItemData(row)));
}

void CTabEthernetTools::OnDelete() {
    const int row = m_list->GetSelectionMark();
    if (m_testIndex == -1 || m_list->GetItemCount() == 0 || row < 0 || m_data == nullptr) {
        return;
    }
    // Read before the row is removed, because the slot number is stored with the row.
    const int index = static_cast<int>(m_list->GetItemData(row));
    // The slot is free again only when the module answered that it deleted the entry.
    if (m_data->DeletePingEntry(0, static_cast<BYTE>(index)) != 1) {
        return;
    }
    m_used = static_cast<WORD>(m_used & ~(1u << index));
    m_list->DeleteItem(row);
    const int count = m_list->GetItemCount();
    // Keeps the selection at the same place so that several entries can be deleted in turn.
    // Deleting row 0 of three leaves the mark at 0; deleting row 2 leaves two rows and moves it to
    // 1; deleting the last one left gives -1.
    m_list->SetSelectionMark(count == 0 ? -1 : row < count ? row : count - 1);
}

void CTabEthernetTools::AddPingEntry(PING_CONFIG_ENTRY& entry, int index) {
    if (index < 0 || index >= kEntries || m_data == nullptr) {
        return;
    }
    m_used = static_cast<WORD>(m_used | 1u << index);
    m_data->SetPingConfig(entry, static_cast<DWORD>(index));
    // The entry is read back after the write, so the list line and the pop-up show what the data
    // object holds and not what was typed.
    entry = ethernet_tools_tab::ReadEntries(m_data)[static_cast<std::size_t>(index)];
    m_list->AddItem(ethernet::FormatIpFields(entry.DestinationIp));
    // The new row stands at the end of the list even when its slot lies between others; the next
    // show puts the rows in slot order again.
    m_list->SetItemData(m_list->GetItemCount() - 1, static_cast<std::uintptr_t>(index));
}

void CTabEthernetTools::UpdatePingEntry(PING_CONFIG_ENTRY& entry) {
    // The remembered row is checked against the present list, which may have been rebuilt shorter
    // by a show in the meantime.
    if (m_editedRow < 0 || m_editedRow >= m_list->GetItemCount() || m_data == nullptr) {
        return;
    }
    const std::string text = ethernet::FormatIpFields(entry.DestinationIp);
    m_list->SetItemText(m_editedRow, 0, text);
    m_list->SetSelectedItemText(text);
    // The slot comes from the row's item data, as row and slot number need not match.
    m_data->SetPingConfig(entry, static_cast<DWORD>(m_list->GetItemData(m_editedRow)));
}

void CTabEthernetTools::ClosePingConfig() {
    m_popup.Close();
}

void CTabEthernetTools::ShowPingStats() {
    // Without an owning test OnInitDialog returned before it inserted the result rows, so there
    // would be nothing to write to.
    if (m_testIndex == -1 || m_data == nullptr) {
        return;
    }
    std::array<PING_STAT_ENTRY, kEntries> stats{};
    m_data->GetPingStat(stats.data(), kEntries);
    auto& results = Control<CListCtrl>(IDC_RESULTS);
    // Counts written rows and not slots: with slots 0 and 2 in use the results fill rows 0 and 1,
    // without a gap.
    int row = 0;
    for (const PING_STAT_ENTRY& entry : stats) {
        if (entry.DestinationIp == 0) {
            continue;
        }
        // Minimum, average and maximum need at least one reply, so "n/a" stands in their place
        // until then. The cells follow the order of the seven columns, and the port is shown
        // counting from 1.
        const bool replied = entry.Replies != 0;
        const std::string cells[7] = {
            std::to_string(entry.Port + 1),
            ethernet::FormatIpFields(entry.DestinationIp),
            replied ? std::to_string(entry.Minimum) : "n/a",
            replied ? std::to_string(entry.Average) : "n/a",
            replied ? std::to_string(entry.Maximum) : "n/a",
            std::to_string(entry.Replies),
            ethernet_tools::LossText(entry.Replies, entry.Lost),
        };
        for (int column = 0; column < 7; ++column) {
            results.SetItemText(row, column, cells[column]);
        }
        ++row;
    }
    // Rows a longer earlier list filled are emptied.
    for (; row < kEntries; ++row) {
        for (int column = 0; column < 7; ++column) {
            results.SetItemText(row, column, "");
        }
    }
}
