/*
 * Builds the dialogs that choose the AU mode, timeslot, TUG-3 and unused content of an SDH line,
 * with one layout row per rate and the record held by CzvtAuMuxStep. The mode governs the rest: it
 * sets how many timeslots are listed, whether the TUG-3 and unused combos are enabled, and which
 * dialog Next opens. InitStep decides which modes are offered, ReadRecord may remove some of them,
 * and ShowRecord brings a record that no longer fits the lists back in line with them. Edits go
 * through the record and a change code to the base class, which sends them only when the step is
 * live, except for an STM-1 TCM change in Mode() 0.
 */
#include "src/setup/Au4MuxSteps.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/AuMuxTexts.h"

#include <cstring>
#include <string>

namespace au4_mux_steps {

using L = setup::CzvtAu4MuxStep::Layout;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kTimeslot = 9;
constexpr int kTug3 = 10;
constexpr int kModeAu4 = 1;
constexpr int kModeC4 = 2;
constexpr std::int32_t kUnusedIds[] = {0, 2, 3, -1};

// Positional, in the order of Layout's fields. aug1Count and maxMode belong together: each mode
// above 2 divides the count by four, so 1, 4, 16 and 64 pair with 2, 3, 4 and 5, and the highest
// mode leaves one timeslot.
constexpr L kStm1{329,  5,    5,    1,    2,    0,    true, 3070, 3071, 3072, 3073,
                  3075, 3081, 3080, 3074, 3076, 3077, 3078, 3079, 270,  161};
constexpr L kStm4{330,  7,    6,    4,    3,    118,  true, 3084, 3085, 3086, 3087,
                  3088, 3089, 3090, 3083, 3091, 3092, 3093, 3094, 264,  161};
constexpr L kStm16{334,  9,    7,    16,   4,    136,  false, 3136, 3137, 3138, 3139,
                   3140, 3141, 3142, 3143, 3144, 3145, 3146,  3147, 233,  166};
constexpr L kStm64{354,  11,   8,    64,   5,    154,  true, 3136, 3137, 3138, 3139,
                   3140, 3141, 3142, 3143, 3144, 3145, 3146, 3147, 264,  150};

constexpr std::array<ControlTemplate, 17> ControlsOf(const L& l) {
    const int bottom = l.templateHeight - 24;
    const int w = l.templateWidth;
    return {{
        {l.title, Ctl::TvkLabel, "AU-4 MUX Configuration", 0, false, {8, 6, w - 16, 14}},
        {l.modeLabel, Ctl::TvkLabel, "Mode", 0, false, {4, 28, 96, 12}},
        {l.mode, Ctl::Combo, "", 0, false, {104, 26, 60, 14}},
        {setup::CzvtAu4MuxStep::IDC_TCM,
         Ctl::TvkButton,
         "Activate TCM",
         ui::style::kTvkToggle,
         false,
         {w - 66, 25, 60, 16}},
        {l.timeslotLabel, Ctl::TvkLabel, "Timeslot", 0, false, {4, 46, 96, 12}},
        {l.timeslot, Ctl::Combo, "", 0, false, {104, 44, 74, 14}},
        {l.tug3Label, Ctl::TvkLabel, "TUG-3", 0, false, {4, 64, 96, 12}},
        {l.tug3, Ctl::Combo, "", 0, false, {104, 62, 74, 14}},
        {l.unusedLabel, Ctl::TvkLabel, "Unused VC-4 Content", 0, false, {4, 82, 96, 12}},
        {l.unused, Ctl::Combo, "", 0, false, {104, 80, 110, 14}},
        {l.loopLabel, Ctl::TvkLabel, "Individual VC-4 LoopThrough", 0, true, {8, 100, 150, 12}},
        {4600, Ctl::Static, "", 0, true, {4, bottom - 4, w - 8, 24}},
        {l.defaults, Ctl::TvkButton, "Default", 0, false, {6, bottom, 40, 18}},
        {1330, Ctl::TvkButton, "Cancel", 0, false, {w - 180, bottom, 40, 18}},
        {1769, Ctl::TvkButton, "Back", 0, false, {w - 136, bottom, 40, 18}},
        {4240, Ctl::TvkButton, "Next", 0, false, {w - 92, bottom, 40, 18}},
        {l.finish, Ctl::TvkButton, "Finish", 0, false, {w - 48, bottom, 40, 18}},
    }};
}

constexpr auto kStm1Controls = ControlsOf(kStm1);
constexpr auto kStm4Controls = ControlsOf(kStm4);
constexpr auto kStm16Controls = ControlsOf(kStm16);
constexpr auto kStm64Controls = ControlsOf(kStm64);

constexpr ui::DialogTemplate TemplateOf(const L& l, std::span<const ControlTemplate> controls) {
    return ui::DialogTemplate{
        l.dialogId, l.templateWidth, l.templateHeight, controls, ui::DlgKind::Popup, 0, ""};
}
constexpr ui::DialogTemplate kStm1Template = TemplateOf(kStm1, kStm1Controls);
constexpr ui::DialogTemplate kStm4Template = TemplateOf(kStm4, kStm4Controls);
constexpr ui::DialogTemplate kStm16Template = TemplateOf(kStm16, kStm16Controls);
constexpr ui::DialogTemplate kStm64Template = TemplateOf(kStm64, kStm64Controls);

constexpr setup::FrameButtonIds ButtonsOf(const L& l) {
    return {1769, 4240, 1330, l.finish, l.defaults};
}

setup::CzvtAuMuxStep::Accessors AccessOf(int variant) {
    using A = uds::Accessor;
    switch (variant) {
    case 5:
        return {A::GetSTM1AU4MuxConfig, A::SetSTM1AU4MuxConfig, A::RestoreDefaultSTM1AU4MuxConfig};
    case 7:
        return {A::GetSTM4AU4MuxConfig, A::SetSTM4AU4MuxConfig, A::RestoreDefaultSTM4AU4MuxConfig};
    case 9:
        return {A::GetSTM16AU4MuxConfig, A::SetSTM16AU4MuxConfig,
                A::RestoreDefaultSTM16AU4MuxConfig};
    default:
        return {A::GetSTM64AU4MuxConfig, A::SetSTM64AU4MuxConfig,
                A::RestoreDefaultSTM64AU4MuxConfig};
    }
}

} // namespace au4_mux_steps

