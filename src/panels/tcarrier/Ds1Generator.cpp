#include "src/panels/tcarrier/Ds1Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/GeneratorErrorBlock.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>
#include <vector>

namespace ds1_generator_page {

using namespace ds1_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Signal and pattern on the left, errors and alarms on the right (dialog units).
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr auto kOwnControls = std::to_array<ControlTemplate>({
    {IDC_TITLE, Ctl::TvkLabel, "DS1 Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 70),
    FieldLabel(IDC_LINE_CODING_LABEL, "Line Coding", 136, 16, 62),
    Combo(IDC_LINE_CODING, 200, 16, 56),
    FieldLabel(IDC_PATTERN_LABEL, "Test Pattern", 2, 32, 56),
    Combo(IDC_PATTERN, 60, 32, 70),
    Button(IDC_INVERT, "Invert TX", 136, 32, 50, kToggle),
    Button(IDC_FRACTIONAL, "Fractional T1", 190, 32, 66, kToggle),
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
constexpr auto kControls = generator_error_block::WithBlock(
    kOwnControls, generator_error_block::Controls(kErrorBlockIds, "On/Off "));
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x25000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(1115, 0x1),  Help(1120, 0x2),  Help(1106, 0x3),  Help(1181, 0x4),  Help(1182, 0x5),
    Help(1132, 0x6),  Help(1191, 0x7),  Help(1186, 0x8),  Help(1534, 0x9),  Help(1126, 0xA),
    Help(1146, 0xB),  Help(1152, 0xC),  Help(1149, 0xF),  Help(1164, 0x12), Help(1060, 0x13),
    Help(1730, 0x14), Help(1445, 0x15), Help(4243, 0x16), Help(4244, 0x17), Help(4245, 0x18),
    Help(1528, 0x1),  Help(1529, 0x2),  Help(1307, 0x3),  Help(1530, 0x6),  Help(1531, 0x6),
    Help(1533, 0x7),  Help(1532, 0x8),  Help(1534, 0xA),  Help(1535, 0xA),  Help(1536, 0xB),
    Help(4242, 0x16), Help(3030, 0x17), Help(1538, 0xF),
};

constexpr DWORD kRecordItems[] = {1};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS1Generator::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    params.byteFieldKeys = true;
    return params;
}

// Error types and rate kinds by row (line flag 0 or 3 + 6 x fractional + framing).
constexpr int kE0[] = {0};
constexpr int kE1[] = {0, 2, 3};
constexpr int kE2[] = {0, 2, 1, 3};
constexpr int kE3[] = {0, 4, 5};
constexpr int kE4[] = {0, 4, 2, 3, 5};
constexpr int kE5[] = {0, 4, 2, 1, 3, 5};
constexpr int kE9[] = {0, 4};
constexpr int kE10[] = {0, 4, 2, 3};
constexpr int kE11[] = {0, 4, 2, 1, 3};
constexpr std::span<const int> kErrorRows[] = {kE0, kE1, kE2, kE3, kE4,  kE5,
                                               {},  kE1, kE2, kE9, kE10, kE11};
constexpr int kK0[] = {0};
constexpr int kK1[] = {0, 2};
constexpr int kK2[] = {0, 2, 3};
constexpr int kK3[] = {0, 1};
constexpr int kK4[] = {0, 1, 2};
constexpr int kK5[] = {0, 1, 2, 3};
constexpr std::span<const int> kRateRows[] = {kK0, kK1, kK2, kK3, kK4, kK5,
                                              {},  kK1, kK2, kK3, kK4, kK5};
constexpr int kAlarmsUnframed[] = {0};
constexpr int kAlarmsFramed[] = {0, 1};
constexpr int kPatterns[] = {0, 1, 2, 15, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr panels::RateLimits kLimits[] = {
    {0x09090002, 0x00010009},
    {0x09090002, 0x00010009},
    {0x01000002, 0x00010009},
    {0x09090002, 0x00010007},
};

constexpr int kCombos[] = {IDC_FRAMING,    IDC_LINE_CODING, IDC_PATTERN,   IDC_NUMBER,
                           IDC_ERROR_TYPE, IDC_AMOUNT,      IDC_RATE_KIND, IDC_ALARM};
constexpr int kButtons[] = {IDC_INVERT,  IDC_SEND_ERROR, IDC_FRACTIONAL,
                            IDC_RATE_ON, IDC_DEFAULT,    IDC_ALARM_ON};

} // namespace ds1_generator_page

namespace ds1_generator {

int RowOf(int lineFlag, int fractional, int framing) {
    return lineFlag + 6 * fractional + framing;
}

std::span<const int> ErrorTypesOf(int row) {
    const auto& rows = ds1_generator_page::kErrorRows;
    return row >= 0 && row < 12 ? rows[row] : std::span<const int>{};
}

std::span<const int> RateKindsOf(int row) {
    const auto& rows = ds1_generator_page::kRateRows;
    return row >= 0 && row < 12 ? rows[row] : std::span<const int>{};
}

std::span<const int> AlarmsOf(int framing) {
    if (framing == 0) {
        return ds1_generator_page::kAlarmsUnframed;
    }
    return ds1_generator_page::kAlarmsFramed;
}

std::span<const int> PatternCodes() {
    return ds1_generator_page::kPatterns;
}

std::span<const panels::RateLimits> RateLimitRows() {
    return ds1_generator_page::kLimits;
}

} // namespace ds1_generator

CzvtDS1Generator::CzvtDS1Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds1_generator_page::kTemplate, host, data, ds1_generator_page::Params()),
      m_pattern(*this, ds1_generator::IDC_HEX, ds1_generator::IDC_BINARY),
      m_rate(*this, ds1_generator::IDC_RATE) {
    using namespace ds1_generator;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_LINE_CODING, CBN_SELCHANGE, [this] { OnLineCoding(); });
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
    MapClick(IDC_FRACTIONAL, [this] { OnFractional(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS1Generator::~CzvtDS1Generator() {
    DestroyWindow();
}

BOOL CzvtDS1Generator::OnInitDialog() {
    using namespace ds1_generator;
    using namespace ds1_generator_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    m_rate.Close();
    m_lineFlag = 0;
    m_shownFraming = 255;
    m_shownFractional = 255;
    m_pattern.Setup();
    ReadTestAndWording();
    UpdateCaptions();
    if (HasTest()) {
        m_lineFlag = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == 1 ? 3 : 0;
    }
    // The working copy starts from the cache, so that an action before the first refresh sends
    // what the target holds.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(m_record, 0);
    }
    m_record.manualInjection = 0;
    const int fontControls[] = {IDC_FRAMING,   IDC_LINE_CODING, IDC_PATTERN,
                                IDC_NUMBER,    IDC_ERROR_TYPE,  IDC_AMOUNT,
                                IDC_RATE_KIND, IDC_ALARM,       IDC_RATE};
    ApplyPageFont(fontControls);
    pdh_controls::StyleCombos(*this, kCombos);
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (std::size_t code = 0; code < 3; ++code) {
        framing.AddString(g_strDs1Framing.Text(code));
    }
    auto& coding = Control<CCustomComboBox>(IDC_LINE_CODING);
    for (std::size_t code = 0; code < 2; ++code) {
        coding.AddString(g_strDs1LineCoding.Text(code));
    }
    auto& number = Control<CCustomComboBox>(IDC_NUMBER);
    for (int n = 1; n <= 10; ++n) {
        number.AddString(std::to_string(n));
    }
    Control<CCustomComboBox>(IDC_PATTERN)
        .FillFromTextIds(Terminated(kPatterns).data(), g_strDs1TestPatterns);
    Look(IDC_LINE_CODING_LABEL, m_lineFlag != 0);
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    return TRUE;
}

// At initialisation only: the captions and the line flag stay for the page's life.
void CzvtDS1Generator::ApplyCaptions() {
    using namespace ds1_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const std::string& text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    button(IDC_FRACTIONAL, g_strFractionalDs1Names.Text(IsSdh() ? 0 : 1));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    label(IDC_LINE_CODING_LABEL, analyzer.Text(6));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    button(IDC_INVERT, generator.Text(13));
    label(IDC_USER_PATTERN_HEAD, generator.Text(12));
    label(IDC_NUMBER_LABEL, generator.Text(11));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_MANUAL_HEAD, generator.Text(10));
    label(IDC_ERROR_TYPE_LABEL, generator.Text(8));
    label(IDC_AMOUNT_LABEL, generator.Text(4));
    label(IDC_ALARM_HEAD, generator.Text(3));
    button(IDC_DEFAULT, generator.Text(2));
    button(IDC_PANEL_CONFIG, analyzer.Text(20));
}

void CzvtDS1Generator::OnShowWindow(BOOL show) {
    using namespace ds1_generator;
    m_bShown = show ? 1 : 0;
    if (!show) {
        panels::UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
}

void CzvtDS1Generator::OnDestroy() {
    using namespace ds1_generator;
    panels::UserPatternFields::CloseKeyboard(nullptr);
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtDS1Generator::CloseChildDialog() {
    using namespace ds1_generator;
    m_rate.Close();
}

void CzvtDS1Generator::Enable(int id, bool on) {
    using namespace ds1_generator;
    EnableControl(id, on && IsPanelEnabled());
}

void CzvtDS1Generator::Look(int labelId, bool on) {
    using namespace ds1_generator;
    Control<CTvkStatic>(labelId).Enable(on);
}

int CzvtDS1Generator::Row(int fractional, int framing) const {
    using namespace ds1_generator;
    return RowOf(m_lineFlag, fractional != 0 ? 1 : 0, framing);
}

void CzvtDS1Generator::FillRowCombos(int row) {
    using namespace ds1_generator;
    using pdh_controls::Terminated;
    Control<CCustomComboBox>(IDC_RATE_KIND)
        .FillFromTextIds(Terminated(RateKindsOf(row)).data(), g_strDs1RateErrorTypes);
    Control<CCustomComboBox>(IDC_ERROR_TYPE)
        .FillFromTextIds(Terminated(ErrorTypesOf(row)).data(), g_strDs1ErrorTypes);
}

void CzvtDS1Generator::FillAlarms(int framing) {
    using namespace ds1_generator;
    Control<CCustomComboBox>(IDC_ALARM).FillFromTextIds(
        pdh_controls::Terminated(AlarmsOf(framing)).data(), g_strDs1Alarms);
}

// Fractional mode takes the pattern away; otherwise the user pattern controls follow the pattern.
void CzvtDS1Generator::ApplyPatternRule() {
    using namespace ds1_generator;
    const bool fractional = m_record.fractionalT1 != 0;
    if (fractional) {
        ApplyUserPatternRule(false);
    } else {
        ApplyUserPatternRule(m_record.testPattern == kUserPatternCode);
    }
    Enable(IDC_PATTERN, !fractional);
    Enable(IDC_INVERT, !fractional);
    Look(IDC_PATTERN_LABEL, !fractional);
}

void CzvtDS1Generator::ApplyUserPatternRule(bool user) {
    using namespace ds1_generator;
    for (int id : {IDC_NUMBER, IDC_HEX, IDC_BINARY}) {
        Enable(id, user);
    }
    for (int id : {IDC_NUMBER_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        Look(id, user);
    }
}

void CzvtDS1Generator::EnableAmountByType() {
    using namespace ds1_generator;
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    Enable(IDC_AMOUNT, type != kOof);
}

void CzvtDS1Generator::ShowKindRate(int kind) {
    using namespace ds1_generator;
    if (kind >= 0 && kind < 4) {
        m_rate.Set(m_record.errorRates[static_cast<std::size_t>(kind)]);
    }
}

// A combo's selection read back into a record field; a combo without one leaves the field.
bool CzvtDS1Generator::ReadBack(int comboId, BYTE& field) {
    using namespace ds1_generator;
    const int value = Control<CCustomComboBox>(comboId).GetSelectedItemData();
    if (value < 0) {
        return false;
    }
    field = static_cast<BYTE>(value);
    return true;
}

void CzvtDS1Generator::Send(std::uint32_t mask, bool sendError) {
    using namespace ds1_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    // The send-error byte asks for one burst: only Send Error's own send carries it.
    m_record.manualInjection = sendError ? 1 : 0;
    m_record.changedMask = mask;
    RunRequest([this] { m_pUDS->SetDS1GeneratorConfig(m_record); });
    m_record.manualInjection = 0;
}

void CzvtDS1Generator::RefreshFromRecord() {
    using namespace ds1_generator;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetDS1GeneratorConfig(m_record, 0);
    m_record.manualInjection = 0;
    const int framing = m_record.framing;
    const int fractional = m_record.fractionalT1;
    if ((framing != m_shownFraming || fractional != m_shownFractional) && framing < 3) {
        const int row = Row(fractional, framing);
        if (row < 12) {
            FillRowCombos(row);
        }
        FillAlarms(framing);
        m_shownFraming = framing;
        m_shownFractional = fractional;
    }
    bool miss = false;
    Control<CCustomComboBox>(IDC_FRAMING).SetCurSel(framing < 3 ? framing : -1);
    miss |= Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(m_record.testPattern) != 1;
    auto& kinds = Control<CCustomComboBox>(IDC_RATE_KIND);
    miss |= kinds.SelectByItemData(m_record.rateErrorKind) != 1;
    const int kind = kinds.GetSelectedItemData();
    if (kind >= 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
    }
    ShowKindRate(kind);
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_record.rateGeneration != 0 ? 1 : 0);
    const std::uint32_t index = m_record.userPatternInUse;
    Control<CCustomComboBox>(IDC_NUMBER).SetCurSel(index < 10 ? static_cast<int>(index) : -1);
    if (index < 10) {
        m_pattern.Show(m_record.userPatterns[index]);
    }
    Control<CTvkBttn>(IDC_INVERT).SetValue(m_record.invertPattern != 0 ? 1 : 0);
    miss |=
        Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_record.manualErrorType) != 1;
    const int amount = m_record.manualErrorAmount;
    Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(amount == 0 ? 0 : amount - 1);
    EnableAmountByType();
    Control<CCustomComboBox>(IDC_LINE_CODING)
        .SetCurSel(m_lineFlag != 0 ? static_cast<int>(m_record.lineCoding) : -1);
    Enable(IDC_LINE_CODING, m_lineFlag != 0);
    Look(IDC_LINE_CODING_LABEL, m_lineFlag != 0);
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_record.alarmOn != 0 ? 1 : 0);
    miss |= Control<CCustomComboBox>(IDC_ALARM).SelectByItemDataOr(m_record.alarm, 0) != 1;
    auto& fractionalButton = Control<CTvkBttn>(IDC_FRACTIONAL);
    if (framing == 0) {
        if (m_record.fractionalT1 != 0) {
            m_record.fractionalT1 = 0;
            miss = true;
        }
        fractionalButton.SetValue(0);
        Enable(IDC_FRACTIONAL, false);
    } else {
        Enable(IDC_FRACTIONAL, true);
        fractionalButton.SetValue(m_record.fractionalT1 != 0 ? 1 : 0);
    }
    ApplyPatternRule();
    if (miss) {
        ReadBack(IDC_PATTERN, m_record.testPattern);
        ReadBack(IDC_ERROR_TYPE, m_record.manualErrorType);
        ReadBack(IDC_RATE_KIND, m_record.rateErrorKind);
        ReadBack(IDC_ALARM, m_record.alarm);
        Send(0x10C044);
    }
}

void CzvtDS1Generator::SetDataControlsEnabled(bool enable) {
    using namespace ds1_generator;
    using namespace ds1_generator_page;
    for (int id : {IDC_HEX, IDC_BINARY, IDC_RATE}) {
        EnableControl(id, enable);
    }
    for (int id : kCombos) {
        EnableControl(id, enable);
    }
    for (int id : kButtons) {
        EnableControl(id, enable);
    }
}

void CzvtDS1Generator::OnLockReleased() {
    using namespace ds1_generator;
    m_shownFraming = 255;
    m_shownFractional = 255;
}

void CzvtDS1Generator::OnFraming() {
    using namespace ds1_generator;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetCurSel();
    if (framing < 0 || framing > 2) {
        return;
    }
    std::uint32_t mask = 0x2;
    m_record.framing = static_cast<BYTE>(framing);
    if (framing == 0) {
        m_record.fractionalT1 = 0;
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        mask |= 0x8000;
        ApplyPatternRule();
        Enable(IDC_FRACTIONAL, false);
    } else {
        Enable(IDC_FRACTIONAL, true);
    }
    const int row = Row(m_record.fractionalT1, framing);
    if (row >= 12) {
        return;
    }
    FillRowCombos(row);
    m_shownFraming = framing;
    m_shownFractional = m_record.fractionalT1;
    auto& kinds = Control<CCustomComboBox>(IDC_RATE_KIND);
    const bool kindFound = kinds.SelectByItemData(m_record.rateErrorKind) == 1;
    const bool typeFound =
        Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_record.manualErrorType) == 1;
    bool change = (!kindFound && m_record.rateGeneration != 0) || !typeFound;
    EnableAmountByType();
    const int kind = kinds.GetSelectedItemData();
    if (kind < 0 || kind >= 4) {
        return;
    }
    ShowKindRate(kind);
    FillAlarms(framing);
    change |= Control<CCustomComboBox>(IDC_ALARM).SelectByItemDataOr(m_record.alarm, 0) != 1;
    if (change) {
        ReadBack(IDC_ERROR_TYPE, m_record.manualErrorType);
        ReadBack(IDC_RATE_KIND, m_record.rateErrorKind);
        ReadBack(IDC_ALARM, m_record.alarm);
        mask |= 0x104080;
    }
    Send(mask);
}

void CzvtDS1Generator::OnFractional() {
    using namespace ds1_generator;
    m_record.fractionalT1 = Control<CTvkBttn>(IDC_FRACTIONAL).GetValue() != 0 ? 1 : 0;
    ApplyPatternRule();
    const int row = Row(m_record.fractionalT1, m_record.framing);
    if (row >= 12) {
        return;
    }
    FillRowCombos(row);
    m_shownFraming = m_record.framing;
    m_shownFractional = m_record.fractionalT1;
    Control<CCustomComboBox>(IDC_ERROR_TYPE).SelectByItemData(m_record.manualErrorType);
    Control<CCustomComboBox>(IDC_RATE_KIND).SelectByItemData(m_record.rateErrorKind);
    EnableAmountByType();
    ReadBack(IDC_ERROR_TYPE, m_record.manualErrorType);
    ReadBack(IDC_RATE_KIND, m_record.rateErrorKind);
    Send(0x8000 | 0x100080);
}

void CzvtDS1Generator::OnLineCoding() {
    using namespace ds1_generator;
    const int coding = Control<CCustomComboBox>(IDC_LINE_CODING).GetCurSel();
    if (coding < 0) {
        return;
    }
    m_record.lineCoding = static_cast<BYTE>(coding);
    Send(0x1);
}

void CzvtDS1Generator::OnPattern() {
    using namespace ds1_generator;
    const int code = Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_record.testPattern = static_cast<BYTE>(code);
    ApplyUserPatternRule(code == kUserPatternCode);
    Send(0x4);
}

void CzvtDS1Generator::OnInvert() {
    using namespace ds1_generator;
    m_record.invertPattern = Control<CTvkBttn>(IDC_INVERT).GetValue() != 0 ? 1 : 0;
    Send(0x20);
}

void CzvtDS1Generator::OnNumber() {
    using namespace ds1_generator;
    const int index = Control<CCustomComboBox>(IDC_NUMBER).GetCurSel();
    if (index < 0 || index > 9) {
        return;
    }
    m_record.userPatternInUse = static_cast<DWORD>(index);
    m_pattern.Show(m_record.userPatterns[static_cast<std::size_t>(index)]);
    Send(0x10);
}

// Typing changes the copy only; the value goes out when the field loses the focus.
void CzvtDS1Generator::OnTyped(int id) {
    using namespace ds1_generator;
    const std::optional<std::uint32_t> typed = m_pattern.OnTyped(id);
    if (!typed) {
        return;
    }
    const int index = Control<CCustomComboBox>(IDC_NUMBER).GetCurSel();
    if (index >= 0 && index <= 9) {
        m_record.userPatterns[static_cast<std::size_t>(index)] = *typed;
        m_record.changedMask = 0x8;
    }
}

void CzvtDS1Generator::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    using namespace ds1_generator;
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        CommitUserPattern();
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

void CzvtDS1Generator::CommitUserPattern() {
    using namespace ds1_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    DS1_GENERATOR_CONFIG cached{};
    m_pUDS->GetDS1GeneratorConfig(cached, 0);
    switch (panels::PatternCommitOf(cached, m_record)) {
    case panels::PatternCommit::Send:
        Send(0x8);
        break;
    case panels::PatternCommit::Refresh:
        RefreshFromRecord();
        break;
    case panels::PatternCommit::Nothing:
        break;
    }
}

void CzvtDS1Generator::OnErrorType() {
    using namespace ds1_generator;
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    if (type < 0) {
        return;
    }
    m_record.manualErrorType = static_cast<BYTE>(type);
    if (type == kOof) {
        Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(0);
        m_record.manualErrorAmount = 1;
    }
    Enable(IDC_AMOUNT, type != kOof);
}

void CzvtDS1Generator::OnAmount() {
    using namespace ds1_generator;
    const int index = Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_record.manualErrorAmount = static_cast<BYTE>(index + 1);
    }
}

