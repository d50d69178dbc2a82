#include "src/panels/ecarrier/E0Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/PdhControls.h"
#include "src/panels/ecarrier/E0Pages.h"
#include "src/text/E1Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <string>

namespace e0_generator_page {

using namespace e0_generator;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kR = 268;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "E0 Generator", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 416, 0, 94),
    Label(IDC_PAYLOAD_LABEL, "Payload Content", 2, 14, 120),
    {IDC_GRID_PLACE, Ctl::Static, "", 0, true, {2, 26, 264, 64}},
    {IDC_GRID, Ctl::OwnerDraw, "", 0, false, {2, 26, 264, 64}},
    FieldLabel(IDC_SET_ALL_LABEL, "Set ALL", 2, 94, 40),
    Button(IDC_ALL_PATTERN, "Pattern", 44, 94, 54),
    Button(IDC_ALL_IDLE, "Idle", 100, 94, 54),
    Button(IDC_ALL_TONE, "Tone", 156, 94, 54),
    Button(IDC_ALL_LOOP, "Loop", 212, 94, 54),
    FieldLabel(IDC_MODE_LABEL, "E0 Mode", 2, 110, 50),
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

constexpr DWORD kHelpBase = 0x66000;
constexpr int kHelpControls[] = {IDC_GRID,     IDC_ALL_PATTERN, IDC_ALL_IDLE,    IDC_ALL_TONE,
                                 IDC_ALL_LOOP, IDC_IDLE,        IDC_TONE,        IDC_PATTERN,
                                 IDC_INVERT,   IDC_NUMBER,      IDC_HEX,         IDC_BINARY,
                                 IDC_AMOUNT,   IDC_SEND_ERROR,  IDC_MODE,        IDC_CHANNEL,
                                 IDC_METHOD,   IDC_DEFAULT,     IDC_PANEL_CONFIG};
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE0Generator::kPanelId;
    params.ownershipSlot = panels::kSlotE1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    return params;
}

// Pattern, Idle, Tone, Loop, Line In (one at a time), and the reserved state.
constexpr panels::GridState kStates[] = {
    {0xE7B899, 0}, {0xE08B46, 0}, {0xFF0000, 0}, {0xF1D7C5, 0}, {0x97440D, 1}, {0xD4D4D4, 0, 0},
};
constexpr const char* kStateNames[] = {"Pattern", "Pattern", "Idle",    "Idle",    "Tone", "Tone",
                                       "Loop",    "Loop",    "Line In", "Line In", " ",    " "};
constinit const TextTable g_strE0TimeslotStates{"g_strE0TimeslotStates", kStateNames,
                                                TextLayout::Bilingual};
// The E1 test patterns 0 to 15 (15 the user pattern).
constexpr int kPatternCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::int32_t kMethods[] = {0, 1, kTextIdListEnd};

constexpr int kCombos[] = {IDC_MODE,   IDC_CHANNEL, IDC_METHOD, IDC_TONE,
                           IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER};
// The method and timeslot combos work in 56K only: the gate leaves them to the mode.
constexpr int kGatedWindows[] = {IDC_MODE, IDC_AMOUNT, IDC_GRID, IDC_TONE, IDC_IDLE};
constexpr int kGatedButtons[] = {IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                 IDC_ALL_IDLE, IDC_ALL_TONE,   IDC_ALL_LOOP};
constexpr int kGatedLabels[] = {IDC_AMOUNT_LABEL, IDC_MODE_LABEL,        IDC_CHANNEL_LABEL,
                                IDC_METHOD_LABEL, IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL,
                                IDC_TONE_LABEL};
constexpr int kUserWindows[] = {IDC_NUMBER, IDC_HEX, IDC_BINARY};
constexpr int kUserLabels[] = {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_NUMBER_LABEL};
constexpr int kLockedWindows[] = {IDC_METHOD,  IDC_MODE,   IDC_CHANNEL, IDC_AMOUNT,
                                  IDC_PATTERN, IDC_NUMBER, IDC_TONE,    IDC_HEX,
                                  IDC_BINARY,  IDC_IDLE,   IDC_GRID};
constexpr int kLockedButtons[] = {IDC_INVERT,   IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                  IDC_ALL_IDLE, IDC_ALL_TONE, IDC_ALL_LOOP};

const std::int32_t* MethodIds(int mode) {
    (void)mode;
    return kMethods;
}

using Access = panels::CzvtChannelGeneratorBase<E0_GENERATOR_CONFIG, E1_GENERATOR_CONFIG>::Access;
constexpr Access kAccess{
    [](CUpdateDataStruct& data, E0_GENERATOR_CONFIG& record) {
        data.GetE0GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const E0_GENERATOR_CONFIG& record) {
        data.SetE0GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data) { data.RestoreDefaultE0GeneratorConfig(); },
    [](CUpdateDataStruct& data, E1_GENERATOR_CONFIG& record) {
        data.GetE1GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const E1_GENERATOR_CONFIG& record) {
        data.SetE1GeneratorConfig(record);
    },
};

// 32 timeslots numbered from 0 (cell index = timeslot), 1 to 31 listed; one method list; the
// record refreshed also while hidden; "All" sends nothing; "Default" only restores.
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
    p.channels = kTimeslots;
    p.firstChannel = 1;
    p.numberOffset = 0;
    p.gridRows = 4;
    p.gridColumns = 8;
    p.gridOrder = 0;
    p.gridFirst = 0;
    p.states = kStates;
    p.stateNames = &g_strE0TimeslotStates;
    p.reservedState = kReservedState;
    p.reserved = e0_pages::ReservedTimeslot;
    p.userPatternCode = kUserPatternCode;
    p.patternCodes = kPatternCodes;
    p.patternNames = &g_strE1TestPatterns;
    p.modeNames = &g_strE0Rates;
    p.modeCaptions = &g_strE0ModeCaptions;
    p.toneNames = &g_strE0Tones;
    p.methodIds = MethodIds;
    p.methodNames = &g_strE0ZeroSuppression;
    p.maxAmount = 5;
    p.channelItem = 82;
    p.carrierItem = 72;
    p.modeRule = panels::ChannelModeRule::MethodsIn56KOnly;
    p.refreshWhileHidden = true;
    p.listFollowsFraming = true;
    p.allSendsMethod = false;
    p.defaultSelectsFirst = false;
    p.lockReleaseReadsCarrier = true;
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

} // namespace e0_generator_page

namespace e0_generator {

std::span<const panels::GridState> ContentStates() {
    return e0_generator_page::kStates;
}

} // namespace e0_generator

CzvtE0Generator::CzvtE0Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelGeneratorBase(e0_generator_page::kTemplate, host, data,
                               e0_generator_page::Params(), e0_generator_page::Profile(),
                               e0_generator_page::kAccess) {
    Create(host);
}

CzvtE0Generator::~CzvtE0Generator() {
    DestroyWindow();
}

void CzvtE0Generator::ApplyCaptions() {
    using namespace e0_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_MODE_LABEL, g_strE0ModeCaptions.Text(IsSdh() ? 1 : 0));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    label(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ");
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
}
