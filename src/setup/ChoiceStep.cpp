/*
 * Runs one wizard page that serves many kinds of choice, driven by the KindRow of its kind. The
 * row names the methods that fill the list and select an entry, the help id, the frequency-offset
 * column and the Back and Next targets. InitStep fills the page, the change handlers record picks,
 * and OpenNextTarget or OpenBackTarget asks the host for the next screen. The kind, the current
 * choice and the path flag arrive as positional values in StepArgs and stay in members that these
 * methods share.
 */
#include "src/setup/ChoiceStep.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ChoiceKinds.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/MeasurementTexts.h"

#include <cstring>

namespace choice_step {

using setup::CzvtOCNRateConfig;
using ui::ControlTemplate;
using ui::Ctl;
using C = CzvtOCNRateConfig;

// "Rate" is replaced by ApplyStepCaptions for every kind, "Speed" only for kind 12.
constexpr ControlTemplate kControls[] = {
    {C::IDC_TITLE, Ctl::TvkLabel, "", 0, false, {8, 6, 264, 14}},
    {C::IDC_LABEL, Ctl::TvkLabel, "Rate", 0, false, {8, 30, 90, 12}},
    {C::IDC_CHOICE, Ctl::Combo, "", 0, false, {104, 28, 168, 14}},
    {C::IDC_LABEL2, Ctl::TvkLabel, "Speed", 0, true, {8, 50, 90, 12}},
    {C::IDC_CHOICE2, Ctl::Combo, "", 0, true, {104, 48, 168, 14}},
    {C::IDC_CLOCK_SLIP,
     Ctl::TvkButton,
     "Enable Timing Slip",
     ui::style::kTvkToggle,
     true,
     {8, 72, 128, 16}},
    {C::IDC_FREQ_OFFSET,
     Ctl::TvkButton,
     "Enable Frequency Offset",
     ui::style::kTvkToggle,
     true,
     {144, 72, 128, 16}},
    {C::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {8, 100, 60, 18}},
    {C::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {78, 100, 60, 18}},
    {C::IDC_NEXT, Ctl::TvkButton, "Next", 0, false, {144, 100, 60, 18}},
    {C::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {212, 100, 60, 18}},
};
constexpr ui::DialogTemplate kTemplate{265, 280, 124, kControls, ui::DlgKind::Popup, 0, ""};
constexpr setup::FrameButtonIds kButtons{C::IDC_BACK, C::IDC_NEXT, C::IDC_CANCEL, C::IDC_FINISH, 0};

constexpr int kTestName = 396;

// A caller may pass fewer values than the step reads; the missing ones count as 0.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

} // namespace choice_step