namespace setup {

CzvtAu4MuxStep::CzvtAu4MuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                               const Layout& layout)
    : CzvtAuMuxStep(dialogTemplate, args, au4_mux_steps::ButtonsOf(layout), layout.variant,
                    au4_mux_steps::AccessOf(layout.variant)),
      m_layout(layout) {
    MapCommand(layout.mode, CBN_SELCHANGE, [this] { OnSelChangeMode(); });
    // STM-1 has a single timeslot and a disabled unused combo, so neither gets a handler. IsStm1
    // reads m_layout, which is already set when the constructor body runs.
    if (!IsStm1()) {
        MapCommand(layout.timeslot, CBN_SELCHANGE, [this] { OnSelChangeTimeslot(); });
        MapCommand(layout.unused, CBN_SELCHANGE, [this] { OnSelChangeUnusedContent(); });
    }
    MapCommand(layout.tug3, CBN_SELCHANGE, [this] { OnSelChangeTug3(); });
    MapClick(IDC_TCM, [this] { OnClickActivateTcm(); });
}

// For STM-64, modes 1 and 2 give 64, mode 3 gives 16, mode 4 gives 4 and mode 5 gives 1. The floor
// of 1 keeps the list from being empty if a mode is too high for the rate.
int CzvtAu4MuxStep::TimeslotsOf(int mode) const {
    // AU-4 and C-4 use every AU-4; each concatenation level takes four times as many.
    int n = m_layout.aug1Count;
    for (int level = 3; level <= mode; ++level) {
        n /= 4;
    }
    return n < 1 ? 1 : n;
}

