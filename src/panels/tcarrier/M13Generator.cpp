#include "src/panels/tcarrier/M13Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/PdhControls.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>

namespace m13_generator_page {

using namespace m13_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kR = 262;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS3 (M13) Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 80),
    Button(IDC_DEFAULT, "Default", 2, 36, 56),
    FieldLabel(IDC_MANUAL_HEAD, "Manual Error Generation", kR, 16, 180),
    FieldLabel(IDC_ERROR_TYPE_LABEL, "Error Type ", kR, 30, 70),
    Combo(IDC_ERROR_TYPE, kR + 74, 30, 84),
    FieldLabel(IDC_AMOUNT_LABEL, "Amount of Errors", kR, 46, 70),
    Combo(IDC_AMOUNT, kR + 74, 46, 34),
    Button(IDC_SEND_ERROR, "Send Error", kR + 114, 46, 56),
    FieldLabel(IDC_RATE_KIND_LABEL, "Error Generation", kR, 64, 70),
    Combo(IDC_RATE_KIND, kR + 74, 64, 84),
    FieldLabel(IDC_RATE_LABEL, "Rate", kR, 80, 70),
    {IDC_RATE,
     Ctl::Static,
     "",
     ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken,
     false,
     {kR + 74, 80, 70, 12}},
    Button(IDC_RATE_ON, "On/Off", kR + 150, 80, 40, kToggle),
    FieldLabel(IDC_ALARM_HEAD, "Alarm Generation", kR, 100, 70),
    Combo(IDC_ALARM, kR + 74, 100, 70),
    Button(IDC_ALARM_ON, "On/Off", kR + 150, 100, 40, kToggle),
    {IDC_RATE_RECORD, Ctl::Edit, "", 0, true, {kR, 120, 60, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x48000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(1115, 0x01), Help(2082, 0x02), Help(2084, 0x03), Help(2085, 0x04), Help(2087, 0x05),
    Help(2092, 0x08), Help(2091, 0x09), Help(1060, 0x0A), Help(2094, 0x0C), Help(4243, 0x0D),
    Help(4244, 0x0E), Help(4245, 0x0F), Help(4242, 0x10), Help(3030, 0x11),
};

constexpr DWORD kRecordItems[] = {19};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtM13Generator::kPanelId;
    params.ownershipSlot = panels::kSlotM13Owner;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

constexpr int kM13[] = {0, 2};
constexpr int kM13Line[] = {0, 2, 3};
constexpr int kCbit[] = {0, 1, 2, 4};
constexpr int kCbitLine[] = {0, 1, 2, 3, 4};
constexpr int kRatesLine[] = {0};
constexpr int kFramings[] = {0, 1};
constexpr int kAlarms[] = {0, 1, 2};
// BPV up to 1.0x10E-2, the bit errors up to 9.9x10E-2; all down to 0.1x10E-9.
constexpr panels::RateLimits kLimits[] = {
    {16777218, 65545},
    {151584770, 65545},
    {151584770, 65545},
    {151584770, 65545},
};
constexpr int kCombos[] = {IDC_FRAMING, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_KIND, IDC_ALARM};
constexpr int kRateControls[] = {IDC_RATE_KIND, IDC_RATE, IDC_RATE_ON};
constexpr int kRateLabels[] = {IDC_RATE_KIND_LABEL, IDC_RATE_LABEL};
constexpr int kLockedButtons[] = {IDC_ALARM_ON, IDC_RATE_ON, IDC_SEND_ERROR, IDC_DEFAULT};

} // namespace m13_generator_page

namespace m13_generator {

bool IsDs3LineType(std::uint32_t testType) {
    return testType == 3 || testType == 73;
}

std::span<const int> ErrorTypesOf(int framing, bool line) {
    using namespace m13_generator_page;
    switch (framing) {
    case 0:
        return line ? std::span<const int>(kM13Line) : std::span<const int>(kM13);
    case 1:
        return line ? std::span<const int>(kCbitLine) : std::span<const int>(kCbit);
    default:
        return {};
    }
}

std::span<const int> RateTypesOf(bool line) {
    return line ? std::span<const int>(m13_generator_page::kRatesLine) : std::span<const int>{};
}

std::span<const panels::RateLimits> RateLimitRows() {
    return m13_generator_page::kLimits;
}

} // namespace m13_generator

