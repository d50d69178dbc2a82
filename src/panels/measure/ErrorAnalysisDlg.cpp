/*
 * Shows the error metrics of one test for a signal and a standard chosen from two lists.
 * RebuildSignalList asks m_pUDS for the available signals and keeps an entry with the standards of
 * each; both lists are filled from that. Register selects the current pair with SelectPMData, and
 * Release calls GetPMData for the same pair and clears m_selectionActive, so a change of choice
 * has to run Release, change, Register in that order. Records of item 179 are drawn only if test,
 * signal and standard match the header kept in m_pm. Two masks in the record then decide which
 * rows are visible, enabled and filled.
 */
#include "src/panels/measure/ErrorAnalysisDlg.h"

#include "platform/ui/ContextHelp.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/panels/measure/ErrorAnalysisResource.h"
#include "src/text/ErrorAnalysisTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <cstring>

namespace error_analysis_dlg {

using namespace error_analysis;
using ui::ControlTemplate;
using ui::Ctl;

// Record fields (host order).
constexpr std::size_t kTestAt = 6;
constexpr std::size_t kSignalAt = 10;
constexpr std::size_t kStandardAt = 37;
// Bit k of this mask and of the next one belongs to metric k; ApplyMetricMasks combines the two.
constexpr std::size_t kEnabledMaskAt = 161;
constexpr std::size_t kValuedMaskAt = 165;
constexpr std::size_t kDescrPathAt = 18;
constexpr std::size_t kDescrInterfaceAt = 26;
// Copied to kSignalAt, the path fills bytes 10 to 36 and ends right before the standard at 37. Its
// first eight bytes are what ShowPmData compares as the signal.
constexpr std::size_t kPathSize = 27;
// The same offset as kStandardAt but in the standards record, where the word is a mask of
// standards and not a single code.
constexpr std::size_t kStandardsAt = 37;
// The slot of test 0; test 1 uses the next one, 14.
constexpr std::size_t kInterfaceSlot = 13;

// Help ids of metric 0 by its label and the help column.
constexpr DWORD kHelpEc = 561170;
constexpr DWORD kHelpEb = 561208;
constexpr DWORD kHelpEcColumn2 = 561228;
constexpr DWORD kHelpEbColumn2 = 561266;

// Copies because offsets such as 37 and 161 are not aligned for the types read there. Nothing
// checks the length, so the record has to reach at least at + sizeof(T).
template <class T> T Field(const BYTE* record, std::size_t at) {
    T value{};
    std::memcpy(&value, record + at, sizeof value);
    return value;
}
// T decides how many bytes are overwritten, which is why callers spell it out: with DWORD the
// one-byte test index fills its whole four-byte field.
template <class T> void PutField(BYTE* record, std::size_t at, T value) {
    std::memcpy(record + at, &value, sizeof value);
}

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr int kColumnX = 130;
constexpr int kLabelWidth = 44;
constexpr int kValueWidth = 72;
constexpr int kFirstRowY = 54;
constexpr int kRowStep = 15;

// Must equal the number of controls listed at the start of BuildControls. If it were smaller, the
// metric pairs would overwrite the last of them; if larger, empty entries would remain.
constexpr std::size_t kFixedControls = 17;
constexpr std::size_t kControlCount = kFixedControls + 2 * kMetricCount;

constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{{
        {IDC_TITLE, Ctl::TvkLabel, "Error Analysis ", 0, false, {4, 2, 240, 12}},
        {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
        {IDC_INTERFACE_LABEL, Ctl::Static, "From Interface", 0, false, {4, 22, 52, 10}},
        {IDC_INTERFACE, Ctl::Static, "", ui::style::kSunken, false, {58, 20, 66, 12}},
        {IDC_SIGNAL_LABEL, Ctl::Static, "Analyzed Signal", 0, false, {132, 22, 56, 10}},
        {IDC_SIGNAL, Ctl::Combo, "", 0, false, {190, 20, 108, 12}},
        {IDC_STANDARD_LABEL, Ctl::Static, "Standard", 0, false, {306, 22, 36, 10}},
        {IDC_STANDARD, Ctl::Combo, "", 0, false, {344, 20, 90, 12}},
        {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {446, 19, 66, 14}},
        {IDC_NEAR_END, Ctl::Static, "Near-End", 0, false, {4, 40, 120, 10}},
        {IDC_FAR_END, Ctl::Static, "Far-End", 0, false, {264, 40, 120, 10}},
        {IDC_HIDDEN_COMBO, Ctl::Combo, "", 0, true, {4, 138, 60, 12}},
        {IDC_HIGH_ORDER_LABEL, Ctl::Static, "High Order number", 0, true, {70, 140, 60, 10}},
        {IDC_HIGH_ORDER, Ctl::Edit, "", ui::style::kEditNumber, true, {132, 138, 30, 12}},
        {IDC_LOW_ORDER_LABEL, Ctl::Static, "Low Order number", 0, true, {170, 140, 60, 10}},
        {IDC_LOW_ORDER, Ctl::Edit, "", ui::style::kEditNumber, true, {232, 138, 30, 12}},
        {IDC_SEQUENTIAL, Ctl::TvkButton, "Sequentiel", 0, true, {270, 138, 60, 12}},
    }};
    // Metric k takes entry 17 + 2k for its label and 18 + 2k for its value, so metric 3 uses
    // entries 23 and 24.
    for (int k = 0; k < kMetricCount; ++k) {
        const Metric& m = kMetrics[static_cast<std::size_t>(k)];
        // Column 1, row 2 gives x = 4 + 130 = 134 and y = 54 + 30 = 84, with the value box
        // starting at x = 180. Column 2 starts at 264, below the "Far-End" heading.
        const int x = 4 + m.column * kColumnX;
        const int y = kFirstRowY + m.row * kRowStep;
        controls[kFixedControls + 2 * static_cast<std::size_t>(k)] = {
            MetricLabel(k), Ctl::Static, m.label, 0, false, {x, y + 1, kLabelWidth, 10}};
        controls[kFixedControls + 2 * static_cast<std::size_t>(k) + 1] = {
            MetricValue(k),
            Ctl::Static,
            "",
            ui::style::kAlignRight | ui::style::kSunken,
            false,
            {x + kLabelWidth + 2, y, kValueWidth, 12}};
    }
    return controls;
}
constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr int kComboIds[] = {IDC_SIGNAL, IDC_STANDARD};

panels::PanelParams Params(int test) {
    panels::PanelParams params;
    params.pageId = CzvtErrorAnalysisDlg::kFirstPanelId + (test == 1 ? 1 : 0);
    params.windowHelpId = kHelpBase;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

// Without data all slots stay -1, so InterfaceName finds no kind and no slot counts as owned by a
// test.
uds::ResourceOwnership Ownership(CUpdateDataStruct* data) {
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (data != nullptr) {
        data->GetResourceOwnership(table);
    }
    return table;
}

} // namespace error_analysis_dlg

namespace error_analysis {

// clang-format off
const std::array<int, kHelpRowCount> kHelpControls = {
    IDC_TITLE,
    MetricValue(1), MetricValue(3), MetricValue(9), MetricValue(5), MetricValue(7),
    MetricValue(11), MetricValue(6), MetricValue(12), MetricValue(8), MetricValue(2),
    MetricValue(10), MetricValue(4), MetricValue(0), MetricValue(15), MetricValue(14),
    MetricLabel(14), MetricLabel(15), MetricLabel(0), MetricLabel(1), MetricLabel(3),
    MetricLabel(9), MetricLabel(5), MetricLabel(7), MetricLabel(11), MetricLabel(6),
    MetricLabel(12), MetricLabel(8), MetricLabel(2), MetricLabel(10), MetricLabel(4),
    IDC_PANEL_CONFIG, IDC_RESET, IDC_INTERFACE, IDC_HIGH_ORDER, IDC_LOW_ORDER,
    MetricValue(19), MetricValue(17), MetricValue(16), MetricValue(13), MetricValue(18),
    IDC_FAR_END,
    MetricLabel(13), MetricLabel(16), MetricLabel(17), MetricLabel(19),
    IDC_INTERFACE_LABEL, IDC_LOW_ORDER_LABEL, IDC_NEAR_END, MetricLabel(18), IDC_SIGNAL_LABEL,
    IDC_STANDARD_LABEL, IDC_HIGH_ORDER_LABEL, IDC_SEQUENTIAL, IDC_STANDARD, IDC_SIGNAL,
};
// clang-format on

std::string FormatMetric(int k, const BYTE* record) {
    using error_analysis_dlg::Field;
    // An index outside the table throws here instead of reading past the end.
    const Metric& m = kMetrics.at(static_cast<std::size_t>(k));
    std::string text;
    // Width 4 marks a DWORD count; any other width is read as an eight-byte double.
    if (m.width == 4) {
        // A count of 2^31 or more reads as a negative count: "Overflow".
        CzvtHalfPageBase::FormatCount(static_cast<std::int32_t>(Field<DWORD>(record, m.offset)),
                                      text);
        return text;
    }
    const double value = Field<double>(record, m.offset);
    if (m.format == MetricFormat::Threshold) {
        CzvtHalfPageBase::FormatRateWithThreshold(value, kCountThreshold, text);
    } else {
        CzvtHalfPageBase::FormatRate(value, text);
    }
    return text;
}

// True if at least one of bits 1, 3, 4 or 32 to 37 is set; 0x3F << 32 covers the last six. Bit 2
// alone gives false.
bool IsSdhFamily(std::uint64_t interfaceSignalType) {
    constexpr std::uint64_t kFamily = (std::uint64_t{1} << 1) | (std::uint64_t{1} << 3) |
                                      (std::uint64_t{1} << 4) | (std::uint64_t{0x3F} << 32);
    return (interfaceSignalType & kFamily) != 0;
}

} // namespace error_analysis

// FillStandardCombo compares this with a single bit, so it finds an entry only if exactly that bit
// is stored.
std::uint64_t CzvtErrorAnalysisDlg::SignalEntry::SignalType() const {
    return error_analysis_dlg::Field<std::uint64_t>(descr.data(), error_analysis_dlg::kSignalAt);
}

// Lies eight bytes into the path, at 26 against 18, and is therefore copied along with it into
// m_pm.
std::uint64_t CzvtErrorAnalysisDlg::SignalEntry::InterfaceType() const {
    return error_analysis_dlg::Field<std::uint64_t>(descr.data(),
                                                    error_analysis_dlg::kDescrInterfaceAt);
}

CzvtErrorAnalysisDlg::CzvtErrorAnalysisDlg(CWnd* host, CUpdateDataStruct* data, int test)
    : CzvtPanelBase(error_analysis_dlg::kTemplate, host, data, error_analysis_dlg::Params(test)) {
    namespace ids = error_analysis;
    // Set before Create, because OnInitDialog writes the index into the request records.
    m_nTestIndex = test == 0 || test == 1 ? static_cast<BYTE>(test) : panels::kNoTest;
    MapCommand(ids::IDC_SIGNAL, CBN_SELCHANGE, [this] { OnSignalChanged(); });
    MapCommand(ids::IDC_STANDARD, CBN_SELCHANGE, [this] { OnStandardChanged(); });
    MapClick(ids::IDC_RESET, [this] { OnResetButton(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OnPanelConfig(); });
    Create(host);
}

CzvtErrorAnalysisDlg::~CzvtErrorAnalysisDlg() {
    // Ends a selection that is still active. This calls into m_pUDS, so the data object has to
    // outlive the panel.
    Release();
    DestroyWindow();
}

BOOL CzvtErrorAnalysisDlg::OnInitDialog() {
    namespace ids = error_analysis;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    for (int id : error_analysis_dlg::kComboIds) {
        ApplyComboStyle(id);
    }
    ApplyPageFont(error_analysis_dlg::kComboIds);
    if (m_pUDS != nullptr) {
        // The snapshot gives OnTestCaseChanged a started flag to compare with, so that only a
        // later change has an effect.
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(m_testCase), 0);
    }
    m_bShown = 0;
    m_signalChoice = 0;
    m_standardChoice = 0;
    m_sdhFamily = false;
    m_valuesEnabled = true;
    m_updated.fill(false);
    m_signalTypes.fill(0);
    error_analysis_dlg::PutField<DWORD>(m_signalTypes.data(), 0, ids::kSignalTypeSize);
    error_analysis_dlg::PutField<DWORD>(m_signalTypes.data(), error_analysis_dlg::kTestAt,
                                        m_nTestIndex);
    // Fills the lists but registers nothing; Register waits until the panel is shown.
    ReloadSignals();
    // The help column is fixed here for the panel's life.
    m_helpColumn = m_sdhFamily ? 2 : 1;
    // Repeated because the call inside ReloadSignals ran before m_helpColumn was set and may have
    // picked the help id of the other column.
    ApplyEcEbLabel();
    return TRUE;
}

// Null for an empty list. The pointer leads into m_signals and is no longer valid after the next
// RebuildSignalList.
const CzvtErrorAnalysisDlg::SignalEntry* CzvtErrorAnalysisDlg::Selected() const {
    return m_selected >= 0 && static_cast<std::size_t>(m_selected) < m_signals.size()
               ? &m_signals[static_cast<std::size_t>(m_selected)]
               : nullptr;
}

void CzvtErrorAnalysisDlg::Register() {
    const SignalEntry* entry = Selected();
    if (entry == nullptr || m_pUDS == nullptr) {
        return;
    }
    // Release later passes the same entry and standard, so neither may change while the selection
    // is active.
    m_pUDS->SelectPMData(m_nTestIndex, entry->descr.data(), StandardCode());
    m_selectionActive = true;
}

// Works from the current entry and standard, so it has to run before either of them changes.
// Without an active selection it does nothing, and callers need not check first.
void CzvtErrorAnalysisDlg::Release() {
    const SignalEntry* entry = Selected();
    if (!m_selectionActive || entry == nullptr) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetPMData(m_nTestIndex, entry->descr.data(), StandardCode());
    }
    m_selectionActive = false;
}