namespace setup {

DWORD ChoiceStepHelpContext(int control, int column) {
    // A column outside 1 to 22 is treated as column 1, which keeps the sums below within their
    // ranges.
    if (column < 1 || column > 22) {
        column = 1;
    }
    static constexpr int kLists[5] = {1978, 1979, 1980, 1982, 1983};
    for (int row = 0; row < 5; ++row) {
        if (kLists[row] == control) {
            // Up to column 10 each column has five ids, one per list: control 1980 is row 2, so in
            // column 3 it gets 0x40000 + 10 + 2 = 0x4000C. From column 11 on all five lists share
            // one id, from 0x40046 to 0x40051.
            return column <= 10 ? static_cast<DWORD>(0x40000 + 5 * (column - 1) + row)
                                : static_cast<DWORD>(0x40046 + column - 11);
        }
    }
    switch (control) {
    case 4595:
        return column <= 10 ? static_cast<DWORD>(0x40031 + column)
                            : static_cast<DWORD>(0x40046 + column - 11);
    case 4596:
        switch (column) {
        case 1:
            return 0x40052;
        case 5:
            return 0x40053;
        case 7:
            return 0x40054;
        case 9:
            return 0x40055;
        default:
            return 0x40045;
        }
    case 1981:
        return 0x87006;
    case 4242:
        return 0x87004;
    case 4238:
        return 0x87005;
    case 4235:
        return column <= 3 ? 0x87007 : 0x87006;
    default:
        // An unknown control gets the id of the first list. The recursion ends after one call
        // because 1978 is found in kLists.
        return ChoiceStepHelpContext(1978, column);
    }
}

CzvtOCNRateConfig::CzvtOCNRateConfig(const StepArgs& args, std::unique_ptr<ChoicePageState> state)
    : CSetupStepFrame(choice_step::kTemplate, args, choice_step::kButtons),
      m_state(std::move(state)), m_kind(choice_step::Value(args, 0)),
      m_naming(choice_step::Value(args, 1)), m_current(choice_step::Value(args, 2)),
      m_finishAllowed(choice_step::Value(args, 3)), m_endsPath(choice_step::Value(args, 4)) {
    // After this m_state is never null, and the other methods use it unchecked. A state handed in
    // takes precedence over the page.
    if (!m_state) {
        m_state = args.page != nullptr ? MakeChoicePageState(*args.page) : MakeNoPageState();
    }
    // The handlers are mapped before CreateStep, so they are in place when the step is created.
    MapCommand(IDC_CHOICE, CBN_SELCHANGE, [this] { OnChoiceSelected(); });
    MapCommand(IDC_CHOICE2, CBN_SELCHANGE, [this] { OnTestTypeSelected(); });
    MapClick(IDC_FREQ_OFFSET, [this] { OnFrequencyOffsetClicked(); });
    CreateStep();
}

CzvtOCNRateConfig::~CzvtOCNRateConfig() = default;

void CzvtOCNRateConfig::SetFinish(bool enable) {
    EnableButton(IDC_FINISH, enable);
}

void CzvtOCNRateConfig::InitStep() {
    const KindRow& row = RowOf(m_kind);
    SetWindowContextHelpId(265);
    ApplyStepCaptions();
    GivePageFont(IDC_CHOICE);
    GivePageFont(IDC_CHOICE2);
    if (Data() != nullptr) {
        uds::Args get;
        // The record is loaded whole, so that a later change of byte 4 can be written back with
        // the other bytes intact.
        get.record = m_interfaceSetup.data();
        Data()->RunAccessor(uds::Accessor::GetInterfaceSetup, get);
    }
    Combo(IDC_CHOICE).ResetContent();
    m_helpColumn = 1;
    if (row.windowHelp != IDD) {
        SetWindowContextHelpId(static_cast<DWORD>(row.windowHelp));
    }
    // The list has to be filled before the select method looks for a code in it. A row without a
    // list skips both.
    if (row.list != nullptr) {
        (this->*row.list)();
        (this->*row.select)();
    }
    ApplyInitialEffects();
    if (row.offset.shown) {
        ShowFrequencyOffset();
    }
    if (row.firstScreen) {
        EnableButton(IDC_BACK, false);
    }
    std::vector<ui::HelpRow> rows;
    // Built after the list method has run, since that method sets m_helpColumn.
    for (int control : {1978, 1979, 1980, 1982, 1983, 4595, 4596, 1981, 4242, 4238, 4235}) {
        rows.push_back({control, ChoiceStepHelpContext(control, m_helpColumn)});
    }
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    // Kept in a member so that the rows outlive this call.
    m_helpRows = std::move(rows);
    SetHelpTable(m_helpRows, ChoiceStepHelpContext(1978, m_helpColumn), 0, lookup);
}

void CzvtOCNRateConfig::ApplyStepCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(Args().title);
    Control<CTvkStatic>(IDC_LABEL).SetCaption(
        g_strWizardChoiceLabels.Text(static_cast<std::size_t>(m_kind)));
    Control<CTvkBttn>(IDC_CLOCK_SLIP).SetCaption(g_strTimingSlipCaptions.Text(5));
    if (m_kind == 12) {
        Control<CTvkStatic>(IDC_LABEL2).SetCaption(g_strEthernetRateStepCaptions.Text(1));
    }
}

void CzvtOCNRateConfig::UpdateFinishEnable() {
    // This only switches Finish off; when finishing is allowed, the button keeps the state it has.
    if (m_finishAllowed == 0) {
        SetFinish(false);
    }
}

// --- Frequency offset ----------------------------------------------------------------------------

void CzvtOCNRateConfig::ShowFrequencyOffset() {
    if (Data() == nullptr) {
        return;
    }
    std::array<BYTE, 18> result{};
    uds::Args get;
    get.record = result.data();
    get.force = 1;
    Data()->RunAccessor(uds::Accessor::GetFreqOffsetResult, get);
    DWORD a = 0;
    DWORD b = 0;
    // The two values sit at offsets 6 and 10, which are not aligned for a DWORD, so they are
    // copied rather than read through a cast pointer.
    std::memcpy(&a, result.data() + 6, 4);
    std::memcpy(&b, result.data() + 10, 4);
    // The button appears only if both values are 1, and then shows the flag the page holds.
    if (a == 1 && b == 1) {
        ShowControl(IDC_FREQ_OFFSET, true);
        Control<CTvkBttn>(IDC_FREQ_OFFSET).SetValue(m_state->FrequencyOffsetFlag());
    }
}

