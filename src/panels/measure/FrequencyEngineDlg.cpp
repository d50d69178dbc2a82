/*
 * Shows the transmit and receive frequency figures of one test and lets the user change or reset
 * the transmit offset. The ownership table read in OnInitDialog yields the interface kind and two
 * mux flags, and these pick the AnalyserFields layout that later receive refreshes, resets and
 * channel switching depend on. On the receive side the record is copied to raw bytes, decoded into
 * m_rx by offset and drawn; a unit change redraws from m_rx without another read. The transmit
 * side comes from the offset statistics and configuration, and m_txState, taken from two flag
 * bits, decides whether its fields are hidden, greyed, "n/a" or editable. Target events only
 * trigger a refresh: the data is fetched again through the data layer.
 */
#include "src/panels/measure/FrequencyEngineDlg.h"

#include "platform/ui/Color.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/LocalKeyboard.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/measure/FrequencyEngineResource.h"
#include "src/text/ErrorAnalysisTexts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace frequency_engine_dlg {

using namespace frequency_engine;
using ui::ControlTemplate;
using ui::Ctl;

// A label is 10 units high and starts one below y, which centres it on a 12-unit field given the
// same y: for y 34 the label covers 35 to 45 and the field 34 to 46.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::Static, text, 0, false, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Field(int id, UINT align, int x, int y, int cx) {
    return {id, Ctl::Static, "", align | ui::style::kSunken, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Unit(int id, int y) {
    return {id, Ctl::Combo, "", 0, false, {444, y, 60, 12}};
}
constexpr ControlTemplate Led(int id, int x) {
    return {id, Ctl::TvkButton, "", 0, false, {x, 30, 14, 10}};
}

constexpr UINT kCentre = ui::style::kAlignCenter;
constexpr UINT kRight = ui::style::kAlignRight;
// Left edges of the receive columns. Labels are 80 wide, so they end at 356, four units before the
// fields; the fields end at 440, four before the unit combos that Unit places at 444.
constexpr int kRxLabel = 276;
constexpr int kRxField = 360;

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "Frequency Engine", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    // Transmit side.
    Label(IDC_PPM_HEAD, "ppm", 120, 20, 60),
    Label(IDC_BPS_HEAD, "bps", 184, 20, 80),
    Label(IDC_TX_FREQUENCY_LABEL, "TX Frequency", 4, 34, 110),
    Field(IDC_TX_FREQUENCY, kCentre, 184, 34, 80),
    Label(IDC_TX_OFFSET_LABEL, "TX Frequency Offset", 4, 50, 110),
    {IDC_TX_PPM,
     Ctl::Static,
     "",
     kCentre | ui::style::kSunken | ui::style::kStaticNotify,
     false,
     {120, 50, 60, 12}},
    Field(IDC_TX_BPS, kCentre, 184, 50, 80),
    {IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {4, 72, 60, 14}},
    // Receive side.
    Label(IDC_HISTORY_LABEL, "H", 460, 18, 14),
    Label(IDC_CURRENT_LABEL, "C", 480, 18, 14),
    Led(IDC_HISTORY_LED, 460),
    Led(IDC_CURRENT_LED, 480),
    Label(IDC_VALUE_HEAD, "Value", kRxField, 44, 80),
    Label(IDC_UNIT_HEAD, "Unit", 444, 44, 60),
    Label(IDC_RX_FREQUENCY_LABEL, "RX Frequency", kRxLabel, 56, 80),
    Field(IDC_RX_FREQUENCY, kRight, kRxField, 56, 80),
    Unit(IDC_RX_FREQUENCY_UNIT, 56),
    Label(IDC_RX_OFFSET_LABEL, "RX Frequency Offset", kRxLabel, 72, 80),
    Field(IDC_RX_OFFSET, kRight, kRxField, 72, 80),
    Unit(IDC_RX_OFFSET_UNIT, 72),
    Label(IDC_MIN_LABEL, "Offset Min", kRxLabel, 88, 80),
    Field(IDC_MIN, kRight, kRxField, 88, 80),
    Unit(IDC_MIN_UNIT, 88),
    Label(IDC_MAX_LABEL, "Offset Max", kRxLabel, 104, 80),
    Field(IDC_MAX, kRight, kRxField, 104, 80),
    Unit(IDC_MAX_UNIT, 104),
    {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {kRxLabel, 126, 50, 14}},
    {IDC_HISTORY_RESET, Ctl::TvkButton, "Hist. R", 0, false, {kRxLabel + 54, 126, 50, 14}},
    {IDC_ECHO, Ctl::Edit, "", 0, true, {4, 140, 40, 12}},
};
// The height of 153 just holds the lowest control, which starts at 140 and is 12 high; a further
// row needs a larger template.
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Controls that share one help topic, with the topic's id for help column 1 (`first`) and column 2
// (`second`). Shorter lists are filled up with zeros by the initialisation, and HelpTable skips
// those.
struct HelpGroup {
    std::array<int, 4> controls; // 0 ends a group
    DWORD first;
    DWORD second;
};
constexpr HelpGroup kHelpGroups[] = {
    {{IDC_TITLE}, 0x8E03C, 0x8E043},
    {{IDC_TX_FREQUENCY_LABEL, IDC_TX_FREQUENCY}, 0x8E03D, 0x8E044},
    {{IDC_TX_OFFSET_LABEL, IDC_TX_PPM, IDC_TX_BPS}, 0x8E03E, 0x8E045},
    {{IDC_HISTORY_LABEL, IDC_CURRENT_LABEL, IDC_HISTORY_LED, IDC_CURRENT_LED}, 0x87008, 0x87008},
    {{IDC_RX_FREQUENCY_LABEL, IDC_RX_FREQUENCY, IDC_RX_FREQUENCY_UNIT}, 0x8E03F, 0x8E046},
    {{IDC_RX_OFFSET_LABEL, IDC_RX_OFFSET, IDC_RX_OFFSET_UNIT}, 0x8E040, 0x8E047},
    {{IDC_MIN_LABEL, IDC_MIN, IDC_MIN_UNIT}, 0x8E041, 0x8E048},
    {{IDC_MAX_LABEL, IDC_MAX, IDC_MAX_UNIT}, 0x8E042, 0x8E049},
    {{IDC_HISTORY_RESET}, 0x8700B, 0x8700B},
    {{IDC_RESET}, 0x8700A, 0x8700A},
    {{IDC_DEFAULT}, 0x8700D, 0x8700D},
    {{IDC_PANEL_CONFIG}, 0x8700C, 0x8700C},
};
// Has to equal the number of non-zero controls in kHelpGroups: 1+2+3+4+3+3+3+3+1+1+1+1 = 26. One
// control more would index past the array and stop the compile-time evaluation; one fewer would
// leave an empty row at the end.
constexpr std::size_t kHelpRowCount = 26;

