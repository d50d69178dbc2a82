// The ATM quality-of-service tab.

#include "src/atm/TabATMQualityOfService.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <tuple>

namespace tab_atm_qos {

using Q = CTabATMQualityOfService;

// Builds and runs a child page with two stream lists, traffic fields, analysis texts and
// indicators. The tables below drive both the layout and the id lists, so a control and the string
// exchanged with it are paired by index. The constructor maps the handlers, creates the window and
// places it; OnInitDialog then picks the bound or the unbound state. Later notifications come in
// through the On...Changed handlers, which do nothing while the page is hidden or has no test.
// They share m_config, whose cellFormat decides how the VPI/VCI texts in both lists are written.
constexpr int kCombos[] = {Q::IDC_MEAN_RATE_UNIT, Q::IDC_MAX_RATE_UNIT, Q::IDC_GENERATED,
                           Q::IDC_CONTRACT,       Q::IDC_CLP,           Q::IDC_ANALYZED};

// One row of the counter grid: a caption, two texts (count and rate) and two latches (current and
// history). The ids are not in ascending order of the fields: in the CLR row history is 3822 and
// the label 3824, so take each id from its named member instead of computing it.
struct Counter {
    const char* name;
    int label;
    int count;
    int rate;
    int current;
    int history;
};
// Row order matters twice: entries 0 to 3 form the left column and 4 to 7 the right one, and
// AnalysisIds and IndicatorIds hand out ids in this same order. Both have a fixed array size, so a
// ninth row would need larger arrays there and in m_analysisTexts.
constexpr Counter kCounters[8] = {
    {"CLR", 3824, 3825, 3826, 3823, 3822},     {"CMR", 3829, 3830, 3831, 3828, 3827},
    {"CTD HIT", 3834, 3835, 3836, 3833, 3832}, {"CER", 3839, 3840, 3841, 3838, 3837},
    {"CBER", 3844, 3845, 3846, 3843, 3842},    {"SECBR", 3849, 3850, 3851, 3848, 3847},
    {"ES", 3854, 3855, 3856, 3853, 3852},      {"SES", 3859, 3860, 3861, 3858, 3857},
};
// A caption with a single text. Captions such as "Max" and "Min" occur twice, so the id, not the
// name, identifies a row.
struct Figure {
    const char* name;
    int label;
    int text;
};
// The first four rows belong to the left column and the other six to the right one; the split at 4
// is repeated in the layout loop in Template.
constexpr Figure kFigures[10] = {
    {"CTD Mean", 3862, 3863}, {"Max", 3864, 3865},           {"Current", 3866, 3867},
    {"Min", 3868, 3869},      {"2-pt CDV Mean", 3870, 3871}, {"Max", 3872, 3873},
    {"Current", 3874, 3875},  {"Min", 3876, 3877},           {"Pk-to-Pk", 3878, 3879},
    {"CDVT", 3880, 3881},
};

const ui::DialogTemplate& Template() {
    // The lambda runs once, on the first call, and the static result lives until the program ends,
    // so the reference returned stays valid for every page made from it.
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(3898, "QoS Configuration", 2, 2, 120));
        c.push_back(Label(3882, "Generated VCI.VPI", 2, 18, 76));
        c.push_back(Combo(Q::IDC_GENERATED, 80, 16, 70));
        c.push_back(Label(3883, "Analyzed VCI.VPI", 2, 36, 76));
        c.push_back(Combo(Q::IDC_ANALYZED, 80, 34, 70));
        c.push_back(Label(3888, "CLP Test Cell", 2, 54, 76));
        c.push_back(Combo(Q::IDC_CLP, 80, 52, 70));
        // The contract pair is laid out but hidden. It still has to exist, because kCombos
        // includes IDC_CONTRACT and both ApplyStyle and ClearPage reach it by id.
        ui::ControlTemplate contractLabel = Label(3886, "Generated Traffic Contract", 2, 72, 76);
        contractLabel.hidden = true;
        c.push_back(contractLabel);
        ui::ControlTemplate contract = Combo(Q::IDC_CONTRACT, 80, 70, 70);
        contract.hidden = true;
        c.push_back(contract);
        c.push_back(Label(3811, "Max. Cell Rate", 2, 92, 76));
        c.push_back(Input(Q::IDC_MAX_RATE, 80, 90, 60));
        c.push_back(Combo(Q::IDC_MAX_RATE_UNIT, 144, 89, 62));
        c.push_back(Label(3812, "Mean Cell Rate", 2, 110, 76));
        c.push_back(Input(Q::IDC_MEAN_RATE, 80, 108, 60));
        c.push_back(Combo(Q::IDC_MEAN_RATE_UNIT, 144, 107, 62));
        c.push_back(Label(3815, "Burst Size", 2, 128, 76));
        c.push_back(Input(Q::IDC_BURST, 80, 126, 60));
        c.push_back(Label(3819, "Cells", 144, 128, 40));
        for (const auto& [id, caption, y] :
             {std::tuple{3820, "IBT", 146}, std::tuple{3892, "CDVT", 164}}) {
            ui::ControlTemplate label = Label(id, caption, 2, y, 76);
            label.hidden = true;
            c.push_back(label);
        }
        // Hidden like their labels, yet InitPage and ClearPage write to both fields, so the ids
        // must stay in the template.
        for (int id : {Q::IDC_IBT, Q::IDC_CDVT}) {
            ui::ControlTemplate edit = Input(id, 80, id == Q::IDC_IBT ? 144 : 162, 60);
            edit.hidden = true;
            c.push_back(edit);
        }
        for (int id : {3891, 3894}) {
            ui::ControlTemplate label = Label(id, "", 144, id == 3891 ? 146 : 164, 40);
            label.hidden = true;
            c.push_back(label);
        }
        c.push_back(Label(3895, "QoS Test", 2, 186, 76));
        c.push_back(Button(Q::IDC_QOS_TEST, "On/Off", 80, 184, 60));
        c.push_back(Label(3897, "QoS Analysis", 220, 2, 120));
        // Row 5, the first "Max" of the right column, gives x = 370 and y = 18 + (5 - 4) * 14 =
        // 32. The last row, 9, ends up at y = 88, above the column headings at 110.
        for (int i = 0; i < 10; ++i) {
            const int x = i < 4 ? 220 : 370;
            const int y = 18 + (i < 4 ? i : i - 4) * 14;
            c.push_back(Label(kFigures[i].label, kFigures[i].name, x, y + 1, 70));
            c.push_back(Text(kFigures[i].text, x + 72, y, 60, 11));
        }
        for (int side = 0; side < 2; ++side) {
            const int x = side == 0 ? 220 : 370;
            c.push_back(Label(side == 0 ? 2573 : 2569, "Count", x + 42, 110, 44));
            c.push_back(Label(side == 0 ? 2574 : 2570, "Rate", x + 88, 110, 32));
            c.push_back(Label(side == 0 ? 1214 : 1213, "C", x + 122, 110, 10));
            c.push_back(Label(side == 0 ? 1217 : 1216, "H", x + 134, 110, 10));
        }
        // Four rows to a column, by i % 4: counter 5 (SECBR) lands at x = 370, y = 124 + 1 * 14 =
        // 138. The offsets 42, 88, 122 and 134 match those of the headings in the loop above.
        for (int i = 0; i < 8; ++i) {
            const int x = i < 4 ? 220 : 370;
            const int y = 124 + (i % 4) * 14;
            c.push_back(Label(kCounters[i].label, kCounters[i].name, x, y + 1, 40));
            c.push_back(Text(kCounters[i].count, x + 42, y, 44, 11));
            c.push_back(Text(kCounters[i].rate, x + 88, y, 32, 11));
            c.push_back(Latch(kCounters[i].current, "", x + 122, y, 10, 11));
            c.push_back(Latch(kCounters[i].history, "", x + 134, y, 10, 11));
        }
        c.push_back(Label(3890, "", 220, 190, 100));
        c.push_back(Label(3786, "Test Timer", 2, 284, 50));
        c.push_back(Text(Q::IDC_TIMER, 55, 283, 80, 12));
        c.push_back(Latch(Q::IDC_START_STOP, "Start/Stop", 300, 280, 60, 16));
        c.push_back(Button(Q::IDC_RESET, "Reset", 370, 280, 60, 16));
        c.push_back(Button(Q::IDC_HISTORY_RESET, "Hist R", 440, 280, 60, 16));
        // Filled in last, when t.controls already holds every control.
        t.dialog = {Q::IDD, 514, 307, t.controls, ui::DlgKind::Child, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace tab_atm_qos

// Puts the ten figure ids first and then a count and rate pair for each counter: 10 + 8 * 2 = 26.
// Counter k therefore sits at 10 + 2k and 11 + 2k, so CER (k = 3) has its count at 16 and its rate
// at 17. DoDataExchange relies on this order to match m_analysisTexts.
const std::array<int, 26>& CTabATMQualityOfService::AnalysisIds() {
    static const std::array<int, 26> ids = [] {
        std::array<int, 26> out{};
        std::size_t n = 0;
        for (const auto& figure : tab_atm_qos::kFigures) {
            out[n++] = figure.text;
        }
        for (const auto& counter : tab_atm_qos::kCounters) {
            out[n++] = counter.count;
            out[n++] = counter.rate;
        }
        return out;
    }();
    return ids;
}

// Current and history alternate, two for each counter, 16 in all. InitPage and ClearPage use the
// list to switch the latches on and off together.
const std::array<int, 16>& CTabATMQualityOfService::IndicatorIds() {
    static const std::array<int, 16> ids = [] {
        std::array<int, 16> out{};
        std::size_t n = 0;
        for (const auto& counter : tab_atm_qos::kCounters) {
            out[n++] = counter.current;
            out[n++] = counter.history;
        }
        return out;
    }();
    return ids;
}

CTabATMQualityOfService::CTabATMQualityOfService(CTabATMMain& owner, CUpdateDataStruct* data)
    : AtmTabBase(tab_atm_qos::Template(), owner, data, IDC_START_STOP),
      m_config(std::make_unique<ATM_CONFIG>()) {
    // The selected list position is passed on as the unit, so the order of the items added in
    // OnInitDialog matters. The field is rewritten from 32 cells per second, the figure InitPage
    // starts with, and not from the text it holds.
    MapCommand(IDC_MAX_RATE_UNIT, CBN_SELCHANGE, [this] {
        SetDlgItemText(IDC_MAX_RATE,
                       FormatCellRate(Control<CComboBox>(IDC_MAX_RATE_UNIT).GetCurSel(), 32));
    });
    MapCommand(IDC_MEAN_RATE_UNIT, CBN_SELCHANGE, [this] {
        SetDlgItemText(IDC_MEAN_RATE,
                       FormatCellRate(Control<CComboBox>(IDC_MEAN_RATE_UNIT).GetCurSel(), 32));
    });
    MapClick(IDC_START_STOP, [this] { StoreRunningFlag(IDC_START_STOP); });
    // QoS Test On/Off does nothing: no record carries a QoS test.
    MapClick(IDC_QOS_TEST, [] {});
    // Comes after the handlers are mapped and m_config is allocated, because OnInitDialog already
    // writes to m_config.
    Create(&owner);
    PlaceUnderStrip();
}

CTabATMQualityOfService::~CTabATMQualityOfService() {
    // Done here and not left to the base destructor: by then this class's members would be gone
    // and its overrides no longer called.
    DestroyWindow();
}

BOOL CTabATMQualityOfService::OnInitDialog() {
    CDialog::OnInitDialog();
    // While this is false the change handlers return at once, so nothing fills the stream lists
    // before the page is shown.
    m_shown = false;
    for (int id : {IDC_MAX_RATE_UNIT, IDC_MEAN_RATE_UNIT}) {
        atm::AddItems(*this, id, {"Cell/s", "% Bandwidth", "Mbps"});
    }
    atm::AddItems(*this, IDC_CLP, {"0", "1", "0+1"});
    ApplyStyle(tab_atm_qos::kCombos);
    // Neither UNI nor NNI: the first configuration read counts as a change of cell format.
    m_config->cellFormat = 0xFF;
    ReadTestCase();
    // -1 stands for no bound test. The page is then disabled and blanked, and m_unbound is kept in
    // step with m_bound.
    m_bound = ApplyBindingRule();
    if (m_bound != -1) {
        m_unbound = false;
        InitPage();
    } else {
        m_unbound = true;
        EnableWindow(FALSE);
        ClearPage();
    }
    return TRUE;
}

void CTabATMQualityOfService::DoDataExchange(CDataExchange* pDX) {
    // Pairs id i with string i; the texts change on screen only when UpdateData runs this
    // exchange.
    const auto& ids = AnalysisIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        DDX_Text(pDX, ids[i], m_analysisTexts[i]);
    }
    DDX_Text(pDX, IDC_TIMER, m_timerText);
}

void CTabATMQualityOfService::InitPage() {
    Control<CComboBox>(IDC_MEAN_RATE_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_MAX_RATE_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_CLP).SetCurSel(0);
    SetDlgItemText(IDC_CDVT, "32000");
    SetDlgItemText(IDC_IBT, "32000");
    SetDlgItemText(IDC_MEAN_RATE, "32");
    SetDlgItemText(IDC_BURST, "32000");
    SetDlgItemText(IDC_MAX_RATE, "32");
    // Only the strings change here and wait for the next UpdateData(FALSE), whereas SetDlgItemText
    // above writes to the control directly.
    m_analysisTexts.fill("0");
    for (int id : IndicatorIds()) {
        SetButtonEnabled(id, true);
    }
    SetButtonEnabled(IDC_START_STOP, true);
}

void CTabATMQualityOfService::ClearPage() {
    for (int id : tab_atm_qos::kCombos) {
        // Takes away the selection but keeps the list entries, so a later SetCurSel can pick one
        // again.
        Control<CComboBox>(id).SetCurSel(-1);
    }
    for (int id : {IDC_CDVT, IDC_IBT, IDC_MEAN_RATE, IDC_BURST, IDC_MAX_RATE}) {
        SetDlgItemText(id, "");
    }
    m_analysisTexts.fill("");
    for (int id : IndicatorIds()) {
        SetButtonEnabled(id, false);
    }
    UpdateData(FALSE);
}

// The full rate needed for the percentage depends on the interface kind, held by the main tab, and
// on the cell mapping in m_config, so the result follows the configuration last read.
std::string CTabATMQualityOfService::FormatCellRate(int unit, DWORD cellsPerSecond) const {
    return atm::FormatCellRate(
        unit, cellsPerSecond,
        atm::AtmMaxCellRate(m_owner.AtmInterfaceKind(), m_config->cellMapping), 3);
}

void CTabATMQualityOfService::RefillAnalyzedList() {
    // Zeroed first, so without a data layer the list still gets one entry per stream, written from
    // zero headers.
    ATM_RX_VIEW view{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMRxView(view);
    }
    auto& combo = Control<CComboBox>(IDC_ANALYZED);
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        combo.AddString(atm::VpiVciText(view.cellHeader[s], m_config->cellFormat));
    }
    // List position is taken as the stream number, which is why every stream gets an entry and
    // none is skipped.
    combo.SetCurSel(m_config->analysedChannel);
}

