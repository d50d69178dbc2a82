// The five setup dialogs: their templates, lists, sliders, refreshes, edits and estimates.

#include "src/panels/ethernet/LinkSetupDialogs.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/KeyboardRule.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/EthernetSetupTexts.h"

#include <QFont>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace link_setup_dialogs {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using B = ethernet_link::CLinkSetupDlgBase;

// What every member has: title, Start, ACTIVE, Results and the hidden Apply.
#define SUI_SETUP_BUTTONS(TITLE)                                                                   \
    {B::IDC_TITLE, Ctl::TvkLabel, TITLE, 0, false, {6, 4, 200, 10}},                               \
        {B::IDC_START, Ctl::TvkButton, "Start", 0, false, {318, 100, 60, 18}},                     \
        {B::IDC_ACTIVE, Ctl::TvkLabel, "ACTIVE", 0, true, {382, 104, 40, 10}},                     \
        {B::IDC_RESULTS, Ctl::TvkButton, "Results", 0, false, {430, 100, 60, 18}}, {               \
        B::IDC_APPLY, Ctl::TvkButton, "Apply", 0, true, {                                          \
            318, 122, 60, 16                                                                       \
        }                                                                                          \
    }
// The estimate and the speed labels that are never shown (all but BERT).
#define SUI_SETUP_ESTIMATE(ESTIMATE_ID)                                                            \
    {1562, Ctl::TvkLabel, "Minimum test time:", 0, false, {318, 20, 90, 10}},                      \
        {ESTIMATE_ID, Ctl::TvkLabel, "10-15 minutes", 0, false, {410, 20, 96, 10}},                \
        {1560, Ctl::TvkLabel, "Test speed", 0, true, {318, 36, 60, 10}}, {                         \
        1564, Ctl::TvkLabel, "100 MHz", 0, true, {                                                 \
            380, 36, 60, 10                                                                        \
        }                                                                                          \
    }

constexpr ControlTemplate kThroughput[] = {
    SUI_SETUP_BUTTONS("Throughput"),
    SUI_SETUP_ESTIMATE(1566),
    {1656, Ctl::TvkLabel, "Test Time:", 0, false, {8, 22, 70, 10}},
    {1661, Ctl::Edit, "", st::kEditReadOnly | st::kAlignRight, false, {80, 20, 30, 12}},
    {1666, Ctl::Slider, "", 0, false, {114, 20, 100, 14}},
    {1552, Ctl::Combo, "", st::kDisabled, false, {218, 20, 90, 12}},
    {1658, Ctl::TvkLabel, "Accuracy:", 0, false, {8, 42, 70, 10}},
    {1663, Ctl::Edit, "", st::kEditReadOnly | st::kAlignRight, false, {80, 40, 30, 12}},
    {1668, Ctl::Slider, "", 0, false, {114, 40, 100, 14}},
    {1546, Ctl::Combo, "", 0, false, {218, 40, 90, 12}},
    {1565, Ctl::TvkLabel, "Nb of acceptable errors:", 0, false, {8, 62, 100, 10}},
    {1569, Ctl::Combo, "", 0, false, {110, 60, 150, 12}},
    {1559, Ctl::TvkLabel, "Final result validation:", 0, false, {8, 80, 100, 10}},
    {1561, Ctl::Combo, "", 0, false, {110, 78, 150, 12}},
};

constexpr ControlTemplate kBurst[] = {
    SUI_SETUP_BUTTONS("Burst"),
    SUI_SETUP_ESTIMATE(1566),
    {1678, Ctl::TvkLabel, "Accuracy:", 0, false, {8, 22, 70, 10}},
    {1683, Ctl::Edit, "", st::kEditReadOnly | st::kAlignRight, false, {80, 20, 30, 12}},
    {1688, Ctl::Slider, "", 0, false, {114, 20, 100, 14}},
    {1546, Ctl::Combo, "", st::kDisabled, false, {218, 20, 90, 12}},
    {1847, Ctl::TvkLabel, "Max time worth of packets", 0, false, {8, 42, 100, 10}},
    {1551, Ctl::Combo, "", 0, false, {110, 40, 150, 12}},
    {1565, Ctl::TvkLabel, "Nb of acceptable errors:", 0, false, {8, 62, 100, 10}},
    {1569, Ctl::Combo, "", 0, false, {110, 60, 150, 12}},
    {1559, Ctl::TvkLabel, "Nb of trials to average:", 0, false, {8, 80, 100, 10}},
    {1956, Ctl::Combo, "", 0, false, {110, 78, 150, 12}},
};

constexpr ControlTemplate kFrameLoss[] = {
    SUI_SETUP_BUTTONS("Frame Loss"),
    SUI_SETUP_ESTIMATE(1567),
    {1656, Ctl::TvkLabel, "Test Time:", 0, false, {8, 22, 70, 10}},
    {2732, Ctl::Combo, "", 0, false, {80, 20, 60, 12}},
    {1552, Ctl::Combo, "", st::kDisabled, false, {146, 20, 90, 12}},
    {1566, Ctl::TvkLabel, "Test granularity:", 0, false, {8, 42, 100, 10}},
    {1570, Ctl::Combo, "", 0, false, {110, 40, 150, 12}},
    {1565, Ctl::TvkLabel, "Nb of acceptable errors:", 0, false, {8, 62, 100, 10}},
    {1569, Ctl::Combo, "", 0, false, {110, 60, 150, 12}},
    {1559, Ctl::TvkLabel, "Final result validation:", 0, false, {8, 80, 100, 10}},
    {1561, Ctl::Combo, "", 0, false, {110, 78, 150, 12}},
};

