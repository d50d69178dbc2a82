// The gigabit BERT generator and analyzer sub-pages of the statistics tab.

#include "src/panels/ethernet/GigaBertPages.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/ethernet/DatacomChild.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/EthernetInterfaceTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace giga_bert_pages {

using G = CzvtEthernetGIGGenerator;
using An = CzvtEthernetGIGAnalyzer;
using ui::ControlTemplate;
using ui::Ctl;

// The generator shares the PDH generators' arrangement; its Start/Stop sits beside "Default".
std::vector<ControlTemplate> GeneratorControls() {
    const pdh_controls::GeneratorIds ids{G::IDC_TITLE_GEN,
                                         G::IDC_PANEL,
                                         G::IDC_FRAMING_LABEL,
                                         G::IDC_FRAMING,
                                         G::IDC_PATTERN_LABEL,
                                         G::IDC_PATTERN,
                                         G::IDC_INVERT,
                                         G::IDC_USER_HEAD,
                                         G::IDC_SLOT_LABEL,
                                         G::IDC_SLOT,
                                         G::IDC_HEX_LABEL,
                                         G::IDC_HEX,
                                         G::IDC_BINARY_LABEL,
                                         G::IDC_BINARY,
                                         G::IDC_DEFAULT,
                                         G::IDC_MANUAL_HEAD,
                                         G::IDC_ERROR_TYPE_LABEL,
                                         G::IDC_ERROR_TYPE,
                                         G::IDC_AMOUNT_LABEL,
                                         G::IDC_AMOUNT,
                                         G::IDC_SEND_ERROR,
                                         G::IDC_RATE_HEAD,
                                         G::IDC_RATE_KIND,
                                         G::IDC_RATE_LABEL,
                                         G::IDC_RATE,
                                         G::IDC_RATE_ON,
                                         G::IDC_ALARM_HEAD,
                                         G::IDC_ALARM,
                                         G::IDC_ALARM_ON,
                                         -1};
    const auto shared = pdh_controls::GeneratorControls(ids);
    std::vector<ControlTemplate> controls(shared.begin(), shared.end() - 1);
    controls.push_back(
        pdh_controls::Button(G::IDC_START_STOP, "Start/Stop", 66, 104, 60, ui::style::kTvkToggle));
    return controls;
}

const ui::DialogTemplate& GeneratorTemplate() {
    static const std::vector<ControlTemplate> controls = GeneratorControls();
    static const ui::DialogTemplate dialog{G::IDD, 511, 153, controls, ui::DlgKind::Child, 0, ""};
    return dialog;
}

constexpr int kGeneratorHelp[] = {4132, 4133, 4134, 4135, 4136, 4137, 4149, 4138,
                                  4140, 4139, 4143, 4144, 4145, 4147, 4148, 4146};
constexpr int kGeneratorCombos[] = {G::IDC_FRAMING,    G::IDC_PATTERN, G::IDC_SLOT,
                                    G::IDC_ERROR_TYPE, G::IDC_AMOUNT,  G::IDC_RATE_KIND,
                                    G::IDC_ALARM};
constexpr int kUserPatternControls[] = {G::IDC_SLOT,       G::IDC_HEX,       G::IDC_BINARY,
                                        G::IDC_SLOT_LABEL, G::IDC_HEX_LABEL, G::IDC_BINARY_LABEL};
constexpr int kPatternIds[] = {0, 1, 2, 3};

// The statistics tab's shared font on these controls; nothing while the tab has none.
void GiveTabFont(CDialog& page, HalfPageHost* tab, std::span<const int> ids) {
    const QFont* font = tab != nullptr ? tab->GetPageFont() : nullptr;
    if (font == nullptr) {
        return;
    }
    for (int id : ids) {
        if (CWnd* control = page.GetDlgItem(id)) {
            control->SetFont(*font);
        }
    }
}
constexpr int kGigabitFramings[] = {0, 1, 2};
constexpr int kOtherFramings[] = {2};
constexpr int kGigabitAlarms[] = {0, 2};
constexpr int kOtherAlarms[] = {2};
constexpr int kErrorsAt10[] = {0, 2};
constexpr int kErrorsOther[] = {0, 1};

// Captions: control, item of the generator caption table.
struct Caption {
    int id;
    std::size_t item;
};
constexpr Caption kGeneratorCaptions[] = {
    {G::IDC_FRAMING_LABEL, 1}, {G::IDC_PATTERN_LABEL, 2},    {G::IDC_USER_HEAD, 3},
    {G::IDC_SLOT_LABEL, 4},    {G::IDC_HEX_LABEL, 5},        {G::IDC_BINARY_LABEL, 6},
    {G::IDC_MANUAL_HEAD, 7},   {G::IDC_ERROR_TYPE_LABEL, 8}, {G::IDC_AMOUNT_LABEL, 9},
    {G::IDC_RATE_HEAD, 10},    {G::IDC_ALARM_HEAD, 11},      {G::IDC_DEFAULT, 12},
    {G::IDC_START_STOP, 13},   {G::IDC_SEND_ERROR, 14},      {G::IDC_PANEL, 15},
    {G::IDC_RATE_LABEL, 16},
};

