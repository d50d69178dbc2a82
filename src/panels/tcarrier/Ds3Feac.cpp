/*
 * Runs the DS3 FEAC page: the left half sends loopback commands and alarm status codes, the right
 * half shows what was received. OnInitDialog picks the test and derives m_lists from the resource
 * ownership; the entries of the code, loopback and channel lists depend on it. Those lists carry
 * their meaning as item data, which SelectedData and SelectedLoopback translate back. Sends fill
 * m_record and leave through Send with a mask for the changed part. RefreshConfig reads the same
 * record back and redraws the controls, while RefreshResults handles the received side.
 */
#include "src/panels/tcarrier/Ds3Feac.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/Ds3Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <vector>

namespace ds3_feac_page {

using namespace ds3_feac;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kR = 262;
constexpr UINT kToggle = ui::style::kTvkToggle;
// On/Off and the burst Send button lie on the same spot, 2, 114. OnMode and ApplyModeLayout show
// one and hide the other, so the two must be switched together.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS3 FEAC", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_LOOPBACK_HEAD, "Loopback", 2, 16, 100),
    FieldLabel(IDC_LOOPBACK_LABEL, "Message", 2, 30, 40),
    Combo(IDC_LOOPBACK, 44, 30, 110),
    Button(IDC_LOOPBACK_SEND, "Send", 160, 30, 40),
    FieldLabel(IDC_CHANNEL_LABEL, "Channel", 2, 46, 40),
    Combo(IDC_CHANNEL, 44, 46, 40),
    FieldLabel(IDC_STATUS_HEAD, "Alarms Status", 2, 64, 100),
    FieldLabel(IDC_STATUS_LABEL, "Message", 2, 78, 40),
    Combo(IDC_STATUS, 44, 78, 200),
    Button(IDC_CONTINUOUS, "Continuous", 2, 96, 56, kToggle),
    Button(IDC_BURST, "Burst", 62, 96, 56, kToggle),
    FieldLabel(IDC_CYCLES_LABEL, "Burst Cycle", 124, 96, 50),
    Combo(IDC_CYCLES, 176, 96, 30),
    Button(IDC_ON, "On/Off", 2, 114, 56, kToggle),
    Button(IDC_BURST_SEND, "Send", 2, 114, 56),
    Label(IDC_VALUE_LABEL, "Value", 124, 115, 30, true),
    {IDC_VALUE, Ctl::Edit, "", 0, true, {156, 114, 30, 12}},
    FieldLabel(IDC_ANALYZER_HEAD, "FEAC Analyzer", kR, 16, 100),
    Label(IDC_H, "H", kR, 30, 10),
    Label(IDC_C, "C", kR + 12, 30, 10),
    Label(IDC_MESSAGE_HEAD, "Message", kR + 86, 30, 60),
    Label(IDC_CHANNEL_HEAD, "Channel", kR + 200, 30, 40),
    Led(IDC_RX_LOOPBACK_H, kR, 44),
    Led(IDC_RX_LOOPBACK_C, kR + 12, 44),
    Label(IDC_RX_LOOPBACK_LABEL, "Loopback", kR + 26, 44, 58),
    Value(IDC_RX_COMMAND, kR + 86, 44, 110),
    Value(IDC_RX_CHANNEL, kR + 200, 44, 40),
    Led(IDC_RX_STATUS_H, kR, 60),
    Led(IDC_RX_STATUS_C, kR + 12, 60),
    Label(IDC_RX_STATUS_LABEL, "Alarms Status", kR + 26, 60, 58),
    Value(IDC_RX_STATUS, kR + 86, 60, 160),
    Button(IDC_HISTORY_RESET, "Hist R", kR, 80, 50),
    Button(IDC_RESET, "Reset", kR + 56, 80, 50),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x59000;
// Help(2397, 0x01) gives 0x59001 in both help columns. The number is written in the row itself, so
// the order of kHelp does not affect the ids.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(2397, 0x01), Help(2392, 0x02), Help(2394, 0x03), Help(2387, 0x04), Help(2402, 0x05),
    Help(2398, 0x06), Help(2401, 0x07), Help(2403, 0x08), Help(2404, 0x09), Help(2407, 0x0A),
    Help(2408, 0x0B), Help(2432, 0x0C), Help(2420, 0x0D), Help(2423, 0x0E), Help(2421, 0x0F),
    Help(2424, 0x10), Help(2426, 0x11), Help(2427, 0x12), Help(2429, 0x13), Help(2386, 0x14),
    Help(2385, 0x15), Help(2384, 0x16),
};