void CzvtErrorAnalysisDlg::RebuildSignalList() {
    namespace ea = error_analysis_dlg;
    // Must come before the list is cleared: afterwards Selected() is null and Release would return
    // with the selection still active.
    Release();
    m_signals.clear();
    m_selected = -1;
    if (m_pUDS == nullptr || !HasTest()) {
        return;
    }
    const BYTE status =
        m_pUDS->GetSignalTypeInfo(m_nTestIndex, reinterpret_cast<SIGNAL_TYPE_INFO&>(m_signalTypes));
    const std::uint64_t available = ea::Field<std::uint64_t>(m_signalTypes.data(), ea::kSignalAt);
    // Any status but 1, or a mask without bits, leaves the list empty and m_selected at -1, which
    // the other methods take as nothing to do.
    if (status != 1 || available == 0) {
        return;
    }
    std::array<BYTE, error_analysis::kStandardInfoSize> standards{};
    // Makes one entry per set bit in rising order: a mask of 0x5 gives the types 1 and 4.
    for (int n = 0; n < 64; ++n) {
        const std::uint64_t type = std::uint64_t{1} << n;
        if ((available & type) == 0) {
            continue;
        }
        SignalEntry entry;
        ea::PutField<DWORD>(entry.descr.data(), 0, error_analysis::kSignalDescrSize);
        ea::PutField<DWORD>(entry.descr.data(), ea::kTestAt, m_nTestIndex);
        ea::PutField<std::uint64_t>(entry.descr.data(), ea::kSignalAt, type);
        m_pUDS->GetSignalDescrInfo(m_nTestIndex, reinterpret_cast<SIGNAL_DESCR_INFO&>(entry.descr));
        // The standards word is cleared before each read and taken whatever the read answers:
        // a failed read must not offer the previous signal's standards.
        ea::PutField<DWORD>(standards.data(), 0, error_analysis::kStandardInfoSize);
        ea::PutField<DWORD>(standards.data(), ea::kTestAt, m_nTestIndex);
        // The standards are asked for the path in the descriptor, so the descriptor has to be read
        // first.
        std::memcpy(standards.data() + ea::kSignalAt, entry.descr.data() + ea::kDescrPathAt,
                    ea::kPathSize);
        ea::PutField<DWORD>(standards.data(), ea::kStandardsAt, 0);
        m_pUDS->GetPMDataStandardInfo(m_nTestIndex,
                                      reinterpret_cast<PM_DATA_STANDARD_INFO&>(standards));
        entry.standards = ea::Field<DWORD>(standards.data(), ea::kStandardsAt);
        m_signals.push_back(entry);
    }
    // Starts with the first signal; FillStandardCombo then moves the index to the signal chosen in
    // the list.
    m_selected = m_signals.empty() ? -1 : 0;
}