void Fill(CCustomComboBox& combo, std::span<const int> ids, const TextTable& table) {
    const std::vector<std::int32_t> terminated = pdh_controls::Terminated(ids);
    combo.FillFromTextIds(terminated.data(), table);
}

// Selects the item whose data is `value`; false (and the first item shown) when it is missing.
bool Select(CDialog& page, int id, int value) {
    return page.Control<CCustomComboBox>(id).SelectByItemData(value) != 0;
}

int Selected(CDialog& page, int id) {
    const std::int32_t data = page.Control<CCustomComboBox>(id).GetSelectedItemData();
    return data < 0 ? 0 : data;
}

// --- analyzer ---

ControlTemplate Label(int id, const char* text, int x, int y, int cx, bool hidden = false) {
    return {id, Ctl::TvkLabel, text, 0, hidden, {x, y, cx, 10}};
}
ControlTemplate Value(int id, int x, int y, int cx = 60) {
    return {id, Ctl::Static, "", ui::style::kAlignRight, false, {x, y, cx, 10}};
}
ControlTemplate Lamp(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y, 12, 10}};
}

std::vector<ControlTemplate> AnalyzerControls() {
    std::vector<ControlTemplate> c = {
        Label(An::IDC_TITLE_AN, "BERT Analyzer Port #1", 8, 2, 200),
        pdh_controls::Button(An::IDC_PANEL, "Panel Config.", 436, 2, 72),
        Label(4152, "Alarms", 8, 16, 66),
        Label(1185, "H", 80, 16, 12),
        Label(1190, "C", 94, 16, 12),
        Label(4154, "Seconds", 110, 16, 60),
        Label(4153, "Errors", 8, 66, 66),
        Label(1202, "H", 80, 66, 12),
        Label(1205, "C", 94, 66, 12),
        Label(4155, "Seconds", 110, 66, 60),
        Label(4156, "Count", 174, 66, 60),
        Label(4157, "Rate", 238, 66, 60),
        Label(1186, "H", 80, 116, 12),
        Label(1191, "C", 94, 116, 12),
        Label(4191, "Frequency", 8, 128, 66),
        Lamp(4189, 80, 128),
        Lamp(4190, 94, 128),
        Value(An::IDC_FREQUENCY, 110, 128),
        Label(4193, "bps", 172, 128, 20),
        Label(4194, "Offset Min", 200, 128, 48),
        Value(An::IDC_OFFSET_MIN, 250, 128),
        Label(4198, "bps", 312, 128, 20),
        Label(4195, "Offset Max", 200, 140, 48),
        Value(An::IDC_OFFSET_MAX, 250, 140),
        Label(4199, "bps", 312, 140, 20),
        Label(4188, "Test Pattern", 344, 20, 56),
        pdh_controls::Combo(An::IDC_PATTERN, 404, 20, 92),
        {4187, Ctl::TvkLabel, "Framing", 0, true, {344, 36, 56, 10}},
        {An::IDC_FRAMING, Ctl::Combo, "", 0, true, {404, 36, 92, 12}},
        pdh_controls::Button(An::IDC_INVERT, "Invert RX", 404, 52, 60, ui::style::kTvkToggle),
        Label(1196, "Test Timer", 344, 72, 56),
        {An::IDC_TIMER,
         Ctl::Static,
         "0d:00:00:00",
         ui::style::kAlignRight,
         false,
         {404, 72, 74, 10}},
        {An::IDC_START_STOP,
         Ctl::TvkButton,
         "Start/Stop",
         ui::style::kTvkToggle,
         false,
         {344, 92, 64, 14}},
        {An::IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {344, 112, 64, 14}},
        {An::IDC_HISTORY_RESET, Ctl::TvkButton, "Hist R", 0, false, {414, 112, 64, 14}},
    };
    for (std::size_t i = 0; i < An::kRows.size(); ++i) {
        const An::Row& row = An::kRows[i];
        const int y = (i < 3 ? 28 : 42) + static_cast<int>(i) * 12;
        c.push_back(Label(row.label, g_strGigeAnalyzerRowLabels.Text(i), 8, y, 66));
        c.push_back(Lamp(row.history, 80, y));
        c.push_back(Lamp(row.current, 94, y));
        c.push_back(Value(row.seconds, 110, y));
        if (row.count >= 0) {
            c.push_back(Value(row.count, 174, y));
            c.push_back(Value(row.ratio, 238, y));
        }
    }
    return c;
}

