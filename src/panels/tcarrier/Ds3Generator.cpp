#include "src/panels/tcarrier/Ds3Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/GeneratorErrorBlock.h"
#include "src/text/Ds3Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ds3_generator_page {

using namespace ds3_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr auto kOwnControls = std::to_array<ControlTemplate>({
    {IDC_TITLE, Ctl::TvkLabel, "DS3 Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 80),
    FieldLabel(IDC_PATTERN_LABEL, "Test Pattern", 2, 32, 56),
    Combo(IDC_PATTERN, 60, 32, 80),
    Button(IDC_INVERT, "Invert TX", 146, 32, 56, kToggle),
    FieldLabel(IDC_USER_PATTERN_HEAD, "User Pattern", 2, 50, 150),
    FieldLabel(IDC_NUMBER_LABEL, "Pattern", 2, 64, 36),
    Combo(IDC_NUMBER, 40, 64, 34),
    FieldLabel(IDC_HEX_LABEL, "Hex Display", 80, 64, 60),
    {IDC_HEX, Ctl::Edit, "", 0, false, {142, 64, 50, 12}},
    FieldLabel(IDC_BINARY_LABEL, "Binary Display", 2, 80, 66),
    {IDC_BINARY, Ctl::Edit, "", 0, false, {70, 80, 150, 12}},
    Button(IDC_DEFAULT, "Default", 2, 100, 56),
});
constexpr generator_error_block::Ids kErrorBlockIds{
    IDC_MANUAL_HEAD, IDC_ERROR_TYPE_LABEL, IDC_ERROR_TYPE, IDC_AMOUNT_LABEL, IDC_AMOUNT,
    IDC_SEND_ERROR,  IDC_RATE_KIND_LABEL,  IDC_RATE_KIND,  IDC_RATE_LABEL,   IDC_RATE,
    IDC_RATE_ON,     IDC_ALARM_HEAD,       IDC_ALARM,      IDC_ALARM_ON,     IDC_RATE_RECORD};
constexpr auto kControls =
    generator_error_block::WithBlock(kOwnControls, generator_error_block::Controls(kErrorBlockIds));
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x27000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(1115, 0x01), Help(1120, 0x02), Help(1181, 0x03), Help(1132, 0x04), Help(1191, 0x05),
    Help(1186, 0x06), Help(1553, 0x07), Help(1126, 0x08), Help(1146, 0x09), Help(1152, 0x0A),
    Help(1149, 0x0D), Help(1164, 0x10), Help(1060, 0x11), Help(1730, 0x12), Help(1447, 0x13),
    Help(4243, 0x14), Help(4244, 0x15), Help(4245, 0x16),
};

constexpr DWORD kRecordItems[] = {3};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS3Generator::kPanelId;
    params.ownershipSlot = panels::kSlotDs3Owner;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    return params;
}

constexpr int kRatesOther[] = {0};
constexpr int kRatesLine[] = {0, 1};
constexpr int kUnframed[] = {0};
constexpr int kUnframedLine[] = {0, 4, 5};
constexpr int kM13[] = {0, 3, 1};
constexpr int kM13Line[] = {0, 4, 3, 1, 5};
constexpr int kCbit[] = {0, 2, 3, 1, 6};
constexpr int kCbitLine[] = {0, 4, 2, 3, 1, 6, 5};
constexpr int kAlarms[] = {0, 1, 2};
constexpr panels::RateLimits kLimits[] = {
    {0x09090002, 0x00010009}, {0x01000002, 0x00010009}, {0x09090002, 0x00010009},
    {0x09090002, 0x00010009}, {0x09090002, 0x00010009},
};
constexpr int kCombos[] = {IDC_FRAMING, IDC_PATTERN,   IDC_NUMBER, IDC_ERROR_TYPE,
                           IDC_AMOUNT,  IDC_RATE_KIND, IDC_ALARM};
constexpr std::uint32_t kTypeBits = 0x40 | 0x2000 | 0x40000;
constexpr DWORD kNoAlarm = 255;

} // namespace ds3_generator_page