void CTabATMQualityOfService::RefillGeneratedList() {
    auto& combo = Control<CComboBox>(IDC_GENERATED);
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        // Declared inside the loop so that each stream starts from zeros and cannot show the
        // header of the one before.
        ATM_CELL_STREAM_CONFIG entry{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetATMCellStreamConfig(static_cast<DWORD>(s), entry);
        }
        combo.AddString(atm::VpiVciText(entry.cellHeader, m_config->cellFormat));
    }
    combo.SetCurSel(m_config->generationChannel);
}

void CTabATMQualityOfService::RefreshConfig() {
    // Kept before GetATMConfig overwrites it. The lists are rebuilt only when the format differs,
    // since the same headers then read differently; the two selections are set in either case.
    const BYTE oldFormat = m_config->cellFormat;
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMConfig(*m_config);
    }
    if (m_config->cellFormat != oldFormat) {
        RefillAnalyzedList();
        RefillGeneratedList();
    }
    Control<CComboBox>(IDC_ANALYZED).SetCurSel(m_config->analysedChannel);
    Control<CComboBox>(IDC_GENERATED).SetCurSel(m_config->generationChannel);
}

void CTabATMQualityOfService::OnATMConfigChanged() {
    if (m_shown && m_bound != -1) {
        RefreshConfig();
    }
}