const ui::DialogTemplate& AnalyzerTemplate() {
    static const std::vector<ControlTemplate> controls = AnalyzerControls();
    static const ui::DialogTemplate dialog{An::IDD, 511, 153, controls, ui::DlgKind::Child, 0, ""};
    return dialog;
}

// In the order of their help topics, 0x78001 onwards.
constexpr int kAnalyzerHelp[] = {
    4197, 4196, 4192, 1120, 1115, 4170, 1095, 4179, 4171, 4172, 4173, 4174, 4177, 4175, 4176,
    4180, 4185, 4178, 4186, 4184, 4182, 4183, 4181, 1393, 4122, 4151, 1730, 4161, 4189, 4163,
    4159, 4158, 4160, 4162, 4167, 4190, 4169, 4165, 4164, 4166, 4168, 1196, 4150, 1381, 1373};

std::int32_t Int32At(const GIGA_BERT_ANALYZER& record, int offset) {
    std::int32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(&record) + offset, sizeof value);
    return value;
}
double DoubleAt(const GIGA_BERT_ANALYZER& record, int offset) {
    double value = 0;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(&record) + offset, sizeof value);
    return value;
}
BYTE ByteAt(const GIGA_BERT_ANALYZER& record, int offset) {
    return reinterpret_cast<const BYTE*>(&record)[offset];
}

std::string Count(std::int32_t value) {
    std::string text;
    CzvtHalfPageBase::FormatCount(value, text);
    return text;
}

std::string Unsigned(ULONGLONG value) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    return text;
}

} // namespace giga_bert_pages

namespace giga_bert {

DWORD ChangedFieldsOf(GeneratorAction action) {
    for (const ChangedFieldsRow& row : kChangedFields) {
        if (row.action == action) {
            return row.bits;
        }
    }
    return 0;
}

std::span<const int> FramingsOf(bool gigabit) {
    if (gigabit) {
        return giga_bert_pages::kGigabitFramings;
    }
    return giga_bert_pages::kOtherFramings;
}

std::span<const int> AlarmTypesOf(bool gigabit) {
    if (gigabit) {
        return giga_bert_pages::kGigabitAlarms;
    }
    return giga_bert_pages::kOtherAlarms;
}

// The lists are the same for every framing (a framing above 2 takes framing 2's).
std::span<const int> ErrorTypesOf(DWORD speed, int framing) {
    (void)framing;
    if (speed == 10) {
        return giga_bert_pages::kErrorsAt10;
    }
    return giga_bert_pages::kErrorsOther;
}

std::span<const int> RateKindsOf(DWORD speed, int framing) {
    return ErrorTypesOf(speed, framing);
}

std::string RatioText(double ratio) {
    std::string text;
    CzvtHalfPageBase::FormatRate(ratio, text);
    return text;
}

} // namespace giga_bert

// --- generator ----------------------------------------------------------------------------------

CzvtEthernetGIGGenerator::CzvtEthernetGIGGenerator(CWnd& tab, CUpdateDataStruct* data, int port)
    : CEthernetSubPageBase(giga_bert_pages::GeneratorTemplate(), tab, data, port, IDC_PANEL),
      m_pattern(*this, IDC_HEX, IDC_BINARY), m_rate(*this, IDC_RATE) {
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnTestPattern(); });
    MapCommand(IDC_SLOT, CBN_SELCHANGE, [this] { OnSlot(); });
    MapCommand(IDC_ERROR_TYPE, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(IDC_RATE_KIND, CBN_SELCHANGE, [this] { OnRateKind(); });
    MapCommand(IDC_ALARM, CBN_SELCHANGE, [this] { OnAlarmType(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnTyped(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnTyped(IDC_BINARY); });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_INVERT, [this] { OnInvert(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_START_STOP, [this] { OnStartStop(); });
    ethernet::SetHelpIds(*this, 0x77000, giga_bert_pages::kGeneratorHelp);
    Create(&tab);
}

CzvtEthernetGIGGenerator::~CzvtEthernetGIGGenerator() {
    DestroyWindow();
}

void CzvtEthernetGIGGenerator::ReadInterface() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetInterfaceSetup(m_interface);
    }
}

bool CzvtEthernetGIGGenerator::Gigabit() const {
    return (m_port == 2 ? m_interface.InterfaceKind2 : m_interface.InterfaceKind1) == 2;
}

DWORD CzvtEthernetGIGGenerator::Speed() const {
    return m_port == 2 ? m_interface.Speed2 : m_interface.Speed1;
}

BOOL CzvtEthernetGIGGenerator::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nLastLanguage = 255;
    m_bShown = 0;
    m_accept = true;
    m_owningTest = ethernet_page::PortTestOwner(m_pUDS, m_port, 64, 66, &m_testCase);
    pdh_controls::StyleCombos(*this, giga_bert_pages::kGeneratorCombos);
    if (m_owningTest == -1) {
        return TRUE;
    }
    Control<CTvkBttn>(IDC_START_STOP).SetValue(RunFlag() != 0 ? 1 : 0);
    giga_bert_pages::GiveTabFont(*this, m_tab, giga_bert_pages::kGeneratorCombos);
    constexpr int rate[] = {IDC_RATE};
    giga_bert_pages::GiveTabFont(*this, m_tab, rate);
    m_pattern.Setup();
    m_pUDS->GetGigaBertGeneratorConfig(m_record, static_cast<BYTE>(m_port - 1));
    ReadInterface();
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_FRAMING), giga_bert::FramingsOf(Gigabit()),
                          g_strGigeFraming);
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_ALARM), giga_bert::AlarmTypesOf(Gigabit()),
                          g_strGigeAlarms);
    giga_bert_pages::Select(*this, IDC_ALARM, m_record.AlarmType);
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_PATTERN), giga_bert_pages::kPatternIds,
                          g_strGigePatterns);
    FillErrorLists(m_record.Framing);
    auto& amount = Control<CComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    auto& slot = Control<CComboBox>(IDC_SLOT);
    for (int n = 1; n <= 10; ++n) {
        slot.AddString(std::to_string(n));
    }
    return TRUE;
}

