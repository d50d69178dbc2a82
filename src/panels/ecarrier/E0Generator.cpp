/*
 * Describes the page that sets what each 64 kbit/s timeslot of an E1 sends, and passes that
 * description to the shared channel generator base class, which does the work. Constant tables
 * feed Params() and Profile(), and the constructor hands both on with the template and kAccess
 * before it creates the window. Two records are involved: the E0 generator's, and the E1
 * generator's, which the E1 pages share. The reserved timeslot rule and the carrier item are the
 * same as on the E0 analyzer page, so a change to either should be made with both pages in view.
 */
#include "src/panels/ecarrier/E0Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/ecarrier/E0Pages.h"
#include "src/text/E1Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <string>

namespace e0_generator_page {

using namespace e0_generator;
using namespace pdh_controls;

// Filled by position, and nearly all entries are plain integers, so two swapped ids would still
// compile and put the wrong control in a place. Follow the member order of ChannelGeneratorLayout
// exactly. The closing 416 and 94 are the same pair as the left edge and width of "Panel Config."
// on the analyzer page: 416 + 94 = 510, just inside the template's 511.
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
                                         "E0 Generator",
                                         "E0 Mode",
                                         416,
                                         94};
// The control list is built from the ids at compile time, so positions not given in kLayout belong
// to the shared helper, and changing them there affects every page built with it.
constexpr auto kControls = ChannelGeneratorControls(kLayout);
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x66000;
constexpr int kHelpControls[] = {IDC_GRID,     IDC_ALL_PATTERN, IDC_ALL_IDLE,    IDC_ALL_TONE,
                                 IDC_ALL_LOOP, IDC_IDLE,        IDC_TONE,        IDC_PATTERN,
                                 IDC_INVERT,   IDC_NUMBER,      IDC_HEX,         IDC_BINARY,
                                 IDC_AMOUNT,   IDC_SEND_ERROR,  IDC_MODE,        IDC_CHANNEL,
                                 IDC_METHOD,   IDC_DEFAULT,     IDC_PANEL_CONFIG};
// Help is assigned by place in the list above, which has 19 entries and no gaps. Add new controls
// at the end, or the help of the later ones moves.
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);

// Unlike the analyzer page, this one sets neither an item list nor a colour scheme, so those
// members keep the defaults of PanelParams. The E1 ownership slot is the same on both pages.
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
// The E1 test patterns 0 to 15 (15 the user pattern).
constexpr int kPatternCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// MethodIds returns a bare pointer without a length, so the end marker is what tells a reader
// where to stop. The two usable ids are 0 and 1; a further one must go before the marker.
constexpr std::int32_t kMethods[] = {0, 1, kTextIdListEnd};

constexpr int kCombos[] = {IDC_MODE,   IDC_CHANNEL, IDC_METHOD, IDC_TONE,
                           IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER};
// The method and timeslot combos work in 56K only: the gate leaves them to the mode.
constexpr int kGatedWindows[] = {IDC_MODE, IDC_AMOUNT, IDC_GRID, IDC_TONE, IDC_IDLE};
constexpr int kGatedButtons[] = {IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                 IDC_ALL_IDLE, IDC_ALL_TONE,   IDC_ALL_LOOP};
// The timeslot and method labels are gated here although their combos are not in the window list.
constexpr int kGatedLabels[] = {IDC_AMOUNT_LABEL, IDC_MODE_LABEL,        IDC_CHANNEL_LABEL,
                                IDC_METHOD_LABEL, IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL,
                                IDC_TONE_LABEL};
// The controls of the user pattern, which belongs to pattern code 15. They are kept apart from the
// gate lists because they depend on the chosen pattern too, but the lock lists below do include
// them.
constexpr int kUserWindows[] = {IDC_NUMBER, IDC_HEX, IDC_BINARY};
constexpr int kUserLabels[] = {IDC_HEX_LABEL, IDC_BINARY_LABEL, IDC_NUMBER_LABEL};
// The five gated windows plus six more: method, timeslot, pattern and the three user pattern
// fields. The lock therefore has to name controls that other rules normally handle.
constexpr int kLockedWindows[] = {IDC_METHOD,  IDC_MODE,   IDC_CHANNEL, IDC_AMOUNT,
                                  IDC_PATTERN, IDC_NUMBER, IDC_TONE,    IDC_HEX,
                                  IDC_BINARY,  IDC_IDLE,   IDC_GRID};
