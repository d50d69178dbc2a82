#include "src/panels/measure/TimingSlipsDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panels/measure/TimingSlipsResource.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace timing_slips_dlg {

using namespace timing_slips;
using ui::ControlTemplate;
using ui::Ctl;

// Slip block fields, by their index in SlipLayout::at.
enum Slot : std::size_t {
    kMask,
    kFramePlus,
    kFrameMinus,
    kClock,
    kPatternCount,
    kBitCount,
    kPatternRate,
    kPatternSeconds,
    kPatternCurrent,
    kPatternHistory,
    kFrameCount,
    kFrameRate,
    kFrameSeconds,
    kFrameCurrent,
    kFrameHistory,
    kLorCurrent,
    kLorHistory,
    kLorSeconds,
    kLosCurrent,
    kLosHistory,
    kLosSeconds,
};

constexpr SlipLayout kLayouts[] = {
    {2,
     52,
     25,
     0,
     123,
     0x83000,
     193,
     {160, 164, 168, 172, 174, 178, 180, 188, 192, 193, 195,
      199, 207, 211, 212, 213, 214, 215, 219, 220, 221},
     15,
     9,
     32},
    {4,
     53,
     26,
     1,
     128,
     0x84000,
     4761,
     {180, 184, 188, 192, 194, 198, 200, 208, 212, 213, 215,
      219, 227, 231, 232, 233, 234, 235, 239, 240, 241},
     20,
     14,
     16},
    {73,
     54,
     74,
     2,
     297,
     0x85000,
     257,
     {203, 207, 211, 215, 217, 221, 223, 231, 235, 236, 239,
      243, 251, 255, 256, 257, 258, 259, 263, 264, 265},
     15,
     9,
     32},
    {69,
     55,
     70,
     3,
     294,
     0x86000,
     1537,
     {133, 137, 141, 145, 147, 151, 153, 161, 165, 166, 168,
      172, 180, 184, 185, 186, 187, 188, 192, 193, 194},
     14,
     8,
     16},
};

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Field(int id, int x, int y, int cx) {
    return {id,    Ctl::Edit,     "", ui::style::kEditReadOnly | ui::style::kAlignRight,
            false, {x, y, cx, 12}};
}
constexpr ControlTemplate Indicator(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y + 1, 12, 10}};
}

