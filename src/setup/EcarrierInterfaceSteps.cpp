/*
 * Defines the E1, E3 and E4 connector steps as tables over one shared engine, CInterfaceFieldStep.
 * For each step a StepIds value is expanded into the control template and the button ids, and a
 * profile ties the four fields to their lists, text tables and data layer calls. The classes then
 * add help, captions and, for E1, a rule about the "Bridge" termination. The field order (line
 * build-out, loop-through, termination, clock) is shared by the id arrays, the profile rows and
 * the field index constants in the header, so it has to change in all of them at once.
 */
#include "src/setup/EcarrierInterfaceSteps.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/text/Ds1Texts.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/E4E0Texts.h"

#include <cstring>

namespace ecarrier_interface_steps {

using setup::CzvtE1Config;
using setup::CzvtE3Config;
using setup::CzvtE4Config;
using ui::ControlTemplate;
using ui::Ctl;

// The data layer's operations on a record, for the profile.
template <class Record, BYTE (CUpdateDataStruct::*Get)(Record&, BYTE)>
void ReadLive(CUpdateDataStruct& data, BYTE* out) {
    // The getter's return value is dropped. The record starts zeroed, so bytes that the getter
    // leaves alone reach the caller as zero.
    Record record{};
    (data.*Get)(record, 0);
    // The caller's buffer has to hold at least sizeof(Record) bytes; the profile states that size
    // as its first value.
    std::memcpy(out, &record, sizeof record);
}
// The setter is a template argument, not a parameter, so each instance is an ordinary function
// with the same signature and its address can stand in a profile next to those of the other record
// types.
template <class Record, BYTE (CUpdateDataStruct::*Set)(const Record&)>
void SendLive(CUpdateDataStruct& data, const BYTE* in) {
    // Copying into a real Record gives the setter a properly typed and aligned object, which a
    // cast of the byte pointer would not guarantee.
    Record record{};
    std::memcpy(&record, in, sizeof record);
    (data.*Set)(record);
}
// Takes no record: the data layer restores its own copy, and bytes already read into a step stay
// as they are until the step reads again.
template <BYTE (CUpdateDataStruct::*Restore)()> void RestoreDefault(CUpdateDataStruct& data) {
    (data.*Restore)();
}

// Four labelled lists, then the frame buttons, in dialog units.
struct StepIds {
    // The two arrays are indexed by field number: 0 line build-out, 1 loop-through, 2 termination,
    // 3 clock. Swapping two entries in just one of them would put a label beside the wrong list.
    int title;
    int labels[4];
    int combos[4];
    int defaults;
    int finish;
};
// Rows appear on screen in another order than the field numbers: termination (2) at the top, then
// loop-through (1), line build-out (0) and clock (3), 20 units apart. Being constexpr, the
// function lets the three templates be built as constants. Labels 1 and 0 and the title are left
// empty because their text differs per interface and is set at run time.
constexpr std::array<ControlTemplate, 14> StepControls(const StepIds& ids) {
    return {{
        {ids.title, Ctl::TvkLabel, "", 0, false, {8, 6, 254, 14}},
        {ids.labels[2], Ctl::TvkLabel, "Rx Termination:", 0, false, {8, 30, 110, 12}},
        {ids.combos[2], Ctl::Combo, "", 0, false, {130, 28, 120, 14}},
        {ids.labels[1], Ctl::TvkLabel, "", 0, false, {8, 50, 110, 12}},
        {ids.combos[1], Ctl::Combo, "", 0, false, {130, 48, 120, 14}},
        {ids.labels[0], Ctl::TvkLabel, "", 0, false, {8, 70, 110, 12}},
        {ids.combos[0], Ctl::Combo, "", 0, false, {130, 68, 120, 14}},
        {ids.labels[3], Ctl::TvkLabel, "Clock Mode", 0, false, {8, 90, 110, 12}},
        {ids.combos[3], Ctl::Combo, "", 0, false, {130, 88, 120, 14}},
        {ids.defaults, Ctl::TvkButton, "Default", 0, false, {8, 118, 46, 18}},
        {1330, Ctl::TvkButton, "Cancel", 0, false, {70, 118, 46, 18}},
        {1769, Ctl::TvkButton, "Back", 0, false, {122, 118, 46, 18}},
        {4240, Ctl::TvkButton, "Next", 0, false, {174, 118, 46, 18}},
        {ids.finish, Ctl::TvkButton, "Finish", 0, false, {226, 118, 46, 18}},
    }};
}
// The order here is back, next, cancel, finish, default, which differs from the left-to-right
// order of the buttons in StepControls. Three ids are common to the steps; Finish and Default are
// each dialog's own.
constexpr setup::FrameButtonIds ButtonsOf(const StepIds& ids) {
    return {1769, 4240, 1330, ids.finish, ids.defaults};
}

// --- E1 ------------------------------------------------------------------------------------------
constexpr StepIds kE1Ids{CzvtE1Config::IDC_TITLE,
                         {CzvtE1Config::IDC_LBO_LABEL, CzvtE1Config::IDC_LOOP_LABEL,
                          CzvtE1Config::IDC_TERM_LABEL, CzvtE1Config::IDC_CLOCK_LABEL},
                         {CzvtE1Config::IDC_LBO, CzvtE1Config::IDC_LOOP, CzvtE1Config::IDC_TERM,
                          CzvtE1Config::IDC_CLOCK},
                         CzvtE1Config::IDC_DEFAULT,
                         CzvtE1Config::IDC_FINISH};
// The array is a named constant at namespace scope so that it lives as long as the template built
// on it.
constexpr auto kE1Controls = StepControls(kE1Ids);
constexpr ui::DialogTemplate kE1Template{CzvtE1Config::IDD,  280, 142, kE1Controls,
                                         ui::DlgKind::Popup, 0,   ""};
// An id list ends with -1, and the ids before it are the codes on offer, in the order in which
// they are shown.
constexpr std::int32_t kE1Lbo[] = {0, 1, -1};
constexpr std::int32_t kOnOff[] = {0, 1, -1};
// "Term", "Monitor", "Bridge"; without "Bridge" beside an E1 signal measurement.
constexpr std::int32_t kE1Terminations[] = {1, 2, 0, -1};
// These are the same codes as in the full list without the 0 of "Bridge", so a termination code
// means the same whichever list is in use.
constexpr std::int32_t kE1TerminationsNoBridge[] = {1, 2, -1};
constexpr std::int32_t kClockModes[] = {0, 1, 2, -1};
// These two codes are the ones AfterChange tests. They have to agree with the ids in the
// termination lists above, where 1 comes first and 0 last.
constexpr int kBridge = 0;
constexpr int kTerm = 1;
// The values are matched by position, so their order has to follow the declaration of
// InterfaceStepProfile. Each field row carries its own bit, and the bits add up to the 0x17
// further up: 0x1 + 0x2 + 0x4 + 0x10. The clock row uses 8 and 0x10, where the E3 profile has 7
// and 0x8, so rows cannot be copied between the two unchanged.
const setup::InterfaceStepProfile kE1Profile{
    sizeof(E1_CONNECTOR_CONFIG),
    9,
    -1,
    0,
    0,
    1,
    0,
    20,
    0,
    0,
    1,
    0x17,
    false,
    false,
    CzvtE1Config::IDC_TITLE,
    &g_strE1ConfigCaptions,
    &g_strE1ConfigTitleSdh,
    {{{CzvtE1Config::IDC_LBO_LABEL, CzvtE1Config::IDC_LBO, 4, 0x1, kE1Lbo, -1, &g_strE1Lbo},
      {CzvtE1Config::IDC_LOOP_LABEL, CzvtE1Config::IDC_LOOP, 5, 0x2, kOnOff, -1,
       &g_strE1LoopThrough},
      {CzvtE1Config::IDC_TERM_LABEL, CzvtE1Config::IDC_TERM, 6, 0x4, kE1Terminations, -1,
       &g_strE1RxTermination},
      {CzvtE1Config::IDC_CLOCK_LABEL, CzvtE1Config::IDC_CLOCK, 8, 0x10, kClockModes, -1,
       &g_strClockSources}}},
    &ReadLive<E1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE1ConnectorConfig>,
    &SendLive<E1_CONNECTOR_CONFIG, &CUpdateDataStruct::SetE1ConnectorConfig>,
    &RestoreDefault<&CUpdateDataStruct::RestoreDefaultE1ConnectorConfig>,
};
// The dialog's general context, 0x7C000, is not in the table; InitStep passes it as the default.
constexpr ui::HelpRow kE1Help[] = {
    {CzvtE1Config::IDC_TERM, 0x7C001},    {CzvtE1Config::IDC_LBO, 0x7C002},
    {CzvtE1Config::IDC_LOOP, 0x7C003},    {CzvtE1Config::IDC_CLOCK, 0x7C004},
    {CzvtE1Config::IDC_DEFAULT, 0x7C005}, {CzvtE1Config::IDC_FINISH, 0x7C006},
};

// --- E3 ------------------------------------------------------------------------------------------
constexpr StepIds kE3Ids{CzvtE3Config::IDC_TITLE,
                         {CzvtE3Config::IDC_LBO_LABEL, CzvtE3Config::IDC_LOOP_LABEL,
                          CzvtE3Config::IDC_TERM_LABEL, CzvtE3Config::IDC_CLOCK_LABEL},
                         {CzvtE3Config::IDC_LBO, CzvtE3Config::IDC_LOOP, CzvtE3Config::IDC_TERM,
                          CzvtE3Config::IDC_CLOCK},
                         CzvtE3Config::IDC_DEFAULT,
                         CzvtE3Config::IDC_FINISH};
// The layout is the same as for E1; just the ids differ.
constexpr auto kE3Controls = StepControls(kE3Ids);
constexpr ui::DialogTemplate kE3Template{CzvtE3Config::IDD,  280, 142, kE3Controls,
                                         ui::DlgKind::Popup, 0,   ""};
// "NORMAL" and "LOW": "HIGH" is not offered.
constexpr std::int32_t kE3Lbo[] = {1, 2, -1};
// The field bits add up to 0x0F here: 0x1 + 0x2 + 0x4 + 0x8. Termination reuses the two-entry list
// kOnOff, but its texts come from g_strE3RxTermination, so codes 0 and 1 are worded as
// terminations and not as on and off.
const setup::InterfaceStepProfile kE3Profile{
    sizeof(E3_CONNECTOR_CONFIG),
    8,
    -1,
    1,
    1,
    1,
    1,
    21,
    1,
    1,
    1,
    0x0F,
    false,
    false,
    CzvtE3Config::IDC_TITLE,
    &g_strE3ConfigCaptions,
    &g_strE3ConfigTitleSdh,
    {{{CzvtE3Config::IDC_LBO_LABEL, CzvtE3Config::IDC_LBO, 4, 0x1, kE3Lbo, -1, &g_strE3Lbo},
      {CzvtE3Config::IDC_LOOP_LABEL, CzvtE3Config::IDC_LOOP, 5, 0x2, kOnOff, -1,
       &g_strE3LoopThrough},
      {CzvtE3Config::IDC_TERM_LABEL, CzvtE3Config::IDC_TERM, 6, 0x4, kOnOff, -1,
       &g_strE3RxTermination},
      {CzvtE3Config::IDC_CLOCK_LABEL, CzvtE3Config::IDC_CLOCK, 7, 0x8, kClockModes, -1,
       &g_strClockSources}}},
    &ReadLive<E3_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE3ConnectorConfig>,
    &SendLive<E3_CONNECTOR_CONFIG, &CUpdateDataStruct::SetE3ConnectorConfig>,
    &RestoreDefault<&CUpdateDataStruct::RestoreDefaultE3ConnectorConfig>,
};
// Follows the E1 table row by row with contexts from 0x7B001; the default 0x7B000 is passed in
// InitStep.
constexpr ui::HelpRow kE3Help[] = {
    {CzvtE3Config::IDC_TERM, 0x7B001},    {CzvtE3Config::IDC_LBO, 0x7B002},
    {CzvtE3Config::IDC_LOOP, 0x7B003},    {CzvtE3Config::IDC_CLOCK, 0x7B004},
    {CzvtE3Config::IDC_DEFAULT, 0x7B005}, {CzvtE3Config::IDC_FINISH, 0x7B006},
};

// --- E4 ------------------------------------------------------------------------------------------
constexpr StepIds kE4Ids{CzvtE4Config::IDC_TITLE,
                         {CzvtE4Config::IDC_LBO_LABEL, CzvtE4Config::IDC_LOOP_LABEL,
                          CzvtE4Config::IDC_TERM_LABEL, CzvtE4Config::IDC_CLOCK_LABEL},
                         {CzvtE4Config::IDC_LBO, CzvtE4Config::IDC_LOOP, CzvtE4Config::IDC_TERM,
                          CzvtE4Config::IDC_CLOCK},
                         CzvtE4Config::IDC_DEFAULT,
                         CzvtE4Config::IDC_FINISH};
constexpr auto kE4Controls = StepControls(kE4Ids);
constexpr ui::DialogTemplate kE4Template{CzvtE4Config::IDD,  280, 142, kE4Controls,
                                         ui::DlgKind::Popup, 0,   ""};
// The field rows name no id list: they hold nullptr there and a number other than -1 in the next
// place, the reverse of the E1 and E3 rows. A fixed list of codes for E4 would therefore have to
// change both places.
const setup::InterfaceStepProfile kE4Profile{
    sizeof(E4_CONNECTOR_CONFIG),
    6,
    10,
    2,
    2,
    5,
    25,
    27,
    25,
    2,
    5,
    0x0F,
    true,
    true,
    CzvtE4Config::IDC_TITLE,
    &g_strE4ConfigCaptions,
    &g_strE4ConfigTitleSdh,
    {{{CzvtE4Config::IDC_LBO_LABEL, CzvtE4Config::IDC_LBO, 22, 0x1, nullptr, 18,
       &g_strE4LineBuildOut},
      {CzvtE4Config::IDC_LOOP_LABEL, CzvtE4Config::IDC_LOOP, 27, 0x2, nullptr, 23,
       &g_strE4LoopThrough},
      {CzvtE4Config::IDC_TERM_LABEL, CzvtE4Config::IDC_TERM, 32, 0x4, nullptr, 28,
       &g_strE4RxTermination},
      {CzvtE4Config::IDC_CLOCK_LABEL, CzvtE4Config::IDC_CLOCK, 37, 0x8, nullptr, 33,
       &g_strE4TimingSource}}},
    &ReadLive<E4_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE4ConnectorConfig>,
    &SendLive<E4_CONNECTOR_CONFIG, &CUpdateDataStruct::SetE4ConnectorConfig>,
    &RestoreDefault<&CUpdateDataStruct::RestoreDefaultE4ConnectorConfig>,
};
// Only visible controls count.
constexpr ui::HelpRow kE4Help[] = {
    {CzvtE4Config::IDC_TITLE, 0x2300C},
    {CzvtE4Config::IDC_TERM, 0x2300D},
    {CzvtE4Config::IDC_TERM_LABEL, 0x2300D},
    {CzvtE4Config::IDC_LBO, 0x2300E},
    {CzvtE4Config::IDC_LBO_LABEL, 0x2300E},
    {CzvtE4Config::IDC_LOOP, 0x2300F},
    {CzvtE4Config::IDC_LOOP_LABEL, 0x2300F},
    {CzvtE4Config::IDC_CLOCK, 0x23010},
    {CzvtE4Config::IDC_CLOCK_LABEL, 0x23010},
    {CzvtE4Config::IDC_DEFAULT, 0x8700D},
    {CzvtE4Config::IDC_FINISH, 0x8700E},
    {1769, 0x8700E},
    {4240, 0x8700E},
    {1330, 0x8700E},
};

// The labels every step names from its caption table: "LBO" (item 2), "LoopThrough" (3).
void LabelCaptions(CDialog& step, const TextTable& captions, int lboLabel, int loopLabel) {
    // StepControls creates both labels without text. The indexes 2 and 3 hold for the caption
    // tables of the three steps, so a table with another order cannot be passed here.
    step.Control<CTvkStatic>(lboLabel).SetCaption(captions.Text(2));
    step.Control<CTvkStatic>(loopLabel).SetCaption(captions.Text(3));
}

} // namespace ecarrier_interface_steps

