// The environment alarms tab: dry contacts, output relays and battery lamps.

#include "src/system/TabToolsEnvAlarm.h"

#include "platform/base/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupOutputRelaySeverityDlg.h"
#include "src/controls/RecordText.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabTools.h"
#include "src/text/ToolsPageTexts.h"

#include <QFont>

#include <cstring>
#include <vector>

namespace tab_tools_env_alarm {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using E = CTabToolsEnvAlarm;

// Byte places of a dry-contact entry and of a relay entry.
constexpr std::size_t kNumberAt = 6;
constexpr std::size_t kDescriptionAt = 7;
// Twenty characters and a closing zero: the field covers bytes 7 to 27, and the cause follows at
// 28.
constexpr std::size_t kDescriptionRoom = 21;
constexpr std::size_t kCauseAt = 28;
constexpr std::size_t kSeverityAt = 29;
constexpr std::size_t kPolarityAt = 30;
// Two bytes, 31 and 32. The offset is odd, so the value is copied with memcpy rather than read
// through a WORD pointer.
constexpr std::size_t kIntervalAt = 31;
// The relay entry shares the first seven bytes with the contact entry, but from here on the same
// offsets mean other things: byte 7 is the severity mask, not the description.
constexpr std::size_t kRelaySeverityAt = 7;
constexpr std::size_t kModeAt = 8;
constexpr std::size_t kStateAt = 9;
// The mode in which the operator may work the relay's switch; in any other mode the switch is
// disabled.
constexpr int kManual = 2;

// Lists the fixed headings and then adds four rows for the contacts and four for the relays. The
// row controls take their ids from the class's arrays, so position i means the same row here and
// in all the handlers.
std::vector<ControlTemplate> MakeControls() {
    std::vector<ControlTemplate> c = {
        {1117, Ctl::TvkLabel, "Dry Contact", 0, false, {10, 4, 200, 10}},
        {1121, Ctl::TvkLabel, "Status", 0, false, {20, 18, 34, 10}},
        {1120, Ctl::TvkLabel, "Description", 0, false, {58, 18, 104, 10}},
        {1122, Ctl::TvkLabel, "Cause", 0, false, {166, 18, 160, 10}},
        {1123, Ctl::TvkLabel, "Severity", 0, false, {330, 18, 70, 10}},
        {1124, Ctl::TvkLabel, "Polarity", 0, false, {404, 18, 50, 10}},
        {1125, Ctl::TvkLabel, "Interval", 0, false, {458, 18, 46, 10}},
        {1130, Ctl::TvkLabel, "sec(s)", 0, false, {458, 28, 46, 8}},
        {E::IDC_UPDATE, Ctl::TvkButton, "Update", 0, false, {440, 104, 64, 18}},
        {1115, Ctl::TvkLabel, "Output Relay", 0, false, {10, 128, 200, 10}},
        {1126, Ctl::TvkLabel, "Status", 0, false, {20, 142, 34, 10}},
        {1127, Ctl::TvkLabel, "Mode", 0, false, {58, 142, 90, 10}},
        {1129, Ctl::TvkLabel, "State", 0, false, {152, 142, 52, 10}},
        {1128, Ctl::TvkLabel, "Severity", 0, false, {208, 142, 296, 10}},
        {1118, Ctl::TvkLabel, "Battery A", 0, false, {20, 238, 60, 10}},
        {E::IDC_BATTERY_A, Ctl::TvkButton, "", 0, false, {84, 236, 30, 13}},
        {1119, Ctl::TvkLabel, "Battery B", 0, false, {130, 238, 60, 10}},
        {E::IDC_BATTERY_B, Ctl::TvkButton, "", 0, false, {194, 236, 30, 13}},
    };
    // One pass adds contact i and relay i. Rows are 16 units apart: contacts at 40, 56, 72 and 88,
    // relays at 158, 174, 190 and 206. The number labels take ids 4346 to 4349 and 4350 to 4353
    // and sit one unit lower than their row.
    for (int i = 0; i < 4; ++i) {
        const int y = 40 + i * 16;
        const auto at = static_cast<std::size_t>(i);
        c.push_back(
            {4346 + i, Ctl::TvkLabel, g_astrRowNumbers.Text(at), 0, false, {4, y + 1, 14, 10}});
        c.push_back({E::IDC_CONTACT_LAMPS[at], Ctl::TvkButton, "", 0, false, {20, y, 34, 13}});
        c.push_back({E::IDC_DESCRIPTIONS[at], Ctl::Edit, "", 0, false, {58, y, 104, 13}});
        c.push_back({E::IDC_CAUSES[at], Ctl::Combo, "", 0, false, {166, y, 160, 13}});
        c.push_back({E::IDC_SEVERITIES[at], Ctl::Combo, "", 0, false, {330, y, 70, 13}});
        c.push_back({E::IDC_POLARITIES[at], Ctl::Combo, "", 0, false, {404, y, 50, 13}});
        c.push_back({E::IDC_INTERVALS[at], Ctl::Combo, "", 0, false, {458, y, 46, 13}});
        const int r = 158 + i * 16;
        c.push_back(
            {4350 + i, Ctl::TvkLabel, g_astrRowNumbers.Text(at), 0, false, {4, r + 1, 14, 10}});
        c.push_back({E::IDC_RELAY_LAMPS[at], Ctl::TvkButton, "", 0, false, {20, r, 34, 13}});
        c.push_back({E::IDC_MODES[at], Ctl::Combo, "", 0, false, {58, r, 90, 13}});
        c.push_back({E::IDC_SWITCHES[at],
                     Ctl::TvkButton,
                     "O    |  ",
                     st::kTvkToggle,
                     false,
                     {152, r, 52, 13}});
        // The severities appear as plain text that can be clicked: the notify style is what makes
        // STN_CLICKED arrive, which opens the popup in OnSeverityText.
        c.push_back({E::IDC_RELAY_SEVERITIES[at],
                     Ctl::Static,
                     "",
                     st::kStaticNotify | st::kSunken,
                     false,
                     {208, r, 296, 13}});
    }
    return c;
}

// Built on the first call and kept until the program ends, so the template made from it cannot
// outlive the controls. The row number texts are thus read when the first tab is constructed, not
// while global objects are still being set up.
const std::vector<ControlTemplate>& Controls() {
    static const std::vector<ControlTemplate> controls = MakeControls();
    return controls;
}

const ui::DialogTemplate& Template() {
    static const ui::DialogTemplate dialog{E::IDD, 514, 307, Controls(), ui::DlgKind::Child, 0, ""};
    return dialog;
}

// Captions reset on each show: control, item of the environment alarm labels.
constexpr std::pair<int, int> kCaptions[] = {
    {1117, 0}, {1115, 1}, {1121, 2},  {1120, 3},  {1122, 4},
    {1123, 5}, {1124, 6}, {1125, 7},  {1126, 2},  {1127, 8},
    {1129, 9}, {1128, 5}, {1118, 10}, {1119, 11}, {E::IDC_UPDATE, 12},
};

// The help rows in their order; the topic is 0x7F000 plus the row's number.
std::vector<ui::HelpRow> MakeHelp() {
    // The position in this list decides the help topic, so an id put in the middle would shift the
    // topic of every one after it. 4361 is row 1, 4354 row 8, 4345 row 9, 4330 row 24 and 4205 row
    // 25.
    std::vector<int> ids = {4361, 4360, 4359, 4358, 4357, 4356, 4355, 4354};
    for (int id = 4345; id >= 4330; --id) {
        ids.push_back(id);
    }
    for (int id : {4205, 4206, 1467, 1468, 2412, 2413, 2414, 2415, 2416, 2417, 1118,
                   1119, 1117, 1115, 1121, 1120, 1122, 1123, 1124, 1125, 1126, 1127,
                   1129, 1128, 2418, 2419, 2420, 2421, 4208, 4209, 4210, 4211, 4207}) {
        ids.push_back(id);
    }
    std::vector<ui::HelpRow> rows;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Rows count from 1, which leaves kHelpDefault itself free as the topic for no particular
        // control.
        rows.push_back({ids[i], E::kHelpDefault + static_cast<DWORD>(i + 1)});
    }
    return rows;
}