// The chosen column fills both columns, so the base's wording choice cannot move it.
constexpr std::array<ui::HelpRow, kHelpRowCount> HelpTable(bool second) {
    std::array<ui::HelpRow, kHelpRowCount> rows{};
    std::size_t n = 0;
    for (const HelpGroup& group : kHelpGroups) {
        for (int control : group.controls) {
            if (control != 0) {
                const DWORD id = second ? group.second : group.first;
                rows[n++] = {control, id, id};
            }
        }
    }
    return rows;
}
// Both tables have static storage because Params hands out spans that point into them.
constexpr auto kHelpFirst = HelpTable(false);
constexpr auto kHelpSecond = HelpTable(true);

// The analyser channels, subscribed in this order.
constexpr DWORD kChannels[] = {2, 73, 4, 20, 69, 77, 185, 10};

// Byte positions of the figures within each analyser record, starting with its struct id. The same
// id needs a case in ReadAnalyser, a row in kResets and an entry in kChannels. The gaps show the
// widths: the frequency at 144 in kDs1 takes 4 bytes, up to 148, while the one at 267 in kSonet
// takes 8, up to 275. kE4 mixes both, with an 8-byte frequency and 4-byte range limits.
constexpr AnalyserFields kDs1{2, 4, 144, false, false, 148, 149, 150, 154, 265, 273, 281, 285};
constexpr AnalyserFields kE1{73, 4, 180, false, false, 184, 185, 186, 190, 313, 321, 329, 333};
constexpr AnalyserFields kDs3{4, 4, 164, false, false, 168, 169, 170, 174, 289, 297, 305, 309};
constexpr AnalyserFields kM13{20, 4, 130, false, false, 134, 135, 136, 140, 187, 195, 203, 207};
constexpr AnalyserFields kE3{69, 4, 116, false, false, 120, 121, 122, 126, 230, 238, 246, 250};
constexpr AnalyserFields kE123{77, 4, 128, false, false, 132, 133, 134, 138, 183, 191, 199, 203};
constexpr AnalyserFields kE4{185, 4, 192, false, true, 200, 201, 202, 206, 257, 265, 273, 277};
constexpr AnalyserFields kSonet{10, 5, 267, true, false, 275, 276, 277, 285, 382, 390, 398, 406};