namespace setup {

// The profile and the ids are constants of this file, so the base can be given them before this
// object exists in full.
CzvtE1Config::CzvtE1Config(const StepArgs& args)
    : CInterfaceFieldStep(ecarrier_interface_steps::kE1Template, args,
                          ecarrier_interface_steps::kE1Profile,
                          ecarrier_interface_steps::ButtonsOf(ecarrier_interface_steps::kE1Ids)) {
    // CreateStep is called from the body so that virtual calls made while the dialog is built
    // reach the E1 versions of FillField and AfterChange.
    CreateStep();
}

void CzvtE1Config::InitStep() {
    SetWindowContextHelpId(IDD);
    // The table is set before the shared initialisation. A control without a row, such as Cancel,
    // falls to the default 0x7C000.
    SetHelpTable(ecarrier_interface_steps::kE1Help, 0x7C000, 0, {});
    CInterfaceFieldStep::InitStep();
}

void CzvtE1Config::ApplyStepCaptions() {
    // The base goes first, so for the two labels the captions set afterwards are the ones that
    // stay.
    CInterfaceFieldStep::ApplyStepCaptions();
    ecarrier_interface_steps::LabelCaptions(*this, g_strE1ConfigCaptions, IDC_LBO_LABEL,
                                            IDC_LOOP_LABEL);
}

// "Default" is this dialog's own caption, the same in both languages.
void CzvtE1Config::ApplyFrameCaptions() {
    // The base's captions go first; otherwise its own text for the Default button could replace
    // the one set below.
    CInterfaceFieldStep::ApplyFrameCaptions();
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strE1ConfigCaptions.Text(4));
}