const std::vector<ui::HelpRow>& Help() {
    static const std::vector<ui::HelpRow> rows = MakeHelp();
    return rows;
}

// An entry read from a cache that never held one keeps its size, version and number, so that
// it can be sent back.
void StampEntry(BYTE* entry, std::size_t size, int index) {
    // An entry opens with its size in four bytes, a version in two and its number in byte 6.
    // Numbers count from 1, so index 2 is stamped 3.
    const auto bytes = static_cast<DWORD>(size);
    const WORD version = 1;
    std::memcpy(entry, &bytes, 4);
    std::memcpy(entry + 4, &version, 2);
    entry[kNumberAt] = static_cast<BYTE>(index + 1);
}

// Copies the bytes because the address need not be aligned; the interval lies at odd offset 31.
WORD Word(const BYTE* at) {
    WORD value = 0;
    std::memcpy(&value, at, 2);
    return value;
}

// A combo's list: its texts from a table, item data = the value stored in the record.
void Fill(CCustomComboBox& combo, const TextTable& table, std::initializer_list<int> values) {
    for (int value : values) {
        // A value serves both as the row in the text table and as the item data. With {1, 2} the
        // first list position carries 1, so code that reads a combo must use the item data and
        // never the position.
        combo.SetItemData(combo.AddString(table.Text(static_cast<std::size_t>(value))),
                          static_cast<std::uintptr_t>(value));
    }
}