// Item 65 announces received results; OnTargetEvent also answers 21 and 62, for the settings.
constexpr DWORD kChannels[] = {65};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS3FEAC::kPanelId;
    // The wording follows the naming mode; the test is the first of the sub-page's type.
    params.ownershipSlot = panels::kSlotDs3Owner;
    params.channels = kChannels;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    // Labels, buttons and the page take the page colours; the edit keeps its own.
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

// An entry is a command and whether it is meant for a DS1 line. List items store their position in
// these arrays, and the order here matches texts 0 to 3 in LoopbackText.
constexpr LoopbackEntry kMultiplexLoopbacks[] = {
    {kDeactivate, true}, {kActivate, true}, {kDeactivate, false}, {kActivate, false}};
constexpr LoopbackEntry kDs3Loopbacks[] = {{kDeactivate, false}, {kActivate, false}};
constexpr int kCombos[] = {IDC_LOOPBACK, IDC_CHANNEL, IDC_STATUS, IDC_CYCLES};
// The cycle list has positions 0 to 14, and word13 stores the position itself.
constexpr int kBurstCycles = 15;
// The channel table has the single lines at 0 to 27 and the text for all lines at 28, so this
// number is both a count and the position of that last text.
constexpr int kDs1Channels = 28;

// Byte offsets of DS3_FEAC_RESULT.
constexpr int kRxCode = 4;
// Current and history flags are neighbours here: 5 and 6 for the status, 13 and 14 for the
// loopback.
constexpr int kRxStatusCurrent = 5;
constexpr int kRxStatusHistory = 6;
constexpr int kRxCommand = 11;
constexpr int kRxLine = 12;
constexpr int kRxLoopbackCurrent = 13;
constexpr int kRxLoopbackHistory = 14;

// These codes name a loopback command or a line, not an alarm state, so RefreshResults keeps them
// out of the status field.
bool IsLoopbackCode(int code) {
    return code == kActivate || code == kDeactivate || code == kDs3Line || code == kAllDs1Lines ||
           (code >= kFirstDs1Line && code <= kLastDs1Line);
}

// A search, since a code is not a position. Without a match the result is the item count, one past
// the last entry, so callers must test it before reading a text.
std::size_t ItemOfCode(int code) {
    for (std::size_t item = 0; item < g_strDs3FeacCodes.ItemCount(); ++item) {
        if (Ds3FeacCodeBits(item) == code) {
            return item;
        }
    }
    return g_strDs3FeacCodes.ItemCount();
}

} // namespace ds3_feac_page

namespace ds3_feac {

// DS3 ownership decides first, whatever else is held. E1 together with the multiplex gives the Ds3
// lists too, the multiplex by itself gives Multiplex, and E1 alone gives None.
Lists ListsOf(bool ds3Owned, bool e1Owned, bool multiplexOwned) {
    if (ds3Owned || (e1Owned && multiplexOwned)) {
        return Lists::Ds3;
    }
    return multiplexOwned ? Lists::Multiplex : Lists::None;
}

std::vector<int> StatusCodes(Lists lists) {
    std::vector<int> codes;
    if (lists == Lists::None) {
        return codes;
    }
    for (std::int32_t item : Ds3FeacCodeIdList(lists == Lists::Multiplex)) {
        // What follows the end mark is not an item and must not reach Ds3FeacCodeBits.
        if (item == kTextIdListEnd) {
            break;
        }
        codes.push_back(Ds3FeacCodeBits(static_cast<std::size_t>(item)));
    }
    return codes;
}

std::string StatusText(Lists lists, bool sdh, int code) {
    if (lists == Lists::None) {
        return {};
    }
    // The position is found in g_strDs3FeacCodes but used in the table for the wording and list
    // kind, so these tables have to keep one item order.
    const std::size_t item = ds3_feac_page::ItemOfCode(code);
    const TextTable& table = Ds3FeacCodeTable(sdh, lists == Lists::Multiplex);
    return item < table.ItemCount() ? std::string(table.Text(item)) : std::string();
}

// The span views static arrays, so the pointer SelectedLoopback takes from it stays valid.
std::span<const LoopbackEntry> LoopbackEntries(Lists lists) {
    switch (lists) {
    case Lists::Multiplex:
        return ds3_feac_page::kMultiplexLoopbacks;
    case Lists::Ds3:
        return ds3_feac_page::kDs3Loopbacks;
    case Lists::None:
        break;
    }
    return {};
}

std::string LoopbackText(const LoopbackEntry& entry, bool sdh) {
    const std::size_t item =
        (entry.ds1 ? 0u : 2u) + (entry.command == kActivate ? 1u : 0u) + (sdh ? 4u : 0u);
    return g_strDs3FeacLoopbackCommands.Text(item);
}

// Lines are counted from 1 for display: kFirstDs1Line gives "1" and kFirstDs1Line + 4 gives "5". A
// value that is neither a DS1 line nor the code for all lines gives "n/a".
std::string ChannelText(BYTE line) {
    if (line >= kFirstDs1Line && line <= kLastDs1Line) {
        return std::to_string(line - kFirstDs1Line + 1);
    }
    return line == kAllDs1Lines ? g_strDs3FeacChannels.Text(ds3_feac_page::kDs1Channels) : "n/a";
}

} // namespace ds3_feac