// Writes the name only when it answers true; otherwise the caller's string keeps its content.
bool CzvtErrorAnalysisDlg::InterfaceName(std::string& name) const {
    const uds::ResourceOwnership owners = error_analysis_dlg::Ownership(m_pUDS);
    if (!HasTest()) {
        return false;
    }
    const int kind = owners[error_analysis_dlg::kInterfaceSlot + m_nTestIndex];
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const TextTable& names = NamingTwin(g_strRateNames, g_strRateNamesSdh, sdh);
    // A kind the table does not name is taken as one of 64 or more: no name.
    if (kind < 0 || static_cast<std::size_t>(kind) >= names.EntryCount()) {
        return false;
    }
    name = names.Entry(static_cast<std::size_t>(kind));
    return true;
}

void CzvtErrorAnalysisDlg::ReloadSignals() {
    namespace ids = error_analysis;
    namespace ea = error_analysis_dlg;
    RebuildSignalList();
    const SignalEntry* entry = Selected();
    // Without signals the lists and values on show are left as they are.
    if (entry == nullptr) {
        return;
    }
    // Comes before FillStandardCombo, which finds the entry through the m_signalChoice that is
    // settled here.
    FillSignalCombo();
    // Taken from the first entry, because FillStandardCombo has not moved m_selected yet.
    m_sdhFamily = error_analysis::IsSdhFamily(Selected()->InterfaceType());
    if (std::string name; InterfaceName(name)) {
        SetDlgItemText(ids::IDC_INTERFACE, name);
    }
    FillStandardCombo();
    ApplyEcEbLabel();
    m_pm.fill(0);
    ea::PutField<DWORD>(m_pm.data(), ea::kTestAt, m_nTestIndex);
    ea::PutField<DWORD>(m_pm.data(), ea::kStandardAt, StandardCode());
    // Asks Selected() again, since FillStandardCombo may have moved to another entry than the one
    // held in the local pointer.
    std::memcpy(m_pm.data() + ea::kSignalAt, Selected()->descr.data() + ea::kDescrPathAt,
                ea::kPathSize);
    // Both masks are 0: every row is hidden until the selection's first record.
    const std::array<BYTE, ids::kPmDataSize> own = m_pm;
    // ShowPmData copies its argument into m_pm. Passing a separate copy keeps memcpy from getting
    // the same memory as source and target.
    ShowPmData(own.data());
}