// Reads the analyser record of a struct id into `out`; the accessor's status.
template <class Record>
BYTE ReadAs(BYTE (CUpdateDataStruct::*get)(Record&, BYTE), CUpdateDataStruct& data,
            std::vector<BYTE>& out) {
    // Zeroed first, and copied out whatever the status is, so `out` always gets the full record
    // size and the offsets stay within it even when the accessor fills nothing in.
    Record record{};
    const BYTE status = (data.*get)(record, 0);
    out.resize(sizeof record);
    std::memcpy(out.data(), &record, sizeof record);
    return status;
}

// Maps a struct id to its typed accessor, so the rest of the panel can work on plain bytes and
// offsets. An unknown id returns 0 and leaves `out` as it was; when that is an empty vector,
// ReadFigures decodes it to zeros.
BYTE ReadAnalyser(CUpdateDataStruct& data, DWORD structId, std::vector<BYTE>& out) {
    switch (structId) {
    case 2:
        return ReadAs(&CUpdateDataStruct::GetDS1AnalyserConfig, data, out);
    case 73:
        return ReadAs(&CUpdateDataStruct::GetE1AnalyserConfig, data, out);
    case 4:
        return ReadAs(&CUpdateDataStruct::GetDS3AnalyserConfig, data, out);
    case 20:
        return ReadAs(&CUpdateDataStruct::GetM13MuxAnalyserConfig, data, out);
    case 69:
        return ReadAs(&CUpdateDataStruct::GetE3AnalyserConfig, data, out);
    case 77:
        return ReadAs(&CUpdateDataStruct::GetE123AnalyserConfig, data, out);
    case 185:
        return ReadAs(&CUpdateDataStruct::GetE4AnalyserConfig, data, out);
    case 10:
        return ReadAs(&CUpdateDataStruct::GetSonetAnalyserConfig, data, out);
    default:
        return 0;
    }
}

// The reset and history-reset commands of each analyser record.
struct Resets {
    DWORD structId;
    uds::Command reset;
    uds::Command history;
};
// OnReset searches these rows by the struct id of the current layout; an id without a row sends no
// command.
constexpr Resets kResets[] = {
    {2, uds::Command::ResetDS1Results, uds::Command::ResetDS1History},
    {73, uds::Command::ResetE1Results, uds::Command::ResetE1History},
    {4, uds::Command::ResetDS3Results, uds::Command::ResetDS3History},
    {20, uds::Command::ResetM13MuxResults, uds::Command::ResetM13MuxHistory},
    {69, uds::Command::ResetE3Results, uds::Command::ResetE3History},
    {77, uds::Command::ResetE123Results, uds::Command::ResetE123History},
    {185, uds::Command::ResetE4Results, uds::Command::ResetE4History},
    {10, uds::Command::ResetSonetResults, uds::Command::ResetSonetHistory},
};

// Reads a T at a byte offset, or gives zero when it does not fit completely: in a record of 289
// bytes a 4-byte value at 285 is read, one at 286 is not. The copy is needed because many offsets,
// such as the double at 265, are not aligned for their type.
template <class T> T At(const BYTE* record, std::size_t size, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= size) {
        std::memcpy(&value, record + offset, sizeof value);
    }
    return value;
}

// Output longer than 63 characters is cut by snprintf, so a huge value cannot overrun the buffer.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
// Keeps integers out of Format, since a double holds whole numbers exactly only up to 2^53.
std::string Whole(std::int64_t value) {
    return std::to_string(value);
}

// Each value serves three times: as the position in the unit combo, as the item data there and as
// the index into g_strFrequencyUnits. The three have to stay in step when a unit is added.
constexpr int kUnitBps = 0;
constexpr int kUnitPpm = 1;

constexpr DWORD kStatsItem = 205;
constexpr DWORD kConfigItem = 206;
// An event with one of these ids redraws the transmit side. No id is also in kChannels, so the
// order of the two searches in OnTargetEvent does not matter.
constexpr DWORD kTransmitItems[] = {25, 26, 27, 28,  29,  30,  31,         70,         74,
                                    89, 90, 91, 118, 186, 194, kStatsItem, kConfigItem};