CzvtDS3FEAC::CzvtDS3FEAC(CWnd* host, CUpdateDataStruct* data, int typeCode)
    : CzvtPanelBase(ds3_feac_page::kTemplate, host, data, ds3_feac_page::Params()),
      m_typeCode(typeCode) {
    using namespace ds3_feac;
    MapCommand(IDC_LOOPBACK, CBN_SELCHANGE, [this] { OnLoopback(); });
    MapCommand(IDC_STATUS, CBN_SELCHANGE, [this] { OnStatus(); });
    MapClick(IDC_LOOPBACK_SEND, [this] { OnLoopbackSend(); });
    MapClick(IDC_CONTINUOUS, [this] { OnMode(true); });
    MapClick(IDC_BURST, [this] { OnMode(false); });
    MapClick(IDC_ON, [this] { OnOnOff(); });
    MapClick(IDC_BURST_SEND, [this] { OnBurstSend(); });
    MapClick(IDC_RESET, [this] {
        if (m_pUDS != nullptr) {
            RunRequest([this] { m_pUDS->ResetFeacResults(); });
        }
    });
    MapClick(IDC_HISTORY_RESET, [this] {
        if (m_pUDS != nullptr) {
            RunRequest([this] { m_pUDS->ResetFeacHistory(); });
        }
    });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // m_typeCode has to be set by now, because OnInitDialog compares the tests with it.
    Create(host);
}

CzvtDS3FEAC::~CzvtDS3FEAC() {
    DestroyWindow();
}

BOOL CzvtDS3FEAC::OnInitDialog() {
    using namespace ds3_feac;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ReadTestCaseCopy();
    // The page serves the first test of the sub-page's type.
    m_nTestIndex = 255;
    // Test 0 is tried first, so it is served when both tests have the type. With no match the
    // index stays 255.
    for (std::uint8_t test = 0; test < 2; ++test) {
        if (static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), test)) == m_typeCode) {
            m_nTestIndex = test;
            break;
        }
    }
    if (HasTest()) {
        // Running() asks for exactly 1, so with 255 the page counts as stopped until a real flag
        // arrives.
        SetCopyStartedFlag(255);
    }
    ApplyPageFont(ds3_feac_page::kCombos);
    pdh_controls::StyleCombos(*this, ds3_feac_page::kCombos);
    uds::ResourceOwnership table{};
    // With -1 in every slot nothing counts as owned, so without a data store m_lists becomes
    // Lists::None.
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
        // A send before any refresh carries the cached settings.
        m_pUDS->GetDS3FeacConfig(m_record, 0);
    }
    const auto owned = [&](std::size_t slot) { return table[slot] == 0 || table[slot] == 1; };
    // Has to come before FillLists, which picks the entries by it. Slots 1, 2 and 5 stand for DS3,
    // E1 and the multiplex.
    m_lists = ListsOf(owned(1), owned(2), owned(5));
    FillLists();
    UpdateCaptions();
    SubscribeChannels();
    return TRUE;
}