// Selects the item of `value`, else the one of `fallback`; false when the value was not offered.
bool Select(CCustomComboBox& combo, int value, int fallback) {
    // Any result other than 1 counts as not found. The fallback has to be a value the list offers,
    // since the outcome of selecting it is not tested.
    if (combo.SelectByItemData(value) == 1) {
        return true;
    }
    combo.SelectByItemData(fallback);
    return false;
}

} // namespace tab_tools_env_alarm

// The handlers are mapped before Create makes the window. The data layer may be null, which is why
// each method tests m_pUDS before using it.
CTabToolsEnvAlarm::CTabToolsEnvAlarm(CTabTools& page, system_pages::ToolsPageHost& host,
                                     CUpdateDataStruct* data)
    : ToolsTab(tab_tools_env_alarm::Template(), &page), m_page(page), m_host(host), m_pUDS(data) {
    MapClick(IDC_UPDATE, [this] { OnUpdate(); });
    for (int i = 0; i < kRelays; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each handler keeps its own copy of i, so the four rows share one method and pass their
        // 0-based relay index.
        MapCommand(IDC_MODES[at], CBN_SELCHANGE, [this, i] { OnMode(i); });
        MapClick(IDC_SWITCHES[at], [this, i] { OnSwitch(i); });
        MapCommand(IDC_RELAY_SEVERITIES[at], STN_CLICKED, [this, i] { OnSeverityText(i); });
    }
    Create(&page);
}

CTabToolsEnvAlarm::~CTabToolsEnvAlarm() {
    // Destroying the tab with the popup open would leave the host's pages disabled and the popup
    // registered, so it is closed first.
    CloseSeverityPopup();
    DestroyWindow();
}

// Sets up fonts, lists and the cached entries only. Values are read from the data layer later,
// when the tab is shown.
BOOL CTabToolsEnvAlarm::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace tab_tools_env_alarm;
    // 1
    const QFont bold = ui::MakeFont("Tahoma", -11, true);
    std::vector<int> fonted;
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (int id : {IDC_CAUSES[at], IDC_SEVERITIES[at], IDC_POLARITIES[at], IDC_INTERVALS[at],
                       IDC_MODES[at]}) {
            auto& combo = Control<CCustomComboBox>(id);
            combo.SetItemPainter(&CCustomComboBox::DrawItem);
            // Index -1 sets the height of the closed box; index 0 below sets that of the list
            // rows.
            combo.SetItemHeight(-1, 16);
            combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
            fonted.push_back(id);
        }
        fonted.push_back(IDC_DESCRIPTIONS[at]);
        fonted.push_back(IDC_RELAY_SEVERITIES[at]);
    }
    for (int id : fonted) {
        GetDlgItem(id)->SetFont(bold);
    }
    // 2
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto& causes = Control<CCustomComboBox>(IDC_CAUSES[at]);
        // 58 causes whose codes start at 0, so here the list position and the stored value happen
        // to agree.
        for (int cause = 0; cause <= 57; ++cause) {
            causes.SetItemData(
                causes.AddString(g_astrProbableCauses.Text(static_cast<std::size_t>(cause))),
                static_cast<std::uintptr_t>(cause));
        }
        // Severities start at 1, so position 0 holds value 1. That is also why RefreshDryContacts
        // falls back to 1 for them and to 0 for the other fields.
        Fill(Control<CCustomComboBox>(IDC_SEVERITIES[at]), g_astrAlarmSeverities, {1, 2, 3, 4});
        Fill(Control<CCustomComboBox>(IDC_POLARITIES[at]), g_astrContactStates, {0, 1});
        auto& intervals = Control<CCustomComboBox>(IDC_INTERVALS[at]);
        // The list shows an interval as text, while its item data is the length in milliseconds,
        // the form in which the record stores it in two bytes.
        for (std::size_t position = 0; position < 61; ++position) {
            intervals.SetItemData(intervals.AddString(g_astrIntervalValues.Text(position)),
                                  static_cast<std::uintptr_t>(IntervalMilliseconds(position)));
        }
        Fill(Control<CCustomComboBox>(IDC_MODES[at]), g_astrRelayModes, {1, 2});
        // One less than kDescriptionRoom, which leaves a byte for the closing zero.
        Control<CEdit>(IDC_DESCRIPTIONS[at]).SetLimitText(20);
    }
    // 3
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Cleared and stamped here, so an entry has a valid size, version and number even if it is
        // sent before any read has filled it.
        m_contacts[at].fill(0);
        StampEntry(m_contacts[at].data(), kContactSize, i);
        m_relays[at].fill(0);
        StampEntry(m_relays[at].data(), kRelaySize, i);
    }
    // 4
    for (int i = 0; i < 4; ++i) {
        GetDlgItem(IDC_DESCRIPTIONS[static_cast<std::size_t>(i)])->EnableWindow(TRUE);
        GetDlgItem(IDC_CONTACT_LAMPS[static_cast<std::size_t>(i)])->EnableWindow(TRUE);
    }
    for (int id : {IDC_BATTERY_A, IDC_BATTERY_B, 1118, 1119}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    SetHelpTable(Help(), kHelpDefault);
    return TRUE;
}