void CzvtAu4MuxStep::InitStep() {
    using namespace au4_mux_steps;
    ApplyStepCaptions();
    SetWindowContextHelpId(static_cast<DWORD>(m_layout.dialogId));
    if (IsStm1() && IsElectricalStm1Line()) {
        SetWindowContextHelpId(97011);
    }
    const ui::HelpRow help[] = {
        {m_layout.title, 188438},
        {4600, 552974},
        {m_layout.modeLabel, 188439},
        {m_layout.mode, 188439},
        {m_layout.timeslotLabel, 188440},
        {m_layout.timeslot, 188440},
        {m_layout.tug3Label, 188441},
        {m_layout.tug3, 188441},
        {m_layout.unusedLabel, 188442},
        {m_layout.unused, 188442},
        {IDC_TCM, 188444},
        {m_layout.defaults, 552974},
        {m_layout.finish, 552974},
    };
    SetMuxHelpTable(help, 188438);
    for (int id : {m_layout.mode, m_layout.timeslot, m_layout.tug3, m_layout.unused}) {
        GivePageFont(id);
    }
    // The AU modes offered: the wizard offers the rate's every mode; stand-alone the line's test
    // decides.
    int first = kModeAu4;
    int last = m_layout.maxMode;
    // When Mode() is 0 but there is no data object, the full range from 1 to maxMode stays.
    if (Mode() == 0 && Data() != nullptr) {
        std::array<BYTE, 98> testCase{};
        uds::Args get;
        get.record = testCase.data();
        Data()->RunAccessor(uds::Accessor::GetTestCaseConfig, get);
        uds::ResourceOwnership table{};
        // Entries that the call leaves alone must read as -1, the value that the tests below take
        // as no owner.
        table.fill(-1);
        Data()->GetResourceOwnership(table);
        const int t = table[8];
        // The checks against -1 matter: without them, unset entries 4 and 8 would compare equal
        // and force C-4. With the whole table at -1 this test fails, full stays false and only
        // AU-4 is offered.
        if ((table[4] != -1 && table[4] == t) || (table[7] != -1 && table[7] == t)) {
            first = last = kModeC4;
        } else {
            bool full = false;
            if (t == 0 || t == 1) {
                DWORD type = 0;
                // The type is read from offset 4 for owner 0 and offset 21 for owner 1; memcpy is
                // used because the bytes need not be aligned for a DWORD. On STM-16 with owner 1,
                // a value of 136 at offset 21 keeps modes 1 to 4, and another value leaves mode 1
                // alone.
                std::memcpy(&type, testCase.data() + (t == 0 ? 4 : 21), 4);
                int code = m_layout.highOrderCode;
                if (IsStm1()) {
                    // STM-1 has no fixed code in its layout: the interface in entry 13 or 14 picks
                    // it, 12 giving 100, 20 giving 190 and others 0.
                    const int iface = table[static_cast<std::size_t>(13 + t)];
                    code = iface == 12 ? 100 : iface == 20 ? 190 : 0;
                }
                full = static_cast<int>(type) == code;
            }
            if (!full) {
                first = last = kModeAu4;
            }
        }
    }
    CCustomComboBox& modes = Combo(m_layout.mode);
    modes.ResetContent();
    for (int mode = first; mode <= last; ++mode) {
        const int at = modes.AddString(g_strAu4Mappings.Text(static_cast<std::size_t>(mode)));
        // The mode travels as item data because rows do not match it: the list may start at mode 2
        // and ReadRecord can delete rows. With C-4 alone, row 0 holds mode 2.
        modes.SetItemData(at, static_cast<std::uintptr_t>(mode));
    }
    CCustomComboBox& unused = Combo(m_layout.unused);
    if (IsStm1()) {
        unused.ResetContent();
        GetDlgItem(m_layout.unused)->EnableWindow(FALSE);
        Control<CTvkStatic>(m_layout.unusedLabel).Enable(false);
    } else {
        unused.FillFromTextIds(kUnusedIds, g_strVc4UnusedContent);
    }
    Combo(m_layout.timeslot).ResetContent();
    CCustomComboBox& tug3 = Combo(m_layout.tug3);
    tug3.ResetContent();
    for (int i = 1; i <= 3; ++i) {
        tug3.AddString(std::to_string(i));
    }
    // FillTimeslotList returns at once for STM-1, so its only row is added and selected here.
    if (IsStm1()) {
        Combo(m_layout.timeslot).AddString("1");
        Combo(m_layout.timeslot).SetCurSel(0);
    }
}

void CzvtAu4MuxStep::ApplyStepCaptions() {
    const TextTable& t = g_strAu4MuxCaptions;
    Control<CTvkStatic>(m_layout.title).SetCaption(t.Text(0));
    Control<CTvkStatic>(m_layout.modeLabel).SetCaption(t.Text(1));
    Control<CTvkStatic>(m_layout.timeslotLabel).SetCaption(t.Text(2));
    Control<CTvkStatic>(m_layout.tug3Label).SetCaption(t.Text(3));
    Control<CTvkStatic>(m_layout.unusedLabel).SetCaption(t.Text(4));
    Control<CTvkStatic>(m_layout.loopLabel).SetCaption(t.Text(5));
}

void CzvtAu4MuxStep::ApplyFrameCaptions() {
    ApplyOwnFrameCaptions(g_strAu4MuxCaptions, 6, m_layout.defaults, m_layout.finish);
}