void CzvtDS3FEAC::FillLists() {
    using namespace ds3_feac;
    auto& cycles = Control<CCustomComboBox>(IDC_CYCLES);
    for (int item = 0; item < ds3_feac_page::kBurstCycles; ++item) {
        cycles.AddString(g_strDs3FeacBurstCounts.Text(static_cast<std::size_t>(item)));
    }
    auto& status = Control<CCustomComboBox>(IDC_STATUS);
    for (int code : StatusCodes(m_lists)) {
        const int index = status.AddString(StatusText(m_lists, IsSdh(), code));
        // The code itself is the item data, because its position differs with the lists in use.
        status.SetItemData(index, static_cast<std::uintptr_t>(code));
    }
    auto& loopback = Control<CCustomComboBox>(IDC_LOOPBACK);
    const auto entries = LoopbackEntries(m_lists);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = loopback.AddString(LoopbackText(entries[i], IsSdh()));
        // Here the item data is a position in LoopbackEntries: a command alone would not tell a
        // DS1 entry from a DS3 one.
        loopback.SetItemData(index, static_cast<std::uintptr_t>(i));
    }
    auto& channel = Control<CCustomComboBox>(IDC_CHANNEL);
    if (m_lists == Lists::Multiplex) {
        // Runs up to and including 28: items 0 to 27 stand for kFirstDs1Line + item, item 28 for
        // all lines.
        for (int item = 0; item <= ds3_feac_page::kDs1Channels; ++item) {
            const int index =
                channel.AddString(g_strDs3FeacChannels.Text(static_cast<std::size_t>(item)));
            channel.SetItemData(index, item < ds3_feac_page::kDs1Channels
                                           ? static_cast<std::uintptr_t>(kFirstDs1Line + item)
                                           : static_cast<std::uintptr_t>(kAllDs1Lines));
        }
    } else {
        // Without the Multiplex lists the channel list stays empty, and ShowChannelFor keeps it
        // disabled.
        channel.EnableWindow(FALSE);
    }
}