namespace ds3_generator {

std::span<const int> RateTypesOf(bool line) {
    using namespace ds3_generator_page;
    return line ? std::span<const int>(kRatesLine) : std::span<const int>(kRatesOther);
}

std::span<const int> ErrorTypesOf(bool line, int framing) {
    using namespace ds3_generator_page;
    switch (framing) {
    case 0:
        return line ? std::span<const int>(kUnframedLine) : std::span<const int>(kUnframed);
    case 1:
        return line ? std::span<const int>(kM13Line) : std::span<const int>(kM13);
    case 2:
        return line ? std::span<const int>(kCbitLine) : std::span<const int>(kCbit);
    default:
        return {};
    }
}

std::span<const int> AlarmsOf(int framing) {
    return framing == 1 || framing == 2 ? std::span<const int>(ds3_generator_page::kAlarms)
                                        : std::span<const int>{};
}

std::span<const panels::RateLimits> RateLimitRows() {
    return ds3_generator_page::kLimits;
}

} // namespace ds3_generator

CzvtDS3Generator::CzvtDS3Generator(CWnd* host, const BYTE* buffer, CUpdateDataStruct* data)
    : CzvtPanelBase(ds3_generator_page::kTemplate, host, data, ds3_generator_page::Params()),
      m_pattern(*this, ds3_generator::IDC_HEX, ds3_generator::IDC_BINARY),
      m_rate(*this, ds3_generator::IDC_RATE) {
    using namespace ds3_generator;
    if (buffer != nullptr) {
        std::memcpy(&m_record, buffer, sizeof m_record);
    }
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapCommand(IDC_NUMBER, CBN_SELCHANGE, [this] { OnNumber(); });
    MapCommand(IDC_ERROR_TYPE, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(IDC_RATE_KIND, CBN_SELCHANGE, [this] { OnRateKind(); });
    MapCommand(IDC_ALARM, CBN_SELCHANGE, [this] { OnAlarm(); });
    MapCommand(IDC_HEX, EN_CHANGE, [this] { OnTyped(IDC_HEX); });
    MapCommand(IDC_BINARY, EN_CHANGE, [this] { OnTyped(IDC_BINARY); });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_INVERT, [this] { OnInvert(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS3Generator::~CzvtDS3Generator() {
    DestroyWindow();
}

BOOL CzvtDS3Generator::OnInitDialog() {
    using namespace ds3_generator;
    using namespace ds3_generator_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    UpdateCaptions();
    ReadTestCaseCopy();
    ApplyPageFont(kCombos);
    const int rate[] = {IDC_RATE};
    ApplyPageFont(rate);
    pdh_controls::StyleCombos(*this, kCombos);
    m_pattern.Setup();
    // The working copy starts from the cache: the sub-page's buffer is never filled.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS3GeneratorConfig(m_record, 0);
    }
    m_record.manualInjection = 0;
    m_shownFraming = 255;
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (std::size_t code = 0; code < 3; ++code) {
        framing.AddString(g_strDs3Framing.Text(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (std::size_t code = 0; code <= kUserPatternCode; ++code) {
        pattern.AddString(g_strDs3TestPatterns.Text(code));
    }
    auto& number = Control<CCustomComboBox>(IDC_NUMBER);
    for (int n = 1; n <= 10; ++n) {
        number.AddString(std::to_string(n));
    }
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    return TRUE;
}

void CzvtDS3Generator::ApplyCaptions() {
    using namespace ds3_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
    label(IDC_USER_PATTERN_HEAD, generator.Text(12));
    label(IDC_NUMBER_LABEL, generator.Text(11));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_MANUAL_HEAD, generator.Text(10));
    label(IDC_ERROR_TYPE_LABEL, generator.Text(8));
    label(IDC_AMOUNT_LABEL, generator.Text(4));
    label(IDC_ALARM_HEAD, generator.Text(3));
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(generator.Text(2));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
}

void CzvtDS3Generator::OnShowWindow(BOOL show) {
    using namespace ds3_generator;
    m_bShown = show ? 1 : 0;
    if (!show) {
        panels::UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    RefreshFromRecord();
}

void CzvtDS3Generator::OnDestroy() {
    using namespace ds3_generator;
    panels::UserPatternFields::CloseKeyboard(nullptr);
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtDS3Generator::CloseChildDialog() {
    using namespace ds3_generator;
    m_rate.Close();
}

void CzvtDS3Generator::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds3_generator;
    (void)data;
    if (itemId == 3) {
        RefreshFromRecord();
    }
}

// The DS3-line flag follows the owning test's type, at every refresh.
bool CzvtDS3Generator::LineTest() const {
    using namespace ds3_generator;
    std::array<std::uint8_t, panels::kTestCaseSize> testCase{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(testCase), 0);
    }
    return panels::TestTypeCodeOf(testCase, TestIndex()) == 2;
}

void CzvtDS3Generator::FillLists(int framing) {
    using namespace ds3_generator;
    using pdh_controls::Terminated;
    Control<CCustomComboBox>(IDC_RATE_KIND)
        .FillFromTextIds(Terminated(RateTypesOf(m_line)).data(), g_strDs3ErrorRateTypes);
    Control<CCustomComboBox>(IDC_ERROR_TYPE)
        .FillFromTextIds(Terminated(ErrorTypesOf(m_line, framing)).data(),
                         g_strDs3ManualErrorTypes);
    Control<CCustomComboBox>(IDC_ALARM).FillFromTextIds(
        Terminated(AlarmsOf(framing)).data(), IsSdh() ? g_strDs3AlarmsSdh : g_strDs3Alarms);
    m_shownFraming = framing;
}

void CzvtDS3Generator::ShowKindRate(int kind) {
    using namespace ds3_generator;
    if (kind >= 0 && kind < 5) {
        m_rate.Set(m_record.errorRates[static_cast<std::size_t>(kind)]);
    }
}

void CzvtDS3Generator::ApplyUserPatternRule() {
    using namespace ds3_generator;
    const bool user = m_record.testPattern == static_cast<DWORD>(kUserPatternCode);
    for (int id : {IDC_NUMBER, IDC_HEX, IDC_BINARY}) {
        EnableControl(id, user);
    }
    for (int id : {IDC_NUMBER_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        Control<CTvkStatic>(id).Enable(user);
    }
}

// Selects the stored rate and manual error types in their lists; true when a correction is due.
bool CzvtDS3Generator::SelectTypes() {
    using namespace ds3_generator;
    auto& kinds = Control<CCustomComboBox>(IDC_RATE_KIND);
    bool correction =
        kinds.SelectByItemData(m_record.rateErrorKind) != 1 && m_record.rateGeneration != 0;
    if (m_record.rateErrorKind < 5) {
        ShowKindRate(kinds.GetSelectedItemData());
    }
    correction |= Control<CCustomComboBox>(IDC_ERROR_TYPE)
                      .SelectByItemData(static_cast<std::int32_t>(m_record.manualErrorType)) != 1;
    return correction;
}

// An empty alarm list (Unframed) switches a set alarm off; a filled one must offer the type.
bool CzvtDS3Generator::UpdateAlarmControls(std::uint32_t& mask) {
    using namespace ds3_generator;
    auto& alarms = Control<CCustomComboBox>(IDC_ALARM);
    auto& button = Control<CTvkBttn>(IDC_ALARM_ON);
    if (alarms.GetCount() == 0) {
        button.SetValue(0);
        EnableControl(IDC_ALARM_ON, false);
        EnableControl(IDC_ALARM, false);
        Control<CTvkStatic>(IDC_ALARM_HEAD).Enable(false);
        if (m_record.alarmOn == 1) {
            m_record.alarmOn = 0;
            mask |= 0x1000;
            return true;
        }
        return false;
    }
    EnableControl(IDC_ALARM_ON, true);
    EnableControl(IDC_ALARM, true);
    Control<CTvkStatic>(IDC_ALARM_HEAD).Enable(true);
    button.SetValue(m_record.alarmOn != 0 ? 1 : 0);
    return alarms.SelectByItemData(static_cast<std::int32_t>(m_record.alarm)) != 1;
}

// The three types read back from the lists, all three named in the mask. The empty alarm list of
// an unframed signal gives the undefined type 255; the rate and error lists are never empty.
void CzvtDS3Generator::TakeTypes(std::uint32_t& mask) {
    using namespace ds3_generator;
    using ds3_generator_page::kTypeBits;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind >= 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
    }
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<DWORD>(type);
    }
    const int alarm = Control<CCustomComboBox>(IDC_ALARM).GetSelectedItemData();
    m_record.alarm = alarm >= 0 ? static_cast<DWORD>(alarm) : ds3_generator_page::kNoAlarm;
    mask |= kTypeBits;
}

void CzvtDS3Generator::Send(std::uint32_t mask, bool sendError) {
    using namespace ds3_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    m_record.manualInjection = sendError ? 1 : 0;
    m_record.changedMask = mask;
    RunRequest([this] { m_pUDS->SetDS3GeneratorConfig(m_record); });
    m_record.manualInjection = 0;
}

void CzvtDS3Generator::RefreshFromRecord() {
    using namespace ds3_generator;
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    DS3_GENERATOR_CONFIG record{};
    m_pUDS->GetDS3GeneratorConfig(record, 0);
    m_line = LineTest();
    if (record.framing <= 2 && static_cast<int>(record.framing) != m_shownFraming) {
        Control<CCustomComboBox>(IDC_FRAMING).SetCurSel(static_cast<int>(record.framing));
        FillLists(static_cast<int>(record.framing));
    }
    m_record = record;
    m_record.manualInjection = 0;
    bool correction = SelectTypes();
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_record.rateGeneration != 0 ? 1 : 0);
    Control<CCustomComboBox>(IDC_PATTERN)
        .SetCurSel(m_record.testPattern <= static_cast<DWORD>(kUserPatternCode)
                       ? static_cast<int>(m_record.testPattern)
                       : -1);
    const DWORD index = m_record.userPatternInUse;
    Control<CCustomComboBox>(IDC_NUMBER).SetCurSel(index < 10 ? static_cast<int>(index) : -1);
    if (index < 10) {
        m_pattern.Show(m_record.userPatterns[index]);
    }
    ApplyUserPatternRule();
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_record.invertPattern != 0 ? 1 : 0);
    const DWORD amount = m_record.manualErrorAmount;
    Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(amount == 0 ? 0 : static_cast<int>(amount) - 1);
    std::uint32_t mask = m_record.changedMask;
    correction |= UpdateAlarmControls(mask);
    if (correction) {
        TakeTypes(mask);
        Send(mask);
    }
}

void CzvtDS3Generator::OnFraming() {
    using namespace ds3_generator;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetCurSel();
    if (framing < 0 || framing > 2) {
        return;
    }
    m_record.framing = static_cast<DWORD>(framing);
    std::uint32_t mask = 0x1;
    FillLists(framing);
    bool correction = SelectTypes();
    correction |= UpdateAlarmControls(mask);
    if (correction) {
        TakeTypes(mask);
    }
    Send(mask);
}

void CzvtDS3Generator::OnPattern() {
    using namespace ds3_generator;
    const int pattern = Control<CCustomComboBox>(IDC_PATTERN).GetCurSel();
    if (pattern < 0) {
        return;
    }
    m_record.testPattern = static_cast<DWORD>(pattern);
    ApplyUserPatternRule();
    Send(0x2);
}

void CzvtDS3Generator::OnInvert() {
    using namespace ds3_generator;
    m_record.invertPattern = Control<CTvkBttn>(IDC_INVERT).GetValue() != 0 ? 1 : 0;
    Send(0x10);
}

void CzvtDS3Generator::OnNumber() {
    using namespace ds3_generator;
    const int index = Control<CCustomComboBox>(IDC_NUMBER).GetCurSel();
    if (index < 0 || index > 9) {
        return;
    }
    m_record.userPatternInUse = static_cast<DWORD>(index);
    m_pattern.Show(m_record.userPatterns[static_cast<std::size_t>(index)]);
    Send(0x8);
}

void CzvtDS3Generator::OnTyped(int id) {
    using namespace ds3_generator;
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    const int index = Control<CCustomComboBox>(IDC_NUMBER).GetCurSel();
    if (typed && index >= 0 && index <= 9) {
        m_record.userPatterns[static_cast<std::size_t>(index)] = *typed;
    }
}

void CzvtDS3Generator::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    using namespace ds3_generator;
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        CommitUserPattern();
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

void CzvtDS3Generator::CommitUserPattern() {
    using namespace ds3_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    DS3_GENERATOR_CONFIG cached{};
    m_pUDS->GetDS3GeneratorConfig(cached, 0);
    switch (panels::PatternCommitOf(cached, m_record)) {
    case panels::PatternCommit::Send:
        Send(0x4);
        break;
    case panels::PatternCommit::Refresh:
        RefreshFromRecord();
        break;
    case panels::PatternCommit::Nothing:
        break;
    }
}

void CzvtDS3Generator::OnErrorType() {
    using namespace ds3_generator;
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<DWORD>(type);
    }
}

void CzvtDS3Generator::OnAmount() {
    using namespace ds3_generator;
    const int index = Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_record.manualErrorAmount = static_cast<DWORD>(index + 1);
    }
}