// A free function because the constructor needs the result for the base class arguments, before
// the object's own members exist. The table starts at -1, so without a data layer the answer is
// column 1.
int HelpColumnOf(CUpdateDataStruct* data) {
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (data != nullptr) {
        data->GetResourceOwnership(table);
    }
    return table[uds::kSlotLineStandard] == 2 ? 2 : 1;
}

// Test 1 gets the second page id and any other value the first. The default help id equals the
// title's id in the chosen column, and the SDH default is the same, so the wording in use cannot
// change it.
panels::PanelParams Params(int test, int helpColumn) {
    panels::PanelParams params;
    params.pageId = CzvtFrequencyEngineDlg::kFirstPanelId + (test == 1 ? 1 : 0);
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.help = helpColumn == 2 ? std::span<const ui::HelpRow>(kHelpSecond)
                                  : std::span<const ui::HelpRow>(kHelpFirst);
    params.helpDefault = helpColumn == 2 ? 0x8E043 : 0x8E03C;
    params.helpDefaultSdh = params.helpDefault;
    params.helpShiftHalves = true;
    return params;
}

} // namespace frequency_engine_dlg

namespace frequency_engine {

// Chooses the record layout for an interface kind. Kinds 3 and 4 depend on mux ownership: kind 3
// reads record 20 when the DS3 mux is owned and record 4 otherwise. Kinds 5 to 16 and 20 share the
// SONET layout. Others, such as -1, 0, 17 and 18, give null, which callers have to check.
const AnalyserFields* AnalyserOf(int interfaceKind, bool ds3MuxOwned, bool e13MuxOwned) {
    namespace d = frequency_engine_dlg;
    switch (interfaceKind) {
    case 1:
        return &d::kDs1;
    case 2:
        return &d::kE1;
    case 3:
        return ds3MuxOwned ? &d::kM13 : &d::kDs3;
    case 4:
        return e13MuxOwned ? &d::kE123 : &d::kE3;
    case 19:
        return &d::kE4;
    case 20:
        return &d::kSonet;
    default:
        return interfaceKind >= 5 && interfaceKind <= 16 ? &d::kSonet : nullptr;
    }
}

// Indexed by interface kind, for instance 19 gives 97031. Zero means that no window help id is
// set; it is the answer for kinds 0, 17, 18 and 20 and for values outside the table, such as -1.
DWORD WindowHelpIdOf(int interfaceKind) {
    static constexpr DWORD kIds[] = {0,     97014, 97023, 97015, 97025, 97017, 97018,
                                     97019, 97020, 97021, 97030, 97036, 97026, 97027,
                                     97035, 97028, 97029, 0,     0,     97031, 0};
    return interfaceKind >= 0 && interfaceKind < static_cast<int>(std::size(kIds))
               ? kIds[interfaceKind]
               : 0;
}

// Decodes the raw record with the given layout. An empty record is allowed: At checks the size
// before it touches the pointer, and the figures become zero.
ReceivedFigures ReadFigures(const AnalyserFields& f, const BYTE* record, std::size_t size) {
    namespace d = frequency_engine_dlg;
    ReceivedFigures figures;
    figures.notAvailable = d::At<BYTE>(record, size, f.notAvailable);
    // The frequency has its own width flag because in the E4 layout it takes 8 bytes while the
    // range limits take 4.
    figures.frequency = f.wide || f.wideFrequencyOnly
                            ? d::At<std::uint64_t>(record, size, f.rxFrequency)
                            : d::At<std::uint32_t>(record, size, f.rxFrequency);
    figures.currentLed = d::At<BYTE>(record, size, f.currentLed);
    figures.historyLed = d::At<BYTE>(record, size, f.historyLed);
    // Range limits are signed, and the narrow ones are widened with their sign: the bytes of
    // 0xFFFFFFF6 become -10, where an unsigned read would show 4294967286.
    const auto range = [&](std::size_t offset) -> std::int64_t {
        return f.wide ? d::At<std::int64_t>(record, size, offset)
                      : d::At<std::int32_t>(record, size, offset);
    };
    figures.maxBps = range(f.maxBps);
    figures.minBps = range(f.minBps);
    figures.maxPpm = range(f.maxPpm);
    figures.minPpm = range(f.minPpm);
    // The two offsets are 8-byte doubles in every layout, whatever the width flags say.
    figures.offsetPpm = d::At<double>(record, size, f.offsetPpm);
    figures.offsetBps = d::At<double>(record, size, f.offsetBps);
    return figures;
}

} // namespace frequency_engine