void CzvtDS3FEAC::ApplyCaptions() {
    using namespace ds3_feac;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtDS3FEAC::OnTargetEvent(DWORD itemId, void* data) {
    switch (itemId) {
    case 21:
    case 62:
        RefreshConfig();
        return;
    case 65:
        RefreshResults();
        return;
    default:
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

void CzvtDS3FEAC::OnShowWindow(BOOL show) {
    CzvtPanelBase::OnShowWindow(show);
    // The results follow the page's visibility, with or without a test.
    SetSubscriptionsActive(show != 0);
}

// The argument does not count: a caller can neither stop the subscription of a visible page nor
// start that of a hidden one. OnShowWindow runs the base method first, so that IsShown() is up to
// date here.
void CzvtDS3FEAC::SetSubscriptionsActive(bool active) {
    (void)active;
    CzvtPanelBase::SetSubscriptionsActive(IsShown());
}

void CzvtDS3FEAC::RefreshFromRecord() {
    RefreshConfig();
    RefreshResults();
}

bool CzvtDS3FEAC::Running() const {
    return HasTest() && panels::StartedFlag(TestCaseCopy(), TestIndex()) == 1;
}

// Returns the item data, not the position. -1 means no selection, and callers test for it before a
// cast to BYTE. The const_cast serves reading alone.
int CzvtDS3FEAC::SelectedData(int comboId) const {
    const auto& combo = const_cast<CzvtDS3FEAC*>(this)->Control<CCustomComboBox>(comboId);
    const int selected = combo.GetCurSel();
    return selected < 0 ? -1 : static_cast<int>(combo.GetItemData(selected));
}

bool CzvtDS3FEAC::SelectByData(int comboId, int data) {
    auto& combo = Control<CCustomComboBox>(comboId);
    // A value the list does not hold leaves nothing selected.
    if (combo.SelectByItemDataOr(data, data) != 0) {
        return true;
    }
    combo.SetCurSel(-1);
    return false;
}

// Null covers both an empty selection and a position outside the current entries.
const ds3_feac::LoopbackEntry* CzvtDS3FEAC::SelectedLoopback() const {
    using namespace ds3_feac;
    const int index = SelectedData(IDC_LOOPBACK);
    const auto entries = LoopbackEntries(m_lists);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(index)];
}

// The channel list is open for DS1 entries of the Multiplex lists, else it is cleared and
// disabled. allWhenMissing is true for the operator's choice, where an unlisted line becomes all
// lines, and false for a refresh, which leaves the list blank rather than show a line that is not
// stored.
void CzvtDS3FEAC::ShowChannelFor(const ds3_feac::LoopbackEntry* entry, BYTE line,
                                 bool allWhenMissing) {
    using namespace ds3_feac;
    auto& channel = Control<CCustomComboBox>(IDC_CHANNEL);
    if (m_lists == Lists::Multiplex && entry != nullptr && entry->ds1) {
        channel.EnableWindow(TRUE);
        if (!SelectByData(IDC_CHANNEL, line) && allWhenMissing) {
            SelectByData(IDC_CHANNEL, kAllDs1Lines);
        }
        return;
    }
    channel.EnableWindow(FALSE);
    channel.SetCurSel(-1);
}

void CzvtDS3FEAC::ApplyModeLayout(bool continuous, bool running) {
    using namespace ds3_feac;
    const bool sending = m_record.setting5 != 0;
    Control<CTvkBttn>(IDC_CONTINUOUS).SetValue(continuous ? 1 : 0);
    Control<CTvkBttn>(IDC_BURST).SetValue(continuous ? 0 : 1);
    GetDlgItem(IDC_CYCLES)->EnableWindow(continuous ? FALSE : TRUE);
    GetDlgItem(IDC_ON)->ShowWindow(continuous ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_BURST_SEND)->ShowWindow(continuous ? SW_HIDE : SW_SHOW);
    // While a continuous send is on, the code list and Burst are locked, so it has to be switched
    // off before another code or mode is chosen. Burst mode ignores setting5, which OnBurstSend
    // leaves at 1.
    if (continuous) {
        Control<CTvkBttn>(IDC_ON).SetValue(sending ? 1 : 0);
        EnableControl(IDC_BURST, !sending);
        GetDlgItem(IDC_STATUS)->EnableWindow(sending ? FALSE : TRUE);
        EnableControl(IDC_ON, running);
    } else {
        EnableControl(IDC_BURST, true);
        GetDlgItem(IDC_STATUS)->EnableWindow(TRUE);
        EnableControl(IDC_BURST_SEND, running);
    }
}

void CzvtDS3FEAC::RefreshConfig() {
    using namespace ds3_feac;
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS3FeacConfig(m_record, 0);
    }
    // A code outside the current list leaves the selection empty, while the value field still
    // shows it in hex.
    SelectByData(IDC_STATUS, m_record.setting9);
    char value[12];
    std::snprintf(value, sizeof value, "%2x", static_cast<unsigned>(m_record.setting9));
    SetDlgItemText(IDC_VALUE, value);
    SelectByData(IDC_CHANNEL, m_record.code11);
    // The loopback entry of the stored command, for the stored line.
    auto& loopback = Control<CCustomComboBox>(IDC_LOOPBACK);
    const auto entries = LoopbackEntries(m_lists);
    // Cleared first, so a stored command without a matching entry shows none.
    loopback.SetCurSel(-1);
    // With the Ds3 lists this is false, as it is for their entries, and the command alone decides.
    // With the Multiplex lists the stored line tells DS3 entries from DS1 ones that have the same
    // command.
    const bool ds1Line = m_lists == Lists::Multiplex && m_record.code11 != kDs3Line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].command == m_record.code10 && entries[i].ds1 == ds1Line) {
            SelectByData(IDC_LOOPBACK, static_cast<int>(i));
            break;
        }
    }
    // Follows the loopback selection, because SelectedLoopback reads the entry from the list.
    ShowChannelFor(SelectedLoopback(), m_record.code11, false);
    ApplyModeLayout(m_record.setting12 == 1, Running());
    // Positions 0 to 14 are valid; a stored 15 or more selects nothing.
    const int cycles = m_record.word13 < ds3_feac_page::kBurstCycles ? m_record.word13 : -1;
    Control<CCustomComboBox>(IDC_CYCLES).SetCurSel(cycles);
}