// Stand-alone beside an E1 signal measurement, "Bridge" is not offered.
void CzvtE1Config::FillField(std::size_t index) {
    using namespace ecarrier_interface_steps;
    // Just the termination list depends on the running tests; the other fields are filled from the
    // profile.
    if (index != kTermField) {
        CInterfaceFieldStep::FillField(index);
        return;
    }
    // Three conditions have to hold: the step runs in mode 0, it has a host, and the host finds a
    // test of type 53. In any other mode the full list is shown, and AfterChange guards Finish
    // instead.
    const bool noBridge =
        Mode() == 0 && Host() != nullptr && Host()->FindTestWithType(kSignalMeasurementType) != 0;
    // With the measurement running the list holds codes 1 and 2, "Term" and "Monitor"; otherwise
    // it holds 1, 2 and 0.
    Combo(IDC_TERM).FillFromTextIds(noBridge ? kE1TerminationsNoBridge : kE1Terminations,
                                    g_strE1RxTermination);
}

// The line build-out applies to a terminated line only; a staged "Bridge" under a signal
// measurement cannot finish.
void CzvtE1Config::AfterChange(std::size_t index, bool byUser) {
    using namespace ecarrier_interface_steps;
    // A change to line build-out, loop-through or clock has no effect on other controls.
    if (index != kTermField) {
        return;
    }
    const int term = Code(kTermField);
    // This is done for loaded values as well as for choices by the user, so the list is right from
    // the first display. Code 1 enables it; 2 ("Monitor") and 0 ("Bridge") disable it.
    GetDlgItem(IDC_LBO)->EnableWindow(term == kTerm);
    // Finish is left alone when the change was not made by the user, when the step sends its
    // changes directly, or when there is no host to ask.
    if (byUser && !Sends() && Host() != nullptr) {
        // The result is set in both directions: with test type 53 in place, choosing code 0
        // disables Finish, and going back to 1 or 2 enables it again.
        EnableFinish(
            !(Host()->GetColumnTestType(0, 1) == kSignalMeasurementType && term == kBridge));
    }
}