// The help column is worked out twice because the base class is constructed before m_helpColumn
// and needs it for its parameters.
CzvtFrequencyEngineDlg::CzvtFrequencyEngineDlg(CWnd* host, CUpdateDataStruct* data, int test)
    : CzvtPanelBase(frequency_engine_dlg::kTemplate, host, data,
                    frequency_engine_dlg::Params(test, frequency_engine_dlg::HelpColumnOf(data))),
      m_helpColumn(frequency_engine_dlg::HelpColumnOf(data)) {
    namespace ids = frequency_engine;
    // Any index other than 0 or 1 becomes kNoTest, and code that needs a test then stops at
    // HasTest().
    m_nTestIndex = test == 0 || test == 1 ? static_cast<BYTE>(test) : panels::kNoTest;
    // The click notification depends on kStaticNotify, which of the sunken fields only this one
    // carries in kControls.
    MapCommand(ids::IDC_TX_PPM, STN_CLICKED, [this] { OnTxOffsetClicked(); });
    // The RX frequency unit is left out: its combo holds a single entry, so there is nothing to
    // switch.
    for (int combo : {ids::IDC_RX_OFFSET_UNIT, ids::IDC_MIN_UNIT, ids::IDC_MAX_UNIT}) {
        MapCommand(combo, CBN_SELCHANGE, [this, combo] { OnUnitChanged(combo); });
    }
    MapClick(ids::IDC_RESET, [this] { OnReset(false); });
    MapClick(ids::IDC_HISTORY_RESET, [this] { OnReset(true); });
    MapClick(ids::IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Comes after the mappings so that the handlers are in place before the window and its
    // controls exist.
    Create(host);
}

CzvtFrequencyEngineDlg::~CzvtFrequencyEngineDlg() {
    // Ends an open keypad first, because it has this dialog as its parent.
    CloseChildDialog();
    DestroyWindow();
}

BOOL CzvtFrequencyEngineDlg::OnInitDialog() {
    namespace ids = frequency_engine;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    // The two transmit figures the user cannot change stand on the page colour.
    for (int id : {ids::IDC_TX_FREQUENCY, ids::IDC_TX_BPS}) {
        QWidget* widget = GetDlgItem(id)->Widget();
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ui::ToQColor(ui::kPageColor));
        widget->setPalette(palette);
    }
    // Prefilled with -1, the mark for an unowned slot, so a missing data layer reads as nothing
    // owned. The kind and the mux flags have to be set before the steps below that go through
    // Analyser().
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    if (HasTest()) {
        m_kind = table[static_cast<std::size_t>(uds::kSlotKind) + TestIndex()];
    }
    m_ds3MuxOwned = table[5] != -1;
    m_e13MuxOwned = table[6] != -1;
    // The started flag is taken from this copy two lines further on, so the copy has to be read
    // first.
    ReadTestCaseCopy();
    if (HasTest()) {
        OnStartedFlagChanged(panels::StartedFlag(TestCaseCopy(), TestIndex()));
    }
    SubscribeChannels();
    if (const DWORD help = frequency_engine::WindowHelpIdOf(m_kind); help != 0) {
        SetWindowContextHelpId(help);
    }
    constexpr int kUnitCombos[] = {ids::IDC_RX_FREQUENCY_UNIT, ids::IDC_RX_OFFSET_UNIT,
                                   ids::IDC_MIN_UNIT, ids::IDC_MAX_UNIT};
    ApplyPageFont(kUnitCombos);
    for (int id : kUnitCombos) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.ResetContent();
        const int count = id == ids::IDC_RX_FREQUENCY_UNIT ? 1 : 2;
        for (int unit = 0; unit < count; ++unit) {
            combo.InsertString(unit, g_strFrequencyUnits.Text(static_cast<std::size_t>(unit)));
            combo.SetItemData(unit, static_cast<std::uintptr_t>(unit));
        }
        // The offset and its limits start in ppm, the frequency in bps.
        combo.SelectByItemData(id == ids::IDC_RX_FREQUENCY_UNIT ? frequency_engine_dlg::kUnitBps
                                                                : frequency_engine_dlg::kUnitPpm);
        // Index -1 addresses the closed selection field of the combo box, index 0 the rows of its
        // list.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    // Runs after the combos are filled, since drawing the receive figures asks each combo for its
    // selected unit.
    RefreshTransmitSide();
    RefreshReceiveSide();
    return TRUE;
}

// Worked out on each call from the kind and mux flags; null when the kind has no analyser.
const frequency_engine::AnalyserFields* CzvtFrequencyEngineDlg::Analyser() const {
    return frequency_engine::AnalyserOf(m_kind, m_ds3MuxOwned, m_e13MuxOwned);
}