void CzvtEthernetGIGGenerator::FillErrorLists(int framing) {
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_ERROR_TYPE),
                          giga_bert::ErrorTypesOf(Speed(), framing), g_strGigeErrorTypes);
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_RATE_KIND),
                          giga_bert::RateKindsOf(Speed(), framing), g_strGigeErrorTypesFixed);
}

void CzvtEthernetGIGGenerator::SetCaptions() {
    SetDlgItemText(IDC_TITLE_GEN, g_strEthernetPanelTitles.Text(m_port == 2 ? 9 : 7));
    for (const giga_bert_pages::Caption& caption : giga_bert_pages::kGeneratorCaptions) {
        SetDlgItemText(caption.id, g_strGigeGeneratorCaptions.Text(caption.item));
    }
    SetDlgItemText(IDC_INVERT, g_nLanguage == 1 ? "Inverser TX" : "Invert TX");
}

void CzvtEthernetGIGGenerator::Send(giga_bert::GeneratorAction action) {
    m_record.ChangedFields = giga_bert::ChangedFieldsOf(action);
    m_accept = false;
    if (m_pUDS != nullptr) {
        m_pUDS->SetGigaBertGeneratorConfig(m_record, static_cast<BYTE>(m_port - 1));
    }
}

void CzvtEthernetGIGGenerator::ShowRateOfKind(int kind) {
    // A kind outside the three shows the first kind's rate.
    const std::size_t index = kind >= 0 && kind <= 2 ? static_cast<std::size_t>(kind) : 0;
    m_rate.Set(m_record.ErrorRates[index]);
}

void CzvtEthernetGIGGenerator::EnableUserPattern(bool enable) {
    for (int id : giga_bert_pages::kUserPatternControls) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
}

void CzvtEthernetGIGGenerator::ShowSlot(int slot) {
    if (slot >= 0 && slot < 10) {
        m_pattern.Show(m_record.UserPatterns[static_cast<std::size_t>(slot)]);
    }
}

void CzvtEthernetGIGGenerator::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == 38 && data != nullptr) {
        OnTestCaseChanged(*static_cast<const TEST_CASE_CONFIG*>(data));
    } else if (itemId == (m_port == 2 ? 130u : 129u) && data != nullptr) {
        RefreshFromRecord(*static_cast<const GIGA_BERT_GENERATOR_CONFIG*>(data));
    }
}

void CzvtEthernetGIGGenerator::RefreshFromRecord(const GIGA_BERT_GENERATOR_CONFIG& record) {
    using giga_bert_pages::Select;
    if (m_bShown == 0 || !m_accept || m_owningTest == -1) {
        m_accept = true;
        return;
    }
    const bool framingChanged = record.Framing != m_record.Framing;
    m_record = record;
    ReadInterface();
    if (framingChanged) {
        FillErrorLists(m_record.Framing);
    }
    bool missing = !Select(*this, IDC_FRAMING, m_record.Framing);
    missing = !Select(*this, IDC_PATTERN, m_record.TestPattern) || missing;
    missing = !Select(*this, IDC_RATE_KIND, m_record.RateErrorKind) || missing;
    // The rate of a kind outside the three is missing too.
    missing = m_record.RateErrorKind > 2 || missing;
    ShowRateOfKind(m_record.RateErrorKind);
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_record.RateGenerationOn != 0 ? 1 : 0);
    Control<CComboBox>(IDC_SLOT).SetCurSel(static_cast<int>(m_record.UserPatternIndex));
    if (m_record.UserPatternIndex < 10) {
        ShowSlot(static_cast<int>(m_record.UserPatternIndex));
    }
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_record.InvertPattern != 0 ? 1 : 0);
    missing = !Select(*this, IDC_ERROR_TYPE, m_record.ErrorType) || missing;
    Control<CComboBox>(IDC_AMOUNT).SetCurSel(static_cast<int>(m_record.ErrorAmount) - 1);
    missing = !Select(*this, IDC_ALARM, m_record.AlarmType) || missing;
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_record.AlarmOn != 0 ? 1 : 0);
    EnableUserPattern(m_record.TestPattern == 3);
    if (missing) {
        m_record.Framing = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_FRAMING));
        m_record.AlarmType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ALARM));
        m_record.ErrorType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ERROR_TYPE));
        Send(giga_bert::GeneratorAction::RecordCorrected);
    }
}