CzvtM13Generator::CzvtM13Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(m13_generator_page::kTemplate, host, data, m13_generator_page::Params()),
      m_rate(*this, m13_generator::IDC_RATE) {
    using namespace m13_generator;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_ERROR_TYPE, CBN_SELCHANGE, [this] { OnErrorType(); });
    MapCommand(IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapCommand(IDC_ALARM, CBN_SELCHANGE, [this] { OnAlarm(); });
    MapCommand(IDC_RATE_KIND, CBN_SELCHANGE, [this] { OnRateKind(); });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(IDC_SEND_ERROR, [this] { OnSendError(); });
    MapClick(IDC_ALARM_ON, [this] { OnAlarmOn(); });
    MapClick(IDC_RATE_ON, [this] { OnRateOn(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtM13Generator::~CzvtM13Generator() {
    DestroyWindow();
}

BOOL CzvtM13Generator::OnInitDialog() {
    using namespace m13_generator;
    using namespace m13_generator_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_acceptRefresh = true;
    ReadTestAndWording();
    ReadTestCaseCopy();
    ApplyPageFont(kCombos);
    const int rate[] = {IDC_RATE};
    ApplyPageFont(rate);
    pdh_controls::StyleCombos(*this, kCombos);
    using pdh_controls::Terminated;
    Control<CCustomComboBox>(IDC_FRAMING)
        .FillFromTextIds(Terminated(kFramings).data(), g_strM13Framing);
    Control<CCustomComboBox>(IDC_ALARM).FillFromTextIds(
        Terminated(kAlarms).data(), IsSdh() ? g_strM13AlarmsSdh : g_strM13Alarms);
    auto& amount = Control<CCustomComboBox>(IDC_AMOUNT);
    for (int n = 1; n <= 50; ++n) {
        amount.AddString(std::to_string(n));
    }
    m_line = HasTest() && IsDs3LineType(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    // The working copy starts from the cache, so an action before the first refresh sends the
    // target's record; the first refresh still fills the lists.
    if (m_pUDS != nullptr) {
        m_pUDS->GetM13GeneratorConfig(m_record, 0);
    }
    m_record.manualError = 0;
    m_shownFraming = 255;
    UpdateCaptions();
    return TRUE;
}

void CzvtM13Generator::OnDestroy() {
    using namespace m13_generator;
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtM13Generator::CloseChildDialog() {
    using namespace m13_generator;
    m_rate.Close();
}

void CzvtM13Generator::ApplyCaptions() {
    using namespace m13_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    label(IDC_MANUAL_HEAD, generator.Text(10));
    label(IDC_ERROR_TYPE_LABEL, generator.Text(8));
    label(IDC_AMOUNT_LABEL, generator.Text(4));
    label(IDC_ALARM_HEAD, generator.Text(3));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
}

// Refills both error lists for a framing; the rate controls follow whether the rate list has
// items.
void CzvtM13Generator::FillErrorLists(int framing) {
    using namespace m13_generator;
    using pdh_controls::Terminated;
    Control<CCustomComboBox>(IDC_ERROR_TYPE)
        .FillFromTextIds(Terminated(ErrorTypesOf(framing, m_line)).data(),
                         g_strM13GeneratorErrorTypes);
    Control<CCustomComboBox>(IDC_RATE_KIND)
        .FillFromTextIds(Terminated(RateTypesOf(m_line)).data(), g_strM13ErrorRateTypes);
    const bool rates = RateListFilled();
    for (int id : m13_generator_page::kRateControls) {
        EnableControl(id, rates);
    }
    for (int id : m13_generator_page::kRateLabels) {
        EnableControl(id, rates, true);
    }
    m_shownFraming = framing;
}

bool CzvtM13Generator::RateListFilled() {
    using namespace m13_generator;
    return Control<CCustomComboBox>(IDC_RATE_KIND).GetCount() > 0;
}

void CzvtM13Generator::ShowKindRate(int kind) {
    using namespace m13_generator;
    if (kind >= 0 && kind < kRateKinds) {
        m_rate.Set(m_record.errorRates[static_cast<std::size_t>(kind)]);
    }
}

// Selects the record's rate error type, takes the selection back, shows its rate and the rate
// button; false when the list lacked the type.
bool CzvtM13Generator::SelectRateKind() {
    using namespace m13_generator;
    auto& kinds = Control<CCustomComboBox>(IDC_RATE_KIND);
    const bool found = kinds.SelectByItemData(m_record.rateErrorKind) == 1;
    const int kind = kinds.GetSelectedItemData();
    if (kind >= 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
    }
    ShowKindRate(kind);
    Control<CTvkBttn>(IDC_RATE_ON).SetValue(m_record.rateGeneration != 0 ? 1 : 0);
    return found;
}

// A repair reads the rate error type back only from a filled list: an empty one has no
// selection, and the record keeps its own type.
void CzvtM13Generator::TakeRateKind(std::uint32_t& code) {
    using namespace m13_generator;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind >= 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
    } else {
        code &= ~kRateKindBit;
    }
}

void CzvtM13Generator::Send(std::uint32_t code, bool sendError) {
    using namespace m13_generator;
    if (m_pUDS == nullptr) {
        return;
    }
    m_acceptRefresh = false;
    m_record.manualError = sendError ? 1 : 0;
    m_record.changeWord = code;
    RunRequest([this] { m_pUDS->SetM13GeneratorConfig(m_record); });
    m_record.manualError = 0;
}

void CzvtM13Generator::RefreshFromRecord() {
    using namespace m13_generator;
    if (!m_acceptRefresh || !IsShown() || !HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        m_acceptRefresh = true;
        return;
    }
    DS3_M13_GENERATOR_CONFIG record{};
    m_pUDS->GetM13GeneratorConfig(record, 0);
    const int framing = static_cast<int>(record.framing);
    if (framing != m_shownFraming && (framing == 0 || framing == 1)) {
        FillErrorLists(framing);
    }
    m_record = record;
    m_record.manualError = 0;
    auto& framings = Control<CCustomComboBox>(IDC_FRAMING);
    auto& types = Control<CCustomComboBox>(IDC_ERROR_TYPE);
    auto& alarms = Control<CCustomComboBox>(IDC_ALARM);
    bool miss = framings.SelectByItemData(static_cast<std::int32_t>(m_record.framing)) != 1;
    miss |= types.SelectByItemData(static_cast<std::int32_t>(m_record.manualErrorType)) != 1;
    miss |= alarms.SelectByItemData(static_cast<std::int32_t>(m_record.alarm)) != 1;
    if (RateListFilled()) {
        miss |= !SelectRateKind();
    }
    const DWORD amount = m_record.manualErrorAmount;
    Control<CCustomComboBox>(IDC_AMOUNT).SetCurSel(amount == 0 ? 0 : static_cast<int>(amount) - 1);
    Control<CTvkBttn>(IDC_ALARM_ON).SetValue(m_record.alarmOn != 0 ? 1 : 0);
    m_rate.ShowText();
    if (!miss) {
        return;
    }
    std::uint32_t code = kRepairCode;
    const int framing2 = framings.GetSelectedItemData();
    if (framing2 >= 0) {
        m_record.framing = static_cast<DWORD>(framing2);
    }
    const int type = types.GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<DWORD>(type);
    }
    const int alarm = alarms.GetSelectedItemData();
    if (alarm >= 0) {
        m_record.alarm = static_cast<DWORD>(alarm);
    }
    TakeRateKind(code);
    Send(code);
}

// The end of the lock gives the rate controls back only when the rate list has items: the
// refresh that follows may be skipped as the echo of an own change.
void CzvtM13Generator::SetDataControlsEnabled(bool enable) {
    using namespace m13_generator;
    const bool rates = enable && RateListFilled();
    for (int id : m13_generator_page::kCombos) {
        EnableControl(id, id == IDC_RATE_KIND ? rates : enable);
    }
    EnableControl(IDC_RATE, rates);
    for (int id : m13_generator_page::kLockedButtons) {
        EnableControl(id, id == IDC_RATE_ON ? rates : enable);
    }
}

void CzvtM13Generator::OnFraming() {
    using namespace m13_generator;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetSelectedItemData();
    if (framing < 0 || framing >= 2) {
        return;
    }
    m_record.framing = static_cast<DWORD>(framing);
    std::uint32_t code = kFramingCode;
    FillErrorLists(framing);
    auto& types = Control<CCustomComboBox>(IDC_ERROR_TYPE);
    bool miss = types.SelectByItemData(static_cast<std::int32_t>(m_record.manualErrorType)) != 1;
    if (RateListFilled()) {
        miss |= !SelectRateKind();
    }
    if (miss) {
        code = kFramingRepairCode;
        const int type = types.GetSelectedItemData();
        if (type >= 0) {
            m_record.manualErrorType = static_cast<DWORD>(type);
        }
        TakeRateKind(code);
    }
    Send(code);
}

void CzvtM13Generator::OnErrorType() {
    using namespace m13_generator;
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<DWORD>(type);
    }
}

void CzvtM13Generator::OnAmount() {
    using namespace m13_generator;
    const int index = Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel();
    if (index >= 0) {
        m_record.manualErrorAmount = static_cast<DWORD>(index + 1);
    }
}

void CzvtM13Generator::OnSendError() {
    using namespace m13_generator;
    const int type = Control<CCustomComboBox>(IDC_ERROR_TYPE).GetSelectedItemData();
    if (type >= 0) {
        m_record.manualErrorType = static_cast<DWORD>(type & 0xFF);
    }
    Send(kSendErrorCode, true);
}

void CzvtM13Generator::OnAlarm() {
    using namespace m13_generator;
    const int alarm = Control<CCustomComboBox>(IDC_ALARM).GetSelectedItemData();
    if (alarm < 0) {
        return;
    }
    m_record.alarm = static_cast<DWORD>(alarm);
    if (m_record.alarmOn != 0) {
        Send(kAlarmTypeCode);
    }
}

void CzvtM13Generator::OnAlarmOn() {
    using namespace m13_generator;
    m_record.alarmOn = pdh_controls::LatchedOf(*this, IDC_ALARM_ON);
    Send(kAlarmOnCode);
}

void CzvtM13Generator::OnRateKind() {
    using namespace m13_generator;
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0 || kind >= kRateKinds) {
        return;
    }
    ShowKindRate(kind);
    if (m_record.rateGeneration != 0) {
        m_record.rateErrorKind = static_cast<BYTE>(kind);
        Send(kRateKindCode);
    }
}

void CzvtM13Generator::OnRateOn() {
    using namespace m13_generator;
    m_record.rateGeneration = pdh_controls::LatchedOf(*this, IDC_RATE_ON);
    const int kind = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (kind < 0) {
        return;
    }
    m_record.rateErrorKind = static_cast<BYTE>(kind);
    if (kind >= kRateKinds) {
        return;
    }
    m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
    Send(kRateOnCode);
}

void CzvtM13Generator::OnRateClick() {
    using namespace m13_generator;
    const int selected = Control<CCustomComboBox>(IDC_RATE_KIND).GetSelectedItemData();
    if (!m_rate.Edit(panels::RateLimitsOf(RateLimitRows(), selected))) {
        return;
    }
    const int kind = m_record.rateErrorKind;
    if (m_record.rateGeneration != 0 && kind < kRateKinds) {
        m_record.errorRates[static_cast<std::size_t>(kind)] = m_rate.Code();
        Send(kRateValueCode);
    }
    ReportValue(IDC_RATE_RECORD, m_rate.RecordedText());
}

void CzvtM13Generator::OnDefault() {
    using namespace m13_generator;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->RestoreDefaultM13GeneratorConfig(); });
    }
}