CzvtE3Config::CzvtE3Config(const StepArgs& args)
    : CInterfaceFieldStep(ecarrier_interface_steps::kE3Template, args,
                          ecarrier_interface_steps::kE3Profile,
                          ecarrier_interface_steps::ButtonsOf(ecarrier_interface_steps::kE3Ids)) {
    // E3 has no FillField or AfterChange of its own, so its lists do not depend on running tests
    // and its line build-out is not tied to the termination here.
    CreateStep();
}

void CzvtE3Config::InitStep() {
    SetWindowContextHelpId(IDD);
    // Contexts for controls without a row fall to 0x7B000.
    SetHelpTable(ecarrier_interface_steps::kE3Help, 0x7B000, 0, {});
    CInterfaceFieldStep::InitStep();
}

void CzvtE3Config::ApplyStepCaptions() {
    // As in the E1 step, the shared captions come first and the two labels are then set from the
    // E3 table.
    CInterfaceFieldStep::ApplyStepCaptions();
    ecarrier_interface_steps::LabelCaptions(*this, g_strE3ConfigCaptions, IDC_LBO_LABEL,
                                            IDC_LOOP_LABEL);
}

// "Default" is this dialog's own caption, the same in both languages.
void CzvtE3Config::ApplyFrameCaptions() {
    CInterfaceFieldStep::ApplyFrameCaptions();
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strE3ConfigCaptions.Text(4));
}