void CzvtDS3FEAC::RefreshResults() {
    using namespace ds3_feac;
    using namespace ds3_feac_page;
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS3FeacResult(m_result, 0);
    }
    const auto* r = reinterpret_cast<const BYTE*>(&m_result);
    Control<CTvkBttn>(IDC_RX_LOOPBACK_H).SetValue(r[kRxLoopbackHistory] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RX_LOOPBACK_C).SetValue(r[kRxLoopbackCurrent] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RX_STATUS_H).SetValue(r[kRxStatusHistory] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RX_STATUS_C).SetValue(r[kRxStatusCurrent] != 0 ? 1 : 0);

    const int code = r[kRxCode];
    // With no flag set, or with code 255, the text is cleared. A code below 64 that is no loopback
    // code is shown. A loopback code, or one of 64 and up, leaves the earlier text standing.
    if (r[kRxStatusCurrent] == 0 && r[kRxStatusHistory] == 0) {
        SetDlgItemText(IDC_RX_STATUS, "");
    } else if (code == 255) {
        SetDlgItemText(IDC_RX_STATUS, "");
    } else if (!IsLoopbackCode(code) && code < 64) {
        SetDlgItemText(IDC_RX_STATUS, StatusText(m_lists, IsSdh(), code));
    }

    // Without a current or history flag both fields are emptied. With one, a command other than
    // activate or deactivate keeps the earlier command text, but the channel is still rewritten.
    if (r[kRxLoopbackCurrent] == 0 && r[kRxLoopbackHistory] == 0) {
        SetDlgItemText(IDC_RX_COMMAND, "");
        SetDlgItemText(IDC_RX_CHANNEL, "");
        return;
    }
    const BYTE command = r[kRxCommand];
    const BYTE line = r[kRxLine];
    const bool ds3 = line == kDs3Line;
    if (command == kActivate || command == kDeactivate) {
        // The entry is made up for the text alone; a line other than kDs3Line is worded as DS1.
        SetDlgItemText(IDC_RX_COMMAND, LoopbackText({command, !ds3}, IsSdh()));
    }
    SetDlgItemText(IDC_RX_CHANNEL, ds3 ? std::string("n/a") : ChannelText(line));
}

void CzvtDS3FEAC::OnStartedFlagChanged(std::uint8_t started) {
    using namespace ds3_feac;
    const bool running = started == 1;
    // The history LEDs are left alone, since what they show does not end with the test.
    Control<CTvkBttn>(IDC_RX_LOOPBACK_C).Enable(running);
    Control<CTvkBttn>(IDC_RX_STATUS_C).Enable(running);
    EnableControl(IDC_LOOPBACK_SEND, running);
    // The button of the other mode is passed over here; OnMode sets it from Running() when it
    // appears.
    if (Control<CTvkBttn>(IDC_CONTINUOUS).GetValue() != 0) {
        EnableControl(IDC_ON, running);
    } else {
        EnableControl(IDC_BURST_SEND, running);
    }
}

void CzvtDS3FEAC::SetDataControlsEnabled(bool enable) {
    using namespace ds3_feac;
    for (int id : {IDC_CONTINUOUS, IDC_ON, IDC_LOOPBACK_SEND, IDC_BURST_SEND, IDC_HISTORY_RESET,
                   IDC_RESET}) {
        EnableControl(id, enable);
    }
    for (int id : {IDC_LOOPBACK, IDC_RX_COMMAND, IDC_RX_CHANNEL, IDC_RX_STATUS}) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
    // Enabling leaves these four controls as they are, because their state depends on the mode, a
    // send in progress and the chosen loopback. RefreshConfig settles them through ApplyModeLayout
    // and ShowChannelFor.
    if (!enable) {
        for (int id : {IDC_CYCLES, IDC_STATUS, IDC_CHANNEL}) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        EnableControl(IDC_BURST, false);
    }
}

// The whole record goes out and the mask tells which part is new, so the fields must be in
// m_record before the call.
void CzvtDS3FEAC::Send(std::uint16_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_record.changedMask = mask;
    RunRequest([this] { m_pUDS->SetDS3FeacConfig(m_record); });
}

void CzvtDS3FEAC::OnLoopback() {
    using namespace ds3_feac;
    // Choosing an entry sends nothing; it prepares the channel list, starting from the line in the
    // record.
    ShowChannelFor(SelectedLoopback(), m_record.code11, true);
}