void CzvtErrorAnalysisDlg::FillSignalCombo() {
    namespace ea = error_analysis_dlg;
    auto& combo = Control<CCustomComboBox>(error_analysis::IDC_SIGNAL);
    combo.ResetContent();
    const std::uint64_t available = ea::Field<std::uint64_t>(m_signalTypes.data(), ea::kSignalAt);
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const TextTable& names = NamingTwin(g_strAnalysisLayers, g_strAnalysisLayersSdh, sdh);
    for (int n = 0; n < 64; ++n) {
        if ((available & (std::uint64_t{1} << n)) == 0) {
            continue;
        }
        // Bits the table does not name (60 to 63) are listed without a name, as bits 5 to 7.
        const std::size_t at = static_cast<std::size_t>(n) + 1;
        const int index = combo.AddString(at < names.EntryCount() ? names.Entry(at) : "");
        // Item data is the bit number plus one, which is also the index of the text: bit 2 is
        // listed with item data 3 and text 3.
        combo.SetItemData(index, static_cast<std::uintptr_t>(n + 1));
    }
    // The initial choice of 0 matches no entry, as item data starts at 1. The lines below
    // therefore take over whatever the list has selected.
    combo.SelectByItemData(m_signalChoice);
    if (const std::int32_t chosen = combo.GetSelectedItemData(); chosen >= 0) {
        m_signalChoice = static_cast<BYTE>(chosen);
    }
    combo.EnableWindow(combo.GetCount() > 0);
}