void CzvtEthernetGIGGenerator::OnTestCaseChanged(const TEST_CASE_CONFIG& testCase) {
    if (m_bShown != 0 && m_owningTest != -1) {
        m_testCase = testCase;
        auto& button = Control<CTvkBttn>(IDC_START_STOP);
        const int flag = RunFlag() != 0 ? 1 : 0;
        if (button.GetValue() != flag) {
            button.SetValue(flag);
        }
    } else if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(m_testCase, 0);
    }
}

void CzvtEthernetGIGGenerator::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        UpdateCaptions();
        SetWindowContextHelpId(m_port == 2 ? 38552 : IDD);
        if (m_owningTest != -1 && m_pUDS != nullptr) {
            GIGA_BERT_GENERATOR_CONFIG record{};
            m_pUDS->GetGigaBertGeneratorConfig(record, static_cast<BYTE>(m_port - 1));
            RefreshFromRecord(record);
            Control<CTvkBttn>(IDC_START_STOP).SetValue(RunFlag() != 0 ? 1 : 0);
        } else if (m_pUDS != nullptr) {
            m_pUDS->GetTestCaseConfig(m_testCase, 0);
        }
    } else {
        panels::UserPatternFields::CloseKeyboard(m_pHost);
    }
}

void CzvtEthernetGIGGenerator::OnDestroy() {
    m_rate.Close();
    panels::UserPatternFields::CloseKeyboard(nullptr);
    CEthernetSubPageBase::OnDestroy();
}

bool CzvtEthernetGIGGenerator::PreTranslateKey(int virtualKey) {
    if (virtualKey == VK_RETURN) {
        if (m_pHost != nullptr) {
            m_pHost->SetFocus();
        }
        return true;
    }
    return CEthernetSubPageBase::PreTranslateKey(virtualKey);
}

void CzvtEthernetGIGGenerator::OnFocusChange(int controlId, bool gained,
                                             const ui::FocusPeer& other) {
    if (m_pattern.OnFocusChange(controlId, gained, other, Half()) && m_owningTest != -1) {
        // The bits of the last edit go out with it.
        m_accept = false;
        if (m_pUDS != nullptr) {
            m_pUDS->SetGigaBertGeneratorConfig(m_record, static_cast<BYTE>(m_port - 1));
        }
    }
    CEthernetSubPageBase::OnFocusChange(controlId, gained, other);
}

void CzvtEthernetGIGGenerator::OnFraming() {
    using giga_bert_pages::Select;
    if (m_owningTest == -1) {
        return;
    }
    m_record.ChangedFields = 0;
    m_record.Framing = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_FRAMING));
    bool correction = !Select(*this, IDC_ALARM, m_record.AlarmType) && m_record.AlarmOn != 0;
    ReadInterface();
    FillErrorLists(m_record.Framing);
    correction =
        (!Select(*this, IDC_RATE_KIND, m_record.RateErrorKind) && m_record.RateGenerationOn != 0) ||
        correction;
    Select(*this, IDC_ERROR_TYPE, m_record.ErrorType);
    ShowRateOfKind(giga_bert_pages::Selected(*this, IDC_RATE_KIND));
    if (!correction) {
        Send(giga_bert::GeneratorAction::Framing);
        return;
    }
    if (m_record.AlarmOn != 0) {
        m_record.AlarmType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ALARM));
    }
    if (m_record.RateGenerationOn != 0) {
        m_record.RateErrorKind = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_RATE_KIND));
    }
    Send(giga_bert::GeneratorAction::FramingCorrected);
}

void CzvtEthernetGIGGenerator::OnTestPattern() {
    if (m_owningTest == -1) {
        return;
    }
    m_record.TestPattern = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_PATTERN));
    EnableUserPattern(m_record.TestPattern == 3);
    Send(giga_bert::GeneratorAction::TestPattern);
}