constexpr ControlTemplate kLatency[] = {
    SUI_SETUP_BUTTONS("Latency"),
    SUI_SETUP_ESTIMATE(2737),
    {1656, Ctl::TvkLabel, "Test time", 0, false, {8, 18, 60, 10}},
    {1954, Ctl::Combo, "", 0, false, {70, 16, 120, 12}},
    {1559, Ctl::TvkLabel, "Number of trials to average", 0, false, {8, 34, 60, 10}},
    {1955, Ctl::Combo, "", 0, false, {70, 32, 160, 12}},
    {1659, Ctl::TvkLabel, "Packet Size and % Utilization", 0, false, {8, 52, 200, 10}},
    {1660, Ctl::TvkLabel, "Packet size", 0, false, {8, 66, 40, 10}},
    {1661, Ctl::TvkLabel, "% Util.", 0, false, {8, 82, 40, 10}},
    {1827, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {50, 64, 30, 12}},
    {1828, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {84, 64, 30, 12}},
    {1829, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {118, 64, 30, 12}},
    {1830, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {152, 64, 30, 12}},
    {1831, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {186, 64, 30, 12}},
    {1832, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {220, 64, 30, 12}},
    {1833, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {254, 64, 30, 12}},
    {1834, Ctl::Edit, "", st::kAlignCenter, false, {50, 80, 30, 12}},
    {1835, Ctl::Edit, "", st::kAlignCenter, false, {84, 80, 30, 12}},
    {1836, Ctl::Edit, "", st::kAlignCenter, false, {118, 80, 30, 12}},
    {1838, Ctl::Edit, "", st::kAlignCenter, false, {152, 80, 30, 12}},
    {1839, Ctl::Edit, "", st::kAlignCenter, false, {186, 80, 30, 12}},
    {1841, Ctl::Edit, "", st::kAlignCenter, false, {220, 80, 30, 12}},
    {1842, Ctl::Edit, "", st::kAlignCenter, false, {254, 80, 30, 12}},
    {1958, Ctl::TvkButton, "       Set ALL        to 100", 0, false, {8, 100, 56, 18}},
    {1961, Ctl::TvkButton, "       Set ALL        to 75", 0, false, {68, 100, 56, 18}},
    {1959, Ctl::TvkButton, "       Set ALL        to 50", 0, false, {128, 100, 56, 18}},
    {1960, Ctl::TvkButton, "       Set ALL        to 25", 0, false, {188, 100, 56, 18}},
    {1957, Ctl::TvkButton, "Copy", 0, false, {248, 100, 56, 18}},
};

constexpr ControlTemplate kBert[] = {
    SUI_SETUP_BUTTONS("EtherBERT"),
    {1562, Ctl::TvkLabel, "Approx. test time:", 0, false, {318, 20, 90, 10}},
    {1567, Ctl::TvkLabel, "10-15 minutes", 0, false, {410, 20, 96, 10}},
    {1564, Ctl::TvkLabel, "Framing:", 0, false, {8, 20, 70, 10}},
    {2422, Ctl::Combo, "", st::kDisabled, false, {80, 18, 100, 12}},
    {1563, Ctl::TvkLabel, "Test pattern:", 0, false, {8, 36, 70, 10}},
    {2453, Ctl::Combo, "", 0, false, {80, 34, 100, 12}},
    {1566, Ctl::TvkLabel, "Test Time per Frame Size:", 0, false, {8, 52, 70, 10}},
    {1765, Ctl::Combo, "", 0, false, {80, 50, 100, 12}},
    {2451, Ctl::TvkButton, "Continuous", st::kTvkToggle, false, {186, 48, 60, 16}},
    {2413, Ctl::TvkLabel, "Bit Error Rate Generation:", 0, false, {8, 72, 150, 10}},
    {2416, Ctl::TvkLabel, "Pattern Errors:", 0, false, {8, 88, 70, 10}},
    {2414, Ctl::Combo, "", 0, false, {80, 86, 100, 12}},
    {2415, Ctl::TvkButton, "Off", 0, false, {186, 84, 40, 16}},
    {2417, Ctl::TvkLabel, "Header Errors:", 0, false, {8, 106, 70, 10}},
    {2418, Ctl::Combo, "", st::kDisabled, false, {80, 104, 100, 12}},
    {2419, Ctl::TvkButton, "On/Off", st::kDisabled, false, {186, 102, 40, 16}},
};
#undef SUI_SETUP_BUTTONS
#undef SUI_SETUP_ESTIMATE

constexpr ui::DialogTemplate kThroughputTemplate{238, 511, 142, kThroughput, ui::DlgKind::Child,
                                                 0,   ""};
constexpr ui::DialogTemplate kBurstTemplate{240, 511, 142, kBurst, ui::DlgKind::Child, 0, ""};
constexpr ui::DialogTemplate kFrameLossTemplate{242, 511, 142, kFrameLoss, ui::DlgKind::Child,
                                                0,   ""};
constexpr ui::DialogTemplate kLatencyTemplate{239, 511, 142, kLatency, ui::DlgKind::Child, 0, ""};
constexpr ui::DialogTemplate kBertTemplate{258, 511, 142, kBert, ui::DlgKind::Child, 0, ""};