constexpr int kH = 96;
constexpr int kC = 112;
constexpr int kSeconds = 130;
constexpr int kCount = 184;
constexpr int kRate = 238;
constexpr int kNumberWidth = 50;
constexpr int kSide = 292;
constexpr int kSideWidth = 148;
constexpr int kSideField = 444;

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    Label(IDC_HEAD_H, "H", kH, 18, 12),
    Label(IDC_HEAD_C, "C", kC, 18, 12),
    Label(IDC_HEAD_SECONDS, "Seconds", kSeconds, 18, kNumberWidth),
    Label(IDC_HEAD_COUNT, "Count", kCount, 18, kNumberWidth),
    Label(IDC_HEAD_RATE, "Rate", kRate, 18, kNumberWidth),
    Label(IDC_PATTERN_LABEL, "Pattern Slip", 4, 32, 88),
    Indicator(IDC_PATTERN_H, kH, 32),
    Indicator(IDC_PATTERN_C, kC, 32),
    Field(IDC_PATTERN_SECONDS, kSeconds, 32, kNumberWidth),
    Field(IDC_PATTERN_COUNT, kCount, 32, kNumberWidth),
    Field(IDC_PATTERN_RATE, kRate, 32, kNumberWidth),
    Label(IDC_FRAME_LABEL, "Frame Slip", 4, 48, 88),
    Indicator(IDC_FRAME_H, kH, 48),
    Indicator(IDC_FRAME_C, kC, 48),
    Field(IDC_FRAME_SECONDS, kSeconds, 48, kNumberWidth),
    Field(IDC_FRAME_COUNT, kCount, 48, kNumberWidth),
    Field(IDC_FRAME_RATE, kRate, 48, kNumberWidth),
    Label(IDC_LOR_LABEL, "LOR", 4, 64, 88),
    Indicator(IDC_LOR_H, kH, 64),
    Indicator(IDC_LOR_C, kC, 64),
    Field(IDC_LOR_SECONDS, kSeconds, 64, kNumberWidth),
    Label(IDC_LOS_LABEL, "LOS", 4, 80, 88),
    Indicator(IDC_LOS_H, kH, 80),
    Indicator(IDC_LOS_C, kC, 80),
    Field(IDC_LOS_SECONDS, kSeconds, 80, kNumberWidth),
    Label(IDC_FRAME_PLUS_LABEL, "Frame Slip +", kSide, 32, kSideWidth),
    Field(IDC_FRAME_PLUS, kSideField, 32, 60),
    Label(IDC_FRAME_MINUS_LABEL, "Frame Slip -", kSide, 48, kSideWidth),
    Field(IDC_FRAME_MINUS, kSideField, 48, 60),
    Label(IDC_CLOCK_LABEL, "Clock Slip", kSide, 64, kSideWidth),
    Field(IDC_CLOCK, kSideField, 64, 60),
    Label(IDC_BIT_COUNT_LABEL, "Bit Count Of Last Pattern Slip", kSide, 80, kSideWidth),
    Field(IDC_BIT_COUNT, kSideField, 80, 60),
    {IDC_ENABLE_CLOCK_SLIP,
     Ctl::TvkButton,
     "Enable Clock Slip",
     ui::style::kTvkToggle,
     false,
     {4, 104, 100, 14}},
    {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {4, 126, 50, 14}},
    {IDC_HISTORY_RESET, Ctl::TvkButton, "Hist R", 0, false, {58, 126, 50, 14}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

struct HelpEntry {
    int control;
    DWORD number;
};
constexpr HelpEntry kHelpEntries[] = {
    {IDC_TITLE, 1},
    {IDC_HEAD_COUNT, 2},
    {IDC_PATTERN_SECONDS, 3},
    {IDC_PATTERN_RATE, 4},
    {IDC_BIT_COUNT, 5},
    {IDC_PATTERN_COUNT, 6},
    {IDC_FRAME_PLUS, 7},
    {IDC_FRAME_MINUS, 8},
    {IDC_CLOCK, 9},
    {IDC_PATTERN_H, 10},
    {IDC_PATTERN_C, 11},
    {IDC_HEAD_RATE, 12},
    {IDC_HEAD_SECONDS, 13},
    {IDC_CLOCK_LABEL, 14},
    {IDC_FRAME_MINUS_LABEL, 15},
    {IDC_FRAME_PLUS_LABEL, 16},
    {IDC_PATTERN_LABEL, 17},
    {IDC_BIT_COUNT_LABEL, 18},
    {IDC_RESET, 19},
    {IDC_HISTORY_RESET, 20},
    {IDC_PANEL_CONFIG, 21},
    {IDC_LOS_H, 10},
    {IDC_LOS_C, 11},
    {IDC_LOR_H, 10},
    {IDC_LOR_C, 11},
    {IDC_FRAME_H, 10},
    {IDC_FRAME_C, 11},
    {IDC_LOS_LABEL, 22},
    {IDC_LOS_SECONDS, 3},
    {IDC_LOR_LABEL, 23},
    {IDC_LOR_SECONDS, 3},
    {IDC_FRAME_LABEL, 24},
    {IDC_FRAME_SECONDS, 3},
    {IDC_FRAME_COUNT, 3},
    {IDC_FRAME_RATE, 3},
    {IDC_ENABLE_CLOCK_SLIP, 25},
};

constexpr std::array<ui::HelpRow, std::size(kHelpEntries)> HelpTable(DWORD base) {
    std::array<ui::HelpRow, std::size(kHelpEntries)> rows{};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const DWORD id = base + kHelpEntries[n].number;
        rows[n] = {kHelpEntries[n].control, id, id};
    }
    return rows;
}
constexpr std::array<ui::HelpRow, std::size(kHelpEntries)> kHelp[] = {
    HelpTable(0x83000), HelpTable(0x84000), HelpTable(0x85000), HelpTable(0x86000)};