void CzvtErrorAnalysisDlg::FillStandardCombo() {
    DWORD standards = 0;
    // The choice is a bit number plus one, so 3 looks for type 4. The limits keep the shift
    // between 0 and 63.
    if (m_signalChoice >= 1 && m_signalChoice <= 64) {
        const std::uint64_t wanted = std::uint64_t{1} << (m_signalChoice - 1);
        for (std::size_t i = 0; i < m_signals.size(); ++i) {
            if (m_signals[i].SignalType() == wanted) {
                // This also changes which entry Register and Release use, so an active selection
                // has to be released before this method is called.
                m_selected = static_cast<int>(i);
                standards = m_signals[i].standards;
                break;
            }
        }
    }
    auto& combo = Control<CCustomComboBox>(error_analysis::IDC_STANDARD);
    combo.ResetContent();
    for (int i = 0; i < error_analysis::kStandardCount; ++i) {
        // Bit i stands for standard i: a mask of 0x5 lists standards 0 and 2.
        if ((standards & (DWORD{1} << i)) != 0) {
            const int index =
                combo.AddString(g_strPerformanceStandards.Entry(static_cast<std::size_t>(i)));
            combo.SetItemData(index, static_cast<std::uintptr_t>(i));
        }
    }
    // If the new signal lacks the earlier standard, the choice follows what the list has selected;
    // with no selection it stays as it was.
    combo.SelectByItemData(m_standardChoice);
    if (const std::int32_t chosen = combo.GetSelectedItemData(); chosen >= 0) {
        m_standardChoice = static_cast<BYTE>(chosen);
    }
    combo.EnableWindow(combo.GetCount() > 0);
}