// Lists: text ids (ending -1) and their item data.
struct List {
    std::array<std::int32_t, 8> ids;
    std::array<std::int32_t, 8> data;
};
constexpr List kTimeUnits{{0, 1, -1}, {2, 1}};
constexpr List kRateUnits{{0, 1, 2, 3, -1}, {1, 2, 4, 6}};
constexpr List kErrors{{0, 1, 2, 3, 4, 5, 6, -1}, {0, 1, 2, 3, 4, 5, 10}};
constexpr List kVerifications{{0, 1, 2, 3, 4, -1}, {1, 5, 10, 25, 50}};
constexpr List kBurstUnits{{0, -1}, {8}};
constexpr List kBurstMaxTimes{{0, 1, 2, 3, 4, -1}, {1, 2, 3, 4, 5}};
constexpr List kBurstTrials{{0, 1, 2, 3, -1}, {1, 5, 10, 25}};
constexpr List kGranularity{{0, 1, 2, 3, -1}, {10, 5, 2, 1}};
constexpr List kLossTimes{{0, 1, 2, 3, 4, -1}, {1, 5, 10, 30, 60}};
constexpr List kLossTimesMinutes{{0, 1, 2, 3, -1}, {1, 5, 10, 30}};
constexpr List kBertPatterns{{1, 2, 3, 4, 5, 6, -1}, {1, 2, 3, 4, 5, 6}};
constexpr List kBertTimes{{0, 1, 2, 3, 4, 5, 6, -1}, {240, 1200, 3600, 7200, 14400, 28800, 43200}};
constexpr List kBertRates{{0, 1, 2, 3, 4, 5, -1}, {100, 1000, 10000, 100000, 1000000, 10000000}};

void Fill(CDialog& dialog, int id, const List& list, const TextTable& table) {
    dialog.Control<CCustomComboBox>(id).FillFromTextIdsWithData(list.ids.data(), table,
                                                                list.data.data());
}

// The latency lists, English only.
struct Inline {
    const char* text;
    DWORD data;
};
constexpr Inline kLatencyBursts[] = {{"1 second burst", 1},   {"5 second burst", 5},
                                     {"10 second burst", 10}, {"30 second burst", 30},
                                     {"60 second burst", 60}, {"120 second burst (RFC)", 120}};
constexpr Inline kLatencyTrials[] = {{"Average result over 1 trial", 1},
                                     {"Average result over 5 trials", 5},
                                     {"Average result over 10 trials", 10},
                                     {"Average result over 20 trials (RFC)", 20},
                                     {"Average result over 50 trials", 50}};
template <std::size_t N> void FillInline(CDialog& dialog, int id, const Inline (&items)[N]) {
    auto& list = dialog.Control<CCustomComboBox>(id);
    list.ResetContent();
    for (const Inline& item : items) {
        list.SetItemData(list.AddString(item.text), item.data);
    }
}

// Caption ids in each table's item order (0: an item no control shows).
constexpr int kThroughputCaptions[] = {1302, 1656, 1658, 1565, 1559, 1560,
                                       1562, 1323, 1588, 1840, 1876};
constexpr int kBurstCaptions[] = {1302, 1678, 1847, 1565, 1559, 1560, 1562, 1323, 1588, 1840, 1876};
constexpr int kFrameLossCaptions[] = {1302, 1566, 1560, 1562, 1323, 1588, 1840, 1876};
constexpr int kLatencyCaptions[] = {1302, 1656, 1659, 1660, 1661, 1559, 1560, 1562, 1958,
                                    1961, 1959, 1960, 1957, 0,    1323, 1588, 1840, 1876};
constexpr int kBertCaptions[] = {1302, 0, 0, 0, 1323, 1588, 1840, 1876};

constexpr int kThroughputRule[] = {1552, 1546, 1569, 1561, 1666, 1668, 1661, 1663};
constexpr int kBurstRule[] = {1546, 1551, 1569, 1956, 1688, 1683};
constexpr int kFrameLossRule[] = {2732, 1552, 1570, 1569, 1561};
constexpr int kLatencyRule[] = {1954, 1955};
constexpr int kLatencyButtons[] = {1958, 1961, 1959, 1960, 1957};
constexpr int kBertRule[] = {2453, 1765, 2414};
constexpr int kBertButtons[] = {2451, 2415};

constexpr int kThroughputHelp[] = {1661, 1666, 1552, 1663, 1668, 1546, 1569,
                                   1561, 1564, 1566, 1323, 1588, 1840, 1876};
constexpr int kBurstHelp[] = {1683, 1688, 1546, 1569, 1956, 1564,
                              1566, 1551, 1323, 1588, 1840, 1876};
constexpr int kFrameLossHelp[] = {2732, 1552, 1570, 1569, 1561, 1564, 1567, 1323, 1588, 1840, 1876};
constexpr int kLatencyHelp[] = {1954, 1955, 1564, 1566, 2737, 1827, 1828, 1829, 1830, 1831,
                                1832, 1833, 1834, 1835, 1836, 1838, 1839, 1841, 1842, 1958,
                                1961, 1959, 1960, 1957, 1323, 1588, 1840, 1876};

// Selects the item of `value`; a value no item carries selects the first item (the caller then
// stores that item's value).
void SelectOrFirst(CDialog& dialog, int id, DWORD value) {
    auto& list = dialog.Control<CCustomComboBox>(id);
    if (list.SelectByItemData(static_cast<std::int32_t>(value)) == 0 && list.GetCount() > 0) {
        list.SetCurSel(0);
    }
}

void SetNumber(CDialog& dialog, int id, DWORD value) {
    dialog.SetDlgItemText(id, std::to_string(static_cast<int>(value)));
}