constexpr DWORD kChannels[][1] = {{2}, {4}, {73}, {69}};

// The number fields with the mask bit that offers each.
struct NumberField {
    int id;
    unsigned bit;
};
constexpr NumberField kNumbers[] = {
    {IDC_FRAME_PLUS, 0},  {IDC_FRAME_MINUS, 1},    {IDC_CLOCK, 2},           {IDC_PATTERN_COUNT, 3},
    {IDC_BIT_COUNT, 4},   {IDC_PATTERN_RATE, 5},   {IDC_PATTERN_SECONDS, 6}, {IDC_FRAME_COUNT, 9},
    {IDC_FRAME_RATE, 10}, {IDC_FRAME_SECONDS, 11}, {IDC_LOR_SECONDS, 16},    {IDC_LOS_SECONDS, 19},
};

// A row: its label, indicators (history, current) with their bits, and its number fields' bits.
struct SlipRow {
    int label;
    int history;
    unsigned historyBit;
    int current;
    unsigned currentBit;
    std::array<unsigned, 3> numberBits;
    std::size_t numberCount;
};
constexpr SlipRow kRows[] = {
    {IDC_PATTERN_LABEL, IDC_PATTERN_H, 8, IDC_PATTERN_C, 7, {3, 5, 6}, 3},
    {IDC_FRAME_LABEL, IDC_FRAME_H, 13, IDC_FRAME_C, 12, {9, 10, 11}, 3},
    {IDC_LOR_LABEL, IDC_LOR_H, 15, IDC_LOR_C, 14, {16}, 1},
    {IDC_LOS_LABEL, IDC_LOS_H, 18, IDC_LOS_C, 17, {19}, 1},
};

constexpr DWORD kBlockedTypes[][2] = {{4, 6},   {11, 11}, {28, 28},   {34, 34},   {52, 52},
                                      {55, 56}, {74, 82}, {173, 192}, {203, 204}, {215, 216}};

DWORD g_otherTestType = 0;

bool Bit(DWORD mask, unsigned bit) {
    return ((mask >> bit) & 1u) != 0;
}

template <class T> T At(const std::vector<BYTE>& record, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= record.size()) {
        std::memcpy(&value, record.data() + offset, sizeof value);
    }
    return value;
}

template <class Record>
std::vector<BYTE> ReadAs(BYTE (CUpdateDataStruct::*get)(Record&, BYTE), CUpdateDataStruct& data) {
    Record record{};
    (data.*get)(record, 0);
    std::vector<BYTE> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

template <class Record>
void SendAs(BYTE (CUpdateDataStruct::*set)(const Record&), CUpdateDataStruct& data,
            const std::vector<BYTE>& bytes) {
    Record record{};
    std::memcpy(&record, bytes.data(), std::min(sizeof record, bytes.size()));
    (data.*set)(record);
}

std::size_t IndexOf(const SlipLayout* layout) {
    return static_cast<std::size_t>(layout - kLayouts);
}

panels::PanelParams Params(const SlipLayout* layout) {
    panels::PanelParams params;
    if (layout == nullptr) {
        return params;
    }
    const std::size_t index = IndexOf(layout);
    params.pageId = layout->pageId;
    params.channels = kChannels[index];
    params.help = kHelp[index];
    params.helpDefault = layout->helpBase;
    params.helpDefaultSdh = layout->helpBase;
    return params;
}

} // namespace timing_slips_dlg

namespace timing_slips {

const SlipLayout* SlipLayoutOf(DWORD structId) {
    for (const SlipLayout& layout : timing_slips_dlg::kLayouts) {
        if (layout.structId == structId) {
            return &layout;
        }
    }
    return nullptr;
}

bool IsClockSlipBlockingType(DWORD type) {
    for (const auto& range : timing_slips_dlg::kBlockedTypes) {
        if (type >= range[0] && type <= range[1]) {
            return true;
        }
    }
    return false;
}

} // namespace timing_slips