void CTabToolsEnvAlarm::SetCaptions() {
    // Control 1130 is not in the list and keeps its text from the template.
    for (const auto& [id, item] : tab_tools_env_alarm::kCaptions) {
        SetDlgItemText(id, g_astrEnvAlarmLabels.Text(static_cast<std::size_t>(item)));
    }
}

void CTabToolsEnvAlarm::OnShowWindow(BOOL show) {
    // Must be set before the refreshes below, since each of them returns at once while it is
    // false.
    m_bVisible = show;
    if (!show) {
        return;
    }
    SetFocus();
    // Items that arrived while the tab was hidden were dropped, so all four groups are read afresh
    // here.
    RefreshDryContacts();
    RefreshOutputRelays();
    RefreshBatteryStatus();
    RefreshDryContactStatus();
    SetCaptions();
}

// These are the items that kRoutes sends to this tab. Each one rereads its whole group; while the
// tab is hidden the refresh does nothing and OnShowWindow makes up for it.
void CTabToolsEnvAlarm::OnToolsItem(DWORD itemId) {
    switch (itemId) {
    case 141:
        RefreshDryContacts();
        break;
    case 142:
        RefreshOutputRelays();
        break;
    case 143:
        RefreshBatteryStatus();
        break;
    case 151:
        RefreshDryContactStatus();
        break;
    default:
        break;
    }
}