// A slider's value from the record, held within the range of its unit: the slider takes the
// range, and the value when it was moved into the range or `move` is set; the field beside it
// shows it. `moving` is set while the slider is changed here, so that its notice is not taken as
// the user's. Answers the value to write back.
DWORD ApplySlider(CDialog& dialog, int sliderId, int fieldId, const ethernet_link::Range& range,
                  DWORD value, bool move, bool& moving) {
    auto& slider = dialog.Control<CSliderCtrl>(sliderId);
    moving = true;
    slider.SetRange(range.minimum, range.maximum);
    const int wanted = static_cast<int>(value);
    const int held = std::clamp(wanted, range.minimum, range.maximum);
    if (held != wanted || move) {
        slider.SetPos(held);
    }
    moving = false;
    SetNumber(dialog, fieldId, static_cast<DWORD>(held));
    return static_cast<DWORD>(held);
}

} // namespace link_setup_dialogs

namespace ethernet_link {

Range RangeOf(std::span<const Range> table, DWORD unit) {
    for (const Range& range : table) {
        if (range.unit == unit) {
            return range;
        }
    }
    return {unit, 0, 0};
}

DWORD ThroughputEstimate(DWORD time, DWORD unit, DWORD sizes, DWORD verifications) {
    const double t = TrialSeconds(time, unit);
    const double n = static_cast<double>(sizes);
    return static_cast<DWORD>((t * 1.075 + 6.0) * (n * static_cast<double>(verifications)) +
                              n * 16.75);
}

DWORD BurstEstimate(DWORD maxTime, DWORD sizes, DWORD trials) {
    const double n = static_cast<double>(sizes);
    return static_cast<DWORD>(
        static_cast<double>(maxTime) * 1.075 * (n * static_cast<double>(trials)) + n * 6.0);
}

DWORD FrameLossEstimate(DWORD time, DWORD unit, DWORD sizes, DWORD verifications) {
    const double t = TrialSeconds(time, unit);
    return static_cast<DWORD>((t * 1.075 + 6.0) * (static_cast<double>(sizes) *
                                                   (static_cast<double>(verifications) + 1.0)));
}

DWORD LatencyEstimate(DWORD sizes, DWORD trials, DWORD burstTime) {
    return sizes * (trials * (burstTime + 2) + 2);
}

// --- throughput ---------------------------------------------------------------------------------

CEthernetThruputDlg::CEthernetThruputDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                                         LINK_PERFORM& link, INTERFACE_SETUP& setup)
    : CLinkSetupDlgBase(link_setup_dialogs::kThroughputTemplate, kThroughputFamily, panel, data,
                        link, setup) {
    MapCommand(IDC_TIME_UNIT, CBN_SELCHANGE, [this] {
        Record().ThruTestTimeUnit = SelectedData(IDC_TIME_UNIT);
        ApplyTestTime(true);
    });
    MapCommand(IDC_ACCURACY_UNIT, CBN_SELCHANGE, [this] {
        Record().ThruAccuracyUnit = SelectedData(IDC_ACCURACY_UNIT);
        ApplyAccuracy(true);
    });
    MapCommand(IDC_VERIFICATIONS, CBN_SELCHANGE, [this] {
        Record().ThruVerifications = SelectedData(IDC_VERIFICATIONS);
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_ERRORS, CBN_SELCHANGE,
               [this] { Record().ThruAcceptableErrors = SelectedData(IDC_ERRORS); });
    MapCommand(IDC_TIME_SLIDER, SLN_POSCHANGE, [this] {
        if (!m_moving) {
            Record().ThruTestTime =
                static_cast<DWORD>(Control<CSliderCtrl>(IDC_TIME_SLIDER).GetPos());
            ApplyTestTime(false);
        }
    });
    MapCommand(IDC_ACCURACY_SLIDER, SLN_POSCHANGE, [this] {
        if (!m_moving) {
            Record().ThruAccuracy =
                static_cast<DWORD>(Control<CSliderCtrl>(IDC_ACCURACY_SLIDER).GetPos());
            ApplyAccuracy(false);
        }
    });
    Create(&panel);
}

CEthernetThruputDlg::~CEthernetThruputDlg() {
    DestroyWindow();
}

BOOL CEthernetThruputDlg::OnInitDialog() {
    CLinkSetupDlgBase::OnInitDialog();
    link_setup_dialogs::Fill(*this, IDC_TIME_UNIT, link_setup_dialogs::kTimeUnits,
                             g_strThroughputTimeUnits);
    link_setup_dialogs::Fill(*this, IDC_ACCURACY_UNIT, link_setup_dialogs::kRateUnits,
                             g_strThroughputRateUnits);
    link_setup_dialogs::Fill(*this, IDC_ERRORS, link_setup_dialogs::kErrors,
                             g_strThroughputAcceptableErrors);
    link_setup_dialogs::Fill(*this, IDC_VERIFICATIONS, link_setup_dialogs::kVerifications,
                             g_strThroughputVerifyCounts);
    return TRUE;
}

void CEthernetThruputDlg::SetCaptions() {
    SetCaptionsFrom(g_strThroughputDlgCaptions, link_setup_dialogs::kThroughputCaptions);
}

std::span<const int> CEthernetThruputDlg::RunRuleControls() const {
    return link_setup_dialogs::kThroughputRule;
}
std::span<const int> CEthernetThruputDlg::HelpIds() const {
    return link_setup_dialogs::kThroughputHelp;
}

void CEthernetThruputDlg::ApplyTestTime(bool moveSlider) {
    Record().ThruTestTime = link_setup_dialogs::ApplySlider(
        *this, IDC_TIME_SLIDER, IDC_TIME, RangeOf(kThruTimeRanges, Record().ThruTestTimeUnit),
        Record().ThruTestTime, moveSlider, m_moving);
    UpdateTestTimeEstimate();
}

void CEthernetThruputDlg::ApplyAccuracy(bool moveSlider) {
    Record().ThruAccuracy =
        link_setup_dialogs::ApplySlider(*this, IDC_ACCURACY_SLIDER, IDC_ACCURACY,
                                        RangeOf(kThruAccuracyRanges, Record().ThruAccuracyUnit),
                                        Record().ThruAccuracy, moveSlider, m_moving);
    UpdateStartButton();
}

void CEthernetThruputDlg::UpdateTestTimeEstimate() {
    const DWORD seconds = ThroughputEstimate(Record().ThruTestTime, Record().ThruTestTimeUnit,
                                             Record().FrameSizeCount, Record().ThruVerifications);
    SetDlgItemText(IDC_ESTIMATE, FormatEstimate(seconds));
}

void CEthernetThruputDlg::RefreshFromRecord() {
    LINK_PERFORM& r = Record();
    link_setup_dialogs::SelectOrFirst(*this, IDC_TIME_UNIT, r.ThruTestTimeUnit);
    r.ThruTestTimeUnit = SelectedData(IDC_TIME_UNIT);
    ApplyTestTime(true);
    UpdateTestTimeEstimate();
    link_setup_dialogs::SelectOrFirst(*this, IDC_ACCURACY_UNIT, r.ThruAccuracyUnit);
    r.ThruAccuracyUnit = SelectedData(IDC_ACCURACY_UNIT);
    ApplyAccuracy(true);
    SelectData(IDC_VERIFICATIONS, r.ThruVerifications);
    SelectData(IDC_ERRORS, r.ThruAcceptableErrors);
    UpdateStartButton();
    UpdateTestTimeEstimate();
    UpdateEnabling();
}

// --- back-to-back -------------------------------------------------------------------------------

CEthernetBurstDlg::CEthernetBurstDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                                     LINK_PERFORM& link, INTERFACE_SETUP& setup)
    : CLinkSetupDlgBase(link_setup_dialogs::kBurstTemplate, kBurstFamily, panel, data, link,
                        setup) {
    MapCommand(IDC_ACCURACY_UNIT, CBN_SELCHANGE, [this] {
        Record().BurstAccuracyUnit = SelectedData(IDC_ACCURACY_UNIT);
        ApplyAccuracy(true);
    });
    MapCommand(IDC_MAX_TIME, CBN_SELCHANGE, [this] {
        Record().BurstMaxTime = SelectedData(IDC_MAX_TIME);
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_TRIALS, CBN_SELCHANGE, [this] {
        Record().BurstTrials = SelectedData(IDC_TRIALS);
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_ERRORS, CBN_SELCHANGE,
               [this] { Record().BurstAcceptableErrors = SelectedData(IDC_ERRORS); });
    MapCommand(IDC_ACCURACY_SLIDER, SLN_POSCHANGE, [this] {
        if (!m_moving) {
            Record().BurstAccuracy =
                static_cast<DWORD>(Control<CSliderCtrl>(IDC_ACCURACY_SLIDER).GetPos());
            ApplyAccuracy(false);
        }
    });
    Create(&panel);
}

CEthernetBurstDlg::~CEthernetBurstDlg() {
    DestroyWindow();
}

BOOL CEthernetBurstDlg::OnInitDialog() {
    CLinkSetupDlgBase::OnInitDialog();
    link_setup_dialogs::Fill(*this, IDC_ACCURACY_UNIT, link_setup_dialogs::kBurstUnits,
                             g_strBurstLengthUnits);
    link_setup_dialogs::Fill(*this, IDC_MAX_TIME, link_setup_dialogs::kBurstMaxTimes,
                             g_strBurstDurations);
    link_setup_dialogs::Fill(*this, IDC_TRIALS, link_setup_dialogs::kBurstTrials,
                             g_strBurstTrialCounts);
    link_setup_dialogs::Fill(*this, IDC_ERRORS, link_setup_dialogs::kErrors,
                             g_strBurstAcceptableErrors);
    return TRUE;
}

void CEthernetBurstDlg::SetCaptions() {
    SetCaptionsFrom(g_strBurstDlgCaptions, link_setup_dialogs::kBurstCaptions);
}
std::span<const int> CEthernetBurstDlg::RunRuleControls() const {
    return link_setup_dialogs::kBurstRule;
}
std::span<const int> CEthernetBurstDlg::HelpIds() const {
    return link_setup_dialogs::kBurstHelp;
}

void CEthernetBurstDlg::ApplyAccuracy(bool moveSlider) {
    Record().BurstAccuracy =
        link_setup_dialogs::ApplySlider(*this, IDC_ACCURACY_SLIDER, IDC_ACCURACY,
                                        RangeOf(kBurstAccuracyRanges, Record().BurstAccuracyUnit),
                                        Record().BurstAccuracy, moveSlider, m_moving);
    UpdateStartButton();
}

void CEthernetBurstDlg::UpdateTestTimeEstimate() {
    SetDlgItemText(IDC_ESTIMATE,
                   FormatEstimate(BurstEstimate(Record().BurstMaxTime, Record().FrameSizeCount,
                                                Record().BurstTrials)));
}

void CEthernetBurstDlg::RefreshFromRecord() {
    LINK_PERFORM& r = Record();
    link_setup_dialogs::SelectOrFirst(*this, IDC_ACCURACY_UNIT, r.BurstAccuracyUnit);
    r.BurstAccuracyUnit = SelectedData(IDC_ACCURACY_UNIT);
    ApplyAccuracy(true);
    SelectData(IDC_MAX_TIME, r.BurstMaxTime);
    SelectData(IDC_TRIALS, r.BurstTrials);
    SelectData(IDC_ERRORS, r.BurstAcceptableErrors);
    UpdateStartButton();
    UpdateTestTimeEstimate();
    UpdateEnabling();
}

// --- frame loss ---------------------------------------------------------------------------------

CEthernetFrameLossDlg::CEthernetFrameLossDlg(CEthernetLinkPerformDlg& panel,
                                             CUpdateDataStruct* data, LINK_PERFORM& link,
                                             INTERFACE_SETUP& setup)
    : CLinkSetupDlgBase(link_setup_dialogs::kFrameLossTemplate, kFrameLossFamily, panel, data, link,
                        setup) {
    MapCommand(IDC_TIME_UNIT, CBN_SELCHANGE, [this] {
        Record().FrameLossTestTimeUnit = static_cast<BYTE>(SelectedData(IDC_TIME_UNIT));
        FillTimes();
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_TIME, CBN_SELCHANGE, [this] {
        Record().FrameLossTestTime = SelectedData(IDC_TIME);
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_VERIFICATIONS, CBN_SELCHANGE, [this] {
        Record().FrameLossVerifications = static_cast<BYTE>(SelectedData(IDC_VERIFICATIONS));
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_GRANULARITY, CBN_SELCHANGE, [this] {
        Record().FrameLossGranularity = static_cast<BYTE>(SelectedData(IDC_GRANULARITY));
    });
    MapCommand(IDC_ERRORS, CBN_SELCHANGE,
               [this] { Record().FrameLossAcceptableErrors = SelectedData(IDC_ERRORS); });
    Create(&panel);
}

CEthernetFrameLossDlg::~CEthernetFrameLossDlg() {
    DestroyWindow();
}

BOOL CEthernetFrameLossDlg::OnInitDialog() {
    CLinkSetupDlgBase::OnInitDialog();
    link_setup_dialogs::Fill(*this, IDC_GRANULARITY, link_setup_dialogs::kGranularity,
                             g_strFrameLossGranularity);
    link_setup_dialogs::Fill(*this, IDC_TIME_UNIT, link_setup_dialogs::kTimeUnits,
                             g_strFrameLossTimeUnits);
    link_setup_dialogs::Fill(*this, IDC_ERRORS, link_setup_dialogs::kErrors,
                             g_strFrameLossAcceptableErrors);
    link_setup_dialogs::Fill(*this, IDC_VERIFICATIONS, link_setup_dialogs::kVerifications,
                             g_strFrameLossVerifyCounts);
    FillTimes();
    return TRUE;
}

void CEthernetFrameLossDlg::SetCaptions() {
    SetCaptionsFrom(g_strFrameLossDlgCaptions, link_setup_dialogs::kFrameLossCaptions);
}
std::span<const int> CEthernetFrameLossDlg::RunRuleControls() const {
    return link_setup_dialogs::kFrameLossRule;
}
std::span<const int> CEthernetFrameLossDlg::HelpIds() const {
    return link_setup_dialogs::kFrameLossHelp;
}

void CEthernetFrameLossDlg::FillTimes() {
    link_setup_dialogs::Fill(*this, IDC_TIME,
                             Record().FrameLossTestTimeUnit == 1
                                 ? link_setup_dialogs::kLossTimesMinutes
                                 : link_setup_dialogs::kLossTimes,
                             g_strFrameLossTimes);
    if (!SelectData(IDC_TIME, Record().FrameLossTestTime)) {
        SelectData(IDC_TIME, 30);
    }
    Record().FrameLossTestTime = SelectedData(IDC_TIME);
}

void CEthernetFrameLossDlg::UpdateTestTimeEstimate() {
    SetDlgItemText(IDC_ESTIMATE, FormatEstimate(FrameLossEstimate(
                                     Record().FrameLossTestTime, Record().FrameLossTestTimeUnit,
                                     Record().FrameSizeCount, Record().FrameLossVerifications)));
}

void CEthernetFrameLossDlg::RefreshFromRecord() {
    LINK_PERFORM& r = Record();
    SelectData(IDC_GRANULARITY, r.FrameLossGranularity);
    SelectData(IDC_TIME_UNIT, r.FrameLossTestTimeUnit);
    FillTimes();
    SelectData(IDC_VERIFICATIONS, r.FrameLossVerifications);
    SelectData(IDC_ERRORS, r.FrameLossAcceptableErrors);
    UpdateStartButton();
    UpdateTestTimeEstimate();
    UpdateEnabling();
}

// --- latency ------------------------------------------------------------------------------------

CEthernetLatencyDlg::CEthernetLatencyDlg(CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                                         LINK_PERFORM& link, INTERFACE_SETUP& setup)
    : CLinkSetupDlgBase(link_setup_dialogs::kLatencyTemplate, kLatencyFamily, panel, data, link,
                        setup) {
    MapCommand(IDC_TRIALS, CBN_SELCHANGE, [this] {
        Record().LatencyTrials = SelectedData(IDC_TRIALS);
        UpdateTestTimeEstimate();
    });
    MapCommand(IDC_BURST_TIME, CBN_SELCHANGE, [this] {
        Record().LatencyBurstTime = SelectedData(IDC_BURST_TIME);
        UpdateTestTimeEstimate();
    });
    MapClick(IDC_ALL_100, [this] { SetAllUtilization(100); });
    MapClick(IDC_ALL_75, [this] { SetAllUtilization(75); });
    MapClick(IDC_ALL_50, [this] { SetAllUtilization(50); });
    MapClick(IDC_ALL_25, [this] { SetAllUtilization(25); });
    MapClick(IDC_COPY, [this] { CopyThroughputResults(); });
    for (std::size_t slot = 0; slot < IDC_LOADS.size(); ++slot) {
        MapCommand(IDC_LOADS[slot], EN_CHANGE, [this, slot] { OnUtilizationChanged(slot); });
    }
    Create(&panel);
}

CEthernetLatencyDlg::~CEthernetLatencyDlg() {
    DestroyWindow();
}

BOOL CEthernetLatencyDlg::OnInitDialog() {
    CLinkSetupDlgBase::OnInitDialog();
    link_setup_dialogs::FillInline(*this, IDC_BURST_TIME, link_setup_dialogs::kLatencyBursts);
    link_setup_dialogs::FillInline(*this, IDC_TRIALS, link_setup_dialogs::kLatencyTrials);
    // Three digits: a load of 0 to 100, or "n/a" set for a slot the sizes do not use. Typing
    // takes digits only; no '0' placeholders: fitting a set text to them would pad a load of 50
    // to "500" and turn "n/a" into a number that the change handler would store as the load.
    const QFont font = ui::MakeFont("Ms Sans Serif", -11);
    for (int id : IDC_LOADS) {
        GetDlgItem(id)->SetFont(font);
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)->Widget())) {
            edit->setMaxLength(3);
        }
        if (auto* field = dynamic_cast<CEdit*>(GetDlgItem(id))) {
            field->SetDigitsOnly(true);
        }
    }
    return TRUE;
}

void CEthernetLatencyDlg::SetCaptions() {
    SetCaptionsFrom(g_strLatencyDlgCaptions, link_setup_dialogs::kLatencyCaptions);
}
std::span<const int> CEthernetLatencyDlg::RunRuleControls() const {
    return link_setup_dialogs::kLatencyRule;
}
std::span<const int> CEthernetLatencyDlg::RunRuleButtons() const {
    return link_setup_dialogs::kLatencyButtons;
}
std::span<const int> CEthernetLatencyDlg::HelpIds() const {
    return link_setup_dialogs::kLatencyHelp;
}

void CEthernetLatencyDlg::UpdateTestTimeEstimate() {
    SetDlgItemText(IDC_ESTIMATE,
                   FormatEstimate(LatencyEstimate(Record().FrameSizeCount, Record().LatencyTrials,
                                                  Record().LatencyBurstTime)));
}

void CEthernetLatencyDlg::RefreshFromRecord() {
    LINK_PERFORM& r = Record();
    SelectData(IDC_TRIALS, r.LatencyTrials);
    SelectData(IDC_BURST_TIME, r.LatencyBurstTime);
    m_filling = true;
    const auto show = [this](std::size_t slot, const std::string& size, const std::string& load) {
        SetDlgItemText(IDC_SIZES[slot], size);
        SetDlgItemText(IDC_LOADS[slot], load);
        m_loadTexts[slot] = load;
    };
    switch (r.FrameSizeMode) {
    case 0:
        for (std::size_t slot = 1; slot < 7; ++slot) {
            show(slot, "n/a", "n/a");
        }
        show(0, std::to_string(r.ConstantFrameSize), std::to_string(r.LatencyUtilization[0]));
        break;
    case 1:
        for (std::size_t slot = 0; slot < 7; ++slot) {
            show(slot, std::to_string(kRfcFrameSizes[slot]),
                 std::to_string(r.LatencyUtilization[slot]));
        }
        break;
    case 2: {
        // The count is taken within the seven slots.
        const std::size_t n = std::min<std::size_t>(r.FrameSizeCount, 7);
        // The size fields from slot n - 1 on read "n/a"; the load fields past the sizes keep
        // their text.
        for (std::size_t slot = n == 0 ? 0 : n - 1; slot < 7; ++slot) {
            SetDlgItemText(IDC_SIZES[slot], "n/a");
        }
        for (std::size_t slot = 0; slot < n; ++slot) {
            show(slot, std::to_string(r.UserFrameSizes[slot]),
                 std::to_string(r.LatencyUtilization[slot]));
        }
        break;
    }
    default:
        break;
    }
    m_filling = false;
    UpdateStartButton();
    UpdateTestTimeEstimate();
    UpdateEnabling();
}

void CEthernetLatencyDlg::OnUtilizationChanged(std::size_t slot) {
    if (m_filling) {
        return;
    }
    const std::string text = GetDlgItemText(IDC_LOADS[slot]);
    // The text as a number: an emptied field, or one that holds no digits, is a load of 0.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < 0 || value > 100) {
        m_filling = true;
        SetDlgItemText(IDC_LOADS[slot], m_loadTexts[slot]);
        m_filling = false;
        return;
    }
    m_loadTexts[slot] = text;
    Record().LatencyUtilization[slot] = static_cast<DWORD>(value);
}

void CEthernetLatencyDlg::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    // The load fields take the hexadecimal keyboard at the main window's left + 230, top + 75.
    const ethernet::KeyboardRule rule{IDC_LOADS, 2, 230, 75};
    ethernet::ApplyKeyboardRule(Panel().Host(), rule, controlId, gained, other);
    CLinkSetupDlgBase::OnFocusChange(controlId, gained, other);
}