// Finish is judged only when Mode() is 1. The category counts for STM-1 alone, where
// UpdateFinishEnable passes the TCM state and OnSelChangeMode passes -1; the higher rates hand the
// host -1 in any case. In STM-1 columns other than 2 and 3 the button is left as it is.
void CzvtAu4MuxStep::FinishCheck(int category) {
    SetupStepHost* host = Host();
    if (host == nullptr || Mode() != 1) {
        return;
    }
    const int mode = m_record[kAuMode];
    if (!IsStm1()) {
        EnableButton(m_layout.finish, host->IsChoiceAllowed(3, m_layout.rateIndex, mode, -1) != 0);
        return;
    }
    const int column = host->GetCurrentColumn();
    if (column == 2 || column == 3) {
        EnableButton(m_layout.finish,
                     host->IsChoiceAllowed(column, column + 2, mode, category) != 0);
    }
}

void CzvtAu4MuxStep::UpdateFinishEnable() {
    FinishCheck(IsStm1() ? m_record[kTcmActive] : -1);
}

// Emptying the list drops its selection, so callers must select a row afterwards. Item data counts
// from 0 and the text from 1: STM-64 in mode 3 lists "1" to "16" with data 0 to 15.
void CzvtAu4MuxStep::FillTimeslotList(int mode) {
    if (IsStm1()) {
        return;
    }
    CCustomComboBox& slots = Combo(m_layout.timeslot);
    slots.ResetContent();
    const int n = TimeslotsOf(mode);
    for (int i = 0; i < n; ++i) {
        const int at = slots.AddString(std::to_string(i + 1));
        slots.SetItemData(at, static_cast<std::uintptr_t>(i));
    }
}

void CzvtAu4MuxStep::UpdateTug3AndUnused() {
    using namespace au4_mux_steps;
    const int mode = m_record[kAuMode];
    const bool tug3 = mode == kModeAu4;
    GetDlgItem(m_layout.tug3)->EnableWindow(tug3 ? TRUE : FALSE);
    Control<CTvkStatic>(m_layout.tug3Label).Enable(tug3);
    Combo(m_layout.tug3).SetCurSel(m_record[kTug3]);
    if (IsStm1()) {
        return;
    }
    // At the top concatenation, such as mode 4 on STM-16, one group takes all AU-4s and nothing is
    // left unused. Only the combo is cleared; the record keeps its byte, which shows again when a
    // lower mode is chosen.
    const bool wholeLine = mode == m_layout.maxMode && mode >= 3;
    GetDlgItem(m_layout.unused)->EnableWindow(wholeLine ? FALSE : TRUE);
    Control<CTvkStatic>(m_layout.unusedLabel).Enable(!wholeLine);
    if (wholeLine) {
        Combo(m_layout.unused).SetCurSel(-1);
    } else {
        Combo(m_layout.unused).SelectByItemData(m_record[kUnused]);
    }
}

void CzvtAu4MuxStep::ReadRecord() {
    using namespace au4_mux_steps;
    if (!ReadLiveOrStaged()) {
        return;
    }
    if (m_layout.prunesWithTcm && m_record[kTcmActive] == 1) {
        CCustomComboBox& modes = Combo(m_layout.mode);
        // Runs from the last row to the first because DeleteString moves later rows up; counting
        // upwards would skip the row after each deletion. Only modes 0 to 5 are looked up, the
        // same limit UpdateTcmButton uses. A mode removed here may be the one in the record, which
        // ShowRecord then handles.
        for (int i = modes.GetCount() - 1; i >= 0; --i) {
            const auto mode = static_cast<int>(modes.GetItemData(i));
            if (mode >= 0 && mode < 6 &&
                m_record[static_cast<std::size_t>(kTcmCapable + mode)] == 0) {
                modes.DeleteString(i);
            }
        }
    }
}

void CzvtAu4MuxStep::ShowRecord() {
    using namespace au4_mux_steps;
    UpdateTcmButton(IsStm1());
    CCustomComboBox& modes = Combo(m_layout.mode);
    const bool modeFound = modes.SelectByItemData(m_record[kAuMode]) != 0;
    // OnSelChangeMode takes the mode selected in the list into the record, sends it if live and
    // refreshes the TCM and TUG-3 controls, so nothing remains to be done here.
    if (IsStm1() && !modeFound) {
        OnSelChangeMode();
        return;
    }
    // The record must hold the listed mode before the next two calls, which both work from it.
    if (modes.GetCurSel() >= 0) {
        m_record[kAuMode] = static_cast<BYTE>(modes.GetSelectedItemData());
    }
    UpdateTug3AndUnused();
    FillTimeslotList(m_record[kAuMode]);
    bool slotFound = true;
    if (!IsStm1()) {
        slotFound = Combo(m_layout.timeslot).SelectByItemData(m_record[kTimeslot]) != 0;
    }
    UpdateData(FALSE);
    // A stored value had no row, so the record takes the one now selected and code 3 reports mode
    // and timeslot together. For example, on STM-16 mode 3 lists data 0 to 3, so a stored timeslot
    // of 9 is not found.
    if (!modeFound || !slotFound) {
        m_record[kTimeslot] = static_cast<BYTE>(Combo(m_layout.timeslot).GetSelectedItemData());
        SendChange(3);
    }
}