// An event serves only as a signal, and the refresh reads the current data itself. An event on any
// channel redraws the analyser that belongs to this test, not the one named by the id. Beyond
// that, only the test case and the round trip delay go on to the base class; other ids are
// dropped.
void CzvtFrequencyEngineDlg::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    for (DWORD channel : frequency_engine_dlg::kChannels) {
        if (channel == itemId) {
            RefreshReceiveSide();
            return;
        }
    }
    for (DWORD item : frequency_engine_dlg::kTransmitItems) {
        if (item == itemId) {
            RefreshTransmitSide();
            return;
        }
    }
    if (itemId == kTestCaseItem || itemId == kRoundTripDelayItem) {
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

// Ending the keypad with IDCANCEL makes DoModal in OnTxOffsetClicked return something other than
// IDOK, so no value is sent. Clearing the pointer makes a second call harmless.
void CzvtFrequencyEngineDlg::CloseChildDialog() {
    if (m_keyboard != nullptr) {
        m_keyboard->EndDialog(IDCANCEL);
        m_keyboard = nullptr;
    }
}

void CzvtFrequencyEngineDlg::ApplyCaptions() {
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const TextTable& names = NamingTwin(g_strRateNames, g_strRateNamesSdh, sdh);
    // The range check also keeps a kind of -1 from turning into a huge index in the cast.
    const std::string name =
        m_kind >= 0 && m_kind <= 20 ? names.Text(static_cast<std::size_t>(m_kind)) : "";
    const std::size_t panel = static_cast<std::size_t>(kFirstPanelId + (TestIndex() == 1 ? 1 : 0));
    Control<CTvkStatic>(frequency_engine::IDC_TITLE)
        .SetCaption(name + " " + g_strPanelTitles.Text(panel));
}

void CzvtFrequencyEngineDlg::RefreshFromRecord() {
    RefreshTransmitSide();
    RefreshReceiveSide();
}

void CzvtFrequencyEngineDlg::RefreshReceiveSide() {
    namespace ids = frequency_engine;
    const frequency_engine::AnalyserFields* fields = Analyser();
    if (!CanRefresh() || fields == nullptr || m_pUDS == nullptr) {
        return;
    }
    std::vector<BYTE> record;
    frequency_engine_dlg::ReadAnalyser(*m_pUDS, fields->structId, record);
    // Kept as a member so that a change of unit can redraw without fetching the record again.
    m_rx = frequency_engine::ReadFigures(*fields, record.data(), record.size());
    Control<CTvkBttn>(ids::IDC_CURRENT_LED).SetValue(m_rx.currentLed != 0 ? 1 : 0);
    Control<CTvkBttn>(ids::IDC_HISTORY_LED).SetValue(m_rx.historyLed != 0 ? 1 : 0);
    // Only the value 1 replaces the figures by "n/a". The unit combos below follow a stricter test
    // and are enabled only at 0. The range limits are drawn in either case.
    const bool available = m_rx.notAvailable != 1;
    if (!available) {
        SetDlgItemText(ids::IDC_RX_OFFSET, "n/a");
        SetDlgItemText(ids::IDC_RX_FREQUENCY, "n/a");
    } else {
        DrawOffset(true);
        SetDlgItemText(ids::IDC_RX_FREQUENCY,
                       frequency_engine_dlg::Whole(static_cast<std::int64_t>(m_rx.frequency)));
    }
    DrawRange();
    GetDlgItem(ids::IDC_RX_FREQUENCY_UNIT)->EnableWindow(m_rx.notAvailable == 0);
    GetDlgItem(ids::IDC_RX_OFFSET_UNIT)->EnableWindow(m_rx.notAvailable == 0);
    GetDlgItem(ids::IDC_MIN_UNIT)->EnableWindow(TRUE);
    GetDlgItem(ids::IDC_MAX_UNIT)->EnableWindow(TRUE);
}

int CzvtFrequencyEngineDlg::UnitOf(int comboId) {
    return Control<CCustomComboBox>(comboId).GetSelectedItemData();
}

// With `smallAsZero` a ppm offset strictly between -1 and 1 is written as "0"; plain rounding
// would give "1" for 0.7 and "-0" for -0.3. The refresh asks for this, a unit change does not. The
// bps figure is always just rounded.
void CzvtFrequencyEngineDlg::DrawOffset(bool smallAsZero) {
    namespace ids = frequency_engine;
    std::string text;
    if (UnitOf(ids::IDC_RX_OFFSET_UNIT) == frequency_engine_dlg::kUnitPpm) {
        const bool small = smallAsZero && m_rx.offsetPpm > -1.0 && m_rx.offsetPpm < 1.0;
        text = frequency_engine_dlg::Format("%.0f", small ? 0.0 : m_rx.offsetPpm);
    } else {
        text = frequency_engine_dlg::Format("%.0f", m_rx.offsetBps);
    }
    SetDlgItemText(ids::IDC_RX_OFFSET, text);
}

// The record carries the limits in both units, so a unit only selects which figure is shown and
// nothing is converted.
void CzvtFrequencyEngineDlg::DrawRange() {
    namespace ids = frequency_engine;
    const bool minPpm = UnitOf(ids::IDC_MIN_UNIT) == frequency_engine_dlg::kUnitPpm;
    const bool maxPpm = UnitOf(ids::IDC_MAX_UNIT) == frequency_engine_dlg::kUnitPpm;
    SetDlgItemText(ids::IDC_MIN, frequency_engine_dlg::Whole(minPpm ? m_rx.minPpm : m_rx.minBps));
    SetDlgItemText(ids::IDC_MAX, frequency_engine_dlg::Whole(maxPpm ? m_rx.maxPpm : m_rx.maxBps));
}

void CzvtFrequencyEngineDlg::OnUnitChanged(int comboId) {
    // While the receive figures are marked not available nothing is redrawn, which keeps an "n/a"
    // from being overwritten with a number.
    if (m_rx.notAvailable != 0) {
        return;
    }
    if (comboId == frequency_engine::IDC_RX_OFFSET_UNIT) {
        DrawOffset(false);
    } else {
        DrawRange();
    }
}

void CzvtFrequencyEngineDlg::RefreshTransmitSide() {
    namespace ids = frequency_engine;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    FREQ_OFFSET_STATS stats{};
    FREQ_OFFSET_CONFIG config{};
    m_pUDS->GetFreqOffsetStats(stats);
    m_pUDS->GetFreqOffsetConfig(config, 0);
    // Has to come before the test below, because it sets m_txState. It also writes "n/a" for state
    // 2 and hides the fields for state 0, so only states 1 and 3 need figures.
    ApplyTransmitState(stats.words6[1], stats.words6[2]);
    if (m_txState == 1 || m_txState == 3) {
        double ppm = 0;
        // The bytes are copied as they are, with no numeric conversion. Entries 2 and 3 of
        // values18 are read as signed 64-bit integers, whereas OnTxOffsetClicked reads entries 0
        // and 1 as doubles.
        std::memcpy(&ppm, &config.value14, sizeof ppm);
        std::int64_t frequency = 0;
        std::int64_t bps = 0;
        std::memcpy(&frequency, &stats.values18[2], sizeof frequency);
        std::memcpy(&bps, &stats.values18[3], sizeof bps);
        SetDlgItemText(ids::IDC_TX_PPM, frequency_engine_dlg::Format("%.0f", ppm));
        SetDlgItemText(ids::IDC_TX_BPS, frequency_engine_dlg::Whole(bps));
        SetDlgItemText(ids::IDC_TX_FREQUENCY, frequency_engine_dlg::Whole(frequency));
    }
}

void CzvtFrequencyEngineDlg::ApplyTransmitState(DWORD word10, DWORD word14) {
    namespace ids = frequency_engine;
    // Only the lowest bit of each word counts. word10 = 1 with word14 = 0 gives 1: figures shown
    // but greyed. 0 with 1 gives 2: "n/a". Both set give 3: shown and editable. Neither gives 0:
    // hidden.
    m_txState = static_cast<int>((word10 & 1u) + 2u * (word14 & 1u));
    for (int id : {ids::IDC_TX_PPM, ids::IDC_TX_BPS, ids::IDC_TX_FREQUENCY}) {
        CWnd* field = GetDlgItem(id);
        field->ShowWindow(m_txState == 0 ? SW_HIDE : SW_SHOW);
        field->EnableWindow(m_txState == 3);
        if (m_txState == 2) {
            SetDlgItemText(id, "n/a");
        }
    }
}

void CzvtFrequencyEngineDlg::OnTxOffsetClicked() {
    namespace ids = frequency_engine;
    // The state is tested here as well because SetDataControlsEnabled can enable the field without
    // looking at it. The pointer test stops a second keypad from opening while the first runs its
    // modal loop.
    if (m_txState != 3 || !IsPanelEnabled() || !HasTest() || m_pUDS == nullptr ||
        m_keyboard != nullptr) {
        return;
    }
    // Read anew at the click, so the keypad starts from the present offset and limits, and the
    // configuration sent back keeps its other members as they were fetched.
    FREQ_OFFSET_STATS stats{};
    FREQ_OFFSET_CONFIG config{};
    m_pUDS->GetFreqOffsetStats(stats);
    m_pUDS->GetFreqOffsetConfig(config, 0);
    double value = 0;
    double lowest = 0;
    double highest = 0;
    std::memcpy(&value, &config.value14, sizeof value);
    std::memcpy(&lowest, &stats.values18[0], sizeof lowest);
    std::memcpy(&highest, &stats.values18[1], sizeof highest);
    CLocalKeyboard keyboard(this, config.byte22 != 0 ? 5 : 2);
    // Points to a local object, so it is valid only while DoModal runs and is cleared directly
    // afterwards. It lets CloseChildDialog end the keypad from outside.
    m_keyboard = &keyboard;
    keyboard.SetParameters(&value, lowest, highest, "ppm Offset");
    const INT_PTR answer = keyboard.DoModal();
    m_keyboard = nullptr;
    if (answer != IDOK) {
        return;
    }
    std::memcpy(&config.value14, &value, sizeof value);
    config.words6[0] = TestIndex();
    config.words6[1] = 1;
    // Starts at 0, so a request that never sets it counts as refused. Only 1 is taken as accepted;
    // otherwise the field keeps its old text.
    BYTE status = 0;
    RunRequest([&] { status = m_pUDS->SetFreqOffsetConfig(config); });
    if (status != 1) {
        return;
    }
    // Only the ppm field is updated at once; the bps and frequency fields change with the next
    // transmit refresh.
    const std::string text = frequency_engine_dlg::Format("%.0f", value);
    SetDlgItemText(ids::IDC_TX_PPM, text);
    ReportValue(ids::IDC_ECHO, text);
}

// Uses the same layout as the receive side, so the command matches the record on show: for kind 3
// with the DS3 mux owned, the M13 command is sent and not the DS3 one. Without an analyser nothing
// happens.
void CzvtFrequencyEngineDlg::OnReset(bool history) {
    const frequency_engine::AnalyserFields* fields = Analyser();
    if (fields == nullptr || m_pUDS == nullptr) {
        return;
    }
    for (const frequency_engine_dlg::Resets& row : frequency_engine_dlg::kResets) {
        if (row.structId == fields->structId) {
            RunRequest([&] { m_pUDS->RunCommand(history ? row.history : row.reset); });
            return;
        }
    }
}

// Draws nothing itself; the fields follow with the next transmit refresh.
void CzvtFrequencyEngineDlg::OnDefault() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetFreqOffset(); });
    }
}