// Reads all four contacts in one call, stores them in m_contacts and puts them into the controls.
// It replaces whatever is in the edits and combos, including changes not yet sent with the update
// button.
void CTabToolsEnvAlarm::RefreshDryContacts() {
    using namespace tab_tools_env_alarm;
    if (!m_bVisible || m_pUDS == nullptr) {
        return;
    }
    // The call takes one block of adjoining entries, so the cached ones are gathered into it
    // first. They bring their stamps with them, and an entry the call leaves alone keeps its last
    // value.
    std::array<BYTE, kContactSize * kContacts> table{};
    for (int i = 0; i < kContacts; ++i) {
        std::memcpy(table.data() + static_cast<std::size_t>(i) * kContactSize,
                    m_contacts[static_cast<std::size_t>(i)].data(), kContactSize);
    }
    m_pUDS->GetDryContact(reinterpret_cast<DRY_CONTACT*>(table.data()), 0);
    for (int i = 0; i < kContacts; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::memcpy(m_contacts[at].data(), table.data() + at * kContactSize, kContactSize);
        BYTE* entry = m_contacts[at].data();
        // Stamped again because the read may have overwritten the head of the entry, and the same
        // bytes are sent back later.
        StampEntry(entry, kContactSize, i);
        // Puts a zero in byte 27, so the text ends inside its field even if the record fills all
        // 21 bytes.
        entry[kDescriptionAt + kDescriptionRoom - 1] = 0;
        // The unit keeps the description in its code page; the edit shows it as typed.
        SetDlgItemText(
            IDC_DESCRIPTIONS[at],
            platform::Cp1252FieldToUtf8(reinterpret_cast<const char*>(entry + kDescriptionAt),
                                        kDescriptionRoom));
        bool offered =
            Select(Control<CCustomComboBox>(IDC_INTERVALS[at]), Word(entry + kIntervalAt), 0);
        // Select stands to the left of the && so that it runs whatever came before. With the
        // operands swapped, one value not offered would leave the remaining combos showing old
        // selections.
        offered =
            Select(Control<CCustomComboBox>(IDC_POLARITIES[at]), entry[kPolarityAt], 0) && offered;
        offered =
            Select(Control<CCustomComboBox>(IDC_SEVERITIES[at]), entry[kSeverityAt], 1) && offered;
        offered = Select(Control<CCustomComboBox>(IDC_CAUSES[at]), entry[kCauseAt], 0) && offered;
        if (!offered) {
            // A value the lists do not offer becomes their default, and the module is told.
            ui::BeginWaitCursor();
            // All four fields are taken back from the combos; those that were offered come out
            // unchanged. A severity of 7, for example, is not in the list, so the combo falls back
            // to 1 and byte 29 becomes 1.
            const auto interval = static_cast<WORD>(
                Control<CCustomComboBox>(IDC_INTERVALS[at]).GetSelectedItemData());
            std::memcpy(entry + kIntervalAt, &interval, 2);
            entry[kPolarityAt] = static_cast<BYTE>(
                Control<CCustomComboBox>(IDC_POLARITIES[at]).GetSelectedItemData());
            entry[kSeverityAt] = static_cast<BYTE>(
                Control<CCustomComboBox>(IDC_SEVERITIES[at]).GetSelectedItemData());
            entry[kCauseAt] =
                static_cast<BYTE>(Control<CCustomComboBox>(IDC_CAUSES[at]).GetSelectedItemData());
            // Only the corrected contact is sent, inside the loop, so several bad rows mean
            // several calls.
            m_pUDS->SetDryContact(reinterpret_cast<const DRY_CONTACT&>(*entry));
            ui::EndWaitCursor();
        }
    }
}

// Follows the pattern of RefreshDryContacts for the relays, except that the mode is the only field
// corrected and sent back.
void CTabToolsEnvAlarm::RefreshOutputRelays() {
    using namespace tab_tools_env_alarm;
    if (!m_bVisible || m_pUDS == nullptr) {
        return;
    }
    std::array<BYTE, kRelaySize * kRelays> table{};
    for (int i = 0; i < kRelays; ++i) {
        std::memcpy(table.data() + static_cast<std::size_t>(i) * kRelaySize,
                    m_relays[static_cast<std::size_t>(i)].data(), kRelaySize);
    }
    m_pUDS->GetOutputRelay(reinterpret_cast<OUTPUT_RELAY*>(table.data()), 0);
    for (int i = 0; i < kRelays; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::memcpy(m_relays[at].data(), table.data() + at * kRelaySize, kRelaySize);
        BYTE* entry = m_relays[at].data();
        StampEntry(entry, kRelaySize, i);
        auto& mode = Control<CCustomComboBox>(IDC_MODES[at]);
        // A mode other than 1 or 2 falls back to 1, which leaves the manual switch disabled.
        const bool offered = Select(mode, entry[kModeAt], 1);
        ShowRelaySeverity(i);
        if (!offered) {
            entry[kModeAt] = static_cast<BYTE>(mode.GetSelectedItemData());
            m_pUDS->SetOutputRelay(reinterpret_cast<const OUTPUT_RELAY&>(*entry));
        }
        // Taken from the combo rather than the entry, so it follows the mode actually shown,
        // fallback included.
        GetDlgItem(IDC_SWITCHES[at])->EnableWindow(mode.GetSelectedItemData() == kManual);
        // Switch and lamp both show byte 9, the state the relay reports; any value but 0 counts as
        // on.
        Control<CTvkBttn>(IDC_SWITCHES[at]).SetValue(entry[kStateAt] != 0 ? 1 : 0);
        Control<CTvkBttn>(IDC_RELAY_LAMPS[at]).SetValue(entry[kStateAt] != 0 ? 1 : 0);
    }
}