void CzvtEthernetGIGGenerator::OnInvert() {
    if (m_owningTest == -1) {
        return;
    }
    m_record.InvertPattern = static_cast<BYTE>(Control<CTvkBttn>(IDC_INVERT).GetValue() != 0);
    Send(giga_bert::GeneratorAction::Invert);
}

void CzvtEthernetGIGGenerator::OnSlot() {
    if (m_owningTest == -1) {
        return;
    }
    const int slot = Control<CComboBox>(IDC_SLOT).GetCurSel();
    if (slot < 0 || slot >= 10) {
        return;
    }
    m_record.UserPatternIndex = static_cast<DWORD>(slot);
    ShowSlot(slot);
    Send(giga_bert::GeneratorAction::PatternSlot);
}

void CzvtEthernetGIGGenerator::OnTyped(int controlId) {
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(controlId);
    if (!typed || m_owningTest == -1) {
        return;
    }
    const int slot = Control<CComboBox>(IDC_SLOT).GetCurSel();
    if (slot >= 0 && slot < 10) {
        m_record.UserPatterns[static_cast<std::size_t>(slot)] = *typed;
    }
    m_record.ChangedFields = giga_bert::ChangedFieldsOf(giga_bert::GeneratorAction::PatternTyped);
}

void CzvtEthernetGIGGenerator::OnErrorType() {
    if (m_owningTest != -1) {
        m_record.ErrorType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ERROR_TYPE));
    }
}

void CzvtEthernetGIGGenerator::OnAmount() {
    if (m_owningTest != -1) {
        m_record.ErrorAmount = static_cast<BYTE>(Control<CComboBox>(IDC_AMOUNT).GetCurSel() + 1);
    }
}

void CzvtEthernetGIGGenerator::OnSendError() {
    if (m_owningTest == -1 || Control<CTvkBttn>(IDC_START_STOP).GetValue() == 0) {
        return;
    }
    ui::BeginWaitCursor();
    m_record.SendError = 1;
    m_record.ErrorType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ERROR_TYPE));
    Send(giga_bert::GeneratorAction::SendError);
    ui::EndWaitCursor();
}

void CzvtEthernetGIGGenerator::OnRateKind() {
    if (m_owningTest == -1) {
        return;
    }
    const int kind = giga_bert_pages::Selected(*this, IDC_RATE_KIND);
    ShowRateOfKind(kind);
    if (m_record.RateGenerationOn != 0) {
        m_record.RateErrorKind = static_cast<BYTE>(kind);
        Send(giga_bert::GeneratorAction::RateKind);
    }
}

void CzvtEthernetGIGGenerator::OnRateClick() {
    if (m_owningTest == -1) {
        return;
    }
    const panels::RateLimits limits{kHighestRate, kLowestRate};
    if (!m_rate.Edit(&limits, 1)) {
        return;
    }
    if (m_record.RateGenerationOn != 0 && m_record.RateErrorKind <= 2) {
        m_record.ErrorRates[m_record.RateErrorKind] = m_rate.Code();
        Send(giga_bert::GeneratorAction::RateValue);
    }
}

void CzvtEthernetGIGGenerator::OnRateOn() {
    if (m_owningTest == -1) {
        return;
    }
    m_record.RateGenerationOn = static_cast<BYTE>(Control<CTvkBttn>(IDC_RATE_ON).GetValue() != 0);
    const int kind = giga_bert_pages::Selected(*this, IDC_RATE_KIND);
    m_record.RateErrorKind = static_cast<BYTE>(kind);
    if (kind <= 2) {
        m_record.ErrorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
    }
    Send(giga_bert::GeneratorAction::RateOnOff);
}

void CzvtEthernetGIGGenerator::OnAlarmOn() {
    if (m_owningTest == -1) {
        return;
    }
    m_record.AlarmOn = static_cast<BYTE>(Control<CTvkBttn>(IDC_ALARM_ON).GetValue() != 0);
    Send(giga_bert::GeneratorAction::AlarmOnOff);
}

void CzvtEthernetGIGGenerator::OnAlarmType() {
    if (m_owningTest == -1) {
        return;
    }
    m_record.AlarmType = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_ALARM));
    if (m_record.AlarmOn != 0) {
        Send(giga_bert::GeneratorAction::AlarmType);
    }
}

void CzvtEthernetGIGGenerator::OnDefault() {
    if (m_owningTest != -1 && m_pUDS != nullptr) {
        // Restores the generator's defaults on the target.
        m_pUDS->InjectGigaBertError(static_cast<BYTE>(m_port - 1));
    }
}

void CzvtEthernetGIGGenerator::OnStartStop() {
    if (m_owningTest == -1) {
        return;
    }
    SetRunFlag(Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0 ? 1 : 0);
    if (m_pUDS != nullptr) {
        m_pUDS->SetTestCaseConfig(m_testCase);
    }
}