void CzvtAu4MuxStep::OnSelChangeMode() {
    using namespace au4_mux_steps;
    m_record[kAuMode] = static_cast<BYTE>(Combo(m_layout.mode).GetSelectedItemData());
    if (IsStm1()) {
        SetCode(1);
        Disarm();
        if (IsLive()) {
            Send();
        } else {
            FinishCheck(-1);
        }
        UpdateTcmButton(IsStm1());
        UpdateTug3AndUnused();
        return;
    }
    ui::CWaitCursor wait;
    FillTimeslotList(m_record[kAuMode]);
    CCustomComboBox& slots = Combo(m_layout.timeslot);
    // The timeslot is kept if the new mode still lists it, and then only the mode is reported. On
    // STM-64, going from mode 1 to 3 keeps slot 5 with code 1; slot 40 is beyond 0 to 15 and is
    // replaced, with code 3.
    if (slots.SelectByItemData(m_record[kTimeslot]) != 0) {
        SetCode(1);
    } else {
        m_record[kTimeslot] = static_cast<BYTE>(slots.GetSelectedItemData());
        SetCode(3);
    }
    if (!IsLive()) {
        FinishCheck(-1);
    }
    Disarm();
    if (IsLive()) {
        Send();
    }
    // TCM capability is stored per mode, so the button has to be worked out again after the mode
    // changes.
    UpdateTcmButton(IsStm1());
    UpdateTug3AndUnused();
}

void CzvtAu4MuxStep::OnSelChangeTimeslot() {
    ui::CWaitCursor wait;
    // The row can stand for the item data here because FillTimeslotList adds both in step from 0.
    m_record[au4_mux_steps::kTimeslot] = static_cast<BYTE>(Combo(m_layout.timeslot).GetCurSel());
    SendChange(2);
}

void CzvtAu4MuxStep::OnSelChangeTug3() {
    // STM-1 changes its lists without the wait cursor; the higher rates show it.
    const bool wait = !IsStm1();
    if (wait) {
        // Begin and end must stay paired, so no early return may be put between them.
        ui::BeginWaitCursor();
    }
    m_record[au4_mux_steps::kTug3] = static_cast<BYTE>(Combo(m_layout.tug3).GetCurSel());
    SendChange(8);
    if (wait) {
        ui::EndWaitCursor();
    }
}

void CzvtAu4MuxStep::OnSelChangeUnusedContent() {
    ui::CWaitCursor wait;
    m_record[kUnused] = static_cast<BYTE>(Combo(m_layout.unused).GetSelectedItemData());
    SendChange(16);
}

void CzvtAu4MuxStep::OnClickActivateTcm() {
    ActivateTcm(IsStm1(), m_layout.finish, au4_mux_steps::kModeAu4);
}

bool CzvtAu4MuxStep::OpenNextTarget() {
    if (Host() != nullptr) {
        // Bulk C-4 has a target of its own; AU-4 and the concatenations share the one used by the
        // AU-3 step.
        Host()->OpenConfigDialog(265, m_record[kAuMode] == au4_mux_steps::kModeC4 ? 29 : 17, 1);
    }
    return true;
}

// As in the AU-3 steps, CreateStep waits for the leaf constructor so that the layout, handlers and
// overrides are in place.
CzvtSTM1AU4MuxConfig::CzvtSTM1AU4MuxConfig(const StepArgs& args)
    : CzvtAu4MuxStep(au4_mux_steps::kStm1Template, args, au4_mux_steps::kStm1) {
    CreateStep();
}

CzvtSTM4AU4MuxConfig::CzvtSTM4AU4MuxConfig(const StepArgs& args)
    : CzvtAu4MuxStep(au4_mux_steps::kStm4Template, args, au4_mux_steps::kStm4) {
    CreateStep();
}

CzvtSTM16AU4MuxConfig::CzvtSTM16AU4MuxConfig(const StepArgs& args)
    : CzvtAu4MuxStep(au4_mux_steps::kStm16Template, args, au4_mux_steps::kStm16) {
    CreateStep();
}

CzvtSTM64AU4MuxConfig::CzvtSTM64AU4MuxConfig(const StepArgs& args)
    : CzvtAu4MuxStep(au4_mux_steps::kStm64Template, args, au4_mux_steps::kStm64) {
    CreateStep();
}

} // namespace setup