CzvtTimingSlipsDlg::CzvtTimingSlipsDlg(CWnd* host, CUpdateDataStruct* data, DWORD structId)
    : CzvtPanelBase(timing_slips_dlg::kTemplate, host, data,
                    timing_slips_dlg::Params(timing_slips::SlipLayoutOf(structId))),
      m_structId(structId), m_layout(timing_slips::SlipLayoutOf(structId)) {
    namespace ids = timing_slips;
    MapClick(ids::IDC_ENABLE_CLOCK_SLIP, [this] { OnEnableClockSlipClicked(); });
    MapClick(ids::IDC_RESET, [this] { OnReset(false); });
    MapClick(ids::IDC_HISTORY_RESET, [this] { OnReset(true); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] {
        if (m_layout != nullptr) {
            OpenPanelConfig();
        }
    });
    Create(host);
}

CzvtTimingSlipsDlg::~CzvtTimingSlipsDlg() {
    DestroyWindow();
}

DWORD CzvtTimingSlipsDlg::SharedOtherTestType() {
    return timing_slips_dlg::g_otherTestType;
}

BOOL CzvtTimingSlipsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_nTestIndex = panels::kNoTest;
    m_started = 255;
    m_lastMask = 0xFFFFFFFF;
    m_bShown = 0;
    SubscribeChannels();
    ReadTestCaseCopy();
    if (m_layout == nullptr) {
        return TRUE;
    }
    SetWindowContextHelpId(m_layout->windowHelpId);
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    const int owner = table[static_cast<std::size_t>(m_layout->ownerWord)];
    m_nTestIndex = owner == 0 || owner == 1 ? static_cast<BYTE>(owner) : panels::kNoTest;
    if (HasTest() && (m_structId == 4 || m_structId == 69)) {
        const BYTE other = TestIndex() == 0 ? 1 : 0;
        ApplyBlockedLook(panels::TestTypeCodeOf(TestCaseCopy(), other));
    }
    return TRUE;
}

void CzvtTimingSlipsDlg::ApplyBlockedLook(DWORD otherType) {
    Control<CTvkBttn>(timing_slips::IDC_ENABLE_CLOCK_SLIP)
        .Enable(!timing_slips::IsClockSlipBlockingType(otherType));
}

void CzvtTimingSlipsDlg::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    ApplyCaptions();
    OnTestCaseChanged();
    RefreshFromRecord();
    ApplyRoundTripDelayLockOfSlips();
}

void CzvtTimingSlipsDlg::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (m_layout == nullptr) {
        return;
    }
    if (itemId == m_structId) {
        ApplyFieldMask();
        RefreshValues();
    } else if (itemId == m_layout->connectorId) {
        RefreshConnector();
    } else if (itemId == kTestCaseItem) {
        OnTestCaseChanged();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyRoundTripDelayLockOfSlips();
    }
}