// The six gated buttons plus the pattern's invert button. "Panel Config." is in neither list.
constexpr int kLockedButtons[] = {IDC_INVERT,   IDC_DEFAULT,  IDC_SEND_ERROR, IDC_ALL_PATTERN,
                                  IDC_ALL_IDLE, IDC_ALL_TONE, IDC_ALL_LOOP};

// The profile asks for a function so that the list may vary with the mode; here the argument is
// ignored and both modes get the same methods.
const std::int32_t* MethodIds(int mode) {
    (void)mode;
    return kMethods;
}

using Access = panels::CzvtChannelGeneratorBase<E0_GENERATOR_CONFIG, E1_GENERATOR_CONFIG>::Access;
// Matched by position: get, set and restore for the E0 record, then get and set for the E1
// generator record. Restore hands no record back, so the restored values become known only through
// a later read.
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
        // Used for what is shared with the E1 generator, so the whole E1 record is written, not
        // just a pattern field. It should be filled by the matching get first, or the other
        // settings in it would be overwritten.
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
    // Timeslots are numbered 0 to 31, which leaves 32 free as the value for "All". The 4 by 8 grid
    // has exactly one cell for each.
    p.channels = kTimeslots;
    // Skips timeslot 0, leaving 31 list entries; under a PCM30 framing timeslot 16 drops out too
    // and 30 remain.
    p.firstChannel = 1;
    p.numberOffset = 0;
    p.gridRows = 4;
    p.gridColumns = 8;
    p.gridOrder = 0;
    p.gridFirst = 0;
    p.states = kStates;
    p.stateNames = &g_strE0TimeslotStates;
    // The index of the last of the six entries in kStates. Indices 0 to 4 are the contents a
    // timeslot can carry, so a new content must not take 5 without moving this constant.
    p.reservedState = kReservedState;
    p.reserved = e0_pages::ReservedTimeslot;
    // Must stay one of the codes in kPatternCodes; 15 is the last of them. Choosing it is what
    // gives the user pattern fields a meaning.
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
    // This rule decides when the method and timeslot combos work, and so is the reason they are
    // missing from kGatedWindows. Adding them there would give them two rules at once.
    p.modeRule = panels::ChannelModeRule::MethodsIn56KOnly;
    p.refreshWhileHidden = true;
    // Needed because the reserved set depends on the framing: a list built once would still offer
    // timeslot 16 after a change to PCM30.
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

// Lets other code draw timeslot contents in the same colours. The table is a static constant, so
// the returned view does not expire.
std::span<const panels::GridState> ContentStates() {
    return e0_generator_page::kStates;
}

} // namespace e0_generator

CzvtE0Generator::CzvtE0Generator(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelGeneratorBase(e0_generator_page::kTemplate, host, data,
                               e0_generator_page::Params(), e0_generator_page::Profile(),
                               e0_generator_page::kAccess) {
    // Creation waits until the base has stored the profile and access table and this class's
    // overrides are in force.
    Create(host);
}

CzvtE0Generator::~CzvtE0Generator() {
    // Done here because, once this destructor has finished, the object counts as its base class
    // and the ApplyCaptions below can no longer be reached through a virtual call.
    DestroyWindow();
}

// Sets only part of the captions; controls not named here, such as the "Set ALL" buttons, are left
// as they are.
void CzvtE0Generator::ApplyCaptions() {
    using namespace e0_generator;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& generator = g_strGeneratorPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    // Row 1 under SDH, row 0 otherwise. The same table is given to the base as modeCaptions, so
    // its row order matters in both places.
    label(IDC_MODE_LABEL, g_strE0ModeCaptions.Text(IsSdh() ? 1 : 0));
    // Taken from the analyzer table, row 20, as on the analyzer page, so both buttons read the
    // same.
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
    label(IDC_HEX_LABEL, generator.Text(9));
    label(IDC_BINARY_LABEL, generator.Text(5));
    // The one caption in this function written as fixed text; the others come from text tables.
    label(IDC_SUPPRESSION_LABEL, "Zero Code Suppression ");
    Control<CTvkBttn>(IDC_INVERT).SetCaption(generator.Text(13));
}