void CzvtDS3Generator::OnSendError() {
    using namespace ds3_generator;
    Send(0x20 | 0x40 | 0x80, true);
}

void CzvtDS3Generator::OnRateKind() {
    using namespace ds3_generator;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0 || kind >= 5) {
        return;
    }
    ShowKindRate(kind);
    if (m_record.rateGeneration != 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
        Send(0x40000);
    }
}

void CzvtDS3Generator::OnRateOn() {
    using namespace ds3_generator;
    m_record.rateGeneration = Control<CTvkBttn>(IDC_RATE_ON).GetValue() != 0 ? 1 : 0;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0 || kind >= 5) {
        return;
    }
    m_record.rateErrorKind = static_cast<BYTE>(kind);
    m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
    std::uint32_t mask = 0x70000;
    if (kind == 0) {
        m_record.errorSwitch0 = m_record.rateGeneration;
        m_record.errorRate0 = m_record.errorRates[0];
        mask |= 0x300;
    } else if (kind == 1) {
        m_record.errorSwitch1 = m_record.rateGeneration;
        m_record.errorRate1 = m_record.errorRates[1];
        mask |= 0xC00;
    }
    Send(mask);
}

void CzvtDS3Generator::OnRateClick() {
    using namespace ds3_generator;
    const int selected = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (!m_rate.Edit(panels::RateLimitsOf(RateLimitRows(), selected))) {
        return;
    }
    const int kind = m_record.rateErrorKind;
    if (kind < 5 && m_record.rateGeneration != 0) {
        m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
        std::uint32_t mask = 0x20000;
        if (kind == 0) {
            m_record.errorRate0 = m_record.errorRates[0];
            mask |= 0x200;
        } else if (kind == 1) {
            m_record.errorRate1 = m_record.errorRates[1];
            mask |= 0x800;
        }
        Send(mask);
    }
    ReportValue(IDC_RATE_RECORD, m_rate.RecordedText());
}

void CzvtDS3Generator::OnAlarmOn() {
    using namespace ds3_generator;
    m_record.alarmOn = Control<CTvkBttn>(IDC_ALARM_ON).GetValue() != 0 ? 1 : 0;
    Send(0x3000);
}

void CzvtDS3Generator::OnAlarm() {
    using namespace ds3_generator;
    const int alarm = Control<CCustomComboBox>(IDC_ALARM).GetSelectedItemData();
    if (alarm < 0) {
        return;
    }
    m_record.alarm = static_cast<DWORD>(alarm);
    if (m_record.alarmOn != 0) {
        Send(0x2000);
    }
}

void CzvtDS3Generator::OnDefault() {
    using namespace ds3_generator;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RestoreDefaultDS3GeneratorConfig(); });
    }
}