// --- analyzer -----------------------------------------------------------------------------------

CzvtEthernetGIGAnalyzer::CzvtEthernetGIGAnalyzer(CWnd& tab, CUpdateDataStruct* data, int port)
    : CEthernetSubPageBase(giga_bert_pages::AnalyzerTemplate(), tab, data, port, IDC_PANEL) {
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapClick(IDC_INVERT, [this] { OnInvert(); });
    MapClick(IDC_START_STOP, [this] { OnStartStop(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    ethernet::SetHelpIds(*this, 0x78000, giga_bert_pages::kAnalyzerHelp);
    Create(&tab);
}

CzvtEthernetGIGAnalyzer::~CzvtEthernetGIGAnalyzer() {
    DestroyWindow();
}

void CzvtEthernetGIGAnalyzer::EnableCurrentLamps(bool enable) {
    for (int id : IDC_CURRENT_LAMPS) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
    GetDlgItem(IDC_LOS_CURRENT)->EnableWindow(enable && m_gigabit ? TRUE : FALSE);
}

BOOL CzvtEthernetGIGAnalyzer::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nLastLanguage = 255;
    m_bShown = 0;
    constexpr int combos[] = {IDC_PATTERN, IDC_FRAMING};
    pdh_controls::StyleCombos(*this, combos);
    m_owningTest = ethernet_page::PortTestOwner(m_pUDS, m_port, 64, 66, &m_testCase);
    INTERFACE_SETUP setup{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetInterfaceSetup(setup);
    }
    m_gigabit = (m_port == 2 ? setup.InterfaceKind2 : setup.InterfaceKind1) == 2;
    if (m_owningTest == -1) {
        return TRUE;
    }
    const bool running = RunFlag() != 0;
    Control<CTvkBttn>(IDC_START_STOP).SetValue(running ? 1 : 0);
    EnableCurrentLamps(running);
    giga_bert_pages::GiveTabFont(*this, m_tab, combos);
    m_record.Framing = 255;
    m_record.TestPattern = 255;
    m_record.Invert = 0;
    constexpr int framings[] = {0, 1, 2};
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_FRAMING), framings, g_strGigeFraming);
    giga_bert_pages::Fill(Control<CCustomComboBox>(IDC_PATTERN), giga_bert_pages::kPatternIds,
                          g_strGigePatterns);
    for (int id : {IDC_LOS_SECONDS, IDC_LOS_HISTORY, IDC_LOS_LABEL}) {
        GetDlgItem(id)->EnableWindow(m_gigabit ? TRUE : FALSE);
    }
    if (!m_gigabit) {
        SetDlgItemText(IDC_LOS_SECONDS, "");
    }
    return TRUE;
}

void CzvtEthernetGIGAnalyzer::SetCaptions() {
    const bool french = g_nLanguage == 1;
    SetDlgItemText(IDC_TITLE_AN, g_strEthernetPanelTitles.Text(m_port == 2 ? 10 : 8));
    SetDlgItemText(IDC_PANEL, "Panel Config.");
    SetDlgItemText(IDC_INVERT, french ? "Inverser RX" : "Invert RX");
    SetDlgItemText(4152, french ? "Alarmes" : "Alarms");
    SetDlgItemText(4153, french ? "Erreurs" : "Errors");
    SetDlgItemText(4156, french ? "Compteur" : "Count");
    SetDlgItemText(4157, french ? "Débits" : "Rate");
    SetDlgItemText(4154, french ? "Secondes" : "Seconds");
    SetDlgItemText(4155, french ? "Secondes" : "Seconds");
}

void CzvtEthernetGIGAnalyzer::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == 38 && data != nullptr) {
        OnTestCaseChanged(*static_cast<const TEST_CASE_CONFIG*>(data));
    } else if (itemId == (m_port == 2 ? 132u : 131u)) {
        RefreshFromCache();
    }
}

void CzvtEthernetGIGAnalyzer::FollowRunFlag() {
    auto& button = Control<CTvkBttn>(IDC_START_STOP);
    const bool running = RunFlag() != 0;
    if (running && button.GetValue() == 0) {
        button.SetValue(1);
        EnableCurrentLamps(true);
    } else if (!running && button.GetValue() != 0) {
        button.SetValue(0);
        EnableCurrentLamps(false);
    }
}

void CzvtEthernetGIGAnalyzer::OnTestCaseChanged(const TEST_CASE_CONFIG& testCase) {
    if (m_owningTest == -1) {
        return;
    }
    m_testCase = testCase;
    if (m_bShown == 0) {
        return;
    }
    SetDlgItemText(IDC_TIMER, FormatTestTimer(ElapsedMs()));
    FollowRunFlag();
}