void CEthernetLatencyDlg::SetAllUtilization(DWORD load) {
    for (std::size_t slot = 0; slot < 7; ++slot) {
        Record().LatencyUtilization[slot] = load;
    }
    RefreshFromRecord();
}

void CEthernetLatencyDlg::CopyThroughputResults() {
    const BYTE mode = Interface().InterfaceMode;
    for (std::size_t slot = 0; slot < 7; ++slot) {
        THRU_LINK_RESULT entry{};
        if (DataLayer() != nullptr) {
            DataLayer()->GetThruLinkResult(entry, static_cast<DWORD>(0x10 + slot));
        }
        DWORD rate = 0;
        const BYTE validA = entry.DirectionValid;
        const BYTE validB = entry.DirectionValidB;
        if (mode == 0) {
            if (validA == 1) {
                rate = validB == 1 ? std::min<DWORD>(entry.DirectionRate, entry.DirectionRateB)
                                   : entry.DirectionRate;
            } else if (validA != 0) {
                rate = entry.DirectionRate;
            } else if (validB != 0) {
                rate = entry.DirectionRateB;
            }
        } else if (mode == 1 || mode == 2) {
            rate = validA != 0 ? entry.DirectionRate : 0;
        }
        const DWORD lineRate = entry.LineRate;
        Record().LatencyUtilization[slot] = lineRate == 0 ? 0 : rate / (lineRate * 10000);
    }
    RefreshFromRecord();
}

