#include "src/panels/tcarrier/Ds0Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/ChannelGrid.h"
#include "src/panels/common/PdhControls.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/text/Ds0Texts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace ds0_generator_page {

using namespace ds0_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kR = 268;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS0 Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_PAYLOAD_LABEL, "Payload Content", 2, 14, 120),
    {IDC_GRID_PLACE, Ctl::Static, "", 0, true, {2, 26, 264, 64}},
    {IDC_GRID, Ctl::OwnerDraw, "", 0, false, {2, 26, 264, 64}},
    FieldLabel(IDC_SET_ALL_LABEL, "Set ALL", 2, 94, 40),
    Button(IDC_ALL_PATTERN, "Pattern", 44, 94, 54),
    Button(IDC_ALL_IDLE, "Idle", 100, 94, 54),
    Button(IDC_ALL_TONE, "Tone", 156, 94, 54),
    Button(IDC_ALL_LOOP, "Loop", 212, 94, 54),
    FieldLabel(IDC_MODE_LABEL, "DS0 Mode", 2, 110, 50),
    Combo(IDC_MODE, 54, 110, 46),
    FieldLabel(IDC_IDLE_LABEL, "Idle", 106, 110, 20),
    {IDC_IDLE, Ctl::Edit, "", 0, false, {128, 110, 22, 12}},
    FieldLabel(IDC_TONE_LABEL, "Tone", 156, 110, 24),
    Combo(IDC_TONE, 182, 110, 62),
    FieldLabel(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ", 2, 127, 92),
    FieldLabel(IDC_CHANNEL_LABEL, "Ch. #", 96, 127, 28),
    Combo(IDC_CHANNEL, 126, 126, 34),
    FieldLabel(IDC_METHOD_LABEL, "Method", 164, 127, 30),
    Combo(IDC_METHOD, 196, 126, 70),
    FieldLabel(IDC_PATTERN_LABEL, "Test Pattern", kR, 16, 82),
    Combo(IDC_PATTERN, kR + 84, 16, 90),
    Button(IDC_INVERT, "Invert TX", kR + 180, 16, 60, kToggle),
    FieldLabel(IDC_NUMBER_LABEL, "User Pattern", kR, 34, 82),
    Combo(IDC_NUMBER, kR + 84, 34, 34),
    // Wide enough for "Affichage en Binaire" on one line.
    FieldLabel(IDC_HEX_LABEL, "Hex Display", kR, 50, 82),
    {IDC_HEX, Ctl::Edit, "", 0, false, {kR + 84, 50, 50, 12}},
    FieldLabel(IDC_BINARY_LABEL, "Binary Display", kR, 66, 82),
    {IDC_BINARY, Ctl::Edit, "", 0, false, {kR + 84, 66, 150, 12}},
    FieldLabel(IDC_AMOUNT_LABEL, "Amount of Errors", kR, 88, 92),
    Combo(IDC_AMOUNT, kR + 94, 88, 34),
    Button(IDC_SEND_ERROR, "Send Error", kR + 132, 88, 56),
    Button(IDC_DEFAULT, "Default", kR, 110, 56),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x4E000;
constexpr int kHelpControls[] = {2350, 2343, 2344, 1335, 1336, 1192, 1147, 1120, 1181, 1132,
                                 1191, 1186, 1146, 1152, 1121, 1125, 1126, 1060, 2347};
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0Generator::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    return params;
}

constexpr panels::GridState kStates[] = {
    {0xE7B899, 0}, {0xE08B46, 0}, {0xFF0000, 0}, {0xF5EDE7, 0}, {0x97440D, 1},
};
constexpr int kCombos[] = {IDC_MODE,   IDC_CHANNEL, IDC_METHOD, IDC_TONE,
                           IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER};
// What the fractional gate enables (windows), and shows enabled (looks).
constexpr int kGatedWindows[] = {IDC_METHOD, IDC_MODE, IDC_CHANNEL, IDC_AMOUNT,
                                 IDC_GRID,   IDC_TONE, IDC_IDLE};
constexpr int kGatedButtons[] = {IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                 IDC_ALL_IDLE, IDC_ALL_TONE,   IDC_ALL_LOOP};
constexpr int kGatedLabels[] = {IDC_AMOUNT_LABEL, IDC_MODE_LABEL,        IDC_CHANNEL_LABEL,
                                IDC_METHOD_LABEL, IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL,
                                IDC_TONE_LABEL};
constexpr int kUserWindows[] = {IDC_NUMBER, IDC_HEX, IDC_BINARY};
constexpr int kUserLabels[] = {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_NUMBER_LABEL};
// What the round-trip-delay lock disables.
constexpr int kLockedWindows[] = {IDC_METHOD,  IDC_MODE,   IDC_CHANNEL, IDC_AMOUNT,
                                  IDC_PATTERN, IDC_NUMBER, IDC_TONE,    IDC_HEX,
                                  IDC_BINARY,  IDC_IDLE,   IDC_GRID};