void CzvtTimingSlipsDlg::ApplyCaptions() {
    namespace ids = timing_slips;
    if (m_layout != nullptr) {
        const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
        Control<CTvkStatic>(ids::IDC_TITLE)
            .SetCaption(NamingTwin(g_strPanelTitles, g_strPanelTitlesSdh, sdh)
                            .Text(static_cast<std::size_t>(m_layout->pageId)));
    }
    const auto label = [this](int id, const TextTable& table, std::size_t item) {
        Control<CTvkStatic>(id).SetCaption(table.Text(item));
    };
    label(ids::IDC_HEAD_SECONDS, g_strAnalyzerPanelCaptions, 16);
    label(ids::IDC_HEAD_COUNT, g_strAnalyzerPanelCaptions, 17);
    label(ids::IDC_HEAD_RATE, g_strAnalyzerPanelCaptions, 18);
    Control<CTvkBttn>(ids::IDC_RESET).SetCaption(g_strAnalyzerPanelCaptions.Text(12));
    Control<CTvkBttn>(ids::IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(ids::IDC_PATTERN_LABEL, g_strTimingSlipCaptions, 0);
    label(ids::IDC_FRAME_PLUS_LABEL, g_strTimingSlipCaptions, 1);
    label(ids::IDC_FRAME_MINUS_LABEL, g_strTimingSlipCaptions, 2);
    label(ids::IDC_CLOCK_LABEL, g_strTimingSlipCaptions, 3);
    label(ids::IDC_BIT_COUNT_LABEL, g_strTimingSlipCaptions, 4);
    Control<CTvkBttn>(ids::IDC_ENABLE_CLOCK_SLIP).SetCaption(g_strTimingSlipCaptions.Text(5));
}

std::vector<BYTE> CzvtTimingSlipsDlg::ReadAnalyser() {
    if (m_pUDS == nullptr) {
        return {};
    }
    namespace d = timing_slips_dlg;
    switch (m_structId) {
    case 2:
        return d::ReadAs(&CUpdateDataStruct::GetDS1AnalyserConfig, *m_pUDS);
    case 4:
        return d::ReadAs(&CUpdateDataStruct::GetDS3AnalyserConfig, *m_pUDS);
    case 73:
        return d::ReadAs(&CUpdateDataStruct::GetE1AnalyserConfig, *m_pUDS);
    case 69:
        return d::ReadAs(&CUpdateDataStruct::GetE3AnalyserConfig, *m_pUDS);
    default:
        return {};
    }
}

std::vector<BYTE> CzvtTimingSlipsDlg::ReadConnector() {
    if (m_pUDS == nullptr) {
        return {};
    }
    namespace d = timing_slips_dlg;
    switch (m_structId) {
    case 2:
        return d::ReadAs(&CUpdateDataStruct::GetDS1ConnectorConfig, *m_pUDS);
    case 4:
        return d::ReadAs(&CUpdateDataStruct::GetDS3ConnectorConfig, *m_pUDS);
    case 73:
        return d::ReadAs(&CUpdateDataStruct::GetE1ConnectorConfig, *m_pUDS);
    case 69:
        return d::ReadAs(&CUpdateDataStruct::GetE3ConnectorConfig, *m_pUDS);
    default:
        return {};
    }
}

void CzvtTimingSlipsDlg::OnTestCaseChanged() {
    if (!HasTest() || m_pUDS == nullptr) {
        return;
    }
    ReadTestCaseCopy();
    const std::uint8_t started = panels::StartedFlag(TestCaseCopy(), TestIndex());
    if (started != m_started) {
        m_started = started;
        UpdateCurrentLeds();
    }
    if (m_structId == 4 || m_structId == 69) {
        const DWORD other = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex() == 0 ? 1 : 0);
        if (other != timing_slips_dlg::g_otherTestType) {
            timing_slips_dlg::g_otherTestType = other;
            ApplyBlockedLook(other);
        }
    }
}

void CzvtTimingSlipsDlg::UpdateCurrentLeds() {
    namespace ids = timing_slips;
    const int leds[] = {ids::IDC_PATTERN_C, ids::IDC_LOS_C, ids::IDC_LOR_C, ids::IDC_FRAME_C};
    const unsigned bits[] = {7, 17, 14, 12};
    DWORD mask = 0;
    if (m_started == 1) {
        mask = timing_slips_dlg::At<DWORD>(ReadAnalyser(), m_layout->at[timing_slips_dlg::kMask]);
    }
    for (std::size_t i = 0; i < std::size(leds); ++i) {
        const bool look = m_started == 1 ? timing_slips_dlg::Bit(mask, bits[i]) : m_started != 0;
        Control<CTvkBttn>(leds[i]).Enable(look);
    }
}

void CzvtTimingSlipsDlg::RefreshFromRecord() {
    ApplyFieldMask();
    RefreshValues();
    RefreshConnector();
}