// Makes the text from the cached entry, so m_relays must hold the new mask before this is called.
void CTabToolsEnvAlarm::ShowRelaySeverity(int relay) {
    const auto at = static_cast<std::size_t>(relay);
    SetDlgItemText(IDC_RELAY_SEVERITIES[at],
                   SeverityMaskText(m_relays[at][tab_tools_env_alarm::kRelaySeverityAt]));
}

void CTabToolsEnvAlarm::RefreshBatteryStatus() {
    if (!m_bVisible || m_pUDS == nullptr) {
        return;
    }
    // Starts zeroed, so a read that fills in nothing shows both lamps as off.
    BATTERY_AB_STATUS status{};
    m_pUDS->GetBatteryABStatus(status, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&status);
    const bool a = bytes[6] != 0;
    const bool b = bytes[7] != 0;
    Control<CTvkBttn>(IDC_BATTERY_A).SetValue(a ? 1 : 0);
    Control<CTvkBttn>(IDC_BATTERY_B).SetValue(b ? 1 : 0);
    // The lamps are disabled only when both bytes are set; with one set, or neither, both stay
    // enabled.
    GetDlgItem(IDC_BATTERY_A)->EnableWindow(!(a && b));
    GetDlgItem(IDC_BATTERY_B)->EnableWindow(!(a && b));
}

void CTabToolsEnvAlarm::RefreshDryContactStatus() {
    if (!m_bVisible || m_pUDS == nullptr) {
        return;
    }
    std::array<BYTE, 8 * kContacts> table{};
    m_pUDS->GetDryContactStatus(reinterpret_cast<DRY_CONTACT_STATUS*>(table.data()), 0);
    for (int i = 0; i < kContacts; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Entries are 8 bytes long with the state in the last one: contact index 2 is read from
        // byte 23.
        Control<CTvkBttn>(IDC_CONTACT_LAMPS[at]).SetValue(table[at * 8 + 7] != 0 ? 1 : 0);
    }
}

// Moves the controls of one row into its cached entry and sends nothing. The size, version and
// number at the front are left as stamped.
void CTabToolsEnvAlarm::ReadRowInto(int contact) {
    using namespace tab_tools_env_alarm;
    const auto at = static_cast<std::size_t>(contact);
    BYTE* entry = m_contacts[at].data();
    // One byte of the unit's code page per character: a longer text keeps its first 20
    // characters, never part of one.
    std::memset(entry + kDescriptionAt, 0, kDescriptionRoom);
    // The field was cleared just before, so a shorter text leaves no remains of the old one behind
    // it.
    platform::Utf8ToCp1252Field(GetDlgItemText(IDC_DESCRIPTIONS[at]),
                                reinterpret_cast<char*>(entry + kDescriptionAt), kDescriptionRoom);
    // The item data is what the record stores; the list position would be wrong for the interval
    // and the severity.
    const auto interval =
        static_cast<WORD>(Control<CCustomComboBox>(IDC_INTERVALS[at]).GetSelectedItemData());
    std::memcpy(entry + kIntervalAt, &interval, 2);
    entry[kPolarityAt] =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_POLARITIES[at]).GetSelectedItemData());
    entry[kSeverityAt] =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_SEVERITIES[at]).GetSelectedItemData());
    entry[kCauseAt] =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_CAUSES[at]).GetSelectedItemData());
}

void CTabToolsEnvAlarm::OnUpdate() {
    // A description the unit's code page cannot hold is refused before anything is sent; the
    // typed texts stay for the operator to mend.
    for (int id : IDC_DESCRIPTIONS) {
        // All four texts are checked in a loop of their own, so a bad one in row 4 stops rows 1 to
        // 3 from being sent as well.
        if (!record_text::AcceptForRecord(this, GetDlgItemText(id))) {
            return;
        }
    }
    ui::BeginWaitCursor();
    for (int i = 0; i < kContacts; ++i) {
        // The row goes into the cache even without a data layer; only the sending depends on
        // m_pUDS.
        ReadRowInto(i);
        if (m_pUDS != nullptr) {
            m_pUDS->SetDryContact(reinterpret_cast<const DRY_CONTACT&>(
                *m_contacts[static_cast<std::size_t>(i)].data()));
        }
    }
    ui::EndWaitCursor();
}