void CzvtDS1Generator::OnSendError() {
    using namespace ds1_generator;
    ReadBack(IDC_ERROR_TYPE, m_record.manualErrorType);
    if (m_record.manualErrorType == 0 && m_record.manualErrorAmount > 5 &&
        m_record.fractionalT1 != 0) {
        m_record.manualErrorAmount = 5;
        Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(4);
    }
    Send(0x180, true);
}

void CzvtDS1Generator::OnRateKind() {
    using namespace ds1_generator;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0 || kind >= 4) {
        return;
    }
    ShowKindRate(kind);
    if (m_record.rateGeneration != 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
        Send(0x100000);
    }
}

void CzvtDS1Generator::OnRateOn() {
    using namespace ds1_generator;
    m_record.rateGeneration = Control<CTvkBttn>(IDC_RATE_ON).GetValue() != 0 ? 1 : 0;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0 || kind >= 4) {
        return;
    }
    m_record.rateErrorKind = static_cast<BYTE>(kind);
    m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
    std::uint32_t mask = 0x1C0000;
    if (kind == 0) {
        m_record.errorSwitch0 = m_record.rateGeneration;
        m_record.errorRate0 = m_record.errorRates[0];
        mask = 0x1C0600;
    } else if (kind == 1) {
        m_record.errorSwitch1 = m_record.rateGeneration;
        m_record.errorRate1 = m_record.errorRates[1];
        mask = 0x1C1800;
    }
    Send(mask);
}