void CzvtOCNRateConfig::KeepFrequencyOffset() {
    // Any pressed value is stored as 1, so the tests for 0 in the list methods see a plain flag.
    m_state->SetFrequencyOffsetFlag(Control<CTvkBttn>(IDC_FREQ_OFFSET).GetValue() != 0 ? 1 : 0);
}

// --- User actions --------------------------------------------------------------------------------

void CzvtOCNRateConfig::OnChoiceSelected() {
    const int c = Selected();
    // In kind 12 the list's code is the naming value as well, so both follow the pick.
    if (m_kind == 12) {
        m_naming = c;
    }
    Apply(c);
}

void CzvtOCNRateConfig::OnTestTypeSelected() {
    m_interfaceSetup[4] = static_cast<BYTE>(Combo(IDC_CHOICE2).GetSelectedItemData());
}

void CzvtOCNRateConfig::OnFrequencyOffsetClicked() {
    const int column = RowOf(m_kind).offset.column;
    // A negative column marks a kind with nothing to check again; the click then does not store
    // the flag here.
    if (column < 0) {
        return;
    }
    // Stored first, so the page already holds the new flag when the host is asked whether the
    // choice is allowed.
    KeepFrequencyOffset();
    if (Host() != nullptr) {
        SetFinish(Host()->IsChoiceAllowed(column, -1, -1, -1) != 0);
    }
}

void CzvtOCNRateConfig::StoreOnFinish() {
    if (RowOf(m_kind).offset.shown) {
        KeepFrequencyOffset();
    }
    StoreClockSlip();
}

// --- Navigation ----------------------------------------------------------------------------------

bool CzvtOCNRateConfig::Open(int dialogId, int type) {
    // The answer is true even without a host: it tells that the step has a target, not that a
    // dialog was opened.
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(dialogId, type, 1);
    }
    return true;
}

bool CzvtOCNRateConfig::OpenTestName() {
    // The clock slip is stored here because the path ends with this step; OpenNextTarget clears it
    // when an EndOrDialog path goes on.
    StoreClockSlip();
    return Open(choice_step::kTestName, m_kind);
}

bool CzvtOCNRateConfig::OpenNextTarget() {
    using choice_kinds::Next;
    const KindRow& row = RowOf(m_kind);
    const choice_kinds::Target& to = row.nextTarget;
    // The offset is kept before the target is chosen, so it is stored even when the step then
    // stays.
    if (row.offset.shown) {
        KeepFrequencyOffset();
    }
    switch (row.next) {
    case Next::Dialog:
        return Open(to.dialog, to.argument);
    case Next::MuxStep:
        if (Host() != nullptr) {
            Host()->OpenSonetSdhMuxDialog();
        }
        return true;
    case Next::TestName:
        return OpenTestName();
    case Next::EndOrDialog:
        if (m_endsPath != 0) {
            return OpenTestName();
        }
        if (to.dialog == 0) {
            // A choice that does not end the path has no screen to lead to here: the step stays.
            return false;
        }
        ClearClockSlip();
        return Open(to.dialog, to.argument);
    case Next::EndOrE3InE4:
        if (m_endsPath != 0) {
            return OpenTestName();
        }
        // Code 17 is the one entry that leads further; any other choice that does not end the path
        // keeps the step open.
        return Selected() == 17 ? Open(to.dialog, to.argument) : false;
    case Next::EthernetRate:
        // The edited record is written before the next dialog opens. That dialog's argument counts
        // ports from 1, so current choice 0 passes 1 and any other passes 2.
        if (Data() != nullptr) {
            uds::Args set;
            set.source = m_interfaceSetup.data();
            Data()->RunAccessor(uds::Accessor::SetInterfaceSetup, set);
        }
        return Open(to.dialog, m_current == 0 ? 1 : 2);
    case Next::Nowhere:
        break;
    }
    return false;
}

bool CzvtOCNRateConfig::OpenBackTarget() {
    using choice_kinds::Back;
    const KindRow& row = RowOf(m_kind);
    switch (row.back) {
    case Back::Dialog:
        return Open(row.backTarget.dialog, row.backTarget.argument);
    case Back::MuxStep:
        if (Host() != nullptr) {
            Host()->OpenSonetSdhMuxDialog();
        }
        return true;
    case Back::PdhOfCategory:
        // The same dialog is reached from two sides: from step 13 it opens with argument 28,
        // otherwise with 8.
        return Open(121, m_state->CurrentStep() == 13 ? 28 : 8);
    case Back::Nowhere:
        break;
    }
    return false;
}

} // namespace setup