// A list without a selection (no list filled, as without a DS3 or multiplex resource) names no
// command, line or code: the record would go out with -1 cut to 0xFF, a value no FEAC code has,
// so such a click sends nothing.
void CzvtDS3FEAC::OnLoopbackSend() {
    using namespace ds3_feac;
    const LoopbackEntry* entry = SelectedLoopback();
    if (entry == nullptr || !IsPanelEnabled()) {
        return;
    }
    // A loopback of the DS3 itself goes out with this fixed line; a channel is needed for DS1
    // entries alone.
    BYTE line = kDs3Line;
    if (m_lists == Lists::Multiplex && entry->ds1) {
        const int channel = SelectedData(IDC_CHANNEL);
        if (channel < 0) {
            return;
        }
        line = static_cast<BYTE>(channel);
    }
    // Filled in after the last check, so a refused click leaves m_record unchanged.
    m_record.code10 = entry->command;
    m_record.sendMessage = 1;
    m_record.code11 = line;
    Send(kLoopbackMask);
}

void CzvtDS3FEAC::OnStatus() {
    using namespace ds3_feac;
    const int code = SelectedData(IDC_STATUS);
    if (code < 0) {
        return;
    }
    char value[12];
    // Two digits at least, upper case and zero filled: code 10 shows as "0A". Even eight hex
    // digits and the terminator fit into the 12 bytes.
    std::snprintf(value, sizeof value, "%02X", static_cast<unsigned>(code));
    SetDlgItemText(IDC_VALUE, value);
}

// The operator's switch of mode changes the layout only: the latched "On/Off", "Burst" and the
// code list keep what the last send left.
void CzvtDS3FEAC::OnMode(bool continuous) {
    using namespace ds3_feac;
    // m_record is not touched. SendStatus reads the mode from the Continuous button, and a
    // RefreshConfig before that brings back the stored mode.
    Control<CTvkBttn>(IDC_CONTINUOUS).SetValue(continuous ? 1 : 0);
    Control<CTvkBttn>(IDC_BURST).SetValue(continuous ? 0 : 1);
    GetDlgItem(IDC_CYCLES)->EnableWindow(continuous ? FALSE : TRUE);
    GetDlgItem(IDC_ON)->ShowWindow(continuous ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_BURST_SEND)->ShowWindow(continuous ? SW_HIDE : SW_SHOW);
    EnableControl(continuous ? IDC_ON : IDC_BURST_SEND, Running());
}

void CzvtDS3FEAC::SendStatus(BYTE on) {
    using namespace ds3_feac;
    const int code = SelectedData(IDC_STATUS);
    if (code < 0 || !IsPanelEnabled()) {
        return;
    }
    const int cycles = Control<CCustomComboBox>(IDC_CYCLES).GetCurSel();
    // Kept in m_record as the last state sent: ApplyModeLayout draws from it, and OnOnOff returns
    // the switch to it.
    m_record.setting5 = on;
    m_record.setting9 = static_cast<BYTE>(code);
    // Without a selection position 0 is sent, as -1 would become 65535 in a WORD.
    m_record.word13 = static_cast<WORD>(cycles < 0 ? 0 : cycles);
    m_record.setting12 = Control<CTvkBttn>(IDC_CONTINUOUS).GetValue() != 0 ? 1 : 0;
    Send(kStatusMask);
}

void CzvtDS3FEAC::OnOnOff() {
    using namespace ds3_feac;
    // The toggle has already changed when the click arrives, so this is the wanted state.
    const BYTE on = Control<CTvkBttn>(IDC_ON).GetValue() != 0 ? 1 : 0;
    // Without a code to send (see OnLoopbackSend) the switch goes back to what was last sent.
    if (SelectedData(IDC_STATUS) < 0 || !IsPanelEnabled()) {
        Control<CTvkBttn>(IDC_ON).SetValue(m_record.setting5 != 0 ? 1 : 0);
        return;
    }
    // The same locks as in ApplyModeLayout, set without waiting for a refresh. A disabled list
    // keeps its selection, so SendStatus can still read the code.
    EnableControl(IDC_BURST, on == 0);
    GetDlgItem(IDC_STATUS)->EnableWindow(on == 0 ? TRUE : FALSE);
    SendStatus(on);
}

void CzvtDS3FEAC::OnBurstSend() {
    // This button shows in burst mode, with Continuous released, so the record goes out with
    // setting5 at 1 and setting12 at 0.
    SendStatus(1);
}