CzvtE4Config::CzvtE4Config(const StepArgs& args)
    : CInterfaceFieldStep(ecarrier_interface_steps::kE4Template, args,
                          ecarrier_interface_steps::kE4Profile,
                          ecarrier_interface_steps::ButtonsOf(ecarrier_interface_steps::kE4Ids)) {
    // As with the other two steps, creation waits for the constructor body so that the E4
    // overrides are in force.
    CreateStep();
}

void CzvtE4Config::InitStep() {
    SetWindowContextHelpId(IDD);
    ui::HelpLookup lookup;
    // Hidden controls are skipped in the lookup. E1 and E3 pass a lookup with its default
    // settings.
    lookup.visibleOnly = true;
    // The default is the context of the title's own row, so a spot without a row shows the same
    // help as the title.
    SetHelpTable(ecarrier_interface_steps::kE4Help, 0x2300C, 0, lookup);
    CInterfaceFieldStep::InitStep();
}

void CzvtE4Config::ApplyStepCaptions() {
    // The two label captions follow the base for the same reason as in the E1 step: the last text
    // set is the one shown.
    CInterfaceFieldStep::ApplyStepCaptions();
    ecarrier_interface_steps::LabelCaptions(*this, g_strE4ConfigCaptions, IDC_LBO_LABEL,
                                            IDC_LOOP_LABEL);
}

// "Default" is this dialog's own caption, the same in both languages.
void CzvtE4Config::ApplyFrameCaptions() {
    CInterfaceFieldStep::ApplyFrameCaptions();
    Control<CTvkBttn>(IDC_DEFAULT).SetCaption(g_strE4ConfigCaptions.Text(4));
}

} // namespace setup