// Sets the controls without regard to m_txState or the availability flag; the next refresh of each
// side applies those again to the transmit fields and the unit combos. The LEDs and the panel
// configuration button are not touched here.
void CzvtFrequencyEngineDlg::SetDataControlsEnabled(bool enable) {
    namespace ids = frequency_engine;
    for (int id : {ids::IDC_TX_FREQUENCY, ids::IDC_TX_PPM, ids::IDC_TX_BPS, ids::IDC_RX_FREQUENCY,
                   ids::IDC_RX_OFFSET, ids::IDC_MIN, ids::IDC_MAX, ids::IDC_RX_FREQUENCY_UNIT,
                   ids::IDC_RX_OFFSET_UNIT, ids::IDC_MIN_UNIT, ids::IDC_MAX_UNIT}) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : {ids::IDC_RESET, ids::IDC_HISTORY_RESET, ids::IDC_DEFAULT}) {
        Control<CTvkBttn>(id).Enable(enable);
    }
}

// Only the current LED follows the started flag; the history LED is left alone.
void CzvtFrequencyEngineDlg::OnStartedFlagChanged(std::uint8_t started) {
    Control<CTvkBttn>(frequency_engine::IDC_CURRENT_LED).Enable(started != 0);
}

void CzvtFrequencyEngineDlg::SetSubscriptionsActive(bool active) {
    // Only the channel of the test's interface carries news for the panel.
    if (const frequency_engine::AnalyserFields* fields = Analyser()) {
        // For example, kind 1 switches channel 2 and leaves the other seven entries of kChannels
        // alone. A kind without an analyser switches none.
        SetChannelActive(fields->structId, active);
    }
}