void CzvtTimingSlipsDlg::ApplyFieldMask() {
    namespace d = timing_slips_dlg;
    if (!IsShown() || !HasTest() || m_layout == nullptr) {
        return;
    }
    const DWORD mask = d::At<DWORD>(ReadAnalyser(), m_layout->at[d::kMask]);
    if (mask == m_lastMask) {
        return;
    }
    m_lastMask = mask;
    for (const d::NumberField& field : d::kNumbers) {
        GetDlgItem(field.id)->EnableWindow(d::Bit(mask, field.bit));
    }
    namespace ids = timing_slips;
    const std::pair<int, unsigned> sideLabels[] = {{ids::IDC_FRAME_PLUS_LABEL, 0},
                                                   {ids::IDC_FRAME_MINUS_LABEL, 1},
                                                   {ids::IDC_CLOCK_LABEL, 2},
                                                   {ids::IDC_BIT_COUNT_LABEL, 4}};
    for (const auto& [id, bit] : sideLabels) {
        Control<CTvkStatic>(id).Enable(d::Bit(mask, bit));
    }
    for (const d::SlipRow& row : d::kRows) {
        const bool history = d::Bit(mask, row.historyBit);
        const bool current = d::Bit(mask, row.currentBit) && m_started != 0;
        Control<CTvkBttn>(row.history).Enable(history);
        Control<CTvkBttn>(row.current).Enable(current);
        bool any = history || current;
        for (std::size_t i = 0; i < row.numberCount; ++i) {
            any = any || d::Bit(mask, row.numberBits[i]);
        }
        Control<CTvkStatic>(row.label).Enable(any);
    }
}

void CzvtTimingSlipsDlg::RefreshValues() {
    namespace d = timing_slips_dlg;
    namespace ids = timing_slips;
    if (!IsShown() || !HasTest() || m_layout == nullptr) {
        return;
    }
    const std::vector<BYTE> record = ReadAnalyser();
    const auto& at = m_layout->at;
    const auto count = [&](int id, std::size_t slot) {
        std::string text;
        FormatCount(static_cast<std::int32_t>(d::At<DWORD>(record, at[slot])), text);
        SetDlgItemText(id, text);
    };
    const auto rate = [&](int id, std::size_t slot) {
        std::string text;
        FormatRate(d::At<double>(record, at[slot]), text);
        SetDlgItemText(id, text);
    };
    count(ids::IDC_FRAME_PLUS, d::kFramePlus);
    count(ids::IDC_FRAME_MINUS, d::kFrameMinus);
    count(ids::IDC_PATTERN_COUNT, d::kPatternCount);
    count(ids::IDC_PATTERN_SECONDS, d::kPatternSeconds);
    count(ids::IDC_FRAME_COUNT, d::kFrameCount);
    count(ids::IDC_FRAME_SECONDS, d::kFrameSeconds);
    count(ids::IDC_LOR_SECONDS, d::kLorSeconds);
    count(ids::IDC_LOS_SECONDS, d::kLosSeconds);
    rate(ids::IDC_PATTERN_RATE, d::kPatternRate);
    rate(ids::IDC_FRAME_RATE, d::kFrameRate);
    SetDlgItemText(ids::IDC_CLOCK, std::to_string(d::At<std::int16_t>(record, at[d::kClock])));
    const int bits = d::At<std::int16_t>(record, at[d::kBitCount]);
    if (bits == m_layout->bitCountCap) {
        char text[32];
        std::snprintf(text, sizeof text, " > %d", m_layout->bitCountCap - 1);
        SetDlgItemText(ids::IDC_BIT_COUNT, text);
    } else {
        SetDlgItemText(ids::IDC_BIT_COUNT, std::to_string(bits));
    }
    const std::pair<int, std::size_t> indicators[] = {
        {ids::IDC_PATTERN_C, d::kPatternCurrent}, {ids::IDC_PATTERN_H, d::kPatternHistory},
        {ids::IDC_FRAME_C, d::kFrameCurrent},     {ids::IDC_FRAME_H, d::kFrameHistory},
        {ids::IDC_LOR_C, d::kLorCurrent},         {ids::IDC_LOR_H, d::kLorHistory},
        {ids::IDC_LOS_C, d::kLosCurrent},         {ids::IDC_LOS_H, d::kLosHistory},
    };
    for (const auto& [id, slot] : indicators) {
        Control<CTvkBttn>(id).SetValue(d::At<BYTE>(record, at[slot]) != 0 ? 1 : 0);
    }
}