void CTabToolsEnvAlarm::OnMode(int relay) {
    const auto at = static_cast<std::size_t>(relay);
    const auto mode =
        static_cast<BYTE>(Control<CCustomComboBox>(IDC_MODES[at]).GetSelectedItemData());
    ui::BeginWaitCursor();
    if (m_pUDS != nullptr) {
        // Relays are numbered from 1 here, like the number in the entry, so index 0 is sent as 1.
        // This call carries the mode alone, not the whole entry.
        m_pUDS->SetOutputRelayMode(static_cast<BYTE>(relay + 1), mode);
    }
    // The switch follows the chosen mode at once instead of waiting for the next refresh of the
    // relays.
    GetDlgItem(IDC_SWITCHES[at])->EnableWindow(mode == tab_tools_env_alarm::kManual);
    ui::EndWaitCursor();
}

void CTabToolsEnvAlarm::OnSwitch(int relay) {
    const auto at = static_cast<std::size_t>(relay);
    // Sends the position the button has when the handler runs. The lamp is not touched here; it
    // changes when RefreshOutputRelays reads the state back.
    const BYTE state = Control<CTvkBttn>(IDC_SWITCHES[at]).GetValue() != 0 ? 1 : 0;
    ui::BeginWaitCursor();
    if (m_pUDS != nullptr) {
        m_pUDS->SetOutputRelayState(static_cast<BYTE>(relay + 1), state);
    }
    ui::EndWaitCursor();
}

void CTabToolsEnvAlarm::OnSeverityText(int relay) {
    // One popup serves all four relays, so a click while it is open is ignored.
    if (m_pSeverityDlg != nullptr) {
        return;
    }
    // The popup is not modal by itself. Disabling this tab and the host's pages gives that effect,
    // and CloseSeverityPopup has to undo both.
    EnableWindow(FALSE);
    m_host.SetPagesEnabled(FALSE);
    // The popup starts from the cached mask; a new one comes back through SetRelaySeverity.
    const BYTE mask =
        m_relays[static_cast<std::size_t>(relay)][tab_tools_env_alarm::kRelaySeverityAt];
    m_pSeverityDlg = std::make_unique<CPopupOutputRelaySeverityDlg>(*this, this, 0, relay, mask);
    m_host.RegisterChildWindow(kSeverityPopupId, m_pSeverityDlg.get());
    m_pSeverityDlg->ShowWindow(SW_SHOW);
}

void CTabToolsEnvAlarm::SetRelaySeverity(int relay, BYTE mask) {
    // An index outside 0 to 3 is ignored before it can reach the array.
    if (relay < 0 || relay >= kRelays) {
        return;
    }
    const auto at = static_cast<std::size_t>(relay);
    ui::BeginWaitCursor();
    // Stored first, because both the entry sent and the text shown below are taken from the cache.
    m_relays[at][tab_tools_env_alarm::kRelaySeverityAt] = mask;
    if (m_pUDS != nullptr) {
        m_pUDS->SetOutputRelay(reinterpret_cast<const OUTPUT_RELAY&>(*m_relays[at].data()));
    }
    ShowRelaySeverity(relay);
    ui::EndWaitCursor();
}

// Does nothing when no popup is open, so the destructor can call it in any state.
void CTabToolsEnvAlarm::CloseSeverityPopup() {
    if (m_pSeverityDlg == nullptr) {
        return;
    }
    // The windows are enabled before the popup is destroyed; otherwise the system would find its
    // owner disabled and could activate another program's window.
    EnableWindow(TRUE);
    m_host.SetPagesEnabled(TRUE);
    m_host.UnregisterChildWindow(m_pSeverityDlg.get());
    m_pSeverityDlg->DestroyWindow();
    // The object is set aside instead of being freed here, so a popup whose own handler led to
    // this call still exists while that handler finishes. The move also leaves m_pSeverityDlg
    // null, which lets OnSeverityText open the next one.
    m_pClosedDlg = std::move(m_pSeverityDlg);
}

void CTabToolsEnvAlarm::EnableTab(BOOL enable) {
    EnableWindow(enable);
    // An open popup follows the state of the tab, so it cannot be used while the tab is disabled.
    if (m_pSeverityDlg != nullptr) {
        m_pSeverityDlg->EnableWindow(enable);
    }
}

void CTabToolsEnvAlarm::OnHelp(POINT cursor) {
    // The lookup uses the table that OnInitDialog passed to SetHelpTable, and the host does the
    // showing.
    m_host.ShowContextHelp(FindHelpId(cursor));
}
