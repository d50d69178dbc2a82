/*
 * Configures the shared channel generator base for the 24 DS0 channels and sets the page's texts.
 * A layout of control ids is expanded at compile time into the dialog's controls, while the
 * profile tells the base which control plays which part and which lists to enable or lock. Edits
 * go to two records through the access table: channel contents, rate, idle code, tone and
 * suppression method to the DS0 record, pattern settings and error bursts to the DS1 record. The
 * window is created last in construction and destroyed first in destruction.
 */
#include "src/panels/tcarrier/Ds0Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/ChannelGrid.h"
#include "src/panel_base/PdhControls.h"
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

// Filled by position, and nearly all entries are plain ints, so two swapped ids still compile and
// put a control in the wrong place. The order differs from that in Profile, which assigns by name.
// The closing 440 and 70 equal the left edge and width of the Panel Config. button on the DS0
// analyzer page; 440 + 70 = 510 just fits the dialog width of 511.
constexpr ChannelGeneratorLayout kLayout{IDC_TITLE,
                                         IDC_PANEL_CONFIG,
                                         IDC_PAYLOAD_LABEL,
                                         IDC_GRID_PLACE,
                                         IDC_GRID,
                                         IDC_SET_ALL_LABEL,
                                         IDC_ALL_PATTERN,
                                         IDC_ALL_IDLE,
                                         IDC_ALL_TONE,
                                         IDC_ALL_LOOP,
                                         IDC_MODE_LABEL,
                                         IDC_MODE,
                                         IDC_IDLE_LABEL,
                                         IDC_IDLE,
                                         IDC_TONE_LABEL,
                                         IDC_TONE,
                                         IDC_SUPPRESSION_LABEL,
                                         IDC_CHANNEL_LABEL,
                                         IDC_CHANNEL,
                                         IDC_METHOD_LABEL,
                                         IDC_METHOD,
                                         IDC_PATTERN_LABEL,
                                         IDC_PATTERN,
                                         IDC_INVERT,
                                         IDC_NUMBER_LABEL,
                                         IDC_NUMBER,
                                         IDC_HEX_LABEL,
                                         IDC_HEX,
                                         IDC_BINARY_LABEL,
                                         IDC_BINARY,
                                         IDC_AMOUNT_LABEL,
                                         IDC_AMOUNT,
                                         IDC_SEND_ERROR,
                                         IDC_DEFAULT,
                                         "DS0 Generator",
                                         "DS0 Mode",
                                         440,
                                         70};
// Built at compile time and kept at namespace scope, since kTemplate below refers to it.
constexpr auto kControls = ChannelGeneratorControls(kLayout);
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x4E000;
constexpr int kHelpControls[] = {2350, 2343, 2344, 1335, 1336, 1192, 1147, 1120, 1181, 1132,
                                 1191, 1186, 1146, 1152, 1121, 1125, 1126, 1060, 2347};
// As on the analyzer page, the list is in neither numeric nor layout order, so keep the positions
// as they are.
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0Generator::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    // Differs from the analyzer page, which uses StartedFlagChange and also fills in
    // params.channels.
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.byteFieldKeys = true;
    // With no measurement running the lock only re-applies the fractional gate.
    params.lockReleaseRefreshes = false;
    return params;
}

// Indexed by the Content enum: pattern 0, idle 1, tone 2, loop 3, line in 4. The five entries must
// match kContentCount and the order of g_strDs0ChannelContents. Line in is the only one whose
// second field is 1, and the only one without a button that sets all channels to it.
constexpr panels::GridState kStates[] = {
    {0xE7B899, 0}, {0xE08B46, 0}, {0xFF0000, 0}, {0xF5EDE7, 0}, {0x97440D, 1},
};
constexpr int kCombos[] = {IDC_MODE,   IDC_CHANNEL, IDC_METHOD, IDC_TONE,
                           IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER};
// What the fractional gate enables (windows), and shows enabled (looks).
constexpr int kGatedWindows[] = {IDC_METHOD, IDC_MODE, IDC_CHANNEL, IDC_AMOUNT,
                                 IDC_GRID,   IDC_TONE, IDC_IDLE};
// IDC_INVERT is not gated; it appears only in the lock list below.
constexpr int kGatedButtons[] = {IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                 IDC_ALL_IDLE, IDC_ALL_TONE,   IDC_ALL_LOOP};
constexpr int kGatedLabels[] = {IDC_AMOUNT_LABEL, IDC_MODE_LABEL,        IDC_CHANNEL_LABEL,
                                IDC_METHOD_LABEL, IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL,
                                IDC_TONE_LABEL};
