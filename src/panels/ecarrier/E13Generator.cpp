#include "src/panels/ecarrier/E13Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>

namespace e13_generator_page {

using namespace e13_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// The error and alarm settings on the right: labels, combos, then the buttons beside them.
constexpr int kR = 190;
constexpr int kLabelWidth = 126;
constexpr int kField = kR + 130;
constexpr int kButton = kField + 90;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "E3 (E13) Generator", 0, false, {2, 1, 180, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 416, 0, 94),
    Button(IDC_DEFAULT, "Default", 2, 36, 56),
    FieldLabel(IDC_MANUAL_HEAD, "Manual Error Generation", kR, 16, 220),
    FieldLabel(IDC_ERROR_TYPE_LABEL, "Error Type ", kR, 30, kLabelWidth),
    Combo(IDC_ERROR_TYPE, kField, 30, 84),
    FieldLabel(IDC_AMOUNT_LABEL, "Amount of Errors", kR, 46, kLabelWidth),
    Combo(IDC_AMOUNT, kField, 46, 34),
    Button(IDC_SEND_ERROR, "Send Error", kButton, 46, 60),
    FieldLabel(IDC_RATE_KIND_LABEL, "Error Generation", kR, 64, kLabelWidth),
    Combo(IDC_RATE_KIND, kField, 64, 84),
    FieldLabel(IDC_RATE_LABEL, "Rate", kR, 80, kLabelWidth),
    {IDC_RATE,
     Ctl::Static,
     "",
     ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken,
     false,
     {kField, 80, 84, 12}},
    Button(IDC_RATE_ON, "On/Off", kButton, 80, 44, kToggle),
    FieldLabel(IDC_ALARM_HEAD, "Alarm Generation", kR, 100, kLabelWidth),
    Combo(IDC_ALARM, kField, 100, 84),
    Button(IDC_ALARM_ON, "On/Off", kButton, 100, 44, kToggle),
    {IDC_RATE_RECORD, Ctl::Edit, "", 0, true, {kR, 120, 60, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x6F000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(2616, 0x01), Help(2619, 0x02), Help(2621, 0x03), Help(2622, 0x04),
    Help(3027, 0x05), Help(3028, 0x06), Help(3029, 0x07), Help(2624, 0x08),
    Help(2625, 0x09), Help(2626, 0x0A), Help(2628, 0x0C),
};

constexpr DWORD kRecordItems[] = {76};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE13Generator::kPanelId;
    params.ownershipSlot = panels::kSlotE1InE3Owner;
    params.recordItems = kRecordItems;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

constexpr int kTypes[] = {1, 2};
constexpr int kTypesLine[] = {0, 1, 2};
constexpr int kAlarms[] = {0, 1, 2, 6, 4, 5};
constexpr int kAlarmsLine[] = {0, 1, 2, 3, 6, 4, 5};
// CV up to 1.0x10E-2, the frame alignment errors up to 9.9x10E-2; all down to 0.1x10E-9.
constexpr panels::RateLimits kLimits[] = {
    {16777218, 65545},
    {151584770, 65545},
    {151584770, 65545},
};
constexpr int kCombos[] = {IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_KIND, IDC_ALARM};
constexpr int kLockedButtons[] = {IDC_ALARM_ON, IDC_SEND_ERROR, IDC_DEFAULT, IDC_RATE_ON};

std::span<const int> ErrorTypes(int framing, bool line) {
    (void)framing;
    return ErrorTypesOf(line);
}
const TextTable& ErrorTexts(bool sdh) {
    return sdh ? g_strE13ManualErrorTypesSdh : g_strE13ManualErrorTypes;
}
const TextTable& RateTexts(bool sdh) {
    return sdh ? g_strE13ErrorRateTypesSdh : g_strE13ErrorRateTypes;
}
const TextTable& AlarmTexts(bool sdh) {
    return sdh ? g_strE13AlarmsSdh : g_strE13Alarms;
}

using Access = panels::CzvtMuxGeneratorBase<E3_E13_GENERATOR_CONFIG>::Access;
constexpr Access kAccess{
    [](CUpdateDataStruct& data, E3_E13_GENERATOR_CONFIG& record) {
        data.GetE123GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const E3_E13_GENERATOR_CONFIG& record) {
        data.SetE123GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data) { data.RestoreDefaultE123GeneratorConfig(); },
};

panels::MuxGeneratorProfile Profile() {
    panels::MuxGeneratorProfile p;
    p.ids = {IDC_TITLE,      0,
             IDC_ERROR_TYPE, IDC_AMOUNT,
             IDC_SEND_ERROR, IDC_RATE_KIND_LABEL,
             IDC_RATE_LABEL, IDC_RATE_KIND,
             IDC_RATE,       IDC_RATE_ON,
             IDC_ALARM,      IDC_ALARM_ON,
             IDC_DEFAULT,    IDC_PANEL_CONFIG,
             IDC_RATE_RECORD};
    p.codes = {0,
               0,
               kSendErrorCode,
               kAlarmTypeCode,
               kAlarmOnCode,
               kRateKindCode,
               kRateOnCode,
               kRateValueCode,
               kRepairCode,
               kRateKindBit};
    p.rateKinds = kRateKinds;
    p.lineType = IsE3LineType;
    p.errorTypes = ErrorTypes;
    p.rateTypes = ErrorTypesOf;
    p.alarms = AlarmsOf;
    p.errorTexts = ErrorTexts;
    p.rateTexts = RateTexts;
    p.alarmTexts = AlarmTexts;
    p.limits = kLimits;
    p.combos = kCombos;
    p.lockedButtons = kLockedButtons;
    p.lists = panels::MuxListFill::AtInitialisation;
    p.sendSkipsEcho = false;
    p.sendErrorReadsCombo = false;
    return p;
}

} // namespace e13_generator_page

namespace e13_generator {

bool IsE3LineType(std::uint32_t testType) {
    return testType == kE3LineType;
}

std::span<const int> ErrorTypesOf(bool line) {
    using namespace e13_generator_page;
    return line ? std::span<const int>(kTypesLine) : std::span<const int>(kTypes);
}

std::span<const int> AlarmsOf(bool line) {
    using namespace e13_generator_page;
    return line ? std::span<const int>(kAlarmsLine) : std::span<const int>(kAlarms);
}

std::span<const panels::RateLimits> RateLimitRows() {
    return e13_generator_page::kLimits;
}

} // namespace e13_generator

CzvtE13Generator::CzvtE13Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtMuxGeneratorBase(e13_generator_page::kTemplate, host, data, e13_generator_page::Params(),
                           e13_generator_page::Profile(), e13_generator_page::kAccess) {
    Create(host);
}

CzvtE13Generator::~CzvtE13Generator() {
    DestroyWindow();
}

void CzvtE13Generator::ApplyCaptions() {
    using namespace e13_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const std::string& text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    const TextTable& captions = g_strE13GeneratorCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_MANUAL_HEAD, captions.Text(1));
    label(IDC_ERROR_TYPE_LABEL, captions.Text(2));
    label(IDC_AMOUNT_LABEL, captions.Text(3));
    label(IDC_ALARM_HEAD, captions.Text(4));
    label(IDC_RATE_LABEL, captions.Text(9));
    label(IDC_RATE_KIND_LABEL, captions.Text(10));
    button(IDC_DEFAULT, captions.Text(5));
    button(IDC_SEND_ERROR, captions.Text(7));
    button(IDC_PANEL_CONFIG, captions.Text(8));
}