void CzvtDS1Generator::OnRateClick() {
    using namespace ds1_generator;
    const int selected = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (!m_rate.Edit(panels::RateLimitsOf(RateLimitRows(), selected))) {
        return;
    }
    const int kind = m_record.rateErrorKind;
    if (kind < 4 && m_record.rateGeneration != 0) {
        m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
        std::uint32_t mask = 0x80000;
        if (kind == 0) {
            m_record.errorRate0 = m_record.errorRates[0];
            mask = 0x80400;
        } else if (kind == 1) {
            m_record.errorRate1 = m_record.errorRates[1];
            mask = 0x81000;
        }
        Send(mask);
    }
    ReportValue(IDC_RATE_RECORD, m_rate.RecordedText());
}

void CzvtDS1Generator::OnAlarmOn() {
    using namespace ds1_generator;
    m_record.alarmOn = Control<CTvkBttn>(IDC_ALARM_ON).GetValue() != 0 ? 1 : 0;
    Send(0x6000);
}

void CzvtDS1Generator::OnAlarm() {
    using namespace ds1_generator;
    const int index = Control<CCustomComboBox>(IDC_ALARM).GetCurSel();
    if (index < 0) {
        return;
    }
    m_record.alarm = static_cast<BYTE>(index);
    if (m_record.alarmOn != 0) {
        Send(0x4000);
    }
}

void CzvtDS1Generator::OnDefault() {
    using namespace ds1_generator;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RestoreDefaultDS1GeneratorConfig(); });
    }
}