void CzvtEthernetGIGAnalyzer::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    SetWindowContextHelpId(m_port == 2 ? 38553 : IDD);
    if (m_owningTest != -1 && m_pUDS != nullptr) {
        TEST_CASE_CONFIG config{};
        m_pUDS->GetTestCaseConfig(config, 0);
        OnTestCaseChanged(config);
    }
    RefreshFromCache();
}

void CzvtEthernetGIGAnalyzer::RefreshFromCache() {
    if (m_bShown == 0 || m_pUDS == nullptr || m_owningTest == -1) {
        return;
    }
    using giga_bert_pages::Select;
    GIGA_BERT_ANALYZER record{};
    m_pUDS->GetGigaBertAnalyzer(record, static_cast<BYTE>(m_port - 1));
    bool correction = false;
    if (record.Framing != m_record.Framing) {
        correction = !Select(*this, IDC_FRAMING, record.Framing) || correction;
    }
    if (record.TestPattern != m_record.TestPattern) {
        correction = !Select(*this, IDC_PATTERN, record.TestPattern) || correction;
    }
    if (record.Invert != m_record.Invert) {
        Control<CTvkBttn>(IDC_INVERT).SetValue(record.Invert != 0 ? 1 : 0);
    }
    m_record = record;
    for (const Row& row : kRows) {
        if (row.history == IDC_LOS_HISTORY && !m_gigabit) {
            continue;
        }
        Control<CTvkBttn>(row.history)
            .SetValue(giga_bert_pages::ByteAt(record, row.offset + 1) != 0 ? 1 : 0);
        Control<CTvkBttn>(row.current)
            .SetValue(giga_bert_pages::ByteAt(record, row.offset) != 0 ? 1 : 0);
        SetDlgItemText(row.seconds,
                       giga_bert_pages::Count(giga_bert_pages::Int32At(record, row.offset + 2)));
        if (row.count >= 0) {
            SetDlgItemText(row.count, giga_bert_pages::Count(
                                          giga_bert_pages::Int32At(record, row.offset + 6)));
            SetDlgItemText(row.ratio, giga_bert::RatioText(
                                          giga_bert_pages::DoubleAt(record, row.offset + 10)));
        }
    }
    Control<CTvkBttn>(4189).SetValue(record.FrequencyHistory != 0 ? 1 : 0);
    Control<CTvkBttn>(4190).SetValue(record.FrequencyCurrent != 0 ? 1 : 0);
    const bool los = record.LosCurrent != 0;
    SetDlgItemText(IDC_FREQUENCY, los ? "" : giga_bert_pages::Unsigned(record.Frequency));
    SetDlgItemText(IDC_OFFSET_MIN, los ? "" : giga_bert_pages::Unsigned(record.FrequencyOffsetMin));
    SetDlgItemText(IDC_OFFSET_MAX, los ? "" : giga_bert_pages::Unsigned(record.FrequencyOffsetMax));
    if (correction) {
        m_record.Framing = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_FRAMING));
        m_record.TestPattern = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_PATTERN));
        Send(5);
    }
}

void CzvtEthernetGIGAnalyzer::Send(DWORD changed) {
    m_record.ChangedFields = changed;
    if (m_pUDS != nullptr) {
        m_pUDS->SetGigaBertAnalyzer(m_record, static_cast<BYTE>(m_port - 1));
    }
}

void CzvtEthernetGIGAnalyzer::OnPattern() {
    if (m_owningTest != -1) {
        m_record.TestPattern = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_PATTERN));
        Send(1);
    }
}

void CzvtEthernetGIGAnalyzer::OnFraming() {
    if (m_owningTest != -1) {
        m_record.Framing = static_cast<BYTE>(giga_bert_pages::Selected(*this, IDC_FRAMING));
        Send(4);
    }
}

void CzvtEthernetGIGAnalyzer::OnInvert() {
    if (m_owningTest != -1) {
        m_record.Invert = static_cast<BYTE>(Control<CTvkBttn>(IDC_INVERT).GetValue() != 0);
        Send(2);
    }
}

void CzvtEthernetGIGAnalyzer::OnStartStop() {
    if (m_owningTest == -1) {
        return;
    }
    const bool started = Control<CTvkBttn>(IDC_START_STOP).GetValue() != 0;
    SetRunFlag(started ? 1 : 0);
    EnableCurrentLamps(started);
    SetRunState(started ? 7 : 0);
    if (m_pUDS != nullptr) {
        m_pUDS->SetTestCaseConfig(m_testCase);
    }
}

void CzvtEthernetGIGAnalyzer::OnReset() {
    if (m_pUDS != nullptr) {
        // Resets the port's analyzer counters on the target.
        m_pUDS->StartGigaBertPort(static_cast<BYTE>(m_port - 1));
    }
}

void CzvtEthernetGIGAnalyzer::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        m_pUDS->ResetGigaBertPort(static_cast<BYTE>(m_port - 1));
    }
}