// Label and help id change together, so that GetHelpId explains the text on show. Standard code 1
// gives "EC", any other code "EB".
void CzvtErrorAnalysisDlg::ApplyEcEbLabel() {
    namespace ea = error_analysis_dlg;
    const bool ec = StandardCode() == 1;
    SetDlgItemText(error_analysis::MetricLabel(0), ec ? "EC" : "EB");
    if (m_helpColumn == 2) {
        m_ecEbHelpId = ec ? ea::kHelpEcColumn2 : ea::kHelpEbColumn2;
    } else {
        m_ecEbHelpId = ec ? ea::kHelpEc : ea::kHelpEb;
    }
}

void CzvtErrorAnalysisDlg::OnSignalChanged() {
    namespace ea = error_analysis_dlg;
    if (Selected() == nullptr) {
        return;
    }
    ui::BeginWaitCursor();
    // Has to run while the old signal and standard are still current, because Release passes
    // exactly those on.
    Release();
    const std::int32_t chosen =
        Control<CCustomComboBox>(error_analysis::IDC_SIGNAL).GetSelectedItemData();
    if (chosen >= 0) {
        m_signalChoice = static_cast<BYTE>(chosen);
    }
    // FillStandardCombo makes the entry of the new signal the selected one.
    FillStandardCombo();
    // From here on ShowPmData compares with the new signal and drops late records of the one
    // before.
    std::memcpy(m_pm.data() + ea::kSignalAt, Selected()->descr.data() + ea::kDescrPathAt,
                ea::kPathSize);
    ApplyEcEbLabel();
    Register();
    // Written after FillStandardCombo, which may have replaced the standard along with the signal.
    ea::PutField<DWORD>(m_pm.data(), ea::kStandardAt, StandardCode());
    ui::EndWaitCursor();
}

void CzvtErrorAnalysisDlg::OnStandardChanged() {
    namespace ea = error_analysis_dlg;
    if (Selected() == nullptr) {
        return;
    }
    ui::BeginWaitCursor();
    Release();
    const std::int32_t chosen =
        Control<CCustomComboBox>(error_analysis::IDC_STANDARD).GetSelectedItemData();
    // Keeps the choice below kStandardCount; with no selection the earlier standard is registered
    // again.
    if (chosen >= 0 && chosen < error_analysis::kStandardCount) {
        m_standardChoice = static_cast<BYTE>(chosen);
    }
    ApplyEcEbLabel();
    Register();
    // Until this is stored, ShowPmData would turn down records of the new standard.
    ea::PutField<DWORD>(m_pm.data(), ea::kStandardAt, StandardCode());
    ui::EndWaitCursor();
}

void CzvtErrorAnalysisDlg::ShowPmData(const BYTE* record) {
    namespace ea = error_analysis_dlg;
    // The header must match in test, standard and signal, so a record that still belongs to an
    // earlier choice changes nothing.
    if (record == nullptr ||
        ea::Field<DWORD>(record, ea::kTestAt) != ea::Field<DWORD>(m_pm.data(), ea::kTestAt) ||
        ea::Field<DWORD>(record, ea::kStandardAt) !=
            ea::Field<DWORD>(m_pm.data(), ea::kStandardAt) ||
        ea::Field<std::uint64_t>(record, ea::kSignalAt) !=
            ea::Field<std::uint64_t>(m_pm.data(), ea::kSignalAt)) {
        return;
    }
    const DWORD enabled = ea::Field<DWORD>(record, ea::kEnabledMaskAt);
    const DWORD valued = ea::Field<DWORD>(record, ea::kValuedMaskAt);
    const DWORD storedEnabled = ea::Field<DWORD>(m_pm.data(), ea::kEnabledMaskAt);
    const DWORD storedValued = ea::Field<DWORD>(m_pm.data(), ea::kValuedMaskAt);
    // The rows are redone when a mask changes or while both stored masks are 0. Without the second
    // case the empty record from ReloadSignals would equal the stored zeros and the old rows would
    // stay visible.
    if (enabled != storedEnabled || valued != storedValued ||
        (storedEnabled == 0 && storedValued == 0)) {
        ApplyMetricMasks(valued, enabled);
    }
    // Must follow the comparison above, which needs the masks of the previous record.
    std::memcpy(m_pm.data(), record, m_pm.size());
    for (int k = 0; k < error_analysis::kMetricCount; ++k) {
        // Set by ApplyMetricMasks from the valued mask; rows without a value are skipped, so a
        // blanked field stays blank.
        if (m_updated[static_cast<std::size_t>(k)]) {
            SetDlgItemText(error_analysis::MetricValue(k),
                           error_analysis::FormatMetric(k, m_pm.data()));
        }
    }
}

