/*
 * Describes the DS3 (M13) generator page to a shared base class that does the work at run time.
 * The page's own controls are joined with a common error block, and Profile() supplies ids, change
 * codes, lists and texts, while kAccess supplies the calls that read, write and reset the
 * generator's record. The lists offered depend on the framing and on whether the test type runs on
 * the DS3 line itself. IsDs3LineType, which decides the latter, also serves the analyser page.
 */
#include "src/panels/tcarrier/M13Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/GeneratorErrorBlock.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>

namespace m13_generator_page {

using namespace m13_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// std::to_array works out the length, which lets WithBlock append the error block's controls in a
// constant expression.
constexpr auto kOwnControls = std::to_array<ControlTemplate>({
    {IDC_TITLE, Ctl::TvkLabel, "DS3 (M13) Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 80),
    Button(IDC_DEFAULT, "Default", 2, 36, 56),
});
// Filled by position, and all entries are plain ints: a swapped pair still compiles but gives a
// control the wrong role.
constexpr generator_error_block::Ids kErrorBlockIds{
    IDC_MANUAL_HEAD, IDC_ERROR_TYPE_LABEL, IDC_ERROR_TYPE, IDC_AMOUNT_LABEL, IDC_AMOUNT,
    IDC_SEND_ERROR,  IDC_RATE_KIND_LABEL,  IDC_RATE_KIND,  IDC_RATE_LABEL,   IDC_RATE,
    IDC_RATE_ON,     IDC_ALARM_HEAD,       IDC_ALARM,      IDC_ALARM_ON,     IDC_RATE_RECORD};
constexpr auto kControls =
    generator_error_block::WithBlock(kOwnControls, generator_error_block::Controls(kErrorBlockIds));
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x48000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
// Topics 0x06, 0x07 and 0x0B are not used, so the numbers don't follow from the position.
constexpr ui::HelpRow kHelp[] = {
    Help(1115, 0x01), Help(2082, 0x02), Help(2084, 0x03), Help(2085, 0x04), Help(2087, 0x05),
    Help(2092, 0x08), Help(2091, 0x09), Help(1060, 0x0A), Help(2094, 0x0C), Help(4243, 0x0D),
    Help(4244, 0x0E), Help(4245, 0x0F), Help(4242, 0x10), Help(3030, 0x11),
};

// The analyser page reloads its framing on this same item.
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

// Manual error types by framing. Type 3 is offered only on the DS3 line, and types 1 and 4 only
// with C-bit parity.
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
constexpr int kLockedButtons[] = {IDC_ALARM_ON, IDC_RATE_ON, IDC_SEND_ERROR, IDC_DEFAULT};

// The profile's hook passes the line flag, but the alarms are the same with and without it.
std::span<const int> AlarmsOf(bool line) {
    (void)line;
    return kAlarms;
}
const TextTable& ErrorTexts(bool sdh) {
    (void)sdh;
    return g_strM13GeneratorErrorTypes;
}
const TextTable& RateTexts(bool sdh) {
    (void)sdh;
    return g_strM13ErrorRateTypes;
}
// Unlike the two hooks above, this one does depend on SDH.
const TextTable& AlarmTexts(bool sdh) {
    return sdh ? g_strM13AlarmsSdh : g_strM13Alarms;
}

using Access = panels::CzvtMuxGeneratorBase<DS3_M13_GENERATOR_CONFIG>::Access;
// The order is read, write, restore defaults. These are the only places where this page names the
// M13 calls of the data object.
constexpr Access kAccess{
    [](CUpdateDataStruct& data, DS3_M13_GENERATOR_CONFIG& record) {
        data.GetM13GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const DS3_M13_GENERATOR_CONFIG& record) {
        data.SetM13GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data) { data.RestoreDefaultM13GeneratorConfig(); },
};

} // namespace m13_generator_page

namespace m13_generator {

// Both profiles use this test, so another type added here affects the analyser's line rows as well
// as the generator's lists.
bool IsDs3LineType(std::uint32_t testType) {
    return testType == 3 || testType == 73;
}

// Framing 1 gives {0, 1, 2, 4} off the line and {0, 1, 2, 3, 4} on it; a framing other than 0 or 1
// gives an empty span. The spans point into static arrays and stay valid.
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

// Off the DS3 line there are no rate error types at all; on it the list holds just type 0.
std::span<const int> RateTypesOf(bool line) {
    return line ? std::span<const int>(m13_generator_page::kRatesLine) : std::span<const int>{};
}

std::span<const panels::RateLimits> RateLimitRows() {
    return m13_generator_page::kLimits;
}

} // namespace m13_generator

namespace m13_generator_page {

panels::MuxGeneratorProfile Profile() {
    using namespace m13_generator;
    panels::MuxGeneratorProfile p;
    // Also filled by position, but in a different order from kErrorBlockIds, so the two lists
    // can't be copied from each other.
    p.ids = {IDC_TITLE,      IDC_FRAMING,         IDC_ERROR_TYPE, IDC_AMOUNT,
             IDC_SEND_ERROR, IDC_RATE_KIND_LABEL, IDC_RATE_LABEL, IDC_RATE_KIND,
             IDC_RATE,       IDC_RATE_ON,         IDC_ALARM,      IDC_ALARM_ON,
             IDC_DEFAULT,    IDC_PANEL_CONFIG,    IDC_RATE_RECORD};
    // The codes are sums of field bits. kSendErrorCode is 2 + 4 + 8 = 14 (trigger, type, amount),
    // kAlarmOnCode 64 + 128 = 192, and kRepairCode 1 + 4 + 128 + 1024 = 1157 (framing, manual
    // type, alarm type, rate type).
    p.codes = {kFramingCode,  kFramingRepairCode, kSendErrorCode, kAlarmTypeCode, kAlarmOnCode,
               kRateKindCode, kRateOnCode,        kRateValueCode, kRepairCode,    kRateKindBit};
    p.rateKinds = kRateKinds;
    p.lineType = IsDs3LineType;
    p.errorTypes = ErrorTypesOf;
    p.rateTypes = RateTypesOf;
    p.alarms = AlarmsOf;
    p.errorTexts = ErrorTexts;
    p.rateTexts = RateTexts;
    p.alarmTexts = AlarmTexts;
    // The analyser fills its framing combo from this same table, so both pages name the framings
    // alike.
    p.framingTexts = &g_strM13Framing;
    // One row for each of the kRateKinds slots. A limit is the digit before the point times
    // 16777216, plus the digit after it times 65536, plus the exponent: 9.9x10E-2 is 150994944 +
    // 589824 + 2 = 151584770, and 0.1x10E-9 is 65536 + 9 = 65545.
    p.limits = kLimits;
    p.combos = kCombos;
    p.lockedButtons = kLockedButtons;
    p.lists = panels::MuxListFill::ByFraming;
    p.sendSkipsEcho = true;
    p.sendErrorReadsCombo = true;
    return p;
}

} // namespace m13_generator_page

// The window is created here and not in the base, so that virtual calls during creation reach this
// class.
CzvtM13Generator::CzvtM13Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtMuxGeneratorBase(m13_generator_page::kTemplate, host, data, m13_generator_page::Params(),
                           m13_generator_page::Profile(), m13_generator_page::kAccess) {
    Create(host);
}

CzvtM13Generator::~CzvtM13Generator() {
    DestroyWindow();
}

// Framing and Panel Config. come from the analyser's caption table, entries 5 and 20, as on the
// analyser page; the block's headings come from the generator's table.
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