// --- BERT ---------------------------------------------------------------------------------------

CEthernetEtherbertDlg::CEthernetEtherbertDlg(CEthernetLinkPerformDlg& panel,
                                             CUpdateDataStruct* data, LINK_PERFORM& link,
                                             INTERFACE_SETUP& setup)
    : CLinkSetupDlgBase(link_setup_dialogs::kBertTemplate, kBertFamily, panel, data, link, setup) {
    MapCommand(IDC_PATTERN, CBN_SELCHANGE,
               [this] { Record().BertPattern = static_cast<BYTE>(SelectedData(IDC_PATTERN)); });
    MapCommand(IDC_TEST_TIME, CBN_SELCHANGE,
               [this] { Record().BertTestTime = SelectedData(IDC_TEST_TIME); });
    MapCommand(IDC_ERROR_RATE, CBN_SELCHANGE,
               [this] { Record().BertErrorRate = SelectedData(IDC_ERROR_RATE); });
    MapClick(IDC_CONTINUOUS, [this] {
        Record().BertContinuous = Control<CTvkBttn>(IDC_CONTINUOUS).GetValue() != 0 ? 1 : 0;
    });
    MapClick(IDC_INJECTION, [this] {
        m_injection = m_injection == 1 ? 0 : 1;
        Control<CTvkBttn>(IDC_INJECTION).SetCaption(m_injection == 1 ? "On" : "Off");
        Record().BertErrorInjection = static_cast<BYTE>(m_injection);
    });
    Create(&panel);
}