// With enabled 0b011 and valued 0b110, metric 0 is shown empty, metric 1 shows its value, metric 2
// shows its value disabled, and the rest are hidden.
void CzvtErrorAnalysisDlg::ApplyMetricMasks(DWORD valued, DWORD enabled) {
    for (int k = 0; k < error_analysis::kMetricCount; ++k) {
        const bool e = (enabled & (DWORD{1} << k)) != 0;
        const bool v = (valued & (DWORD{1} << k)) != 0;
        CWnd* value = GetDlgItem(error_analysis::MetricValue(k));
        CWnd* label = GetDlgItem(error_analysis::MetricLabel(k));
        const bool shown = e || v;
        value->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        label->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // Takes the lock into account, so a record with new masks cannot enable a field while the
        // lock holds.
        value->EnableWindow(e && m_valuesEnabled);
        if (e && !v) {
            value->SetWindowText("");
        }
        m_updated[static_cast<std::size_t>(k)] = v;
    }
}

void CzvtErrorAnalysisDlg::OnTestCaseChanged() {
    if (m_pUDS == nullptr || !HasTest()) {
        return;
    }
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    const std::uint8_t was = panels::StartedFlag(m_testCase, m_nTestIndex);
    // Other changes in the test case are ignored, and the stored snapshot stays as it was.
    if (panels::StartedFlag(fresh, m_nTestIndex) == was) {
        return;
    }
    // The flag left 0, so the signals are read anew, and a visible panel registers them. A change
    // from a nonzero flag only releases the selection.
    if (was == 0) {
        ReloadSignals();
        if (IsShown() && !m_selectionActive) {
            Register();
        }
    } else if (IsShown()) {
        Release();
    }
    m_testCase = fresh;
}

void CzvtErrorAnalysisDlg::ApplyRoundTripDelayLock() {
    namespace ids = error_analysis;
    if (!HasTest() || !IsShown() || m_pUDS == nullptr) {
        return;
    }
    std::array<std::uint8_t, panels::kRoundTripDelaySize> record{};
    const std::uint32_t test = m_nTestIndex;
    // The test number has to be in the record before the read, which receives it as part of the
    // same buffer.
    std::memcpy(record.data() + panels::kRoundTripDelayTestOffset, &test, sizeof test);
    const BYTE status =
        m_pUDS->GetRoundTripDelayConfig(reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(record), 0);
    const panels::LockDecision decision = panels::RoundTripDelayLock(status, record);
    // An undecided answer keeps the controls in their present state, locked or not.
    if (decision == panels::LockDecision::Undecided) {
        return;
    }
    SetDataControlsEnabled(decision == panels::LockDecision::Released);
}

void CzvtErrorAnalysisDlg::SetDataControlsEnabled(bool enable) {
    namespace ids = error_analysis;
    for (int k = 0; k < ids::kMetricCount; ++k) {
        // Rows without a value are left alone; ApplyMetricMasks sets them with the next change of
        // masks.
        if (m_updated[static_cast<std::size_t>(k)]) {
            GetDlgItem(ids::MetricValue(k))->EnableWindow(enable);
        }
    }
    // Kept for ApplyMetricMasks, so that rows enabled by later records still respect this state.
    m_valuesEnabled = enable;
    for (int id : error_analysis_dlg::kComboIds) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    EnableControl(ids::IDC_RESET, enable);
}