void CzvtTimingSlipsDlg::RefreshConnector() {
    if (!IsShown() || !HasTest() || m_layout == nullptr) {
        return;
    }
    const std::vector<BYTE> record = ReadConnector();
    const BYTE enable = timing_slips_dlg::At<BYTE>(record, m_layout->enableByte);
    Control<CTvkBttn>(timing_slips::IDC_ENABLE_CLOCK_SLIP).SetValue(enable != 0 ? 1 : 0);
}

void CzvtTimingSlipsDlg::OnEnableClockSlipClicked() {
    namespace d = timing_slips_dlg;
    if (m_layout == nullptr || m_pUDS == nullptr) {
        return;
    }
    const bool pressed = Control<CTvkBttn>(timing_slips::IDC_ENABLE_CLOCK_SLIP).GetValue() != 0;
    std::vector<BYTE> record = ReadConnector();
    if (record.size() <= m_layout->enableByte || record.size() < m_layout->codeOffset + 4) {
        return;
    }
    record[m_layout->enableByte] = pressed ? 1 : 0;
    std::memcpy(record.data() + m_layout->codeOffset, &m_layout->code, sizeof m_layout->code);
    switch (m_structId) {
    case 2:
        d::SendAs(&CUpdateDataStruct::SetDS1ConnectorConfig, *m_pUDS, record);
        break;
    case 4:
        d::SendAs(&CUpdateDataStruct::SetDS3ConnectorConfig, *m_pUDS, record);
        break;
    case 73:
        d::SendAs(&CUpdateDataStruct::SetE1ConnectorConfig, *m_pUDS, record);
        break;
    case 69:
        d::SendAs(&CUpdateDataStruct::SetE3ConnectorConfig, *m_pUDS, record);
        break;
    default:
        break;
    }
}

void CzvtTimingSlipsDlg::OnReset(bool history) {
    if (m_pUDS == nullptr) {
        return;
    }
    switch (m_structId) {
    case 2:
        history ? m_pUDS->ResetDS1History() : m_pUDS->ResetDS1Results();
        break;
    case 4:
        history ? m_pUDS->ResetDS3History() : m_pUDS->ResetDS3Results();
        break;
    case 73:
        history ? m_pUDS->ResetE1History() : m_pUDS->ResetE1Results();
        break;
    case 69:
        history ? m_pUDS->ResetE3History() : m_pUDS->ResetE3Results();
        break;
    default:
        break;
    }
}

void CzvtTimingSlipsDlg::SetDataControlsEnabled(bool enable) {
    namespace ids = timing_slips;
    for (const timing_slips_dlg::NumberField& field : timing_slips_dlg::kNumbers) {
        GetDlgItem(field.id)->EnableWindow(enable);
    }
    for (int id : {ids::IDC_RESET, ids::IDC_HISTORY_RESET, ids::IDC_ENABLE_CLOCK_SLIP}) {
        Control<CTvkBttn>(id).Enable(enable);
    }
}

void CzvtTimingSlipsDlg::ApplyRoundTripDelayLockOfSlips() {
    if (!HasTest() || !IsShown() || m_pUDS == nullptr) {
        return;
    }
    ROUND_TRIP_DELAY_CONFIG config{};
    config.connectionId = TestIndex();
    const BYTE status = m_pUDS->GetRoundTripDelayConfig(config, 0);
    std::array<std::uint8_t, panels::kRoundTripDelaySize> bytes{};
    std::memcpy(bytes.data(), &config, bytes.size());
    const panels::LockDecision decision = panels::RoundTripDelayLock(status, bytes);
    if (decision == panels::LockDecision::Undecided) {
        SetSubscriptionsActive(IsShown());
        return;
    }
    const bool unlocked = decision == panels::LockDecision::Released;
    SetDataControlsEnabled(unlocked);
    if (unlocked) {
        m_lastMask = 0xFFFFFFFF;
        OnTestCaseChanged();
    }
    ApplyFieldMask();
    RefreshValues();
    RefreshConnector();
    SetSubscriptionsActive(unlocked);
}