void CTabATMQualityOfService::OnCellStreamsChanged() {
    if (!m_shown || m_bound == -1) {
        return;
    }
    if (m_pUDS != nullptr) {
        // The configuration is read first because the refill needs both its cellFormat and its
        // generationChannel.
        m_pUDS->GetATMConfig(*m_config);
    }
    RefillGeneratedList();
}

void CTabATMQualityOfService::OnRxCellStreamsChanged() {
    if (m_shown && m_bound != -1) {
        // Uses the format and channel already in m_config; only the receive view is read again.
        RefillAnalyzedList();
    }
}

void CTabATMQualityOfService::OnBound() {
    InitPage();
}

void CTabATMQualityOfService::OnTestGone() {
    ClearPage();
}

// Unlike OnBound, this also loads the configuration, so the two channel selections follow the
// stored values straight after the defaults are set.
void CTabATMQualityOfService::OnNewlyBound() {
    InitPage();
    RefreshConfig();
}

void CTabATMQualityOfService::OnShowWindow(BOOL show) {
    if (!ShowAndFollow(show)) {
        return;
    }
    if (m_bound != -1) {
        RefreshConfig();
    }
    // RefreshConfig leaves the lists alone when the format is unchanged, but the headers may have
    // changed while the page was hidden and the handlers ignored it. Both lists are therefore
    // rebuilt on each showing, this one and the generated one below.
    OnRxCellStreamsChanged();
    if (m_bound != -1) {
        if (m_pUDS != nullptr) {
            m_pUDS->GetATMConfig(*m_config);
        }
        RefillGeneratedList();
    }
}