constexpr int kLockedButtons[] = {IDC_INVERT,   IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                  IDC_ALL_IDLE, IDC_ALL_TONE, IDC_ALL_LOOP};

const std::int32_t* MethodIds(int mode) {
    return Ds0ZeroSuppressionIds(mode);
}

using Access = panels::CzvtChannelGeneratorBase<DS0_GENERATOR_CONFIG, DS1_GENERATOR_CONFIG>::Access;
constexpr Access kAccess{
    [](CUpdateDataStruct& data, DS0_GENERATOR_CONFIG& record) {
        data.GetDS0GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const DS0_GENERATOR_CONFIG& record) {
        data.SetDS0GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data) { data.RestoreDefaultDS0GeneratorConfig(); },
    [](CUpdateDataStruct& data, DS1_GENERATOR_CONFIG& record) {
        data.GetDS1GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const DS1_GENERATOR_CONFIG& record) {
        data.SetDS1GeneratorConfig(record);
    },
};

// 24 channels numbered from 1, none reserved; the methods by mode.
panels::ChannelGeneratorProfile Profile() {
    panels::ChannelGeneratorProfile p;
    p.ids.title = IDC_TITLE;
    p.ids.grid = IDC_GRID;
    p.ids.gridPlace = IDC_GRID_PLACE;
    p.ids.allPattern = IDC_ALL_PATTERN;
    p.ids.allIdle = IDC_ALL_IDLE;
    p.ids.allTone = IDC_ALL_TONE;
    p.ids.allLoop = IDC_ALL_LOOP;
    p.ids.modeLabel = IDC_MODE_LABEL;
    p.ids.mode = IDC_MODE;
    p.ids.suppressionLabel = IDC_SUPPRESSION_LABEL;
    p.ids.channel = IDC_CHANNEL;
    p.ids.method = IDC_METHOD;
    p.ids.idle = IDC_IDLE;
    p.ids.tone = IDC_TONE;
    p.ids.amount = IDC_AMOUNT;
    p.ids.sendError = IDC_SEND_ERROR;
    p.ids.patternLabel = IDC_PATTERN_LABEL;
    p.ids.pattern = IDC_PATTERN;
    p.ids.invert = IDC_INVERT;
    p.ids.number = IDC_NUMBER;
    p.ids.hexLabel = IDC_HEX_LABEL;
    p.ids.hex = IDC_HEX;
    p.ids.binaryLabel = IDC_BINARY_LABEL;
    p.ids.binary = IDC_BINARY;
    p.ids.amountLabel = IDC_AMOUNT_LABEL;
    p.ids.defaults = IDC_DEFAULT;
    p.ids.panelConfig = IDC_PANEL_CONFIG;
    p.channels = kChannels;
    p.firstChannel = 0;
    p.numberOffset = 1;
    p.gridRows = 4;
    p.gridColumns = 6;
    p.gridOrder = 0;
    p.gridFirst = 1;
    p.states = kStates;
    p.stateNames = &g_strDs0ChannelContents;
    p.userPatternCode = kUserPatternCode;
    p.patternCodes = ds1_generator::PatternCodes();
    p.patternNames = &g_strDs1TestPatterns;
    p.modeNames = &g_strDs0Rates;
    p.modeCaptions = &g_strDs0ModeCaptions;
    p.toneNames = &g_strDs0Tones;
    p.methodIds = MethodIds;
    p.methodNames = &g_strDs0ZeroSuppression;
    p.maxAmount = kMaxAmount;
    p.channelItem = 12;
    p.carrierItem = 1;
    p.modeRule = panels::ChannelModeRule::JammedBitIn56KOnly;
    p.gatedWindows = kGatedWindows;
    p.gatedButtons = kGatedButtons;
    p.gatedLabels = kGatedLabels;
    p.userWindows = kUserWindows;
    p.userLabels = kUserLabels;
    p.lockedWindows = kLockedWindows;
    p.lockedButtons = kLockedButtons;
    p.combos = kCombos;
    return p;
}

} // namespace ds0_generator_page

namespace ds0_generator {

std::span<const panels::GridState> ContentStates() {
    return ds0_generator_page::kStates;
}

} // namespace ds0_generator

CzvtDS0Generator::CzvtDS0Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelGeneratorBase(ds0_generator_page::kTemplate, host, data,
                               ds0_generator_page::Params(), ds0_generator_page::Profile(),
                               ds0_generator_page::kAccess) {
    Create(host);
}

CzvtDS0Generator::~CzvtDS0Generator() {
    DestroyWindow();
}

void CzvtDS0Generator::ApplyCaptions() {
    using namespace ds0_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_MODE_LABEL, g_strDs0ModeCaptions.Text(IsSdh() ? 1 : 0));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ");
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
}