// The fields for a user-defined pattern are kept apart from the gated ones because they depend on
// the chosen pattern as well: Profile passes them along with kUserPatternCode.
constexpr int kUserWindows[] = {IDC_NUMBER, IDC_HEX, IDC_BINARY};
constexpr int kUserLabels[] = {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_NUMBER_LABEL};
// What the round-trip-delay lock disables.
constexpr int kLockedWindows[] = {IDC_METHOD,  IDC_MODE,   IDC_CHANNEL, IDC_AMOUNT,
                                  IDC_PATTERN, IDC_NUMBER, IDC_TONE,    IDC_HEX,
                                  IDC_BINARY,  IDC_IDLE,   IDC_GRID};
// The gated buttons plus IDC_INVERT, 6 + 1 = 7. The windows above follow the same scheme: the 7
// gated ones plus the pattern combo and the three user pattern fields make 11. IDC_PANEL_CONFIG is
// in none of these lists.
constexpr int kLockedButtons[] = {IDC_INVERT,   IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                  IDC_ALL_IDLE, IDC_ALL_TONE, IDC_ALL_LOOP};

// Gives the profile a plain function to call, so that the list of suppression methods can change
// with the DS0 mode. The result is a bare pointer with no length.
const std::int32_t* MethodIds(int mode) {
    return Ds0ZeroSuppressionIds(mode);
}

using Access = panels::CzvtChannelGeneratorBase<DS0_GENERATOR_CONFIG, DS1_GENERATOR_CONFIG>::Access;
// Matched by position: read, write and restore defaults for the DS0 record, then read and write
// for the DS1 record. The lambdas capture nothing; each works only on the data object passed in.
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
    // The ids must name the same controls as kLayout, or the base would work on a control other
    // than the one laid out for that part.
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
    // Index 0 is shown as channel 1 and index 23 as channel 24.
    p.numberOffset = 1;
    // 4 rows of 6 cells hold exactly kChannels.
    p.gridRows = 4;
    p.gridColumns = 6;
    p.gridOrder = 0;
    p.gridFirst = 1;
    p.states = kStates;
    // Names and states share one index, so an entry added to one needs its partner in the other.
    p.stateNames = &g_strDs0ChannelContents;
    p.userPatternCode = kUserPatternCode;
    // The same code and name tables as on the DS0 analyzer page, so one stored pattern reads alike
    // on both.
    p.patternCodes = ds1_generator::PatternCodes();
    p.patternNames = &g_strDs1TestPatterns;
    p.modeNames = &g_strDs0Rates;
    // The same table that ApplyCaptions uses for the mode label; a change of its entries shows in
    // both places.
    p.modeCaptions = &g_strDs0ModeCaptions;
    p.toneNames = &g_strDs0Tones;
    // Stored as a function and not called here, because the mode is not known until the page runs.
    p.methodIds = MethodIds;
    p.methodNames = &g_strDs0ZeroSuppression;
    p.maxAmount = kMaxAmount;
    // The DS0 analyzer page uses 13 here but the same carrierItem of 1, as both pages work on the
    // same DS1 generator record.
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

// Refers to a constant static array, so the span stays valid after the call and needs no page to
// exist.
std::span<const panels::GridState> ContentStates() {
    return ds0_generator_page::kStates;
}

} // namespace ds0_generator

CzvtDS0Generator::CzvtDS0Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelGeneratorBase(ds0_generator_page::kTemplate, host, data,
                               ds0_generator_page::Params(), ds0_generator_page::Profile(),
                               ds0_generator_page::kAccess) {
    // Creation waits for this body because only now do virtual calls resolve to this class; made
    // from a base constructor, they would miss the ApplyCaptions below.
    Create(host);
}

CzvtDS0Generator::~CzvtDS0Generator() {
    // Closes the window while the overrides of this class still apply, before the base destructor
    // starts.
    DestroyWindow();
}

// Covers the texts that come from the tables or depend on SDH; captions not named here, such as
// those of the set-all buttons, are left as they are.
void CzvtDS0Generator::ApplyCaptions() {
    using namespace ds0_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    // The panel id selects the title, so entry 19 of both tables must belong to this page.
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    // Entry 1 is the SDH wording and entry 0 the other.
    label(IDC_MODE_LABEL, g_strDs0ModeCaptions.Text(IsSdh() ? 1 : 0));
    // Entry 20 of the analyzer table, shared with the DS0 analyzer page; it is unrelated to
    // kPanelId, which is 19 here.
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    // A literal and not a table entry, so the text is the same with and without SDH. Its trailing
    // space is part of the caption.
    label(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ");
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
}