CEthernetEtherbertDlg::~CEthernetEtherbertDlg() {
    DestroyWindow();
}

BOOL CEthernetEtherbertDlg::OnInitDialog() {
    CLinkSetupDlgBase::OnInitDialog();
    link_setup_dialogs::Fill(*this, IDC_PATTERN, link_setup_dialogs::kBertPatterns,
                             g_strEtherbertPatterns);
    link_setup_dialogs::Fill(*this, IDC_TEST_TIME, link_setup_dialogs::kBertTimes,
                             g_strEtherbertDurations);
    link_setup_dialogs::Fill(*this, IDC_ERROR_RATE, link_setup_dialogs::kBertRates,
                             g_strEtherbertErrorRates);
    return TRUE;
}

void CEthernetEtherbertDlg::SetCaptions() {
    SetCaptionsFrom(g_strEtherbertDlgCaptions, link_setup_dialogs::kBertCaptions);
}
std::span<const int> CEthernetEtherbertDlg::RunRuleControls() const {
    return link_setup_dialogs::kBertRule;
}
std::span<const int> CEthernetEtherbertDlg::RunRuleButtons() const {
    return link_setup_dialogs::kBertButtons;
}

void CEthernetEtherbertDlg::RefreshFromRecord() {
    LINK_PERFORM& r = Record();
    Control<CCustomComboBox>(IDC_PATTERN).SelectByItemDataOr(r.BertPattern, -1);
    Control<CCustomComboBox>(IDC_TEST_TIME)
        .SelectByItemDataOr(static_cast<std::int32_t>(r.BertTestTime), -1);
    Control<CCustomComboBox>(IDC_ERROR_RATE)
        .SelectByItemDataOr(static_cast<std::int32_t>(r.BertErrorRate), -1);
    m_injection = r.BertErrorInjection != 0 ? 1 : 0;
    Control<CTvkBttn>(IDC_INJECTION).SetCaption(m_injection != 0 ? "On" : "Off");
    UpdateStartButton();
    UpdateEnabling();
}

std::array<std::unique_ptr<CLinkSetupDlgBase>, 5> MakeSetupDialogs(CEthernetLinkPerformDlg& panel,
                                                                   CUpdateDataStruct* data,
                                                                   LINK_PERFORM& link,
                                                                   INTERFACE_SETUP& setup) {
    return {std::make_unique<CEthernetThruputDlg>(panel, data, link, setup),
            std::make_unique<CEthernetBurstDlg>(panel, data, link, setup),
            std::make_unique<CEthernetLatencyDlg>(panel, data, link, setup),
            std::make_unique<CEthernetFrameLossDlg>(panel, data, link, setup),
            std::make_unique<CEthernetEtherbertDlg>(panel, data, link, setup)};
}

} // namespace ethernet_link