void CzvtErrorAnalysisDlg::OnResetButton() {
    const SignalEntry* entry = Selected();
    // An interface type of 0 has no lowest set bit, so it is turned away before the search.
    if (entry == nullptr || m_pUDS == nullptr || entry->InterfaceType() == 0) {
        return;
    }
    const int bit = LowestSetBit(entry->InterfaceType());
    const uds::ResourceOwnership owners = error_analysis_dlg::Ownership(m_pUDS);
    // Owners 0 and 1 are the two tests. Bit 2 with slot 5 owned by test 1 resets the M13 results,
    // while with -1 in that slot it resets DS3.
    const auto ownedByATest = [&](std::size_t slot) {
        return owners[slot] == 0 || owners[slot] == 1;
    };
    if (bit == 0) {
        m_pUDS->ResetDS1Results();
    } else if (bit == 1) {
        m_pUDS->ResetE1Results();
    } else if (bit == 2) {
        if (ownedByATest(5)) {
            m_pUDS->ResetM13MuxResults();
        } else {
            m_pUDS->ResetDS3Results();
        }
    } else if (bit == 3) {
        if (ownedByATest(6)) {
            m_pUDS->ResetE123Results();
        } else {
            m_pUDS->ResetE3Results();
        }
    } else if (bit == 4) {
        m_pUDS->ResetE4Results();
    } else if ((bit >= 8 && bit <= 13) || (bit >= 32 && bit <= 37)) {
        // Bits outside the ranges tested, such as 5 to 7, reset nothing.
        m_pUDS->ResetSonetResults();
    }
}

DWORD CzvtErrorAnalysisDlg::GetHelpId(POINT cursor) const {
    const DWORD base =
        m_helpColumn == 2 ? error_analysis::kHelpBaseColumn2 : error_analysis::kHelpBase;
    // The position in kHelpControls is also the offset of the help id: IDC_TITLE gives the base,
    // MetricValue(1) the base plus 1. Reordering that table would therefore change the help of
    // every moved control.
    for (std::size_t i = 0; i < error_analysis::kHelpControls.size(); ++i) {
        const int id = error_analysis::kHelpControls[i];
        CWnd* control = GetDlgItem(id);
        if (control == nullptr || control->Widget() == nullptr) {
            continue;
        }
        RECT r{};
        control->GetWindowRect(&r);
        if (cursor.x < r.left || cursor.x > r.right || cursor.y < r.top || cursor.y > r.bottom) {
            continue;
        }
        // The first control under the cursor decides, even a hidden one, which answers with the
        // panel's general help.
        if (!control->HasVisibleStyle()) {
            return base;
        }
        // The meaning of metric 0 changes with the standard, so its id comes from ApplyEcEbLabel
        // and not from the table position.
        if (id == error_analysis::MetricLabel(0) || id == error_analysis::MetricValue(0)) {
            return m_ecEbHelpId;
        }
        return base + static_cast<DWORD>(i);
    }
    return base;
}

void CzvtErrorAnalysisDlg::OnHelp(POINT cursor) {
    ui::ShowContextHelp(GetHelpId(cursor));
}

void CzvtErrorAnalysisDlg::ApplyCaptions() {
    std::string title;
    // InterfaceName answers false without a test, so the title index is formed only from a real
    // test index; otherwise the title is empty.
    if (std::string name; InterfaceName(name)) {
        title = name + " " +
                g_strPanelTitles.Text(static_cast<std::size_t>(kFirstPanelId + m_nTestIndex));
    }
    Control<CTvkStatic>(error_analysis::IDC_TITLE).SetCaption(title);
}

void CzvtErrorAnalysisDlg::OnShowWindow(BOOL show) {
    if (!show) {
        m_bShown = 0;
        // A hidden panel keeps no selection, and the next show registers again.
        Release();
        return;
    }
    // Has to be set before the lock is applied, because ApplyRoundTripDelayLock returns while the
    // panel counts as hidden.
    m_bShown = 1;
    SetFocus();
    UpdateCaptions();
    ApplyRoundTripDelayLock();
    // Keeps a second show without a hide in between from registering the same selection twice.
    if (!m_selectionActive) {
        Register();
    }
}

void CzvtErrorAnalysisDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == kTestCaseItem) {
        OnTestCaseChanged();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyRoundTripDelayLock();
    } else if (itemId == 179 && data != nullptr) {
        std::array<BYTE, error_analysis::kPmDataSize> record{};
        // Reads kPmDataSize bytes without a length check, so the sender of item 179 has to supply
        // a full record.
        std::memcpy(record.data(), data, record.size());
        // Records of the other test are dropped here, before ShowPmData compares the rest of the
        // header.
        if (error_analysis_dlg::Field<DWORD>(record.data(), error_analysis_dlg::kTestAt) ==
            m_nTestIndex) {
            ShowPmData(record.data());
        }
    }
}

void CzvtErrorAnalysisDlg::OnPanelConfig() {
    if (HasTest()) {
        OpenPanelConfig();
    }
}
